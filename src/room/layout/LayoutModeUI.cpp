/*
 * Builds the frame of layout mode and slides it in from above and below. Button presses leave as
 * signals, and the owner answers by calling UpdateUI, which recolours and relabels the frame for
 * the chosen mode. Showing and hiding run through one share from 0, off the screen, to 1, in
 * place. The button that removes everything depends on two remembered facts, whether the mode is
 * Delete and whether pieces remain.
 */
#include "room/layout/LayoutModeUI.h"

#include "core/text/Localize.h"
#include "core/util/NodeExtensions.h"

using namespace kit;

namespace {

/// How a mode presents itself.
struct LayoutMode {
  // Colours the header's plate and the footer's alike.
  Color frameColor;
  const char *icon, *headerKey, *descriptionKey;
};

/// In the order of LayoutModeType.
constexpr LayoutMode LayoutModes[] = {
    {Theme::Mint, "icon/finger", "layout_move_header", "layout_move_description"},
    {Theme::Pink, "icon/box", "layout_delete_header", "layout_delete_description"},
    {Theme::Sun, "icon/furniture", "layout_menu_header", "layout_menu_description"},
};

constexpr float Margin = 24;
constexpr float FooterHeight = 190;
/// The footer's plate runs off the screen by this much, so that only its upper corners show.
constexpr float Overhang = 60;
constexpr float SlideDistance = 560;
constexpr float SlideSeconds = 0.3f;

// The signal is captured by reference and must outlive the button; the callers pass members of the
// component that builds the footer.
Widget ToolButton(std::string name, Sprite icon, std::string_view labelKey, Style style, Signal<>& pressed) {
  return ButtonOf(std::move(name),
                  {Icon(std::move(icon), 64), Label(Localize(labelKey), Theme::BodyText).OneLine()}, style)
      .Width(320)
      .OnClick([&pressed] { pressed.Emit(); });
}

}  // namespace

// The parts are built before SetShown(0), which needs the header and footer that building binds.
// The slide starts right here, and WaitForShow merely waits for it.
void LayoutModeUI::OnCreated() {
  Header().Build(node());
  Footer().Build(node());
  Row({Icon("icon/warning"), Label().Heavy().Bind(_errorText)})
      .Padding(40, 24)
      .Plated(Theme::Peach, Theme::Round)
      .At(Anchor::Bottom, 0, 460)
      .Hidden()
      .Bind(_errorBand)
      .Build(node());
  SetShown(0);
  _slide = tween()
               .Value(0.0f, 1.0f, SlideSeconds, [this](float share) { SetShown(share); })
               .SetEase(Ease::OutCubic);
}

Widget LayoutModeUI::Header() {
  const Widget places = Row({Icon("icon/passive_places", 60), Label().Heavy().Bind(_placesText),
                             Widget("morePlaces").Add<PlusButton>().Bind(plusButton)})
                            .Spacing(12)
                            .Padding(24, 12)
                            .Plated(Theme::Paper, Theme::Round)
                            .Hug();
  return Column(
             {Row({Icon({}, 80).Bind(_modeIcon), Title().Left().OneLine().Grow().Bind(_headerText), places}),
              Label("", Theme::SmallText).Left().Bind(_descriptionText)})
      .Spacing(10)
      .Padding(Insets{36, 24, 36, 32})
      .Plated(Theme::Mint, Theme::Corner, Theme::Lip)
      .AlongTop(Margin, Margin)
      .Bind(_header)
      .With([this](Node& header) { _headerPlate = header.Get<Plate>(); });
}

Widget LayoutModeUI::Footer() {
  // Remove and move emit the same signal, because both ask to switch between the two modes.
  // UpdateUI shows one of them at a time.
  const Widget buttons = Row(
      {ToolButton("layoutDone", "icon/check", "layout_done", Style::Quiet, onExitPressed).Bind(back_button),
       ToolButton("layoutAdd", "icon/furniture", "layout_add", Style::Accent, onPlacePressed)
           .Bind(place_button),
       ToolButton("layoutRemove", "icon/box", "layout_remove", Style::Quiet, onDeletePressed)
           .Bind(remove_button),
       ToolButton("layoutMove", "icon/finger", "layout_move", Style::Quiet, onDeletePressed)
           .Bind(_cancelButton)});
  const Widget deleteAll = Button("layoutRemoveAll", Localize("layout_remove_all"), Style::Danger)
                               .OnClick([this] { onDeleteAllPressed.Emit(); })
                               .Fading(0)
                               .Bind(_deleteAll);
  return Box({buttons.Justify(Alignment::Center).Height(Theme::ButtonHeight).AlongTop(38, Margin),
              deleteAll.At(Anchor::Top, 0, Theme::ButtonHeight + Margin)})
      .Plated(Theme::Mint)
      .Height(FooterHeight + Overhang)
      .AlongBottom(0, -Theme::Outline)
      .Bind(_footer)
      .With([this](Node& footer) { _footerPlate = footer.Get<Plate>(); });
}

// A share of 0 puts the header at 560 and the footer at -560; a share of 1 puts them at -24 and
// -60. Halfway they stand at 268 and -310.
void LayoutModeUI::SetShown(float share) {
  SetAnchoredPositionY(*_header, Lerp(SlideDistance, -Margin, share));
  SetAnchoredPositionY(*_footer, Lerp(-SlideDistance, -Overhang, share));
}

void LayoutModeUI::SetBottomArea(float height) {
  // The buttons hang from the footer's top edge, so extra height lifts them: a bottom area of 100
  // makes the plate 190 + 60 + 100 = 350 high. The layout element and the size must carry the same
  // height.
  _footer->Get<LayoutElement>()->height = FooterHeight + Overhang + height;
  _footer->SetSizeDelta({_footer->sizeDelta().x, FooterHeight + Overhang + height});
}

void LayoutModeUI::UpdateUI(LayoutModeType type) {
  // The enum value is the index, so a new mode needs its entry at the same position in
  // LayoutModes.
  const LayoutMode& mode = LayoutModes[static_cast<int>(type)];
  _headerPlate->SetColor(mode.frameColor);
  _footerPlate->SetColor(mode.frameColor);
  _modeIcon->sprite = mode.icon;
  _headerText->SetText(Localize(mode.headerKey));
  _descriptionText->SetText(Localize(mode.descriptionKey));
  // In Menu mode the whole footer goes, and its buttons with it.
  _footer->SetActive(type != LayoutModeType::Menu);

  // Must be set before ShowDeleteAll, which reads it.
  _isDeleting = type == LayoutModeType::Delete;
  _cancelButton->SetActive(_isDeleting);
  remove_button->SetActive(!_isDeleting);
  ShowDeleteAll();
}

void LayoutModeUI::UpdateNumberOfPlaces(int count, int total) {
  _placesText->SetText(fmt::format("{}/{}", count, total));
  if (std::exchange(_hasPieces, count > 0) != _hasPieces) ShowDeleteAll();
}

void LayoutModeUI::ShowDeleteAll() {
  const bool isShown = _isDeleting && _hasPieces;
  // Touches are switched at once while the fade takes 0.3 seconds, so a button on its way out can
  // no longer be pressed.
  _deleteAll->interactable = _deleteAll->blocksRaycasts = isShown;
  // An unfinished fade would keep writing the same alpha as the new one.
  Tweens::Kill(*_deleteAll);
  tween().Fade(*_deleteAll, isShown ? 1 : 0, 0.3f);
}

void LayoutModeUI::ShowErrorText(std::string_view text) {
  _errorText->SetText(text);
  _errorBand->SetActive(true);
}

Routine<> LayoutModeUI::WaitForShow() {
  co_await _slide;
}

void LayoutModeUI::OnExit() {
  _isDeleting = false;
  // A fade still running would bring the button back after its alpha is set to 0.
  Tweens::Kill(*_deleteAll);
  _deleteAll->interactable = false;
  _deleteAll->SetAlpha(0);
}

Routine<> LayoutModeUI::PlayHideAndWait() {
  // The slide in and the slide out drive the same positions, so the first must stop before the
  // other starts.
  _slide.Kill();
  co_await tween()
      .Value(1.0f, 0.0f, SlideSeconds, [this](float share) { SetShown(share); })
      .SetEase(Ease::InCubic);
}
