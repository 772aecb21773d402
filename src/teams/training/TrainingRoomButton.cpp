/*
 * Draws one room tile of the training grid and runs its countdown. Make builds the widgets once
 * with the state groups switched off, and SetTrainingRoomInfo then picks the group that fits the
 * room: blank, buyable, locked or busy. A busy room goes on to DrawBusy, which fills in kind, hero
 * and time and starts the coroutines. The time left lives in the room record, not in the tile, so
 * the countdown writes it there and reaches it through Record, since the record behind a slot can
 * be replaced between two steps.
 */
#include "teams/training/TrainingRoomButton.h"

#include <algorithm>
#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/tutorial/TutorialWidget.h"
#include "teams/training/TrainingLooks.h"
#include "teams/training/TrainingPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int kTileWidth = 210;
constexpr int kTileHeight = 250;
constexpr int kRoomTutorialTarget = 10000;

GameObject* TrainingRoomButtonGroup(const char* name, GameObject* parent) {
  GameObject* g = GameObject::Create(name, parent);
  g->SetActive(false);
  return g;
}

GameObject* Effect(const char* name, GameObject* parent, Color color) {
  GameObject* g = TrainingRoomButtonGroup(name, parent);
  layerui::MakeSprite("Glow", g, {0, 0, 0}, kTileWidth - 20, kTileHeight - 20, "training_effect", color, 24);
  return g;
}

// Cuts toward zero, so 59.9 seconds shows as 59, and the last fraction of a second already reads
// as 0 while the countdown is still running.
int WholeSeconds(float seconds) { return static_cast<int>(std::trunc(seconds)); }
}  // namespace

TrainingRoomButton* TrainingRoomButton::Make(GameObject& parent, int index, Vec3 pos) {
  GameObject* root = GameObject::Create(Format("Room{0}", index), &parent);
  root->transform().SetLocalPosition(pos);
  auto* t = root->AddComponent<TrainingRoomButton>();
  // The click handler holds a Ref and tests it on each click, so a click that comes after the
  // component is gone does nothing.
  Ref<TrainingRoomButton> ref(t);
  engine::ui::Button* hit = layerui::MakeButton(
      "Hit", root, {0, 0, 0}, kTileWidth, kTileHeight, "",
      [ref] {
        if (TrainingRoomButton* b = ref.Get()) b->OnClickRoom();
      },
      nullptr, 15);
  // The tutorial's touch steps on a room point at 10000 + its slot.
  TutorialWidget::Mark(hit->gameObject(), {kRoomTutorialTarget + index});
  t->i_spriteTrainingGate = layerui::MakeSprite("Gate", root, {0, 0, 0}, kTileWidth, kTileHeight, "training_gate_a",
                                                Color::FromBytes(0x5a, 0x4a, 0x3a), 16);
  t->i_objBlank = TrainingRoomButtonGroup("Blank", root);
  layerui::MakeLabel("Empty", t->i_objBlank, {0, 0, 0}, kTileWidth, 40, 24, 22)
      ->SetText(Localization::Get("TRAINING_EMPTY"));
  t->i_objGet = TrainingRoomButtonGroup("Get", root);
  layerui::MakeSprite("Gem", t->i_objGet, {-40, -60, 0}, 36, 36, "icon_gem", Color::FromBytes(0x40, 0xc0, 0xff), 22);
  t->i_labelGetGems = layerui::MakeLabel("Price", t->i_objGet, {20, -60, 0}, 120, 40, 26, 22);
  layerui::MakeLabel("Buy", t->i_objGet, {0, 10, 0}, kTileWidth, 40, 26, 22)
      ->SetText(Localization::Get("TRAINING_BUY"));
  t->i_objLock = TrainingRoomButtonGroup("Lock", root);
  layerui::MakeSprite("Lock", t->i_objLock, {0, 0, 0}, kTileWidth, kTileHeight, "training_lock",
                      Color{0.0f, 0.0f, 0.0f, 0.6f}, 23);
  layerui::MakeSprite("Padlock", t->i_objLock, {0, 0, 0}, 60, 70, "icon_lock", Color::FromBytes(0xc0, 0xc0, 0xc0), 24);

  t->i_objActive = TrainingRoomButtonGroup("Active", root);
  t->i_spriteBG = layerui::MakeSprite("RoomBG", t->i_objActive, {0, 0, 0}, kTileWidth - 12, kTileHeight - 12,
                                      "training_room_a", Color::FromBytes(0x38, 0x30, 0x48), 17);
  t->i_spriteTrainingTitle = layerui::MakeSprite("TitlePlate", t->i_objActive, {0, 95, 0}, kTileWidth - 20, 40,
                                                 "training_title_a", Color::FromBytes(0x20, 0x20, 0x28), 18);
  t->i_labelTrainingTitle = layerui::MakeLabel("Title", t->i_objActive, {0, 95, 0}, kTileWidth - 20, 36, 22, 19);
  // The hero in training: its figure, its stars and its line.
  GameObject* hero = GameObject::Create("Hero", t->i_objActive);
  hero->transform().SetLocalPosition({0, 40, 0});
  t->i_hero = hero->AddComponent<figure::Figure>();
  t->i_hero->radius = 32.0f;
  hero->SetActive(false);
  GameObject* stars = GameObject::Create("Rarity", t->i_objActive);
  stars->transform().SetLocalPosition({-48, -4, 0});
  t->i_gridRarity = stars->AddComponent<Grid>();
  t->i_gridRarity->cellWidth = 16.0f;
  t->i_gridRarity->cellHeight = 16.0f;
  t->i_gridRarity->repositionOnStart = false;
  // The stars are made once, all at the same spot, and reused by each redraw through HideRoomStars
  // and DrawRoomHero.
  for (int i = 0; i < kStarSlots; ++i)
    t->i_spriteRarity.push_back(layerui::MakeSprite("Star", stars, {0, 0, 0}, 14, 14, "team_thumb_star_gold",
                                                    Color::FromBytes(0xe0, 0xc0, 0x40), 20));
  t->i_labelHeroInfo = layerui::MakeLabel("HeroInfo", t->i_objActive, {0, -32, 0}, kTileWidth - 10, 30, 20, 19);
  t->i_labelTime = layerui::MakeLabel("Time", t->i_objActive, {0, -70, 0}, kTileWidth - 20, 34, 24, 19);
  Sprite* barBack = layerui::MakeSprite("Bar", t->i_objActive, {0, -100, 0}, kTileWidth - 30, 16, "training_bar_bg",
                                        Color::FromBytes(0x10, 0x10, 0x10), 18);
  t->i_spriteBarFront = layerui::MakeSprite("Front", &barBack->gameObject(), {0, 0, 0}, kTileWidth - 30, 16,
                                            "training_bar_a", Color::FromBytes(0x60, 0xd0, 0x60), 19);
  t->i_sliderTime = barBack->gameObject().AddComponent<ProgressBar>();
  t->i_sliderTime->SetForeground(t->i_spriteBarFront, kTileWidth - 30);

  t->i_objEffectUpgrade = Effect("EffectUpgrade", root, Color{1.0f, 0.8f, 0.4f, 0.15f});
  t->i_objEffectEXP = Effect("EffectEXP", root, Color{1.0f, 0.9f, 0.5f, 0.15f});
  t->i_objEffectFusion = Effect("EffectFusion", root, Color{0.6f, 0.8f, 1.0f, 0.15f});
  t->i_objEffectEvolution = Effect("EffectEvolution", root, Color{0.9f, 0.7f, 1.0f, 0.15f});
  t->i_objEffectSkill = Effect("EffectSkill", root, Color{0.9f, 0.7f, 1.0f, 0.15f});
  t->i_objEffectPrizm = Effect("EffectPrizm", root, Color{1.0f, 1.0f, 1.0f, 0.15f});
  t->i_objEffectCompleteUpgrade = Effect("EffectCompleteUpgrade", root, Color{1.0f, 1.0f, 0.6f, 0.3f});
  t->i_objEffectComplete = Effect("EffectComplete", root, Color{1.0f, 1.0f, 0.4f, 0.3f});
  return t;
}

// Resets the tile completely before drawing, so it can be called again at any time on a tile that
// shows another state. A null record leaves all groups off and the gate picture as it was.
void TrainingRoomButton::SetTrainingRoomInfo(TrainingRoom* record, TrainingPanel* panel, bool isCompleteEffect,
                                             int nGems, int nLv) {
  // The old routines must end before DrawBusy starts new ones: two countdowns on one record would
  // each subtract the elapsed time, and the room would run at double speed.
  if (m_countdown) StopRoutine(m_countdown);
  if (m_animation) StopRoutine(m_animation);
  m_countdown = {};
  m_animation = {};
  for (GameObject* g :
       {i_objBlank, i_objActive, i_objGet, i_objLock, i_objEffectUpgrade, i_objEffectEXP, i_objEffectFusion,
        i_objEffectEvolution, i_objEffectSkill, i_objEffectPrizm, i_objEffectCompleteUpgrade, i_objEffectComplete})
    g->SetActive(false);
  // Has to come after the loop above, which switches this effect off together with the rest.
  if (isCompleteEffect) {
    CSoundManager::Instance().PlayUISound(UISound::TRAINING_UPGRADE);
    i_objEffectCompleteUpgrade->SetActive(true);
  }
  m_trainingRoom = record;
  // With a panel only the slot number is relied on later, and Record looks the room up afresh.
  // Without a panel the slot is -1 and the raw pointer is used, so the caller must then keep the
  // record alive.
  m_slot = record && panel ? record->nIndex : -1;
  m_trainingPanel = panel;
  if (!record) return;

  // An empty picture name keeps the sprite the gate already has.
  if (const std::string gate = training::GatePicture(record->nRoomId, record->nRoomLv); !gate.empty())
    i_spriteTrainingGate->SetSpriteName(gate);

  const bool special = record->nRoomId == training::kSpecialRoomId;
  // Room level 0 means not owned, and status 0 on an owned room means idle. An idle special room
  // still shows the lock while the level check for 13 fails; a busy one is drawn without that
  // check.
  if (record->nRoomLv != 0 && record->nRoomStatus != 0) {
    i_objActive->SetActive(true);
    DrawBusy();
  } else if (record->nRoomLv != 0) {
    (!special || CUtils::CheckUserLevel(13, false) ? i_objBlank : i_objLock)->SetActive(true);
  } else {
    // The slot before an unowned room must be owned for it to be buyable; the first slot has
    // none and counts its missing predecessor as owned.
    const TrainingRoom* before = panel ? panel->Slot(record->nIndex - 1) : nullptr;
    // Makes the rooms buyable in slot order. With slot 2 at level 0, slot 3 shows the lock however
    // high the user's level is; once slot 2 is owned, the check against nLv decides.
    const bool previousOwned = record->nIndex <= 0 || (before && before->nRoomLv != 0);
    if (previousOwned && CUtils::CheckUserLevel(nLv, false)) {
      i_objGet->SetActive(true);
      i_labelGetGems->SetText(Format("x {0}", nGems));
    } else {
      i_objLock->SetActive(true);
    }
  }
}

// Needs a record: it dereferences Record without a test, so the slot, pointer and panel must be
// set first, as SetTrainingRoomInfo does.
void TrainingRoomButton::DrawBusy() {
  TrainingRoom& r = *Record();
  // A kind without a look keeps the title and sprites of the previous drawing and shows no kind
  // effect.
  if (const training::KindLook* look = training::LookOf(r.nTrainingType)) {
    i_labelTrainingTitle->SetText(training::KindTitle(r.nTrainingType));
    i_spriteBG->SetSpriteName(look->background);
    i_spriteTrainingTitle->SetSpriteName(look->plate);
    i_spriteBarFront->SetSpriteName(look->bar);
    switch (look->effect) {
      case training::KindEffect::Upgrade: i_objEffectUpgrade->SetActive(true); break;
      case training::KindEffect::Exp: i_objEffectEXP->SetActive(true); break;
      case training::KindEffect::Fusion: i_objEffectFusion->SetActive(true); break;
      case training::KindEffect::Evolution: i_objEffectEvolution->SetActive(true); break;
      case training::KindEffect::Skill: i_objEffectSkill->SetActive(true); break;
      case training::KindEffect::Prizm: i_objEffectPrizm->SetActive(true); break;
      case training::KindEffect::None: break;
    }
  }
  i_hero->gameObject().SetActive(false);
  // An upgrade trains the room itself, so there is no hero to draw; the line names the level being
  // built, 3 for a room now at level 2.
  if (r.nTrainingType == TrainingType::UPGRADE) {
    training::HideRoomStars(i_spriteRarity);
    i_labelHeroInfo->SetText(Format(Localization::Get("TRAINING_UPGRADE_NSTEP"), r.nRoomLv + 1));
  } else if (r.nHeroId != 0) {
    auto& heroes = CUserData::Instance().userInfoData.heroList;
    if (MyHeroInfo* owned = heroes.Find(r.nHeroId)) {
      // Drawing also writes to the player model here: the owned hero is marked as in training
      // through the pointer into the hero list.
      owned->isTraining = true;
      const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(*owned);
      training::DrawRoomHero(*i_hero, i_spriteRarity, i_gridRarity, *i_labelHeroInfo, hero, kRenderQueue);
      if (const std::string anim = training::KindAnimation(r.nTrainingType, hero.nUnitType); !anim.empty())
        m_animation = StartRoutine(SetAnimation(anim));
    } else {
      // A room naming a hero the account no longer holds: the time alone.
      training::HideRoomStars(i_spriteRarity);
      i_labelHeroInfo->SetText("");
    }
  } else {
    training::HideRoomStars(i_spriteRarity);
    i_labelHeroInfo->SetText("");
  }
  i_labelTime->SetText(CTimerManager::GetTimeString(WholeSeconds(r.fRemindTime)));
  SetBar();
  m_countdown = StartRoutine(UpdateTime());
}

// Fills the bar by the share of time already spent: with 3600 seconds in total and 900 left it
// stands at 0.75. A total of 0 gives a full bar instead of a division by zero, and the clamp keeps
// the bar empty when more time is left than the total.
void TrainingRoomButton::SetBar() {
  const TrainingRoom& r = *Record();
  const float v = r.nMaxTime > 0 ? 1.0f - r.fRemindTime / static_cast<float>(r.nMaxTime) : 1.0f;
  i_sliderTime->SetValue(std::clamp(v, 0.0f, 1.0f));
}

void TrainingRoomButton::OnClickRoom() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The click sound has already played, so a locked tile still answers with it. Blank, buyable and
  // busy tiles all pass this test, and the panel decides what the click means.
  if (i_objLock->activeSelf() || !Record() || !m_trainingPanel) return;
  m_trainingPanel->OnClickTrainingRoom(Record()->nIndex);
}

// The name is taken by value because the coroutine resumes a frame later, when the caller's local
// string no longer exists.
Routine TrainingRoomButton::SetAnimation(std::string name) {
  co_await NextFrame();
  i_hero->SetAnimation(0, name, true);
}

// Counts down by measured real time rather than by the number of steps, so a late step loses
// nothing. With 10 seconds left, 1 second passed and a multiplier of 2, the record goes to 8.
Routine TrainingRoomButton::UpdateTime() {
  float last = Time::realtimeSinceStartup();
  // Stays false when the room is already at zero on entry. Such a room goes straight to the
  // finished look without sound or panel refresh, so a redraw caused by the refresh below does not
  // ask for another one.
  bool sounded = false;
  // Record is asked again at each use because the room list may have been replaced during the
  // wait; a pointer kept across it could dangle.
  while (Record() && Record()->fRemindTime > 0.0f) {
    sounded = true;
    const float now = Time::realtimeSinceStartup();
    // The multiplier is read at every step, so a booster ending mid-run slows the room at once.
    const float left = Record()->fRemindTime - (now - last) * static_cast<float>(CUtils::GetTrainingBoosterMultiply());
    Record()->fRemindTime = std::max(0.0f, left);
    i_labelTime->SetText(CTimerManager::GetTimeString(WholeSeconds(Record()->fRemindTime)));
    SetBar();
    last = now;
    // Leaves without another wait, so the finished look appears in the same step that reaches
    // zero.
    if (Record()->fRemindTime <= 0.0f) break;
    co_await WaitRealSeconds(kStepSeconds);
  }
  // The room can be gone after a wait; the tile is then left as it is for the next redraw.
  if (!Record()) co_return;
  i_labelTime->SetText(CTimerManager::GetTimeString(0));
  i_sliderTime->SetValue(1.0f);
  // The sound and the refresh need both a countdown that ran here and a record whose status is
  // still 1 at its end.
  if (sounded && Record()->nRoomStatus == 1) {
    CSoundManager::Instance().PlayUISound(UISound::TRAINING_COMPLETE);
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPanel();
  }
  for (GameObject* g : {i_objEffectUpgrade, i_objEffectEXP, i_objEffectFusion, i_objEffectEvolution})
    g->SetActive(false);
  i_objEffectComplete->SetActive(true);
}

// Gives the current record for the slot when there is a panel, otherwise the pointer handed in.
// After a null record the slot is -1 and that pointer is null, so callers get null and must test
// for it.
TrainingRoom* TrainingRoomButton::Record() const {
  if (m_trainingPanel && m_slot >= 0) return m_trainingPanel->Slot(m_slot);
  return m_trainingRoom;
}
