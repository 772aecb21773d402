// Stand-in for the mode battle controllers that are not built yet (duel modes, maze, guild
// war, raid, sky arena): in its own scene ("ModeHudScene") with the mode's battle HUD it plays
// the ready panel, the rage banner, the mode's rows (defence-war stand-by rows, sky-arena team
// rows, the raid's boss gauge), optionally the sky arena's wave-buff choice, and then opens the
// mode's result through the HUD's result overload. The lobby routes HUD_<MODE> open it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/controller/CGameController.h"

namespace engine {
class SceneManager;
}
class CGameUIManager;

inline constexpr const char* kModeHudSceneName = "ModeHudScene";

class ModeHudStandIn : public CGameController {
  ENGINE_COMPONENT(ModeHudStandIn, CGameController)

 public:
  enum class Mode { ARENA, SANC, AWAR, PVP, FMATCH, MAZE, GUILDWAR, RAID, SKY_ARENA, SKY_ARENA_BUFF };
  static void Bind(engine::ClassBinder<ModeHudStandIn>&) {}
  static std::optional<Mode> ParseMode(std::string_view name);
  static const char* ModeName(Mode mode);
  static constexpr const char* kModes[] = {"ARENA", "SANC",     "AWAR", "PVP",       "FMATCH",
                                           "MAZE",  "GUILDWAR", "RAID", "SKY_ARENA", "SKY_ARENA_BUFF"};
  // The fight's seconds before the result opens.
  static constexpr float kFightSeconds = 12.0f;
  static constexpr float kBuffFightSeconds = 16.0f;

  void SetMode(Mode mode) { m_mode = mode; }
  Mode GetMode() const { return m_mode; }
  void SetUp() override;
  float GameTime() override { return m_fLeft; }
  float RealGameTime() override { return m_fLeft; }
  bool IsRageMode() override { return m_isRage; }
  void ReadyFinish() override;
  int GetTeamId() override { return m_nTeam; }
  int GetEnemyTeamId() override { return 1; }
  int GetTotalHeroCount(bool) override { return 12; }
  int GetDieCount(bool) override { return 0; }
  void SetSkyArenaWaveBuff(int nBuffNo, bool isTeam) override;
  bool IsReadyFinished() const { return m_isReadyFinished; }
  // The sample sides (the account's heroes, a rival two levels up) the HUD and its versus
  // screen read.
  void FillSides();

 private:
  engine::Routine CO_Run();
  void ShowRows(CGameUIManager& hud);
  void OpenResult(CGameUIManager& hud);

  Mode m_mode = Mode::ARENA;
  float m_fLeft = 180.0f;
  bool m_isRage = false;
  bool m_isReadyFinished = false;
  int m_nTeam = 1;
};

void BuildModeHudScene(ModeHudStandIn::Mode mode);
void RegisterModeHudScene(engine::SceneManager& scenes);
// The next scene's mode.
void SetNextModeHud(ModeHudStandIn::Mode mode);
