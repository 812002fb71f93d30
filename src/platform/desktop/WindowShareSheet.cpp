#include "platform/desktop/WindowShareSheet.h"

#include "engine/Engine.h"
#include "engine/kit/Kit.h"
#include "platform/desktop/Overlay.h"

namespace platform {
namespace {

constexpr Vec2 MaxPictureSize{800, 720};

kit::Widget Describe(const ShareItems& items) {
  using namespace kit;
  const Sprite picture = items.png.empty() ? Sprite() : Sprite::FromBytes(items.png, "shared");
  Widgets parts;
  if (picture) {
    const Vec2 fit = MaxPictureSize / picture.size();
    const Vec2 size = picture.size() * std::min(fit.x, fit.y);
    parts.push_back(Image(picture).Size(size.x, size.y));
  }
  if (items.text) parts.push_back(Column({Body(*items.text).Literal()}).Padding(28).Backed());
  if (!items.pngFile.empty()) {
    parts.push_back(
        Note(Get<Overlay>().Text("overlay_share_saved") + "\n" + items.pngFile.string()).Literal());
  }
  return Column(parts);
}

}  // namespace

Routine<> WindowShareSheet::Present(ShareItems items, std::function<void(ShareResult)> onClosed) {
  co_await Get<Overlay>().ShowDialog("shareSheet", "overlay_share_title", Describe(items));
  // On a phone the sheet takes the focus and gives it back, and callers wait for that to resume the music.
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  if (onClosed) onClosed(ShareResult::Done);
}

}  // namespace platform
