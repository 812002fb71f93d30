#pragma once

#include "core/types/StateType.h"
#include "engine/scene/Node.h"

class Main;
class UIText;

namespace devtools {

class DebugParamDisp;
class DebugScene;
class Picker;

/// The debug menu: commands that edit the held save data, change the state, spawn room objects, speed up
/// timers and replay flows, all through the game's own public operations. Files are written only through
/// the save manager, as the game writes them; most commands leave the writing to the next save.
class QorvDebug : public Component {
public:
  Handle<DebugScene> debug;
  Handle<DebugParamDisp> paramCanvas;
  Handle<Picker> changeStateDropdown, characterDropdown;
  Handle<UIText> screenInfoText;
  /// Kept for a way of choosing the next evolution that nothing reads yet.
  std::string nextEvolveOverwriteKey;
  bool forceNextEvolveOverwrite = false;

  /// Fills the menu the first time only.
  void Setup();
  void SetupCharacterDropdown();

  // The commands; DebugCommands.cpp names each for the command popup.
  void LoadMainTutorial();
  void SetupTrainingState();
  void ChangeState();
  void AddNewVorlapetiPressed();
  void AddNewVorlapeti(const std::string& key);
  void ChangeCharacter();
  void StartFeverNight();
  void StartQorvSelect();
  void StartGraduate();
  void SetAffectionMax();
  void CreateGoldHeart();
  void ToggleParamCanvas();
  void MakeDebugData();
  void ResetAnyEventData();
  void FastenShopping();
  void FastenSkill();
  void UnlockAllFur();
  void AddRandomCharacters();
  void PowerUP();
  void SetQorvGuagePerTap(int qorvGaugePerTap);
  void UnlockedAll();
  void ToggleHeartShow();
  void InstantiatePresent();
  void InstantiateRedrawTicketPresent();
  void Fasten();
  void FastenDaily();
  void ResetTotal();
  void ResetSugorokuAndBalloon();
  void ShowScreenInfo();
  void ShowLogInfo();
  void ForceRankup();
  void ChangeLanguage();

  // The keyboard's tests.
  void ShowUnlockPopupTest();
  void ShowReturnBonusTest();
  void AskPrivacyAgain();
  void AddBuffSeconds();
  void FastenShoppingSoon();

  /// Runs a command by name, as the buttons and the command popup do, and shows what came of it.
  std::string Call(std::string_view name, std::string_view argument = "");
  /// The line at the foot of the menu.
  void Tell(std::string_view text);
  /// Why a jump to that state cannot be made now, if it cannot.
  std::optional<std::string> WhyNot(StateType next);
  /// Closes the menu and changes the state, unless WhyNot objects, which it tells instead.
  bool GoTo(StateType next);

  void OnCreated() override;
  void OnFrame() override;

private:
  Handle<Main> main();
  bool CanRestart();
  Routine<> PickUpLesson();
  Routine<> LoadTourOverlay();
  Routine<> RankUp(Handle<Main> main);
  Routine<> PrivacyLoop();
  Routine<> ReturnBonus();
  void RefreshHeader();
  void HandleShortcuts();

  Handle<Main> _main;
  Handle<UIText> _status;
  bool _isSetup = false;
  bool _hasTold = false;
};

}  // namespace devtools
