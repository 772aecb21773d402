#include "battle/hud/InGameHeroScript.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/controller/CGameController.h"
#include "battle/hud/CountingText.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SameBits.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace {

constexpr float kWarningShare = 0.2f;
// The HP bar's sprites: below the warning share, and above it.
constexpr const char* kHPLowSprite = "play_progress_hp_01";
constexpr const char* kHPHighSprite = "play_progress_hp_02";

int Width(float share, int full) { return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(full)); }

}  // namespace

void InGameHeroScript::Awake() {
  if (!i_objBody) Build(false);
  GameObject* o = GameObject::FindWithTag("GameController");
  m_gameController = o ? o->GetComponent<CGameController>() : nullptr;
  i_objBody->SetActive(false);
  i_objEffectSkill->SetActive(false);
  i_objEffectWarning->SetActive(false);
  i_objNoBody->SetActive(true);
  i_labelMana->SetColor(Color::White());
}

void InGameHeroScript::Build(bool isLarge) {
  m_isLarge = isLarge;
  GameObject& o = gameObject();
  const int w = 136, h = 190;
  // Bottom up: the skill gauge and the HP bar along the slot's foot, over them the name plate
  // across the slot's width with two lines of room for the HP text, and the portrait above it.
  // The slots stand 144 apart in a row 720 wide, so no text can be wider than the slot: an HP
  // text of five digits and more ("HP  10924 / 10924" is 147 units at its size) takes the
  // plate's second line, clear of the bars under it.
  const float portraitY = 26, plateY = -56, hpBarY = -79, skillBarY = -89;
  const int plateHeight = 34;
  i_objNoBody = &layerui::MakeSprite("NoBody", &o, {0, 0, 0}, w, h, "play_slot_empty", Color(0.1f, 0.1f, 0.14f, 0.7f),
                                     20)
                     ->gameObject();
  i_objBody = GameObject::Create("Body", &o);
  i_spriteBG = layerui::MakeSprite("BG", i_objBody, {0, 0, 0}, w, h, "play_slot_body_normal",
                                   Color::FromBytes(0x24, 0x2c, 0x40), 20);
  i_spriteHero = layerui::MakeSprite("Hero", i_objBody, {0, portraitY, 0}, w - 16, w - 16, "hero_thumb",
                                     Color::FromBytes(0x6a, 0x7a, 0x98), 21);
  i_spriteIconGuide = layerui::MakeSprite("Frame", i_objBody, {0, portraitY, 0}, w - 8, w - 8, "play_slot_thumb_normal",
                                          Color(1, 1, 1, 0.25f), 22);
  i_spriteHelperHero = layerui::MakeSprite("Helper", i_objBody, {-48, portraitY + 48, 0}, 28, 28, "play_slot_helper",
                                           Color::FromBytes(0x7c, 0xe0, 0x7c), 23);
  i_spriteNameGuide = layerui::MakeSprite("Name", i_objBody, {0, plateY, 0}, w, plateHeight, "play_slot_name_normal",
                                          Color::FromBytes(0x18, 0x1e, 0x2c), 22);
  i_labelLv = layerui::MakeLabel("Lv", i_objBody, {-30, portraitY + 52, 0}, 70, 24, 18, 24);
  i_labelMana = layerui::MakeLabel("Mana", i_objBody, {40, portraitY + 52, 0}, 60, 24, 20, 24);
  // The HP text's room is the plate: one line while it fits the slot's width, then two.
  i_labelHP = layerui::MakeLabel("HPText", i_objBody, {0, plateY, 0}, w, plateHeight, 16, 24);
  i_labelSkill = layerui::MakeLabel("Skill", i_objBody, {0, 0, 0}, w - 12, 22, 16, 24);
  i_spriteHP = layerui::MakeSprite("HP", i_objBody, {-w * 0.5f + 4, hpBarY, 0}, kHPWidth, 8, kHPHighSprite,
                                   Color::FromBytes(0x52, 0xd0, 0x4a), 23);
  i_spriteHP->SetPivot(engine::ui::Pivot::Left);
  i_spriteSkillGage = layerui::MakeSprite("SkillGage", i_objBody, {-w * 0.5f + 4, skillBarY, 0}, kSkillGageWidth, 8,
                                          "play_progress_skill", Color::FromBytes(0x4a, 0xb8, 0xff), 23);
  i_spriteSkillGage->SetPivot(engine::ui::Pivot::Left);
  // The bars keep their full widths in units and are drawn scaled into the slot.
  const float fit = static_cast<float>(w - 8) / static_cast<float>(kHPWidth);
  i_spriteHP->transform().SetLocalScale({fit, 1, 1});
  i_spriteSkillGage->transform().SetLocalScale({fit, 1, 1});
  i_objEffectSkill = &layerui::MakeSprite("EffectSkill", i_objBody, {0, 0, 0}, w + 10, h + 10, "play_slot_effect_skill",
                                          Color(1.0f, 0.85f, 0.3f, 0.35f), 19)
                          ->gameObject();
  i_objEffectWarning = &layerui::MakeSprite("EffectWarning", i_objBody, {0, 0, 0}, w + 10, h + 10,
                                            "play_slot_effect_warning", Color(1.0f, 0.2f, 0.2f, 0.35f), 19)
                            ->gameObject();
  // The slot's own object takes the touches over the whole slot.
  auto* touch = o.AddComponent<engine::ui::Widget>();
  touch->SetSize(w, h);
  touch->SetTouchable(true);
}

std::string InGameHeroScript::ManaText(int nCost, int nMana, bool isRaised) {
  return ManaTextOf(nCost, nMana < nCost, isRaised);
}

std::string InGameHeroScript::ManaTextOf(int nCost, bool isShort, bool isRaised) {
  const char* colour = isShort ? "ff0000" : isRaised ? "dc00ff" : "35c6f9";
  return engine::ui::Format("[{0}]{1}[-]", colour, nCost);
}

const std::string& InGameHeroScript::HPWord() const {
  // The word is looked up again only after the texts changed (the text is written each frame
  // while the bar slides); with the frame caches off, at every text.
  const std::uint64_t generation = Localization::Generation();
  if (!m_hasHPWord || m_nHPWordGeneration != generation || !engine::FrameCachesOn()) {
    m_strHPWord = Localization::Get("BASIC_HP");
    m_nHPWordGeneration = generation;
    m_hasHPWord = true;
  }
  return m_strHPWord;
}

void InGameHeroScript::ShowHPText(int nShown) {
  // "{0}  {1} / {2}" written out and handed to the label's own room: the text changes each frame
  // while the bar slides to the unit's HP, and the composite formatter would read its pattern
  // and box its numbers each time. A shown HP of as many digits as the last is written over the
  // last one's digits, the word and the maximum standing as written.
  const std::string& hp = HPWord();
  if (hp.size() > CountingText::kRoom - 32) {  // a word longer than any locale's: written the long way
    m_hpText.Forget();
    i_labelHP->SetText(engine::ui::Format("{0}  {1} / {2}", hp, nShown, m_heroStat.nHP));
    return;
  }
  if (m_nHPTextGeneration == m_nHPWordGeneration && m_nHPTextMax == m_heroStat.nHP &&
      m_hpText.WriteOver(nShown, *i_labelHP))
    return;
  m_hpText.Start();
  m_hpText.Append(hp);
  m_hpText.Append("  ");
  m_hpText.AppendCounted(nShown);
  m_hpText.Append(" / ");
  m_hpText.AppendNumber(m_heroStat.nHP);
  m_hpText.Finish(*i_labelHP);
  m_nHPTextGeneration = m_nHPWordGeneration;
  m_nHPTextMax = m_heroStat.nHP;
}

void InGameHeroScript::SetLook(const char* state) {
  // The names are built only when the look changes (the slot refreshes every frame).
  // The states are the literals of this file: the same address is the same look.
  if (state == m_lookState) return;
  m_lookState = state;
  if (m_strLook == state) return;
  m_strLook = state;
  // Each name is its stem and the state, joined in one allocation (a skill coming ready or
  // used changes the look several times a battle).
  const std::string_view look = state;
  const auto named = [look](std::string_view stem) {
    std::string name;
    name.reserve(stem.size() + look.size());
    name.append(stem).append(look);
    return name;
  };
  i_spriteIconGuide->SetSpriteName(named(m_isLarge || m_isHelper ? "play_slot_thumb_l_" : "play_slot_thumb_"));
  i_spriteBG->SetSpriteName(named("play_slot_body_"));
  i_spriteNameGuide->SetSpriteName(named("play_slot_name_"));
}

void InGameHeroScript::SetHeroData(const HeroInfo& heroInfo, const AIInfo& heroStat, int nIndex) {
  if (!i_objBody) Build(nIndex == 0);
  i_objBody->SetActive(true);
  i_objNoBody->SetActive(false);
  i_objEffectSkill->SetActive(false);
  i_objEffectWarning->SetActive(false);
  m_heroStat = heroStat;
  m_nHeroIndex = nIndex;
  m_scriptHero = {};
  if (m_gameController && nIndex >= 0 && nIndex < static_cast<int>(m_gameController->m_objMyHeros.size()))
    m_scriptHero = m_gameController->m_objMyHeros[nIndex];
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, heroInfo.nDesignId, heroInfo.nType);
  i_spriteSkillGage->SetColor(Color::White());
  const PlayerInfo& team = CGameManager::Instance().m_playerInfoData;
  m_isHelper = !team.friendList.empty() && nIndex == static_cast<int>(team.heroList.size());
  i_spriteHelperHero->gameObject().SetActive(m_isHelper);

  const CAIBaseScript* hero = m_scriptHero.Get();
  if (!heroStat.activeSkillInfo || heroStat.activeSkillInfo->nSkillId == 0) i_labelMana->SetText("[35c6f9]0[-]");
  else if (hero) {
    const bool raised = hero->m_fSkillManaCostPlusFactor > 1.0f;
    i_labelMana->SetText(raised ? engine::ui::Format("[ff0000]{0}[-]", hero->SkillCost())
                                : ManaText(hero->SkillCost(), m_gameController ? m_gameController->m_nCurrentMana : 0,
                                           false));
  }
  i_labelLv->SetText(engine::ui::Format("{0}.{1}", Localization::Get("BASIC_LV"), heroInfo.nLevel));
  const int life = hero ? hero->NLife() : heroStat.nHP;
  m_nCurrentHP = life;
  ShowHPText(life);
  i_spriteHP->SetWidth(Width(heroStat.nHP > 0 ? static_cast<float>(life) / heroStat.nHP : 0.0f, kHPWidth));
  i_labelSkill->SetText("");
  i_spriteSkillGage->SetWidth(0);
  m_strLook.clear();
  m_lookState = nullptr;
  m_nLabelHP = life;
  m_nLabelCost = -1;
  m_hasShown = false;
  SetLook("normal");
  m_hpSprite = nullptr;
  SetHPSprite(kHPHighSprite);
}

void InGameHeroScript::SetHPSprite(const char* name) {
  // Named once a change: the slot refreshes every frame while its skill cools down.
  if (name == m_hpSprite) return;
  m_hpSprite = name;
  i_spriteHP->SetSpriteName(name);
}

void InGameHeroScript::Refresh() { Refresh(CGameManager::Instance().m_gameStatus); }

void InGameHeroScript::Refresh(GameStatus status) {
  if (!HasBody()) return;
  if (status != GameStatus::GAME && status != GameStatus::SKILL_TIME && status != GameStatus::NEXT_WAVE) return;
  CAIBaseScript* hero = m_scriptHero.Get();
  if (!hero) return;

  // What the slot shows is made of these alone: a frame that finds them as the last refresh
  // left them (the shown HP arrived at the unit's) would set every widget as it stands.
  // The cost label alone reads the cost, its raise and the side's mana: a hero without an
  // active skill has none, and no change of them refreshes its slot. Of the mana it shows only
  // whether the side can pay the cost (its colour): the mana rises nearly every frame.
  const bool hasSkill = hero->HasActiveSkill();
  // The cost the cast pays (rounded half to even), also for the colour.
  const int cost = hasSkill ? hero->SkillCost() : 0;
  const bool shortOfMana = hasSkill && (m_gameController ? m_gameController->m_nCurrentMana : 0) < cost;
  const Shown shown{hero->NLife(),
                    m_nCurrentHP,
                    m_heroStat.nHP,
                    cost,
                    shortOfMana ? 1 : 0,
                    hero->FSkillMaxCool(),
                    hero->FSkillCool(),
                    hero->State() == AIState::Die,
                    hero->m_isEnableSkill,
                    hasSkill,
                    hasSkill && hero->m_fSkillManaCostPlusFactor > 1.0f};
  if (m_hasShown && engine::SameBits(shown, m_shown)) return;
  RefreshChanged(shown);
}

void InGameHeroScript::RefreshChanged(const Shown& shown) {
  const bool hasSkill = shown.hasSkill;
  const int life = shown.life;
  if (m_nCurrentHP < life) {
    const int step = std::clamp((life - m_nCurrentHP) / 20, 1, 3000);
    m_nCurrentHP = std::clamp(m_nCurrentHP + step, 0, life);
  } else if (m_nCurrentHP > life) {
    const int step = std::clamp((m_nCurrentHP - life) / 10, 1, 3000);
    m_nCurrentHP = std::clamp(m_nCurrentHP - step, life, m_nCurrentHP);
  }
  // Kept as read: a refresh that moved the shown HP is followed by one that reads another.
  m_shown = shown;
  m_hasShown = true;
  const int maxHP = m_heroStat.nHP;
  // A maximum of 0 shows an empty bar.
  const float share = maxHP > 0 ? static_cast<float>(m_nCurrentHP) / static_cast<float>(maxHP) : 0.0f;
  i_spriteHP->SetWidth(Width(share, kHPWidth));
  // A fallen hero's slot shows its fall alone: its HP text, the warning look and glow are not
  // put on and taken off again in the same frame (each switch of the glow would make the HUD's
  // lists again, each text a new layout).
  const bool dead = shown.dead;
  if (!dead && m_nLabelHP != m_nCurrentHP) {
    m_nLabelHP = m_nCurrentHP;
    ShowHPText(m_nCurrentHP);
  }
  // The look is set once, to the one the slot ends the frame with (each look names three
  // sprites).
  const bool warning = !(share > kWarningShare);
  if (!dead) i_objEffectWarning->SetActive(warning);
  SetHPSprite(warning ? kHPLowSprite : kHPHighSprite);

  const bool raised = shown.raised;
  const int cost = shown.cost;

  if (dead) {
    i_objEffectSkill->SetActive(false);
    i_objEffectWarning->SetActive(false);
    i_spriteHero->SetAlpha(0.2f);
    SetLook("die");
    i_spriteSkillGage->SetWidth(0);
    i_spriteHP->gameObject().SetActive(false);
    if (m_nLabelHP != -1) {
      i_labelHP->SetText(Localization::Get("HERO_DIE_STATUS"));
      m_hpText.Forget();  // the label no longer holds the HP text: the next one is written whole
    }
    m_nLabelHP = -1;
    if (hasSkill) SetManaLabel(cost, 0 < cost, true);
    return;
  }
  i_spriteHP->gameObject().SetActive(true);
  i_spriteHero->SetAlpha(1.0f);
  if (shown.ready) {
    SetLook("skill");
    i_spriteSkillGage->SetWidth(kSkillGageWidth);
    i_objEffectSkill->SetActive(true);
    SkillReadySound();
  } else {
    SetLook(warning ? "warning" : "normal");
    i_objEffectSkill->SetActive(false);
    m_isSound = false;
    const float full = shown.fullCool;
    const float share2 = full > 0.0f ? (full - shown.cool) / full : 1.0f;
    i_spriteSkillGage->SetWidth(Width(share2, kSkillGageWidth));
  }
  i_spriteSkillGage->SetColor(Color::White());
  if (hasSkill) SetManaLabel(cost, shown.shortOfMana != 0, raised);
}

void InGameHeroScript::SetManaLabel(int nCost, bool isShort, bool isRaised) {
  // Red, purple or blue: only a change of colour or cost writes the label again.
  const int colour = isShort ? 0 : isRaised ? 1 : 2;
  if (nCost == m_nLabelCost && colour == m_nLabelColour) return;
  m_nLabelCost = nCost;
  m_nLabelColour = colour;
  i_labelMana->SetText(ManaTextOf(nCost, isShort, isRaised));
}

void InGameHeroScript::SkillReadySound() {
  if (m_isSound) return;
  CSoundManager::Instance().PlayUISound(UISound::SKILL_READY);
  engine::tween::TweenArgs args;
  args.time = 0.5f;
  args.ignoreTimeScale = true;
  engine::tween::Tweens::ShakePosition(&gameObject(), {0, 0.02f, 0}, args);
  m_isSound = true;
}

void InGameHeroScript::DoSkill() {
  const GameStatus status = CGameManager::Instance().m_gameStatus;
  if (status != GameStatus::GAME && status != GameStatus::SKILL_TIME) return;
  const CAIBaseScript* hero = m_scriptHero.Get();
  if (!hero || !hero->m_isEnableSkill || !m_gameController) return;
  m_gameController->DoSkill(m_nHeroIndex);
}

void InGameHeroScript::OnPress(bool isPress) {
  if (!HasBody()) return;
  if (isPress) DoSkill();
  else if (m_gameController) m_gameController->StopSkillInsensity();
}

void InGameHeroScript::ShowSkillTooltip(bool isShow) {
  if (!m_gameController || !m_heroStat.activeSkillInfo) return;
  m_gameController->ShowSkillTooltip(m_heroStat.activeSkillInfo.get(), m_heroStat.nActiveSkillLevel, isShow, 0, 0.0f,
                                     1.0f, m_heroStat.activeSkillInfo->fCoolTime);
}
