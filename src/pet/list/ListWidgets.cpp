/*
 * Supplies the small parts of a character list: a cell, a count card and a toggle that reports a
 * type. The cell and the card build empty nodes in OnCreated and are filled afterwards, by Setup
 * and UpdateUI. A cell keeps the shared data it was given, hands it back when pressed, and reads
 * it every frame for its idle motion.
 */
#include "pet/list/ListWidgets.h"

#include "flow/Mgr.h"

using namespace kit;

namespace {

Widget Tag(std::string_view labelKey, Color color) {
  const Widget text = Label(Localize(labelKey), Theme::SmallestText).Heavy().OneLine();
  return Row({text}).Padding(18, 0).Height(52).Plated(color, Theme::Round).At(Anchor::Top, 0, 14);
}

}  // namespace

void ListMenuCellUI::OnCreated() {
  const Widget name = Label("", Theme::SmallestText).Heavy().Literal().Height(76).AlongBottom(18, 12);
  Box({Icon({}, 152).At(Anchor::Bottom, 0, 96).Bind(_iconImage), name.Bind(_nameText),
       Tag("menu_list_label_main", Theme::Pink).Bind(_mainLabel),
       Tag("menu_list_label_shopping", Theme::Sky).Bind(_shoppingLabel)})
      .Size(Size.x, Size.y)
      .Plated(Theme::White, 40, Theme::Lip)
      .Add<PressButton>()
      .OnClick([this] { OnPressed(); })
      .Become(node());
}

void ListMenuCellUI::Setup(std::shared_ptr<OneCharaData> data) {
  _data = std::move(data);
  const CharaInfo& info = *_data->charaInfo();
  node().name = fmt::format("pal{}", _data->idx);
  // A character in the box gets the "blink" variant of its sprite, which goes with the slower
  // breathing in OnFrame.
  _iconImage->sprite = _data->inBox ? info.basicSprite.Variant("blink") : info.basicSprite;
  _nameText->SetText(_data->hasCharaNickName ? _data->charaNickName : info.defaultName());
  _mainLabel->SetActive(_data->tg);
  _shoppingLabel->SetActive(Mgr::Save().play().shopping.IsShopping(*_data));
}

void ListMenuCellUI::OnPressed() {
  if (_onPressed) _onPressed(_data);
}

// Everybody breathes in their own time, and sleepers slowly.
void ListMenuCellUI::OnFrame() {
  // Frames can come before Setup has given the cell its data.
  if (!_data) return;
  // The idx shifts the wave by one radian per step, so neighbours are out of time with each other.
  const auto breath =
      static_cast<float>(0.025 * std::sin(Time::now() * (_data->inBox ? 1.4 : 3) + _data->idx));
  // Width and height change in opposite directions: at the peak of 0.025 the icon is 0.975 wide
  // and 1.025 tall.
  _iconImage->node().SetLocalScale({1 - breath, 1 + breath, 1});
}

void ListSizeCardUI::OnCreated() {
  Row({Label("", 36).Heavy().Bind(_numerText), Label("/", 36), Label("", 36).Bind(_denomText)})
      .Spacing(8)
      .Become(node());
}

void ListSizeCardUI::UpdateUI(int count, int capacity) {
  _numerText->SetText(std::to_string(count));
  _denomText->SetText(std::to_string(capacity));
  // Only a count below the capacity is black, so 19 of 20 is black while 20 and 21 are both red.
  _numerText->SetColor(count < capacity ? Defines().color.blackText : Defines().color.redText);
}

void ListMenuSubHeaderToggleUI::OnCreated() {
  Listen(node().Get<UIToggle>()->onValueChanged, [this](bool isTurnedOn) { OnToggled(isTurnedOn); });
}

void ListMenuSubHeaderToggleUI::OnToggled(bool isTurnedOn) {
  // Being turned off is ignored, so a switch from one toggle to another reports just the new type.
  if (isTurnedOn && _callback) _callback(paramType);
}
