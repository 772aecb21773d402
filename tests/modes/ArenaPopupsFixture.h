// The lobby on the virtual clock for the arena popups: the words they show loaded in English,
// helpers to read a toast and what a label shows.
#pragma once

#include <string>

#include "core/ui/ToastUI.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyFixture.h"

namespace modestest {

// Gives arena popup tests a lobby with a known set of English texts, so they can compare labels
// with fixed words. The constructor remembers the active locale, switches to "en" and loads the
// table, and the destructor puts the locale back. Tests derive from this class and read toast text
// through its static helper.
class ArenaPopupsTest : public lobbytest::LobbyTest {
 protected:
  explicit ArenaPopupsTest(bool withServer = false) : LobbyTest(withServer) {
    // Must be read before SetLocale, or the destructor would restore "en" instead of the earlier
    // locale.
    previousLocale_ = engine::ui::Localization::locale();
    engine::ui::Localization::SetLocale("en");
    // The literals join into one string with a key,text row per line, so each needs its own
    // newline. {0} is the slot for a value: "21:00" turns the last row into "Daily rewards at
    // 21:00".
    engine::ui::Localization::LoadCsv("en",
                                      "REWARD_GACHA_NAME_5,Hero summon\n"
                                      "REWARD_OPTION_NAME_15,Card pack\n"
                                      "BASIC_LV,Lv\n"
                                      "BASIC_MAX,MAX\n"
                                      "MASTER_RANK_TITLE,Master ranking\n"
                                      "MASTER_RANK_NODATA,No ranking yet\n"
                                      "EVENT_ARENA_NODATA,No event ranking yet\n"
                                      "ARENA_MODE,Arena\n"
                                      "ARENA_LEVEL_GOLD,Gold league\n"
                                      "ARENA_LEVEL_SILVER,Silver league\n"
                                      "ARENA_LEVEL_NEWBIE,Newbie league\n"
                                      "ARENA_LEVEL_EVENT,Event arena\n"
                                      "SERVERERROR_UNKNOWN,Something went wrong\n"
                                      "ARENA_RESULT_POPUP_RESULT_DESC,You reached grade {0}\n"
                                      "ARENA_RESULT_POPUP_RESULT_MASTER_DESC,You reached master rank {0}\n"
                                      "ARENA_STARTGRADE_POPUP_DESC,You start at grade {0}\n"
                                      "EVENT_ARENA_RESULT_DESC,Event rank {0}\n"
                                      "ARENA_INFO_SUB_DESC_2,Daily rewards at {0}\n");
  }
  ~ArenaPopupsTest() override {
    engine::ui::Localization::LoadCsv("en", "");
    engine::ui::Localization::SetLocale(previousLocale_);
  }
  // Checks for an instance before touching the label. An empty result can mean no toast instance
  // or a label without text.
  static std::string LastToast() {
    return ToastUI::HasInstance() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  std::string previousLocale_;
};

}  // namespace modestest
