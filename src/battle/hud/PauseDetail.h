// The pause screen's content: the stage and wave lines, the leader buffs of the team's leader
// and of the borrowed helper, the tokens dropped so far, and the sound switch, which turns
// music and effects on or off together (the sound manager stores "MUTE_BGM" and "MUTE_SFX").
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class StageDropTessarScript;

class PauseDetail : public engine::Component {
  ENGINE_COMPONENT(PauseDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<PauseDetail>& b) { b.Method("OnClickSound", &PauseDetail::OnClickSound); }

  // Both stored switches read muted.
  static bool IsAllMuted();
  void ShowPause();
  void OnClickSound();
  // The buff title of a hero's leader skill ("{0} [{1}.{2}]": name, level caption, level).
  static std::string LeaderBuffTitle(const class HeroInfo& hero);

  engine::ui::Label* i_labelStageName = nullptr;
  engine::ui::Label* i_labelWave = nullptr;
  engine::ui::Label* i_labelLeaderBuffTitle = nullptr;  // may be absent
  engine::ui::Label* i_labelLeaderBuffDesc = nullptr;
  engine::ui::Label* i_labelHelperBuffTitle = nullptr;  // may be absent
  engine::ui::Label* i_labelHelperBuffDesc = nullptr;
  engine::ui::Sprite* i_spriteSoundIcon = nullptr;
  engine::GameObject* i_gridTessar = nullptr;
  std::vector<StageDropTessarScript*> i_dropTessars;

 protected:
  void OnEnable() override { ShowPause(); }

 private:
  void ShowHelperBuff();
  void ShowLeaderBuff();
};
