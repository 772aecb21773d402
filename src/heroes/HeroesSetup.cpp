/*
 * Fills the lobby's shared hook table and route registry, so that the lobby reaches hero screens
 * without naming their classes. InstallHeroes does the wiring once at start-up; the route bodies
 * run later, when a route is opened, and read the account and the scene at that moment. The
 * profile face turns one request record into one of four popup calls.
 */
#include "heroes/HeroesSetup.h"

#include <optional>

#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "heroes/HeroPanels.h"
#include "heroes/card/EvolutionPopupUI.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroImageUI.h"
#include "heroes/card/HeroThumbScript.h"
#include "heroes/card/LeaderHeroPopupUI.h"
#include "heroes/card/TutorialHeroCard.h"
#include "heroes/cell/HeroCellGallery.h"
#include "heroes/profile/TeamUI.h"
#include "lobby/LobbyHooks.h"
#include "lobby/PlayerStatPanel.h"

using engine::GameObject;

namespace heroes {

namespace {

// The account's representative hero as a full record, or none.
std::optional<HeroInfo> RepresentativeHero() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const MyHeroInfo* mine = u.heroList.Find(u.nRepresentativeHeroId);
  // An id with no entry in the owned list ends here, so the caller must handle an empty result.
  if (!mine) return std::nullopt;
  return CGameManager::Instance().GenerateHeroInfoData(*mine);
}

// The base hero of the account's hero whose evolution line has the most collection forms.
int LongestOwnedLine() {
  const auto& design = CGameManager::Instance().GameData().dicHeroDesc;
  // Zero stays the answer when no owned hero has a design row or no line has a collection form.
  int best = 0;
  std::size_t bestForms = 0;
  for (const auto& [id, mine] : CUserData::Instance().userInfoData.heroList) {
    const auto* row = design.Find(mine.nHeroId);
    if (!row || !*row) continue;
    const int base = (*row)->nBaseHeroId;
    std::size_t forms = 0;
    // Each match adds one and null rows add nothing: a line of five forms, four flagged as
    // collection, counts 4.
    for (const auto& [formId, form] : design) forms += form && form->nBaseHeroId == base && form->isCollection;
    // The strict comparison keeps the first line found on a tie: with counts 3, 5, 5 the second
    // wins.
    if (forms > bestForms) {
      best = base;
      bestForms = forms;
    }
  }
  return best;
}

// The profile popup behind the neighbours' face: the four ways it asks a profile.
class ProfilePopupFace : public lobby::IProfilePopup {
 public:
  void ShowProfile(const lobby::ProfileShow& s) override {
    TeamUI& popup = TeamUI::Instance();
    // Both flags must be tested together first; the single-flag branches below would drop either
    // the world id or the grade and points.
    if (s.awar && s.otherWorld)
      popup.GetGlobalAWarTeamInfo(s.worldId, s.userId, s.awarGrade, s.awarPoints, s.receiver, s.method);
    else if (s.awar) popup.GetAWarTeamInfo(s.userId, s.awarGrade, s.awarPoints, s.receiver, s.method);
    else if (s.otherWorld) popup.GetGlobalTeamInfo(s.worldId, s.userId, s.receiver, s.method);
    else popup.GetTeamInfo(s.userId, s.receiver, s.method);
  }
};

}  // namespace

// The hook shares ownership of the face, which holds no state; calling this again simply replaces
// it.
void InstallProfilePopup() { LobbyHooks::Current().neighbours.profile = std::make_shared<ProfilePopupFace>(); }

void InstallHeroes() {
  InstallProfilePopup();
  RegisterEvolutionPopup();
  InstallResultHeroThumbs();
  InstallHeroPanels();
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.neighbours.leaderHero = std::make_shared<LeaderHeroPopupNeighbour>();
  LobbyRoutes::Register("cells", [](GameObject&) { HeroCellGallery::Open(); });
  // The header is looked up on each opening, since it may not exist at install time; without one
  // the popup gets null.
  LobbyRoutes::Register("leader-hero", [](GameObject&) {
    auto* header = GameObject::FindObjectOfType<PlayerStatPanel>();
    LeaderHeroPopupUI::Instance().Show(header ? &header->gameObject() : nullptr);
  });
  LobbyRoutes::Register("hero-image", [](GameObject&) {
    if (auto hero = RepresentativeHero()) HeroImageUI::Instance().Show(*hero);
    else engine::log::Warning("heroes", "hero-image: the account has no representative hero");
  });
  // The line is recomputed on each opening, so heroes gained since start-up count.
  LobbyRoutes::Register("evolution", [](GameObject&) {
    PopupUI::Instance().ShowEvolutionPopup(nullptr, LongestOwnedLine(), false);
  });
  LobbyRoutes::Register("hero-tokens", [](GameObject&) { SmallHeroGallery::Open(); });
  InstallStageHeroCells();
  // The hero card, for every caller of the neighbours' hero card, and its routes.
  InstallHeroCard();
  // The card's controls the lobby's tutorial presses.
  InstallTutorialHeroCard();
}

}  // namespace heroes
