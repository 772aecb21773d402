// The sky arena's battle HUD: in place of the bottom hero slots and the enemy slot row, two
// columns of three team rows (one per side), the countdown with a three-stage rage banner, the
// round banner, the wave-buff choice between rounds, the player's current wave buff on the
// pause screen, the versus ready panel, and the sky-arena result with the battle-end answer.
#pragma once

#include <string>
#include <vector>

#include "battle/hud/CGameUIManagerDuel.h"
#include "engine/routines/Routine.h"

class InGameSkyTeamScript;
class SkyArenaBuffDetail;
class SkyArenaResultDetail;

class CGameUIManagerSkyArena : public CGameUIManagerDuel {
  ENGINE_COMPONENT(CGameUIManagerSkyArena, CGameUIManagerDuel)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerSkyArena>& b) {
    b.Method("ActiveTeam", &CGameUIManagerSkyArena::ActiveTeam);
    b.Method("ActiveEnemy", &CGameUIManagerSkyArena::ActiveEnemy);
    b.Method("ShowEnemyTeam", &CGameUIManagerSkyArena::ShowEnemyTeam);
    b.Method("ShowRound", &CGameUIManagerSkyArena::ShowRound);
    b.Method("ShowSkyArenaWaveBuff", &CGameUIManagerSkyArena::ShowSkyArenaWaveBuff);
    b.Method("OpenSkyArenaResultPopup", &CGameUIManagerSkyArena::OpenSkyArenaResultPopup);
    b.Method("OnClickRageModeHelp", &CGameUIManagerSkyArena::OnClickRageModeHelp);
  }
  static constexpr int kTeams = 3;
  // The team rows under the mana gauge: the first rows' centre, the step down, the columns'
  // distance from the middle and the rows' scale.
  static constexpr float kRowsTopY = -474.0f;
  static constexpr float kRowStep = 66.0f;
  static constexpr float kColumnX = 185.0f;
  static constexpr float kRowScale = 0.6f;
  // Seconds the round banner stays up.
  static constexpr float kRoundSeconds = 1.5f;
  bool HasReadyPanel() const override { return true; }
  BattleHooks::VersusMode GetVersusMode() const override { return BattleHooks::VersusMode::SKY_ARENA; }
  bool HasRageMode() const override { return true; }
  int RageMarkers() const override { return 3; }
  const char* RageHelpKey() const override { return "SKY_ARENA_RAGE_MODE_INFO"; }
  // The stage-name text of an arena type, and a player's grade title (grade 0 is the top).
  static std::string ArenaTitle(int nArenaType);
  static std::string GradeTitle(int nArenaGrade);
  // "{title}\n{0}.{1} {2}" of a side.
  static std::string NameBlock(const DefenderInfo& info);

  void SetHeroList() override;
  void SetEnemyList() override;
  void SetEnemyButton(int) override {}
  void SetHeroButton(CAIBaseScript& unit, int nIndex, int nTeam) override;
  void SetEnemyButton(CAIBaseScript& unit, int nIndex, int nTeam) override;
  void OnClickPauseButton() override;
  void ActiveTeam(int nTeam);
  void ActiveEnemy(int nTeam);
  void ShowEnemyTeam(int nTeam);
  void ShowRound(int nRound);
  void ShowSkyArenaWaveBuff(bool isTeam);
  void SetBuffIcon(int nTeam, int nBuffNo, bool isTeam);
  void SetPauseBuff(int nBuffNo);
  // The battle-end answer (its JSON text): the result screen opens with it.
  void OpenSkyArenaResultPopup(const std::string& strAnswer);
  void HideRageMode() { m_rage.Hide(); }

  std::vector<InGameSkyTeamScript*> i_skyTeam, i_skyEnemy;
  engine::ui::Sprite* i_spriteRoundNo = nullptr;
  engine::GameObject* i_objRound = nullptr;
  engine::GameObject* i_pauseBuff = nullptr;
  engine::ui::Sprite* i_spritePauseBuff = nullptr;
  engine::ui::Label* i_labelPauseBuff = nullptr;
  SkyArenaBuffDetail* i_skyArenaBuffDetail = nullptr;
  SkyArenaResultDetail* i_result = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  static void Activate(std::vector<InGameSkyTeamScript*>& rows, int nTeam);
  engine::Routine HideRoundLater();

  engine::RoutineHandle m_roundRoutine;
};
