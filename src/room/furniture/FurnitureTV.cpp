/*
 * Shows a television by scaling one channel picture at a time, with the channel index doubling as
 * the on/off state. Creation hides the channel nodes; a tap then opens a weighted pick or
 * collapses the current picture.
 */
#include "room/furniture/FurnitureTV.h"

#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"

namespace {

constexpr float SwitchSeconds = 0.3f;
/// The picture opens from a line, and shrinks back to one.
constexpr Vec3 Collapsed{1, 0, 1};

}  // namespace

void FurnitureTV::OnCreated() {
  Furniture::OnCreated();
  _wam.emplace(settings().weights);
  for (const std::string& name : settings().channels) root->Find(name)->SetActive(false);
}

bool FurnitureTV::OnTapped(Main&) {
  // Ends a running switch first, so a shrinking picture is already inactive when the next draw
  // picks the same channel.
  _switching.Complete();
  isOn() ? SwitchOff() : SwitchOn(_wam->SelectOne());
  return false;
}

void FurnitureTV::SwitchOn(int index) {
  Mgr::Audio().PlaySound(settings().ac_on);
  Node& picture = channel(index);
  picture.SetActive(true);
  picture.SetLocalScale(Collapsed);
  _switching = tween().Scale(picture, 1, SwitchSeconds).SetEase(Ease::OutCubic);
  _currentChannelIndex = index;
}

void FurnitureTV::SwitchOff() {
  Mgr::Audio().PlaySound(settings().ac_off);
  // isOn() turns false as the shrinking starts, not when it ends.
  Node& picture = channel(std::exchange(_currentChannelIndex, -1));
  _switching =
      tween().Scale(picture, Collapsed, SwitchSeconds).SetEase(Ease::OutCubic).OnComplete([&picture] {
        picture.SetActive(false);
      });
}
