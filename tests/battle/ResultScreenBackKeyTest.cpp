// The back key of the result screens, through their shared base, on one screen of each kind: a
// screen whose own popup covers it (Sanc's grade popup), one with the statistics popup whose back
// key is Next even without the panel (the friend match), one that presses Next only while the
// Next panel shows (the sky arena) and one whose back key is always Next (the infinity tower).
// The tutorial holds every one of them; outside it the cover closes first and nothing leaves.
#include <gtest/gtest.h>

#include <functional>

#include "DuelResultFixture.h"
#include "battle/hud/results/FMatchResultDetail.h"
#include "battle/hud/results/InfinityResultDetail.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "battle/hud/results/SancResultDetail.h"
#include "battle/hud/results/SkyArenaResultDetail.h"
#include "data/player/CUserData.h"

namespace {

using duel_result_test::Fixture;

enum class Kind { SANC, FMATCH, SKY_ARENA, INFINITY_TOWER };

// A screen made and put in the case's state: its cover open or not, its Next panel shown or not,
// and its counts ended (so that Next leaves rather than fast-forwards).
struct Screen {
  ResultScreenBase* base = nullptr;
  std::function<bool()> coverShown = [] { return false; };
};

Screen Make(Fixture& k, Kind kind, bool cover, bool next) {
  Screen s;
  switch (kind) {
    case Kind::SANC: {
      auto* r = k.Make<SancResultDetail>();
      r->m_nStatus = 2;
      r->i_objPopup->SetActive(cover);
      s.coverShown = [r] { return r->i_objPopup->activeSelf(); };
      s.base = r;
      break;
    }
    case Kind::FMATCH: {
      auto* r = k.Make<FMatchResultDetail>();
      if (cover) r->i_resultDetailPopup->Show();
      s.coverShown = [r] { return r->i_resultDetailPopup->IsBodyShown(); };
      s.base = r;
      break;
    }
    case Kind::SKY_ARENA: s.base = k.Make<SkyArenaResultDetail>(); break;
    case Kind::INFINITY_TOWER: {
      auto* r = k.Make<InfinityResultDetail>();
      r->m_nStatus = 2;
      s.base = r;
      break;
    }
  }
  s.base->i_objNextPanel->SetActive(next);
  return s;
}

TEST(ResultScreenBackKey, TheTutorialHoldsItThenTheCoverClosesBeforeNext) {
  struct Case {
    const char* name;
    Kind kind;
    bool tutorial, cover, next;
    bool coverAfter;  // the cover still open after one back key
    int leaves;       // Next pressed through to leaving
  };
  const Case cases[] = {
      {"sanc in the tutorial", Kind::SANC, true, true, true, true, 0},
      {"sanc's grade popup closes first", Kind::SANC, false, true, true, false, 0},
      {"sanc's Next", Kind::SANC, false, false, true, false, 1},
      {"sanc without its Next panel", Kind::SANC, false, false, false, false, 0},
      {"friend match in the tutorial", Kind::FMATCH, true, true, true, true, 0},
      {"friend match's statistics close first", Kind::FMATCH, false, true, true, false, 0},
      {"friend match's Next without its panel", Kind::FMATCH, false, false, false, false, 1},
      {"sky arena in the tutorial", Kind::SKY_ARENA, true, false, true, false, 0},
      {"sky arena's Next", Kind::SKY_ARENA, false, false, true, false, 1},
      {"sky arena without its Next panel", Kind::SKY_ARENA, false, false, false, false, 0},
      {"infinity tower in the tutorial", Kind::INFINITY_TOWER, true, false, true, false, 0},
      {"infinity tower's Next without its panel", Kind::INFINITY_TOWER, false, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture k;
    CUserData::Instance().userInfoData.isTutorial = c.tutorial;
    Screen s = Make(k, c.kind, c.cover, c.next);
    int leaves = 0;
    s.base->onLeave = [&leaves] { ++leaves; };
    k.BackKey();
    EXPECT_EQ(s.coverShown(), c.coverAfter);
    EXPECT_EQ(leaves, c.leaves);
  }
}

}  // namespace
