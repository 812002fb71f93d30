#include "engine/window/Window.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/ProgramPages.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SdlSurface.h"
#include "engine/draw/View.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/sound/SoundDevice.h"
#include "engine/widgets/InputField.h"
#include "engine/window/Coverage.h"
#include "engine/window/RendererChoice.h"

namespace {

/// After a longer stall the game drops the lost time instead of racing through it.
constexpr int MostStepsPerDraw = 6;
/// While the window is wholly covered, the logic goes on in bursts of a few steps and nothing is drawn. A
/// burst may run late on a busy machine; it drops time only after a stall three times as long as its wait.
constexpr Uint32 CoveredWaitMs = 80;
constexpr int MostCoveredSteps = 15;
/// The game is at rest once nobody has touched it for so long.
constexpr double RestSeconds = 10;

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_SPACE, Key::Screenshot},
    {SDLK_t, Key::Screenshot},
    {SDLK_F1, Key::Console},
    // Letters, for the developer build's shortcuts.
    {SDLK_b, Key::B},
    {SDLK_d, Key::D},
    {SDLK_k, Key::K},
    {SDLK_o, Key::O},
    {SDLK_p, Key::P},
    {SDLK_r, Key::R},
    {SDLK_s, Key::S},
    {SDLK_t, Key::T},
};

/// SDL's large blocks, above all a software atlas page, ask for huge pages: touching 16 MB four kilobytes at
/// a time would cost the launch some 10 ms. Every block is still one that `free` takes back.
void* AllocateForSdl(std::size_t size) {
  constexpr std::size_t HugePage = 2 << 20;
  if (size < 4 * HugePage) return std::malloc(size);
  const std::size_t rounded = (size + HugePage - 1) / HugePage * HugePage;
  void* block = std::aligned_alloc(HugePage, rounded);
  if (block) madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

/// The name of what draws for an OpenGL renderer, which SDL leaves current; empty for other renderers.
std::string OpenGlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  if (!info.name || !std::string_view(info.name).starts_with("opengl")) return "";
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

/// A machine whose processor would draw OpenGL too shows no device for a graphics card to draw on.
bool HasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window, std::string_view reason) {
  Log::Info("drawing in software: {}", reason);
  // Else SDL may show the window's pixels through OpenGL, whatever draws them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, const std::string& wanted) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  RendererChoice::Facts facts{
      .wanted = wanted, .isDriverHinted = driver && *driver, .hasRenderNode = HasRenderNode()};
  if (const auto reason = RendererChoice::WhySoftware(facts)) return CreateSoftwareRenderer(window, *reason);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return CreateSoftwareRenderer(window, SDL_GetError());
  const std::string drawer = OpenGlRendererName(renderer);
  facts.drawer = drawer;
  if (const auto reason = RendererChoice::WhySoftware(facts)) {
    SDL_DestroyRenderer(renderer);
    return CreateSoftwareRenderer(window, *reason);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  Log::Info("drawing with {}{}{}: {}", info.name ? info.name : "a graphics renderer",
            drawer.empty() ? "" : " on ", drawer, RendererChoice::WhyKept(facts));
  return renderer;
}

Vec2 FittingSize() {
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float height = std::min(960.0f, static_cast<float>(usable.h - 60));
  return {std::round(height * 9 / 16), height};
}

void OnKey(const SDL_KeyboardEvent& event) {
  // While an input method is composing, the keys are its own.
  if (!Input::composition().empty()) return;
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) Input::PressKey(Key::Paste);
  for (const auto& [code, key] : Keys) {
    if (code == event.keysym.sym && !(event.repeat && key == Key::Back)) Input::PressKey(key);
  }
}

void OnFinger(const SDL_TouchFingerEvent& event) {
  const int id = 1 + static_cast<int>(event.fingerId & 0xffff);
  const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::size();
  if (event.type == SDL_FINGERDOWN) Input::Press(id, position);
  if (event.type == SDL_FINGERMOTION) Input::Move(id, position);
  if (event.type == SDL_FINGERUP) Input::Release(id);
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2> size, const std::string& renderer) {
  SDL_SetMemoryFunctions(AllocateForSdl, std::calloc, std::realloc, std::free);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left alone, SDL falls back on a driver that shows nothing. Wayland's library, tried where it has no
  // display, prints a complaint of its own ahead of ours.
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "x11,wayland" : "x11",
                          SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    const glm::ivec2 pixels(size.value_or(FittingSize()));
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x,
                               pixels.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (_window) _target = CreateRenderer(_window, renderer);
  if (!_target) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot open a window (" + reason + "); Vorlapet needs a desktop display");
  }
  SDL_SetWindowMinimumSize(_window, 216, 384);
  SDL_StopTextInput();
  _renderer = std::make_unique<Renderer>(_target);
  FollowSize();
  if (!Coverage::Watch(_window)) Log::Info("a covered window is not told of it here, so it keeps drawing");
  Screen::requestSize = [this](Vec2 size) {
    SDL_SetWindowSize(_window, RoundToInt(size.x), RoundToInt(size.y));
    FollowSize();
  };
}

void Window::SetIcon(const Sprite& picture) {
  _icon = picture;
}

void Window::ShowIcon() {
  Bitmap pixels = _icon.LoadPixels();
  if (!pixels.empty()) SDL_SetWindowIcon(_window, SurfaceOver(pixels).get());
}

Window::~Window() {
  _renderer.reset();
  Screen::requestSize = nullptr;
  SDL_DestroyRenderer(_target);
  SDL_DestroyWindow(_window);
  SDL_Quit();
}

void Window::Run() {
  Engine::Step();
  Draw();
  Log::Info("first frame");
  _lastInputTime = Clock::MonotonicSeconds();
  if (_icon) ShowIcon();
  while (!Engine::isQuitRequested()) {
    SDL_Event event;
    if (Engine::isPaused() && SDL_WaitEventTimeout(&event, 500)) OnEvent(event);
    if (_isCovered && !Engine::isPaused() && SDL_WaitEventTimeout(&event, CoveredWaitMs)) OnEvent(event);
    while (SDL_PollEvent(&event)) OnEvent(event);
    if (Engine::isPaused()) continue;
    StepDueFrames();
    FollowTextField();
    if (!_isCovered) DrawChanges();
    if (!_hasRested && Clock::MonotonicSeconds() - _lastInputTime > RestSeconds) {
      _renderer->Rest();
      ProgramPages::Forget();
      _hasRested = true;
    }
  }
  Engine::SetPaused(true);
}

void Window::StepDueFrames() {
  const double early = _nextStepTime - Clock::MonotonicSeconds();
  if (early > 0.002) SDL_Delay(static_cast<Uint32>(early * 1000));
  const double now = Clock::MonotonicSeconds();
  const int most = _isCovered ? MostCoveredSteps : MostStepsPerDraw;
  if (now - _nextStepTime > most * Time::Step) _nextStepTime = now - (most - 1) * Time::Step;
  // Half a step of slack keeps a 60 Hz display at one step a picture.
  do {
    Engine::Step();
    _nextStepTime += Time::Step;
  } while (_nextStepTime < now - Time::Step / 2);
}

void Window::Draw() {
  Guarded([&] { _renderer->Draw(); });
  SDL_RenderPresent(_target);
  // Opening it takes a thread some milliseconds of work, which would otherwise hold up the first picture.
  if (!_speakers) _speakers = std::make_unique<SoundDevice>();
}

void Window::DrawChanges() {
  if (Screen::vSyncCount != _vSyncCount) {
    _vSyncCount = Screen::vSyncCount;
    SDL_RenderSetVSync(_target, _vSyncCount > 0 ? 1 : 0);
  }
  const double now = Clock::MonotonicSeconds();
  if (Screen::targetFrameRate > 0 && now < _lastDrawTime + 1.0 / Screen::targetFrameRate) return;
  _lastDrawTime = now;
  bool hasDrawn = false;
  Guarded([&] { hasDrawn = !_renderer->DrawChanges().isNone(); });
  if (hasDrawn) SDL_RenderPresent(_target);
}

void Window::OnEvent(const SDL_Event& event) {
  // Keys, text, the pointer and fingers end a rest.
  if (event.type >= SDL_KEYDOWN && event.type < SDL_CLIPBOARDUPDATE) {
    _lastInputTime = Clock::MonotonicSeconds();
    _hasRested = false;
  }
  switch (event.type) {
    case SDL_QUIT:
      return Engine::RequestQuit();
    case SDL_WINDOWEVENT:
      return OnWindowEvent(event);
    case SDL_SYSWMEVENT:
      if (const auto isCovered = Coverage::IsCovered(event); isCovered && *isCovered != _isCovered) {
        _isCovered = *isCovered;
        if (_isCovered) {
          Log::Info("covered: drawing nothing until shown");
        } else {
          Log::Info("shown again");
          _renderer->Invalidate();  // What was drawn before may be gone.
        }
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Press(0, ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Release(0);
      return;
    case SDL_MOUSEMOTION:
      return Input::Move(0, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    case SDL_KEYDOWN:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Type(event.text.text);
    case SDL_TEXTEDITING:
      return Input::Compose(event.edit.text);
    case SDL_RENDER_DEVICE_RESET:
      _renderer.reset();
      _renderer = std::make_unique<Renderer>(_target);
  }
}

void Window::OnWindowEvent(const SDL_Event& event) {
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
  // The window system may have lost the picture, or never had it.
  if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
      event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
    _renderer->Invalidate();
  }
  const bool isMinimised = SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
  if (isMinimised == Engine::isPaused()) return;
  SoundDevice::SetSuspended(isMinimised);
  Engine::SetPaused(isMinimised);
}

void Window::FollowSize() {
  glm::ivec2 pixels;
  SDL_GetRendererOutputSize(_target, &pixels.x, &pixels.y);
  Screen::Resize(pixels);
}

void Window::FollowTextField() {
  const Handle<InputField> field = InputField::focused();
  if (static_cast<bool>(field) == static_cast<bool>(SDL_IsTextInputActive())) return;
  Input::Compose("");
  if (!field) return SDL_StopTextInput();
  const Rect box = ScreenRectOf(field->node());
  const SDL_Rect candidates{RoundToInt(box.min.x), RoundToInt(Screen::height() - box.max.y),
                            RoundToInt(box.width()), RoundToInt(box.height())};
  SDL_SetTextInputRect(&candidates);
  SDL_StartTextInput();
}

Vec2 Window::ToScreen(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(_window, &points.x, &points.y);
  return Vec2(x, points.y - y) / Vec2(points) * Screen::size();
}
