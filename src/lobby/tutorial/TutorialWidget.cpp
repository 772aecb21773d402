/*
 * Tags a control and attaches the step ids that point at it; marking the same control again
 * replaces its list.
 */
#include "lobby/tutorial/TutorialWidget.h"

#include <algorithm>

#include "engine/objects/GameObject.h"

TutorialWidget* TutorialWidget::Mark(engine::GameObject& control, std::vector<int> steps) {
  control.SetTag(kTag);
  TutorialWidget* mark = control.GetComponent<TutorialWidget>();
  if (!mark) mark = control.AddComponent<TutorialWidget>();
  mark->nTutorialList = std::move(steps);
  // A mark made before its control had a widget picks it up when marked again.
  if (!mark->m_widget) mark->m_widget = control.GetComponent<engine::ui::Widget>();
  return mark;
}

bool TutorialWidget::Lists(int stepId) const {
  return std::find(nTutorialList.begin(), nTutorialList.end(), stepId) != nTutorialList.end();
}

void TutorialWidget::Awake() { m_widget = gameObject().GetComponent<engine::ui::Widget>(); }
