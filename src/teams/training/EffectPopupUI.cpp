/*
 * Shows what a hero gained from a training run. ShowTrainingResult resets the page, fills it for
 * the training kind and starts ShowPanel, which goes through an optional bonus banner to the
 * experience count of UpdateUI or the stat panel of ShowStatUI. m_nStep holds the place in that
 * sequence, and Next reads it to decide what a tap does. The old and new hero, the kind and the
 * bonus are copied into members first, because the routines read them frames later. Hide stops the
 * routines and then calls the receiver.
 */
#include "teams/training/EffectPopupUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "gameui/figures/HeroFigure.h"
#include "teams/training/TrainingLooks.h"
#include "teams/training/TrainingPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr const char* kArea = "training result";

// Total experience at which a level starts, so the length of a level is the difference of two
// calls: E(level + 1) - E(level).
std::int64_t E(int level) { return CUtils::GetHeroExpByLevel(level); }

std::string Plus(std::int64_t gain) { return Format("+{0}", gain); }

GameObject* Group(const char* name, GameObject* parent, Vec3 pos = {0, 0, 0}) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetLocalPosition(pos);
  // Groups start hidden; the reset in ShowTrainingResult hides most of them again, and the
  // sequence turns on the ones it needs.
  g->SetActive(false);
  return g;
}

// The tween a panel or banner carries: it grows in from a little below its size.
UITweener* GrowTween(GameObject* o, float seconds) {
  auto* t = o->AddComponent<TweenScale>();
  t->from = {0.85f, 0.85f, 1.0f};
  t->to = {1.0f, 1.0f, 1.0f};
  t->duration = seconds;
  // Left disabled so that it does not run while the page is built; ShowPanelTween or ShowPanel
  // starts it later.
  t->SetEnabled(false);
  return t;
}

// The tween a banner carries: it fades in over the figure, and out again played in reverse.
UITweener* FadeTween(GameObject* o, float seconds) {
  o->AddComponent<Panel>()->SetDepth(20);
  auto* t = o->AddComponent<TweenAlpha>();
  t->from = 0.0f;
  t->to = 1.0f;
  t->duration = seconds;
  t->SetEnabled(false);
  return t;
}

// One row of a stat panel: its name, the old value, the new value and the gain.
struct StatRow {
  Label* prev = nullptr;
  Label* now = nullptr;
  Label* plus = nullptr;
};
StatRow MakeRow(GameObject* panel, const char* name, float y, bool withPrev) {
  StatRow r;
  layerui::MakeLabel("Name", panel, {-220, y, 0}, 160, 32, 22, 12)->SetText(name);
  // Without an old value `prev` stays null. The experience and fusion panels are built that way,
  // so their rows hold just the new value and the gain.
  if (withPrev) r.prev = layerui::MakeLabel("Prev", panel, {-80, y, 0}, 130, 32, 22, 12);
  r.now = layerui::MakeLabel("New", panel, {60, y, 0}, 130, 32, 22, 12, Color::FromBytes(0xff, 0xff, 0x80));
  r.plus = layerui::MakeLabel("Plus", panel, {200, y, 0}, 110, 32, 22, 12, Color::FromBytes(0x80, 0xff, 0x80));
  return r;
}
}  // namespace

void EffectPopupUI::Bind(ClassBinder<EffectPopupUI>& b) {
  b.Method("Next", &EffectPopupUI::Next);
  b.Method("OnClickRetry", &EffectPopupUI::OnClickRetry);
  b.Method("Hide", &EffectPopupUI::Hide);
  // These three are started by name and need their entries here. The other routines are started by
  // passing the routine itself, so they have none.
  b.Routine("BonusUI", &EffectPopupUI::BonusUI);
  b.Routine("UpdateUI", &EffectPopupUI::UpdateUI);
  b.Routine("ShowStatUI", &EffectPopupUI::ShowStatUI);
}

void EffectPopupUI::Awake() {
  auto* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  // The button actions hold this reference instead of a bare `this`, so a tap that arrives after
  // the component is gone finds null and does nothing.
  Ref<EffectPopupUI> self(this);

  i_objDim = GameObject::Create("Dim", page);
  Sprite* dim = layerui::MakeSprite("Veil", i_objDim, {0, 0, 0}, 2560, 2560, "training_result_dim",
                                    Color{0, 0, 0, 0.7f}, 0);
  dim->SetTouchable(true);
  auto* fade = dim->gameObject().AddComponent<TweenAlpha>();
  fade->from = 0.0f;
  fade->to = 1.0f;
  fade->duration = 0.2f;
  fade->SetEnabled(false);
  // The tap that moves the sequence on covers the card; the controls sit above it.
  layerui::MakeButton(
      "Tap", page, {0, 0, 0}, 700, 1200, "",
      [self] {
        if (EffectPopupUI* p = self.Get()) p->Next();
      },
      nullptr, 1);
  layerui::MakeSprite("Window", page, {0, 0, 0}, 660, 1180, "training_result_window",
                      Color::FromBytes(0x22, 0x26, 0x36), 2);

  // The picture named here lasts until FillKind sets the kind's own; a kind without a look keeps
  // whatever was set last. The room picture and the bar plate work the same way.
  i_spriteTrainingTitle = layerui::MakeSprite("TitlePlate", page, {0, 520, 0}, 520, 60, "training_title_a",
                                              Color::FromBytes(0x30, 0x2c, 0x40), 3);
  i_labelTrainingTitle = layerui::MakeLabel("Title", page, {0, 520, 0}, 500, 50, 32, 4);
  i_objVIP = GameObject::Create("VIP", page);
  i_objVIP->transform().SetLocalPosition({270, 520, 0});
  layerui::MakeSprite("Mark", i_objVIP, {0, 0, 0}, 80, 40, "training_vip_plate", Color::FromBytes(0xd0, 0x90, 0x20), 5);
  layerui::MakeLabel("Text", i_objVIP, {0, 0, 0}, 80, 36, 20, 6)->SetText(Localization::Get("BASIC_VIP"));

  i_spriteBG = layerui::MakeSprite("RoomBG", page, {0, 280, 0}, 600, 400, "training_room_a",
                                   Color::FromBytes(0x38, 0x30, 0x48), 3);
  i_spriteTrainingGate = layerui::MakeSprite("Gate", page, {0, 280, 0}, 340, 380, "training_gate_a",
                                             Color::FromBytes(0x5a, 0x4a, 0x3a), 4);
  GameObject* heroObject = Group("Hero", page, {0, 270, 0});
  i_hero = heroObject->AddComponent<figure::Figure>();
  i_hero->radius = 100.0f;
  i_objLevelUpEffect = Group("LevelUpEffect", page, {0, 270, 0});
  layerui::MakeSprite("Glow", i_objLevelUpEffect, {0, 0, 0}, 320, 320, "training_levelup",
                      Color{1.0f, 0.95f, 0.5f, 0.35f}, 6);
  layerui::MakeLabel("Text", i_objLevelUpEffect, {0, 130, 0}, 300, 40, 30, 7, Color::FromBytes(0xff, 0xe0, 0x40))
      ->SetText("LEVEL UP");

  // The star strip: one slot per star, each with the "New" star drawn over it.
  GameObject* strip = GameObject::Create("Rarity", page);
  strip->transform().SetLocalPosition({0, 50, 0});
  i_gridRarity = strip->AddComponent<Grid>();
  i_gridRarity->arrangement = Arrangement::Horizontal;
  i_gridRarity->cellWidth = 44.0f;
  i_gridRarity->cellHeight = 44.0f;
  // DrawStars lays the strip out itself, after it has set the stars for the hero.
  i_gridRarity->repositionOnStart = false;
  for (int i = 0; i < kStarSlots; ++i) {
    Sprite* slot = layerui::MakeSprite("Star", strip, {0, 0, 0}, 40, 40, "team_thumb_star_clear",
                                       Color::FromBytes(0xe0, 0xc0, 0x40), 5);
    // The group is the parent of the new star's sprite: DrawStars hides it and LightNewStar shows
    // it through that parent, so the sprite must stay its direct child.
    GameObject* fresh = Group("New", &slot->gameObject());
    Sprite* star = layerui::MakeSprite("Sprite", fresh, {0, 0, 0}, 48, 48, "team_thumb_star_red",
                                       Color::FromBytes(0xff, 0x50, 0x50), 6);
    auto* pop = fresh->AddComponent<TweenScale>();
    pop->from = {2.0f, 2.0f, 1.0f};
    pop->to = {1.0f, 1.0f, 1.0f};
    pop->duration = 0.3f;
    pop->SetEnabled(false);
    // The two lists grow together, so index i names the same place in both: star number 3 is slot
    // 2 in either list.
    i_spriteRarity.push_back(slot);
    m_newStars.push_back(star);
  }
  i_labelHeroInfo = layerui::MakeLabel("HeroInfo", page, {0, 0, 0}, 600, 40, 28, 5);

  // The experience block: the bar with its text and the gain.
  i_objExp1 = Group("Exp1", page, {0, -60, 0});
  i_spriteTime = layerui::MakeSprite("BarPlate", i_objExp1, {0, 0, 0}, 500, 26, "training_bar_a",
                                     Color::FromBytes(0x10, 0x10, 0x10), 5);
  Sprite* front = layerui::MakeSprite("Front", &i_spriteTime->gameObject(), {0, 0, 0}, 500, 26, "training_bar_front",
                                      Color::FromBytes(0x60, 0xb0, 0xff), 6);
  i_sliderExp = i_spriteTime->gameObject().AddComponent<ProgressBar>();
  i_sliderExp->SetForeground(front, 500);
  i_labelExp = layerui::MakeLabel("Exp", i_objExp1, {0, 0, 0}, 480, 26, 20, 7);
  i_labelExpPlus = layerui::MakeLabel("ExpPlus", i_objExp1, {0, -36, 0}, 300, 30, 22, 7,
                                      Color::FromBytes(0x80, 0xff, 0x80));

  // The stat panels of the kinds.
  const Vec3 panelAt{0, -260, 0};
  i_objExp2 = Group("Exp2", page, panelAt);
  StatRow lv = MakeRow(i_objExp2, "Lv", 60, false);
  StatRow atk = MakeRow(i_objExp2, "ATK", 20, false);
  StatRow def = MakeRow(i_objExp2, "DEF", -20, false);
  StatRow hp = MakeRow(i_objExp2, "HP", -60, false);
  i_labelExpNewLv = lv.now, i_labelExpNewLvPlus = lv.plus;
  i_labelExpNewAttack = atk.now, i_labelExpNewAttackPlus = atk.plus;
  i_labelExpNewDefense = def.now, i_labelExpNewDefensePlus = def.plus;
  i_labelExpNewHP = hp.now, i_labelExpNewHPPlus = hp.plus;

  i_objFusion = Group("Fusion", page, panelAt);
  StatRow pw = MakeRow(i_objFusion, "POWER", 60, false);
  // The row variables are used again for each panel, so their labels must be stored in members
  // before the next panel overwrites them.
  atk = MakeRow(i_objFusion, "ATK", 20, false);
  def = MakeRow(i_objFusion, "DEF", -20, false);
  hp = MakeRow(i_objFusion, "HP", -60, false);
  i_labelFusionNewPower = pw.now, i_labelFusionNewPowerPlus = pw.plus;
  i_labelFusionNewAttack = atk.now, i_labelFusionNewAttackPlus = atk.plus;
  i_labelFusionNewDefense = def.now, i_labelFusionNewDefensePlus = def.plus;
  i_labelFusionNewHP = hp.now, i_labelFusionNewHPPlus = hp.plus;

  i_objSkill = Group("Skill", page, panelAt);
  i_spriteSkillPrevIcon = layerui::MakeSprite("PrevIcon", i_objSkill, {-270, 70, 0}, 50, 50, "team_icon_skill",
                                              Color::FromBytes(0x90, 0x70, 0xd0), 12);
  i_labelSkillPrevTitle = layerui::MakeLabel("PrevTitle", i_objSkill, {-130, 90, 0}, 220, 30, 20, 12);
  i_labelSkillPrevName = layerui::MakeLabel("PrevName", i_objSkill, {-130, 55, 0}, 260, 30, 20, 12);
  i_labelSkillPrevDesc = layerui::MakeLabel("PrevDesc", i_objSkill, {-130, 10, 0}, 260, 60, 16, 12);
  i_spriteSkillNewIcon = layerui::MakeSprite("NewIcon", i_objSkill, {30, 70, 0}, 50, 50, "team_icon_skill",
                                             Color::FromBytes(0x90, 0x70, 0xd0), 12);
  i_labelSkillNewTitle = layerui::MakeLabel("NewTitle", i_objSkill, {160, 90, 0}, 220, 30, 20, 12);
  i_labelSkillNewName = layerui::MakeLabel("NewName", i_objSkill, {160, 55, 0}, 260, 30, 20, 12,
                                           Color::FromBytes(0xff, 0xff, 0x80));
  i_labelSkillNewDesc = layerui::MakeLabel("NewDesc", i_objSkill, {160, 10, 0}, 260, 60, 16, 12);
  i_labelSkillNewPlus = layerui::MakeLabel("NewPlus", i_objSkill, {0, -60, 0}, 200, 36, 26, 12,
                                           Color::FromBytes(0x80, 0xff, 0x80));

  // Kept for the trans steps, which no training result writes.
  i_objTrans = Group("Trans", page, panelAt);

  i_objPrizm = Group("Prizm", page, panelAt);
  atk = MakeRow(i_objPrizm, "ATK", 50, true);
  def = MakeRow(i_objPrizm, "DEF", 10, true);
  hp = MakeRow(i_objPrizm, "HP", -30, true);
  i_labelPrizmAttack = atk.prev, i_labelPrizmNewAttack = atk.now, i_labelPrizmNewAttackPlus = atk.plus;
  i_labelPrizmDefense = def.prev, i_labelPrizmNewDefense = def.now, i_labelPrizmNewDefensePlus = def.plus;
  i_labelPrizmHP = hp.prev, i_labelPrizmNewHP = hp.now, i_labelPrizmNewHPPlus = hp.plus;
  i_labelPrizmInfo = layerui::MakeLabel("Info", i_objPrizm, {0, -80, 0}, 560, 32, 22, 12);

  i_objLimitBreak = Group("LimitBreak", page, panelAt);
  i_labelTransTitle = layerui::MakeLabel("TransTitle", i_objLimitBreak, {0, 100, 0}, 560, 32, 22, 12);
  atk = MakeRow(i_objLimitBreak, "ATK", 60, true);
  def = MakeRow(i_objLimitBreak, "DEF", 25, true);
  hp = MakeRow(i_objLimitBreak, "HP", -10, true);
  StatRow cost = MakeRow(i_objLimitBreak, "COST", -45, true);
  i_labelLimitBreakAttack = atk.prev, i_labelLimitBreakNewAttack = atk.now, i_labelLimitBreakNewAttackPlus = atk.plus;
  i_labelLimitBreakDefense = def.prev, i_labelLimitBreakNewDefense = def.now;
  i_labelLimitBreakNewDefensePlus = def.plus;
  i_labelLimitBreakHP = hp.prev, i_labelLimitBreakNewHP = hp.now, i_labelLimitBreakNewHPPlus = hp.plus;
  i_labelLimitBreakCost = cost.prev, i_labelLimitBreakNewCost = cost.now, i_labelLimitBreakNewCostPlus = cost.plus;
  i_labelLimitBreakInfo = layerui::MakeLabel("Info", i_objLimitBreak, {0, -90, 0}, 560, 32, 20, 12);

  for (GameObject* panel : {i_objExp2, i_objFusion, i_objSkill, i_objTrans, i_objPrizm, i_objLimitBreak}) {
    // The plate has depth 11, one below the rows' 12, so it lies behind them although it is added
    // last.
    layerui::MakeSprite("Plate", panel, {0, 0, 0}, 620, 250, "training_result_panel", Color{1, 1, 1, 0.06f}, 11);
    GrowTween(panel, 0.25f);
  }

  // The bonus banners, over the figure.
  i_objGreatBonus = Group("GreatBonus", page, {0, 280, 0});
  layerui::MakeSprite("Plate", i_objGreatBonus, {0, 0, 0}, 560, 90, "training_great", Color{0.2f, 0.5f, 0.9f, 0.85f},
                      20);
  i_labelGreatBonus = layerui::MakeLabel("Text", i_objGreatBonus, {0, 0, 0}, 540, 60, 34, 21);
  FadeTween(i_objGreatBonus, 0.3f);
  i_objPerfectBonus = Group("PerfectBonus", page, {0, 280, 0});
  layerui::MakeSprite("Plate", i_objPerfectBonus, {0, 0, 0}, 560, 90, "training_perfect",
                      Color{0.9f, 0.5f, 0.1f, 0.85f}, 20);
  i_labelPerfectBonus = layerui::MakeLabel("Text", i_objPerfectBonus, {0, 0, 0}, 540, 60, 34, 21);
  FadeTween(i_objPerfectBonus, 0.3f);

  // The closing panel and the two controls.
  i_objNextPanel = Group("NextPanel", page, {0, -420, 0});
  layerui::MakeLabel("Text", i_objNextPanel, {0, 0, 0}, 560, 30, 20, 8, Color::FromBytes(0xb0, 0xb0, 0xb0))
      ->SetText(Localization::Get("TRAINING_RESULT_END"));
  // The retry group holds the retry and an exit beside it, so a hero that can train again
  // still leaves the result without a retry; the lone exit comes up when no retry does.
  const auto makeExit = [self](GameObject* parent, float x) {
    return layerui::MakeButton(
        "Exit", parent, {x, 0, 0}, 240, 70, Localization::Get("TRAINING_RESULT_EXIT"),
        [self] {
          if (EffectPopupUI* p = self.Get()) p->Hide();
        },
        nullptr, 9);
  };
  GameObject* retryGroup = Group("RetryGroup", page, {0, -500, 0});
  layerui::MakeButton(
      "Retry", retryGroup, {-140, 0, 0}, 240, 70, Localization::Get("TRAINING_RESULT_RETRY"),
      [self] {
        if (EffectPopupUI* p = self.Get()) p->OnClickRetry();
      },
      nullptr, 9);
  makeExit(retryGroup, 140);
  // The tween also serves as the handle to its group: ShowTrainingResult hides the group and
  // ShowPanel shows it through the tween's own object.
  i_tweenRetry = GrowTween(retryGroup, 0.2f);
  GameObject* exitGroup = Group("ExitGroup", page, {0, -500, 0});
  makeExit(exitGroup, 0);
  i_tweenExit = GrowTween(exitGroup, 0.2f);
}

// Null outside the strip. Callers pass a count minus 1, so a count of 0 asks for slot -1 and gets
// null.
Sprite* EffectPopupUI::StarSlot(int i) const {
  return i >= 0 && i < static_cast<int>(i_spriteRarity.size()) ? i_spriteRarity[static_cast<std::size_t>(i)] : nullptr;
}
Sprite* EffectPopupUI::NewStar(int i) const {
  return i >= 0 && i < static_cast<int>(m_newStars.size()) ? m_newStars[static_cast<std::size_t>(i)] : nullptr;
}

// The colour codes cover just the level. The name is the new hero's, while the level is given by
// the caller, so UpdateUI can raise it step by step.
std::string EffectPopupUI::HeroLine(int heroId, int level) const {
  return Format("[FFFF00]{0}.{1}[-] {2}", Localization::Get("BASIC_LV"), CUtils::GetHeroLevelText(heroId, level),
                m_heroInfo.strName);
}

// Gives 0 for a hero without a design row. No level is below 0, so the bar is then drawn full, the
// count is skipped and an experience retry is not offered.
int EffectPopupUI::DesignMaxLevel() const {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(m_heroInfo.nHeroId);
  return row && *row ? (**row).nMaxLevel : 0;
}
// The bound for fusion and limit break retries; 0 for an unknown hero, which turns both retries
// down.
int EffectPopupUI::DesignRarity() const {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(m_heroInfo.nHeroId);
  return row && *row ? (**row).nRarity : 0;
}

void EffectPopupUI::ShowTrainingResult(TrainingPanel* trainingPanel, const HeroInfo& heroInfo,
                                       const HeroInfo& prevHeroInfo, const TrainingRoom& trainingRoom, int nBonus,
                                       TrainingType trainingType, GameObject* obj, const std::string& strMethod,
                                       int nPrevPrizmCount) {
  // A call while a result is on screen is dropped whole: neither its heroes nor its receiver
  // replace the current ones.
  if (IsVisible()) return;
  m_trainingPanel = trainingPanel;
  m_trainingRoom = trainingRoom;
  EnableCollision(false);
  ShowCamera(true);
  // A negative value means that no back press is waiting; Update counts down from zero or above.
  m_fBackDelay = -1.0f;

  // On for each run; FillKind turns it off for MAX_EXP, so this must come before that call.
  i_objVIP->SetActive(true);
  i_objDim->SetActive(true);
  // The page is built once and used again, so what the last run left showing is hidden here.
  for (GameObject* g : {i_objExp1, i_objExp2, i_objFusion, i_objSkill, i_objTrans, i_objPrizm, i_objLimitBreak,
                        i_objPerfectBonus, i_objGreatBonus, i_objNextPanel})
    g->SetActive(false);
  for (UITweener* t : {i_tweenRetry, i_tweenExit}) {
    t->ResetToBeginning();
    t->SetEnabled(false);
    t->gameObject().SetActive(false);
  }
  for (UITweener* t : UITweener::Under(i_objDim, std::nullopt, true)) {
    t->ResetToBeginning();
    t->PlayForward();
  }

  m_prevHeroInfo = prevHeroInfo;
  m_nPrevPrizmCount = nPrevPrizmCount;
  m_trainingType = trainingType;
  m_nBonusType = nBonus;
  m_heroInfo = heroInfo;
  // Set before the count starts because Next uses it to work out how much experience is left.
  m_nCurrentExp = prevHeroInfo.nExp;

  // An empty name leaves the gate picture of the run before.
  if (const std::string gate = training::GatePicture(trainingRoom.nRoomId, trainingRoom.nRoomLv); !gate.empty())
    i_spriteTrainingGate->SetSpriteName(gate);

  i_objLevelUpEffect->SetActive(false);
  // Stays hidden while it is set up; SetAnimation shows it a frame later.
  i_hero->gameObject().SetActive(false);
  herofigure::Setup(*i_hero, m_heroInfo, {.renderQueue = i_hero->sortingOrder, .outlineWidth = 0.002f});

  // The line starts at the old level with the new hero's name; UpdateUI raises the level as the
  // count passes each step.
  i_labelHeroInfo->SetText(Format("[FFFF00]{0}.{1}[-] {2}", Localization::Get("BASIC_LV"),
                                  CUtils::GetHeroLevelText(m_prevHeroInfo.nHeroId, m_prevHeroInfo.nLevel),
                                  m_heroInfo.strName));
  // DrawStars has to come first: it sets the slots for the old hero, and FillKind then changes a
  // single slot for a fusion or limit break.
  DrawStars();
  FillKind();

  m_objReceiver = obj;
  m_strOkFunction = strMethod;
  StartRoutine(ShowPanel(0.2f));
}

void EffectPopupUI::DrawStars() {
  // The hero as it was; the new stars light over it later.
  CUtils::SetStar(m_prevHeroInfo, i_spriteRarity, nullptr);
  for (Sprite* star : m_newStars) star->transform().parent()->gameObject().SetActive(false);
  const int M = m_prevHeroInfo.nMaxEvolutionRarirty;
  i_gridRarity->Reposition();
  // The strip stays centred under the gate whatever its length.
  const int shown = std::clamp(M, 0, static_cast<int>(i_spriteRarity.size()));
  i_gridRarity->transform().SetLocalPosition(
      {-0.5f * i_gridRarity->cellWidth * static_cast<float>(std::max(0, shown - 1)), 50, 0});
}

// Changes the star in the strip itself, under the one that LightNewStar shows later. A count of 0
// gives a warning and leaves the strip alone.
void EffectPopupUI::SetStarSprite(int i, const char* sprite) {
  if (Sprite* slot = StarSlot(i)) slot->SetSpriteName(sprite);
  else engine::log::Warning(kArea, Format("no star slot {0}", i));
}

void EffectPopupUI::LightNewStar(int i, const char* sprite) {
  Sprite* star = NewStar(i);
  if (!star) {
    // A count of 0, or one past the strip, has no slot to light.
    engine::log::Warning(kArea, Format("no star slot {0} to light", i));
    return;
  }
  GameObject& fresh = star->transform().parent()->gameObject();
  fresh.SetActive(true);
  star->SetSpriteName(sprite);
  if (auto* t = fresh.GetComponent<UITweener>()) {
    // Back to the start first, so the star pops again when the same slot was lit by an earlier
    // run.
    t->ResetToBeginning();
    t->PlayForward();
  }
}

// Writes the texts and pictures of the kind from the old hero `o` and the new hero `n`, and starts
// the figure and star routines. It opens none of the stat panels; ShowStatUI does that later, so
// all texts are in place by then.
void EffectPopupUI::FillKind() {
  const training::KindLook* look = training::LookOf(m_trainingType);
  const HeroInfo& o = m_prevHeroInfo;
  const HeroInfo& n = m_heroInfo;
  // These three kinds are treated as having no look, whatever LookOf returned.
  switch (m_trainingType) {
    case TrainingType::EVOLUTION:
    case TrainingType::UPGRADE:
    case TrainingType::NONE: look = nullptr; break;
    default: break;
  }
  if (!look) return;  // the common parts alone; the figure stays hidden
  i_labelTrainingTitle->SetText(training::KindTitle(m_trainingType));
  i_spriteBG->SetSpriteName(look->background);
  i_spriteTrainingTitle->SetSpriteName(look->plate);
  i_spriteTime->SetSpriteName(look->bar);
  const std::string attack = CUtils::GetHeroDefaultAttackAni(n.nUnitType);

  switch (m_trainingType) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3:
    case TrainingType::MAX_EXP: {
      const int max = DesignMaxLevel();
      if (o.nLevel < max) {
        const std::int64_t base = E(o.nLevel), next = E(o.nLevel + 1);
        i_labelExp->SetText(Format("{0}/{1}", o.nExp, next));
        // The bar shows the place inside the old level: with the level running from 1000 to 1500,
        // a total of 1200 gives 200 / 500 = 0.4. Where the table does not rise, the division is
        // left out and the bar is full.
        i_sliderExp->SetValue(next > base ? static_cast<float>(o.nExp - base) / static_cast<float>(next - base) : 1.0f);
      } else {
        i_sliderExp->SetValue(1.0f);
        i_labelExp->SetText(Format("{0}", o.nExp));
      }
      i_labelExpPlus->SetText(Plus(static_cast<std::int64_t>(n.nExp) - o.nExp));
      i_labelExpNewLv->SetText(std::to_string(n.nLevel));
      i_labelExpNewAttack->SetText(std::to_string(n.nAttack));
      i_labelExpNewDefense->SetText(std::to_string(n.nDefense));
      i_labelExpNewHP->SetText(std::to_string(n.nHP));
      i_labelExpNewLvPlus->SetText(Plus(n.nLevel - o.nLevel));
      i_labelExpNewAttackPlus->SetText(Plus(n.nAttack - o.nAttack));
      i_labelExpNewDefensePlus->SetText(Plus(n.nDefense - o.nDefense));
      i_labelExpNewHPPlus->SetText(Plus(n.nHP - o.nHP));
      if (m_trainingType == TrainingType::MAX_EXP) i_objVIP->SetActive(false);
      StartRoutine(SetAnimation(attack));
      break;
    }
    case TrainingType::FUSION:
    case TrainingType::MAX_FUSION: {
      const int power = CUtils::GetHeroPower(n);
      i_labelFusionNewPower->SetText(std::to_string(power));
      i_labelFusionNewAttack->SetText(std::to_string(n.nAttack));
      i_labelFusionNewDefense->SetText(std::to_string(n.nDefense));
      i_labelFusionNewHP->SetText(std::to_string(n.nHP));
      i_labelFusionNewPowerPlus->SetText(Plus(power - CUtils::GetHeroPower(o)));
      i_labelFusionNewAttackPlus->SetText(Plus(n.nAttack - o.nAttack));
      i_labelFusionNewDefensePlus->SetText(Plus(n.nDefense - o.nDefense));
      i_labelFusionNewHPPlus->SetText(Plus(n.nHP - o.nHP));
      StartRoutine(SetAnimation("enchant"));
      if (m_trainingType == TrainingType::FUSION) {
        // Fusion count 3 changes slot 2. With a skin count of 2 the slot turns to the gold team
        // star, with 3 or more to the gold limit star; SetRedStar later lays the red one of the
        // same family over it.
        SetStarSprite(n.nFusionCount - 1, n.nSkinCount < n.nFusionCount ? "team_thumb_star_gold" : "limit_star_gold");
        StartRoutine(SetRedStar());
      } else {
        // Several stars can be new here, so the strip keeps the old hero's stars and the routine
        // lights the new ones in turn.
        StartRoutine(SetRedStarMulti());
      }
      break;
    }
    case TrainingType::SKILL:
    case TrainingType::LEADER: {
      const bool skill = m_trainingType == TrainingType::SKILL;
      for (Sprite* s : {i_spriteSkillPrevIcon, i_spriteSkillNewIcon})
        s->SetSpriteName(skill ? "team_icon_skill" : "team_icon_leader");
      const std::string heading = Localization::Get(skill ? "SKILL_TITLE" : "LEADERSKILL_TITLE");
      i_labelSkillNewTitle->SetText(heading);
      i_labelSkillPrevTitle->SetText(heading);
      // Builds a line such as "Name  [Lv.5]" for either hero. A hero without the skill uses id 0
      // in the key.
      auto name = [skill](const HeroInfo& h) {
        const int id = skill ? (h.activeSkillInfo ? h.activeSkillInfo->nSkillId : 0)
                             : (h.leaderSkillInfo ? h.leaderSkillInfo->nSkillId : 0);
        const int level = skill ? h.nActiveSkillLevel : h.nLeaderSkillLevel;
        return Format("{0}  [{1}.{2}]",
                      Localization::Get(Format(skill ? "HERO_SKILL_NAME_{0}" : "HERO_LBUFF_NAME_{0}", id)),
                      Localization::Get("BASIC_LV"), level);
      };
      auto desc = [skill](const HeroInfo& h) -> std::string {
        // A missing active skill is caught here because the call takes a reference; the leader
        // call below takes a pointer and is given the null.
        if (skill) return h.activeSkillInfo ? CUtils::GetHeroSkillDesc(*h.activeSkillInfo, h.nActiveSkillLevel) : "";
        return CUtils::GetHeroLBuffDesc(h.leaderSkillInfo.get(), h.nLeaderSkillLevel);
      };
      i_labelSkillPrevName->SetText(name(o));
      i_labelSkillPrevDesc->SetText(desc(o));
      i_labelSkillNewName->SetText(name(n));
      i_labelSkillNewDesc->SetText(desc(n));
      i_labelSkillNewPlus->SetText(skill ? Plus(n.nActiveSkillLevel - o.nActiveSkillLevel)
                                         : Plus(n.nLeaderSkillLevel - o.nLeaderSkillLevel));
      StartRoutine(SetAnimation(skill ? "skill" : "evolution"));
      break;
    }
    case TrainingType::LIMIT_BREAK: {
      const std::string line = Format(Localization::Get("LIMITBREAK_RESULT_DESC"), n.nSkinCount);
      i_labelTransTitle->SetText(line);
      // The mirror of the fusion case, with the two counts changing roles. At skin count 3 and
      // fusion count 2 the slot becomes a gold team star and SetLimitStar lays a gold limit star
      // over it; at fusion count 3 both are red.
      SetStarSprite(n.nSkinCount - 1, n.nFusionCount < n.nSkinCount ? "team_thumb_star_gold" : "team_thumb_star_red");
      StartRoutine(SetLimitStar());
      i_labelLimitBreakAttack->SetText(std::to_string(o.nAttack));
      i_labelLimitBreakDefense->SetText(std::to_string(o.nDefense));
      i_labelLimitBreakHP->SetText(std::to_string(o.nHP));
      i_labelLimitBreakCost->SetText(std::to_string(o.nCost));
      i_labelLimitBreakNewAttack->SetText(std::to_string(n.nAttack));
      i_labelLimitBreakNewDefense->SetText(std::to_string(n.nDefense));
      i_labelLimitBreakNewHP->SetText(std::to_string(n.nHP));
      i_labelLimitBreakNewCost->SetText(std::to_string(n.nCost));
      i_labelLimitBreakNewAttackPlus->SetText(Plus(n.nAttack - o.nAttack));
      i_labelLimitBreakNewDefensePlus->SetText(Plus(n.nDefense - o.nDefense));
      i_labelLimitBreakNewHPPlus->SetText(Plus(n.nHP - o.nHP));
      // Written without Plus, so an unchanged cost reads 0 and a lower one shows its minus sign
      // alone.
      i_labelLimitBreakNewCostPlus->SetText(Format("{0}", n.nCost - o.nCost));
      i_labelLimitBreakInfo->SetText(line);
      StartRoutine(SetAnimation("enchant"));
      break;
    }
    case TrainingType::PRISM: {
      i_labelPrizmAttack->SetText(std::to_string(o.nAttack));
      i_labelPrizmDefense->SetText(std::to_string(o.nDefense));
      i_labelPrizmHP->SetText(std::to_string(o.nHP));
      i_labelPrizmNewAttack->SetText(std::to_string(n.nAttack));
      i_labelPrizmNewDefense->SetText(std::to_string(n.nDefense));
      i_labelPrizmNewHP->SetText(std::to_string(n.nHP));
      i_labelPrizmNewAttackPlus->SetText(Plus(n.nAttack - o.nAttack));
      i_labelPrizmNewDefensePlus->SetText(Plus(n.nDefense - o.nDefense));
      i_labelPrizmNewHPPlus->SetText(Plus(n.nHP - o.nHP));
      // The prisms the run added, counted on the owned hero: its battle records stop at the
      // rarity, so they showed +0 for a hero past its limit breaks.
      const int before = m_nPrevPrizmCount >= 0 ? m_nPrevPrizmCount : o.nSkinCount;
      i_labelPrizmInfo->SetText(Format(Localization::Get("TRAINING_RESULT_SKIN_1"),
                                       CUtils::GetHeroPrizmCount(n) - before));
      StartRoutine(SetAnimation("enchant"));
      break;
    }
    default: break;
  }
}

// Chooses between the retry group and the lone exit. Each test is strict, so a hero that has just
// reached its bound gets the exit: with rarity 6, a fusion count of 5 can go on and 6 cannot. The
// MAX kinds fall to the default and offer no retry.
bool EffectPopupUI::ShouldRetry() const {
  const HeroInfo& n = m_heroInfo;
  switch (m_trainingType) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3: return n.nLevel < DesignMaxLevel();
    case TrainingType::FUSION: return n.nFusionCount < DesignRarity();
    case TrainingType::SKILL: return n.nActiveSkillLevel < kMaxSkillLevel;
    case TrainingType::LEADER: return n.nLeaderSkillLevel < kMaxSkillLevel;
    case TrainingType::LIMIT_BREAK: return n.nSkinCount < DesignRarity();
    case TrainingType::PRISM: {
      // The same bound the set-up panel checks, so a retry never opens a prism run it refuses.
      const auto* max = CGameManager::Instance().GameData().dicZLSetting.Find("MAX_PRIZM");
      return CUtils::GetHeroPrizmCount(n) < (max ? *max : kDefaultMaxPrizm);
    }
    default: return false;
  }
}

void EffectPopupUI::ShowPanelTween(GameObject* panel) {
  // Shown first, then wound back and played, so a panel seen in an earlier run grows in again. An
  // object without a tween just appears.
  panel->SetActive(true);
  if (auto* t = panel->GetComponent<UITweener>()) {
    t->ResetToBeginning();
    t->PlayForward();
  }
}

Routine EffectPopupUI::ShowPanel(float fTime) {
  // Taps have no effect in step 1, so the sequence cannot be moved on before its first part is up.
  m_nStep = 1;
  co_await WaitSeconds(fTime);
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_RESULT);
  // A bonus takes the place of the usual next part for now. BonusUI starts nothing itself; the
  // sequence goes on when a tap makes Next run BonusUIEnd.
  if (m_nBonusType != 0) {
    StartRoutine("BonusUI");
  } else {
    switch (m_trainingType) {
      case TrainingType::EXP:
      case TrainingType::EXP_1:
      case TrainingType::EXP_2:
      case TrainingType::EXP_3:
      case TrainingType::MAX_EXP: StartRoutine("UpdateUI"); break;
      case TrainingType::FUSION:
      case TrainingType::LIMIT_BREAK:
      case TrainingType::MAX_FUSION:
        // Follows the general result sound above, for fusions and limit breaks without a bonus.
        CSoundManager::Instance().PlayUISound(UISound::FUSION_SUCCESS);
        StartRoutine("ShowStatUI");
        break;
      default: StartRoutine("ShowStatUI"); break;
    }
  }
  // Comes up while the part started above is still running, so the player can leave or retry
  // without waiting for the end; Hide then stops the rest.
  UITweener* shown = ShouldRetry() ? i_tweenRetry : i_tweenExit;
  shown->gameObject().SetActive(true);
  shown->PlayForward();
}

Routine EffectPopupUI::BonusUI() {
  Time::SetTimeScale(1.0f);
  co_await WaitSeconds(0.5f);
  const bool skill = m_trainingType == TrainingType::SKILL;
  const bool leader = m_trainingType == TrainingType::LEADER;
  // Bonus 1 is the great banner and any other non-zero value the perfect one. BonusUIEnd must
  // choose by the same test, or it would fade the wrong banner.
  if (m_nBonusType == 1) {
    CSoundManager::Instance().PlayUISound(UISound::TRAINING_GREAT);
    ShowPanelTween(i_objGreatBonus);
    // Skill and leader have texts of their own; any other kind takes the experience text.
    i_labelGreatBonus->SetText(Localization::Get(skill    ? "TRAINING_GREAT_BONUS_SKILL"
                                                 : leader ? "TRAINING_GREAT_BONUS_LEADERBUFF"
                                                          : "TRAINING_GREAT_BONUS_EXP"));
  } else {
    CSoundManager::Instance().PlayUISound(UISound::TRAINING_PERFECT);
    ShowPanelTween(i_objPerfectBonus);
    i_labelPerfectBonus->SetText(Localization::Get(skill    ? "TRAINING_PERFECT_BONUS_SKILL"
                                                   : leader ? "TRAINING_PERFECT_BONUS_LEADERBUFF"
                                                            : "TRAINING_PERFECT_BONUS_EXP"));
  }
  co_await WaitSeconds(1.0f);
  // From here the sequence waits for a tap with no time limit.
  m_nStep = 2;
}

Routine EffectPopupUI::BonusUIEnd() {
  // Set before the wait, so a second tap during the fade does not start this routine again.
  m_nStep = 3;
  GameObject* banner = m_nBonusType == 1 ? i_objGreatBonus : i_objPerfectBonus;
  if (auto* t = banner->GetComponent<UITweener>()) t->PlayReverse();
  // Longer than the banner's 0.3 second fade, so it is gone before the next part starts.
  co_await WaitSeconds(1.0f);
  switch (m_trainingType) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3: StartRoutine("UpdateUI"); break;
    case TrainingType::SKILL:
    case TrainingType::LEADER: StartRoutine("ShowStatUI"); break;
    default:
      // A bonus comes only with those kinds; any other still ends with its stat panel.
      engine::log::Warning(kArea, Format("a bonus with kind {0}", static_cast<int>(m_trainingType)));
      StartRoutine("ShowStatUI");
      break;
  }
}

// Counts the experience up from the old total to the new one, a step each frame, and stops at each
// level on the way. It ends in ShowStatUI when the level rose and otherwise closes the sequence
// itself.
Routine EffectPopupUI::UpdateUI() {
  m_nStep = 4;
  i_objExp1->SetActive(true);
  // Holds for the opening second; the step is worked out again from the gain before the count
  // begins.
  m_nExpFactor = 3;
  co_await WaitSeconds(1.0f);

  const std::int64_t newExp = m_heroInfo.nExp;
  const int heroId = m_prevHeroInfo.nHeroId;
  const int maxLevel = DesignMaxLevel();
  m_nCurrentExp = m_prevHeroInfo.nExp;
  int nLevel = CUtils::GetHeroLevelByExp(heroId, static_cast<int>(m_nCurrentExp));
  // The next stop is the start of the next level or the final total, whichever comes first, so no
  // step jumps over a level.
  std::int64_t nNextExp = std::min(newExp, E(nLevel + 1));
  const std::int64_t gain = newExp - m_nCurrentExp;
  // Aims at about 30 frames: a gain of 3000 moves 100 a frame. Up to 29 the division would give 0
  // and the count would stand still, so 8 is used, which covers 29 in 4 frames.
  m_nExpFactor = gain <= 29 ? 8 : gain / 30;
  // A hero already at its highest level skips the count.
  if (m_prevHeroInfo.nLevel < maxLevel) {
    while (m_nCurrentExp < newExp) {
      const std::int64_t before = m_nCurrentExp;
      // At 1450 with a step of 100 and a stop at 1500 this gives 1500, not 1550. The outer max
      // keeps the count from going back when the stop lies below the current total; it then stands
      // still, which the branch further down takes as the end.
      m_nCurrentExp = std::max(before, std::min(before + m_nExpFactor, nNextExp));
      SetEXPUI(m_nCurrentExp, maxLevel);
      // Quiet on the frame that reaches a stop.
      if (m_nCurrentExp != nNextExp) CSoundManager::Instance().PlayUISound(UISound::POINT);
      const int level = CUtils::GetHeroLevelByExp(heroId, static_cast<int>(m_nCurrentExp));
      if (level != nLevel) {
        nLevel = level;
        nNextExp = std::min(newExp, E(nLevel + 1));
        // Length of the level just finished. The text and bar written by SetEXPUI a moment ago are
        // replaced for this frame, so the player sees 500/500 and a full bar before the next level
        // starts.
        const std::int64_t span = E(nLevel) - E(nLevel - 1);
        i_labelExp->SetText(Format("{0}/{0}", span));
        i_sliderExp->SetValue(1.0f);
        i_labelHeroInfo->SetText(HeroLine(m_heroInfo.nHeroId, nLevel));
      } else if (m_nCurrentExp == before) {
        // The level no longer rises (the hero's highest level, or experience past the table):
        // what is left cannot be shown, so the count ends here.
        engine::log::Info(kArea, Format("the count stops at {0} of {1}", m_nCurrentExp, newExp));
        break;
      }
      // Gives the frame back so each step is drawn, and lets Next change the step size between two
      // rounds.
      co_await NextFrame();
    }
  }
  if (m_prevHeroInfo.nLevel != m_heroInfo.nLevel) {
    // Turned off and on so that an effect already showing starts afresh.
    i_objLevelUpEffect->SetActive(false);
    i_objLevelUpEffect->SetActive(true);
    CSoundManager::Instance().PlayUISound(UISound::LEVEL_UP);
  }
  if (m_prevHeroInfo.nLevel < m_heroInfo.nLevel) {
    StartRoutine("ShowStatUI");
    // Leaves before the closing lines below: ShowStatUI sets the step and the closing text itself.
    // Without a higher level no stat panel is shown.
    co_return;
  }
  co_await WaitSeconds(0.5f);
  m_nStep = 0;
  i_objNextPanel->SetActive(true);
}

void EffectPopupUI::SetEXPUI(std::int64_t nExp, int nMaxLevel) {
  const int level = CUtils::GetHeroLevelByExp(m_heroInfo.nHeroId, static_cast<int>(nExp));
  if (level < nMaxLevel) {
    // Counts inside the level: a total of 1200 in a level from 1000 to 1500 reads 200/500, bar
    // 0.4. At the highest level the total is set against the level's start and the bar stays full.
    const std::int64_t base = E(level), span = E(level + 1) - base;
    i_labelExp->SetText(Format("{0}/{1}", nExp - base, span));
    i_sliderExp->SetValue(span > 0 ? static_cast<float>(nExp - base) / static_cast<float>(span) : 1.0f);
  } else {
    i_labelExp->SetText(Format("{0}/{1}", nExp, E(level)));
    i_sliderExp->SetValue(1.0f);
  }
}

Routine EffectPopupUI::ShowStatUI() {
  m_nStep = 5;
  Time::SetTimeScale(1.0f);
  co_await WaitSeconds(0.5f);
  // Stays null for a kind without a panel; the sequence still ends with the closing text, so the
  // player is not left waiting.
  GameObject* panel = nullptr;
  switch (m_trainingType) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3:
    case TrainingType::MAX_EXP: panel = i_objExp2; break;
    case TrainingType::FUSION:
    case TrainingType::MAX_FUSION: panel = i_objFusion; break;
    case TrainingType::SKILL:
    case TrainingType::LEADER: panel = i_objSkill; break;
    case TrainingType::LIMIT_BREAK: panel = i_objLimitBreak; break;
    case TrainingType::PRISM: panel = i_objPrizm; break;
    default: break;
  }
  if (panel) ShowPanelTween(panel);
  co_await WaitSeconds(0.5f);
  // Step 0 marks the end. A tap now just resets the time scale; the page is left by the exit or
  // retry control.
  m_nStep = 0;
  i_objNextPanel->SetActive(true);
}

// The string is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's text would be dead after the first wait.
Routine EffectPopupUI::SetAnimation(std::string strAnimation) {
  co_await NextFrame();
  i_hero->gameObject().SetActive(true);
  i_hero->SetAnimation(0, strAnimation, true);
}

Routine EffectPopupUI::SetRedStar() {
  // Leaves the slot set by FillKind in view for 1.3 seconds before the new star drops onto it.
  // SetLimitStar and SetRedStarMulti wait as long.
  co_await WaitSeconds(1.3f);
  const HeroInfo& n = m_heroInfo;
  LightNewStar(n.nFusionCount - 1, n.nSkinCount < n.nFusionCount ? "team_thumb_star_red" : "limit_star_red");
}

Routine EffectPopupUI::SetLimitStar() {
  co_await WaitSeconds(1.3f);
  const HeroInfo& n = m_heroInfo;
  // The test is the one FillKind used for the slot below, so the two stars must be changed
  // together.
  LightNewStar(n.nSkinCount - 1, n.nFusionCount < n.nSkinCount ? "limit_star_gold" : "limit_star_red");
}

Routine EffectPopupUI::SetRedStarMulti() {
  co_await WaitSeconds(1.3f);
  const HeroInfo& n = m_heroInfo;
  // The old count is also the index of the first new slot: from 2 to 5 it lights slots 2, 3 and 4,
  // each 0.2 seconds after the last. Equal counts light nothing.
  for (int i = m_prevHeroInfo.nFusionCount; i < n.nFusionCount; ++i) {
    LightNewStar(i, n.nSkinCount < n.nFusionCount ? "team_thumb_star_red" : "limit_star_red");
    co_await WaitSeconds(0.2f);
  }
}

// What a tap does depends on the step: 2 closes the bonus banner, 4 speeds up the count and 0
// resets the time scale. Steps 1, 3 and 5 are passing states and ignore it.
void EffectPopupUI::Next() {
  switch (m_nStep) {
    case 2: StartRoutine(BonusUIEnd()); break;
    case 4: {
      // Ten times faster, but never more than is left: the count still lands on the total.
      const std::int64_t left = std::max<std::int64_t>(1, static_cast<std::int64_t>(m_heroInfo.nExp) - m_nCurrentExp);
      m_nExpFactor = std::min(m_nExpFactor * 10, left);
      break;
    }
    case 0: Time::SetTimeScale(1.0f); break;
    default: break;
  }
}

void EffectPopupUI::OnClickRetry() {
  // Opens the set-up for the same room and kind with the hero as it is after this run. When the
  // training panel is gone the result simply closes.
  if (TrainingPanel* panel = m_trainingPanel.Get())
    panel->ShowTrainingSetPanel(m_trainingRoom.nIndex, m_trainingType, m_heroInfo);
  // Goes through the normal closing, so the receiver is called after a retry as well.
  Hide();
}

void EffectPopupUI::Hide() {
  // Lets a second call pass without effect, so the receiver is called once for each result.
  if (!IsVisible()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  // Without this a waiting routine would go on after closing, playing sounds and turning on panels
  // of a hidden page.
  StopAllRoutines();
  EnableCollision(true);
  ShowCamera(false);
  m_fBackDelay = -1.0f;
  // Comes last, when the routines are stopped and the camera is off, so the receiver meets a
  // closed page.
  ModalLayerRules::CallByName(m_objReceiver, m_strOkFunction, {});
}

void EffectPopupUI::Update() {
  // A back press is waiting: it counts down 0.1 seconds of real time, unaffected by the time
  // scale, and then acts as one tap. The early return ignores further presses until then.
  if (m_fBackDelay >= 0.0f) {
    m_fBackDelay -= Time::unscaledDeltaTime();
    if (m_fBackDelay < 0.0f) Next();
    return;
  }
  // Outside the tutorial only: the player model's own flag.
  if (ModalLayerBackKeyPressed() && IsVisible() && IsCollisionEnabled() &&
      !CUserData::Instance().userInfoData.isTutorial)
    m_fBackDelay = 0.1f;
}
