/*
 * Shows the detail popup for an inventory item or hero piece and carries out what its buttons ask
 * for. Awake builds the widget tree; an opening then goes through OpenItem, which stores the key,
 * count and mode, and ShowInfo, which fills the widgets and picks the buttons. The later clicks
 * work from that stored state, above all m_strItemId, m_nItemCount and the sign of m_nPrice, so it
 * must stay that of the item on screen. Sales and box openings hide the popup and go to the
 * TeamPanel of the receiver object. Ticket draws and the event shop list go to the server, and
 * their answers come back to methods found by name.
 */
#include "inventory/items/ItemDetailUI.h"

#include <algorithm>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/ItemSellDetail.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "heroes/pieces/LobbyGetInfoActions.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/GachaCommands.h"
#include "net/commands/LobbyCommands.h"
#include "net/services/CSDKManager.h"
#include "teams/team/TeamPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kArea = "item detail";
// The bottom row's buttons as the common two-button popups place theirs: 240 wide, 30 apart,
// narrower only when more of them must share the row inside the popup's frame.
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 70;
constexpr int kButtonGap = 30;
// Stays inside the 640-wide body sprite that Awake makes, leaving 20 on either side of a full row.
constexpr int kButtonRowWidth = 600;
constexpr int kCaptionMargin = 20;

// These ids get the "?" help button, and the open button as well while at least one is held.
bool IsItemBox(int id) { return id == 44 || id == 45 || id == 46 || id == 59; }
bool IsTicket(int id) { return id >= 54 && id <= 56; }
constexpr int kRandomBox = 50;
constexpr int kChoiceBox = 63;

// A null object is skipped, so callers can name a widget without checking that it was built.
void Shown(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// The names are looked up as text: CWWWConnect is handed "SuccessGacha", "FailGacha",
// "ShowEventShop" and "ErrorEventShop" as strings, so renaming a method means changing both its
// entry here and the string at the request.
void ItemDetailUI::Bind(ClassBinder<ItemDetailUI>& b) {
  b.Method("Hide", &ItemDetailUI::Hide);
  b.Method("OnClickClose", &ItemDetailUI::OnClickClose);
  b.Method("SellItem", &ItemDetailUI::SellItem);
  b.Method("OpenBox", &ItemDetailUI::OpenBox);
  b.Method("OpenBoxOnce", &ItemDetailUI::OpenBoxOnce);
  b.Method("OpenGacha", &ItemDetailUI::OpenGacha);
  b.Method("OnClickDetail", &ItemDetailUI::OnClickDetail);
  b.Method("SuccessGacha", &ItemDetailUI::SuccessGacha);
  b.Method("FailGacha", &ItemDetailUI::FailGacha);
  b.Method("OnClickUpgrade", &ItemDetailUI::OnClickUpgrade);
  b.Method("OnClickLeft", &ItemDetailUI::OnClickLeft);
  b.Method("OnClickRight", &ItemDetailUI::OnClickRight);
  b.Method("OnClickForum", &ItemDetailUI::OnClickForum);
  b.Method("ShowForum", &ItemDetailUI::ShowForum);
  b.Method("OnClickGetInfo", &ItemDetailUI::OnClickGetInfo);
  b.Method("GetEventShopList", &ItemDetailUI::GetEventShopList);
  b.Method("ShowEventShop", &ItemDetailUI::ShowEventShop);
  b.Method("ErrorEventShop", &ItemDetailUI::ErrorEventShop);
}

// The sign of the price chooses the layout. Below zero marks a box that is opened instead of sold;
// above zero shows the price row, with the sell button only in sell mode; zero keeps the defaults
// of PriceButtons. The random box counts as negative whatever price comes in.
ItemDetailUI::PriceButtons ItemDetailUI::DecideButtons(int price, bool isSell, int count, bool isRandomBox) {
  PriceButtons b;
  if (isRandomBox) price = -1;
  if (price < 0) {
    b.sell = true;
    b.ok = false;
    b.openOne = true;
    // The number for the multi-open caption: with 37 held, the random box gives 10 and another
    // negative-price item gives 37; with 250 held they give 10 and 100.
    b.openMany = std::min(count, isRandomBox ? 10 : 100);
  } else if (price > 0) {
    b.priceRow = true;
    b.sell = isSell;
  }
  return b;
}

void ItemDetailUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  Ref<ItemDetailUI> self(this);
  // Wraps a member function as a click handler. The popup is looked up through the Ref at the time
  // of the click, so a handler that outlives it does nothing.
  auto call = [self](void (ItemDetailUI::*fn)()) {
    return [self, fn] {
      if (ItemDetailUI* s = self.Get()) (s->*fn)();
    };
  };
  const Color caption = Color::FromBytes(0xc8, 0xc0, 0xd8);
  // Touchable but without a click handler: a tap beside the body lands here and does not close the
  // popup.
  layerui::MakeSprite("Shade", page, {0, 0, 0}, 760, 1320, "popup_shade", Color{0.0f, 0.0f, 0.0f, 0.6f}, 0)
      ->SetTouchable(true);
  i_objBody = GameObject::Create("Body", page);
  GameObject* body = i_objBody;
  layerui::MakeSprite("BG", body, {0, 0, 0}, 640, 860, "popup_bg", Color::FromBytes(0x28, 0x2c, 0x38), 1)
      ->SetTouchable(true);
  i_labelName = layerui::MakeLabel("Title", body, {0, 380, 0}, 460, 48, 32, 4);
  layerui::MakeButton("Close", body, {280, 380, 0}, 64, 64, "X", call(&ItemDetailUI::OnClickClose), nullptr, 4);
  i_objDetailButton = &layerui::MakeButton("Detail", body, {-280, 380, 0}, 64, 64, "?",
                                           call(&ItemDetailUI::OnClickDetail), nullptr, 4)
                           ->gameObject();

  i_objNormalMode = GameObject::Create("NormalMode", body);
  GameObject* normal = i_objNormalMode;

  // The item face: its icon, or a hero piece (frame and face).
  i_objCardFront = GameObject::Create("CardFront", normal);
  i_objCardFront->transform().SetLocalPosition({-190, 220, 0});
  layerui::MakeSprite("IconBack", i_objCardFront, {0, 0, 0}, 150, 150, "item_slot_bg",
                      Color::FromBytes(0x1c, 0x20, 0x2a), 2);
  // The icon and the two piece sprites share one spot; ShowInfo turns on either the icon or the
  // pair.
  i_spriteIcon = layerui::MakeSprite("Icon", i_objCardFront, {0, 0, 0}, 128, 128, "", Color::White(), 3);
  // The piece frame is opaque: the hero's face lies on it.
  i_spritePiece = layerui::MakeSprite("Piece", i_objCardFront, {0, 0, 0}, 134, 134, "piece_frame", Color::White(), 3);
  i_spritePieceIcon = layerui::MakeSprite("PieceIcon", i_objCardFront, {0, 0, 0}, 116, 116, "", Color::White(), 4);
  i_labelItemCount = layerui::MakeLabel("Count", i_objCardFront, {0, -100, 0}, 150, 36, 24, 4);

  BuildCardPage(normal);

  i_labelDesc1 = layerui::MakeLabel("Desc", normal, {90, 200, 0}, 330, 170, 22, 4, caption);
  i_labelDesc1->SetMaxLineCount(6);

  // The unit price.
  i_objPriceInfo = GameObject::Create("PriceInfo", normal);
  i_objPriceInfo->transform().SetLocalPosition({0, 60, 0});
  layerui::MakeSprite("PriceBack", i_objPriceInfo, {0, 0, 0}, 440, 56, "price_field_bg",
                      Color::FromBytes(0x1c, 0x20, 0x2a), 2);
  layerui::MakeLabel("PriceCaption", i_objPriceInfo, {-110, 0, 0}, 190, 40, 22, 3, caption)
      ->SetText(Localization::Get("ITEM_DETAIL_PRICE"));
  layerui::MakeSprite("PriceIcon", i_objPriceInfo, {30, 0, 0}, 36, 36, "icon_coin", Color::White(), 3);
  i_labelPrice = layerui::MakeLabel("Price", i_objPriceInfo, {120, 0, 0}, 140, 40, 26, 3);

  // Where to get it: up to four rows named "1" to "4", each a button over its whole width.
  i_objGetInfoBox = GameObject::Create("GetInfo", normal);
  i_objGetInfoBox->transform().SetLocalPosition({0, -100, 0});
  layerui::MakeLabel("GetInfoTitle", i_objGetInfoBox, {0, 0, 0}, 400, 32, 22, 3, caption)
      ->SetText(Localization::Get("ITEM_DETAIL_GET_INFO"));
  for (std::size_t i = 0; i < kGetInfoRows; ++i) {
    // The object name doubles as the argument of OnClickGetInfo, which parses it back into a row
    // number. It is captured by value because the handler runs long after this loop has ended.
    const std::string name = std::to_string(i + 1);
    // Rows go down in steps of 44 below the title: row "1" lies at -44 and row "4" at -176.
    const float y = -44.0f - 44.0f * static_cast<float>(i);
    Button* row = layerui::MakeButton(
        name.c_str(), i_objGetInfoBox, {0, y, 0}, 560, 40, "",
        [self, name] {
          if (ItemDetailUI* s = self.Get()) s->OnClickGetInfo(name);
        },
        &i_labelGetInfo[i], 3);
    if (auto* bg = row->GetComponent<Sprite>()) bg->SetSpriteName("getinfo_row");
    i_labelGetInfo[i]->SetFontSize(20);
    i_objGetInfo[i] = &row->gameObject();
    i_objGetInfo[i]->SetActive(false);
  }
  i_objGetInfoBox->SetActive(false);

  // The bottom row of actions; LayoutButtons places the shown ones.
  i_objButtonRow = GameObject::Create("Buttons", body);
  i_objButtonRow->transform().SetLocalPosition({0, -350, 0});
  auto button = [&](const char* name, const char* key, void (ItemDetailUI::*fn)(), Label** label = nullptr) {
    return &layerui::MakeButton(name, i_objButtonRow, {0, 0, 0}, kButtonWidth, kButtonHeight, Localization::Get(key),
                                call(fn), label, 4)
                ->gameObject();
  };
  // The only button here whose label is kept, because ShowInfo rewrites its caption between
  // selling and opening several.
  i_objSellButton = button("Sell", "BUTTON_SELL_ITEM", &ItemDetailUI::SellItem, &i_labelButton);
  i_objOpenButton = button("OpenOne", "BUTTON_BOX_OPEN_ONE", &ItemDetailUI::OpenBoxOnce);
  i_objEventButton = button("OpenItemBox", "BUTTON_ITEM_BOX_OPEN", &ItemDetailUI::OpenBox);
  i_objGachaButton = button("UseTicket", "BUTTON_USE_TICKET", &ItemDetailUI::OpenGacha);
  i_objUpgradeButton = button("Upgrade", "BUTTON_OPTION_UPGRADE", &ItemDetailUI::OnClickUpgrade);
  superChoiceSelectButton = button("SuperChoiceSelect", "BUTTON_SUPER_CHOICE_SELECT",
                                   &ItemDetailUI::OnSuperChoiceSelect);
  superChoiceDetailButton = button("SuperChoiceDetail", "BUTTON_SUPER_CHOICE_DETAIL",
                                   &ItemDetailUI::OnSuperChoiceDetail);
  i_objOKButton = button("OK", "BUTTON_OK", &ItemDetailUI::OnClickClose);

  // The opening: the body grows in.
  auto* grow = body->AddComponent<TweenScale>();
  grow->from = {0.9f, 0.9f, 1.0f};
  grow->to = {1.0f, 1.0f, 1.0f};
  grow->duration = 0.15f;
  // Kept off while building; ShowInfo rewinds and plays it at each opening.
  grow->SetEnabled(false);

  // The count picker above everything of the popup, with a shade that holds the taps under it.
  i_sellDetail = ItemSellDetail::Make(*page);
  GameObject& picker = i_sellDetail->gameObject();
  picker.AddComponent<Panel>()->SetDepth(50);
  layerui::MakeSprite("PickerShade", &picker, {0, 0, 0}, 760, 1320, "popup_shade", Color{0.0f, 0.0f, 0.0f, 0.4f}, 0)
      ->SetTouchable(true);
  i_sellDetail->onSell = [self](int n) {
    if (ItemDetailUI* s = self.Get()) s->ProcessItemSell(n);
  };
}

// Spreads the active buttons evenly around the centre of the row. It reads activeSelf, so it has
// to run after the last button has been switched on or off.
void ItemDetailUI::LayoutButtons() {
  std::vector<GameObject*> shown;
  for (GameObject* b : {i_objSellButton, i_objOpenButton, i_objEventButton, i_objGachaButton, i_objUpgradeButton,
                        superChoiceSelectButton, superChoiceDetailButton, i_objOKButton})
    if (b && b->activeSelf()) shown.push_back(b);
  if (shown.empty()) return;
  const int n = static_cast<int>(shown.size());
  // Two buttons would have room for 285 each and stay at 240, at x -135 and 135. Three get (600 -
  // 60) / 3 = 180, at -210, 0 and 210. The division is integral, so four get 127.
  const int width = std::min(kButtonWidth, (kButtonRowWidth - (n - 1) * kButtonGap) / n);
  const float step = static_cast<float>(width + kButtonGap);
  float x = -step * static_cast<float>(n - 1) * 0.5f;
  for (GameObject* b : shown) {
    b->transform().SetLocalPosition({x, 0, 0});
    if (auto* frame = b->GetComponent<Sprite>()) frame->SetSize(width, kButtonHeight);
    if (auto* caption = b->GetComponentInChildren<Label>(true)) caption->SetWidth(width - kCaptionMargin);
    x += step;
  }
}

// Opens in sell mode. The receiver is stored only once OpenItem has accepted, so a refused opening
// leaves the shown item's receiver in place.
void ItemDetailUI::ShowTeamMode(int nItemId, int nItemCount, GameObject* obj, bool isPiece) {
  if (!OpenItem(nItemId, nItemCount, isPiece, true)) return;
  m_objReceiver = obj;
  ShowInfo(nItemId);
}

// Opens the item to look at: with the sell flag off, SellItem refuses.
void ItemDetailUI::ShowMode(int nItemId, int nItemCount, bool isPiece) {
  if (OpenItem(nItemId, nItemCount, isPiece, false)) ShowInfo(nItemId);
}

bool ItemDetailUI::OpenItem(int nItemId, int nItemCount, bool isPiece, bool isSell) {
  if (IsVisible()) {
    // The shown item stays: a key, count or receiver stored now would not be the one shown.
    log::Info(kArea, Format("already open on {0}: the opening of item {1} is ignored", m_strItemId, nItemId));
    return false;
  }
  // The picker is closed before the new key is stored, so it cannot come up with the popup over
  // another item.
  i_sellDetail->gameObject().SetActive(false);
  m_isSell = isSell;
  m_isPiece = isPiece;
  m_isOptionCard = false;
  // The letter keeps items and pieces with the same number apart: item 44 becomes "P44", the piece
  // of hero 44 "J44". The sale, the help texts and the log use this key.
  m_strItemId = Format(isPiece ? "J{0}" : "P{0}", nItemId);
  m_nItemCount = nItemCount;
  Shown(i_objSellButton, true);
  return true;
}

void ItemDetailUI::Open() {
  ModalLayerRules::SetCameraToTop(RootCamera());
  ShowCamera(true);
  // Hide turns this back on, so every path that closes the popup for good has to go through Hide.
  EnableCollision(false);
  // Drops a back-key countdown left from before, which would otherwise close the newly opened
  // popup.
  m_fBackDelay = -1.0f;
}

// Fills the popup from the state OpenItem has stored. The widgets are reused between openings, so
// whatever an earlier item may have switched on has to be set again here.
void ItemDetailUI::ShowInfo(int nItemId) {
  Open();
  Shown(i_objArrow, false);
  Shown(i_objCardFront, true);
  Shown(i_objOptionCard, false);
  Shown(i_objForumButton, false);
  Shown(i_objOptionSearch, false);
  // The piece branch below does not touch these two buttons. Without this reset, a piece opened
  // after the choice box would still show them.
  Shown(superChoiceSelectButton, false);
  Shown(superChoiceDetailButton, false);
  SetForumMode(false);
  log::Trace(kArea, Format("{0} x {1}{2}", m_strItemId, m_nItemCount, m_isSell ? " for sale" : ""));

  if (m_isPiece) {
    i_labelName->SetText(Format(Localization::Get("ITEM_TITLE_J"), CUtils::GetBasicHeroName(nItemId)));
    Shown(&i_spriteIcon->gameObject(), false);
    Shown(&i_spritePiece->gameObject(), true);
    Shown(&i_spritePieceIcon->gameObject(), true);
    CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(nItemId), 1);
    for (GameObject* b : {i_objDetailButton, i_objUpgradeButton, i_objGachaButton}) Shown(b, false);
    i_labelDesc1->SetText(Localization::Get("ITEM_DESC_J"));
  } else {
    i_labelName->SetText(Localization::Get(Format("ITEM_TITLE_P{0}", nItemId)));
    Shown(&i_spriteIcon->gameObject(), true);
    Shown(&i_spritePiece->gameObject(), false);
    Shown(&i_spritePieceIcon->gameObject(), false);
    CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, nItemId);
    i_labelDesc1->SetText(Localization::Get(Format("ITEM_DESC_P{0}", nItemId)));
    Shown(i_objDetailButton, IsItemBox(nItemId));
    Shown(i_objGachaButton, IsTicket(nItemId));
    Shown(superChoiceSelectButton, nItemId == kChoiceBox);
    Shown(superChoiceDetailButton, nItemId == kChoiceBox);
    Shown(i_objUpgradeButton, false);
  }

  // With none held the price stays 0 and no price is looked up, so the price row stays hidden. All
  // pieces share one price key, while items have their own, such as ITEM_PRICE_54.
  m_nPrice = 0;
  if (m_nItemCount != 0) {
    i_labelItemCount->SetText(Format("x {0}", m_nItemCount));
    m_nPrice = CUtils::GetPriceBuyCode(m_isPiece ? std::string("ITEM_PRICE_J") : Format("ITEM_PRICE_{0}", nItemId));
  } else {
    i_labelItemCount->SetText("");
  }

  // The piece test matters because a piece carries a hero's number, which may be the same as the
  // random box's id.
  const bool randomBox = !m_isPiece && nItemId == kRandomBox;
  // Stored in the member although DecideButtons forces its own copy: SellItem and OpenBoxOnce
  // later test the sign of m_nPrice to tell a box from a thing for sale.
  if (randomBox) m_nPrice = -1;
  const PriceButtons b = DecideButtons(m_nPrice, m_isSell, m_nItemCount, randomBox);
  Shown(i_objPriceInfo, b.priceRow);
  if (b.priceRow) i_labelPrice->SetText(Format("{0:n0}", m_nPrice));
  Shown(i_objSellButton, b.sell);
  Shown(i_objOKButton, b.ok);
  Shown(i_objOpenButton, b.openOne);
  // A box with a count of zero gives openMany 0 and falls back to the sell caption.
  i_labelButton->SetText(b.openMany > 0 ? Format(Localization::Get("BUTTON_BOX_OPEN_MULTI"), b.openMany)
                                        : Localization::Get("BUTTON_SELL_ITEM"));
  Shown(i_objEventButton, !m_isPiece && IsItemBox(nItemId) && m_nItemCount >= 1);
  LayoutButtons();
  SetDropInfo();
  if (auto* grow = i_objBody->GetComponent<TweenScale>()) {
    // After the first opening the tween stands at its end, so it has to be rewound before it can
    // grow the body again.
    grow->ResetToBeginning();
    grow->PlayForward();
  }
}

// Collects the places where the shown item can be got, in row order. False means only that an item
// has no ItemInfoData row; a card or piece without data gives true and an empty list.
bool ItemDetailUI::DropEntries(std::vector<std::string>& out) const {
  out.clear();
  const CGameData& data = CGameManager::Instance().GameData();
  if (m_isOptionCard) {
    // Only the part before the underscore is the card's number: "12_3" looks up 12. Without an
    // underscore find returns npos and substr takes the whole key.
    const std::size_t cut = m_strItemId.find('_');
    const auto* card = data.dicOptionData.Find(CUtils::ParseInt(m_strItemId.substr(0, cut)));
    if (card && *card) out.assign((*card)->strGetInfos.begin(), (*card)->strGetInfos.end());
    return true;
  }
  const int id = ItemSellDetail::KeyNumber(m_strItemId);
  if (m_isPiece) {
    const auto* hero = data.dicHeroDesc.Find(id);
    if (hero && *hero) out.assign((*hero)->strGetPieceInfos.begin(), (*hero)->strGetPieceInfos.end());
    return true;
  }
  const auto* row = data.dicItemInfoData.Find(id);
  if (!row || !*row) return false;
  out = CUtils::GetItemDropInfos(id);
  return true;
}

void ItemDetailUI::SetDropInfo() {
  std::vector<std::string> entries;
  if (!DropEntries(entries)) {
    log::Error(kArea, Format("ItemInfoData key is invalid: {0}", m_strItemId));
    return;
  }
  bool any = false;
  for (std::size_t i = 0; i < kGetInfoRows; ++i) {
    const std::string entry = i < entries.size() ? entries[i] : std::string();
    // An empty entry hides its own row and the later ones do not move up, so row n always stands
    // for entries[n - 1], as OnClickGetInfo expects. Entries beyond the last row are not shown.
    Shown(i_objGetInfo[i], !entry.empty());
    if (entry.empty()) continue;
    any = true;
    i_labelGetInfo[i]->SetText(m_isOptionCard ? Localization::Get(entry)
                               : m_isPiece    ? heroes::GetInfoRowText(entry)
                                              : heroes::ItemGetInfoRowText(entry));
  }
  // Without a row the title goes too.
  Shown(i_objGetInfoBox, any);
}

// Follows the tapped row. The list is read again through DropEntries instead of being kept from
// SetDropInfo, so both must go on using the same order; row "2" leads to entries[1].
void ItemDetailUI::OnClickGetInfo(const std::string& strName) {
  std::vector<std::string> entries;
  const int n = CUtils::ParseInt(strName);
  if (!DropEntries(entries)) {
    log::Info(kArea, Format("row {0}: {1} has no item-info row", strName, m_strItemId));
    return;
  }
  // The test for n < 1 has to come first: cast to size_t, a negative number would become huge, and
  // n - 1 for zero would index far outside the list.
  if (n < 1 || static_cast<std::size_t>(n) > entries.size() || entries[static_cast<std::size_t>(n - 1)].empty()) {
    log::Info(kArea, Format("row {0} of {1} names nothing", strName, m_strItemId));
    return;
  }
  const std::string& entry = entries[static_cast<std::size_t>(n - 1)];
  log::Trace(kArea, Format("where to get {0}: row {1} \"{2}\"", m_strItemId, strName, entry));
  // One table for items, pieces and cards alike.
  const heroes::GetInfoSide side = heroes::GetInfoSide::ITEM_DETAIL;
  Ref<ItemDetailUI> self(this);
  // The navigation closes this popup through the callback, and the Ref covers the case that the
  // popup is gone by then.
  heroes::LobbyGetInfoActions actions(side, &gameObject(), m_objReceiver.Get(), [self] {
    if (ItemDetailUI* s = self.Get()) s->Hide();
  });
  heroes::NavigateGetInfo(side, entry, m_strItemId, actions, heroes::StageProgress::Current());
}

bool ItemDetailUI::CheckSpecialDungeon(int nChapterId) {
  // Passes an empty callback where OnClickGetInfo passes one that hides the popup.
  heroes::LobbyGetInfoActions actions(heroes::GetInfoSide::ITEM_DETAIL, &gameObject(), m_objReceiver.Get(), {});
  return heroes::CheckSpecialDungeon(nChapterId, CUserData::Instance().userInfoData.eventList, actions);
}

void ItemDetailUI::GetEventShopList(int nId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::lobby::EventShopListText(nId), &gameObject(), "ShowEventShop", "ErrorEventShop");
}

void ItemDetailUI::ShowEventShop(const std::string& answer) {
  // The id comes from the event list as it stands when the answer arrives, not from the id that
  // was requested.
  const int id = heroes::LastEventShopId(CUserData::Instance().userInfoData.eventList);
  // The shop opens over this popup, which stays open below it.
  if (const auto& show = heroes::GetInfoScreens::Current().showEventShop) show(answer, id, &gameObject());
  else log::Info(kArea, "ShopUI.ShowEventShop: no item shop installed");
}

// The answer text is ignored: every failure shows the same toast.
void ItemDetailUI::ErrorEventShop(const std::string&) {
  ToastUI::Instance().Show(Localization::Get("SERVERERROR_EVENTSHOP_UNOPENED"));
}

// Does nothing when already hidden, so several paths may call it. The key, count and receiver are
// kept, which SellThrough relies on.
void ItemDetailUI::Hide() {
  if (!IsVisible()) return;
  m_fBackDelay = -1.0f;
  i_sellDetail->gameObject().SetActive(false);
  EnableCollision(true);
  ShowCamera(false);
}

void ItemDetailUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

// Switches only the camera; the contents, the picker and the collision setting stay as they are,
// so ShowFast brings back the same item without filling it again.
void ItemDetailUI::HideFast() { ShowCamera(false); }
void ItemDetailUI::ShowFast() { ShowCamera(true); }

// The back key closes the popup after a short countdown. A negative m_fBackDelay means none is
// running; while one runs the key is not asked about again.
void ItemDetailUI::Update() {
  if (m_fBackDelay >= 0.0f) {
    // Unscaled time lets the countdown finish even when the game's time scale is zero. From 0.1,
    // frames of 0.016 s close the popup on the seventh.
    m_fBackDelay -= Time::unscaledDeltaTime();
    if (m_fBackDelay < 0.0f) OnClickClose();
    return;
  }
  if (!BackKeyIsMine()) return;
  // The picker takes the back key first, so one press closes only the picker and the next one the
  // popup.
  if (i_sellDetail->gameObject().activeSelf()) {
    i_sellDetail->Hide();
    return;
  }
  m_fBackDelay = 0.1f;
}

// --- Actions ---

TeamPanel* ItemDetailUI::ReceiverPanel(const char* action) const {
  GameObject* receiver = m_objReceiver.Get();
  TeamPanel* panel = receiver ? receiver->GetComponent<TeamPanel>() : nullptr;
  if (!panel) log::Info(kArea, Format("{0} of {1}: no inventory screen to act on", action, m_strItemId));
  return panel;
}

// The common way out for selling and for opening boxes: the panel's SellItem serves both, and the
// action text is only for the log. The popup closes even when there is no panel to take the
// request.
void ItemDetailUI::SellThrough(int nCount, const char* action) {
  Hide();
  if (TeamPanel* panel = ReceiverPanel(action)) panel->SellItem(m_strItemId, nCount, m_isPiece, m_isOptionCard);
}

void ItemDetailUI::SellItem() {
  if (!m_isSell) {
    log::Info(kArea, Format("no sale of {0}: opened to look at", m_strItemId));
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A negative price marks a box: the whole held count is passed on without the picker. Otherwise
  // the picker asks for a number, which returns through onSell to ProcessItemSell.
  if (m_nPrice < 0) {
    ProcessSell();
    return;
  }
  i_sellDetail->ShowSellDetail(m_isOptionCard ? "O" + m_strItemId : m_strItemId, m_nItemCount);
}

void ItemDetailUI::ProcessSell() { SellThrough(m_nItemCount, "the sale"); }

void ItemDetailUI::ProcessItemSell(int nCount) { SellThrough(nCount, "the sale"); }

void ItemDetailUI::OpenBoxOnce() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The reverse of the test in SellItem: only the negative price that ShowInfo stored lets a
  // single opening through.
  if (m_nPrice >= 0) {
    log::Info(kArea, Format("{0} is no box to open", m_strItemId));
    return;
  }
  SellThrough(1, "the opening");
}

// Opens one of the boxes that IsItemBox names. It goes by the held count and not by the price,
// unlike OpenBoxOnce.
void ItemDetailUI::OpenBox() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nItemCount < 1) {
    ToastUI::Instance().Show(Localization::Get("NOT_FOUND_ITEM_ID"));
    return;
  }
  SellThrough(1, "the opening");
}

void ItemDetailUI::OpenGacha() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nItemCount < 1) {
    ToastUI::Instance().Show(Localization::Get("NOT_FOUND_ITEM_ID"));
    return;
  }
  // One draw at a time: the popup stays open while the request runs, so the button can be tapped
  // again. SuccessGacha and FailGacha both clear the flag, and any new way for the request to end
  // must do so too.
  if (m_isWaiting) {
    log::Info(kArea, "the ticket draw is already on its way");
    return;
  }
  const int ticket = ItemSellDetail::KeyNumber(m_strItemId);
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::EVENT_GACHA || !CUtils::IsEventActiveByEventInfo(e)) continue;
    // An event belongs to the ticket when its strValue2 is the ticket's number plus 400: ticket 54
    // matches "454". The first active match sends the player to the summon screen, and no draw is
    // requested.
    if (CUtils::ParseInt(e.strValue2) != ticket + 400) continue;
    // The ticket's gacha is on offer: it is spent on the summon screen.
    log::Info(kArea, Format("ticket {0}: gacha {1} is on offer, the summon screen takes it", ticket, ticket + 400));
    const heroes::GetInfoScreens& screens = heroes::GetInfoScreens::Current();
    if (screens.hideShop) screens.hideShop();
    if (screens.hideGachaPopup) screens.hideGachaPopup();
    log::Trace(kArea, "CardCombineUI.Hide: no combine popup in this client");
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->ShowPanel(LobbyMenu::GACHA);
    else log::Info(kArea, "no lobby to show the summon screen");
    Hide();
    return;
  }
  DoRareGacha(ticket);
}

void ItemDetailUI::DoRareGacha(int nItemId) {
  // Set before Connect, so that an answer delivered within the call can still clear it.
  m_isWaiting = true;
  CWWWConnect::Instance().Connect(net::gacha::SuperRareDrawText(nItemId), &gameObject(), "SuccessGacha", "FailGacha");
}

void ItemDetailUI::SuccessGacha(const std::string& answer) {
  m_isWaiting = false;
  const auto a = net::gacha::ReadDraw(answer);
  if (!a) {
    log::Warning(kArea, "the ticket draw answer is unreadable: " + a.error());
    // The popup stays open here; only the lobby's player stats are refreshed.
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
    return;
  }
  UserInfo& u = CUserData::Instance().userInfoData;
  std::vector<int> heroes;
  for (int id : a->gachaList) {
    // Heroes missing from the account's list are left out of the result screen with a warning, and
    // that screen is skipped when neither heroes nor items remain.
    if (u.heroList.Find(id)) heroes.push_back(id);
    else log::Warning(kArea, Format("the ticket draw names hero {0}, which the account does not hold", id));
  }
  if (!heroes.empty() || !a->itemList.empty())
    LobbyHooks::Current().neighbours.GachaPopupUI().ShowDrawResult(heroes, a->itemList, a->isGet);
  // Counts the heroes that passed the check above, not those the answer named: three named and two
  // held gives GACHA_PREMIUM_2.
  if (!u.isTutorial)
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, Format("GACHA_PREMIUM_{0}", heroes.size()));
  const bool changed = CUtils::CheckQuest(static_cast<int>(QuestType::GACHA), 1, 0, 0);
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) {
    // In the tutorial the quests are saved even when this draw changed none.
    if (changed || u.isTutorial) lobby->SaveQuest(&gameObject(), "", "", "");
    lobby->RefreshPanel();
  }
  if (TeamPanel* panel = ReceiverPanel("the inventory redraw")) panel->ShowInven(false);
  Hide();
}

void ItemDetailUI::FailGacha(const std::string& answer) {
  // Clearing the flag lets the player try again, as the popup is still open.
  m_isWaiting = false;
  CWWWConnect::ToastRefusal(answer);
}

void ItemDetailUI::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The text keys are built from the whole item key, letter included: box 44 reads HELP_TITLE_P44
  // and HELP_DESC_P44.
  PopupUI::Instance().ShowHelpPopup(Localization::Get("HELP_TITLE_" + m_strItemId),
                                    Localization::Get("HELP_DESC_" + m_strItemId));
}

// The hero-choice box's pick page (handed no receiver) and its preview, in the shop.
void ItemDetailUI::OnSuperChoiceSelect() {
  // Unlike the sale and the opening of a box, this does not call Hide before handing over, and
  // neither does the preview.
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::SuperChoice, nullptr, "");
}

void ItemDetailUI::OnSuperChoiceDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.SuperChoiceShop().ShowSuperChoicePreview();
}
