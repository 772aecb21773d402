// What a battle unit needs of the battle controller: the two side lists, the shared chance
// source, mana, the per-unit buffs of stage and mode, death and release reports, and the
// battle's bounds and status. The controller of a battle scene implements it; tests use a fake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/unit/UnitList.h"
#include "data/game/GameEnums.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}
class CAIBaseScript;
class IBeastkinRing;
class IGameUIManager;
class ActiveSkillInfo;

class IBattleController {
 public:
  virtual ~IBattleController() = default;

  // The live units of the player's side and of the other side.
  virtual UnitList& m_objListTeam() = 0;
  virtual UnitList& m_objListEnemy() = 0;

  // A uniform value in [0, 1] for a chance roll of the unit at that slot and side.
  virtual float GetRandomValue(int nIndex, bool isTeam) = 0;

  virtual void AddCurrentMana(int nMana) = 0;
  virtual void AddCurrentManaDefender(int nMana) = 0;

  // Per-unit buffs asked for during set-up.
  virtual void SetLuckPoint(CAIBaseScript& unit) = 0;
  virtual void SetStatBuff(CAIBaseScript& unit) = 0;
  virtual void SetStatBuffEnemy(CAIBaseScript& unit) = 0;
  virtual void SetStageStatBuff(CAIBaseScript& unit) = 0;

  // A unit entered its death (once per life) and, later, its death sequence ended.
  virtual void CheckDie(CAIBaseScript& unit, int nIndex, bool isTeam) = 0;
  virtual void ReleaseHero(CAIBaseScript& unit, int nIndex, bool isTeam) = 0;
  // A dead unit came back: it is no longer counted among the dead.
  virtual void RemoveDead(CAIBaseScript& unit, bool isTeam) = 0;

  // Whether the side may spend a refill of full life on a lethal blow.
  virtual bool IsImmortality(bool isTeam) = 0;
  virtual void SaveLog(int nType, float fData, std::int64_t nData) = 0;
  // Damage that the given side's counter-attack deals to an attacker; 0 for none.
  virtual int GetCounterAttackPower(bool isTeam) = 0;

  virtual bool IsRageMode() = 0;
  virtual float m_fRageStep() = 0;
  virtual void SetRemainDamage(int nDamage) = 0;
  virtual bool CheckRevivalBone(bool isTeam) = 0;
  // Revives a random dead unit of the side at position (the zero vector: its entry point) with
  // that fraction of its life; isCheckCount counts it among the wave's skill revivals. False
  // when nobody was revived.
  virtual bool DoSkillRevival(bool isTeam, engine::Vec3 position, float fHP, bool isCheckCount) = 0;

  // The engine time scale of the battle outside slow motion.
  virtual float m_fTimeScale() = 0;
  virtual GameStatus GetGameStatus() = 0;
  virtual StageType GetStageType() = 0;
  virtual int GetChapterId() = 0;
  // Units stay inside [min, max] along x.
  virtual float BattleMinX() = 0;
  virtual float BattleMaxX() = 0;

  // A potion a dying unit threw, and the wave's reward token.
  virtual void SetDropHP(engine::GameObject* potion) = 0;
  virtual void SetDropMana(engine::GameObject* potion) = 0;

  // A dying unit dropped the wave's reward token: the HUD flies it to the bag.
  virtual void ShowDropTessar(engine::GameObject* token) {}
  // Pauses or resumes every unit and battle object.
  virtual void PauseAll(bool isPause) {}

  // Makes the ring of a beastkin unit under it; null when the battle has none to give.
  virtual IBeastkinRing* CreateBeastkinRing(CAIBaseScript& unit) { return nullptr; }

  // --- Skill delivery: the camera, the field and the switches the skill routines use ---
  virtual void ShakeCamera(float fPower, float fTime) {}
  // Skill close-up camera on or off for that unit; SetCameraMove resumes normal tracking.
  virtual void SetCameraSkillMode(bool isOn, CAIBaseScript* unit) {}
  virtual void SetCameraMove() {}
  virtual void AddCameraBounds(engine::GameObject* obj) {}
  virtual void RemoveCameraBounds(engine::GameObject* obj) {}
  // The battlefield's end x and the x offset of the current floor.
  virtual float GetEndXPos() { return 13.0f; }
  virtual float AdjustMovePosition() { return 0.0f; }
  // The battle's auto-skill switch.
  virtual bool AutoSkill() { return false; }
  // The mana pool of a side (the player's, or the other side's).
  virtual int CurrentMana(bool isTeam) { return 0; }
  virtual void SetGameStatus(GameStatus status) {}
  // The slot of the running area object of a side; null when the battle keeps none.
  virtual engine::Ref<engine::GameObject>* AreaAttackSlot(bool isTeam) { return nullptr; }
  // --- What a cast asks of the battle (the skill half of the unit) ---
  // The pause flag a cast holds: while it is set no other cast starts.
  virtual bool IsSkillLock() { return false; }
  // A cast of that side started: the other side reacts and the side's casts are counted.
  virtual void SetSkillCount(bool isTeam) {}
  virtual void TurnCamera(bool isTeam) {}
  virtual void SetSkillCameraLayer(bool isTrue) {}
  // The blitz combo: a success adds one, anything else resets it; the battle's blitz count.
  virtual void SuccessBlitzCombo(bool isSuccess) {}
  virtual int BlitzCombo() { return 0; }
  virtual void AddBlitzCount() {}
  virtual void ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                                float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) {}
  // A living unit of the side has a status or a living opponent has a buff.
  virtual bool CheckHeroStatus(bool isTeam) { return false; }
  // The in-battle UI manager's gauge and art cut-in; null when there is none.
  virtual IGameUIManager* SkillUIManager() { return nullptr; }
  // A short message by localisation key.
  virtual void ShowToast(const std::string& key) {}
  // The deaths of a side counted so far, and the heroes of the raid's defender list.
  virtual int GetDieCount(bool isTeam) { return 0; }
  virtual int RaidDefenderCount() { return 0; }

  // --- What the skill effects ask of the battle ---
  // Raises a bone soldier of that level for the side (revival skills).
  virtual void DoRevivalBone(int nLevel, bool isTeam) {}
  // Arms the side's counter attack: every opposing striker takes nAttackPower back for fTime.
  virtual void SetCounterAttack(bool bMyTeam, int nAttackPower, const std::string& strEffect, float fTime) {}
  // The y of the current floor's entry (where lifted units land).
  virtual float CurrentFloorPosition() { return 0.0f; }

  // --- The finishers and the skill revival ---
  // Clears the side's revival charges (a finished unit stays dead).
  virtual void InitRevival(bool isTeam) {}
  // The skill revivals the side had in this wave.
  virtual int GetSkillRevivalCount(bool isTeam) { return 0; }
};
