#include "battle/hud/PauseDetail.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameoverDetail.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

bool PauseDetail::IsAllMuted() {
  const engine::StoredSettings& s = engine::StoredSettings::Current();
  return s.GetInt("MUTE_BGM", 0) != 0 && s.GetInt("MUTE_SFX", 0) != 0;
}

void PauseDetail::ShowPause() {
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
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
      default: {
        if (i_labelStageName) i_labelStageName->SetText(CGameUIManager::StageTitle());
        engine::GameObject* o = engine::GameObject::FindWithTag("GameController");
        const CGameController* c = o ? o->GetComponent<CGameController>() : nullptr;
        if (i_labelWave)
          i_labelWave->SetText(engine::ui::Format("{0} {1}/{2}", engine::ui::Localization::Get("MESSAGE_LIST_PVP"),
                                                  c ? c->m_nCurrentWave : 0, stage->nWaveCount));
        GameoverDetail::FillDropCells(i_dropTessars, c ? c->DropCount() : 0);
      }
    }
  }
  if (i_spriteSoundIcon) i_spriteSoundIcon->SetSpriteName(IsAllMuted() ? "play_menu_soundoff" : "play_menu_soundon");
}

void PauseDetail::OnClickSound() {
  CSoundManager& sound = CSoundManager::Instance();
  const bool muted = IsAllMuted();
  sound.SetBGM(muted, !muted);
  sound.SetSFX(muted);
  if (i_spriteSoundIcon) i_spriteSoundIcon->SetSpriteName(muted ? "play_menu_soundon" : "play_menu_soundoff");
}
