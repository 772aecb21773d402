// The world notices the popup posts as it closes: a summon draw's special hero as SUPER_RAIR,
// a box's special hero (no flags) as TESSAR_BOX, every other hero of five stars or more as
// STAR_5; an infinity show and a second Hide post nothing.
#include "ResultPopupFixture.h"
#include "WorldCommands.h"
#include "data/player/CUserData.h"
#include "support/sandbox/SandboxWorld.h"

namespace gachatest {
namespace {

class PopupBroadcast : public ResultPopupTest {
 protected:
  std::vector<std::string> Posts() {
    std::vector<std::string> found;
    for (const auto& a : world_.server().WorldArrivals()) {
      if (a.path != "notice.set.message.php") continue;
      const auto q = sandbox::Query::Parse(a.query);
      if (!q || !q->Find("message") || !q->Find("type")) continue;
      found.push_back(*q->Find("type") + " " + *q->Find("message"));
    }
    return found;
  }
  // Waits for the request queue to have sent what it holds.
  void Settle() {
    world_.RunUntil(
        client_.engine(), [] { return false; }, 1.0);
  }
  testsupport::SandboxWorld world_;
};

TEST_F(PopupBroadcast, HideTellsTheWorldOfTheRareHeroesOfTheShowOnce) {
  ASSERT_TRUE(world_.Start()) << world_.server().error();
  world_.SignIn();
  CUserData::Instance().userInfoData.strName = "Mira";
  const std::vector<HeroInfo> heroes = {Hero(10, 5), Hero(20, 4), Hero(30, 3)};
  const struct {
    bool superRare, infinity;
    std::vector<std::string> posts;
  } cases[] = {
      {true, false, {"1 Mira@@10@@5", "16 Mira@@20@@4"}},
      {false, false, {"1 Mira@@10@@5", "2 Mira@@20@@4"}},
      {false, true, {}},
  };
  std::size_t seen = 0;
  for (const auto& c : cases) {
    Show(heroes, {}, 20, c.superRare, c.infinity);
    Popup().Hide();
    Popup().Hide();
    Settle();
    const std::vector<std::string> all = Posts();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(seen), all.end()), c.posts);
    seen = all.size();
  }
}

}  // namespace
}  // namespace gachatest
