/*
 * Lists the player's owned heroes for the selected team slot and passes a tapped hero to the
 * waiting room. ShowInven rebuilds m_invenRows from the account by filtering and then sorting, and
 * gives the grid row numbers; each cell looks its hero up in that vector and asks the room whether
 * it is in use or must be dimmed. The selected position and mode flags belong to the room, and the
 * slots and row costs to the team view, so the picker keeps only its rows and widgets. Build must
 * run before the picker is shown.
 */
#include "guild/war/GuildWarHeroPicker.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "guild/war/GuildWarTeamInfo.h"
#include "guild/war/GuildWarTeamView.h"
#include "guild/war/GuildWarViewParts.h"
#include "guild/war/GuildWarWaitingRoom.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

using namespace warparts;

constexpr int MAX_HERO_LENGTH = GuildWarTeamView::kHeroes;
constexpr int MAX_ATK_TEAM_LENGTH = GuildWarTeamView::kAttackTeams;

const std::vector<std::string>& SortKeys() { return SortingExtension::HeroSortKeys(); }
std::string StoredSortKey() {
  return StoredSettings::Current().GetString(GuildWarWaitingRoom::kSortKey, GuildWarWaitingRoom::kDefaultSortKey);
}
constexpr const char* kSortKey = GuildWarWaitingRoom::kSortKey;
constexpr const char* kSortOrderKey = GuildWarWaitingRoom::kSortOrderKey;
constexpr const char* kDefaultSortKey = GuildWarWaitingRoom::kDefaultSortKey;
constexpr int kSortFilterGroups = 7;  // the hero filters of the mode pickers

}  // namespace

namespace {

// One hero of the picker: its name, level and cost, dimmed when it cannot stand in the slot.
class GuildWarPickCell : public engine::Component {
  ENGINE_COMPONENT(GuildWarPickCell, engine::Component)
 public:
  // The grid fills a cell through the name "SetInfo", which leads to SetRow. ShowInven passes the
  // same string, so the two must change together.
  static void Bind(engine::ClassBinder<GuildWarPickCell>& b) {
    b.Method("SetInfo", &GuildWarPickCell::SetRow);
    b.Method("SetBlank", &GuildWarPickCell::SetBlank);
  }
  // The cell borrows the rows by pointer and does not own them, so the vector must outlive the
  // cell.
  static GameObject* Make(GameObject& parent, GuildWarWaitingRoom* room, const std::vector<HeroInfo>* rows) {
    GameObject* o = GameObject::Create("LobbyHeroButtonPrefab", &parent);
    auto* cell = o->AddComponent<GuildWarPickCell>();
    cell->m_room = Ref<GuildWarWaitingRoom>(room);
    cell->m_rows = rows;
    Ref<GuildWarPickCell> me(cell);
    cell->i_button = layerui::MakeButton(
        "PickButton", o, {0, 0, 0}, 126, 100, "",
        [me] {
          if (GuildWarPickCell* c = me.Get()) c->OnClick();
        },
        &cell->i_label, 53);
    cell->i_label->SetMaxLineCount(3);
    cell->i_label->SetOverflow(engine::ui::Overflow::ShrinkContent);
    return o;
  }
  // The value is a row number, not a hero. A missing value reads as -1 and, like a number past the
  // end, blanks the cell.
  void SetRow(const Value& v) {
    const int i = static_cast<int>(v.AsInt(-1));
    if (!m_rows || i < 0 || i >= static_cast<int>(m_rows->size())) {
      SetBlank();
      return;
    }
    m_index = i;
    const HeroInfo& h = (*m_rows)[i];
    GuildWarWaitingRoom* room = m_room.Get();
    std::string mark;
    // Reset on each fill, because a cell may have shown another hero before.
    m_bInUse = false;
    bool dim = false;
    if (room) {
      // A hero whose id is 0 never counts as in use, so it cannot match a slot that also reports
      // 0.
      for (int k = 0; k < GuildWarWaitingRoom::kSlots; ++k)
        if (room->SlotId(k) == h.nId && h.nId != 0) m_bInUse = true;
      // A hero in use gets its mark but stays enabled, since tapping it swaps slots. DimReason is
      // asked only about heroes outside the team.
      if (m_bInUse) mark = Localization::Get("IN_USE");
      else if (room->DimReason(h, mark)) dim = true;
    }
    i_button->gameObject().SetActive(true);
    i_button->SetEnabled(!dim);
    // A marked hero takes three lines, for example the name, "Lv.30 C5" and the mark, which is the
    // label's line limit.
    i_label->SetText(Format("{0}\nLv.{1} C{2}{3}", h.strName, h.nLevel, h.nCost, mark.empty() ? "" : "\n" + mark));
  }
  void SetBlank() {
    m_index = -1;
    i_button->gameObject().SetActive(false);
  }
  void OnClick() {
    GuildWarWaitingRoom* room = m_room.Get();
    // Checked again at the tap, because the rows may have been refilled with fewer heroes since
    // this cell was filled.
    if (!room || !m_rows || m_index < 0 || m_index >= static_cast<int>(m_rows->size())) return;
    // Copied, so the hero stays valid even if the room's call leads to m_invenRows being rebuilt.
    const HeroInfo hero = (*m_rows)[m_index];
    if (m_bInUse) room->SwapSelectPosition(hero);
    else room->JoinSelectPosition(hero);
  }

 private:
  Ref<GuildWarWaitingRoom> m_room;
  const std::vector<HeroInfo>* m_rows = nullptr;
  int m_index = -1;
  bool m_bInUse = false;
  engine::ui::Button* i_button = nullptr;
  engine::ui::Label* i_label = nullptr;
};

}  // namespace

void GuildWarHeroPicker::Build(GameObject& view) {
  Ref<GuildWarWaitingRoom> me(&m_room);
  // Turns a room method into a click handler that does nothing once the room is gone. The buttons
  // therefore go through the room, not directly to this object.
  auto call = [me](void (GuildWarWaitingRoom::*fn)()) {
    return [me, fn] {
      if (GuildWarWaitingRoom* r = me.Get()) (r->*fn)();
    };
  };
  GameObject* inven = GameObject::Create("Inven", &view);
  i_objInven = Ref<GameObject>(inven);
  inven->AddComponent<engine::ui::Panel>()->SetDepth(40);  // over the cards' window
  layerui::MakeSprite("InvenBG", inven, {0, -230, 0}, 700, 420, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 50)
      ->SetTouchable(true);
  i_labelInvenCost = layerui::MakeLabel("InvenCost", inven, {-200, -50, 0}, 220, 30, 20, 52, kText);
  layerui::MakeButton("InvenSortButton", inven, {60, -50, 0}, 180, 44, "", call(&GuildWarWaitingRoom::OnClickSortPopup),
                      &i_labelSortValue, 55);
  i_labelSortValue->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("InvenCancelButton", inven, {250, -50, 0}, 150, 44, Localization::Get("BASIC_CLOSE"),
                      call(&GuildWarWaitingRoom::OnClickInvenCancel), nullptr, 55);
  const UIReuseableGrid::ScrollLayout layout{{0, -260, 0}, 680, 330, 52, {-272, 110, 0}, 5, 136, 110};
  i_objInvenGrid = UIReuseableGrid::MakeInScrollView(*inven, "InvenScroll", "InvenGrid", layout);
  inven->SetActive(false);
}

bool GuildWarHeroPicker::shown() const { return Shown(i_objInven.Get()); }
// Only hides the picker; unlike OnClickInvenCancel, it plays no sound and leaves the room's
// selection flags alone.
void GuildWarHeroPicker::Hide() { Show(i_objInven.Get(), false); }

// The first reason found wins: duplicate, then cost, then expired rental. When the answer is
// false, mark is left as the caller passed it.
bool GuildWarHeroPicker::DimReason(const HeroInfo& hero, std::string& mark) const {
  if (m_room.m_nSelectedPosition < 0) return false;
  // Positions run row by row, so position MAX_HERO_LENGTH is the first slot of row 1.
  const int row = m_room.m_nSelectedPosition / MAX_HERO_LENGTH;
  const HeroInfo& selected = m_team.m_heroInfos[m_room.m_nSelectedPosition];
  for (int s = 0; s < MAX_HERO_LENGTH; ++s) {
    const HeroInfo& other = m_team.m_heroInfos[row * MAX_HERO_LENGTH + s];
    // Empty slots and the selected slot are skipped; the hero standing there is about to be
    // replaced, so sharing its base hero is no conflict.
    if (other.nHeroId > 0 && row * MAX_HERO_LENGTH + s != m_room.m_nSelectedPosition &&
        other.nBaseHeroId == hero.nBaseHeroId) {
      mark = Localization::Get("ALERT_TEAM_HERO_DUPLICATE");
      return true;
    }
  }
  // The selected hero's cost is given back first. With a limit of 40, a row at 38 and a selected
  // hero costing 6, there is room for 40 - 38 + 6 = 8, so a hero of cost 8 fits and one of 9 is
  // dimmed.
  if (hero.nCost >
      GuildWarWaitingRoom::CostLimit() - m_team.m_nCost[row] + (selected.nHeroId > 0 ? selected.nCost : 0)) {
    mark = Localization::Get("ALERT_TEAM_COST_OVER");
    return true;
  }
  if (hero.isRentTimeover) {
    mark = Localization::Get("ALERT_EXPIRE");
    return true;
  }
  return false;
}

void GuildWarHeroPicker::ShowInven(bool reset) {
  // With no slot selected, the cost line falls back to row 0.
  const int row = m_room.m_nSelectedPosition >= 0 ? m_room.m_nSelectedPosition / MAX_HERO_LENGTH : 0;
  // The attack rows share card 0, and each later row uses the card two places before its own
  // number, so row 4 would use card 2. The 2 is a literal and does not follow MAX_ATK_TEAM_LENGTH.
  const GuildWarTeamInfo* card = row < MAX_ATK_TEAM_LENGTH ? m_team.i_objAttackTeamList[0]
                                                           : m_team.i_objAttackTeamList[row - 2];
  i_labelInvenCost->SetText(Format("{0}/{1}", m_team.m_nCost[row], card->GetTeamCost()));
  Show(i_objInven.Get(), true);
  // The same vector is refilled in place, so the pointer held by existing cells still holds, but
  // their row numbers are out of date until SetDataList hands out new ones.
  m_invenRows.clear();
  for (const auto& entry : Account().heroList) {
    HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(entry.second);
    if (!SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), record)) continue;
    m_invenRows.push_back(std::move(record));
  }
  // The key comes from the stored settings but the order from the shared filter, so both must be
  // up to date before the sort.
  const std::string key = StoredSortKey();
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(m_invenRows, key, SharedSortFilter::Filter().orderType,
                                               [](const HeroInfo& h) { return &h; });
  i_labelSortValue->SetText(Localization::Get(key));
  // The picker lives as long as its room: the cells read its rows through the room's life.
  GuildWarWaitingRoom* room = &m_room;
  const std::vector<HeroInfo>* rows = &m_invenRows;
  i_objInvenGrid->SetDataList([room, rows](GameObject& parent) { return GuildWarPickCell::Make(parent, room, rows); },
                              Indices(m_invenRows.size()), "SetInfo", reset);
}

void GuildWarHeroPicker::OnClickSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Ref<GuildWarWaitingRoom> self(&m_room);
  PopupUI::Instance().ShowSortPopupWithFilter(
      &m_room.gameObject(), "", StoredSortKey(),
      static_cast<int>(SortingExtension::GetSortOrderDefaultDescending(kSortOrderKey)), SortKeys(), kSortFilterGroups,
      [self] {
        // The popup's choice is read from the shared filter when the callback runs; if no key is
        // set there, the default one is used.
        const SortingFilter& f = SharedSortFilter::Filter();
        if (GuildWarWaitingRoom* r = self.Get())
          r->OnChangeSortValue(f.sortingKey.value_or(kDefaultSortKey), static_cast<int>(f.orderType));
      });
}

// Everything is written before the refresh, because ShowInven reads the key and the order back
// from where they are stored. A hidden picker is not rebuilt and takes up the new sort the next
// time it is shown.
void GuildWarHeroPicker::OnChangeSortValue(const std::string& key, int order) {
  StoredSettings::Current().SetString(kSortKey, key);
  StoredSettings::Current().SetInt(kSortOrderKey, order);
  SharedSortFilter::Filter().orderType = static_cast<tavrik::SortingOrderTypes>(order);
  if (Shown(i_objInven.Get())) ShowInven(true);
}

std::string GuildWarHeroPicker::sortLabelText() const { return i_labelSortValue->text(); }

void GuildWarHeroPicker::OnClickInvenCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // Both flags are cleared along with the picker, so the room does not stay in selection mode;
  // m_nSelectedPosition is left unchanged.
  m_room.m_bInvenSelect = false;
  m_room.m_isSelectMode = false;
  Show(i_objInven.Get(), false);
}

}  // namespace guild
