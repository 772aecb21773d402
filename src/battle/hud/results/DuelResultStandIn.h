// Stand-in for the arena, defence-war, Sanc and PvP battle controllers until those modes are
// built: in its own scene ("DuelResultScene") its end routine reports the outcome to the
// mode's result command, reads the answer as the mode controller does, and opens the mode's
// result screen; the screen's Next leaves through OnClickQuitButton to the lobby. The lobby
// routes RESULT_ARENA, RESULT_AWAR, RESULT_SANC and RESULT_PVP open it (`tessar --open`).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/controller/CGameController.h"

namespace engine {
class SceneManager;
}
class ArenaResultDetail;
class AWarResultDetail;
class SancResultDetail;
class PVPResultDetail;

inline constexpr const char* kDuelResultSceneName = "DuelResultScene";

class DuelResultStandIn : public CGameController {
  ENGINE_COMPONENT(DuelResultStandIn, CGameController)

 public:
  enum class Mode { ARENA, AWAR, SANC, PVP };
  static void Bind(engine::ClassBinder<DuelResultStandIn>& b) {
    b.Method("OnResultAnswer", &DuelResultStandIn::OnResultAnswer);
    b.Method("OnResultError", &DuelResultStandIn::OnResultError);
  }

  // "ARENA", "AWAR", "SANC", "PVP"; nothing for another name.
  static std::optional<Mode> ParseMode(std::string_view name);
  static const char* ModeName(Mode mode);
  // The mode's result post, naming only the outcome (0 win, 1 loss, 2 draw).
  static std::string Command(Mode mode, int nOutcome);
  // The mode and outcome (0 win, 1 loss, 2 draw) of the next scene built.
  static void SetNext(Mode mode, int nOutcome = 0);

  static constexpr float kEndSeconds = 0.5f;

  void SetMode(Mode mode, int nOutcome) {
    m_mode = mode;
    m_nOutcome = nOutcome;
  }
  Mode GetMode() const { return m_mode; }
  void SetUp() override;
  void OnResultAnswer(const std::string& data);
  void OnResultError(const std::string& data);
  // The screen shown once the answer came (null before).
  engine::Component* Screen() const { return m_screen; }

  ArenaResultDetail* i_arena = nullptr;
  AWarResultDetail* i_awar = nullptr;
  SancResultDetail* i_sanc = nullptr;
  PVPResultDetail* i_pvp = nullptr;

 private:
  engine::Routine CO_End();
  // The player model takes the new Sanc total once the count no longer reads the old one, as
  // the Sanc lobby would on its next look.
  engine::Routine CO_StoreSanc(int nTotal);
  void BuildScreens();

  Mode m_mode = Mode::ARENA;
  int m_nOutcome = 0;
  engine::Component* m_screen = nullptr;
};

// The stand-in's scene: the controller and a UI root holding the four result screens.
void BuildDuelResultScene(DuelResultStandIn::Mode mode, int nOutcome);
void RegisterDuelResultScene(engine::SceneManager& scenes);
