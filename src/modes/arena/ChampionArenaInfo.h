// The champion league's confirmation page (the common popup's menu CHAMPION_ARENA_INFO): the
// league's two champion rules, the champion hero's picture and the question; OK enters the
// league through the receiver the arena panel gave, close and the back key only close.
#pragma once

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace modes {

class ChampionArenaInfo : public engine::Component, public popupmenu::IChampionArenaInfoPanel {
  ENGINE_COMPONENT(ChampionArenaInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ChampionArenaInfo>&) {}
  static void Register();

  void ShowChampionInfoPopup(int ban1, int ban2, int piece) override;
  void OnClickOk();
  void OnClickClose();

  engine::ui::Label* banLabel() const { return i_labelBan; }
  engine::ui::Label* confirmLabel() const { return i_labelConfirm; }
  engine::ui::Sprite* pieceSprite() const { return i_spritePiece; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelBan = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Label* i_labelConfirm = nullptr;
};

}  // namespace modes
