// A cell's touch told apart as a player means it: a press released within the hold time is a
// short touch, a press held past it is a long touch (fired once, while still held), and a drag
// is neither. The cell feeds it its press, release, drag and frame time.
#pragma once

namespace gameui {

class PressHold {
 public:
  explicit PressHold(float holdSeconds) : m_holdSeconds(holdSeconds) {}

  void Press() {
    m_held = 0.0f;
    m_pressed = true;
  }
  // True when the release ends a short touch.
  bool Release() {
    const bool shortTouch = m_pressed;
    m_pressed = false;
    return shortTouch;
  }
  void Cancel() {
    m_pressed = false;
    m_held = 0.0f;
  }
  // True in the frame the press has been held past the hold time.
  bool Tick(float deltaSeconds) {
    if (!m_pressed) return false;
    m_held += deltaSeconds;
    if (m_held <= m_holdSeconds) return false;
    m_pressed = false;
    return true;
  }
  bool pressed() const { return m_pressed; }

 private:
  float m_holdSeconds;
  float m_held = 0.0f;
  bool m_pressed = false;
};

}  // namespace gameui
