/*
 * Fills the popup page that sums up the current team. Awake builds the labels; ShowTeamInfo then
 * reads the team, generates each hero's values, writes power and leader skill, stores the gathered
 * totals in optionTotals and has ShowOptionTotals draw them. GatherOptionTotals touches no label:
 * it separates what the cards add from the heroes' own values and returns whole tenths of a
 * percent, which the drawing step turns back into percent text.
 */
#include "teams/team/TeamInfoDetail.h"

#include <algorithm>
#include <string>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/MyHeroInfo.h"
#include "data/rules/CUtils.h"
#include "data/tables/LeaderSkillInfo.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroCardStats.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The option numbers (1-based) of the gathered totals.
enum Option {
  ATTACK = 1,
  HP,
  DEFENCE,
  CRITICAL_CHANCE,
  CRITICAL_DAMAGE,
  ATTACK_SPEED,
  ATTACK_RANGE,
  EVASION,
  DAMAGE_REDUCTION,
  MOVE_SPEED,
  SKILL_COOL_TIME,
  SKILL_MANA,
  // Takes the value 13. The numbers 14 to 17 have no names and are reached as VS_WATER + e, so
  // TEAM_COST is set to 18 explicitly to leave room for them.
  VS_WATER,  // then nature, fire, light and dark: the stat sheet's element rows in order
  TEAM_COST = 18,
  GOLD_GAIN,
  ALL_STATS,
};

// A share (0.05 is five per cent) in tenths of a percent, cut toward zero.
int Tenths(float share) { return static_cast<int>(share * 1000.0f); }
// Gives 0 when there is no own value to divide by. Gaining 30 on an own 600 gives 0.05, which
// Tenths turns into 50, shown as 5.0%.
float Share(int gained, int own) { return own > 0 ? static_cast<float>(gained) / static_cast<float>(own) : 0.0f; }

}  // namespace

void TeamInfoDetail::Bind(ClassBinder<TeamInfoDetail>& b) {
  // The OK button sends its message by name, so the string here must stay equal to the one passed
  // to send in Awake.
  b.Method("ShowTeamInfo", &TeamInfoDetail::ShowTeamInfo);
  b.Method("OnClickOk", &TeamInfoDetail::OnClickOk);
}

TeamInfoDetail* TeamInfoDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("TeamInfoDetail", &parent);
  return root->AddComponent<TeamInfoDetail>();
}

void TeamInfoDetail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::TEAM_INFO,
                        PopupUI::PageBuilder<TeamInfoDetail>(PopupUI::PopupMenu::TEAM_INFO));
}

void TeamInfoDetail::Awake() {
  GameObject* page = &gameObject();
  layerui::MakeSprite("Window", page, {0, 0, 0}, 640, 780, "team_info_window", Color{0.16f, 0.18f, 0.25f, 1}, 1);
  layerui::MakeLabel("Title", page, {0, 345, 0}, 560, 40, 30, 3)->SetText(Localization::Get("TEAM_INFO_TITLE"));
  const Color caption = Color::FromBytes(0xa8, 0xb4, 0xc8);
  layerui::MakeLabel("PowerCaption", page, {-110, 285, 0}, 120, 34, 20, 3, caption)
      ->SetText(Localization::Get("POWER"));
  i_labelTeamPower = layerui::MakeLabel("Power", page, {70, 285, 0}, 240, 34, 28, 3,
                                        Color::FromBytes(0xff, 0xe0, 0x60));
  i_labelLeaderBuffTitle = layerui::MakeLabel("LeaderTitle", page, {0, 232, 0}, 560, 30, 24, 3);
  i_labelLeaderBuffDesc = layerui::MakeLabel("LeaderDesc", page, {0, 186, 0}, 580, 48, 18, 3, caption);
  i_labelLeaderBuffDesc->SetAlignment(TextAlign::Center);
  // Two columns of ten lines: the option's name on the left of its total.
  auto column = [page](const char* name, float x, int w, TextAlign align) {
    // All four labels share the same y, height, font size and line spacing; that keeps each total
    // level with its title.
    Label* l = layerui::MakeLabel(name, page, {x, -25, 0}, w, 330, 20, 3);
    l->SetAlignment(align);
    l->SetSpacingY(11);
    return l;
  };
  i_labelLOptionTitle = column("LOptionTitle", -197, 186, TextAlign::Left);
  i_labelLOptionData = column("LOptionData", -55, 82, TextAlign::Right);
  i_labelROptionTitle = column("ROptionTitle", 109, 186, TextAlign::Left);
  i_labelROptionData = column("ROptionData", 251, 82, TextAlign::Right);
  const auto send = layerui::MessageSender(*page);
  layerui::MakeButton("Ok", page, {0, -318, 0}, 220, 64, Localization::Get("BUTTON_OK"), send("OnClickOk"), nullptr, 4);
}

TeamInfoDetail::OptionTotals TeamInfoDetail::GatherOptionTotals(const std::vector<const MyHeroInfo*>& heroes) {
  CGameManager& gm = CGameManager::Instance();
  // One slot more than there are options, so option numbers index it directly and slot 0 stays
  // unused.
  std::array<float, kOptions + 1> sums{};  // by option number
  int ownAttack = 0, ownHP = 0, ownDefence = 0, ownCost = 0;
  int gainedAttack = 0, gainedHP = 0, gainedDefence = 0, costOff = 0;
  for (const MyHeroInfo* mine : heroes) {
    if (!mine) continue;
    const HeroInfo h = gm.GenerateHeroInfoData(*mine);
    // The same hero without its cards: what the cards take off its cost.
    MyHeroInfo bare = *mine;
    bare.nOption1 = bare.nOption2 = bare.nOption3 = bare.nOption4 = 0;
    const HeroInfo plain = gm.GenerateHeroInfoData(bare);
    // The generated values include the card bonus, so it is taken off to get the own part: attack
    // 660 with a bonus of 60 adds 600 here and 60 to gainedAttack.
    ownAttack += h.nAttack - h.nAttackBonus;
    ownHP += h.nHP - h.nHPBonus;
    ownDefence += h.nDefense - h.nDefenseBonus;
    gainedAttack += h.nAttackBonus;
    gainedHP += h.nHPBonus;
    gainedDefence += h.nDefenseBonus;
    ownCost += plain.nCost;
    // A cost of 10 without cards and 8 with them adds 2 here and 10 to ownCost, a share of 0.2.
    costOff += plain.nCost - h.nCost;
    // The card effects the hero card's stat sheet folds, from the cards alone.
    heroes::HeroCardStats cards;
    // Starts at 0 for each hero, as it is added to the gold gain once per hero after the option
    // loop.
    float coin = 0.0f;
    for (int option : {h.nOption1, h.nOption2, h.nOption3, h.nOption4}) {
      cards.SetOptionBuff(h, option);
      CUtils::SetOptionBuff(*mine, option, coin);
    }
    sums[CRITICAL_CHANCE] += cards.m_fCriticalFactor;
    // A newly made HeroCardStats supplies the starting critical power; subtracting it leaves only
    // what the cards added.
    sums[CRITICAL_DAMAGE] += cards.m_fCriticalPower - heroes::HeroCardStats().m_fCriticalPower;
    // Here 1 means unchanged and a smaller factor is the gain: 0.9 counts as 0.1, or 10%. Cool
    // time and mana below work the same way, whereas move speed and the element powers gain above
    // 1.
    sums[ATTACK_SPEED] += 1.0f - cards.m_fAttackSpeedBonus;
    // The bonus is a distance, so it is divided by the hero's own range to become a share; a hero
    // with no range is left out to avoid dividing by zero.
    if (h.fAttackDistance > 0.0f) sums[ATTACK_RANGE] += cards.m_fAttackDistanceBonus / h.fAttackDistance;
    sums[EVASION] += cards.m_fAvoidFactor;
    sums[DAMAGE_REDUCTION] += cards.m_fDefenceFactor;
    sums[MOVE_SPEED] += cards.m_fMoveSpeedBonus - 1.0f;
    sums[SKILL_COOL_TIME] += 1.0f - cards.m_fSkillMaxCoolTimeBonus;
    sums[SKILL_MANA] += 1.0f - cards.m_fSkillManaCostFactor;
    for (std::size_t e = 0; e < cards.m_fPropertyPowerFactor.size(); ++e)
      sums[VS_WATER + e] += cards.m_fPropertyPowerFactor[e] - 1.0f;
    sums[GOLD_GAIN] += coin;
  }
  // These shares are taken once over the whole team, not summed per hero: own attacks of 500 and
  // 1500 with 100 gained on the first give 100 / 2000, or 5%, not 20%.
  sums[ATTACK] = Share(gainedAttack, ownAttack);
  sums[HP] = Share(gainedHP, ownHP);
  sums[DEFENCE] = Share(gainedDefence, ownDefence);
  sums[TEAM_COST] = Share(costOff, ownCost);
  // Must follow the three shares it reads. Shares of 0.05, 0.08 and 0.03 give 0.03, and one stat
  // without a gain makes the result 0.
  sums[ALL_STATS] = std::max(0.0f, std::min({sums[ATTACK], sums[HP], sums[DEFENCE]}));
  OptionTotals totals{};
  for (int k = 1; k <= kOptions; ++k)
    totals[static_cast<std::size_t>(k - 1)] = Tenths(sums[static_cast<std::size_t>(k)]);
  return totals;
}

void TeamInfoDetail::ShowTeamInfo() {
  const std::vector<int> team = CUtils::GetCurrentTeam();
  std::vector<const MyHeroInfo*> mine;
  std::vector<HeroInfo> heroes;
  for (std::size_t p = 0; p < team.size() && p < 4; ++p)
    if (const MyHeroInfo* hero = CUserData::Instance().userInfoData.heroList.Find(team[p])) {
      // These pointers lead into the player's hero list and are used only within this call.
      mine.push_back(hero);
      heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(*hero));
    }
  int power = 0;
  for (const HeroInfo& h : heroes) power += CUtils::GetHeroPower(h);
  i_labelTeamPower->SetText(Format("{0:N0}", power));
  // A team without a hero has no leader to describe.
  if (heroes.empty()) {
    i_labelLeaderBuffTitle->SetText("");
    i_labelLeaderBuffDesc->SetText("");
  } else {
    // The first hero found leads, so if slot 0 yields no hero, the next slot that does supplies
    // the leader.
    const HeroInfo& leader = heroes.front();
    // A leader without a skill gets id 0, so its title is looked up as HERO_LBUFF_NAME_0.
    const int id = leader.leaderSkillInfo ? leader.leaderSkillInfo->nSkillId : 0;
    i_labelLeaderBuffTitle->SetText(Localization::Get(Format("HERO_LBUFF_NAME_{0}", id)));
    i_labelLeaderBuffDesc->SetText(CUtils::GetHeroLBuffDesc(leader.leaderSkillInfo.get(), leader.nLeaderSkillLevel));
  }
  optionTotals = GatherOptionTotals(mine);
  ShowOptionTotals();
}

void TeamInfoDetail::ShowOptionTotals() {
  std::string titles[2], values[2];
  for (int k = 1; k <= kOptions; ++k) {
    const int column = k <= 10 ? 0 : 1;
    titles[column] += Format("{0}\n", Localization::Get(Format("HERO_OPTION_{0}", k)));
    const int total = optionTotals[static_cast<std::size_t>(k - 1)];
    // Each option adds exactly one line to both strings, zero totals included, so names and values
    // stay paired. A total of 57 is printed as +5.7%; a zero gets the fainter colour.
    values[column] += Format(total != 0 ? "[FFFF00]+{0:F1}%[-]\n" : "[FFFFFF50]+{0:F1}%[-]\n",
                             static_cast<float>(total) * 0.1f);
  }
  i_labelLOptionTitle->SetText(titles[0]);
  i_labelLOptionData->SetText(values[0]);
  i_labelROptionTitle->SetText(titles[1]);
  i_labelROptionData->SetText(values[1]);
}

void TeamInfoDetail::OnClickOk() { PopupUI::Instance().OnPressOk(); }

void TeamInfoDetail::Update() {
  // The back key acts like the OK button, but not during the tutorial or while the popup's
  // collision is off.
  if (PopupUI::IsCollisionEnabled() && !CUserData::Instance().userInfoData.isTutorial && input::Input::GetBackKeyDown())
    PopupUI::Instance().OnPressOk();
}
