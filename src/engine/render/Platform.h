// Everything the client needs around the engine to show itself and take input: the display
// (headless image or window), the input system wired to it, and the audio (silent when
// headless). main() makes one; screen tests make one with the headless display.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace engine::render {

class Platform {
 public:
  Platform(Engine& engine, DisplayOptions options)
      : input_(std::make_unique<input::InputSystem>(engine)),
        display_(std::make_unique<Display>(engine, options)),
        audio_(std::make_unique<audio::Audio>(options.headless || display_->headless())) {
    display_->ConnectInput(input_.get());
  }

  Display& display() { return *display_; }
  input::InputSystem& input() { return *input_; }
  audio::Audio& audio() { return *audio_; }

 private:
  std::unique_ptr<input::InputSystem> input_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<audio::Audio> audio_;
};

}  // namespace engine::render
