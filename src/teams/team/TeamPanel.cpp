/*
 * Builds and runs the lobby's team screen: a paged strip of hero slots on top, an inventory of
 * tabs and a grid below, and a summary of cost, power and leader skill between them. Make creates
 * the widgets once; on each opening OnActive runs SetTeamData, SetTeamList and SetTeam in that
 * order, since each reads what the one before it set. Team lists are edited in place in the
 * account, and m_isTeamListChange records that they still have to be sent by SaveGameSever. Paging
 * is driven by callbacks: an arrow or a drag moves the strip, SetTeamInfo takes over the new team,
 * and SetHideButton tidies the slots when the movement ends.
 */
#include "teams/team/TeamPanel.h"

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
#include "data/rules/SortingFilter.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "gameui/widgets/TeamCostAlert.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/slots/TeamHeroButton.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/TutorialBackup.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr const char* kArea = "team";
// Indexed by the numeric value of SelectTeam, and in both directions: ModeName casts a mode to an
// index, while OnChangeTeamValue turns a found index back into a mode. The order must therefore
// match the enum. The same strings serve as localization keys and as the keys of the mode popup.
constexpr const char* kModeNames[] = {"MAIN_NORMAL_MODE", "PVP_MODE", "INFINITY_MODE", "SANC_MODE"};
// This step and the next one decide which extra modes the picker offers; the normal mode is
// offered without a condition.
constexpr int kPvpTutorialStep = 20;
constexpr int kInfinityTutorialStep = 18;
constexpr float kStripY = 175.0f;
constexpr float kStripHeight = 200.0f;
// Above the strip's clipping panel (3) and the hero list's (4).
constexpr int kHelpPanelDepth = 5;

// A reference to the live account, so writes through it change the player's data directly.
UserInfo& Account() { return CUserData::Instance().userInfoData; }

// The owned hero of an inventory id as a record, or none for an id the account lacks.
std::optional<HeroInfo> OwnedRecord(int id) {
  // Id 0 marks an empty position in a team list, so it is answered without a lookup.
  if (id == 0) return std::nullopt;
  const MyHeroInfo* mine = Account().heroList.Find(id);
  if (!mine) return std::nullopt;
  return CGameManager::Instance().GenerateHeroInfoData(*mine);
}

const char* ModeName(TeamPanel::SelectTeam mode) { return kModeNames[static_cast<int>(mode)]; }

// Accepts null, so callers need not check whether a widget exists.
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// Registers the methods that are reached by their string names. Make wires both dim covers to
// "OnClickDim" in this way, so a renamed method needs its string changed here and wherever it is
// used.
void TeamPanel::Bind(ClassBinder<TeamPanel>& b) {
  using T = TeamPanel;
  b.Method("SellTutorial", &T::SellTutorial);
  b.Method("DoSellTutorial", &T::DoSellTutorial);
  b.Method("ShowTeamMode", &T::ShowTeamMode);
  b.Method("OnSelectHero", &T::OnSelectHero);
  b.Method("OnClickLeaderHero", &T::OnClickLeaderHero);
  b.Method("RefreshTeamHero", &T::RefreshTeamHero);
  b.Method("OnClickPrevHero", &T::OnClickPrevHero);
  b.Method("OnClickNextHero", &T::OnClickNextHero);
  b.Method("SetVSModeTarget", &T::SetVSModeTarget);
  b.Method("ShowInven", &T::ShowInven);
  b.Method("SuccessInventoryPlus", &T::SuccessInventoryPlus);
  b.Method("RefreshCollection", &T::RefreshCollection);
  b.Method("SetReOpenPage", &T::SetReOpenPage);
  // The hero cells and the hero card pass the cell (or card) object that shows the hero.
  b.Method("JoinSelectPosition", &T::ByCell<&T::JoinSelectPosition>);
  b.Method("JoinTeam", &T::ByCell<&T::JoinTeam>);
  b.Method("ReleaseTeam", &T::ByCell<&T::ReleaseTeam>);
  b.Method("ChangeHeroMode", &T::ByCell<&T::ChangeHeroMode>);
  b.Method("ShowVSMode", &T::ByCell<&T::ShowVSMode>);
  b.Method("OnChangeTeamValue", &T::OnChangeTeamValue);
  b.Method("OnClickDim", &T::OnClickDim);
  b.Method("Sell", &T::ByCell<&T::Sell>);
  b.Method("SuccessSell", &T::SuccessSell);
  b.Method("SuccessSellItem", &T::SuccessSellItem);
  b.Method("SuccessSellPack", &T::SuccessSellPack);
  b.Method("SuccessOpenItem", &T::SuccessOpenItem);
  b.Method("SuccessOpenBounty", &T::SuccessOpenBounty);
  b.Method("SuccessSellHeroMulti", &T::SuccessSellHeroMulti);
  b.Method("SuccessSellMulti", &T::SuccessSellMulti);
  b.Method("SuccessSellWeapons", &T::SuccessSellWeapons);
  b.Method("ErrorSell", &T::ErrorSell);
  b.Method("SuccessSaveTeam", &T::SuccessSaveTeam);
  b.Method("ErrorSaveTeam", &T::ErrorSaveTeam);
  b.Method("ReOpenItem", &T::ReOpenItem);
}

// --- Building ---

GameObject* TeamPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::TEAM), &parent);
  AddSlideTweens(*panel);
  auto* p = panel->AddComponent<TeamPanel>();
  // The button handlers keep this reference instead of a raw pointer and look the component up
  // again at each click, so a click that arrives after the panel is gone does nothing.
  Ref<GameObject> self(panel);
  auto call = [self](void (TeamPanel::*fn)()) {
    return [self, fn] {
      if (GameObject* o = self.Get())
        if (auto* t = o->GetComponent<TeamPanel>()) (t->*fn)();
    };
  };
  layerui::MakeSprite("BG", panel, {0, -40, 0}, 710, 940, "team_bg", Color::FromBytes(0x20, 0x26, 0x30), 10);

  // Title row: back, the mode picker with the mode's name, the help and team-info buttons.
  layerui::MakeButton("Back", panel, {-300, 400, 0}, 90, 50, "<", call(&TeamPanel::OnClickBack), nullptr, 14);
  layerui::MakeButton("TeamMode", panel, {-110, 400, 0}, 260, 50, "", call(&TeamPanel::OnClickTeamPopup),
                      &p->i_labelTeamValue, 14);
  // The help button sits on the strip's top edge; its place follows the slot set. Its own panel
  // lies above the strip's (and the hero list's), so the first slot's frame does not hide it.
  GameObject* stripTop = GameObject::Create("StripTop", panel);
  stripTop->transform().SetLocalPosition({0, kStripY, 0});
  stripTop->AddComponent<engine::ui::Panel>()->SetDepth(kHelpPanelDepth);
  p->i_objHelpButton = &layerui::MakeButton(
                            "Help", stripTop, {-240, 94, 0}, 50, 44, "?", [] {}, nullptr, 24)
                            ->gameObject();
  layerui::MakeButton("TeamInfo", panel, {290, 400, 0}, 110, 50, "i", call(&TeamPanel::OnClickTeamInfoPopup), nullptr,
                      14);
  // The shown team's summary and its flashes.
  // The cost stands left-aligned after its caption, so a long one ("120/200") grows to the right.
  p->i_labelCurrentCost = layerui::MakeLabel("Cost", panel, {166, 400, 0}, 140, 40, 28, 12);
  p->i_labelCurrentCost->SetAlignment(engine::ui::TextAlign::Left);
  p->i_labelCurrentTeamPower = layerui::MakeLabel("Power", panel, {-200, 345, 0}, 260, 36, 26, 12,
                                                  Color::FromBytes(0xff, 0xe0, 0x60));
  // The words before the team's cost against the account's limit and its power.
  const Color caption = Color::FromBytes(0xa8, 0xb4, 0xc8);
  engine::ui::Label* costCaption = layerui::MakeLabel("CostCaption", panel, {46, 400, 0}, 76, 40, 16, 12, caption);
  costCaption->SetAlignment(engine::ui::TextAlign::Right);
  costCaption->SetText(Localization::Get("COST"));
  layerui::MakeLabel("PowerCaption", panel, {-298, 345, 0}, 70, 36, 16, 12, caption)
      ->SetText(Localization::Get("POWER"));
  p->i_labelLeaderSkillTitle = layerui::MakeLabel("LeaderSkill", panel, {110, 345, 0}, 460, 60, 18, 12);
  // Each flash fades from 0.8 to 0 and is left disabled on an inactive sprite, so nothing shows
  // until Flash activates it, rewinds it and plays it.
  auto flash = [panel](const char* name, Vec3 pos, int w) {
    auto* s = layerui::MakeSprite(name, panel, pos, w, 40, "team_flash", Color{1, 1, 0.6f, 1}, 13);
    auto* t = TweenAlpha::Begin(&s->gameObject(), 0.5f, 0.0f);
    t->from = 0.8f;
    t->to = 0.0f;
    t->SetEnabled(false);
    s->gameObject().SetActive(false);
    return t;
  };
  p->i_tweenBuffActive = flash("BuffFlash", {110, 345, 0}, 460);
  p->i_tweenCostActive = flash("CostFlash", {120, 400, 0}, 160);
  p->i_tweenPowerActive = flash("PowerFlash", {-200, 345, 0}, 260);
  // The cost-over banner runs in the gap between the power row and the help button above the
  // strip (its 36 units end where the button begins), so the scrolling strips never hide the
  // button or take the place of its tap.
  p->i_AlertCost = TeamCostAlert::Make(*panel, {0, kStripY + 134, 0});

  // The strip: a horizontal scroll view on a clipping panel; pages one screen width apart.
  GameObject* view = GameObject::Create("TeamScroll", panel);
  view->transform().SetLocalPosition({0, kStripY, 0});
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 640, kStripHeight);
  clip->SetDepth(3);
  p->scroll = view->AddComponent<ScrollView>();
  p->scroll->movement = Movement::Horizontal;
  p->scroll->restrictWithinPanel = false;
  p->scroll->countHiddenChildren = true;
  // Builds one complete set of pages. The page names "1", "2" and so on are data: SetTeamInfo
  // parses them to learn which team was centred. Buttons are appended page after page, which is
  // the flat order Slot relies on: with four positions, team 2 position 3 is index 4 + 2 = 6.
  auto buildSet = [&](Slots& set, int teams, int positions, const char* centreName) {
    GameObject* centreObject = GameObject::Create(centreName, view);
    set.center = centreObject->AddComponent<engine::ui::CenterOnChild>();
    set.center->springStrength = kPageSpring;
    for (int t = 0; t < teams; ++t) {
      GameObject* page = GameObject::Create(std::to_string(t + 1), centreObject);
      page->transform().SetLocalPosition({kPageWidth * static_cast<float>(t), 0, 0});
      set.pages.push_back(page);
      const float gap = positions == 4 ? 150.0f : 124.0f;
      for (int q = 0; q < positions; ++q) {
        // Centres the row on the page: four slots 150 apart stand at -225, -75, 75 and 225, and
        // five slots 124 apart run from -248 to 248.
        const float x = gap * (static_cast<float>(q) - static_cast<float>(positions - 1) / 2.0f);
        set.buttons.push_back(TeamHeroButton::Make(*page, "Slot", {x, 0, 0}));
      }
    }
    return centreObject;
  };
  // The normal mode uses the set of five teams with four positions; the other three modes share
  // the set of three teams with five positions. A mode with more teams or positions than its set
  // would run out of slots.
  p->m_center4Object = buildSet(p->m_slots4, 5, 4, "Center4");
  p->m_center5Object = buildSet(p->m_slots5, 3, 5, "Center5");
  // The pages' centring: the view's centre is the clip offset, which the pages share.
  p->i_objLeftArrow = layerui::MakeButton("Left", panel, {-330, kStripY, 0}, 50, 90, "<",
                                          call(&TeamPanel::OnClickLeftButton), nullptr, 15);
  p->i_objRightArrow = layerui::MakeButton("Right", panel, {330, kStripY, 0}, 50, 90, ">",
                                           call(&TeamPanel::OnClickRightButton), nullptr, 15);
  p->i_tabelTeamIcon = GameObject::Create("TeamIcons", panel);
  p->i_tabelTeamIcon->transform().SetLocalPosition({0, 62, 0});
  // Five dots cover the mode with the most teams; SetCurrentTeamInfo hides the surplus and spaces
  // out the rest.
  for (int k = 0; k < 5; ++k)
    p->i_spriteTeamIcons.push_back(layerui::MakeSprite("Dot", p->i_tabelTeamIcon, {0, 0, 0}, 16, 16, "00_indi_point_a",
                                                       Color::White(), 12));
  p->i_objTopDim = &layerui::MakeSprite("TopDim", panel, {0, kStripY, 0}, 710, 240, "dim", Color{0, 0, 0, 0.45f}, 16)
                        ->gameObject();
  p->i_objTopDim->AddComponent<Button>()->AddOnClick(panel, "OnClickDim");

  // The inventory: five tabs, the sort button, the count, the grid.
  struct Tab {
    const char* name;
    const char* key;
    void (TeamPanel::*click)();
    Sprite* TeamPanel::*sprite;
  };
  // Each row ties a tab's object name and text key to its click handler and to the member that
  // keeps its sprite, so one loop builds all the tabs. The tabs stand 140 apart, from -280 to 280.
  const Tab tabs[] = {
      {"TabHeroes", "INVEN_TAB_HEROES", &TeamPanel::OnClickShowHeroes, &TeamPanel::i_spriteSortHeroes},
      {"TabItems", "INVEN_TAB_ITEMS", &TeamPanel::OnClickShowItems, &TeamPanel::i_spriteSortItems},
      {"TabOptionCards", "INVEN_TAB_OPTION_CARDS", &TeamPanel::OnClickShowOptionCards,
       &TeamPanel::i_spriteSortOptionCards},
      {"TabWeapons", "INVEN_TAB_WEAPON", &TeamPanel::OnClickShowWeapons, &TeamPanel::i_spriteSortWeapons},
      {"TabPotential", "INVEN_TAB_POTENTIAL", &TeamPanel::OnClickShowPotential, &TeamPanel::i_spriteSortPotential},
  };
  for (int k = 0; k < 5; ++k) {
    Button* b = layerui::MakeButton(tabs[k].name, panel, {-280.0f + 140.0f * static_cast<float>(k), 15, 0}, 134, 48,
                                    Localization::Get(tabs[k].key), call(tabs[k].click), nullptr, 14);
    p->*(tabs[k].sprite) = b->gameObject().GetComponent<Sprite>();
  }
  // The mark hangs on the weapon tab's sprite, which the loop above has just stored, so it has to
  // be made after the loop.
  p->i_objWeaponNotify = &layerui::MakeSprite("notify", &p->i_spriteSortWeapons->gameObject(), {56, 18, 0}, 16, 16,
                                              "icon_new", Color{1, 0.2f, 0.2f, 1}, 17)
                              ->gameObject();
  p->i_objInvenCount = GameObject::Create("InvenCount", panel);
  p->i_objInvenCount->transform().SetLocalPosition({-200, -35, 0});
  p->i_labelInvenCount = layerui::MakeLabel("Label", p->i_objInvenCount, {0, 0, 0}, 300, 32, 22, 12);
  layerui::MakeButton("InvenPlus", panel, {-30, -35, 0}, 44, 40, "+", call(&TeamPanel::OnClickInventoryPlus), nullptr,
                      14);
  p->i_buttonSort = layerui::MakeButton("Sort", panel, {230, -35, 0}, 200, 44, "", call(&TeamPanel::OnClickSortPopup),
                                        &p->i_labelSortValue, 14);
  p->i_objInvenGrid = UIReuseableGrid::MakeInScrollView(*panel, "InvenScroll", "InvenGrid",
                                                        {{0, -273, 0}, 700, 356, 4, {-280, 178 - 80, 0}, 5, 140, 160});
  p->noWeaponObject = GameObject::Create("NoWeapon", panel);
  p->noWeaponObject->transform().SetLocalPosition({0, -250, 0});
  p->i_labelNoWeapon = layerui::MakeLabel("Label", p->noWeaponObject, {0, 0, 0}, 600, 40, 24, 14);
  p->noWeaponObject->SetActive(false);
  p->i_objBottomDim = &layerui::MakeSprite("BottomDim", panel, {0, -250, 0}, 710, 540, "dim", Color{0, 0, 0, 0.45f}, 18)
                           ->gameObject();
  p->i_objBottomDim->AddComponent<Button>()->AddOnClick(panel, "OnClickDim");
  p->i_objMultiSel = GameObject::Create("MultiSel", panel);
  // Under the grid's window and above the lobby's bottom menu.
  p->i_objMultiSel->transform().SetLocalPosition({240, -482, 0});
  p->i_buttonMultiSell = layerui::MakeButton("MultiSell", p->i_objMultiSel, {0, 0, 0}, 200, 50, "",
                                             call(&TeamPanel::OnClickMultiSellMode), &p->i_labelSell, 19);
  // The multi-sell mode of the inventory: the installed overlay, else an empty object.
  p->i_objTeamSellMode = SellModeMaker() ? SellModeMaker()(*panel) : GameObject::Create("TeamSellMode", panel);
  p->i_objTeamSellMode->SetActive(false);
  Show(p->i_objTopDim, false);
  Show(p->i_objBottomDim, false);
  p->WriteStoredDefaults();
  panel->SetActive(false);
  return panel;
}

// Fills in missing settings only, so a player's stored choice survives. The exception is the hero
// order: during the tutorial it is set to 1 whenever the panel is built, and as that comes before
// the missing-key check, the default of 0 does not replace it.
void TeamPanel::WriteStoredDefaults() {
  StoredSettings& s = StoredSettings::Current();
  if (!s.HasKey("inven_sort")) s.SetString("inven_sort", "RARITY");
  if (Account().isTutorial) s.SetInt(kSORTING_ORDER_HERO_KEY, 1);
  if (!s.HasKey(kSORTING_ORDER_HERO_KEY)) s.SetInt(kSORTING_ORDER_HERO_KEY, 0);
  if (!s.HasKey("optioncard_sort")) s.SetString("optioncard_sort", "RARITY");
  if (!s.HasKey(kSORTING_OPTIONCARD_ORDER)) {
    s.SetInt(kSORTING_OPTIONCARD_ORDER, 0);
    // Runs only when the key was missing, which keeps the shared filter in step with the default
    // just stored.
    SharedSortFilter::Filter().orderType = tavrik::SortingOrderTypes::DESCENDING;
  }
  if (!s.HasKey(kSORTING_WEAPON_ORDER)) s.SetInt(kSORTING_WEAPON_ORDER, 0);
}

// --- Life cycle ---

void TeamPanel::OnEnable() {
  // The load comes first, while the two saved-filter keys still exist; afterwards they are gone
  // until something writes them again.
  LoadHeroSortFilter();
  StoredSettings::Current().DeleteKey(kSORTING_FILTER_SAVE_HERO);
  StoredSettings::Current().DeleteKey(kSORTING_FILTER_SAVE_OPTIONCARD);
}

// Hiding the screen is one of the two moments at which edited lists are sent; the other is a
// change of mode in OnChangeTeamValue.
void TeamPanel::OnDisable() {
  if (m_isTeamListChange) SaveGameSever();
}

// Opening starts in the normal mode whatever was shown last. A mode asked for by ShowTeamMode is
// applied at the end, on top of the finished normal build, through the same path as a choice in
// the picker.
void TeamPanel::OnActive() {
  m_strInvenSelected = "HEROES";
  // Runs before SetTeamData, so it still works on the slots and the team number of the previous
  // visit. On the first opening there are no slots yet and the loop does nothing.
  SetHideButton();
  Show(i_objTopDim, false);
  Show(i_objBottomDim, false);
  m_selectTeam = SelectTeam::MAIN_NORMAL_MODE;
  SetTeamData();
  // Cleared before the build, so a list the duplicate pass mends is saved when the screen goes.
  m_isTeamListChange = false;
  SetTeamList(true);
  Show(i_objMultiSel, CUtils::CheckUserLevel(4, false));
  ActiveHeroSelectMode(false);
  BeginEntrance();
  SetTeam(m_nCurrentTeam);
  if (!m_pendingMode.empty()) {
    // The request is taken out and the member cleared before the switch, so it counts for one
    // opening only. The explicit clear is needed because a moved-from string has no specified
    // content.
    const std::string mode = std::move(m_pendingMode);
    m_pendingMode.clear();
    OnChangeTeamValue(mode);
  }
}

// Centres the current page again and refreshes the dots, arrows and slots once the entrance is
// over.
void TeamPanel::OnEntranceFinished() { SetTeam(m_nCurrentTeam); }

void TeamPanel::OnClose() { SetHideButton(); }

void TeamPanel::SellTutorial() {
  m_isSellTutorial = true;
  OnActive();
}

// Stores the name instead of applying it, because OnActive first resets the mode to normal. An
// unknown name is logged by OnChangeTeamValue and leaves the screen in the normal mode.
void TeamPanel::ShowTeamMode(const std::string& modeName) {
  m_pendingMode = modeName;
  OnActive();
}

// Cancels a choice in progress the same way a tap on the dim cover does. It returns true if there
// was something to cancel, and false if the caller may go on closing.
bool TeamPanel::CloseInnerPopup() {
  if (!Choosing()) return false;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  OnClickDim();
  return true;
}

// True in three states: the multi-sell overlay is open, a hero is being placed, or the VS mode is
// on.
bool TeamPanel::Choosing() const {
  return (i_objTeamSellMode && i_objTeamSellMode->activeSelf()) || m_isSelectMode || m_isVSMode;
}

void TeamPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

void TeamPanel::RefreshHeader() {
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

// --- Team lists ---

int TeamPanel::SelectTeamCurrentId(SelectTeam mode) {
  // Returns a team id, not a page number. The infinity mode has the single team 8, so it has no
  // stored choice, and SaveCurrentTeam stores nothing for it.
  const UserInfo& u = Account();
  switch (mode) {
    case SelectTeam::MAIN_NORMAL_MODE: return u.nCurrentTeam;
    case SelectTeam::PVP_MODE: return u.nCurrentPVPTeam;
    case SelectTeam::INFINITY_MODE: return 8;
    case SelectTeam::SANC_MODE: return u.nCurrentSancTeam;
  }
  return 0;
}

// Returns a reference into the account, so a change to the result is a change to the player's
// team. The padding depends on m_nMaxHeroLength, which SetTeamData must have set for the mode; a
// list longer than that is not cut.
std::vector<int>& TeamPanel::TeamListOf(int teamId) {
  UserInfo& u = Account();
  std::vector<int>* list = nullptr;
  switch (teamId) {
    case 1: list = &u.nHeroTeamList_1; break;
    case 2: list = &u.nHeroTeamList_2; break;
    case 3: list = &u.nHeroTeamList_3; break;
    case 4: list = &u.nHeroTeamList_4; break;
    case 5: list = &u.nHeroTeamList_5; break;
    case 8: list = &u.nHeroInfinityTeamList; break;
    case 9: list = &u.nHeroPVPTeamList; break;
    case 10: list = &u.nHeroPVPTeamList_2; break;
    case 11: list = &u.nHeroPVPTeamList_3; break;
    case 16: list = &u.nHeroSancTeamList; break;
    case 17: list = &u.nHeroSancTeamList_2; break;
    case 18: list = &u.nHeroSancTeamList_3; break;
    default: break;
  }
  if (list) {
    // A list shorter than the mode's positions is read as padded with empty positions.
    if (static_cast<int>(list->size()) < m_nMaxHeroLength) list->resize(m_nMaxHeroLength, 0);
    return *list;
  }
  // An id without a list gets a scratch team of empty positions. It is refilled on each such call,
  // so whatever was written to it is lost.
  m_blankTeam.assign(m_nMaxHeroLength, 0);
  return m_blankTeam;
}

// Also repairs m_nCurrentTeam: a number outside the mode's teams becomes 1. Before a mode is set
// up there are no ids, and id 0 leads to the blank team.
std::vector<int>& TeamPanel::GetCurrentTeam() {
  if (m_nCurrentTeam > static_cast<int>(m_nTeamIdList.size()) || m_nCurrentTeam < 1) m_nCurrentTeam = 1;
  return TeamListOf(m_nTeamIdList.empty() ? 0 : m_nTeamIdList[m_nCurrentTeam - 1]);
}

// Returns a copy, so callers cannot edit the account through it. The cast is there because the
// lookup may correct the team number or pad the list.
std::vector<int> TeamPanel::CurrentTeam() const { return const_cast<TeamPanel*>(this)->GetCurrentTeam(); }

int TeamPanel::CurrentCost() const { return const_cast<TeamPanel*>(this)->GetCurrentCost(false); }

// Returns the cost still free, not the cost spent, and goes below zero when the team is over the
// limit. With a limit of 100 and heroes of 30, 20 and 25 it gives 25. In change mode the dearest
// hero is added back, 25 + 30 = 55, the most room that replacing one hero can give.
int TeamPanel::GetCurrentCost(bool isChangeMode) {
  int free = Account().nCost;
  int largest = 0;
  for (int id : GetCurrentTeam()) {
    const auto record = OwnedRecord(id);
    if (!record) continue;  // an empty position or a hero the account does not own costs nothing
    free -= record->nCost;
    largest = std::max(largest, record->nCost);
  }
  return isChangeMode ? free + largest : free;
}

// Positions count from 1 and 0 means the hero is not in the team. If an id occurs more than once
// the last position wins, so asking for id 0 gives the last empty position.
int TeamPanel::GetCurrentPosition(int inventoryId) {
  const std::vector<int>& team = GetCurrentTeam();
  int position = 0;
  for (std::size_t k = 0; k < team.size(); ++k)
    if (team[k] == inventoryId) position = static_cast<int>(k) + 1;
  return position;
}

// Team and position both count from 1. With five positions, team 2 position 1 is index 5. The
// position is checked separately, because a too large one would otherwise land in the next team's
// slots.
TeamHeroButton* TeamPanel::Slot(int t, int p) const {
  const int i = (t - 1) * m_nMaxHeroLength + (p - 1);
  return t >= 1 && p >= 1 && p <= m_nMaxHeroLength && i < static_cast<int>(i_heroButtons.size()) ? i_heroButtons[i]
                                                                                                 : nullptr;
}

// Uses the same indexing as Slot. Out of range it returns a shared blank record, so callers can
// test the ids for 0 without checking bounds first.
const HeroInfo& TeamPanel::RecordAt(int t, int p) const {
  static const HeroInfo blank;
  const int i = (t - 1) * m_nMaxHeroLength + (p - 1);
  return t >= 1 && p >= 1 && p <= m_nMaxHeroLength && i < static_cast<int>(m_heroInfos.size()) ? m_heroInfos[i] : blank;
}

// --- Mode set-up and strip build ---

void TeamPanel::SetTeamData() {
  // Points the working members at one of the two prebuilt sets and takes over the mode's team ids
  // and sizes. Slot, RecordAt and TeamListOf all calculate with these sizes, so this has to run
  // before lists are read for a new mode.
  const int mode = static_cast<int>(m_selectTeam);
  // A value outside the enum falls back to the normal mode; otherwise it would match no case below
  // and index past the end of kModeNames.
  if (mode < 0 || mode > 3) m_selectTeam = SelectTeam::MAIN_NORMAL_MODE;
  const UserInfo& u = Account();
  switch (m_selectTeam) {
    case SelectTeam::MAIN_NORMAL_MODE: m_nTeamIdList = {1, 2, 3, 4, 5}; break;
    case SelectTeam::PVP_MODE:
      // As the account model keeps it: a second PvP list longer than a team shows team 9 alone.
      m_nTeamIdList = u.nHeroPVPTeamList_2.size() > 5 ? std::vector<int>{9} : std::vector<int>{9, 10, 11};
      break;
    case SelectTeam::INFINITY_MODE: m_nTeamIdList = {8}; break;
    case SelectTeam::SANC_MODE: m_nTeamIdList = {16, 17, 18}; break;
  }
  m_nMaxTeamLength = static_cast<int>(m_nTeamIdList.size());
  const bool four = m_selectTeam == SelectTeam::MAIN_NORMAL_MODE;
  m_nMaxHeroLength = four ? 4 : 5;
  Slots& set = four ? m_slots4 : m_slots5;
  i_heroButtons = set.buttons;
  m_center = set.center;
  i_objTeam = set.pages;
  m_nCurrentTeamId = SelectTeamCurrentId(m_selectTeam);
  KeepServerTeams();
  Show(m_center4Object, four);
  Show(m_center5Object, !four);
  if (i_objHelpButton) i_objHelpButton->transform().SetLocalPosition({four ? -240.0f : -260.0f, 94, 0});
  // A set can have more pages than the mode has teams: the infinity mode shows the first of three
  // pages and hides the other two.
  for (std::size_t k = 0; k < i_objTeam.size(); ++k) Show(i_objTeam[k], static_cast<int>(k) < m_nMaxTeamLength);
  if (scroll) scroll->ResetPosition();
  i_labelTeamValue->SetText(Localization::Get(ModeName(m_selectTeam)));
}

// Rebuilds records, slots, costs and powers of all the mode's teams from the account, and ends any
// selection in progress. With isResetPosition true nothing flashes; with false the totals are
// compared with those of the last build, so an edit shows what it changed.
void TeamPanel::SetTeamList(bool isResetPosition) {
  Show(i_objTeamSellMode, false);
  m_isVSMode = false;
  m_isSelectMode = false;
  m_selectMode = SelectMode::NONE;
  m_heroInfos.assign(static_cast<std::size_t>(m_nMaxTeamLength * m_nMaxHeroLength), HeroInfo{});
  // Page 1 stays chosen if the stored id is not among the mode's teams, for example when PvP team
  // 10 is stored but only team 9 is shown.
  m_nCurrentTeam = 1;
  m_nCurrentTeamId = SelectTeamCurrentId(m_selectTeam);
  for (std::size_t k = 0; k < m_nTeamIdList.size(); ++k)
    if (m_nTeamIdList[k] == m_nCurrentTeamId) {
      m_nCurrentTeam = static_cast<int>(k) + 1;
      break;
    }
  m_nCurrentCost.assign(m_nMaxTeamLength, 0);
  m_nCurrentTeamPower.assign(m_nMaxTeamLength, 0);
  for (int k = 0; k < m_nMaxTeamLength; ++k) {
    std::vector<int>& list = TeamListOf(m_nTeamIdList[k]);
    // The lowest position of a base hero stays; a later one is taken out of the list.
    std::vector<int> bases;
    for (int& id : list) {
      if (id == 0) continue;
      const int base = CUtils::GetOwnedBaseHeroId(id);
      // With bases 7, 9, 7 the third position becomes 0, in the account itself, and the list is
      // marked for saving. A base of 0 is not compared, so two ids without a known base both stay.
      if (base != 0 && std::find(bases.begin(), bases.end(), base) != bases.end()) {
        id = 0;
        m_isTeamListChange = true;
        continue;
      }
      if (base != 0) bases.push_back(base);
    }
    for (int q = 1; q <= m_nMaxHeroLength; ++q) {
      TeamHeroButton* slot = Slot(k + 1, q);
      HeroInfo& record = m_heroInfos[static_cast<std::size_t>(k * m_nMaxHeroLength + q - 1)];
      const auto owned = OwnedRecord(list[q - 1]);
      if (owned) {
        record = *owned;
        // Totals are kept per team, so paging can show another team's summary without a rebuild.
        m_nCurrentCost[k] += record.nCost;
        m_nCurrentTeamPower[k] += CUtils::GetHeroPower(record);
        if (slot) {
          slot->SetHeroStatus(true, q, false);
          slot->SetHeroInfo(record);
        }
      } else {
        // Empty, or a hero the account does not own: drawn and costed as empty, the id kept.
        record = HeroInfo{};
        if (slot) slot->SetHeroStatus(false, q, false);
      }
      if (slot) slot->SetSelectStatus(false, &gameObject());
    }
  }
  const int t = m_nCurrentTeam;
  SetSummary(t);
  // Position 1 holds the leader, whose skill and level stand for the whole team. With no leader,
  // or a leader without a skill, the skill id is 0.
  const HeroInfo& leader = RecordAt(t, 1);
  const bool hasLeader = leader.nHeroId != 0;
  const int skillId = hasLeader && leader.leaderSkillInfo ? leader.leaderSkillInfo->nSkillId : 0;
  const int skillLv = hasLeader ? leader.nLeaderSkillLevel : 0;
  std::fill(std::begin(m_flashed), std::end(m_flashed), false);
  // Must come before the four assignments below, which overwrite the values it compares with. On a
  // reset they are only recorded, as the starting point for the next comparison.
  if (!isResetPosition) CheckTween(skillId, skillLv, m_nCurrentCost[t - 1], m_nCurrentTeamPower[t - 1]);
  m_nTweenLeaderSkillId = skillId;
  m_nTweenLeaderSkillLv = skillLv;
  m_nTweenTeamCost = m_nCurrentCost[t - 1];
  m_nTweenTeamPower = m_nCurrentTeamPower[t - 1];
  CheckTutorial();
  // Both layouts have a fourth position. The order of the conditions matters: the quest is checked
  // only if an owned hero stands there, as an unowned one has a blank record.
  if (RecordAt(t, 4).nId != 0 && CUtils::CheckQuest(static_cast<int>(QuestType::PARTY_HERO_4), 1, 0, 0))
    engine::log::Trace(kArea, "quest PARTY_HERO_4 progressed");
  ShowInven(isResetPosition);
  RefreshHeader();
  ActiveHeroSelectMode(false);
}

// Reads the totals that SetTeamList cached, so these must be filled for team t, which counts from
// 1.
void TeamPanel::SetSummary(int t) {
  i_labelCurrentCost->SetText(Format("{0}/{1}", m_nCurrentCost[t - 1], Account().nCost));
  i_labelCurrentTeamPower->SetText(Format("{0:N0}", m_nCurrentTeamPower[t - 1]));
  const HeroInfo& leader = RecordAt(t, 1);
  i_labelLeaderSkillTitle->SetText(leader.nHeroId != 0 ? CUtils::GetHeroLBuffDesc(leader.leaderSkillInfo.get(),
                                                                                  leader.nLeaderSkillLevel)
                                                       : "");
  // A team that exactly meets the limit is allowed: 120 of 120 stops the alert, 121 of 120 raises
  // it.
  if (Account().nCost < m_nCurrentCost[t - 1]) i_AlertCost->AlertCostOver();
  else i_AlertCost->StopCostAlert();
}

// The level is compared only while there is a skill, so two teams without one do not flash over a
// leftover level. Losing the skill altogether still flashes, because the id changes to 0.
void TeamPanel::CheckTween(int skillId, int skillLv, int cost, int power) {
  if (skillId != m_nTweenLeaderSkillId || (skillId != 0 && skillLv != m_nTweenLeaderSkillLv))
    Flash(i_tweenBuffActive, 0);
  if (cost != m_nTweenTeamCost) Flash(i_tweenCostActive, 1);
  if (power != m_nTweenTeamPower) Flash(i_tweenPowerActive, 2);
}

void TeamPanel::Flash(TweenAlpha* tween, int which) {
  // Noted before the null check, so flashPlayed reports the change even where there is no tween to
  // play.
  m_flashed[which] = true;
  if (!tween) return;
  tween->gameObject().SetActive(true);
  // A finished tween rests at its end, fully transparent, so it is rewound before each play.
  tween->ResetToBeginning();
  tween->PlayForward();
}

bool TeamPanel::flashPlayed(int which) const { return which >= 0 && which < 3 && m_flashed[which]; }

// Chooses between two talks. From level 6 on, with step 4 not done and the T4 check false, talk
// 2903 comes first. Otherwise talk 3901 is due from level 5 until step 16 is done. A level 5
// player thus gets only 3901, while at level 6 it can follow 2903 on a later call. Neither starts
// while another talk is showing.
void TeamPanel::CheckTutorial() {
  const UserInfo& u = Account();
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  if (u.nLevel < 6 || CUtils::IsDoneTutorial(4) || CUtils::CheckQuestId("T4")) {
    if (u.nLevel >= 5 && !CUtils::IsDoneTutorial(16) && !tutorial.IsShowing()) {
      // The cost talk waits for the hero card the strip's slot opened: it comes once the card is
      // closed, over this screen.
      if (heroes::HeroDetailUI::IsActive()) {
        WaitForHeroCard();
        return;
      }
      tutorial.ShowTutorial(3901);
      // The step counts as done once its talk is shown, not when it is finished, and the backup is
      // saved after the mark so that it includes it.
      CUserData::Instance().SetTutorialDone(16);
      engine::log::Trace(kArea, "tutorial step 16 done");
      lobby::SaveTutorialBackup();
    }
  } else if (!tutorial.IsShowing()) {
    tutorial.ShowTutorial(2903);
    m_isSellTutorial = true;
    CUserData::Instance().SetTutorialDone(4);
    engine::log::Trace(kArea, "tutorial step 4 done");
    lobby::SaveTutorialBackup();
  }
}

// SetTeamList can ask for this repeatedly while the card is open; the flag makes sure that only
// one callback is waiting.
void TeamPanel::WaitForHeroCard() {
  if (m_isTutorialAfterCard) return;
  m_isTutorialAfterCard = true;
  engine::Ref<TeamPanel> self(this);
  LobbyHooks::Current().neighbours.HeroCard().AddDidHide([self] {
    TeamPanel* p = self.Get();
    if (!p) return;
    // Cleared before the new check, so that CheckTutorial can wait again if a card is open at that
    // moment. If the screen has been left, the check is dropped, and the next build of the lists
    // makes it anyway.
    p->m_isTutorialAfterCard = false;
    if (p->gameObject().activeInHierarchy()) p->CheckTutorial();
  });
}

void TeamPanel::RefreshTeamHero() {
  SetTeamList(true);
  RefreshHeader();
}

void TeamPanel::SetCurrentTeamInfo() {
  for (int k = 0; k < static_cast<int>(i_spriteTeamIcons.size()); ++k) {
    Sprite* dot = i_spriteTeamIcons[k];
    // A mode with a single team shows no dots at all.
    const bool shown = k < m_nMaxTeamLength && m_nMaxTeamLength > 1;
    dot->gameObject().SetActive(shown);
    dot->SetSpriteName(k + 1 == m_nCurrentTeam ? "00_indi_point_b" : "00_indi_point_a");
    dot->SetColor(k + 1 == m_nCurrentTeam ? Color::White() : Color{0.5f, 0.5f, 0.55f, 1});
  }
  // The dot row, laid out again around its centre.
  const float gap = 26.0f;
  // Three teams put the dots at -26, 0 and 26, five put them from -52 to 52.
  for (int k = 0; k < m_nMaxTeamLength && k < static_cast<int>(i_spriteTeamIcons.size()); ++k)
    i_spriteTeamIcons[k]->transform().SetLocalPosition(
        {gap * (static_cast<float>(k) - static_cast<float>(m_nMaxTeamLength - 1) / 2.0f), 0, 0});
  if (scroll) scroll->SetEnabled(m_nMaxTeamLength > 1);
  // Also gives back the arrow that a click disabled, according to the new team number: the left
  // one is off on the first team, the right one on the last.
  i_objLeftArrow->SetEnabled(m_nCurrentTeam > 1);
  i_objRightArrow->SetEnabled(m_nCurrentTeam < m_nMaxTeamLength);
  SetSummary(m_nCurrentTeam);
}

bool TeamPanel::dotShown(int k) const {
  return k >= 0 && k < static_cast<int>(i_spriteTeamIcons.size()) && i_spriteTeamIcons[k]->gameObject().activeSelf();
}
bool TeamPanel::arrowEnabled(bool right) const {
  return right ? i_objRightArrow->isEnabled() : i_objLeftArrow->isEnabled();
}
bool TeamPanel::scrollEnabled() const { return scroll && scroll->enabled(); }

// Only starts the movement. m_nCurrentTeam changes later, when the centring reports the page to
// SetTeamInfo. The bound here is the number of pages, hidden ones included, so the callers keep
// the number within the mode's teams.
void TeamPanel::StepTo(int team) {
  if (team < 1 || team > static_cast<int>(i_objTeam.size())) return;
  if (m_center) m_center->CenterOn(i_objTeam[team - 1]);
  SetActiveButton();
}

void TeamPanel::OnClickLeftButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nCurrentTeam <= 1) return;
  // Disabled before the page moves, so a quick second tap does not start another step;
  // SetCurrentTeamInfo decides its state again.
  i_objLeftArrow->SetEnabled(false);
  StepTo(m_nCurrentTeam - 1);
}

void TeamPanel::OnClickRightButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nCurrentTeam >= m_nMaxTeamLength) return;
  i_objRightArrow->SetEnabled(false);
  StepTo(m_nCurrentTeam + 1);
}

// Shows the slots of every team while the strip moves, since the neighbouring pages come into
// view; SetHideButton undoes this at the end.
void TeamPanel::SetActiveButton() {
  for (TeamHeroButton* b : i_heroButtons) {
    b->gameObject().SetActive(true);
    b->SetHeroAnimation("walk");
  }
}

// Called by the strip when a page is centred. Centring the page already shown, as SetTeam does,
// ends at the comparison and marks nothing for saving.
void TeamPanel::SetTeamInfo(GameObject* page) {
  if (!page) return;
  const int n = CUtils::ParseInt(page->name());
  if (n == m_nCurrentTeam || n < 1 || n > m_nMaxTeamLength) return;
  // Set before SaveCurrentTeam, which looks up the id by this number.
  m_nCurrentTeam = n;
  SaveCurrentTeam();
  // The lists are unchanged, but the choice of team has to be saved as well, and this flag is what
  // triggers the save.
  m_isTeamListChange = true;
  // Leaves the clearing of the other teams' selection marks to SetHideButton, which runs when the
  // strip stops.
  m_isInvenRefresh = true;
  SetCurrentTeamInfo();
  Show(i_objTeamSellMode, false);
  m_isVSMode = false;
  m_isSelectMode = false;
  m_selectMode = SelectMode::NONE;
  Show(i_objTopDim, false);
  Show(i_objBottomDim, false);
  BroadcastRefresh();
  ActiveHeroSelectMode(false);
}

// Leaves only the current team's slots active and puts them in the standing animation. It runs on
// opening, on closing and whenever the strip comes to rest.
void TeamPanel::SetHideButton() {
  if (m_isInvenRefresh) {
    DisableSelectMode();
    m_isInvenRefresh = false;
  }
  const int t = m_nCurrentTeam;
  for (int i = 0; i < static_cast<int>(i_heroButtons.size()); ++i) {
    // With four positions and team 2 this keeps indexes 4 to 7.
    const bool shown = i >= (t - 1) * m_nMaxHeroLength && i < t * m_nMaxHeroLength;
    i_heroButtons[i]->gameObject().SetActive(shown);
    if (shown) i_heroButtons[i]->SetHeroAnimation("normal");
  }
}

// Connects the strip to this panel and moves it to page n. The callbacks are assigned, not added,
// so repeated calls do not pile them up, and they are set before CenterOn so that its page report
// is heard. They hold the panel by reference object, as the buttons do.
void TeamPanel::SetTeam(int n) {
  if (n < 1 || n > static_cast<int>(i_objTeam.size()) || !m_center) return;
  Ref<GameObject> self(&gameObject());
  auto panel = [self]() -> TeamPanel* {
    GameObject* o = self.Get();
    return o ? o->GetComponent<TeamPanel>() : nullptr;
  };
  m_center->onFinished = {engine::ui::Callback::Of([panel] {
    if (TeamPanel* t = panel()) t->SetHideButton();
  })};
  m_center->onCenter = [panel](GameObject* page) {
    if (TeamPanel* t = panel()) t->SetTeamInfo(page);
  };
  m_center->onDragStarted = {engine::ui::Callback::Of([panel] {
    if (TeamPanel* t = panel()) t->SetActiveButton();
  })};
  m_center->CenterOn(i_objTeam[n - 1], true);
  SetCurrentTeamInfo();
  SetHideButton();
}

// Stores the team's id, not its page: page 2 of the PvP mode stores 10. The page number must
// already be within the mode's teams, as it is not checked here.
void TeamPanel::SaveCurrentTeam() {
  const int id = m_nTeamIdList[m_nCurrentTeam - 1];
  switch (m_selectTeam) {
    case SelectTeam::MAIN_NORMAL_MODE: CUserData::Instance().SetCurrentTeam(id); break;
    case SelectTeam::PVP_MODE: CUserData::Instance().SetCurrentPVPTeam(id); break;
    case SelectTeam::SANC_MODE: CUserData::Instance().SetCurrentSancTeam(id); break;
    case SelectTeam::INFINITY_MODE: break;
  }
}

void TeamPanel::OnClickTeamPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  std::vector<std::string> keys = {"MAIN_NORMAL_MODE"};
  if (CUtils::IsDoneTutorial(kPvpTutorialStep)) keys.emplace_back("PVP_MODE");
  if (CUtils::IsDoneTutorial(kInfinityTutorialStep)) keys.emplace_back("INFINITY_MODE");
  Ref<GameObject> self(&gameObject());
  PopupUI::Instance().ShowSortPopupNoFilter(&gameObject(), Localization::Get("TEAMMODE_SELECT_TITLE"),
                                            ModeName(m_selectTeam), keys, [self] {
                                              GameObject* o = self.Get();
                                              auto* t = o ? o->GetComponent<TeamPanel>() : nullptr;
                                              // The popup leaves its answer in the shared filter.
                                              // It may be empty, and then the mode stays as it is.
                                              const auto& key = SharedSortFilter::Filter().sortingKey;
                                              if (t && key) t->OnChangeTeamValue(*key);
                                            });
}

// The team information button: the summary of the account's current normal team in the common
// popup.
void TeamPanel::OnClickTeamInfoPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowTeamInfoPopup();
}

// Used by the picker, by a pending ShowTeamMode and by name through Bind. An unknown key changes
// nothing.
void TeamPanel::OnChangeTeamValue(const std::string& key) {
  const auto* it = std::find(std::begin(kModeNames), std::end(kModeNames), key);
  if (it == std::end(kModeNames)) {
    engine::log::Warning(kArea, "no team mode " + key);
    return;
  }
  // Sent while m_selectTeam and the team ids still describe the old mode. The flag is cleared
  // before the rebuild, so duplicates mended in the new mode's lists set it again.
  if (m_isTeamListChange) SaveGameSever();
  m_isTeamListChange = false;
  m_selectTeam = static_cast<SelectTeam>(it - std::begin(kModeNames));
  SetTeamData();
  SetTeamList(true);
  SetTeam(m_nCurrentTeam);
  RefreshHeader();
}

void TeamPanel::OnClickMultiSellMode() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Selling and placing a hero exclude each other, so the click is refused while hero selection is
  // active.
  if (m_bIsActiveHeroSelectMode) return;
  Show(i_objTeamSellMode, true);
  // The overlay is told which tab is open. Without an installed builder the object is empty and
  // the call is only traced.
  if (SellModeMaker()) i_objTeamSellMode->SendMessage("Init", engine::Value(m_strInvenSelected));
  else engine::log::Trace(kArea, "TeamSellMode.Init " + m_strInvenSelected);
}

// One builder shared by all panels, created at first use and handed out by reference so that
// SetSellModeBuilder can replace it.
TeamPanel::SellModeBuilder& TeamPanel::SellModeMaker() {
  static SellModeBuilder builder;
  return builder;
}

// Make asks for the builder while it builds the panel, so it has to be installed before that for
// its overlay to appear.
void TeamPanel::SetSellModeBuilder(SellModeBuilder builder) { SellModeMaker() = std::move(builder); }

// Turns selling off while a hero is being chosen and greys its label. A choice needs the hero
// list, so another open tab is switched to it.
void TeamPanel::ActiveHeroSelectMode(bool bIsActive) {
  m_bIsActiveHeroSelectMode = bIsActive;
  if (i_buttonMultiSell) i_buttonMultiSell->SetEnabled(!bIsActive);
  if (i_labelSell) i_labelSell->SetColor(bIsActive ? Color::FromBytes(200, 200, 200) : Color::White());
  if (bIsActive && m_strInvenSelected != "HEROES") ShowHeroes(true);
}

// Clears the marks on the other teams' slots and leaves those of the current team alone. With five
// positions, index 7 belongs to team 7 / 5 + 1 = 2. The division relies on SetTeamData having set
// the length, and before that there are no slots to loop over.
void TeamPanel::DisableSelectMode() {
  m_selectMode = SelectMode::NONE;
  for (int i = 0; i < static_cast<int>(i_heroButtons.size()); ++i) {
    const int t = i / m_nMaxHeroLength + 1;
    if (t != m_nCurrentTeam) i_heroButtons[i]->SetSelectStatus(false, &gameObject());
  }
}

// Reaches the grid's cells by method name, so they redraw their team marks without a rebuild of
// the grid.
void TeamPanel::BroadcastRefresh() {
  if (i_objInvenGrid) i_objInvenGrid->gameObject().BroadcastMessage("RefreshTeamHeroData");
}

void TeamPanel::CloseVSMode() {
  // Lowered before the broadcast, so the mode is already over when the cells refresh.
  m_isVSMode = false;
  BroadcastRefresh();
  RefreshHeader();
}
