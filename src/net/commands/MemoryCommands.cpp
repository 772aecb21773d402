/*
 * Builds the memory lobby's request and reads the lobbies' counts into structs. Both readers check
 * one key at a time and return at the first bad one, so the caller gets either a full struct or an
 * error, never a half-filled result.
 */
#include "net/commands/MemoryCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::memory {

std::string StoryMainText() { return CommandText("story.main.php"); }

engine::Result<StoryMainAnswer> ReadStoryMain(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  auto count = answer::NeedAs<int>(*a, "scnt");
  if (!count) return engine::Error{count.error()};
  auto max = answer::NeedAs<int>(*a, "mscnt");
  if (!max) return engine::Error{max.error()};
  auto booster = answer::NeedAs<int>(*a, "bbtime");
  if (!booster) return engine::Error{booster.error()};
  return StoryMainAnswer{.count = *count, .maxCount = *max, .boosterTime = *booster};
}

engine::Result<AreaLobbyStatus> ReadAreaLobbyStatus(const std::string& text, const char* enterKey,
                                                    const char* resetKey) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  auto max = answer::NeedAs<int>(*a, "max_count");
  if (!max) return engine::Error{max.error()};
  auto used = answer::NeedAs<int>(*a, enterKey);
  if (!used) return engine::Error{used.error()};
  // MayAs takes the default 0 for an absent key but still fails on an ill-typed one. A lobby that
  // sends neither reset key therefore reads as 0 resets used of 0.
  auto resetMax = answer::MayAs<int>(*a, "reset_max_count", 0);
  if (!resetMax) return engine::Error{resetMax.error()};
  auto resets = answer::MayAs<int>(*a, resetKey, 0);
  if (!resets) return engine::Error{resets.error()};
  return AreaLobbyStatus{.maxCount = *max, .enterCount = *used, .resetMaxCount = *resetMax, .resetCount = *resets};
}

}  // namespace net::memory
