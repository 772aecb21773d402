// The collection book (lobby menu COLLECTION): the hero and option-card pages under one
// switch, and the set page. Opening it counts the heroes with a reward to claim, advances the
// book's visit quest, shows the hero page and, on a panel switch, plays its entrance and shows
// the book's tutorial once.
#pragma once

#include <optional>
#include <string>

#include "data/tables/CollectionInfo.h"
#include "engine/ui/Label.h"
#include "lobby/LobbyPanel.h"

namespace inventory {

class CollectionHeroes;
class CollectionCards;
class CollectionSets;
class CollectionGroup;
class CollectionPopup;

class CollectionPanel : public LobbyPanel {
  ENGINE_COMPONENT(CollectionPanel, LobbyPanel)
 public:
  enum class CollectMode : int { SORT_HERO = 0, SORT_OPTIONCARD = 1, SORT_SET = 2 };
  static constexpr int kTutorialDone = 53;
  static constexpr int kTutorialStep = 7101;
  static void Bind(engine::ClassBinder<CollectionPanel>& b);

  // Makes the panel under parent (registered as the COLLECTION builder).
  static engine::GameObject* Make(engine::GameObject& parent);
  // The mode of a mode name; none for an unknown name.
  static std::optional<CollectMode> ModeOf(const std::string& name);
  static const char* ModeName(CollectMode mode);
  // The number of collectible design heroes with a reward to claim.
  static int CountNotices();

  void OnActive() override;
  void SetMode(const std::string& mode);
  void OnChangeMode(const std::string& mode);
  void OnClickCollectionSwitch();
  // The Sets button: opens the set page (SetMode "SORT_SET"); on the set page it reads and
  // opens the hero page instead, so the row never names the shown page twice.
  void OnClickSets();
  // The set page's Groups / Sets button: swaps the set list and the group page.
  void OnClickGroupSwitch();
  // The group popup on a group, above the book.
  void ShowGroupPopup(const CollectionInfo& info);
  void SetNotiCount();
  // The tutorial's step 63: the hero card on the hero page's first row.
  void OnClickFirstHero();
  void RefreshCollectionHeroes();
  void RefreshCollectionCards();
  void OnClickBack();
  void OnBackKey() override { OnClickBack(); }
  // Shows tutorial 7101 the first time, marking step 53 (not while another overlay shows).
  void TutorialCheck();

  // Read by tests and screenshots.
  CollectionHeroes* heroes() const { return i_objHeroCollection; }
  CollectionCards* cards() const { return i_objCardCollection; }
  CollectionSets* sets() const { return m_sets; }
  CollectionGroup* groups() const { return m_groups; }
  CollectionPopup* groupPopup() const { return m_popup; }
  bool groupsShown() const { return m_groupsShown; }
  engine::GameObject* collectionObject() const { return i_objCollection; }
  engine::GameObject* groupObject() const { return i_objCollectionGroup; }
  CollectMode mode() const { return m_collectMode; }
  int notiCount() const { return nNotiCount; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* switchLabel() const { return i_labelSwitch; }
  engine::ui::Label* setsLabel() const { return m_labelSets; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowGroups(bool shown);

 private:
  engine::GameObject* i_objCollection = nullptr;
  engine::GameObject* i_objCollectionGroup = nullptr;
  CollectionHeroes* i_objHeroCollection = nullptr;
  CollectionCards* i_objCardCollection = nullptr;
  CollectionSets* m_sets = nullptr;
  CollectionGroup* m_groups = nullptr;  // the group page of the set page (page number 1)
  CollectionPopup* m_popup = nullptr;   // made on the first group tap
  engine::ui::Label* m_labelGroupSwitch = nullptr;
  engine::ui::Label* m_labelSets = nullptr;  // the Sets button's caption
  bool m_groupsShown = false;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelSwitch = nullptr;
  CollectMode m_collectMode = CollectMode::SORT_HERO;
  int nNotiCount = 0;
};

}  // namespace inventory
