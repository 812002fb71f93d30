/*
 * Shows a photo scaled to fit its frame and passes it to the share sheet, with the game music
 * paused meanwhile.
 */
#include "ui/popup/share/ScreenshotSharePopup.h"

#include "flow/Mgr.h"
#include "ui/popup/share/ShareSheetUtils.h"

namespace {

constexpr Vec2 LargestPhoto{720, 960};

}  // namespace

void ScreenshotSharePopup::OnCreated() {
  using namespace kit;
  const Widget print =
      Column({Icon().Bind(_screenshotImage)}).Padding(24).Plated(Theme::White, 16).Hug().Turned(-2);
  const Widget buttons =
      Row({NoButton(Localize("close")).Grow(), OkButton(Localize("share")).Named("share").Grow()});
  Window("photo", {print, buttons}).Become(node());
  SetHeader(Localize("share_photo_header"));
}

void ScreenshotSharePopup::SetSprite(Sprite picture) {
  // The smaller ratio wins: 1440 by 1440 gives 0.5 and 0.67, so it is shown at 720 by 720. Small
  // pictures are enlarged, and the lower bound of 1 avoids a division by zero.
  const Vec2 fit = LargestPhoto / glm::max(picture.size(), Vec2(1));
  const Vec2 size = picture.size() * std::min(fit.x, fit.y);
  _screenshotImage->sprite = std::move(picture);
  kit::Box().Size(size.x, size.y).Become(_screenshotImage->node());
}

void ScreenshotSharePopup::OnOkPressed() {
  ++Mgr::Save().cached().dailyMission.share;
  Mgr::Audio().PauseGameMusic();
  // If sharing fails the music resumes at once; otherwise it waits for OnAppPause to report the
  // return.
  if (!ShareSheetUtils::ShareScreenshot(_shareText)) Mgr::Audio().UnPauseGameMusic();
}

void ScreenshotSharePopup::OnAppPause(bool isPaused) {
  if (!isPaused) Mgr::Audio().UnPauseGameMusic();
}
