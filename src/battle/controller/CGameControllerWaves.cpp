// The enemy waves of a story-type stage: the records from the wave's tokens and the server's
// drop text, the units in the enemy formation, and the wave's potions spread over the enemies.
#include <algorithm>
#include <string_view>

#include "battle/controller/CGameController.h"
#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/random/Random.h"

namespace {

// Accepts plain digits only, so an empty text, a sign or a space fails here before ParseInt sees
// it.
bool IsNumber(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A hero id and a level, "<id>_<level>", with an optional letter before the id.
bool ReadHeroAndLevel(const std::string& idPart, const std::string& levelPart, bool skipLetter, int& id, int& level) {
  std::string_view idText(idPart);
  if (skipLetter) {
    if (idText.empty()) return false;
    // The first character is dropped whatever it is, so "H240" reads as 240. A lone letter leaves
    // an empty text, which the number test then refuses.
    idText.remove_prefix(1);
  }
  // Both parts are checked before either output is written, so a failed read leaves id and level
  // as they were.
  if (!IsNumber(idText) || !IsNumber(levelPart)) return false;
  id = CUtils::ParseInt(idText);
  level = CUtils::ParseInt(levelPart);
  return true;
}

// The drop text of a wave, read with bounds checks; anything malformed is "N".
struct Drop {
  enum Kind { None, Extra, Position } kind = None;
  int k = 0;  // Position: the enemy (from 1) that drops
  int heroId = 0, level = 0;
};

// Three forms are understood: "N" for nothing, "P_H240_12" for an extra enemy 240 at level 12, and
// "2_240_12" for the second enemy of the wave dropping as hero 240 at level 12.
Drop ReadDrop(const std::string& text, int tokenCount, int nWave) {
  Drop d;
  if (text.empty() || text[0] == 'N') return d;
  auto fault = [&]() {
    engine::log::Warning("battle", "wave " + std::to_string(nWave + 1) + " drop text '" +
                                       (text.size() > 40 ? text.substr(0, 40) + "..." : text) +
                                       "' is malformed; no drop");
    // A fresh Drop is returned because d may already hold a position or hero from the part that
    // did parse.
    return Drop{};
  };
  const std::vector<std::string> parts = tavrik::CommonExtension::Split(text, '_');
  if (text[0] == 'P') {
    if (parts.size() < 3 || parts[0] != "P") return fault();
    if (!ReadHeroAndLevel(parts[1], parts[2], true, d.heroId, d.level)) return fault();
    d.kind = Drop::Extra;
    return d;
  }
  // The position is a single digit followed by an underscore, so only the first nine enemies can
  // be named and "12_240_5" is malformed. The length is tested before the second character is
  // read.
  if (text[0] < '1' || text[0] > '9' || text.size() < 2 || text[1] != '_') return fault();
  d.k = text[0] - '0';
  // With three tokens, position 4 is refused, so an accepted position always matches a token of
  // this wave.
  if (d.k > tokenCount) return fault();
  // Past the position: a hero id, a level and perhaps the reward's parts.
  if (parts.size() < 3 || !ReadHeroAndLevel(parts[1], parts[2], false, d.heroId, d.level)) return fault();
  d.kind = Drop::Position;
  return d;
}

// A token starting with H or G names its hero directly, as in "H240_12", with G for a boss.
// Anything else is looked up as a pattern name.
bool IsFixed(const std::string& token) { return !token.empty() && (token[0] == 'H' || token[0] == 'G'); }

}  // namespace

// Turns the wave's tokens into enemy records in token order. A token that cannot be resolved is
// logged and left out, so the result may be shorter than the token list; an extra drop enemy comes
// last.
std::vector<EnemyHeroInfo> CGameController::BuildEnemyRecords(int nWave, const std::vector<std::string>& tokens,
                                                              const std::string& dropText) {
  const Drop drop = ReadDrop(dropText, static_cast<int>(tokens.size()), nWave);
  const int chapter = m_currentStageInfo ? m_currentStageInfo->nChapterId : 0;
  CGameData& data = CGameManager::Instance().GameData();
  std::vector<EnemyHeroInfo> records;
  auto base = [nWave] {
    EnemyHeroInfo e;
    e.nWave = nWave + 1;
    return e;
  };
  auto fromToken = [&](const std::string& token, EnemyHeroInfo& e) {
    const std::vector<std::string> parts = tavrik::CommonExtension::Split(token, '_');
    if (parts.size() < 2 || !ReadHeroAndLevel(parts[0], parts[1], true, e.nHeroId, e.nHeroLevel)) {
      engine::log::Warning("battle", "wave " + std::to_string(nWave + 1) + " token '" + token + "' is malformed");
      return false;
    }
    e.isSkill = true;
    e.isBoss = token[0] == 'G';
    return true;
  };
  auto fromPattern = [&](const std::string& token, EnemyHeroInfo& e) {
    // Patterns are stored per chapter: token "A" in chapter 12 is looked up as "12_A".
    const CGameData::TextList* candidates = data.dicStagePatternData.Find(std::to_string(chapter) + "_" + token);
    if (!candidates || candidates->empty()) {
      engine::log::Warning("battle", "no pattern '" + token + "' in chapter " + std::to_string(chapter));
      return false;
    }
    // The upper bound is the number of candidates, so the index relies on Range leaving that bound
    // out.
    const std::string& pick =
        (*candidates)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates->size())))];
    const std::vector<std::string> parts = tavrik::CommonExtension::Split(pick, '_');
    // Candidates start with the bare id, as in "240_12", so no letter is skipped here, unlike in a
    // fixed token.
    if (parts.size() < 2 || !ReadHeroAndLevel(parts[0], parts[1], false, e.nHeroId, e.nHeroLevel)) {
      engine::log::Warning("battle", "pattern '" + token + "' candidate '" + pick + "' is malformed");
      return false;
    }
    e.isSkill = e.isBoss = token.rfind("BOSS", 0) == 0;
    return true;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    EnemyHeroInfo e = base();
    bool ok = false;
    // The drop position counts tokens from 1, not finished records, so an earlier token that
    // failed does not move the drop to another enemy.
    const bool dropsHere = drop.kind == Drop::Position && static_cast<int>(i) == drop.k - 1;
    if (IsFixed(token)) {
      ok = fromToken(token, e);
      // A fixed token keeps its own hero and is only marked as the dropper.
      e.isDrop = dropsHere;
    } else if (dropsHere) {
      // A pattern token at the drop position is replaced by the hero from the drop text, without a
      // random pick.
      e.nHeroId = drop.heroId;
      e.nHeroLevel = drop.level;
      e.isSkill = e.isBoss = token.rfind("BOSS", 0) == 0;
      e.isDrop = true;
      ok = true;
    } else {
      ok = fromPattern(token, e);
    }
    if (ok) records.push_back(e);
  }
  if (drop.kind == Drop::Extra) {
    EnemyHeroInfo e = base();
    e.nHeroId = drop.heroId;
    e.nHeroLevel = drop.level;
    e.isSkill = e.isBoss = e.isDrop = true;
    records.push_back(e);
  }
  return records;
}

void CGameController::InitializeEnemyHeros(int nWave) {
  m_nEnemyImmortalityCount = 2;
  m_nEnemyCount = 0;
  CGameManager& gm = CGameManager::Instance();
  const auto& drops = gm.m_currentStageDrops;
  // A wave beyond the drop list counts as "N", so it is fought without a drop.
  const std::string drop = nWave >= 0 && static_cast<std::size_t>(nWave) < drops.size()
                               ? drops[static_cast<std::size_t>(nWave)]
                               : std::string("N");
  static const std::vector<std::string> kNoTokens;
  // The conditional yields a temporary copy, which the const reference keeps alive to the end of
  // the method; tokens below refers into it.
  const auto& patterns = m_currentStageInfo ? m_currentStageInfo->strPatterns : std::vector<std::vector<std::string>>{};
  const bool hasWave = nWave >= 0 && static_cast<std::size_t>(nWave) < patterns.size();
  if (!hasWave) engine::log::Warning("battle", "the stage has no wave " + std::to_string(nWave + 1));
  const std::vector<std::string>& tokens = hasWave ? patterns[static_cast<std::size_t>(nWave)] : kNoTokens;

  const std::vector<EnemyHeroInfo> records = BuildEnemyRecords(nWave, tokens, drop);
  std::vector<UnitType> kinds;
  for (const EnemyHeroInfo& r : records) {
    kinds.push_back(gm.GenerateEnemyHeroInfoData(r).nUnitType);
    // This counts records, while m_nEnemyCount further down counts only units that were really
    // created.
    m_nCurrentWaveEnemyCount += 1;
  }
  // The counter and the current floor must move on before the units are placed, because
  // CalSpawnPosition uses that floor's anchor. With two floors, counters 1, 2 and 3 choose floors
  // 0, 1 and 0.
  m_nCurrentWave += 1;
  if (!m_bMoveDirectionHorizontal && !m_stageFloors.empty())
    m_currentFloor = m_stageFloors[static_cast<std::size_t>(m_nCurrentWave - 1) % m_stageFloors.size()];

  std::vector<int> slots = AssignSlots(kinds);
  m_objEnemyHeros.assign(records.size(), {});
  for (std::size_t i = 0; i < records.size(); ++i) {
    const EnemyHeroInfo& record = records[i];
    // AssignSlots would give kind G slot 0, beside the first melee unit, so it goes to slot 6, as
    // do the three heroes below whatever their kind. Slots already given to the others are not
    // closed up.
    int slot = kinds[i] == UnitType::G ? 6 : slots[i];
    if (record.nHeroId == 12009 || record.nHeroId == 12014 || record.nHeroId == 12015) slot = 6;
    const HeroInfo hero = gm.GenerateEnemyHeroInfoData(record);
    CAIBaseScript* unit = SpawnUnit(kinds[i], hero, true);
    // A record without a unit is no living enemy and does not hold up the wave's end.
    if (!unit) continue;
    unit->m_isSkill = record.isSkill;
    unit->m_isBoss = record.isBoss;
    unit->SetData(hero, static_cast<int>(i), false, false, CalSpawnPosition(slot, false));
    unit->Ready(false, false);
    if (record.isDrop) unit->m_isDrop = true;
    m_nEnemyCount += 1;
    m_objEnemyHeros[i] = engine::Ref<CAIBaseScript>(unit);
  }
  // The potions are shared out over m_objListEnemy, so this has to come after the spawning loop.
  SetStageItem();
}

void CGameController::SetStageItem() {
  // The HP number is drawn first, then the mana number, even when HP potions are blocked.
  const int hpDraw = engine::Random::Range(5, 11);
  // The bonus is added to the draw only when HP potions are allowed; a blocked stage hands out
  // none at all.
  int hpLeft = m_isBlockHPItem ? 0 : hpDraw + m_nBonusHPItem;
  int manaLeft = engine::Random::Range(5, 11);
  const std::size_t n = m_objListEnemy.size();
  std::vector<int> hp(n, 0), mana(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    // The last enemy takes what is left, so the shares add up to the total. With 8 potions, three
    // enemies and draws of 3 and 7, the shares are 3, 5 and 0.
    if (i + 1 == n) {
      hp[i] = hpLeft;
      mana[i] = manaLeft;
    } else {
      // The draw is made even when nothing is left, so the number of random calls does not depend
      // on the earlier results.
      hp[i] = std::min(engine::Random::Range(0, 11), hpLeft);
      mana[i] = std::min(engine::Random::Range(0, 11), manaLeft);
    }
    hpLeft -= hp[i];
    manaLeft -= mana[i];
  }
  // Shuffling keeps the remainder from always landing on the last enemy, and the two separate
  // shuffles keep HP and mana shares independent of each other.
  engine::Random::Shuffle(hp);
  engine::Random::Shuffle(mana);
  for (std::size_t i = 0; i < n; ++i)
    if (CAIBaseScript* unit = m_objListEnemy[i].Get()) unit->SetItemDrop(hp[i], mana[i]);
}
