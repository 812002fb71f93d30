#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/draw/Sprite.h"

class Renderer;
class SoundDevice;
struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

/// The desktop window: it feeds the engine its input, steps it at 60 Hz and draws it. Minimising is going
/// to the background, and so is every way of ending: closing, SIGINT and SIGTERM. Wholly covered by other
/// windows, it goes on stepping and draws nothing.
class Window {
public:
  /// How to draw: "auto" draws in software where OpenGL is only a software rasteriser, which costs several
  /// cores for the same picture; "gpu" takes what SDL offers first; "software" is SDL's software renderer.
  static constexpr const char* Renderers[] = {"auto", "gpu", "software"};

  /// Without a size, 540 by 960 or what fits the screen. Throws when there is no display.
  Window(const std::string& title, std::optional<Vec2> size, const std::string& renderer = "auto");
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// It is put up after the first frame, which would otherwise wait for it to be read.
  void SetIcon(const Sprite& picture);

  /// Until the player or the game quits.
  void Run();
  /// Draws the whole picture and shows it.
  void Draw();

private:
  void OnEvent(const SDL_Event& event);
  void OnWindowEvent(const SDL_Event& event);
  void ShowIcon();
  void FollowSize();
  void FollowTextField();
  void StepDueFrames();
  void DrawChanges();
  Vec2 ToScreen(int x, int y) const;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _target = nullptr;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<SoundDevice> _speakers;
  Sprite _icon;
  double _nextStepTime = 0;
  bool _isCovered = false;  ///< Wholly, by other windows.
  double _lastDrawTime = 0;
  /// When the player last did something, and whether the renderer has been told of the rest since.
  double _lastInputTime = 0;
  bool _hasRested = false;
  int _vSyncCount = 1;
};
