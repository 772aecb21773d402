// One slot of the bottom row: a team unit's portrait with its HP bar and text, level, skill
// gauge and skill mana cost. The slot is the unit's skill button: a press casts the skill when
// it is ready, the release stops the timing gauge of the cast. It reads its unit each frame and
// keeps the HP value it animates; its widgets are set again only when what it read changed.
#pragma once

#include <cstdint>
#include <string>

#include "battle/hud/CountingText.h"
#include "data/game/AIInfo.h"
#include "data/game/GameEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class CAIBaseScript;
class CGameController;
class HeroInfo;

class InGameHeroScript : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(InGameHeroScript, engine::Component)

 public:
  static constexpr int kSkillGageWidth = 157;
  static constexpr int kHPWidth = 177;

  // Builds the slot's widgets; the large frame for the leader's slot.
  void Build(bool isLarge);

  void SetHeroData(const HeroInfo& heroInfo, const AIInfo& heroStat, int nIndex);
  // The refresh of one frame (run after the units moved), in the game's status of the moment
  // (read by the caller once for every slot).
  void Refresh();
  void Refresh(GameStatus status);

  void DoSkill();
  void ShortTouch() { DoSkill(); }
  void LongTouch() { ShowSkillTooltip(true); }
  void ShowSkillTooltip(bool isShow);
  void OnPress(bool isPress);
  void SkillReadySound();

  // The mana cost label of a cost against the side's mana.
  static std::string ManaText(int nCost, int nMana, bool isRaised);

  // TouchReceiver
  void OnTouchPress(bool pressed) override { OnPress(pressed); }
  void OnTouchClick() override {}
  void OnTouchLongPress() override { LongTouch(); }

  CAIBaseScript* Hero() const { return m_scriptHero.Get(); }
  bool HasBody() const { return i_objBody && i_objBody->activeSelf(); }

  // ===== Fields =====
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objNoBody = nullptr;
  engine::GameObject* i_objEffectSkill = nullptr;
  engine::GameObject* i_objEffectWarning = nullptr;
  // The HUD that made the slot runs its refresh in the HUD's own late pass from now on.
  void TakeRefreshToHud() { SetPerFrameCall(engine::ClassInfo::kLateUpdate, false); }

  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Sprite* i_spriteSkillGage = nullptr;
  engine::ui::Sprite* i_spriteHelperHero = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIconGuide = nullptr;
  engine::ui::Sprite* i_spriteNameGuide = nullptr;
  engine::ui::Sprite* i_spriteHP = nullptr;
  engine::ui::Label* i_labelLv = nullptr;
  engine::ui::Label* i_labelMana = nullptr;
  engine::ui::Label* i_labelHP = nullptr;
  engine::ui::Label* i_labelSkill = nullptr;
  CGameController* m_gameController = nullptr;
  engine::Ref<CAIBaseScript> m_scriptHero;
  int m_nHeroIndex = 0;
  AIInfo m_heroStat;
  int m_nCurrentHP = 0;
  bool m_isPress = false;
  float m_fTouchTime = 0.0f;
  bool m_isHelper = false;
  bool m_isSound = true;
  bool m_isLarge = false;

 protected:
  void Awake() override;
  void LateUpdate() override { Refresh(); }

 private:
  void SetLook(const char* state);
  // The cost label of a cost the side's mana cannot pay (red) or can, raised or not.
  void SetManaLabel(int nCost, bool isShort, bool isRaised);
  static std::string ManaTextOf(int nCost, bool isShort, bool isRaised);
  std::string m_strLook;
  const char* m_lookState = nullptr;  // the text SetLook was last given
  // The HP bar's sprite (one of the file's names), set only when it changes.
  void SetHPSprite(const char* name);
  const char* m_hpSprite = nullptr;  // the name SetHPSprite last set
  // What the last refresh read of the unit, the controller and the slot.
  // Compared to the bit (engine::SameBits), so it holds no padding.
  struct Shown {
    // shortOfMana: 1 when the side's mana cannot pay the cost (the label's red), else 0.
    std::int32_t life = 0, shownHP = 0, maxHP = 0, cost = 0, shortOfMana = 0;
    float fullCool = 0.0f, cool = 0.0f;
    bool dead = false, ready = false, hasSkill = false, raised = false;
  };
  Shown m_shown;
  bool m_hasShown = false;
  // Sets the widgets from what this refresh read (the last differed). Kept out of the refresh,
  // which most frames ends at the comparison: that part stays a small call.
  [[gnu::noinline]] void RefreshChanged(const Shown& shown);
  int m_nLabelHP = -1;
  int m_nLabelCost = -1;
  int m_nLabelColour = -1;
  // Writes the HP text of a shown HP on its label.
  void ShowHPText(int nShown);
  // The HP text as last written, with the texts' generation and the maximum it was written for.
  CountingText m_hpText;
  std::uint64_t m_nHPTextGeneration = 0;
  int m_nHPTextMax = 0;
  // The localised "HP" word of the text, kept with the texts' generation it was read at (a
  // table loaded again, even the current locale's, reads it anew).
  const std::string& HPWord() const;
  mutable std::string m_strHPWord;
  mutable std::uint64_t m_nHPWordGeneration = 0;
  mutable bool m_hasHPWord = false;
};
