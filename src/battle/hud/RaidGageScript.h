// The guild raid's fixed boss gauge: the HP still standing between the player and the end of
// the raid (the current boss's life plus the design HP of the bosses still to come) as a stack
// of bars of 1,000,000 HP, each bar in its own colour with the bar count "x{0}"; the top bar
// drains smoothly, and the second slider shows the boss's special-skill timer, telling the boss
// when it is full. All HP sums are 64-bit: raid bosses run to hundreds of millions of HP.
#pragma once

#include <array>
#include <cstdint>

#include "battle/hud/HPGageScript.h"
#include "engine/objects/Math.h"

class CGameController;

class RaidGageScript : public HPGageScript {
  ENGINE_COMPONENT(RaidGageScript, HPGageScript)

 public:
  static constexpr std::int64_t kBarHP = 1000000;
  static constexpr int kPaletteSize = 10;

  // Binds the boss and draws the gauge at once (again for each next boss).
  void SetGage(CGameController& controller, CAIBaseScript& boss, std::int64_t nTotalHP);
  // Recolours both bars and writes the count for m_nIdx.
  void ChangeColor();
  // One frame of the gauge's follow of the boss.
  void Step();
  // The colour of bar k (0 the last bar): red, white, orange, yellow, green, ... every ten.
  engine::Color BarColor(std::int64_t k) const;
  // One frame of the top bar's drain from v towards t: a rise shows at once, a fall moves at
  // most 0.002, more while the bar is over a quarter behind.
  static float Drain(float v, float t);
  // The share of a timer run: a timer of no length is full.
  static float TimerShare(float fTime, float fLength);
  // The skill cool-down bar's share: no cool-down shows full.
  static float CoolShare(float fCool, float fMaxCool);

  engine::ui::ProgressBar* i_sliderHP2 = nullptr;
  engine::ui::Sprite* i_spriteHP2 = nullptr;
  std::array<engine::Color, kPaletteSize> m_colorHP{};
  engine::ui::Label* i_labelHPCount = nullptr;
  CGameController* m_gameController = nullptr;
  std::int64_t m_nTotalHP = 0;
  std::int64_t m_nReadyHP = 0;
  float m_fSkillTime = 0.0f;
  std::int64_t m_nMax = kBarHP;
  std::int64_t m_nIdx = 0;
  std::int64_t m_nCurIdx = 0;
  bool m_bReady = false;
  // The HP of the top bar (the base's field is an int; a bar never holds more than m_nMax).
  std::int64_t m_nTopHP = 0;

 protected:
  void Awake() override;
  void LateUpdate() override { Step(); }

 private:
  void BuildRaidWidgets();
  // The boss's life plus the HP still to come.
  std::int64_t Standing() const;
  std::int64_t TopHP(std::int64_t h) const;
};
