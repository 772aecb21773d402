// The small gauge over a battle unit: HP bar (with a number over towers), skill cool-down bar,
// shield bar and the unit's status texts, one per line. The HUD builds one per unit and keeps
// it; the unit drives its alpha and status texts, and the gauge reads the unit's live values
// at the end of every frame. A gauge whose unit left the field hides itself (it is kept for
// the unit's next entry, never destroyed while the HUD lives). Its bars are set again only in a
// frame where what it reads of the unit changed (or its skill bar still slides).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/unit/IBattleHud.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine::figure {
class Figure;
}
namespace engine::ui {
class FloatingText;
class Label;
class Panel;
class ProgressBar;
class Sprite;
}  // namespace engine::ui

class CAIBaseScript;

class HPGageScript : public engine::Component, public IHPGage {
  ENGINE_COMPONENT(HPGageScript, engine::Component)

 public:
  // A unit (a tower above all) may stand at the field's edge when the camera closes in: while
  // its gauge shows, the bars and the count are moved together across, just enough to show
  // whole inside the screen, instead of cut by the edge; back over the unit once it stands clear.
  // Its follower runs it each time it places the gauge (when the gauge's place is asked for:
  // the drawing asks every drawn frame), so a frame nobody draws pays nothing for it.
  void KeepOnScreen();
  // Builds the gauge's widgets under its object (a panel, the three bars and two labels).
  void Build();

  // One-time set-up for the unit: depth by its z, the bars it shows, an empty status list.
  void ShowHPGage(CAIBaseScript& unit);
  // The panel depth and starting render queue for a unit's world depth: nearer units draw above.
  static int DepthForZ(float z);
  static int RenderQueueForZ(float z) { return 3000 + DepthForZ(z); }

  // IHPGage
  void SetAlpha(float fAlpha) override;
  void AddStatusText(const std::string& key) override;
  void RemoveStatusText(const std::string& key) override;
  void ClearStatusText() override;
  void ShowText(const std::string& key) override { ShowText(key, 3.0f); }
  void ShowText(const std::string& key, float fDuration);

  // The refresh of the end of a frame (run in its LateUpdate, or by the HUD that made it).
  void Refresh();
  // The HUD that made the gauge runs its refresh in the HUD's own late pass from now on.
  void TakeRefreshToHud() { SetPerFrameCall(engine::ClassInfo::kLateUpdate, false); }

  CAIBaseScript* Unit() const { return m_scriptAI.Get(); }
  int RenderQueue() const { return m_nRenderQueue; }
  const std::vector<std::string>& StatusList() const { return m_strStatusList; }

  // ===== Fields =====
  engine::Ref<CAIBaseScript> m_scriptAI;
  int m_nCurrentHP = 0;
  float m_fSkillValue = 0.0f;
  int m_nRenderQueue = 3000;
  engine::ui::Panel* i_panel = nullptr;
  engine::ui::ProgressBar* i_sliderHP = nullptr;
  engine::ui::Sprite* i_spriteHP = nullptr;
  engine::GameObject* i_objHPSlider = nullptr;
  engine::GameObject* i_objSkillSlider = nullptr;
  engine::ui::ProgressBar* i_sliderSkill = nullptr;
  engine::GameObject* i_objShieldSlider = nullptr;
  engine::ui::ProgressBar* i_sliderShield = nullptr;
  engine::ui::Label* i_labelHP = nullptr;
  engine::ui::Label* i_labelStatusText = nullptr;
  std::vector<std::string> m_strStatusList;

 protected:
  void Awake() override;
  void LateUpdate() override { Refresh(); }

 private:
  void ShowStatusText();
  engine::Routine ShowTempText(std::string key, float fDuration);
  bool IsTower() const;
  // What the last refresh read of the unit, the gauge's own skill bar and the structure stamp
  // of the gauge's object (which bars and labels are on: any switch under it takes a new stamp).
  struct Shown {
    int life = 0, maxHP = 0, shieldHP = 0, maxShield = 0;
    float fullCool = 0.0f, cool = 0.0f, skillValue = 0.0f;
    bool casting = false;
    std::uint64_t structure = 0;
    bool operator==(const Shown&) const = default;
  };
  // Sets the bars from what this refresh read (the last differed).
  void RefreshChanged(CAIBaseScript& unit, const Shown& shown);
  // The HP bar's sprite (one of the file's names), set only when it changes.
  void SetHPSprite(const char* name);
  const char* m_hpSprite = nullptr;      // the name SetHPSprite last set
  engine::GameObject* m_body = nullptr;  // holds the bars and labels, hidden off screen
  Shown m_shown;
  bool m_hasShown = false;
};

// A unit's floating texts (damage numbers, heals, status words) on the toolkit's rising text.
class HUDTextScript : public engine::Component, public IHUDText {
  ENGINE_COMPONENT(HUDTextScript, engine::Component)

 public:
  void Build();
  void SetAlpha(float fAlpha) override;
  // With the gradient flag the colour is the top and white the bottom.
  void AddText(const std::string& text, float r, float g, float b, float a, float fStayDuration, int nFontSize,
               bool isGradient) override;

  engine::ui::Panel* i_panel = nullptr;
  engine::ui::FloatingText* m_hudText = nullptr;
};

// A hero figure for a HUD corner: takes a model's skeleton by name.
class HeroHUD : public engine::Component {
  ENGINE_COMPONENT(HeroHUD, engine::Component)

 public:
  // Loads the hero skeleton of the model into the figure; a missing one leaves it empty. Only
  // model names of letters, digits and "_" are looked up (a name is never a path).
  void SetHero(const std::string& strName);
  static bool IsModelName(const std::string& strName);
  // The resource looked up for a model name ("" for a refused name).
  static std::string ResourceFor(const std::string& strName);

  engine::Component* i_Camera = nullptr;
  engine::figure::Figure* i_objCharacter = nullptr;
};

// A label for a plain HP text.
class HPTextScript : public engine::Component {
  ENGINE_COMPONENT(HPTextScript, engine::Component)

 public:
  void SetText(const std::string& text);
  engine::ui::Label* i_labelHP = nullptr;
};
