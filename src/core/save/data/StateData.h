#pragma once

#include <string>
#include <vector>

#include "core/save/data/SavableData.h"
#include "core/save/data/TrainingData.h"
#include "core/types/StateType.h"
#include "core/types/TutorialType.h"

/// What the main state finds waiting when the room opens.
struct MainStateData {
  int stockedHeart = 0;  ///< Hearts that piled up while the player was away.
  bool isLogin = false;  ///< The game has just been started.
  VORLAPET_FIELDS(stockedHeart, isLogin)

  void Init() { stockedHeart = 0; }
  bool isValid() const { return true; }
};

/// The vorlas on offer, so that a restart cannot draw them again.
struct QorvSelectData {
  ParamType paramType = ParamType::None;
  std::vector<int> vorlaIndexes;  ///< Vorla ids.
  bool useFeverVorla = false;
  bool useQorvGlasses = false;
  bool useShowParameter = false;
  VORLAPET_FIELDS(paramType, vorlaIndexes, useFeverVorla, useQorvGlasses, useShowParameter)

  /// Keeps the offer's type.
  void Init() { *this = {.paramType = paramType}; }
  bool isValid() const { return !vorlaIndexes.empty(); }
};

/// The vorla just eaten, until the pet has reacted to it.
struct ReactionData {
  int currentVorlaId = -1;
  VORLAPET_FIELDS(currentVorlaId)

  void Init() { *this = {}; }
  bool isValid() const { return currentVorlaId != -1; }
};

/// An evolution that is decided but not yet shown.
struct EvolveData {
  std::string currentKey;
  std::string nextKey;
  bool isNew = false;  ///< The player had never found that character.
  VORLAPET_FIELDS(currentKey, nextKey, isNew)

  /// Keeps `isNew`.
  void Init() { *this = {.isNew = isNew}; }
  bool isValid() const { return !currentKey.empty() && !nextKey.empty(); }
};

/// The results of the running graduation; -1 is not chosen yet.
struct GraduateData {
  int pdKey = -1;  ///< The personality diagnosis.
  int gradQorvWordKey = -1;
  int gradQorvId = -1;
  bool isNew = false;
  int trashCharaIndex = -1;  ///< Who leaves to make room.
  VORLAPET_FIELDS(pdKey, gradQorvWordKey, gradQorvId, isNew, trashCharaIndex)

  void Init() { *this = {}; }
};

/// The piece waiting to be placed when layout mode opens; -1 for none.
struct LayoutStateData {
  int furnitureId = -1;
  VORLAPET_FIELDS(furnitureId)

  void Init() { *this = {}; }
  bool isValid() const { return true; }
};

/// The introduction to play next.
struct TutorialData {
  TutorialType currentType = TutorialType::Intro;
  VORLAPET_FIELDS(currentType)
};

/// The lesson that has just ended.
struct TrainingEndData {
  TrainingType trainingType = TrainingType::Cooking;
  VORLAPET_FIELDS(trainingType)

  bool isValid() const { return true; }
};

/// The `idx` of the character in focus; -1 for none.
struct CharaFocusStateData {
  int characterIndex = -1;
  VORLAPET_FIELDS(characterIndex)

  void Init() { *this = {}; }
};

/// The gift being given; -1 for none.
struct PresentData {
  int giftId = -1;
  bool passedMilestone = false;  ///< It raised the affection level.
  VORLAPET_FIELDS(giftId, passedMilestone)

  void Init() { *this = {}; }
};

/// Whose room is visited next, or was visited last.
struct FriendStateData {
  std::string backendId;
  bool isRandom = false;
  VORLAPET_FIELDS(backendId, isRandom)

  void Init() { *this = {}; }
  bool isValid() const { return true; }
};

/// "state.dat": the state to resume at the next start, and what each state needs for that.
struct StateData final : SavableData {
  StateType currentState = StateType::Initial;
  MainStateData main;
  QorvSelectData select;
  ReactionData reaction;
  EvolveData evolve;
  GraduateData graduate;
  LayoutStateData layout;
  TrainingData training;
  TutorialData tutorial;
  TrainingEndData trainingEnd;
  CharaFocusStateData charaFocus;
  PresentData present;
  FriendStateData friend_;
  VORLAPET_FIELDS(currentState, main, select, reaction, evolve, graduate, layout, training, tutorial,
                  trainingEnd, charaFocus, present, friend_)

  void Init() override { *this = {}; }
};
