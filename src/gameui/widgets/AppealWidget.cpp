/*
 * Switches an attention marker on or off from quest progress. UpdateAppeal picks a rule by the
 * widget's type, the static IsAppeal checks read sub-quest state through CUtils, and SetAppeal
 * applies the answer to the tween and the marker object. Nothing here polls, so the marker keeps
 * its last state until UpdateAppeal or SetAppeal is called again.
 */
#include "gameui/widgets/AppealWidget.h"

#include <stdexcept>

#include "data/player/UserInfo.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestInfo.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/MainScreenHooks.h"

namespace tavrik {

namespace {
// A sub-quest the player does not have counts as not complete.
bool IsComplete(CUtils::SubQuestType type) {
  const UserQuest* q = CUtils::GetSubQuest(type);
  return q && q->nStatus == QuestStatus::COMPLETE;
}
}  // namespace

void AppealWidget::SetAppeal(bool active) {
  auto* tween = gameObject().GetComponentInChildren<engine::ui::TweenPosition>(true);
  if (active) {
    if (tween) tween->PlayForward();
  } else if (tween) {
    tween->SetEnabled(false);
  }
  if (engine::GameObject* o = appealObject.Get()) o->SetActive(active);
}

bool AppealWidget::IsAppealLessonBasic() { return IsComplete(CUtils::SubQuestType::SUB_QUEST_1); }

bool AppealWidget::IsAppealLessonIntermediate() { return IsComplete(CUtils::SubQuestType::SUB_QUEST_3); }

bool AppealWidget::IsAppealLecture() {
  const UserQuest* q = CUtils::GetSubQuest(CUtils::SubQuestType::SUB_QUEST_2);
  // Without its table row the quest type cannot be checked, so the marker stays off.
  if (!q || !q->questInfo) return false;
  return q->questInfo->nQuestType != QuestType::END_QUEST && q->nStatus == QuestStatus::COMPLETE;
}

void AppealWidget::UpdateAppeal() {
  switch (type) {
    case WidgetTypes::BONUS_BENEFIT: {
      const auto main = MainScreenHooks::FindMainScreen();
      // With no main screen the marker is left as it was, not switched off.
      if (!main) return;
      SetAppeal(main->epMark == 1 || IsAppealLessonBasic() || IsAppealLessonIntermediate());
      return;
    }
    case WidgetTypes::LESSON_BASIC: SetAppeal(IsAppealLessonBasic()); return;
    case WidgetTypes::LESSON_INTERMEDIATE: SetAppeal(IsAppealLessonIntermediate()); return;
    case WidgetTypes::LECTURE: SetAppeal(IsAppealLecture()); return;
    default: throw std::out_of_range("AppealWidget.UpdateAppeal: marker type out of range");
  }
}

// UNKNOWN must not be passed on to UpdateAppeal, which throws for it.
AppealWidget::WidgetTypes AppealWidget::TypeForBoardItem(int kind) {
  switch (kind) {
    case 19: return WidgetTypes::LECTURE;
    case 25: return WidgetTypes::LESSON_INTERMEDIATE;
    case 24: return WidgetTypes::LESSON_BASIC;
    default: return WidgetTypes::UNKNOWN;
  }
}

}  // namespace tavrik
