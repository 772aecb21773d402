/*
 * Plays music and clips through SDL_mixer from encoded bytes held by name, and logs the play,
 * stop, volume and mute calls. RegisterClip supplies the bytes; the first successful play of a
 * name turns them into a mixer object that Impl keeps for later plays. Without a device the same
 * calls still update the state and the log but reach no mixer. Each new Audio becomes Current()
 * and remembers the one before it in previous_.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/application/Log.h"

namespace engine::audio {
namespace {
Audio* g_current = nullptr;
// Maps 0..1 to the mixer's 0..128 and cuts off the fraction: 0.3 gives 38.
int Volume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}  // namespace

struct Audio::Impl {
  std::map<std::string, std::vector<unsigned char>> bytes;
  std::map<std::string, Mix_Chunk*> chunks;
  std::map<std::string, Mix_Music*> musics;
  std::set<std::string> warned;

  // Runs before the members are destroyed, so music is freed while the bytes it reads from still
  // exist.
  ~Impl() {
    for (auto& [n, c] : chunks) Mix_FreeChunk(c);
    for (auto& [n, m] : musics) Mix_FreeMusic(m);
  }
  void WarnOnce(const std::string& name, const std::string& why) {
    if (warned.insert(name).second) log::Warning("audio", "'" + name + "': " + why);
  }
};

Audio::Audio(bool silent) : impl_(std::make_unique<Impl>()), previous_(g_current) {
  g_current = this;
  if (silent) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning(std::string("audio: no audio device, running silent: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::Warning(std::string("audio: cannot open the mixer, running silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  device_ = true;
}

Audio::~Audio() {
  if (device_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  // Chunks and music must be freed while the mixer is still open, hence the explicit reset ahead
  // of Mix_CloseAudio.
  impl_.reset();
  if (device_) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (g_current == this) g_current = previous_;
}

Audio* Audio::Current() { return g_current; }

void Audio::RegisterClip(const std::string& name, std::vector<unsigned char> bytes) {
  impl_->bytes[name] = std::move(bytes);
}

bool Audio::HasClip(const std::string& name) const { return impl_->bytes.count(name) > 0; }

void Audio::PlayMusic(const std::string& name, float fade, bool loop) {
  Record(AudioCall::Kind::PlayMusic, name, fade);
  music_ = name;
  if (!device_) return;
  auto b = impl_->bytes.find(name);
  if (b == impl_->bytes.end()) {
    impl_->WarnOnce(name, "no such music");
    return;
  }
  Mix_Music*& m = impl_->musics[name];
  // The stream reads the registered bytes in place without copying them; the closing 1 has the
  // mixer free the stream.
  if (!m) m = Mix_LoadMUS_RW(SDL_RWFromConstMem(b->second.data(), static_cast<int>(b->second.size())), 1);
  if (!m) {
    impl_->WarnOnce(name, std::string("cannot be read: ") + Mix_GetError());
    return;
  }
  // Muted music still starts, at volume 0, so unmuting makes it heard partway through.
  Mix_VolumeMusic(muted_ ? 0 : Volume(musicVolume_));
  const int loops = loop ? -1 : 1;
  if (fade > 0.0f) Mix_FadeInMusic(m, loops, static_cast<int>(fade * 1000.0f));
  else Mix_PlayMusic(m, loops);
}

void Audio::StopMusic(float fade) {
  Record(AudioCall::Kind::StopMusic, music_, fade);
  music_.clear();
  if (!device_) return;
  if (fade > 0.0f) Mix_FadeOutMusic(static_cast<int>(fade * 1000.0f));
  else Mix_HaltMusic();
}

void Audio::PlayClip(const std::string& name, float volume) {
  Record(AudioCall::Kind::PlayClip, name, volume);
  // A clip played while muted is dropped, not delayed.
  if (!device_ || muted_) return;
  auto b = impl_->bytes.find(name);
  if (b == impl_->bytes.end()) {
    impl_->WarnOnce(name, "no such clip");
    return;
  }
  Mix_Chunk*& c = impl_->chunks[name];
  if (!c) c = Mix_LoadWAV_RW(SDL_RWFromConstMem(b->second.data(), static_cast<int>(b->second.size())), 1);
  if (!c) {
    impl_->WarnOnce(name, std::string("cannot be read: ") + Mix_GetError());
    return;
  }
  // The volume belongs to the shared chunk, so copies already sounding change too. A volume of 0.5
  // with soundVolume_ at 0.5 gives 0.25, which is 32 for the mixer.
  Mix_VolumeChunk(c, Volume(volume * soundVolume_));
  Mix_PlayChannel(-1, c, 0);
}

void Audio::SetMusicVolume(float v) {
  musicVolume_ = std::clamp(v, 0.0f, 1.0f);
  Record(AudioCall::Kind::MusicVolume, {}, musicVolume_);
  if (device_ && !muted_) Mix_VolumeMusic(Volume(musicVolume_));
}

// Takes effect at the next PlayClip; clips already sounding keep their volume.
void Audio::SetSoundVolume(float v) {
  soundVolume_ = std::clamp(v, 0.0f, 1.0f);
  Record(AudioCall::Kind::SoundVolume, {}, soundVolume_);
}

void Audio::SetMute(bool on) {
  muted_ = on;
  Record(AudioCall::Kind::Mute, {}, on ? 1.0f : 0.0f);
  if (!device_) return;
  Mix_VolumeMusic(on ? 0 : Volume(musicVolume_));
  if (on) Mix_HaltChannel(-1);
}

}  // namespace engine::audio
