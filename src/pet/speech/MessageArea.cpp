/*
 * Types messages into a box that fades in and unfolds. ShowMessage opens the box, waits out the
 * fade and hands over to ShowText, which sets the end callback and the speed before it starts the
 * text. Show and Hide share one tween, so a new fade replaces the one under way.
 */
#include "pet/speech/MessageArea.h"

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "engine/draw/FadeGroup.h"
#include "engine/kit/Kit.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "ui/widget/MessageEnd.h"

namespace {

constexpr float BoxHeight = 300;
constexpr float FadeSeconds = 0.6f;
constexpr float ClosedHeightScale = 0.5f;

}  // namespace

void MessageArea::OnCreated() {
  using namespace kit;
  Box({Box().Backed(Theme::Cream, 30).Fill({22, 22, 22, 30}),
       Label("", 44).Left().Add<RichMessageText>().Bind(messageText).Fill({64, 36, 96, 44}),
       Box().Add<MessageEnd>().Bind(messageEnd).Size(56, 56).At(Anchor::BottomRight, -44, 48).Hidden()})
      .Plated(Theme::Paper, Theme::Corner, Theme::Lip)
      .Height(BoxHeight)
      .AlongBottom(190, 40)
      .Fading(0)
      .Bind(_cg)
      .Hidden()
      .Become(node());
  _cg->blocksRaycasts = false;
  // Starts at the closed height, so that the first Show has something to unfold from.
  node().SetLocalScale({1, ClosedHeightScale, 1});
  messageText->SetUpdateCharCallback([](const std::string&) { Mgr::Audio().PlaySound("effect/char_show"); });
}

Routine<> MessageArea::ShowMessage(std::string text, bool showEndMark) {
  Show();
  Clear();
  // The fade takes just as long, so the typing begins when the box is fully open.
  co_await WaitSeconds(FadeSeconds);
  ShowText(text, showEndMark);
}

void MessageArea::ShowText(std::string_view text, bool showEndMark) {
  Clear();
  // Set anew for each text because it captures this call's showEndMark; a callback kept from the
  // text before would follow the older choice.
  messageText->SetOnEndCallback([this, showEndMark] {
    if (showEndMark) messageEnd->Show();
  });
  messageText->durationPerChar = Defines().localization.curent().textSpeed;
  messageText->Show(text);
}

void MessageArea::Show() {
  node().SetActive(true);
  FadeTo(1, 1, Ease::OutBack);
}

void MessageArea::Hide() {
  // The node has to stay active while it fades, so it is switched off only on completion.
  FadeTo(0, ClosedHeightScale, Ease::OutQuad).OnComplete([this] { node().SetActive(false); });
}

void MessageArea::Clear() {
  messageText->Hide();
  messageEnd->Hide();
}

Tween MessageArea::FadeTo(float alpha, float heightScale, Ease ease) {
  // Stops the fade under way, so that a Show during a Hide does not leave two tweens pulling at
  // the same alpha and height.
  _fadeAnimation.Kill();
  return _fadeAnimation =
             tween()
                 .Sequence()
                 .Append(tween().Fade(*_cg, alpha, FadeSeconds).SetEase(Ease::OutQuart))
                 .Join(tween().Scale(node(), Vec3(1, heightScale, 1), FadeSeconds).SetEase(ease));
}
