/*
 * Places a balloon and its pointer beside a target on the screen. The popup's own node takes the
 * target's height, and the two parts are offset from there.
 */
#include "ui/popup/general/FukidashiPopup.h"

#include "ui/popup/PopupManager.h"

namespace {

constexpr float Reach = 100;
/// Nearly the whole screen, so that the pointer stays on it for a target at the edge.
constexpr float Width = 1050;

}  // namespace

void FukidashiPopup::OnCreated() {
  using namespace kit;
  settings.blackAlpha = 0.2f;
  const Widget balloon = Panel({Body().Bind(_contentText)}).Width(Width).Tappable("ok");
  Box({balloon.OnClick([this] { OnOkPressed(); }).Bind(_balloon), Icon("icon/down", 72).Bind(_triangle)})
      .Named("balloon")
      .Become(node());
}

void FukidashiPopup::Setup(std::string_view text, const Node& target, bool toDown) {
  const Vec2 point = ScreenToLocal(popupManager->node(), ScreenPointOf(target));
  const float up = toDown ? 1 : -1;
  node().SetAnchoredPosition({0, point.y});
  _triangle->SetAnchoredPosition({point.x, up * (Reach - 30)});
  _triangle->SetLocalScale({1, up, 1});
  _balloon->SetPivot(toDown ? kit::Anchor::Bottom : kit::Anchor::Top);
  _balloon->SetAnchoredPosition({0, up * Reach});
  _contentText->SetText(text);
}
