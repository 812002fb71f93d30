/*
 * Loads clip files into animation sets and samples their tracks at a given time. Load fetches a
 * file's text, and Parse converts it and runs Validate over each layer before handing the set out.
 * NumberAt and KeyAt lean on that check: they need at least one key per track, sorted by time, and
 * don't test for it themselves.
 */
#include "engine/animation/Clip.h"

#include <map>

#include "engine/base/Json.h"
#include "engine/files/Paths.h"

void from_json(const Json& json, Keyframe& key) {
  key.time = JsonValue<float>(json.at(0));
  if (json.at(1).is_string()) {
    key.text = json[1];
  } else {
    key.number = JsonValue<float>(json[1]);
  }
  if (json.size() > 2) key.ease = JsonValue<Ease>(json[2]);
}

const Keyframe& Track::KeyAt(float time) const {
  // Finds the first key later than `time`, so the one before it is in force; where keys share a
  // time, the last wins. Before the first key there is nothing to step back to, and the first key
  // is returned.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  return next == keys.begin() ? *next : next[-1];
}

float Track::NumberAt(float time) const {
  const Keyframe& key = KeyAt(time);
  if (&key == &keys.back() || time <= key.time) return key.number;
  const Keyframe& next = (&key)[1];
  // The ease belongs to the key being approached. From 10 at 0 s to 20 at 2 s, time 0.5 eases the
  // fraction 0.25. The divisor is above zero, as `next` is later than `time`.
  return Lerp(key.number, next.number, Eased(next.ease, (time - key.time) / (next.time - key.time)));
}

const Clip& AnimationLayer::State(std::string_view name) const {
  const auto state = std::ranges::find(states, name, &Clip::name);
  if (state == states.end()) throw std::runtime_error(fmt::format("no animation state \"{}\"", name));
  return *state;
}

namespace {

void Validate(const AnimationLayer& layer) {
  if (layer.states.empty()) throw std::runtime_error("a layer has no states");
  // Called only for its throw on an unknown name.
  for (const Transition& transition : layer.transitions) layer.State(transition.to);
  for (const Clip& clip : layer.states) {
    if (!clip.next.empty()) layer.State(clip.next);
    const auto isSound = [](const Track& track) {
      return !track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Keyframe::time);
    };
    if (clip.length <= 0 || !std::ranges::all_of(clip.tracks, isSound)) {
      throw std::runtime_error(clip.name + " needs a length, and keys in rising time");
    }
  }
}

}  // namespace

AnimationSet AnimationSet::Parse(std::string_view json) {
  auto set = JsonValue<AnimationSet>(Json::parse(json));
  if (set.layers.empty()) throw std::runtime_error("no layers");
  std::ranges::for_each(set.layers, Validate);
  return set;
}

const AnimationSet& AnimationSet::Load(const std::string& name) {
  static std::map<std::string, AnimationSet> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const Path file = Paths::content() / "clips" / (name + ".json");
  try {
    const std::optional<std::string> text = FileSystem::Current().Read(file);
    if (!text) throw std::runtime_error("no such file");
    // Map entries never move, so references handed out earlier survive later loads. A failed Parse
    // stores nothing.
    return loaded.emplace(name, Parse(*text)).first->second;
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}
