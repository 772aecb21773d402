/*
 * Builds and fills the panel that sets two heroes side by side, and runs the leader skill exchange
 * between them. SetBaseHeroInfo starts a comparison and clears the target; SetTargetHeroInfo then
 * adds the second hero and decides whether an exchange is offered. The exchange goes from
 * OnClickSkillChange through a popup to DoSkillChange, then on the server's answer to
 * SuccessChange and CompleteTween. Both heroes are kept as copies, so CompleteTween has to build
 * them again from the player's records.
 */
#include "teams/team/TeamVSMode.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/widgets/StarRow.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/ActiveSkillInfo.h"
#include "data/tables/LeaderSkillInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/TeamCommands.h"
#include "teams/team/TeamPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Resting places of the two skill panels. SuccessChange gives each panel the other's place and
// CompleteTween puts both back, so the three uses must share these values.
constexpr Vec3 kBaseSkillAt{-178, 33, 0};
constexpr Vec3 kTargetSkillAt{182, 33, 0};
}  // namespace

// The popup, the button, the connection and StartRoutine reach these members by the string given
// here, so a renamed method needs its string changed here and at the caller.
void TeamVSMode::Bind(ClassBinder<TeamVSMode>& b) {
  b.Method("DoSkillChange", &TeamVSMode::DoSkillChange);
  b.Method("SuccessChange", &TeamVSMode::SuccessChange);
  b.Method("OnClickBaseHero", &TeamVSMode::OnClickBaseHero);
  b.Method("OnClickTargetHero", &TeamVSMode::OnClickTargetHero);
  b.Method("OnClickSkillChange", &TeamVSMode::OnClickSkillChange);
  b.Routine("CompleteTween", &TeamVSMode::CompleteTween);
}

TeamVSMode* TeamVSMode::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("TeamVSMode", &parent);
  auto* c = root->AddComponent<TeamVSMode>();
  // Both sides are built by the same code and differ in x and name, so DrawSide can fill either
  // one.
  auto side = [&](Side& s, float x, const char* name) {
    GameObject* body = GameObject::Create(name, root);
    body->transform().SetLocalPosition({x, 0, 0});
    s.icon = layerui::MakeSprite("Icon", body, {0, 200, 0}, 100, 100, "", Color::White(), 3);
    s.unitType = layerui::MakeSprite("UnitType", body, {-40, 240, 0}, 24, 24, "", Color::White(), 4);
    s.guide = layerui::MakeSprite("Guide", body, {0, 200, 0}, 108, 108, "", Color::White(), 2);
    s.lock = layerui::MakeSprite("Lock", body, {40, 170, 0}, 22, 22, "icon_lock", Color::White(), 4);
    s.use = layerui::MakeSprite("Use", body, {40, 240, 0}, 24, 24, "team_check", Color::White(), 4);
    // Six stars 15 apart, from x -38 to 37, which keeps the row roughly centred on the body.
    for (int i = 0; i < 6; ++i)
      s.rarity.push_back(layerui::MakeSprite("Star", body, {-38.0f + 15.0f * static_cast<float>(i), 140, 0}, 14, 14,
                                             "team_thumb_star_gold", Color::White(), 4));
    // The order of this list is the order on screen: level at y 110, then one label every 30 down
    // to hp at -70.
    Label** labels[] = {&s.level, &s.cost, &s.power, &s.maxPower, &s.attack, &s.defense, &s.hp};
    for (int i = 0; i < 7; ++i)
      *labels[i] = layerui::MakeLabel("Value", body, {0, 110.0f - 30.0f * static_cast<float>(i), 0}, 300, 28, 20, 4);
    return body;
  };
  // The base body is not kept, because nothing hides it later; the target's is, since it stays
  // hidden until a target is chosen.
  side(c->i_base, -180, "Base");
  c->i_objTargetBody = side(c->i_target, 180, "Target");
  // The skill texts hang on panels of their own instead of the side bodies, so the exchange can
  // move them without moving the heroes.
  auto skill = [&](Side& s, Vec3 at, const char* name) {
    GameObject* panel = GameObject::Create(name, root);
    panel->transform().SetLocalPosition(at);
    s.skillTitle = layerui::MakeLabel("SkillTitle", panel, {0, -100, 0}, 320, 26, 20, 4);
    s.skillData = layerui::MakeLabel("SkillData", panel, {0, -130, 0}, 320, 40, 16, 4);
    s.lSkillTitle = layerui::MakeLabel("LSkillTitle", panel, {0, -170, 0}, 320, 26, 20, 4);
    s.lSkillData = layerui::MakeLabel("LSkillData", panel, {0, -200, 0}, 320, 40, 16, 4);
    return panel;
  };
  c->i_objBaseSkill = skill(c->i_base, kBaseSkillAt, "BaseSkill");
  c->i_objTargetSkill = skill(c->i_target, kTargetSkillAt, "TargetSkill");
  c->i_objGuideLabel = &layerui::MakeLabel("Guide", root, {180, 100, 0}, 300, 40, 20, 5)->gameObject();
  c->i_objBaseSkillChange =
      &layerui::MakeSprite("BaseChange", root, {-178, -60, 0}, 30, 30, "skill_change", Color::White(), 5)->gameObject();
  c->i_objTargetSkillChange = &layerui::MakeSprite("TargetChange", root, {182, -60, 0}, 30, 30, "skill_change",
                                                   Color::White(), 5)
                                   ->gameObject();
  c->i_objSkillChangeButton = &layerui::MakeButton(
                                   "SkillChange", root, {0, -260, 0}, 200, 56, Localization::Get("SKILL_CHANGE"), [] {},
                                   nullptr, 6)
                                   ->gameObject();
  // The button is made with an empty action; this line gives it the real one, called by name on
  // the root.
  c->i_objSkillChangeButton->GetComponent<Button>()->AddOnClick(root, "OnClickSkillChange");
  c->i_objSkillChangeDim = &layerui::MakeSprite("Dim", root, {0, 0, 0}, 720, 700, "dim", Color{0, 0, 0, 0.3f}, 9)
                                ->gameObject();
  c->i_objSkillChangeDim->SetActive(false);
  return c;
}

// Gives an empty text for a hero without an active skill. Levels count from 1 and the power table
// from 0: level 3 reads entry 2, and a level above the table reads its last entry.
std::string TeamVSMode::SkillDesc(const HeroInfo& hero) {
  const ActiveSkillInfo* skill = hero.activeSkillInfo.get();
  if (!skill) return {};
  const int count = static_cast<int>(skill->fSkillPowers.size());
  const int level = std::clamp(hero.nActiveSkillLevel - 1, 0, count - 1);
  // The description is a format of its own; the formatter never throws on a bad one.
  return Format(Localization::Get(Format("HERO_SKILL_DESC_{0}", skill->nSkillId)), skill->fSkillPowers[level]);
}

void TeamVSMode::DrawSide(Side& s, const HeroInfo& hero) {
  CThumbnailManager::Instance().SetHeroThumb(s.icon, hero.nDesignId, 1);
  s.unitType->SetSpriteName(CUtils::GetUnitIconName(hero.nUnitType));
  StarRow::SetStars(s.rarity, CUtils::GetStarFigures(hero), StarRule::NoLimit());
  // The lock mark comes from the player's own record, not from the hero passed in; a hero the
  // player does not own has no record and shows no lock.
  const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(hero.nId);
  s.lock->gameObject().SetActive(mine && mine->isLock);
  s.guide->SetSpriteName(CUtils::GetPropertyGuideName(hero.nProperty));
  const auto team = CUtils::GetCurrentTeam();
  s.use->gameObject().SetActive(std::find(team.begin(), team.end(), hero.nId) != team.end());
  s.level->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"),
                          CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel)));
  // A missing skill counts as id 0, so the title is looked up under the key ending in 0. The
  // leader skill below follows the same rule.
  const int skillId = hero.activeSkillInfo ? hero.activeSkillInfo->nSkillId : 0;
  s.skillTitle->SetText(Localization::Get(Format("HERO_SKILL_NAME_{0}", skillId)));
  s.skillData->SetText(SkillDesc(hero));
  const int leaderId = hero.leaderSkillInfo ? hero.leaderSkillInfo->nSkillId : 0;
  s.lSkillTitle->SetText(Localization::Get(Format("HERO_LBUFF_NAME_{0}", leaderId)));
  s.lSkillData->SetText(CUtils::GetHeroLBuffDesc(hero.leaderSkillInfo.get(), hero.nLeaderSkillLevel));
}

// Starts a fresh comparison: any earlier target is dropped and its widgets are hidden until
// SetTargetHeroInfo brings a new one. The base's values are plain text, since the colours belong
// to the target's side.
void TeamVSMode::SetBaseHeroInfo(const HeroInfo& baseHeroInfo, GameObject* teamPanel) {
  m_objTeamPanel = teamPanel;
  m_baseHeroInfo = baseHeroInfo;
  m_hasTarget = false;
  m_isSkillChangeMode = false;
  i_objGuideLabel->SetActive(true);
  i_objTargetBody->SetActive(false);
  i_objBaseSkillChange->SetActive(false);
  i_objTargetSkill->SetActive(false);
  i_objSkillChangeButton->SetActive(false);
  i_objSkillChangeDim->SetActive(false);
  i_objBaseSkill->SetActive(true);
  DrawSide(i_base, baseHeroInfo);
  const HeroInfo& h = baseHeroInfo;
  i_base.power->SetText(std::to_string(CUtils::GetHeroPower(h)));
  i_base.maxPower->SetText(Format(Localization::Get("MAX_POWER"), CUtils::GetHeroMaxPower(h)));
  i_base.attack->SetText(std::to_string(h.nAttack));
  i_base.defense->SetText(std::to_string(h.nDefense));
  i_base.hp->SetText(std::to_string(h.nHP));
  i_base.cost->SetText(Format("{0} : {1}", Localization::Get("COST"), h.nCost));
}

void TeamVSMode::SetTargetHeroInfo(const HeroInfo& t) {
  // A hero is not compared with itself; the call leaves the panel as it was, including a target
  // chosen before.
  if (t.nId == m_baseHeroInfo.nId) return;
  m_targetHeroInfo = t;
  m_hasTarget = true;
  i_objGuideLabel->SetActive(false);
  i_objTargetBody->SetActive(true);
  i_objTargetSkill->SetActive(true);
  const int baseLeader = m_baseHeroInfo.leaderSkillInfo ? m_baseHeroInfo.leaderSkillInfo->nSkillId : 0;
  const int targetLeader = t.leaderSkillInfo ? t.leaderSkillInfo->nSkillId : 0;
  // Id 0 means no leader skill, so two heroes without one do not match: 12 and 12 offer the
  // exchange, 0 and 0 or 12 and 15 do not.
  m_isSkillChangeMode = baseLeader != 0 && baseLeader == targetLeader;
  i_objSkillChangeButton->SetActive(m_isSkillChangeMode);
  i_objBaseSkillChange->SetActive(m_isSkillChangeMode);
  i_objTargetSkillChange->SetActive(m_isSkillChangeMode);
  i_objSkillChangeDim->SetActive(false);
  DrawSide(i_target, t);
  const HeroInfo& b = m_baseHeroInfo;
  auto tag = [](float target, float base) { return CUtils::GetVSTextColor(target, base); };
  const int tp = CUtils::GetHeroPower(t), bp = CUtils::GetHeroPower(b);
  const int tm = CUtils::GetHeroMaxPower(t), bm = CUtils::GetHeroMaxPower(b);
  // The tag from GetVSTextColor opens the colour and [-] closes it; without the closing mark the
  // colour would run on into later text.
  i_target.power->SetText(Format("{0}{1}[-]", tag(static_cast<float>(tp), static_cast<float>(bp)), tp));
  i_target.maxPower->SetText(Format("{0}{1}[-]", tag(static_cast<float>(tm), static_cast<float>(bm)),
                                    Format(Localization::Get("MAX_POWER"), tm)));
  i_target.attack->SetText(Format("{0}{1}[-]", tag(static_cast<float>(t.nAttack), static_cast<float>(b.nAttack)),
                                  t.nAttack));
  i_target.defense->SetText(Format("{0}{1}[-]", tag(static_cast<float>(t.nDefense), static_cast<float>(b.nDefense)),
                                   t.nDefense));
  i_target.hp->SetText(Format("{0}{1}[-]", tag(static_cast<float>(t.nHP), static_cast<float>(b.nHP)), t.nHP));
  // The places are out of order on purpose of the colouring: {2} is the colour tag and comes
  // before {1}, the cost, so the caption stays uncoloured.
  i_target.cost->SetText(Format("{0} : {2}{1}[-]", Localization::Get("COST"), t.nCost,
                                tag(static_cast<float>(t.nCost), static_cast<float>(b.nCost))));
}

void TeamVSMode::OnClickBaseHero() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Hands over the address of this component's own copy, whose contents change with the next
  // SetBaseHeroInfo or a finished exchange.
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowTeamPanelMode(&m_baseHeroInfo, m_objTeamPanel.Get(), false);
}

void TeamVSMode::OnClickTargetHero() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_hasTarget)
    LobbyHooks::Current().neighbours.HeroCellScreens().ShowTeamPanelMode(&m_targetHeroInfo, m_objTeamPanel.Get(),
                                                                         false);
}

void TeamVSMode::OnClickSkillChange() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Sends nothing yet: the popup gets the name of DoSkillChange, which makes the request.
  if (m_isSkillChangeMode) PopupUI::Instance().ShowSkillChangePopup(&gameObject(), "DoSkillChange", "");
}

void TeamVSMode::DoSkillChange() {
  // Tested again because SetBaseHeroInfo can clear both flags between the opening of the popup and
  // its answer.
  if (!m_isSkillChangeMode || !m_hasTarget) return;
  // The target's id goes first and the base's second.
  CWWWConnect::Instance().Connect(net::team::SkillChangeText(m_targetHeroInfo.nId, m_baseHeroInfo.nId), &gameObject(),
                                  "SuccessChange", "");
}

// The answer's text is not read; CompleteTween takes the new state from the player's hero list.
// The button is hidden at once so the exchange cannot be started again from it during the pause.
void TeamVSMode::SuccessChange(const std::string&) {
  i_objSkillChangeDim->SetActive(true);
  i_objSkillChangeButton->SetActive(false);
  // The two skill panels trade places over a second; the routine then settles the screen.
  i_objBaseSkill->transform().SetLocalPosition(kTargetSkillAt);
  i_objTargetSkill->transform().SetLocalPosition(kBaseSkillAt);
  StartRoutine("CompleteTween");
}

Routine TeamVSMode::CompleteTween() {
  // Holds the swapped view for 1.5 seconds before the panels return to their own places.
  co_await WaitSeconds(1.5f);
  i_objSkillChangeDim->SetActive(false);
  i_objBaseSkill->transform().SetLocalPosition(kBaseSkillAt);
  i_objTargetSkill->transform().SetLocalPosition(kTargetSkillAt);
  // The team panel may be gone after the pause, so it is looked up again through the reference and
  // the calls on it are skipped when it is null.
  GameObject* panelObject = m_objTeamPanel.Get();
  if (auto* panel = panelObject ? panelObject->GetComponent<TeamPanel>() : nullptr) {
    panel->CloseVSMode();
    panel->ShowInven(false);
  }
  const auto& heroes = CUserData::Instance().userInfoData.heroList;
  // The copies still hold the skills from before the exchange. A hero no longer in the list keeps
  // its old copy.
  if (const MyHeroInfo* b = heroes.Find(m_baseHeroInfo.nId))
    m_baseHeroInfo = CGameManager::Instance().GenerateHeroInfoData(*b);
  if (const MyHeroInfo* t = heroes.Find(m_targetHeroInfo.nId))
    m_targetHeroInfo = CGameManager::Instance().GenerateHeroInfoData(*t);
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowTeamPanelMode(&m_baseHeroInfo, panelObject, false);
}
