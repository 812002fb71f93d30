/*
 * Lets a character hop onto the chair, sit and hop off as one tween sequence, which also serves as
 * the occupied flag. OnCharacterEnter decides, Seat builds the sequence, and OnFrame kills it once
 * the seat has moved. The kill callback puts the sitter back on the floor.
 */
#include "room/furniture/Chair.h"

#include "core/util/NodeExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweener.h"
#include "pet/character/Character.h"

bool Chair::OnCharacterEnter(Character& character) {
  if (isOccupied() || !isUpright() || character.data->isTarget()) return false;
  // Without a setting, about 3 visits in 10 lead to sitting. On false, and if no other component
  // takes the visit, the piece sends the character away.
  if (Random::Value() > settings.sitProb.value_or(0.3f)) return false;
  Seat(character);
  return true;
}

Vec3 Chair::sitPosition() const {
  if (settings.overridePosition) return node().position() + settings.overrideSitPosition;
  const BoxCollider& box = *node().Get<BoxCollider>();
  // This is the top of the box: a centre at y 0.5 and a height of 1 put the seat 1 above the node.
  return node().position() + Vec3(box.center.x, box.center.y + box.size.y / 2, 0);
}

void Chair::Seat(Character& character) {
  character.SetSit();
  Node& sitter = character.node();
  _seat = sitPosition();
  const Vec3 start = sitter.position();
  const Vec3 mid = (start + _seat) / 2.0f + Vec3(0, jumpHeight, 0);
  // Height is left out of the direction, so the landing point lies 1.1 beyond the start, away from
  // the seat and level with the start.
  const Vec3 off = start + Normalized((start - _seat) * Vec3(1, 0, 1)) * 1.1f;

  // However the sitting ends, even with the chair, the sitter is back on the floor and free.
  const auto release = [this, who = Handle(character), floor = start.y] {
    if (!who) return;
    SetWorldY(who->node(), floor);
    who->EscapeSelf(node());
  };
  _sitting = tween()
                 .Sequence()
                 .Append(tween().Path(sitter, {mid, _seat}, jumpAnimTime).SetEase(Ease::InOutSine))
                 .AppendInterval(Random::Range(minSitTime, maxSitTime))
                 .Append(tween().Path(sitter, {mid, off}, jumpAnimTime).SetEase(Ease::InOutSine))
                 .SetTarget(sitter)
                 .OnKill(release);
}

void Chair::OnFrame() {
  // _seat holds the place from when the sitter hopped on; the small tolerance ignores jitter.
  if (isOccupied() && glm::distance(sitPosition(), _seat) > 0.05f) _sitting.Kill();
}
