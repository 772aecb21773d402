// The master rank popup in the lobby with scripted answers: the title per league, the request
// per league, the rows with their heroes, the no-data and failure answers, and the taps on a
// row (the team view) and on a hero (the hero card).
#include "modes/ArenaPopupsFixture.h"

#include "core/ui/UIReuseableGrid.h"
#include "engine/ui/Finder.h"
#include "heroes/card/HeroThumbScript.h"
#include "heroes/slots/TeamHeroButton.h"
#include "lobby/LobbyHooks.h"
#include "modes/popups/ArenaMasterRankPopup.h"
#include "modes/popups/ArenaTeamUI.h"

namespace modestest {
namespace {

using modes::ArenaMasterRankContent;
using modes::ArenaMasterRankPopup;
using modes::ArenaTeamUI;

constexpr const char* kHero = "101,30,2,1,3,2,0,0,0,0";

std::string Answer(const std::string& rows) { return R"({"result":1,"aranking":[)" + rows + "]}"; }
std::string Row(int rank, const std::string& name, const std::string& team) {
  return R"({"ranking":)" + std::to_string(rank) + R"(,"id":)" + std::to_string(9000 + rank) +
         R"(,"score":2000,"name":)" + name + R"(,"color":"ffcc00","level":50,"team":")" + team + R"("})";
}

class ArenaMasterRankPopupTest : public ArenaPopupsTest {
 protected:
  ArenaMasterRankPopup& Popup() {
    if (!popup_) {
      engine::GameObject* panel = OpenMenu(LobbyMenu::MAIN);
      popup_ = ArenaMasterRankPopup::Make(*panel);
      client_.Frames(1);
    }
    return *popup_;
  }
  ArenaMasterRankContent* RowCell(int index) {
    engine::GameObject* cell = Popup().grid()->ActiveCell(index);
    return cell ? cell->GetComponent<ArenaMasterRankContent>() : nullptr;
  }
  std::vector<std::string>& CardCalls() { return LobbyHooks::Current().neighbours.heroCellStandIn->calls; }
  ArenaMasterRankPopup* popup_ = nullptr;
};

TEST_F(ArenaMasterRankPopupTest, TitleNamesTheLeague) {
  const struct {
    int league;
    const char* title;
  } cases[] = {{1, "Gold league Master ranking"},
               {2, "Silver league Master ranking"},
               {4, "Newbie league Master ranking"},
               {10, "Event arena Master ranking"},
               {3, "Arena Master ranking"}};
  for (const auto& c : cases) {
    Popup().GetUserRankList(c.league);
    EXPECT_EQ(Popup().titleLabel()->text(), c.title) << c.league;
    EXPECT_EQ(Popup().type(), c.league);
    EXPECT_FALSE(Popup().bodyShown()) << "the popup waits for the list";
  }
}

TEST_F(ArenaMasterRankPopupTest, RowsShowRankNameAndTeamAndAFourHeroTeamBlanksFiveAndSix) {
  Popup().GetUserRankList(1);
  const std::string four = std::string(kHero) + "|" + kHero + "|" + kHero + "|" + kHero + "#100";
  const std::string nine = std::string(kHero) + "|101,30,2,1,3,2,0,0,0|" + kHero;
  Popup().ShowMasterRankList(Answer(Row(1, R"("\"Ren\\u00e9e\"")", four) + "," + Row(2, R"("Kai")", nine)));
  client_.Frames(2);
  ASSERT_TRUE(Popup().bodyShown());
  ASSERT_EQ(Popup().rankList().size(), 2u);
  ArenaMasterRankContent* first = RowCell(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rankLabel()->text(), "1");
  EXPECT_EQ(first->nameLabel()->text(),
            "Lv.50 [ffcc00]Ren\xC3\xA9"
            "e[-]");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(first->heroes()[static_cast<std::size_t>(i)].nHeroId > 0, i < 4) << i;
  // An entry of nine fields holds no hero.
  ArenaMasterRankContent* second = RowCell(1);
  ASSERT_NE(second, nullptr);
  EXPECT_GT(second->heroes()[0].nHeroId, 0);
  EXPECT_EQ(second->heroes()[1].nHeroId, 0);
  EXPECT_GT(second->heroes()[2].nHeroId, 0);
}

TEST_F(ArenaMasterRankPopupTest, EmptyListToastsAndShowsNoPopup) {
  const struct {
    int league;
    const char* toast;
  } cases[] = {{1, "No ranking yet"}, {10, "No event ranking yet"}};
  for (const auto& c : cases) {
    Popup().GetUserRankList(c.league);
    Popup().ShowMasterRankList(Answer(""));
    EXPECT_EQ(LastToast(), c.toast) << c.league;
    EXPECT_FALSE(Popup().bodyShown());
  }
}

TEST_F(ArenaMasterRankPopupTest, FailureToastsItsReasonAndHides) {
  Popup().GetUserRankList(1);
  Popup().ShowMasterRankList(Answer(Row(1, R"("Kai")", kHero)));
  ASSERT_TRUE(Popup().bodyShown());
  Popup().ShowErrorCode(R"({"result":2})");
  EXPECT_EQ(LastToast(), "Something went wrong");
  EXPECT_FALSE(Popup().bodyShown());
  // An answer that is no list is handled too: a toast, the popup as it was.
  Popup().ShowMasterRankList("not json");
  EXPECT_EQ(LastToast(), "Something went wrong");
  EXPECT_FALSE(Popup().bodyShown());
}

TEST_F(ArenaMasterRankPopupTest, TapsOpenTheHeroCardAndTheTeamView) {
  Popup().GetUserRankList(1);
  const std::string three = std::string(kHero) + "|" + kHero + "|" + kHero + "#90";
  Popup().ShowMasterRankList(Answer(Row(7, R"("Kai")", three)));
  client_.Frames(20);
  ArenaMasterRankContent* row = RowCell(0);
  ASSERT_NE(row, nullptr);
  // A hero of the row opens its card as another player's hero; an empty slot opens nothing.
  CardCalls().clear();
  ASSERT_TRUE(client_.Tap(row->thumbs()[1]->gameObject(), 0));
  client_.Frames(2);
  ASSERT_EQ(CardCalls().size(), 1u);
  // Another player's hero: the card gets the opponent record (no "mine").
  EXPECT_EQ(CardCalls()[0], "HeroDetailUI.ShowMode -88");
  row->OnClickHero("5");
  row->OnClickHero("x");
  EXPECT_EQ(CardCalls().size(), 1u);

  // The row opens the team view: slots 1-3 shown, 4-6 hidden.
  // The rank label takes no touch: the tap lands on the row beneath it.
  ASSERT_TRUE(client_.Tap("7", 0));
  client_.Frames(20);
  ASSERT_TRUE(ArenaTeamUI::IsVisible());
  ArenaTeamUI& view = ArenaTeamUI::Instance();
  EXPECT_EQ(view.rankLabel()->text(), "7");
  EXPECT_EQ(view.nameLabel()->text(), "Lv.50 [ffcc00]Kai[-]");
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(view.heroButtons()[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < 3) << i;
  // A second opening while shown is ignored; Close hides it and gives the lobby its input back.
  view.Show();
  EXPECT_TRUE(ArenaTeamUI::IsVisible());
  ASSERT_TRUE(client_.Tap("Close", 0));
  client_.Frames(2);
  EXPECT_FALSE(ArenaTeamUI::IsVisible());
}

}  // namespace
}  // namespace modestest
