// The sky arena's season-result popup, shown with the league choice when last season left a
// result: the league, the grade or master rank reached, the gems, experience and one item won,
// and the player's experience bar counted up from before to after. Closing it calls the
// receiver's method by name (the panel's "CheckLevelUp").
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace modes {

class SkyArenaEnterRewardPopup : public engine::Component {
  ENGINE_COMPONENT(SkyArenaEnterRewardPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SkyArenaEnterRewardPopup>& b);
  static SkyArenaEnterRewardPopup* Make(engine::GameObject& parent);
  // The icon of a reward's item key.
  static std::string ItemIcon(const std::string& key);

  void SetGradeInfo(int grade, int rank, int league, const std::vector<std::pair<std::string, int>>& rewards,
                    engine::GameObject* receiver, const std::string& callback);
  void OnClickClose();

  // Read by tests and screenshots.
  const std::string& rewardText() const { return i_labelReward->text(); }
  const std::string& expText() const { return i_labelExp->text(); }
  const std::string& itemCountText() const { return i_labelItemCount->text(); }
  const std::string& itemIcon() const { return m_strItemIcon; }
  bool itemShown() const;
  engine::ui::Label* gradeLabel() const { return i_labelGrade; }
  engine::Color gradeOutline() const { return m_gradeOutline; }
  engine::ui::Label* arenaTypeLabel() const { return i_labelArenaType; }

 private:
  void Build();
  engine::Routine ShowUserInfo();
  void ShowExp(int exp);

  engine::GameObject* i_objGrade = nullptr;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelArenaType = nullptr;
  engine::ui::Label* i_labelUserName = nullptr;
  engine::ui::Label* i_labelUserLevel = nullptr;
  engine::ui::Label* i_labelUserExpWithMax = nullptr;
  engine::ui::Label* i_labelUserExp = nullptr;
  engine::ui::Label* i_labelExp = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  engine::ui::Label* i_labelItemCount = nullptr;
  engine::ui::Sprite* i_spriteItemIcon = nullptr;
  std::string m_strItemIcon;
  int m_nPrevUserExp = 0;
  int m_nGetUserExp = 0;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strCallbackFunc;
  engine::Color m_gradeOutline = engine::Color::Black();  // the grade number's outline
};

}  // namespace modes
