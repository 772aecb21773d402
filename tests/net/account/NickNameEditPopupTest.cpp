// The name-edit page: what it shows for the player's name and for a guild name, the free and
// paid change, the name checks, and a rename through the sandbox.
#include <nlohmann/json.hpp>

#include "../NetFixture.h"
#include "data/game/CGameManager.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/TableLoaders.h"
#include "engine/ui/TextInput.h"
#include "net/account/NickNameEditPopup.h"

using namespace nettest;

namespace {

// Tests the name-edit page for a player's name and for a guild's, from what it shows to the
// request it sends. The fixture sets the world language, a price of 200 gems, a banned nickname
// and a player with 150 gems, then builds the page. Each test picks a mode with SetNicknameChange
// or SetGuildnameChange before it presses OK. A name that breaks a rule leaves its key in
// lastError and sends nothing, while an accepted one goes to the sandbox and ends in a call to the
// receiver and a changed player model.
class NickNameEditTest : public QueueTest {
 protected:
  void SetUp() override {
    // The base goes first, so the language and player values below are laid over the state it
    // leaves.
    QueueTest::SetUp();
    engine::ui::Localization::LoadCsv("en",
                                      "NICKNAME_EDIT_TITLE,Change name\n"
                                      "NICKNAME_EDIT_DESC1,One\nNICKNAME_EDIT_DESC2,Two\nNICKNAME_EDIT_DESC3,Three\n"
                                      "GUILDNAME_EDIT_TITLE,Change guild name\nGUILDNAME_EDIT_DESC1,G1\n"
                                      "GUILDNAME_EDIT_BUTTON,Rename\nBASIC_OK,OK\n");
    CWWWConnect::m_currentServer.strLanguage = "EN_US";
    CGameData& data = CGameManager::Instance().GameData();
    auto price = std::make_shared<ItemPriceInfo>();
    price->strId = NickNameEditPopup::kPriceCode;
    price->strPrice = "G200";
    data.dicItemPriceData.Add(NickNameEditPopup::kPriceCode, price);
    tables::BadNickDataLoad(data, "admin\n");
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strRealName = "Sandbox Knight";
    u.nColor = 3;
    u.nGems = 150;
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    page_ = NickNameEditPopup::MakePanel(*popup)->GetComponent<NickNameEditPopup>();
  }
  // Adds a quest with only its id filled in, which is enough for the page to tell T5 from T4.
  static void GiveQuest(const std::string& id) {
    auto info = std::make_shared<QuestInfo>();
    info->strId = id;
    UserQuest q;
    q.questInfo = info;
    CUserData::Instance().userInfoData.questList.push_back(q);
  }

  NickNameEditPopup* page_ = nullptr;
};

TEST_F(NickNameEditTest, PlayerNamePageIsFreeUntilTheQuestT5) {
  ASSERT_NE(page_, nullptr);
  page_->SetNicknameChange();
  EXPECT_FALSE(page_->isGuildMode());
  EXPECT_EQ(page_->titleLabel()->text(), "Change name");
  EXPECT_EQ(page_->descLabel(0)->text(), "One");
  EXPECT_EQ(page_->descLabel(2)->text(), "Three");
  EXPECT_EQ(page_->nameInput()->value(), "Sandbox Knight") << "the plain name, without colour marks";
  EXPECT_EQ(page_->colorId(), 3);
  EXPECT_EQ(page_->ColorCellCount(), 28u);
  EXPECT_EQ(page_->priceLabel()->text(), "x200");
  EXPECT_TRUE(page_->isFree());
  EXPECT_TRUE(page_->FreeButtonShown());
  EXPECT_FALSE(page_->PaidButtonShown());

  GiveQuest("T4");
  // The page is set up again after each new quest, and that call works out the free flag and the
  // buttons anew: T4 leaves the change free, T5 makes it paid.
  page_->SetNicknameChange();
  EXPECT_TRUE(page_->isFree());
  GiveQuest("T5");
  page_->SetNicknameChange();
  EXPECT_FALSE(page_->isFree());
  EXPECT_FALSE(page_->FreeButtonShown());
  EXPECT_TRUE(page_->PaidButtonShown());
  // 150 gems do not pay 200: the price check stops the change before anything is sent.
  page_->nameInput()->SetValue("Other Name");
  page_->OnClickOk();
  EXPECT_FALSE(page_->isSending());
  // A few frames give a request time to reach the sandbox, so the empty list below means that none
  // was sent.
  Frames(3);
  EXPECT_TRUE(server_.WorldArrivals().empty());
}

TEST_F(NickNameEditTest, GuildPageTakesItsNameColourAndFreeFlag) {
  ASSERT_NE(page_, nullptr);
  page_->SetGuildnameChange("Wolves", 5, false);
  EXPECT_TRUE(page_->isGuildMode());
  EXPECT_EQ(page_->titleLabel()->text(), "Change guild name");
  EXPECT_EQ(page_->descLabel(0)->text(), "G1");
  EXPECT_EQ(page_->nameInput()->value(), "Wolves");
  EXPECT_EQ(page_->colorId(), 5);
  EXPECT_TRUE(page_->PaidButtonShown());
  page_->SetGuildnameChange("Wolves", 99, true);
  EXPECT_EQ(page_->colorId(), 0) << "an unknown colour id falls back to the first";
  EXPECT_TRUE(page_->FreeButtonShown());
  EXPECT_EQ(page_->freeCaption()->text(), "Rename");
  // The name's "&" is escaped to %26 and so cannot begin a parameter of its own; color=0 is the
  // fallback from 99, and free=1 comes from the flag passed above.
  EXPECT_EQ(page_->ChangeCommand("A&B"), "guild.set.name.php?name=A%26B&color=0&free=1");

  // Guild names have 4 to 20 characters; other broken rules are told by the guild-name hint.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "INSERT_GUILD_NAME"}, {"ㄱㄴㄷㄹ", "INSERT_GUILD_NAME"}, {"The Admins", "NO_USE_WORD"}};
  // The first name is too short. The second is long enough, at four wide characters, but made of
  // jamo; both give the guild hint. The third contains "admin" and keeps the banned-word key.
  for (auto [name, error] : cases) {
    page_->nameInput()->SetValue(name);
    page_->OnClickOk();
    EXPECT_EQ(page_->lastError(), error) << name;
  }
  Frames(3);
  EXPECT_TRUE(server_.WorldArrivals().empty());
}

TEST_F(NickNameEditTest, RenameThroughTheWorldCallsTheOkMethod) {
  ASSERT_NE(page_, nullptr);
  Receiver* r = MakeReceiver("Options");
  page_->SetReceiver(&r->gameObject(), "Ok");
  page_->SetNicknameChange();
  page_->nameInput()->SetValue("ㄱㄴ");  // jamo are typed, but a name takes whole syllables
  page_->OnClickOk();
  EXPECT_EQ(page_->lastError(), "NICKNAME_INVALID_CHARACTER");
  // The input field itself drops the "=" when the text is set, before any name check runs.
  page_->nameInput()->SetValue("Fox=Hound");
  EXPECT_EQ(page_->nameInput()->value(), "FoxHound");

  // The outer blanks are there to be trimmed: the query and the player model below both hold
  // "Night Fox".
  page_->nameInput()->SetValue("  Night Fox ");
  page_->OnClickColor(4);
  page_->OnClickOk();
  // The page counts as sending until its answer has been handled, so the receiver and the model
  // are looked at only after that.
  ASSERT_TRUE(RunUntil([&] { return !page_->isSending(); }));
  ASSERT_EQ(r->calls, std::vector<std::string>{"Ok"});
  const auto arrival = sandbox::Query::Parse(server_.WorldArrivals().back().query);
  ASSERT_TRUE(arrival);
  EXPECT_EQ(server_.WorldArrivals().back().path, "profile.set.nickname.php");
  EXPECT_EQ(*arrival->Find("nickname"), "Night Fox");
  EXPECT_EQ(*arrival->Find("color"), "4");
  // This player was given no T5 quest, so the change goes out as a free one.
  EXPECT_EQ(*arrival->Find("free"), "1");
  EXPECT_EQ(CUserData::Instance().userInfoData.strRealName, "Night Fox");
  EXPECT_EQ(CUserData::Instance().userInfoData.nColor, 4);
  // The key left by the refused jamo name is gone once a change has succeeded.
  EXPECT_EQ(page_->lastError(), "");
}

}  // namespace
