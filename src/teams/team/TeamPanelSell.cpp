// The team screen as the receiver of every sale and box opening of its inventory: the
// commands, the answers' result popups and the follow-ups (quest, tutorial step, reopening the
// item popup, the inventory and header redraws).
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"
#include "net/commands/TeamCommands.h"
#include "net/services/CSDKManager.h"
#include "teams/team/TeamPanel.h"

using engine::ui::Localization;

namespace {
constexpr const char* kTeamPanelSellArea = "team";
constexpr int kPackCap = 100;
constexpr int kRandomBoxCap = 10;
constexpr const char* kPacks[] = {"P21", "P22", "P23"};
constexpr const char* kItemBoxes[] = {"P44", "P45", "P46", "P59"};

template <std::size_t N>
bool OneOf(const std::string& code, const char* const (&list)[N]) {
  return std::find(std::begin(list), std::end(list), code) != std::end(list);
}

}  // namespace

void TeamPanel::Sell(const HeroInfo& heroInfo) {
  DisableSelectMode();
  CWWWConnect::Instance().Connect(net::team::SellHeroText(heroInfo.nId, heroInfo.nSellPrice), &gameObject(),
                                  "SuccessSell", "ErrorSell");
  RefreshHeader();
  CSoundManager::Instance().PlayUISound(UISound::HERO_SELL);
}

void TeamPanel::SellItem(const std::string& strItemId, int nItemCount, bool, bool isOptionCard) {
  if (nItemCount < 1) {
    ToastUI::Instance().Show(Localization::Get("NOT_FOUND_ITEM_ID"));
    return;
  }
  std::string command, success, failure = "ErrorSell";
  if (OneOf(strItemId, kPacks)) {
    command = net::team::SellPackText(strItemId, std::min(nItemCount, kPackCap));
    success = "SuccessSellPack";
  } else if (OneOf(strItemId, kItemBoxes)) {
    command = net::team::OpenItemBoxText(strItemId);
    success = "SuccessOpenItem";
    failure.clear();
  } else if (strItemId == "P50") {
    command = net::team::OpenRandomBoxText(strItemId, std::min(nItemCount, kRandomBoxCap));
    success = "SuccessOpenBounty";
    failure.clear();
  } else if (isOptionCard) {
    command = net::team::SellOptionText(strItemId.substr(0, strItemId.find('_')), nItemCount);
    success = "SuccessSellItem";
  } else {
    command = net::team::SellItemText(strItemId, nItemCount);
    success = "SuccessSellItem";
  }
  CWWWConnect::Instance().Connect(command, &gameObject(), success, failure);
  RefreshHeader();
  CSoundManager::Instance().PlayUISound(UISound::HERO_SELL);
}

void TeamPanel::SellQuest(int count) {
  if (CUtils::CheckQuest(static_cast<int>(QuestType::SELL_HERO), count, 0, 0))
    engine::log::Trace(kTeamPanelSellArea, "quest SELL_HERO progressed");
}

// What each sale or opening answer does, in the order the answer is handled: its reward list
// and keys, the result popup (with the coins received, the VIP marks and the OK method; shown
// even without rewards, or only with some), the hero-sale tutorial, the SELL_HERO quest
// (by one hero, or by the heroes of the sell mode), the sort filter's reset and the tab shown
// again (the hero tab, or the one in use).
struct SaleAnswer {
  bool randomBox = false;  // the answer is a random-box opening's, not a sale's
  bool coins = true;
  bool popupWithoutRewards = false;
  int vipBonus = 0;
  const char* okMethod = "";
  bool saleTutorial = false;
  enum class Quest { NONE, ONE, SELL_MODE } quest = Quest::NONE;
  bool resetFilter = false;
  bool heroTab = false;
  bool refreshHeroes = false;  // the sold heroes leave every team, whether a result page opens or not
};

namespace {

const SaleAnswer kSellHero{
    .popupWithoutRewards = true, .vipBonus = 1, .saleTutorial = true, .quest = SaleAnswer::Quest::ONE};
const SaleAnswer kSellItem{};
const SaleAnswer kSellPack{.coins = false, .popupWithoutRewards = true, .okMethod = "ReOpenItem"};
const SaleAnswer kSellHeroMulti{
    .vipBonus = 1, .quest = SaleAnswer::Quest::SELL_MODE, .heroTab = true, .refreshHeroes = true};
const SaleAnswer kSellMulti{.quest = SaleAnswer::Quest::SELL_MODE, .resetFilter = true};
const SaleAnswer kOpenBounty{.randomBox = true, .coins = false, .popupWithoutRewards = true, .okMethod = "ReOpenItem"};

}  // namespace

void TeamPanel::SaleResult(const std::string& answer, const SaleAnswer& rule) {
  auto read = rule.randomBox ? net::team::ReadRandomBox(answer) : net::team::ReadSale(answer);
  // The sale is done whatever its answer says: an unreadable one shows no rewards.
  if (!read) engine::log::Warning(kTeamPanelSellArea, "a sale answer that cannot be read: " + read.error());
  const net::team::SaleAnswer a = read ? std::move(*read) : net::team::SaleAnswer{};
  if (rule.popupWithoutRewards || !a.codes.empty())
    PopupUI::Instance().ShowHeroSellResultPopup(a.codes, a.counts, rule.coins ? a.sellCoins : 0, rule.vipBonus,
                                                &gameObject(), rule.okMethod);
  if (rule.refreshHeroes) CUtils::RefreshHeroList();
  if (rule.saleTutorial) {
    lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
    if (!CUtils::IsDoneTutorial(5) && !tutorial.IsShowing()) {
      tutorial.ShowTutorial(3001);
      CUserData::Instance().SetTutorialDone(5);
    }
  }
  if (rule.quest == SaleAnswer::Quest::ONE) SellQuest(1);
  if (rule.quest == SaleAnswer::Quest::SELL_MODE) SellQuest(m_nSellModeHeroes);
  if (rule.resetFilter) SharedSortFilter::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
  ShowInven(rule.heroTab);
  RefreshHeader();
}

void TeamPanel::NoteMultiSale(SaleKind kind, const std::vector<int>& chosen) {
  PendingMultiSale sale{kind, std::set<int>(chosen.begin(), chosen.end()), {}};
  const UserInfo& u = CUserData::Instance().userInfoData;
  if (kind == SaleKind::HEROES)
    for (const auto& [id, hero] : u.heroList) sale.owned.insert(id);
  if (kind == SaleKind::CARDS)
    for (const auto& [id, count] : u.optionList) sale.owned.insert(id);
  if (kind == SaleKind::WEAPONS)
    for (const auto& [id, weapon] : u.weaponList) sale.owned.insert(id);
  m_pendingMultiSale = std::move(sale);
}

// The answer has already taken its ids out of the player model; an id the account did not hold
// took nothing, and one that was not chosen is the server's word against the choice. Both are
// logged; item sales answer with counts, not ids.
void TeamPanel::CheckSoldIds(const std::string& answer) {
  if (!m_pendingMultiSale) return;
  const PendingMultiSale sale = std::move(*m_pendingMultiSale);
  m_pendingMultiSale.reset();
  if (sale.kind == SaleKind::ITEMS) return;
  const net::inventory::SoldIds sold = net::inventory::ReadSoldIds(answer);
  const char* what = sale.kind == SaleKind::HEROES ? "hero" : sale.kind == SaleKind::CARDS ? "option card" : "weapon";
  const std::vector<int>& ids = sale.kind == SaleKind::HEROES  ? sold.heroes
                                : sale.kind == SaleKind::CARDS ? sold.cards
                                                               : sold.weapons;
  for (int id : ids) {
    const std::string named = std::string(what) + " " + std::to_string(id);
    if (!sale.owned.count(id))
      engine::log::Warning(kTeamPanelSellArea, "the sale answer names " + named + ", which the account did not hold");
    else if (!sale.chosen.count(id))
      engine::log::Warning(kTeamPanelSellArea, "the sale answer took " + named + ", which was not chosen for the sale");
  }
}

void TeamPanel::SuccessSell(const std::string& answer) { SaleResult(answer, kSellHero); }
void TeamPanel::SuccessSellItem(const std::string& answer) { SaleResult(answer, kSellItem); }
void TeamPanel::SuccessSellPack(const std::string& answer) { SaleResult(answer, kSellPack); }
void TeamPanel::SuccessSellHeroMulti(const std::string& answer) {
  CheckSoldIds(answer);
  SaleResult(answer, kSellHeroMulti);
}
void TeamPanel::SuccessSellMulti(const std::string& answer) {
  CheckSoldIds(answer);
  SaleResult(answer, kSellMulti);
}
void TeamPanel::SuccessOpenBounty(const std::string& answer) { SaleResult(answer, kOpenBounty); }

void TeamPanel::SuccessSellWeapons(const std::string& answer) {
  CheckSoldIds(answer);
  SharedSortFilter::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
  ShowInven(true);
  RefreshHeader();
}

void TeamPanel::ShowRefusal(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void TeamPanel::ErrorSell(const std::string& answer) {
  ShowRefusal(answer);
  // A refused multi-sale sold nothing: the sell mode shows again with the player's choice.
  if (m_pendingMultiSale && i_objTeamSellMode) {
    m_pendingMultiSale.reset();
    i_objTeamSellMode->SetActive(true);
    i_objTeamSellMode->SendMessage("ShowAgain");
  }
  RefreshHeader();
}

void TeamPanel::SuccessOpenItem(const std::string& answer) {
  const auto a = net::team::ReadItemBox(answer);
  if (!a) {
    engine::log::Warning(kTeamPanelSellArea, "an item box answer that cannot be read: " + a.error());
    ReOpenItem();
    return;
  }
  engine::Ref<engine::GameObject> panel(&gameObject());
  LobbyHooks::Current().neighbours.GachaPopupUI().ShowItemBoxGachaResult(
      {.rewardKey = a->rewardKey,
       .rewardValue = a->rewardValue,
       .draw = a->draw,
       .then = [panel](const net::box::BoxDraw& draw) {
         if (engine::GameObject* o = panel.Get())
           if (auto* p = o->GetComponent<TeamPanel>()) p->ShowBoxDraw(draw);
       }});
}

void TeamPanel::ShowBoxDraw(const net::box::BoxDraw& draw) {
  using net::box::DrawKind;
  switch (draw.kind) {
    case DrawKind::HEROES: return ShowGachaResult(draw.heroes);
    case DrawKind::OPTION_CARDS: return ShowOptionResult(draw.cards);
    case DrawKind::J_PIECE:
    case DrawKind::R_PIECE:
    case DrawKind::E_PIECE: return PieceResult(draw.piece, net::box::PieceTypeOf(draw.kind));
    case DrawKind::NONE: return ReOpenItem();
  }
}

void TeamPanel::ShowGachaResult(const std::vector<int>& heroes) {
  std::vector<int> ids;
  for (int id : heroes)
    if (CUserData::Instance().userInfoData.heroList.Find(id)) ids.push_back(id);
  if (!ids.empty()) LobbyHooks::Current().neighbours.GachaPopupUI().ShowGachaResult(ids);
  ShowInven(false);
  RefreshHeader();
}

void TeamPanel::ShowOptionResult(const std::vector<std::string>& cards) {
  std::vector<int> ids;
  for (const std::string& card : cards) {
    if (card.size() < 2) continue;
    const std::string id = card.substr(1);
    CSDKManager::Instance().SetTJItemEvent("MESSAGE_OPTION_CARD_GACHA", id);
    ids.push_back(CUtils::ParseInt(id));
  }
  if (!ids.empty()) LobbyHooks::Current().neighbours.GachaPopupUI().ShowOptionCardGachaResult(ids);
  ShowInven(false);
  RefreshHeader();
}

void TeamPanel::PieceResult(const std::optional<net::box::Piece>& piece, int type) {
  if (piece && piece->key.size() >= 2)
    LobbyHooks::Current().neighbours.GachaPopupUI().ShowJGachaResult(CUtils::ParseInt(piece->key.substr(1)),
                                                                     piece->count,
                                                                     static_cast<lobby::JGachaType>(type));
  ShowInven(false);
  RefreshHeader();
}

void TeamPanel::ReOpenItem() {
  const int count = CUtils::GetItemCount(m_nReOpenItemId);
  if (count > 0)
    LobbyHooks::Current().neighbours.HeroCellScreens().ItemShowTeamMode(m_nReOpenItemId, count, &gameObject(), false);
  ShowInven(false);
  RefreshHeader();
}
