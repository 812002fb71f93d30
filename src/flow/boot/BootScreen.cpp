/*
 * Builds the boot scene's picture from layers and animates it while the boot steps run elsewhere.
 * OnCreated assembles the widgets and binds the handles that the other methods use, so none of
 * them may run before it. ShowStep and SetFooter only change texts, while PlayFirstBoot swaps the
 * loading group for the introduction and back again. OnFrame watches the popup stack to hide the
 * tagline in time.
 */
#include "flow/boot/BootScreen.h"

#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "flow/Mgr.h"
#include "flow/boot/CharaImageAnim.h"
#include "ui/CanvasOrder.h"
#include "ui/popup/PopupManager.h"
#include "ui/widget/Decorations.h"

using namespace kit;
using namespace Decorations;

namespace {

constexpr float FadeSecs = 0.5f, LineSecs = 3;
/// Where the newborn stands, from the middle of the screen.
constexpr float StageY = -440;

/// One of the cast, leaning in over an edge of the screen or standing on the rug.
struct Onlooker {
  // The sprite's name, handed to Figure.
  const char* key;
  // The place is an offset from the anchor, so those at an edge keep their distance to it on any
  // screen shape.
  Vec2 anchor, place;
  float angle, scale;
};

constexpr Onlooker Onlookers[] = {
    {"04_D", Anchor::TopLeft, {150, 10}, 196, 1.1f},  {"05_comet", Anchor::TopRight, {-170, -290}, 8, 0.85f},
    {"04_C", Anchor::Left, {-20, -330}, -24, 1.15f},  {"04_Y", Anchor::Right, {10, -320}, 22, 1.1f},
    {"02_M", Anchor::Center, {-400, -650}, 0, 1.15f}, {"02_C", Anchor::Center, {405, -640}, 0, 1.15f},
    {"02_L", Anchor::Center, {-215, -800}, 0, 1.2f},  {"03_Y", Anchor::Center, {225, -810}, 0, 1.05f}};

struct Snack {
  const char *textKey, *mark;
  Color color;
  Vec2 place;
};

// The place counts from the middle of the screen, as FloatingWords anchors each card there.
constexpr Snack Snacks[] = {{"boot_word_love", "icon/axis_love", Theme::Pink, {-215, 130}},
                            {"boot_word_dark", "icon/axis_dark", Theme::Violet, {235, 70}},
                            {"boot_word_cheerful", "icon/axis_yoki", Theme::Sun, {-20, -45}}};

Widget Tiles(Sprite tile) {
  return Sheet(Theme::White).Edit<UIImage>([tile](UIImage& image) {
    image.sprite = tile;
    image.type = ImageType::Tiled;
    image.preserveAspect = false;
  });
}

Widget Backdrop() {
  const Widget floor = Tiles("boot/floor").With([](Node& node) {
    node.SetAnchors({0, 0.5f}, {1, 0.5f});
    node.SetPivot(Anchor::Top);
    node.SetSizeDelta({0, 1600});
    node.SetAnchoredPosition({0, -250});
  });
  return Box({Tiles("boot/wall"), floor, Image("boot/rug").At(Anchor::Center, 0, StageY - 60)})
      .Fill()
      .Blocking();
}

Widget Cast() {
  Widgets cast;
  for (const Onlooker& one : Onlookers) {
    // Each figure starts its idle motion 0.37 later than the one before, so the first has 0 and
    // the eighth 2.59, and they do not move in step.
    const float lag = static_cast<float>(cast.size()) * 0.37f;
    cast.push_back(
        Figure(one.key, one.scale, lag).At(one.anchor, one.place.x, one.place.y).Turned(one.angle));
  }
  return Box(std::move(cast)).Fill();
}

Widget FloatingWords() {
  Widgets words;
  for (const Snack& snack : Snacks) {
    // Three cards get lags of 0, a third and two thirds, which keeps them from bobbing together.
    const IdleMotion::Swing swing{
        .bob = 12, .rock = 4, .period = 3.2f, .lag = static_cast<float>(words.size()) / 3};
    words.push_back(Moving(WordCard(Localize(snack.textKey), snack.mark, snack.color), swing)
                        .At(Anchor::Center, snack.place.x, snack.place.y));
  }
  return Box(std::move(words)).Fading();
}

bool WasTapped() {
  // Counts the end of a touch, not its start, so holding a finger down does not hurry anything.
  return std::ranges::any_of(Input::touches(),
                             [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
}

}  // namespace

// Shared with the logo scene. A change of place or motion here changes both, which keeps the logo
// still when one scene follows the other.
Widget BootScreen::Logo() {
  return Moving(Image(LocalizeSprite("logo")), {.bob = 8, .period = 3.2f})
      .Named("logo")
      .At(Anchor::Center, 0, 500);
}

void BootScreen::OnCreated() {
  node().Add<Canvas>(CanvasOrder::Boot);
  const Widget tagline = Label(Localize("boot_tagline"), 46)
                             .Heavy()
                             .Width(960)
                             .At(Anchor::Center, 0, 280)
                             .Fading()
                             .Bind(_tagline);
  const Widget footer = Row({Label("", Theme::SmallestText).Bind(_versionText), Spacer(),
                             Label("", Theme::SmallestText).Bind(_userIdText)});
  // The order is the stacking order. The paper cover lies over everything but the logo, so the
  // scene opens looking like the logo scene before it.
  Box({Backdrop(), tagline, Cast().Bind(_cast), FloatingWords().Bind(_words), Loading(), FirstBoot(),
       footer.AlongBottom(24, 36), Sheet(Theme::Paper).Bind(_cover), Logo()})
      .Fill()
      .Build(node());
  // Uncovers the scene around the logo while the cast is already popping in.
  tween().Fade(*_cover, 0, 0.25f);
  LetTheCastIn();
}

Widget BootScreen::Loading() {
  const Sprite newborn = "chara/01_L";
  // Uses the sprite's own pivot, so the picture grows and breathes around that point and not
  // around its middle.
  const Widget muncher = Image(newborn).Pivot(newborn.pivot()).Scaled(1.6f).With([newborn](Node& node) {
    node.Add<CharaImageAnim>(std::vector{newborn.Variant("eat"), newborn.Variant("blink")}, 0.3f).Play();
  });
  const Widget step =
      Label("", 36).Heavy().OneLine().Size(620, 60).At(Anchor::Center, 0, -70).Bind(_loadingText);
  return Box({Moving(muncher, {.breath = 0.04f, .period = 0.6f}), step})
      .At(Anchor::Center, 0, StageY)
      .Fading()
      .Bind(_loading);
}

// Both the group and the balloon inside it start invisible. PlayFirstBoot fades in the group first
// and the balloon after it.
Widget BootScreen::FirstBoot() {
  const Widget balloon =
      Box({Image("boot/balloon"),
           Label("", 46).Heavy().Size(720, 200).At(Anchor::Center, 0, 24).Bind(_balloonText)});
  // Stands at the same spot as the rug, 60 below the point where the munching newborn is placed.
  const Widget speaker = Figure("01_L", 2.1f).At(Anchor::Center, 0, StageY - 60).Bind(_speaker);
  return Box({speaker, balloon.At(Anchor::Center, 0, 10).Fading(0).Bind(_balloon)})
      .Fading(0)
      .Bind(_firstBoot);
}

void BootScreen::OnFrame() {
  // A popup would leave a sliver of the line showing above its top edge.
  const bool isCovered = Mgr::Popup().countOfStack() > 0;
  // Stores the new state and compares the old one, so a fade starts only on the frame where the
  // first popup opens or the last one closes.
  if (std::exchange(_isTaglineCovered, isCovered) == isCovered) return;
  // A fade still running the other way would fight the new one over the same value.
  Tweens::Kill(*_tagline);
  tween().Fade(*_tagline, isCovered ? 0 : 1, isCovered ? 0.1f : FadeSecs);
}

void BootScreen::LetTheCastIn() {
  for (Node& one : _cast->children()) {
    one.SetLocalScale(0);
    // The delay grows by 0.04 s for each sibling. The first starts at once, the eighth after 0.28
    // s, and the whole cast stands after 0.63 s.
    tween()
        .Scale(one, 1, 0.35f)
        .SetEase(Ease::OutBack)
        .SetDelay(0.04f * static_cast<float>(one.siblingIndex()));
  }
}

void BootScreen::SetFooter(std::string_view version, std::string_view userId) {
  _versionText->SetText(version);
  _userIdText->SetText(userId);
}

void BootScreen::ShowStep(std::string_view textKey) {
  _loadingText->SetText(Localize(textKey));
}

Routine<> BootScreen::PlayFirstBoot() {
  tween().Fade(*_loading, 0, FadeSecs);
  tween().Fade(*_words, 0, FadeSecs);
  // Only this fade is awaited. The two before it take just as long and run alongside.
  co_await tween().Fade(*_firstBoot, 1, FadeSecs);
  tween().Fade(*_balloon, 1, FadeSecs);
  co_await Say("transmit_firstboot_0");
  co_await Say("transmit_firstboot_1");
  co_await Say("transmit_firstboot_2");
  tween().Fade(*_loading, 1, FadeSecs);
  tween().Fade(*_words, 1, FadeSecs);
  co_await tween().Fade(*_firstBoot, 0, FadeSecs);
  // The introduction plays once, so its invisible nodes are switched off afterwards.
  _firstBoot->node().SetActive(false);
}

Routine<> BootScreen::Say(std::string textKey) {
  _balloonText->SetText(Localize(textKey));
  Mgr::Audio().PlaySound(AudioManager::jump);
  // Finishes the last hop before the height is read below. After a quick tap the speaker could
  // still be in the air, and each line would then lift it a little higher.
  Tweens::Complete(*_speaker);
  Tweens::Complete(_balloon->node());
  // Up by 50 and back down, 0.16 s each way.
  tween().AnchorPosY(*_speaker, _speaker->anchoredPosition().y + 50, 0.16f).SetLoops(2, LoopType::Yoyo);
  tween().Punch(_balloon->node(), 0.06f, 0.35f);
  const double end = Time::now() + LineSecs;
  // The tap that ended the previous line still counts as ended in this frame. Without this wait it
  // would skip the new line too.
  co_await NextFrame();
  co_await WaitUntil([end] { return Time::now() >= end || WasTapped(); });
}
