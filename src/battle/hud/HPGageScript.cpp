#include "battle/hud/HPGageScript.h"

#include <algorithm>
#include <cmath>

#include "battle/unit/CAIBaseScript.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/render/VirtualScreen.h"
#include "engine/time/Time.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gameui/figures/HeroFigure.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::ui::Label;
using engine::ui::ProgressBar;
using engine::ui::Sprite;

namespace {

constexpr const char* kHPHigh = "play_mini_hp01";
constexpr const char* kHPLow = "play_mini_hp02";
constexpr int kBarWidth = 60;

// A bar: a dark back, a filled front and the progress bar that drives the front's fill.
ProgressBar* MakeBar(const char* name, GameObject* parent, Vec3 pos, int h, const char* sprite, Color color,
                     GameObject** holder, Sprite** front = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  auto* back = o->AddComponent<Sprite>();
  back->SetSize(kBarWidth + 2, h + 2);
  back->SetSpriteName("play_mini_bg");
  back->SetColor(Color::FromBytes(0x10, 0x10, 0x14));
  back->SetDepth(1);
  GameObject* fo = GameObject::Create("Fill", o);
  auto* fill = fo->AddComponent<Sprite>();
  fill->SetSize(kBarWidth, h);
  fill->SetSpriteName(sprite);
  fill->SetColor(color);
  fill->SetType(engine::ui::SpriteType::Filled);
  fill->SetFillDirection(engine::ui::FillDirection::Horizontal);
  fill->SetDepth(2);
  auto* bar = o->AddComponent<ProgressBar>();
  bar->SetForeground(fill);
  if (holder) *holder = o;
  if (front) *front = fill;
  return bar;
}

StageType HPGageScriptCurrentStageType() {
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  return stage ? stage->nStageType : StageType::NORMAL;
}

// The elapsed fraction of the cool-down; a full cool-down of 0 counts as elapsed.
float SkillFraction(float full, float cool) { return full <= 0.0f ? 1.0f : (full - cool) / full; }
// A tower's count stands over its bar.
constexpr engine::Vec3 kHPLabelAt{0, 18, 0};
// How far from the gauge's place its bars and count may reach across (a tower's bars: 30.3 to
// the left of it and twice the bar's width; its count's box is 160 wide).
constexpr float kReach = 30.3f + kBarWidth + 2.0f;

float SkillFraction(const CAIBaseScript& unit) { return SkillFraction(unit.FSkillMaxCool(), unit.FSkillCool()); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// HPGageScript

void HPGageScript::Awake() {
  if (!i_panel) Build();
  // Invisible until the unit shows it.
  i_panel->SetAlpha(0.0f);
}

void HPGageScript::Build() {
  GameObject& o = gameObject();
  i_panel = o.GetComponent<engine::ui::Panel>();
  if (!i_panel) i_panel = o.AddComponent<engine::ui::Panel>();
  // The bars and labels sit under one body, which the follower hides while off screen.
  GameObject* body = GameObject::Create("Body", &o);
  m_body = body;
  i_sliderShield = MakeBar("Shield", body, {0, 8, 0}, 4, "play_mini_shield", Color::FromBytes(0xe0, 0xe0, 0xe8),
                           &i_objShieldSlider);
  i_sliderHP = MakeBar("HP", body, {0, 0, 0}, 7, kHPHigh, Color::FromBytes(0x52, 0xd0, 0x4a), &i_objHPSlider,
                       &i_spriteHP);
  i_sliderSkill = MakeBar("Skill", body, {0, -7, 0}, 4, "play_mini_skill", Color::FromBytes(0x4a, 0xb8, 0xff),
                          &i_objSkillSlider);
  GameObject* lo = GameObject::Create("HPLabel", body);
  lo->transform().SetLocalPosition(kHPLabelAt);
  i_labelHP = lo->AddComponent<Label>();
  i_labelHP->SetSize(160, 24);
  i_labelHP->SetFontSize(18);
  i_labelHP->SetDepth(3);
  GameObject* so = GameObject::Create("Status", body);
  so->transform().SetLocalPosition({0, 34, 0});
  i_labelStatusText = so->AddComponent<Label>();
  i_labelStatusText->SetSize(200, 80);
  i_labelStatusText->SetFontSize(18);
  i_labelStatusText->SetPivot(engine::ui::Pivot::Bottom);
  i_labelStatusText->SetColor(Color::FromBytes(0xff, 0xe0, 0x60));
  i_labelStatusText->SetDepth(3);
  i_objShieldSlider->SetActive(false);
}

int HPGageScript::DepthForZ(float z) {
  if (z <= -0.5f) return 6;
  if (z <= 0.4f) return 5;
  if (z <= 1.0f) return 4;
  if (z <= 1.7f) return 3;
  if (z <= 2.5f) return 2;
  return 1;
}

bool HPGageScript::IsTower() const {
  const CAIBaseScript* u = m_scriptAI.Get();
  return u && u->m_heroStat.nUnitType == UnitType::BT;
}

void HPGageScript::ShowHPGage(CAIBaseScript& unit) {
  if (!i_panel) Build();
  const float z = unit.gameObject().transform().position().z;
  i_panel->SetDepth(DepthForZ(z));
  m_nRenderQueue = RenderQueueForZ(z);

  m_scriptAI = engine::Ref<CAIBaseScript>(&unit);
  m_nCurrentHP = unit.m_heroStat.nHP;
  m_hpSprite = nullptr;
  SetHPSprite(kHPHigh);

  const StageType stage = HPGageScriptCurrentStageType();
  const bool skillBar = unit.m_isTeam || IsTwoSidedStage(stage) || unit.m_isBoss ? true : unit.m_isSkill;
  i_objSkillSlider->SetActive(skillBar);

  const UnitType type = unit.m_heroStat.nUnitType;
  i_objHPSlider->SetActive(true);
  i_labelHP->gameObject().SetActive(false);
  if (type == UnitType::G) {
    if (stage == StageType::RAID) {
      // The raid boss has its own gauge.
      i_objHPSlider->SetActive(false);
      i_objShieldSlider->SetActive(false);
      i_objSkillSlider->SetActive(false);
    }
  } else if (type == UnitType::BT) {
    i_labelHP->gameObject().SetActive(true);
    i_objHPSlider->transform().SetLocalPosition({-30.3f, 4.6f, 0});
    i_objSkillSlider->transform().SetLocalPosition({-30.3f, -5.9f, 0});
    i_objShieldSlider->transform().SetLocalPosition({-30.3f, 13.7f, 0});
    for (GameObject* bar : {i_objHPSlider, i_objSkillSlider, i_objShieldSlider})
      bar->transform().SetLocalScale({2, 1, 1});
  }
  if (i_objSkillSlider->activeSelf()) m_fSkillValue = SkillFraction(unit);
  m_hasShown = false;
  ClearStatusText();
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void HPGageScript::Refresh() {
  CAIBaseScript* unit = m_scriptAI.Get();
  if (!unit) return;
  if (!unit->gameObject().activeInHierarchy()) {
    // The unit left the field: the gauge waits hidden for its next entry.
    gameObject().SetActive(false);
    return;
  }
  // The bars are made of these alone: a frame that finds them as the last refresh left them
  // (the skill bar arrived where it slides to, no bar switched) would set every bar as it
  // stands. The shield's two numbers stand for its share, and the structure stamp of the
  // gauge's object for which of its bars are on. A gauge without its skill bar (most enemies)
  // reads nothing of the skill: their cool-down runs every frame and shows nowhere; the stamp
  // tells when the bar is switched on.
  const bool skillBar = i_objSkillSlider->activeSelf();
  const Shown shown{unit->NLife(),
                    unit->m_heroStat.nHP,
                    unit->m_nHPShield,
                    unit->m_nMaxHPShield,
                    skillBar ? unit->FSkillMaxCool() : 0.0f,
                    skillBar ? unit->FSkillCool() : 0.0f,
                    skillBar ? m_fSkillValue : 0.0f,
                    skillBar && unit->State() == AIState::SkillAttack,
                    gameObject().StructureStamp()};
  if (m_hasShown && shown == m_shown) return;
  RefreshChanged(*unit, shown);
}

void HPGageScript::KeepOnScreen() {
  if (!m_body || !m_body->activeInHierarchy()) return;
  engine::Transform& t = m_body->transform();
  const float shifted = t.localPosition().x;
  const float edge = engine::render::CurrentScreen().width * 0.5f;
  // A gauge well inside the screen needs no look at its widgets (the widest, a tower's bars,
  // reach about 91 units from the gauge's place, its count 80).
  if (shifted == 0.0f && std::abs(gameObject().transform().position().x) + kReach <= edge) return;
  // The bars and the count as they stand, then as they would stand unshifted.
  bool any = false;
  float left = 0.0f, right = 0.0f;
  const auto take = [&](const engine::render::Rect& r) {
    left = any ? std::min(left, r.x) : r.x;
    right = any ? std::max(right, r.x + r.w) : r.x + r.w;
    any = true;
  };
  for (GameObject* bar : {i_objHPSlider, i_objSkillSlider, i_objShieldSlider})
    if (bar && bar->activeSelf())
      if (const auto* back = bar->GetComponent<Sprite>()) take(back->WorldRect());
  if (i_labelHP && i_labelHP->gameObject().activeSelf() && !i_labelHP->text().empty()) take(i_labelHP->TextRect());
  if (!any) return;
  left -= shifted;
  right -= shifted;
  float shift = 0.0f;
  if (left < -edge) shift = -edge - left;
  else if (right > edge) shift = edge - right;
  if (shift != shifted) t.SetLocalPosition({shift, 0, 0});
}

void HPGageScript::RefreshChanged(CAIBaseScript& unit, const Shown& shown) {
  m_nCurrentHP = shown.life;
  const int maxHP = shown.maxHP;
  // A maximum of 0 shows an empty bar.
  const float hp = maxHP > 0 ? static_cast<float>(m_nCurrentHP) / static_cast<float>(maxHP) : 0.0f;
  // The bars are set again only when their value moves (their fill is theirs alone).
  if (hp != i_sliderHP->value()) i_sliderHP->SetValue(hp);
  if (i_labelHP->gameObject().activeSelf()) i_labelHP->SetText(engine::ui::Format("{0}/{1}", m_nCurrentHP, maxHP));
  // The single-precision bar against the double 0.2: exactly a fifth still counts as above.
  SetHPSprite(static_cast<double>(hp) > 0.2 ? kHPHigh : kHPLow);

  const float shield = unit.HPShieldGage();
  if (shield > 0.0f && i_objHPSlider->activeSelf()) {
    if (!i_objShieldSlider->activeSelf()) i_objShieldSlider->SetActive(true);
    if (shield != i_sliderShield->value()) i_sliderShield->SetValue(shield);
  } else if (i_objShieldSlider->activeSelf()) {
    i_objShieldSlider->SetActive(false);
  }

  if (i_objSkillSlider->activeSelf()) {
    const float full = shown.fullCool;
    const float t = SkillFraction(full, shown.cool);
    float v = m_fSkillValue;
    if (v > t) v = std::clamp(v - 0.01f, t, 1.0f);
    else if (v < t) v = std::clamp(v + 0.02f, 0.0f, t);
    if (t >= 1.0f) v = 1.0f;
    if (shown.casting && full - shown.cool <= 0.0f) v = 0.0f;
    m_fSkillValue = v;
    if (v != i_sliderSkill->value()) i_sliderSkill->SetValue(v);
  }
  // Kept as read: a refresh that switched a bar or moved the skill bar is followed by one that
  // reads otherwise.
  m_shown = shown;
  m_hasShown = true;
}

void HPGageScript::SetHPSprite(const char* name) {
  // Named once a change: the names are this file's literals, the same address the same name.
  if (name == m_hpSprite) return;
  m_hpSprite = name;
  i_spriteHP->SetSpriteName(name);
}

void HPGageScript::SetAlpha(float fAlpha) {
  if (i_panel) i_panel->SetAlpha(fAlpha);
}

void HPGageScript::AddStatusText(const std::string& key) {
  m_strStatusList.push_back(key);
  ShowStatusText();
}

void HPGageScript::RemoveStatusText(const std::string& key) {
  if (auto it = std::find(m_strStatusList.begin(), m_strStatusList.end(), key); it != m_strStatusList.end())
    m_strStatusList.erase(it);
  ShowStatusText();
}

void HPGageScript::ClearStatusText() {
  m_strStatusList.clear();
  if (i_labelStatusText) {
    i_labelStatusText->SetText("");
    i_labelStatusText->SetEnabled(false);
  }
}

void HPGageScript::ShowStatusText() {
  if (IsTower() || !i_labelStatusText) return;
  std::string text;
  for (const std::string& key : m_strStatusList) {
    if (!text.empty()) text += '\n';
    text += engine::ui::Localization::Get(key);
  }
  i_labelStatusText->SetText(text);
  i_labelStatusText->SetEnabled(true);
}

void HPGageScript::ShowText(const std::string& key, float fDuration) { StartRoutine(ShowTempText(key, fDuration)); }

engine::Routine HPGageScript::ShowTempText(std::string key, float fDuration) {
  AddStatusText(key);
  while (fDuration > 0.0f) {
    co_await engine::WaitFixedStep{};
    fDuration -= engine::Time::fixedDeltaTime();
  }
  RemoveStatusText(key);
}

// ---------------------------------------------------------------------------------------------
// HUDTextScript

void HUDTextScript::Build() {
  GameObject& o = gameObject();
  i_panel = o.GetComponent<engine::ui::Panel>();
  if (!i_panel) i_panel = o.AddComponent<engine::ui::Panel>();
  m_hudText = o.GetComponent<engine::ui::FloatingText>();
  if (!m_hudText) m_hudText = o.AddComponent<engine::ui::FloatingText>();
  m_hudText->SetSize(200, 40);
  m_hudText->SetDepth(4);
  i_panel->SetAlpha(0.0f);
}

void HUDTextScript::SetAlpha(float fAlpha) {
  if (i_panel) i_panel->SetAlpha(fAlpha);
}

void HUDTextScript::AddText(const std::string& text, float r, float g, float b, float a, float fStayDuration,
                            int nFontSize, bool isGradient) {
  if (!m_hudText) Build();
  const Color colour{r, g, b, a};
  if (isGradient) m_hudText->Add(text, colour, Color::White(), fStayDuration, nFontSize);
  else m_hudText->Add(text, colour, fStayDuration, nFontSize);
}

// ---------------------------------------------------------------------------------------------
// HPTextScript

void HPTextScript::SetText(const std::string& text) {
  if (i_labelHP) i_labelHP->SetText(text);
}

// ---------------------------------------------------------------------------------------------
// HeroHUD

bool HeroHUD::IsModelName(const std::string& strName) {
  if (strName.empty()) return false;
  return std::all_of(strName.begin(), strName.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
  });
}

std::string HeroHUD::ResourceFor(const std::string& strName) {
  return IsModelName(strName) ? "Hero/assets/" + strName : std::string();
}

void HeroHUD::SetHero(const std::string& strName) {
  if (!i_objCharacter) return;
  if (!IsModelName(strName)) {
    engine::log::Warning("battle hud", "hero model name refused: " + strName);
    i_objCharacter->SetSkeleton(nullptr);
    return;
  }
  i_objCharacter->SetSkeleton(herofigure::LoadSkeleton(strName, ASSETPATH::HERO_ASSET, "battle hud"));
}
