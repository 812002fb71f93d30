/*
 * Shows the chosen option on a button and builds the list of options anew at each unfolding. A
 * row's click goes to `Choose`, which folds the list and emits only when the choice differs.
 */
#include "engine/kit/Dropdown.h"

#include "engine/draw/Canvas.h"
#include "engine/kit/Kit.h"

void Dropdown::OnCreated() {
  Listen(node().Get<UIButton>()->onClick, [this] { Unfold(); });
  if (!_options.empty()) SetValueWithoutEvent(0);
}

void Dropdown::SetValueWithoutEvent(int index) {
  // `at` throws for an index out of range, before `_value` has changed.
  node().GetInChildren<UIText>()->SetText(_options.at(index));
  _value = index;
}

void Dropdown::Unfold() {
  using namespace kit;
  constexpr int AboveEverything = 30000;
  Widgets rows;
  for (int i = 0; i < std::ssize(_options); ++i) {
    const Style style = i == _value ? Style::Accent : Style::Quiet;
    rows.push_back(
        Button(fmt::format("option{}", i), _options[i], style).Spread().OnClick([this, i] { Choose(i); }));
  }
  // A box far larger than the list catches taps beside it and folds the list.
  const Widget outside = Box().Size(10000, 10000).Tappable("outside").OnClick([this] { Fold(); });
  const Widget list = Panel(rows).Padding(20).Spacing(12).Width(node().size().x + 40).At(Anchor::Top, 0, 20);
  _list = Box({outside, list}).Fill().Add<Canvas>(AboveEverything).Build(node());
}

void Dropdown::Fold() {
  if (_list) _list->Destroy();
}

void Dropdown::Choose(int index) {
  Fold();
  if (index == _value) return;
  SetValueWithoutEvent(index);
  onValueChanged.Emit(index);
}
