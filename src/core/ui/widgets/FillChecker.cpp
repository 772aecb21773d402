/*
 * Keeps the label's first text as the placeholder and sets the alpha each frame by comparing the
 * current text with it.
 */
#include "core/ui/widgets/FillChecker.h"

void FillChecker::Awake() {
  engine::GameObject* field = inputField.Get();
  if (!field) return;
  engine::Transform* child = field->transform().Find("Label");
  // Without a child named "Label" m_label stays null and Update does nothing.
  if (!child) return;
  m_label = child->gameObject().GetComponent<engine::ui::Label>();
  if (!m_label) return;
  m_placeholder = m_label->text();
  m_label->SetAlpha(kHintAlpha);
}

void FillChecker::Update() {
  engine::ui::Label* label = m_label.Get();
  if (!label) return;
  const bool hint = label->text() == m_placeholder || label->text().empty();
  label->SetAlpha(hint ? kHintAlpha : 1.0f);
}
