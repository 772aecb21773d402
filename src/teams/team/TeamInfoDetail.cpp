#include "teams/team/TeamInfoDetail.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/LeaderSkillInfo.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

TeamInfoDetail* TeamInfoDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("TeamInfoDetail", &parent);
  auto* c = root->AddComponent<TeamInfoDetail>();
  c->i_labelTeamPower = layerui::MakeLabel("Power", root, {0, 220, 0}, 400, 34, 28, 5);
  c->i_labelLeaderBuffTitle = layerui::MakeLabel("LeaderTitle", root, {0, 170, 0}, 500, 30, 24, 5);
  c->i_labelLeaderBuffDesc = layerui::MakeLabel("LeaderDesc", root, {0, 130, 0}, 500, 40, 18, 5);
  c->i_labelLOptionTitle = layerui::MakeLabel("LTitle", root, {-220, -80, 0}, 160, 360, 16, 5);
  c->i_labelLOptionData = layerui::MakeLabel("LData", root, {-80, -80, 0}, 120, 360, 16, 5);
  c->i_labelROptionTitle = layerui::MakeLabel("RTitle", root, {80, -80, 0}, 160, 360, 16, 5);
  c->i_labelROptionData = layerui::MakeLabel("RData", root, {220, -80, 0}, 120, 360, 16, 5);
  return c;
}

void TeamInfoDetail::ShowTeamInfo() {
  const std::vector<int> team = CUtils::GetCurrentTeam();
  std::vector<HeroInfo> heroes;
  for (std::size_t p = 0; p < team.size() && p < 4; ++p)
    if (const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(team[p]))
      heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(*mine));
  int power = 0;
  for (const HeroInfo& h : heroes) power += CUtils::GetHeroPower(h);
  i_labelTeamPower->SetText(Format("{0:N0}", power));
  // A team without a hero has no leader to describe.
  if (heroes.empty()) {
    i_labelLeaderBuffTitle->SetText("");
    i_labelLeaderBuffDesc->SetText("");
  } else {
    const HeroInfo& leader = heroes.front();
    const int id = leader.leaderSkillInfo ? leader.leaderSkillInfo->nSkillId : 0;
    i_labelLeaderBuffTitle->SetText(Localization::Get(Format("HERO_LBUFF_NAME_{0}", id)));
    i_labelLeaderBuffDesc->SetText(CUtils::GetHeroLBuffDesc(leader.leaderSkillInfo.get(), leader.nLeaderSkillLevel));
  }
  std::string titles[2], values[2];
  for (int k = 1; k <= kOptions; ++k) {
    const int column = k <= 10 ? 0 : 1;
    titles[column] += Format("{0}\n", Localization::Get(Format("HERO_OPTION_{0}", k)));
    const int total = optionTotals[static_cast<std::size_t>(k - 1)];
    values[column] += Format(total != 0 ? "[FFFF00]+{0:F1}%[-]\n" : "[FFFFFF50]+{0:F1}%[-]\n",
                             static_cast<float>(total) * 0.1f);
  }
  i_labelLOptionTitle->SetText(titles[0]);
  i_labelLOptionData->SetText(values[0]);
  i_labelROptionTitle->SetText(titles[1]);
  i_labelROptionData->SetText(values[1]);
}

void TeamInfoDetail::Update() {
  if (PopupUI::IsCollisionEnabled() && !CUserData::Instance().userInfoData.isTutorial && input::Input::GetBackKeyDown())
    PopupUI::Instance().OnPressOk();
}
