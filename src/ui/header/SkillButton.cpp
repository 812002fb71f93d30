/*
 * Builds the skill button and sets its look from the save data. UpdateUI picks between locked,
 * ready and resting, where resting shows the shade and, if recovery is possible, the ad badge and
 * the time left. It starts no timer of its own, so the time moves on only when UpdateUI is called
 * again.
 */
#include "ui/header/SkillButton.h"

#include "core/save/SaveManager.h"
#include "core/types/ServerClock.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

void SkillButton::OnCreated() {
  IconButton("skill", skillSprite(), Theme::Violet, 108)
      .Holding(
          {Box().Backed(Theme::Ink.WithAlpha(0.4f), Theme::Round).Fill({3, 3, 3, 3}).Bind(_guage).Hidden(),
           hud::LockMark().Bind(_lock),
           Icon("icon/ad", 52).At(Anchor::TopRight, 10, 8).Bind(_adsBadge).Hidden(),
           Label("", Theme::SmallText)
               .Outlined()
               .OneLine()
               .At(Anchor::Bottom, 0, -22)
               .Bind(_timeText)
               .Hidden()})
      .Bind(_button)
      .OnClick([this] { OnPressed(); })
      .Become(node());
}

void SkillButton::OnPressed() {
  // Runs a copy, so the action may itself call SetOnClick.
  if (const Action action = _onPressed) action();
}

void SkillButton::UpdateUI(const FlagData& flag, const ItemData& item) {
  // The time left is counted from the server's clock, so the button stays locked until that has
  // been fetched.
  const bool isLocked = !flag.IsFlagOn(FlagType::UnlockedSkill) || !ServerClock::hasFetched();
  const bool isResting = !isLocked && !item.canUseSkill();
  const bool canRecover = isResting && item.canRecoverySkill();
  _lock->SetActive(isLocked);
  _button->color = hud::FaceColor(Theme::Violet, !isLocked);
  _guage->SetActive(isResting);
  _adsBadge->SetActive(canRecover);
  _timeText->node().SetActive(canRecover);
  if (!isResting) return;
  const TimeSpan left = item.skillReuseDate - ServerClock::Now();
  _timeText->SetText(fmt::format("{:02}:{:02}", std::abs(left.minutes()), std::abs(left.seconds())));
}
