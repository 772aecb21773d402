/*
 * Runs the summon screen's list page: it builds the widgets, makes one tile for each entry of the
 * tile list and keeps prices, counts and the sale badge current. On entry the tiles are first made
 * from local data, then a request for the gacha events goes out, and SucceedGetGachaEvent spreads
 * the answer over the existing tiles and the detail header. The raw answer is also kept, so box
 * tiles made later can be filled at once. The chosen gacha id, m_nGachaIndex, links the list, the
 * sale display and the detail page.
 */
#include "gacha/summon/GachaPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/messages/DelayedCall.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "gacha/side/GachaPickupEventPopupUi.h"
#include "gacha/summon/GachaInfinityScript.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaOpHelpPopup.h"
#include "gacha/summon/GachaOpItemScript.h"
#include "gacha/summon/GachaSpTessarBoxDetailScript.h"
#include "gacha/summon/GachaSpTessarBoxHelpPopup.h"
#include "gacha/summon/GachaSpTessarBoxScript.h"
#include "gacha/summon/GachaTileList.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/commands/GachaCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {

constexpr float kTileWidth = static_cast<float>(GachaItemScript::kWidth);
// One row of the list: the tallest tile and a gap.
constexpr float kTileHeight = static_cast<float>(GachaItemScript::kHeight) + 12.0f;
// The list's clip runs from below the title row down to the bottom menu row; while the pickup
// event runs, its bottom strip holds the pickup button instead.
constexpr float kListTop = 350.0f, kListBottom = -510.0f, kStripHeight = 70.0f;

// num(R): the number after the price text's first character, as text.
std::string NumText(const char* row) {
  // A missing row, a null row and an empty price text all yield "0", so callers can parse the
  // result without a check. Otherwise one leading character is cut: "P300" becomes "300".
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find(row);
  if (!found || !*found || (*found)->strPrice.empty()) return "0";
  return (*found)->strPrice.substr(1);
}

// The tile's template kind for an id of the list (the infinity tile is made apart).
GachaType TileKind(int id) { return CUtils::GetGachaType(id); }

}  // namespace

void GachaPanel::Bind(ClassBinder<GachaPanel>& b) {
  // These names are the strings that other code passes as text, such as "Reposition" to Invoke or
  // "SucceedGetGachaEvent" to Connect. Renaming a method here means changing those strings too,
  // and the compiler will not point them out.
  b.Method("OnClickBack", &GachaPanel::OnClickBack);
  b.Method("GetGachaEvent", &GachaPanel::GetGachaEvent);
  b.Method("SucceedGetGachaEvent", &GachaPanel::SucceedGetGachaEvent);
  b.Method("SuccessBuyGemShop", &GachaPanel::SuccessBuyGemShop);
  b.Method("Reposition", &GachaPanel::Reposition);
  b.Method("TweenEnd", &GachaPanel::TweenEnd);
  b.Method("OnClickMainButton", &GachaPanel::OnClickMainButton);
  b.Method("ShowGacha", &GachaPanel::ShowGacha);
  b.Method("ShowGachaDraw", &GachaPanel::ShowGachaDraw);
  b.Method("SetInfoGacha", &GachaPanel::SetInfoGacha);
  b.Method("OnClickDetailClose", &GachaPanel::OnClickDetailClose);
  b.Method("OnClickGachaRateInfo", &GachaPanel::OnClickGachaRateInfo);
  b.Method("OnClickRatePopupButton", &GachaPanel::OnClickRatePopupButton);
  b.Method("DoProcessGacha", &GachaPanel::DoProcessGacha);
  b.Method("DoEventGacha", &GachaPanel::DoEventGacha);
  b.Method("OnFreePremiumAdsFinished", &GachaPanel::OnFreePremiumAdsFinished);
  b.Method("TutorialGacha", &GachaPanel::TutorialGacha);
  b.Method("SuccessGacha", &GachaPanel::SuccessGacha);
  b.Method("FailGacha", &GachaPanel::FailGacha);
  b.Method("SuccessOptionCardGacha", &GachaPanel::SuccessOptionCardGacha);
  b.Method("FinishedGacha", &GachaPanel::FinishedGacha);
  b.Method("ShowBoxGacha", &GachaPanel::ShowBoxGacha);
  b.Method("RefreshBoxGacha", &GachaPanel::RefreshBoxGacha);
  b.Method("DoProcessBoxGacha", &GachaPanel::DoProcessBoxGacha);
  b.Method("SuccessBoxGacha", &GachaPanel::SuccessBoxGacha);
  b.Method("FailBoxGacha", &GachaPanel::FailBoxGacha);
  b.Method("ResetProcess", &GachaPanel::ResetProcess);
  b.Method("SuccessBoxReset", &GachaPanel::SuccessBoxReset);
  b.Method("FailBoxReset", &GachaPanel::FailBoxReset);
  b.Method("OnClickInfinityGacha", &GachaPanel::OnClickInfinityGacha);
  b.Method("GetInfinityGacha", &GachaPanel::GetInfinityGacha);
  b.Method("SuccessInfinityGacha", &GachaPanel::SuccessInfinityGacha);
  b.Method("SuccessInfinityTake", &GachaPanel::SuccessInfinityTake);
  b.Method("ShowTicketEventGacha", &GachaPanel::ShowTicketEventGacha);
  b.Method("RefreshTicketEventGacha", &GachaPanel::RefreshTicketEventGacha);
  b.Routine("UpdateTime", &GachaPanel::UpdateTime);
  b.Routine("ShowDetailPanel", &GachaPanel::ShowDetailPanel);
  b.Routine("ShowMainPanel", &GachaPanel::ShowMainPanel);
  b.Routine("WaitSetInfo", &GachaPanel::WaitSetInfo);
}

GameObject* GachaPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::GACHA), &parent);
  AddSlideTweens(*panel);
  auto* p = panel->AddComponent<GachaPanel>();
  p->BuildListPage(*panel);
  p->BuildDetailPage(*panel);
  // Hidden only after both pages are built, since BuildDetailPage is what has to supply this
  // object.
  p->i_objDetailPanel->SetActive(false);
  return panel;
}

GachaPanel* GachaPanel::Find() { return GameObject::FindObjectOfType<GachaPanel>(); }

bool GachaPanel::IsShowFreePremiumGachaNotify() {
  // The notice needs both a free draw counted in the last readable answer and no stored mark under
  // the key; once the key exists the count no longer matters.
  return s_premiumFreeCount >= 1 && !StoredSettings::Current().HasKey(kPKEY_CHECKED_FREE_PREMIUM_GACHA);
}

void GachaPanel::Awake() {
  m_uiManager = CLobbyUIManager::Find();
  // Both lists are read once here and reused: row 2 serves the premium tiles, row 4 the friendship
  // and temple tiles. SetGachaList may later replace the front hero of the premium list.
  m_nPHeroes = CUtils::GetGachaHeroList(2);
  m_nFHeroes = CUtils::GetGachaHeroList(4);
}

void GachaPanel::BuildListPage(GameObject& panel) {
  i_objMainPanel = GameObject::Create("MainPanel", &panel);
  Ref<GachaPanel> self(this);
  layerui::MakeButton(
      "Back", i_objMainPanel, {-290, 390, 0}, 100, 50, "<",
      [self] {
        if (GachaPanel* s = self.Get()) s->OnClickBack();
      },
      nullptr, 14);
  Label* title = layerui::MakeLabel("Title", i_objMainPanel, {0, 390, 0}, 420, 56, 38, 14);
  title->SetText(Localization::Get("GACHA_LIST_TITLE"));
  // The tiles scroll under the header, between the title and the bottom menu row.
  GameObject* view = GameObject::Create("GachaScroll", i_objMainPanel);
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(Clipping::SoftClip);
  i_listClip = clip;
  clip->SetDepth(3);
  view->AddComponent<ScrollView>()->movement = Movement::Vertical;
  GameObject* table = GameObject::Create("GachaTable", view);
  // The first row's top sits at the top of the clip.
  table->transform().SetLocalPosition({0, kListTop - kTileHeight / 2, 0});
  i_table = table->AddComponent<Grid>();
  i_table->cellWidth = kTileWidth;
  i_table->cellHeight = kTileHeight;
  i_table->maxPerLine = 1;
  // The order on screen follows the object names, not the order of creation. That is why tiles are
  // named from the list's entries and the infinity tile is renamed by its type.
  i_table->sorting = GridSorting::Alphabetic;
  // The temple's button stands in the title row, right of the title and above the list's clip
  // (over the list a tile would take its taps), while the temple tile is offered.
  i_objTempleButton = &layerui::MakeButton(
                           "TempleButton", i_objMainPanel, {285, 390, 0}, 140, 56,
                           Localization::Get("GACHA_ITEM_0_TITLE"),
                           [self] {
                             GachaPanel* s = self.Get();
                             if (!s) return;
                             s->m_nGachaIndex = 0;
                             s->SetInfoGacha();
                           },
                           nullptr, 16)
                           ->gameObject();
  i_objTempleButton->SetActive(false);
  // The pickup event's board, offered while the event runs in a strip below the list (the list
  // gives up its bottom for it, so no tile takes the button's taps).
  i_objPickupButton = &layerui::MakeButton(
                           "PickupButton", i_objMainPanel, {0, kListBottom + kStripHeight / 2, 0}, 360, 56,
                           Localization::Get("PICKUP_EVENT_TITLE"),
                           [self] {
                             if (!self.Get()) return;
                             CSoundManager::Instance().PlayUISound(UISound::CLICK);
                             tavrik::GachaPickupEventPopupUi::Shared().GetPickupInfo(true);
                           },
                           nullptr, 16)
                           ->gameObject();
  // Comes last because ShowListStrip uses both the clip and the pickup button, which must exist by
  // now.
  ShowListStrip(false);
}

void GachaPanel::ShowListStrip(bool strip) {
  const float bottom = strip ? kListBottom + kStripHeight : kListBottom;
  // The region is given as centre and size. Without the strip it spans 350 to -510: centre -80,
  // height 860. With it the bottom rises to -440: centre -45, height 790. The button, 56 high and
  // centred at -475, then reaches up to -447, just below the clip.
  i_listClip->SetClipRegion(0, (kListTop + bottom) / 2, 700, kListTop - bottom);
  i_objPickupButton->SetActive(strip);
}

bool GachaPanel::PickupEventRuns() {
  const auto& events = CUserData::Instance().userInfoData.eventList;
  return std::any_of(events.begin(), events.end(), [](const EventInfo& e) {
    return e.nEventType == GameEventType::OPEN_PICKUP && CUtils::IsEventActiveByEventInfo(e);
  });
}

// --- Lobby contract ---

void GachaPanel::OnActive() {
  // The reset goes first. It merges the events' hero rows into the game data before tiles look
  // their heroes up, and it hides the temple button, which MakeTile shows again if a temple tile
  // is made.
  ResetForEntry();
  if (i_objPickupButton) ShowListStrip(PickupEventRuns());
  GetGachaEvent(false);
  BeginEntrance();
}

void GachaPanel::ResetForEntry() {
  SetGachaHeroDic();
  m_nChoiceBox = -1;
  m_nChoiceRemainTime = 0;
  // The value for no choice is -1 because 0 is a real id: the temple button selects it.
  m_nGachaIndex = -1;
  m_isGoldGacha = false;
  i_objMainPanel->SetActive(true);
  i_objDetailPanel->SetActive(false);
  i_objTempleButton->SetActive(false);
  m_bIsMainPanel = true;
}

void GachaPanel::OnClose() {
  if (i_objTempleButton && m_bIsMainPanel) i_objTempleButton->SetActive(false);
}

void GachaPanel::OnBackKey() {
  // The help popups over the detail page close first.
  for (GameObject* help :
       {m_spTessarBoxHelp ? &m_spTessarBoxHelp->gameObject() : nullptr, m_opHelp ? &m_opHelp->gameObject() : nullptr})
    if (help && help->activeSelf()) {
      help->SetActive(false);
      return;
    }
  OnClickBack();
}

void GachaPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  // The same button and key serve both pages: from the list they leave the lobby panel, from the
  // detail page they return by way of OnClickDetailClose.
  if (i_objMainPanel->activeSelf()) {
    if (m_uiManager) m_uiManager->ClosePanel();
    return;
  }
  OnClickDetailClose();
}

// --- The list ---

void GachaPanel::GetGachaEvent(bool bRefresh) {
  // A full load throws the tiles away and rebuilds them before the request is sent, so the list is
  // already filled while the answer is on its way. A refresh keeps the tiles and only asks again.
  if (!bRefresh) {
    const std::vector<GameObject*> tiles = i_table->gameObject().transform().children();
    for (GameObject* child : tiles) GameObject::Destroy(child);
    // Cleared so that SetNGacha makes a new infinity tile for the rebuilt list instead of reusing
    // the one just given up for destruction.
    m_infinityTile = nullptr;
    m_dicGachaEvent.clear();
    SetInfo();
  }
  CWWWConnect::Instance().Connect(net::gacha::EventText(), &gameObject(), "SucceedGetGachaEvent", "");
}

void GachaPanel::SetInfo() {
  SetGachaList();
  SetShop();
  if (i_objDetailTitle)
    if (auto* header = i_objDetailTitle->GetComponentInChildren<GachaItemScript>()) {
      header->RefreshPoint();
      header->CheckSale(GetSalePrice(m_nGachaIndex));
    }
}

void GachaPanel::SetShop() { OnRefresh(); }

void GachaPanel::SetGachaHeroDic() {
  auto& rows = CGameManager::Instance().GameData().dicGachaHeroData;
  // Turns event texts into hero rows. With strValue1 "x|101,102" and strValue2 "120", row 120
  // becomes "0", "0", "0", "101", "102". The first three columns are kept from an existing row,
  // while the heroes after them are replaced, so running this on every entry does not make the row
  // grow. Events without a bar are skipped, and of two events with the same key the later one
  // decides the heroes.
  for (const EventInfo& e : CountingGachaEvents(CUserData::Instance().userInfoData.eventList)) {
    const std::size_t bar = e.strValue1.find('|');
    if (bar == std::string::npos) continue;
    const int key = CUtils::ParseInt(e.strValue2);
    std::vector<std::string> row{"0", "0", "0"};
    if (const auto* found = rows.Find(key)) {
      const auto& old = *found;
      for (std::size_t i = 0; i < 3 && i < old.size(); ++i) row[i] = old[i];
    }
    std::string_view heroes = std::string_view(e.strValue1).substr(bar + 1);
    while (true) {
      const std::size_t comma = heroes.find(',');
      row.emplace_back(heroes.substr(0, comma));
      if (comma == std::string_view::npos) break;
      heroes.remove_prefix(comma + 1);
    }
    rows.Set(key, row);
  }
}

std::vector<int> GachaPanel::TileHeroes(int id, GachaType kind) const {
  switch (kind) {
    case GachaType::GACHA_PREMIUM:
    case GachaType::GACHA_PREMIUM_EVENT: return m_nPHeroes;
    case GachaType::GACHA_FRIENDSHIP:
    case GachaType::GACHA_TEMPLE: return m_nFHeroes;
    case GachaType::GACHA_COLLAB: {
      const auto step = m_dicBoxCount.find(id);
      // A collab gacha has a separate hero row for each step: id 120 at step 3 reads row 1203.
      // Without a known step it reads the first, 1201.
      return CUtils::GetGachaHeroList(id * 10 + (step == m_dicBoxCount.end() ? 1 : step->second));
    }
    // Left empty on purpose for the caller: MakeTile fills in the choice tile's heroes itself.
    case GachaType::GACHA_USER_SELECT: return {};
    default: return CUtils::GetGachaHeroList(id);
  }
}

void GachaPanel::MakeTile(int id, const std::string& name) {
  const GachaType kind = TileKind(id);
  if (kind == GachaType::GACHA_OP_BOX) {
    GachaOpItemScript* tile = GachaOpItemScript::Create(i_table->gameObject());
    tile->SetInfo(id, name, &gameObject());
    tile->gameObject().SetActive(true);
    // Runs after activation, because enabling the tile triggers its Refresh, which turns the cards
    // face down. Filling it earlier would lose the cards until the next answer arrives.
    if (!s_lastRecvGetGachaEventRaw.empty()) tile->ShowInfo(s_lastRecvGetGachaEventRaw);
    return;
  }
  if (kind == GachaType::GACHA_SP_TESSAR_BOX) {
    tavrik::GachaSpTessarBoxScript* tile = tavrik::GachaSpTessarBoxScript::Create(i_table->gameObject());
    tile->SetInfo(id, name, &gameObject(), m_spTessarBoxHelp);
    tile->gameObject().SetActive(true);
    if (!s_lastRecvGetGachaEventRaw.empty()) tile->ShowInfo(s_lastRecvGetGachaEventRaw);
    return;
  }
  std::vector<int> heroes = TileHeroes(id, kind);
  if (kind == GachaType::GACHA_USER_SELECT) {
    // The list's choice tile shows the first hero of each row to choose from, in a new order
    // each time.
    for (int row : m_listSelectGachaList) {
      const auto list = CUtils::GetGachaHeroList(row);
      if (!list.empty()) heroes.push_back(list.front());
    }
    CUtils::ShuffleArray(heroes);
  }
  GachaItemScript* tile = GachaItemScript::Create(i_table->gameObject(), kind);
  GameObject& object = tile->gameObject();
  object.SetActive(true);
  const auto step = m_dicBoxCount.find(id);
  // The step counts for collab tiles alone; other kinds, and a collab without a stored step, pass
  // 1.
  const int boxCount = kind == GachaType::GACHA_COLLAB && step != m_dicBoxCount.end() ? step->second : 1;
  tile->SetInfo(id, name, heroes, GetSalePrice(id), &gameObject(), boxCount, id == m_nChoiceBox, m_nChoiceRemainTime);
  object.SetName(name);
  if (kind == GachaType::GACHA_TEMPLE) {
    i_objTempleButton->SetName(name);
    // The list may be rebuilt while the detail page is showing, so the button appears only if the
    // list page is current.
    if (m_bIsMainPanel) i_objTempleButton->SetActive(true);
  }
}

void GachaPanel::SetGachaList() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const GachaTileList list = BuildGachaTileList(CountingGachaEvents(u.eventList), u.isTutorial);
  // Must precede the tile loop, since TileHeroes hands out a copy of this list. Overwriting the
  // front instead of inserting keeps the list's length the same over repeated calls.
  if (list.pickupHero > 0) {
    if (m_nPHeroes.empty()) m_nPHeroes.push_back(list.pickupHero);
    else m_nPHeroes.front() = list.pickupHero;
  }
  for (const GachaTileEntry& e : list.entries) MakeTile(e.id, e.name);
  // Laid out now, so no frame shows the tiles stacked; again once they have settled.
  Reposition();
  engine::Invoke(*this, "Reposition", 0.1f);
  m_bIsDataDone = true;
}

void GachaPanel::Reposition() {
  i_table->Reposition();
  if (auto* view = i_table->gameObject().transform().parent()->gameObject().GetComponent<ScrollView>())
    view->ResetPosition();
}

void GachaPanel::TweenEnd(GameObject* object) {
  // A call without an object, or for one that has no "Normal" child, does nothing.
  if (!object) return;
  if (Transform* normal = object->transform().Find("Normal")) normal->gameObject().SetActive(false);
}

void GachaPanel::SucceedGetGachaEvent(const std::string& answer) {
  const auto a = net::gacha::ReadEvent(answer);
  if (!a) {
    engine::log::Warning("gacha", "the gacha events answer is unreadable: " + a.error());
    return;
  }
  // Stored only after the text has parsed, so a bad answer never replaces the last good one that
  // new tiles are filled from.
  s_lastRecvGetGachaEventRaw = answer;
  s_premiumFreeCount = a->gfreeCnt;
  if (GachaItemScript* premium = FindGachaItem(GachaType::GACHA_PREMIUM))
    premium->SetPremiumGachaFree(s_premiumFreeCount > 0);
  // The infinity tile is left out during the tutorial and when the answer carries no data for it.
  if (!CUserData::Instance().userInfoData.isTutorial && a->ngacha)
    SetNGacha(a->ngacha->nGachaType, a->ngacha->nEndTime, a->ngacha->nStatus);
  // The box tiles of the list and of the header read their cards and line-ups.
  for (GameObject* root : {&i_table->gameObject(), i_objDetailTitle}) {
    for (GameObject* child : root->transform().children()) {
      // Destroyed tiles can still be listed as children for a while; they are passed over so that
      // the answer reaches just the living ones.
      if (child->IsDestroying()) continue;
      if (auto* op = child->GetComponent<GachaOpItemScript>()) op->ShowInfo(answer);
      if (auto* sp = child->GetComponent<tavrik::GachaSpTessarBoxScript>()) sp->ShowInfo(answer);
    }
  }
  OnRefresh();
}

void GachaPanel::SetNGacha(int nGachaType, int nEndTime, int nStatus) {
  i_labelInfinityMultiGem->SetText("x " + NumText("GACHA_P10"));
  i_labelInfinityMultiCount->SetText(Format(Localization::Get("GACHA_MULTI_TITLE"), 10));
  i_labelInfinityDesc->SetText(Format(Localization::Get("INFINITE_GACHA_DESC"),
                                      CUserData::Instance().userInfoData.strName));
  GameObject* tile = m_infinityTile.Get();
  // Later answers update the same tile. A second layout is needed only when a tile was added, and
  // it is delayed a little like the one in SetGachaList.
  const bool made = !tile;
  if (made) {
    GachaInfinityScript* infinity = GachaInfinityScript::Create(i_table->gameObject());
    tile = &infinity->gameObject();
    tile->SetActive(true);
    m_infinityTile = tile;
  }
  if (auto* infinity = tile->GetComponent<GachaInfinityScript>())
    infinity->SetInfo(nGachaType, nEndTime, nStatus, &gameObject());
  engine::log::Trace("gacha", Format("infinity gacha {0}: {1} s left, status {2}", nGachaType, nEndTime, nStatus));
  tile->SetName(InfinityTileName(nGachaType));
  m_nChoiceRemainTime = nEndTime;
  if (made) engine::Invoke(*this, "Reposition", 0.1f);
}

void GachaPanel::OnRefresh() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const int price = CUtils::GetPriceBuyCode("GACHA_F");
  // The multi draw takes as many as the points pay for, held between 2 and 10. At a price of 200,
  // 1500 points give 7, 300 points give 2 although they pay for one, and 5000 points give 10. A
  // price of 0 avoids the division and also gives 2.
  m_nFriendshipMultiCount = std::clamp(price > 0 ? u.nFriendshipPoint / price : 0, 2, 10);
  for (Label* l : {i_labelPremiumMultiGem, i_labelEventMultiGem, i_labelRateMultiGem})
    l->SetText("x " + NumText("GACHA_P10"));
  for (Label* l : {i_labelPremiumSingleGem, i_labelEventSingleGem, i_labelRateSingleGem})
    l->SetText("x " + NumText("GACHA_P"));
  // The total follows the count just worked out: 7 draws at 200 show "x 1400".
  const std::string multiF = std::to_string(CUtils::ParseInt(NumText("GACHA_F")) * m_nFriendshipMultiCount);
  i_labelFriendshipMulti->SetText("x " + multiF);
  i_labelEventFriendshipMulti->SetText("x " + multiF);
  i_labelFriendshipSingle->SetText("x " + NumText("GACHA_F"));
  i_labelEventFriendshipSingle->SetText("x " + NumText("GACHA_F"));
  for (Label* l : {i_labelPremiumMultiCount, i_labelEventMultiCount, i_labelRateMultiCount})
    l->SetText(Format(Localization::Get("GACHA_MULTI_TITLE"), 10));
  i_labelFriendshipMultiCount->SetText(Format(Localization::Get("GACHA_MULTI_TITLE"), m_nFriendshipMultiCount));
  i_labelEventFriendshipMultiCount->SetText(Format(Localization::Get("GACHA_MULTI_TITLE"), m_nFriendshipMultiCount));
  i_labelFriendshipPoint->SetText("x" + std::to_string(u.nFriendshipPoint));
  i_labelEventFriendshipPoint->SetText("x" + std::to_string(u.nFriendshipPoint));
  // Laid out again because the point texts have just changed and may be wider or narrower than
  // before.
  i_tableFriendshipPoint->Reposition();
  i_tableEventFriendshipPoint->Reposition();
  // Has to follow the gem labels above: it overwrites one of them with the sale price, and the
  // loops would otherwise put the normal price back.
  CheckSale();
  if (GachaItemScript* premium = FindGachaItem(GachaType::GACHA_PREMIUM))
    premium->SetPremiumGachaFreeNotifyVisible(!StoredSettings::Current().HasKey(kPKEY_CHECKED_FREE_PREMIUM_GACHA));
  if (i_objDetailTitle)
    if (auto* header = i_objDetailTitle->GetComponentInChildren<GachaItemScript>()) header->RefreshPoint();
}

void GachaPanel::CheckSale() {
  // Hidden first, so each early return below leaves no badge from a gacha chosen before.
  i_objSale->SetActive(false);
  const int id = m_nGachaIndex;
  const auto sale = m_dicGachaEvent.find(id);
  if (sale == m_dicGachaEvent.end()) return;
  const bool premium = id == 2;
  // A sale is displayed for id 2 and for ids 100 to 199 except 116; other ids keep the normal
  // price text even if they have an entry.
  if (!premium && !(id >= 100 && id <= 199 && id != 116)) return;
  (premium ? i_labelPremiumMultiGem : i_labelEventMultiGem)->SetText("x " + std::to_string(sale->second));
  i_objSale->SetActive(true);
  const int base = CUtils::ParseInt(NumText("GACHA_P10"));
  // The discount in whole percent, rounded down for a sale price below the base: base 3000 and
  // sale 2400 give 20, sale 2000 gives 33. A base of 0, which is also what a missing price row
  // yields, shows 0% and avoids dividing by zero.
  i_labelSale->SetText(std::to_string(base == 0 ? 0 : (base - sale->second) * 100 / base) + "%");
}

void GachaPanel::RefreshPlayerStatPanel() {
  if (m_uiManager) m_uiManager->RefreshPlayerStatPanel();
  const int points = CUserData::Instance().userInfoData.nFriendshipPoint;
  i_labelFriendshipPoint->SetText("x" + std::to_string(points));
  i_labelEventFriendshipPoint->SetText("x" + std::to_string(points));
  i_tableFriendshipPoint->Reposition();
  i_tableEventFriendshipPoint->Reposition();
}

void GachaPanel::SuccessBuyGemShop(const std::string&) {
  RefreshPlayerStatPanel();
  OnRefresh();
}

GachaItemScript* GachaPanel::FindGachaItem(GachaType type) const {
  std::vector<GameObject*> children = i_table->gameObject().transform().children();
  // Sorting by name follows the grid's alphabetic order, so if several tiles share the type, the
  // first in that order is returned. The vector is a copy; the real child order is untouched.
  std::sort(children.begin(), children.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
  for (GameObject* child : children) {
    if (child->IsDestroying()) continue;
    if (auto* tile = child->GetComponent<GachaItemScript>(); tile && tile->type() == type) return tile;
  }
  return nullptr;
}

GameObject* GachaPanel::FindInfinityItem() const { return m_infinityTile.Get(); }

int GachaPanel::GetSalePrice(int id) const {
  const auto found = m_dicGachaEvent.find(id);
  // Here 0 stands for no sale, which tiles receive as their sale price; CheckSale looks the entry
  // up itself and so can tell a missing one from a price of 0.
  return found == m_dicGachaEvent.end() ? 0 : found->second;
}

}  // namespace gacha
