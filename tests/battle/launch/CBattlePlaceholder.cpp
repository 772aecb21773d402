#include "CBattlePlaceholder.h"

#include <memory>
#include <vector>

#include "core/base/AutoAnswer.h"
#include "core/base/CommonExtension.h"
#include "core/fade/Initiate.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The design ids of hero or enemy records, as "[a, b]".
template <class Record>
std::string Ids(const std::vector<Record>& records) {
  using tavrik::CommonExtension;
  const auto ids = CommonExtension::ConvertToList(records, [](const Record& r) { return r.nHeroId; });
  return "[" + CommonExtension::StringJoin(ids, ", ") + "]";
}

std::string Ids(const std::shared_ptr<std::vector<HeroInfo>>& heroes) {
  return heroes ? Ids(*heroes) : std::string("[]");
}

}  // namespace

std::string CBattlePlaceholder::Describe(const std::string& strSceneName, CGameManager& gm) {
  const StageInfo empty;
  const StageInfo& stage = gm.m_currentStageInfo ? *gm.m_currentStageInfo : empty;
  const StageType type = stage.nStageType;
  std::string text = "scene " + strSceneName + ", mode " + std::string(EnumName(type)) + ", stage " +
                     std::to_string(stage.nId) + " (" + std::string(EnumName(stage.nStageLevel)) + "), team " +
                     Ids(gm.m_playerInfoData.heroList) + ", helpers " + Ids(gm.m_playerInfoData.friendList);
  // The own side and the opponent as the mode's battle reads them; the stage modes fight the
  // stage's enemies.
  switch (type) {
    case StageType::ARENA:
    case StageType::SKY_ARENA:
    case StageType::MAZE:
    case StageType::SANC:
    case StageType::PVP_REPLAY:
      text += ", own " + Ids(gm.m_attackerInfoData.heroList) + ", opponent " + Ids(gm.m_defenderInfoData.heroList);
      break;
    case StageType::PVP:
    case StageType::FMATCH: text += ", opponent " + Ids(gm.m_defenderInfoData.heroList); break;
    case StageType::GUILD_WAR:
      text += ", own " + Ids(gm.m_attackerInfoData.heroList) + ", opponent " +
              Ids(gm.m_guildWarDefenderInfoData.heroList);
      break;
    case StageType::AWAR:
      text += ", own " + Ids(gm.m_AWarAttackerInfoData.heroList) + ", standby " +
              Ids(gm.m_AWarAttackerInfoData.standByHeroList) + ", opponent " + Ids(gm.m_AWarDefenderInfoData.heroList);
      break;
    case StageType::RAID: text += ", opponent " + Ids(gm.m_RaidDefenderInfoData.heroList); break;
    default: text += ", opponent " + Ids(stage.enemyHeroList); break;
  }
  return text;
}

void CBattlePlaceholder::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), 0.0f);
  GameObject* root = &cam->gameObject();
  // The whole screen is the touch that leaves.
  Sprite* touch = layerui::MakeSprite("Touch", root, {0, 0, 0}, 720, 1280, "battle_placeholder_bg",
                                      Color::FromBytes(0x14, 0x18, 0x24), 0);
  touch->SetTouchable(true);
  touch->gameObject().AddComponent<Button>()->AddOnClick([this] { ExitBattle(); });
  i_labelReport = layerui::MakeLabel("Report", root, {0, 80, 0}, 660, 400, 28, 2);
  i_labelReport->SetOverflow(Overflow::ResizeHeight);
  Label* hint = layerui::MakeLabel("Hint", root, {0, -480, 0}, 660, 60, 26, 2, Color::FromBytes(0xb0, 0xb8, 0xc8));
  hint->SetText("Touch the screen or press back to return to the lobby");
}

void CBattlePlaceholder::Start() {
  m_strReport = Describe(m_strSceneName, CGameManager::Instance());
  log::Trace("battle", m_strReport);
  i_labelReport->SetText(m_strReport);
  if (tavrik::AutoAnswer::enabled) StartRoutine(CO_AutoExit());
}

void CBattlePlaceholder::Update() {
  if (input::Input::GetBackKeyDown()) ExitBattle();
}

void CBattlePlaceholder::FinishLoadingScene() {
  Time::SetTimeScale(m_fTimeScale);
  ++m_nFinishLoadingCount;
}

void CBattlePlaceholder::ExitBattle() {
  // While the loading scene still holds the battle frozen the battle has not begun; and a
  // second touch must not start a second scene change.
  if (m_isExiting || Time::timeScale() == 0.0f) return;
  m_isExiting = true;
  if (IsFirstTutorialBattle()) {
    // A new account's first battle leads into the prologue, which ends in the naming scene.
    Initiate::Fade(kNewAccountScene, Color::Black(), 0.3f, 2.0f);
    return;
  }
  CGameManager::Instance().LoadScene("LobbyScene", true);
}

bool CBattlePlaceholder::IsFirstTutorialBattle() {
  const CGameManager& gm = CGameManager::Instance();
  return CUserData::Instance().userInfoData.isTutorial && gm.m_currentStageInfo && gm.m_currentStageInfo->nId == 1001;
}

Routine CBattlePlaceholder::CO_AutoExit() {
  // With nobody at the screen the stand-in battle ends by itself once it is under way.
  co_await WaitUntil([] { return Time::timeScale() != 0.0f; });
  co_await WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
  ExitBattle();
}
