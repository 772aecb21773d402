// The server list, the address rules, the sign-in kind, guest sign-in with the sandbox's
// login server and the other-world form of the queue.
#include <nlohmann/json.hpp>

#include "NetFixture.h"
#include "engine/settings/StoredSettings.h"
#include "net/MemberHandler.h"

using nlohmann::json;
using namespace nettest;

namespace {

// Input shared by the list tests. Of the six "serverlist" entries, worlds 1, 2 and 3 have usable
// addresses, 4 and 5 have other schemes and the last is a bare string, so three survive. World 2's
// address lacks the closing slash, which the other-world test relies on to exercise the join.
json SampleList(const std::string& base) {
  return {
      {"category",
       {{{"key", 1}, {"name", "Asia"}, {"begin", 1}, {"end", 2}},
        {{"key", 2}, {"name", "Europe"}, {"begin", 3}, {"end", 4}}}},
      {"serverlist",
       {{{"key", 1}, {"name", "One"}, {"url", base + "/world/"}, {"status", 0}, {"language", "KO_KR"}, {"coupon", 1}},
        {{"key", 2}, {"name", "Two"}, {"url", base + "/world"}, {"status", 0}, {"language", "EN_US"}},
        {{"key", 3}, {"name", "Closed"}, {"url", base + "/world/"}, {"status", 2}, {"language", "JA_JP"}},
        {{"key", 4}, {"name", "Bad"}, {"url", "javascript:alert(1)"}, {"status", 0}},
        {{"key", 5}, {"name", "File"}, {"url", "file:///etc/passwd"}, {"status", 0}},
        "not an entry"}},
      {"serverlist_i", {{{"key", 9}, {"name", "Apple"}, {"url", base + "/world/"}, {"status", 0}}}},
      {"chatserver", base + "/chat"},
      {"chatserver_i", "ftp://elsewhere"},
  };
}

// The scheme is matched without regard to case, the host must not be empty, and a space or newline
// refuses the whole address; a leading space is refused, not trimmed.
TEST(ServerAddressTest, OnlyHttpAndHttpsWithAHost) {
  struct Case {
    const char* address;
    bool ok;
  } cases[] = {{"http://127.0.0.1:8080/world/", true},
               {"HTTPS://example.org", true},
               {"https://", false},
               {"http:///x", false},
               {"javascript:alert(1)", false},
               {"file:///etc/passwd", false},
               {"http://a b", false},
               {"http://a\n", false},
               {"", false},
               {" http://a", false}};
  for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.ok) << c.address;
  // Both sides bring a slash here and neither does in the next case, yet exactly one ends up
  // between them.
  EXPECT_EQ(JoinAddress("http://h/world/", "/a.php"), "http://h/world/a.php");
  EXPECT_EQ(JoinAddress("http://h/world", "a.php"), "http://h/world/a.php");
}

TEST_F(QueueTest, ServerListKeepsWebWorldsCategoriesAndTheChatAddress) {
  MemberHandler& m = MemberHandler::Instance();
  m.SetServerList(SampleList(server_.BaseAddress()));
  ASSERT_EQ(m.categories().size(), 2u);
  EXPECT_EQ(m.categories()[1].strName, "Europe");
  EXPECT_EQ(m.categories()[1].nBegin, 3);
  ASSERT_EQ(m.servers().size(), 3u) << "two refused addresses and a non-object entry are skipped";
  EXPECT_EQ(m.servers()[0].strLanguage, "KO_KR");
  // The sample's chat address ends in "/chat"; the handler adds the closing slash and hands the
  // result to the world entry.
  EXPECT_EQ(m.servers()[0].strChatURL, server_.BaseAddress() + "/chat/");
  // A closed world stays in the list, so finding one does not mean it can be entered. A dropped
  // key gives nullptr.
  EXPECT_FALSE(m.FindServer(3)->nStatus == MemberHandler::kOpenStatus);
  EXPECT_EQ(m.FindServer(4), nullptr);
  // The last world when open, else the open world with the highest key.
  EXPECT_EQ(m.PreferredServer(1)->nKey, 1);
  // World 3 is closed, which leaves 1 and 2 open, so 2 wins. Key 0 matches no world and takes the
  // same fallback.
  EXPECT_EQ(m.PreferredServer(3)->nKey, 2);
  EXPECT_EQ(m.PreferredServer(0)->nKey, 2);

  // The Apple lists, with a chat address that is refused.
  m.SetServerList(SampleList(server_.BaseAddress()), true);
  // A new list replaces the old one: worlds 1 to 3 are gone, not joined by 9.
  ASSERT_EQ(m.servers().size(), 1u);
  EXPECT_EQ(m.servers()[0].nKey, 9);
  // The refused ftp address leaves the chat address empty; neither the plain "chatserver" entry
  // nor the previous call's value fills in.
  EXPECT_TRUE(m.chatServer().empty());
  EXPECT_TRUE(m.servers()[0].strChatURL.empty());

  // Not a list at all: everything empty, nothing thrown.
  m.SetServerList(json::array({1, 2}));
  EXPECT_TRUE(m.servers().empty());
  EXPECT_TRUE(m.categories().empty());
}

TEST_F(QueueTest, AddressPropertiesRefuseOtherSchemes) {
  MemberHandler& m = MemberHandler::Instance();
  EXPECT_TRUE(m.SetLoginURL(server_.BaseAddress() + "/login"));
  EXPECT_FALSE(m.SetLoginURL("file:///etc/passwd"));
  // A refused address leaves the earlier one in place.
  EXPECT_EQ(m.LoginURL(), server_.BaseAddress() + "/login");
  EXPECT_FALSE(m.SetPatchURL("javascript:x"));
  EXPECT_TRUE(m.PatchURL().empty());
}

TEST_F(QueueTest, GuestUnlessAnotherSignInKindIsStored) {
  auto& settings = engine::StoredSettings::Current();
  MemberHandler& m = MemberHandler::Instance();
  settings.SetInt(MemberHandler::kLoginTypeKey, 4);
  EXPECT_TRUE(m.IsGuest());
  // The kind is read from the settings on each call, so the change shows without reloading the
  // handler.
  settings.SetInt(MemberHandler::kLoginTypeKey, 1);
  EXPECT_FALSE(m.IsGuest());
}

TEST_F(QueueTest, GuestSignInWithTheSandboxLoginServer) {
  MemberHandler& m = MemberHandler::Instance();
  ASSERT_TRUE(m.SetLoginURL(server_.BaseAddress() + "/login"));
  // Stays empty until the callback runs, which lets the wait tell a missing answer from a failed
  // sign-in.
  std::optional<MemberHandler::SignIn> got;
  m.GuestSignIn("sandbox-device-1001", [&](const MemberHandler::SignIn& s) { got = s; });
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  EXPECT_TRUE(got->ok) << got->reason;
  EXPECT_EQ(got->memberno, kMember);
  EXPECT_EQ(got->token, kToken);
}

TEST_F(QueueTest, OtherWorldFormCarriesTheWorldTokenInsteadOfTheAccount) {
  MemberHandler::Instance().SetServerList(SampleList(server_.BaseAddress()));
  // The ampersand would split the query if sent raw, giving world_token the value "wt"; the check
  // on the arrived value holds only when it is escaped.
  queue().m_strWorldToken = "wt&1";
  Receiver* r = MakeReceiver();
  // The sandbox wants an account, so it refuses; the point is what arrived.
  queue().Connect(2, "global.get.inven.php?&fmemberno=77", &r->gameObject(), "Ok", "Fail");
  // World 4 was dropped from the list for its address. No frame has run yet, so the one queued
  // request is the call to world 2.
  queue().Connect(4, "global.get.inven.php?&fmemberno=77", &r->gameObject(), "Ok", "Fail");
  EXPECT_EQ(queue().QueueSize(), 1u) << "a world whose address was refused queues nothing";
  ASSERT_TRUE(RunUntil([&] { return !server_.WorldArrivals().empty(); }));
  auto q = sandbox::Query::Parse(server_.WorldArrivals()[0].query);
  ASSERT_TRUE(q);
  EXPECT_EQ(server_.WorldArrivals()[0].path, "global.get.inven.php");
  EXPECT_EQ(*q->Find("fmemberno"), "77");
  EXPECT_EQ(*q->Find("world_token"), "wt&1");
  // The player's own number and login token must stay out of a request to another world.
  EXPECT_EQ(q->Find("memberno"), nullptr);
  EXPECT_EQ(q->Find("login_token"), nullptr);
  queue().LogOut();
}

TEST_F(QueueTest, SandboxServerListFeedsTheHandler) {
  std::optional<engine::http::Response> got;
  queue().http().Get(
      server_.BaseAddress() + "/serverlist_v2.json", [&](const engine::http::Response& r) { got = r; }, 2.0);
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  ASSERT_TRUE(got->ok()) << got->errorText;
  MemberHandler& m = MemberHandler::Instance();
  // Parsing throws on a malformed body, so the response is checked first.
  m.SetServerList(json::parse(got->body));
  ASSERT_FALSE(m.servers().empty());
  // The pointer is null when no world is open, so this must stop the test before the dereference
  // below.
  ASSERT_NE(m.PreferredServer(0), nullptr);
  EXPECT_EQ(m.PreferredServer(0)->strChatURL, server_.BaseAddress() + "/chat/");
}

}  // namespace
