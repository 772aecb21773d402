// The chat against the sandbox: the main screen's chat button opens the world chat by tap, a
// typed line is posted and comes back in the view, closing calls the main screen back; a guild
// notice posted while the overlay is hidden reaches the room; the chat server refuses a forged
// sender, a non-member's guild line and an unknown notice key.
#include <gtest/gtest.h>

#include <httplib.h>

#include "ChatFixture.h"
#include "Server.h"
#include "engine/ui/Localization.h"
#include "net/MemberHandler.h"
#include "net/commands/ChatCommands.h"
#include "social/chat/ChatLine.h"

namespace {

using namespace chattest;

class ChatServerTest : public ChatTest {
 protected:
  ChatServerTest() : ChatTest(true) {}
  // A form straight to the sandbox's chat server; the answer's JSON.
  nlohmann::json Post(const std::string& endpoint, const engine::http::FormFields& form) {
    httplib::Client cli(world_->server().BaseAddress());
    httplib::Params params;
    for (const auto& [k, v] : form) params.emplace(k, v);
    auto res = cli.Post("/chat/" + endpoint, params);
    EXPECT_TRUE(res);
    return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
  }
};

TEST_F(ChatServerTest, TheChatButtonOpensTheWorldChatAndASentLineComesBack) {
  Lobby();
  // The side buttons show once the main screen's information has come.
  ASSERT_TRUE(Until([] { return engine::ui::FindOnScreen("Chat").has_value(); }));
  ASSERT_TRUE(client_.Tap("Chat"));
  ASSERT_TRUE(Until([] { return ChatUI::HasInstance() && ChatUI::IsVisible(); }));
  ChatUI& c = ChatUI::Instance();
  EXPECT_EQ(c.view(), ChatUI::View::World);
  ASSERT_TRUE(client_.Tap("InputField"));
  client_.driver().Type("hello tavern");
  Frames(2);
  EXPECT_EQ(c.input(Room::World)->value(), "hello tavern");
  ASSERT_TRUE(client_.Tap("Send"));
  ASSERT_TRUE(Until([&] {
    for (engine::GameObject* o : c.Lines(Room::World))
      if (Content(o)->contentLabel()->text() == "hello tavern") return true;
    return false;
  }));
  EXPECT_EQ(c.input(Room::World)->value(), "");
  // A second send at once is held by the pause and keeps its text.
  c.input(Room::World)->SetValue("again");
  ASSERT_TRUE(client_.Tap("Send"));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("CHAT_WARNING_1"));
  EXPECT_EQ(c.input(Room::World)->value(), "again");
  ASSERT_TRUE(Until([] { return !ToastUI::IsVisible(); }));
  ASSERT_TRUE(client_.Tap("Close"));
  EXPECT_FALSE(ChatUI::IsVisible());
  // The main screen's button takes input again.
  ASSERT_TRUE(client_.Tap("Chat"));
  EXPECT_TRUE(Until([] { return ChatUI::IsVisible(); }));
}

TEST_F(ChatServerTest, ANoticePostedWhileHiddenReachesTheGuildRoom) {
  // Member 1001 of the sandbox is in no guild: the notice carries no sender, so it is taken.
  Lobby();
  ChatUI& c = ChatUI::Instance();
  ASSERT_FALSE(ChatUI::IsVisible());
  c.SetGuildMessageDirect(230, social::ComposeChatNotice("GUILD_CHAT_1", "Warden"));
  const net::chat::ChatRoom room{std::to_string(MemberHandler::Instance().mServerID), true, "", 230};
  ASSERT_TRUE(Until([&] {
    const auto a = Post("get.chatting.php", net::chat::RoomForm(room, 0));
    return a.is_object() && a["messages"].size() == 1;
  }));
}

TEST_F(ChatServerTest, TheChatServerRefusesForgedLines) {
  const net::chat::ChatRoom world{"1", false, "1001", 0};
  const net::chat::ChatRoom guild{"1", true, "", 77};
  const std::string good = B64("hi") + "#Warden#1001#0#0#429#-1";
  struct Case {
    net::chat::ChatRoom room;
    std::string line;
    int result;
  } cases[] = {
      {world, good, 1},
      {world, B64("hi") + "#Ghost#999999#0#0#429#-1", 2},  // no such account
      {world, B64("hi") + "#Six#1001#0#0#429", 2},         // six fields
      {guild, good, 2},                                    // 1001 is no member of 77
      {guild, "GUILD_CHAT_99@....@" + B64("x") + "@", 2},  // no such notice
      {guild, "GUILD_CHAT_2@....@" + B64("Warden") + "@", 1},
  };
  for (const Case& k : cases) {
    const auto a = Post("set.chatting.php", net::chat::RoomPostForm(k.room, k.line, 0));
    EXPECT_EQ(a.value("result", -9), k.result) << k.line;
    if (k.result == 2) {
      EXPECT_TRUE(a.contains("reason")) << k.line;
    }
  }
  // -1 gives the newest alone; an index past the last gives nothing.
  Post("set.chatting.php", net::chat::RoomPostForm(world, good, 0));
  auto newest = Post("get.chatting.php", net::chat::RoomForm(world, -1));
  ASSERT_EQ(newest["messages"].size(), 1u);
  EXPECT_EQ(newest["messages"][0]["index"], 2);
  EXPECT_TRUE(Post("get.chatting.php", net::chat::RoomForm(world, 2))["messages"].empty());
}

}  // namespace
