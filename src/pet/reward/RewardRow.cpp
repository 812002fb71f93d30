/*
 * Draws rewards as small cells, each with a picture over a short text. OnCreated builds a cell's
 * widgets and binds the handles that UpdateUI then fills, so a cell must be created before it is
 * updated. CreateCells does both for each reward.
 */
#include "pet/reward/RewardRow.h"

#include "core/save/SaveManager.h"
#include "engine/kit/Kit.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

void RewardCellUI::OnCreated() {
  Column(
      {Icon({}, 92).Bind(iconImage), Label("", Theme::SmallText).Heavy().OneLine().Height(40).Bind(valText)})
      .Spacing(2)
      .Padding(8, 10)
      .Width(144)
      .Backed(Theme::Cream, 28)
      .Become(node());
}

void RewardCellUI::UpdateUI(const QorvReward& reward) {
  iconImage->sprite = reward.iconSprite();
  valText->SetText(AmountText(reward));
}

// Without a value to show, a furniture unlock depends on the save data: it reads as new furniture
// while still locked and as "1" afterwards, so the text changes once the reward is granted.
std::string RewardCellUI::AmountText(const QorvReward& reward) {
  if (!reward.info) return "";
  const RewardInfo& row = *reward.info;
  if (row.hasValue) return row.opText + hud::Grouped(reward.value) + row.unitText();
  const bool isUnlock =
      row.rewardType == RewardType::FurnitureUnlock || row.rewardType == RewardType::FurnitureUnlockAndGet;
  if (isUnlock && !SaveManager::Instance().flag().IsFurnitureUnlock(reward.rewardId))
    return Localize("new_furniture");
  return row.opText + (isUnlock ? "1" : "") + row.unitText();
}

void RewardRow::OnCreated() {
  Row({}).Spacing(12).Become(node());
}

void RewardRow::CreateCells(std::span<const QorvReward> rewards) {
  node().DestroyAllChildren();
  for (const QorvReward& reward : rewards) node().AddChild("reward").Add<RewardCellUI>().UpdateUI(reward);
}
