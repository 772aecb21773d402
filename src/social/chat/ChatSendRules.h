// The sending rules of the chat inputs (world, guild, guild-war, and the mentor room): at
// least 3 s between two sends, and a text sent a fourth time in a row blocks every send for a
// minute. One state for all the inputs of an overlay, so the pause and the count run across
// rooms.
#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace social {

class ChatSendRules {
 public:
  enum class Verdict {
    Send,      // post the text
    Pause,     // "CHAT_WARNING_1": within 3 s of the last send
    Repeated,  // "CHAT_WARNING_2": the minute after a text sent four times
    Empty,     // nothing to send (the input keeps its text)
  };
  // The toast key of a refusal; empty for Send and Empty.
  static const char* WarningKey(Verdict v);

  // The verdict on a text (marks already removed) at `now` (local time); a text counted for
  // sending (Send, or an empty text that passed the waits) moves the state.
  Verdict Check(const std::string& text, engine::DateTime now);

  const std::string& lastWord() const { return m_strChatWord; }
  int duplicateCount() const { return m_nDuplicateCount; }

 private:
  std::string m_strChatWord;                                                   // the last text sent
  int m_nDuplicateCount = 0;                                                   // sends of that text after its first
  engine::DateTime m_blockDate = engine::DateTime::FromMicros(INT64_MIN / 2);  // end of the 3 s pause
  engine::DateTime m_blockDuplicateDate = engine::DateTime::FromMicros(INT64_MIN / 2);  // end of the minute
};

}  // namespace social
