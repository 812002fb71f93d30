/*
 * Plays the reveal of a fortune draw and shows its results, and fills the window that lists a
 * set's prizes and odds. A result popup is built in OnCreated, filled by Setup, then driven by
 * PlayAnimation, which starts the box animation it owns as draw. When the box opens or is skipped,
 * draw calls back through PlayResultAnimation, and the popup brings in its panel and last of all
 * enables its buttons. The version for several prizes reuses the single one and swaps the stage
 * for a grid and the callback for its own. The detail window has no part in this sequence and
 * shares only the helpers and decorations.
 */
#include "activities/fortune/FortunePopups.h"

#include "activities/fortune/FortuneManager.h"
#include "core/defines/DefineManager.h"
#include "engine/base/Random.h"
#include "engine/draw/FadeGroup.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/input/Taps.h"
#include "ui/widget/PrizeStage.h"
#include "ui/widget/RarityStarUI.h"

using namespace kit;

namespace {

constexpr Color Night = Color::Hex(0x3B2F5E);
constexpr int BarCount = 8;
constexpr float SkipButtonSecs = 4.5f;

// Rarities below SuperRare share one jingle.
Sound JingleOf(Rarity rarity) {
  if (rarity == Rarity::UltraRare) return "effect/fortune_ultra";
  if (rarity == Rarity::SuperRare) return "effect/fortune_super";
  return "effect/fortune_normal";
}

ParticleSettings Fanfare() {
  ParticleSettings fanfare = PrizeStage::Fireworks();
  fanfare.sprites = {"effect/sparkle", "effect/star", "effect/confetti"};
  fanfare.burstArea = {900, 900};
  return fanfare;
}

ParticleSettings Burst() {
  return PrizeStage::ConfettiBurst(80, {800, 2200});
}

Sprite BoxPicture(FortuneDrawAnimation::BoxType box) {
  switch (box) {
    case FortuneDrawAnimation::BoxType::UltraRare:
      return "fortune/box_ultra";
    case FortuneDrawAnimation::BoxType::SuperRare:
      return "fortune/box_super";
    default:
      return "fortune/box";
  }
}

/// A vorla is shown by its word, which is what the player collects.
std::string PrizeName(const QorvReward& reward) {
  // The word lookup runs for the two vorla types only. When no vorla has that id, the pointer is
  // null and the reward's own name is used, so the label still gets a name.
  const bool isVorla =
      reward.rewardType() == RewardType::Vorla || reward.rewardType() == RewardType::HookVorla;
  const Vorla* vorla = isVorla ? Defines().FindVorla(reward.rewardId) : nullptr;
  return vorla ? vorla->word() : reward.rewardName();
}

Widget PrizeIcon(const QorvReward& reward, float size) {
  return Icon(Defines().GetSprite(reward.rewardType(), reward.rewardId), size);
}

}  // namespace

// Unlike the helpers above, this stands outside the unnamed namespace, so other sources can link
// to it. A rarity without a case of its own gets Mint.
Color RarityColor(Rarity rarity) {
  switch (rarity) {
    case Rarity::UltraRare:
      return Theme::Pink;
    case Rarity::SuperRare:
      return Theme::Sun;
    case Rarity::Rare:
      return Theme::Sky;
    default:
      return Theme::Mint;
  }
}

// The box ---------------------------------------------------------------------------------------------------

FortuneDrawAnimation::BoxType FortuneDrawAnimation::ChooseBoxType(Rarity rarity) {
  // Random::Range leaves out its upper bound, so roll is 0 to 7: 0 gives the plain box, 1 and 2
  // the SuperRare box, 3 to 7 the UltraRare box. A box is never better than its prize, though it
  // may look worse, which keeps an UltraRare box a sure sign.
  if (rarity == Rarity::UltraRare) {
    const int roll = Random::Range(0, 8);  // weights 1, 2, 5
    return roll < 1 ? BoxType::Normal : roll < 3 ? BoxType::SuperRare : BoxType::UltraRare;
  }
  // One in four SuperRare prizes comes in a plain box, the other three in their own.
  if (rarity == Rarity::SuperRare) return Random::Range(0, 4) < 1 ? BoxType::Normal : BoxType::SuperRare;
  return BoxType::Normal;
}

Color FortuneDrawAnimation::ChooseRarityBarColor(Rarity rarity) {
  // Only the two high rarities have a fixed bar colour. Everything below draws from the same three
  // plain colours, so a bar cannot tell a Rare from a Normal.
  if (rarity == Rarity::UltraRare || rarity == Rarity::SuperRare) return RarityColor(rarity);
  static constexpr std::array Plain{Theme::Mint, Theme::Sky, Theme::Paper};
  return Random::Pick(Plain);
}

// Builds all layers once and keeps handles to the plates and images that later calls recolour.
void FortuneDrawAnimation::OnCreated() {
  Widgets bars;
  for (int i = 0; i < BarCount; ++i) {
    // With eight bars the step is 45 degrees. Bar 0 sits at (380, 0) turned by -90, and bar 2 at
    // (0, 380) turned by 0, so each bar's long side points away from the centre.
    const float angle = 360.0f / BarCount * static_cast<float>(i);
    const Vec2 at = Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))) * 380.0f;
    bars.push_back(
        Box().Size(34, 150).Plated(Theme::Paper, 17).At(Anchor::Center, at.x, at.y).Turned(angle - 90));
  }
  Widgets resultBars;
  for (int i = 0; i < 7; ++i) resultBars.push_back(Box().Size(70, 22).Plated(Theme::Paper, 11));
  const Widget skip = Button("fortuneSkip", Localize("fortune_skip"), Style::Quiet).Width(260);
  Box({Sheet(Night).Fill(),
       Icon("effect/rays", 1600).Tint(Theme::DeepViolet).At(Anchor::Center, 0, 80).Bind(_rays),
       Box(bars).Size(900, 900).At(Anchor::Center, 0, 80).Bind(_barRow),
       Icon(BoxPicture(BoxType::Normal), 460).At(Anchor::Center, 0, 80).Bind(_box),
       Box().At(Anchor::Center, 0, 80).Add<ParticleSystem>(Burst()).Bind(_burst),
       Box().At(Anchor::Center, 0, 200).Add<ParticleSystem>(Fanfare()).Bind(_fireworks),
       Row(resultBars).Spacing(14).At(Anchor::Center, 0, -420).Named("fortuneBars"),
       skip.OnClick([this] { StopAnimation(); }).At(Anchor::Bottom, 0, 160).Bind(_skipBtn)})
      .Fill()
      .Blocking()
      .Become(node());
  _boxImage = _box->Get<UIImage>();
  _raysImage = _rays->Get<UIImage>();
  // The plates are collected in child order, so _bars holds BarCount entries and any index from
  // Range(0, BarCount) is valid in SetBars.
  for (Node& bar : _barRow->children()) _bars.push_back(bar.Get<Plate>());
  for (Node& bar : node().Find("fortuneBars")->children()) _resultBars.push_back(bar.Get<Plate>());
  // The row stays hidden until SetResultBars turns it on, so a single draw shows none. It is found
  // by name in both places, so the name has to match.
  node().Find("fortuneBars")->SetActive(false);
  // Stopped here so that it waits for Play, which starts it for an UltraRare only.
  _fireworks->Stop();
}

// Colours the ring of bars as a hint at the prize. The order matters: a base colour for all, then
// random picks, then the one bar that tells the truth.
void FortuneDrawAnimation::SetBars(BoxType box, Rarity rarity) {
  std::vector<int> picked;
  // The bound is at least 1, so picked always has an entry and picked.front() below is valid. It
  // holds three at most, and the same bar may come up twice.
  for (int i = 0; i < Random::Range(1, 4); ++i) picked.push_back(Random::Range(0, BarCount));
  const auto colorAll = [&](auto color) {
    for (const auto& bar : _bars) bar->SetColor(color());
  };
  // An UltraRare box already gives the prize away, so its bars take one colour and the picks go
  // unused.
  if (box == BoxType::UltraRare) return colorAll([] { return RarityColor(Rarity::UltraRare); });
  if (box == BoxType::SuperRare) {
    colorAll([] { return RarityColor(Rarity::SuperRare); });
    static constexpr std::array High{Rarity::SuperRare, Rarity::UltraRare};
    // These picks may turn UltraRare pink even when the prize is only SuperRare, so a pink bar
    // around this box is a hint and no promise.
    for (const int i : picked) _bars[i]->SetColor(ChooseRarityBarColor(Random::Pick(High)));
    // Set after the random picks, because a duplicate index among them could otherwise paint over
    // it. An UltraRare in this box thus has at least one pink bar.
    if (rarity == Rarity::UltraRare) _bars[picked.front()]->SetColor(RarityColor(Rarity::UltraRare));
    return;
  }
  colorAll([] { return ChooseRarityBarColor(Rarity::Normal); });
  static constexpr std::array Hints{Rarity::Rare, Rarity::SuperRare, Rarity::UltraRare};
  // A Rare hint resolves to one of the plain colours, so some picks leave no visible trace.
  for (const int i : picked) _bars[i]->SetColor(ChooseRarityBarColor(Random::Pick(Hints)));
  // Relies on the rarities being declared in rising order. A high prize in a plain box is sure to
  // show its own colour on at least one bar.
  if (rarity >= Rarity::SuperRare) _bars[picked.front()]->SetColor(RarityColor(rarity));
}

void FortuneDrawAnimation::SetResultBars(const std::vector<Rarity>& rarities) {
  node().Find("fortuneBars")->SetActive(true);
  // Takes a list of any length: with five rarities the last two of the seven bars are muted, and
  // entries beyond the seventh are ignored.
  for (size_t i = 0; i < _resultBars.size(); ++i)
    _resultBars[i]->SetColor(i < rarities.size() ? ChooseRarityBarColor(rarities[i]) : Theme::Muted);
}

void FortuneDrawAnimation::PlayAnimation(Rarity rarity) {
  // The box is chosen once and passed on, so the picture, the bars and the shakes in Play all
  // agree on it.
  const BoxType box = ChooseBoxType(rarity);
  _boxImage->sprite = BoxPicture(box);
  SetBars(box, rarity);
  node().SetActive(true);
  // Set before the routine starts, because the popup's PlayAnimation begins watching this flag as
  // soon as this call returns.
  isPlaying = true;
  _skipBtn->SetActive(true);
  // Takes the skip button away if the animation is still running after 4.5 seconds. Once it has
  // ended, OnResultShown has hidden the button already.
  tween().DelayedCall(SkipButtonSecs, [this] {
    if (isPlaying) _skipBtn->SetActive(false);
  });
  // The routine is kept in _play so that StopAnimation can end it midway.
  _play = StartRoutine(Play(rarity, box));
}

// Runs the reveal step by step, each awaited tween holding back the next. It ends in
// OnResultShown, the same exit that the skip button uses.
Routine<> FortuneDrawAnimation::Play(Rarity rarity, BoxType box) {
  Node& boxNode = *_box;
  boxNode.SetLocalScale(0.2f);
  co_await tween().Scale(boxNode, 1, 0.45f).SetEase(Ease::OutBack);
  // The box shakes, harder and longer the better the box.
  const int shakes = 3 + static_cast<int>(box) * 2;
  for (int i = 0; i < shakes; ++i) {
    Mgr::Audio().PlaySound("effect/fortune_shake");
    co_await tween().Rotate(boxNode, {0, 0, i % 2 ? -12.f : 12.f}, 0.12f).SetEase(Ease::InOutSine);
  }
  // The shake count is odd, so the last swing leaves the box at +12 degrees. This brings it
  // upright before it swells.
  co_await tween().Rotate(boxNode, {0, 0, 0}, 0.1f);
  // A plain box that holds a high rarity still lets its light out before it opens.
  if (rarity >= Rarity::SuperRare) {
    Mgr::Audio().PlaySound("effect/evolve_gather");
    co_await tween().Tint(*_raysImage, RarityColor(rarity), 0.5f);
  }
  co_await tween().Scale(boxNode, 1.25f, 0.25f).SetEase(Ease::InCubic);
  Mgr::Audio().PlaySound("effect/box_open");
  _burst->Play();
  if (rarity == Rarity::UltraRare) _fireworks->Play();
  // The box vanishes under the burst, and the 0.3 seconds that follow let the burst be seen before
  // OnResultShown switches the whole node off.
  boxNode.SetActive(false);
  co_await WaitSeconds(0.3f);
  OnResultShown();
}

void FortuneDrawAnimation::StopAnimation() {
  // Play has to stop first, or it would go on with its sounds and tweens after the result is up.
  _play.Stop();
  OnResultShown();
}

void FortuneDrawAnimation::OnResultShown() {
  // Both the end of Play and the skip button come here. The flag lets the first one through and
  // makes later calls do nothing, so the result panel is started once for each play.
  if (!isPlaying) return;
  isPlaying = false;
  _skipBtn->SetActive(false);
  _barRow->SetActive(false);
  _box->SetActive(false);
  if (PlayResultAnimation) PlayResultAnimation();
  node().SetActive(false);
}

void FortuneDrawAnimation::OnFrame() {
  // The rays turn once in 30 seconds and the bars once in 18, the other way round. The angle is
  // wrapped before it is cast to float, so it stays small and precise however long the clock has
  // run.
  _rays->SetAngle(static_cast<float>(std::fmod(Time::now() * -12, 360)));
  _barRow->SetAngle(static_cast<float>(std::fmod(Time::now() * 20, 360)));
}

// One prize -------------------------------------------------------------------------------------------------

Widget FortuneResultPopup::Buttons() {
  const Widget again = ButtonOf("fortuneAgain", {Label(Localize("fortune_again"), Theme::ButtonText).Heavy(),
                                                 Icon({}, 56).Bind(_currencyIcon),
                                                 Label("", Theme::ButtonText).Heavy().Bind(_priceText)});
  return Row({Button("close", Localize("close"), Style::Quiet).OnClick([this] { Close(); }),
              again.OnClick([this] { OnOkPressed(); })})
      .Spacing(32)
      .Fading(0)
      // Unseen, they must not take the taps that hurry the prizes along.
      .With([](Node& node) { node.Get<FadeGroup>()->interactable = false; })
      .Bind(_buttons);
}

void FortuneResultPopup::OnCreated() {
  // No popup animation and no closing by a tap on the background: the reveal makes its own
  // entrance, and taps during it are meant for skipping.
  SetAnimSettings(NothingPopupAnim);
  allowBackgroundClose = false;
  const Widget panel =
      Column({Label("", 96).Outlined(Theme::Sun).OneLine().Bind(_rarityText),
              Box().Add<RarityStarUI>(72).Bind(_stars).Height(90),
              // The stage's place is kept while it waits, and its sparkles sleep.
              Box({PrizeStage::Around(Icon({}, 340).Bind(_itemIcon), 520).Fading(0).Hidden().Bind(_stage)})
                  .Height(520)
                  .Bind(_stageSlot),
              Row({Icon({}, 64).Bind(_typeIcon),
                   Label("", Theme::TitleText).Heavy().Outlined().Bind(_rewardName)})
                  .Spacing(12)
                  .Justify(Alignment::Center)
                  .Width(960)
                  .Fading(0)
                  .Bind(_prizeName),
              Body().TextColor(Theme::Paper).Bind(_comment).Width(900).Fading(0).Bind(_prizeComment), Gap(40),
              Buttons(),
              Row({Icon({}, 56).Bind(_ticketIcon), Label("", Theme::BodyText).Heavy().Bind(_ticketText)})
                  .Spacing(8)
                  .Padding(24, 6)
                  .Plated(Theme::Paper, Theme::Round)
                  .Hidden()
                  .Bind(_tickets)})
          .Spacing(16)
          .Justify(Alignment::Center)
          .Fill()
          .Hidden()
          .Bind(resultPanel);
  // The animation is bound to draw here, and Setup and PlayAnimation use it, so both need
  // OnCreated to have run.
  Box({Sheet(Night).Fill(), Box().Fill().Add<ParticleSystem>(Fanfare()).Bind(_fanfare), panel,
       Box().Fill().Add<FortuneDrawAnimation>().Bind(draw)})
      .Named("fortuneResult")
      .Fill()
      .Blocking()
      .Become(node());
  _fanfare->Stop();
  // The rarity comes first; the prize springs up once its stars are in, and only then is it named. Each keeps
  // its place meanwhile, so that nothing moves as they appear.
}

// Fills the panel while it is still hidden. Nothing is played yet; that waits for PlayAnimation.
void FortuneResultPopup::Setup(const FortuneSampleResult& result, Sprite currencyIcon,
                               std::string priceText) {
  _rarity = result.rarity();
  _rarityText->SetText(Localize(result.fortuneRarityInfo.nameKey()));
  _rarityText->SetColor(RarityColor(_rarity));
  _rewardName->SetText(PrizeName(result.reward));
  _comment->SetText(Localize(result.fortuneRarityInfo.commentKey()));
  _itemIcon->sprite = Defines().GetSprite(result.reward.rewardType(), result.reward.rewardId);
  _itemIcon->node().SetLocalScale(Defines().res.GetRewardTypeScale(result.reward.rewardType()));
  _typeIcon->sprite = Defines().res.GetRewardTypeIcon(result.reward.rewardType(), result.reward.rewardId);
  // A reward type without an icon would leave a gap beside the name, so the node is switched off.
  _typeIcon->node().SetActive(static_cast<bool>(_typeIcon->sprite));
  _stars->UpdateUI(_rarity, /*isHide=*/true);
  _currencyIcon->sprite = std::move(currencyIcon);
  _priceText->SetText(priceText);
  // The callback reads _rarity when the box opens, not now, so a value set after this call still
  // counts.
  draw->PlayResultAnimation = [this] { StartRoutine(ShowPanel(_rarity)); };
}

Routine<> FortuneResultPopup::PlayAnimation() {
  co_await WaitUntil([this] { return isOpen(); });
  draw->PlayAnimation(_rarity);
  // Waits through both stages, first the box and then the panel. Closing the popup ends the wait
  // too, so a caller is not left hanging, and draw is tested in case its node is gone.
  co_await WaitWhile([this] { return isOpen() && ((draw && draw->isPlaying) || _isPanelPlaying); });
}

Routine<> FortuneResultPopup::ShowPanel(Rarity rarity) {
  // Set as the first step, because draw->isPlaying is already false here and the wait in
  // PlayAnimation would otherwise see both stages as finished.
  _isPanelPlaying = true;
  resultPanel->SetActive(true);
  Mgr::Audio().PlaySound(JingleOf(rarity));
  if (rarity == Rarity::UltraRare) {
    Mgr::Audio().PlaySound(AudioManager::cheerBig);
    Mgr::Audio().PlaySound("effect/fireworks", 0.6f);
    _fanfare->Play();
  }
  // The rarity comes before the prize, from large, though never wider than the screen.
  const float width = _rarityText->PreferredSize().x, room = node().size().x - 4 * Theme::Gap;
  // With room for 1000, a text 800 wide starts at 1.25, one 400 wide would give 2.5 and is held to
  // 2.2, and one 1200 wide starts at 1. The width check avoids dividing by zero for an empty text.
  _rarityText->node().SetLocalScale(width > 0 ? std::clamp(room / width, 1.f, 2.2f) : 2.2f);
  co_await tween().Scale(_rarityText->node(), 1, 0.45f).SetEase(Ease::OutBounce);
  co_await _stars->PlayShowAnimation(rarity);
  // The picture springs up, its name follows, and the buttons come in meanwhile.
  if (_showsStage) {
    _stage->SetActive(true);
    _stage->SetLocalScale(0.6f);
    tween().Scale(*_stage, 1, 0.3f).SetEase(Ease::OutBack);
    tween().Fade(*_stage->Get<FadeGroup>(), 1, 0.15f);
  }
  // With a stage, the name starts 0.15 seconds late and fades for 0.25, so it finishes together
  // with the 0.4 second button fade awaited below.
  const float nameDelay = _showsStage ? 0.15f : 0;
  tween().Fade(*_prizeName->Get<FadeGroup>(), 1, 0.25f).SetDelay(nameDelay);
  tween().Fade(*_prizeComment->Get<FadeGroup>(), 1, 0.25f).SetDelay(nameDelay);
  co_await tween().Fade(*_buttons->Get<FadeGroup>(), 1, 0.4f);
  // The buttons take taps only from here on, when everything is in view.
  _buttons->Get<FadeGroup>()->interactable = true;
  _isPanelPlaying = false;
}

void FortuneResultPopup::ShowTickets(Sprite icon, int count) {
  _tickets->SetActive(true);
  _ticketIcon->sprite = std::move(icon);
  _ticketText->SetText(fmt::format("×{}", count));
}

void FortuneResultPopup::OnOkPressed() {
  // Closes before passing the request on, so the callback runs with this result already dismissed.
  // Without a callback the button merely closes.
  Close();
  if (onDrawPressed) onDrawPressed();
}

// Standing decorations
// ---------------------------------------------------------------------------------------

namespace {

// Both decorations share these settings, and the caller adjusts what differs. Designated
// initialisers must keep the order in which ParticleSettings declares its fields.
ParticleSettings Drifting(std::vector<Sprite> sprites, std::vector<Color> colors, Vec2 area) {
  return {.sprites = std::move(sprites),
          .colors = std::move(colors),
          .playOnEnable = true,
          .rate = 3,
          .loop = true,
          .area = area,
          .followsNode = true,
          .lifetime = {2.2f, 3.2f},
          .speed = {30, 70},
          .direction = {70, 110},
          .size = {30, 52},
          .endScale = 0.7f,
          .angle = {-30, 30},
          .spin = {-50, 50},
          .fadeIn = 0.3f,
          .fadeOut = 0.4f};
}

}  // namespace

Widgets FortuneDecorations::Build(Vec2 area) {
  const ParticleSettings ribbons =
      Drifting({"effect/heart", "effect/petal"}, {Theme::Pink, Theme::Heart, Theme::Paper}, area);
  ParticleSettings stars =
      Drifting({"effect/star", "effect/confetti"}, {Theme::Sun, Theme::Mint, Theme::Sky}, area);
  // The ribbons move at 70 to 110 degrees; 250 to 290 is exactly opposite, and the gravity is
  // added for the stars alone.
  stars.direction = {250, 290};
  stars.gravity = {0, -40};
  // Both start hidden and are bound to this object's handles, so ShowDecoration may be called only
  // after the returned widgets have been built.
  return {Box().Add<ParticleSystem>(ribbons).Fill().Bind(dressUp).Hidden(),
          Box().Add<ParticleSystem>(stars).Fill().Bind(luckyDip).Hidden()};
}

void FortuneDecorations::ShowDecoration(int fortuneSetId) const {
  // Each set is compared on its own, so a set that matches neither id hides both.
  dressUp->SetActive(fortuneSetId == FortuneInfo::StandardSetId);
  luckyDip->SetActive(fortuneSetId == FortuneInfo::HodgepodgeSetId);
}

// Seven prizes and a bonus ---------------------------------------------------------------------------------

void FortuneContinuousResultPopup::OnCreated() {
  // The base has to run first, since everything below changes nodes that it binds.
  FortuneResultPopup::OnCreated();
  // The seven prizes stand in the grid instead, under their heading.
  _stageSlot->SetActive(false);
  _showsStage = false;
  // LineUp does not fade these two in as ShowPanel does, so they are made visible from the start
  // and appear with the panel.
  _prizeName->Get<FadeGroup>()->SetAlpha(1);
  _prizeComment->Get<FadeGroup>()->SetAlpha(1);
  const Widget grid = Grid(4, {230, 270}).Bind(_cells);
  grid.Build(*resultPanel);
  // Build puts the grid at the end of the column, below the buttons. Index 3 moves it right behind
  // the hidden stage slot, ahead of the name row.
  _cells->SetSiblingIndex(3);
}

void FortuneContinuousResultPopup::Setup(const std::vector<FortuneSampleResult>& results,
                                         const std::vector<bool>& isNew, Sprite currencyIcon,
                                         std::string priceText) {
  _results = results;
  _maxRarity = FortuneRules::GetMaxRarity(results);
  // Takes the first result of the highest rarity as the one the base popup is filled with. The
  // fallback to front() means results must not be empty.
  const auto best = std::ranges::find(results, _maxRarity, &FortuneSampleResult::rarity);
  FortuneResultPopup::Setup(best != results.end() ? *best : results.front(), std::move(currencyIcon),
                            std::move(priceText));
  // The base Setup has just written the single prize's rarity, name and type icon, so these lines
  // must come after it to replace them.
  _rarity = _maxRarity;
  _rewardName->SetText(Localize("fortune_seven_header"));
  _typeIcon->node().SetActive(false);
  // Clears the cells of an earlier Setup, so calling it again does not add to the old grid.
  _cells->DestroyAllChildren();
  for (size_t i = 0; i < results.size(); ++i) {
    const FortuneSampleResult& result = results[i];
    const bool isBonus = result.isBonus;
    const Widget mark =
        isBonus ? PrizeStage::Mark(Localize("fortune_bonus_mark"), Theme::Sun).At(Anchor::Top, 0, 4)
                : Box()
                      .Add<RarityStarUI>(30)
                      .At(Anchor::Top, 0, 8)
                      .Edit<RarityStarUI>(
                          [rarity = result.rarity()](RarityStarUI& stars) { stars.UpdateUI(rarity); });
    // A result beyond the end of isNew counts as not new, so a shorter list, or an empty one, is
    // fine.
    const Widget fresh = PrizeStage::Mark(Localize("fortune_new_mark"), Theme::Heart, Theme::White)
                             .At(Anchor::Bottom, 0, 6)
                             .Hidden(!(i < isNew.size() && isNew[i]));
    const Sprite typeIcon =
        Defines().res.GetRewardTypeIcon(result.reward.rewardType(), result.reward.rewardId);
    // The picture stands between the stars and the amount, which sits clear above the new mark.
    Box({Box().Size(210, 250).Plated(RarityColor(result.rarity()), 32, Theme::Lip),
         PrizeIcon(result.reward, 124).At(Anchor::Center, 0, 24), mark,
         Icon(typeIcon, 44).At(Anchor::TopLeft, 14, -14).Hidden(isBonus || !typeIcon),
         Label(result.reward.value > 1 ? fmt::format("×{}", result.reward.value) : "", Theme::SmallText)
             .Heavy()
             .OneLine()
             .At(Anchor::Bottom, 0, 46),
         fresh})
        .Named(fmt::format("prize{}", i))
        .Size(230, 270)
        .Fading(0)
        .Build(*_cells);
  }
  // Replaces the callback that the base Setup installed. Set any earlier, it would be overwritten
  // and the single panel would play.
  draw->PlayResultAnimation = [this] { StartRoutine(LineUp()); };
}

Routine<> FortuneContinuousResultPopup::PlayAnimation() {
  co_await WaitUntil([this] { return isOpen(); });
  std::vector<Rarity> rarities;
  for (const FortuneSampleResult& result : _results) {
    // The bonus gets no bar, so the row under the box stands for the regular prizes alone.
    if (!result.isBonus) rarities.push_back(result.rarity());
  }
  draw->SetResultBars(rarities);
  draw->PlayAnimation(_maxRarity);
  co_await WaitWhile([this] { return isOpen() && ((draw && draw->isPlaying) || _isPanelPlaying); });
}

Routine<> FortuneContinuousResultPopup::LineUp() {
  _isPanelPlaying = true;
  resultPanel->SetActive(true);
  Mgr::Audio().PlaySound(JingleOf(_maxRarity));
  if (_maxRarity == Rarity::UltraRare) _fanfare->Play();
  co_await WaitSeconds(0.1f);
  // A tap lines up the rest at once.
  bool isSkipped = false;
  // Cells come in one after another, 0.15 seconds apart, so eight take 1.2 seconds without a tap.
  // Once skipped, the remaining cells are only made opaque; their scale was never raised to 1.4,
  // so it needs no reset.
  for (Node& cell : _cells->children()) {
    if (isSkipped) {
      cell.Get<FadeGroup>()->SetAlpha(1);
      continue;
    }
    cell.SetLocalScale(1.4f);
    tween().Scale(cell, 1, 0.25f).SetEase(Ease::OutBack);
    tween().Fade(*cell.Get<FadeGroup>(), 1, 0.25f);
    Mgr::Audio().PlaySound(AudioManager::tap2, 0.8f);
    const double next = Time::now() + 0.15;
    // Ends when the time is up or a touch begins, and the assignment inside the condition records
    // which it was. The captured locals live in the coroutine's frame, so the references hold
    // across the wait.
    co_await WaitUntil([&] { return Time::now() >= next || (isSkipped = IsFirstTouch(TouchPhase::Began)); });
  }
  co_await _stars->PlayShowAnimation(_maxRarity);
  co_await tween().Fade(*_buttons->Get<FadeGroup>(), 1, 0.4f);
  _buttons->Get<FadeGroup>()->interactable = true;
  _isPanelPlaying = false;
}

// Odds ------------------------------------------------------------------------------------------------------

void FortuneDetailPopup::OnCreated() {
  const Widget banner = Box({Image({})
                                 .Fill(Insets::All(6))
                                 .Edit<UIImage>([](UIImage& image) { image.preserveAspect = false; })
                                 .Named("fortuneDetailBanner"),
                             Label("", 56).Heavy().Outlined().OneLine().Bind(_title).Fill(Insets::All(20)),
                             Image({}).Size(600, 105).At(Anchor::Center).Bind(_titleImage)})
                            .Size(820, 190)
                            .Plated(Theme::Violet, Theme::Corner, Theme::Lip)
                            .Bind(_banner);
  Window("fortuneDetail", {banner, Body().Bind(_annotation), Column({}).Spacing(8).Bind(_odds),
                           Scroll("fortunePrizes", Grid(3, {252, 300}).Bind(_list)).Height(720).Backed(),
                           OkButton(Localize("close"))})
      .Become(node());
  // Over the banner, out of the window's own layout.
  for (const Widget& decoration : _decorations.Build({760, 260})) {
    Node& built = decoration.At(Anchor::Top, 0, -200).Build(node());
    if (const auto layout = built.Get<LayoutElement>()) layout->floats = true;
  }
}

namespace {

/// One prize of the list: a vorla by the pal it brings and its word, anything else by its own picture.
Widget DetailCell(const FortunePrize& prize, const FortuneHoldings& holdings) {
  const QorvReward reward = prize.ToReward();
  const bool isVorla = prize.rewardType == RewardType::Vorla || prize.rewardType == RewardType::HookVorla;
  // Null for anything but a vorla, and also when no character belongs to the id. The picture then
  // falls back to the prize's own sprite.
  const CharaTemplate* chara = isVorla ? Defines().charaTable.GetFromQorvId(prize.rewardId) : nullptr;
  // Event tickets are left out, so they keep showing their odds however many the player holds. For
  // other prizes the acquired mark takes the place of the odds text.
  const bool isOwned = prize.rewardType != RewardType::EventTicket && Fortune::IsPossessed(prize, holdings);
  const Sprite typeIcon = Defines().res.GetRewardTypeIcon(prize.rewardType, prize.rewardId);
  const Widget picture =
      chara ? Icon(chara->info.basicSprite, 124).Named("fortuneChara")
            : Icon(prize.rewardSprite, 120 * Defines().res.GetRewardTypeScale(prize.rewardType));
  const Widget got = PrizeStage::Mark(Localize("fortune_acquired"), Theme::DeepMint, Theme::White);
  return Box({Column({Box().Add<RarityStarUI>(30).Edit<RarityStarUI>(
                          [rarity = prize.rarityType](RarityStarUI& stars) { stars.UpdateUI(rarity); }),
                      Box({picture}).Size(130, 130),
                      Label(PrizeName(reward), Theme::SmallestText).Heavy().Width(224).Height(76),
                      isOwned ? got : Label(prize.probText, Theme::SmallestText).TextColor(Theme::SoftInk)})
                  .Spacing(2)
                  .Justify(Alignment::Center)
                  .Fill(),
              Icon(typeIcon, 48).At(Anchor::TopLeft, 10, -8).Hidden(!typeIcon).Named("fortuneTypeIcon")})
      .Size(238, 290)
      .Plated(Theme::Paper, 28, Theme::Lip);
}

}  // namespace

void FortuneDetailPopup::Setup(const Fortune& fortune) {
  SetHeader(Localize(fortune.info.nameKey()));
  if (const Handle<Node> picture = _banner->Find("fortuneDetailBanner")) {
    // Without a banner the picture is hidden and the violet plate behind it shows.
    picture->SetActive(static_cast<bool>(fortune.info.banner));
    if (fortune.info.banner) picture->Get<UIImage>()->sprite = fortune.info.banner;
  }
  // A set with a title picture shows that in place of the text, so exactly one of the two is
  // visible.
  const bool hasTitlePicture = !fortune.info.titleSpriteKey.empty();
  _title->SetText(Localize(fortune.info.nameKey()));
  _title->node().SetActive(!hasTitlePicture);
  _titleImage->SetActive(hasTitlePicture);
  if (hasTitlePicture) _titleImage->Get<UIImage>()->sprite = LocalizeSprite(fortune.info.titleSpriteKey);
  _annotation->SetText(Localize(fortune.info.annotationKey()));
  _decorations.ShowDecoration(fortune.id());
  // The rows and cells are built afresh on each call, so the old ones go first and the window can
  // be filled again for another set.
  _odds->DestroyAllChildren();
  // Runs from the highest rarity down, using the same number as enum value and as index into the
  // probabilities. Rarities with no prize in the set get no row.
  for (int r = Fortune::RarityCount - 1; r >= 0; --r) {
    const auto rarity = static_cast<Rarity>(r);
    if (!fortune.HasPrizesOf(rarity)) continue;
    Row({Box().Add<RarityStarUI>(44).Edit<RarityStarUI>(
             [rarity](RarityStarUI& stars) { stars.UpdateUI(rarity); }),
         Spacer(), Label(FortuneRules::ProbabilityText(fortune.probabilityOfRarityAppearing[r])).Heavy()})
        .Width(760)
        .Build(*_odds);
  }
  _list->DestroyAllChildren();
  // Read once before the loop, so all cells are judged against the same holdings.
  const FortuneHoldings holdings = FortuneManager::Holdings(Mgr::Save());
  for (const FortunePrize& prize : fortune.contents) DetailCell(prize, holdings).Build(*_list);
}
