#include "activities/events/CandyFukidashiGenerator.h"

#include "activities/events/QorvEventManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "room/Room.h"
#include "room/coin/CoinGenerator.h"

void CandyFukidashi::Setup(int amount, Main& main, Character& carrier) {
  _main = main;
  acquireValue = amount;
  tapSound = AudioManager::coin;
  IconFukidashi::Setup(*main.mainCam, carrier);
}

/// The candy goes to the event held at the moment of the tap. A bubble left over from an event that has
/// ended, with none held now, pops for nothing: there is no event to count it for.
void CandyFukidashi::OnTappedInner() {
  const int eventId = Mgr::Event().currentEventId();
  if (eventId == QorvEventManager::NoEvent) {
    Log::Info("no event is held now; the candy counts for none");
    return;
  }
  Mgr::Save().play().mission.AddSizeOfCandies(eventId, acquireValue);
  Mgr::Save().Save(SaveFile::Play, SaveFile::InPlay);
}

void CandyFukidashi::PlayAnimationInner() {
  tween().Punch(node(), 0.3f, 0.3f);
}

void CandyFukidashi::OnCharacterDestroy() {}

float CandyFukidashiGenerator::GetNextGenTime() const {
  return secsPerCoin * Random::Range(0.7f, 1.3f);
}

void CandyFukidashiGenerator::OnUpdate(const PlayData&, const InPlayData&) {
  if (!node().isActiveInHierarchy() || !evInfo) return;
  const auto& characters = main->room->chara->characters;
  const auto carrying =
      std::ranges::count_if(characters, [](const Handle<Character>& pal) { return pal->hasIcon; });
  if (carrying >= maxCoinSize) return _timer.Reset();
  if (_timer.isEnabled) {
    if (!_timer.isFired()) return;
    CreateCandy();
  }
  _timer.SetSeconds(GetNextGenTime());
}

void CandyFukidashiGenerator::CreateCandy() {
  const Handle<Character> carrier = CoinGenerator::ChooseCharacter(*main);
  if (!carrier) return;
  auto& bubble = carrier->serifPosition().AddChild("candy").Add<CandyFukidashi>();
  bubble.Setup(1, *main, *carrier);
  bubble.ChangeSprite(evInfo->candySprite);
  bubble.Show();
  carrier->SetCoinFukidashi(bubble);
}
