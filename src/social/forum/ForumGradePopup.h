// The common popup's FORUM_GRADE_POPUP page: the player's grade of a hero from 1 to 5, opened
// by the forum's grade button and by the hero card with the player's current grade (0 none).
// The chosen grade's button is bright, the others dimmed; submitting sends the grade and, once
// the server took it, calls the opener's OK method.
#pragma once

#include <array>
#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Sprite;
}

namespace social {

class ForumGradePopup : public engine::Component, public popupmenu::IForumGradePanel {
  ENGINE_COMPONENT(ForumGradePopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ForumGradePopup>& b);
  static void RegisterPopupMenu();

  void ShowGrade(int baseHeroId, int grade) override { Show(baseHeroId, grade); }
  void Show(int baseHeroId, int grade);
  void RefreshButton();
  void OnClickGrade(const std::string& grade);
  void OnClickSubmit();
  void ProcessSubmit(const std::string& answer);
  void OnClickClose();

  int selectedGrade() const { return m_nSelectedGrade; }
  int heroBaseId() const { return m_nHeroBaseId; }
  const std::array<engine::ui::Sprite*, 5>& buttons() const { return i_spriteButtons; }

 protected:
  void Awake() override;

 private:
  std::array<engine::ui::Sprite*, 5> i_spriteButtons{};
  int m_nHeroBaseId = 0;
  int m_nSelectedGrade = 0;
};

}  // namespace social
