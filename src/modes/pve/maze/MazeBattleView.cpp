#include "modes/pve/maze/MazeBattleView.h"

#include "battle/hud/results/HeroThumbScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/maze/MazeHeroList.h"
#include "modes/pve/maze/MazeInfoPanel.h"
#include "modes/pve/maze/MazeRun.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr const char* kMazeBattleViewArea = "maze";
UserInfo& Account() { return CUserData::Instance().userInfoData; }
}  // namespace

bool MazeBattleView::SlotLocked(int slot) {
  return slot == kLockedSlot && !CUtils::CheckUserLevel(kLockedSlotLevel, false);
}

LadderPolicy MazeBattleView::Policy(std::function<std::vector<HeroInfo>()> squadRows,
                                    std::function<float(int id)> lifeOf, std::function<void()> heroChanged) {
  LadderPolicy p;
  p.name = "maze";
  p.teamIds = {net::maze::kTeamId};
  p.slots = 5;
  // The account's maze team list: the panel writes the server's five into it at each
  // encounter, the editor edits it in place.
  p.teamArray = [](int) -> std::vector<int>& { return Account().nHeroMazeTeamList; };
  p.currentTeamId = [] { return net::maze::kTeamId; };
  p.setCurrentTeamId = [](int) {};
  p.editInPlace = true;
  // No cost: every slot takes any hero; a hero of a base hero in the team takes only its slot.
  p.costLimited = false;
  p.joinCostCheck = false;
  p.rentals = true;
  UseMazeHeroList(p);
  p.cellRefresh = "RefreshMazeHeroData";
  // Only the squad's heroes with life left are offered.
  p.listRows = [squadRows](int) { return squadRows ? squadRows() : std::vector<HeroInfo>{}; };
  // The panel saves the team itself: at the battle's start and when it closes, when edited.
  p.saveText = [](const std::string&) { return net::maze::TeamSaveText(Account().nHeroMazeTeamList); };
  p.saveOnlyChanged = true;
  p.saveOnDisable = false;
  p.slotColumns = 5;
  p.slotColumnStep = 124;
  p.slotLives = true;
  // A chosen slot opens the list with the team's texts in view, as the squad's does.
  p.dimWhileChoosing = false;
  p.heroChanged = std::move(heroChanged);
  // Slot 3 opens at player level 5: below it the slot shows its lock, takes no hero from the
  // list and ignores its taps.
  p.slotAllows = [](int slot, const HeroInfo&) { return !SlotLocked(slot); };
  p.slotTap = [](int slot) {
    if (!SlotLocked(slot)) return false;
    engine::log::Info(kMazeBattleViewArea, "battle slot 3 opens at level 5");
    return true;
  };
  p.slotDrawn = [lifeOf](int slot, LadderSlotButton& cell, const HeroInfo& record) {
    // The lock takes the tap without the slot's click.
    cell.SetClosed(SlotLocked(slot));
    if (SlotLocked(slot)) {
      cell.SetHeroStatus(true, slot, true);
      cell.SetLife(false, 0.0f);
      return;
    }
    cell.SetLife(record.nId != 0, record.nId != 0 && lifeOf ? lifeOf(record.nId) : 0.0f);
  };
  return p;
}

void MazeBattleView::Build(GameObject& panel) {
  auto send = layerui::MessageSender(panel);
  // The battle preparation: the own five and the enemy's five.
  m_root = GameObject::Create("BattleInfo", &panel);
  layerui::MakeLabel("MyTitle", m_root, {0, 380, 0}, 400, 34, 24, 12)->SetText(Localization::Get("MAZE_MY_TEAM"));
  m_enemyTitle = layerui::MakeLabel("EnemyTitle", m_root, {0, 40, 0}, 400, 34, 24, 12,
                                    Color::FromBytes(0xff, 0x90, 0x80));
  for (int i = 0; i < 5; ++i) {
    GameObject* enemy = GameObject::Create("EnemySlot" + std::to_string(i), m_root);
    enemy->transform().SetLocalPosition({static_cast<float>(i * 124 - 248), -60, 0});
    layerui::MakeButton(
        "Slot", enemy, {0, 0, 0}, 112, 112, "", [this, i] { OnSelectEnemy(i); }, nullptr, 14);
    m_enemies.push_back(MazeHeroThumbScript::Create(*enemy, "Thumb"));
    m_enemySlots.push_back(enemy);
  }
  m_enemyPower = layerui::MakeLabel("EnemyPower", m_root, {0, -150, 0}, 400, 30, 22, 12);
  layerui::MakeButton("StartButton", m_root, {0, -320, 0}, 320, 80, Localization::Get("MAZE_BATTLE_START"),
                      send("OnClickStart"));
  // The own five on the ladders' editor (its power and leader texts above the slots, the hero
  // list over the lower half while it is open); a slot tap edits the team.
  engine::Ref<MazeInfoPanel> owner(&m_owner);
  m_editor = LadderTeamEditor::Make(
      *m_root, Policy([owner, this] { return owner.Get() ? m_run.BattleListRows() : std::vector<HeroInfo>{}; },
                      [](int id) {
                        const float* life = CGameManager::Instance().m_dicHPHero.Find(id);
                        return life ? *life : 0.0f;
                      },
                      [owner] {
                        if (MazeInfoPanel* p = owner.Get()) p->RefreshTeamHero();
                      }));
  m_editor->gameObject().transform().SetLocalPosition({0, MazeInfoPanel::kEditorY, 0});
  m_editor->gameObject().transform().SetLocalScale({MazeInfoPanel::kEditorScale, MazeInfoPanel::kEditorScale, 1});
  // One team and a list opened by the slots: no list toggle.
  if (engine::Transform* toggle = m_editor->gameObject().transform().Find("TeamSelect"))
    toggle->gameObject().SetActive(false);
}

bool MazeBattleView::shown() const { return m_root->activeSelf(); }

void MazeBattleView::Show() {
  m_enemyTitle->SetText(Localization::Get(m_run.floor == MazeRun::kFloors ? "MAZE_FINAL_BOSS_TITLE"
                                                                          : "MAZE_ENEMY_TITLE"));
  m_root->SetActive(true);
  m_run.selectMode = false;
  DrawEnemyHeroes();
  if (m_editor) OpenEditor();
}

void MazeBattleView::SetEnemyPower(int power) {
  m_enemyPower->SetText(Format("{0} {1:N0}", Localization::Get("MAZE_POWER"), power));
}

void MazeBattleView::DrawEnemyHeroes() {
  const auto& heroes = m_run.defender.heroList;
  for (std::size_t j = 0; j < m_enemies.size(); ++j) {
    // A slot without an enemy shows nothing, its button neither.
    const bool filled = heroes && j < heroes->size();
    m_enemySlots[j]->SetActive(filled);
    if (!m_enemies[j]) continue;
    m_enemies[j]->CellObject().SetActive(filled);
    if (filled) {
      const HeroInfo& h = (*heroes)[j];
      m_enemies[j]->SetHeroThumb(h);
      m_enemies[j]->SetHP(h.fLifeRemind);
    }
  }
}

void MazeBattleView::OnSelectEnemy(int n) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The last floor's boss stays a secret; on the other floors the enemy's card opens to view.
  if (m_run.floor == MazeRun::kFloors) {
    ToastUI::Instance().Show(Localization::Get("NOTICE_SECRET"));
    return;
  }
  const auto& heroes = m_run.defender.heroList;
  if (!heroes || n < 0 || n >= static_cast<int>(heroes->size())) return;
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&(*heroes)[static_cast<std::size_t>(n)], nullptr, false);
}

void MazeBattleView::RefreshMyHeroList() {
  m_run.WriteTeamList();
  // The editor draws the account's maze team list (slots, lives, power, the leader's text) when
  // the battle view shows it.
  if (m_editor && shown()) OpenEditor();
}

void MazeBattleView::OpenEditor() {
  m_editor->Open();
  m_editorBase = Account().nHeroMazeTeamList;
}

void MazeBattleView::TakeEditedTeam() {
  if (!m_editor) return;
  // The team differs from the one the editor opened with or last took: it was edited.
  if (!m_editorBase.empty() && Account().nHeroMazeTeamList != m_editorBase) {
    m_run.changeTeam = true;
    m_editorBase = Account().nHeroMazeTeamList;
  }
  const std::vector<int>& team = Account().nHeroMazeTeamList;
  for (int p = 0; p < 5; ++p) m_run.CreateMyTeamHero(p, p < static_cast<int>(team.size()) ? team[p] : 0);
}

void MazeBattleView::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  TakeEditedTeam();
  if (m_run.team[0].nId == 0) {
    ToastUI::Instance().Show(Localization::Get("ERROR_TEAM_LEADER_EMPTY"));
    return;
  }
  SaveTeam(true);
}

void MazeBattleView::SaveTeam(bool bStart) {
  if (bStart && !m_run.changeTeam) {
    m_owner.GameStart();
    return;
  }
  m_run.changeTeam = false;
  const std::string text = net::maze::TeamSaveText(Account().nHeroMazeTeamList);
  if (bStart) CWWWConnect::Instance().Connect(text, &m_owner.gameObject(), "GameStart", "");
  else CWWWConnect::Instance().Connect(text, nullptr, "", "");
}

}  // namespace modes
