/*
 * Checks which clip the AudioManager plays, and how loudly, as effects, furniture, phase music and
 * locks compete. The fixture fills the shared save data with a fresh character file, and its
 * destructor resets the SaveManager so that nothing leaks into the next test.
 */
#include "core/audio/AudioManager.h"

#include "core/save/SaveManager.h"
#include "support/EngineTest.h"

namespace {

class AudioManagerTest : public EngineTest {
protected:
  AudioManagerTest() { SaveManager::Instance().accessor(SaveFile::Chara).InitializeData(); }
  ~AudioManagerTest() override {
    SaveManager::ResetInstance();
    faults.clear();  // The clips here are only names.
  }

  std::string music() const { return audio.musicSource->clip.name(); }

  AudioManager& audio = scene.AddChild("audio").Add<AudioManager>();
};

TEST_F(AudioManagerTest, EffectsTakeTheSourcesInTurn) {
  // One sound more than there are sources wraps round: the last one replaces the first in slot 1,
  // while slot 2 still holds "2".
  for (int i = 1; i <= AudioManager::EffectSourceCount + 1; ++i) audio.PlaySound(std::to_string(i), 0.5f);
  EXPECT_EQ(audio.playingSoundSources[1]->clip.name(), std::to_string(AudioManager::EffectSourceCount + 1));
  EXPECT_EQ(audio.playingSoundSources[2]->clip.name(), "2");
  EXPECT_EQ(audio.playingSoundSources[2]->volume, 0.25f);
}

TEST_F(AudioManagerTest, TheFurnitureStartedLastIsHeardUntilThePhaseMusicReturns) {
  SaveManager::Instance().chara().AddNewCharacter(true)->SetPhase(2);
  // Starts are counted per clip: the radio was started twice, so one stop leaves it playing and
  // the second uncovers the box.
  for (const char* clip : {"radio", "box", "radio"}) audio.PlayFurnitureMusic(clip, 0.5f);
  audio.StopFurnitureMusic("radio");
  EXPECT_EQ(music(), "radio");
  EXPECT_EQ(audio.musicSource->volume, 0.4f);
  audio.StopFurnitureMusic("radio");
  EXPECT_EQ(music(), "box");
  audio.PlayPhaseMusic(Phase::Sotsugyo);
  EXPECT_EQ(music(), "music/gameMusic4");
  audio.StopFurnitureMusic("box");
  EXPECT_EQ(music(), "music/gameMusic2");
}

TEST_F(AudioManagerTest, LocksFreezeTheMusicButNotItsFades) {
  audio.PlayMusic("fever", false);
  const Lock first = audio.LockAudio();
  const Lock second = audio.LockAudio();
  // The second lock still holds, so neither the radio nor the phase music may replace the clip.
  audio.Unlock(first);
  audio.PlayFurnitureMusic("radio", 1);
  audio.PlayCurrentPhaseMusic();
  audio.FadeOutMusic(0.1f);
  Seconds(0.2f);
  EXPECT_EQ(music(), "fever");
  EXPECT_EQ(audio.musicSource->volume, 0);

  audio.Unlock(second);
  audio.PlayCurrentPhaseMusic();
  EXPECT_EQ(music(), "music/gameMusic1");
}

}  // namespace
