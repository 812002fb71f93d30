/*
 * Plays an ad network with the game's own pictures and texts. HouseAds makes a child node for each
 * ad and holds what the ads share: planned mishaps, the turn of the topics and the banner's canvas
 * order. A load is answered a frame later; a banner then puts up its strip, while a poster waits
 * for Show, counts down and reports how it ended. Each mishap is asked for at the step where it
 * strikes, and asking uses it up.
 */
#include "platform/desktop/HouseAds.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/kit/GaugeBar.h"
#include "engine/kit/Kit.h"
#include "engine/routine/Waits.h"
#include "engine/text/Fonts.h"
#include "engine/tween/Tweener.h"
#include "platform/desktop/ActivityLog.h"
#include "platform/desktop/Overlay.h"

namespace platform {
namespace {

using namespace kit;

/// Each has a picture "house/<topic>" and the texts "house_<topic>_title" and "house_<topic>_body".
constexpr std::array Topics = {"words", "room", "rest"};
constexpr float VideoSeconds = 3;
constexpr float PosterSeconds = 2;
constexpr float BannerHeight = 150;

std::string Text(const std::string& key) {
  return Get<Overlay>().Text(key);
}

/// Loads on the next frame, and always the same way.
class HouseAd : public Ad {
public:
  HouseAd(AdFormat format, std::string unitId) : _format(format), _unitId(std::move(unitId)) {}

  void Load(const Extras& extras) override {
    std::string request = "request " + _unitId;
    for (const auto& [key, value] : extras) request += fmt::format(" {}={}", key, value);
    Get<ActivityLog>().Write("ads", request);
    // With NoAnswer no routine starts, so neither load signal comes, and a planned NoFill stays
    // for the next load. NoFill is used up here rather than a frame later, so it belongs to this
    // request.
    if (!Befalls(AdMishap::NoAnswer)) StartRoutine(Answer(Befalls(AdMishap::NoFill)));
  }

  std::string responseInfo() const override { return _unitId; }
  float heightInPixels() const override {
    // Without a canvas under the node, as before a banner has loaded, the height is 0. A scale
    // factor of 0.5 makes the banner 75 pixels high.
    const auto canvas = node().GetInChildren<Canvas>();
    return canvas ? BannerHeight * canvas->scaleFactor() : 0;
  }

protected:
  virtual void OnLoaded() {}
  bool Befalls(AdMishap mishap) const { return Get<HouseAds>().Befalls(_format, mishap); }
  bool isVideo() const { return _format == AdFormat::Reward; }

private:
  Routine<> Answer(bool isEmpty) {
    co_await NextFrame();
    if (isEmpty) co_return onLoadFailed.Emit("No fill");
    // Runs before the signal, so that listeners find the banner's strip in place and can ask for
    // its height.
    OnLoaded();
    onLoaded.Emit();
  }

  AdFormat _format;
  std::string _unitId;
};

/// A strip with a tip that changes now and then.
class HouseBanner : public HouseAd {
public:
  using HouseAd::HouseAd;

  void Show() override {}

  void OnFrame() override {
    // At 95 seconds the turn is 2, which picks "rest". The language is compared too, so that a
    // change of language renews the text within a turn.
    const auto turn = static_cast<size_t>(Time::unscaledNow() / SecondsPerTip);
    const std::pair wanted(turn, Fonts::language());
    // `_tip` is tested first: if `_shown` were set before the strip exists, the first tip would
    // count as shown already and the label would stay empty.
    if (!_tip || std::exchange(_shown, wanted) == wanted) return;
    const std::string topic = Topics[turn % Topics.size()];
    _tip->SetText(Text("house_" + topic + "_body"));
    _picture->sprite = "house/" + topic;
  }

private:
  static constexpr float SecondsPerTip = 40;

  void OnLoaded() override {
    // Loading again keeps the strip that is there; onLoaded still follows.
    if (_tip) return;
    const Widget strip =
        Row({Icon().Size(150, 120).Bind(_picture), Label("", Theme::SmallText).Left().Grow().Bind(_tip)});
    const Widget banner = Box({Sheet(Theme::Cream), strip.Fill({32, 12, 32, 12})}).Named("bannerAd");
    Overlay::Show(node(), Get<HouseAds>().bannerOrder(),
                  banner.Height(BannerHeight).AlongBottom().Blocking());
    // Fills in the tip and picture at once instead of leaving them empty until the next frame.
    OnFrame();
  }

  Handle<UIImage> _picture;
  Handle<UIText> _tip;
  std::optional<std::pair<size_t, TextLanguage>> _shown;
};

/// Fills the screen and ends by itself. A video can be left early, at the price of its reward.
class HousePoster : public HouseAd {
public:
  using HouseAd::HouseAd;

  /// The poster's picture is read on another thread while the game's cover is up, rather than in the frame
  /// that opens the poster.
  void Prepare() override {
    // The topic is kept for Play, so that the picture read ahead is the one shown.
    _topic = Get<HouseAds>().NextTopic();
    Renderer::ReadAhead(Sprite(Picture(*_topic)));
  }
  void Show() override { StartRoutine(Play()); }

private:
  static std::string Picture(const std::string& topic) { return "house/" + topic; }

  Routine<> Play() {
    co_await NextFrame();
    // A failed showing ends before anything opens, so neither onOpened nor onClosed follows, and a
    // prepared topic stays for the next try.
    if (Befalls(AdMishap::ShowFailed)) co_return onFailedToShow.Emit();
    // This also clears a cancellation left from the last showing. A planned one ends the countdown
    // before its first frame.
    _isCanceled = Befalls(AdMishap::Canceled);
    // The exchange empties `_topic`, so that a later showing without Prepare takes the next topic
    // instead of repeating this one.
    const Handle<Node> canvas =
        Open(_topic ? *std::exchange(_topic, std::nullopt) : Get<HouseAds>().NextTopic());
    onOpened.Emit();
    co_await CountDown(isVideo() ? VideoSeconds : PosterSeconds);
    canvas->Destroy();
    // The reward is reported before the closing, so that a listener to onClosed already knows
    // whether it was earned.
    if (isVideo() && !_isCanceled) onRewarded.Emit("house", 1);
    onClosed.Emit();
  }

  Routine<> CountDown(float seconds) {
    // The gauge is also the clock, so Open must have bound it first. It adds a fixed step per
    // frame: with a step of 0.02, a 3-second video takes about 150 frames.
    for (_progress->value = 0; _progress->value < 1 && !_isCanceled;
         _progress->value += Time::Step / seconds) {
      co_await NextFrame();
    }
  }

  Node& Open(const std::string& topic) {
    // Only raises a flag. The countdown sees it at its next check, and Play alone destroys the
    // canvas and sends the signals.
    const Action cancel = [this] { _isCanceled = true; };
    Handle<Node> picture;
    const Widget poster =
        Column({Note(Text("house_label")), Image(Picture(topic)).Bind(picture),
                Title(Text("house_" + topic + "_title")), Body(Text("house_" + topic + "_body")),
                Gauge().Width(560).Bind(_progress), Note(Text("house_reward_hint")).Hidden(!isVideo())});
    const Widget close = IconButton("adClose", "icon/close").At(Anchor::TopRight, -40, -40).OnClick(cancel);
    const Widget screen =
        Box({Sheet(Theme::Paper), poster.Spacing(44).Width(Theme::DialogWidth), close.Hidden(!isVideo())});
    Node& canvas = Get<Overlay>().ShowModal(node(), screen.Named("houseAd").Fill(), cancel);
    picture->SetLocalScale(0.85f);
    tween().Scale(*picture, 1, 0.5f).SetEase(Ease::OutBack).SetUnscaled();
    return canvas;
  }

  Handle<GaugeBar> _progress;
  bool _isCanceled = false;
  /// Chosen by `Prepare`, for the next showing.
  std::optional<std::string> _topic;
};

}  // namespace

Routine<AdNetwork::AdapterStates> HouseAds::Initialize() {
  co_await NextFrame();
  co_return AdapterStates{{"house", "Ready"}};
}

Ad& HouseAds::CreateAd(AdFormat format, const std::string& unitId) {
  Node& holder = node().AddChild(unitId);
  if (format == AdFormat::Banner) return holder.Add<HouseBanner>(format, unitId);
  return holder.Add<HousePoster>(format, unitId);
}

bool HouseAds::Befalls(AdFormat format, AdMishap mishap) {
  // One entry is removed per call, so planning NoFill twice fails two loads of that format.
  const auto planned = std::ranges::find(_planned, std::pair(format, mishap));
  if (planned == _planned.end()) return false;
  _planned.erase(planned);
  return true;
}

std::string HouseAds::NextTopic() {
  // The count is shared by the network's posters: the first three calls give "words", "room" and
  // "rest", the fourth "words" again.
  return Topics[_shownCount++ % Topics.size()];
}

}  // namespace platform
