// What a busy room costs a frame, against what SDL alone takes to draw the same triangles from a ready list.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/ScopeExit.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SdlSurface.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/files/Paths.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/text/UIText.h"
#include "engine/tween/Tweener.h"
#include "support/Measures.h"

namespace {

// The camera, the standing pieces and the wall share this tilt, so those pictures face the camera
// squarely. Only the floor is turned otherwise, by 90 degrees.
const Quat Pitch = FromEuler({30, 0, 0});

std::vector<Sprite> PicturesIn(const std::string& folder) {
  // A folder is listed in no fixed order, so the set sorts the names; otherwise the same seed
  // could give another room. Two files that differ only in extension count once.
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(Paths::content() / "art" / folder)) {
    if (file.is_regular_file()) names.insert(folder + "/" + file.path().stem().string());
  }
  return {names.begin(), names.end()};
}

Node& StandOnFloor(Node& room) {
  Node& node = room.AddChild("piece");
  // Takes two numbers from the seeded sequence, so the order in which pieces are added decides
  // where each one stands.
  node.SetPosition({Random::Range(-6.0f, 6.0f), 0, Random::Range(-22.0f, 0.0f)});
  node.SetRotation(Pitch);
  return node;
}

void AddBackdrop(Node& room, const char* picture, Quat rotation, Vec3 position, float height) {
  auto& backdrop = room.AddChild("backdrop").Add<SpriteRenderer>(picture, SortingLayer::Background);
  backdrop.node().SetRotation(rotation);
  backdrop.node().SetPosition(position);
  backdrop.tiled = true;
  backdrop.size = {16.5f, height};
}

/// Built as a character is, for its clips to find their nodes, and hopping to and fro all the time.
void AddFigure(Node& room, const Sprite& picture) {
  Node& character = StandOnFloor(room);
  Node& figure = character.AddChild("figure");
  figure.Add<SortingGroup>();
  figure.AddChild("shadow").Add<SpriteRenderer>("effect/shadow");
  Node& body = figure.AddChild("lean").AddChild("body");
  body.AddChild("skin").Add<SpriteRenderer>(picture, SortingLayer::Default, 1);
  auto& animator = character.Add<Animator>("character");
  animator.SetBool("hopping", true);
  // Each figure gets a phase and an offset of its own, so that the twenty don't move in step.
  animator.SetFloat("phase", Random::Range(0.0f, 1.0f));
  animator.SetFloat("offset", Random::Range(0.0f, 1.0f));
}

void AddHeart(Node& room) {
  auto& heart = StandOnFloor(room).Add<SpriteRenderer>("icon/heart");
  // -1 repeats without end and Yoyo turns back at each end, so the hearts still move in the
  // measured frames.
  heart.tween().Move(heart.node(), heart.node().position() + Vec3(1, 2, 0), 1).SetLoops(-1, LoopType::Yoyo);
}

void AddLabels(Node& canvas) {
  constexpr const char* Words[] = {"Butterflies 12,480", "やる気まんまん", "조금 우울해요", "甜甜的詞語"};
  for (int i = 0; i < 40; ++i) {
    Node& label = canvas.AddChild("label");
    label.SetSize({260, 80});
    // Four columns centred on x = 0, with ten rows going down. For i = 5, column 1 and row 5 / 4 =
    // 1 give x = 260 - 390 = -130 and y = 900 - 80 = 820.
    label.SetAnchoredPosition(Vec2(i % 4 * 260 - 390, 900 - i / 4 * 80));
    label.Add<UIText>(Words[i % 4], 34);
  }
}

void BuildBusyRoom(Node& room) {
  Random::Seed(1);
  Node& camera = room.AddChild("camera").Add<Camera>().node();
  camera.SetRotation(Pitch);
  camera.SetPosition({0, 10, -17.3f});
  AddBackdrop(room, "wall/cottage", Pitch, {0, 0, 0}, 12);
  AddBackdrop(room, "floor/cottage", FromEuler({90, 0, 0}), {0, 0, 0}, 24);
  const auto furniture = PicturesIn("furniture"), characters = PicturesIn("chara");
  for (std::size_t i = 0; i < 60; ++i)
    StandOnFloor(room).Add<SpriteRenderer>(furniture[i % furniture.size()]);
  // Takes every second picture and starts over at the end: of 30 pictures, figure 14 gets number
  // 28 and figure 15 number 0. The list must not be empty, as its size is the divisor.
  for (std::size_t i = 0; i < 20; ++i) AddFigure(room, characters[i * 2 % characters.size()]);
  for (int i = 0; i < 30; ++i) AddHeart(room);
  AddLabels(room.AddChild("canvas").Add<Canvas>().node());
}

/// Takes the two measures in turn, so that whatever else the machine does weighs on both alike.
void MeasureFrames(benchmark::State& state, SDL_Renderer* target) {
  // Declared before the renderer, so that it runs after the renderer is gone, also when something
  // below throws.
  const ScopeExit shutdown(Engine::Shutdown);
  BuildBusyRoom(Scenes::root().AddChild("room"));
  Renderer renderer(target);
  const auto wholeFrame = [&] {
    Engine::Step();
    renderer.Draw();
    SDL_RenderPresent(target);
  };
  // Leaves out the engine's step and draws again what the last whole frame made ready, so a whole
  // frame must come first.
  const auto readyList = [&] {
    renderer.Redraw();
    SDL_RenderPresent(target);
  };
  state.counters["first_frame_ms"] = Milliseconds(wholeFrame);
  // Ten seconds, so that every clip has gone round once, and each picture has been read at the largest size
  // that its figure's hop and breath together give it.
  for (int i = 0; i < 600; ++i) wholeFrame();

  double whole = 0, ready = 0;
  std::size_t allocated = 0;
  for (auto _ : state) {
    // Read right around the whole frame, so that allocations made by the ready list don't count.
    const std::size_t before = allocations;
    const double frame = Milliseconds(wholeFrame);
    allocated += allocations - before;
    // The library wants seconds, so 8 ms goes in as 0.008. The ready list's time stays out of the
    // reported time.
    state.SetIterationTime(frame / 1000);
    whole += frame;
    ready += Milliseconds(readyList);
  }
  // Both sums cover equally many frames, so 2400 ms over 1600 ms gives 1.5: half as much again as
  // SDL alone.
  state.counters["times_sdl_alone"] = whole / ready;
  // A total, not a mean: one allocation in each of 300 frames shows as 300.
  state.counters["allocations"] = static_cast<double>(allocated);
  state.counters["draw_calls"] = renderer.statistics().drawCalls;
  state.counters["triangles"] = renderer.statistics().triangles;
  // The peak of the whole process, so warming up and benchmarks run earlier in it count too.
  state.counters["peak_mb"] = Megabytes("VmHWM:");
}

void BusyRoomInSoftware(benchmark::State& state) {
  const SdlOwned<SDL_Surface> window(
      SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888));
  const SdlOwned<SDL_Renderer> target(SDL_CreateSoftwareRenderer(window.get()));
  MeasureFrames(state, target.get());
}
BENCHMARK(BusyRoomInSoftware)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void BusyRoomAccelerated(benchmark::State& state) {
  SDL_Window* window = SDL_CreateWindow("Busy room", 0, 0, 540, 960, 0);
  const ScopeExit quit(SDL_Quit);
  // Declared after the guard, so that the renderer is destroyed before SDL_Quit runs. Without a
  // window it stays null, and the benchmark is skipped.
  const SdlOwned<SDL_Renderer> target(window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)
                                             : nullptr);
  if (!target) return state.SkipWithError("there is no display with accelerated drawing");
  MeasureFrames(state, target.get());
}
BENCHMARK(BusyRoomAccelerated)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
