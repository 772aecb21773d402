/*
 * Runs the sky arena's wave-buff choice as a chain in which each step starts the next.
 * ShowSkyArenaBuff deals the cards; a click, the timer or, for the opponent, ShowSkyArenaBuff
 * itself then leads to SeleteBuff. The chosen card moves to the centre, NextAction shows it and
 * sends it to its team row, and ComplateBuff hands the buff number to the controller and hides the
 * panel. The steps share m_nIndex, m_nSelectBuffNo, m_isTeam and m_targetPosition, so one choice
 * has to finish before the next is shown.
 */
#include "battle/hud/SkyArenaBuffDetail.h"

#include <cmath>

#include "battle/controller/CGameController.h"
#include "battle/hud/SkyArenaRows.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

// From the selection to ComplateBuff it takes 0.5 s to the centre, 1.5 s on show and 0.5 s of
// flight, 2.5 s in all. The shrink starts with the flight and ends 0.1 s before it.
constexpr float kMoveSeconds = 0.5f;
constexpr float kShowSeconds = 1.5f;
constexpr float kShrinkSeconds = 0.4f;
// The two ring colours trade places between foreground and background as the countdown passes each
// whole second.
const Color kTimeA(0.46666667f, 0.09019608f, 0.13333334f, 1.0f);
const Color kTimeB(0.0f, 0.08235294f, 0.3647059f, 1.0f);

GameObject* Anchor(const char* name, GameObject* parent, float x, float y) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition({x, y, 0});
  return o;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A card

void InGameSkyBuffScript::Build() {
  GameObject* o = &gameObject();
  // The card's widgets fade as one through this panel (an alpha tween acts on a widget or a
  // panel of its own object); at the outer panel's depth, so the drawing order stays the same.
  const engine::ui::Panel* outer = o->GetComponentInParent<engine::ui::Panel>();
  o->AddComponent<engine::ui::Panel>()->SetDepth(outer ? outer->depth() : 0);
  layerui::MakeSprite("Card", o, {0, 0, 0}, 180, 240, "sky_buff_card", Color(0.12f, 0.16f, 0.3f, 0.95f), 70);
  i_spriteIcon = layerui::MakeSprite("Icon", o, {0, 40, 0}, 96, 96, "buff_01", Color::White(), 71);
  i_labelBuff = layerui::MakeLabel("Text", o, {0, -70, 0}, 170, 80, 20, 71);
  i_button = o->AddComponent<engine::ui::Button>();
  i_button->AddOnClick([this] { OnClickBuff(); });
  // Group 1 plays when the card is chosen, group 3 when another one was.
  auto* chosen = o->AddComponent<engine::ui::TweenScale>();
  chosen->tweenGroup = 1;
  chosen->from = {1, 1, 1};
  chosen->to = {1.15f, 1.15f, 1};
  // Over well before NextAction's shrink begins after kShowSeconds; if it lasted longer, both
  // would set the card's scale at once.
  chosen->duration = 0.3f;
  chosen->ignoreTimeScale = false;
  chosen->SetEnabled(false);
  auto* other = o->AddComponent<engine::ui::TweenAlpha>();
  other->tweenGroup = 3;
  other->from = 1.0f;
  other->to = 0.0f;
  // Gone before the chosen card, flying to the centre, reaches the texts of the other two.
  other->duration = 0.1f;
  other->ignoreTimeScale = false;
  other->SetEnabled(false);
}

// A number without a table row gives an empty text. Otherwise the row's type picks the localized
// pattern and its power fills the placeholder.
std::string InGameSkyBuffScript::BuffText(int nBuffNo) {
  const auto* row = CGameManager::Instance().GameData().dicSkyArenaWaveBuff.Find(nBuffNo);
  if (!row || !*row) return "";
  return Format(Localization::Get(Format("SKY_ARENA_BUFF_{0}", (*row)->nBuffType)), (*row)->nBuffPower);
}

// Makes a used card fresh again: the last round may have left it enlarged, shrunk to 0.3 or faded
// out. Tweens of group 2 are left alone.
void InGameSkyBuffScript::SetBuff(int nBuffNo, bool isTouch, int nIndex) {
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(&gameObject(), std::nullopt, true))
    if (t->tweenGroup != 2) {
      t->ResetToBeginning();
      t->SetEnabled(false);
    }
  gameObject().transform().SetLocalScale({1, 1, 1});
  m_nBuffNo = nBuffNo;
  m_nIndex = nIndex;
  i_spriteIcon->SetSpriteName(InGameSkyTeamScript::BuffSprite(nBuffNo));
  i_labelBuff->SetText(BuffText(nBuffNo));
  m_isTouch = isTouch;
  i_button->SetEnabled(isTouch);
}

void InGameSkyBuffScript::ActionBuff(int nGroup) {
  i_button->SetEnabled(false);
  m_isTouch = false;
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(&gameObject(), nGroup, true)) t->PlayForward();
}

void InGameSkyBuffScript::OnClickBuff() {
  // The timer calls this directly, not through the button, so m_isTouch has to be checked here
  // too.
  if (!m_isTouch || !skyArenaBuffDetail) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  skyArenaBuffDetail->SeleteBuff(m_nIndex, m_nBuffNo);
}

// ---------------------------------------------------------------------------------------------
// The panel

std::vector<int> SkyArenaBuffDetail::SecondTeamBuffs() {
  std::vector<int> v;
  for (int i = 1; i <= 15; ++i) v.push_back(i);
  return v;
}

// These numbers start at 101 so that InGameSkyTeamScript::BuffSprite can tell the two sets apart
// by the limit of 100.
std::vector<int> SkyArenaBuffDetail::ThirdTeamBuffs() {
  std::vector<int> v;
  for (int i = 101; i <= 110; ++i) v.push_back(i);
  return v;
}

void SkyArenaBuffDetail::Build() {
  GameObject* o = &gameObject();
  layerui::MakeSprite("Dim", o, {0, 0, 0}, 2560, 2560, "sky_buff_dim", Color(0, 0, 0, 0.55f), 65);
  i_objBodyTween = o->AddComponent<engine::ui::TweenScale>();
  static_cast<engine::ui::TweenScale*>(i_objBodyTween)->from = {0.8f, 0.8f, 1};
  static_cast<engine::ui::TweenScale*>(i_objBodyTween)->to = {1, 1, 1};
  i_objBodyTween->duration = 0.2f;
  i_objBodyTween->SetEnabled(false);
  i_objDesc = &layerui::MakeLabel("Desc", o, {0, 230, 0}, 600, 50, 28, 72)->gameObject();
  i_objDesc->GetComponent<engine::ui::Label>()->SetText(Localization::Get("SKY_ARENA_BUFF_SELECT"));
  i_spriteTimeBG = layerui::MakeSprite("TimeBG", o, {0, -200, 0}, 80, 80, "sky_time_ring", kTimeB, 71);
  i_spriteTimeFG = layerui::MakeSprite("TimeFG", o, {0, -200, 0}, 80, 80, "sky_time_ring", kTimeA, 72);
  i_spriteTimeFG->SetType(engine::ui::SpriteType::Filled);
  i_spriteTimeFG->SetFillDirection(engine::ui::FillDirection::Radial360);
  i_labelTime = layerui::MakeLabel("Time", o, {0, -200, 0}, 80, 60, 40, 73);
  i_transCenter = Anchor("Center", o, 0, 0);
  i_transT2 = Anchor("T2", o, -250, 160);
  i_transT3 = Anchor("T3", o, -250, 40);
  i_transE2 = Anchor("E2", o, 250, 160);
  i_transE3 = Anchor("E3", o, 250, 40);
  i_transEnemy = Anchor("Enemy", o, 0, 0);
  // Each card gets a home anchor at its own place, x = -210, 0 and 210, because the flight moves
  // the card away and ShowSkyArenaBuff has to put it back.
  for (int i = 0; i < 3; ++i) {
    i_buffBasic.push_back(Anchor("Home", o, -210.0f + 210.0f * i, 0));
    GameObject* card = Anchor("Buff", o, -210.0f + 210.0f * i, 0);
    auto* script = card->AddComponent<InGameSkyBuffScript>();
    script->skyArenaBuffDetail = this;
    i_buffs.push_back(script);
  }
}

void SkyArenaBuffDetail::ShowSkyArenaBuff(bool isTeam) {
  if (GameObject* o = GameObject::FindWithTag("GameController")) m_gameController = o->GetComponent<CGameController>();
  m_isTeam = isTeam;
  m_nSelectBuffNo = 0;
  // With no controller the side is treated as being on its second team.
  const bool second = [&] {
    if (!m_gameController) return true;
    return (isTeam ? m_gameController->GetTeamId() : m_gameController->GetEnemyTeamId()) == 2;
  }();
  if (isTeam) {
    i_objDesc->SetActive(true);
    i_objBodyTween->ResetToBeginning();
    i_objBodyTween->PlayForward();
    std::vector<int> candidates = second ? SecondTeamBuffs() : ThirdTeamBuffs();
    m_targetPosition = (second ? i_transT2 : i_transT3)->transform().position();
    // The lists hold no duplicates, so the first three after the shuffle are different buffs. A
    // list must be at least as long as i_buffs: here 15 or 10 entries for 3 cards.
    CUtils::ShuffleArray(candidates);
    for (int i = 0; i < static_cast<int>(i_buffs.size()); ++i) {
      i_buffs[i]->gameObject().SetActive(true);
      i_buffs[i]->SetBuff(candidates[i], true, i);
      i_buffs[i]->gameObject().transform().SetLocalPosition(i_buffBasic[i]->transform().localPosition());
    }
    // A countdown still running from an earlier show would go on beside the new one and pick a
    // card too early.
    if (m_isTimer) StopRoutine(m_timer);
    m_isTimer = true;
    m_timer = StartRoutine(SelectTimer());
    return;
  }
  i_objDesc->SetActive(false);
  // Done before the anchors' world positions are read below, since they move with the panel.
  gameObject().transform().SetLocalPosition({0, 0, 0});
  // Draws from the same numbers as the player's lists, which relies on Range leaving out its upper
  // bound: 16 and 111 are in neither list.
  const int buff = second ? engine::Random::Range(1, 16) : engine::Random::Range(101, 111);
  m_targetPosition = (second ? i_transE2 : i_transE3)->transform().position();
  i_buffs[0]->gameObject().SetActive(true);
  i_buffs[0]->SetBuff(buff, false, 0);
  i_buffs[0]->gameObject().transform().SetPosition(i_transEnemy->transform().position());
  for (int i = 1; i < static_cast<int>(i_buffs.size()); ++i) i_buffs[i]->gameObject().SetActive(false);
  // Goes straight to SeleteBuff, as OnClickBuff refuses a card that was set up with isTouch false.
  SeleteBuff(0, buff);
}

// Holds the 5 for one second, counts five seconds down, then rests 0.3 s on 0, so the left card is
// taken after about 6.3 s. A click ends the routine earlier through SeleteBuff.
engine::Routine SkyArenaBuffDetail::SelectTimer() {
  float t = kChoiceSeconds;
  SetTimerIndicator(t);
  co_await engine::WaitSeconds(kFirstSecond);
  while (t > 0.0f) {
    co_await engine::NextFrame();
    t -= engine::Time::deltaTime();
    SetTimerIndicator(std::max(t, 0.0f));
  }
  SetTimerIndicator(0.0f);
  co_await engine::WaitSeconds(kLastWait);
  // Cleared first, because OnClickBuff leads to SeleteBuff, which would otherwise stop this
  // routine from within itself.
  m_isTimer = false;
  i_buffs[0]->OnClickBuff();
}

// The number is rounded up and the fraction fills the ring: 4.3 shows 5 with 0.3 of the ring left,
// 3.9 shows 4 with 0.9. The colours swap with the number, so the background uncovered during one
// second becomes the ring that drains in the next.
void SkyArenaBuffDetail::SetTimerIndicator(float fTime) {
  const int n = static_cast<int>(std::ceil(fTime));
  i_labelTime->SetText(std::to_string(n));
  const bool odd = n % 2 != 0;
  i_spriteTimeBG->SetColor(odd ? kTimeA : kTimeB);
  i_spriteTimeFG->SetColor(odd ? kTimeB : kTimeA);
  i_spriteTimeFG->SetFillAmount(std::fmod(fTime, 1.0f));
}

void SkyArenaBuffDetail::MoveToCenter(InGameSkyBuffScript& card) {
  engine::tween::TweenArgs args;
  args.time = kMoveSeconds;
  args.onCompleteFn = [this] { NextAction(); };
  engine::tween::Tweens::MoveTo(&card.gameObject(), i_transCenter->transform().position(), args);
}

// Stopping the timer first keeps it from picking the left card after a click. An index outside the
// cards ends the choice without a flight.
void SkyArenaBuffDetail::SeleteBuff(int nIndex, int nBuffNo) {
  if (m_isTimer) {
    StopRoutine(m_timer);
    m_isTimer = false;
  }
  if (nIndex < 0 || nIndex >= static_cast<int>(i_buffs.size())) return;
  m_nSelectBuffNo = nBuffNo;
  m_nIndex = nIndex;
  // Only the player's side has other cards to fade; for the opponent they are already inactive.
  if (m_isTeam) {
    i_objDesc->SetActive(false);
    for (int i = 0; i < static_cast<int>(i_buffs.size()); ++i)
      if (i != nIndex) i_buffs[i]->ActionBuff(3);
  }
  i_buffs[nIndex]->m_isTouch = false;
  MoveToCenter(*i_buffs[nIndex]);
}

// Runs once the card has reached the centre, and relies on m_nIndex having been range-checked by
// SeleteBuff.
void SkyArenaBuffDetail::NextAction() {
  InGameSkyBuffScript& card = *i_buffs[m_nIndex];
  card.ActionBuff(1);
  engine::tween::TweenArgs move;
  move.time = kMoveSeconds;
  move.delay = kShowSeconds;
  move.ease = engine::tween::Ease::EaseInQuad;
  // The flight ends the choice, not the shrink, because it is the later of the two to finish.
  move.onCompleteFn = [this] { ComplateBuff(); };
  engine::tween::Tweens::MoveTo(&card.gameObject(), m_targetPosition, move);
  engine::tween::TweenArgs shrink;
  shrink.time = kShrinkSeconds;
  shrink.delay = kShowSeconds;
  shrink.ease = engine::tween::Ease::EaseInQuad;
  engine::tween::Tweens::ScaleTo(&card.gameObject(), {0.3f, 0.3f, 1}, shrink);
}

void SkyArenaBuffDetail::ComplateBuff() {
  engine::tween::Tweens::Stop(&gameObject(), true);
  // Without a controller the choice is dropped, but the panel still closes.
  if (m_gameController) m_gameController->SetSkyArenaWaveBuff(m_nSelectBuffNo, m_isTeam);
  gameObject().SetActive(false);
}
