// The parts of the two-sided frame that the mode controllers share beyond the battle itself:
// the request sender of their posts, the mana step with its fixed rage interval, the error
// popups of a refused post and their exits, and the team text and hero log the arena-family
// posts carry.
#include <algorithm>

#include "battle/controller/ControllerCommon.h"
#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "battle/modes/duel/DuelTexts.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"

// Links a mode's server posts to their outcome: SendCommand names the methods that take the
// answer, ShowModeError turns a refusal into a popup, and the popup's OK leads to an exit. The
// popups call that exit by name, so the strings bound here must match the strOkMethod the modes
// pass. The mana step and the record texts stand apart from that path and share no state with it.
void CGameControllerDuelBase::Bind(engine::ClassBinder<CGameControllerDuelBase>& b) {
  b.Method("ExitArena", &CGameControllerDuelBase::ExitArena);
  b.Method("Exit", &CGameControllerDuelBase::Exit);
}

void CGameControllerDuelBase::SendCommand(const std::string& strCommand, const std::string& strOk,
                                          const std::string& strFail) {
  // With the hook set, nothing reaches CWWWConnect and no answer method is called from here;
  // whoever set the hook has to call it.
  if (m_sendCommand) {
    m_sendCommand(strCommand, strOk, strFail);
    return;
  }
  CWWWConnect::Instance().Connect(strCommand, &gameObject(), strOk, strFail);
}

bool CGameControllerDuelBase::CountFrameAndIsFighting() {
  const GameStatus status = controller_common::Status();
  // The counter also moves in other statuses than GAME and with the clock off, so it can advance
  // on a step that returns false.
  if (status != GameStatus::PAUSE && status != GameStatus::GAMEOVER) m_nFrameCounter += 1;
  return controller_common::Status() == GameStatus::GAME && m_isGamerTimer;
}

void CGameControllerDuelBase::DuelManaStep(bool isRage) {
  const float dt = engine::Time::fixedDeltaTime();
  m_fManaTime += dt;
  m_fManaTimeDefender += dt;
  // The clamp keeps a zero or negative interval from paying a point on every step. Rage bypasses
  // the stored intervals without changing them, so the old pace returns when it ends.
  const float mine = isRage ? 0.3f : std::clamp(m_fManaTimer, 0.3f, 2.0f);
  const float theirs = isRage ? 0.3f : std::clamp(m_fManaTimerDefender, 0.3f, 2.0f);
  if (m_fManaTime >= mine) {
    // The accumulator restarts at zero and the excess is dropped. With steps of 0.125 s and an
    // interval of 0.3 s, the point comes at 0.375 s and the extra 0.075 s is lost.
    m_fManaTime = 0.0f;
    AddCurrentMana(1);
  }
  if (m_fManaTimeDefender >= theirs) {
    m_fManaTimeDefender = 0.0f;
    AddCurrentManaDefender(1);
  }
}

void CGameControllerDuelBase::ShowModeError(const std::string& answer, const std::string& strClosedReason,
                                            const std::string& strClosedKey, const std::string& strOkMethod) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  engine::log::Warning("battle", "the result was refused: " + (reason.empty() ? std::string("no reason") : reason));
  if (reason.empty()) {
    PopupUI::Instance().Show("", engine::ui::Localization::Get("SERVERERROR_UNKNOWN"), 1, &gameObject(), strOkMethod);
    return;
  }
  // An empty strClosedReason switches the swap off. Any other reason serves as the localization
  // key itself.
  const std::string key = !strClosedReason.empty() && reason == strClosedReason ? strClosedKey : reason;
  ErrorPopupUI::Instance().Show("", engine::ui::Localization::Get(key), 1, &gameObject(), strOkMethod);
}

void CGameControllerDuelBase::ExitArena() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  engine::Time::SetTimeScale(1.0f);
  OnClickQuitButton();
}

void CGameControllerDuelBase::Exit() { ExitArena(); }

std::string CGameControllerDuelBase::DuelTeamText(const std::vector<HeroInfo>& heroes, int nMana) {
  std::string text;
  // The field order is the record format. The one text field passes through RecordSafe because
  // commas and bars separate the values.
  for (const HeroInfo& h : heroes)
    text += engine::ui::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13}|", h.nHeroId, h.nLevel,
                               h.nFusionCount, h.nType, h.nActiveSkillLevel, h.nLeaderSkillLevel, h.nOption1,
                               h.nOption2, h.nOption3, h.nOption4, h.nSkinCount, h.nSubStat1,
                               duel_texts::RecordSafe(h.strSubStat2), h.nSubStat3);
  return text + "#" + std::to_string(nMana);
}

std::string CGameControllerDuelBase::DuelHeroLog(int nTeam, const std::vector<HeroInfo>& heroes) {
  std::string text = std::to_string(nTeam);
  // Five ids are written whatever the list's length: a sixth hero is left out, and team 9 with no
  // heroes gives "9,0,0,0,0,0".
  for (std::size_t i = 0; i < 5; ++i) text += "," + std::to_string(i < heroes.size() ? heroes[i].nHeroId : 0);
  return text;
}
