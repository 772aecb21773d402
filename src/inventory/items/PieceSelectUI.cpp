/*
 * Builds the piece changer's widgets and takes the player from the server's offer to a purchase.
 * Show sends the request, and the answer comes back by method name to SetPieceInfo, which fills
 * m_listItems; ShowSorted then hands a sorted copy to FillGrid. ShowPieceDetail stores the chosen
 * hero, which OnClickPieceBuy and PieceBuy send, and SuccessBuy marks the bought rows and redraws.
 * A filter reads cachedRemoteList and replaces only the grid's rows, so the offer itself stays
 * whole. Show and Hide work as a pair: one blocks the screens below, the other frees them.
 */
#include "inventory/items/PieceSelectUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/PlayerRuleTypes.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingFilter.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITween.h"
#include "heroes/cell/HeroButtonScript.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"
#include "teams/team/TeamPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kPieceSelectUIArea = "piece changer";
constexpr int kPerLine = 4;
constexpr float kCellWidth = 130.0f;
constexpr float kCellHeight = 130.0f;
// The filter groups of the changer: unit class and element without the "none" choice.
constexpr int kFilterGroups = static_cast<int>(SortingFilterGroupFlags::GROUP_CLASS) |
                              static_cast<int>(SortingFilterGroupFlags::GROUP_PROP_NO_NULL);

// Null covers both an id without a row and a row that holds no design, so callers test once. The
// pointer belongs to the game data table and must not be deleted.
const HeroBaseInfo* Design(int id) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(id);
  return row && *row ? row->get() : nullptr;
}

// Puts the highest hero id first: 101, 305, 201 become 305, 201, 101. The sort is stable, so a
// repeated id keeps its order from the answer.
void SortByHeroDescending(std::vector<PieceSelectUI::Offer>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const PieceSelectUI::Offer& a, const PieceSelectUI::Offer& b) { return a.nHeroId > b.nHeroId; });
}

// The player owns a hero of that base line.
bool OwnsLine(int baseHeroId) {
  // An owned hero carries its own id, while the offer names base ids, so each one is translated
  // through its design before comparing. Owned heroes without a design are passed over.
  for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) {
    const HeroBaseInfo* design = Design(hero.nHeroId);
    if (design && design->nBaseHeroId == baseHeroId) return true;
  }
  return false;
}

}  // namespace

// Server answers and the confirmation popup find their target by these strings, so a renamed
// method needs the same name here and in the Connect or Show call that passes it.
void PieceSelectUI::Bind(ClassBinder<PieceSelectUI>& b) {
  b.Method("ShowPieceDetail", &PieceSelectUI::ShowPieceDetail);
  b.Method("HidePieceDetail", &PieceSelectUI::HidePieceDetail);
  b.Method("OnClickPieceBuy", &PieceSelectUI::OnClickPieceBuy);
  b.Method("PieceBuy", &PieceSelectUI::PieceBuy);
  b.Method("OnClickSortFilter", &PieceSelectUI::OnClickSortFilter);
  b.Method("OnClickClose", &PieceSelectUI::OnClickClose);
  b.Method("Hide", &PieceSelectUI::Hide);
  b.Method("Lock", &PieceSelectUI::Lock);
  b.Method("UnLock", &PieceSelectUI::UnLock);
  b.Method("SetPieceInfo", &PieceSelectUI::SetPieceInfo);
  b.Method("SuccessBuy", &PieceSelectUI::SuccessBuy);
  b.Method("Error", &PieceSelectUI::Error);
}

void PieceSelectUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  // Buttons hold a Ref and look the page up again at the tap, so a tap that comes after the page
  // is gone does nothing.
  Ref<PieceSelectUI> self(this);
  auto call = [self](void (PieceSelectUI::*fn)()) {
    return [self, fn] {
      if (PieceSelectUI* s = self.Get()) (s->*fn)();
    };
  };
  const Color caption = Color::FromBytes(0xc8, 0xc0, 0xd8);
  layerui::MakeSprite("Shade", page, {0, 0, 0}, 760, 1320, "popup_shade", Color{0.0f, 0.0f, 0.0f, 0.6f}, 0)
      ->SetTouchable(true);
  GameObject* body = GameObject::Create("Body", page);
  layerui::MakeSprite("BG", body, {0, 0, 0}, 660, 1000, "popup_bg", Color::FromBytes(0x28, 0x2c, 0x38), 1)
      ->SetTouchable(true);
  layerui::MakeLabel("Title", body, {0, 460, 0}, 460, 44, 30, 4)->SetText(Localization::Get("PIECE_SELECT_TITLE"));
  layerui::MakeButton("Close", body, {290, 460, 0}, 64, 64, "X", call(&PieceSelectUI::OnClickClose), nullptr, 4);
  layerui::MakeLabel("Desc", body, {0, 405, 0}, 600, 30, 20, 4, caption)
      ->SetText(Localization::Get("PIECE_SELECT_DESC"));

  layerui::MakeSprite("TicketIcon", body, {-270, 355, 0}, 44, 44, "item_thumbnail_49", Color::White(), 3);
  i_labelItemCount = layerui::MakeLabel("TicketCount", body, {-170, 355, 0}, 140, 36, 24, 3);
  i_labelRemainTime = layerui::MakeLabel("RemainTime", body, {40, 355, 0}, 260, 36, 20, 3, caption);
  layerui::MakeButton("Filter", body, {240, 355, 0}, 140, 50, Localization::Get("PIECE_SELECT_FILTER"),
                      call(&PieceSelectUI::OnClickSortFilter), nullptr, 4);

  // The four columns are centred on the view: -1.5 * 130 puts the first at -195, and the others
  // follow at -65, 65 and 195. The first row sits half a cell below the top edge, at 380 - 65 =
  // 315, with 380 being half of the view's 760. A change to the cell size or the column count must
  // keep both sums in step.
  i_objPieceInvenGrid = UIReuseableGrid::MakeInScrollView(
      *body, "PieceScroll", "PieceGrid",
      {{0, -60, 0}, 600, 760, 3, {-1.5f * kCellWidth, 380 - kCellHeight / 2, 0}, kPerLine, kCellWidth, kCellHeight});
  i_objPieceInvenEmpty = &layerui::MakeLabel("Empty", body, {0, -60, 0}, 500, 40, 24, 4, caption)->gameObject();
  i_objPieceInvenEmpty->GetComponent<Label>()->SetText(Localization::Get("PIECE_SELECT_EMPTY"));
  i_objPieceInvenEmpty->SetActive(false);

  // The buy panel over the grid, with a shade that holds the taps under it.
  i_objPiecePopup = GameObject::Create("PiecePopup", page);
  // Depth 20 lifts the popup over the grid, and the lock's panel at 40 lies over both, so a lock
  // also covers an open popup.
  i_objPiecePopup->AddComponent<Panel>()->SetDepth(20);
  layerui::MakeSprite("PopupShade", i_objPiecePopup, {0, 0, 0}, 760, 1320, "popup_shade", Color{0.0f, 0.0f, 0.0f, 0.4f},
                      0)
      ->SetTouchable(true);
  GameObject* panel = GameObject::Create("PopupBody", i_objPiecePopup);
  layerui::MakeSprite("PopupBG", panel, {0, 0, 0}, 520, 420, "popup_bg", Color::FromBytes(0x30, 0x34, 0x44), 1)
      ->SetTouchable(true);
  i_labelPopupTitle = layerui::MakeLabel("PopupTitle", panel, {0, 160, 0}, 460, 40, 26, 4);
  // The piece frame under the hero's face.
  layerui::MakeSprite("PopupPieceFrame", panel, {0, 50, 0}, 134, 134, "piece_frame", Color::White(), 2);
  i_spritePopupPieceIcon = layerui::MakeSprite("PopupPieceIcon", panel, {0, 50, 0}, 116, 116, "", Color::White(), 3);
  layerui::MakeLabel("PopupPieceCount", panel, {40, 0, 0}, 80, 30, 22, 5)->SetText(Format("x{0}", kPiecesPerTicket));
  layerui::MakeSprite("PopupTicketIcon", panel, {-60, -60, 0}, 36, 36, "item_thumbnail_49", Color::White(), 3);
  i_labelPopupItemCount = layerui::MakeLabel("PopupTicketCount", panel, {20, -60, 0}, 120, 32, 22, 3);
  layerui::MakeButton("Buy", panel, {-110, -150, 0}, 180, 64, Localization::Get("PIECE_SELECT_BUY"),
                      call(&PieceSelectUI::OnClickPieceBuy), nullptr, 4);
  layerui::MakeButton("Cancel", panel, {110, -150, 0}, 180, 64, Localization::Get("BASIC_CLOSE"),
                      call(&PieceSelectUI::HidePieceDetail), nullptr, 4);
  auto* grow = panel->AddComponent<TweenScale>();
  grow->from = {0.9f, 0.9f, 1.0f};
  grow->to = {1.0f, 1.0f, 1.0f};
  grow->duration = 0.15f;
  // Kept off while building; ShowPieceDetail rewinds and plays it at each opening.
  grow->SetEnabled(false);
  i_objPiecePopup->SetActive(false);

  i_objEffect = GameObject::Create("Effect", page);
  i_objEffect->SetActive(false);
  i_objLock = GameObject::Create("Lock", page);
  i_objLock->AddComponent<Panel>()->SetDepth(40);
  // Almost invisible at alpha 0.01, yet touchable, so it takes the taps while the lock is on
  // without darkening the page.
  layerui::MakeSprite("LockCover", i_objLock, {0, 0, 0}, 760, 1320, "popup_shade", Color{0.0f, 0.0f, 0.0f, 0.01f}, 0)
      ->SetTouchable(true);
  i_objLock->SetActive(false);
}

// An enabled page starts with the buy popup closed. The pointer is null until Awake has built the
// widgets.
void PieceSelectUI::OnEnable() {
  if (i_objPiecePopup) i_objPiecePopup->SetActive(false);
}

bool PieceSelectUI::isDetailShown() const { return i_objPiecePopup && i_objPiecePopup->activeSelf(); }

void PieceSelectUI::Show(GameObject* objReceiver) {
  // Leaves before anything is stored, so the first caller stays the receiver and the screens below
  // are not blocked a second time.
  if (IsVisible()) {
    log::Info(kPieceSelectUIArea, "already open: the opening is ignored");
    return;
  }
  EnableCollision(false);
  ModalLayerRules::SetCameraToTop(RootCamera());
  ShowCamera(true);
  m_fBackDelay = -1.0f;
  m_objReceiver = objReceiver;
  // Only the tweens of group 1 rewind here; the buy popup's own tween is restarted by
  // ShowPieceDetail.
  for (auto* tween : gameObject().GetComponentsInChildren<UITweener>(true))
    if (tween->tweenGroup == 1) tween->ResetToBeginning();
  i_objPiecePopup->SetActive(false);
  i_objLock->SetActive(false);
  // The ticket count and time come from local data and show at once. The grid is not cleared here,
  // so it holds its earlier rows until SetPieceInfo gets the answer.
  SetInfo();
  CWWWConnect::Instance().Connect(net::inventory::GetPieceListText(), &gameObject(), "SetPieceInfo", "");
}

void PieceSelectUI::SetInfo() {
  i_labelItemCount->SetText(Format("x{0}", CUtils::GetItemCount(kTicketItem)));
  // Cleared first, so the label stays blank when no coupon event is running. Otherwise the first
  // active match in the list fills it and ends the search.
  i_labelRemainTime->SetText("");
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::PURCHASE_PACK) continue;
    GuerillaEvent kind{};
    if (!CUtils::TryParseGuerillaEvent(e.strValue1, kind) || kind != GuerillaEvent::PIECE_COUPON) continue;
    if (!CUtils::IsEventActiveByEventInfo(e)) continue;
    std::string left = CTimerManager::GetVeryShortTimeString(CUtils::GetEventActiveByEventInfo(e));
    // Trims the spaces at both ends: in " 3h " the first other character is at 1 and the last at
    // 2, so 2 - 1 + 1 = 2 characters remain. A text of spaces alone gives npos, which must not
    // reach substr as a start because it would throw.
    const auto first = left.find_first_not_of(' ');
    left = first == std::string::npos ? std::string() : left.substr(first, left.find_last_not_of(' ') - first + 1);
    i_labelRemainTime->SetText(Format(Localization::Get("PIECE_SELECT_REMAIN_TIME"), left));
    return;
  }
}

void PieceSelectUI::SetPieceInfo(const std::string& answer) {
  // Parsed before the old list is cleared, so an unreadable answer leaves the previous offer and
  // grid as they were.
  const auto a = net::inventory::ReadPieceList(answer);
  if (!a) {
    log::Warning(kPieceSelectUIArea, "the offer is unreadable: " + a.error());
    return;
  }
  m_listItems.clear();
  std::string skipped;
  for (int id : a->pieceList) {
    // Ids without a design, or whose design is not in the collection, get no cell; they are
    // gathered into one log line.
    const HeroBaseInfo* design = Design(id);
    if (!design || !design->isCollection) {
      skipped += (skipped.empty() ? "" : " ") + std::to_string(id);
      continue;
    }
    // A count of 0 marks a bought hero, and ShowPieceDetail refuses it. With 101 and 205 offered
    // and 205 already bought, the rows are 101 with 10 and 205 with 0.
    const bool bought = std::find(a->userPiece.begin(), a->userPiece.end(), id) != a->userPiece.end();
    m_listItems.push_back({id, bought ? 0 : kPiecesPerTicket});
  }
  if (!skipped.empty()) log::Info(kPieceSelectUIArea, "offered but no collectable hero, so no cell: " + skipped);
  ShowSorted();
}

void PieceSelectUI::ShowSorted() {
  // Works on a copy, so m_listItems keeps the answer's order. The whole offer is shown again, even
  // if a filter had narrowed the grid before.
  cachedRemoteList = m_listItems;
  SortByHeroDescending(cachedRemoteList);
  FillGrid(cachedRemoteList);
  i_objPieceInvenEmpty->SetActive(cachedRemoteList.empty());
}

void PieceSelectUI::FillGrid(const std::vector<Offer>& rows) {
  m_gridRows = rows;
  m_rows->rows.clear();
  std::vector<Value> numbers;
  for (const Offer& o : rows) {
    // The number is taken before its row is added, so it equals that row's index: three rows give
    // 0, 1, 2. Swapping the two lines would shift every number by one.
    numbers.emplace_back(static_cast<int>(m_rows->rows.size()));
    m_rows->rows.emplace_back(o.nHeroId, std::string(), &gameObject(), o.nCount, std::string());
  }
  // The cell maker captures this shared, read-only pointer instead of the page, so the rows live
  // as long as a maker holds them. FillGrid refills the same list object in place each time.
  std::shared_ptr<const heroes::CellRowList> list = m_rows;
  i_objPieceInvenGrid->SetDataList(
      [list](GameObject& parent) { return heroes::HeroButtonScript::MakeListCell(parent, list); }, numbers,
      "SetButtonPieceSelectMode", true);
}

void PieceSelectUI::ShowPieceDetail(int nHeroBaseId) {
  // Looks in the whole offer, not in the filtered rows. The chosen id changes only after this
  // check, so a refused call leaves the earlier choice and popup alone.
  const auto it = std::find_if(m_listItems.begin(), m_listItems.end(),
                               [nHeroBaseId](const Offer& o) { return o.nHeroId == nHeroBaseId; });
  if (it == m_listItems.end() || it->nCount < 1) {
    log::Info(kPieceSelectUIArea, Format("hero {0} is not on offer or already bought", nHeroBaseId));
    return;
  }
  m_nSelectedHeroId = nHeroBaseId;
  i_objPiecePopup->SetActive(true);
  if (auto* grow = i_objPiecePopup->GetComponentInChildren<TweenScale>(true)) {
    grow->ResetToBeginning();
    grow->PlayForward();
  }
  i_labelPopupTitle->SetText(Format(Localization::Get("ITEM_TITLE_J"), CUtils::GetBasicHeroName(nHeroBaseId)));
  i_labelPopupItemCount->SetText(Format("x{0}", CUtils::GetItemCount(kTicketItem)));
  CThumbnailManager::Instance().SetHeroThumb(i_spritePopupPieceIcon, CUtils::GetHeroRealSpriteName(nHeroBaseId), 1);
}

// Closes the popup only; the chosen id stays, since PieceBuy reads it when it runs.
void PieceSelectUI::HidePieceDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objPiecePopup->SetActive(false);
}

void PieceSelectUI::OnClickPieceBuy() {
  // Without a ticket only a toast appears and no request is sent.
  if (CUtils::GetItemCount(kTicketItem) < 1) {
    ToastUI::Instance().Show(Localization::Get("PIECE_DETAIL_COUNT_ERROR"));
    return;
  }
  // A player who owns a hero of this line buys at once. For a line not yet owned a popup asks
  // first and calls PieceBuy by name on this object.
  if (OwnsLine(m_nSelectedHeroId)) {
    PieceBuy();
    return;
  }
  PopupUI::Instance().Show("", Localization::Get("PIECE_SELECT_CHECK_BUY"), 2, &gameObject(), "PieceBuy");
}

void PieceSelectUI::PieceBuy() {
  // The id is 0 until a hero has been chosen, and then no request goes out.
  if (m_nSelectedHeroId <= 0) {
    log::Info(kPieceSelectUIArea, "no hero chosen to buy");
    return;
  }
  CWWWConnect::Instance().Connect(net::inventory::BuyPieceText(m_nSelectedHeroId), &gameObject(), "SuccessBuy",
                                  "Error");
}

void PieceSelectUI::SuccessBuy(const std::string& answer) {
  // Shown before the answer is read, so the result appears even when the bought list cannot be
  // parsed. It takes the hero from the stored choice, not from the answer.
  LobbyHooks::Current().neighbours.GachaPopupUI().ShowJGachaResult(m_nSelectedHeroId, kPiecesPerTicket,
                                                                   lobby::JGachaType::NORMAL);
  i_objPiecePopup->SetActive(false);
  SetInfo();
  const auto bought = net::inventory::ReadPieceBuy(answer);
  if (bought) {
    // Counts only drop to 0 here; heroes the answer does not name keep theirs. This must come
    // before ShowSorted, which copies these rows into the grid.
    for (Offer& o : m_listItems)
      if (std::find(bought->begin(), bought->end(), o.nHeroId) != bought->end()) o.nCount = 0;
  } else {
    log::Warning(kPieceSelectUIArea, "the purchase answer's bought list is unreadable: " + bought.error());
  }
  ShowSorted();
  // The receiver may be gone by now or carry no TeamPanel; then the purchase still stands and only
  // the redraw is left out.
  GameObject* receiver = m_objReceiver.Get();
  if (TeamPanel* team = receiver ? receiver->GetComponent<TeamPanel>() : nullptr) team->ShowInven(false);
  else log::Info(kPieceSelectUIArea, "no inventory screen to redraw");
}

void PieceSelectUI::Error(const std::string& answer) {
  // The server's reason doubles as the text key; an empty one falls back to the general error
  // text.
  const std::string reason = CWWWConnect::ReasonOf(answer);
  PopupUI::Instance().Show("", Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason), 1);
}

void PieceSelectUI::OnClickSortFilter() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The filter popup may report after this page is gone, so its callback goes through a Ref as the
  // buttons do.
  Ref<PieceSelectUI> self(this);
  PopupUI::Instance().ShowSortPopupOnlyFilter(&gameObject(), "",
                                              static_cast<int>(tavrik::SortingOrderTypes::DESCENDING), kFilterGroups,
                                              [self] {
                                                if (PieceSelectUI* s = self.Get())
                                                  s->OnChangedSortFilter(SharedSortFilter::Filter());
                                              });
}

void PieceSelectUI::OnChangedSortFilter(const SortingFilter& filter) {
  // With no offer there is nothing to filter, and the empty marker keeps the state ShowSorted gave
  // it.
  if (cachedRemoteList.empty()) return;
  std::vector<Offer> rows;
  // Each filter starts from the full sorted offer, never from the last result. If one filter
  // leaves two of five heroes, the next still tests all five, so loosening a filter brings rows
  // back.
  for (const Offer& o : cachedRemoteList) {
    const HeroBaseInfo* design = Design(o.nHeroId);
    if (design && SortingExtension::TestMatchSortFilter(&filter, *design)) rows.push_back(o);
  }
  SortByHeroDescending(rows);
  FillGrid(rows);
  // The marker tells of the offer, not of the filter: a filter that hides all leaves it off.
  i_objPieceInvenEmpty->SetActive(m_listItems.empty());
}

void PieceSelectUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void PieceSelectUI::Hide() {
  // A second call must not free the screens below again, so a hidden page returns at once.
  if (!IsVisible()) return;
  m_fBackDelay = -1.0f;
  EnableCollision(true);
  ShowCamera(false);
}

void PieceSelectUI::Lock() { i_objLock->SetActive(true); }

// The inventory is redrawn before the cover goes, so taps are still held during the redraw.
void PieceSelectUI::UnLock() {
  i_objEffect->SetActive(false);
  GameObject* receiver = m_objReceiver.Get();
  if (TeamPanel* team = receiver ? receiver->GetComponent<TeamPanel>() : nullptr) team->ShowInven(false);
  i_objLock->SetActive(false);
}

// The back key first closes an open buy popup; the next press starts a 0.1 second countdown that
// ends in OnClickClose. Further presses are not read while it runs. It counts unscaled time, so a
// changed time scale does not stretch it, and Hide sets it back to -1 so that it fires once.
void PieceSelectUI::Update() {
  if (m_fBackDelay >= 0.0f) {
    m_fBackDelay -= Time::unscaledDeltaTime();
    if (m_fBackDelay < 0.0f) OnClickClose();
    return;
  }
  if (!BackKeyIsMine()) return;
  if (isDetailShown()) {
    HidePieceDetail();
    return;
  }
  m_fBackDelay = 0.1f;
}
