#pragma once

#include "engine/scene/Node.h"

class BootScreen;
class FrameFade;

/// The boot scene, which takes the game from the logo to the room and is loaded anew for a restart. It
/// stays afterwards, for its screen frame.
class TransmitScene : public Component {
public:
  /// Starts the game over from this scene in the same process, saving nothing. Every lock is released and
  /// the managers are reset; the saves are read again.
  static void RebootApp();

  /// Closes and opens the screen frame.
  Routine<> FadeOut(float duration);
  Routine<> FadeIn(float duration);
  /// From the end of a closing to the end of the next opening.
  bool isFadingOut() const { return _isFadingOut; }
  /// From the start of a closing to the end of the next opening. A closing is for the screen that follows
  /// it, which another screen must not overtake.
  bool isShutting() const { return _isShutting; }

  void OnCreated() override;
  void OnFirstFrame() override;

private:
  Routine<> StartAsync();
  Routine<> PrepareDevice();
  Routine<> CheckAdInitialize();
  void ShowAppOpenAd();
  Routine<> ReadFromServer();
  Routine<> PrepareServices();
  Routine<> LoadBaseScene();

  Handle<BootScreen> _screen;
  Handle<FrameFade> _frameFade;
  bool _firstLogin = false;
  bool _isFadingOut = false;
  bool _isShutting = false;
};
