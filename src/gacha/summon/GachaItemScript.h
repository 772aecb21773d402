// The tile of every hero gacha on the summon screen's list, and the header tile of its detail
// page: banner, titles, hero figures with chance-up marks, sale and event marks, counters and
// the free premium draw's marks. A tap on a tile set up with a receiver calls the receiver's
// "OnClickMainButton" with the tile's object. The choice-box panel uses it for its choice tiles.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class EventInfo;

namespace engine {
class GameObject;
namespace figure {
class Figure;
}
namespace ui {
class Button;
class Grid;
class Label;
class Sprite;
class Texture;
}  // namespace ui
}  // namespace engine

namespace gacha {

class GachaItemScript : public engine::Component {
  ENGINE_COMPONENT(GachaItemScript, engine::Component)
 public:
  // The tile's size on the 720 x 1280 design screen (the list's row height takes it).
  static constexpr int kWidth = 680;
  static constexpr int kHeight = 280;
  static constexpr int kFigureSlots = 5;
  // Sets a title picture by name; with no title pictures shipped, the caption over it says the
  // picture's words (the key of the picture's name in upper case), or nothing without one.
  static void SetTitleSprite(engine::ui::Sprite* sprite, engine::ui::Label* caption, const std::string& name);

  // Builds a tile object of the given kind under parent (its widgets, then this component).
  static GachaItemScript* Create(engine::GameObject& parent, GachaType kind);

  // Builds the tile once. nHeroes: the hero ids shown; nEventPrice: the sale price, 0 for none;
  // objReceiver: the component's object called back, or null (the detail page's header);
  // nBoxCount: a collab gacha's step (1 elsewhere); nChoiceBoxEndTime: the choice box's end time
  // in Unix seconds (for an infinity-kind tile the seconds left).
  void SetInfo(int nId, const std::string& strName, const std::vector<int>& nHeroes, int nEventPrice,
               engine::GameObject* objReceiver, int nBoxCount, bool bChoiceBox, long long nChoiceBoxEndTime);
  // Redraws the counters and the alert mark (also each time the tile is enabled).
  void RefreshPoint();
  void Refresh(int nEventPrice);
  // Shows the sale mark with its discount against the ten-draw price when nEventPrice >= 1.
  void CheckSale(int nEventPrice);
  // Tints the background by the gacha's tint (box kinds: by the element of their hero).
  void TintColor(Properties property);
  // Writes a rate into the rate label ("{0:G3}%").
  void SetRate(float fRate);
  // The choice-box panel's look: the choice button shown, the ribbon hidden.
  void SetChoiceBoxList();

  bool PremiumGachaFree() const;
  // Shows or hides the free premium draw's mark; shown, its notice follows the summon screen's
  // rule (FreePremiumNotifyRule). Hiding leaves the notice as it is.
  void SetPremiumGachaFree(bool on);
  bool PremiumGachaFreeNotifyVisible() const;
  void SetPremiumGachaFreeNotifyVisible(bool on);

  // The choice button: asks to open the choice box; its OK comes back as BoxOpen.
  void OnClickBoxOpen();
  // Calls "BoxOpen" on the receiver with the tile's object (the choice-box panel has it).
  void BoxOpen();
  // The help button: the hero card of the gacha's first hero.
  void OnClickHelpButton();

  // Whether the free premium draw's notice shows (the summon screen's rule, installed by its
  // set-up; empty: never).
  using NotifyRule = std::function<bool()>;
  static NotifyRule& FreePremiumNotifyRule();

  static void Bind(engine::ClassBinder<GachaItemScript>& b) {
    b.Method("RefreshPoint", &GachaItemScript::RefreshPoint);
    b.Method("OnClickBoxOpen", &GachaItemScript::OnClickBoxOpen);
    b.Method("BoxOpen", &GachaItemScript::BoxOpen);
    b.Method("OnClickHelpButton", &GachaItemScript::OnClickHelpButton);
  }

  int id() const { return m_nId; }
  GachaType type() const { return m_nType; }
  void SetType(GachaType type) { m_nType = type; }
  engine::GameObject* receiver() const { return m_objReceiver.Get(); }

  // The layout's references (null where the kind's tile has none).
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteTitle = nullptr;
  engine::ui::Sprite* i_spriteSubTitle = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;     // the title picture's caption
  engine::ui::Label* i_labelSubTitle = nullptr;  // the sub-title picture's caption
  engine::ui::Label* i_labelFridnshipPoint = nullptr;
  std::vector<engine::ui::Label*> i_labelDesc;
  engine::GameObject* i_objAlert = nullptr;
  engine::GameObject* i_objFriendshipPoint = nullptr;
  engine::GameObject* i_objSale = nullptr;
  engine::ui::Label* i_labelSaleInfo = nullptr;
  engine::ui::Label* i_labelSalePrice = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteChanceUp;
  engine::ui::Grid* i_gridChanceUp = nullptr;
  engine::ui::Texture* i_textureHero = nullptr;
  engine::GameObject* i_objHero = nullptr;
  engine::ui::Grid* i_gridHeroes = nullptr;
  std::vector<engine::figure::Figure*> i_skeletonHeroes;
  engine::ui::Button* i_eventTrigger = nullptr;
  engine::GameObject* i_objEventRibbon = nullptr;
  engine::ui::Label* i_labelEventInfo = nullptr;
  engine::GameObject* i_objEventMark = nullptr;
  engine::ui::Sprite* i_spriteEventMarkIcon = nullptr;
  engine::ui::Label* i_labelEventMarkLabel = nullptr;
  engine::GameObject* i_objChoiceButton = nullptr;
  engine::GameObject* i_objRibbon = nullptr;
  engine::ui::Label* i_labelChoiceRemainCount = nullptr;
  engine::ui::Label* i_labelPercentage = nullptr;
  engine::GameObject* i_objBoxEvent = nullptr;
  engine::ui::Sprite* i_spriteEventIcon = nullptr;
  engine::ui::Label* i_labelEventPoint = nullptr;
  engine::GameObject* i_objHelpButton = nullptr;
  engine::GameObject* freeGachaObject = nullptr;
  engine::GameObject* freeGachaNotifyObject = nullptr;

  // Read by tests: the figures SetInfo filled, the tint it applied.
  int shownFigures() const { return m_nFigures; }
  engine::Color tint() const { return m_tint; }

 protected:
  void OnEnable() override;

  int m_nId = 0;
  GachaType m_nType = GachaType::GACHA_PREMIUM;
  engine::Ref<engine::GameObject> m_objReceiver;

 private:
  // Step 8: the first active gacha event of the event key, or null.
  static const EventInfo* GachaEvent(int eventKey);
  void SetTitles(bool bChoiceBox);
  void SetDescriptions(const std::vector<int>& nHeroes, bool bChoiceBox, long long nChoiceBoxEndTime,
                       const EventInfo* event, Properties& tint);
  int SetFigures(const std::vector<int>& nHeroes, int eventKey);
  void SetEventInfo(int nEventPrice, const std::vector<int>& nHeroes, int nFigures);
  void SetPremiumEvent();
  void RefreshAlert();

  int m_nFigures = 0;                             // figures shown by the last SetInfo
  engine::Color m_tint = engine::Color::White();  // the background's tint
};

}  // namespace gacha
