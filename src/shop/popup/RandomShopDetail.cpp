/*
 * Runs the random shop page: it asks the server for the list, fills the tiles from the answer and
 * offers a refresh, free for some VIPs and otherwise paid in gems. Show and Refresh both go
 * through RequestRandomShopList, and the answer comes back to SetRandomShopList or ShowErrorCode
 * by name. Each list also brings the price of the next refresh, which RefreshItems then checks and
 * quotes. The refresh hours come from the game settings and are shown in the player's local time.
 */
#include "shop/popup/RandomShopDetail.h"

#include <cstdint>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/CVIPManager.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/Ref.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/ShopCommands.h"
#include "net/services/CSDKManager.h"
#include "shop/popup/ShopUI.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {
constexpr const char* kArea = "random shop";
constexpr const char* kRefreshKeys[] = {"BLACK_MARKET1_TIME", "BLACK_MARKET2_TIME", "BLACK_MARKET3_TIME",
                                        "BLACK_MARKET4_TIME"};
}  // namespace

void RandomShopDetail::Bind(engine::ClassBinder<RandomShopDetail>& b) {
  b.Method("Show", &RandomShopDetail::ShowAnew);
  b.Method("Refresh", &RandomShopDetail::Refresh);
  b.Method("SetRandomShopList", &RandomShopDetail::SetRandomShopList);
  b.Method("ShowErrorCode", &RandomShopDetail::ShowErrorCode);
}

RandomShopDetail* RandomShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("RandomShop", &parent);
  root->SetActive(false);  // shown by its list answer
  auto* d = root->AddComponent<RandomShopDetail>();
  d->i_labelTitle = layerui::MakeLabel("Title", root, {0, 520, 0}, 560, 50, 34, 6, Color::FromBytes(0xff, 0xd8, 0x60));
  d->i_labelTitle->SetText(Localization::Get("RANDOM_SHOP"));
  d->i_labelRefreshTime = layerui::MakeLabel("RefreshTime", root, {-140, 455, 0}, 360, 40, 24, 6);
  // The button holds a Ref and looks the page up at each tap, so a tap after the page's object is
  // gone does nothing.
  engine::Ref<GameObject> self(root);
  d->i_objRefresh =
      &layerui::MakeButton("Refresh", root, {190, 455, 0}, 200, 64, Localization::Get("RANDOM_SHOP_REFRESH"), [self] {
         if (GameObject* o = self.Get())
           if (auto* page = o->GetComponent<RandomShopDetail>()) page->RefreshItems();
       })->gameObject();
  // The VIP badge over the button's corner: shown while the VIP refreshes for free.
  engine::ui::Label* vip = layerui::MakeLabel("VIPRefresh", d->i_objRefresh, {0, 44, 0}, 160, 28, 18, 9,
                                              Color::FromBytes(0xff, 0xd0, 0x60));
  d->i_vipRefresh = vip->gameObject().AddComponent<VIPInfo>();
  d->i_vipRefresh->i_VIPBonusType = VIPBonusType::BLACKMARKET_REFRESH;
  d->i_vipRefresh->i_label = vip;
  d->BuildPool(405, 820);
  return d;
}

void RandomShopDetail::Show(bool refresh) {
  // A fresh showing hides the old tiles and parks them under i_objReady before asking, so an
  // earlier list is not seen while the answer is awaited. With refresh set, the tiles and the
  // scroll position stay.
  if (!refresh) {
    for (ShopItem* t : i_objItems) {
      t->gameObject().SetActive(false);
      t->gameObject().transform().SetParent(&i_objReady->transform(), false);
    }
    if (i_scroll) i_scroll->ResetPosition();
  }
  RequestRandomShopList(0);
  SetRefreshTime();
}

void RandomShopDetail::Hide() { gameObject().SetActive(false); }

void RandomShopDetail::RequestRandomShopList(int isRefresh) {
  // The callback names have to match those in Bind. The flag asks for a new draw when it is not 0;
  // Show passes 0 and Refresh passes 1.
  CWWWConnect::Instance().Connect(net::shop::RandomListText(isRefresh != 0), &gameObject(), "SetRandomShopList",
                                  "ShowErrorCode");
}

void RandomShopDetail::SetRandomShopList(const std::string& answer) {
  const auto read = net::shop::ReadRandomList(answer);
  if (!read) {
    engine::log::Warning(kArea, "a random shop answer that cannot be read: " + read.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // Every list answer fills the page anew: tiles past a shorter list are hidden, so no product
  // of an earlier list stays on show to be bought under its stale id.
  Fill(read->list, kArea, [](ShopItem& tile, const net::shop::ProductRow& row) {
    tile.SetRandomItem(row.productValue);
    tile.SetStatus(row.status == 0);
    tile.SetPrice(row.price);
    tile.m_bIsMulti = false;
  });
  // Kept for the next tap on the refresh button: RefreshItems has no other source for the price it
  // checks and shows.
  m_nRefreshGem = read->refreshPrice;
  if (i_vipRefresh) i_vipRefresh->Refresh();
  if (m_isGemRefresh) {
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, "REFRESH_BLACK_MARKET");
    m_isGemRefresh = false;
  }
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

void RandomShopDetail::RefreshItems() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A free refresh skips both the gem check and the question, and asks for the new list at once.
  if (CVIPManager::Instance().IsFree(VIPBonusType::BLACKMARKET_REFRESH)) {
    engine::log::Trace(kArea, "a free refresh of the VIP");
    m_isGemRefresh = false;
    Refresh();
    return;
  }
  m_isGemRefresh = true;
  // The price is written as a cost code, so 30 gems become "G30".
  if (!CUtils::CheckBeforeBuy(Format("G{0}", m_nRefreshGem), true)) {
    engine::log::Info(kArea, Format("a paid refresh of {0} gems is refused: not enough gems", m_nRefreshGem));
    return;
  }
  // Nothing is requested yet: the popup calls the method bound as "Refresh" once the player
  // agrees.
  PopupUI::Instance().Show("", Format(Localization::Get("RANDOM_SHOP_REFRESH_DESC"), m_nRefreshGem), 2, &gameObject(),
                           "Refresh");
}

// Reached from the free path and from the confirmed question alike, with the same request for
// both. The scroll goes back to the top for the new list.
void RandomShopDetail::Refresh() {
  RequestRandomShopList(1);
  if (i_scroll) i_scroll->ResetPosition();
}

void RandomShopDetail::ShowErrorCode(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  engine::log::Info(kArea, "the list was refused: " + (reason.empty() ? std::string("no reason") : reason));
  if (reason.empty()) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // The server's reason doubles as the localisation key of the message.
  ToastUI::Instance().Show(Localization::Get(reason));
  // This one reason also closes the popup; after the others the page stays as it is.
  if (reason == "SERVERERROR_REDIS_CONNECT" && ShopUI::HasInstance()) ShopUI::Instance().Hide();
}

std::vector<int> RandomShopDetail::RefreshHours() {
  const CGameData& data = CGameManager::Instance().GameData();
  std::vector<int> hours;
  for (const char* key : kRefreshKeys) {
    // A missing setting is logged and left out, so the result may hold fewer hours than there are
    // keys, or none. The hours keep the order of the keys.
    if (const int* h = data.dicZLSetting.Find(key)) hours.push_back(*h);
    else engine::log::Warning(kArea, Format("the setting {0} is missing", key));
  }
  return hours;
}

// Expects the hours in ascending order, since the first later one is taken. With 0, 6, 12 and 18,
// hour 13 gives 18, and hour 18 wraps round to 0 because an equal hour does not count as later. An
// empty list gives 0.
int RandomShopDetail::NextRefreshHour(const std::vector<int>& hours, int hour) {
  for (int h : hours)
    if (h > hour) return h;
  return hours.empty() ? 0 : hours.front();
}

void RandomShopDetail::SetRefreshTime() {
  // The player's time gap is added to the device's clock before the day and hour are worked out.
  const std::int64_t now = static_cast<std::int64_t>(engine::WallClock::UtcNow()) +
                           CUserData::Instance().userInfoData.nTimeGap;
  // The double remainder stays between 0 and 86399 even for a negative time, so day is the
  // midnight at or before now. At 50000 seconds past it, the hour below is 13.
  const std::int64_t day = now - ((now % 86400) + 86400) % 86400;
  const int hour = static_cast<int>((now - day) / 3600);
  // The hour is laid on the current day even if it is already past; only a clock time is shown, so
  // the date does not matter.
  const std::int64_t next = day + static_cast<std::int64_t>(GetNextRefreshTime(hour)) * 3600;
  const std::int64_t local = next + engine::WallClock::LocalOffsetSeconds(static_cast<double>(next));
  // The local offset can push the time over midnight, and the remainder brings it back into one
  // day: 18:00 with an offset of nine hours is 97200 seconds, which leaves 10800 and reads
  // "03:00".
  const std::int64_t ofDay = ((local % 86400) + 86400) % 86400;
  const std::string clock = Format("{0:D2}:{1:D2}", static_cast<int>(ofDay / 3600),
                                   static_cast<int>(ofDay % 3600 / 60));
  i_labelRefreshTime->SetText(Format(Localization::Get("RANDOM_SHOP_REFRESH_TIME"), clock));
}

}  // namespace shop
