#include "battle/controller/CGameController.h"

#include <algorithm>
#include <unordered_map>

#include "battle/controller/CBattleTemplates.h"
#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/CUnitBody.h"
#include "battle/kinds/CBeastkinRingScript.h"
#include "core/assets/CSoundManager.h"
#include "core/fade/Initiate.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/messages/ClassCast.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "net/services/CSDKManager.h"

using engine::GameObject;

// The unit core's controller port over the controller's fields and operations, and its sound
// port over the sound manager (each unit plays on its own source; silent without audio).
class CGameController::UnitPort : public IBattleController, public IBattleSound {
 public:
  explicit UnitPort(CGameController& c) : c_(c) {}

  void PlaySFX(CAIBaseScript& source, SFXSound sound) override {
    CSoundManager::Instance().PlaySFX(Source(source), sound, false);
  }
  void PlaySkillSFX(CAIBaseScript& source, const std::string& clip) override {
    CSoundManager::Instance().PlaySkillSFX(Source(source), clip);
  }
  static SoundSource* Source(CAIBaseScript& u) {
    // Asked at every hit's sound: found by the class records, not by dynamic_cast.
    SoundSource* s = engine::FirstComponentOf<SoundSource>(u.gameObject());
    return s ? s : u.gameObject().AddComponent<SoundSource>();
  }

  UnitList& m_objListTeam() override { return c_.m_objListTeam; }
  UnitList& m_objListEnemy() override { return c_.m_objListEnemy; }
  float GetRandomValue(int nIndex, bool isTeam) override { return c_.GetRandomValue(nIndex, isTeam); }
  void AddCurrentMana(int n) override { c_.AddCurrentMana(n); }
  void AddCurrentManaDefender(int n) override { c_.AddCurrentManaDefender(n); }
  void SetLuckPoint(CAIBaseScript& u) override { c_.SetLuckPoint(u); }
  void SetStatBuff(CAIBaseScript& u) override { c_.SetStatBuff(u); }
  void SetStatBuffEnemy(CAIBaseScript& u) override { c_.SetStatBuffEnemy(u); }
  void SetStageStatBuff(CAIBaseScript& u) override { c_.SetStageStatBuff(u); }
  void CheckDie(CAIBaseScript& u, int nIndex, bool isTeam) override { c_.CheckDie(u, nIndex, isTeam); }
  void ReleaseHero(CAIBaseScript& u, int nIndex, bool isTeam) override { c_.ReleaseHero(u, nIndex, isTeam); }
  void RemoveDead(CAIBaseScript& u, bool isTeam) override { c_.RemoveDead(u, isTeam); }
  bool IsImmortality(bool isTeam) override { return c_.IsImmortality(isTeam); }
  void SaveLog(int nType, float fData, std::int64_t nData) override { c_.SaveLog(nType, fData, nData); }
  int GetCounterAttackPower(bool isTeam) override { return c_.GetCounterAttackPower(isTeam); }
  bool IsRageMode() override { return c_.IsRageMode(); }
  float m_fRageStep() override { return c_.m_fRageStep; }
  void SetRemainDamage(int n) override { c_.m_nRemainDamage = n; }
  bool CheckRevivalBone(bool isTeam) override { return c_.CheckRevivalBone(isTeam); }
  bool DoSkillRevival(bool isTeam, engine::Vec3 position, float fHP, bool isCheckCount) override {
    return c_.DoSkillRevival(isTeam, position, fHP, isCheckCount);
  }
  float m_fTimeScale() override { return c_.m_fTimeScale; }
  GameStatus GetGameStatus() override { return CGameManager::Instance().m_gameStatus; }
  StageType GetStageType() override {
    return c_.m_currentStageInfo ? c_.m_currentStageInfo->nStageType : StageType::NORMAL;
  }
  int GetChapterId() override { return c_.m_currentStageInfo ? c_.m_currentStageInfo->nChapterId : 0; }
  // Half a floor step either side of the current wave's part of the floor.
  float BattleMinX() override { return c_.AdjustMovePosition() - kHalfWidth; }
  float BattleMaxX() override { return c_.AdjustMovePosition() + kHalfWidth; }
  void SetDropHP(GameObject* potion) override { c_.SetDropHP(potion); }
  void SetDropMana(GameObject* potion) override { c_.SetDropMana(potion); }
  void ShowDropTessar(GameObject* token) override { c_.ShowDropTessar(token); }
  void PauseAll(bool isPause) override { c_.PauseAll(isPause); }
  IBeastkinRing* CreateBeastkinRing(CAIBaseScript& unit) override {
    GameObject* ring = CBattleTemplates::Shared().Instantiate(ASSETPATH::HERO, CBattleTemplates::kBeastkinRing,
                                                              &unit.gameObject());
    return ring ? ring->GetComponent<CBeastkinRingScript>() : nullptr;
  }

  // --- Skill delivery ---
  void ShakeCamera(float fPower, float fTime) override { c_.ShakeCamera(fPower, fTime); }
  void SetCameraSkillMode(bool isOn, CAIBaseScript* unit) override { c_.SetCameraSkillMode(isOn, unit); }
  void SetCameraMove() override { c_.SetCameraMove(); }
  void AddCameraBounds(GameObject* obj) override { c_.AddCameraBounds(obj); }
  void RemoveCameraBounds(GameObject* obj) override { c_.RemoveCameraBounds(obj); }
  float GetEndXPos() override { return c_.GetEndXPos(); }
  float AdjustMovePosition() override { return c_.AdjustMovePosition(); }
  bool AutoSkill() override { return c_.AutoSkill(); }
  int CurrentMana(bool isTeam) override { return isTeam ? c_.m_nCurrentMana : c_.m_nCurrentManaDefender; }
  void SetGameStatus(GameStatus status) override { CGameManager::Instance().m_gameStatus = status; }
  engine::Ref<GameObject>* AreaAttackSlot(bool isTeam) override {
    return isTeam ? &c_.m_objTeamAreaAttack : &c_.m_objEnemyAreaAttack;
  }
  // --- What a cast asks of the battle ---
  bool IsSkillLock() override { return c_.m_isSkillLock; }
  void SetSkillCount(bool isTeam) override { c_.SetSkillCount(isTeam); }
  void TurnCamera(bool isTeam) override { c_.TurnCamera(isTeam); }
  void SetSkillCameraLayer(bool isTrue) override { c_.SetSkillCameraLayer(isTrue); }
  void SuccessBlitzCombo(bool isSuccess) override { c_.SuccessBlitzCombo(isSuccess); }
  int BlitzCombo() override { return c_.m_nBlitzCombo; }
  void AddBlitzCount() override { c_.m_nBlitzCount += 1; }
  void ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                        float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) override {
    c_.ShowSkillTooltip(skill, nSkillLevel, isShow, nBlitzStep, fBlitzPowerFactor, fManaCostFactor, fCoolTime);
  }
  bool CheckHeroStatus(bool isTeam) override { return c_.CheckHeroStatus(isTeam); }
  IGameUIManager* SkillUIManager() override { return c_.m_gameUIManager; }
  void ShowToast(const std::string& key) override { ToastUI::Instance().Show(engine::ui::Localization::Get(key)); }
  int GetDieCount(bool isTeam) override { return c_.GetDieCount(isTeam); }
  // The skill effects' services.
  void DoRevivalBone(int nLevel, bool isTeam) override { c_.DoRevivalBone(nLevel, isTeam); }
  void InitRevival(bool isTeam) override { c_.InitRevival(isTeam); }
  int GetSkillRevivalCount(bool isTeam) override { return c_.GetSkillRevivalCount(isTeam); }
  void SetCounterAttack(bool bMyTeam, int nAttackPower, const std::string& strEffect, float fTime) override {
    c_.SetCounterAttack(bMyTeam, nAttackPower, strEffect, fTime);
  }
  float CurrentFloorPosition() override { return c_.CurrentFloorPosition(); }
  int RaidDefenderCount() override {
    return static_cast<int>(CGameManager::Instance().m_RaidDefenderInfoData.heroList.size());
  }

 private:
  static constexpr float kHalfWidth = 15.0f;
  CGameController& c_;
};

void CGameController::Bind(engine::ClassBinder<CGameController>& b) {
  b.Method("SaveDoSkill", &CGameController::SaveDoSkill);
  b.Method("ExitByPauseButton", &CGameController::ExitByPauseButton);
  b.Method("MoveStage", &CGameController::MoveStage);
  b.Method("ExitBattle", &CGameController::ExitBattle);
  b.Method("ShowRewardPopup", &CGameController::ShowRewardPopup);
  b.Method("SuccessBlitzCombo", &CGameController::SuccessBlitzCombo);
  b.Method("PauseAll", &CGameController::PauseAll);
  b.Routine("GameStart", &CGameController::GameStart);
  b.Routine("NextWave", &CGameController::NextWave);
  b.Routine("GameClear", &CGameController::GameClear);
  // The result, retry, auto repeat and start-road answers, by name.
  b.Method("ShowClearPopup", &CGameController::ShowClearPopup);
  b.Method("ShowGameoverPopup", &CGameController::ShowGameoverPopup);
  b.Method("CheckGameOverQuest", &CGameController::CheckGameOverQuest);
  b.Method("OnClickQuitForce", &CGameController::OnClickQuitForce);
  b.Method("OnClickQuitButton", &CGameController::OnClickQuitButton);
  b.Method("RetryGem", &CGameController::RetryGem);
  b.Method("PostAdRetry", &CGameController::PostAdRetry);
  b.Method("RetryAd", &CGameController::RetryAd);
  b.Method("SuccessBuyItem", &CGameController::SuccessBuyItem);
  b.Method("ShowSubFriendList", &CGameController::ShowSubFriendList);
  b.Method("SuccessGameStart", &CGameController::SuccessGameStart);
  b.Method("SuccessGameStartMemory", &CGameController::SuccessGameStartMemory);
  b.Method("ErrorGameStart", &CGameController::ErrorGameStart);
  b.Method("PicTutorialClose", &CGameController::PicTutorialClose);
  b.Method("SaveTutorial", &CGameController::StartSaveTutorial);
}

CGameController::CGameController() : port_(std::make_unique<UnitPort>(*this)) {}

CGameController::~CGameController() = default;

IBattleController& CGameController::Port() { return *port_; }

CGameSpawnSystem* CGameController::Pool() const { return CGameSpawnSystem::Instance(); }

int CGameController::GetTotalHeroCount(bool isTeam) {
  return static_cast<int>(isTeam ? m_objMyHeros.size() : m_objEnemyHeros.size());
}

void CGameController::AutoSkill(bool value) {
  m_isAutoSkill = value;
  if (value) m_isAutoSkillQuest = true;
  CUserData::Instance().SetAutoPlay(value);
}

float CGameController::GetRandomValue(int, bool) { return engine::Random::value(); }

void CGameController::StopSkillInsensity() {
  if (m_gameUIManager) m_gameUIManager->StopSkillInsensity();
}

void CGameController::TurnCamera(bool isRight) {
  if (m_gameCameraManager) m_gameCameraManager->TurnCamera(isRight);
}

void CGameController::ShakeCamera(float fShake, float fShakeTime) {
  if (m_gameCameraManager) m_gameCameraManager->ShakeCamera(fShake, fShakeTime);
}

void CGameController::SetCameraSkillMode(bool isTrue, CAIBaseScript* obj) {
  if (m_gameCameraManager) m_gameCameraManager->SetCameraSkillMode(isTrue, obj, 0.0f);
}

void CGameController::SetSkillCameraLayer(bool isTrue) {
  if (m_gameCameraManager) m_gameCameraManager->SetSkillCameraLayer(isTrue);
}

void CGameController::SetCameraMove() {
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(false);
}

void CGameController::AddCameraBounds(GameObject* obj) {
  if (obj) m_objListEffect.emplace_back(obj);
}

void CGameController::RemoveCameraBounds(GameObject* obj) {
  std::erase_if(m_objListEffect, [obj](const engine::Ref<GameObject>& r) { return !r || r.Get() == obj; });
}

void CGameController::ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                                       float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) {
  if (m_gameUIManager)
    m_gameUIManager->ShowSkillTooltip(skill, nSkillLevel, isShow, nBlitzStep, fBlitzPowerFactor, fManaCostFactor,
                                      fCoolTime);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void CGameController::Awake() { gameObject().SetTag("GameController"); }

void CGameController::Start() {
  if (!m_isSetUp) SetUp();
}

void CGameController::SetUp() {
  if (m_isSetUp) return;
  m_isSetUp = true;
  CGameManager& gm = CGameManager::Instance();
  // 1. The battle's frame rate and speed.
  m_listGetTessar.clear();
  engine::Time::SetTargetFrameRate(30);
  engine::Time::SetTimeScale(m_fTimeScale);
  // 2. The stage handed over by the lobby.
  gm.m_gameStatus = GameStatus::READY;
  m_currentStageInfo = gm.m_currentStageInfo;
  if (!m_currentStageInfo) {
    engine::log::Warning("battle", "no stage was handed over; the battle has no waves");
    m_currentStageInfo = std::make_shared<StageInfo>();
  }
  const StageInfo& stage = *m_currentStageInfo;
  // 3. The lobby panel to reopen, a later rule winning; handed over when the battle is left.
  m_nextMenu = gm.m_nNextMenu;
  if (stage.nId != 1001) m_nextMenu = LobbyMenu::DUNGEON;
  switch (stage.nStageType) {
    case StageType::INFINITY_: m_nextMenu = LobbyMenu::INFINITY_INFO; break;
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::EVENT: m_nextMenu = LobbyMenu::SPECIAL_STAGE; break;
    case StageType::LOST: m_nextMenu = LobbyMenu::LOST_STAGE; break;
    case StageType::TRIAL: m_nextMenu = LobbyMenu::TRIAL_INFO; break;
    case StageType::MEMORY: m_nextMenu = LobbyMenu::MEMORY_INFO; break;
    default: break;
  }
  // 4. The HUD and the camera.
  if (!m_gameUIManager) m_gameUIManager = IGameUIManager::Of(GameObject::FindWithTag("GameUIManager"));
  if (!m_gameCameraManager)
    if (GameObject* cam = GameObject::FindWithTag("CameraManager"))
      m_gameCameraManager = cam->GetComponent<CGameCameraManager>();
  // 5., 6.
  InitStage();
  m_vPosition = {engine::Vec3{0, 0, 1}, {-2, 0, -0.5f}, {-4, 0, 2.5f}, {-6, 0, 0.3f},
                 {-8, 0, 1.7f},         {-9, 0, 3},     {-4, 0, 4}};
  for (std::size_t i = 0; i < m_vPosition.size(); ++i) {
    const engine::Vec3 p = m_vPosition[i];
    m_vPositionEnemy[i] = {-p.x, p.y, p.z};
  }
  // 7. The first wave and the mana pool's size.
  m_nCurrentWave = 0;
  m_nMaxMana = CUserData::Instance().userInfoData.nMana;
  // 8. The options of the team and the wave counter.
  SetTotalOption();
  if (m_gameUIManager) m_gameUIManager->SetWavePoint(1, stage.nWaveCount);
  // 9. Both sides and their buffs.
  InitializeTeam();
  InitializeEnemyHeros(0);
  SetHeroTransBuff();
  SetTotalBuff();
  SetWaveBuff();
  // The battle-wide pause's receivers, found behind the loading screen.
  PreparePause();
  // 10. The start sequence.
  StartRoutine("GameStart");
  // 11. Half the pool, the remainder dropped.
  m_nCurrentMana = m_nMaxMana / 2;
  // 12. The HUD's hero list.
  if (m_gameUIManager) m_gameUIManager->SetHeroList();
  CSDKManager::Instance().SetTJSenarioStage(stage, StageScenario::START);
  engine::log::Trace("battle",
                     "scene set up: stage " + std::to_string(stage.nId) + " (" +
                         std::string(EnumName(stage.nStageType)) + "), team " + std::to_string(m_objMyHeros.size()) +
                         ", wave 1 of " + std::to_string(stage.nWaveCount) + " with " + std::to_string(m_nEnemyCount) +
                         " enemies, mana " + std::to_string(m_nCurrentMana) + "/" + std::to_string(m_nMaxMana));
}

void CGameController::ExitBattle() {
  // While the loading scene still holds the battle frozen the battle has not begun; and a
  // second request must not start a second scene change.
  if (m_isExiting || engine::Time::timeScale() == 0.0f) return;
  OnClickQuitButton();
}

namespace {

void SendUnder(GameObject& object, const char* message, const engine::Value& arg, bool includeInactive) {
  for (GameObject* child : object.transform().children()) {
    if (!includeInactive && !child->activeSelf()) continue;
    child->SendMessage(message, arg);
    SendUnder(*child, message, arg, includeInactive);
  }
}

// The components under the pool that answer "PauseAll", in the order a walk of the tree meets
// them, inactive objects included. Every pause and resume of a cast reaches them all, and the
// pool holds many objects (units, shots, effects, their parts) that do not answer. The lists
// are kept per object the pool holds, each while nothing under that object was made, destroyed,
// switched or moved (its structure stamp reads the same): a shot taken from the pool walks its
// own parts again, not the whole pool, and a unit or shot that joins later is in the next list.
class PauseReceivers {
 public:
  static PauseReceivers& Shared() {
    static PauseReceivers kept;
    return kept;
  }

  // Makes the lists ahead of the first pause (during the battle's set-up) and tells no one:
  // the first cast then walks only what changed since.
  void Prepare(GameObject& root) {
    if (!engine::FrameCachesOn() || delivering_) return;
    if (&root != root_) {
      root_ = &root;
      held_.clear();
      receivers_.clear();
    } else if (root.StructureStamp() == stamp_) {
      return;
    }
    Refresh(root);
  }

  void Send(GameObject& root, bool isPause) {
    // A pause sent from a receiver while the list is being delivered takes the walk: the list
    // it would make again is the one being read.
    if (!engine::FrameCachesOn() || delivering_) {
      SendUnder(root, kMessage, engine::Value(isPause), true);
      return;
    }
    if (&root != root_) {
      root_ = &root;
      held_.clear();
      receivers_.clear();
    } else if (root.StructureStamp() == stamp_) {
      Deliver(isPause);
      return;
    }
    Refresh(root);
    Deliver(isPause);
  }

 private:
  static constexpr const char* kMessage = "PauseAll";
  struct Receiver {
    engine::Component* component;
    const engine::ClassInfo::Method* method;
  };
  // One object the pool holds: its stamp and where its receivers (its own and those of
  // everything under it) lie in the list.
  struct Held {
    const GameObject* object = nullptr;
    std::uint64_t stamp = 0;
    std::size_t first = 0, end = 0;
  };
  static constexpr std::size_t kLookAhead = 8;

  // The lists again for the objects whose stamp moved; the others are copied as they were. The
  // pool's objects keep their order (new ones come last), so each is looked for where the last
  // one matched and a few places on; one not found there is walked again. An object gone from
  // the pool drops its part; one made later at the same address has a newer stamp than the part
  // kept for the old one.
  void Refresh(GameObject& root) {
    stamp_ = root.StructureStamp();
    std::vector<Held> heldBefore;
    std::vector<Receiver> before;
    heldBefore.swap(held_);
    before.swap(receivers_);
    const auto& children = root.transform().children();
    held_.reserve(children.size());
    receivers_.reserve(before.size());
    std::size_t next = 0;  // the old object expected next
    for (GameObject* child : children) {
      const Held* kept = nullptr;
      for (std::size_t j = next; j < heldBefore.size() && j < next + kLookAhead; ++j) {
        if (heldBefore[j].object != child) continue;
        kept = &heldBefore[j];
        next = j + 1;
        break;
      }
      Held& held = held_.emplace_back();
      held.object = child;
      held.stamp = child->StructureStamp();
      held.first = receivers_.size();
      if (kept && kept->stamp == held.stamp)
        receivers_.insert(receivers_.end(), before.begin() + static_cast<std::ptrdiff_t>(kept->first),
                          before.begin() + static_cast<std::ptrdiff_t>(kept->end));
      else Collect(*child);
      held.end = receivers_.size();
    }
  }
  void Collect(GameObject& object) {
    for (const auto& c : object.components())
      if (const engine::ClassInfo::Method* m = MethodOf(c->GetClass())) receivers_.push_back({c.get(), m});
    for (GameObject* child : object.transform().children()) Collect(*child);
  }
  // The class's "PauseAll" taking a bool, found once per class (classes never change).
  const engine::ClassInfo::Method* MethodOf(const engine::ClassInfo& info) {
    auto [it, fresh] = methods_.try_emplace(&info, nullptr);
    if (fresh) it->second = info.FindMethod(kMessage, engine::Value(true));
    return it->second;
  }
  void Deliver(bool isPause) {
    delivering_ = true;
    const engine::Value arg(isPause);
    for (const Receiver& r : receivers_) {
      if (r.component->IsDestroying()) continue;
      try {
        r.method->call(*r.component, arg);
      } catch (...) {
        // Reported as the engine reports a failed message, and the others still hear it.
        if (engine::Engine* e = engine::Engine::Current())
          e->ReportCallbackError(r.component, kMessage, std::current_exception());
      }
    }
    delivering_ = false;
  }

  const GameObject* root_ = nullptr;
  std::uint64_t stamp_ = 0;
  bool delivering_ = false;
  std::vector<Held> held_;  // in the pool's order of its objects
  std::vector<Receiver> receivers_;
  std::unordered_map<const engine::ClassInfo*, const engine::ClassInfo::Method*> methods_;
};

}  // namespace

void CGameController::PauseAll(bool isPause) {
  m_isSkillLock = isPause;
  if (CGameSpawnSystem* pool = Pool()) PauseReceivers::Shared().Send(pool->gameObject(), isPause);
}

void CGameController::PreparePause() {
  if (CGameSpawnSystem* pool = Pool()) PauseReceivers::Shared().Prepare(pool->gameObject());
}

void CGameController::StopAll() {
  if (CGameSpawnSystem* pool = Pool()) SendUnder(pool->gameObject(), "StopAll", engine::Value(), false);
}

// ---------------------------------------------------------------------------------------------
// Units

CAIBaseScript* CGameController::SpawnUnit(UnitType kind, const HeroInfo& hero, bool isEnemy) {
  const char* key = nullptr;
  switch (kind) {
    case UnitType::A:
    case UnitType::B: key = CBattleTemplates::kMelee; break;
    case UnitType::C:
    case UnitType::E: key = CBattleTemplates::kRanged; break;
    case UnitType::D: key = CBattleTemplates::kSupport; break;
    case UnitType::P: key = CBattleTemplates::kPassiveMelee; break;
    case UnitType::G:
      if (isEnemy) key = CBattleTemplates::kDragon;
      break;
    case UnitType::BT:
      // Towers stand on both sides of the defence war only.
      if (m_currentStageInfo && m_currentStageInfo->nStageType == StageType::AWAR) key = CBattleTemplates::kTower;
      break;
    default: break;
  }
  if (!key) {
    engine::log::Warning("battle", "hero " + std::to_string(hero.nHeroId) + " of kind " + std::string(EnumName(kind)) +
                                       " has no unit template; left out");
    return nullptr;
  }
  CGameSpawnSystem* pool = Pool();
  GameObject* o = pool ? pool->GetObject(key) : nullptr;
  if (!o) return nullptr;
  auto* unit = o->GetComponent<CAIBaseScript>();
  auto* body = o->GetComponent<CUnitBody>();
  if (!unit || !body) {
    engine::log::Warning(std::string("battle: pooled '") + key + "' is no unit");
    pool->ReturnObject(o);
    return nullptr;
  }
  o->SetActive(true);
  body->SetHero(hero, isEnemy);
  IBattleHud* hud = m_gameUIManager ? m_gameUIManager->BattleHud() : nullptr;
  unit->SetLinks(&Port(), hud, pool, body->Port());
  unit->SetSound(port_.get());
  if (std::none_of(linked_.begin(), linked_.end(), [unit](const auto& r) { return r.Get() == unit; }))
    linked_.emplace_back(unit);
  return unit;
}

void CGameController::OnDestroy() {
  for (const auto& r : linked_) {
    CAIBaseScript* u = r.Get();
    if (!u || u->m_gameController != port_.get()) continue;
    u->RestoreTimeScale();
    u->m_gameController = nullptr;
    u->SetSound(nullptr);
  }
  linked_.clear();
}
