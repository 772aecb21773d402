// The guild list's search and create button, the guild form in create and edit mode, and the
// founding of a guild by taps, against the sandbox: 1903 has no guild (level 25, 800 gems, the
// founding price is 500), 1901 masters guild 230.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/TableLoaders.h"
#include "engine/crypto/Crypto.h"
#include "engine/random/Random.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "gameui/popups/GamePopupMenus.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/GuildSubListPanel.h"
#include "guild/form/GuildCreateDetail.h"
#include "lobby/LobbyFixture.h"
#include "net/CWWWConnect.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using guild::GuildCreateDetail;
using guild::GuildPanel;

namespace {

// Each of these constants is one character stored as three UTF-8 bytes, so a string's size() is
// three times its character count. The tests join them at run time: a letter such as "a" written
// straight after "\x80" in one literal would be read as part of the hex escape.
const std::string kHan = "\xe4\xb8\x80";       // U+4E00, wide
const std::string kSyllable = "\xea\xb0\x80";  // U+AC00, a Hangul syllable
const std::string kJamo = "\xe3\x84\xb1";      // U+3131, a Hangul letter (typing only)
const std::string kKana = "\xe3\x81\x82";      // U+3042

// Repeats whole characters, since s may hold several bytes; n of zero or less gives an empty
// string.
std::string Times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Sets up a player and drives the client by taps. The tests share one pattern: take Count() of a
// request path, act, then Await() that path with the earlier count. The player, the current server
// and the popups are global objects, so a test changes its starting state through them, mostly
// before Open().
class GuildFormTest : public lobbytest::LobbyTest {
 protected:
  // Only data is prepared here; the lobby is entered later, by Open(). A test can therefore still
  // change the level or the member in its first lines and have the panel open with those values.
  GuildFormTest() : LobbyTest(true, [] { guild::InstallGuild(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    CGameData& data = CGameManager::Instance().GameData();
    // The word list holds this single word, which the refused name "My badword guild" contains.
    tables::BadWordListLoad(data, "badword\n");
    // The founding price as the sample table has it.
    auto price = std::make_shared<ItemPriceInfo>();
    price->strId = "GUILD_CREATE";
    price->strPrice = "G500";
    data.dicItemPriceData.Set("GUILD_CREATE", price);
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    // Enough for one founding: 800 less the price of 500 leaves the 300 that the founding test
    // expects.
    u.nGems = 800;
    CWWWConnect::m_currentServer.strLanguage = "EN_US";
    As(1903);
  }
  // The current server is static and outlives the fixture, so a language set by one test would
  // otherwise carry over to whatever runs next.
  ~GuildFormTest() override { CWWWConnect::m_currentServer = {}; }
  // Switches the local player by setting id, token, guild and rank together, so that they agree:
  // 1901 gets guild 230 with rank 1, 1902 the same guild with rank 3, 1903 no guild and rank 0.
  // Nothing is sent, so call it before Open() for the panel to be built for that member.
  static void As(long long member) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
    u.nGuildId = member == 1903 ? 0 : 230;
    u.nGuildRank = member == 1901 ? 1 : member == 1902 ? 3 : 0;
  }
  // Gives the queries of one path in the order the sandbox lists its arrivals, empty when there
  // was none.
  std::vector<std::string> Queries(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  // Shows the guild panel and waits until it is usable. Two endings count as ready: a member sees
  // the detail panel, a player without a guild causes a new list request. Both also need a
  // finished panel switch and a new guild.main.php request.
  GuildPanel& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    // Counted before ShowPanel, so that requests left from an earlier opening are not taken for
    // those of this one.
    const std::size_t lists = Count("guild.find.php"), mains = Count("guild.main.php");
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::GUILD);
    GuildPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD);
      // Looked up again on each poll, as the panel may not exist at first; while p is null the
      // condition below stops before using it.
      p = o ? o->GetComponent<GuildPanel>() : nullptr;
      return p && !CLobbyUIManager::Find()->IsPanelSwitch() && Count("guild.main.php") > mains &&
             (p->detailPanel()->gameObject().activeSelf() || Count("guild.find.php") > lists);
    }));
    Idle();
    return *p;
  }
  // The count must be taken before the action that sends the request. Taken afterwards it could
  // already include the request, and the wait would run out. The idle time that follows leaves
  // room for the answer to take effect.
  void Await(const std::string& path, std::size_t before) {
    EXPECT_TRUE(RunUntil([&] { return Count(path) > before; })) << path;
    Idle();
  }
  // Reads the label whether or not the toast is showing, so a test that expects a new text hides
  // the old toast first.
  static std::string Toast() { return ToastUI::Instance().descLabel()->text(); }
  // A closed form may still exist as an object, so it counts as open only while active in the
  // hierarchy; otherwise the result is null.
  static GuildCreateDetail* Form() {
    engine::GameObject* o = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::GUILD_CREATE);
    return o && o->activeInHierarchy() ? o->GetComponent<GuildCreateDetail>() : nullptr;
  }
  // Opens the list as 1903 and the form by a tap on the create button.
  GuildCreateDetail& OpenForm() {
    Open();
    EXPECT_TRUE(client_.Tap("MainButton"));
    client_.Frames(5);
    GuildCreateDetail* f = Form();
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_NE(f, nullptr);
    return *f;
  }
  // Types into the form's name field after a tap on it.
  void TypeName(const std::string& text) {
    // A failed ASSERT here ends only this helper; the calling test goes on.
    ASSERT_TRUE(client_.Tap("NameField"));
    client_.driver().Type(text);
    client_.Frames(2);
  }
};

// The sort keys rise along the list: "871" for 29 of 30 members comes first, "999" for the full
// guild last, and the guild of 10 stands between them.
TEST_F(GuildFormTest, TheListShowsGuildsWithRoomFirstTheFullestFirst) {
  GuildPanel& p = Open();
  // The maximum is fixed at 30, so a row with 30 members is a full guild.
  auto row = [](int id, int members) {
    return R"({"GUILD_ID":)" + std::to_string(id) + R"(,"MEMBER":)" + std::to_string(members) +
           R"(,"MAX_MEMBER":30,"SYMBOL":1,"STATUS":0,"NAME":"G)" + std::to_string(id) + R"(","COLOR":0,"TITLE":""})";
  };
  // Feeds the reply text straight to the panel, so the order under test does not depend on the
  // guilds the sandbox holds.
  p.listPanel()->SetData(R"({"result":1,"guild_data":{"guildList":[)" + row(1, 30) + "," + row(2, 10) + "," +
                         row(3, 29) + "]}}");
  std::vector<int> members;
  for (const auto& g : p.listPanel()->guildList()) members.push_back(g.nMemberCount);
  EXPECT_EQ(members, (std::vector<int>{29, 10, 30}));
  EXPECT_EQ(guild::GuildSubListPanel::SetSortValue(p.listPanel()->guildList()[0]), "871");
  EXPECT_EQ(guild::GuildSubListPanel::SetSortValue(p.listPanel()->guildList()[2]), "999");

  // A longer list scrolls: its last row comes into view by a drag.
  std::string rows;
  // Guilds 100 to 111 with 12 to 23 members, none full. With the fullest first, guild 111 is
  // GuildRow0 and guild 100 is GuildRow11.
  for (int i = 0; i < 12; ++i) rows += (i ? "," : "") + row(100 + i, 12 + i);
  p.listPanel()->SetData(R"({"result":1,"guild_data":{"guildList":[)" + rows + "]}}");
  client_.Frames(2);
  EXPECT_FALSE(engine::ui::FindOnScreen("GuildRow11"));
  const auto first = engine::ui::FindOnScreen("GuildRow1");
  ASSERT_TRUE(first);
  client_.driver().Drag(first->centre(), {first->centre().x, first->centre().y + 900}, 12);
  client_.Frames(90);
  const auto last = engine::ui::FindOnScreen("GuildRow11");
  ASSERT_TRUE(last);
  // The last row holds the guild with the fewest members, and a tap asks for it.
  const std::size_t details = Count("guild.get.detail.php");
  EXPECT_TRUE(client_.Tap("GuildRow11"));
  Await("guild.get.detail.php", details);
  // rfind with position 0 matches only at the start, so this checks that the query begins with
  // guild 100.
  EXPECT_EQ(LastQuery("guild.get.detail.php").rfind("guildno=100", 0), 0u);
}

// The limit counts characters, not bytes: two Han characters take six bytes and are still refused,
// while "Daw" is sent and finds one guild.
TEST_F(GuildFormTest, ASearchNeedsThreeCharacters) {
  GuildPanel& p = Open();
  const struct {
    std::string text;
    bool sent;
  } cases[] = {{"Da", false}, {kHan + kHan, false}, {"Daw", true}};
  for (const auto& c : cases) {
    // A toast still showing from the case before would take the taps below and leave its old text
    // to be compared.
    ToastUI::Instance().Hide();
    p.listPanel()->searchInput()->SetValue("");
    ASSERT_TRUE(client_.Tap("SearchField"));
    client_.driver().Type(c.text);
    client_.Frames(2);
    const std::size_t finds = Count("guild.find.php");
    ASSERT_TRUE(client_.Tap("SearchButton"));
    if (c.sent) {
      Await("guild.find.php", finds);
      EXPECT_EQ(p.listPanel()->guildList().size(), 1u) << c.text;
    } else {
      // Gives a wrongly sent request time to arrive; without the wait the unchanged count would
      // prove nothing.
      Idle();
      EXPECT_EQ(Count("guild.find.php"), finds) << c.text;
      EXPECT_EQ(Toast(), Localization::Get("GUILD_SERACH_KEYWORD_ERROR")) << c.text;
    }
  }
  // The field's own placeholder text counts as no search either.
  p.listPanel()->searchInput()->SetValue(Localization::Get("GUILD_SEARCH_LABEL"));
  const std::size_t finds = Count("guild.find.php");
  p.listPanel()->OnClickSearch();
  Idle();
  EXPECT_EQ(Count("guild.find.php"), finds);
}

// Tests both sides of the limit, 12 refused and 13 accepted. The level changes while the list is
// open, so the button has to read it at the tap.
TEST_F(GuildFormTest, TheCreateButtonOpensTheFormFromLevelThirteen) {
  CUserData::Instance().userInfoData.nLevel = 12;
  Open();
  ASSERT_TRUE(client_.Tap("MainButton"));
  client_.Frames(5);
  EXPECT_EQ(Form(), nullptr);
  EXPECT_EQ(Toast(), engine::ui::Format(Localization::Get("ERROR_LEVEL"), 12, 13));
  CUserData::Instance().userInfoData.nLevel = 13;
  ToastUI::Instance().Hide();
  ASSERT_TRUE(client_.Tap("MainButton"));
  client_.Frames(5);
  GuildCreateDetail* f = Form();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isCreateMode());
  // The popup keeps the name of the method its OK button runs; this name and the background height
  // of 920 tell create mode from edit mode, which has "CompleteEdit" and 820.
  EXPECT_EQ(PopupUI::Instance().okFunction(), "CreateComplete");
  EXPECT_EQ(f->gameObject().transform().Find("Background")->gameObject().GetComponent<engine::ui::Sprite>()->height(),
            920);
  // The back key closes the form.
  client_.driver().BackKey();
  client_.Frames(12);
  EXPECT_EQ(Form(), nullptr);
}

// The language changes while the form is open, so the filter must look it up as characters are
// typed. Refused characters are dropped and the rest kept: on the Japanese world the Hangul
// syllable goes while kana and Han stay.
TEST_F(GuildFormTest, TypingFollowsTheWorldLanguageAndTheWideCharacterLimit) {
  GuildCreateDetail& f = OpenForm();
  const struct {
    const char* language;
    std::string typed, kept;
  } cases[] = {
      {"KO_KR", "a" + kKana + kJamo + kSyllable, "a" + kJamo + kSyllable},  // kana refused on a Korean world
      {"EN_US", "a" + kKana, "a" + kKana},
      {"JA_JP", kSyllable + kKana + kHan, kKana + kHan},
  };
  for (const auto& c : cases) {
    CWWWConnect::m_currentServer.strLanguage = c.language;
    f.nameInput()->SetValue("");
    TypeName(c.typed);
    EXPECT_EQ(f.nameInput()->value(), c.kept) << c.language;
  }
  CWWWConnect::m_currentServer.strLanguage = "EN_US";
  // Eight wide characters leave room for twelve characters in all; ten or more keep it at 10.
  f.nameInput()->SetValue("");
  // Sixteen characters are typed, and the limit of 12 keeps the eight wide ones and the first four
  // letters.
  TypeName(Times(kHan, 8) + "abcdefgh");
  EXPECT_EQ(f.nameInput()->characterLimit, 12);
  EXPECT_EQ(f.nameInput()->value(), Times(kHan, 8) + "abcd");
  f.nameInput()->SetValue("");
  // The limit follows the text as it grows: from ten wide characters on it is 10, so the last two
  // of these twelve are dropped.
  TypeName(Times(kHan, 12));
  EXPECT_EQ(f.nameInput()->characterLimit, 10);
  EXPECT_EQ(f.nameInput()->value(), Times(kHan, 10));
}

TEST_F(GuildFormTest, TheOkCheckRefusesNamesByTheRulesAndSendsNothing) {
  GuildCreateDetail& f = OpenForm();
  const struct {
    const char* language;
    std::string name;
    const char* toast;
  } cases[] = {
      {"EN_US", "Abc", "INSERT_GUILD_NAME"},
      {"EN_US", Times(kSyllable, 11), "INSERT_GUILD_NAME"},  // weighs 22
      {"KO_KR", Times(kJamo, 4), "INSERT_GUILD_NAME"},       // letters, no whole syllables
      {"EN_US", "   ", "INSERT_GUILD_NAME"},
      {"EN_US", "", "INSERT_GUILD_NAME"},  // not the placeholder the empty field shows
      {"EN_US", "My badword guild", "NO_USE_WORD"},
  };
  const std::size_t before = Count("guild.creation.php");
  for (const auto& c : cases) {
    CWWWConnect::m_currentServer.strLanguage = c.language;
    ToastUI::Instance().Hide();
    // Set directly, since typing would stop at ten wide characters and the name of eleven could
    // not be entered.
    f.nameInput()->SetValue(c.name);
    ASSERT_TRUE(client_.Tap("OkButton"));
    Idle(0.2);
    EXPECT_EQ(Toast(), Localization::Get(c.toast)) << c.name;
    EXPECT_NE(Form(), nullptr);
  }
  // One count taken before the loop covers all the refused names together.
  EXPECT_EQ(Count("guild.creation.php"), before);
  // Four wide characters weigh 8 and pass (once the last refusal's toast has closed: it takes
  // the tap below while it shows).
  ASSERT_TRUE(AwaitToastClosed());
  CWWWConnect::m_currentServer.strLanguage = "EN_US";
  f.nameInput()->SetValue(Times(kSyllable, 4));
  ASSERT_TRUE(client_.Tap("OkButton"));
  Await("guild.creation.php", before);
  // The name travels as Base64. The syllable's three bytes EA B0 80 make exactly the four
  // characters 6rCA, so four syllables repeat that group four times without padding.
  EXPECT_NE(LastQuery("guild.creation.php").find("name=6rCA6rCA6rCA6rCA"), std::string::npos);
}

TEST_F(GuildFormTest, TheRibbonStartsAtRandomAndTurnsWrappingAtSeventeen) {
  GuildCreateDetail& f = OpenForm();
  std::set<int> drawn;
  // If the 17 ribbons are equally likely, 400 draws miss one of them less than once in a billion
  // runs, so the check for all 17 is stable.
  for (int i = 0; i < 400; ++i) {
    f.ShowCreateMode(nullptr, "");
    drawn.insert(f.ribbonType());
  }
  EXPECT_EQ(drawn.size(), 17u);
  EXPECT_EQ(*drawn.begin(), 1);
  EXPECT_EQ(*drawn.rbegin(), 17);
  while (f.ribbonType() != 16) f.OnClickRibbonChange();
  // The form's own widgets by name: the ribbon's picture and the join types' buttons.
  const auto sprite = [&f](const char* name) {
    const engine::Transform* t = f.gameObject().transform().Find(name);
    return t ? t->gameObject().GetComponent<engine::ui::Sprite>() : nullptr;
  };
  ASSERT_NE(sprite("Ribbon"), nullptr);
  std::vector<int> seen;
  // Starting from 16, three taps pass the end of the range: 17, then 1, then 2.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(client_.Tap("RibbonButton"));
    seen.push_back(f.ribbonType());
    EXPECT_EQ(sprite("Ribbon")->spriteName(), "guild_ribbon_" + std::to_string(f.ribbonType()));
  }
  EXPECT_EQ(seen, (std::vector<int>{17, 1, 2}));
  // The join types: "3" picks type 2, a name of no button leaves type 0 and every button grey.
  // The picked type's button itself turns brown, the others grey.
  const struct {
    // The buttons are named from 1 and the types count from 0. "1" and "9" both end at type 0, and
    // only the button faces tell them apart.
    const char* tapped;
    int type;
    const char* faces[3];
  } types[] = {
      {"3", 2, {"00_button_silver_gray_s", "00_button_silver_gray_s", "00_button_silver_brown_s"}},
      {"1", 0, {"00_button_silver_brown_s", "00_button_silver_gray_s", "00_button_silver_gray_s"}},
      {"9", 0, {"00_button_silver_gray_s", "00_button_silver_gray_s", "00_button_silver_gray_s"}},
  };
  for (const auto& c : types) {
    // No button has this name, so the handler is called directly.
    if (std::string(c.tapped) == "9") f.OnClickType(c.tapped);
    else ASSERT_TRUE(client_.Tap(c.tapped));
    EXPECT_EQ(f.joinType(), c.type) << c.tapped;
    for (int i = 0; i < 3; ++i) {
      const engine::ui::Sprite* face = sprite(std::to_string(i + 1).c_str());
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(face->spriteName(), c.faces[i]) << c.tapped << " " << i;
    }
  }
}

TEST_F(GuildFormTest, FoundingAGuildByTapsOpensItAsTheOwnGuild) {
  GuildCreateDetail& f = OpenForm();
  TypeName("Night Owls");
  ASSERT_TRUE(client_.Tap("DescField"));
  client_.driver().Type("Dusk till dawn");
  client_.Frames(2);
  ASSERT_TRUE(client_.Tap("2"));
  // The ribbon was drawn at random, so it is read here to compare with the symbol sent.
  const int ribbon = f.ribbonType();
  // Both counts are taken before the tap, because the request for the new guild's page may already
  // arrive while the first Await is running.
  const std::size_t made = Count("guild.creation.php"), mains = Count("guild.main.php");
  ASSERT_TRUE(client_.Tap("OkButton"));
  Await("guild.creation.php", made);
  Await("guild.main.php", mains);
  const std::string sent = LastQuery("guild.creation.php");
  EXPECT_NE(sent.find("symbol=" + std::to_string(ribbon) + "&status=1&title="), std::string::npos) << sent;
  EXPECT_NE(sent.find("&gems=500"), std::string::npos) << sent;
  EXPECT_EQ(Form(), nullptr);
  const UserInfo& u = CUserData::Instance().userInfoData;
  // The sandbox gives out the new guild's id, so the test asks only that there is one.
  EXPECT_GT(u.nGuildId, 0);
  EXPECT_EQ(u.nGuildRank, 1);
  EXPECT_EQ(u.nGems, 300);
  auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD);
  GuildPanel& p = *o->GetComponent<GuildPanel>();
  ASSERT_TRUE(p.detailPanel()->gameObject().activeSelf());
  EXPECT_EQ(p.detailPanel()->CurrentGuildInfo().strGuildName, "Night Owls");
  EXPECT_EQ(p.detailPanel()->CurrentGuildInfo().strGuildDesc, "Dusk till dawn");
  // The history holds the own guild's page alone; the list the form was opened from is not in it.
  EXPECT_EQ(p.history(), std::vector<GuildPanel::GuildMenu>{GuildPanel::GuildMenu::MY_GUILD_DETAIL});
}

TEST_F(GuildFormTest, ARefusedFoundingToastsItsReasonAndKeepsTheForm) {
  GuildCreateDetail& f = OpenForm();
  (void)f;
  // The name passes the form's own check, so the request is sent and the refusal comes from the
  // sandbox.
  TypeName("Dawn Lancers");  // the name of guild 230
  const std::size_t made = Count("guild.creation.php");
  ASSERT_TRUE(client_.Tap("OkButton"));
  Await("guild.creation.php", made);
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_DUPLICATE_GUILD_NAME"));
  EXPECT_NE(Form(), nullptr);
  EXPECT_EQ(CUserData::Instance().userInfoData.nGuildId, 0);
}

// The edit form leaves the name to a page of its own. The name field is filled with "Abc", which
// create mode refuses, to show that it is neither checked nor sent.
TEST_F(GuildFormTest, TheMasterEditsTheGuildWithoutItsName) {
  As(1901);
  Open();
  ASSERT_TRUE(client_.Tap("EditButton"));
  client_.Frames(5);
  GuildCreateDetail* f = Form();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->isCreateMode());
  EXPECT_EQ(f->gameObject().transform().Find("Background")->gameObject().GetComponent<engine::ui::Sprite>()->height(),
            820);
  EXPECT_EQ(PopupUI::Instance().okFunction(), "CompleteEdit");
  EXPECT_EQ(PopupUI::Instance().cancelFunction(), "OnClickOut");
  // The saved description, longer than a typed one may be, shows whole and is kept whole.
  const std::string desc = "Everyone is welcome: join and fight together!";
  EXPECT_EQ(f->descInput()->value(), desc);
  // No name is checked or sent: even a name the create mode refuses goes through.
  f->nameInput()->SetValue("Abc");
  ASSERT_TRUE(client_.Tap("3"));
  const std::size_t edits = Count("guild.set.status.php"), mains = Count("guild.main.php");
  ASSERT_TRUE(client_.Tap("OkButton"));
  Await("guild.set.status.php", edits);
  // The panel's guild data is read below, so the reload after the edit has to be awaited as well.
  Await("guild.main.php", mains);
  const std::string sent = LastQuery("guild.set.status.php");
  // The name and colour keys are still sent, in this order, but with empty values.
  EXPECT_EQ(sent.rfind("name=&color=&symbol=", 0), 0u) << sent;
  EXPECT_NE(sent.find("&status=2&title="), std::string::npos) << sent;
  EXPECT_NE(sent.find("&free=0"), std::string::npos) << sent;
  // The closing "&" makes the match cover the whole value; a shortened description could not pass.
  EXPECT_NE(sent.find("&title=" + engine::crypto::Base64Encode(desc) + "&"), std::string::npos) << sent;
  auto* p = CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD)->GetComponent<GuildPanel>();
  EXPECT_EQ(p->detailPanel()->CurrentGuildInfo().nStatus, 2);
  EXPECT_EQ(p->detailPanel()->CurrentGuildInfo().strGuildName, "Dawn Lancers");
}

TEST_F(GuildFormTest, TheEditFormsSecondButtonLeadsToTheLeaveQuestion) {
  As(1901);
  Open();
  ASSERT_TRUE(client_.Tap("EditButton"));
  client_.Frames(5);
  ASSERT_NE(Form(), nullptr);
  // Tapped by its localized caption. This is the form's cancel button, which runs "OnClickOut".
  ASSERT_TRUE(client_.Tap(Localization::Get("GUILD_OUT")));
  client_.Frames(3);
  EXPECT_EQ(Form(), nullptr);
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("GUILD_OUT_CONFIRM"));
}

TEST_F(GuildFormTest, TheEditFormsNameButtonOpensTheNamePageForTheGuild) {
  // Must come before the name button is tapped, as the fixture itself installs only the guild's
  // parts.
  RegisterGamePopupMenus();  // the name page, as the client registers it
  As(1901);
  Open();
  ASSERT_TRUE(client_.Tap("EditButton"));
  client_.Frames(5);
  ASSERT_NE(Form(), nullptr);
  ASSERT_TRUE(client_.Tap("NameEditButton"));
  client_.Frames(5);
  EXPECT_EQ(Form(), nullptr);
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::NICKNAME_EDIT);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeInHierarchy());
  // The edit form uses the same method name, so this alone would not show which popup is open; the
  // checks on the form and the page above do.
  EXPECT_EQ(PopupUI::Instance().okFunction(), "CompleteEdit");
}

}  // namespace
