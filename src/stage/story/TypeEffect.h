// The typing effect of the story players' text labels: the line appears a few characters at
// a time on real time (so it types in a paused battle too); a tap finishes it at once, and the
// end calls onFinished (the players' next-line mark).
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}

class TypeEffect : public engine::Component {
  ENGINE_COMPONENT(TypeEffect, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TypeEffect>&) {}
  static constexpr float kCharsPerSecond = 40.0f;

  engine::ui::Label* label = nullptr;
  std::function<void()> onFinished;

  // Starts typing the text from its first character.
  void Restart(const std::string& text);
  void Finish();
  bool isActive() const { return m_typing; }
  const std::string& fullText() const { return m_text; }

 protected:
  void Update() override;

 private:
  void Show(std::size_t chars);
  std::string m_text;
  float m_elapsed = 0;
  bool m_typing = false;
};
