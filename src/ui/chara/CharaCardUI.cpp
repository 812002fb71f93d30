/*
 * Shows the pet's picture, phase, name and remaining meals on a card at the side. OnCreated builds
 * it hidden, transparent and with its body off to the left, so PlaySlideIn has to run once before
 * the card stands in its place. After that Show and Hide merely fade it. UpdateUI fills in the
 * contents and remembers `main` for later name updates.
 */
#include "ui/chara/CharaCardUI.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "room/Room.h"
#include "ui/canvas/HudKit.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

constexpr Vec2 CardSize{540, 124};
constexpr float OffScreen = -640;

}  // namespace

void PhaseUI::UpdateUI(Phase phase) {
  // The first picture stands for two phases: values 0 and 1 both give kikan_01, and 4 gives
  // kikan_04. From 5 on the image is left without a sprite, so a new phase needs an entry here.
  constexpr std::array PictureKeys{"kikan_01", "kikan_01", "kikan_02", "kikan_03", "kikan_04"};
  const auto index = static_cast<size_t>(phase);
  node().Get<UIImage>()->sprite = index < PictureKeys.size() ? LocalizeSprite(PictureKeys[index]) : Sprite();
}

void CharaCardUI::OnCreated() {
  const Widget portrait = Box({Decorations::Rocking(Icon({}, 112).Bind(_charaImage), 4, 3.2f),
                               Icon({}, 64).Add<PhaseUI>().Bind(_phaseUI).At(Anchor::BottomRight, 14, -8)})
                              .Size(148, 148)
                              .Plated(Theme::Cream, Theme::Round)
                              .At(Anchor::Left, 0, 4);
  const Widget words = Column(
      {Label("", 38).Heavy().Left().OneLine().Bind(_nameUI),
       Label("", Theme::SmallestText).TextColor(Theme::SoftInk).Left().OneLine().Bind(_evolveCountText)});
  const Widget card =
      hud::Pill({words.Spacing(-6).Hug()}).Padding({172, 0, 44, 8}).Height(CardSize.y).MinSize(400, 0);
  Box({card.Holding({portrait}).At(Anchor::Left, OffScreen).Bind(_body)})
      .Named("petCard")
      .Size(CardSize.x, CardSize.y)
      .Fading(0)
      .Bind(_canvasGroup)
      .Hidden()
      .Become(node());
  // Keeps the card's plates from taking presses, as the card is there to be read and has no
  // button.
  for (const Handle<Plate>& plate : node().GetAllInChildren<Plate>()) plate->SetCatchesPresses(false);
}

void CharaCardUI::UpdateUI(Main& main) {
  const Handle<Character> pet = main.room->chara->target;
  // Leaves `_main` as it was too, which is why UpdateNameUI has to allow for it being unset.
  if (!pet) return;
  const auto record = Mgr::Save().chara().mainCharaData();
  _charaImage->sprite = pet->info->basicSprite;
  _phaseUI->UpdateUI(record->phaseType());
  _nameUI->SetText(record->charaInfo()->defaultName());
  UpdateEvolveCountUI(main.currentLeftEvolveQorvCount());
  _main = main;
}

void CharaCardUI::UpdateEvolveCountUI(int mealsLeft) {
  constexpr float Room = 420;
  // The text must be set before it can be measured. If the long wording needs more than 420, the
  // short one replaces it: 421 switches, 420 does not.
  _evolveCountText->SetText(Localize("top_evolve", mealsLeft));
  if (_evolveCountText->PreferredSize().x > Room)
    _evolveCountText->SetText(Localize("top_evolve_short", mealsLeft));
}

Routine<> CharaCardUI::UpdateNameUI() {
  // Covers a call made before the first successful UpdateUI as well as a room without a pet;
  // either way the name stays as it is.
  const Handle<Character> pet = _main ? _main->room->chara->target : nullptr;
  if (pet) _nameUI->SetText(pet->info->defaultName());
  // The routine lasts until the next frame whether or not the name was set.
  co_await NextFrame();
}

void CharaCardUI::Show() {
  node().SetActive(true);
  FadeTo(true);
}

void CharaCardUI::Hide() {
  FadeTo(false).OnComplete([this] { node().SetActive(false); });
}

Tween CharaCardUI::FadeTo(bool isShown) {
  // Switches at once and not with the end of the fade, so a card that is fading out no longer
  // reacts.
  _canvasGroup->interactable = isShown;
  return hud::Fade(*_canvasGroup, isShown, 0.16f);
}

void CharaCardUI::PlaySlideIn() {
  Show();
  // exchange returns the old value: false on the first call, which moves the body from -640 to 0,
  // and true from then on, which skips the slide.
  if (!std::exchange(_hasSlidIn, true)) tween().AnchorPosX(*_body, 0, 0.6f).SetEase(Ease::OutBack);
}
