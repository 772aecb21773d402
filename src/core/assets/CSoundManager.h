// Everything the client sounds: one music track at a time with fades on the manager's own
// source, interface sounds by UISound, battle sounds by SFXSound on the caller's source, and
// skill clips preloaded by name. The music and effect switches are stored settings
// ("MUTE_BGM", "MUTE_SFX": 1 = muted) respected by every play call.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/assets/ASSETPATH.h"
#include "core/assets/UISound.h"
#include "core/base/CSingletonGameObj.h"
#include "engine/objects/Math.h"

// A sound source on a scene object: the clip it holds, looping, volume and whether it plays.
// The music source drives the platform's music channel; other sources play one-shots.
class SoundSource : public engine::Component {
  ENGINE_COMPONENT(SoundSource, engine::Component)
 public:
  std::string clip;
  bool loop = false;
  bool isMusic = false;
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool isPlaying() const { return playing_; }
  void Play();
  void Stop();
  void PlayOneShot(const std::string& clipName);

 private:
  float volume_ = 1.0f;
  bool playing_ = false;
};

class CSoundManager : public CSingletonGameObj<CSoundManager> {
  ENGINE_COMPONENT(CSoundManager, CSingletonGameObj<CSoundManager>)
 public:
  // Clips come from the asset store, or from CoreHooks::loadClip when a test gives one; a
  // click or close sound with haptics calls CoreHooks::onButtonHaptic.

  void SetOption();
  void LoadSound();
  void PlayBGM(const std::string& strAudioName, bool isLoop);
  void StopBGM();
  void StopBGMForce();
  void SetBGM(bool isTrue, bool isForce);
  void SetSFX(bool isTrue);
  void PlayUISound(UISound sound, bool isHaptic = false);
  void PlaySFX(SoundSource* audioSource, SFXSound sound, bool isLoop = false);
  void PlaySFX(SFXSound sound, engine::Vec3 position);
  void SetSkillSound(const std::string& strSound);
  void InitSkillSound() { m_dicSkillAudioClip.clear(); }
  void PlaySkillSFX(SoundSource* audioSource, const std::string& strSound);
  void BGMFadeOutIn();

  bool IsBGM() const { return m_isBGM; }
  bool IsSFX() const { return m_isSFX; }
  const std::string& CurrentBGMName() const { return m_strBGM; }
  float BGMVolume() const { return m_fBGMVolume; }
  SoundSource* MusicSource() const { return m_source.Get(); }
  int SkillClipLoads() const { return m_nSkillLoads; }

 protected:
  void Awake() override;

 private:
  engine::Routine FadeIn();
  engine::Routine FadeOut();
  engine::Routine FadeOutIn();
  void StopFades();
  SoundSource* Source(bool make);
  // The clip's name when it could be loaded, else empty (plays nothing).
  static std::string LoadClip(const std::string& name, ASSETPATH kind);

  std::map<std::string, std::string> m_dicSkillAudioClip;  // name -> clip ("" when missing)
  std::map<UISound, std::string> m_dicUIAudioClip;
  std::map<SFXSound, std::string> m_dicSFXAudioClip;
  bool m_isBGM = true;
  bool m_isSFX = true;
  std::string m_strBGM;  // the last track asked for, even while music is off
  float m_fBGMVolume = 0.7f;
  engine::Ref<SoundSource> m_source;
  engine::RoutineHandle m_fade;
  int m_nSkillLoads = 0;  // skill clips loaded so far (each name once)
};
