/*
 * Builds a small dialog with an animated pet, a close button and a watch button; the animation
 * starts over at each showing, and a watched ad runs the reward callback before the base class's
 * own handling.
 */
#include "pet/reward/popups/RewardPopup.h"

#include "core/text/Localize.h"
#include "engine/kit/Kit.h"

using namespace kit;

void RewardPopup::OnCreated() {
  const Sprite pet = "chara/01_L";
  // The animation flips between two sprites, this one and its "eat" variant.
  Dialog(
      "adReward",
      {Title(Localize("reward_ad_header")).Bind(header_text),
       Icon(pet, 240).Add<FlipAnimImage>(std::vector{pet, pet.Variant("eat")}, 0.3f).Bind(characterAnimation),
       Row({Button("no", Localize("close"), Style::Quiet).OnClick([this] { OnClose(); }),
            WatchButton(Localize("reward_ad_watch"))})})
      .Become(node());
}

void RewardPopup::ShowPopup() {
  AdPopupBase::ShowPopup();
  characterAnimation->PlayFromStart(FlipAnimation::Endless);
}

void RewardPopup::OnAdSuccess() {
  if (_onRewarded) _onRewarded();
  AdPopupBase::OnAdSuccess();
}
