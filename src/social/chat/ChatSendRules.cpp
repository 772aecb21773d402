/*
 * Check weighs a text against two wait ends and the previous text, moving that state as it
 * answers, and WarningKey names the toast for a refusal.
 */
#include "social/chat/ChatSendRules.h"

namespace social {

const char* ChatSendRules::WarningKey(Verdict v) {
  switch (v) {
    case Verdict::Pause: return "CHAT_WARNING_1";
    case Verdict::Repeated: return "CHAT_WARNING_2";
    default: return "";
  }
}

ChatSendRules::Verdict ChatSendRules::Check(const std::string& text, engine::DateTime now) {
  // A wait lasts while its end is now or later.
  if (m_blockDuplicateDate >= now) return Verdict::Repeated;
  if (m_blockDate >= now) return Verdict::Pause;
  if (text.empty()) return Verdict::Empty;
  if (text == m_strChatWord) {
    ++m_nDuplicateCount;
    // The second and third sends leave counts of 1 and 2; the fourth reaches 3, still goes out,
    // and starts the minute.
    if (m_nDuplicateCount >= 3) {
      m_blockDuplicateDate = now.AddWholeSeconds(60);
      m_nDuplicateCount = 0;
    } else {
      m_blockDate = now.AddWholeSeconds(3);
    }
  } else {
    m_strChatWord = text;
    m_nDuplicateCount = 0;
    m_blockDate = now.AddWholeSeconds(3);
  }
  return Verdict::Send;
}

}  // namespace social
