/*
 * Holds the one scene tree and runs its components' frame hooks. Loads, unloads and destructions
 * are only noted when asked for; BuildRequested later destroys what is doomed, then builds the
 * requested scenes. RunFrame gives waiting components their OnFirstFrame before it goes through
 * the OnFrame list, and RunLateFrame runs a list of its own. All of it shares the State behind
 * Tree(), whose lists refer to objects by handle, so a destroyed one turns false there instead of
 * dangling.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Guarded.h"
#include "engine/tween/Tween.h"

namespace {

struct Scene {
  std::string name;
  Scenes::Builder build;
};

struct Request {
  /// None for an unload, which only waits for the frame to end.
  std::optional<Scene> scene;
  std::shared_ptr<bool> isDone;
};

struct State {
  std::shared_ptr<Node> root = std::make_shared<Node>("");
  Handle<Node> persistent;
  std::vector<Scene> scenes;
  std::vector<Request> requests;
  std::vector<Handle<Component>> unstarted, frameHooks, lateFrameHooks;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
};

// Made on first use, so a registration that runs before main finds it ready.
State& Tree() {
  static State state;
  return state;
}

Handle<Node> FindTagged(Node& node, std::string_view tag) {
  if (!node.isActive()) return {};
  Handle<Node> found = node.tag == tag ? &node : nullptr;
  for (int i = 0; !found && i < node.childCount(); ++i) found = FindTagged(node.child(i), tag);
  return found;
}

bool IsRequested(std::string_view name) {
  return std::ranges::any_of(
      Tree().requests, [&](const Request& request) { return request.scene && request.scene->name == name; });
}

bool IsDoomed(const Node& node) {
  return std::ranges::any_of(Tree().doomedNodes,
                             [&](const Handle<Node>& doomed) { return doomed.get() == &node; });
}

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
  // A name registered again gets the new builder and moves to the end of the order.
  std::erase_if(Tree().scenes, [&](const Scene& scene) { return scene.name == name; });
  Tree().scenes.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> Scenes::registered() {
  std::vector<std::string> names;
  for (const Scene& scene : Tree().scenes) names.push_back(scene.name);
  return names;
}

SceneOperation Scenes::Load(std::string_view name, Mode mode) {
  const auto scene = std::ranges::find(Tree().scenes, name, &Scene::name);
  if (scene == Tree().scenes.end())
    throw std::invalid_argument(fmt::format("no scene is named \"{}\"", name));
  if (mode == Mode::Single) {
    // Emptied, not erased: BuildRequested still has to set their isDone, or whoever waits for them
    // would wait for ever.
    for (Request& earlier : Tree().requests) earlier.scene.reset();
    for (Node& loaded : root().children()) {
      // Read from the state, not through persistent(), which could add a child to the root while
      // this loop walks it.
      if (&loaded != Tree().persistent.get()) loaded.Destroy();
    }
  }
  SceneOperation operation;
  Tree().requests.push_back({*scene, operation._isDone});
  return operation;
}

SceneOperation Scenes::Unload(std::string_view name) {
  for (Request& earlier : Tree().requests) {
    if (earlier.scene && earlier.scene->name == name) earlier.scene.reset();
  }
  for (Node& loaded : root().children()) {
    if (loaded.name == name) loaded.Destroy();
  }
  SceneOperation operation;
  Tree().requests.push_back({std::nullopt, operation._isDone});
  return operation;
}

bool Scenes::IsLoaded(std::string_view name) {
  return IsRequested(name) || std::ranges::any_of(root().children(), [&](const Node& scene) {
           return scene.name == name && !IsDoomed(scene);
         });
}

Node& Scenes::root() {
  return *Tree().root;
}

Node& Scenes::persistent() {
  if (!Tree().persistent) Tree().persistent = root().AddChild("persistent");
  return *Tree().persistent;
}

Handle<Node> Scenes::FindWithTag(std::string_view tag) {
  return FindTagged(root(), tag);
}

void Scenes::Enlist(Component& component, unsigned hooks) {
  // The bits are independent: a value of 5 is FirstFrame and LateFrame, and enters the first and
  // the last list.
  if (hooks & Node::FirstFrame) Tree().unstarted.emplace_back(component);
  if (hooks & Node::Frame) Tree().frameHooks.emplace_back(component);
  if (hooks & Node::LateFrame) Tree().lateFrameHooks.emplace_back(component);
}

void Scenes::DestroyAtFrameEnd(Node& node) {
  Tree().doomedNodes.emplace_back(node);
}
void Scenes::DestroyAtFrameEnd(Component& component) {
  Tree().doomedComponents.emplace_back(component);
}

void Scenes::BuildRequested() {
  DestroyDoomed();  // Whatever was asked for between two frames.
  // Taken out first, so a load asked for by a builder joins a new list and waits for the next
  // call.
  for (const Request& request : std::exchange(Tree().requests, {})) {
    if (request.scene) Guarded([&] { request.scene->build(root().AddChild(request.scene->name)); });
    *request.isDone = true;
  }
}

void Scenes::StartOnce(Component& component) {
  // The flag is set before the hook runs, so nothing the hook does can start the component twice.
  // One that is not running stays unstarted and is tried again later.
  if (component._isRunning && !std::exchange(component._hasStarted, true)) {
    Guarded([&] { component.OnFirstFrame(); });
  }
}

void Scenes::RunFrame() {
  auto& unstarted = Tree().unstarted;
  // By index, since OnFirstFrame may add components; those are appended and get their turn in this
  // same loop.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    if (unstarted[i]) StartOnce(*unstarted[i]);
  }
  std::erase_if(unstarted, [](const auto& component) { return !component || component->_hasStarted; });
  RunHook(Tree().frameHooks, &Component::OnFrame);
}

void Scenes::RunLateFrame() {
  RunHook(Tree().lateFrameHooks, &Component::OnLateFrame);
}

void Scenes::RunHook(std::vector<Handle<Component>>& list, void (Component::*hook)()) {
  std::erase_if(list, [](const auto& component) { return !component; });
  // The count is fixed beforehand, so components enlisted by a hook wait for the next run of the
  // list.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component& component = *list[i];
    if (!component._isRunning) continue;
    // Catches a component that began running after RunFrame's start loop. The state is checked
    // again below because OnFirstFrame may have stopped it.
    StartOnce(component);
    if (component._isRunning) Guarded([&] { (component.*hook)(); });
  }
}

void Scenes::DestroyDoomed() {
  // Repeated, as OnDestroyed may doom more objects; the exchanges below leave those for the next
  // round.
  while (!Tree().doomedNodes.empty() || !Tree().doomedComponents.empty()) {
    const auto nodes = std::exchange(Tree().doomedNodes, {});
    auto doomed = std::exchange(Tree().doomedComponents, {});
    for (const auto& node : nodes) {
      if (node) std::ranges::move(node->GetAllInChildren<Component>(), std::back_inserter(doomed));
    }
    std::vector<std::shared_ptr<Component>> ending;
    for (const auto& component : doomed) {
      // A component doomed twice, or along with its node, ends once. Keep holds it in memory after
      // its node lets go of it.
      if (component && !std::exchange(component->_isEnding, true)) ending.push_back(component.Keep());
    }
    EndComponents(ending);
    for (const auto& node : nodes) {
      // Listed twice, or already buried with an ancestor.
      if (!node) continue;
      const std::shared_ptr<Node> orphan = node->LeaveParent();
      Bury(*orphan);
    }
  }
}

/// In passes, so that every destructor and hook still finds the other doomed objects alive.
void Scenes::EndComponents(const std::vector<std::shared_ptr<Component>>& components) {
  const auto stopWork = [](Component& component) {
    Routines::StopAll(component);
    Tweens::KillOwnedBy(component);
    component._connections.clear();
  };
  for (const auto& component : components) stopWork(*component);
  for (const auto& component : components) {
    Guarded([&] { component->RefreshRunning(); });
    Guarded([&] { component->OnDestroyed(); });
  }
  for (const auto& component : components) {
    std::erase(component->node()._components, component);
    component->node().InvalidateLayout();
    component->_life.reset();
  }
}

void Scenes::Bury(Node& node) {
  for (Node& child : node.children()) Bury(child);
  // EndComponents took the components it ended off their nodes, so what is left here was added
  // after the doomed were gathered.
  for (Component& latecomer : node.components()) latecomer._life.reset();
  node._life.reset();
}

void Scenes::Clear() {
  Tree().requests.clear();
  // This includes the persistent node, which persistent() makes anew when next asked.
  // Registrations stay.
  root().DestroyAllChildren();
  DestroyDoomed();
}
