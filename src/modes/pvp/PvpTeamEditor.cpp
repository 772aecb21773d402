/*
 * Builds the rule sets that let one shared team editor serve two PvP modes, and opens that editor.
 * Both policies start from a common base, then add where the teams live, how the current one is
 * read and set, and where changes are stored. Open finds an existing editor by its policy's name,
 * so the two modes' names must stay different.
 */
#include "modes/pvp/PvpTeamEditor.h"

#include <utility>

#include "data/player/CUserData.h"
#include "data/rules/SortingExtension.h"
#include "engine/objects/GameObject.h"
#include "modes/ladder/LadderTeamEditor.h"

namespace modes {

namespace {

LadderPolicy Common(std::string name) {
  LadderPolicy p;
  p.name = std::move(name);
  p.teamIds = {PvpTeamEditor::kTeamIds[0], PvpTeamEditor::kTeamIds[1], PvpTeamEditor::kTeamIds[2]};
  p.slots = 5;
  // A function, not a number: the cap is read from the account at each call, so it follows a
  // change made after the policy was built.
  p.costCap = [] { return CUserData::Instance().userInfoData.nCost; };
  p.rentals = true;
  p.sortSetting = "PVP_sort";
  p.sortOrderSetting = "PVP_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.filterGroups = 7;
  p.saveOnlyWhenChanged = true;
  p.costAlert = true;
  return p;
}

}  // namespace

LadderPolicy PvpTeamEditor::Policy(std::function<const HeroInfo*(int)> opponentHero) {
  LadderPolicy p = Common(kName);
  // The return type is spelled out because a lambda would otherwise deduce a copy, while edits in
  // place must reach the account's own lists. The index is a position from 0 to 2, not a team id:
  // 1 gives the second list, but 10 would fall to the default and give the third.
  p.teamArray = [](int index) -> std::vector<int>& {
    UserInfo& u = CUserData::Instance().userInfoData;
    switch (index) {
      case 0: return u.nHeroPVPTeamList;
      case 1: return u.nHeroPVPTeamList_2;
      default: return u.nHeroPVPTeamList_3;
    }
  };
  p.currentTeamId = [] { return CUserData::Instance().userInfoData.nCurrentPVPTeam; };
  p.setCurrentTeamId = [](int id) { CUserData::Instance().SetCurrentPVPTeam(id); };
  p.editInPlace = true;
  p.opponentHero = std::move(opponentHero);
  p.cellMethod = "SetButtonPVPMode";
  p.storage = TeamStorage::SERVER;
  p.teamType = "BATTLE";
  p.cardForm = lobby::IHeroCellScreens::ModeForm::PVP;
  p.leaderRule = true;
  p.modeSaveOrder = true;
  return p;
}

LadderPolicy PvpTeamEditor::FMatchPolicy(std::function<std::vector<int>&(int)> teams, std::function<int()> currentTeam,
                                         std::function<void(int)> setCurrentTeam, std::function<void()> store,
                                         std::function<const HeroInfo*(int)> opponentHero) {
  LadderPolicy p = Common(kFMatchName);
  p.teamArray = std::move(teams);
  // The friend match's teams carry no server ids: its pages' numbers stand for them.
  p.teamIds = {1, 2, 3};
  p.currentTeamId = std::move(currentTeam);
  p.setCurrentTeamId = std::move(setCurrentTeam);
  p.editInPlace = true;
  p.cleanDuplicates = false;
  p.opponentHero = std::move(opponentHero);
  p.cellMethod = "SetButtonFMatchMode";
  p.cardForm = lobby::IHeroCellScreens::ModeForm::FMATCH;
  p.storage = TeamStorage::DEVICE;
  p.storeOnDevice = std::move(store);
  return p;
}

LadderTeamEditor* PvpTeamEditor::Open(engine::GameObject& parent, LadderPolicy policy) {
  LadderTeamEditor* editor = nullptr;
  for (engine::GameObject* child : parent.transform().children())
    if (auto* e = child->GetComponent<LadderTeamEditor>(); e && e->policy().name == policy.name) editor = e;
  // The policy is used only when an editor is made. One found by name keeps its first policy and
  // drops this one, so the first callbacks must stay valid as long as that editor lives.
  if (!editor) editor = LadderTeamEditor::Make(parent, std::move(policy));
  editor->gameObject().SetActive(true);
  editor->Open();
  return editor;
}

}  // namespace modes
