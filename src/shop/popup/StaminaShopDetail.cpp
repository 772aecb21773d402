/*
 * Asks the server for the stamina products each time the page is shown. OnEnable blanks the page
 * and sends the request; the answer comes back by method name to SetItemList, which fills the
 * tiles and reveals the body, or to ServerError, which closes the popup. The shortage banner runs
 * apart from that list: SetWarning stores the amount needed and HideWarning compares it with what
 * the player owns by then.
 */
#include "shop/popup/StaminaShopDetail.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "shop/popup/ListedShopFill.h"
#include "shop/popup/ShopUI.h"

namespace shop {

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {
constexpr const char* kStaminaShopDetailArea = "stamina shop";
}

void StaminaShopDetail::Bind(engine::ClassBinder<StaminaShopDetail>& b) {
  b.Method("GetServerData", &StaminaShopDetail::GetServerData);
  // The header also brings in the base class's SetItemList, so the cast picks the overload that
  // takes the answer text. This name and ServerError must match the strings GetServerData passes
  // to Connect.
  b.Method("SetItemList",
           static_cast<void (StaminaShopDetail::*)(const std::string&)>(&StaminaShopDetail::SetItemList));
  b.Method("ServerError", &StaminaShopDetail::ServerError);
  b.Method("HideWarning", &StaminaShopDetail::HideWarning);
}

StaminaShopDetail* StaminaShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("StaminaShop", &parent);
  // Inactive before the component is added, because OnEnable uses i_objBody and i_objWarning,
  // which are only made further down.
  root->SetActive(false);
  auto* d = root->AddComponent<StaminaShopDetail>();
  d->i_objBody = GameObject::Create("Body", root);
  layerui::MakeLabel("Title", d->i_objBody, {0, 520, 0}, 560, 50, 34, 6, engine::Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SHOP_STAMINA_TITLE"));
  d->i_labelDesc = layerui::MakeLabel("Desc", d->i_objBody, {0, 430, 0}, 600, 110, 22, 6);
  d->BuildPool(350, 580);
  PutPoolUnder(*d, *d->i_objBody);
  // A child of the root and not of the body, so the banner can show while the body is still hidden
  // waiting for the list.
  d->i_objWarning = GameObject::Create("Warning", root);
  d->i_objWarning->transform().SetLocalPosition({0, -390, 0});
  layerui::MakeSprite("WarningBG", d->i_objWarning, {0, 0, 0}, 640, 120, "shop_warning",
                      engine::Color::FromBytes(0x50, 0x18, 0x18), 5);
  d->i_labelWarning = layerui::MakeLabel("WarningText", d->i_objWarning, {0, 0, 0}, 600, 100, 22, 6,
                                         engine::Color::FromBytes(0xff, 0x80, 0x70));
  d->i_objWarning->SetActive(false);
  return d;
}

void StaminaShopDetail::OnEnable() {
  // -1 matches neither kind, so HideWarning does nothing until SetWarning has run. SetWarning has
  // to come after the page is enabled, since this reset also hides the banner.
  m_nType = -1;
  m_nCount = 0;
  i_objBody->SetActive(false);
  i_objWarning->SetActive(false);
  GetServerData();
}

void StaminaShopDetail::GetServerData() {
  CWWWConnect::Instance().Connect(net::shop::StaminaListText(), &gameObject(), "SetItemList", "ServerError");
}

void StaminaShopDetail::SetItemList(const std::string& answer) {
  const auto rows = net::shop::ReadListedRows(answer, "shop_list");
  if (!rows) {
    engine::log::Warning(kStaminaShopDetailArea, "a stamina list that cannot be read: " + rows.error());
    ServerError(answer);
    return;
  }
  const auto shown = FillListedTiles(
      *this, i_objItems, *i_objReady, *i_objSale, *rows, false, kStaminaShopDetailArea,
      [](ShopItem& t, const std::string& code) { t.SetStaminaItem(code); },
      [](const net::shop::ListedRow& r) { return r.bought; });
  // A limited product shows that it sells once instead of its count.
  for (std::size_t i = 0, k = 0; i < rows->size() && k < shown.size(); ++i) {
    // Rows with an error have no tile, so k moves on only for good rows. With three rows and the
    // second one bad, row 0 pairs with tile 0 and row 2 with tile 1.
    if (!(*rows)[i].row.error.empty()) continue;
    if ((*rows)[i].limited && shown[k]->i_labelCount)
      shown[k]->i_labelCount->SetText(Localization::Get("STAMINA_SHOP_ONCE"));
    ++k;
  }
  if (i_objScroll) i_objScroll->SetActive(false);
  if (i_scroll) i_scroll->SetEnabled(false);
  if (i_gridItems) i_gridItems->Reposition();
  const UserInfo& u = CUserData::Instance().userInfoData;
  i_labelDesc->SetText(Format("{0} {1}\n{2} {3}", Localization::Get("STAMINA_SHOP_DESC_1"), u.nCurrentStamina,
                              Localization::Get("STAMINA_SHOP_DESC_2"), CUtils::GetItemCount(kStaminaItem)));
  i_objBody->SetActive(true);
}

// Serves both a failed request and an answer that SetItemList cannot read; it hides the whole
// popup, not just this page.
void StaminaShopDetail::ServerError(const std::string&) {
  ToastUI::Instance().Show(Localization::Get("ERROR_NOT_READY"));
  if (ShopUI::HasInstance()) ShopUI::Instance().Hide();
}

void StaminaShopDetail::SetWarning(int kind, int amount) {
  m_nType = kind;
  m_nCount = amount;
  i_objWarning->SetActive(true);
  if (kind == 2) {
    const int owned = CUtils::GetItemCount(kStaminaItem);
    // The text takes the shortfall, the number owned and the number needed: needing 5 while owning
    // 2 passes 3, 2 and 5.
    i_labelWarning->SetText(Format(Localization::Get("ERROR_ITEM_DESC"), Localization::Get("ITEM_TITLE_P24"),
                                   amount - owned, owned, amount));
  } else if (kind == 1) {
    i_labelWarning->SetText(Format(Localization::Get("ERROR_STAMINA"),
                                   CUserData::Instance().userInfoData.nCurrentStamina, amount));
  }
}

void StaminaShopDetail::HideWarning() {
  // Reaching the amount exactly is enough: with 5 needed, owning 5 hides the banner. This method
  // never shows it again.
  if (m_nType == 1 && CUserData::Instance().userInfoData.nCurrentStamina >= m_nCount) i_objWarning->SetActive(false);
  else if (m_nType == 2 && CUtils::GetItemCount(kStaminaItem) >= m_nCount) i_objWarning->SetActive(false);
}

}  // namespace shop
