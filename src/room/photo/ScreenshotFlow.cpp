/*
 * Takes a photo with a shutter sound, saves it as a PNG and, for a photo of the room, offers it
 * for sharing. StartFlow turns on the date stamp, hides the clutter during the capture, puts
 * everything back and opens the popup if the file was written. StartFlowOnlyScreenshot captures
 * the screen as it stands and returns the result of the save. Both write to the same configured
 * path and need `main` to be set.
 */
#include "room/photo/ScreenshotFlow.h"

#include "core/defines/DefineManager.h"
#include "engine/scene/Scenes.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "room/photo/ScreenshotMaker.h"
#include "ui/canvas/ScreenshotCanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/popup/share/ScreenshotSharePopup.h"

namespace {

const Sound Shutter = "effect/shutter";

// An inactive node ends the search of its branch, while a tagged one is still searched for further
// tagged nodes below it.
void CollectTagged(Node& node, std::vector<Handle<Node>>& found) {
  if (!node.isActive()) return;
  if (node.tag == ScreenshotFlow::BubbleTag || node.tag == ScreenshotFlow::HiddenTag)
    found.emplace_back(node);
  for (Node& child : node.children()) CollectTagged(child, found);
}

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool isActive) {
  for (const Handle<Node>& node : nodes) node->SetActive(isActive);
}

Routine<> AwaitShutter() {
  // The routine's frame keeps the lock across the wait, so the interface is released when the
  // routine ends.
  const auto lock = Mgr::UI().Locked();
  Mgr::Audio().PlaySound(Shutter);
  co_await EndOfFrame();
}

}  // namespace

Routine<> ScreenshotFlow::StartFlow(std::string shareText, bool isPush) {
  ScreenshotCanvas& stamp = *main->screenshotCanvas;
  stamp.node().SetActive(true);
  stamp.dateTextUI->SetText(Clock::Now().ToString("yyyy/MM/dd"));
  co_await AwaitShutter();

  // The photo is drawn apart from the window, so the player never sees these go.
  const std::vector<Handle<Node>> clutter = FindClutter();
  // No `co_await` may come between this and the call that shows the nodes again, or frames would
  // pass with them hidden.
  SetAllActive(clutter, false);
  ScreenshotMaker photo = ScreenshotMaker::OfRoom();
  photo.ReadScreen();
  SetAllActive(clutter, true);
  stamp.node().SetActive(false);

  // The stamp and the clutter are already restored here, so a failed save needs no further
  // tidying.
  if (!Save(photo)) co_return;
  PopupManager& popups = *main->popupManager;
  const auto popup =
      isPush ? popups.PushStack<ScreenshotSharePopup>() : popups.AddStack<ScreenshotSharePopup>();
  popup->SetSprite(photo.CreateSprite());
  popup->SetText(std::move(shareText));
}

Routine<bool> ScreenshotFlow::StartFlowOnlyScreenshot() {
  co_await AwaitShutter();
  ScreenshotMaker photo = ScreenshotMaker::OfWholeScreen();
  photo.ReadScreen();
  co_return Save(photo);
}

/// Only what is showing, so that nothing hidden comes back with it.
std::vector<Handle<Node>> ScreenshotFlow::FindClutter() const {
  // A copy, so that the additions below do not pile up in the member from photo to photo.
  std::vector<Handle<Node>> clutter = hideContents;
  clutter.emplace_back(main->menuUI().bottomMenuUI->node());
  std::erase_if(clutter, [](const Handle<Node>& node) { return !node || !node->isActive(); });
  // A node that is both listed and tagged appears twice, which merely sets it twice to the same
  // value.
  CollectTagged(Scenes::root(), clutter);
  return clutter;
}

bool ScreenshotFlow::Save(const ScreenshotMaker& photo) {
  if (photo.SaveAsPng(Defines().config.screenshotPath())) return true;
  NotificationPopup::Push(*main->popupManager, "check", "photo_not_saved");
  return false;
}
