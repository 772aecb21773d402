/*
 * Shows a guild-war attack's result as a replay of the tower being taken. Build lays out both
 * players, their crowns, the attacker's heroes and three floors of defenders. ShowResult parses
 * the reply, sets everything to how it stood when the attack began, apart from the attacker's own
 * heroes, and starts StageClearEffect, which walks up from the start floor moving one crown at a
 * time to the attacker. The Next panel and m_bFinish are held back until that routine ends; before
 * then OnClickNext speeds up time instead of leaving.
 */
#include "battle/hud/results/GuildWarResultDetail.h"

#include <algorithm>

#include "battle/controller/CGameController.h"
#include "battle/hud/results/GuildWarHeroThumbScript.h"
#include "battle/hud/results/ResultRowLayout.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "net/commands/GuildWarCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

constexpr const char* kCrownWon = "guildwar_crown_a";
constexpr const char* kCrownLost = "guildwar_crown_b";
constexpr float kGuildWarResultDetailThumbStep = 96.0f;

void SetCrown(engine::ui::Sprite* crown, const char* name) {
  if (!crown) return;
  // The names passed in are the two crown constants, and the std::string in the next comparison
  // makes it compare text, not pointers.
  crown->SetSpriteName(name);
  // Without art a lost crown is drawn greyed beside the held ones.
  crown->SetGrey(name != std::string(kCrownWon));
}

// Gives null for an index outside the list, so the replay can ask for a crown or effect that was
// not built and simply skip it.
template <class T>
T* At(std::vector<T*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// A row of guild-war thumbnails under parent, centred.
std::vector<GuildWarHeroThumbScript*> ThumbRow(GameObject* parent, const char* name, int count) {
  std::vector<GuildWarHeroThumbScript*> row;
  for (int i = 0; i < count; ++i) {
    GuildWarHeroThumbScript* cell = GuildWarHeroThumbScript::Create(*parent, name + std::to_string(i));
    // Null cells are left out, so code that walks a row need not test its entries. The position
    // uses the loop index and the full count, so a skipped cell leaves its place empty and the
    // others do not move.
    if (!cell) continue;
    cell->CellObject().transform().SetLocalPosition({result_layout::CentredX(static_cast<std::size_t>(i),
                                                                             static_cast<std::size_t>(count),
                                                                             kGuildWarResultDetailThumbStep),
                                                     0, 0});
    row.push_back(cell);
  }
  return row;
}

}  // namespace

GuildWarResultAnswer GuildWarResultAnswer::Parse(const std::string& text) {
  GuildWarResultAnswer a;
  // On failure the answer is returned as it was constructed, so the caller can still show a screen
  // and let the player leave it.
  const auto read = net::guildwar::ReadStatus(text);
  if (!read) {
    engine::log::Warning("guild war result", "the battle-end answer is unreadable, shown as lost: " + read.error());
    return a;
  }
  a.isWin = read->isWin;
  a.nCrown = read->nCrown;
  return a;
}

// The win title names the highest floor taken: starting at floor 2 and winning 2 crowns gives 2 +
// 2 - 1 = 3. The template from the string table is filled first and then placed on the second
// line.
std::string GuildWarResultDetail::Title(bool isWin, int nStartFloor, int nCrown) {
  if (!isWin) return Format("~ {0} [ff0000] {1}[-] ~", Localization::Get("GUILD_WAR_MODE"), Localization::Get("LOSE"));
  return Format("~ {0} [00ff00] {1}[-] ~\n{2} ", Localization::Get("GUILD_WAR_MODE"), Localization::Get("WIN"),
                Format(Localization::Get("GUILD_WAR_RESULT_TITLE"), nStartFloor + nCrown - 1));
}

void GuildWarResultDetail::Build() {
  // The status label marks the screen as built; a second run would append another set of crowns
  // and effects to the lists.
  if (i_labelStatus) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  i_labelStatus = layerui::MakeLabel("Status", root, {0, 500, 0}, 660, 120, 40, 42, text);

  // The two players: attacker on the left, defender on the right, each with three crowns.
  auto side = [&](const char* name, float x, engine::ui::Sprite*& ribbon, engine::ui::Label*& label,
                  std::vector<engine::ui::Sprite*>& crowns, std::vector<GameObject*>& effects) {
    GameObject* block = GameObject::Create(name, root);
    block->transform().SetLocalPosition({x, 340, 0});
    layerui::MakeSprite("Back", block, {0, 0, 0}, 320, 190, "guildwar_result_bg", Color::FromBytes(0x1c, 0x22, 0x33),
                        41);
    ribbon = layerui::MakeSprite("Ribbon", block, {0, 45, 0}, 70, 70, "ribbon_00", Color::FromBytes(0x6a, 0x9c, 0xe0),
                                 42);
    label = layerui::MakeLabel("Name", block, {0, -10, 0}, 300, 40, 24, 42, text);
    for (int i = 0; i < kFloors; ++i) {
      // The three crowns sit at x -70, 0 and 70 within the block. Each effect shares its crown's
      // spot but has depth 43 against 44, so it glows behind the crown.
      const engine::Vec3 at{(static_cast<float>(i) - 1.0f) * 70.0f, -60, 0};
      effects.push_back(&layerui::MakeSprite(("CrownEffect" + std::to_string(i)).c_str(), block, at, 66, 66,
                                             "guildwar_crown_effect", Color(1, 1, 1, 0.5f), 43)
                             ->gameObject());
      crowns.push_back(layerui::MakeSprite(("Crown" + std::to_string(i)).c_str(), block, at, 50, 44, kCrownLost,
                                           Color::White(), 44));
    }
  };
  side("Attacker", -175, i_spriteGuildSymbol, i_labelUserName, i_spriteCrowns, i_objCrownEffect);
  side("Defender", 175, i_spriteEnemyGuildSymbol, i_labelEnemyName, i_spriteEnemyCrowns, i_objEnemyCrownEffect);
  layerui::MakeLabel("Versus", root, {0, 340, 0}, 60, 40, 30, 45, Color::FromBytes(0xff, 0xd8, 0x6b))->SetText("VS");

  GameObject* heroes = GameObject::Create("Heroes", root);
  heroes->transform().SetLocalPosition({0, 150, 0});
  i_heroes = ThumbRow(heroes, "Hero", kFloorHeroes);

  std::vector<GuildWarHeroThumbScript*>* floors[] = {&i_enemy_1, &i_enemy_2, &i_enemy_3};
  for (int f = 0; f < kFloors; ++f) {
    // Floor 3 at the top, as the tower stands.
    GameObject* row = GameObject::Create(("Floor" + std::to_string(f + 1)).c_str(), root);
    // Floors 1, 2 and 3 land at y -310, -195 and -80.
    row->transform().SetLocalPosition({30, -310.0f + 115.0f * static_cast<float>(f), 0});
    layerui::MakeLabel("FloorName", row, {-290, 0, 0}, 70, 40, 26, 42, text)->SetText(Format("{0}F", f + 1));
    *floors[f] = ThumbRow(row, "Enemy", kFloorHeroes);
  }

  i_objNextPanel = GameObject::Create("NextPanel", root);
  i_objNextPanel->transform().SetLocalPosition({0, -500, 0});
  layerui::MakeButton(
      "Next", i_objNextPanel, {0, 0, 0}, 240, 84, "NEXT", [this] { OnClickNext(); }, nullptr, 50);
  i_objNextPanel->SetActive(false);
}

// Floors count from 1, unlike the crown lists, which count from 0. Other numbers give null, which
// StageClearEffect tests before it uses the row.
std::vector<GuildWarHeroThumbScript*>* GuildWarResultDetail::FloorThumbs(int nFloor) {
  switch (nFloor) {
    case 1: return &i_enemy_1;
    case 2: return &i_enemy_2;
    case 3: return &i_enemy_3;
    default: return nullptr;
  }
}

void GuildWarResultDetail::ShowResult(const std::string& strResult) {
  engine::log::Trace("battle", "result screen guildwar");
  // Cleared before anything is shown, so that Next speeds up this replay even if an earlier one
  // had finished.
  m_bFinish = false;
  m_answer = GuildWarResultAnswer::Parse(strResult);
  const CGameManager& gm = CGameManager::Instance();
  const DefenderInfo& me = gm.m_attackerInfoData;
  const GuildWarDefenderInfo& enemy = gm.m_guildWarDefenderInfoData;
  const int s = enemy.nStartFloor;
  const int c = m_answer.nCrown;

  if (i_spriteGuildSymbol) i_spriteGuildSymbol->SetSpriteName(Format("ribbon_{0:00}", me.nGuildSymbol));
  if (i_spriteEnemyGuildSymbol) i_spriteEnemyGuildSymbol->SetSpriteName(Format("ribbon_{0:00}", enemy.nGuildSymbol));
  if (i_labelUserName)
    i_labelUserName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), me.nLevel, me.strName));
  if (i_labelEnemyName)
    i_labelEnemyName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), enemy.nLevel, enemy.strName));
  for (engine::ui::Sprite* crown : i_spriteCrowns) SetCrown(crown, kCrownLost);
  if (i_labelStatus) i_labelStatus->SetText(Title(m_answer.isWin, s, c));
  // Crown i belongs to floor i + 1. With a start floor of 2, crown 0 is already lost while crowns
  // 1 and 2 are still held by the defender.
  for (int i = 0; i < static_cast<int>(i_spriteEnemyCrowns.size()); ++i)
    SetCrown(i_spriteEnemyCrowns[static_cast<std::size_t>(i)], i < s - 1 ? kCrownLost : kCrownWon);

  // The attacker's heroes as they ended the battle.
  const std::size_t units = m_gameController ? m_gameController->m_objMyHeros.size() : 0;
  for (std::size_t i = 0; i < i_heroes.size(); ++i) {
    GuildWarHeroThumbScript* cell = i_heroes[i];
    CAIBaseScript* unit = i < units ? m_gameController->m_objMyHeros[i].Get() : nullptr;
    // A slot with no unit, or a unit without hero data, is drawn blank; units is 0 when there is
    // no controller, which blanks the whole row.
    if (!unit || !unit->m_heroData) {
      cell->SetBlank();
      continue;
    }
    cell->SetHeroThumb(*unit->m_heroData);
    cell->SetStatus(unit->State() != AIState::Die);
  }
  // The crown effects are switched off here because the replay turns them on one by one, and a
  // repeated ShowResult would otherwise start with them lit.
  for (GameObject* o : i_objCrownEffect)
    if (o) o->SetActive(false);
  for (GameObject* o : i_objEnemyCrownEffect)
    if (o) o->SetActive(false);

  // The defender's floors: those below the start floor were beaten in earlier attacks.
  const std::vector<HeroInfo>* teams[] = {&enemy.heroList_1, &enemy.heroList_2, &enemy.heroList_3};
  for (int f = 1; f <= kFloors; ++f) {
    const std::vector<HeroInfo>& team = *teams[f - 1];
    // The start floor and those above it begin alive, even if they fell in this attack; the replay
    // marks their heroes dead in turn.
    const bool alive = f >= s;
    std::vector<GuildWarHeroThumbScript*>& thumbs = *FloorThumbs(f);
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
      // A team can be shorter than its row, and the slots left over are blanked.
      if (i >= team.size()) {
        thumbs[i]->SetBlank();
        continue;
      }
      thumbs[i]->SetHeroThumb(team[i]);
      thumbs[i]->SetStatus(alive);
    }
  }
  if (i_objNextPanel) i_objNextPanel->SetActive(false);
  // Ends a replay still running from an earlier call, so that two of them never stamp heroes and
  // move crowns at the same time.
  StopAllRoutines();
  StartRoutine(StageClearEffect(c));
}

// The crown count is taken by value because the routine goes on after ShowResult returns. With
// start floor 2 and 1 crown, floor 2 is stamped out, the defender's crown 1 goes grey, the
// attacker's crown 0 lights up and f ends at 3, the floor of the last fight. With 2 crowns f ends
// at 4, and the step for the last fight is skipped.
engine::Routine GuildWarResultDetail::StageClearEffect(int nCrown) {
  const GuildWarDefenderInfo& enemy = CGameManager::Instance().m_guildWarDefenderInfoData;
  const int s = enemy.nStartFloor;
  const std::vector<HeroInfo>* teams[] = {&enemy.heroList_1, &enemy.heroList_2, &enemy.heroList_3};
  int f = s;
  // Counts the attacker's crowns from the left, whatever the start floor: the first floor taken
  // lights crown 0 even when it is floor 3.
  int k = 0;
  // An answer can claim more crowns than the tower has floors above the start: the floors run
  // out at the top (floor 4 is "past the last floor").
  while (f < s + nCrown && f <= kFloors) {
    if (std::vector<GuildWarHeroThumbScript*>* thumbs = FloorThumbs(f)) {
      const std::vector<HeroInfo>& team = *teams[f - 1];
      // Bounded by the team as well as the row, so blank slots get no death mark, sound or pause.
      for (std::size_t i = 0; i < thumbs->size() && i < team.size(); ++i) {
        (*thumbs)[i]->SetStatus(false);
        CSoundManager::Instance().PlayUISound(UISound::STAMP);
        co_await engine::WaitSeconds(kStampSeconds);
      }
    }
    if (engine::ui::Sprite* crown = At(i_spriteEnemyCrowns, f - 1)) SetCrown(crown, kCrownLost);
    if (GameObject* effect = At(i_objEnemyCrownEffect, f - 1)) effect->SetActive(true);
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK_BOMB);
    // The pause separates the defender's loss of the crown from the attacker's gain of it.
    co_await engine::WaitSeconds(1.0f);
    if (engine::ui::Sprite* crown = At(i_spriteCrowns, k)) SetCrown(crown, kCrownWon);
    if (GameObject* effect = At(i_objCrownEffect, k)) effect->SetActive(true);
    ++k;
    CSoundManager::Instance().PlayUISound(UISound::FUSION_SUCCESS);
    co_await engine::WaitSeconds(1.0f);
    ++f;
  }
  // The floor the attack ended on: its units beaten in the last fight, up to the first one
  // still standing.
  if (f == 2 || f == 3) {
    std::vector<GuildWarHeroThumbScript*>& thumbs = *FloorThumbs(f);
    const std::size_t units = m_gameController ? m_gameController->m_objEnemyHeros.size() : 0;
    for (std::size_t i = 0; i < units && i < thumbs.size(); ++i) {
      CAIBaseScript* unit = m_gameController->m_objEnemyHeros[i].Get();
      // The check for a missing unit comes first, so State is not called on null; such a gap ends
      // the stamping just as a standing unit does.
      if (!unit || unit->State() != AIState::Die) break;
      thumbs[i]->SetStatus(false);
      CSoundManager::Instance().PlayUISound(UISound::STAMP);
      co_await engine::WaitSeconds(kStampSeconds);
    }
  }
  co_await engine::WaitSeconds(1.0f);
  // The panel and the flag change together with no wait between them, so from the moment Next is
  // visible a press leaves the screen.
  if (i_objNextPanel) i_objNextPanel->SetActive(true);
  m_bFinish = true;
}

// A press during the replay raises the time scale and returns, with neither click sound nor exit;
// the routine still runs through its remaining steps, and a later press can leave.
void GuildWarResultDetail::OnClickNext() {
  if (!m_bFinish) {
    engine::Time::SetTimeScale(kFastForward);
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}
