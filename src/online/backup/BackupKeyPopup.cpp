/*
 * Lays out the popup with two empty code cards in OnCreated, then fills them in Setup, which
 * relies on the text handles bound there.
 */
#include "online/backup/BackupKeyPopup.h"

#include "core/text/Localize.h"
#include "pet/utils/QorvUtils.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

// `code` is bound to the empty label when the card is built, so the caller can set its text later.
Widget CodeCard(std::string_view labelKey, Handle<UIText>& code) {
  const Widget line = Label("", Theme::TitleText).Heavy().Literal().OneLine().Height(72).Bind(code);
  return Column({Note(Localize(labelKey)), line}).Spacing(4).Padding(24, 20).Backed();
}

}  // namespace

void BackupKeyPopup::OnCreated() {
  Window("backupKey", {Box({Decorations::Moving(Icon("icon/key", 170), {.bob = 6, .rock = 6})}).Height(180),
                       CodeCard("transmit_user_id", _userIdText), CodeCard("backup_key", _backupKeyText),
                       Body(Localize("backup_key_content")), OkButton()})
      .Become(node());
  SetHeader(Localize("backup_key_header"));
}

void BackupKeyPopup::Setup(std::string_view userId, std::string_view backupKey) {
  _userIdText->SetText(userId);
  // Only the display is formatted; the caller passes the key as the server stores it.
  _backupKeyText->SetText(QorvUtils::FormatBackupKey(backupKey));
}
