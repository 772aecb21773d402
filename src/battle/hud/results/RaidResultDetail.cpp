/*
 * Builds and fills the result screen shown after a raid battle. Build makes the widgets once,
 * OnOpen wakes the statistics popup, and ShowResult reads the raid and player records from
 * CGameManager and the HP figures from the battle controller. The outcome worked out by BossHP is
 * kept in m_bossHP, which feeds the title, the HP bar and, through ShowNextPanel, the boss
 * animation. The popup has to be filled before LayHeroes runs, because the ace mark comes from the
 * popup's ranks.
 */
#include "battle/hud/results/RaidResultDetail.h"

#include <algorithm>
#include "battle/hud/results/DuelResultCells.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "battle/hud/results/ResultRowLayout.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "gameui/figures/HeroFigure.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

constexpr int kBarWidth = 420;
constexpr float kThumbStep = 104.0f;
// A figure in the UI at scale 100 is drawn at its own size; the token's radius at that size.
constexpr float kBossRadius = 120.0f;

}  // namespace

RaidBossHP RaidResultDetail::BossHP(CGameController* controller) {
  RaidBossHP hp;
  const auto& bosses = CGameManager::Instance().m_RaidDefenderInfoData.heroList;
  const int dead = controller ? controller->GetDieCount(false) : 0;
  hp.nTotal = controller ? controller->GetTotalHP(false) : 0;
  hp.isCleared = dead >= static_cast<int>(bosses.size());
  // A cleared raid leaves here with nLeft and fFill at their zero defaults and nTotal already set,
  // so the label still shows the full total beside an empty bar.
  if (hp.isCleared) return hp;
  std::int64_t onField = 0;
  // Takes the life of the first enemy whose reference still resolves and stops there; further
  // units in the list are not added.
  if (controller)
    for (const auto& unit : controller->m_objEnemyHeros)
      if (CAIBaseScript* u = unit.Get()) {
        onField = u->NLife();
        break;
      }
  // With 300 life on the field, 700 from GetReadyHP and a total of 4000, nLeft is 1000 and the
  // fill 0.25. The division runs in double because a float cannot hold large 64-bit totals
  // exactly.
  hp.nLeft = onField + controller->GetReadyHP(false);
  // A total of 0 (no boss HP handed over) shows an empty bar rather than a division by zero.
  hp.fFill = hp.nTotal > 0
                 ? std::clamp(static_cast<float>(static_cast<double>(hp.nLeft) / static_cast<double>(hp.nTotal)), 0.0f,
                              1.0f)
                 : 0.0f;
  return hp;
}

// A cleared dragon plays "die" and any other cleared boss "stun"; an uncleared dragon plays
// "skill" and any other "win". Only "die" plays once, so the figure does not rise and fall again;
// loop may be null when the caller needs just the name.
std::string RaidResultDetail::BossAnimation(bool isCleared, bool isDragon, bool* loop) {
  const char* name = isCleared ? (isDragon ? "die" : "stun") : (isDragon ? "skill" : "win");
  if (loop) *loop = std::string(name) != "die";
  return name;
}

void RaidResultDetail::Build() {
  // The name label doubles as the built mark. A second pass would add a second set of widgets and
  // push six more cells into i_heros.
  if (i_labelName) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  i_labelStatus = layerui::MakeLabel("Status", root, {0, 520, 0}, 620, 80, 54, 42, Color::FromBytes(0xff, 0xd8, 0x6b));
  i_labelName = layerui::MakeLabel("Name", root, {0, 440, 0}, 620, 50, 32, 42, text);

  // The figure gets an object of its own so that ShowResult can scale it without scaling the
  // backing sprite, which hangs from the root.
  GameObject* boss = GameObject::Create("Boss", root);
  boss->transform().SetLocalPosition({0, 230, 0});
  layerui::MakeSprite("BossBack", root, {0, 230, 0}, 360, 300, "raid_result_boss_bg",
                      Color::FromBytes(0x22, 0x18, 0x26), 41);
  i_hero = boss->AddComponent<engine::figure::Figure>();
  i_hero->radius = kBossRadius;

  // The backing is 8 units larger than the bar in both directions, which leaves a rim of 4 units
  // on each side.
  layerui::MakeSprite("HPBack", root, {0, 40, 0}, kBarWidth + 8, 30, "raid_hp_bg", Color(0, 0, 0, 0.8f), 42);
  i_sliderHP = layerui::MakeSprite("HPBar", root, {0, 40, 0}, kBarWidth, 22, "raid_hp_bar",
                                   Color::FromBytes(0xe0, 0x4a, 0x3c), 43);
  // SetFillAmount in ShowResult draws a partial bar through this sprite type.
  i_sliderHP->SetType(engine::ui::SpriteType::Filled);
  i_labelHP = layerui::MakeLabel("HP", root, {0, 40, 0}, kBarWidth, 30, 22, 44, Color::White());

  GameObject* heroes = GameObject::Create("Heroes", root);
  heroes->transform().SetLocalPosition({0, -160, 0});
  for (int i = 0; i < kThumbs; ++i) i_heros.push_back(HeroThumbScript::Create(*heroes, "Hero" + std::to_string(i)));

  i_objNextPanel = duel_result::MakeDetailNextPanel(
      root, -440, [this] { OnClickDetail(); }, [this] { OnClickNext(); });

  i_resultDetailPopup = duel_result::MakeStatisticsPopup(root);
}

void RaidResultDetail::OnOpen() {
  // Activating the popup object does not show the statistics: its OnEnable hides the body, which
  // waits for OnClickDetail.
  if (i_resultDetailPopup) i_resultDetailPopup->gameObject().SetActive(true);
  m_nStatus = 0;
}

void RaidResultDetail::ShowResult() {
  engine::log::Trace("battle", "result screen raid");
  const CGameManager& gm = CGameManager::Instance();
  const RaidDefenderInfo& raid = gm.m_RaidDefenderInfoData;
  const HeroInfo* boss = raid.heroList.empty() ? nullptr : &raid.heroList.front();
  if (!boss) engine::log::Warning("raid result", "the raid has no boss record");
  const bool isDragon = boss && boss->nUnitType == UnitType::G;

  // 1., 4. The boss figure: its skeleton, drawn over the screen in plain colours.
  if (i_hero) {
    if (boss) {
      i_hero->SetSkeleton(herofigure::LoadSkeleton(CUtils::GetHeroSkeletonId(*boss, false), ASSETPATH::HERO_ASSET,
                                                   "raid result"));
      i_hero->shortName = boss->strName;
    }
    i_hero->sortingOrder = 5500;
    i_hero->tintColor = Color::White();
    i_hero->tintAmount = 0.0f;
    i_hero->outlineColor = Color::Black();
    i_hero->SetSkin(CUtils::GetHeroSkinName(boss, false));
    // Percent, turned into a transform factor below: 70 gives 0.7 for a dragon, 100 gives 1.0 for
    // the rest. The value is set again for each result, so a dragon's scale does not carry over to
    // the next boss.
    m_fBossScale = isDragon ? 70.0f : 100.0f;
    const float s = m_fBossScale / 100.0f;
    i_hero->transform().SetLocalScale({s, s, 1});
  }
  // 2. The boss's level and name.
  if (i_labelName) i_labelName->SetText(Format("~ lv.{0} {1} ~", raid.nLevel, boss ? boss->strName : std::string()));
  // 3. The boss health left and the outcome.
  m_bossHP = BossHP(m_gameController);
  if (i_labelStatus) i_labelStatus->SetText(Localization::Get(m_bossHP.isCleared ? "RAID_VICTORY" : "RAID_GAMEOVER"));
  if (i_labelHP) i_labelHP->SetText(Format("{0} {1} / {2}", Localization::Get("HP"), m_bossHP.nLeft, m_bossHP.nTotal));
  if (i_sliderHP) i_sliderHP->SetFillAmount(m_bossHP.fFill);
  // 5. The detail popup.
  if (i_resultDetailPopup) i_resultDetailPopup->SetRaidResultDetail();
  // 6. The own heroes, then the borrowed ones.
  std::vector<const HeroInfo*> shown;
  // The pointers refer to entries inside the manager's lists, so they hold only while those lists
  // stay unchanged; LayHeroes uses them at once and this class does not store them.
  for (const HeroInfo& h : gm.m_playerInfoData.heroList) shown.push_back(&h);
  for (const HeroInfo& h : gm.m_playerInfoData.friendList) shown.push_back(&h);
  LayHeroes(shown);
  // 7. Next shows later.
  if (i_objNextPanel) i_objNextPanel->SetActive(false);
  // Ends a delay left from an earlier ShowResult, which could otherwise bring up the Next panel
  // too early. m_bossHP must be set by now, as ShowNextPanel picks its animation from it.
  StopAllRoutines();
  StartRoutine(ShowNextPanel());
}

// Cells beyond the number of heroes are switched off, and heroes beyond the number of cells are
// left out: 4 heroes light cells 0 to 3 and hide 4 and 5. Cell i asks for the rank of popup row i,
// so the order of shown has to match the order of the controller's own units.
void RaidResultDetail::LayHeroes(const std::vector<const HeroInfo*>& shown) {
  const std::size_t n = std::min(shown.size(), i_heros.size());
  for (std::size_t i = 0; i < i_heros.size(); ++i) {
    HeroThumbScript* cell = i_heros[i];
    if (!cell) continue;
    cell->CellObject().SetActive(i < n);
    if (i >= n) continue;
    cell->SetHeroThumb(*shown[i]);
    if (i_resultDetailPopup && i_resultDetailPopup->GetRankByIndex(static_cast<int>(i)) == 1) cell->SetAce();
    // The spacing is worked out from n, the heroes actually shown, and not from the number of
    // cells.
    cell->CellObject().transform().SetLocalPosition({result_layout::CentredX(i, n, kThumbStep), 0, 0});
  }
}

// Starts the boss animation at once and brings up the Next panel one second later. With the raid
// list empty the boss counts as no dragon.
engine::Routine RaidResultDetail::ShowNextPanel() {
  const auto& bosses = CGameManager::Instance().m_RaidDefenderInfoData.heroList;
  const bool isDragon = !bosses.empty() && bosses.front().nUnitType == UnitType::G;
  bool loop = true;
  const std::string animation = BossAnimation(m_bossHP.isCleared, isDragon, &loop);
  if (i_hero) i_hero->SetAnimation(0, animation, loop);
  co_await engine::WaitSeconds(1.0f);
  if (i_objNextPanel) i_objNextPanel->SetActive(true);
}

void RaidResultDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}

void RaidResultDetail::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_resultDetailPopup) i_resultDetailPopup->Show();
}
