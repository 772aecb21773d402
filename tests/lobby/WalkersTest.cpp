// The main screen's walking heroes: which team slots walk, the spaced line, the path wrap, the
// six paths and their curve, the group action on a tap, the one companion of hero 728, and the
// open sub-menu and the doors' charge dots drawn over them.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/VirtualScreen.h"
#include "engine/ui/Sprite.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/main/MainNPCHeroScript.h"
#include "lobby/main/MainPanel.h"

namespace {

class WalkersTest : public lobbytest::LobbyTest {
 protected:
  WalkersTest()
      : LobbyTest(false, [] {
          LobbyHooks::Current().panels[LobbyMenu::MAIN] = [](engine::GameObject& p) { return MainPanel::Make(p); };
        }) {}
  MainPanel& Main() { return *Enter().Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>(); }
  // The team 1 of owned heroes (inventory id 100 + slot) with the given base heroes; 0 leaves
  // the slot empty.
  static void Team(std::vector<int> baseHeroes) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCurrentTeam = 1;
    u.nHeroTeamList_1.assign(5, 0);
    for (std::size_t i = 0; i < baseHeroes.size(); ++i) {
      if (baseHeroes[i] == 0) continue;
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = baseHeroes[i];
      row->nBaseHeroId = baseHeroes[i];
      row->nDesignId = baseHeroes[i];
      row->nRarity = 3;
      CGameManager::Instance().GameData().dicHeroDesc.Set(baseHeroes[i], row);
      MyHeroInfo mine;
      mine.nId = 100 + static_cast<int>(i);
      mine.nHeroId = baseHeroes[i];
      u.heroList.Set(mine.nId, mine);
      u.nHeroTeamList_1[i] = mine.nId;
    }
  }
  // The pixels of a widget's middle (80 x 60 units) with `hero` standing on it, or with no
  // walking hero at all.
  std::vector<std::uint32_t> PixelsUnder(MainPanel& m, const engine::GameObject& widget, MainNPCHeroScript* hero) {
    for (MainNPCHeroScript* npc : m.i_npcs) npc->gameObject().SetActive(npc == hero);
    if (hero) hero->gameObject().transform().SetPosition(widget.transform().position());
    client_.Frames(1);
    const engine::render::Image img = client_.display().Capture();
    const engine::render::VirtualScreen& screen = client_.display().screen();
    const engine::Vec3 at = widget.transform().position();
    const engine::Vec2 from = screen.ToPixels({at.x - 40, at.y + 30}), to = screen.ToPixels({at.x + 40, at.y - 30});
    std::vector<std::uint32_t> out;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
      for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
        out.push_back(img.pixels[static_cast<std::size_t>(y * img.width + x)]);
    return out;
  }
  // Places until the line (type 6 or less) or the scatter comes up.
  static void PlaceUntil(MainPanel& m, bool line) {
    for (int k = 0; k < 100; ++k) {
      m.StartNPCAction();
      if ((m.m_nNPCType <= 6) == line) return;
    }
    FAIL() << "no placement of the kind asked for";
  }
};

TEST_F(WalkersTest, TheTeamsSlotsWalkInASpacedLineOnOnePath) {
  MainPanel& m = Main();
  Team({671, 0, 672, 0});
  PlaceUntil(m, true);
  ASSERT_EQ(m.i_npcs.size(), 4u);
  EXPECT_TRUE(m.i_npcs[0]->gameObject().activeSelf());
  EXPECT_FALSE(m.i_npcs[1]->gameObject().activeSelf());
  EXPECT_TRUE(m.i_npcs[2]->gameObject().activeSelf());
  EXPECT_FALSE(m.i_npcs[3]->gameObject().activeSelf());
  EXPECT_EQ(m.i_npcs[2]->heroInfo().nId, 102);

  Team({671, 672, 673, 674});
  PlaceUntil(m, true);
  const float starts[] = {0.6f, 0.45f, 0.3f, 0.15f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(m.i_npcs[i]->m_fMovePercentage, starts[i]) << i;
    EXPECT_EQ(m.i_npcs[i]->m_nPathId, m.i_npcs[0]->m_nPathId);
    EXPECT_FLOAT_EQ(m.i_npcs[i]->m_fMoveSpeed, 0.2f);
    EXPECT_FALSE(m.i_npcs[i]->m_isMove);  // walking starts half a second later
  }
  Seconds(0.6);
  EXPECT_TRUE(m.i_npcs[0]->m_isMove);
  EXPECT_GT(m.i_npcs[0]->m_fMovePercentage, 0.6f);

  PlaceUntil(m, false);
  for (MainNPCHeroScript* npc : m.i_npcs) {
    EXPECT_LE(npc->m_fMovePercentage, 0.8f);
    EXPECT_GE(npc->m_fMoveSpeed, 0.15f);
    EXPECT_LE(npc->m_fMoveSpeed, 0.25f);
  }
  // Another panel over the main screen sends them off.
  m.HideMenuEffect();
  for (MainNPCHeroScript* npc : m.i_npcs) EXPECT_FALSE(npc->gameObject().activeSelf());
}

TEST_F(WalkersTest, SixPathsFromThreeObjectsAndTheWrapFromPathFiveToZero) {
  MainPanel& m = Main();
  ASSERT_EQ(m.PathCount(), MainPanel::kNPCPathCount);
  const auto& paths = m.npcPaths();
  for (std::size_t i = 0; i < 3; ++i) {
    std::vector<engine::Vec3> reversed(paths[i].rbegin(), paths[i].rend());
    ASSERT_EQ(paths[5 - i].size(), reversed.size());
    for (std::size_t k = 0; k < reversed.size(); ++k) {
      EXPECT_FLOAT_EQ(paths[5 - i][k].x, reversed[k].x);
      EXPECT_FLOAT_EQ(paths[5 - i][k].y, reversed[k].y);
    }
  }
  // The curve passes through each point at the even fractions.
  const std::vector<engine::Vec3> line = {{0, 0, 0}, {100, 0, 0}, {200, 100, 0}};
  const float fractions[] = {0.0f, 0.5f, 1.0f};
  for (std::size_t k = 0; k < 3; ++k) {
    const engine::Vec3 p = MainPanel::PointOnPath(line, fractions[k]);
    EXPECT_NEAR(p.x, line[k].x, 1e-3f);
    EXPECT_NEAR(p.y, line[k].y, 1e-3f);
  }
  EXPECT_FLOAT_EQ(m.GetPointPath(6, 0.5f).x, 0.0f);

  Team({671});
  m.StartNPCAction();
  MainNPCHeroScript& npc = *m.i_npcs[0];
  npc.SetPath(5, 0.99f, 0.0f, 0.2f);
  Seconds(0.2);
  EXPECT_EQ(npc.m_nPathId, 0);
  EXPECT_LT(npc.m_fMovePercentage, 0.1f);
  // Even paths face the other way.
  EXPECT_TRUE(npc.i_objCharacter->flipX);
  const engine::Vec3 at = npc.transform().localPosition();
  const engine::Vec3 want = m.GetPointPath(0, npc.m_fMovePercentage);
  EXPECT_NEAR(at.x, want.x, 0.5f);
  EXPECT_NEAR(at.y, want.y, 0.5f);
}

TEST_F(WalkersTest, ATapStartsOneGroupActionAtATime) {
  MainPanel& m = Main();
  Team({671, 672, 673, 674});
  PlaceUntil(m, true);
  Seconds(0.6);
  m.m_nTessarTouchCount = 0;
  m.OnClickTessar(&m.i_npcs[1]->gameObject());
  EXPECT_TRUE(m.m_nNPCAction);
  for (MainNPCHeroScript* npc : m.i_npcs) {
    EXPECT_FALSE(npc->m_isMove);
    EXPECT_EQ(npc->State(), MainNPCHeroScript::AIState::ACTION);
  }
  m.OnClickTessar(&m.i_npcs[1]->gameObject());  // counts only
  EXPECT_EQ(m.m_nTessarTouchCount, 2);
  Seconds(2.6);
  EXPECT_FALSE(m.m_nNPCAction);
  Seconds(1.5);  // the last of a ripple walks on at the latest 2.5 s after its start
  for (MainNPCHeroScript* npc : m.i_npcs) EXPECT_TRUE(npc->m_isMove);

  // The scatter: only the tapped hero acts, and the next tap may act at once.
  PlaceUntil(m, false);
  Seconds(0.6);
  m.OnClickTessar(&m.i_npcs[2]->gameObject());
  EXPECT_FALSE(m.m_nNPCAction);
  EXPECT_FALSE(m.i_npcs[2]->m_isMove);
  EXPECT_TRUE(m.i_npcs[0]->m_isMove);
}

TEST_F(WalkersTest, TheActionAnimations) {
  EXPECT_EQ(MainNPCHeroScript::ActionAnimation(2, UnitType::A), "stun");
  EXPECT_EQ(MainNPCHeroScript::ActionAnimation(3, UnitType::A), "attack");
  EXPECT_EQ(MainNPCHeroScript::ActionAnimation(3, UnitType::G), "attacka");
  EXPECT_EQ(MainNPCHeroScript::ActionAnimation(5, UnitType::A), "win");
  EXPECT_EQ(MainNPCHeroScript::ActionAnimation(6, UnitType::A), "knockback");
  EXPECT_EQ(MainNPCHeroScript::ActionAnimation(0, UnitType::A), "skill");
}

TEST_F(WalkersTest, Hero728GetsOneCompanionHoweverOftenPlaced) {
  MainPanel& m = Main();
  Team({728});
  for (int k = 0; k < 3; ++k) {
    m.StartNPCAction();
    Seconds(0.1);
  }
  engine::figure::Figure& figure = *m.i_npcs[0]->i_objCharacter;
  int companions = 0;
  for (engine::GameObject* child : figure.transform().children())
    if (child->name() == "ZodoRuza") ++companions;
  EXPECT_EQ(companions, 1);
  EXPECT_NE(herofigure::Companion(figure), nullptr);
}

TEST_F(WalkersTest, TheOpenSubMenuCoversTheWalkingHeroes) {
  MainPanel& m = Main();
  Team({671, 672, 673, 674});
  PlaceUntil(m, true);
  Seconds(0.6);
  ASSERT_TRUE(client_.Tap("SubMenu"));  // the header's "More"
  for (MainNPCHeroScript* npc : m.i_npcs) npc->m_isMove = false;
  MainNPCHeroScript& walker = *m.i_npcs[0];
  ASSERT_TRUE(walker.gameObject().activeInHierarchy());
  for (int number : {4, 7, 8}) {  // Missions, Friends, Mail
    SCOPED_TRACE(number);
    const engine::GameObject* button = Header().MenuButton(number);
    ASSERT_TRUE(button && button->activeInHierarchy());
    const std::vector<std::uint32_t> bare = PixelsUnder(m, *button, nullptr);
    ASSERT_FALSE(bare.empty());
    EXPECT_TRUE(PixelsUnder(m, *button, &walker) == bare) << "the hero is drawn over the menu's button";
  }
}

// A door's lower edge and its charge dots stand over the heroes walking below the strip: the
// strip's panel lies deeper than the screen's own, with which the heroes draw.
TEST_F(WalkersTest, TheDoorsChargeDotsStandOverTheWalkingHeroes) {
  MainPanel& m = Main();
  Team({671, 672, 673, 674});
  PlaceUntil(m, true);
  Seconds(0.6);
  for (MainNPCHeroScript* npc : m.i_npcs) npc->m_isMove = false;
  MainNPCHeroScript& walker = *m.i_npcs[0];
  ASSERT_TRUE(walker.gameObject().activeInHierarchy());
  // A charge dot of a door in the strip, where the heroes walk by.
  engine::GameObject* dot = engine::GameObject::Create("ChargeDot", m.strip());
  auto* sprite = dot->AddComponent<engine::ui::Sprite>();
  sprite->SetSize(80, 60);
  sprite->SetSpriteName("pillage_charge");
  sprite->SetColor(engine::Color::FromBytes(0x40, 0xc0, 0x60));
  dot->transform().SetPosition(walker.gameObject().transform().position());
  const std::vector<std::uint32_t> bare = PixelsUnder(m, *dot, nullptr);
  ASSERT_FALSE(bare.empty());
  EXPECT_TRUE(PixelsUnder(m, *dot, &walker) == bare) << "the hero is drawn over the door's dot";
}

}  // namespace
