/*
 * Draws the boss's remaining HP as stacked bars of m_nMax each, with one slider for the top bar
 * and another behind it for the next. SetGage must bind a controller and boss first; until then
 * Step does nothing. After that each LateUpdate recomputes the standing HP, splits it into a bar
 * index and the top bar's rest, recolours when the index changes and eases the slider towards its
 * target. The timer and cool-down sliders follow in the same step.
 */
#include "battle/hud/RaidGageScript.h"

#include <algorithm>

#include "battle/controller/CGameController.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::ProgressBar;
using engine::ui::Sprite;

namespace {

constexpr int kGaugeWidth = 560;

// The holder and front outputs may be null when the caller has no use for them.
ProgressBar* Bar(const char* name, GameObject* parent, engine::Vec3 pos, int h, int depth, GameObject** holder,
                 Sprite** front) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  Sprite* fill = layerui::MakeSprite("Fill", o, {0, 0, 0}, kGaugeWidth, h, "play_raid_hp", Color::White(), depth);
  fill->SetType(engine::ui::SpriteType::Filled);
  fill->SetFillDirection(engine::ui::FillDirection::Horizontal);
  auto* bar = o->AddComponent<ProgressBar>();
  bar->SetForeground(fill, kGaugeWidth);
  if (holder) *holder = o;
  if (front) *front = fill;
  return bar;
}

}  // namespace

void RaidGageScript::Awake() {
  m_colorHP = {Color(1, 0.3372549f, 0.88235295f),
               Color(0.69803923f, 0.17254902f, 1),
               Color(0.34901962f, 0.3647059f, 1),
               Color(0, 1, 1),
               Color(0, 0.4862745f, 0),
               Color(0, 1, 0),
               Color(1, 1, 0),
               Color(1, 0.39215687f, 0),
               Color(1, 1, 1),
               Color(1, 0, 0)};
  m_bReady = false;
  // A panel that is already set means the widgets exist, so they aren't built twice. Building
  // comes before the base's Awake, and the alpha is set after it so that this value is the one
  // that stays.
  if (!i_panel) BuildRaidWidgets();
  HPGageScript::Awake();
  // A fixed HUD gauge, not one that fades in over a unit.
  i_panel->SetAlpha(1.0f);
}

void RaidGageScript::BuildRaidWidgets() {
  GameObject& o = gameObject();
  i_panel = o.GetComponent<engine::ui::Panel>();
  if (!i_panel) i_panel = o.AddComponent<engine::ui::Panel>();
  layerui::MakeSprite("Back", &o, {0, 0, 0}, kGaugeWidth + 8, 40, "play_raid_bg", Color(0, 0, 0, 0.7f), 1);
  // The second bar lies at the same place but one depth lower, so its colour appears where the top
  // bar has drained.
  i_sliderHP2 = Bar("HP2", &o, {0, 0, 0}, 30, 2, nullptr, &i_spriteHP2);
  i_sliderHP = Bar("HP", &o, {0, 0, 0}, 30, 3, &i_objHPSlider, &i_spriteHP);
  i_sliderShield = Bar("SpecialTimer", &o, {0, -26, 0}, 8, 3, &i_objShieldSlider, nullptr);
  i_sliderSkill = Bar("Skill", &o, {0, -38, 0}, 6, 3, &i_objSkillSlider, nullptr);
  // The skill bar and the HP text start hidden, and their updates are skipped for as long as they
  // stay inactive.
  i_objSkillSlider->SetActive(false);
  i_labelHPCount = layerui::MakeLabel("Count", &o, {kGaugeWidth / 2 + 40, 0, 0}, 80, 40, 30, 5);
  i_labelHP = layerui::MakeLabel("HPText", &o, {0, 0, 0}, 400, 30, 20, 5);
  i_labelHP->gameObject().SetActive(false);
  i_labelStatusText = layerui::MakeLabel("Status", &o, {0, 40, 0}, 200, 30, 18, 5);
}

Color RaidGageScript::BarColor(std::int64_t k) const {
  // The double remainder keeps the index within 0 to 9 even for a negative k. Bar 12 gives 2, so
  // palette entry 7, orange; bar 0 gives entry 9, red.
  const auto m = static_cast<std::size_t>(((k % kPaletteSize) + kPaletteSize) % kPaletteSize);
  return m_colorHP[kPaletteSize - 1 - m];
}

std::int64_t RaidGageScript::Standing() const {
  const CAIBaseScript* boss = m_scriptAI.Get();
  // A boss that is gone counts as 0, while the HP still to come is kept.
  return (boss ? static_cast<std::int64_t>(boss->NLife()) : 0) + m_nReadyHP;
}

std::int64_t RaidGageScript::TopHP(std::int64_t h) const {
  // An exact multiple is a full bar, not an empty one: 2,000,000 gives 1,000,000, matching the (h
  // - 1) in the index, which yields 1 and so "x2". 2,500,000 leaves 500,000.
  if (h > 0 && h % m_nMax == 0) return m_nMax;
  return std::clamp<std::int64_t>(h % m_nMax, 0, m_nMax);
}

// From 1.0 towards 0.5 the gap is above a quarter, so the step is 0.5 / 100 + 0.002 = 0.007 and
// the bar shows 0.993. Within one step of the target it lands on it exactly. When a bar runs out
// and the next begins nearly full, the target rises and is shown at once.
float RaidGageScript::Drain(float v, float t) {
  float s = 0.002f;
  if (v - t > 0.25f) s = (v - t) / 100.0f + 0.002f;
  return std::clamp(t, v - s, 1.0f);
}

float RaidGageScript::TimerShare(float fTime, float fLength) {
  // Also guards the division. A time of 30 in a length of 60 gives 0.5, and anything past the
  // length stays at 1.
  if (fLength <= 0.0f) return 1.0f;
  return std::clamp(fTime, 0.0f, fLength) / fLength;
}

// The bar fills as the cool-down runs out: 3 left of 12 gives 0.75.
float RaidGageScript::CoolShare(float fCool, float fMaxCool) {
  if (fMaxCool <= 0.0f || fCool <= 0.0f) return 1.0f;
  return std::clamp((fMaxCool - fCool) / fMaxCool, 0.0f, 1.0f);
}

void RaidGageScript::SetGage(CGameController& controller, CAIBaseScript& boss, std::int64_t nTotalHP) {
  m_gameController = &controller;
  m_scriptAI = &boss;
  // Has to be set before Standing, which adds it to the boss's life.
  m_nReadyHP = controller.GetReadyHP(false);
  const std::int64_t h = Standing();
  m_nIdx = std::max<std::int64_t>(0, (h - 1) / m_nMax);
  m_nTotalHP = nTotalHP;
  m_nTopHP = TopHP(h);
  m_nCurrentHP = static_cast<int>(m_nTopHP);
  // Written directly, without Drain, so a newly bound boss starts at its true value.
  i_sliderHP->SetValue(static_cast<float>(m_nTopHP) / static_cast<float>(m_nMax));
  // Stays 0 when the hero data, enemy row or skill row is missing; TimerShare then reports a full
  // timer.
  m_fSkillTime = 0.0f;
  CGameData& data = CGameManager::Instance().GameData();
  if (boss.m_heroData)
    if (const auto* row = data.dicEnemyDesc.Find(boss.m_heroData->nHeroId); row && *row)
      if (const auto* skill = data.dicHeroSkillDesc.Find((*row)->nActiveSkillId); skill && *skill)
        m_fSkillTime = (*skill)->fCoolTime;
  ChangeColor();
  i_sliderShield->SetValue(TimerShare(controller.GameTime(), m_fSkillTime));
  if (i_objSkillSlider && i_objSkillSlider->activeSelf())
    i_sliderSkill->SetValue(CoolShare(boss.FSkillCool(), boss.FSkillMaxCool()));
  m_bReady = true;
}

// With m_nIdx at 2 the top bar is orange, the one behind it white and the count "x3". On the last
// bar the second slider is emptied, so no colour shows behind it.
void RaidGageScript::ChangeColor() {
  i_spriteHP->SetColor(BarColor(m_nIdx));
  if (m_nIdx >= 1) {
    i_spriteHP2->SetColor(BarColor(m_nIdx - 1));
    i_sliderHP2->SetValue(1.0f);
  } else {
    i_sliderHP2->SetValue(0.0f);
  }
  i_labelHPCount->SetText(engine::ui::Format("x{0}", m_nIdx + 1));
}

void RaidGageScript::Step() {
  CAIBaseScript* boss = m_scriptAI.Get();
  // When the boss is gone the gauge keeps its last look until SetGage binds another.
  if (!boss || !m_bReady || !m_gameController) return;
  m_nReadyHP = m_gameController->GetReadyHP(false);
  const std::int64_t h = Standing();
  // The index is held between 0 and the bars of the total, so HP above the total can't raise the
  // count further.
  const std::int64_t e = std::clamp<std::int64_t>((h - 1) / m_nMax, 0, std::max<std::int64_t>(0, m_nTotalHP / m_nMax));
  m_nCurIdx = e;
  if (e != m_nIdx) {
    m_nIdx = e;
    ChangeColor();
  }
  m_nTopHP = TopHP(h);
  m_nCurrentHP = static_cast<int>(m_nTopHP);
  const float t = static_cast<float>(m_nTopHP) / static_cast<float>(m_nMax);
  i_sliderHP->SetValue(Drain(i_sliderHP->value(), t));
  if (i_labelHP && i_labelHP->gameObject().activeSelf())
    i_labelHP->SetText(engine::ui::Format("{0}/{1}", h, m_nTotalHP));
  i_sliderShield->SetValue(TimerShare(m_gameController->GameTime(), m_fSkillTime));
  // Repeated each frame while the timer is full, not just once on filling.
  if (i_sliderShield->value() >= 1.0f) boss->IsSpecialSkillReady(true);
  if (i_objSkillSlider && i_objSkillSlider->activeSelf())
    i_sliderSkill->SetValue(CoolShare(boss->FSkillCool(), boss->FSkillMaxCool()));
}
