// The battle mail cell on its own (no server): the defence reward's claim caption by status, the
// amounts and icon of both kinds, the replay refused when it is missing, five parts long or of
// another version, and a good replay reaching the replay battle with its three lists.
#include <gtest/gtest.h>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyFixture.h"
#include "social/mail/MailRules.h"
#include "social/mail/MessagePvPButton.h"
#include "support/SampleTexts.h"

using social::MessagePvPButton;

namespace {

class MailCellsTest : public lobbytest::LobbyTest {
 protected:
  MailCellsTest() { EXPECT_TRUE(testsupport::LoadSampleTexts()); }
  MessagePvPButton& Cell() {
    engine::GameObject* root = engine::GameObject::Create("Cells");
    return *MessagePvPButton::Make(*root, nullptr)->GetComponent<MessagePvPButton>();
  }
  static MessageInfo Mail(const std::string& kind, const std::string& values, int status) {
    MessageInfo m;
    m.nMessageId = 5;
    m.strMessageMode = kind;
    m.strValues = values;
    m.nMessageStatus = status;
    m.nFromUserId = 1101;
    return m;
  }
};

TEST_F(MailCellsTest, BattleMailsShowTheirAmountsAndTheRewardsCaptionByStatus) {
  MessagePvPButton& cell = Cell();
  cell.Show(Mail("BATTLE", "77|G_30", 0));
  EXPECT_TRUE(cell.attackPart()->activeSelf());
  EXPECT_EQ(cell.coinLabel()->text(), "x30");
  EXPECT_EQ(cell.icon()->spriteName(), "00_gem_icon");
  cell.Show(Mail("BATTLE_REWARD", "0|P13_2|C_500", 2));
  EXPECT_FALSE(cell.attackPart()->activeSelf());
  EXPECT_FALSE(cell.rewardButton()->isEnabled());
  EXPECT_EQ(cell.rewardCaption()->text(), engine::ui::Localization::Get("REWARD_BUTTON_COMPLETE"));
  EXPECT_EQ(cell.itemLabel()->text(), "x2");
  // The item reward's count stands beside its item's picture.
  EXPECT_TRUE(cell.itemIcon()->gameObject().activeInHierarchy());
  EXPECT_EQ(cell.itemIcon()->spriteName(), "item_thumbnail_13");
  EXPECT_EQ(cell.coinLabel()->text(), "x500");
  EXPECT_EQ(cell.icon()->spriteName(), "00_coin_icon");
  cell.Show(Mail("BATTLE_REWARD", "0|P13_2|P44_3", 0));
  EXPECT_TRUE(cell.rewardButton()->isEnabled());
  EXPECT_EQ(cell.rewardCaption()->text(), engine::ui::Localization::Get("REWARD_BUTTON_READY"));
  EXPECT_EQ(cell.icon()->spriteName(), "item_thumbnail_44");
  // A battle report has no item reward: the item part and its picture are hidden.
  cell.Show(Mail("BATTLE", "77|G_30", 0));
  EXPECT_FALSE(cell.itemIcon()->gameObject().activeInHierarchy());
}

TEST_F(MailCellsTest, ReplaysNeedSixPartsOfTheCurrentVersion) {
  MessagePvPButton& cell = Cell();
  cell.Show(Mail("BATTLE", "77|G_30", 0));
  const std::string head =
      "1101,20,Warden,300#429,30,3,1,1,1,0,0,0,0,0,0,,0|#1950,25,Keeper,300#429,25,2,1,1,1,0,0,0,0|#1,2,3|4|5";
  const int version = CUtils::GetCurrentGameData();
  const std::string refusal = engine::ui::Localization::Get("ERROR_PVP_REPLAY");
  for (const std::string& bad : {std::string(R"({"replay_data":"null"})"), std::string(R"({"result":1})"),
                                 R"({"replay_data":")" + head + R"("})",
                                 R"({"replay_data":")" + head + "#" + std::to_string(version + 1) + R"("})"}) {
    ToastUI::Instance().Show("");
    CGameManager::Instance().ReplayData().clear();
    cell.ShowReplay(bad);
    EXPECT_EQ(ToastUI::Instance().descLabel()->text(), refusal) << bad;
    EXPECT_TRUE(CGameManager::Instance().ReplayData().empty()) << bad;
  }
  cell.ShowReplay(R"({"replay_data":")" + head + "#" + std::to_string(version) + R"("})");
  EXPECT_EQ(CGameManager::Instance().ReplayData(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(CGameManager::Instance().AttackerInfoData().strName, "Warden");
}

}  // namespace
