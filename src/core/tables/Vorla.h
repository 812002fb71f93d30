#pragma once

#include <optional>
#include <string>

#include "core/tables/Table.h"
#include "core/types/Param.h"
#include "core/types/Phase.h"
#include "core/types/QorvCategory.h"
#include "core/types/Rarity.h"

/// How a vorla is obtained. A hook leads to one particular character and never comes from a rank-up.
VORLAPET_ENUM(QorvUnlockType, Initial, Normal, Hook);

/// A word that the pet can eat.
struct Vorla {
  int vorlaId = 0;
  Phase phase{};
  ParamType paramType{};
  QorvCategory category{};
  QorvUnlockType unlockType{};
  Rarity rarity{};
  VORLAPET_FIELDS(vorlaId, phase, paramType, category, unlockType, rarity)

  std::string wordKey() const;
  std::string tweetKey(int axis) const;
  std::string word() const;
  /// What a character of that axis mutters about the word later on.
  std::string tweet(int axis) const;
  /// The tweet of one of the type's axes; none when it has no axis.
  std::optional<std::string> GetTweet(ParamType type) const;
  std::string ToString() const;

  bool operator==(const Vorla& other) const { return vorlaId == other.vorlaId; }
};

/// How a pet whose type shares a bit with `type` answers a vorla, and how its personality moves.
struct QorvReaction {
  int reactionId = 0;
  int vorlaId = 0;
  ParamType type{};
  int paramL = 0, paramD = 0, paramM = 0, paramY = 0, paramC = 0;
  VORLAPET_FIELDS(reactionId, vorlaId, type, paramL, paramD, paramM, paramY, paramC)

  Param param() const { return {paramL, paramD, paramM, paramY, paramC}; }
  std::string serifKey() const;
  std::string messageKey() const;
  /// The pet's line and the narration below it.
  std::string reactionSerif() const;
  std::string reactionMessage() const;
  std::string ToString() const;
};

struct QorvReactionTable : KeyedTable<QorvReaction, &QorvReaction::reactionId> {
  std::vector<const QorvReaction*> WhereByVorlaId(int vorlaId) const {
    return WhereEqual(&QorvReaction::vorlaId, vorlaId);
  }
  const QorvReaction* FindFor(int vorlaId, ParamType petType) const;
};

/// What a meal does to a personality: the word's own type counts first, then the reaction.
void Digest(Param& personality, const Vorla& vorla, const QorvReaction& reaction);

/// Whether the vorla can be offered: its id is above 0, and it has reactions, none of them speechless.
bool CheckVorlaValidation(const Vorla& vorla, const QorvReactionTable& reactions);

struct VorlaTable : KeyedTable<Vorla, &Vorla::vorlaId> {
  /// The vorlas that can be offered, worked out on first use.
  const std::vector<const Vorla*>& validRows() const;

private:
  mutable std::vector<const Vorla*> _validRows;
};

/// What the graduation says about a personality type.
struct PersonalDaignosis {
  int key = 0;
  ParamType type{};
  VORLAPET_FIELDS(key, type)

  std::string messageKey() const;
  std::string message() const;
  std::string ToString() const;
};

/// A graduate's sentence about its favourite vorla, in one version for each axis.
struct GraduateQorvWord {
  int key = 0;
  QorvCategory category{};
  VORLAPET_FIELDS(key, category)

  std::string messageKey(int axis) const;
  std::string message(int axis) const;
  /// The message of one of the type's axes; none when it has no axis.
  std::optional<std::string> GetMessage(ParamType type) const;
  std::string ToString() const;
};

using PersonalDaignosisTable = KeyedTable<PersonalDaignosis, &PersonalDaignosis::key>;
using GraduateQorvWordTable = KeyedTable<GraduateQorvWord, &GraduateQorvWord::key>;
