// The benefits board and the level-up event (answered by the sandbox's EventBoardCommands.cpp):
// the board's banner list, the level-up event's reward rows and the claim of one row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::board {

// "epopup.main.php": the running offers' banners.
std::string MainText();

struct Banner {
  std::string ekey;          // the offer's key ("GOLDEN", "SP_CHALLENGE", ...)
  bool mark = false;         // "mark" 1: the banner shows its notify mark
  std::int64_t retime = -1;  // the end as yyyyMMddHH, or -1 for no end
};
struct MainAnswer {
  // The three groups "1", "2" and "3" in that order, each in answer order.
  std::vector<Banner> groups[3];
};
// The banners; an element that is no object or has no text "ekey" is skipped (its index is
// logged by the caller through `skipped`). An error when the text is no JSON object or has no
// "popuplist" object; a missing group reads as empty.
struct MainReading {
  MainAnswer answer;
  int skipped = 0;
};
engine::Result<MainReading> ReadMain(const std::string& answer);

// "event.get.lquest.php": the level-up event's reward rows.
std::string LevelQuestText();
struct LevelQuestRow {
  std::string rkey;  // "L" and a player level
  std::string rval;  // the reward code ("C500", "G50", "F10", "P33_2")
};
struct LevelQuestAnswer {
  int epoint = 0;
  std::vector<LevelQuestRow> rows;
};
// An error naming the first missing key ("epoint", "qevent_list", a row's "rkey" or "rval").
engine::Result<LevelQuestAnswer> ReadLevelQuest(const std::string& answer);

// "profile.event.quest.php?quest_data=KEY": claims one level-up reward row.
std::string EventQuestText(const std::string& rowKey);

}  // namespace net::board
