// The "user_data" reader's possession sections: option cards, items, weapons, groups,
// bosses, heroes, skins and mileage; the current teams, the team slots and the booster; the
// stage walks and clear list; the collection marks and version cuts.
#include <algorithm>
#include <iterator>

#include "data/player/CUserDataReaderSections.h"

namespace user_data_reader {

namespace {

// Normal and bonus stages are the ones the progress walks and chapter pieces count.
bool NormalOrBonus(const StageInfo& s) { return s.nStageType == StageType::NORMAL || s.nStageType == StageType::BONUS; }

// Where each "teamList" entry goes: its team array, that array's length, and the slots the
// entry's "INDEX_1".. fill. A fresh entry makes the array anew; the others (the second and
// third thirds of the sky-arena team, the second and third fifths of the defence-war team)
// fill their slots of the array the first entry made, growing it to its length if short.
struct TeamSlots {
  // The "TEAM_ID" that selects this row. Ids have gaps, so Team() searches for the row instead of
  // using the id as an index.
  int id;
  std::vector<int> UserInfo::*team;
  // size is the length of the whole array, while first and count mark the part one entry fills. Id
  // 20 has 9, 3, 3: its "INDEX_1" to "INDEX_3" land in slots 3 to 5 of nine.
  std::size_t size, first, count;
  // A fresh entry zeroes the whole array, so in "teamList" it has to come before the entries that
  // share its array: 19 before 20 and 21, and 201 before 202 and 203. Arriving later, it would
  // wipe the slots they filled.
  bool fresh;
};
constexpr TeamSlots kTeamSlots[] = {
    {1, &UserInfo::nHeroTeamList_1, 4, 0, 4, true},          {2, &UserInfo::nHeroTeamList_2, 4, 0, 4, true},
    {3, &UserInfo::nHeroTeamList_3, 4, 0, 4, true},          {4, &UserInfo::nHeroTeamList_4, 4, 0, 4, true},
    {5, &UserInfo::nHeroTeamList_5, 4, 0, 4, true},          {6, &UserInfo::nHeroArenaTeamList, 6, 0, 6, true},
    {7, &UserInfo::nHeroGuildWarTeamList, 5, 0, 5, true},    {8, &UserInfo::nHeroInfinityTeamList, 5, 0, 5, true},
    {9, &UserInfo::nHeroPVPTeamList, 5, 0, 5, true},         {10, &UserInfo::nHeroPVPTeamList_2, 5, 0, 5, true},
    {11, &UserInfo::nHeroPVPTeamList_3, 5, 0, 5, true},      {12, &UserInfo::nHeroArenaTeamList_2, 6, 0, 6, true},
    {13, &UserInfo::nHeroArenaTeamList_3, 6, 0, 6, true},    {14, &UserInfo::nHeroGuildWarTeamList_2, 5, 0, 5, true},
    {15, &UserInfo::nHeroGuildWarTeamList_3, 5, 0, 5, true}, {16, &UserInfo::nHeroSancTeamList, 5, 0, 5, true},
    {17, &UserInfo::nHeroSancTeamList_2, 5, 0, 5, true},     {18, &UserInfo::nHeroSancTeamList_3, 5, 0, 5, true},
    {19, &UserInfo::nHeroSkyArenaTeamList, 9, 0, 3, true},   {20, &UserInfo::nHeroSkyArenaTeamList, 9, 3, 3, false},
    {21, &UserInfo::nHeroSkyArenaTeamList, 9, 6, 3, false},  {201, &UserInfo::nHeroAWarTeamList, 15, 0, 5, true},
    {202, &UserInfo::nHeroAWarTeamList, 15, 5, 5, false},    {203, &UserInfo::nHeroAWarTeamList, 15, 10, 5, false},
};

}  // namespace

// 4. Option cards, items, weapons, groups, bosses, heroes, skins and mileage.
void Reader::Possessions() {
  UserInfo& u = I();
  if (Present("optionList") && V("optionList").is_array()) {
    for (const json& e : V("optionList")) Options().Set(IntOf(e, "OPTION_ID"), IntOf(e, "OPTION_CNT"));
  }
  if (Present("deleteOptionList")) {
    for (const json& id : ArrayOf(ud_, "deleteOptionList")) Options().Remove(Int(id));
  }
  if (Present("itemList") && V("itemList").is_array()) {
    for (const json& e : V("itemList")) Items().Set(TextOf(e, "ITEM_ID"), IntOf(e, "ITEM_CNT"));
  }
  if (Present("weaponList") && V("weaponList").is_array()) {
    for (const json& e : V("weaponList")) {
      UniqueWeapon w;
      w.nId = IntOf(e, "WEAPON_ID");
      w.nHeroId = IntOf(e, "HERO");
      w.nLevel = IntOf(e, "LEVEL");
      w.nMainType = IntOf(e, "MAIN_TYPE");
      w.nMainStat = IntOf(e, "MAIN_VALUE");
      w.nSubType = IntOf(e, "SUB_TYPE");
      w.fSubStat = Float(Sub(e, "SUB_VALUE"));
      w.isView = Flag(Sub(e, "IS_VIEW"));
      Weapons().Set(w.nId, w);
    }
  }
  if (Present("newbieList") && V("newbieList").is_array()) {
    for (const json& e : V("newbieList")) u.groupList.push_back(IntOf(e, "BOOSTER_TYPE"));
  }
  if (Present("bossList") && V("bossList").is_array()) {
    for (const json& e : V("bossList")) u.bossList.push_back(IntOf(e, "STAGE_ID"));
  }
  // This list sits at the root of the answer, not inside the user data like its neighbours.
  if (Has(root_, "del_weapons")) {
    for (const json& id : ArrayOf(root_, "del_weapons")) Weapons().Remove(Int(id));
  }
  if (Present("weaponHeroesList")) {
    for (const json& id : ArrayOf(ud_, "weaponHeroesList")) {
      const int heroId = Int(id);
      // A hero already in the list keeps its stored value; only a missing one is added, with 1.
      if (!u.weaponHeroList.Contains(heroId)) u.weaponHeroList.Add(heroId, 1);
    }
  }
  if (Present("invenList")) {
    for (const json& e : ArrayOf(ud_, "invenList")) Hero(e);
  }
  if (Present("imageList") && V("imageList").is_array()) {
    for (const json& e : V("imageList")) {
      // Hero 120 with image 3 gives the key "120_3". Skins the table does not know are dropped.
      std::string key = std::to_string(IntOf(e, "HERO")) + "_" + std::to_string(IntOf(e, "IMAGE"));
      if (tables_.dicHeroSkinData.Contains(key)) st_.skinsGot.push_back(std::move(key));
    }
  }
  if (Present("mileage_hero")) {
    const json& list = ArrayOf(ud_, "mileage_hero");
    // The list replaces all mileage: the reset is flagged, amounts already waiting to be written
    // are cleared, and only then do the listed heroes receive theirs. Clearing after the loop
    // would erase the new amounts.
    st_.mileageReset = true;
    for (auto& [id, w] : st_.heroes) w.nMileage.reset();
    for (const json& e : list) {
      const int id = IntOf(e, "hero_no");
      // Checked before st_.heroes[id], because the index operator would create a pending write for
      // a hero that has no table row.
      if (!HeroRow(id)) continue;
      HeroWrite& w = st_.heroes[id];
      w.nMileage = IntOf(e, "blessing_powder");
      w.nProductId = IntOf(e, "product_id");
    }
  }
  if (Present("deleteList")) {
    for (const json& id : ArrayOf(ud_, "deleteList")) Heroes().Remove(Int(id));
  }
}

// Updates a held hero, creating it on first sight. "INVEN_ID" names the held copy and "ITEM_ID"
// the base hero. The base id and the training flag are set only on creation, so an update leaves
// them alone.
void Reader::Hero(const json& e) {
  const int id = IntOf(e, "INVEN_ID");
  MyHeroInfo* hero = Heroes().Find(id);
  if (!hero) {
    MyHeroInfo fresh;
    fresh.nId = id;
    fresh.nHeroId = IntOf(e, "ITEM_ID");
    fresh.isTraining = false;
    // The pointer must aim at the stored hero, not at the local one, or the writes below would be
    // lost when this block ends.
    hero = &Heroes().Set(id, fresh);
  }
  hero->nExp = IntOf(e, "EXP");
  hero->nFusionCount = IntOf(e, "FUSION_COUNT");
  hero->nSkinCount = IntOf(e, "SKIN");
  // The image type falls back to 1 on every update; "IMAGE" replaces it further down if the entry
  // has one.
  hero->nType = 1;
  hero->nActiveSkillLevel = IntOf(e, "ACTIVE_SKILL");
  hero->nLeaderSkillLevel = IntOf(e, "LEADER_SKILL");
  hero->nOption1 = IntOf(e, "OP_1");
  hero->nOption2 = IntOf(e, "OP_2");
  hero->nOption3 = IntOf(e, "OP_3");
  hero->nOption4 = IntOf(e, "OP_4");
  hero->isLock = Flag(Sub(e, "ITEM_LOCK"));
  if (Has(e, "IMAGE")) hero->nType = IntOf(e, "IMAGE");
  // "HERO_ETC_1" stands for all three sub stats: without it they keep their old values together.
  if (Has(e, "HERO_ETC_1")) {
    hero->nSubStat1 = IntOf(e, "HERO_ETC_1");
    hero->strSubStat2 = TextOf(e, "HERO_ETC_2");
    hero->nSubStat3 = IntOf(e, "HERO_ETC_3");
  }
}

// 5. Current teams and team slots.
void Reader::Teams() {
  UserInfo& u = I();
  if (Present("CURRENT_TEAM")) u.nCurrentTeam = std::clamp(Int(V("CURRENT_TEAM")), 1, 5);
  if (Present("CURRENT_TEAM_LIST")) {
    const json& c = ObjectOf(ud_, "CURRENT_TEAM_LIST");
    // Applied after "CURRENT_TEAM", so "BASE_TEAM" wins when both are sent. The limits are the ids
    // of the base teams in kTeamSlots: 7 becomes 5 and 0 becomes 1.
    if (Has(c, "BASE_TEAM")) u.nCurrentTeam = std::clamp(IntOf(c, "BASE_TEAM"), 1, 5);
    if (Has(c, "BATTLE_TEAM")) u.nCurrentPVPTeam = std::clamp(IntOf(c, "BATTLE_TEAM"), 9, 11);
    if (Has(c, "ARENA_TEAM")) u.nCurrentArenaTeam = std::clamp(IntOf(c, "ARENA_TEAM"), 6, 13);
    if (Has(c, "GBATTLE_TEAM")) u.nCurrentGuildWarTeam = std::clamp(IntOf(c, "GBATTLE_TEAM"), 7, 15);
    if (Has(c, "SANC_TEAM")) u.nCurrentSancTeam = std::clamp(IntOf(c, "SANC_TEAM"), 16, 18);
  }
  if (Present("teamList")) {
    for (const json& e : ArrayOf(ud_, "teamList")) Team(e);
  }
  if (Present("trainingBooster") && V("trainingBooster").is_object()) {
    const json& b = V("trainingBooster");
    // A new object is built and swapped in whole, so code still holding the previous booster keeps
    // its old, consistent times.
    auto booster = std::make_shared<TrainingBooster>();
    booster->nBoosterType = IntOf(b, "BOOSTER_TYPE");
    booster->nStartTime = TimeOf(LongOf(b, "STIME"), "STIME");
    booster->nEndTime = TimeOf(LongOf(b, "ETIME"), "ETIME");
    u.trainingBooster = std::move(booster);
  }
}

// Writes up to count heroes from slot first on, stopping at the end of the array. Keys count from
// 1 and slots from 0: for id 203, which starts at slot 10, "INDEX_5" fills slot 14.
void Reader::FillSlots(std::vector<int>& team, std::size_t first, std::size_t count, const json& e) {
  for (std::size_t n = 0; n < count && first + n < team.size(); ++n) {
    const std::string key = "INDEX_" + std::to_string(n + 1);
    team[first + n] = ExistingHero(IntOf(e, key.c_str()));
  }
}

void Reader::Team(const json& e) {
  const int id = IntOf(e, "TEAM_ID");
  const auto* row = std::find_if(std::begin(kTeamSlots), std::end(kTeamSlots),
                                 [id](const TeamSlots& t) { return t.id == id; });
  if (row == std::end(kTeamSlots)) return;  // a team this client does not keep
  std::vector<int>& team = I().*(row->team);
  if (row->fresh) {
    team.assign(row->size, 0);
  } else if (team.size() < row->size) {
    // Growing keeps the slots already filled and adds zeros behind them, so the parts of a shared
    // team do not erase each other.
    team.resize(row->size, 0);
  }
  FillSlots(team, row->first, row->count, e);
}

// Stage progress walks and the clear list.
int Reader::WalkStages(StageLevel level, int n, bool skipChapter100) {
  std::optional<int> current;
  for (const auto& [id, row] : tables_.dicStageData) {
    if (row->nStageLevel != level || !NormalOrBonus(*row)) continue;
    if (row->nId <= n) {
      st_.stages[row->nId].isClear = true;
    } else {
      st_.stages[row->nId].isClear = false;
      // Chapter 100 is only barred from becoming the current stage when the caller asks for it;
      // its stages still get their clear marks above.
      if (!current && !(skipChapter100 && row->nChapterId == 100)) current = row->nId;
    }
  }
  // With no later stage in the table, the id is computed from n: 3045 loses its last three digits
  // to give 3000, and adding 1011 gives 4011.
  return current ? *current : n - (n % 1000) + 1011;
}

// The walks run before the clear list because they write a clear mark for every stage they cover.
// A listed stage beyond the progress id therefore ends up clear.
void Reader::StageProgress() {
  if (Present("NORMAL_STAGE")) st_.currentNormal = WalkStages(StageLevel::NORMAL, Int(V("NORMAL_STAGE")), true);
  if (Present("HARD_STAGE")) st_.currentHard = WalkStages(StageLevel::HARD, Int(V("HARD_STAGE")), false);
  if (Present("HELL_STAGE")) st_.currentHell = WalkStages(StageLevel::HELL, Int(V("HELL_STAGE")), false);
  if (Present("clearList")) {
    for (const json& e : ArrayOf(ud_, "clearList")) {
      const int id = IntOf(e, "STAGE_ID");
      auto* row = tables_.dicStageData.Find(id);
      // A listed stage missing from the table is skipped, while a missing first stage of a
      // chapter, further down, is an error.
      if (!row) continue;
      StageWrite& w = st_.stages[id];
      w.isClear = true;
      w.nStar = IntOf(e, "STAR");
      const int cnt = IntOf(e, "CNT");
      // A count of 3 writes no piece value, neither for the stage nor for its chapter.
      if (cnt != 3) {
        w.nPiece = cnt;
        if (NormalOrBonus(**row)) {
          // The chapter's count is kept on its first stage, whose id is the chapter id times 10
          // plus 1: chapter 12 uses stage 121. If several stages of a chapter are listed, the last
          // count written stays.
          const int first = (*row)->nChapterId * 10 + 1;
          if (!tables_.dicStageData.Contains(first)) Fail("chapter stage " + std::to_string(first) + " is missing");
          st_.stages[first].nPiece = cnt;
        }
      }
    }
    // Set whenever the list is present, even if it is empty.
    I().isClearList = true;
  }
}

// 6. Collection marks and the version cuts of the hero and potential tables.
void Reader::Collection() {
  if (Present("collectionHeroList") && V("collectionHeroList").is_array()) {
    for (const json& e : V("collectionHeroList")) {
      const int id = IntOf(e, "ITEM_ID");
      if (!HeroRow(id)) continue;
      HeroWrite& w = st_.heroes[id];
      w.nGetStatus = IntOf(e, "NEW");
      w.nFusionStatus = IntOf(e, "FUSION");
    }
  }
  if (Present("HERO_VERSION")) {
    const int v = Int(V("HERO_VERSION"));
    st_.heroVersion = v;
    for (const auto& [id, row] : tables_.dicHeroDesc) {
      // Only heroes newer than the version are touched: at version 12 a row of version 13 leaves
      // the collection, while a row of 12 keeps whatever mark it has. Nothing is switched back on
      // here.
      if (row->nVersion > v) st_.heroes[id].isCollection = false;
    }
  }
  if (Present("HERO_PVERSION")) {
    const int v = Int(V("HERO_PVERSION"));
    // The cut can only go down: with 8 already waiting, a 10 leaves it at 8 and a 6 lowers it. The
    // first value is taken as it comes.
    st_.potentialCut = st_.potentialCut ? std::min(*st_.potentialCut, v) : v;
  }
}

}  // namespace user_data_reader
