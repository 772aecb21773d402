/*
 * Builds and runs the popup in which the player fills three raid slots with owned heroes and sends
 * them to the server. A slot tap sets the selected position; an empty slot opens the picker and a
 * filled one the hero card, and both routes end in a join, swap or release that edits m_heroInfos
 * and redraws the slots. Buttons, cells and request callbacks reach the component by method name,
 * so the names in Bind must match the ones sent. SetSelectHelperInfo has to run after Make to fill
 * the slots, and a successful save notifies the receiver and hides the popup.
 */
#include "guild/raid/RaidHelperPopup.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "guild/raid/RaidHeroThumbScript.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellRow.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/RaidMazeCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);
// Awake seeds both keys, the picker reads them at each rebuild and OnChangeSortValue writes the
// player's choice back.
constexpr const char* kSortKey = "raid_sort";
constexpr const char* kSortOrderKey = "raid_sort_order";

// The first ","-separated value of a "HELPER" text as an inventory id.
int InventoryIdOf(const std::string& helper) { return CUtils::ParseInt(helper.substr(0, helper.find(','))); }

// The picker's window: four cells to a line, about two and a half lines in view.
constexpr int kPickerPerLine = 4;
// Four cells of 140 take 560 of the 580 width, which leaves 10 at either side; 440 over 160 gives
// 2.75 lines.
constexpr float kPickerCellWidth = 140, kPickerCellHeight = 160;
constexpr float kPickerWidth = 580, kPickerHeight = 440, kPickerY = 55;

// The window's ground between and around the cells: a drag or the wheel there moves the list as
// on a cell.
class PickerDragArea : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(PickerDragArea, engine::Component)
 public:
  static void Bind(ClassBinder<PickerDragArea>&) {}
  // Each handler asks this Ref again, so once the view is gone a drag or a scroll answers false
  // and a press or a drag's end does nothing.
  Ref<engine::ui::ScrollView> view;
  bool OnTouchDrag(Vec2 delta) override { return view.Get() && view->OnTouchDrag(delta); }
  void OnTouchDragEnd() override {
    if (view.Get()) view->OnTouchDragEnd();
  }
  void OnTouchPress(bool pressed) override {
    if (view.Get()) view->OnTouchPress(pressed);
  }
  bool OnTouchScroll(float notches) override { return view.Get() && view->OnTouchScroll(notches); }
};

// The hero a picker cell names by its own object, or none.
const HeroInfo* HeroOfCell(const engine::Value& cell) {
  // A value without an object, or an object without the cell script, ends as null, and both
  // callers then ignore the tap.
  GameObject* o = cell.AsObject();
  auto* script = o ? o->GetComponent<heroes::HeroButtonScript>() : nullptr;
  return script ? script->hero() : nullptr;
}
}  // namespace

// Registers the names under which messages and request answers find their method. A name missing
// here leaves its button or callback without a target, even though the code still builds.
void RaidHelperPopup::Bind(ClassBinder<RaidHelperPopup>& b) {
  b.Method("OnClickHelperInit", &RaidHelperPopup::OnClickHelperInit);
  b.Method("GetServerData", &RaidHelperPopup::GetServerData);
  b.Method("ErrorGetData", &RaidHelperPopup::ErrorGetData);
  b.Method("OnClickClose", &RaidHelperPopup::OnClickClose);
  b.Method("HideInven", &RaidHelperPopup::HideInven);
  b.Method("OnClickSortPopup", &RaidHelperPopup::OnClickSortPopup);
  b.Method("OnClickHero", &RaidHelperPopup::OnClickHero);
  // The picker cells' taps, with the cell's object.
  b.Method("JoinSelectPosition", &RaidHelperPopup::JoinByCell);
  b.Method("SwapSelectPosition", &RaidHelperPopup::SwapByCell);
  // The hero card's answers in its raid mode.
  b.Method("ReleaseTeam", &RaidHelperPopup::OnCardRelease);
  b.Method("ChangeHeroMode", &RaidHelperPopup::OnCardChange);
}

// Relies on Awake having run by the time AddComponent returns: the two buttons used below are
// created there.
RaidHelperPopup* RaidHelperPopup::Make(GameObject& parent, const std::string& name, bool isInit) {
  GameObject* root = GameObject::Create(name, &parent);
  auto* p = root->AddComponent<RaidHelperPopup>();
  p->m_isInit = isInit;
  // The first-time set-up has no way around it: the raid opens only once heroes are lent.
  if (isInit) {
    p->i_objClose->SetActive(false);
    // Alone in its row now, the confirm button moves from x -130 to the middle.
    p->i_objConfirm->transform().SetLocalPosition({0, -220, 0});
  }
  return p;
}

// Builds the widgets once, with the picker hidden at the end. The slots hold no heroes until
// SetSelectHelperInfo is called.
void RaidHelperPopup::Awake() {
  GameObject* root = &gameObject();
  Ref<GameObject> me(root);
  // Makes a tap callback that holds the popup's object by Ref instead of by raw pointer, so a call
  // that comes after the object is gone finds null and sends nothing.
  auto send = [me](const char* method, Value v = {}) {
    return [me, method, v] {
      if (GameObject* o = me.Get()) o->SendMessage(method, v);
    };
  };
  // Touchable, so a tap beside the frame ends here and does not press a button of the panel below.
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "dim", Color{0, 0, 0, 0.6f}, 58)->SetTouchable(true);
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 640, 620, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 60);
  layerui::MakeLabel("Title", root, {0, 260, 0}, 560, 44, 28, 61, kText)
      ->SetText(Localization::Get("RAID_HELPER_TITLE"));
  i_labelCount = layerui::MakeLabel("Count", root, {0, 205, 0}, 560, 34, 20, 61, kText);
  Ref<RaidHelperPopup> popup(this);
  for (int i = 0; i < kSlots; ++i) {
    RaidHeroThumbScript* cell = RaidHeroThumbScript::Make(*root, "Slot" + std::to_string(i), i, [popup](int slot) {
      if (RaidHelperPopup* p = popup.Get()) p->OnClickHero(slot);
    });
    // Slots 0, 1 and 2 land at x -190, 0 and 190.
    cell->gameObject().transform().SetLocalPosition({-190.0f + 190.0f * i, 80, 0});
    i_myheroList[static_cast<std::size_t>(i)] = cell;
  }
  i_objConfirm = &layerui::MakeButton("ConfirmButton", root, {-130, -220, 0}, 220, 60,
                                      Localization::Get("RAID_HELPER_CONFIRM"), send("OnClickHelperInit"), nullptr, 62)
                      ->gameObject();
  i_objClose = &layerui::MakeButton("HelperCloseButton", root, {130, -220, 0}, 220, 60,
                                    Localization::Get("BASIC_CLOSE"), send("OnClickClose"), nullptr, 62)
                    ->gameObject();

  // The picker's widgets all hang under this object, so one SetActive shows or hides them
  // together. Their depths start at 68, above the popup's own 58 to 62.
  i_objInven = GameObject::Create("Inven", root);
  layerui::MakeSprite("InvenShade", i_objInven, {0, 0, 0}, 720, 1280, "dim", Color{0, 0, 0, 0.5f}, 68)
      ->SetTouchable(true);
  layerui::MakeSprite("InvenFrame", i_objInven, {0, -40, 0}, 660, 760, "popup_frame",
                      Color::FromBytes(0x22, 0x28, 0x3c), 70);
  layerui::MakeLabel("InvenTitle", i_objInven, {0, 300, 0}, 560, 40, 24, 71, kText)
      ->SetText(Localization::Get("RAID_HELPER_SELECT"));
  // Every hero on offer in a scrolling grid of the shared hero cells, recycled as it scrolls.
  const engine::Vec3 firstCell{-(kPickerPerLine - 1) * kPickerCellWidth / 2, kPickerHeight / 2 - kPickerCellHeight / 2,
                               0};
  // With the constants above, the first cell's centre is x -(4 - 1) * 140 / 2 = -210 and y 440 / 2
  // - 160 / 2 = 140, the top left of the window.
  const UIReuseableGrid::ScrollLayout layout{{0, kPickerY, 0}, kPickerWidth,   kPickerHeight,    73,
                                             firstCell,        kPickerPerLine, kPickerCellWidth, kPickerCellHeight};
  i_objInvenGrid = UIReuseableGrid::MakeInScrollView(*i_objInven, "InvenScroll", "InvenGrid", layout, &i_scrollInven);
  // Made once and refilled by RefreshInven, so whoever holds the shared pointer sees the new rows.
  m_rows = std::make_shared<heroes::CellRowList>();
  GameObject* ground = GameObject::Create("InvenDragArea", i_objInven);
  ground->transform().SetLocalPosition({0, kPickerY, 0});
  auto* groundWidget = ground->AddComponent<engine::ui::Widget>();
  groundWidget->SetSize(static_cast<int>(kPickerWidth), static_cast<int>(kPickerHeight));
  // One above the picker's shade at 68, which is touchable too and would otherwise take the drag.
  groundWidget->SetDepth(69);
  groundWidget->SetTouchable(true);
  ground->AddComponent<PickerDragArea>()->view = Ref<engine::ui::ScrollView>(i_scrollInven);
  // The sort row: the stored key's name and the button to the shared sort popup.
  i_labelSortValue = layerui::MakeLabel("SortValue", i_objInven, {-90, -190, 0}, 340, 40, 20, 71, kText);
  layerui::MakeButton("SortButton", i_objInven, {190, -190, 0}, 180, 56, Localization::Get("BASIC_SORT"),
                      send("OnClickSortPopup"), nullptr, 72);
  Ref<RaidHelperPopup> self(this);
  layerui::MakeButton(
      "ReleaseButton", i_objInven, {-130, -340, 0}, 220, 60, Localization::Get("RAID_HELPER_RELEASE"),
      [self] {
        if (RaidHelperPopup* p = self.Get()) p->ReleaseTeam();
      },
      nullptr, 72);
  layerui::MakeButton("InvenCloseButton", i_objInven, {130, -340, 0}, 220, 60, Localization::Get("BASIC_CLOSE"),
                      send("HideInven"), nullptr, 72);
  i_objInven->SetActive(false);

  StoredSettings& s = StoredSettings::Current();
  // Written only when the key is missing, so an order chosen on an earlier visit stays.
  if (!s.HasKey(kSortKey)) s.SetString(kSortKey, "RARITY");
  if (!s.HasKey(kSortOrderKey)) s.SetInt(kSortOrderKey, 0);
}

void RaidHelperPopup::OnEnable() {
  // Filters chosen on another list screen are dropped; the stored order stays.
  SharedSortFilter::ResetFilter(static_cast<tavrik::SortingOrderTypes>(StoredSettings::Current().GetInt(kSortOrderKey,
                                                                                                        0)));
}

bool RaidHelperPopup::invenShown() const { return i_objInven && i_objInven->activeSelf(); }

// Starts from three empty slots, so a slot the answer does not mention is cleared and does not
// keep the hero of the last visit. The receiver is held by Ref and hears of a successful save in
// GetServerData.
void RaidHelperPopup::SetSelectHelperInfo(const std::vector<net::raidmaze::RaidLentHero>& lent,
                                          const std::array<int, net::raidmaze::kLentSlots>& helpCounts,
                                          GameObject* receiver) {
  m_objReceiver = Ref<GameObject>(receiver);
  m_heroInfos.fill(HeroInfo{});
  for (const net::raidmaze::RaidLentHero& e : lent) {
    // A slot outside 0 to 2 has no cell and would index past the array, so the entry is skipped.
    if (e.slot < 0 || e.slot >= kSlots) continue;
    // A text such as "512,7,300" gives 512; without a comma the whole text is parsed.
    const int id = InventoryIdOf(e.helper);
    // A lent hero the player no longer owns shows as an empty slot.
    const MyHeroInfo* owned = CUtils::IsExistHero(id) != 0 ? CUserData::Instance().userInfoData.heroList.Find(id)
                                                           : nullptr;
    if (owned) m_heroInfos[static_cast<std::size_t>(e.slot)] = CGameManager::Instance().GenerateHeroInfoData(*owned);
  }
  // The answer's count array has its own length, kLentSlots; a popup slot beyond it shows 0.
  for (int t = 0; t < kSlots; ++t)
    m_heroHelpCount[static_cast<std::size_t>(t)] = t < net::raidmaze::kLentSlots
                                                       ? helpCounts[static_cast<std::size_t>(t)]
                                                       : 0;
  // A selection or an open picker left from the last visit would make the next join or release act
  // on the wrong slot.
  m_nSelectedPosition = 0;
  HideInven();
  RefreshHeroList();
}

// Redraws the slots and recounts from zero. Ownership is asked again here, so a hero that has left
// the inventory is drawn as empty and not counted. HelperSnapshot applies the same two tests, so
// the count shown matches the number of records sent.
void RaidHelperPopup::RefreshHeroList() {
  m_nHelperCount = 0;
  for (int i = 0; i < kSlots; ++i) {
    const HeroInfo& h = m_heroInfos[static_cast<std::size_t>(i)];
    const bool owned = h.nId != 0 && CUtils::IsExistHero(h.nId) != 0;
    m_nHelperCount += owned ? 1 : 0;
    i_myheroList[static_cast<std::size_t>(i)]->SetHeroThumb(owned ? h : HeroInfo{}, i,
                                                            m_heroHelpCount[static_cast<std::size_t>(i)]);
  }
  i_labelCount->SetText(Format(Localization::Get("RAID_INIT_HELPER_DESC"), m_nHelperCount, kSlots));
}

// Gives one id for each slot, zeros included, so a position in the result is also the slot's
// index.
std::vector<int> RaidHelperPopup::CurrentTeam() const {
  std::vector<int> ids;
  for (const HeroInfo& h : m_heroInfos) ids.push_back(h.nId);
  return ids;
}

const std::vector<std::string>& RaidHelperPopup::SortKeys() { return SortingExtension::HeroSortKeys(); }

std::vector<HeroInfo> RaidHelperPopup::PickerRows() const {
  const SortingFilter& filter = SharedSortFilter::Filter();
  std::vector<HeroInfo> rows;
  for (const auto& e : CUserData::Instance().userInfoData.heroList) {
    // A non-zero value is a rental end: the hero is not owned for good and cannot be lent.
    if (e.second.nSubStat3 != 0) continue;
    HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(e.second);
    if (SortingExtension::TestMatchSortFilter(&filter, hero)) rows.push_back(std::move(hero));
  }
  // Sorting comes last and so handles only heroes that passed the filter. The key is read from the
  // settings, while the direction comes from the shared filter, which OnEnable reset to the stored
  // order.
  const std::string key = StoredSettings::Current().GetString(kSortKey, "RARITY");
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(rows, key, filter.orderType, [](const HeroInfo& h) { return &h; });
  return rows;
}

void RaidHelperPopup::OnClickHero(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  // Remembered before the routes part: join, swap and release take no slot argument and act on
  // this position.
  m_nSelectedPosition = slot;
  const HeroInfo& hero = m_heroInfos[static_cast<std::size_t>(slot)];
  // The flag decides whether SelectedHero answers with the hero or with null, so flag and hero are
  // set together.
  m_bHasSelectedHero = hero.nId != 0;
  m_selectedHero = m_bHasSelectedHero ? hero : HeroInfo{};
  if (hero.nId != 0) {
    // A filled slot opens the hero card, whose buttons empty the slot or pick another hero.
    LobbyHooks::Current().neighbours.HeroCard().ShowRaidMode(hero, &gameObject());
    return;
  }
  ShowInven();
}

// The card's value is not needed in either answer, as the slot was remembered when the tap opened
// the card.
void RaidHelperPopup::OnCardRelease(const engine::Value&) { ReleaseTeam(); }
void RaidHelperPopup::OnCardChange(const engine::Value&) { ShowInven(); }

// Hands over a copy, so the argument stays valid whatever hiding the picker and redrawing the
// slots do to the cell it came from.
void RaidHelperPopup::JoinByCell(const engine::Value& cell) {
  if (const HeroInfo* h = HeroOfCell(cell)) JoinSelectPosition(HeroInfo(*h));
}

void RaidHelperPopup::SwapByCell(const engine::Value& cell) {
  if (const HeroInfo* h = HeroOfCell(cell)) SwapSelectPosition(HeroInfo(*h));
}

// Rebuilds the list at each opening, so heroes gained or lent since the last one are taken into
// account.
void RaidHelperPopup::ShowInven() {
  i_objInven->SetActive(true);
  RefreshInven();
}

void RaidHelperPopup::RefreshInven() {
  const std::string key = StoredSettings::Current().GetString(kSortKey, "RARITY");
  i_labelSortValue->SetText(Localization::Get(key));
  m_listHeroes = PickerRows();
  // The rows point into the heroes: both are rebuilt together, before the grid reads them.
  m_rows->rows.clear();
  m_rows->rows.reserve(m_listHeroes.size());
  // The grid is given positions and not heroes: three heroes become the values 0, 1 and 2, which
  // match the order of the shared rows.
  std::vector<Value> indices;
  for (std::size_t i = 0; i < m_listHeroes.size(); ++i) {
    // The address holds only while m_listHeroes is neither resized nor replaced. Code that edits
    // that vector elsewhere has to rebuild m_rows with it.
    m_rows->rows.emplace_back(&m_listHeroes[i], key, &gameObject(), static_cast<int>(i));
    indices.emplace_back(static_cast<int>(i));
  }
  // The cell maker captures its own shared pointer, so the row list lives for as long as the grid
  // can still make cells.
  std::shared_ptr<const heroes::CellRowList> rows = m_rows;
  i_objInvenGrid->SetDataList(
      [rows](GameObject& parent) { return heroes::HeroButtonScript::MakeListCell(parent, rows); }, indices,
      "SetButtonRaidMode", true);
  // Sent once the data is in place, so the cells refresh against the new rows and the present
  // team.
  i_objInvenGrid->gameObject().BroadcastMessage("RefreshRaidHeroData");
}

// Opens the sort popup with the stored key and order preselected. The callback reads the shared
// filter when it is called, so it gets what the player applied and not what was set at opening.
void RaidHelperPopup::OnClickSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string key = SortingExtension::GetSortValueDefaultRarity(kSortKey);
  const auto order = SortingExtension::GetSortOrderDefaultDescending(kSortOrderKey);
  Ref<RaidHelperPopup> self(this);
  PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", key, static_cast<int>(order), SortKeys(),
                                              GROUP_HERO_COMMON, [self] {
                                                if (RaidHelperPopup* p = self.Get())
                                                  p->OnChangeSortValue(SharedSortFilter::Filter());
                                              });
}

// A filter without a key falls back to RARITY, the default Awake seeds. Storing comes first
// because RefreshInven reads the key back from the settings.
void RaidHelperPopup::OnChangeSortValue(const SortingFilter& filter) {
  SortingExtension::StoreSort(kSortKey, kSortOrderKey, filter.sortingKey.value_or("RARITY"), filter.orderType);
  ShowInven();
}

// The sound plays only if the picker was open, so the call in SetSelectHelperInfo is silent when
// there is nothing to close.
void RaidHelperPopup::HideInven() {
  if (i_objInven && i_objInven->activeSelf()) CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (i_objInven) i_objInven->SetActive(false);
}

// Puts the hero in the selected slot, replacing one already there, then sets the selection back to
// 0. The other slots are not searched: a hero who already holds one has to come through
// SwapSelectPosition, or it would stand in two.
void RaidHelperPopup::JoinSelectPosition(const HeroInfo& hero) {
  if (i_objInven) i_objInven->SetActive(false);
  m_selectedHero = hero;
  m_bHasSelectedHero = true;
  m_heroInfos[static_cast<std::size_t>(m_nSelectedPosition)] = hero;
  RefreshHeroList();
  m_nSelectedPosition = 0;
}

// With ids 11, 22, 33, slot 0 selected and hero 33 tapped, the result is 33, 22, 11. If the
// selected slot is empty the hero simply moves and leaves its old slot empty. If no slot holds the
// id, the slots stay as they are.
void RaidHelperPopup::SwapSelectPosition(const HeroInfo& hero) {
  if (i_objInven) i_objInven->SetActive(false);
  m_selectedHero = hero;
  m_bHasSelectedHero = true;
  for (std::size_t i = 0; i < m_heroInfos.size(); ++i) {
    if (m_heroInfos[i].nId != hero.nId) continue;
    m_heroInfos[i] = m_heroInfos[static_cast<std::size_t>(m_nSelectedPosition)];
    // The hero must not be a reference into m_heroInfos, since the line above has just overwritten
    // the entry it was found in; SwapByCell passes a copy.
    m_heroInfos[static_cast<std::size_t>(m_nSelectedPosition)] = hero;
    RefreshHeroList();
    break;
  }
  m_nSelectedPosition = 0;
}

// Serves both the picker's release button and the hero card's answer. Only the local slot is
// emptied; the server learns of it when the player confirms.
void RaidHelperPopup::ReleaseTeam() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_objInven) i_objInven->SetActive(false);
  m_heroInfos[static_cast<std::size_t>(m_nSelectedPosition)] = HeroInfo{};
  RefreshHeroList();
  m_nSelectedPosition = 0;
}

std::string RaidHelperPopup::HelperRecord(const HeroInfo& h) {
  // A comma inside the text would give the reader 16 values instead of 15. The text is dropped but
  // its place stays, so the values after it keep their positions.
  const bool plain = h.strSubStat2.find_first_of(",|#") == std::string::npos;
  return Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13},{14}", h.nId, h.nHeroId, h.nExp,
                h.nFusionCount, h.nSkinCount, h.nType, h.nActiveSkillLevel, h.nLeaderSkillLevel, h.nOption1, h.nOption2,
                h.nOption3, h.nOption4, h.nSubStat1, plain ? h.strSubStat2 : std::string(), h.nSubStat3);
}

std::string RaidHelperPopup::HelperSnapshot() const {
  std::string out;
  for (const HeroInfo& h : m_heroInfos) {
    if (h.nId == 0 || CUtils::IsExistHero(h.nId) == 0) continue;
    // The separator goes in front of each record but the first, so skipped slots leave no doubled
    // or trailing one: slots 11, empty, 33 give two records with a single "|" between them.
    if (!out.empty()) out += "|";
    out += HelperRecord(h);
  }
  return out;
}

void RaidHelperPopup::OnClickHelperInit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The count comes from the last RefreshHeroList; above 2 means that all three slots hold an
  // owned hero.
  if (m_nHelperCount > 2) SetRaidHelper();
  else ToastUI::Instance().Show(Localization::Get("RAID_HELPER_NOT_FULL"));
}

// The answer returns by name to one of the two methods below, and the popup stays open until then.
void RaidHelperPopup::SetRaidHelper() {
  CWWWConnect::Instance().Connect(net::raidmaze::RaidSetHelperText(HelperSnapshot()), &gameObject(), "GetServerData",
                                  "ErrorGetData");
}

// For the raid panel the message runs its own GetServerData, which asks for the main state again
// and so brings in the saved team.
void RaidHelperPopup::GetServerData(const std::string&) {
  if (GameObject* r = m_objReceiver.Get()) r->SendMessage("GetServerData");
  gameObject().SetActive(false);
}

void RaidHelperPopup::ErrorGetData(const std::string& answer) {
  // The popup stays open with the member's choice.
  CWWWConnect::ToastRefusal(answer);
}

// Nothing is sent, so unconfirmed changes last only until the next SetSelectHelperInfo refills the
// slots.
void RaidHelperPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (i_objInven) i_objInven->SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace guild
