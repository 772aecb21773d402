// The battle's geometry: the floors of a stage, the formation slots, the entry and standing
// points, and the creation of the player's heroes.
#include <algorithm>

#include "battle/controller/CBattleTemplates.h"
#include "battle/controller/CGameController.h"
#include "battle/controller/CStageFloorScript.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/tween/SceneTween.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The region number of a story stage by its level (1 for a level without regions).
int Region(const StageInfo& stage) {
  // Integer division drops the last three digits of the id, and the harder levels carry an offset:
  // 3012 (NORMAL), 103012 (HARD) and 203012 (HELL) all give region 3.
  switch (stage.nStageLevel) {
    case StageLevel::HELL: return stage.nId / 1000 - 200;
    case StageLevel::HARD: return stage.nId / 1000 - 100;
    case StageLevel::NORMAL: return stage.nId / 1000;
    default: return 1;
  }
}

bool IsMapCodeStage(StageType type) {
  return type == StageType::LOST || type == StageType::EVENT || type == StageType::MEMORY;
}

// The melee and ranged sets must not overlap: AssignSlots counts with two separate tests but hands
// out slots with an else-if, so a kind in both would shift the later groups.
bool CGameControllerStageIsMelee(UnitType t) { return t == UnitType::A || t == UnitType::B || t == UnitType::P; }
bool CGameControllerStageIsRanged(UnitType t) { return t == UnitType::C || t == UnitType::E; }

}  // namespace

// Builds the floor template's name and, through the optional out parameter, the direction of
// travel. The stage's own direction flag holds unless a map-code or trial type overrides it below.
std::string CGameController::FloorName(const StageInfo& stage, bool* horizontal) {
  bool h = stage.isDirectionHorizontal;
  std::string name = "stage_";
  switch (stage.nStageType) {
    case StageType::NORMAL:
    case StageType::BONUS:
      switch (stage.nStageLevel) {
        // HELL and HARD share the "H_" floors: ids 203012 and 103012 both give "stage_H_3", while
        // NORMAL 3012 gives "stage_N_3".
        case StageLevel::HELL: name += "H_" + std::to_string(stage.nId / 1000 - 200); break;
        case StageLevel::HARD: name += "H_" + std::to_string(stage.nId / 1000 - 100); break;
        case StageLevel::NORMAL: name += "N_" + std::to_string(stage.nId / 1000); break;
        default: name += "1"; break;
      }
      break;
    case StageType::INFINITY_: name += "INFINITY"; break;
    case StageType::LOST:
    case StageType::EVENT:
    case StageType::MEMORY:
      // The "V_" prefix marks a vertical map and is cut from the name, so "V_12" gives "stage_12"
      // moving vertically and plain "12" gives the same name moving horizontally.
      if (stage.strMapCode.rfind("V_", 0) == 0) {
        name += stage.strMapCode.substr(2);
        h = false;
      } else {
        name += stage.strMapCode;
        h = true;
      }
      break;
    case StageType::TRIAL:
      name += "Trial";
      h = true;
      break;
    default: name += stage.strMapCode; break;
  }
  if (horizontal) *horizontal = h;
  return name;
}

std::string CGameController::FloorArtName(const StageInfo& stage, float* offset) {
  const StageType type = stage.nStageType;
  if (IsMapCodeStage(type) || type == StageType::TRIAL) {
    if (offset) *offset = 0.0f;
    const std::string& code = stage.strMapCode;
    // A code starting with 1 to 9 is used as it stands. One starting with 0 or a letter, or an
    // empty one, gets the "stage_" prefix.
    const bool number = !code.empty() && code[0] >= '1' && code[0] <= '9';
    return number ? code : "stage_" + code;
  }
  // Only the last digits of the chapter and the stage go in: NORMAL stage 3012 of chapter 31 gives
  // "3a_1s_2". The three names listed below sit at offset 0, the other story floors at -30.
  const std::string name = std::to_string(Region(stage)) + "a_" + std::to_string(stage.nChapterId % 10) + "s_" +
                           std::to_string(stage.nId % 10);
  const bool atOrigin = name == "1a_0s_1" || name == "1a_1s_1" || name == "9a_7s_3";
  if (offset) *offset = atOrigin ? 0.0f : -30.0f;
  return name;
}

// Unlike FloorArtName, this keeps the whole chapter id: NORMAL stage 3012 of chapter 31 without a
// map code gives "3_31_2". A map code replaces the chapter and stage part but not the region.
std::string CGameController::FloorPicture(const StageInfo& stage) {
  const std::string code = stage.strMapCode.empty()
                               ? std::to_string(stage.nChapterId) + "_" + std::to_string(stage.nId % 10)
                               : stage.strMapCode;
  return std::to_string(Region(stage)) + "_" + code;
}

// Waves count from 0 here, and floors lie 30 units apart along x or 18 along y: wave 2 is at (60,
// 0, 0) or (0, 36, 0).
Vec3 CGameController::GetFloorPosition(int nWave) const {
  return m_bMoveDirectionHorizontal ? Vec3{30.0f * static_cast<float>(nWave), 0, 0}
                                    : Vec3{0, 18.0f * static_cast<float>(nWave), 0};
}

// InitializeEnemyHeros has already raised m_nCurrentWave when a wave is on the field, so the floor
// in use is one less: a counter of 3 gives 60, matching GetFloorPosition(2).
float CGameController::AdjustMovePosition() const {
  return m_bMoveDirectionHorizontal ? 30.0f * static_cast<float>(m_nCurrentWave - 1) : 0.0f;
}

float CGameController::CurrentFloorPosition() {
  CStageFloorScript* floor = m_currentFloor.Get();
  GameObject* in = floor ? floor->i_transIn.Get() : nullptr;
  return in ? in->transform().position().y : 0.0f;
}

void CGameController::SetFloorTint(engine::Color colour) {
  if (CStageFloorScript* floor = m_currentFloor.Get()) floor->SetTint(colour);
}

// Replaces the floors with those of the current stage. m_currentStageInfo must be set, since it is
// dereferenced unchecked, and m_nCurrentWave must already hold the wave to start from, since the
// floors are placed by it.
void CGameController::InitStage() {
  const StageInfo& stage = *m_currentStageInfo;
  m_bMoveDirectionHorizontal = stage.isDirectionHorizontal;
  bool horizontal = m_bMoveDirectionHorizontal;
  const std::string name = FloorName(stage, &horizontal);
  // The direction from FloorName has to be stored before any floor is placed, because
  // GetFloorPosition reads the member.
  m_bMoveDirectionHorizontal = horizontal;
  std::string lower = name;
  // The lower-case copy serves only the raid comparison; the template lookup uses the name in its
  // own case. The unsigned char parameter keeps std::tolower defined for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // A vertical stage normally has two floors that take turns: MoveStage carries the one left
  // behind ahead of the one in use.
  const int count = (m_bMoveDirectionHorizontal || lower == "stage_raid") ? 1 : 2;
  const CBattleTemplates& templates = CBattleTemplates::Shared();
  for (const auto& f : m_stageFloors)
    if (CStageFloorScript* old = f.Get()) GameObject::Destroy(&old->gameObject());
  m_stageFloors.clear();
  if (m_bMoveDirectionHorizontal) {
    GameObject* o = templates.Instantiate(ASSETPATH::STAGE, CBattleTemplates::kHorizontalFloor, &gameObject());
    // Horizontal stages share one template and get their look from SetStage, whereas a vertical
    // stage has a template of its own.
    if (CStageFloorScript* floor = o ? o->GetComponent<CStageFloorScript>() : nullptr) {
      float offset = 0.0f;
      const std::string art = FloorArtName(stage, &offset);
      floor->SetStage(art, offset);
      o->transform().SetLocalPosition(GetFloorPosition(m_nCurrentWave));
      m_stageFloors.emplace_back(floor);
    }
  } else {
    std::string templ = name;
    if (!templates.Has(ASSETPATH::STAGE, templ)) {
      engine::log::Warning("battle", "no floor '" + (CBattleTemplates::IsSafeName(name) ? name : std::string("?")) +
                                         "'; the plain floor stands in");
      templ = CBattleTemplates::kPlainVerticalFloor;
    }
    for (int i = 0; i < count; ++i) {
      GameObject* o = templates.Instantiate(ASSETPATH::STAGE, templ, &gameObject());
      if (CStageFloorScript* floor = o ? o->GetComponent<CStageFloorScript>() : nullptr) {
        // The first floor stands at the current wave and the second one step ahead: from wave 0
        // they are at y 0 and y 18.
        o->transform().SetLocalPosition(GetFloorPosition(m_nCurrentWave + i));
        m_stageFloors.emplace_back(floor);
      }
    }
  }
  const std::string picture = FloorPicture(stage);
  for (const auto& f : m_stageFloors)
    if (CStageFloorScript* floor = f.Get())
      for (engine::render::Terrain* t : floor->gameObject().GetComponentsInChildren<engine::render::Terrain>(true))
        t->picture = picture;
  // With no floor created the reference is empty, and the position methods below then return the
  // bare formation offsets.
  m_currentFloor = m_stageFloors.empty() ? engine::Ref<CStageFloorScript>() : m_stageFloors.front();
}

void CGameController::ChangeStage() {
  // A fade still running under this name is stopped first, so that two tweens do not write the
  // tint at once.
  engine::tween::Tweens::StopByName(&gameObject(), "floorColor");
  engine::tween::TweenArgs args;
  args.name = "floorColor";
  args.time = 1.0f;
  args.onUpdateColor = [this](engine::Color c) { SetPrevFloorTint(c); };
  // MoveStage runs by name when the one-second fade ends, so renaming that method means changing
  // this string too.
  args.onComplete = "MoveStage";
  engine::tween::Tweens::ColorTo(&gameObject(), engine::Color::White(), engine::Color::Black(), args);
}

void CGameController::SetPrevFloorTint(engine::Color colour) {
  // A horizontal stage has one floor, so darkening the previous one would darken the floor being
  // fought on.
  if (m_bMoveDirectionHorizontal) return;
  if (CStageFloorScript* floor = m_prevFloor.Get()) floor->SetTint(colour);
}

void CGameController::MoveStage() {
  if (m_bMoveDirectionHorizontal || m_stageFloors.empty()) return;
  // InitializeEnemyHeros uses index (wave - 1) modulo the count, so with two floors this picks the
  // other one: at counter 2 floor 1 is in use at y 18, and floor 0 moves from y 0 to y 36. The
  // empty check above also prevents a modulo by zero.
  const std::size_t unused = static_cast<std::size_t>(m_nCurrentWave) % m_stageFloors.size();
  if (CStageFloorScript* floor = m_stageFloors[unused].Get())
    floor->transform().SetLocalPosition(GetFloorPosition(m_nCurrentWave));
  if (CStageFloorScript* prev = m_prevFloor.Get()) prev->InitDoor();
  // ChangeStage left this floor black, so it needs its tint back before it is seen again.
  SetPrevFloorTint(engine::Color::White());
}

Vec3 CGameController::CalSpawnPosition(int nIndex, bool isTeam) {
  // Slots past the end share the last place, so a slot of 9 becomes 6 and the formation arrays are
  // not read out of bounds.
  const int slot = std::clamp(nIndex, 0, 6);
  const Vec3 offset = isTeam ? m_vPosition[slot] : m_vPositionEnemy[slot];
  CStageFloorScript* floor = m_currentFloor.Get();
  GameObject* anchor = floor ? (isTeam ? floor->i_transTeam.Get() : floor->i_transEnemy.Get()) : nullptr;
  return anchor ? anchor->transform().TransformPoint(offset) : offset;
}

Vec3 CGameController::CalInOutPosition(bool isInPosition, int nIndex, bool) {
  const int slot = std::clamp(nIndex, 0, 6);
  // Only the depth of the slot is kept, so units line up on the entry or exit anchor, each in its
  // own lane. The entry takes its depth from the team's formation and the exit from the enemy's.
  const Vec3 local{0.0f, 0.0f, isInPosition ? m_vPosition[slot].z : m_vPositionEnemy[slot].z};
  CStageFloorScript* floor = m_currentFloor.Get();
  GameObject* anchor = floor ? (isInPosition ? floor->i_transIn.Get() : floor->i_transOut.Get()) : nullptr;
  return anchor ? anchor->transform().TransformPoint(local) : local;
}

// Returns one slot per kind in input order, grouped melee, ranged, then D: {C, A, D, B} has two
// melee and one ranged, so it gives {2, 0, 3, 1}. Other kinds get 0, which may coincide with the
// first melee unit, so callers must place those themselves.
std::vector<int> CGameController::AssignSlots(const std::vector<UnitType>& kinds) {
  int melee = 0, ranged = 0;
  for (UnitType k : kinds) {
    if (CGameControllerStageIsMelee(k)) ++melee;
    if (CGameControllerStageIsRanged(k)) ++ranged;
  }
  std::vector<int> slots;
  int nextMelee = 0, nextRanged = 0, nextSupport = 0;
  for (UnitType k : kinds) {
    if (CGameControllerStageIsMelee(k)) slots.push_back(nextMelee++);
    else if (CGameControllerStageIsRanged(k)) slots.push_back(melee + nextRanged++);
    else if (k == UnitType::D) slots.push_back(melee + ranged + nextSupport++);
    else slots.push_back(0);
  }
  return slots;
}

void CGameController::InitializeTeam() {
  m_nTeamImmortalityCount = 2;
  const PlayerInfo& player = CGameManager::Instance().m_playerInfoData;
  const std::vector<HeroInfo>& team = player.heroList;
  const std::vector<HeroInfo>& helpers = player.friendList;
  // The list is sized for the whole team and all helpers, but only the first helper is spawned.
  // Entries without a unit stay empty, so readers must check the reference.
  m_objMyHeros.assign(team.size() + helpers.size(), {});
  // The helper hero takes the next free slot of its kind's group after the team's own.
  std::vector<UnitType> kinds;
  for (const HeroInfo& h : team) kinds.push_back(h.nUnitType);
  if (!helpers.empty()) kinds.push_back(helpers.front().nUnitType);
  const std::vector<int> slots = AssignSlots(kinds);
  auto place = [this](const HeroInfo& record, int index, int slot) {
    CAIBaseScript* unit = SpawnUnit(record.nUnitType, record, false);
    if (!unit) return;
    m_objMyHeros[static_cast<std::size_t>(index)] = engine::Ref<CAIBaseScript>(unit);
    // The index is the hero's position in the list, while the slot only decides where it enters.
    unit->SetData(record, index, true, false, CalInOutPosition(true, slot, false));
    unit->Ready(false, false);
  };
  for (std::size_t i = 0; i < team.size(); ++i) place(team[i], static_cast<int>(i), slots[i]);
  // The helper's kind was pushed last, so its slot is the last one.
  if (!helpers.empty()) place(helpers.front(), static_cast<int>(team.size()), slots.back());
}
