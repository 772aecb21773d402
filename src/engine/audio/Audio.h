// Sound: music (one piece at a time, with fade in and fade out), one-shot clips, music and
// effect volumes and mute. In the window it plays through SDL2_mixer; in headless runs it is
// silent, but every call is recorded so tests can check what would have played. Clips are
// registered by name with their encoded bytes (the asset loader supplies them); a name with
// no registered clip plays nothing and is logged once.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

struct AudioCall {
  enum class Kind { PlayMusic, StopMusic, PlayClip, MusicVolume, SoundVolume, Mute };
  Kind kind;
  std::string name;
  float value = 0.0f;  // fade seconds, volume or mute flag
  bool operator==(const AudioCall&) const = default;
};

class Audio {
 public:
  // silent: no device is opened (headless runs).
  explicit Audio(bool silent);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The audio of the running program; null when none was made.
  static Audio* Current();

  bool silent() const { return !device_; }
  void RegisterClip(const std::string& name, std::vector<unsigned char> bytes);
  bool HasClip(const std::string& name) const;

  void PlayMusic(const std::string& name, float fadeInSeconds = 0.0f, bool loop = true);
  void StopMusic(float fadeOutSeconds = 0.0f);
  const std::string& currentMusic() const { return music_; }
  void PlayClip(const std::string& name, float volume = 1.0f);

  float musicVolume() const { return musicVolume_; }
  void SetMusicVolume(float v);
  float soundVolume() const { return soundVolume_; }
  void SetSoundVolume(float v);
  bool muted() const { return muted_; }
  void SetMute(bool on);

  const std::vector<AudioCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  struct Impl;
  void Record(AudioCall::Kind k, std::string name, float v) { calls_.push_back({k, std::move(name), v}); }
  std::unique_ptr<Impl> impl_;
  bool device_ = false;
  std::string music_;
  float musicVolume_ = 1.0f, soundVolume_ = 1.0f;
  bool muted_ = false;
  std::vector<AudioCall> calls_;
  Audio* previous_ = nullptr;
};

}  // namespace engine::audio
