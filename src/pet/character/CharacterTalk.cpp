// How characters meet each other, and what they say of their own accord.

#include "core/defines/DefineManager.h"
#include "engine/tween/Tweener.h"
#include "pet/character/Character.h"
#include "pet/speech/SerifCanvas.h"

namespace {

constexpr float BowSeconds = 2;
constexpr float RemarkSeconds = 1.6f;
constexpr float WelcomeSeconds = 4;
constexpr float CoinLineSeconds = 2.5f;

}  // namespace

void Character::Meet(Character& other) {
  // This character's own state is checked by OnTriggerEnter before it calls. An icon on either
  // side rules a meeting out, as the coin line needs its carrier for itself.
  if (other.isBusy() || hasIcon || other.hasIcon || _meetEvent.isPlaying()) return;

  // Both are marked before a way is picked. EndConversation frees only characters in Talk or Meet,
  // so a way that starts no sequence has to change both states itself.
  current = other.current = CharaState::Meet;
  static constexpr std::array Ways = {&Character::Chase, &Character::Greeting, &Character::TakeFreeTalk,
                                      &Character::Escape};
  (this->*Random::Pick(Ways))(other);
}

void Character::Chase(Character& other) {
  const Vec3 ahead = other.node().position();
  // The goal lies beyond the other, on the line through both. From x = 0 towards a partner at x =
  // 1 it is 1 + 2 * (1 - 0) = 3, so the partner runs ahead and this one follows.
  const Vec3 goal = ahead + 2.0f * (ahead - node().position());
  SetRunning(goal);
  other.SetRunning(goal);
}

void Character::Greeting(Character& other) {
  StartActionAnimation();
  BeginMeetEvent(other)
      .AppendInterval(BowSeconds)
      .AppendCallback([partner = Handle(other)] {
        if (partner) partner->StartActionAnimation();
      })
      .AppendInterval(BowSeconds);
}

/// This one names a word that the other has eaten, and the other says what it thought of it.
void Character::TakeFreeTalk(Character& other) {
  const std::span<const int> eaten = other.data->vorlaIds();
  const Vorla* vorla = eaten.empty() ? nullptr : Defines().FindVorla(Random::Pick(eaten));
  // No sequence has begun yet whose end would free the two, so it is done by hand.
  if (!vorla) {
    ResetRunning();
    other.ResetRunning();
    return;
  }

  // The sequence has to begin before Say: starting it kills the previous one, whose callback would
  // close the new bubble and end the talk. Without a reaction it lasts 1.6 seconds, with one 3.2.
  const Tween talk = BeginMeetEvent(other).AppendInterval(RemarkSeconds);
  Say(vorla->word());
  const QorvReaction* reaction = Defines().FindReaction(vorla->vorlaId, other.info->type);
  if (!reaction) return;
  talk.AppendCallback([this, partner = Handle(other), reaction] {
        // They stand so close that two bubbles would cover each other.
        if (_bubble) _bubble->Hide();
        if (partner) partner->Say(reaction->reactionSerif());
      })
      .AppendInterval(RemarkSeconds);
}

void Character::Escape(Character& other) {
  EscapeSelf(other.node());
  other.EscapeSelf(node());
}

void Character::WelcomeTalk(const std::string& text) {
  BeginMeetEvent({}).AppendInterval(WelcomeSeconds);
  Say(text);
}

/// However the sequence ends, it leaves nobody standing and no bubble open.
Tween Character::BeginMeetEvent(Handle<Character> partner) {
  // Killed before the new one is made, so that the old partner is released and the old bubble
  // closed first.
  _meetEvent.Kill();
  return _meetEvent = tween().Sequence().OnKill([this, partner] {
    EndConversation();
    if (partner) partner->EndConversation();
  });
}

void Character::Say(const std::string& text) {
  SetTalking();
  if (_bubble) _bubble->Hide();
  _bubble = serifManager->Show(text, serifPosition());
}

void Character::EndConversation() {
  if (const Handle<SerifWindow> bubble = std::exchange(_bubble, {})) bubble->Hide();
  // A character that has meanwhile been sent running, for example by a stroke, keeps its new
  // course.
  if (current == CharaState::Talk || current == CharaState::Meet) ResetRunning();
}

void Character::StopMeetEvent() {
  _meetEvent.Kill();
  _coinTapEvent.Kill();
}

void Character::SetCoinFukidashi(Handle<IconFukidashi> bubble) {
  iconFukidashi = bubble;
  hasIcon = true;
}

Tween Character::PlayCoinAnimation(Action onComplete) {
  _meetEvent.Kill();
  Say(info->tapCoin());
  // The clean-up hangs on the kill, so it also runs when StopMeetEvent cuts the line short. While
  // onComplete runs, hasIcon and iconFukidashi are still set; they are cleared after it.
  return _coinTapEvent = tween().Sequence().AppendInterval(CoinLineSeconds).OnKill([this, onComplete] {
    EndConversation();
    SetWalkingRandomly();
    if (onComplete) onComplete();
    hasIcon = false;
    iconFukidashi = {};
  });
}
