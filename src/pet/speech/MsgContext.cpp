/*
 * Works out the two names that a line can use: the player's, under the speaker's own nickname id
 * or else the default one, and the friend's, under a fixed id.
 */
#include "pet/speech/MsgContext.h"

#include "core/save/SaveManager.h"

// Needs chara to be set, since the speaker decides the form of the name.
std::string MsgContext::playerNickname() const {
  const int nicknameId = chara->hasNickname ? chara->nicknameId : Nickname::DefaultPlayerNickNameId;
  return Nickname::localize(nicknameId, SaveManager::Instance().user().LocalizedUserName());
}

void MsgContext::SetFriendName(std::string_view name) {
  friendNickname = Nickname::localize(Nickname::DefaultFriendNickNameId, name);
}
