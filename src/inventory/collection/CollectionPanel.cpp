/*
 * Runs the collection book: builds its pages once and switches between heroes, option cards and
 * sets. OnActive starts on the hero page, SetMode does the same and then moves on to the named
 * page, and OnChangeMode is where one page is shown and the others are hidden. The mode names
 * double as localization keys and as keys of the sort popup, so a choice made there can go
 * straight to OnChangeMode. The set page has two views of its own, a list and a group page, which
 * ShowGroups swaps.
 */
#include "inventory/collection/CollectionPanel.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "inventory/collection/CollectionCards.h"
#include "inventory/collection/CollectionGroup.h"
#include "inventory/collection/CollectionHeroScript.h"
#include "inventory/collection/CollectionHeroes.h"
#include "inventory/collection/CollectionPopup.h"
#include "inventory/collection/CollectionSets.h"
#include "inventory/items/InvenSortDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {
namespace {
constexpr const char* kCollectionPanelArea = "collection";
// The group page the set page shows: the groups numbered 101 to 199.
constexpr int kGroupPage = 1;
}  // namespace

void CollectionPanel::Bind(engine::ClassBinder<CollectionPanel>& b) {
  b.Method("SetMode", &CollectionPanel::SetMode);
  b.Method("OnChangeMode", &CollectionPanel::OnChangeMode);
  b.Method("OnClickCollectionSwitch", &CollectionPanel::OnClickCollectionSwitch);
  b.Method("OnClickSets", &CollectionPanel::OnClickSets);
  b.Method("OnClickGroupSwitch", &CollectionPanel::OnClickGroupSwitch);
  b.Method("SetNotiCount", &CollectionPanel::SetNotiCount);
  b.Method("RefreshCollectionHeroes", &CollectionPanel::RefreshCollectionHeroes);
  b.Method("RefreshCollectionCards", &CollectionPanel::RefreshCollectionCards);
  b.Method("OnClickBack", &CollectionPanel::OnClickBack);
  // The tutorial's step 63 sends this to the panel; the hero page answers it.
  b.Method("OnClickFirstHero", &CollectionPanel::OnClickFirstHero);
}

// Compares with ModeName, so each name is spelled in one place. An unknown or empty name gives no
// mode, and the caller has to handle that.
std::optional<CollectionPanel::CollectMode> CollectionPanel::ModeOf(const std::string& name) {
  for (CollectMode m : {CollectMode::SORT_HERO, CollectMode::SORT_OPTIONCARD, CollectMode::SORT_SET})
    if (name == ModeName(m)) return m;
  return std::nullopt;
}

const char* CollectionPanel::ModeName(CollectMode mode) {
  switch (mode) {
    case CollectMode::SORT_HERO: return "SORT_HERO";
    case CollectMode::SORT_OPTIONCARD: return "SORT_OPTIONCARD";
    case CollectMode::SORT_SET: return "SORT_SET";
  }
  // Reached only by a value outside the enum.
  return "SORT_HERO";
}

// Counts heroes, not rewards: a hero with two rewards waiting adds 1. Null rows and heroes outside
// the collection are passed over.
int CollectionPanel::CountNotices() {
  int n = 0;
  for (const auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc)
    if (row && row->isCollection && HasCollectionReward(*row)) ++n;
  return n;
}

GameObject* CollectionPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::COLLECTION), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<CollectionPanel>();
  return panel;
}

void CollectionPanel::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Card", self, {0, -60, 0}, 700, 940, "panel_card", Color::FromBytes(0x2e, 0x38, 0x4c), 10);
  i_labelTitle = layerui::MakeLabel("Title", self, {-90, 395, 0}, 420, 44, 30, 12);
  engine::Ref<GameObject> me(self);
  engine::ui::Button* back = layerui::MakeButton("BackButton", self, {-300, 395, 0}, 90, 52,
                                                 Localization::Get("COLLECTION_BACK"), [me] {
                                                   if (GameObject* o = me.Get()) o->SendMessage("OnClickBack");
                                                 });
  (void)back;
  layerui::MakeButton(
      "SwitchButton", self, {250, 395, 0}, 180, 52, "",
      [me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickCollectionSwitch");
      },
      &i_labelSwitch);
  i_labelSwitch->SetFontSize(22);
  layerui::MakeButton(
      "SetsButton", self, {85, 395, 0}, 120, 52, Localization::Get("SORT_SET"),
      [me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickSets");
      },
      &m_labelSets);
  m_labelSets->SetFontSize(22);
  i_objCollection = GameObject::Create("Collection", self);
  GameObject* heroPage = GameObject::Create("HeroCollection", i_objCollection);
  i_objHeroCollection = heroPage->AddComponent<CollectionHeroes>();
  i_objHeroCollection->SetCollectionPanel(this);
  GameObject* cardPage = GameObject::Create("CardCollection", i_objCollection);
  i_objCardCollection = cardPage->AddComponent<CollectionCards>();
  i_objCardCollection->SetCollectionPanel(this);
  cardPage->SetActive(false);
  i_objCollectionGroup = GameObject::Create("CollectionGroup", self);
  m_sets = i_objCollectionGroup->AddComponent<CollectionSets>();
  m_sets->SetCollectionPanel(this);
  layerui::MakeButton(
      "GroupSwitchButton", i_objCollectionGroup, {0, 335, 0}, 200, 48, "",
      [me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickGroupSwitch");
      },
      &m_labelGroupSwitch);
  m_labelGroupSwitch->SetFontSize(22);
  // This holder is the object ShowGroups switches on and off, reaching it as the parent of
  // m_groups; placing the page directly under i_objCollectionGroup would make ShowGroups hide the
  // list and the switch button too.
  GameObject* groupHolder = GameObject::Create("GroupPage", i_objCollectionGroup);
  groupHolder->transform().SetLocalPosition({0, -20, 0});
  m_groups = CollectionGroup::Make(*groupHolder, kGroupPage);
  // ShowGroups uses m_sets, m_groups and m_labelGroupSwitch without testing them, so it can run
  // only after all three have been made.
  ShowGroups(false);
  i_objCollectionGroup->SetActive(false);
}

// The filter is shared: the switch popup of this panel and the hero page both read it.
void CollectionPanel::OnEnable() { InvenSortDetail::ResetFilter(tavrik::SortingOrderTypes::DESCENDING); }

void CollectionPanel::OnActive() {
  SetNotiCount();
  OnChangeMode(ModeName(CollectMode::SORT_HERO));
  if (CUtils::CheckQuest(static_cast<int>(QuestType::COLLECTION_CHECK), 1))
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveQuest(&gameObject(), "", "", "");
  AlertUI::Instance().Show(false);
  CLobbyUIManager* m = CLobbyUIManager::Find();
  // The switch state is read before the entrance begins, and the tutorial check follows after it.
  // Without a lobby manager it counts as no switch, and the check is left out.
  const bool switching = m && m->IsPanelSwitch();
  BeginEntrance();
  if (switching) TutorialCheck();
}

// OnActive shows the hero page first and the wanted page then replaces it, so an unknown name
// leaves the hero page up.
void CollectionPanel::SetMode(const std::string& mode) {
  OnActive();
  OnChangeMode(mode);
}

void CollectionPanel::OnChangeMode(const std::string& name) {
  const auto mode = ModeOf(name);
  // Nothing has been changed at this point, so a bad name leaves the current page and
  // m_collectMode standing.
  if (!mode) {
    engine::log::Warning(kCollectionPanelArea, "no collection page named '" + name + "'");
    return;
  }
  m_collectMode = *mode;
  const std::string shown = Localization::Get(name);
  i_labelSwitch->SetText(shown);
  const bool sets = *mode == CollectMode::SORT_SET;
  if (sets) {
    // The groups and sets whose heroes are all obtained become ready before the page draws.
    CUserData::Instance().CheckCollectionGroup();
    // Entering the set page brings back its list view, even if the groups were showing before. The
    // group cells are filled while still hidden.
    ShowGroups(false);
    m_groups->SetGroups();
  }
  i_objCollection->SetActive(!sets);
  i_objCollectionGroup->SetActive(sets);
  // The switch names the shown page; the button beside it names the page it leads to.
  m_labelSets->SetText(Localization::Get(ModeName(sets ? CollectMode::SORT_HERO : CollectMode::SORT_SET)));
  // On the set page both of these keep their active flags, since hiding their parent
  // i_objCollection is enough. Coming back sets them afresh, so exactly one of the two is active.
  if (!sets) {
    const bool heroes = *mode == CollectMode::SORT_HERO;
    i_objHeroCollection->gameObject().SetActive(heroes);
    i_objCardCollection->gameObject().SetActive(!heroes);
  }
  i_labelTitle->SetText(Format("{0}/{1}", Localization::Get("LOBBY_MENU_10"), shown));
}

void CollectionPanel::OnClickCollectionSwitch() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  engine::Ref<GameObject> self(&gameObject());
  // The popup's callback takes no argument: the choice is read from the shared filter's
  // sortingKey. If the panel is gone or no key is set, the page stays as it is.
  PopupUI::Instance().ShowSortPopupNoFilter(&gameObject(), "", ModeName(m_collectMode),
                                            {"SORT_HERO", "SORT_OPTIONCARD"}, [self] {
                                              GameObject* o = self.Get();
                                              auto* p = o ? o->GetComponent<CollectionPanel>() : nullptr;
                                              const auto& key = InvenSortDetail::Filter().sortingKey;
                                              if (p && key) p->OnChangeMode(*key);
                                            });
}

void CollectionPanel::OnClickSets() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const bool sets = m_collectMode == CollectMode::SORT_SET;
  // Going through SetMode also runs OnActive, so each press recounts the notices and repeats the
  // quest check and the entrance. The popup's switch calls OnChangeMode and does none of this.
  SetMode(ModeName(sets ? CollectMode::SORT_HERO : CollectMode::SORT_SET));
}

void CollectionPanel::OnClickGroupSwitch() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowGroups(!m_groupsShown);
  // Filled again at each showing, so the cells pick up records that changed while the page was
  // hidden.
  if (m_groupsShown) m_groups->SetGroups();
}

// Keeps the two views opposite: the list shows exactly when the groups do not. The button names
// the view it leads to, so it reads "SORT_SET" while the groups are shown.
void CollectionPanel::ShowGroups(bool shown) {
  m_groupsShown = shown;
  m_groups->transform().parent()->gameObject().SetActive(shown);
  m_sets->ShowList(!shown);
  m_labelGroupSwitch->SetText(Localization::Get(shown ? "SORT_SET" : "COLLECTION_GROUPS"));
}

void CollectionPanel::ShowGroupPopup(const CollectionInfo& info) {
  // Made on first use and then kept; later calls only activate it and fill it with the new record.
  if (!m_popup) {
    m_popup = CollectionPopup::Make(gameObject());
    m_popup->SetCollectionPanel(this);
  }
  m_popup->gameObject().SetActive(true);
  m_popup->SetCollectionPopUp(info);
}

// Opens row 0 of the hero list as it is now filtered and sorted, which need not be the first hero
// of the table.
void CollectionPanel::OnClickFirstHero() {
  if (i_objHeroCollection) i_objHeroCollection->OnClickFirstHero();
}

void CollectionPanel::SetNotiCount() { nNotiCount = CountNotices(); }

// Sent by name, so it reaches the page only while "RefreshCollection" stays bound there.
void CollectionPanel::RefreshCollectionHeroes() {
  if (i_objHeroCollection) i_objHeroCollection->gameObject().SendMessage("RefreshCollection");
}

void CollectionPanel::RefreshCollectionCards() {
  if (i_objCardCollection) i_objCardCollection->gameObject().SendMessage("RefreshCollection");
}

void CollectionPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ClosePanel();
}

// Offers the book's tutorial to a player who has not yet taken any collection reward. One taken
// reward (a status of 2) is enough to skip it, yet the tutorial is then marked done all the same,
// so later openings stop at the first line.
void CollectionPanel::TutorialCheck() {
  if (CUtils::IsDoneTutorial(kTutorialDone)) return;
  bool untouched = true;
  for (const auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc) {
    if (!row || !row->isCollection) continue;
    if (row->nGetStatus == 2 || row->nFusionStatus == 2 || row->nLevelUpStatus == 2) {
      untouched = false;
      break;
    }
  }
  if (untouched) {
    lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
    // Returning here leaves the done mark unset, so the check runs again the next time the book is
    // opened by a panel switch.
    if (tutorial.IsShowing()) {
      engine::log::Info(kCollectionPanelArea, "the book's tutorial waits: another tutorial is on screen");
      return;
    }
    tutorial.ShowTutorial(kTutorialStep);
  }
  // Marked done as soon as the tutorial is started, not when the player finishes it.
  CUserData::Instance().SetTutorialDone(kTutorialDone);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveTutorial();
}

}  // namespace inventory
