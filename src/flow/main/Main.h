#pragma once

#include "core/util/Lock.h"
#include "core/util/SecsTimer.h"
#include "engine/scene/Node.h"

class Camera;
class CameraManager;
class CandyFukidashiGenerator;
class Character;
class CoinGenerator;
class DraggableCamera;
class Effect;
class FurnitureEffectPool;
class HeartGenerator;
class HeartGetFlow;
class LevelManager;
class MainTutorialManager;
class MainMenu;
class MissionManager;
class PopupManager;
class RewardManager;
class Room;
class ScreenshotCanvas;
class ScreenshotFlow;
class SerifWindow;
class SpriteRenderer;
class TipsManager;
class UICanvas;
class UIVfx;
class UnlockManager;

namespace Vorlapet {
class StateManager;
}

/// The controller of the room scene, through which every state reaches the room's objects.
class Main : public Component, public SecsTimeReceiver {
public:
  Handle<Camera> mainCam, screenCam, uiCamera;
  Handle<DraggableCamera> draggableCamera;
  Handle<CameraManager> cameraManager;
  Handle<Room> room;
  Handle<SpriteRenderer> dark;
  Handle<HeartGenerator> heartGenerator;
  Handle<CoinGenerator> coinGenerator;
  Handle<CandyFukidashiGenerator> candyGenerator;
  Handle<HeartGetFlow> heartGetFlow;
  Handle<Effect> effect;
  Handle<FurnitureEffectPool> furnitureEffectPool;
  Handle<UICanvas> ui;
  Handle<UIVfx> uiVfx;
  Handle<ScreenshotCanvas> screenshotCanvas;
  Handle<ScreenshotFlow> screenshotFlow;
  Handle<SecsTimer> secsTimer;
  Handle<Vorlapet::StateManager> stateManager;
  Handle<PopupManager> popupManager;
  Handle<LevelManager> levelManager;
  Handle<RewardManager> rewardManager;
  Handle<TipsManager> tipsManager;
  Handle<MainTutorialManager> tutorialManager;
  Handle<UnlockManager> unlockManager;
  Handle<MissionManager> missionManager;

  /// Once, from the initial state.
  void Setup();
  /// The bottom menu, which lives in a scene of its own.
  MainMenu& menuUI();

  /// Readies the room for an event about the pet, and undoes that.
  void OnMainCharacterEventStart(bool isInstant);
  /// Also reads the room ahead, unless a lesson's end does that under its own fade.
  void OnEventEnd();
  /// Starts reading on other threads the room's pictures that the pages no longer hold: while an event keeps
  /// the room out of sight, a grown page goes back with them after two seconds, and the frame that shows the
  /// room again would decode them all itself.
  void ReadRoomAhead() const;
  /// Fades or restores the falling boxes and the furniture, which a close-up of one character must see past.
  void SetRoomTransparent(bool isOn);
  /// Hides the buttons, menus and coins, which a fever or a lesson has no use for.
  void ClearForMinigame();
  /// The same, and stops the hearts.
  void OnLessonStart();

  /// A speech bubble over the character; the caller hides it.
  Handle<SerifWindow> ShowSerif(const Character& character, std::string_view text);

  /// True when at least one heart was tapped.
  bool TapAllHeart();
  /// Returns the points added, after skills and boosts.
  int AddGuageByHeart(int gauge);
  void CheckHeartSkill();

  /// The meals that the pet's phase takes, and how many of them are left.
  int requireQorvSize() const;
  int currentLeftEvolveQorvCount() const;
  /// The main state is running with nothing in front of it.
  bool IsMainPlayingScene();

  /// Hands up to two waiting lines to the ticker.
  void ShowTinyNews();

  void OnBannerAdLoaded();
  /// Asks for another, four times at most.
  void OnBannerAdLoadFailed();

  void OnFrame() override;
  void OnSecsUpdate() override;

private:
  Handle<MainMenu> _menuUI;
  Lock _cameraTouchLock;
  int _bannerLoadFailedCount = 0;
};
