// A single mode status button: for the mode fixed at its making it shows a status line, a
// wait with its gauge, entry or ticket marks, or the special dungeon's drop previews, from the
// main-info answer handed to SetInfo, and keeps the wait counting with the doors' countdown
// and charge timer. The screen that holds one passes it each answer; it has no tap of its own.
#pragma once

#include <string>
#include <vector>

#include "data/player/EventInfo.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/routines/Routine.h"
#include "lobby/main/MainMenuBase.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class MainMenuScript : public engine::Component {
  ENGINE_COMPONENT(MainMenuScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MainMenuScript>& b) { b.Method("SetInfo", &MainMenuScript::SetInfo); }
  static constexpr int kPreviews = 4;
  static constexpr int kGaugeWidth = 116, kGaugeHeight = 13, kGaugeSeconds = 600;

  // Builds a button for a mode under parent.
  static MainMenuScript* Make(engine::GameObject& parent, StageType mode, engine::Vec3 position);
  // The status button's order of special events: "{0}" with 9999 - chapter, compared as text.
  static std::string SortValue(const EventInfo& entry);

  void SetInfo(const std::string& strData);
  // Restarts the wait routine of the mode (only while the button is active).
  void UpdateRemainTime();
  void HideAll();
  const std::vector<EventInfo>& events() const { return m_events; }
  StageType stageType() const { return m_stageType; }

  engine::ui::Label* i_labelStatus = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::GameObject* i_objStatus = nullptr;
  engine::GameObject* i_objTime = nullptr;
  engine::GameObject* i_objEvent = nullptr;
  engine::ui::Label* i_objSpecialInfo[kPreviews] = {};
  engine::ui::Sprite* i_spriteTime = nullptr;            // the time gauge
  engine::GameObject* i_objTimePiecePVP = nullptr;       // parent of the ticket marks
  engine::GameObject* i_objTimePieceInfinity = nullptr;  // parent of the entry marks
  engine::GameObject* i_objTimePieceArena = nullptr;     // the arena's ready piece
  maindoor::ChargeTimer& timer() { return m_timer; }

 protected:
  void OnEnable() override { UpdateRemainTime(); }

 private:
  void SetArenaModeInfo(const std::string& strData);
  void SetPVPModeInfo(const std::string& strData);
  void SetInfinityModeInfo(const std::string& strData);
  void SetMazeModeInfo(const std::string& strData);
  void SetSpecialModeInfo();
  void SetArenaProgressInfo(int t);
  void SetPVPProgressInfo();
  void SetInfinityProgressInfo(int t);
  void ShowGauge(int t);
  engine::Routine UpdateArenaRemainTime();
  engine::Routine UpdateInfiniyRemainTime();
  engine::Routine UpdatePVPCoolTime();

  StageType m_stageType = StageType::NORMAL;
  int m_nRemainTime = 0;
  int m_nMaxCount = 0, m_nCurCount = 0;
  maindoor::ChargeTimer m_timer;  // the PvP tickets
  float m_fStartTime = 0;
  std::vector<EventInfo> m_events;
};
