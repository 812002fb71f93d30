/*
 * Lists unlocked words on tilted cards under one picture. Setup builds the cards at scale zero and
 * the first frame starts the tweens that grow them, so a card has to be built before OnFirstFrame
 * to become visible.
 */
#include "pet/reward/popups/QorvUnlockPopup.h"

#include "core/tables/Vorla.h"
#include "core/text/Localize.h"
#include "ui/widget/PrizeStage.h"

using namespace kit;

namespace {

Widget Card(const Vorla* vorla, float tilt) {
  std::string line = QorvUnlockPopup::CreateText({vorla});
  // CreateText ends its line with a newline, which a card of one line has no use for.
  line.pop_back();
  const Widget text = Label(line).Heavy().OneLine().Grow();
  return Row({text})
      .Padding({36, 0, 36, Theme::Lip})
      .Height(112)
      .Plated(Theme::White, Theme::Round, Theme::Lip)
      .Turned(tilt)
      .Scaled(0);
}

}  // namespace

void QorvUnlockPopup::OnCreated() {
  BuildDialog("vorlaUnlock", "qorv_unlock_popup_header",
              {PrizeStage::Around(Icon("icon/vorla", 200).Bind(_icon), 280, Theme::Pink),
               Column({}).Bind(_cards), Note(Localize("qorv_unlock_popup_content"))});
}

void QorvUnlockPopup::Setup(std::vector<const Vorla*> vorlas) {
  vorlaList = std::move(vorlas);
  for (float tilt = 1.5f; const Vorla* vorla : vorlaList) {
    // The exchange hands over the old tilt and stores its opposite, so the cards lean 1.5, -1.5,
    // 1.5 and so on.
    Card(vorla, std::exchange(tilt, -tilt)).Build(*_cards);
    // One hook word anywhere in the list is enough to change the picture for the whole popup.
    if (vorla->unlockType == QorvUnlockType::Hook) _icon->sprite = LocalizeSprite("hook_vorla");
  }
}

void QorvUnlockPopup::OnFirstFrame() {
  // The delay grows before it is used: the first card waits 0.26 seconds, the second 0.42.
  for (float delay = 0.1f; Node & card : _cards->children())
    tween().Scale(card, 1, 0.4f).SetEase(Ease::OutBack).SetDelay(delay += 0.16f);
}

std::string QorvUnlockPopup::CreateText(const std::vector<const Vorla*>& vorlas) {
  std::string text;
  for (const Vorla* vorla : vorlas)
    text += fmt::format("<color=red>{}</color> ({})\n", vorla->word(), GetName(vorla->phase));
  return text;
}
