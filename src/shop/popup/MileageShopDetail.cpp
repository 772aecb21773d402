/*
 * Builds the mileage page and its preview panel, then asks the server for the list each time the
 * page is enabled. The body stays hidden from the request until SetItemList has read the answer
 * and filled the tiles, previews, coin count and description. An answer that cannot be read ends
 * in ServerError just as a failed request does, with a toast and the popup hidden. The preview
 * panel is filled by that same answer, so opening and closing it sends nothing.
 */
#include "shop/popup/MileageShopDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"
#include "net/CWWWConnect.h"
#include "shop/popup/ListedShopFill.h"
#include "shop/popup/ShopUI.h"

namespace shop {

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {
constexpr const char* kArea = "mileage shop";
}

// --- The preview entry ---

MileageShopHeroContent* MileageShopHeroContent::Make(GameObject& parent, const std::string& name, float y) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition({0, y, 0});
  auto* c = root->AddComponent<MileageShopHeroContent>();
  c->i_labelDesc = layerui::MakeLabel("Desc", root, {0, 80, 0}, 560, 36, 22, 12);
  for (int a = 0; a < kThumbs; ++a) {
    heroes::HeroThumbScript* t = heroes::HeroThumbScript::MakeCell(*root, Format("Hero{0}", a));
    // Four cells 130 apart around the centre: x is -195, -65, 65 and 195.
    t->gameObject().transform().SetLocalPosition({-195.0f + 130.0f * static_cast<float>(a), -10, 0});
    c->i_scriptTeamHeroThumb.push_back(t);
  }
  return c;
}

// The cells are reused by later answers, so a cell without a hero is blanked; otherwise a hero of
// the former list would stay on show. Heroes past the fourth are not drawn.
void MileageShopHeroContent::SetInfo(const net::shop::MileagePreview& entry) {
  long long left = 0;
  if (!SecondsToServerHour(entry.nextDay, left))
    engine::log::Warning(kArea, "a preview day that is no \"yyyyMMddHH\": " + entry.nextDay);
  i_labelDesc->SetText(Format(Localization::Get("MILEAGE_SHOP_SUB_ITEM"),
                              CTimerManager::GetVeryShortTimeString(static_cast<int>(left))));
  for (std::size_t a = 0; a < i_scriptTeamHeroThumb.size(); ++a) {
    heroes::HeroThumbScript* thumb = i_scriptTeamHeroThumb[a];
    if (a < entry.heroes.size() && entry.heroes[a].size() > 1) {
      // The first character is dropped and the rest read as the hero's id: "H25" gives 25. The
      // size check above keeps a code of one character or none from getting here.
      const int heroId = CUtils::ParseInt(entry.heroes[a].substr(1));
      thumb->SetHeroThumb(CGameManager::Instance().GenerateHeroInfoData(heroId, 1, 0, 0, 1, 1, 1, true, 0, 0, 0, 0, 0,
                                                                        "", 0));
    } else {
      thumb->SetBlank();
    }
  }
}

// --- The page ---

void MileageShopDetail::Bind(engine::ClassBinder<MileageShopDetail>& b) {
  b.Method("GetServerData", &MileageShopDetail::GetServerData);
  // SetItemList is overloaded, as the header also brings in the base's versions, so the cast picks
  // the one that takes the answer's text.
  b.Method("SetItemList",
           static_cast<void (MileageShopDetail::*)(const std::string&)>(&MileageShopDetail::SetItemList));
  b.Method("ServerError", &MileageShopDetail::ServerError);
  b.Method("OnClickDetail", &MileageShopDetail::OnClickDetail);
  b.Method("OnClickCloseDetail", &MileageShopDetail::OnClickCloseDetail);
}

MileageShopDetail* MileageShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("MileageShop", &parent);
  // Kept inactive while the widgets are made: OnEnable dereferences i_objBody and i_objNextInfo,
  // and it also sends the request.
  root->SetActive(false);
  auto* d = root->AddComponent<MileageShopDetail>();
  d->i_objBody = GameObject::Create("Body", root);
  // The height of 1100 is passed again to LayOutBodyByCount in SetItemList; the two have to change
  // together.
  d->i_spriteBG = layerui::MakeSprite("BG", d->i_objBody, {0, -550, 0}, 680, 1100, "shop_page_bg",
                                      engine::Color::FromBytes(0x2c, 0x33, 0x42), 2);
  layerui::MakeLabel("Title", d->i_objBody, {0, -40, 0}, 560, 50, 34, 6, engine::Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("MILEAGE_SHOP"));
  d->i_labelDesc = layerui::MakeLabel("Desc", d->i_objBody, {-90, -110, 0}, 440, 70, 20, 6);
  GameObject* coin = GameObject::Create("CoinInfo", d->i_objBody);
  coin->transform().SetLocalPosition({190, -95, 0});
  d->i_spriteCoin = layerui::MakeSprite("Coin", coin, {-50, 0, 0}, 40, 40, "", engine::Color::White(), 6);
  d->i_labelCoinInfo = layerui::MakeLabel("CoinLabel", coin, {30, 0, 0}, 100, 36, 24, 6);
  layerui::MakeButton("NextInfo", d->i_objBody, {230, -140, 0}, 160, 44, Localization::Get("MILEAGE_SHOP_NEXT"),
                      [d] { d->OnClickDetail(); });
  // The tiles are placed under the tall page's header (its description and next-list button); a
  // short page moves them with its body.
  d->BuildPool(345, 900);
  // A sibling of the body and not its child, so hiding or laying out the body leaves the panel as
  // it is.
  d->i_objNextInfo = GameObject::Create("NextInfo", root);
  layerui::MakeSprite("NextBG", d->i_objNextInfo, {0, 0, 0}, 660, 900, "shop_page_bg",
                      engine::Color::FromBytes(0x1c, 0x22, 0x30), 10)
      ->SetTouchable(true);
  layerui::MakeLabel("NextTitle", d->i_objNextInfo, {0, 400, 0}, 560, 50, 30, 12,
                     engine::Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("MILEAGE_SHOP_NEXT"));
  // The entries are made once, at y 250, 20 and -210; SetItemList later shows as many of them as
  // the answer has lists.
  for (int a = 0; a < kPreviews; ++a)
    d->i_mileageShopHeroes.push_back(MileageShopHeroContent::Make(*d->i_objNextInfo, Format("Next{0}", a),
                                                                  250.0f - 230.0f * static_cast<float>(a)));
  layerui::MakeButton(
      "CloseNext", d->i_objNextInfo, {0, -400, 0}, 200, 56, Localization::Get("BUTTON_CLOSE"),
      [d] { d->OnClickCloseDetail(); }, nullptr, 14);
  d->i_objNextInfo->SetActive(false);
  return d;
}

// Hides what the last showing left, so that old products cannot be seen or tapped while the new
// list is on its way. Only SetItemList shows the body again.
void MileageShopDetail::OnEnable() {
  i_objBody->SetActive(false);
  i_objNextInfo->SetActive(false);
  GetServerData();
}

void MileageShopDetail::GetServerData() {
  // Both callbacks are found by the names given in Bind, so a renamed method has to keep its
  // string there.
  CWWWConnect::Instance().Connect(net::shop::MileageListText(), &gameObject(), "SetItemList", "ServerError");
}

void MileageShopDetail::SetItemList(const std::string& answer) {
  const auto read = net::shop::ReadMileageList(answer);
  if (!read) {
    engine::log::Warning(kArea, "a mileage list that cannot be read: " + read.error());
    ServerError(answer);
    return;
  }
  m_nEventId = read->eventNo;
  if (ShopUI::HasInstance()) ShopUI::Instance().SetMileageEventId(m_nEventId);
  CThumbnailManager::Instance().SetItemThumb(i_spriteCoin, kMileageCoin);
  FillListedTiles(
      *this, i_objItems, *i_objReady, *i_objSale, read->rows, false, kArea,
      [](ShopItem& t, const std::string& code) { t.SetMileageItem(code); },
      [](const net::shop::ListedRow& r) { return r.bought; });
  if (i_gridItems) i_gridItems->Reposition();
  LayOutBodyByCount(*i_objBody, *i_spriteBG, static_cast<int>(read->rows.size()), 1100, 830);
  for (std::size_t a = 0; a < i_mileageShopHeroes.size(); ++a) {
    MileageShopHeroContent* c = i_mileageShopHeroes[a];
    // Entries and later lists are paired by position: with two lists the first two entries are
    // filled and the third is hidden. Lists past the third are dropped.
    c->gameObject().SetActive(a < read->next.size());
    if (a < read->next.size()) c->SetInfo(read->next[a]);
  }
  i_labelCoinInfo->SetText(Format("x{0}", CUtils::GetItemCount(kMileageCoin)));
  std::string desc = Localization::Get("MILEAGE_SHOP_DESC_2");
  // Without a preview there is no next list to count down to: the time line is left out.
  long long left = 0;
  // The empty check has to stand first, since front() on an empty vector is undefined. A time that
  // cannot be read leaves the line out as well.
  if (!read->next.empty() && SecondsToServerHour(read->next.front().nextDay, left))
    desc += "\n" + Format(Localization::Get("RANDOM_SHOP_REFRESH_TIME"),
                          Format(Localization::Get("MESSAGE_REMAIN_TIME"),
                                 CTimerManager::GetVeryShortTimeString(static_cast<int>(left))));
  i_labelDesc->SetText(desc);
  gameObject().SetActive(true);
  // The body comes last, once its tiles, texts and layout are set, so the page never shows half
  // filled.
  i_objBody->SetActive(true);
}

// The answer's text is not used: every failure gets the same toast. The popup is hidden because
// the page has nothing to show without its list.
void MileageShopDetail::ServerError(const std::string&) {
  ToastUI::Instance().Show(Localization::Get("ERROR_NOT_READY"));
  if (ShopUI::HasInstance()) ShopUI::Instance().Hide();
}

void MileageShopDetail::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objNextInfo->SetActive(true);
}

void MileageShopDetail::OnClickCloseDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objNextInfo->SetActive(false);
}

}  // namespace shop
