/*
 * Runs the corner of the room that offers limited-time icons and banners. Setup() makes the icons,
 * leaving out bought packs, and isAnyIcon() then decides whether the disc and, in ShowAll(), the
 * whole area may appear. A press on the disc folds or unfolds the icons, and the banners follow
 * them. Setup() has to run before ShowAll(), which finds no icons until then.
 */
#include "ui/event/EventButtonArea.h"

#include "core/save/SaveManager.h"

using namespace kit;

namespace {

constexpr int IconsInView = 2;

// Only packs can count as bought; an event or a fortune set answers false whatever its shopId.
bool IsBoughtPack(const EventIconData& icon) {
  return icon.type == EventIconType::Pack && SaveManager::Instance().item().IsShopItemBought(icon.shopId);
}

bool IsRankHighEnough() {
  return SaveManager::Instance().play().rankData.qorvRank >= EventButtonArea::FirstRank;
}

}  // namespace

void EventMainButton::OnCreated() {
  IconButton("events", "icon/calendar", Theme::Peach, 108).OnClick([this] { OnClick(); }).Become(node());
}

void EventMainButton::OnClick() {
  if (_onClicked) _onClicked();
}

void EventScrollView::OnCreated() {
  const Vec2 icon = EventIconButton::Size;
  // Room for two icons and the gap between them: 2 * 170 + 10 = 350.
  Scroll("eventIcons", Row({}).Spacing(IconGap).Bind(contents), Axis::Horizontal)
      .Size(IconsInView * icon.x + IconGap, icon.y)
      .Bind(_scrollRect)
      .Become(node());
}

void EventScrollView::SetEventIcons(std::vector<Handle<EventIconButton>> icons) {
  _icons = std::move(icons);
  _scrollRect->isDraggable = std::ssize(_icons) > IconsInView;
  // Only as wide as its icons, so that it takes no taps from the room beside them.
  const auto shown = static_cast<float>(std::min<ptrdiff_t>(std::ssize(_icons), IconsInView));
  // One icon gives 1 * 180 - 10 = 170 and two give 350, while none would give -10, hence the floor
  // at zero.
  Box().Width(std::max(shown * (EventIconButton::Size.x + IconGap) - IconGap, 0.0f)).Become(node());
}

void EventScrollView::CheckPackIconBought() {
  for (const Handle<EventIconButton>& icon : _icons) {
    if (IsBoughtPack(icon->Data())) icon->node().SetActive(false);
  }
}

void EventButtonArea::OnCreated() {
  Box({Box().Add<EventScrollView>().Bind(_view).At(Anchor::BottomRight, -120).Hidden(),
       Box().Add<EventMainButton>().Bind(_mainButton).At(Anchor::BottomRight).Hidden(),
       Box()
           .Add<EventFortuneBannerScrollView>()
           .Bind(_banners)
           // Beside the room's column of buttons, over the icons, never under that column.
           .At(Anchor::BottomRight, -120, EventIconButton::Size.y + 24)
           .Pivot(Anchor::BottomRight)
           .Hidden()})
      .Named("eventArea")
      .Hidden()
      .Become(node());
}

void EventButtonArea::Setup(const std::vector<EventIconData>& icons, EventIconButton::Clicked onIconClicked) {
  _onIconClicked = std::move(onIconClicked);
  // The event changes only as the room opens, and the icons are made anew then.
  for (Node& old : _view->contents->children()) old.SetActive(false);
  _view->contents->DestroyAllChildren();
  std::vector<Handle<EventIconButton>> buttons;
  for (const EventIconData& icon : icons) {
    // A list of nothing but bought packs thus leaves isAnyIcon() false and the disc hidden.
    if (IsBoughtPack(icon)) continue;
    auto& button =
        _view->contents->AddChild(fmt::format("eventIcon{}", icon.eventIconId)).Add<EventIconButton>();
    button.Setup(icon, [this](const EventIconData& clicked) { OnIconButtonClicked(clicked); });
    buttons.emplace_back(button);
  }
  // isAnyIcon() reads this list, so it is handed over before the disc is switched on or off.
  _view->SetEventIcons(std::move(buttons));
  icons.empty() ? _view->HideEventIcons() : _view->ShowEventIcons();
  _mainButton->Setup([this] { OnMainButtonClicked(); });
  _mainButton->node().SetActive(isAnyIcon());
}

void EventButtonArea::SetupBanners(std::vector<HomeBannerData> banners, std::function<void(int)> onPressed) {
  _banners->isNoBanner = banners.empty();
  _banners->UpdateData(std::move(banners));
  // The action goes to the cells that stand at this moment, so UpdateData() has to make them
  // first.
  _banners->SetButtonAction(std::move(onPressed));
  // The banners wait for the player to open the corner, so that the room stays clear as it comes in.
  _banners->Hide();
}

void EventButtonArea::OnMainButtonClicked() {
  if (!IsRankHighEnough() || !isAnyIcon()) return;
  _view->IsShowing() ? _view->HideEventIcons() : _view->ShowEventIcons();
  // The line above has just switched the icons, so this reads their new state: unfolded icons
  // bring the banners, folded ones take them away.
  _view->IsShowing() ? _banners->Show() : _banners->Hide();
}

void EventButtonArea::OnIconButtonClicked(const EventIconData& icon) {
  if (_onIconClicked) _onIconClicked(icon);
}

void EventButtonArea::ShowAll() {
  node().SetActive(IsRankHighEnough() && isAnyIcon());
}
