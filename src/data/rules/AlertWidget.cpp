/*
 * Lights or hides a widget by checking its listed tutorial steps against the player's level,
 * quests, stage and open events. Awake stores the widget before the first refresh, because
 * RefreshAlert changes nothing while that reference is empty. One due step is enough, so the loop
 * stops at the first.
 */
#include "data/rules/AlertWidget.h"

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"

namespace {
bool EventOpen(GameEventType type) { return CUtils::IsEventActiveByType(type); }
}  // namespace

void AlertWidget::Awake() {
  m_widget = GetComponent<engine::ui::Widget>();
  RefreshAlert();
}

void AlertWidget::RefreshAlert() {
  bool on = false;
  for (std::int32_t id : nTutorialList)
    if (IsActive(id)) {
      on = true;
      break;
    }
  if (engine::ui::Widget* w = m_widget.Get()) w->SetEnabled(on);
}

bool AlertWidget::IsActive(int id) {
  // A finished step never lights the dot, whatever the level.
  if (CUtils::IsDoneTutorial(id)) return false;
  const int level = CUserData::Instance().userInfoData.nLevel;
  // The two comparison styles differ by one: "level >= 3" starts at level 3, "level > 4" at level
  // 5.
  switch (id) {
    case 2: return level >= 3 && !CUtils::CheckQuestId("T1");
    case 4: return level >= 6 && !CUtils::CheckQuestId("T4");
    case 16: return level > 4;
    case 17: return level > 11;
    case 18: return level > 7;
    case 19: return level > 12;
    case 20: return level > 5;
    case 21: return level > 9;
    case 27: return level > 6;
    case 31: return level > 12;
    case 40: return level >= 20 && EventOpen(GameEventType::ARENA_OPEN);
    case 41: return level > 29;
    case 55: return CGameManager::Instance().CurrentNormalStageId() > 2010;
    case 58: return level >= 45 && EventOpen(GameEventType::DEFENSEMODE_SEASON_OPEN);
    case 78: return level > 14;
    case 83: return level > 9;
    case 84: return level >= 55 && EventOpen(GameEventType::SKY_ARENA_OPEN);
    // A step without a case here never lights a dot, so a new id in a layout also needs a
    // condition above.
    default: return false;
  }
}
