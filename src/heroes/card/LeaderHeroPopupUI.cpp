/*
 * Runs the popup where the player picks the hero that represents the account. Awake builds the
 * widgets, and Show resets the state from the account data when the popup opens. ShowInven filters
 * and sorts the owned heroes into m_invenList, and the grid's rows point into those records, so
 * records and rows have to be rebuilt together. A tapped cell comes back through OnSelectHero,
 * which only changes the pending choice; OnClickOK sends it, and SuccessSetLeader informs the
 * opener and closes. A new sort arrives in OnChangeSortValue, which stores it and rebuilds the
 * list.
 */
#include "heroes/card/LeaderHeroPopupUI.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/input/Input.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "heroes/cell/HeroButtonScript.h"
#include "net/CWWWConnect.h"
#include "net/commands/HeroCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

namespace {
// The player's saved sort lives under these names, so changing one makes the stored choice fall
// back to its default.
constexpr const char* kSortKey = "main_hero_sort";
constexpr const char* kSortOrder = "main_hero_sort_order";
}  // namespace

// Callers find these methods by their strings: a main-mode cell sends OnSelectHero, the server
// call answers with SuccessSetLeader, and Update sends Hide. A renamed method needs its callers'
// strings changed too.
void LeaderHeroPopupUI::Bind(engine::ClassBinder<LeaderHeroPopupUI>& b) {
  b.Method("OnSelectHero", &LeaderHeroPopupUI::OnSelectHero);
  b.Method("OnClickOK", &LeaderHeroPopupUI::OnClickOK);
  b.Method("OnClickSort", &LeaderHeroPopupUI::OnClickSort);
  b.Method("OnClickNickNameChange", &LeaderHeroPopupUI::OnClickNickNameChange);
  b.Method("SuccessEditNickname", &LeaderHeroPopupUI::SuccessEditNickname);
  b.Method("SuccessSetLeader", &LeaderHeroPopupUI::SuccessSetLeader);
  b.Method("Hide", &LeaderHeroPopupUI::Hide);
}

void LeaderHeroPopupUI::Awake() {
  auto& settings = engine::StoredSettings::Current();
  // Defaults are written only when a key is missing, so a saved sort survives the next start.
  if (!settings.HasKey(kSortKey)) settings.SetString(kSortKey, "RARITY");
  if (!settings.HasKey(kSortOrder)) settings.SetInt(kSortOrder, 0);

  auto* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  auto* blocker = layerui::MakeSprite("Blocker", page, {0, 0, 0}, 2560, 2560, "leader_blocker", Color{0, 0, 0, 0.6f},
                                      0);
  // The blocker is larger than the window and takes touches, which keeps taps beside the window
  // from reaching the screen below.
  blocker->SetTouchable(true);
  layerui::MakeSprite("Window", page, {0, 0, 0}, 660, 1060, "leader_window", Color{0.35f, 0.35f, 0.45f, 1}, 1);
  layerui::MakeLabel("Title", page, {0, 490, 0}, 600, 40, 30, 3)->SetText(Localization::Get("LEADER_HERO_TITLE"));
  i_spriteGuide = layerui::MakeSprite("Guide", page, {-220, 360, 0}, 118, 118, "team_thumb_none", Color::White(), 3);
  i_spriteIcon = layerui::MakeSprite("Icon", page, {-225, 360, 0}, 100, 100, "", Color::White(), 4);
  i_spriteUnitType = layerui::MakeSprite("UnitType", page, {-268, 405, 0}, 24, 24, "", Color::White(), 5);
  // The seven stars run from x = -265 to x = -175 and so are centred on -220, the middle of the
  // guide ring above them.
  for (int i = 0; i < 7; ++i)
    i_spriteRarity.push_back(layerui::MakeSprite("Star", page, {-265.0f + 15.0f * static_cast<float>(i), 318, 0}, 14,
                                                 14, "team_thumb_star_gold", Color::White(), 6));
  i_labelSkinCount = layerui::MakeLabel("SkinCount", page, {-180, 318, 0}, 30, 16, 12, 6);
  i_labelDesc = layerui::MakeLabel("Desc", page, {-220, 280, 0}, 140, 24, 20, 5);
  i_labelUserName = layerui::MakeLabel("UserName", page, {80, 400, 0}, 360, 32, 26, 3);
  i_labelLevel = layerui::MakeLabel("Level", page, {80, 360, 0}, 360, 28, 22, 3);
  i_labelUserExp = layerui::MakeLabel("Exp", page, {80, 320, 0}, 360, 24, 20, 4);
  auto* bar = layerui::MakeSprite("ExpBar", page, {80, 290, 0}, 360, 14, "bar_exp", Color{0.3f, 0.7f, 1, 1}, 3);
  i_sliderExp = bar->gameObject().AddComponent<engine::ui::ProgressBar>();
  i_sliderExp->SetForeground(bar);
  i_spritePotential = layerui::MakeSprite("Potential", page, {-180, 405, 0}, 24, 24, "", Color::White(), 5);
  layerui::MakeButton("NickName", page, {200, 440, 0}, 180, 44, Localization::Get("LEADER_HERO_NICKNAME"),
                      [this] { OnClickNickNameChange(); });
  layerui::MakeButton("Sort", page, {230, 230, 0}, 140, 44, Localization::Get("LEADER_HERO_SORT"),
                      [this] { OnClickSort(); });
  i_labelSortValue = layerui::MakeLabel("SortValue", page, {60, 230, 0}, 180, 26, 20, 3);
  // The list: a recycling grid in a scroll view on a clipping panel; its first line sits at
  // the window's top edge.
  i_objInvenGrid = UIReuseableGrid::MakeInScrollView(*page, "InvenScroll", "InvenGrid",
                                                     {{0, -110, 0},
                                                      kListWidth,
                                                      kListHeight,
                                                      2,
                                                      {-kCellWidth, kListHeight / 2 - kCellHeight / 2, 0},
                                                      3,
                                                      kCellWidth,
                                                      kCellHeight},
                                                     &i_scroll);
  // The lambda keeps its own shared reference to the row list, and the cells it makes read from
  // that same object. ShowInven must therefore refill m_rows in place; pointing m_rows at a new
  // list would leave the cells with the old rows.
  m_objPrefabHeroButton = [rows = std::shared_ptr<const CellRowList>(m_rows)](GameObject& parent) {
    return HeroButtonScript::MakeListCell(parent, rows);
  };
  layerui::MakeButton("OK", page, {150, -470, 0}, 200, 70, Localization::Get("BASIC_OK"), [this] { OnClickOK(); });
  layerui::MakeButton("Close", page, {-150, -470, 0}, 200, 70, Localization::Get("BASIC_CLOSE"), [this] { Hide(); });
}

// A call while the popup is already open is ignored, so it neither drops a pending choice nor
// changes the object that gets the messages.
void LeaderHeroPopupUI::Show(GameObject* parent) {
  if (IsVisible()) return;
  // Hide undoes these three calls; a step added here needs its counterpart there.
  EnableCollision(false);
  ShowCamera(true);
  gameObject().SetActive(true);
  // Every filter flag is set again each time the popup opens; the stored order stays.
  SharedSortFilter::ResetFilter(
      static_cast<tavrik::SortingOrderTypes>(engine::StoredSettings::Current().GetInt(kSortOrder, 0)));
  m_objParent = parent;
  m_isChangeLeader = false;
  m_fBackDelay = -1.0f;
  // This is an inventory id, looked up among the owned heroes, and not the id of a hero design.
  m_nHeroId = CUserData::Instance().userInfoData.nRepresentativeHeroId;
  m_chosen.reset();
  if (const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(m_nHeroId)) {
    m_chosen = std::make_unique<HeroInfo>(CGameManager::Instance().GenerateHeroInfoData(*mine));
    Showinfo(*m_chosen);
  } else {
    // The account names no owned hero: the player block alone, no chosen hero.
    Showinfo(HeroInfo{});
  }
  ShowInven(true);
}

// Draws the player's block first and the hero after it. A hero whose nHeroId is 0 stands for no
// hero and ends the method early.
void LeaderHeroPopupUI::Showinfo(const HeroInfo& hero) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  i_labelLevel->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), u.nLevel));
  i_labelUserName->SetText(u.strName);
  const auto* cap = CGameManager::Instance().GameData().dicZLSetting.Find("MAX_LEVEL");
  // Without a MAX_LEVEL entry the cap is 0, so a player of level 1 or more is drawn as having
  // reached the maximum.
  const int maxLevel = cap ? *cap : 0;
  if (u.nLevel < maxLevel) {
    // Experience is stored as a running total. If the level starts at 1000, the next at 1500 and
    // the player has 1200, the label reads 200/500 and the bar stands at 0.4.
    const int now = CUtils::GetUserExpByLevel(u.nLevel);
    const int next = CUtils::GetUserExpByLevel(u.nLevel + 1);
    const int have = u.nExp - now, need = next - now;
    i_labelUserExp->SetText(Format("{0}/{1}", have, need));
    // If the next level needs no more than this one, a full bar is shown and the division by zero
    // is avoided.
    i_sliderExp->SetValue(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f);
  } else {
    i_labelUserExp->SetText(Localization::Get("BASIC_MAX"));
    i_sliderExp->SetValue(1.0f);
  }
  if (hero.nHeroId == 0) {
    i_spriteIcon->SetEnabled(false);
    i_labelDesc->SetText("");
    for (auto* s : i_spriteRarity) s->SetEnabled(false);
    return;
  }
  // Switched on again because an earlier call without a hero may have switched it off.
  i_spriteIcon->SetEnabled(true);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, hero.nDesignId, hero.nType);
  i_spriteIcon->SetMirror(true);
  i_spriteUnitType->SetEnabled(true);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(hero.nUnitType));
  i_spriteUnitType->MakePixelPerfect();
  if (i_spritePotential) i_spritePotential->SetSpriteName(CUtils::GetPotential(hero.nSubStat1));
  CUtils::SetStar(hero, i_spriteRarity, i_labelSkinCount);
  i_spriteGuide->SetEnabled(true);
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(hero.nProperty));
  i_labelDesc->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"),
                              CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel)));
}

void LeaderHeroPopupUI::ShowInven(bool) {
  // The grid scrolls back to its start on every rebuild, a pick's included.
  const SortingFilter& filter = SharedSortFilter::Filter();
  // The records go away here: no cell, shown or pooled, keeps pointing at one.
  for (HeroButtonScript* c : i_objInvenGrid->gameObject().GetComponentsInChildren<HeroButtonScript>(true))
    c->SetBlank();
  m_invenList.clear();
  for (const auto& [id, mine] : CUserData::Instance().userInfoData.heroList) {
    if (mine.nSubStat3 != 0) continue;  // rentals never stand for the account
    // The account keeps a short record of the hero; the filter, the sorting and the cells work on
    // the full HeroInfo generated from it.
    auto hero = std::make_unique<HeroInfo>(CGameManager::Instance().GenerateHeroInfoData(mine));
    if (SortingExtension::TestMatchSortFilter(&filter, *hero)) m_invenList.push_back(std::move(hero));
  }
  const std::string key = engine::StoredSettings::Current().GetString(kSortKey, "RARITY");
  // Sorting has to come before the rows are built, because a row's number is its hero's position
  // in m_invenList.
  tavrik::SortingUtils::SortHeroInfo<std::unique_ptr<HeroInfo>>(m_invenList, key, filter.orderType,
                                                                [](const std::unique_ptr<HeroInfo>& h) {
                                                                  return h.get();
                                                                });
  // Cleared and refilled in place, since the cells share this very object.
  m_rows->rows.clear();
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < m_invenList.size(); ++i) {
    // The order of these values is what HeroButtonScript::SetButtonMainMode reads: hero, sort key,
    // target object, id of the chosen hero. The cell with that id is marked as in use.
    m_rows->rows.emplace_back(m_invenList[i].get(), key, &gameObject(), m_nHeroId);
    numbers.emplace_back(static_cast<int>(i));
  }
  // The grid gets plain row numbers and the name of the setter; the shared row list supplies what
  // belongs to a number.
  i_objInvenGrid->SetDataList(m_objPrefabHeroButton, numbers, "SetButtonMainMode", true);
  i_labelSortValue->SetText(Localization::Get(key));
}

const std::vector<std::string>& LeaderHeroPopupUI::SortKeys() { return SortingExtension::HeroSortKeys(); }

void LeaderHeroPopupUI::OnClickSort() {
  const std::string key = SortingExtension::GetSortValueDefaultRarity(kSortKey);
  const auto order = SortingExtension::GetSortOrderDefaultDescending(kSortOrder);
  // The sort popup may outlive this one, so its callback holds a Ref and looks the component up
  // again instead of capturing this.
  engine::Ref<GameObject> self(&gameObject());
  PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", key, static_cast<int>(order), SortKeys(),
                                              GROUP_HERO_COMMON, [self] {
                                                GameObject* o = self.Get();
                                                if (auto* popup = o ? o->GetComponent<LeaderHeroPopupUI>() : nullptr)
                                                  popup->OnChangeSortValue(SharedSortFilter::Filter());
                                              });
}

// Stored before the rebuild because ShowInven reads the sort key back from the settings. A filter
// without a key falls back to RARITY.
void LeaderHeroPopupUI::OnChangeSortValue(const SortingFilter& filter) {
  SortingExtension::StoreSort(kSortKey, kSortOrder, filter.sortingKey.value_or("RARITY"), filter.orderType);
  ShowInven(true);
}

void LeaderHeroPopupUI::OnClickNickNameChange() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowNicknameEditPopup(&gameObject(), "SuccessEditNickname");
}

// Showinfo reads the name from the account data again. If the chosen id is no longer among the
// owned heroes, the earlier m_chosen stays as it is.
void LeaderHeroPopupUI::SuccessEditNickname() {
  if (GameObject* parent = m_objParent.Get()) parent->SendMessage("SetPlayerStat");
  // The pending choice stays shown, redrawn from the account's record of it.
  if (const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(m_nHeroId))
    m_chosen = std::make_unique<HeroInfo>(CGameManager::Instance().GenerateHeroInfoData(*mine));
  Showinfo(m_chosen ? *m_chosen : HeroInfo{});
}

// The value is the tapped cell's object. A value without an object, an object without the script
// or a cell without a hero is ignored.
void LeaderHeroPopupUI::OnSelectHero(const engine::Value& value) {
  GameObject* o = value.AsObject();
  HeroButtonScript* c = o ? o->GetComponent<HeroButtonScript>() : nullptr;
  if (!c || !c->hero()) return;
  m_isChangeLeader = true;
  m_nHeroId = c->hero()->nId;
  // The hero is copied before the list is rebuilt: ShowInven destroys the record that c->hero()
  // points to and blanks the cell.
  m_chosen = std::make_unique<HeroInfo>(*c->hero());
  Showinfo(*m_chosen);
  ShowInven(false);
}

// Without a new pick there is nothing to send, so OK only closes. Otherwise the popup stays open
// until SuccessSetLeader is called.
void LeaderHeroPopupUI::OnClickOK() {
  if (!m_isChangeLeader) {
    Hide();
    return;
  }
  CWWWConnect::Instance().Connect(net::hero::SetLeaderText(m_nHeroId), &gameObject(), "SuccessSetLeader", "");
}

void LeaderHeroPopupUI::SuccessSetLeader(const engine::Value&) {
  if (GameObject* parent = m_objParent.Get()) parent->SendMessage("SetRepresentativeHero");
  Hide();
}

// The guard keeps a second Hide, for instance from the close button during the back key's delay,
// from running the steps twice.
void LeaderHeroPopupUI::Hide() {
  if (!IsVisible()) return;
  EnableCollision(true);
  ShowCamera(false);
  gameObject().SetActive(false);
  m_isChangeLeader = false;
  m_fBackDelay = -1.0f;
}

// The back key starts a delay of 0.1 seconds, and a negative value means none is running. With
// frames of 0.04 seconds the counter goes 0.06, 0.02, -0.02 and the popup hides on the third.
// Unscaled time keeps this going while the game's time is stopped.
void LeaderHeroPopupUI::Update() {
  if (m_fBackDelay >= 0.0f) {
    m_fBackDelay -= engine::Time::unscaledDeltaTime();
    if (m_fBackDelay < 0.0f) gameObject().SendMessage("Hide");
    return;
  }
  if (BackKeyIsMine()) m_fBackDelay = 0.1f;
}

std::vector<int> LeaderHeroPopupUI::listedIds() const {
  std::vector<int> ids;
  for (const auto& h : m_invenList) ids.push_back(h->nId);
  return ids;
}

HeroButtonScript* LeaderHeroPopupUI::cell(int index) const {
  GameObject* c = i_objInvenGrid ? i_objInvenGrid->ActiveCell(index) : nullptr;
  return c ? c->GetComponent<HeroButtonScript>() : nullptr;
}

}  // namespace heroes
