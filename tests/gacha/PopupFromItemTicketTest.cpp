// The item detail's ticket draw reaches the result popup whole: its heroes, its hero pieces and
// its special hero, and a draw of pieces alone still shows.
#include "gacha/GachaSetup.h"
#include "gacha/results/GachaPopupUI.h"
#include "inventory/items/ItemDetailUI.h"
#include "teams/TeamFixture.h"

namespace {

class PopupFromItemTicket : public teamtest::TeamTest {
 protected:
  PopupFromItemTicket() : TeamTest(false, [] { gacha::InstallGacha(); }) {}
  static gacha::GachaPopupUI& Popup() { return gacha::GachaPopupUI::Instance(); }
};

TEST_F(PopupFromItemTicket, TheTicketDrawShowsItsHeroesPiecesAndSpecialHero) {
  Hero(1);
  Hero(2);
  LeadAll(1);
  Open();
  const struct {
    const char* answer;
    std::vector<int> heroes;
    std::vector<std::string> pieces;
    int special;
  } cases[] = {
      {R"({"result":1,"gacha_list":[1,2],"item_list":["J1003_5"],"is_get":1002})", {1001, 1002}, {"J1003_5"}, 1002},
      {R"({"result":1,"gacha_list":[],"item_list":["J1003_5","J1004_2"],"is_get":0})", {}, {"J1003_5", "J1004_2"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    ItemDetailUI::Instance().SuccessGacha(c.answer);
    ASSERT_TRUE(gacha::GachaPopupUI::IsVisible());
    std::vector<int> shown;
    for (const HeroInfo& h : Popup().heroInfos()) shown.push_back(h.nHeroId);
    EXPECT_EQ(shown, c.heroes);
    EXPECT_EQ(Popup().pieces(), c.pieces);
    EXPECT_EQ(Popup().specialHeroId(), c.special);
    Popup().Hide();
  }
}

}  // namespace
