/*
 * Drives the pet's idle remarks as a small state machine. On an update it either waits for the
 * current line to be read, arms the pause timer, or, once that has fired, begins a new line. Every
 * talk ends in Finish, which hides the line and sends the pet walking again, whether the line was
 * read, the state was left or the manager was reset.
 */
#include "pet/speech/CharaTweetManager.h"

#include "core/defines/DefineManager.h"
#include "flow/main/Main.h"
#include "flow/state/State.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/SerifWindow.h"
#include "room/Room.h"

namespace {

constexpr float MeanPauseSeconds = 10, PauseSpread = 0.5f;
constexpr float ReadingSeconds = 3;

std::vector<std::string> TweetsOf(const Character& pet) {
  std::vector<std::string> tweets;
  for (const int vorlaId : pet.data->vorlaIds()) {
    // A word that the tables do not hold, or one without a tweet for this type of pet, adds
    // nothing, so the list may come out empty.
    const Vorla* vorla = Defines().FindVorla(vorlaId);
    const std::string tweet = vorla ? vorla->GetTweet(pet.info->type).value_or("") : "";
    if (!tweet.empty()) tweets.push_back(tweet);
  }
  return tweets;
}

}  // namespace

void CharaTweetManager::Reset() {
  _tweetTimer.Reset();
  Finish();
}

void CharaTweetManager::OnUpdate(Vorlapet::State& state) {
  if (_isTalking) {
    FinishWhenRead();
  } else if (!_tweetTimer.isEnabled) {
    _tweetTimer.SetSecondsWithError(MeanPauseSeconds, PauseSpread);
  } else if (_tweetTimer.isFired()) {
    // Reset before Begin, which may find no pet or no tweets; the next update then arms a new
    // pause instead of trying again at once.
    _tweetTimer.Reset();
    Begin(state.main());
  }
}

void CharaTweetManager::OnExit(Vorlapet::State&) {
  Finish();
}

void CharaTweetManager::Begin(Main& main) {
  const Handle<Character> pet = main.room->chara->target;
  if (!pet || !pet->data) return;
  const std::vector<std::string> tweets = TweetsOf(*pet);
  if (tweets.empty()) return;

  pet->StopMeetEvent();
  pet->SetTalking();
  _currentSerif = main.ShowSerif(*pet, Random::Pick(tweets));
  _talkingChara = pet;
  _isTalking = true;
}

void CharaTweetManager::FinishWhenRead() {
  if (!_currentSerif->isEnd()) return;
  // The reading time counts from the end of the line, not from its start, and is armed once; later
  // updates let it run.
  if (!_tweetFinishTimer.isEnabled) _tweetFinishTimer.SetSeconds(ReadingSeconds);
  if (_tweetFinishTimer.isFired()) Finish();
}

void CharaTweetManager::Finish() {
  _tweetFinishTimer.Reset();
  // With nobody talking the work ends here, so a Reset or OnExit during a pause does not set a pet
  // walking.
  if (!std::exchange(_isTalking, false)) return;
  if (_currentSerif) _currentSerif->Hide();
  if (_talkingChara) _talkingChara->SetWalkingRandomly();
}
