/*
 * Types a text by showing a growing prefix, its length worked out from the elapsed time on each
 * update, until Finish shows the whole text and calls onFinished once.
 */
#include "stage/story/TypeEffect.h"

#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace {
// The byte length of the first `chars` UTF-8 characters of text.
std::size_t PrefixBytes(const std::string& text, std::size_t chars) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < text.size() && n < chars; ++n) {
    // Continuation bytes stay with their lead byte, so two characters of "aéb" give 3 bytes.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}
}  // namespace

void TypeEffect::Restart(const std::string& text) {
  m_text = text;
  m_elapsed = 0;
  m_typing = !text.empty();
  Show(0);
  // An empty text has nothing to type, so it ends here.
  if (!m_typing && onFinished) onFinished();
}

void TypeEffect::Finish() {
  if (!m_typing) return;
  m_typing = false;
  if (label) label->SetText(m_text);
  if (onFinished) onFinished();
}

void TypeEffect::Update() {
  if (!m_typing) return;
  m_elapsed += engine::Time::unscaledDeltaTime();
  const std::size_t chars = static_cast<std::size_t>(m_elapsed * kCharsPerSecond);
  if (PrefixBytes(m_text, chars) >= m_text.size()) {
    Finish();
    return;
  }
  Show(chars);
}

void TypeEffect::Show(std::size_t chars) {
  if (label) label->SetText(m_text.substr(0, PrefixBytes(m_text, chars)));
}
