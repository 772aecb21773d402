/*
 * Fills the error layer's shortage popup and acts on its two buttons. The Show methods each turn
 * one kind of shortage into texts and a mode through Fill, and both button handlers later branch
 * on that stored mode. Gems and coins lead on to their shops, while inventory slots and stamina
 * are bought here: the price row is kept, the request goes out, and the reply comes back by method
 * name to finish the purchase. One component on one frame serves each shortage in turn, so Fill
 * has to overwrite whatever the previous one left.
 */
#include "shop/side/MiniShopDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/ShopCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kMiniShopDetailArea = "shop";
constexpr float kIconSize = 180.0f;

// An unknown id and an entry with no row behind it both come back as null, so callers need a
// single test.
std::shared_ptr<const ItemPriceInfo> MiniShopDetailPriceRow(const std::string& id) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(id);
  return row && *row ? *row : nullptr;
}

// The error layer's mini-shop frame: Camera/Zoom/MiniShopPopup of its layout.
GameObject* MiniShopFrame() {
  Transform* t = &ErrorPopupUI::Instance().gameObject().transform();
  // Once a step is missing, t stays null for the remaining names, so a broken path gives null
  // instead of a crash.
  for (const char* name : {"Camera", "Zoom", "MiniShopPopup"}) {
    t = t ? t->Find(name) : nullptr;
  }
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

void MiniShopDetail::Bind(ClassBinder<MiniShopDetail>& b) {
  b.Method("OnClickButton1", &MiniShopDetail::OnClickButton1);
  b.Method("OnClickButton2", &MiniShopDetail::OnClickButton2);
  // The reply to a purchase is addressed by name, so the text "SuccessBuyItem" here must match the
  // one BuyItem hands to Connect.
  b.Method("BuyItem", &MiniShopDetail::BuyItem);
  b.Method("SuccessBuyItem", &MiniShopDetail::SuccessBuyItem);
}

MiniShopDetail& MiniShopDetail::Instance() {
  GameObject* frame = MiniShopFrame();
  if (!frame) {
    // The layer's layout always has the frame; a detail of its own keeps the calls harmless.
    log::Warning(kMiniShopDetailArea, "the error layer has no mini-shop frame");
    static GameObject* spare = nullptr;
    // The pointer is kept between calls and only tested for null, so the object must outlive scene
    // changes; DontDestroyOnLoad sees to that.
    if (!spare) {
      spare = GameObject::Create("MiniShopDetail");
      GameObject::DontDestroyOnLoad(spare);
    }
    frame = spare;
  }
  // Repeated calls find the component added earlier, so the mode, the kept price row and the
  // back-key state carry over between calls.
  if (auto* mine = frame->GetComponent<MiniShopDetail>()) return *mine;
  return *frame->AddComponent<MiniShopDetail>();
}

void MiniShopDetail::Awake() {
  GameObject* frame = &gameObject();
  // The frame's own close button gives way to the detail's two buttons.
  if (Transform* close = frame->transform().Find("Close")) close->gameObject().SetActive(false);
  // Fill writes to these widgets without null checks, so Awake has to have run before any of the
  // Show methods is used.
  i_labelTitle = layerui::MakeLabel("Title", frame, {0, 300, 0}, 560, 50, 34, 12, Color::FromBytes(0xff, 0x90, 0x80));
  i_spriteIcon = layerui::MakeSprite("Icon", frame, {0, 160, 0}, 180, 180, "", Color::White(), 12);
  i_labelSummery = layerui::MakeLabel("Summary", frame, {0, 30, 0}, 560, 50, 36, 12);
  i_labelDesc = layerui::MakeLabel("Desc", frame, {0, -60, 0}, 560, 110, 26, 12);
  layerui::MakeButton(
      "Button1", frame, {-145, -200, 0}, 260, 90, "", [this] { OnClickButton1(); }, &i_labelButton1, 14);
  layerui::MakeButton(
      "Button2", frame, {145, -200, 0}, 260, 90, "", [this] { OnClickButton2(); }, &i_labelButton2, 14);
  // The gem icon and the price share one parent object, so Fill can show or hide the whole price
  // line with one SetActive.
  i_objButton1_sub = GameObject::Create("Button1Sub", frame);
  i_objButton1_sub->transform().SetLocalPosition({-145, -280, 0});
  layerui::MakeSprite("Gem", i_objButton1_sub, {-40, 0, 0}, 36, 36, "gem", Color::FromBytes(0x60, 0xc0, 0xff), 13);
  i_labelButton1_sub = layerui::MakeLabel("Price", i_objButton1_sub, {20, 0, 0}, 120, 36, 26, 13);
}

void MiniShopDetail::Fill(MiniShopMode mode, const char* icon, int first, int second, const std::string& desc,
                          const std::string& button1, const char* priceRow, const std::string& button2) {
  m_mode = mode;
  // Drops a back press still pending from an earlier shortage, which would otherwise close the
  // popup just filled.
  m_backKey.Reset();
  i_labelTitle->SetText(Localization::Get("ALERT"));
  i_spriteIcon->SetSpriteName(icon);
  i_spriteIcon->SetSize(static_cast<int>(kIconSize), static_cast<int>(kIconSize));
  i_labelSummery->SetText(Format("[FF0000]{0}[-] / {1}", first, second));
  i_labelDesc->SetText(desc);
  i_labelButton1->SetText(button1);
  i_labelButton2->SetText(button2);
  // A null priceRow marks a first button that leads to a shop instead of selling something, so it
  // carries no price line.
  i_objButton1_sub->SetActive(priceRow != nullptr);
  if (priceRow) {
    const auto row = MiniShopDetailPriceRow(priceRow);
    const std::string price = row ? row->strPrice : std::string();
    // The price text's first character is left out, so a price of one leading letter and 50 reads
    // "x 50". The empty case is tested first because substr(1) on an empty string throws.
    i_labelButton1_sub->SetText(Format("x {0}", price.empty() ? std::string() : price.substr(1)));
  }
}

// The second argument is not used. Without an INVENTORY price row the button offers 0 slots and
// the price reads empty, and OnClickButton1 then refuses the sale.
void MiniShopDetail::ShowInvenPopup(int nData, int) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const auto row = MiniShopDetailPriceRow("INVENTORY");
  Fill(MiniShopMode::INVENTORY, "04_inventory", nData, u.nMaxInven,
       Format(Localization::Get("ERROR_INVEN"), nData, u.nMaxInven),
       Format(Localization::Get("SHOP_INVENTORY_COUNT"), row ? row->nCount : 0) + "\n" +
           Localization::Get("BUTTON_INVEN"),
       "INVENTORY", Localization::Get("BUTTON_TEAM_MANAGE"));
}

// The summary compares current stamina with the maximum, and nData appears only in the
// description. With 5 of 50 and nData 60, the summary reads 5 / 50 and the description gets 5 and
// 60.
void MiniShopDetail::ShowStaminaPopup(int nData) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  Fill(MiniShopMode::STAMINA, "04_steamina", u.nCurrentStamina, u.nMaxStamina,
       Format(Localization::Get("ERROR_STAMINA"), u.nCurrentStamina, nData), Localization::Get("BUTTON_STAMINA"),
       "STAMINA", Localization::Get("BUTTON_OK"));
}

// The two texts take the amounts in opposite order. With nData 3000 and 120 gems owned, the
// summary reads 3000 / 120 while the description gets 120, then 3000. ShowCoinPopup does the same.
void MiniShopDetail::ShowGemPopup(int nData) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  Fill(MiniShopMode::GEMS, "04_gems_07", nData, u.nGems, Format(Localization::Get("ERROR_GEMS"), u.nGems, nData),
       Localization::Get("BUTTON_GEMS"), nullptr, Localization::Get("BUTTON_OK"));
}

void MiniShopDetail::ShowCoinPopup(int nData) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  Fill(MiniShopMode::COINS, "04_coin_06", nData, u.nCoins, Format(Localization::Get("ERROR_COINS"), u.nCoins, nData),
       Localization::Get("BUTTON_COINS"), nullptr, Localization::Get("BUTTON_OK"));
}

void MiniShopDetail::OnClickButton1() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  auto& neighbours = LobbyHooks::Current().neighbours;
  switch (m_mode) {
    case MiniShopMode::GEMS:
      ErrorPopupUI::Instance().Hide();
      neighbours.GemShopUI().ShowGemPack(&gameObject());
      return;
    case MiniShopMode::COINS:
      ErrorPopupUI::Instance().Hide();
      neighbours.CoinShopUI().Show(&gameObject(), "");
      return;
    case MiniShopMode::INVENTORY:
    case MiniShopMode::STAMINA: {
      const char* id = m_mode == MiniShopMode::INVENTORY ? "INVENTORY" : "STAMINA";
      // Kept in the member because the reply arrives later and SuccessBuyItem still needs the
      // row's id for its currency event.
      m_itemPriceInfo = MiniShopDetailPriceRow(id);
      if (!m_itemPriceInfo) {
        log::Warning(kMiniShopDetailArea, std::string("no price row ") + id + ": the mini shop cannot sell it");
        return;
      }
      // The check runs twice on a shortage: with false for the answer alone, then with true, after
      // this popup is hidden, to bring up the message.
      if (!CUtils::CheckBeforeBuy(m_itemPriceInfo->strPrice, false)) {
        // Short of the price's currency: that shortage shows instead, nothing is bought.
        ErrorPopupUI::Instance().Hide();
        CUtils::CheckBeforeBuy(m_itemPriceInfo->strPrice, true);
        return;
      }
      BuyItem(m_itemPriceInfo->strServerCode);
      return;
    }
    case MiniShopMode::FRIEND: log::Info(kMiniShopDetailArea, "the friend mini shop has nothing to buy"); return;
  }
}

// Only sends the request. The popup stays up until SuccessBuyItem hides it.
void MiniShopDetail::BuyItem(const std::string& serverCode) {
  CWWWConnect::Instance().Connect(net::shop::ItemShopBuyText(serverCode), &gameObject(), "SuccessBuyItem", "");
}

void MiniShopDetail::SuccessBuyItem(const std::string&) {
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, m_itemPriceInfo ? m_itemPriceInfo->strId : "");
  ShowSuccessBuyMsg();
  ErrorPopupUI::Instance().Hide();
}

void MiniShopDetail::ShowSuccessBuyMsg() {
  ToastUI::Instance().Show(Localization::Get("SUCCESS_BUY"));
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

// Also reached from Update when a back press completes. The reset keeps a press that is still
// pending from running this a second time after a click.
void MiniShopDetail::OnClickButton2() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  m_backKey.Reset();
  ErrorPopupUI::Instance().Hide();
  // Hiding leaves m_mode untouched, so it can still be read here to tell a full inventory from the
  // other shortages.
  if (m_mode != MiniShopMode::INVENTORY) return;
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->ShowPanel(LobbyMenu::TEAM);
  else log::Info(kMiniShopDetailArea, "no lobby to open TEAM from the inventory mini shop");
}

// A back press works in two stages: Pressed arms the key, and later frames tick it until it acts
// as the second button. While one is pending no new press is read.
void MiniShopDetail::Update() {
  if (m_backKey.pending()) {
    if (m_backKey.Tick()) OnClickButton2();
    return;
  }
  if (m_backKey.Pressed(ErrorPopupUI::IsVisible(), ErrorPopupUI::IsCollisionEnabled())) m_backKey.Arm();
}

}  // namespace shop
