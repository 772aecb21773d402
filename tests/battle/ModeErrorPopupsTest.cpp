// The error handlers of the raid, maze, guild-war and defence-war posts: the reason (or the
// unknown error) in a one-button popup whose OK leaves the battle.
#include <gtest/gtest.h>

#include "battle/modes/awar/CGameControllerAWar.h"
#include "battle/modes/guildwar/CGameControllerGuildWar.h"
#include "battle/modes/maze/CGameControllerMaze.h"
#include "battle/modes/raid/CGameControllerRaid.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "engine/ui/Localization.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;

// Each mode's refused post shows its reason (or the unknown error) in a one-button popup whose
// OK leaves the battle.
TEST(ModeErrorPopups, ARefusedPostShowsItsReasonAndOkLeaves) {
  struct Case {
    const char* name;
    bool common;  // the common popup rather than the error popup
    const char* text;
  };
  for (const Case c :
       {Case{"raid", false, "SERVERERROR_RAID_POINT"}, Case{"maze", false, "SERVERERROR_UNKNOWN"},
        Case{"guildwar", true, "SERVERERROR_RAID_POINT"}, Case{"guildwar stair", true, "SERVERERROR_RAID_POINT"},
        Case{"awar", false, "SERVERERROR_RAID_POINT"}, Case{"awar none", true, "SERVERERROR_UNKNOWN"}}) {
    ControllerFixture f;
    engine::GameObject* o = engine::GameObject::Create("GameController");
    CGameController* controller = nullptr;
    const std::string answer = std::string(c.name) == "awar none" ? R"({"result":2})"
                                                                  : R"({"result":2,"reason":"SERVERERROR_RAID_POINT"})";
    const std::string name = c.name;
    if (name == "raid") {
      auto* m = o->AddComponent<CGameControllerRaid>();
      m->ErrorRaid(answer);
      controller = m;
    } else if (name == "maze") {
      auto* m = o->AddComponent<CGameControllerMaze>();
      m->ErrorMaze(answer);
      controller = m;
    } else if (name == "guildwar" || name == "guildwar stair") {
      auto* m = o->AddComponent<CGameControllerGuildWar>();
      if (name == "guildwar") m->ErrorGuildWar(answer);
      else m->ErrorGuildWarStair(answer);
      controller = m;
    } else {
      auto* m = o->AddComponent<CGameControllerAWar>();
      m->ErrorAwar(answer);
      controller = m;
    }
    if (c.common) {
      ASSERT_TRUE(PopupUI::HasInstance()) << c.name;
      EXPECT_EQ(PopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get(c.text)) << c.name;
      EXPECT_TRUE(PopupUI::Instance().OneButtonRowShown()) << c.name;
      PopupUI::Instance().OnPressOk();
    } else {
      ASSERT_TRUE(ErrorPopupUI::HasInstance()) << c.name;
      EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get(c.text)) << c.name;
      EXPECT_TRUE(ErrorPopupUI::Instance().OneButtonRowShown()) << c.name;
      ErrorPopupUI::Instance().OnPressOk();
    }
    f.engine.RunFor(0.5);
    EXPECT_TRUE(controller->IsExiting()) << c.name;
  }
}

}  // namespace
