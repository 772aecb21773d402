/*
 * Shows the owned powder above the hero list and carries a confirmed summon to the server and
 * back. AskHeroSummon checks the design row and the price, then sends the request with the names
 * of the two methods that take the answer. HeroSummon shows the new hero and refreshes the powder,
 * the list and the lobby from the player data, which is only read here.
 */
#include "heroes/temple/TemplePanel.h"

#include <nlohmann/json.hpp>

#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "heroes/temple/TempleHeroes.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/HeroCommands.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;
using nlohmann::json;

namespace heroes {
namespace {
constexpr const char* kArea = "temple";

// Null both for an id the table lacks and for an entry that holds no row, so callers need one
// test.
const HeroBaseInfo* Row(int heroId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? row->get() : nullptr;
}
}  // namespace

// One set for the whole program, made on the first call, so a function can be installed before a
// panel exists.
TempleCardHooks& TempleCardHooks::Current() {
  static TempleCardHooks hooks;
  return hooks;
}

int TempleRowHeroId(const engine::Value& heroRow) {
  // 230 and [230] both read as 230. An empty list, or one that starts with something other than an
  // integer, gives 0.
  if (heroRow.kind() == engine::Value::Kind::Int) return static_cast<int>(heroRow.AsInt());
  const json& j = heroRow.AsJson();
  if (j.is_array() && !j.empty() && j[0].is_number_integer()) return j[0].get<int>();
  return 0;
}

// These names are used as text by the confirmation popup, the connection and messages, so a rename
// has to be made there too.
void TemplePanel::Bind(engine::ClassBinder<TemplePanel>& b) {
  b.Method("SetPowderCount", &TemplePanel::SetPowderCount);
  b.Method("AskHeroSummon", &TemplePanel::AskHeroSummon);
  b.Method("HeroSummon", &TemplePanel::HeroSummon);
  b.Method("ErrorHeroSummon", &TemplePanel::ErrorHeroSummon);
  b.Method("RefreshCollectionHeroes", &TemplePanel::RefreshCollectionHeroes);
}

TemplePanel* TemplePanel::Make(GameObject& parent) {
  GameObject* page = GameObject::Create("TemplePanel", &parent);
  return page->AddComponent<TemplePanel>();
}

void TemplePanel::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeLabel("Title", self, {0, 520, 0}, 600, 40, 30, 3)->SetText(Localization::Get("TEMPLE_TITLE"));
  GameObject* row = GameObject::Create("PowderRow", self);
  row->transform().SetLocalPosition({-120, 470, 0});
  auto* grid = row->AddComponent<engine::ui::Grid>();
  grid->cellWidth = 120;
  grid->cellHeight = 40;
  layerui::MakeSprite("PowderIcon", row, {0, 0, 0}, 36, 36, "item_thumbnail_25", engine::Color::White(), 4);
  i_labelPowderCount = layerui::MakeLabel("PowderCount", row, {0, 0, 0}, 160, 32, 24, 4);
  i_tablePowder = grid;
  GameObject* list = GameObject::Create("TempleHeroes", self);
  list->transform().SetLocalPosition({0, -20, 0});
  i_objHeroCollection = list->AddComponent<TempleHeroes>();
  i_objHeroCollection->SetCollectionPanel(this);
}

void TemplePanel::SetPowderCount() {
  if (!i_labelPowderCount) return;
  i_labelPowderCount->SetText(Format(" x {0}", CUtils::GetItemCount(kPowderItemId)));
  if (i_tablePowder) i_tablePowder->Reposition();
}

void TemplePanel::AskHeroSummon(const engine::Value& heroRow) {
  const HeroBaseInfo* row = Row(TempleRowHeroId(heroRow));
  if (!row) {
    engine::log::Warning(kArea, "a summon of a hero with no design row");
    return;
  }
  // Exactly the price is enough: with a price of 30, 30 owned sends the request and 29 only shows
  // the toast.
  if (CUtils::GetItemCount(kPowderItemId) < row->nMileage) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_PRODUCT_PRICE"), 3.0f);
    return;
  }
  CWWWConnect::Instance().Connect(net::hero::TempleSummonText(row->nProductId, row->nHeroId), &gameObject(),
                                  "HeroSummon", "ErrorHeroSummon");
}

void TemplePanel::HeroSummon(const std::string& answer) {
  // Must come before showEvolutionResult, which shows the new hero on the same card.
  LobbyHooks::Current().neighbours.HeroCellScreens().HideCard();
  const auto a = net::hero::ReadTempleSummon(answer);
  if (!a) engine::log::Warning(kArea, "a summon answer that cannot be read: " + a.error());
  // The hero list is keyed by int, so a wider id is refused before the cast. Otherwise 4294967301
  // could wrap to 5 and name another hero. The new hero has to be in the player's list by now, as
  // nothing here adds it.
  const MyHeroInfo* mine = a && a->invenId >= INT32_MIN && a->invenId <= INT32_MAX
                               ? CUserData::Instance().userInfoData.heroList.Find(static_cast<int>(a->invenId))
                               : nullptr;
  if (mine) {
    const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(*mine);
    if (TempleCardHooks::Current().showEvolutionResult) TempleCardHooks::Current().showEvolutionResult(hero);
    else engine::log::Info(kArea, "summoned hero " + std::to_string(hero.nId) + "; no card to show it on");
  } else if (a) {
    engine::log::Warning(kArea, "a summon answer that names no owned hero");
  }
  // From here on the steps run for every answer, even an unreadable one, so the screen follows
  // what the player data now holds.
  AlertUI::Instance().Show(true);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPanel();
  SetPowderCount();
  RefreshCollectionHeroes();
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

void TemplePanel::ErrorHeroSummon(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void TemplePanel::RefreshCollectionHeroes() {
  // Redraws the cells only; ShowHeroes, with its new records and sort, does not run.
  if (i_objHeroCollection) i_objHeroCollection->gameObject().SendMessage("RefreshCollection");
}

}  // namespace heroes
