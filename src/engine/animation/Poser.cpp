/*
 * Blends the playing clips into one pose per node and writes the result to the scene. Add gathers
 * values in each part's `next` pose, starting from a neutral one; Apply compares that with
 * `shown`, writes the differences, and then makes it the new `shown`. A property left out of a
 * frame is therefore neutral again, which Show turns into the resting value.
 */
#include "engine/animation/Poser.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/UIImage.h"

Poser::Part& Poser::PartFor(Node& root, const std::string& name) {
  const auto known = std::ranges::find(_parts, name, &Part::name);
  if (known != _parts.end()) return *known;
  const Handle<Node> node = name.empty() ? root : root.Find(name);
  // A name that isn't found is remembered too, with an empty handle, so it is searched for only
  // once. The returned reference lasts until the next new part, which may move the vector.
  if (!node) return _parts.emplace_back(Part{name});
  return _parts.emplace_back(Part{name, node, node->anchoredPosition(), node->localRotation(),
                                  node->localScale(), node->isActive()});
}

void Poser::Add(Node& root, const Clip& clip, float time) {
  using enum TrackProperty;
  for (const Track& track : clip.tracks) {
    Pose& pose = PartFor(root, track.node).next;
    const float value = track.NumberAt(time);
    if (track.property == x) pose.offset.x += value;
    if (track.property == y) pose.offset.y += value;
    if (track.property == angle) pose.angle += value;
    // Factors multiply: two clips at 2 and 1.5 show the node at 3 times its resting scale.
    if (track.property == scale || track.property == scaleX) pose.scale.x *= value;
    if (track.property == scale || track.property == scaleY) pose.scale.y *= value;
    if (track.property == alpha) pose.alpha *= value;
    // Switches and pictures step from key to key without blending. For `active` the clip added
    // last wins, for `sprite` the first that names a picture.
    if (track.property == active) pose.isActive = track.KeyAt(time).number != 0;
    if (track.property == sprite && pose.sprite.empty()) pose.sprite = track.KeyAt(time).text;
  }
}

void Poser::Apply() {
  for (Part& part : _parts) {
    if (part.node) part.Show();
    // The pose's `sprite` is a view into the clip's own text and is compared again next frame, so
    // clips must outlive the poses made from them.
    part.shown = std::exchange(part.next, {});
  }
}

/// Writes only what changed, so that code stays free to drive the properties that no clip does.
void Poser::Part::Show() {
  if (next.offset != shown.offset) node->SetAnchoredPosition(restPosition + next.offset);
  if (next.angle != shown.angle) node->SetLocalRotation(restRotation * FromEuler({0, 0, next.angle}));
  if (next.scale != shown.scale) node->SetLocalScale(restScale * Vec3(next.scale, 1));
  if (next.alpha != shown.alpha) node->GetOrAdd<FadeGroup>().SetAlpha(next.alpha);
  if (next.isActive != shown.isActive) node->SetActive(next.isActive.value_or(wasActive));
  if (next.sprite != shown.sprite) ShowSprite();
}

void Poser::Part::ShowSprite() {
  const Handle<SpriteRenderer> renderer = node->Get<SpriteRenderer>();
  SpriteSlot& slot = renderer ? renderer->sprite : node->Get<UIImage>()->sprite;
  // No clip picture is showing yet, so the slot still holds the node's own; it is saved before
  // being overwritten.
  if (shown.sprite.empty()) restSprite = slot;
  if (next.sprite.starts_with('@')) {
    slot = restSprite.Variant(next.sprite.substr(1));
  } else {
    slot = next.sprite.empty() ? restSprite : Sprite(next.sprite);
  }
}
