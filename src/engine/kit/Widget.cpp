/*
 * Turns widget descriptions into nodes. A description is an immutable tree of children plus a
 * chain of steps, and nearly every method here just adds a step to a copy, so nothing touches a
 * node until Build or Become runs. Because steps run after the children are built and in the order
 * written, a step can reach components below its node, but a component added by a step can be
 * edited only by later ones.
 */
#include "engine/kit/Widget.h"

#include "engine/draw/ClipRect.h"
#include "engine/kit/PressButton.h"
#include "engine/text/UIText.h"

namespace kit {

struct Widget::StepLink {
  std::shared_ptr<const StepLink> before;
  Step step;
};

Widget::Widget(std::string name, Widgets children)
    : _name(std::move(name)),
      _children(children.empty() ? nullptr : std::make_shared<const Widgets>(std::move(children))) {}

Node& Widget::Build(Node& parent) const {
  Node& node = parent.AddChild(_name);
  Become(node);
  return node;
}

void Widget::Become(Node& node) const {
  // At and Fill rely on this element being there. It also has to be the node's own: without it,
  // Width would search downwards and resize a child.
  node.GetOrAdd<LayoutElement>();
  if (_children) {
    for (const Widget& child : *_children) child.Build(node);
  }
  RunSteps(_steps.get(), node);
}

/// In the order written, the first link being the deepest.
void Widget::RunSteps(const StepLink* last, Node& node) {
  if (!last) return;
  RunSteps(last->before.get(), node);
  last->step(node);
}

Widget Widget::With(Step step) const {
  Widget changed = *this;
  // The old chain is linked to, not altered, so the widget this was made from can still be used or
  // changed in another way.
  changed._steps = std::make_shared<const StepLink>(StepLink{_steps, std::move(step)});
  return changed;
}

Widget Widget::Named(std::string name) const {
  // Being a step, this also works under Become, which ignores `_name`; the last of several names
  // wins.
  return With([name](Node& node) { node.name = name; });
}

Widget Widget::Holding(Widgets children) const {
  Widget changed = *this;
  // The list may be shared with other copies, so it is copied before it grows. The new children
  // follow the old ones, and are built before the steps even if those were written earlier.
  Widgets all = _children ? *_children : Widgets();
  std::ranges::move(children, std::back_inserter(all));
  changed._children = std::make_shared<const Widgets>(std::move(all));
  return changed;
}

Widget Widget::Hidden(bool isHidden) const {
  return With([=](Node& node) { node.SetActive(!isHidden); });
}

Widget Widget::Width(float width) const {
  return Edit<LayoutElement>([=](LayoutElement& element) {
    element.width = width;
    // Sets the size for the layout and for the node itself, and keeps the other axis, so Width and
    // Height can be chained in either order.
    element.node().SetSizeDelta({width, element.node().sizeDelta().y});
  });
}

Widget Widget::Height(float height) const {
  return Edit<LayoutElement>([=](LayoutElement& element) {
    element.height = height;
    element.node().SetSizeDelta({element.node().sizeDelta().x, height});
  });
}

Widget Widget::MinSize(float width, float height) const {
  return Edit<LayoutElement>([=](LayoutElement& element) { element.minSize = {width, height}; });
}

Widget Widget::Grow(float share) const {
  return Edit<LayoutElement>([=](LayoutElement& element) { element.grow = share; });
}

Widget Widget::Hug() const {
  return Edit<LayoutElement>([](LayoutElement& element) { element.hugs = true; });
}

Widget Widget::Spread() const {
  return Edit<LayoutElement>([](LayoutElement& element) { element.hugs = false; });
}

Widget Widget::At(Vec2 anchor, float x, float y) const {
  return With([=](Node& node) {
    node.Get<LayoutElement>()->floats = true;
    node.SetAnchors(anchor, anchor);
    // With anchor and pivot on the same point, At(TopRight, -10, -10) puts the widget's top right
    // corner 10 left of and 10 below its parent's.
    node.SetPivot(anchor);
    node.SetAnchoredPosition({x, y});
  });
}

Widget Widget::Fill(Insets insets) const {
  return With([=](Node& node) {
    node.Get<LayoutElement>()->floats = true;
    node.Stretch(insets);
  });
}

Widget Widget::Along(float edge, float offset, float margin) const {
  return At({0.5f, edge}, 0, offset).With([=](Node& node) {
    node.SetAnchors({0, edge}, {1, edge});
    // The anchors now span the parent, so the size is a difference from its width: in a parent
    // 1000 wide, a margin of 40 gives 920. A later Width would overwrite the margins.
    node.SetSizeDelta({-2 * margin, node.sizeDelta().y});
  });
}

Widget Widget::AlongTop(float distance, float margin) const {
  // Y points up, so a positive distance must be negated to lead inwards from the top.
  return Along(1, -distance, margin);
}
Widget Widget::AlongBottom(float distance, float margin) const {
  return Along(0, distance, margin);
}

Widget Widget::Pivot(Vec2 pivot) const {
  return With([=](Node& node) { node.SetPivot(pivot); });
}

Widget Widget::Turned(float degrees) const {
  return With([=](Node& node) { node.SetAngle(degrees); });
}

Widget Widget::Scaled(float scale) const {
  return With([=](Node& node) { node.SetLocalScale(scale); });
}

Widget Widget::Padding(Insets padding) const {
  return Edit<LayoutGroup>([=](LayoutGroup& group) { group.padding = padding; });
}

Widget Widget::Spacing(float spacing) const {
  return Edit<LayoutGroup>([=](LayoutGroup& group) {
    if (auto* grid = group.As<GridLayout>()) grid->spacing = Vec2(spacing);
    if (auto* line = group.As<LinearLayout>()) line->spacing = spacing;
  });
}

Widget Widget::Justify(Alignment along) const {
  return Edit<LinearLayout>([=](LinearLayout& line) { line.justify = along; });
}

Widget Widget::Align(Alignment across) const {
  return Edit<LinearLayout>([=](LinearLayout& line) { line.align = across; });
}

Widget Widget::Plated(Color color, float radius, float lip) const {
  return Add<Plate>(color, radius, lip);
}

Widget Widget::Backed(Color color, float radius) const {
  return With([=](Node& node) { Plate::AddShape(node, color, radius); });
}

Widget Widget::Tint(Color color) const {
  return With([=](Node& node) {
    // A button or tab with a face repaints its plate in every late frame, so a colour set on the
    // plate itself would be lost; it goes to the component instead. For a tab only the colour
    // while on changes. Without a face, the node's own plate comes next, then the nearest
    // drawable.
    if (const auto button = node.Get<PressButton>(); button && button->face)
      return void(button->color = color);
    if (const auto tab = node.Get<PressToggle>(); tab && tab->face) return void(tab->onColor = color);
    if (const auto plate = node.Get<Plate>()) return plate->SetColor(color);
    Part<Drawable>(node)->SetColor(color);
  });
}

Widget Widget::Fading(float alpha) const {
  return Add<FadeGroup>(alpha);
}
Widget Widget::Clipped() const {
  return Add<ClipRect>();
}

Widget Widget::FontSize(float size) const {
  return Edit<UIText>([=](UIText& text) { text.fontSize = size; });
}

Widget Widget::TextColor(Color color) const {
  return Edit<UIText>([=](UIText& text) { text.SetColor(color); });
}

Widget Widget::Left() const {
  return Edit<UIText>([](UIText& text) { text.align = TextAlign::Left; });
}

Widget Widget::Right() const {
  return Edit<UIText>([](UIText& text) { text.align = TextAlign::Right; });
}

Widget Widget::Heavy() const {
  return Edit<UIText>([](UIText& text) { text.weight = FontWeight::ExtraBold; });
}

Widget Widget::Outlined(Color fill) const {
  return Heavy().TextColor(fill).Edit<UIText>([](UIText& text) { text.outlineWidth = Theme::Outline; });
}

Widget Widget::OneLine() const {
  return Edit<UIText>([](UIText& text) { text.wrap = false; });
}

Widget Widget::Literal() const {
  return Edit<UIText>([](UIText& text) { text.richText = false; });
}

Widget Widget::Tappable(std::string name) const {
  // This button gets no face, so it shrinks when pressed instead of sinking.
  return Named(std::move(name)).Blocking().Add<PressButton>();
}

Widget Widget::Blocking() const {
  return With([](Node& node) {
    // Looks only at the node itself, not below. If it has no graphic, a fully transparent image is
    // added to take the presses.
    const Handle<Graphic> graphic = node.Get<Graphic>();
    (graphic ? *graphic : node.Add<UIImage>(Sprite(), Theme::Clear)).raycastTarget = true;
  });
}

Widget Widget::OnClick(Action action) const {
  // Write this after the step that adds the button: Tappable, then OnClick. The other way round,
  // the search finds a button further down or throws.
  return Edit<UIButton>([=](UIButton& button) { button.Listen(button.onClick, action); });
}

Widget Widget::OnToggle(std::function<void(bool)> action) const {
  return Edit<UIToggle>([=](UIToggle& toggle) { toggle.Listen(toggle.onValueChanged, action); });
}

}  // namespace kit
