/*
 * Refreshes the pause screen from the current stage, the player's team and the stored mute
 * switches each time the component is enabled. ShowPause writes the stage lines, then lets the
 * helper and leader parts fill their own labels, and ends with the dropped tokens and the sound
 * icon. Widgets are mostly optional and checked before use.
 */
#include "battle/hud/PauseDetail.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameoverDetail.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

// A switch that was never stored reads 0, which is audible. With just one of the two muted the
// result is false, so the icon shows sound on and the next click mutes both.
bool PauseDetail::IsAllMuted() {
  const engine::StoredSettings& s = engine::StoredSettings::Current();
  return s.GetInt("MUTE_BGM", 0) != 0 && s.GetInt("MUTE_SFX", 0) != 0;
}

void PauseDetail::ShowPause() {
  engine::GameObject* o = engine::GameObject::FindWithTag("GameController");
  const CGameController* c = o ? o->GetComponent<CGameController>() : nullptr;
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  // Without a stage both lines keep their old text, but the buffs, tokens and icon below are still
  // refreshed.
  if (stage) {
    switch (stage->nStageType) {
      case StageType::INFINITY_:
        if (i_labelStageName) i_labelStageName->SetText(CGameUIManager::StageTitle());
        break;
      case StageType::PVP:
      case StageType::ARENA:
      case StageType::MAZE:
      case StageType::FMATCH:
      case StageType::AWAR:
      case StageType::RAID:
      case StageType::SANC:
      case StageType::SKY_ARENA: break;  // those modes keep their own lines
      // Other stages show title and wave, such as "2/5" after the caption for wave 2 of 5; a
      // missing controller gives wave 0.
      default:
        if (i_labelStageName) i_labelStageName->SetText(CGameUIManager::StageTitle());
        if (i_labelWave)
          i_labelWave->SetText(engine::ui::Format("{0} {1}/{2}", engine::ui::Localization::Get("MESSAGE_LIST_PVP"),
                                                  c ? c->m_nCurrentWave : 0, stage->nWaveCount));
    }
  }
  ShowHelperBuff();
  ShowLeaderBuff();
  if (i_gridTessar) GameoverDetail::FillDropCells(i_dropTessars, c ? c->DropCount() : 0);
  if (i_spriteSoundIcon) i_spriteSoundIcon->SetSpriteName(IsAllMuted() ? "play_menu_soundoff" : "play_menu_soundon");
}

namespace {

// 0 stands for no leader skill, and the callers below take it as no buff to show.
int LeaderSkillId(const HeroInfo& hero) { return hero.leaderSkillInfo ? hero.leaderSkillInfo->nSkillId : 0; }

void SetText(engine::ui::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// For skill 122 at level 3 this joins the text of HERO_LBUFF_NAME_122 with the level caption and 3
// in brackets. Both callers first make sure that the skill id isn't 0.
std::string PauseDetail::LeaderBuffTitle(const HeroInfo& hero) {
  return engine::ui::Format("{0} [{1}.{2}]",
                            engine::ui::Localization::Get("HERO_LBUFF_NAME_" + std::to_string(LeaderSkillId(hero))),
                            engine::ui::Localization::Get("BASIC_LV"), hero.nLeaderSkillLevel);
}

void PauseDetail::ShowHelperBuff() {
  if (!i_labelHelperBuffTitle) return;
  // Clearing comes first so that each early return below leaves empty labels instead of the text
  // of an earlier pause.
  SetText(i_labelHelperBuffTitle, "");
  SetText(i_labelHelperBuffDesc, "");
  const CGameManager& gm = CGameManager::Instance();
  const auto& helpers = gm.m_playerInfoData.friendList;
  const auto& team = gm.m_playerInfoData.heroList;
  if (helpers.empty()) return;
  // Only the first entry of friendList counts as the helper.
  const HeroInfo& helper = helpers.front();
  // A helper and a leader that both carry leader skill 122 show no helper buff.
  if (LeaderSkillId(helper) == 122 && !team.empty() && LeaderSkillId(team.front()) == 122) return;
  const auto& stage = gm.m_currentStageInfo;
  const bool raid = stage && stage->nStageType == StageType::RAID;
  if (LeaderSkillId(helper) == 0) return;
  // A raid shows the helper's buff whatever the helper type; elsewhere type 0 hides it.
  if (!raid && CUserData::Instance().userInfoData.helperInfo.nHelperType == 0) return;
  SetText(i_labelHelperBuffTitle, LeaderBuffTitle(helper));
  SetText(i_labelHelperBuffDesc, (i_labelHelperBuffDesc ? i_labelHelperBuffDesc->text() : std::string()) +
                                     CUtils::GetHeroLBuffDesc(helper.leaderSkillInfo.get(), helper.nLeaderSkillLevel));
}

void PauseDetail::ShowLeaderBuff() {
  if (!i_labelLeaderBuffTitle) return;
  SetText(i_labelLeaderBuffTitle, "");
  SetText(i_labelLeaderBuffDesc, "");
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  // A nonzero id also proves that leaderSkillInfo is set, which the description call below passes
  // on.
  if (team.empty() || LeaderSkillId(team.front()) == 0) return;
  const HeroInfo& leader = team.front();
  SetText(i_labelLeaderBuffTitle, LeaderBuffTitle(leader));
  SetText(i_labelLeaderBuffDesc, CUtils::GetHeroLBuffDesc(leader.leaderSkillInfo.get(), leader.nLeaderSkillLevel));
}

void PauseDetail::OnClickSound() {
  CSoundManager& sound = CSoundManager::Instance();
  // Read before anything changes, so it holds the state before the click. When both were muted it
  // is true and serves as the new "on" value; the icon names are therefore the reverse of those in
  // ShowPause.
  const bool muted = IsAllMuted();
  sound.SetBGM(muted, !muted);
  sound.SetSFX(muted);
  if (i_spriteSoundIcon) i_spriteSoundIcon->SetSpriteName(muted ? "play_menu_soundon" : "play_menu_soundoff");
}
