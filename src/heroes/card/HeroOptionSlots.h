// The hero card's four option-card slots (red, gold, blue, rainbow) with the owned-card list
// for an empty slot, and the switching of the card's side panels (forum, skins, potential),
// which remembers what was visible and puts it back on closing. A part the card holds: it
// builds the slots and the list under the objects the card gives it and reads the hero from
// the card.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/HeroCellRow.h"

namespace heroes {

class HeroCardHost;
class HeroPotentialDetail;
class HeroSkinDetail;

// The option-card screens and the forum view, installed by their libraries when they land;
// until then each call is logged.
struct OptionCardScreens {
  std::function<void(int optionId, bool isSlotCard, bool canChange)> showInfo;     // OptionCardInfoScript.Show
  std::function<void(const std::string& cardText, bool isSlotEmpty)> showReplace;  // OptionCardInfoScript.ShowReplace
  std::function<void(int baseHeroId, int slot)> showRecommended;                   // OptionCardRecInfoUI.SetInfo
  std::function<void(int baseHeroId)> setForum;                                    // ForumHero.SetForum
  static OptionCardScreens& Current();
};

// The card's main views and side panels the switching shows and hides.
struct HeroCardBodies {
  engine::GameObject* body1 = nullptr;  // the main views
  engine::GameObject* body2 = nullptr;
  engine::GameObject* body3 = nullptr;  // forum
  engine::GameObject* body4 = nullptr;  // skins (HeroSkinDetail)
  engine::GameObject* body5 = nullptr;  // potential (HeroPotentialDetail)
  engine::GameObject* like = nullptr;   // the like button
  engine::ui::Sprite* forumIcon = nullptr;
  engine::ui::Sprite* skinIcon = nullptr;
};

class HeroOptionSlots : public engine::Component {
  ENGINE_COMPONENT(HeroOptionSlots, engine::Component)
 public:
  static constexpr const char* kSortKey = "hero_option_sort";
  static constexpr const char* kSortOrder = "hero_option_card_sort_order";
  static constexpr int kListPanelDepth = 5;  // under the scroll view's 11
  static constexpr const char* kSlotNames[4] = {"Red", "Gold", "Blue", "Rainbow"};
  // Each slot's frame, in the slot's own colour.
  static constexpr const char* kSlotFrames[4] = {"option_slot_red", "option_slot_gold", "option_slot_blue",
                                                 "option_slot_rainbow"};
  static void Bind(engine::ClassBinder<HeroOptionSlots>& b);

  // Builds the four slots under slotsParent and the owned-card list under listParent.
  void Build(HeroCardHost* card, engine::GameObject& slotsParent, engine::GameObject& listParent);
  void SetBodies(const HeroCardBodies& bodies) { m_bodies = bodies; }
  void SetEnableChangeOptionCard(bool on) { m_isEnableChangeOptionCard = on; }

  void SetOptionCardInfo();
  // Draws a card slot ("OptionItem" with its background, icon, stars and level; "Empty" for
  // id 0); the combine and upgrade popups draw their slots with it too.
  static void SetOptionCardInfo(engine::GameObject* slot, int optionId);
  void OnClickOptionCard(engine::GameObject* slot);
  void ShowOptionCard(int optionId);
  void ShowOptionCardInfo(int optionId, bool isSlotCard);
  void ShowOptionCardList();
  void ShowOptionCardSet(const std::string& cardText);
  bool IsOptionSlotEmpty() const;
  void HideOptionList();
  int OptionSelectPosition() const { return m_nOptionSelectPosition; }

  // Side panels.
  void RememberPanels();
  void OnClickPotential();
  void OnClickSkin();
  void CloseSkin();
  void CloseForum();

  // Read by tests: the listed card texts in list order, the slot objects, the list's parts.
  std::vector<std::string> listedCards() const;
  engine::GameObject* slot(int i) const { return i_objOption[static_cast<std::size_t>(i)]; }
  bool listShown() const { return i_objOptionCardInven && i_objOptionCardInven->activeSelf(); }
  engine::ui::Label* emptyLabel() const { return i_labelOptionCardInvenEmpty; }
  engine::ui::Label* descLabel() const { return i_labelOptionCardInvenDesc; }
  engine::ui::Label* sortLabel() const { return i_labelOptionCardSort; }
  HeroPotentialDetail* potential() const;
  HeroSkinDetail* skins() const;

 private:
  int SlotOption(int position) const;
  HeroCardHost* m_card = nullptr;
  std::array<engine::GameObject*, 4> i_objOption{};
  engine::GameObject* i_objOptionCardInven = nullptr;
  UIReuseableGrid* i_objOptionCardInvenGrid = nullptr;
  UIReuseableGrid::CellTemplate m_objPrefabOptionCardButton;
  std::shared_ptr<CellRowList> m_optionCardList = std::make_shared<CellRowList>();
  engine::ui::Label* i_labelOptionCardInvenDesc = nullptr;
  engine::ui::Label* i_labelOptionCardInvenEmpty = nullptr;
  engine::ui::Label* i_labelOptionCardSort = nullptr;
  int m_nOptionSelectPosition = 0;
  bool m_isEnableChangeOptionCard = false;
  HeroCardBodies m_bodies;
  // What was visible when a side panel opened.
  bool m_bIsBody1PrevForum = false, m_bIsBody2PrevForum = false, m_bIsLikePrevForum = false;
  bool m_bIsBody3PrevForum = false, m_bIsBody4PrevForum = false, m_bIsBody5PrevForum = false;
};

}  // namespace heroes
