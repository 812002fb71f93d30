/*
 * Lets the player have the focused character dressed anew. AskForStyle offers the styles,
 * ChangeAccessory swaps the outfit behind smoke, and RetryUntilLiked repeats the swap until the
 * player is content; Back skips all of that, and Removed skips the retries. The questions go
 * through Ask, which shows a line and waits for _chosen, the field that the answer buttons fill.
 */
#include "pet/gift/ChangeAccessoryEvent.h"

#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/focus/CharaFocusState.h"
#include "pet/list/PlayerChoiceButtonUI.h"
#include "pet/speech/MsgManager.h"
#include "pet/speech/SerifWindow.h"
#include "room/camera/DraggableCamera.h"
#include "ui/canvas/UICanvas.h"

Routine<> ChangeAccessoryEvent::OnEventStart() {
  main().draggableCamera->offsetYOnTargeting = CharaFocusState::CameraYOffset;
  HideOthers();
  target().SetTalking();

  const DressUpType style = co_await AskForStyle();
  co_await WaitSeconds(0.2f);
  if (style != DressUpType::Back) {
    ChangeAccessory(style);
    co_await WaitSeconds(0.6f);
    if (style != DressUpType::Removed) co_await RetryUntilLiked(style);
    co_await Thank(style);
    // Saved only now, so outfits that were tried and turned down are not kept.
    RememberOutfit();
  }
  ReturnToFocus();
}

Routine<DressUpType> ChangeAccessoryEvent::AskForStyle() {
  std::vector<std::string> answers;
  for (const auto& style : EnumEntries<DressUpType>)
    answers.push_back(Localize(fmt::format("ui_changeAcc_{}", style.name)));
  // The answer is a button's position, so the cast holds only while the values of DressUpType run
  // from 0 in the order of its entries.
  co_return static_cast<DressUpType>(co_await Ask(ContextType::AccChangeStart, 0.6f, answers));
}

Routine<> ChangeAccessoryEvent::RetryUntilLiked(DressUpType style) {
  constexpr int Retry = 0;
  const std::vector answers = {Localize("ui_changeAcc_retry"), Localize("ui_changeAcc_ok")};
  for (int retries = 0;; ++retries) {
    // Rounds 0, 2 and 4 ask AccChangeCheck, 1 and 3 AccChangeReCheck, so the same type of question
    // never comes twice running.
    const ContextType question =
        retries % 2 == 0 ? ContextType::AccChangeCheck : ContextType::AccChangeReCheck;
    if (co_await Ask(question, 0.5f, answers) != Retry) co_return;
    ChangeAccessory(style);
    co_await WaitSeconds(0.3f);
  }
}

Routine<> ChangeAccessoryEvent::Thank(DressUpType style) {
  MsgContext context = MakeContext(ContextType::AccChangeThank);
  const SerifBase* line = ChooseThankSerif(context, style);
  target().StartActionAnimation();
  co_await ShowMsgWith(context, target(), line, Mgr::Msg().endChangeAccNarration);
}

const SerifBase* ChangeAccessoryEvent::ChooseThankSerif(MsgContext& context, DressUpType style) const {
  // Half the time a dressed character looks for a special line of thanks; after a removal, or when
  // no such line is found, the general Thank type is used.
  if (style != DressUpType::Removed && Random::Range(0, 2) == 0) {
    if (const SerifBase* line = Mgr::Msg().ChooseSerif(context)) return line;
  }
  context.type = ContextType::Thank;
  return Mgr::Msg().ChooseSerif(context);
}

void ChangeAccessoryEvent::ChangeAccessory(DressUpType style) {
  Mgr::Audio().PlaySound("effect/poof");
  for (const Handle<AccLocator>& slot : target().accLocators) PlaySmoke(slot->node());
  target().RemoveAllAccessories();
  if (style != DressUpType::Removed) target().AttachAccessoryRandomly(true, style == DressUpType::Season);
}

Routine<int> ChangeAccessoryEvent::Ask(ContextType question, float pause, std::vector<std::string> answers) {
  MsgContext context = MakeContext(question);
  const SerifBase* line = Mgr::Msg().ChooseSerif(context);
  const Handle<SerifWindow> bubble =
      line ? main().ShowSerif(target(), Mgr::Msg().Format(*line, context)) : nullptr;
  co_await WaitSeconds(pause);
  const int answer = co_await WaitForPlayerChoice(std::move(answers));
  if (bubble) bubble->Hide();
  co_return answer;
}

Routine<int> ChangeAccessoryEvent::WaitForPlayerChoice(std::vector<std::string> answers) {
  PlayerChoiceButtonUI& buttons = *ui().playerChoice;
  buttons.ResetButtons();
  for (int i = 0; i < std::ssize(answers); ++i) {
    // The button may outlive the event, so its handler holds a handle and checks it.
    buttons.SetButtonAt(i, answers[i], [self = Handle(this), i] {
      if (self) self->_chosen = i;
    });
  }
  buttons.Show();

  // An answer left from an earlier question would end the wait at once.
  _chosen.reset();
  const auto unlocked = Mgr::UI().Unlocked();
  co_await WaitUntil([this] { return _chosen.has_value(); });
  buttons.Hide();
  co_return *_chosen;
}
