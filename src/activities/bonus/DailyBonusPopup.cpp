/*
 * Builds and animates a stamp card from a CardView without touching the save. Setup must come
 * first, since it stores the view and creates the cells that PlayComplete later indexes.
 * PlayComplete then shows today's stamp and sends a copy of the prize flying. ShowTapEffect
 * decides whether the prompt is visible and whether pressing it closes the card or leaves that to
 * the waiting flow.
 */
#include "activities/bonus/DailyBonusPopup.h"

#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "ui/widget/PrizeStage.h"
#include "ui/widget/StampUI.h"

using namespace kit;

namespace {

// The card's size is worked out from these: five columns and two rows give 880 by 508 with the
// margins, which holds every layout that Setup accepts.
constexpr float CellWidth = 168, CellHeight = 226;

/// Each rank has a card of its own colour, lighter to darker as the card rises.
Color CardColor(DailyBonusRank rank) {
  // Normal and any rank not listed fall through to the cream card.
  switch (rank) {
    case DailyBonusRank::Bronze:
      return Theme::Peach;
    case DailyBonusRank::Silver:
      return Theme::Sky;
    case DailyBonusRank::Gold:
      return Theme::Sun;
    case DailyBonusRank::Platinum:
      return Theme::Mint;
    case DailyBonusRank::Diamond:
      return Theme::Pink;
    case DailyBonusRank::Black:
      return Theme::DeepViolet;
    default:
      return Theme::Cream;
  }
}

// Keeps each accepted card to two rows: 10 cells make 5 + 5, 8 make 4 + 4, and 7 make 4 + 3.
int ColumnsFor(size_t cells) {
  return cells == 10 ? 5 : 4;
}

ParticleSettings Thump() {
  return PrizeStage::ConfettiBurst(40, {300, 900});
}

}  // namespace

void EachPointUI::OnCreated() {
  const Widget tomorrow = PrizeStage::Mark(Localize("dailyb_tomorrow"), Theme::Heart, Theme::White)
                              .At(Anchor::Top, 0, 24)
                              .Bind(_tomorrow);
  const Widget plate =
      Column({Label(Localize("dailyb_day", _day), Theme::SmallestText)
                  .Heavy()
                  .OneLine()
                  .TextColor(Theme::SoftInk),
              Icon({}, 96).Bind(_icon), Label("", Theme::BodyText).Heavy().OneLine().Bind(_number)})
          .Spacing(2)
          .Justify(Alignment::Center)
          .Size(CellWidth - 12, CellHeight - 12)
          .Plated(Theme::Paper, 28, Theme::Lip)
          .Bind(_plate);
  // The stamp lands on the corner like a sticker, so the prize and its amount stay in view.
  const Widget stamp = Box().Add<StampUI>().Bind(_stamp).At(Anchor::TopRight, -24, -28).With([](Node& node) {
    node.SetLocalScale(0.5f);
  });
  Box({plate.At(Anchor::Center), stamp, tomorrow}).Size(CellWidth, CellHeight).Become(node());
}

// Setup calls this once on each newly built cell, so the endless pulse of the tomorrow mark is
// started only once per cell.
void EachPointUI::UpdateUI(bool isComplete, const QorvReward& reward, bool isTomorrow) {
  _icon->sprite = reward.iconSprite();
  _number->SetText(fmt::format("×{}", reward.value));
  isComplete ? _stamp->Show() : _stamp->Hide();
  _tomorrow->SetActive(isTomorrow);
  if (isTomorrow) {
    tween().Scale(*_tomorrow, 1.08f, 0.7f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
  }
}

void EachPointUI::PlayComplete() {
  _stamp->Play();
  tween().Punch(*_plate, 0.12f, 0.4f);
}

void DailyBonusPopup::OnCreated() {
  const Widget prompt = Button("ok", Localize("rankup_tap"));
  const Widget card = Box({Image({}).Fill().Bind(_cardImage),
                           Grid(4, {CellWidth, CellHeight}).Bind(_cells).At(Anchor::Center),
                           Box().Add<ParticleSystem>(Thump()).Bind(_burst).At(Anchor::Center)})
                          .Size(CellWidth * 5 + 40, CellHeight * 2 + 56)
                          .Plated(Theme::Cream, Theme::Corner, Theme::Lip)
                          .Bind(_card);
  Window("dailyBonus",
         {Label("", Theme::TitleText).Heavy().OneLine().Bind(_rankText), card, Body().Bind(remaining_text),
          Box({prompt.OnClick([this] { OnOkPressed(); }).At(Anchor::Center)}).Height(130).Bind(tapEffect)})
      .Become(node());
  SetHeader(Localize("dailyb_header"));
}

void DailyBonusPopup::Setup(const DailyBonusRules::CardView& view) {
  _view = view;
  // Handles to old cells are dropped together with their nodes, so a second Setup starts from an
  // empty grid.
  _points.clear();
  _cells->DestroyAllChildren();
  const size_t cells = view.rewards.size();
  // Any other count leaves the grid and _points empty and only logs a warning. PlayComplete then
  // returns without an animation.
  if (cells == 7 || cells == 8 || cells == 10) {
    _cells->Get<GridLayout>()->cellsAcross = ColumnsFor(cells);
    // With currentIndex 2 of 8, cells 0 and 1 show their stamps, cell 2 waits for PlayComplete,
    // and cell 3 is marked as tomorrow's. With currentIndex 7, (7 + 1) % 8 puts the mark on cell
    // 0.
    for (size_t i = 0; i < cells; ++i) {
      const int day = static_cast<int>(i) + 1;
      const Handle<EachPointUI> point = _cells->AddChild(fmt::format("day{}", day)).Add<EachPointUI>(day);
      // After a lap's last cell, tomorrow's stamp starts the next lap at the first cell.
      point->UpdateUI(static_cast<int>(i) < view.currentIndex, view.rewards[i],
                      i == (static_cast<size_t>(view.currentIndex) + 1) % cells);
      _points.push_back(point);
    }
  } else {
    Log::Warning("stampCellCount: {}", cells);
  }
  _card->Get<Plate>()->SetColor(CardColor(view.currentRank));
  _cardImage->SetActive(static_cast<bool>(view.cardSprite));
  if (view.cardSprite) _cardImage->Get<UIImage>()->sprite = view.cardSprite;
  _rankText->SetText(Localize(view.titleKey));
  remaining_text->node().SetActive(!view.hideRemaining);
  // The 2000-day card names no next rank. A scheduled card's next rank is inserted as it is, while
  // the remaining cards hold a key that needs localizing.
  if (view.card == DailyBonusRules::Card::TwoThousandDays) {
    remaining_text->SetText(Localize("dailyb_require_2000days", view.days));
  } else if (view.card == DailyBonusRules::Card::Scheduled) {
    remaining_text->SetText(Localize("dailyb_require", view.nextRankName, view.days));
  } else {
    remaining_text->SetText(Localize("dailyb_require", Localize(view.nextRankName), view.days));
  }
  // Also clears _closesOnTap, so the button cannot close the card before the flow allows it.
  ShowTapEffect(false);
}

void DailyBonusPopup::PlayComplete() {
  // Guards the indexing here and in FlyPrize, both for a card without cells and for an index past
  // its end.
  if (_view.currentIndex >= std::ssize(_points)) return;
  _points[_view.currentIndex]->PlayComplete();
  tween().Punch(*_card, 0.04f, 0.3f);
  _burst->Play();
  FlyPrize();
}

void DailyBonusPopup::FlyPrize() {
  EachPointUI& cell = *_points[_view.currentIndex];
  // A second icon is built inside the cell, so the cell's own prize stays in place while the copy
  // flies.
  const Handle<UIImage> flyer =
      Icon(cell.icon().Get<UIImage>()->sprite, 104).Build(cell.node()).Get<UIImage>();
  Node& node = flyer->node();
  tween().AnchorPosY(node, 1300, 0.9f).SetEase(Ease::InCubic).SetDelay(0.3f);
  tween().Scale(node, 0.5f, 0.9f).SetDelay(0.3f);
  // The fade ends last, at 0.5 + 0.9 = 1.4 seconds against 1.2 for the move and the scaling, so
  // the node is destroyed only when no tween here still needs it. The handle is tested because the
  // popup may be gone by then.
  tween().Fade(*flyer, 0, 0.9f).SetDelay(0.5f).OnComplete([flyer] {
    if (flyer) flyer->node().Destroy();
  });
}

// While the flag is off a press does nothing here; the flow's own wait for a tap is what moves on.
void DailyBonusPopup::OnOkPressed() {
  if (_closesOnTap) Close();
}

void DailyBonusPopup::ShowTapEffect(bool isShown, bool closesOnTap) {
  _closesOnTap = closesOnTap;
  tapEffect->SetActive(isShown);
  if (isShown)
    tween().Scale(*tapEffect, 1.06f, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}
