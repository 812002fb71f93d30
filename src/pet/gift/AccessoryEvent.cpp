/*
 * Puts the gift on the character, lets it comment, and goes on to Affection if a milestone was
 * passed, or else back to the focus state. An unknown gift, or one without a slot, changes
 * nothing, but the talk still plays.
 */
#include "pet/gift/AccessoryEvent.h"

#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/state/StateManager.h"
#include "pet/speech/MsgManager.h"

Routine<> AccessoryEvent::OnEventStart() {
  MsgContext context = MakeContext(ContextType::TryAccessory);
  context.reward.emplace(RewardType::CharaGift, data().present.giftId, 1);
  const bool hasReplaced = AttachAccessories();
  co_await WaitSeconds(0.5f);

  target().SetTalking();
  co_await ShowMsgWith(context, target(), Mgr::Msg().tryAccessoryNarration);
  if (hasReplaced)
    co_await ShowTipOnce(FlagType::ViewAccDuplicateTips, "tips_accDup_header", "tips_accDup_content");

  if (data().present.passedMilestone) {
    stateManager().ChangeState(StateType::Affection);
  } else {
    ReturnToFocus();
  }
}

bool AccessoryEvent::AttachAccessories() {
  const AccessoryTemplate* accessory = Defines().acc.GetTemplate(data().present.giftId);
  if (!accessory) return false;
  const std::vector<int> slots = target().SlotsFor(accessory->info->accessoryType);
  if (slots.empty()) return false;

  // With slots 2 and 3 and only 2 taken, the item goes to 3 and the result is false; with both
  // taken, one is picked at random and its item replaced.
  const auto free = std::ranges::find_if(slots, [this](int slot) { return !target().HasAcc(slot); });
  const bool areAllTaken = free == slots.end();
  AttachAcc(*accessory, areAllTaken ? Random::Pick(slots) : *free);
  return areAllTaken;
}

void AccessoryEvent::AttachAcc(const AccessoryTemplate& accessory, int slot) {
  Mgr::Audio().PlaySound("effect/poof");
  PlaySmoke(target().accLocators[slot]->node());
  target().SetAccessory(accessory, slot);
  RememberOutfit();
}
