// The result routes: scenes that reach a mode's result screen without playing a battle, for
// development, screenshots and the headless road tests: a memory stage's victory, a raid
// attempt, a friend match and a guild-war attack. The mode controllers (src/battle/modes/) play
// the real battles and need their start commands and a fought battle; these scenes field sample
// sides from the account and the hero table, and their controller's end routine opens the result
// screen the way the mode's HUD does (the guild war first posts a short result, battle 0 with the
// crowns of the floors cleared, and shows the server's answer). The screen's last button leaves
// for the lobby through the controller; with nobody at the screen it is pressed a few seconds
// after everything shows. The lobby opens them with
// `tessar --open result:memory|raid|fmatch|guildwar`; with ":hold" after the kind the
// unattended screen stays up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/controller/CGameController.h"
#include "engine/routines/Routine.h"

namespace engine {
class SceneManager;
}

class CResultStandInController : public CGameController {
  ENGINE_COMPONENT(CResultStandInController, CGameController)

 public:
  static void Bind(engine::ClassBinder<CResultStandInController>& b) {
    b.Method("GuildWarResult", &CResultStandInController::GuildWarResult);
    b.Method("ErrorGuildWar", &CResultStandInController::ErrorGuildWar);
  }

  enum class Kind { MEMORY, RAID, FMATCH, GUILD_WAR };
  static constexpr float kEndSeconds = 1.0f;         // the battle's end before the result opens
  static constexpr float kUnattendedSeconds = 6.0f;  // real seconds the result stays unattended

  // Set by the route's ":hold" form: the unattended screen stays up (for screenshots).
  static inline bool s_isHold = false;

  Kind m_kind = Kind::RAID;
  engine::GameObject* i_objResult = nullptr;  // the result screen's object, off until the end
  int m_nEnemyDead = 0;                       // boss records beaten (raid)
  std::int64_t m_nReadyHP = 0, m_nTotalHP = 0;

  int GetDieCount(bool isTeam) override { return isTeam ? 0 : m_nEnemyDead; }
  std::int64_t GetReadyHP(bool) override { return m_nReadyHP; }
  std::int64_t GetTotalHP(bool) override { return m_nTotalHP; }
  // Fields the sample sides and starts the end routine (no waves are fought).
  void SetUp() override;

  // The guild-war result post's answer, and its failure (a lost attack is shown).
  void GuildWarResult(const std::string& strResult);
  void ErrorGuildWar(const std::string& strResult);

 private:
  void FieldSamples();
  engine::Routine EndRoutine();
  engine::Routine Unattended();
  void OpenResult(const std::string& strAnswer);
};

// The scene names of the stand-ins by route kind ("memory", "raid", "fmatch", "guildwar"); empty
// for another kind.
std::string_view ResultStandInScene(std::string_view kind);
void RegisterResultStandInScenes(engine::SceneManager& scenes);
