/*
 * Builds the grade page's widgets in code and carries a choice from its button to the server. Show
 * and OnClickGrade both store the selected grade and call RefreshButton, so the highlight follows
 * that one number. OnClickSubmit checks its range and sends it with the hero's base id; the answer
 * comes back by name to ProcessSubmit, which confirms the common popup. Closing sends nothing.
 */
#include "social/forum/ForumGradePopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/ForumCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace social {

// The submit request names ProcessSubmit as a string, so the name bound here and the one given
// there must stay the same.
void ForumGradePopup::Bind(engine::ClassBinder<ForumGradePopup>& b) {
  b.Method("OnClickGrade", &ForumGradePopup::OnClickGrade);
  b.Method("OnClickSubmit", &ForumGradePopup::OnClickSubmit);
  b.Method("ProcessSubmit", &ForumGradePopup::ProcessSubmit);
  b.Method("OnClickClose", &ForumGradePopup::OnClickClose);
}

void ForumGradePopup::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::FORUM_GRADE_POPUP,
                        PopupUI::PageBuilder<ForumGradePopup>(PopupUI::PopupMenu::FORUM_GRADE_POPUP));
}

void ForumGradePopup::Awake() {
  GameObject* self = &gameObject();
  GameObject* frame = &layerui::MakeSprite("Frame", self, {0, 0, 0}, 620, 420, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                           ->gameObject();
  layerui::MakeLabel("Title", frame, {0, 150, 0}, 520, 50, 32, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("FORUM_GRADE_TITLE"));
  layerui::MakeLabel("Desc", frame, {0, 90, 0}, 540, 40, 22, 12)->SetText(Localization::Get("FORUM_GRADE_DESC"));
  // The callbacks hold a Ref and test it on each click, so a click that comes after the page is
  // gone does nothing.
  engine::Ref<ForumGradePopup> me(this);
  // Index 0 to 4 stands for grade 1 to 5: i = 3 gives the text "4" at x = -220 + 330 = 110.
  for (int i = 0; i < 5; ++i) {
    const std::string value = std::to_string(i + 1);
    engine::ui::Button* b = layerui::MakeButton(("Grade" + value).c_str(), frame, {-220.0f + 110.0f * i, 0, 0}, 90, 90,
                                                value, [me, value] {
                                                  if (ForumGradePopup* p = me.Get()) p->OnClickGrade(value);
                                                });
    i_spriteButtons[static_cast<std::size_t>(i)] = b->gameObject().GetComponent<engine::ui::Sprite>();
  }
  layerui::MakeButton("Submit", frame, {0, -130, 0}, 260, 80, Localization::Get("FORUM_GRADE_SUBMIT"), [me] {
    if (ForumGradePopup* p = me.Get()) p->OnClickSubmit();
  });
  layerui::MakeButton("Close", frame, {270, 170, 0}, 64, 64, "X", [me] {
    if (ForumGradePopup* p = me.Get()) p->OnClickClose();
  });
}

void ForumGradePopup::Show(int baseHeroId, int grade) {
  m_nHeroBaseId = baseHeroId;
  m_nSelectedGrade = grade;
  RefreshButton();
}

void ForumGradePopup::RefreshButton() {
  // A button is bright when its index + 1 is the grade: 3 lights index 2. Grade 0 matches none, so
  // all are dimmed.
  for (std::size_t i = 0; i < i_spriteButtons.size(); ++i)
    if (i_spriteButtons[i]) i_spriteButtons[i]->SetAlpha(m_nSelectedGrade == static_cast<int>(i) + 1 ? 1.0f : 0.2f);
}

void ForumGradePopup::OnClickGrade(const std::string& grade) {
  m_nSelectedGrade = CUtils::ParseInt(grade);
  RefreshButton();
}

void ForumGradePopup::OnClickSubmit() {
  // A player without a grade arrives here with 0; the message is shown and the page stays open for
  // a choice.
  if (m_nSelectedGrade < 1 || m_nSelectedGrade > 5) {
    ToastUI::Instance().Show(Localization::Get("GPA_SELECT_POINT_ERROR"));
    return;
  }
  CWWWConnect::Instance().Connect(net::forum::GradeText(m_nHeroBaseId, m_nSelectedGrade), &gameObject(),
                                  "ProcessSubmit", "");
}

void ForumGradePopup::ProcessSubmit(const std::string&) { PopupUI::Instance().OnPressOk(); }

void ForumGradePopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

}  // namespace social
