// The card's button actions: join, release, move, sell, temple summon, training, browsing,
// refresh, hints and the figure's animations. The card checks, closes and hands the hero to
// its receiver by method name; the receiver edits its team.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroImageUI.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/neighbours/HeroCellOwner.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

namespace {

// Must be spelled like the string OnClickHero passes to StartRoutine, or StopRoutine would name a
// different routine.
const engine::RoutineName kHeroDetailUIActionsAutoAnimation("ShowAutoAnimation");

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Team lists hold inventory ids, so callers pass a hero's nId, not its design or base hero id.
bool HeroDetailUIActionsHolds(const std::vector<int>& team, int id) {
  return std::find(team.begin(), team.end(), id) != team.end();
}

// An id that is 0 or no longer in the hero list costs 0, so a stale team entry takes nothing from
// the cap in ChangeModeFreeCost.
int OwnedCost(int inventoryId) {
  const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(inventoryId);
  return mine ? CGameManager::Instance().GenerateHeroInfoData(*mine).nCost : 0;
}

// The free cost of a team counting its dearest member as free: the cap minus the members'
// costs plus the dearest one (the slot a change gives up).
int ChangeModeFreeCost(const std::vector<int>& team) {
  // With a cap of 50 and members costing 20, 15 and 10, free falls to 5 and dearest is 20, so the
  // result is 25. An empty team returns the whole cap.
  int free = CUserData::Instance().userInfoData.nCost;
  int dearest = 0;
  for (int id : team) {
    if (id == 0) continue;
    const int c = OwnedCost(id);
    free -= c;
    dearest = std::max(dearest, c);
  }
  return free + dearest;
}

// Outside the lobby there is no manager to ask, so the request is only logged. Callers get no
// result back, and a card they have hidden stays hidden.
void OpenLobbyPanel(LobbyMenu menu, const std::string& method = {}, const engine::Value& param = {}) {
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ShowPanel(menu, method, param);
  else engine::log::Warning("heroes", "the hero card asked for a lobby panel outside the lobby");
}

}  // namespace

void HeroDetailUI::CallReceiver(const std::string& method, const engine::Value& arg) const {
  ModalLayerRules::CallByName(m_objReceiver, method, arg);
}

void HeroDetailUI::HandOver(const std::string& method) {
  // The receiver is copied before Hide, so the call below keeps its target whatever Hide does to
  // m_objReceiver. The card's own object is the argument, so m_heroInfo must still describe the
  // hero after Hide.
  engine::Ref<GameObject> receiver = m_objReceiver;
  Hide();
  ModalLayerRules::CallByName(receiver, method, engine::Value(&gameObject()));
}

// Dispatches on the clicked object's name, so renaming a button in the layout disconnects its
// action. A name not listed here plays the click sound and does nothing else.
void HeroDetailUI::OnClickButton(GameObject* button) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!button) return;
  const std::string& name = button->name();
  if (name == "Button_3") {
    JoinTeam();
  } else if (name == "Button_4" || name == "Button_10") {
    ChangePosition();
  } else if (name == "Button_5" || name == "Button_11") {
    ReleaseTeam();
  } else if (name == "Button_6") {
    if (CUtils::CheckUserLevel(4, true)) SellHero();
  } else if (name == "Button_7") {
    Hide();
  } else if (name == "Button_8") {
    // This button and Button_9 call the receiver while the card is still open and hide it
    // afterwards, the reverse of HandOver's order.
    CallReceiver("OnClickHelperSelect", engine::Value(&gameObject()));
    Hide();
  } else if (name == "Button_9") {
    CallReceiver("ShowVSMode", engine::Value(&gameObject()));
    Hide();
  } else if (name == "Button_12") {
    HeroSummon();
  } else if (name == "Button_13") {
    PopupUI::Instance().ShowForumWritePopup(m_heroInfo.nBaseHeroId, &gameObject(), "ShowForum");
  } else if (name == "Button_14") {
    // The panel hooks are optional: an unset one is logged instead of called, because calling an
    // empty function object would fail.
    if (Panels().closeForum) Panels().closeForum(*this);
    else engine::log::Info("heroes", "HeroDetailUI.CloseForum");
  } else if (name == "Button_15") {
    if (Panels().showPotential) Panels().showPotential(*this);
    else engine::log::Info("heroes", "HeroDetailUI.ShowPotential");
  } else if (name == "Button_16") {
    // The inventory check runs only once the level check has passed, and the card stays open when
    // either one refuses.
    if (CUtils::CheckUserLevel(10, true) && CUtils::CheckInventory(0)) {
      OpenLobbyPanel(LobbyMenu::MEMORY_INFO);
      Hide();
    }
  } else if (name == "Button_T") {
    CheckTraining();
  }
}

// Picks the shown team and the cost still free for the current button type, then runs its checks
// in order; the first that fails decides the toast and leaves the card open. Only a hero that
// passes them all is handed to the receiver, which makes the actual team change.
void HeroDetailUI::JoinTeam() {
  const HeroInfo& h = m_heroInfo;
  const UserInfo& u = CUserData::Instance().userInfoData;
  lobby::HeroCellOwner* owner = Owner();
  std::vector<int> team;
  int cost = 0;
  switch (m_buttonType) {
    case ButtonType::ARENA:
      team = owner ? owner->CurrentTeam() : std::vector<int>{};
      // Without an owner the free cost is 0, so a hero with any positive cost is refused. The
      // guild war case differs: with no owner it leaves the account's whole cap free.
      cost = owner ? owner->ArenaRemindCost() : 0;
      break;
    case ButtonType::GUILD_WAR:
      team = owner ? owner->TeamList() : std::vector<int>{};
      cost = u.nCost - (owner ? owner->TotalCost() : 0);
      break;
    case ButtonType::AWAR:
    case ButtonType::MAZE:  // the maze's team has no cost rule either
    case ButtonType::MEMORY:
      team = owner ? owner->CurrentTeam() : std::vector<int>{};
      // Stands for no cost limit: the first cost check then refuses only a hero costing more than
      // 1000.
      cost = 1000;
      break;
    default:
      // The stage-family pickers and the team screen: the team the receiver shows, free cost
      // counting its dearest member as free; without a receiver, the account's current team.
      team = owner ? owner->CurrentTeam() : CUtils::GetCurrentTeam();
      cost = ChangeModeFreeCost(team);
      break;
  }
  if (h.isRentTimeover) return Toast("HERO_DETAIL_RENT_TIMEOVER_ERROR");
  if (h.nCost > cost) return Toast("HERO_JOIN_ERROR");
  if (h.nProperty == Properties::Z) return Toast("SPECIAL_HERO_USE_ERROR");
  // Looks for a member with the same base hero, which also matches another evolution of it, since
  // the comparison goes through the design row. Such a member is left out of sum, as if the new
  // hero took its place. Empty slots and ids no longer owned are skipped; a member without a
  // design row still counts its cost.
  bool duplicate = false;
  int sum = 0;
  const auto& design = CGameManager::Instance().GameData().dicHeroDesc;
  for (int id : team) {
    if (id == 0) continue;
    const MyHeroInfo* mine = u.heroList.Find(id);
    if (!mine) continue;
    const auto* row = design.Find(mine->nHeroId);
    if (row && *row && (*row)->nBaseHeroId == h.nBaseHeroId) duplicate = true;
    else sum += CGameManager::Instance().GenerateHeroInfoData(*mine).nCost;
  }
  // Needed because the first check may have counted a dearer member as free. With a cap of 50,
  // members costing 20 and 15 and a duplicate costing 10, that check allows up to 25, but the
  // others sum to 35, so only a hero costing 15 or less may replace the duplicate.
  if (duplicate && u.nCost - sum < h.nCost) return Toast("HERO_JOIN_ERROR");
  HandOver("JoinTeam");
}

// Refuses to release the leader in the modes that have one. There the leader is read from the
// receiver's team when it has an owner, otherwise from the account's current team.
void HeroDetailUI::ReleaseTeam() {
  int leader = -1;
  lobby::HeroCellOwner* owner = Owner();
  switch (m_buttonType) {
    case ButtonType::STAGE:
    case ButtonType::PVP:
    case ButtonType::FMATCH:
    case ButtonType::INFINITY_: leader = owner ? owner->CurrentLeaderId() : CUtils::GetCurrentLeaderId(); break;
    // In these modes -1 matches no hero id, so any member can be released, whoever leads.
    case ButtonType::ARENA:
    case ButtonType::GUILD_WAR:
    case ButtonType::MAZE:
    case ButtonType::AWAR:
    case ButtonType::RAID:
    case ButtonType::MEMORY: leader = -1; break;
    // An owner's leader counts here only if it is the team screen; any other receiver falls back
    // to the account's current leader.
    default: leader = owner && owner->IsTeamScreen() ? owner->CurrentLeaderId() : CUtils::GetCurrentLeaderId(); break;
  }
  if (m_heroInfo.nId == leader) return Toast("HERO_LEADER_RELEASE_ERROR");
  HandOver("ReleaseTeam");
}

// No check is made on the card; whether and where the hero can move is decided by the receiver.
void HeroDetailUI::ChangePosition() { HandOver("ChangeHeroMode"); }

void HeroDetailUI::SellHero() {
  const HeroInfo& h = m_heroInfo;
  const UserInfo& u = CUserData::Instance().userInfoData;
  const int id = h.nId;
  // Takes pointers so that the team vectors are searched in place and not copied into the list.
  const auto inAny = [id](std::initializer_list<const std::vector<int>*> lists) {
    return std::any_of(lists.begin(), lists.end(),
                       [id](const std::vector<int>* l) { return HeroDetailUIActionsHolds(*l, id); });
  };
  // Every condition is evaluated while the table is built; the order of the rows then sets which
  // message wins when several apply. The first row refuses a hero with a nonzero nSubStat3 until
  // its rent has run out. A new kind of team needs its own row here, or its members could be sold.
  const struct {
    bool refused;
    const char* key;
  } refusals[] = {
      {h.nSubStat3 != 0 && !h.isRentTimeover, "HERO_DETAIL_RENT_SELL_ERROR"},
      {id == u.nRepresentativeHeroId, "SELL_HERO_ERROR_REPRESENTATIVE"},
      {h.isTraining, "HERO_TRAINING_ERROR"},
      {CUtils::IsHeroLock(id), "HERO_LOCK_ERROR"},
      {inAny({&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4, &u.nHeroTeamList_5}),
       "HERO_SELL_ERROR"},
      {inAny({&u.nHeroPVPTeamList, &u.nHeroPVPTeamList_2, &u.nHeroPVPTeamList_3}), "PVP_HERO_SELL_ERROR"},
      {inAny({&u.nHeroArenaTeamList, &u.nHeroArenaTeamList_2, &u.nHeroArenaTeamList_3}), "ARENA_HERO_SELL_ERROR"},
      {HeroDetailUIActionsHolds(u.nHeroAWarTeamList, id), "AWAR_HERO_SELL_ERROR"},
      {HeroDetailUIActionsHolds(u.nHeroSkyArenaTeamList, id), "SKY_ARENA_HERO_SELL_ERROR"},
  };
  for (const auto& r : refusals)
    if (r.refused) return Toast(r.key);
  // Nothing is sold yet: the popup gets the card's object and the method name "Sell", and Sell
  // then hands the hero over.
  PopupUI::Instance().ShowHeroSellPopup(h, &gameObject(), "Sell", "");
}

void HeroDetailUI::Sell() { HandOver("Sell"); }

void HeroDetailUI::HeroSummon() {
  // A cost of 0 means there is nothing to summon here, so the click is ignored without a toast.
  if (!m_objReceiver.Get() || m_nSummonCost == 0) return;
  const int owned = CUtils::GetItemCount(kTemplePowderItem);
  // The toast takes the missing, owned and needed amounts in that order: with a cost of 30 and 12
  // owned it gets 18, 12 and 30.
  if (owned < m_nSummonCost) {
    ToastUI::Instance().Show(Format(Localization::Get("ERROR_ITEM_DESC"), Localization::Get("ITEM_TITLE_P25"),
                                    m_nSummonCost - owned, owned, m_nSummonCost));
    return;
  }
  // The temple list reads the design row of the card's hero (HeroOf, nHeroId).
  CallReceiver("OnClickHeroSummon", engine::Value(&gameObject()));
}

// Opens the training room that already holds this hero, or the room selection popup when there is
// none. Rooms with status 0 are passed over even if they still carry the hero's id.
void HeroDetailUI::CheckTraining() {
  if (!CUtils::CheckUserLevel(3, true)) return;
  for (const TrainingRoom& room : CUserData::Instance().userInfoData.trainingList) {
    if (room.nRoomStatus == 0 || room.nHeroId != m_heroInfo.nId) continue;
    if (room.nRoomId >= 0) {
      Hide();
      OpenLobbyPanel(LobbyMenu::TRAINING, "ShowTrainingHero", engine::Value(room.nRoomId));
      return;
    }
    // A matching room with a negative id cannot be opened by number, so the search ends and the
    // selection popup is shown instead.
    break;
  }
  PopupUI::Instance().ShowTrainingSelectPopup(m_heroInfo.nId);
}

// For TYPE1 and TYPE2 the receiver gets the current hero's id and finds the neighbour itself.
// Other types move by collection index, and the ends of the list are left to the receiver.
void HeroDetailUI::OnClickLeft() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_objReceiver.Get()) return;
  if (m_buttonType == ButtonType::TYPE1 || m_buttonType == ButtonType::TYPE2)
    CallReceiver("OnClickPrevHero", engine::Value(m_heroInfo.nId));
  else CallReceiver("ShowHeroDetail", engine::Value(m_nCollectionListIdx - 1));
}

void HeroDetailUI::OnClickRight() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_objReceiver.Get()) return;
  if (m_buttonType == ButtonType::TYPE1 || m_buttonType == ButtonType::TYPE2)
    CallReceiver("OnClickNextHero", engine::Value(m_heroInfo.nId));
  else CallReceiver("ShowHeroDetail", engine::Value(m_nCollectionListIdx + 1));
}

// Rebuilds the card from the account's data after the hero has changed. The option panels are
// closed and the receiver is refreshed first, so both happen even when the hero is gone and the
// card keeps its old contents.
void HeroDetailUI::Refresh() {
  i_objOptionCardInven->SetActive(false);
  if (Panels().hideOptionList) Panels().hideOptionList(*this);
  CallReceiver("RefreshTeamHero", {});
  const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(m_heroInfo.nId);
  if (!mine) {
    engine::log::Warning("heroes", "the card's hero " + std::to_string(m_heroInfo.nId) + " is no longer owned");
    return;
  }
  // m_heroInfo is a generated copy, so changes to the owned hero show only after it is generated
  // again. SetHero and ShowInfo must come after this.
  m_heroInfo = CGameManager::Instance().GenerateHeroInfoData(*mine);
  SetHero(m_heroInfo);
  switch (m_buttonType) {
    case ButtonType::NONE:
    case ButtonType::STAGE:
    case ButtonType::PVP:
    case ButtonType::FMATCH:
    case ButtonType::INFINITY_:
    case ButtonType::ARENA:
    case ButtonType::GUILD_WAR:
    case ButtonType::MAZE:
    case ButtonType::AWAR:
    case ButtonType::RAID:
    case ButtonType::MEMORY: ShowInfo(0.1f, m_buttonType, false, false, false, true); break;
    case ButtonType::POTENTIAL:
      // The visible pages and the like button are recorded before ShowInfo redraws the card; read
      // afterwards, they would describe the new layout.
      m_bIsBody1PrevForum = i_objSubBody[0]->activeSelf();
      m_bIsBody2PrevForum = i_objSubBody[1]->activeSelf();
      m_bIsBody3PrevForum = i_objSubBody[2]->activeSelf();
      m_bIsBody4PrevForum = i_objSubBody[3]->activeSelf();
      m_bIsBody5PrevForum = i_objSubBody[4]->activeSelf();
      m_bIsLikePrevForum = i_objButtonLike->activeSelf();
      ShowInfo(0.1f, m_buttonType, false, true, false, true);
      if (Panels().showPotential) Panels().showPotential(*this);
      break;
    default:
      // Team membership may have changed, so the type is chosen again: TYPE2 if the hero is in the
      // current team, TYPE1 if not.
      ShowInfo(0.1f,
               HeroDetailUIActionsHolds(CUtils::GetCurrentTeam(), m_heroInfo.nId) ? ButtonType::TYPE2
                                                                                  : ButtonType::TYPE1,
               false, false, false, true);
      break;
  }
  if (Panels().setOptionCardInfo) Panels().setOptionCardInfo(*this);
}

void HeroDetailUI::RefreshReceiver() { CallReceiver("RefreshTeamHero", engine::Value(&gameObject())); }

void HeroDetailUI::OnClickProperty() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The key ends in the name EnumName returns, so the text table needs an entry for each name it
  // can give. OnClickUnitType works the same way.
  ToastUI::Instance().Show(Localization::Get(Format("DESC_PROPERTY_{0}", std::string(EnumName(m_heroInfo.nProperty)))),
                           5.0f);
}

void HeroDetailUI::OnClickUnitType() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ToastUI::Instance().Show(Localization::Get(Format("DESC_UNIT_TYPE_{0}", std::string(EnumName(m_heroInfo.nUnitType)))),
                           5.0f);
}

void HeroDetailUI::ShowAnimation() {
  const UnitType type = m_heroInfo.nUnitType;
  std::string name = CUtils::GetHeroDefaultAttackAni(type);
  // Types B and P swap their default attack for "attackb" in about half the cases. The pick below
  // can still replace either attack with "skill" or "stun".
  if ((type == UnitType::B || type == UnitType::P) && engine::Random::value() < 0.5f) name = "attackb";
  const int pick = engine::Random::Range(0, 3);
  if (pick == 2) name = "stun";
  else if (pick == 1) name = "skill";
  i_hero->SetAnimation(1, name, false);
}

void HeroDetailUI::OnClickHero() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowAnimation();
  // Stopping first keeps a single ShowAutoAnimation routine, started afresh after the tap;
  // otherwise each tap would add another.
  StopRoutine(kHeroDetailUIActionsAutoAnimation);
  StartRoutine("ShowAutoAnimation");
}

void HeroDetailUI::OnClickImage() { HeroImageUI::Instance().Show(m_heroInfo); }

}  // namespace heroes
