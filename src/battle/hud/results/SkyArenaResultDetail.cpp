/*
 * Lays out the sky arena result and plays its grade animation. Build makes the widgets, OnOpen
 * hides the parts that depend on the outcome, and ShowResult fills the fixed parts from the
 * server's answer and the two info records in CGameManager. ShowResult also starts ChangeGrade,
 * which runs over several seconds on its own copy of the answer and ends by starting ShowNext. The
 * Next panel stays hidden until then, so a path through ChangeGrade that skips ShowNext would
 * leave the player without the button. ShowResult uses the widgets without null checks, so Build
 * has to come first.
 */
#include "battle/hud/results/SkyArenaResultDetail.h"

#include <string>

#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManagerSkyArena.h"
#include "battle/hud/SkyArenaRows.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Label;
using engine::ui::Localization;

namespace {

// The grade label's outline colours: black below the top grade, gold on it.
const Color kPlainGrade = Color::White();
// ChangeGrade passes this to the number label for grade 0, where the number is a rank; numbered
// grades use the white above.
const Color kTopGrade = Color::FromBytes(154, 100, 4);

// The position is local to the parent, so nested objects add up: a slot's place on the screen is
// its own offset plus those of its row, the mark block and the grade block.
GameObject* Obj(const char* name, GameObject* parent, float x, float y) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition({x, y, 0});
  return o;
}

// Returns the holder, not the label, so that ShowResult and OnOpen switch the whole banner through
// SetActive.
GameObject* Banner(const char* name, GameObject* parent, float y, const char* text, Color color) {
  GameObject* o = Obj(name, parent, 0, y);
  layerui::MakeLabel("Text", o, {0, 0, 0}, 600, 90, 72, 52, color)->SetText(text);
  return o;
}

}  // namespace

// Awake calls this while i_spriteGrade is still null. The slot and team vectors are appended to
// and not cleared, so a second run would double their entries.
void SkyArenaResultDetail::Build() {
  GameObject* o = &gameObject();
  // The screen draws over the whole battle HUD, rows and cells included.
  if (!o->GetComponent<engine::ui::Panel>()) o->AddComponent<engine::ui::Panel>()->SetDepth(50);
  // An opaque backdrop at depth 1; the other parts lie between 41 and 55, so their order among
  // themselves is set by those numbers alone.
  layerui::MakeSprite("Back", o, {0, 0, 0}, 2560, 2560, "result_bg", Color(0.04f, 0.05f, 0.1f, 1.0f), 1);
  i_objWinBG = &layerui::MakeSprite("WinBG", o, {0, 420, 0}, 720, 300, "result_win_bg", Color(0.9f, 0.7f, 0.2f, 0.25f),
                                    41)
                    ->gameObject();
  i_objVictory = Banner("Victory", o, 500, "VICTORY", Color::FromBytes(0xff, 0xd8, 0x50));
  i_objGameover = Banner("Gameover", o, 500, "DEFEAT", Color::FromBytes(0xc0, 0x60, 0x60));
  // Hidden at the end of its setup, because ShowResult shows it for a battle with a bonus and
  // leaves it off otherwise.
  i_objMission = Obj("Mission", o, 0, 420);
  i_labelMission = layerui::MakeLabel("Text", i_objMission, {-60, 0, 0}, 480, 36, 24, 52);
  i_objMissionBonus = Obj("Bonus", i_objMission, 230, 0);
  i_objMissionIcon = layerui::MakeSprite("Icon", i_objMissionBonus, {0, 0, 0}, 40, 40, "item_icon", Color::White(), 52);
  i_labelMissionBonus = layerui::MakeLabel("Count", i_objMissionBonus, {44, 0, 0}, 60, 30, 22, 53);
  i_objMission->SetActive(false);

  // The grade block: icon, number or rank, and the mark rows.
  GameObject* grade = Obj("Grade", o, 0, 250);
  i_spriteGrade = layerui::MakeSprite("Icon", grade, {0, 30, 0}, 120, 120, "sky_grade_1", Color::White(), 50);
  // The number sits under the medal, clear of its picture and above the mark rows.
  i_labelGrade = layerui::MakeLabel("Number", grade, {0, -62, 0}, 140, 56, 44, 52);
  i_objMasterRank = &layerui::MakeSprite("MasterRank", grade, {0, 110, 0}, 260, 40, "sky_master_rank",
                                         Color::FromBytes(0xff, 0xc8, 0x40), 51)
                         ->gameObject();
  i_objEtcRank = Obj("EtcRank", grade, 0, -110);
  // Builds one row of marks. Ten slots 30 apart starting at -135 end at -135 + 270 = 135, so a
  // full row is centred under the medal. The grid gets the same 30 unit cell, which keeps this
  // spacing when SetMarks repositions it.
  auto row = [this](const char* name, float y, std::vector<GameObject*>& out, engine::ui::Grid*& grid) {
    GameObject* r = Obj(name, i_objEtcRank, -135, y);
    grid = r->AddComponent<engine::ui::Grid>();
    grid->cellWidth = 30;
    grid->cellHeight = 30;
    for (int i = 0; i < kMarkSlots; ++i) {
      GameObject* slot = Obj("Slot", r, 30.0f * i, 0);
      layerui::MakeSprite("Back", slot, {0, 0, 0}, 26, 26, "sky_mark_slot", Color(0.2f, 0.24f, 0.36f), 50);
      // MarkLabel finds this label by the name "Mark"; renaming it here alone would leave the
      // slots blank.
      layerui::MakeLabel("Mark", slot, {0, 0, 0}, 26, 26, 20, 52);
      out.push_back(slot);
    }
  };
  row("Wins", 0, i_objWin, i_gridWin);
  row("Losses", -34, i_objLose, i_gridLose);
  // Both effects are children of the mark block and not of a row, so one object can be moved onto
  // any slot. ChangeGrade works out the position in this block's space.
  i_objWinEffect = &layerui::MakeSprite("WinEffect", i_objEtcRank, {0, 0, 0}, 36, 36, "sky_mark_fx",
                                        Color(0.4f, 0.8f, 1, 0.7f), 53)
                        ->gameObject();
  i_objLoseEffect = &layerui::MakeSprite("LoseEffect", i_objEtcRank, {0, 0, 0}, 36, 36, "sky_mark_fx",
                                         Color(1, 0.4f, 0.3f, 0.7f), 53)
                         ->gameObject();
  // Depth 49 puts this behind the medal at 50; at 160 against 120 it shows as a rim around it.
  i_objGradeUpEffect = &layerui::MakeSprite("GradeUp", grade, {0, 30, 0}, 160, 160, "sky_grade_up",
                                            Color(1, 0.9f, 0.4f, 0.4f), 49)
                            ->gameObject();
  i_objGradeDownEffect = &layerui::MakeSprite("GradeDown", grade, {0, 30, 0}, 160, 160, "sky_grade_down",
                                              Color(0.5f, 0.5f, 0.6f, 0.4f), 49)
                              ->gameObject();
  i_objGradeUpEffect->SetActive(false);
  i_objGradeDownEffect->SetActive(false);

  // Both sides: name blocks over three team rows.
  i_labelAttackerName = layerui::MakeLabel("AttackerName", o, {-180, 60, 0}, 320, 60, 22, 52);
  i_labelDefenderName = layerui::MakeLabel("DefenderName", o, {180, 60, 0}, 320, 60, 22, 52);
  // The vectors are in team order, so FillRows reads team t at index t - 1. The rows start at y
  // -40 and step down by 120.
  for (int t = 0; t < CGameUIManagerSkyArena::kTeams; ++t) {
    i_skyTeam.push_back(Obj("Team", o, -180, -40.0f - 120.0f * t)->AddComponent<InGameSkyTeamScript>());
    i_skyEnemy.push_back(Obj("Enemy", o, 180, -40.0f - 120.0f * t)->AddComponent<InGameSkyTeamScript>());
  }
  i_objNextPanel = Obj("NextPanel", o, 0, -520);
  layerui::MakeButton(
      "Next", i_objNextPanel, {0, 0, 0}, 240, 80, "NEXT", [this] { OnClickNext(); }, nullptr, 55);
  i_objNextPanel->SetActive(false);
}

// The null checks let this run before Build has made the parts. Both banners go off because
// ShowResult switches one on and never the other off.
void SkyArenaResultDetail::OnOpen() {
  for (GameObject* o : {i_objVictory, i_objGameover, i_objMasterRank, i_objWinEffect, i_objLoseEffect})
    if (o) o->SetActive(false);
}

void SkyArenaResultDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}

// Returns null for a slot without a "Mark" child, so callers test the result.
Label* SkyArenaResultDetail::MarkLabel(GameObject* slot) {
  auto* t = slot->transform().Find("Mark");
  return t ? t->gameObject().GetComponent<Label>() : nullptr;
}

// The maximum sets the row's length and the count sets how much of it is marked. With w = 2 and W
// = 5, slots 0 to 4 show, 0 and 1 carry a W, and 2 to 4 are blanked, which also clears marks from
// an earlier call. A maximum above ten still shows ten slots.
void SkyArenaResultDetail::SetMarks(int w, int W, int l, int L) {
  auto fill = [](std::vector<GameObject*>& slots, int have, int max, const char* mark) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      slots[i]->SetActive(i < max);
      if (Label* label = MarkLabel(slots[i])) label->SetText(i < have ? mark : "");
    }
  };
  fill(i_objWin, w, W, "W");
  // The grid is laid out again after the set of visible slots has changed.
  if (i_gridWin) i_gridWin->Reposition();
  fill(i_objLose, l, L, "L");
  if (i_gridLose) i_gridLose->Reposition();
}

// nOnField is the 1-based number of the team that was fighting at the end. With 2, row 1 is shown
// as fallen, row 2 as active, and row 3 keeps its heroes on the player's side but hides them on
// the enemy's. With 0, used when there is no controller, no row is fallen or active and the enemy
// rows are all hidden.
void SkyArenaResultDetail::FillRows(bool isTeam, int nOnField) {
  CGameManager& gm = CGameManager::Instance();
  const DefenderInfo& info = isTeam ? gm.m_attackerInfoData : gm.m_defenderInfoData;
  auto& rows = isTeam ? i_skyTeam : i_skyEnemy;
  for (int t = 1; t <= static_cast<int>(rows.size()); ++t) {
    InGameSkyTeamScript* row = rows[t - 1];
    row->SetTeam(InGameSkyTeamScript::TeamOf(info.heroList.get(), t), t);
    if (t < nOnField) {
      row->SetTeamDie();
    } else if (t == nOnField) {
      row->SetTeamActive();
      // Cells are tied to live units by index, up to the shorter of the two lists. A unit that is
      // gone gives null and its cell is skipped.
      if (m_gameController) {
        auto& units = isTeam ? m_gameController->m_objMyHeros : m_gameController->m_objEnemyHeros;
        for (int i = 0; i < InGameSkyTeamScript::kCells && i < static_cast<int>(units.size()); ++i)
          if (CAIBaseScript* u = units[i].Get()) row->SetTeamLink(*u, i);
      }
    } else if (!isTeam) {
      row->HideHeroes();
    }
    row->gameObject().SetActive(true);
  }
}

// A status of 1 is a win and any other value is shown as a defeat. The controller is looked up by
// tag while the pointer is null; without one the screen still opens, with 0 passed for both teams.
void SkyArenaResultDetail::ShowResult(const net::mode::SkyArenaStatusAnswer& answer) {
  if (!m_gameController)
    if (GameObject* c = GameObject::FindWithTag("GameController"))
      m_gameController = c->GetComponent<CGameController>();
  const bool won = answer.nStatus == 1;
  i_objWinBG->SetActive(won);
  (won ? i_objVictory : i_objGameover)->SetActive(true);
  StartRoutine(ChangeGrade(answer));

  i_objMission->SetActive(false);
  // The bonus number also picks the text: 3 reads SKY_RESULT_MISSION_3. Zero or less leaves the
  // mission line hidden.
  const int bonus = answer.nBonus;
  if (bonus > 0) {
    i_objMission->SetActive(true);
    i_labelMission->SetText(Localization::Get(Format("SKY_RESULT_MISSION_{0}", bonus)));
    const int count = answer.nBonusCount;
    if (count >= 1) {
      i_objMissionBonus->SetActive(true);
      i_labelMissionBonus->SetText(Format("x{0}", count));
      const std::string item = answer.strBonusItem;
      // The item code's first character is its kind; the rest is the item id.
      int id = 0;
      // An empty code or a lone letter keeps id 0, and atoi also gives 0 when no digits follow the
      // letter.
      if (item.size() > 1) id = std::atoi(item.c_str() + 1);
      CThumbnailManager::Instance().SetItemThumb(i_objMissionIcon, id);
    } else {
      i_objMissionBonus->SetActive(false);
    }
  }
  i_objNextPanel->SetActive(false);

  FillRows(true, m_gameController ? m_gameController->GetTeamId() : 0);
  FillRows(false, m_gameController ? m_gameController->GetEnemyTeamId() : 0);
  CGameManager& gm = CGameManager::Instance();
  i_labelDefenderName->SetText(CGameUIManagerSkyArena::NameBlock(gm.m_defenderInfoData));
  i_labelAttackerName->SetText(CGameUIManagerSkyArena::NameBlock(gm.m_attackerInfoData));
}

// Shows a new two-digit number with a sound each frame, 7 appearing as 07, until kRollSeconds have
// passed. It leaves the last random number in the label, so the caller must write the real rank
// afterwards.
engine::Routine SkyArenaResultDetail::Roll() {
  float t = 0.0f;
  while (t < kRollSeconds) {
    CSoundManager::Instance().PlayUISound(UISound::PVP_COIN);
    i_labelGrade->SetText(Format("{0:D2}", engine::Random::Range(0, 99)));
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
}

// The answer is taken by value because the routine runs on across its waits after ShowResult has
// returned, when a reference could point at a dead object.
engine::Routine SkyArenaResultDetail::ChangeGrade(net::mode::SkyArenaStatusAnswer answer) {
  const int oldGrade = answer.nOldLevel;
  i_spriteGrade->SetSpriteName(CUtils::GetSkyAreanaGradeIcon(oldGrade));
  CUtils::ResizeSprite(*i_spriteGrade, 120, false);
  // A player already on the top grade has no marks to fill: the number rolls and lands on the
  // rank.
  if (oldGrade == 0) {
    i_objEtcRank->SetActive(false);
    i_labelGrade->SetColor(kTopGrade);
    co_await Roll();
    CSoundManager::Instance().PlayUISound(UISound::PVP_SOULSTONE);
    i_labelGrade->SetText(std::to_string(answer.nRank));
    i_objMasterRank->SetActive(true);
    // This branch returns before the routine's last line, so it starts ShowNext itself.
    StartRoutine(ShowNext());
    co_return;
  }
  i_labelGrade->SetColor(kPlainGrade);
  i_labelGrade->SetText(std::to_string(oldGrade));
  i_objEtcRank->SetActive(true);
  // Draws the counts from before the battle, so that the new mark can be seen arriving after the
  // wait.
  SetMarks(answer.nOldWin, answer.nOldMaxWin, answer.nOldLose, answer.nOldMaxLose);
  co_await engine::WaitSeconds(1.0f);

  // The new mark goes into the first empty slot of its row; an index outside the row sets none.
  const bool won = answer.nStatus == 1;
  // The old count is also the index of the first empty slot: with two wins, indexes 0 and 1 are
  // taken and the new W goes into 2.
  const int slot = won ? answer.nOldWin : answer.nOldLose;
  auto& slots = won ? i_objWin : i_objLose;
  if (slot >= 0 && slot < static_cast<int>(slots.size())) {
    if (Label* label = MarkLabel(slots[slot])) label->SetText(won ? "W" : "L");
    GameObject* effect = won ? i_objWinEffect : i_objLoseEffect;
    // Slot plus row offset gives the place inside the mark block. For the third loss that is (60,
    // 0) + (-135, -34) = (-75, -34).
    effect->transform().SetLocalPosition(slots[slot]->transform().localPosition() +
                                         slots[slot]->transform().parent()->localPosition());
    effect->SetActive(true);
  }
  // Sound and pause follow even when no mark was set; the pause keeps the new mark in view before
  // a grade change redraws the rows.
  CSoundManager::Instance().PlayUISound(won ? UISound::REWARD_CLICK : UISound::REWARD_CLICK_BOMB);
  co_await engine::WaitSeconds(1.0f);

  // Without a change the old row with its added mark is the final picture, and the new counts are
  // not read.
  if (answer.nIsChange != 0) {
    const int newGrade = answer.nLevel;
    i_spriteGrade->SetSpriteName(CUtils::GetSkyAreanaGradeIcon(newGrade));
    CUtils::ResizeSprite(*i_spriteGrade, 120, false);
    if (newGrade == 0) {
      CSoundManager::Instance().PlayUISound(UISound::FUSION_SUCCESS);
      i_objGradeUpEffect->SetActive(true);
      // Lifts the number from -62 to 104, onto the master rank bar at 110. The label's depth of 52
      // keeps it above the bar at 51 when that appears after the roll.
      i_labelGrade->gameObject().transform().SetLocalPosition({0, 104, 0});
      i_labelGrade->SetColor(kTopGrade);
      co_await Roll();
      CSoundManager::Instance().PlayUISound(UISound::PVP_SOULSTONE);
      i_labelGrade->SetText(std::to_string(answer.nRank));
      i_objMasterRank->SetActive(true);
      i_objEtcRank->SetActive(false);
    } else {
      i_labelGrade->SetColor(kPlainGrade);
      i_labelGrade->SetText(std::to_string(newGrade));
      // The new grade can have other maxima, so this changes the row lengths as well as the marks.
      SetMarks(answer.nWin, answer.nMaxWin, answer.nLose, answer.nMaxLose);
      // Up or down follows from the battle's outcome, not from comparing the two grade numbers.
      CSoundManager::Instance().PlayUISound(won ? UISound::FUSION_SUCCESS : UISound::FUSION_FAIL);
      (won ? i_objGradeUpEffect : i_objGradeDownEffect)->SetActive(true);
    }
  }
  StartRoutine(ShowNext());
}

// Both endings of ChangeGrade come here; the half second leaves the final grade in view before the
// button appears.
engine::Routine SkyArenaResultDetail::ShowNext() {
  co_await engine::WaitSeconds(0.5f);
  i_objNextPanel->SetActive(true);
}
