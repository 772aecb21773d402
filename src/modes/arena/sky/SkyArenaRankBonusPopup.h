// The sky arena's start-grade popup: after a league choice granted a start grade, the panel's
// next display shows the league and that grade once. Closing it calls the receiver's method by
// name when one is set.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace modes {

class SkyArenaRankBonusPopup : public engine::Component {
  ENGINE_COMPONENT(SkyArenaRankBonusPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SkyArenaRankBonusPopup>& b);
  static SkyArenaRankBonusPopup* Make(engine::GameObject& parent);

  void SetBonusInfo(int grade, int league, engine::GameObject* receiver, const std::string& callback);
  void OnClickClose();

  engine::ui::Label* gradeLabel() const { return i_labelGrade; }
  engine::Color gradeOutline() const { return m_gradeOutline; }
  engine::ui::Label* arenaTypeLabel() const { return i_labelArenaType; }

 private:
  engine::GameObject* i_objGrade = nullptr;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelArenaType = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strCallbackFunc;
  engine::Color m_gradeOutline = engine::Color::Black();  // the grade number's outline
};

}  // namespace modes
