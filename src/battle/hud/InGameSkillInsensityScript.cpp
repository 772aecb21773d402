/*
 * Runs a timing gauge that grades a cast by where a shrinking ring stands when it is stopped. Show
 * resets the state and picks the speed, FixedUpdate moves m_fGage from 0 towards 1, and LateUpdate
 * turns that into the ring's scale. OnPress or the end of the run leads to Stop, which records the
 * value in m_fSkillInsensity, shows the word for CheckBlitz's grade and starts Hide, which gives
 * the battle its speed back. m_bWillHide holds the ring still, and the tutorial step changes which
 * presses count.
 */
#include "battle/hud/InGameSkillInsensityScript.h"

#include <algorithm>

#include "battle/controller/CGameController.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/widgets/UIFollowTarget.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"

using engine::Color;
using engine::GameObject;

namespace {

// Applied to the controller's chosen speed while a unit is in slow motion: a chosen 2.0 becomes
// 0.4.
constexpr float kSlowFactor = 0.2f;

GameObject* MakeRing(const char* name, GameObject* parent, int size, const char* sprite, Color colour, int depth) {
  return &layerui::MakeSprite(name, parent, {0, 0, 0}, size, size, sprite, colour, depth)->gameObject();
}

// The words all share one spot above the body's centre, so HideEffects has to clear the old one
// before another is lit.
GameObject* MakeWord(const char* name, GameObject* parent, const char* text, Color colour) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition({0, 150, 0});
  layerui::MakeLabel("Text", o, {0, 0, 0}, 400, 70, 52, 64, colour)->SetText(text);
  o->SetActive(false);
  return o;
}

CGameController* FindController() {
  GameObject* o = GameObject::FindWithTag("GameController");
  return o ? o->GetComponent<CGameController>() : nullptr;
}

}  // namespace

void InGameSkillInsensityScript::Awake() {
  if (!i_objBritz) Build();
  m_gameController = FindController();
  gameObject().SetActive(false);
}

void InGameSkillInsensityScript::Build() {
  i_objBritz = GameObject::Create("Britz", &gameObject());
  auto* follow = i_objBritz->AddComponent<UIFollowTarget>();
  follow->fUpfactor = 1.0f;
  // The rings and effects sit under one body, which the follower hides while off screen.
  GameObject* body = GameObject::Create("Body", i_objBritz);
  // The target ring sits where the shrinking ring stands at the target point (0.72 of the run).
  const int full = 260;
  // With m_fBlitz at 0.72 this is 260 * 0.28 = 72.8, cut to 72; the 2x and 3x rings come out at 88
  // and 100.
  const int target = static_cast<int>(full * (1.0f - m_fBlitz));
  i_objBasic = MakeRing("Basic", body, target, "play_blitz_ring", Color::FromBytes(0xff, 0xd2, 0x4a), 60);
  i_objBasic2x = MakeRing("Basic2x", body, target + 16, "play_blitz_ring", Color::FromBytes(0xff, 0x9a, 0x3a), 60);
  i_objBasic3x = MakeRing("Basic3x", body, target + 28, "play_blitz_ring", Color::FromBytes(0xff, 0x5a, 0x3a), 60);
  i_objGage = MakeRing("Gage", body, full, "play_blitz_gage", Color(0.45f, 0.85f, 1.0f, 0.55f), 61);
  const Color red = Color::FromBytes(0xff, 0x40, 0x40);
  // Stop uses the combo count as the index here, so the order matters: combo 0 shows BLITZ!, combo
  // 1 shows BLITZ x2.
  for (const char* word : {"BLITZ!", "BLITZ x2", "BLITZ x3", "BLITZ x4", "BLITZ x5"})
    i_objSuccessBlitz.push_back(MakeWord("Blitz", body, word, red));
  i_objSuccessGreat = MakeWord("Great", body, "GREAT", Color::FromBytes(0xff, 0xd2, 0x4a));
  i_objMiss = MakeWord("Miss", body, "MISS", Color::FromBytes(0xb0, 0xb0, 0xb0));
  i_objBritz->SetActive(false);
}

float InGameSkillInsensityScript::SpeedFor(int nBritzSpeed, int nRarity) {
  // Blitz speed 3 with rarity 2 gives index 4 and a speed of 0.8, a full run of 1.25 seconds. The
  // clamp keeps the speed between 0.5 and 1.4, also when both inputs are 0.
  const int index = std::clamp(nBritzSpeed + nRarity - 1, 1, 10);
  return 0.4f + 0.1f * static_cast<float>(index);
}

void InGameSkillInsensityScript::ShowTarget(float fFactor) {
  // The ranges meet without overlap, so one ring shows at a time: 1.0 gives the plain ring, 2.0
  // the 2x ring, 2.5 the 3x ring.
  if (i_objBasic) i_objBasic->SetActive(fFactor <= 1.0f);
  if (i_objBasic2x) i_objBasic2x->SetActive(fFactor > 1.0f && fFactor <= 2.0f);
  if (i_objBasic3x) i_objBasic3x->SetActive(fFactor > 2.0f);
}

void InGameSkillInsensityScript::HideEffects() {
  for (GameObject* o : i_objSuccessBlitz)
    if (o) o->SetActive(false);
  if (i_objSuccessGreat) i_objSuccessGreat->SetActive(false);
  if (i_objMiss) i_objMiss->SetActive(false);
}

void InGameSkillInsensityScript::Show(CAIBaseScript& hero, int nTutorial, float fBlitzGap, float fGreatGap) {
  if (!m_gameController) m_gameController = FindController();
  m_fTimeScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(1.0f);
  // An earlier cast's Hide may still be waiting; left running, it would close this new gauge.
  StopAllRoutines();
  m_isStop = false;
  m_nBlitzCombo = m_gameController ? m_gameController->m_nBlitzCombo : 0;
  m_fBlitzGapFactor = fBlitzGap;
  m_fGreatGapFactor = fGreatGap;
  m_nTutorialStep = nTutorial;
  if (nTutorial == 2) m_nTutorialBlitzFail = 0;
  gameObject().SetActive(true);
  if (i_objBritz) {
    if (auto* follow = i_objBritz->GetComponent<UIFollowTarget>())
      follow->target = engine::Ref<GameObject>(&hero.gameObject());
    i_objBritz->SetActive(true);
  }
  ShowTarget(fBlitzGap);
  HideEffects();
  if (i_objGage) i_objGage->transform().SetLocalScale({1, 1, 1});
  m_bWillHide = false;
  m_fGage = 0.0f;
  // -1 marks a gauge that has not been stopped yet; IsSelected compares with exactly this value.
  m_fSkillInsensity = -1.0f;
  const ActiveSkillInfo* skill = hero.m_heroStat.activeSkillInfo.get();
  const int rarity = hero.m_heroData ? hero.m_heroData->nRarity : 0;
  m_fSpeed = SpeedFor(skill ? skill->nBritzSpeed : 0, rarity);
}

bool InGameSkillInsensityScript::IsActivity() const { return gameObject().activeSelf(); }

void InGameSkillInsensityScript::FixedUpdate() {
  m_isShowBlitz = false;
  if (!i_objBritz || !i_objBritz->activeSelf() || m_bWillHide) return;
  // In tutorial steps 1 and 3 the ring waits at the target. Resume alone does not get it past this
  // point: while the step stays 1 or 3, the next FixedUpdate holds it again.
  if ((m_nTutorialStep == 1 || m_nTutorialStep == 3) && m_fGage >= m_fBlitz) {
    m_bWillHide = true;
    if (GameObject* ui = GameObject::Find("UIManager"))
      ui->SendMessage("ShowGuideText", engine::Value(engine::ui::Localization::Get("TUTORIAL_BLITZ_GUIDE")));
    return;
  }
  if (m_fGage >= 1.0f) {
    Stop(false);
    return;
  }
  m_isShowBlitz = true;
  const float scale = engine::Time::timeScale();
  // A scale of 0 is left in place: the ring stands still and the division is avoided. At scale 1
  // and speed 0.5 the run takes 2 seconds and meets the target after 1.44.
  if (scale != 0.0f) {
    engine::Time::SetTimeScale(1.0f);
    m_fGage += engine::Time::fixedDeltaTime() / scale * m_fSpeed;
  }
  m_fLastRealTime = engine::Time::realtimeSinceStartup();
}

void InGameSkillInsensityScript::LateUpdate() {
  if (m_isShowBlitz && i_objGage) {
    const float s = 1.0f - m_fGage;
    i_objGage->transform().SetLocalScale({s, s, s});
  }
}

int InGameSkillInsensityScript::CheckBlitz() const {
  // Steps 1 and 3 are graded from the running gauge, so the answer can be 2 before Stop has
  // recorded anything.
  if ((m_nTutorialStep == 1 || m_nTutorialStep == 3) && m_fGage >= m_fBlitz) return 2;
  const float stop = m_fSkillInsensity;
  if (stop <= 0.0f) return 0;
  const float blitz = m_fBlitzGap * m_fBlitzGapFactor;
  // The tighter band is tested first because the great band encloses it by default: with factors
  // of 1, blitz is 0.69 to 0.75 and great 0.57 to 0.87. A stop at 0.80 is great, yet counts as
  // blitz in tutorial step 2.
  if (m_fBlitz - blitz <= stop && stop <= m_fBlitz + blitz) return 2;
  const float great = m_fGreatGap * m_fGreatGapFactor;
  if (m_fBlitz - great <= stop && stop <= m_fBlitz + great) return m_nTutorialStep == 2 ? 2 : 1;
  return 0;
}

bool InGameSkillInsensityScript::IsSelected() const {
  if (m_fSkillInsensity == -1.0f) return false;
  return m_nTutorialStep != 2 || CheckBlitz() == 2;
}

void InGameSkillInsensityScript::OnPress() {
  if (m_nTutorialStep == 1) return;
  if (m_nTutorialStep == 3) {
    // Step 3 takes the press only once the ring has reached the target.
    if (CheckBlitz() == 2) Stop(false);
    return;
  }
  if (m_fGage < 1.0f) Stop(false);
}

void InGameSkillInsensityScript::Stop(bool isForce) {
  // Until Show or Init clears m_isStop, a second call ends here, so SaveDoSkill and Hide do not
  // run twice for one cast.
  if (m_isStop || !gameObject().activeSelf()) return;
  if (m_nTutorialStep == 1 && !isForce) return;
  m_isStop = true;
  if (m_gameController) m_gameController->SaveDoSkill();
  m_bWillHide = true;
  m_fSkillInsensity = m_fGage;
  switch (CheckBlitz()) {
    case 2: {
      // A combo past the last word keeps that word: 7 is cut to index 4, BLITZ x5.
      const int combo = std::clamp(m_nBlitzCombo, 0, static_cast<int>(i_objSuccessBlitz.size()) - 1);
      if (combo >= 0 && i_objSuccessBlitz[combo]) i_objSuccessBlitz[combo]->SetActive(true);
      CSoundManager::Instance().PlayUISound(UISound::SKILL_BLITZ);
      break;
    }
    case 1:
      if (i_objSuccessGreat) i_objSuccessGreat->SetActive(true);
      CSoundManager::Instance().PlayUISound(UISound::SKILL_GREAT);
      break;
    default:
      if (i_objMiss) i_objMiss->SetActive(true);
      if (i_objBasic) i_objBasic->SetActive(false);
      if (i_objBasic2x) i_objBasic2x->SetActive(false);
      break;
  }
  StartRoutine(Hide());
}

float InGameSkillInsensityScript::RestoredTimeScale(const CGameController* c, float fNow) {
  // Apart from this test fNow is ignored, since the gauge itself has set the scale to 1.
  if (fNow == 0.0f) return 0.0f;
  if (!c) return 1.0f;
  bool slow = false;
  for (const auto* side : {&c->m_objMyHeros, &c->m_objEnemyHeros})
    for (const auto& u : *side)
      if (const CAIBaseScript* unit = u.Get(); unit && unit->m_isSlowMotion) slow = true;
  return slow ? c->m_fTimeScale * kSlowFactor : c->m_fTimeScale;
}

engine::Routine InGameSkillInsensityScript::Hide() {
  co_await engine::WaitSeconds(1.0f);
  if (i_objBritz) i_objBritz->SetActive(false);
  engine::Time::SetTimeScale(RestoredTimeScale(m_gameController, engine::Time::timeScale()));
  // Switched off last, so IsActivity stays true until the battle's speed is back.
  gameObject().SetActive(false);
}

// Speed, gap factors and combo stay as the last Show left them.
void InGameSkillInsensityScript::Init() {
  StopAllRoutines();
  m_isStop = false;
  gameObject().SetActive(true);
  if (i_objBritz) i_objBritz->SetActive(true);
  if (i_objBasic) i_objBasic->SetActive(m_fBlitzGapFactor == 1.0f);
  if (i_objBasic2x) i_objBasic2x->SetActive(m_fBlitzGapFactor != 1.0f);
  if (i_objBasic3x) i_objBasic3x->SetActive(false);
  HideEffects();
  if (i_objGage) i_objGage->transform().SetLocalScale({1, 1, 1});
  m_fGage = 0.0f;
  m_fSkillInsensity = -1.0f;
  // This is what freezes the ring: FixedUpdate returns early until Resume clears it.
  m_bWillHide = true;
}
