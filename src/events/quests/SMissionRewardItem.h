// One reward cell of the sub-quest popup: a step's label, its reward icon and amount, the done
// check mark and the glow of the current step. Tapping a lesson cell toasts what its reward
// is; the lecture's cells are not tapped. Made by SMissionDetail, one per step.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace events {

class SMissionRewardItem : public engine::Component {
  ENGINE_COMPONENT(SMissionRewardItem, engine::Component)
 public:
  static constexpr float kEffectDelay = 0.5f;
  static void Bind(engine::ClassBinder<SMissionRewardItem>& b);
  static SMissionRewardItem* Make(engine::GameObject& parent, const std::string& name, engine::Vec3 position);

  // What a reward code shows: misc icon name or item id, the amount text, the information key
  // and the icon's width. `known` false: the code matches no row and the cell keeps its icon,
  // amount and key.
  struct CellLook {
    bool known = false;
    std::string etcIcon;  // misc icon ("etcThumb" atlas); empty when an item icon
    int itemId = 0;       // item icon ("item_thumbnail_{0:D2}") when etcIcon is empty
    std::string amount;   // "x500"
    std::string infoKey;  // localisation key of the information toast
    int width = 0;
  };
  static CellLook LookOf(const std::string& code);

  // nClass: the step's number in its chain; strInfo empty: the code of "S" + nClass.
  void SetInfo(int nClass, bool isConfirm, bool isEffect, const std::string& strInfo, bool isEvent);
  void ShowEffect();
  void OnClick();

  engine::ui::Sprite* i_widgetBG = nullptr;
  engine::ui::Sprite* i_spriteReward = nullptr;
  engine::ui::Label* i_labelDay = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::GameObject* i_spriteConfirm = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  std::string m_strRewardCode;  // localisation key of the information toast
  bool m_isEvent = false;       // a cell of the lecture chain

 private:
  engine::Routine ShowEffectLater();
  engine::RoutineHandle m_effect;
};

}  // namespace events
