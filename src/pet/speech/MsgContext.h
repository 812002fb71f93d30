#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/save/data/OneCharaData.h"
#include "core/tables/Reward.h"
#include "core/tables/Speech.h"

struct Vorla;

/// The situation that a line is wanted for. What is left unset rules no line out.
struct MsgContext {
  ContextType type = ContextType::Any;
  /// The speaker.
  std::shared_ptr<OneCharaData> chara{};
  /// The eaten word that the chosen line is about; set when it is chosen.
  const Vorla* vorla = nullptr;
  std::optional<QorvReward> reward{};
  std::string friendNickname{};
  FriendShipType friendShip = FriendShipType::None;
  int intValue = 0;
  PeriodType periodOfTime{};

  bool hasVorla() const { return vorla != nullptr; }
  bool hasReward() const { return reward.has_value(); }
  /// The player's name as the speaker says it.
  std::string playerNickname() const;
  void SetFriendName(std::string_view name);
};
