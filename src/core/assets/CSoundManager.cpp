/*
 * Plays the background music, interface sounds and effects, and keeps the two mute settings.
 * LoadClip registers a clip's bytes with Audio under its name, and the maps hold that name, or an
 * empty string when the clip was not found. The music runs through one SoundSource whose volume is
 * moved by a single fade routine at a time. LoadSound and SetSkillSound must fill the maps before
 * the matching play calls can sound.
 */
#include "core/assets/CSoundManager.h"

#include "core/assets/CAssetBundleManager.h"
#include "core/base/CoreHooks.h"
#include "engine/audio/Audio.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"

using engine::audio::Audio;

namespace {
engine::assets::AssetKind KindOf(ASSETPATH) { return engine::assets::AssetKind::Sound; }
}  // namespace

// The volume is kept for the next Play; only music that is playing changes at once. A clip already
// handed to PlayClip keeps the volume it started with.
void SoundSource::SetVolume(float v) {
  volume_ = v;
  if (isMusic && playing_)
    if (Audio* a = Audio::Current()) a->SetMusicVolume(v);
}

// An empty clip leaves the source not playing. Without an Audio the source still counts as
// playing, though nothing sounds.
void SoundSource::Play() {
  playing_ = !clip.empty();
  if (!playing_) return;
  Audio* a = Audio::Current();
  if (!a) return;
  if (isMusic) {
    // The volume is set before the track starts, so it does not begin at the level left by the
    // last one.
    a->SetMusicVolume(volume_);
    a->PlayMusic(clip, 0.0f, loop);
  } else {
    a->PlayClip(clip, volume_);
  }
}

// Stops the audio of music only; for other sources just the playing mark is cleared, and clips
// already started run on.
void SoundSource::Stop() {
  if (isMusic && playing_)
    if (Audio* a = Audio::Current()) a->StopMusic(0.0f);
  playing_ = false;
}

void SoundSource::PlayOneShot(const std::string& clipName) {
  if (clipName.empty()) return;
  if (Audio* a = Audio::Current()) a->PlayClip(clipName, volume_);
}

// Returns the name when the clip was found and an empty string otherwise. A loadClip hook, when
// set, decides this alone and nothing is registered with Audio.
std::string CSoundManager::LoadClip(const std::string& name, ASSETPATH kind) {
  if (const auto& load = CoreHooks::Current().loadClip) return load(name, kind) ? name : std::string();
  auto asset = CAssetBundleManager::Instance().Load(name, KindOf(kind), kind);
  if (!asset) return {};
  if (Audio* a = Audio::Current())
    a->RegisterClip(name, std::vector<unsigned char>(asset->bytes.begin(), asset->bytes.end()));
  return name;
}

void CSoundManager::Awake() {
  CSingletonGameObj::Awake();
  SetOption();
}

void CSoundManager::SetOption() {
  auto& s = engine::StoredSettings::Current();
  // The stored values say "muted" while the fields say "on": 1 turns the sound off, and a missing
  // key reads as 0, so sound is on by default.
  m_isBGM = s.GetInt("MUTE_BGM", 0) != 1;
  m_isSFX = s.GetInt("MUTE_SFX", 0) != 1;
  if (Audio* a = Audio::Current()) a->SetSoundVolume(m_isSFX ? 1.0f : 0.0f);
}

void CSoundManager::LoadSound() {
  m_dicUIAudioClip.clear();
  m_dicSFXAudioClip.clear();
  // The index serves as the enum value, so the names in kUISoundClips and kSFXSoundClips must stay
  // in the order of their enums.
  for (std::size_t i = 0; i < kUISoundClips.size(); ++i)
    m_dicUIAudioClip[static_cast<UISound>(i)] = LoadClip(kUISoundClips[i], ASSETPATH::SOUND_UI);
  for (std::size_t i = 0; i < kSFXSoundClips.size(); ++i)
    m_dicSFXAudioClip[static_cast<SFXSound>(i)] = LoadClip(kSFXSoundClips[i], ASSETPATH::SOUND_SFX);
}

// Looks the source up again when the kept reference reads null. With make false it may return
// null, which the callers must check.
SoundSource* CSoundManager::Source(bool make) {
  if (SoundSource* s = m_source.Get()) return s;
  SoundSource* s = GetComponent<SoundSource>();
  if (!s && make) s = gameObject().AddComponent<SoundSource>();
  if (s) s->isMusic = true;
  m_source = s;
  return s;
}

void CSoundManager::StopFades() {
  StopRoutine(m_fade);
  m_fade = {};
}

void CSoundManager::PlayBGM(const std::string& strAudioName, bool isLoop) {
  // The name is kept even while music is muted, so that SetBGM can start this track when music is
  // turned on.
  m_strBGM = strAudioName;
  if (!m_isBGM) return;
  const std::string clip = LoadClip(strAudioName, ASSETPATH::SOUND_BGM);
  if (clip.empty()) return;
  SoundSource* src = Source(true);
  if (src->isPlaying()) {
    if (src->clip == clip) return;  // the same track goes on untouched
    // A running fade must end before the switch: a FadeOut left going would lower the new track's
    // volume and stop it.
    StopFades();
    src->loop = isLoop;
    src->Stop();
    src->clip = clip;
    src->Play();
    m_fade = StartRoutine(FadeIn());
    return;
  }
  src->SetVolume(m_fBGMVolume);
  src->loop = isLoop;
  src->Stop();
  src->clip = clip;
  src->Play();
}

engine::Routine CSoundManager::FadeIn() {
  SoundSource* src = Source(false);
  if (!src) co_return;
  src->SetVolume(0.0f);
  while (true) {
    co_await engine::NextFrame();
    // The source is fetched anew after each wait, as it may have been destroyed in the meantime.
    src = Source(false);
    if (!src) co_return;
    const float v = src->volume() + engine::Time::deltaTime();
    if (v >= m_fBGMVolume) {
      src->SetVolume(m_fBGMVolume);
      co_return;
    }
    src->SetVolume(v);
  }
}

// Starts from the present volume, so a fade begun halfway through another goes on without a jump.
// The source is stopped only once the volume has reached 0.
engine::Routine CSoundManager::FadeOut() {
  while (true) {
    SoundSource* src = Source(false);
    if (!src) co_return;
    if (src->volume() <= 0.0f) break;
    co_await engine::NextFrame();
    src = Source(false);
    if (!src) co_return;
    const float v = src->volume() - engine::Time::deltaTime();
    src->SetVolume(v > 0.0f ? v : 0.0f);
  }
  if (SoundSource* src = Source(false)) {
    src->SetVolume(0.0f);
    src->Stop();
  }
}

// Dips the music to silence and back without stopping it, so the same track plays on underneath.
engine::Routine CSoundManager::FadeOutIn() {
  SoundSource* src = Source(false);
  if (!src) co_return;
  while (src->volume() > 0.0f) {
    co_await engine::NextFrame();
    if (!(src = Source(false))) co_return;
    const float v = src->volume() - engine::Time::deltaTime();
    src->SetVolume(v > 0.0f ? v : 0.0f);
  }
  while (true) {
    co_await engine::NextFrame();
    if (!(src = Source(false))) co_return;
    const float v = src->volume() + engine::Time::deltaTime();
    if (v >= m_fBGMVolume) {
      src->SetVolume(m_fBGMVolume);
      co_return;
    }
    src->SetVolume(v);
  }
}

void CSoundManager::StopBGM() {
  if (!Source(false)) return;
  StopFades();
  m_fade = StartRoutine(FadeOut());
}

void CSoundManager::StopBGMForce() {
  SoundSource* src = Source(false);
  if (!src) return;
  // The fade goes first; otherwise its next step would write the volume again after the stop.
  StopFades();
  src->SetVolume(0.0f);
  src->Stop();
}

void CSoundManager::BGMFadeOutIn() {
  if (!Source(false)) return;
  StopFades();
  m_fade = StartRoutine(FadeOutIn());
}

void CSoundManager::SetBGM(bool isTrue, bool isForce) {
  auto& s = engine::StoredSettings::Current();
  if (isTrue) {
    // The flag must be set before PlayBGM, which returns early while music is off.
    m_isBGM = true;
    s.SetInt("MUTE_BGM", 0);
    PlayBGM(m_strBGM, true);
  } else {
    m_isBGM = false;
    if (isForce) StopBGMForce();
    else StopBGM();
    s.SetInt("MUTE_BGM", 1);
  }
}

void CSoundManager::SetSFX(bool isTrue) {
  m_isSFX = isTrue;
  if (Audio* a = Audio::Current()) a->SetSoundVolume(isTrue ? 1.0f : 0.0f);
  engine::StoredSettings::Current().SetInt("MUTE_SFX", isTrue ? 0 : 1);
}

void CSoundManager::PlayUISound(UISound sound, bool isHaptic) {
  const auto& onButtonHaptic = CoreHooks::Current().onButtonHaptic;
  // The haptic call comes before the mute test, so buttons still give it with sound effects off.
  if ((sound == UISound::CLICK || sound == UISound::CLOSE) && isHaptic && onButtonHaptic) onButtonHaptic();
  if (!m_isSFX) return;
  auto it = m_dicUIAudioClip.find(sound);
  if (it == m_dicUIAudioClip.end() || it->second.empty()) return;
  if (Audio* a = Audio::Current()) a->PlayClip(it->second, a->soundVolume());
}

void CSoundManager::PlaySFX(SoundSource* audioSource, SFXSound sound, bool isLoop) {
  if (!m_isSFX || !audioSource) return;
  auto it = m_dicSFXAudioClip.find(sound);
  if (it == m_dicSFXAudioClip.end() || it->second.empty()) return;
  if (!isLoop) {
    audioSource->PlayOneShot(it->second);
    return;
  }
  // A looped sound takes over the source's own clip and loop flag, so that it can be stopped
  // later; a one-shot leaves both as they are.
  audioSource->loop = true;
  audioSource->Stop();
  audioSource->clip = it->second;
  audioSource->Play();
}

void CSoundManager::PlaySFX(SFXSound sound, engine::Vec3) {
  if (!m_isSFX) return;
  auto it = m_dicSFXAudioClip.find(sound);
  if (it == m_dicSFXAudioClip.end() || it->second.empty()) return;
  if (Audio* a = Audio::Current()) a->PlayClip(it->second, 1.0f);
}

void CSoundManager::SetSkillSound(const std::string& strSound) {
  if (strSound.empty() || m_dicSkillAudioClip.count(strSound)) return;
  ++m_nSkillLoads;
  // A failed load is stored too, as an empty name, so a missing clip is looked up once and not on
  // every call.
  m_dicSkillAudioClip[strSound] = LoadClip(strSound, ASSETPATH::SOUND_SKILL);
}

// Loads nothing itself: a sound not given to SetSkillSound before stays silent.
void CSoundManager::PlaySkillSFX(SoundSource* audioSource, const std::string& strSound) {
  if (!m_isSFX || strSound.empty() || !audioSource) return;
  auto it = m_dicSkillAudioClip.find(strSound);
  if (it == m_dicSkillAudioClip.end() || it->second.empty()) return;
  audioSource->PlayOneShot(it->second);
}
