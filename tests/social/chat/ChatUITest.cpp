// The chat overlay: answers merged into a view (a six-field line skipped with its index taken,
// an empty answer, 60 lines kept to the 50 newest, a notice with the viewed guild's ribbon, the
// stored guild index), forged names and roles shown inert, line times in two device zones, the
// channel popup and its typed channels, the ban notice, the back key's order, the close sound,
// and a chat server that does not answer (the request's time-out, polling going on after it).
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/UISound.h"
#include "core/ui/ErrorPopupUI.h"
#include "engine/http/FakeTransport.h"
#include "engine/http/HttpClient.h"
#include "engine/time/WallClock.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "net/CWWWConnect.h"
#include "social/chat/ChatChannelPopup.h"

namespace {

using namespace chattest;

class ChatUITest : public ChatTest {
 protected:
  ~ChatUITest() override { engine::WallClock::Reset(); }
  ChatUI& OpenWorld() {
    Lobby();
    ChatUI& c = ChatUI::Instance();
    c.Show(1, "", "", false, nullptr, "");
    Frames(2);
    return c;
  }
};

TEST_F(ChatUITest, AnAnswerIsMergedWithItsIndexesAndAtMostFiftyLines) {
  ChatUI& c = OpenWorld();
  ASSERT_TRUE(ChatUI::IsVisible());
  // A six-field line is skipped but its index is taken; a line with no sender id too.
  c.SetWorldMessage(Answer({Element(1, Line("one")), Element(2, "aGk=#A#5#0#0#1"), Element(3, "aGk=#A#x#0#0#1#-1"),
                            Element(4, Line("four"))}));
  EXPECT_EQ(c.lastIndex(Room::World), 4);
  auto lines = c.Lines(Room::World);
  ASSERT_EQ(lines.size(), 2u);
  // Newest first.
  EXPECT_EQ(lines[0]->name(), "9999999995");
  EXPECT_EQ(Content(lines[0])->contentLabel()->text(), "four");
  // An empty answer adds nothing and keeps the index.
  c.SetWorldMessage("{\"messages\":[]}");
  EXPECT_EQ(c.lastIndex(Room::World), 4);
  EXPECT_EQ(c.Lines(Room::World).size(), 2u);
  // An answer that is no JSON changes nothing.
  c.SetWorldMessage("<html>busy</html>");
  EXPECT_EQ(c.lastIndex(Room::World), 4);
  // A burst of 60 leaves the 50 newest.
  std::vector<std::string> burst;
  for (int i = 5; i < 65; ++i) burst.push_back(Element(i, Line("n" + std::to_string(i))));
  c.SetWorldMessage(Answer(burst));
  Frames(2);
  lines = c.Lines(Room::World);
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(Content(lines.front())->contentLabel()->text(), "n64");
  EXPECT_EQ(Content(lines.back())->contentLabel()->text(), "n15");
}

TEST_F(ChatUITest, GuildNoticesShowTheViewedGuildsRibbonAndTheIndexIsStoredOnlyAboveZero) {
  CUserData::Instance().userInfoData.nGuildId = 230;
  CUserData::Instance().userInfoData.nGuildRank = 3;
  ChatUI& c = OpenWorld();
  c.ShowGuildContents(R"({"result":1,"guild_data":{"NOTICE":"Raid at \"nine\"\\n","SYMBOL":6}})");
  EXPECT_EQ(c.view(), ChatUI::View::Guild);
  EXPECT_EQ(c.guildNotice()->text(), "Raid at nine\n");
  EXPECT_FALSE(c.noticeButton()->activeSelf());  // rank 3 may not edit it
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  settings.DeleteKey("guild_chat_index");
  c.SetGuildMessage("{\"messages\":[]}");
  EXPECT_FALSE(settings.HasKey("guild_chat_index"));  // an empty room writes nothing
  c.SetGuildMessage(Answer({Element(3, "GUILD_CHAT_1@....@" + B64("[00ff00]Rook[-][b]") + "@"),
                            Element(4, "UNKNOWN_KEY@....@" + B64("x") + "@")}));
  EXPECT_EQ(settings.GetInt("guild_chat_index", 0), 4);
  const auto lines = c.Lines(Room::Guild);
  ASSERT_EQ(lines.size(), 2u);
  social::ChatContent* joined = Content(lines[1]);
  EXPECT_TRUE(joined->notice()->activeSelf());
  EXPECT_EQ(joined->ribbon()->spriteName(), "guild_ribbon_6");
  EXPECT_EQ(joined->MemberId(), 0);
  // The name keeps its colour marks; any other mark-up is shown as text.
  const std::string shown = joined->noticeLabel()->text();
  EXPECT_NE(shown.find("[00ff00]Rook[-]"), std::string::npos) << shown;
  EXPECT_NE(engine::ui::ColorMarks::Strip(shown).find("Rook[b]"), std::string::npos) << shown;
  // A notice key outside the table is shown as it came, not looked up.
  EXPECT_NE(Content(lines[0])->noticeLabel()->text().find("UNKNOWN_KEY"), std::string::npos);
  // The same notice in a world channel is no line.
  c.SetWorldMessage(Answer({Element(9, "GUILD_CHAT_1@....@QQ==@")}));
  EXPECT_EQ(c.lastIndex(Room::World), 9);
  EXPECT_TRUE(c.Lines(Room::World).empty());
}

TEST_F(ChatUITest, NamesShowTheirColoursRolesShowInertAndOwnLinesInItalics) {
  CUserData::Instance().userInfoData.nUserId = 1101;
  ChatUI& c = OpenWorld();
  c.SetWorldMessage(Answer({Element(1, Line("[ff0000]red[-]", "[ff0000]Boss[-]", 77, "SERVERERROR_AUTH")),
                            Element(2, Line("mine", "Warden", 1101, "GUILD_MEMBER_RANK_1")),
                            Element(3, B64("war") + "#Rook#78#0#1#429#GUILD_MEMBER_RANK_2#2#[ff00ff]Vale[-]")}));
  const auto lines = c.Lines(Room::World);
  ASSERT_EQ(lines.size(), 3u);
  social::ChatContent* war = Content(lines[0]);
  social::ChatContent* mine = Content(lines[1]);
  social::ChatContent* forged = Content(lines[2]);
  // A name's marks colour it: the label reads "Boss" in red, no bracket shown.
  const auto runs = engine::ui::ColorMarks::Parse(forged->nameLabel()->text());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "Boss");
  EXPECT_EQ(runs[0].color, engine::Color::FromBytes(0xff, 0, 0));
  EXPECT_EQ(forged->roleLabel()->text(), "SERVERERROR_AUTH");  // no key is looked up
  EXPECT_FALSE(forged->nameLabel()->italic());
  EXPECT_TRUE(mine->nameLabel()->italic());
  EXPECT_EQ(mine->roleLabel()->text(), engine::ui::Localization::Get("GUILD_MEMBER_RANK_1"));
  // A world line (role -1) has no role; a guild-war line names its guild and world.
  c.SetWorldMessage(Answer({Element(4, Line("plain"))}));
  EXPECT_FALSE(Content(c.Lines(Room::World)[0])->roleLabel()->gameObject().activeSelf());
  EXPECT_NE(war->nameLabel()->text().find(" ("), std::string::npos);
  EXPECT_EQ(war->worldId(), 2);
  EXPECT_EQ(forged->worldId(), 1);
}

// A name's colour comes from the mark its client put round it; marks a player typed into the
// name or the guild's name show as typed and colour nothing.
TEST_F(ChatUITest, MarksTypedIntoNamesShowAsTyped) {
  ChatUI& c = OpenWorld();
  c.SetWorldMessage(Answer({Element(1, B64("war") + "#[ff0000]Bo[00ff00]ss[-][-]#78#0#1#429#GUILD_MEMBER_RANK_2#2#" +
                                           "[ff00ff]V[0000ff]ale[-]")}));
  const auto lines = c.Lines(Room::World);
  ASSERT_EQ(lines.size(), 1u);
  engine::ui::Label* name = Content(lines[0])->nameLabel();
  EXPECT_EQ(name->shownText(), engine::ui::ColorMarks::Escape("Bo[00ff00]ss[-] (V[0000ff]ale)"));
  const auto runs = engine::ui::ColorMarks::Parse(name->text());
  ASSERT_EQ(runs.size(), 4u);  // the name, " (", the guild's name, ")"
  EXPECT_EQ(runs[0].color, engine::Color::FromBytes(0xff, 0, 0));
  EXPECT_EQ(runs[2].color, engine::Color::FromBytes(0xff, 0, 0xff));
}

// The lines lie inside the view's window, the newest at its top below the tabs, and the
// scroll's content is the laid lines' extent, on a frame at the design size and on one scaled
// down (a window smaller than the design); a line's name and text read from its left edge, its
// time from its right.
TEST_F(ChatUITest, LinesAreLaidInsideTheViewAndTheScrollKnowsTheirExtent) {
  ChatUI& c = OpenWorld();
  std::vector<std::string> burst;
  int index = 1;
  for (const float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    c.gameObject().transform().SetLocalScale({scale, scale, 1});
    burst.clear();
    for (int i = 0; i < 4; ++i, ++index) burst.push_back(Element(index, Line("line " + std::to_string(index))));
    c.SetWorldMessage(Answer(burst));
    Frames(3);
    const auto lines = c.Lines(Room::World);
    ASSERT_GE(lines.size(), 4u);
    engine::Transform* table = lines[0]->transform().parent();
    ASSERT_TRUE(table && table->parent());
    auto* scroll = table->parent()->gameObject().GetComponent<engine::ui::ScrollView>();
    auto* clip = table->parent()->gameObject().GetComponent<engine::ui::Panel>();
    ASSERT_TRUE(scroll && clip);
    const engine::render::Rect window = clip->WorldClipRect();
    const social::ChatContent::Extent e = social::ChatContent::ExtentOf(false);
    const float newestTop = lines[0]->transform().position().y + e.top * scale;
    EXPECT_LE(newestTop, window.top());
    EXPECT_GE(newestTop, window.top() - 100 * scale);  // at the top, not lower down
    EXPECT_GE(lines[0]->transform().position().y + e.bottom * scale, window.y);
    engine::render::Rect content;
    ASSERT_TRUE(scroll->contentBounds(content));
    EXPECT_NEAR(content.top(), newestTop, 0.5f);
    const float oldestBottom = lines.back()->transform().position().y + e.bottom * scale;
    EXPECT_NEAR(content.y, oldestBottom, 0.5f);
  }
  c.gameObject().transform().SetLocalScale({1, 1, 1});
  social::ChatContent* line = Content(c.Lines(Room::World)[0]);
  EXPECT_EQ(line->nameLabel()->alignment(), engine::ui::TextAlign::Left);
  EXPECT_EQ(line->contentLabel()->alignment(), engine::ui::TextAlign::Left);
  EXPECT_EQ(line->timeLabel()->alignment(), engine::ui::TextAlign::Right);
}

TEST_F(ChatUITest, LineTimesFollowTheDeviceZone) {
  // Lines posted at 2026-05-01 23:30 and 2026-11-30 23:05 UTC, now two hours later.
  struct Zone {
    long long posted;
    int offset;
    const char* text;
  } zones[] = {{1777678200, 0, "5/1 23:30"},   {1777678200, 9 * 3600, "08:30"}, {1777678200, -5 * 3600, "18:30"},
               {1796079900, 0, "11/30 23:05"}, {1796079900, 3600, "00:05"},     {1796079900, -12 * 3600, "11:05"}};
  for (const Zone& z : zones) {
    engine::WallClock::SetDeviceTime(static_cast<double>(z.posted + 7200));
    engine::WallClock::SetZoneOffset(z.offset);
    EXPECT_EQ(social::ChatContent::TimeText(z.posted), z.text) << z.posted << " " << z.offset;
  }
}

TEST_F(ChatUITest, TheChannelPopupTakesListedAndTypedChannels) {
  ChatUI& c = OpenWorld();
  EXPECT_EQ(c.Channel(), 1001);  // the EN_US player's first channel
  // Every listed channel is a cell inside the popup, the two columns going down from the
  // title: the first, one of the second column and the last are tapped where they show.
  for (const char* listed : {"1000", "1013", "1005"}) {
    ASSERT_TRUE(client_.Tap("ChannelButton"));
    ASSERT_TRUE(c.channelPopup()->activeSelf());
    ASSERT_TRUE(client_.Tap(listed)) << listed;
    EXPECT_FALSE(c.channelPopup()->activeSelf());
    EXPECT_EQ(c.Channel(), std::stoi(listed));
  }
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("WNCHANNEL_" +
                                                         std::to_string(CUserData::Instance().userInfoData.nUserId),
                                                     0),
            1005);
  auto* popup = c.channelPopup()->GetComponent<social::ChatChannelPopup>();
  struct Typed {
    const char* text;
    int channel;
    const char* caption;
    bool error;
  } typed[] = {{"1234", 1234, "CH.1234", false}, {"abc", 0, "CH.0", false}, {"-5", 0, "CH.0", true}};
  for (const Typed& t : typed) {
    c.channelPopup()->SetActive(true);
    popup->channelInput()->SetValue(t.text);
    ASSERT_TRUE(client_.Tap("ChannelOk"));
    EXPECT_EQ(c.Channel(), t.channel) << t.text;
    EXPECT_EQ(c.channelCaption()->text(), t.caption) << t.text;
    EXPECT_EQ(Toast() == engine::ui::Localization::Get("CHANNEL_INPUT_ERROR"), t.error) << t.text;
    Frames(240);  // the toast goes
  }
}

TEST_F(ChatUITest, AChatBanShowsTheBanTextInsteadOfTheOverlay) {
  Lobby();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nChatBan = 1;  // a ban whose end has passed still counts
  u.nBanType = 1;
  ChatUI::Instance().Show(1, "", "", false, nullptr, "");
  Frames(2);
  EXPECT_FALSE(ChatUI::IsVisible());
  EXPECT_TRUE(ErrorPopupUI::IsVisible());
  u.nChatBan = 0;
}

TEST_F(ChatUITest, TheBackKeyClosesTheEditorThenThePopupThenTheOverlay) {
  CUserData::Instance().userInfoData.nGuildId = 230;
  CUserData::Instance().userInfoData.nGuildRank = 1;
  ChatUI& c = OpenWorld();
  c.ShowGuildContents(R"({"result":1,"guild_data":{"NOTICE":"","SYMBOL":1}})");
  EXPECT_EQ(c.guildNotice()->text(), engine::ui::Localization::Get("GUILD_NOTICE_NONE"));
  ASSERT_TRUE(client_.Tap("EditNotice"));
  ASSERT_TRUE(c.noticeEditor()->activeSelf());
  c.channelPopup()->SetActive(true);
  client_.driver().BackKey();
  Frames(2);
  EXPECT_FALSE(c.noticeEditor()->activeSelf());
  EXPECT_TRUE(c.channelPopup()->activeSelf());
  client_.driver().BackKey();
  Frames(2);
  EXPECT_FALSE(c.channelPopup()->activeSelf());
  EXPECT_TRUE(ChatUI::IsVisible());
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(ChatUI::IsVisible());
  // Hidden, the overlay's own object stays on: its notices post from it.
  EXPECT_TRUE(c.gameObject().activeSelf());
}

TEST_F(ChatUITest, TheCloseButtonPlaysTheCloseSoundOnce) {
  CSoundManager::Instance().LoadSound();
  ChatUI& c = OpenWorld();
  auto closes = [&] {
    int n = 0;
    for (const auto& call : client_.audio().calls())
      if (call.kind == engine::audio::AudioCall::Kind::PlayClip &&
          call.name == kUISoundClips[static_cast<std::size_t>(UISound::CLOSE)])
        ++n;
    return n;
  };
  const int before = closes();
  ASSERT_TRUE(client_.Tap("Close"));
  EXPECT_FALSE(ChatUI::IsVisible());
  EXPECT_EQ(closes(), before + 1);
  // Hiding a hidden overlay does nothing, so it plays nothing.
  c.Hide();
  Frames(2);
  EXPECT_EQ(closes(), before + 1);
}

// The chat server on a fake network: its answer to a read is a time-out, as the transport
// reports a request that got no answer within its limit.
class SilentChatTest : public ChatUITest {
 protected:
  static constexpr const char* kChat = "http://chat.test/";
  SilentChatTest() {
    auto fake = std::make_unique<engine::http::FakeTransport>();
    fake_ = fake.get();
    CWWWConnect::Instance().SetHttpClient(std::make_unique<engine::http::HttpClient>(std::move(fake)));
    CWWWConnect::m_currentServer.strChatURL = kChat;
    engine::http::Response silent;
    silent.error = engine::http::ErrorKind::Timeout;
    silent.errorText = "no answer in time";
    fake_->Answer(engine::http::Method::PostForm, std::string(kChat) + "get.chatting.php", silent);
  }
  ~SilentChatTest() override {
    CWWWConnect::m_currentServer.strChatURL.clear();
    CWWWConnect::Instance().SetHttpClient(nullptr);  // the next test gets a real network again
  }
  std::size_t Reads() const {
    std::size_t n = 0;
    for (const auto& r : fake_->requests()) n += r.url == std::string(kChat) + "get.chatting.php" ? 1 : 0;
    return n;
  }
  engine::http::FakeTransport* fake_ = nullptr;
};

TEST_F(SilentChatTest, ARequestThatTimesOutIsFollowedByTheNextPoll) {
  ChatUI& c = OpenWorld();
  ASSERT_EQ(Reads(), 1u);
  // Each chat request carries the chat's own limit for the transport to keep.
  EXPECT_DOUBLE_EQ(fake_->requests().back().timeoutSeconds, ChatUI::kRequestTimeout);
  // The time-out changes nothing in the view; the next read follows 3 s later.
  Seconds(2.5);
  EXPECT_EQ(Reads(), 1u);
  Seconds(1.0);
  EXPECT_EQ(Reads(), 2u);
  EXPECT_TRUE(c.Lines(Room::World).empty());
  EXPECT_EQ(c.lastIndex(Room::World), 0);
  // The server answers again: the lines come with the next poll, read from index 0.
  fake_->AnswerOk(engine::http::Method::PostForm, std::string(kChat) + "get.chatting.php",
                  Answer({Element(1, Line("back again"))}));
  Seconds(3.5);
  EXPECT_EQ(Reads(), 3u);
  const engine::http::FormFields& form = fake_->requests().back().form;
  ASSERT_FALSE(form.empty());
  EXPECT_EQ(form.back(), (std::pair<std::string, std::string>{"index", "0"}));
  ASSERT_EQ(c.Lines(Room::World).size(), 1u);
  EXPECT_EQ(Content(c.Lines(Room::World)[0])->contentLabel()->text(), "back again");
  EXPECT_EQ(c.lastIndex(Room::World), 1);
}

}  // namespace
