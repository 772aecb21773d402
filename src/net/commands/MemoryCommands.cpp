#include "net/commands/MemoryCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::memory {

std::string StoryMainText() { return CommandText("story.main.php"); }

engine::Result<StoryMainAnswer> ReadStoryMain(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  auto count = answer::NeedInt(*a, "scnt");
  if (!count) return engine::Error{count.error()};
  auto max = answer::NeedInt(*a, "mscnt");
  if (!max) return engine::Error{max.error()};
  auto booster = answer::NeedInt(*a, "bbtime");
  if (!booster) return engine::Error{booster.error()};
  return StoryMainAnswer{
      .count = static_cast<int>(*count), .maxCount = static_cast<int>(*max), .boosterTime = static_cast<int>(*booster)};
}

engine::Result<AreaLobbyStatus> ReadAreaLobbyStatus(const std::string& text, const char* enterKey,
                                                    const char* resetKey) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  auto max = answer::NeedInt(*a, "max_count");
  if (!max) return engine::Error{max.error()};
  auto used = answer::NeedInt(*a, enterKey);
  if (!used) return engine::Error{used.error()};
  auto resetMax = answer::MayInt(*a, "reset_max_count", 0);
  if (!resetMax) return engine::Error{resetMax.error()};
  auto resets = answer::MayInt(*a, resetKey, 0);
  if (!resets) return engine::Error{resets.error()};
  return AreaLobbyStatus{.maxCount = static_cast<int>(*max),
                         .enterCount = static_cast<int>(*used),
                         .resetMaxCount = static_cast<int>(*resetMax),
                         .resetCount = static_cast<int>(*resets)};
}

}  // namespace net::memory
