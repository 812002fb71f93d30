/*
 * Builds and animates the pieces of an offer: a covered dish, the answer cards and the header
 * above them. The dish fades in, drops, rattles and opens at the first touch, which emits onTap. A
 * card is filled by Setup, flies in with RiseFrom, and later leaves through Fade or Eat. Cards
 * travel by moving their node while the idle sway moves the body inside it, so the two motions add
 * up instead of overwriting each other.
 */
#include "pet/offer/OfferWidgets.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "ui/widget/ParamTypeUI.h"
#include "ui/widget/PrizeStage.h"
#include "ui/widget/TextEffects.h"

using namespace kit;

namespace {

constexpr Vec2 CardSize{760, 140};
constexpr float DropHeight = 720;

}  // namespace

void VorlaButton::OnCreated() {
  Box({Icon("effect/glow", 900).Tint(Theme::Sun.WithAlpha(0.8f)),
       Box({Image("life/dish").At(Anchor::Center, 0, -118),
            Image("life/lid").At(Anchor::Center, 0, 20).Bind(_lid)})
           .Bind(_dish),
       Box().Add<ParticleSystem>(PrizeStage::Sparkles({620, 420}))})
      .Named("dish")
      .Size(480, 340)
      .Blocking()
      .Fading(0)
      .Bind(_fade)
      .Hidden()
      .Become(node());
}

void VorlaButton::Show() {
  node().SetActive(true);
  // The dish fades in up here and starts to fall only when the fade is complete.
  node().SetAnchoredPosition({0, DropHeight});
  tween().Fade(*_fade, 1, 0.25f).OnComplete([this] { OnShowEnd(); });
}

void VorlaButton::OnShowEnd() {
  // Touches count from the start of the fall, so a quick player need not wait for the bounce to
  // end.
  _canTouch = true;
  _moveTween = tween().AnchorPosY(node(), 0, 1).SetEase(Ease::OutBounce);

  // The words are restless under the lid.
  const auto rattle = [this](float t) {
    // Strength goes from 0 to 1 and back as t runs from 0 to 1, so the lid begins and ends each
    // shake at its resting height of 20. Halfway it is lifted to 42, and the tilt stays within 5
    // either way.
    const float strength = std::sin(glm::pi<float>() * t);
    _lid->SetAngle(5 * strength * std::sin(25 * t));
    _lid->SetAnchoredPosition({0, 20 + 22 * strength});
  };
  // A pause of 0.9 and a shake of 0.55 make a cycle of 1.45 seconds, which repeats until Open
  // kills it.
  _rattle = tween()
                .Sequence()
                .AppendInterval(0.9f)
                .Append(tween().Value(0.0f, 1.0f, 0.55f, rattle).SetEase(Ease::Linear))
                .SetLoops(Tween::Forever);
}

void VorlaButton::OnFrame() {
  if (!_canTouch || Mgr::UI().isEventSystemLocked()) return;
  // A touch that begins anywhere on the screen opens the dish, not just one on the dish itself.
  if (std::ranges::count(Input::touches(), TouchPhase::Began, &Touch::phase) > 0) Open();
}

void VorlaButton::Open() {
  // Cleared first, so that a second touch during the fade cannot emit onTap again. Turning off
  // raycasts lets presses reach what lies behind.
  _canTouch = _fade->blocksRaycasts = false;
  _moveTween.Kill();
  // The rattle sets the lid's position and angle itself, and would pull against the flight below.
  _rattle.Kill();
  tween().AnchorPos(*_lid, {420, 620}, 0.6f);
  tween().RotateBy(*_lid, {0, 0, -110}, 0.6f);
  tween().Punch(*_dish, 0.2f, 0.4f);
  // The delay of 0.2 and the fade of 0.4 end together with the lid's flight of 0.6 seconds.
  tween().Fade(*_fade, 0, 0.4f).SetDelay(0.2f).OnComplete([this] { node().SetActive(false); });
  // Listeners run at once, while the dish is still fading.
  onTap.Emit();
}

void VorlaUI::OnCreated() {
  const Widget face = Box({Box({Icon({}, 72).Bind(_emblem)})
                               .Size(100, 100)
                               .Backed(Theme::Cream, Theme::Round)
                               .At(Anchor::Left, 20, 4),
                           Label("", 54).Heavy().Bind(_text).Fill(), ParamIcons()})
                          .Fill()
                          .Plated(Theme::Paper, Theme::Round, Theme::Lip);
  Box({Box({Halo(), face}).Fill().Bind(_body)})
      .Size(CardSize.x, CardSize.y)
      .Tappable(node().name)
      .OnClick([this] { _onSelect(*this); })
      .Fading(0)
      .Bind(_fade)
      .Hidden()
      .Become(node());
}

Widget VorlaUI::Halo() {
  // Negative insets push the two layers 24 and 12 beyond the card's edges, so they show as a rim
  // around it.
  return Box({Box().Fill(Insets::All(-24)).Backed(Theme::Sun.WithAlpha(0.35f), Theme::Round),
              Box().Fill(Insets::All(-12)).Backed(Theme::Sun, Theme::Round),
              Box().Add<ParticleSystem>(PrizeStage::Sparkles(CardSize + 110.0f))})
      .Fill()
      .Bind(_halo);
}

Widget VorlaUI::ParamIcons() {
  Widgets icons;
  for (int axis = 0; axis < AxisCount; ++axis)
    icons.push_back(Icon(AxisIcon(axis), 46).Bind(_paramIcons[axis]));
  return Row(std::move(icons)).Spacing(10).At(Anchor::Bottom, 38, 18).Bind(_paramRow);
}

void VorlaUI::Setup(const Vorla& vorla, Selected onSelect, bool isHook) {
  // Only the address is kept, so the vorla must outlive its use by this card.
  _vorla = &vorla;
  _onSelect = std::move(onSelect);
  _text->SetText(vorla.word());
  _emblem->sprite = isHook ? "icon/hook_vorla" : "icon/vorla";
  _halo->SetActive(isHook);
  // Starting from the card's height puts cards at different heights out of step with each other.
  _swayTime = _origPosition.y;
  SetupParamIcons(false);
  node().SetActive(true);
}

void VorlaUI::SetupParamIcons(bool isActive, ParamType type) {
  _paramRow->SetActive(isActive);
  _text->fontSize = isActive ? 46 : 54;
  // The larger inset of 62 lifts the text clear of the icon row, and the smaller font lets it fit
  // in what is left.
  _text->node().Stretch({132, 8, 56, isActive ? 62.0f : 16.0f});
  if (!isActive) return;
  // The axes in the type keep their own colours and the others become muted silhouettes, so every
  // icon stays in its place.
  for (int axis = 0; axis < AxisCount; ++axis)
    _paramIcons[axis]->silhouette = HasAxis(type, axis) ? std::nullopt : std::optional(Theme::Muted);
  _paramRow->SetLocalScale(0);
  tween().Scale(*_paramRow, 1, 0.4f).SetEase(Ease::OutBack);
}

void VorlaUI::RiseFrom(Vec2 origin) {
  _fade->SetAlpha(0);
  _body->SetLocalScale(0.2f);
  node().SetAnchoredPosition(origin);
  tween().Fade(*_fade, 1, 1).SetEase(Ease::OutExpo);
  tween().Scale(*_body, 1, 0.8f).SetEase(Ease::OutBack);
  // The flight ends at _origPosition, which therefore has to be set before the call; Setup reads
  // it too.
  tween().AnchorPos(node(), _origPosition, 1).SetEase(Ease::OutBack);
}

void VorlaUI::Nod(Vec2 place) {
  // Puts the card on top of its siblings, since it may cross them on the way.
  node().SetAsLastSibling();
  tween().Punch(*_body, 0.12f, 0.5f);
  tween().AnchorPos(node(), place, 0.9f).SetEase(Ease::InOutCubic);
}

void VorlaUI::Fade() {
  // Stops a rise that is still fading in, which would otherwise keep pulling the alpha back
  // towards 1.
  Tweens::Kill(*_fade);
  tween().Fade(*_fade, 0, 1).SetEase(Ease::OutQuart);
  tween().Scale(*_body, 0.8f, 1);
}

void VorlaUI::Eat(Vec2 position) {
  // OnFrame writes the body's angle every frame and would undo the turn below, so the component is
  // disabled first.
  SetEnabled(false);
  // Ends any earlier flight of the node, so that the move to the mouth has no rival.
  Tweens::Kill(node());
  tween().LocalMove(node(), {position, 0}, 0.5f).SetEase(Ease::InQuad);
  tween().Scale(*_body, 0, 0.5f).SetEase(Ease::InSine);
  tween().RotateBy(*_body, {0, 0, 40}, 0.5f).SetEase(Ease::InQuad);
}

void VorlaUI::OnFrame() {
  _swayTime += Time::delta();
  // The bob reaches 6 up and down and the tilt 0.7 around _tilt. Their different speeds keep the
  // sway from looking like a simple loop.
  _body->SetAnchoredPosition({0, 6 * std::sin(2.1f * _swayTime)});
  _body->SetAngle(_tilt + 0.7f * std::sin(1.3f * _swayTime));
}

void QorvSelectHeader::OnCreated() {
  Label("", Theme::HugeText)
      .Outlined()
      .OneLine()
      .Size(980, 110)
      .Add<MyVertexColorCycler>()
      .Bind(_cycler)
      .Add<MyVertexJitter>()
      .Bind(_jitter)
      .Fading()
      .Bind(_fade)
      .Become(node());
  _jitter->CurveScale = 4;
  _jitter->AngleMultiplier = 0.5f;
}

void QorvSelectHeader::UpdateUI(QorvCategory category) {
  // Built once, on the first call, and indexed by category, so the order must follow the values of
  // QorvCategory.
  static const std::array infos{LocalizedColoredTextInfo::Festive("qorvSelect_which"),
                                LocalizedColoredTextInfo::Festive("qorvSelect_feeling"),
                                LocalizedColoredTextInfo::Festive("qorvSelect_whatToDo")};
  const int index = ToInt(category);
  // A category outside 0 to 2 falls back to the first text instead of reading past the array.
  _cycler->Show(infos[index >= 0 && index < std::ssize(infos) ? index : 0]);
  _jitter->StartAnimation();
  // Starts from nothing each time, so a header already on screen pops in again with its new text.
  node().SetLocalScale(0);
  tween().Scale(node(), 1, 0.5f).SetEase(Ease::OutBack);
}

void QorvSelectHeader::FadeOut(float seconds) {
  tween().Fade(*_fade, 0, seconds).SetEase(Ease::OutQuart);
}
