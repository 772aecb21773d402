// The sound manager: music switches and fades, the same track not restarted, effects off with
// haptics, and skill clips loaded once.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/assets/CSoundManager.h"
#include "core/base/CoreHooks.h"
#include "engine/application/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/settings/StoredSettings.h"
#include "support/GlobalState.h"

using engine::audio::Audio;
using engine::audio::AudioCall;

namespace {

// The fixture puts a real engine and a recording Audio around the CSoundManager singleton and
// replaces clip loading with a hook. The hook counts each request in loads and reports failure for
// names held in missing, so a test steers loading by filling that set. Tests call the manager,
// then read the outcome from the recorded audio calls, the stored settings or the music source.
// Time moves only through Frames, so fades advance in steps of 0.1 seconds.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() : engine_(std::make_unique<engine::Engine>()), audio_(true) {
    // The hook captures this, so it must not be called once the fixture is gone.
    CoreHooks::Current().loadClip = [this](const std::string& name, ASSETPATH) {
      ++loads[name];
      return !missing.count(name);
    };
  }
  ~SoundTest() override {
    // The engine goes while audio_, loads and missing still exist, since members are destroyed
    // only after this body; the global reset follows it.
    engine_.reset();
    testsupport::ResetGlobalState();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(0.1);
  }
  int Count(AudioCall::Kind kind, const std::string& name) const {
    int n = 0;
    for (const AudioCall& c : audio_.calls()) n += c.kind == kind && c.name == name;
    return n;
  }
  std::unique_ptr<engine::Engine> engine_;
  Audio audio_;
  std::map<std::string, int> loads;
  std::set<std::string> missing;
};

TEST_F(SoundTest, MusicOffRemembersTrackAndTurningOnPlaysItAtFullVolume) {
  // The stored flag is the reverse of SetBGM's argument: 1 makes IsBGM false, and SetBGM(true)
  // leaves 0.
  engine::StoredSettings::Current().SetInt("MUTE_BGM", 1);
  CSoundManager& sound = CSoundManager::Instance();
  EXPECT_FALSE(sound.IsBGM());
  sound.PlayBGM("Main_Bgm", true);
  EXPECT_EQ(sound.CurrentBGMName(), "Main_Bgm");
  EXPECT_EQ(Count(AudioCall::Kind::PlayMusic, "Main_Bgm"), 0);
  sound.SetBGM(true, false);
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("MUTE_BGM", -1), 0);
  ASSERT_NE(sound.MusicSource(), nullptr);
  EXPECT_TRUE(sound.MusicSource()->loop);
  EXPECT_FLOAT_EQ(sound.MusicSource()->volume(), 0.7f);  // silent source: no fade
  EXPECT_EQ(audio_.currentMusic(), "Main_Bgm");
}

TEST_F(SoundTest, SameTrackIsNotRestartedAndANewTrackFadesIn) {
  CSoundManager& sound = CSoundManager::Instance();
  sound.PlayBGM("Main_Bgm", true);
  sound.PlayBGM("Main_Bgm", true);
  EXPECT_EQ(Count(AudioCall::Kind::PlayMusic, "Main_Bgm"), 1);
  sound.PlayBGM("Battle_Bgm", true);
  // The new track starts at zero and gains 0.1 per frame: 0.3 after three frames, then the limit
  // of 0.7. The ten further frames run past that point to show that the volume stays there.
  EXPECT_FLOAT_EQ(sound.MusicSource()->volume(), 0.0f);
  Frames(3);
  EXPECT_NEAR(sound.MusicSource()->volume(), 0.3f, 1e-5f);
  Frames(10);
  EXPECT_FLOAT_EQ(sound.MusicSource()->volume(), 0.7f);
  EXPECT_EQ(audio_.currentMusic(), "Battle_Bgm");
  // A missing track changes nothing but the remembered name.
  missing.insert("Nope");
  sound.PlayBGM("Nope", true);
  EXPECT_EQ(audio_.currentMusic(), "Battle_Bgm");
  EXPECT_EQ(sound.CurrentBGMName(), "Nope");
}

TEST_F(SoundTest, StopFadesOutAndStops) {
  CSoundManager& sound = CSoundManager::Instance();
  sound.PlayBGM("Main_Bgm", true);
  sound.SetBGM(false, false);
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("MUTE_BGM", -1), 1);
  // The two checks bracket the end of the fade: music still plays after four frames and has
  // stopped by the ninth.
  Frames(4);
  EXPECT_TRUE(sound.MusicSource()->isPlaying());
  Frames(5);
  EXPECT_FALSE(sound.MusicSource()->isPlaying());
  EXPECT_FLOAT_EQ(sound.MusicSource()->volume(), 0.0f);
}

TEST_F(SoundTest, EffectsOffStillAsksForHapticsButPlaysNothing) {
  int haptics = 0;
  CoreHooks::Current().onButtonHaptic = [&] { ++haptics; };
  CSoundManager& sound = CSoundManager::Instance();
  sound.LoadSound();
  sound.PlayUISound(UISound::CLICK, true);
  EXPECT_EQ(Count(AudioCall::Kind::PlayClip, "UI_Main"), 1);
  sound.SetSFX(false);
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("MUTE_SFX", -1), 1);
  EXPECT_FLOAT_EQ(audio_.soundVolume(), 0.0f);
  // The second argument asks for the haptic. The two CLICK calls, one before and one after muting,
  // make 2; ALERT leaves the argument out and adds none.
  sound.PlayUISound(UISound::CLICK, true);
  sound.PlayUISound(UISound::ALERT);
  EXPECT_EQ(haptics, 2);
  EXPECT_EQ(Count(AudioCall::Kind::PlayClip, "UI_Main"), 1);
  EXPECT_EQ(Count(AudioCall::Kind::PlayClip, "Sfx_Notice"), 0);
}

TEST_F(SoundTest, MissingClipsPlayNothingAndSkillClipsLoadOnce) {
  // The name must be in the set before LoadSound, because the hook answers at the moment it is
  // called.
  missing.insert("Sfx_Win");
  CSoundManager& sound = CSoundManager::Instance();
  sound.LoadSound();
  sound.PlayUISound(UISound::BATTLE_WIN);
  EXPECT_EQ(Count(AudioCall::Kind::PlayClip, "Sfx_Win"), 0);
  auto* source = engine::GameObject::Create("Unit")->AddComponent<SoundSource>();
  sound.PlaySFX(source, SFXSound::CRITICAL);
  EXPECT_EQ(Count(AudioCall::Kind::PlayClip, "Sfx_Critical_impact"), 1);
  sound.SetSkillSound("Skill_Fire");
  sound.SetSkillSound("Skill_Fire");
  sound.SetSkillSound("");
  EXPECT_EQ(loads["Skill_Fire"], 1);
  sound.PlaySkillSFX(source, "Skill_Fire");
  // The hook would report this clip as loadable, so the silence shows that playing does not load a
  // skill clip on demand.
  sound.PlaySkillSFX(source, "Skill_Ice");  // not preloaded
  EXPECT_EQ(Count(AudioCall::Kind::PlayClip, "Skill_Fire"), 1);
  EXPECT_EQ(Count(AudioCall::Kind::PlayClip, "Skill_Ice"), 0);
}

}  // namespace
