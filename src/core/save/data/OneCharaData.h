#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/save/data/TryingAccessoryInfo.h"
#include "core/types/Param.h"
#include "core/types/Phase.h"

struct CharaInfo;
struct CharaTemplate;

/// One character that the player has raised or is raising. The character file, the figure in the room and
/// popups hold it by `std::shared_ptr`. A copy shares only the outfit with its original.
class OneCharaData {
public:
  static constexpr const char* NoNickName = "NO_NICK_NAME";
  static constexpr const char* NewbornKey = "01_L";

  std::string charaNickName = NoNickName;  ///< What the player calls the character.
  bool hasCharaNickName = false;
  int idx = 0;      ///< Counts up from 0 in order of birth; never reused.
  bool tg = false;  ///< This is the pet being raised now.
  Param param;
  bool inBox = false;
  int likeId = 0;  ///< The vorla that it chose at graduation.
  int love = 0;
  int recLoveLv = 0;   ///< The affection level last rewarded.
  int nicknameId = 0;  ///< What the character calls the player.
  bool hasNickname = false;
  std::shared_ptr<TryingAccessoryInfo> acc;  ///< The remembered outfit, if any.
  VORLAPET_FIELDS(charaNickName, hasCharaNickName, idx, tg, param, _p, _key, _ids, inBox, likeId, _accIds,
                  love, recLoveLv, nicknameId, hasNickname, acc)

  /// Makes it a newborn with no identity.
  void Init();
  /// Makes it a newborn again, keeping `idx`, `tg`, `inBox`, `likeId` and `nicknameId`.
  void InitFromYosho();
  /// A character with an impossible phase or an unknown key starts over, but is never lost.
  void CheckValidation();

  bool isTarget() const { return tg; }
  void SetTarget(bool on) { tg = on; }

  int phase() const { return _p; }
  Phase phaseType() const { return static_cast<Phase>(_p); }
  /// Stops at the last phase.
  void SetPhase(int phase);

  const std::string& currentCharacterKey() const { return _key; }
  void SetCurrentCharacterKey(std::string key) { _key = std::move(key); }
  /// Both log and give null for an unknown key, which a repaired record never has.
  const CharaTemplate* currentCharacterTemplate() const;
  const CharaInfo* charaInfo() const;

  /// What it ate, in order.
  std::span<const int> vorlaIds() const { return View(_ids); }
  int countOfVorlaIds() const { return static_cast<int>(vorlaIds().size()); }
  int GetVorlaId(int position) const { return _ids.value().at(position); }
  void EatVorla(int vorlaId);

  /// The gift ids of the accessories that it owns, each once.
  std::span<const int> accessoryIds() const { return View(_accIds); }
  void AddAccessory(int giftId);

  void AddLovePoint(int points) { love += points; }
  /// How many affection milestones it has reached.
  int currentLoveLevel() const;
  void ChooseAndSetNicknameId();

  void MemoizeTryingAccInfo(std::shared_ptr<TryingAccessoryInfo> outfit) { acc = std::move(outfit); }
  bool IsMemoizedTryingAccInfo() const { return acc != nullptr; }
  std::shared_ptr<TryingAccessoryInfo> GetMemoizedTryingAccInfo() const { return acc; }

private:
  /// Stored as nil until first used or repaired.
  using Ids = std::optional<std::vector<int>>;
  static std::span<const int> View(const Ids& ids) { return ids ? *ids : std::span<const int>(); }

  int _p = 0;
  std::string _key = NewbornKey;
  Ids _ids;
  Ids _accIds;
};

/// What visitors are told about the last character to graduate from a room.
struct RoomNewsData {
  std::shared_ptr<OneCharaData> lastCharaData;
  VORLAPET_FIELDS(lastCharaData)
};
