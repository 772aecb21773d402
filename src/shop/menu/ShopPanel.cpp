/*
 * Builds the shop menu, keeps its alert dot, card counters and refresh times current, and runs the
 * option-card draws and the first-bonus claim. Buttons call the panel through weak references,
 * while server answers, the confirmation popup, the quiz and the other shops call it back by
 * method name. A draw passes a price check, then a quiz or a confirmation where one applies, and
 * reaches the server through SendDraw. m_nOptionGachaType carries the kind of draw from the click
 * to the answer, and a draw that stops at a failed check, a cancel or a refusal releases the
 * result page's retry lock.
 */
#include "shop/menu/ShopPanel.h"

#include <cstdio>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/commands/ShopMenuCommands.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"
#include "shop/menu/QuizPopupUI.h"
#include "shop/popup/RandomShopDetail.h"
#include "shop/popup/ShopUI.h"
#include "shop/side/CoinShopUI.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {

constexpr const char* kArea = "shop menu";
const Color kSection = Color::FromBytes(0x26, 0x2c, 0x3a);
const Color kCaption = Color::FromBytes(0xff, 0xe0, 0x70);

// The row stays owned by the price table; callers get a plain pointer and must handle null, which
// is logged here with the row's name.
const ItemPriceInfo* PriceRow(const char* row) {
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find(row);
  if (!found || !*found) {
    log::Warning(kArea, Format("no price row {0}", row));
    return nullptr;
  }
  return found->get();
}

// The draw result's retry lock is released (a draw not made).
void UnlockRetry() { LobbyHooks::Current().neighbours.GachaPopupUI().UnlockRetry(); }

// The user id is part of the key, so players who share a device each keep their own "already seen"
// mark.
std::string RandomShopCheckKey() {
  return Format(ShopPanel::kRandomShopCheck, CUserData::Instance().userInfoData.nUserId);
}

}  // namespace

// These texts are what the requests, popups and shops below are given as callback names. Renaming
// a method means changing its text here and wherever it is passed.
void ShopPanel::Bind(ClassBinder<ShopPanel>& b) {
  b.Method("SetPackageId", &ShopPanel::SetPackageId);
  b.Method("OnClickBack", &ShopPanel::OnClickBack);
  b.Method("OnClickRandomShop", &ShopPanel::OnClickRandomShop);
  b.Method("OnClickCoinShop", &ShopPanel::OnClickCoinShop);
  b.Method("OnClickMileageShop", &ShopPanel::OnClickMileageShop);
  b.Method("OnClickGemShop", &ShopPanel::OnClickGemShop);
  b.Method("OnClickPackage", &ShopPanel::OnClickPackage);
  b.Method("OnClickOptionCardGacha", &ShopPanel::OnClickOptionCardGacha);
  b.Method("OnClickOptionCardNormal", &ShopPanel::OnClickOptionCardNormal);
  b.Method("OnClickOptionCardPremium", &ShopPanel::OnClickOptionCardPremium);
  b.Method("OnClickOptionCardPrism", &ShopPanel::OnClickOptionCardPrism);
  b.Method("OnClickGachaRateInfo", &ShopPanel::OnClickGachaRateInfo);
  b.Method("TweenEnd", &ShopPanel::TweenEnd);
  b.Method("RefreshPlayerStatPanel", &ShopPanel::RefreshPlayerStatPanel);
  b.Method("SuccessBuyGemShop", &ShopPanel::SuccessBuyGemShop);
  b.Method("SuccessOptionCardGacha", &ShopPanel::SuccessOptionCardGacha);
  b.Method("FailOptionCardGacha", &ShopPanel::FailOptionCardGacha);
  b.Method("OptionCardNormalProcess", &ShopPanel::OptionCardNormalProcess);
  b.Method("DoOptionCardPremium", &ShopPanel::DoOptionCardPremium);
  b.Method("DoOptionCardPrism", &ShopPanel::DoOptionCardPrism);
  b.Method("CancelOptionCardPremium", &ShopPanel::CancelOptionCardPremium);
  b.Method("SetShopData", &ShopPanel::SetShopData);
  b.Method("SuccessBuyEventItem", &ShopPanel::SuccessBuyEventItem);
  b.Method("FailedBuyEventItem", &ShopPanel::FailedBuyEventItem);
}

// Returns the panel object and not the component, since that is what the lobby's panel table
// takes. Build runs here, so the widgets exist before OnActive uses them.
GameObject* ShopPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::SHOP), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<ShopPanel>()->Build(*panel);
  return panel;
}

ShopPanel* ShopPanel::Find() { return GameObject::FindObjectOfType<ShopPanel>(); }

// The panel can do without a lobby manager, so each use of this pointer below checks it for null.
void ShopPanel::Awake() { m_uiManager = CLobbyUIManager::Find(); }

// Creates the widgets at fixed places and keeps pointers to those that later refreshes change.
// Texts set here, prices included, are read once and not updated afterwards.
void ShopPanel::Build(GameObject& panel) {
  GameObject* o = &panel;
  Ref<ShopPanel> self(this);
  // Wraps a method without arguments as a click handler. The Ref makes a click do nothing once the
  // panel is gone.
  auto call = [self](void (ShopPanel::*fn)()) {
    return [self, fn] {
      if (ShopPanel* p = self.Get()) (p->*fn)();
    };
  };
  layerui::MakeButton("Back", o, {-290, 390, 0}, 100, 50, "<", call(&ShopPanel::OnClickBack), nullptr, 14);
  layerui::MakeLabel("Title", o, {0, 390, 0}, 420, 56, 38, 14)->SetText(Localization::Get("SHOP_MENU_TITLE"));

  // The option cards: the three draws, the event's information and the rates.
  layerui::MakeSprite("OptionCardBack", o, {0, 225, 0}, 690, 250, "list_bg", kSection, 10);
  layerui::MakeLabel("OptionCardTitle", o, {-100, 325, 0}, 460, 40, 28, 12, kCaption)
      ->SetText(Localization::Get("SHOP_MENU_OPTION_CARD"));
  i_objOptionDesc = GameObject::Create("OptionDesc", o);
  layerui::MakeLabel("Desc", i_objOptionDesc, {0, 285, 0}, 660, 34, 20, 12)
      ->SetText(Localization::Get("SHOP_MENU_OPTION_CARD_DESC"));
  // One entry per draw. The price row named here must be the one its click method sends, or the
  // button would show a different price from the one charged.
  struct DrawButton {
    const char* name;
    const char* caption;
    const char* row;
    const char* icon;
    float x;
    void (ShopPanel::*click)();
  };
  const DrawButton draws[] = {
      {"OptionNormal", "SHOP_MENU_OPTION_NORMAL", "GACHA_OP_N", "icon_coin", -225, &ShopPanel::OnClickOptionCardNormal},
      {"OptionPremium", "SHOP_MENU_OPTION_PREMIUM", "GACHA_OP_P", "icon_gem", 0, &ShopPanel::OnClickOptionCardPremium},
      {"OptionPrism", "SHOP_MENU_OPTION_PRISM", "GACHA_OP_PS", "icon_gem", 225, &ShopPanel::OnClickOptionCardPrism},
  };
  // The buttons are 210 wide and placed 225 apart, which leaves 15 between them.
  for (const DrawButton& d : draws) {
    Label* caption = nullptr;
    Button* b = layerui::MakeButton(d.name, o, {d.x, 215, 0}, 210, 96, Localization::Get(d.caption), call(d.click),
                                    &caption, 14);
    caption->gameObject().transform().SetLocalPosition({0, 16, 0});
    caption->SetHeight(40);
    caption->SetFontSize(24);
    GameObject* price = GameObject::Create("Price", &b->gameObject());
    layerui::MakeSprite("Icon", price, {-45, -24, 0}, 26, 26, d.icon, Color::White(), 16);
    const ItemPriceInfo* row = PriceRow(d.row);
    // The first character of the price text is not part of the number and is cut off; without a
    // row, or with nothing after that character, the button shows "-".
    layerui::MakeLabel("Amount", price, {15, -24, 0}, 100, 28, 20, 16)
        ->SetText(row && row->strPrice.size() > 1 ? Format("{0:N0}", CUtils::ParseInt(row->strPrice.substr(1))) : "-");
  }
  layerui::MakeButton("OptionEvent", o, {-170, 135, 0}, 300, 56, Localization::Get("SHOP_MENU_OPTION_EVENT"),
                      call(&ShopPanel::OnClickOptionCardGacha), nullptr, 14);
  layerui::MakeButton("OptionRates", o, {170, 135, 0}, 300, 56, Localization::Get("SHOP_MENU_RATE_INFO"),
                      call(&ShopPanel::OnClickGachaRateInfo), nullptr, 14);
  i_labelOptionGachaRateInfo = layerui::MakeLabel("RateInfo", o, {0, 96, 0}, 660, 26, 18, 12);
  i_labelOptionGachaRateInfo->SetText(Localization::Get("SHOP_MENU_RATE_INFO_DESC"));

  // The shops.
  layerui::MakeSprite("ShopsBack", o, {0, -130, 0}, 690, 420, "list_bg", kSection, 10);
  layerui::MakeLabel("ShopsTitle", o, {-100, 55, 0}, 460, 40, 28, 12, kCaption)
      ->SetText(Localization::Get("SHOP_MENU_SHOPS"));
  Button* random = layerui::MakeButton("RandomShop", o, {-170, -5, 0}, 300, 70, Localization::Get("SHOP_MENU_RANDOM"),
                                       call(&ShopPanel::OnClickRandomShop), nullptr, 14);
  // The dot is a child of the button so that it stays on its corner. It starts hidden, and
  // OnRefresh decides whether it shows.
  i_objAlertRandomShop = &layerui::MakeSprite("Alert", &random->gameObject(), {135, 25, 0}, 22, 22, "icon_dot",
                                              Color::FromBytes(0xff, 0x40, 0x40), 17)
                              ->gameObject();
  i_objAlertRandomShop->SetActive(false);
  i_labelRandomRefreshTime = layerui::MakeLabel("RefreshTime", o, {0, -60, 0}, 660, 30, 20, 12);
  layerui::MakeButton("CoinShop", o, {170, -5, 0}, 300, 70, Localization::Get("SHOP_MENU_COIN"),
                      call(&ShopPanel::OnClickCoinShop), nullptr, 14);
  layerui::MakeButton("GemShop", o, {-170, -120, 0}, 300, 70, Localization::Get("SHOP_MENU_GEM"),
                      call(&ShopPanel::OnClickGemShop), nullptr, 14);
  // OnClickPackage takes a text, so it can't go through the wrapper above. The text is the package
  // shop's position as digits: "1" here, "3" for the event packages.
  layerui::MakeButton(
      "Package", o, {170, -120, 0}, 300, 70, Localization::Get("SHOP_MENU_PACKAGE"),
      [self] {
        if (ShopPanel* p = self.Get()) p->OnClickPackage("1");
      },
      nullptr, 14);
  // World 1 has the event packages where the later worlds have the mileage shop.
  i_objServer1 = GameObject::Create("Server1", o);
  layerui::MakeButton(
      "EventPackage", i_objServer1, {-170, -220, 0}, 300, 70, Localization::Get("SHOP_MENU_PACKAGE_EVENT"),
      [self] {
        if (ShopPanel* p = self.Get()) p->OnClickPackage("3");
      },
      nullptr, 14);
  i_objServer2 = GameObject::Create("Server2", o);
  layerui::MakeButton("MileageShop", i_objServer2, {-170, -220, 0}, 300, 70, Localization::Get("SHOP_MENU_MILEAGE"),
                      call(&ShopPanel::OnClickMileageShop), nullptr, 14);
  layerui::MakeButton("FirstBonus", o, {170, -220, 0}, 300, 70, Localization::Get("SHOP_MENU_FIRST_BONUS"),
                      call(&ShopPanel::OnClickFirstBonus), nullptr, 14);

  // The card counters, side by side.
  GameObject* counters = GameObject::Create("Counters", o);
  // With cells 340 wide, a start at -170 puts the second counter at 170, so the pair sits evenly
  // about the middle.
  counters->transform().SetLocalPosition({-170, -330, 0});
  i_tableCounters = counters->AddComponent<Grid>();
  i_tableCounters->cellWidth = 340;
  i_tableCounters->cellHeight = 50;
  // Returns the counter's object and hands its number label out through the pointer. It starts
  // hidden, because RefreshCounters shows it when there are days to count.
  auto counter = [&](const char* name, const char* caption, Label** count) {
    GameObject* c = GameObject::Create(name, counters);
    layerui::MakeSprite("Back", c, {0, 0, 0}, 320, 46, "list_bg", kSection, 10);
    layerui::MakeLabel("Caption", c, {-40, 0, 0}, 220, 34, 22, 12)->SetText(Localization::Get(caption));
    *count = layerui::MakeLabel("Count", c, {110, 0, 0}, 80, 34, 24, 12, kCaption);
    c->SetActive(false);
    return c;
  };
  i_objDailyPackage = counter("DailyPackage", "SHOP_MENU_MONTHLY_CARD", &i_labelDailyPackage);
  i_objWeeklyPackage = counter("WeeklyPackage", "SHOP_MENU_WEEKLY_CARD", &i_labelWeeklyPackage);
}

// --- Lobby contract ---

void ShopPanel::OnActive() {
  // The world is checked at each opening and not in Build, so a panel that is kept still shows the
  // right button after a change of world.
  const bool later = CUtils::IsNewServer();
  i_objServer1->SetActive(!later);
  i_objServer2->SetActive(later);
  m_nOptionGachaType = 1;
  // The answer arrives later and refreshes the panel again; the OnRefresh and SetRefreshTime calls
  // at the end fill it from the data already held.
  GetShopData();
  i_labelOptionGachaRateInfo->gameObject().SetActive(false);
  // The entrance (group 9) runs at once; it gives the lobby its input back whether or not
  // the shop data answers.
  BeginEntrance();
  OnRefresh();
  SetRefreshTime();
}

void ShopPanel::OnEntranceFinished() { CSDKManager::Instance().TJShowPlacement("ENTER_SHOP"); }

// SetShopData is named for success and for failure alike, so the panel is refreshed either way.
void ShopPanel::GetShopData() {
  CWWWConnect::Instance().Connect(net::shopmenu::ShopDataText(), &gameObject(), "SetShopData", "SetShopData");
}

// The answer's text is not read here; the refresh takes its values from the player data, the
// stored settings and the clock.
void ShopPanel::SetShopData(const std::string&) {
  OnRefresh();
  SetRefreshTime();
}

// The package text goes to the trace alone. The rest is a full opening, with a new shop-data
// request and the entrance.
void ShopPanel::SetPackageId(const std::string& package) {
  log::Trace(kArea, "package " + package);
  OnActive();
}

// The plain description gives way while the event that raises the day's maximum is active. The dot
// shows as long as the stored random-shop id differs from the current one, that is, until the
// player opens that shop.
void ShopPanel::OnRefresh() {
  i_objOptionDesc->SetActive(!CUtils::IsEventActiveByType(GameEventType::OPTION_SHOP_MAX_COUNT));
  i_objAlertRandomShop->SetActive(StoredSettings::Current().GetString(RandomShopCheckKey()) !=
                                  CUtils::GetCurrentRandomShopId());
  RefreshCounters();
}

// A counter shows from one remaining day upwards: 12 monthly days and 0 weekly ones give "x12" and
// no weekly counter. The grid is laid out last, after both have been switched.
void ShopPanel::RefreshCounters() {
  const int monthly = CUtils::GetRemindMonthlyCardDay();
  i_objDailyPackage->SetActive(monthly >= 1);
  if (monthly >= 1) i_labelDailyPackage->SetText(Format("x{0}", monthly));
  const int weekly = CUtils::GetRemindWeeklyCardDay();
  i_objWeeklyPackage->SetActive(weekly >= 1);
  if (weekly >= 1) i_labelWeeklyPackage->SetText(Format("x{0}", weekly));
  i_tableCounters->Reposition();
}

// The other shops get this method's name as their callback. The counters are refreshed even when
// there is no lobby manager to refresh the header.
void ShopPanel::RefreshPlayerStatPanel() {
  RefreshCounters();
  if (m_uiManager) m_uiManager->RefreshPlayerStatPanel();
}

// OnRefresh adds the description and the alert dot to what the first call has already brought up
// to date.
void ShopPanel::SuccessBuyGemShop(const std::string&) {
  RefreshPlayerStatPanel();
  OnRefresh();
}

// Lists the refresh hours as local times, with the next one in yellow. The hours count from
// midnight of the UTC clock corrected by timeGap. With utcNow 100000 and gap 0 the day starts at
// 86400 and the current hour is 3; hour 6 is then 108000, which a local offset of nine hours
// (32400) turns into 15:00. An empty list gives an empty line.
std::string ShopPanel::RefreshTimeText(double utcNow, std::int64_t timeGap, const std::vector<int>& hours) {
  const std::int64_t shifted = static_cast<std::int64_t>(utcNow) + timeGap;
  // In C++ the remainder takes the sign of the dividend, so it is lifted to 0..86399 before it is
  // subtracted. For -3600 it becomes 82800, and the day starts at -86400 and not at 0.
  const std::int64_t day = (shifted - ((shifted % 86400) + 86400) % 86400);
  const int next = RandomShopDetail::NextRefreshHour(hours, static_cast<int>((shifted - day) / 3600));
  std::string line;
  bool marked = false;
  for (std::size_t i = 0; i < hours.size(); ++i) {
    const std::int64_t at = day + static_cast<std::int64_t>(hours[i]) * 3600;
    // The offset is asked for the refresh instant and not for now, so a clock change between the
    // two is taken into account.
    const std::int64_t local = at + WallClock::LocalOffsetSeconds(static_cast<double>(at));
    // Local time can fall on the day before or after; wrapping it into one day keeps the result
    // within 0..1439 minutes. Hour 18 with an offset of nine hours comes out as 03:00.
    const int minutes = static_cast<int>(((local % 86400) + 86400) % 86400 / 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
    // The comparison uses the unconverted hour, as next does. The flag limits the colour to the
    // first match, should an hour be listed twice.
    const bool mark = !marked && hours[i] == next;
    marked = marked || mark;
    if (i > 0) line += ',';
    line += mark ? "[ffff00]" + std::string(text) + "[-]" : std::string(text);
  }
  return line;
}

// The text is a snapshot of the moment of the call; the yellow mark moves on at the next opening
// or shop-data answer.
void ShopPanel::SetRefreshTime() {
  i_labelRandomRefreshTime->SetText(Format(Localization::Get("SHOP_MENU_REFRESH_TIME"),
                                           RefreshTimeText(WallClock::UtcNow(),
                                                           CUserData::Instance().userInfoData.nTimeGap,
                                                           RandomShopDetail::RefreshHours())));
}

void ShopPanel::OnBackKey() { OnClickBack(); }

void ShopPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (m_uiManager) m_uiManager->ClosePanel();
}

// --- Buttons ---

void ShopPanel::OnClickRandomShop() {
  // Storing the current id makes the comparison in OnRefresh come out equal, so the dot stays away
  // until the random shop's id changes.
  i_objAlertRandomShop->SetActive(false);
  StoredSettings::Current().SetString(RandomShopCheckKey(), CUtils::GetCurrentRandomShopId());
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShopUI::Instance().ShowRandomShop(&gameObject(), "RefreshPlayerStatPanel");
}

void ShopPanel::OnClickCoinShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CoinShopUI::Instance().ShowCoinShop(&gameObject(), "RefreshPlayerStatPanel");
}

void ShopPanel::OnClickMileageShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShopUI::Instance().ShowMileageShop(&gameObject(), "RefreshPlayerStatPanel");
}

void ShopPanel::OnClickGemShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.GemShopUI().ShowGemPack(&gameObject());
}

// The position comes as text because the method is also bound by name; it is parsed before it goes
// to the package shop.
void ShopPanel::OnClickPackage(const std::string& type) {
  const int position = CUtils::ParseInt(type);
  LobbyHooks::Current().neighbours.GemShopUI().ShowPackageShop(position, &gameObject(), "RefreshPlayerStatPanel");
}

void ShopPanel::OnClickOptionCardGacha() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShopUI::Instance().ShowOptionCardEventInfo();
}

void ShopPanel::OnClickGachaRateInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string link = Localization::Get("GACHA_RATE_INFO_OPTION_LINK");
  // A text equal to its own key means the language has no entry for it. The key must not be opened
  // as a page, so the click ends here.
  if (link == "GACHA_RATE_INFO_OPTION_LINK") {
    log::Info(kArea, "no option-card rate page in this language");
    return;
  }
  CNativeManager::Instance().ShowWebView(link, nullptr, "");
}

// Hides the child named "Normal" of the object passed in; a null object or one without that child
// is left alone.
void ShopPanel::TweenEnd(GameObject* object) {
  if (!object) return;
  if (Transform* normal = object->transform().Find("Normal")) normal->gameObject().SetActive(false);
}

// --- Option-card draws ---

void ShopPanel::OnClickOptionCardNormal() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // With the quiz active the draw waits: the quiz calls OptionCardNormalProcess by name, and the
  // price is checked only then, against the coins held at that moment.
  if (CUtils::IsQuizActive2()) {
    QuizPopupUI::ShowQuizPopup(&gameObject(), "OptionCardNormalProcess", 2);
    return;
  }
  OptionCardNormalProcess();
}

// Runs straight from the click or after the quiz. A missing price row or a failed check must
// release the retry lock, or the result page that asked for another draw would stay locked.
void ShopPanel::OptionCardNormalProcess() {
  const ItemPriceInfo* row = PriceRow("GACHA_OP_N");
  if (!row || !CUtils::CheckBeforeBuy(row->strPrice, true)) {
    UnlockRetry();
    return;
  }
  // Set before sending, because SuccessOptionCardGacha reads it to tell which draw was answered.
  m_nOptionGachaType = 1;
  SendDraw("GACHA_OP_N");
}

// Row, type and method belong together: the type must match the row that the named method later
// sends, or the answer would be shown as the wrong kind.
void ShopPanel::OnClickOptionCardPremium() { AskGemDraw("GACHA_OP_P", 2, "DoOptionCardPremium"); }
void ShopPanel::OnClickOptionCardPrism() { AskGemDraw("GACHA_OP_PS", 3, "DoOptionCardPrism"); }

// Checks the price and asks the player; nothing is sent until the popup calls okMethod. A cancel
// goes to CancelOptionCardPremium for both gem draws.
void ShopPanel::AskGemDraw(const char* row, int type, const char* okMethod) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const ItemPriceInfo* price = PriceRow(row);
  if (!price || !CUtils::CheckBeforeBuy(price->strPrice, true)) {
    UnlockRetry();
    return;
  }
  m_nOptionGachaType = type;
  // The question shows the amount as it stands in the row, without the number formatting used on
  // the button.
  PopupUI::Instance().Show("", Format(Localization::Get("CONFIRM_GEM_CONSUME"), price->strPrice.substr(1)), 2,
                           &gameObject(), okMethod, "CancelOptionCardPremium");
}

void ShopPanel::DoOptionCardPremium() { SendDraw("GACHA_OP_P"); }
void ShopPanel::DoOptionCardPrism() { SendDraw("GACHA_OP_PS"); }
// The player's refusal ends the draw, so a retry from the result page must become possible again.
void ShopPanel::CancelOptionCardPremium() { UnlockRetry(); }

// The confirmation calls back without arguments, so the row is looked up again here. The server
// gets the row's own code and not its table key.
void ShopPanel::SendDraw(const char* row) {
  const ItemPriceInfo* price = PriceRow(row);
  if (!price) {
    UnlockRetry();
    return;
  }
  CWWWConnect::Instance().Connect(net::shopmenu::OptionDrawText(price->strServerCode, 1), &gameObject(),
                                  "SuccessOptionCardGacha", "FailOptionCardGacha");
}

// ToastRefusal also yields the reason for the log, where an empty one is written as "no reason".
// The lock is released because no new result page will follow.
void ShopPanel::FailOptionCardGacha(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  log::Info(kArea, "the option-card draw was refused: " + (reason.empty() ? std::string("no reason") : reason));
  UnlockRetry();
}

void ShopPanel::SuccessOptionCardGacha(const std::string& answer) {
  // Copied once, so the events and the result page below work with the same kind throughout. Any
  // value other than 2 or 3 is treated as the normal draw.
  const int type = m_nOptionGachaType;
  const char* kind = type == 3 ? "OPTION_CARD_PRISM" : type == 2 ? "OPTION_CARD_PRIMIUM" : "OPTION_CARD_NORMAL";
  // The normal draw is paid in coins, the others in gems.
  CSDKManager::Instance().SetTJCurrencyEvent(type == 1 ? TJCurrencyEvent::USE_COIN : TJCurrencyEvent::USE_GEM, kind);
  // The answer has come, so the header and counters are refreshed before the cards are read, and
  // this happens even if they prove unreadable.
  RefreshPlayerStatPanel();
  const auto cards = net::shopmenu::ReadOptionDraw(answer);
  if (!cards) {
    log::Warning(kArea, "the option-card draw's answer is unreadable: " + cards.error());
    UnlockRetry();
    return;
  }
  // One event for each card drawn, repeats included: card 12 from a prism draw is reported as
  // "OPTION_CARD_PRISM_GACHA" with "12".
  for (int card : *cards) CSDKManager::Instance().SetTJItemEvent(std::string(kind) + "_GACHA", std::to_string(card));
  // The panel and the type go along so that a retry on the result page can come back to this menu.
  // The lock is not released on this way out.
  LobbyHooks::Current().neighbours.GachaPopupUI().ShowOptionCardDraw(*cards, type, &gameObject());
}

// --- Free first bonus ---

void ShopPanel::OnClickFirstBonus() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  BuyItem(kFirstBonusKey);
}

// Only the first-bonus key is handled here; other keys go on to the gem shop unchanged.
void ShopPanel::BuyItem(const std::string& key) {
  if (key != kFirstBonusKey) {
    LobbyHooks::Current().neighbours.GemShopUI().BuyItem(key);
    return;
  }
  // Level 39 still gets the toast and level 40 is the first that sends the claim.
  if (CUserData::Instance().userInfoData.nLevel <= 39) {
    ToastUI::Instance().Show(Localization::Get("FIRST_BONUS_LIMIT_LEVEL"));
    return;
  }
  CWWWConnect::Instance().Connect(net::shopmenu::BonusClaimText("FIRST_BONUS"), &gameObject(), "SuccessBuyEventItem",
                                  "FailedBuyEventItem");
}

// The header is refreshed at once; the panel itself follows when the new shop data arrives through
// SetShopData.
void ShopPanel::SuccessBuyEventItem(const std::string&) {
  GetShopData();
  if (m_uiManager) m_uiManager->RefreshPlayerStatPanel();
}

// A refused claim changes nothing on the panel, so the button can be pressed again.
void ShopPanel::FailedBuyEventItem(const std::string&) { log::Info(kArea, "the first bonus was not granted"); }

}  // namespace shop
