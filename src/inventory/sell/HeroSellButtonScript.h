// The cell of the multi-sell grid for heroes, hero pieces, items and option cards: draws one
// sell row, shows whether it is chosen or blocked, and turns a short touch (1.0 s or less)
// into a choice sent to the sell mode and a longer one into the entry's detail popup.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "gameui/widgets/PressHold.h"

namespace inventory {

class TeamSellMode;
struct SellRow;

class HeroSellButtonScript : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(HeroSellButtonScript, engine::Component)
 public:
  enum class ButtonMode { NONE = 0, TEAM = 1, ITEM_TEAM = 2, PIECE_TEAM = 3, OPTION_TEAM = 4 };
  static constexpr float kLongTouchSeconds = 1.0f;

  static void Bind(engine::ClassBinder<HeroSellButtonScript>& b);
  // Makes one cell (the template "UI/LobbyHeroSellButtonPrefab") under parent for the mode.
  static engine::GameObject* MakeCell(engine::GameObject& parent, engine::GameObject* mode);

  // The row of the mode's list at that index (an engine::Value number).
  void SetButtonTeamMode(const engine::Value& index);
  void SetBlank();
  void RefreshTeamHeroData();
  void RefreshTeamItemData();
  void RefreshTeamOptionCardData();
  void ShortTouch();
  void LongTouch();

  void OnTouchPress(bool pressed) override;
  bool OnTouchDrag(engine::Vec2 delta) override;

  // Read-only views.
  ButtonMode mode() const { return m_CurrentMode; }
  bool dimmed() const { return m_bDim; }
  const std::string& stateText() const { return m_stateKey; }
  const std::string& selectionKey() const { return m_strItemId; }
  const HeroInfo* hero() const { return m_heroInfo; }
  // The marks as drawn: shown star sprites of the hero or card row in order, the unit-type
  // and potential sprites ("" when hidden), the lock, master and current-team marks.
  std::vector<std::string> heroStars() const;
  std::vector<std::string> cardStars() const;
  std::string unitTypeSprite() const;
  std::string potentialSprite() const;
  bool lockShown() const;
  bool masterShown() const;
  bool currentTeamShown() const;

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spritePotential = nullptr;
  engine::ui::Label* i_labelSkinCount = nullptr;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spriteUse = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelUse = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::GameObject* i_objOption = nullptr;
  engine::ui::Sprite* i_spriteOption = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteOptionRarity;
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::ui::Label* i_labelOptionCnt = nullptr;
  engine::GameObject* i_objLock = nullptr;
  engine::GameObject* i_objMaster = nullptr;
  engine::GameObject* i_objMileage = nullptr;
  engine::ui::Label* i_labelMileage = nullptr;

 protected:
  void Update() override;

 private:
  TeamSellMode* Mode() const;
  void Dim(bool on, const std::string& key);
  // The faces of the four kinds: each shows its own widgets and hides the others'.
  void SetButtonHeroTeamMode(const SellRow& row);
  void SetButtonItemTeamMode(const SellRow& row, bool isPiece);
  void SetButtonOptionCardTeamMode(const SellRow& row);
  // The mileage number's colour: the blessed heroes' purple.
  void SetBlessing(bool blessed);
  // Hides every mark a hero face shows (for the item, piece and card faces).
  void HideHeroMarks();

  ButtonMode m_CurrentMode = ButtonMode::NONE;
  const HeroInfo* m_heroInfo = nullptr;
  std::string m_strItemId;  // "code&index" of an item or piece row
  int m_nItemId = -1;       // item id, or hero id of a piece
  bool m_isPiece = false;
  std::string m_strOptionCardId;  // "id_count" of an option-card row
  int m_nItemCount = 0;
  engine::Ref<engine::GameObject> m_objTarget;  // the sell mode
  bool m_bDim = false;
  bool m_isCurrentTeam = false;  // the hero stands in the current normal team
  std::string m_stateKey;        // the state text's key, "" for none
  gameui::PressHold m_touch{kLongTouchSeconds};
};

}  // namespace inventory
