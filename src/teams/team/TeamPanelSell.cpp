// The team screen as the receiver of every sale and box opening of its inventory: the
// commands, the answers' result popups and the follow-ups (quest, tutorial step, reopening the
// item popup, the inventory and header redraws).
#include <algorithm>
#include <nlohmann/json.hpp>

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
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/services/CSDKManager.h"
#include "teams/team/TeamPanel.h"

using engine::ui::Localization;
using nlohmann::json;

namespace {
constexpr const char* kArea = "team";
constexpr int kPackCap = 100;
constexpr int kRandomBoxCap = 10;
constexpr const char* kPacks[] = {"P21", "P22", "P23"};
constexpr const char* kItemBoxes[] = {"P44", "P45", "P46", "P59"};

template <std::size_t N>
bool OneOf(const std::string& code, const char* const (&list)[N]) {
  return std::find(std::begin(list), std::end(list), code) != std::end(list);
}

json Parse(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    engine::log::Warning(kArea, "an answer that is no JSON");
    return json::object();
  }
  return j;
}

int IntOf(const json& o, const char* key) {
  const auto it = o.is_object() ? o.find(key) : o.end();
  return it != o.end() && it->is_number_integer() ? it->get<int>() : 0;
}
std::string TextOf(const json& o, const char* key) {
  const auto it = o.is_object() ? o.find(key) : o.end();
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The reward list of a sale ("sell_items": "itemKey", "itemVal") as codes and counts.
void Rewards(const json& list, const char* keyName, const char* valueName, std::vector<std::string>& codes,
             std::vector<int>& counts) {
  if (!list.is_array()) return;
  for (const json& e : list) {
    const std::string code = TextOf(e, keyName);
    if (code.empty()) continue;
    codes.push_back(code);
    counts.push_back(IntOf(e, valueName));
  }
}

bool StartsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }
}  // namespace

void TeamPanel::Sell(const HeroInfo& heroInfo) {
  DisableSelectMode();
  CWWWConnect::Instance().Connect("inven.sell.hero.php?sell_item_id=" + std::to_string(heroInfo.nId) +
                                      "&sell_coins=" + std::to_string(heroInfo.nSellPrice),
                                  &gameObject(), "SuccessSell", "ErrorSell");
  RefreshHeader();
  CSoundManager::Instance().PlayUISound(UISound::HERO_SELL);
}

void TeamPanel::SellItem(const std::string& strItemId, int nItemCount, bool, bool isOptionCard) {
  if (nItemCount < 1) {
    ToastUI::Instance().Show(Localization::Get("NOT_FOUND_ITEM_ID"));
    return;
  }
  const std::string code = CWWWConnect::Escape(strItemId);
  std::string command, success, failure = "ErrorSell";
  if (OneOf(strItemId, kPacks)) {
    command = "inven.sell.pack.multi.php?sell_item_id=" + code +
              "&sell_item_cnt=" + std::to_string(std::min(nItemCount, kPackCap));
    success = "SuccessSellPack";
  } else if (OneOf(strItemId, kItemBoxes)) {
    command = "inven.use.itembox.php?item_code=" + code;
    success = "SuccessOpenItem";
    failure.clear();
  } else if (strItemId == "P50") {
    command = "inven.use.ranbox.php?item_code=" + code +
              "&item_cnt=" + std::to_string(std::min(nItemCount, kRandomBoxCap));
    success = "SuccessOpenBounty";
    failure.clear();
  } else if (isOptionCard) {
    command = "inven.sell.option.php?sell_item_id=" + CWWWConnect::Escape(strItemId.substr(0, strItemId.find('_'))) +
              "&sell_item_count=" + std::to_string(nItemCount);
    success = "SuccessSellItem";
  } else {
    command = "inven.sell.item.php?sell_item_id=" + code + "&sell_item_count=" + std::to_string(nItemCount);
    success = "SuccessSellItem";
  }
  CWWWConnect::Instance().Connect(command, &gameObject(), success, failure);
  RefreshHeader();
  CSoundManager::Instance().PlayUISound(UISound::HERO_SELL);
}

void TeamPanel::SellQuest(int count) {
  if (CUtils::CheckQuest(static_cast<int>(QuestType::SELL_HERO), count, 0, 0))
    engine::log::Trace(kArea, "quest SELL_HERO progressed");
}

// What each sale or opening answer does, in the order the answer is handled: its reward list
// and keys, the result popup (with the coins received, the VIP marks and the OK method; shown
// even without rewards, or only with some), the hero-sale tutorial, the SELL_HERO quest
// (by one hero, or by the heroes of the sell mode), the sort filter's reset and the tab shown
// again (the hero tab, or the one in use).
struct SaleAnswer {
  const char* list = "sell_items";
  const char* key = "itemKey";
  const char* value = "itemVal";
  bool coins = true;
  bool popupWithoutRewards = false;
  int vipBonus = 0;
  const char* okMethod = "";
  bool saleTutorial = false;
  enum class Quest { NONE, ONE, SELL_MODE } quest = Quest::NONE;
  bool resetFilter = false;
  bool heroTab = false;
};

namespace {

const SaleAnswer kSellHero{
    .popupWithoutRewards = true, .vipBonus = 1, .saleTutorial = true, .quest = SaleAnswer::Quest::ONE};
const SaleAnswer kSellItem{};
const SaleAnswer kSellPack{.coins = false, .popupWithoutRewards = true, .okMethod = "ReOpenItem"};
const SaleAnswer kSellHeroMulti{.vipBonus = 1, .quest = SaleAnswer::Quest::SELL_MODE, .heroTab = true};
const SaleAnswer kSellMulti{.quest = SaleAnswer::Quest::SELL_MODE, .resetFilter = true};
const SaleAnswer kOpenBounty{.list = "box_item",
                             .key = "REWARD_KEY",
                             .value = "REWARD_VALUE",
                             .coins = false,
                             .popupWithoutRewards = true,
                             .okMethod = "ReOpenItem"};

}  // namespace

void TeamPanel::SaleResult(const std::string& answer, const SaleAnswer& rule) {
  const json a = Parse(answer);
  std::vector<std::string> codes;
  std::vector<int> counts;
  Rewards(a.value(rule.list, json::array()), rule.key, rule.value, codes, counts);
  if (rule.popupWithoutRewards || !codes.empty())
    PopupUI::Instance().ShowHeroSellResultPopup(codes, counts, rule.coins ? IntOf(a, "sell_coins") : 0, rule.vipBonus,
                                                &gameObject(), rule.okMethod);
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

void TeamPanel::SuccessSell(const std::string& answer) { SaleResult(answer, kSellHero); }
void TeamPanel::SuccessSellItem(const std::string& answer) { SaleResult(answer, kSellItem); }
void TeamPanel::SuccessSellPack(const std::string& answer) { SaleResult(answer, kSellPack); }
void TeamPanel::SuccessSellHeroMulti(const std::string& answer) { SaleResult(answer, kSellHeroMulti); }
void TeamPanel::SuccessSellMulti(const std::string& answer) { SaleResult(answer, kSellMulti); }
void TeamPanel::SuccessOpenBounty(const std::string& answer) { SaleResult(answer, kOpenBounty); }

void TeamPanel::SuccessSellWeapons(const std::string&) {
  SharedSortFilter::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
  ShowInven(true);
  RefreshHeader();
}

void TeamPanel::ErrorSell(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  ToastUI::Instance().Show(Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason));
  RefreshHeader();
}

void TeamPanel::SuccessOpenItem(const std::string& answer) {
  const json a = Parse(answer);
  const json box = a.value("box_item", json::object());
  const std::string key = TextOf(box, "REWARD_KEY");
  struct Route {
    const char* head;
    const char* list;
    const char* method;
  };
  // "JGACHA", "RGACHA" and "EGACHA" do not begin with "GACHA"; each is tested on its own.
  static const Route routes[] = {{"GACHA", "gacha_list", "ShowGachaResult"},
                                 {"OP", "op_gacha_list", "ShowOptionResult"},
                                 {"JGACHA", "j_gacha_list", "ShowJGachaResult"},
                                 {"RGACHA", "r_gacha_list", "ShowRGachaResult"},
                                 {"EGACHA", "e_gacha_list", "ShowEGachaResult"}};
  std::string list, method = "ReOpenItem";
  for (const Route& r : routes)
    if (StartsWith(key, r.head)) {
      const auto it = a.find(r.list);
      list = it != a.end() ? it->dump() : "[]";
      method = r.method;
      break;
    }
  LobbyHooks::Current().neighbours.GachaPopupUI().ShowItemBoxGachaResult(key, IntOf(box, "REWARD_VALUE"), list,
                                                                         &gameObject(), method);
}

void TeamPanel::ShowGachaResult(const std::string& text) {
  const json list = Parse(text);
  std::vector<int> ids;
  if (list.is_array())
    for (const json& e : list) {
      const int id = e.is_number_integer() ? e.get<int>() : e.is_string() ? CUtils::ParseInt(e.get<std::string>()) : 0;
      if (CUserData::Instance().userInfoData.heroList.Find(id)) ids.push_back(id);
    }
  if (!ids.empty()) LobbyHooks::Current().neighbours.GachaPopupUI().ShowGachaResult(ids);
  ShowInven(false);
  RefreshHeader();
}

void TeamPanel::ShowOptionResult(const std::string& text) {
  const json list = Parse(text);
  std::vector<int> ids;
  if (list.is_array())
    for (const json& e : list) {
      if (!e.is_string() || e.get<std::string>().size() < 2) continue;
      const std::string id = e.get<std::string>().substr(1);
      CSDKManager::Instance().SetTJItemEvent("MESSAGE_OPTION_CARD_GACHA", id);
      ids.push_back(CUtils::ParseInt(id));
    }
  if (!ids.empty()) LobbyHooks::Current().neighbours.GachaPopupUI().ShowOptionCardGachaResult(ids);
  ShowInven(false);
  RefreshHeader();
}

void TeamPanel::PieceResult(const std::string& text, int type) {
  const json list = Parse(text);
  if (list.is_array() && !list.empty() && list[0].is_object()) {
    const std::string key = TextOf(list[0], "key");
    const json& value = list[0].contains("value") ? list[0]["value"] : json();
    const int count = value.is_number_integer() ? value.get<int>()
                      : value.is_string()       ? CUtils::ParseInt(value.get<std::string>())
                                                : 0;
    if (key.size() >= 2)
      LobbyHooks::Current().neighbours.GachaPopupUI().ShowJGachaResult(CUtils::ParseInt(key.substr(1)), count,
                                                                       static_cast<lobby::JGachaType>(type));
  }
  ShowInven(false);
  RefreshHeader();
}

void TeamPanel::ShowJGachaResult(const std::string& list) { PieceResult(list, 0); }
void TeamPanel::ShowRGachaResult(const std::string& list) { PieceResult(list, 1); }
void TeamPanel::ShowEGachaResult(const std::string& list) { PieceResult(list, 2); }

void TeamPanel::ReOpenItem() {
  const int count = CUtils::GetItemCount(m_nReOpenItemId);
  if (count > 0)
    LobbyHooks::Current().neighbours.HeroCellScreens().ItemShowTeamMode(m_nReOpenItemId, count, &gameObject(), false);
  ShowInven(false);
  RefreshHeader();
}
