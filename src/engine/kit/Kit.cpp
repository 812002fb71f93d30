/*
 * Builds the interface from `Widget` descriptions, with small parts combined into larger ones:
 * `Button` goes through `ButtonOf` to `Pressable`, and `Dialog` through `Panel` to `Column`. Calls
 * chained onto a widget add its layout, size and look. Where a component needs another node, a
 * `With` callback finds it by name or child position and stores it. Names such as "knob" and the
 * order of children are therefore part of the wiring and must change together with those lookups.
 */
#include "engine/kit/Kit.h"

namespace kit {
namespace {

Color ColorOf(Style style) {
  // Indexed by the value of the enum, so the colours must stand in the order of `Style`.
  constexpr Color Colors[] = {Theme::Mint, Theme::Cream, Theme::Sun, Theme::Pink};
  return Colors[static_cast<int>(style)];
}

Widget Fitting(const Widget& widget) {
  return widget.Edit<LayoutElement>([](LayoutElement& element) { element.fitsContent = true; });
}

Widget Picture(Sprite sprite, Color color = {}) {
  return Widget("image").With([=](Node& node) {
    UIImage& image = node.Add<UIImage>(sprite, color);
    // Pictures take no presses, so an icon on a button does not get in the button's way.
    image.raycastTarget = false;
    image.preserveAspect = true;
  });
}

/// A pill that a `Control` sinks when pressed.
template <class Control>
Widget Pressable(std::string name, Widgets content, Color color, float sidePadding) {
  // The bottom padding equals the lip given to `Plated`, which keeps the content off the lip.
  const Widget face =
      Row(std::move(content)).Named("face").Spacing(12).Padding({sidePadding, 0, sidePadding, Theme::Lip});
  // The control sits on the outer column and moves the face inside it. It takes the face as child
  // 0, so the face must stay first.
  return Column({face.Plated(color, Theme::Round, Theme::Lip).Grow()})
      .Named(std::move(name))
      .Hug()
      .With([](Node& node) { node.Add<Control>().face = node.child(0).Get<Plate>(); });
}

/// Shows how far a list is scrolled, when it can be.
class ScrollThumb : public Component {
public:
  void OnLateFrame() override {
    // Needs a parent with a `ScrollView`; the thumb is a child of the scrolling node and not of
    // its content.
    const ScrollView& view = *node().parent()->Get<ScrollView>();
    const float height = view.node().size().y, range = view.maxOffset();
    // Nothing is shown for a range of a pixel or less, or for a list that snaps.
    const bool isShown = range > 1 && view.snapStep == 0;
    node().Get<UIImage>()->SetAlpha(isShown ? 0.3f : 0);
    if (!isShown) return;
    // The thumb is to the view as the view is to the content. A view of 600 with a range of 600
    // has 1200 of content, so the thumb is 300 high; the floor of 60 keeps it visible in long
    // lists.
    node().SetSizeDelta({10, std::max(height * height / (height + range), 60.0f)});
    // Uses the height set just above. With a thumb of 300 in a view of 600, y runs from 0 at the
    // start to -300 at the end, and the clamp keeps the thumb inside when the list is pulled past
    // either end.
    node().SetAnchoredPosition({-2, (node().size().y - height) * Clamp01(view.offset() / range)});
  }
};

}  // namespace

Widget Box(Widgets children) {
  return Widget("box", std::move(children));
}

Widget Row(Widgets children) {
  const Widget row = Widget("row", std::move(children)).Add<LinearLayout>(Axis::Horizontal);
  return Fitting(row).Spacing(Theme::Gap).Justify(Alignment::Center);
}

Widget Column(Widgets children) {
  return Fitting(Widget("column", std::move(children))).Add<LinearLayout>(Axis::Vertical).Spacing(Theme::Gap);
}

Widget Grid(int columns, Vec2 cellSize, Widgets children) {
  return Fitting(Widget("grid", std::move(children))).Add<GridLayout>(columns, cellSize).Spacing(Theme::Gap);
}

Widget Spacer() {
  return Widget("spacer").Grow();
}
Widget Gap(float length) {
  // Sets both sides, so the same gap works in a row and in a column.
  return Widget("gap").Size(length, length);
}

Widget Panel(Widgets children) {
  return Column(std::move(children)).Padding(40).Plated(Theme::Paper, Theme::Corner, Theme::Lip);
}

Widget Dialog(std::string name, Widgets children) {
  return Panel(std::move(children)).Named(std::move(name)).Padding(56).Spacing(36).Width(Theme::DialogWidth);
}

Widget Scroll(std::string name, Widget content, Axis axis) {
  // The content must be child 0, which is what `SetContent` receives below, so the thumb is added
  // after it. A horizontal list gets no thumb, since `ScrollThumb` measures heights.
  Widgets children{std::move(content)};
  if (axis == Axis::Vertical)
    children.push_back(Widget("thumb").At(Anchor::TopRight).Backed(Theme::Ink, 5).Add<ScrollThumb>());
  return Widget(std::move(name), std::move(children)).Clipped().Blocking().With([axis](Node& node) {
    node.Add<ScrollView>(axis).SetContent(node.child(0));
  });
}

Widget Label(std::string text, float size) {
  return Fitting(Widget("label")).With([=](Node& node) {
    node.Add<UIText>(text, size, Theme::Ink).minFontSize = Theme::SmallestText;
  });
}

Widget Title(std::string text) {
  return Label(std::move(text), Theme::TitleText).Named("title").Heavy();
}
Widget Body(std::string text) {
  return Label(std::move(text)).Named("body");
}
Widget Note(std::string text) {
  return Label(std::move(text), Theme::SmallText).TextColor(Theme::SoftInk);
}

Widget Image(Sprite sprite) {
  // The sprite is copied here and not moved, because its size is still read afterwards.
  return Picture(sprite).Size(sprite.size().x, sprite.size().y);
}
Widget Icon(Sprite sprite, float size) {
  return Picture(std::move(sprite)).Named("icon").Size(size, size);
}
Widget Sheet(Color color) {
  // With no sprite `UIImage` ignores `preserveAspect`, so the colour covers the whole rectangle.
  return Picture({}, color).Named("sheet").Fill();
}
Widget Veil(Color color) {
  return Sheet(color).Edit<UIImage>([](UIImage& image) { image.isVeil = true; });
}
Widget Divider() {
  return Widget("divider").Height(6).Backed(Theme::Cream, 3);
}

Widget Badge() {
  const Widget dot =
      Widget("badge").Size(42, 42).At(Anchor::TopRight, 6, 6).Plated(Theme::Alert, Theme::Round);
  // The badge lies over the corner of another widget, and presses there should reach what is
  // below.
  return dot.Edit<Plate>([](Plate& plate) { plate.SetCatchesPresses(false); });
}

Widget Gauge(Color color) {
  // `GaugeBar` sets the bar's right anchor to the value, as a share of the inset box around it.
  // The box is 56 - 2 * 12 = 32 high, so at a value of 0.25 the bar is a quarter of the box's
  // width plus 24, and near zero it is still about 32 wide.
  const Widget bar = Widget("bar").Pivot(Anchor::Left).Backed(color, Theme::Round);
  return Widget("gauge", {Box({bar}).Fill(Insets::All(12))})
      .Height(56)
      .Plated(Theme::White, Theme::Round)
      .With([](Node& node) { node.Add<GaugeBar>().bar = node.Find("bar")->Get<UIImage>(); });
}

Widget Button(std::string name, std::string text, Style style) {
  return ButtonOf(std::move(name), {Label(std::move(text), Theme::ButtonText).Heavy()}, style);
}

Widget ButtonOf(std::string name, Widgets content, Style style) {
  return Pressable<PressButton>(std::move(name), std::move(content), ColorOf(style), 36)
      .Tint(ColorOf(style))
      .Height(Theme::ButtonHeight)
      .MinSize(320, 0);
}

Widget IconButton(std::string name, Sprite icon, Color color, float size) {
  // The lip is added to the height alone, so the part of the face above it is square. At a size of
  // 100 the icon is 62.
  return Pressable<PressButton>(std::move(name), {Icon(std::move(icon), size * 0.62f)}, color, 0)
      .Tint(color)
      .Size(size, size + Theme::Lip);
}

Widget Tab(std::string name, std::string text) {
  return TabOf(std::move(name), {Label(std::move(text), 36).Heavy()});
}

Widget TabOf(std::string name, Widgets content) {
  // Uses a `PressToggle` in place of the button's `PressButton`, on the same sinking face.
  return Pressable<PressToggle>(std::move(name), std::move(content), Theme::Paper, 24).Height(96);
}

Widget Switch(std::string name, bool isOn) {
  // The knob is as high as the track and 84 of its 156 wide, which leaves 72 to slide.
  const Widget knob = Widget("knob").Size(84, 84).Plated(Theme::White, Theme::Round);
  return Widget(std::move(name), {knob})
      .Size(156, 84)
      .Plated(Theme::Muted, Theme::Round)
      .With([isOn](Node& node) {
        SwitchToggle& toggle = node.Add<SwitchToggle>();
        toggle.track = node.Get<Plate>();
        toggle.knob = node.Find("knob");
        // Set last, when the track and the knob have been handed over.
        toggle.SetOnWithoutEvent(isOn);
      });
}

Widget Field(std::string name, std::string placeholder, int characterLimit) {
  const Insets inside{32, 8, 32, 8};
  const Widget caret = Widget("caret").Size(5, 56).Backed(Theme::Heart, 2).Hidden();
  // The caret is held by the text node, and text and hint share the same insets, so the
  // placeholder stands where typed text will appear.
  const Widget text =
      Label("", Theme::ButtonText).Named("text").Literal().OneLine().Fill(inside).Holding({caret});
  const Widget hint = Label(std::move(placeholder)).Named("hint").TextColor(Theme::SoftInk).Fill(inside);
  return Widget(std::move(name), {text, hint}).Height(112).Plated(Theme::White, 32).With([=](Node& node) {
    InputField& field = node.Add<InputField>();
    // These lookups go by the names given above; renaming a part there breaks the field.
    field.label = node.Find("text")->Get<UIText>();
    field.placeholder = node.Find("hint")->Get<UIText>();
    field.caret = node.Find("caret");
    field.characterLimit = characterLimit;
  });
}

Widget Select(std::string name, std::vector<std::string> options) {
  // The growing label pushes the arrow to the far side. `Dropdown` listens to this button's click
  // and writes the chosen option into the label, so it is added to a button that already holds
  // one.
  return ButtonOf(std::move(name), {Label().Grow(), Icon("icon/down", 48)}, Style::Quiet)
      .Add<Dropdown>(std::move(options));
}

}  // namespace kit
