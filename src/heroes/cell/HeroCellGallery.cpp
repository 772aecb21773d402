/*
 * Builds two sample pages of hero cells and installs the functions through which the stage
 * information panel fills its hero list. Each page is opened by a static call that replaces the
 * page already open, and its Awake then lays out the cells. The first page feeds made-up heroes
 * through the row setters, while the second draws up to five of the account's own. The stage list
 * instead keeps its rows in one shared list, and the grid's cells look them up by number.
 */
#include "heroes/cell/HeroCellGallery.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "heroes/card/HeroBasicThumbScript.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroGiftPopupUI.h"
#include "heroes/card/HeroTessarScript.h"
#include "heroes/cell/HeroButtonScript.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;

namespace heroes {

namespace {

// Cells are 120 units wide, so a step of 130 leaves a gap of 10. Counted from x = -260, five cells
// end at 260 and stay centred on the 720-wide page.
constexpr float kCellStep = 130.0f;

// The returned pointer stays valid while the vector grows, because growth moves the unique_ptrs
// and not the heroes they own. The cells keep this pointer without owning it, so the vector has to
// outlive them. Pass a real inventory id, since a hero without one gets an empty sort line. The
// level follows the rarity: rarity 5 gives level 50.
HeroInfo* Sample(std::vector<std::unique_ptr<HeroInfo>>& into, int id, int heroId, int rarity, int cost) {
  auto h = std::make_unique<HeroInfo>();
  h->nId = id;
  h->nHeroId = heroId;
  h->nBaseHeroId = heroId;
  h->nDesignId = heroId;
  h->nRarity = rarity;
  h->nMaxEvolutionRarirty = 7;
  h->nCost = cost;
  h->nLevel = 10 * rarity;
  h->nType = 1;
  into.push_back(std::move(h));
  return into.back().get();
}

void Caption(GameObject* parent, float y, const char* text) {
  layerui::MakeLabel("Caption", parent, {0, y, 0}, 680, 32, 24, 5)->SetText(text);
}

}  // namespace

void HeroCellGallery::Open() {
  if (GameObject* old = GameObject::Find("HeroCellGallery")) GameObject::Destroy(old);
  GameObject::Create("HeroCellGallery")->AddComponent<HeroCellGallery>();
}

void HeroCellGallery::Awake() {
  auto* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  auto* bg = layerui::MakeSprite("BG", page, {0, 0, 0}, 720, 1280, "gallery_bg", Color{0.08f, 0.09f, 0.12f, 1}, 0);
  bg->SetTouchable(true);
  Caption(page, 560, "Hero cells");

  // Makes one cell in the given column and returns its script, ready for a row setter. Column 0
  // lies at x = -260 and column 4 at 260.
  auto row = [&](float y, int index) {
    GameObject* cell = HeroButtonScript::MakeCell(*page);
    cell->transform().SetLocalPosition({-260.0f + kCellStep * static_cast<float>(index), y, 0});
    return cell->GetComponent<HeroButtonScript>();
  };

  // Team cells in select mode: two team heroes, a cost-over hero, a rental, a free hero.
  Caption(page, 480, "TEAM (select mode, 30 cost left)");
  HeroInfo* leader = Sample(m_heroes, 1, 1101, 5, 12);
  HeroInfo* second = Sample(m_heroes, 2, 1102, 4, 10);
  HeroInfo* pricey = Sample(m_heroes, 3, 1103, 7, 45);
  HeroInfo* rented = Sample(m_heroes, 4, 1104, 3, 8);
  // A value other than zero marks a hero as a rental, and isRentTimeover is what tells that the
  // rental has run out.
  rented->nSubStat3 = 2099123123;
  HeroInfo* free = Sample(m_heroes, 5, 1105, 2, 6);
  free->nFusionCount = 3;
  const HeroInfo* team[] = {leader, second, pricey, rented, free};
  for (int i = 0; i < 5; ++i) row(380, i)->SetButtonTeamMode(CellRow(team[i], "LEVEL", &gameObject(), 1));

  // Training cells: rarity 6 in a room of level 4, the chosen base hero, a hero in training.
  Caption(page, 270, "TRAINING (room level 4)");
  // Cells read their owner from the row's target object, so the training rows need a target of
  // their own beside the gallery, which serves the team rows. As a child of the gallery it goes
  // away with it.
  GameObject* trainingObj = GameObject::Create("TrainingOwner", &gameObject());
  auto* training = trainingObj->AddComponent<HeroCellGalleryTraining>();
  HeroInfo* six = Sample(m_heroes, 6, 1106, 6, 20);
  HeroInfo* base = Sample(m_heroes, 7, 1107, 4, 10);
  HeroInfo* busy = Sample(m_heroes, 8, 1108, 3, 10);
  busy->isTraining = true;
  // Set before the rows are handed over, so that the base hero is already known when a cell asks
  // its owner.
  training->base = base;
  const HeroInfo* trainees[] = {six, base, busy};
  for (int i = 0; i < 3; ++i) row(170, i)->SetButtonTrainingMode(CellRow(trainees[i], "LEVEL", trainingObj, 1, 1));

  // Items, option card and the three special cells.
  Caption(page, 60, "ITEM, OPTION CARD AND SPECIAL CELLS");
  row(-40, 0)->SetButtonTeamMode(CellRow("P25", "", &gameObject(), 2, 4));
  // A card code is the id and the count joined by an underscore: this one is card 30125, two of
  // them.
  row(-40, 1)->SetButtonTeamMode(CellRow("30125_2", "", &gameObject(), 3));
  row(-40, 2)->SetButtonTeamMode(CellRow(nullptr, "", &gameObject(), 4));
  row(-40, 3)->SetButtonTeamMode(CellRow(nullptr, "", &gameObject(), 5));
  row(-40, 4)->SetButtonTeamMode(CellRow(nullptr, "", &gameObject(), 6));
  // The empty slot that sells inventory room.
  row(-190, 0)->SetButtonTeamMode(CellRow(static_cast<const HeroInfo*>(nullptr), "", &gameObject(), 1));
}

void SmallHeroGallery::Bind(engine::ClassBinder<SmallHeroGallery>& b) {
  b.Method("OnClickTessar", &SmallHeroGallery::OnClickTessar);
}

void SmallHeroGallery::Open() {
  if (GameObject* old = GameObject::Find("SmallHeroGallery")) GameObject::Destroy(old);
  GameObject::Create("SmallHeroGallery")->AddComponent<SmallHeroGallery>();
}

void SmallHeroGallery::Awake() {
  auto* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  auto* bg = layerui::MakeSprite("BG", page, {0, 0, 0}, 720, 1280, "gallery_bg", Color{0.08f, 0.09f, 0.12f, 1}, 0);
  bg->SetTouchable(true);
  // The popup component serves here for its title label, which becomes the page heading.
  GameObject* gift = GameObject::Create("HeroGiftPopup", page);
  gift->transform().SetLocalPosition({0, 560, 0});
  gift->AddComponent<HeroGiftPopupUI>()->title()->SetText("Small hero cells");

  // The account's own heroes, in the player model's order (rentals too: these cells show any).
  std::vector<HeroInfo> heroes;
  for (const auto& [id, mine] : CUserData::Instance().userInfoData.heroList) {
    // Five is what one row of the page holds. An account with fewer heroes gets shorter rows, and
    // one with none gets the captions alone.
    if (heroes.size() == 5) break;
    heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(mine));
  }
  Caption(page, 440, "TOKENS (tap: shake and animate)");
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    HeroTessarScript* token = HeroTessarScript::MakeToken(*page);
    token->transform().SetLocalPosition({-260.0f + kCellStep * static_cast<float>(i), 320, 0});
    // Adding the column number varies the fusion count along the row: a hero with fusion 2 in
    // column 3 is drawn with 5.
    token->SetHeroTessar(heroes[i].nHeroId, heroes[i].nFusionCount + static_cast<int>(i), static_cast<int>(i),
                         &gameObject());
  }
  Caption(page, 160, "PLAIN THUMBNAILS (tap: hero card)");
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    HeroBasicThumbScript* thumb = HeroBasicThumbScript::MakeThumb(*page);
    thumb->transform().SetLocalPosition({-260.0f + kCellStep * static_cast<float>(i), 50, 0});
    thumb->SetHeroInfo(static_cast<int>(i), heroes[i]);
  }
}

// The fill function holds the row list by shared pointer, so the list lives on after this function
// returns. Filling a second grid would replace the rows that the first grid's cells look up.
void InstallStageHeroCells() {
  // The stage information panel's owned-hero list: one shared row list (one panel shows it).
  auto list = std::make_shared<CellRowList>();
  lobby::StageHeroCells& cells = LobbyHooks::Current().neighbours.stageHeroCells;
  cells.fill = [list](UIReuseableGrid& grid, const std::vector<lobby::StageHeroRow>& rows, const std::string& method,
                      bool reset) {
    // Old cells are blanked before the rows change, as they hold hero pointers that belong to the
    // owner screen and not to them.
    for (auto* c : grid.gameObject().GetComponentsInChildren<HeroButtonScript>(true)) c->SetBlank();
    grid.PurgeCache();
    list->rows.clear();
    std::vector<engine::Value> numbers;
    for (const lobby::StageHeroRow& r : rows) {
      // The setter reads these values by position, with the sort key second, so the order of the
      // Add calls must match what the named method expects.
      CellRow row;
      row.Add(r.hero);
      row.Add(r.sortKey);
      row.Add(r.owner);
      row.Add(r.banned);
      row.Add(r.squadView);
      list->rows.push_back(std::move(row));
      // The number is taken before the vector grows, so it equals the row's index: three rows give
      // 0, 1 and 2.
      numbers.emplace_back(static_cast<int>(numbers.size()));
    }
    // The rows are complete by now, which the grid needs, since its cells turn a number into a row
    // through this same list.
    std::shared_ptr<const CellRowList> shown = list;
    grid.SetDataList([shown](GameObject& parent) { return HeroButtonScript::MakeListCell(parent, shown); }, numbers,
                     method, reset);
  };
  cells.heroOfCell = [](GameObject* cell) -> const HeroInfo* {
    // The hero card hands its hero over with its own object.
    if (const HeroInfo* carried = HeroDetailUI::HeroOf(cell)) return carried;
    // An object without the cell script yields null, as does a cell that has no hero, so callers
    // must check the result.
    auto* c = cell ? cell->GetComponent<HeroButtonScript>() : nullptr;
    return c ? c->hero() : nullptr;
  };
}

}  // namespace heroes
