/*
 * Builds a grade tab as a button with three marks on it and turns a tap into either a level toast
 * or a call to each subscriber with the tab's grade. The lock mark's active flag is the lock state
 * itself, read by both the notify mark and the tap. The board sets the lock before the notify mark
 * and marks the selected tab whenever it shows a grade.
 */
#include "events/challenge/SpecialChallengeTabUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

SpecialChallengeTabUI* SpecialChallengeTabUI::Make(GameObject& parent, SpecialChallengeGrades grade, float x, float y) {
  Label* caption = nullptr;
  // The tab component is added to the button's own object, so it does not exist yet when the
  // button is made. The button therefore starts with an empty handler, which is cleared and
  // replaced once there is a tab to capture.
  Button* button = layerui::MakeButton(
      SpecialChallengeExtension::Name(grade), &parent, {x, y, 0}, 150, 60,
      Localization::Get(Format("SP_CHALLENGE_GRADE_{0}", static_cast<int>(grade))), [] {}, &caption, 8);
  auto* tab = button->gameObject().AddComponent<SpecialChallengeTabUI>();
  tab->grade = grade;
  tab->button = button;
  tab->caption = caption;
  caption->SetFontSize(22);
  caption->SetOverflow(Overflow::ShrinkContent);
  button->onClick.clear();
  button->AddOnClick([tab] { tab->OnClick(); });
  tab->lockObject = &layerui::MakeSprite("Lock", &button->gameObject(), {-56, 0, 0}, 26, 30, "icon_lock",
                                         Color::FromBytes(90, 90, 100), 10)
                         ->gameObject();
  tab->notifyObject = &layerui::MakeSprite("Notify", &button->gameObject(), {64, 22, 0}, 22, 22, "00_new_icon",
                                           Color::FromBytes(230, 60, 60), 11)
                           ->gameObject();
  // The shown grade's underline, so the selected tab reads at a glance.
  tab->selectedObject = &layerui::MakeSprite("Selected", &button->gameObject(), {0, -34, 0}, 140, 8, "tab_marker",
                                             Color::FromBytes(240, 200, 90), 10)
                             ->gameObject();
  tab->selectedObject->SetActive(false);
  // A new tab starts locked with its mark hidden.
  tab->lockObject->SetActive(true);
  tab->notifyObject->SetActive(false);
  return tab;
}

// Removes every subscriber of the owner, matched by address, and does nothing if there is none.
void SpecialChallengeTabUI::RemoveDidClick(const void* owner) {
  std::erase_if(m_didClick, [owner](const auto& s) { return s.first == owner; });
}

bool SpecialChallengeTabUI::IsLock() const { return lockObject && lockObject->activeSelf(); }

void SpecialChallengeTabUI::SetLock(bool on) {
  if (lockObject) lockObject->SetActive(on);
}

// The lock is read at the moment of the call. Locking the tab afterwards does not hide a mark
// already shown, so SetLock has to come first.
void SpecialChallengeTabUI::SetNotify(bool on) {
  if (notifyObject) notifyObject->SetActive(on && !IsLock());
}

// An unselected tab keeps its colour at half opacity and loses its underline; it can still be
// tapped.
void SpecialChallengeTabUI::SetActiveTab(bool on) {
  if (button) button->SetDefaultColor(on ? Color::White() : Color{1.0f, 1.0f, 1.0f, 0.5f});
  if (selectedObject) selectedObject->SetActive(on);
}

void SpecialChallengeTabUI::OnClick() {
  if (IsLock()) {
    // The true argument asks for the toast; the result is not needed, as a locked tab raises no
    // event.
    CUtils::CheckUserLevel(SpecialChallengeExtension::UnlockLevel(grade), true);
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A copy: a subscriber may rewire the tabs.
  const auto subscribers = m_didClick;
  // Since the copy is what is walked, a subscriber removed during the loop is still called for
  // this tap.
  for (const auto& s : subscribers) s.second(grade);
}

}  // namespace tavrik
