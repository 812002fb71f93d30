/*
 * Builds one cell of a menu grid in OnCreated and lets Setup fill in its picture, text and lock.
 * The toggle hands its changes to the virtual OnToggle, which does nothing until a subclass
 * overrides it.
 */
#include "ui/menu/MenuCellUI.h"

using namespace kit;

void MenuCellUI::OnCreated() {
  const Widget picture =
      Box({Icon().Bind(iconImageUI).Fill(), Icon({}, 72).Bind(iconImageUI2).Hidden()}).Grow();
  const Widget info = Row({Icon("icon/coin", 44).Bind(coinIcon).Hidden(),
                           Label("", Theme::SmallText).Heavy().OneLine().Bind(infoTextUI).Width(0).Grow()});
  const Widget face =
      Column({picture, info.Spacing(4).Height(48), Gap(8)}).Spacing(2).Padding({18, 18, 18, Theme::Lip});
  Column({face.Plated(Theme::White, 36, Theme::Lip).Grow(),
          Icon("icon/lock", 64).At(Anchor::TopRight, -10, -10).Bind(lockImage).Hidden()})
      .Edit<LayoutElement>([](LayoutElement& element) { element.fitsContent = false; })
      .Add<PressToggle>()
      .Bind(toggleUI)
      .OnToggle([this](bool isOn) { OnToggle(isOn); })
      .Become(node());
  // The face is looked up as the first child of the column, so it exists only once Become has run,
  // and nothing may be put before it there.
  toggleUI->face = node().child(0).Get<Plate>();
  toggleUI->offColor = Theme::White;
}

void MenuCellUI::Setup(Sprite icon, std::string_view text, bool isCoinInfo, bool isLocked) {
  iconImageUI->sprite = std::move(icon);
  infoTextUI->SetText(text);
  infoTextUI->align = isCoinInfo ? TextAlign::Right : TextAlign::Center;
  coinIcon->SetActive(isCoinInfo);
  lockImage->SetActive(isLocked);
  toggleUI->interactable = !isLocked;
}
