/*
 * Builds the gem shop popup in Awake, with its pages under one shared zoom object, then switches
 * pages on as callers ask. Ordinary pages go through Open, which stores the receiver and OK method
 * and refuses while the shop is showing; the VIP, guild VIP and VIP event pages go through
 * OpenOrStack and may lie over another page. The gem, raid and booster pages refill their tiles on
 * showing. A tile's object name is its product key, which leads both to its price row and to the
 * purchase in BuyItem.
 */
#include "shop/gem/GemShopUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/CVIPManager.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "heroes/temple/PropertyInfoPopup.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/GemShopCommands.h"
#include "net/services/CBillingManager.h"
#include "net/services/CNativeManager.h"
#include "shop/gem/CancellationInfoScript.h"
#include "shop/gem/GemShopHooks.h"
#include "shop/gem/GemShopStandIns.h"
#include "shop/gem/GuildVIPInfoPopupDetail.h"
#include "shop/gem/NewbieShopDetail.h"
#include "shop/packages/PackageShopDetail.h"
#include "shop/side/VIPInfoPopupDetail.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kArea = "gem shop";
// The stacked pages draw over the page under them.
constexpr int kStackedPanelDepth = 10;

// A missing key and a stored empty pointer both come back as null, so callers need one test. The
// shared pointer keeps the row alive while the caller uses it.
std::shared_ptr<const ItemPriceInfo> PriceRow(const std::string& id) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(id);
  return row && *row ? *row : nullptr;
}

// Gives null both when the child is missing and when it has no Label. The tile itself must not be
// null, which matters where calls are nested as ChildLabel(Child(...), ...).
Label* ChildLabel(GameObject* tile, const char* name) {
  Transform* t = tile->transform().Find(name);
  return t ? t->gameObject().GetComponent<Label>() : nullptr;
}

GameObject* Child(GameObject* tile, const char* name) {
  Transform* t = tile->transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

// The first PURCHASE_BONUS record of the event list, or null.
const EventInfo* FirstPurchaseBonus() {
  // The result points into eventList, so it holds only while that list is unchanged; the callers
  // use it at once and do not store it.
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::PURCHASE_BONUS) return &e;
  return nullptr;
}
}  // namespace

void GemShopUI::Bind(ClassBinder<GemShopUI>& b) {
  // The strings are the names by which these methods are called at run time. "SuccessVIPEvent" and
  // "SuccessBuyItem" are also passed as text to the confirmation popup and the server request
  // below, so a renamed method needs its string changed in both places.
  b.Method("HideVIPInfo", &GemShopUI::HideVIPInfo);
  b.Method("SetInfo", &GemShopUI::SetInfo);
  b.Method("Hide", &GemShopUI::Hide);
  b.Method("OnPressCancel", &GemShopUI::OnPressCancel);
  b.Method("OnPressOk", &GemShopUI::OnPressOk);
  b.Method("OnClickVIPEvent", &GemShopUI::OnClickVIPEvent);
  b.Method("SuccessVIPEvent", &GemShopUI::SuccessVIPEvent);
  b.Method("SuccessBuyItem", &GemShopUI::SuccessBuyItem);
  b.Method("OnClickJapanRule", &GemShopUI::OnClickJapanRule);
  b.Method("BuyItem", &GemShopUI::BuyItem);
}

// The page starts hidden and waits for its Show method. The background is handed back just to
// callers that ask for it, which are the pages whose height changes with the device's country.
GameObject* GemShopUI::MakePage(const char* name, int w, int h, Sprite** background) {
  GameObject* page = GameObject::Create(name, m_zoom);
  Sprite* bg = layerui::MakeSprite("BG", page, {0, 0, 0}, w, h, "gemshop_frame", Color::FromBytes(0x26, 0x2c, 0x48), 1);
  // The page takes the touches that miss its buttons.
  bg->SetTouchable(true);
  if (background) *background = bg;
  page->SetActive(false);
  return page;
}

// The name must be the product key, since price lookup and purchase both read it back from the
// object. Without withEvent the tile has no "Event" child, so code that looks for the badge must
// not be used on such a tile.
GameObject* GemShopUI::MakeTile(GameObject* page, const std::string& name, Vec3 pos, bool withEvent) {
  GameObject* tile = &layerui::MakeSprite(name.c_str(), page, pos, 290, 230, "gemshop_tile",
                                          Color::FromBytes(0x3c, 0x46, 0x6e), 2)
                          ->gameObject();
  layerui::MakeSprite("Icon", tile, {-80, 40, 0}, 100, 100, "gemshop_gem", Color::FromBytes(0x60, 0xc0, 0xff), 3);
  Label* count = layerui::MakeLabel("CountLabel", tile, {50, 60, 0}, 170, 40, 26, 4);
  count->SetOverflow(Overflow::ShrinkContent);
  layerui::MakeLabel("BonusLabel", tile, {50, 15, 0}, 170, 30, 20, 4, Color::FromBytes(0x60, 0xff, 0x60))
      ->SetOverflow(Overflow::ShrinkContent);
  Label* price = nullptr;
  // The buy button's caption is the price; the tile buys its product by its key.
  layerui::MakeButton(
      "BuyButton", tile, {0, -70, 0}, 240, 66, "",
      [this, tile] {
        // The row is looked up at the tap, not when the tile is built, so price data loaded later
        // is still found. Without a row the tile's own name is bought; this matters for the
        // booster tiles, which are not hidden when their row is missing.
        const auto row = PriceRow(tile->name());
        BuyItem(row ? row->strId : tile->name());
      },
      &price, 5);
  // MakeButton returns its caption through price. The new name is what the Set methods search for
  // under "BuyButton" when they write the price.
  price->gameObject().SetName("PriceLabel");
  if (withEvent) {
    GameObject* badge = &layerui::MakeSprite("Event", tile, {85, 95, 0}, 130, 40, "gemshop_event",
                                             Color::FromBytes(0xe0, 0x40, 0x40), 8)
                             ->gameObject();
    layerui::MakeLabel("Label", badge, {0, 0, 0}, 124, 34, 20, 9)->SetOverflow(Overflow::ShrinkContent);
    badge->SetActive(false);
  }
  return tile;
}

void GemShopUI::Awake() {
  // The zoom object has to exist before the first MakePage call, because each page is created as
  // its child.
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  m_zoom = layer.zoom;
  auto* tween = layer.tween;
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x60);

  // --- The gem page ---
  i_objGemShop = MakePage("GemShop", 660, 1000, &i_spriteGemShopBG);
  layerui::MakeLabel("Title", i_objGemShop, {0, 455, 0}, 600, 50, 34, 3, gold)
      ->SetText(Localization::Get("SHOP_GEM_TITLE"));
  i_objVIP = GameObject::Create("VIP", i_objGemShop);
  i_objVIP->transform().SetLocalPosition({0, 385, 0});
  i_labelVIP = layerui::MakeLabel("VIPLevel", i_objVIP, {-250, 0, 0}, 120, 40, 28, 3, gold);
  layerui::MakeSprite("VIPBarBack", i_objVIP, {-10, 0, 0}, 330, 26, "bar_back", Color{0.1f, 0.1f, 0.1f, 1}, 2);
  Sprite* bar = layerui::MakeSprite("VIPBar", i_objVIP, {-10, 0, 0}, 330, 26, "bar_vip", Color{0.3f, 0.8f, 1, 1}, 3);
  i_sliderVIP = bar->gameObject().AddComponent<ProgressBar>();
  // The width given here matches the bar sprite's 330, so a value of 1 covers the whole track
  // behind it.
  i_sliderVIP->SetForeground(bar, 330);
  i_labelVIPSlider = layerui::MakeLabel("VIPPoints", i_objVIP, {-10, 0, 0}, 330, 26, 20, 4);
  layerui::MakeButton("VIPInfo", i_objVIP, {240, 0, 0}, 130, 50, Localization::Get("BASIC_VIP"),
                      [this] { ShowVIPInfo(); });
  i_objNoVIP = &layerui::MakeLabel("NoVIP", i_objGemShop, {0, 385, 0}, 600, 40, 24, 3)->gameObject();
  i_objNoVIP->GetComponent<Label>()->SetText(Localization::Get("SHOP_GEM_NO_VIP"));
  // Odd numbers go left and even ones right, and the integer division moves down a row after each
  // pair: tiles 1 and 2 sit at y 220, tile 3 at (-150, -20) and tile 4 at (150, -20).
  for (int n = 1; n <= kGemTiles; ++n) {
    const float x = n % 2 == 1 ? -150.0f : 150.0f;
    const float y = 220.0f - static_cast<float>((n - 1) / 2) * 240.0f;
    // The fixed zero in the name suits one-digit numbers: 3 gives "GEM_03". The array counts from
    // 0, so tile 3 is stored at index 2.
    m_gemTiles[static_cast<std::size_t>(n - 1)] = MakeTile(i_objGemShop, Format("GEM_0{0}", n), {x, y, 0}, true);
  }
  i_objJapanRule = &layerui::MakeButton("JapanRule", i_objGemShop, {-230, -455, 0}, 150, 50, "", [this] {
                      OnClickJapanRule();
                    })->gameObject();
  // The cancellation notice shows itself on Korean devices only, in the room the taller page
  // leaves.
  Label* cancelCaption = nullptr;
  // A tap's "OnClick" message reaches the notice's own script: the button itself does nothing.
  Button* cancel = layerui::MakeButton(
      "CancellationInfo", i_objGemShop, {0, -425, 0}, 420, 40, Localization::Get("SHOP_CANCEL_INFO"), [] {},
      &cancelCaption, 6);
  cancelCaption->SetFontSize(20);
  m_objCancellation = &cancel->gameObject();
  m_objCancellation->AddComponent<CancellationInfoScript>();
  layerui::MakeButton("Close", i_objGemShop, {0, -470, 0}, 220, 56, Localization::Get("BASIC_CLOSE"),
                      [this] { OnPressCancel(); });
  // The player's holdings, paid and free: the shop closes and opens again on its property page.
  Label* propertyCaption = nullptr;
  layerui::MakeButton(
      "PropertyButton", i_objGemShop, {215, -470, 0}, 170, 50, Localization::Get("SHOP_PROPERTY_TITLE"),
      [this] { OnClickPropertyInfo(); }, &propertyCaption);
  propertyCaption->SetOverflow(Overflow::ShrinkContent);

  // --- The raid page ---
  i_objRaidShop = MakePage("RaidShop", 660, 845, &i_spriteRaidShopBG);
  layerui::MakeLabel("Title", i_objRaidShop, {0, 375, 0}, 600, 50, 34, 3, gold)
      ->SetText(Localization::Get("SHOP_RAID_TITLE"));
  // The same two columns as on the gem page, with rows 250 apart: tile 3 lands at (-150, -50).
  // These keys carry no zero, as in "RAID_3".
  for (int n = 1; n <= kRaidTiles; ++n) {
    const float x = n % 2 == 1 ? -150.0f : 150.0f;
    const float y = 200.0f - static_cast<float>((n - 1) / 2) * 250.0f;
    GameObject* tile = MakeTile(i_objRaidShop, Format("RAID_{0}", n), {x, y, 0}, true);
    // Child finds the badge because the tile was made with withEvent true; a null from it would be
    // dereferenced inside ChildLabel.
    if (Label* mark = ChildLabel(Child(tile, "Event"), "Label")) mark->SetText(Localization::Get("SHOP_RAID_EVENT"));
    // The amount with its bonus takes the tile's width under the mark.
    if (Transform* icon = tile->transform().Find("Icon")) {
      icon->SetLocalPosition({-100, 30, 0});
      icon->gameObject().GetComponent<Sprite>()->SetSize(70, 70);
    }
    if (Label* count = ChildLabel(tile, "CountLabel")) {
      count->transform().SetLocalPosition({35, 30, 0});
      count->SetSize(200, 40);
    }
    m_raidTiles[static_cast<std::size_t>(n - 1)] = tile;
  }
  i_objRaidJapanRule = &layerui::MakeButton("JapanRule", i_objRaidShop, {-230, -375, 0}, 150, 50, "", [this] {
                          OnClickJapanRule();
                        })->gameObject();
  layerui::MakeButton("Close", i_objRaidShop, {0, -375, 0}, 220, 56, Localization::Get("BASIC_CLOSE"),
                      [this] { OnPressCancel(); });

  // --- The memory-stage booster page ---
  i_objMBoosterShop = MakePage("MBoosterShop", 660, 600, &i_spriteMBoosterShopBG);
  layerui::MakeLabel("Title", i_objMBoosterShop, {0, 250, 0}, 600, 50, 34, 3, gold)
      ->SetText(Localization::Get("SHOP_MBOOSTER_TITLE"));
  // Three tiles would stand at x -205, 0 and 205. At a width of 200 instead of the usual 290 they
  // leave a gap of 5, so the parts inside are moved and narrowed as well.
  for (int n = 1; n <= kBoosterTiles; ++n) {
    GameObject* tile = MakeTile(i_objMBoosterShop, Format("MBOOSTER_{0}", n), {-205.0f + 205.0f * (n - 1), 20, 0},
                                false);
    tile->GetComponent<Sprite>()->SetSize(200, 300);
    if (Label* count = ChildLabel(tile, "CountLabel")) {
      count->transform().SetLocalPosition({0, 60, 0});
      count->SetSize(180, 40);
      // The caption is set once here, because SetMBoosterInfo refreshes the prices alone.
      count->SetText(Localization::Get(Format("SHOP_MBOOSTER_{0}", n)));
    }
    if (Transform* icon = tile->transform().Find("Icon")) icon->SetLocalPosition({0, 100, 0});
    if (Transform* bonus = tile->transform().Find("BonusLabel")) bonus->gameObject().SetActive(false);
    if (Transform* buy = tile->transform().Find("BuyButton")) {
      buy->SetLocalPosition({0, -100, 0});
      buy->gameObject().GetComponent<Sprite>()->SetSize(180, 66);
    }
    m_boosterTiles[static_cast<std::size_t>(n - 1)] = tile;
  }
  i_objMBoosterJapanRule = &layerui::MakeButton("JapanRule", i_objMBoosterShop, {-230, -250, 0}, 150, 50, "", [this] {
                              OnClickJapanRule();
                            })->gameObject();
  layerui::MakeButton("Close", i_objMBoosterShop, {0, -250, 0}, 220, 56, Localization::Get("BASIC_CLOSE"),
                      [this] { OnPressCancel(); });

  // --- An event's limited-time package ---
  i_objEventShop = MakePage("EventShop", 620, 700, nullptr);
  layerui::MakeLabel("Title", i_objEventShop, {0, 300, 0}, 560, 50, 34, 3, gold)
      ->SetText(Localization::Get("SHOP_EVENT_PACKAGE_TITLE"));
  m_eventDetail = i_objEventShop->AddComponent<GuerrilaEventPopupDetail>();
  // The label belongs to the page but is switched by the detail: SetInfo shows it when no tile
  // could be made and hides it otherwise.
  m_eventDetail->i_labelNote = layerui::MakeLabel("Note", i_objEventShop, {0, 0, 0}, 560, 80, 24, 3);
  m_eventDetail->i_labelNote->SetText(Localization::Get("SHOP_PAGE_COMING"));
  layerui::MakeButton("Close", i_objEventShop, {0, -290, 0}, 220, 56, Localization::Get("BASIC_CLOSE"),
                      [this] { OnPressCancel(); });

  // --- The package page: the package shop's own page, and the way out of it ---
  m_packageDetail = PackageShopDetail::Make(*m_zoom);
  i_objPackageShop = &m_packageDetail->gameObject();
  // The package list lies on the gem shop's frame, which takes the touches that miss it.
  Sprite* packageBackground = layerui::MakeSprite("BG", i_objPackageShop, {0, -30, 0}, 680, 1160, "gemshop_frame",
                                                  Color::FromBytes(0x26, 0x2c, 0x48), 1);
  packageBackground->SetTouchable(true);
  // The frame is created after the page's own children, so it is moved to the front of the child
  // list to lie behind them.
  packageBackground->transform().SetSiblingIndex(0);
  layerui::MakeLabel("Title", i_objPackageShop, {0, 490, 0}, 600, 50, 34, 3, gold)
      ->SetText(Localization::Get("GETINFO_PACKAGE"));
  layerui::MakeButton(
      "PackageClose", i_objPackageShop, {0, -560, 0}, 220, 56, Localization::Get("BASIC_CLOSE"),
      [this] { OnPressCancel(); }, nullptr, 40);

  // --- The newbie page ---
  i_objNewbieShop = &NewbieShopDetail::Make(*m_zoom)->gameObject();

  // --- The property information ---
  i_objPropertyInfo = MakePage("PropertyInfo", 620, 600, nullptr);
  layerui::MakeLabel("Title", i_objPropertyInfo, {0, 250, 0}, 560, 50, 34, 3, gold)
      ->SetText(Localization::Get("SHOP_PROPERTY_TITLE"));
  Label* property = layerui::MakeLabel("Desc", i_objPropertyInfo, {0, 150, 0}, 560, 110, 22, 3);
  property->SetOverflow(Overflow::ShrinkContent);
  property->SetText(Localization::Get("SHOP_PROPERTY_DESC"));
  GameObject* holdings = GameObject::Create("Holdings", i_objPropertyInfo);
  holdings->transform().SetLocalPosition({0, -50, 0});
  holdings->AddComponent<heroes::PropertyInfoPopup>();
  layerui::MakeButton("Close", i_objPropertyInfo, {0, -240, 0}, 220, 56, Localization::Get("BASIC_CLOSE"),
                      [this] { OnPressCancel(); });

  // --- The stacked pages: the VIP page, the guild VIP page, the VIP event ---
  i_objVIPInfo = GameObject::Create("VIPInfoPopupDetail", m_zoom);
  // A stacked page has its own panel, so that it is drawn as a whole over the page below. Its
  // large touchable shade catches taps that would otherwise reach that page's buttons.
  i_objVIPInfo->AddComponent<Panel>()->SetDepth(kStackedPanelDepth);
  layerui::MakeSprite("Shade", i_objVIPInfo, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.5f}, 0)
      ->SetTouchable(true);
  m_vipInfo = i_objVIPInfo->AddComponent<VIPInfoPopupDetail>();
  i_objVIPInfo->SetActive(false);

  i_objGVIPInfo = GameObject::Create("GuildVIPInfo", m_zoom);
  i_objGVIPInfo->AddComponent<Panel>()->SetDepth(kStackedPanelDepth);
  layerui::MakeSprite("Shade", i_objGVIPInfo, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.5f}, 0)
      ->SetTouchable(true);
  m_guildVipDetail = i_objGVIPInfo->AddComponent<GuildVIPInfoPopupDetail>();
  i_objGVIPInfo->SetActive(false);

  i_objEventVIP = MakePage("EventVIP", 620, 600, nullptr);
  i_objEventVIP->AddComponent<Panel>()->SetDepth(kStackedPanelDepth);
  layerui::MakeLabel("Title", i_objEventVIP, {0, 250, 0}, 560, 50, 34, 3, gold)
      ->SetText(Localization::Get("EVENT_VIP_TITLE"));
  Label* vipEvent = layerui::MakeLabel("Desc", i_objEventVIP, {0, 50, 0}, 560, 240, 24, 3);
  vipEvent->SetOverflow(Overflow::ShrinkContent);
  vipEvent->SetText(Localization::Get("EVENT_VIP_DESC"));
  layerui::MakeButton("Claim", i_objEventVIP, {-130, -230, 0}, 220, 60, Localization::Get("EVENT_VIP_CLAIM"),
                      [this] { OnClickVIPEvent(); });
  // The page hides itself before HideVIPInfo runs, because that method looks for a page still
  // active, this one included. In the other order it would find this page and leave the popup open
  // with nothing on it.
  layerui::MakeButton("Close", i_objEventVIP, {130, -230, 0}, 220, 60, Localization::Get("BASIC_CLOSE"), [this] {
    CSoundManager::Instance().PlayUISound(UISound::CLOSE);
    i_objEventVIP->SetActive(false);
    HideVIPInfo(false);
  });

  // The frame gets the full list of pages, since the ordinary ones are not switched off one by one
  // in this class. A new page has to be added here, and also to the list in HideVIPInfo if another
  // page can be stacked over it.
  SetFrameParts(tween, {i_objGemShop, i_objRaidShop, i_objMBoosterShop, i_objEventShop, i_objVIPInfo, i_objGVIPInfo,
                        i_objPropertyInfo, i_objEventVIP, i_objPackageShop, i_objNewbieShop});
}

void GemShopUI::Update() { UpdateFrame(); }

// IsValid comes first, so the instance is not asked for when there is no native manager; the
// answer is then false and the pages take their shorter height.
bool GemShopUI::IsKorea() { return CNativeManager::IsValid() && CNativeManager::Instance().m_strCountry == "KR"; }

// On false nothing has changed: the first opener keeps its receiver and OK method. Callers must
// return at once, or they would switch a second page on over the open one. The what text is used
// for the log line alone.
bool GemShopUI::Open(GameObject* objReceiver, const std::string& strOkFunction, const char* what) {
  if (!OpenFrame()) {
    log::Info(kArea, std::string("the gem shop is open already; its ") + what + " is not opened over it");
    return false;
  }
  m_objReceiver = objReceiver;
  m_strOkFunction = strOkFunction;
  return true;
}

// Returns true when the shop was closed and has been opened, false when the page is to lie over an
// open one. While stacking, the receiver and OK method of the page below are kept. A fresh opening
// clears both, so that OK cannot call back someone from an earlier visit.
bool GemShopUI::OpenOrStack() {
  if (IsVisible()) {
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    return false;
  }
  OpenFrame();
  m_objReceiver = nullptr;
  m_strOkFunction.clear();
  return true;
}

void GemShopUI::ShowGemShop(GameObject* objReceiver, const std::string& strOkFunction) {
  if (!Open(objReceiver, strOkFunction, "gem page")) return;
  // The notice decides for itself, as it shows, whether the device is Korean.
  m_objCancellation->SetActive(true);
  i_objGemShop->SetActive(true);
  // In Korea the frame is 52 taller, which makes room for the cancellation notice.
  i_spriteGemShopBG->SetSize(660, IsKorea() ? 1052 : 1000);
  i_objJapanRule->SetActive(false);
  SetInfo();
}

void GemShopUI::ShowEventPopup(int eventId, GameObject* objReceiver, const std::string& strOkFunction) {
  if (!Open(objReceiver, strOkFunction, "limited-time package")) return;
  i_objEventShop->SetActive(true);
  // The detail puts its tile in a holder that its own Awake creates, so the page is made active
  // before it is filled.
  m_eventDetail->SetInfo(eventId);
}

void GemShopUI::ShowRaidShop(GameObject* objReceiver, const std::string& strOkFunction) {
  if (!Open(objReceiver, strOkFunction, "raid page")) return;
  i_objRaidShop->SetActive(true);
  i_spriteRaidShopBG->SetSize(660, IsKorea() ? 905 : 845);
  i_objRaidJapanRule->SetActive(false);
  SetRaidInfo();
}

void GemShopUI::ShowMBoosterShop(GameObject* objReceiver, const std::string& strOkFunction) {
  if (!Open(objReceiver, strOkFunction, "booster page")) return;
  i_objMBoosterShop->SetActive(true);
  i_spriteMBoosterShopBG->SetSize(660, IsKorea() ? 670 : 600);
  i_objMBoosterJapanRule->SetActive(false);
  SetMBoosterInfo();
}

void GemShopUI::ShowNewbieShop(GameObject* objReceiver, const std::string& strOkFunction) {
  if (!Open(objReceiver, strOkFunction, "newbie page")) return;
  i_objNewbieShop->SetActive(true);
}

// The two overloads differ in how the package is chosen, by position here and by key below; both
// leave the loading to the package page's GetServerData.
void GemShopUI::ShowPackageShop(int position, GameObject* objReceiver, const std::string& strOkFunction) {
  if (!Open(objReceiver, strOkFunction, "package page")) return;
  i_objPackageShop->SetActive(true);
  m_packageDetail->GetServerData(position);
}

void GemShopUI::ShowPackageShop(const std::string& key, GameObject* objReceiver, const std::string& strOkFunction) {
  if (!Open(objReceiver, strOkFunction, "package page")) return;
  i_objPackageShop->SetActive(true);
  m_packageDetail->GetServerData(key);
}

void GemShopUI::OnClickPropertyInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Hide must come first. ShowPropertyInfo goes through Open, which gives up while the shop is
  // showing, so without it the tap would just write a log line.
  Hide();
  ShowPropertyInfo();
}

void GemShopUI::ShowPropertyInfo() {
  if (!Open(nullptr, "", "property page")) return;
  i_objPropertyInfo->SetActive(true);
}

void GemShopUI::ShowVIPInfo() {
  // The result is not needed, because the page is switched on in the same way whether it opens the
  // shop or is stacked over another page.
  OpenOrStack();
  i_objVIPInfo->SetActive(true);
  m_vipInfo->Show(&gameObject());
}

void GemShopUI::ShowVIPEventPopup() {
  OpenOrStack();
  i_objEventVIP->SetActive(true);
}

void GemShopUI::ShowGVIPInfo(int level, int mileage, int remainSeconds) {
  OpenOrStack();
  i_objGVIPInfo->SetActive(true);
  m_guildVipDetail->Show(&gameObject(), level, mileage, remainSeconds);
}

// With true the gem page is shown and refilled, and OK is pointed at the lobby's stat panel
// refresh in place of the earlier receiver. With false the stacked pages go away and the shop
// stays open just if another page is still active under them.
void GemShopUI::HideVIPInfo(bool showGemShop) {
  i_objVIPInfo->SetActive(false);
  i_objGVIPInfo->SetActive(false);
  if (showGemShop) {
    i_objGemShop->SetActive(true);
    SetInfo();
    CLobbyUIManager* lobby = CLobbyUIManager::Find();
    m_objReceiver = lobby ? &lobby->gameObject() : nullptr;
    m_strOkFunction = "RefreshPlayerStatPanel";
    return;
  }
  // Back to the page under the stacked one; with none left the popup closes.
  for (GameObject* page : {i_objGemShop, i_objRaidShop, i_objMBoosterShop, i_objEventShop, i_objPropertyInfo,
                           i_objPackageShop, i_objNewbieShop, i_objEventVIP})
    if (page->activeSelf()) return;
  Hide();
}

void GemShopUI::SetInfo() {
  // The array starts at zero, so without an active bonus event the gem page shows no badge.
  std::array<int, 4> bonus{};
  if (const EventInfo* e = FirstPurchaseBonus(); e && CUtils::IsEventActiveByEventInfo(*e)) {
    bonus = kPurchaseBonus;
    // A bonus counts once: each purchased key that matches a bonus key sets its amount back to
    // zero, and a key listed twice changes nothing more.
    for (const PurchasedPackageInfo& p : CUserData::Instance().userInfoData.eventPurchasedList)
      for (std::size_t k = 0; k < kPurchaseBonusKeys.size(); ++k)
        if (p.strKey == kPurchaseBonusKeys[k]) bonus[k] = 0;
  }
  for (int i = 0; i < kGemTiles; ++i) {
    GameObject* tile = m_gemTiles[static_cast<std::size_t>(i)];
    const auto row = PriceRow(tile->name());
    GameObject* badge = Child(tile, "Event");
    // The first two tiles have no bonus. The third, GEM_03, takes bonus[0] and the sixth takes
    // bonus[3], so the four entries serve at most six tiles.
    const int gems = i >= 2 ? bonus[static_cast<std::size_t>(i - 2)] : 0;
    badge->SetActive(gems >= 1);
    if (gems >= 1) ChildLabel(badge, "Label")->SetText(Format(Localization::Get("PURCHASE_BONUS"), gems));
    // A tile without its price row has nothing to sell and stays out of sight.
    tile->SetActive(row != nullptr);
    if (!row) {
      log::Warning(kArea, "no price row " + tile->name() + " for the gem page's tile");
      continue;
    }
    ChildLabel(tile, "CountLabel")->SetText(Format(Localization::Get("SHOP_GEM_COUNT"), row->nCount));
    ChildLabel(tile, "BonusLabel")
        ->SetText(row->nBonusCount != 0 ? Format(Localization::Get("SHOP_GEM_BONUS"), row->nBonusCount) : "");
    // The price shown comes from billing by product id, not from a field of the row, whose part
    // here is the amounts and the id.
    ChildLabel(Child(tile, "BuyButton"), "PriceLabel")->SetText(CBillingManager::PriceText(row->strId));
  }
  // On a new server the notice takes the place of the VIP bar, and the early return leaves the VIP
  // manager unasked.
  if (CUtils::IsNewServer()) {
    i_objNoVIP->SetActive(true);
    i_objVIP->SetActive(false);
    return;
  }
  i_objNoVIP->SetActive(false);
  i_objVIP->SetActive(true);
  const CVIPManager& vip = CVIPManager::Instance();
  const int level = vip.GetLevel(), points = vip.GetPoint();
  i_labelVIP->SetText(Format("{0} {1}", Localization::Get("BASIC_VIP"), level));
  // At the top level there is no next threshold to ask for, so the bar is full and the points
  // stand alone.
  if (level >= vip.GetMaxLevel()) {
    i_sliderVIP->SetValue(1.0f);
    i_labelVIPSlider->SetText(Format("[ffffff]{0}[-]", points));
  } else {
    const int need = vip.GetRequirePointByLevel(level + 1);
    // The bar compares total points with what the next level needs, not the progress since the
    // last level: 150 points of 600 give 0.25 and the text 150/600. The test for a positive need
    // avoids a division by zero and fills the bar instead.
    i_sliderVIP->SetValue(need > 0 ? static_cast<float>(points) / static_cast<float>(need) : 1.0f);
    i_labelVIPSlider->SetText(Format("[00ffff]{0}[-]/{1}", points, need));
  }
}

void GemShopUI::SetRaidInfo() {
  bool mark = false;
  // The mark needs an active bonus event whose id differs from nPurchaseEventNo; when the two are
  // equal, no raid tile is marked.
  if (const EventInfo* e = FirstPurchaseBonus(); e && CUtils::IsEventActiveByEventInfo(*e))
    mark = e->nId != CUserData::Instance().userInfoData.nPurchaseEventNo;
  for (int i = 0; i < kRaidTiles; ++i) {
    GameObject* tile = m_raidTiles[static_cast<std::size_t>(i)];
    const auto row = PriceRow(tile->name());
    // As on the gem page, the first two tiles stay without a badge, but here the others share one
    // yes or no instead of separate amounts.
    Child(tile, "Event")->SetActive(i >= 2 && mark);
    tile->SetActive(row != nullptr);
    if (!row) {
      log::Warning(kArea, "no price row " + tile->name() + " for the raid page's tile");
      continue;
    }
    // A count of 100 with a bonus of 20 becomes 100+20 with the second part in green; without a
    // bonus it is plain 100. The bonus is part of the amount, so the separate bonus label is
    // emptied below.
    const std::string amount = row->nBonusCount != 0 ? Format("{0}[00ff00]+{1}[-]", row->nCount, row->nBonusCount)
                                                     : Format("{0}", row->nCount);
    ChildLabel(tile, "CountLabel")->SetText(Format(Localization::Get("SHOP_GEM_COUNT"), amount));
    ChildLabel(tile, "BonusLabel")->SetText("");
    ChildLabel(Child(tile, "BuyButton"), "PriceLabel")->SetText(CBillingManager::PriceText(row->strId));
  }
}

void GemShopUI::SetMBoosterInfo() {
  for (int i = 0; i < kBoosterTiles; ++i) {
    GameObject* tile = m_boosterTiles[static_cast<std::size_t>(i)];
    // The key is built from the index, so index 0 asks for "MBOOSTER_1", the name given to that
    // tile in Awake. No price row is read, and a tile stays visible without one.
    ChildLabel(Child(tile, "BuyButton"), "PriceLabel")
        ->SetText(CBillingManager::PriceText(Format("MBOOSTER_{0}", i + 1)));
  }
}

void GemShopUI::Hide() { HideFrame(); }

// Closing this way does not call the receiver; that is left to OnPressOk.
void GemShopUI::OnPressCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void GemShopUI::OnPressOk() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The shop closes before the callback, so that a receiver which opens it again is not refused by
  // Open. The receiver and method name are read after Hide, so hiding must leave them in place.
  Hide();
  if (!m_strOkFunction.empty()) ModalLayerRules::CallByName(m_objReceiver, m_strOkFunction, Value());
}

// True means that the back key was dealt with here. Without the benefits board the method does
// nothing and returns false.
bool GemShopUI::BackKeyStep() {
  if (!OverlayPolicies::BoardOpen()) return false;
  // Over the benefits board the shop closes at once and the board stays open.
  tavrik::BonusBenefitOpenState::willPerformEscaping = true;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
  return true;
}

void GemShopUI::OnClickVIPEvent() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The claim is sent after the player confirms: the popup gets this object and the method name to
  // call, which leads on to SuccessVIPEvent.
  ErrorPopupUI::Instance().Show("", Localization::Get("EVENT_VIP_POPUP_CONFIRM"), 2, &gameObject(), "SuccessVIPEvent");
}

void GemShopUI::SuccessVIPEvent() {
  // The server's answer comes back by name to SuccessBuyItem, so a claim ends with the same sound,
  // message and refresh as that method gives.
  CWWWConnect::Instance().Connect(net::gemshop::VipEventClaimText(), &gameObject(), "SuccessBuyItem", "");
}

// The answer's text is not used. The stat panel is refreshed when a lobby exists, and then the
// whole shop closes, not just the event page, so a page stacked underneath goes too.
void GemShopUI::SuccessBuyItem(const std::string&) {
  CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
  ToastUI::Instance().Show(Localization::Get("SUCCESS_BUY"));
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
  Hide();
}

void GemShopUI::OnClickJapanRule() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

void GemShopUI::BuyItem(const std::string& key) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // This key does not go to billing. It runs the claim that the shop menu puts in the hooks; while
  // that function is empty, the tap is logged and nothing is bought.
  if (key == "GEM_999") {
    if (const auto& claim = GemShopHooks::Current().firstBonusClaim) claim();
    else log::Info(kArea, "the first-bonus claim belongs to the shop menu, which is not installed");
    return;
  }
  CBillingManager::Instance().Buy(key);
}

}  // namespace shop
