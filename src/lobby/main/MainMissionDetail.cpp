/*
 * Draws one main quest in the popup and runs its life from acceptance to reward, then sends the
 * player to the screen where it is done. ShowMainMission stores a copy of the quest and calls
 * Draw; a NEW quest goes through DoAccept, and OnResultAccept draws it again. The OK button leads
 * to DoComplete or MoveToQuest, depending on the status. The copy in m_userQuest and the questList
 * in CUserData are separate, so a change to one must be carried to the other. Navigation is
 * static: MainRouteOf picks a row and FollowRoute applies its gates.
 */
#include "lobby/main/MainMissionDetail.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/LobbyCommands.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace lobby {
// One shared set, built on the first call and handed out by reference so that it can be wired at
// run time. The links start empty, and calling an empty std::function throws, so callers here test
// a link before using it.
MissionLinks& MissionLinks::Current() {
  static MissionLinks links;
  return links;
}
}  // namespace lobby

namespace {

using Block = MainMissionDetail::RewardPreview::Block;

int TypeNumber(QuestType t) { return static_cast<int>(t); }
// A range test on the enum's numbers: it holds as long as the training types stay between these
// two enumerators. A type inserted between them is treated as training by both IconOf and
// MainRouteOf.
bool IsTrainingType(QuestType t) {
  return TypeNumber(t) >= TypeNumber(QuestType::GET_TRAINING_ROOM) &&
         TypeNumber(t) <= TypeNumber(QuestType::PRO_F_HERO_TRAINING_EXP);
}

// Does nothing while the link is unwired. It is also passed to FollowRoute as the `hide` callback,
// which decides when in the sequence the popup goes.
void HideQuestPopup() {
  if (auto& hide = lobby::MissionLinks::Current().hideQuestPopup) hide();
}

CGameData& Data() { return CGameManager::Instance().GameData(); }

}  // namespace

// These names are looked up as strings: DoAccept and DoComplete pass the OnResult names to the
// save link or SendMessage, and Draw starts ShowCompleteLater by name. Renaming a method means
// changing its string here and at those places too.
void MainMissionDetail::Bind(ClassBinder<MainMissionDetail>& b) {
  b.Method("ShowMissionEmpty", &MainMissionDetail::ShowMissionEmpty);
  b.Method("OnClickOkButton", &MainMissionDetail::OnClickOkButton);
  b.Method("OnClickCancelButton", &MainMissionDetail::OnClickCancelButton);
  b.Method("OnResultAccept", &MainMissionDetail::OnResultAccept);
  b.Method("OnResultComplete", &MainMissionDetail::OnResultComplete);
  b.Routine("ShowCompleteLater", &MainMissionDetail::ShowCompleteLater);
}

// Builds the widget tree and fills the i_ pointers. Draw and ShowReward use most of them without a
// null test, so a widget they touch has to be created here, before the first ShowMainMission. The
// button callbacks hold a bare self pointer, and the buttons hang under the same root as the
// component.
MainMissionDetail* MainMissionDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("MainMissionDetail", &parent);
  auto* self = root->AddComponent<MainMissionDetail>();
  layerui::MakeSprite("Board", root, {0, 0, 0}, 620, 560, "popup_bg", Color::FromBytes(0x22, 0x2a, 0x3c), 30);
  self->i_spriteQuestIcon = layerui::MakeSprite("QuestIcon", root, {-230, 180, 0}, 100, 100, "quest_icon_battle",
                                                Color::FromBytes(0x6a, 0x8c, 0xc8), 31);
  self->i_labelMissionTitle = layerui::MakeLabel("Title", root, {60, 210, 0}, 420, 40, 30, 32);
  self->i_labelMissionDesc = layerui::MakeLabel("Desc", root, {60, 150, 0}, 420, 60, 22, 32);
  self->i_labelMissionDescSub = layerui::MakeLabel("Sub", root, {0, 50, 0}, 560, 80, 22, 32);
  self->i_objReward = GameObject::Create("Reward", root);
  self->i_objReward->transform().SetLocalPosition({0, -80, 0});
  self->i_spriteReward = layerui::MakeSprite("RewardBG", self->i_objReward, {0, 0, 0}, 120, 120, "reward_bg",
                                             Color::FromBytes(0x44, 0x3a, 0x22), 31);
  // Each reward block starts hidden and with no sprite name; ShowReward later picks one block,
  // names its sprite and shows it.
  const auto makeBlock = [self](const char* name, ui::Sprite** icon) {
    GameObject* b = GameObject::Create(name, self->i_objReward);
    *icon = layerui::MakeSprite("Icon", b, {0, 0, 0}, 96, 96, "", Color::FromBytes(0xd8, 0xb0, 0x50), 33);
    b->SetActive(false);
    return b;
  };
  // This icon pointer is not kept in a member: ShowReward finds the sprite again through
  // i_objEtc's children.
  ui::Sprite* etcIcon = nullptr;
  self->i_objItem = makeBlock("Item", &self->i_spriteItemIcon);
  self->i_objPiece = makeBlock("Piece", &self->i_spritePieceIcon);
  self->i_objEtc = makeBlock("Etc", &etcIcon);
  self->i_objHero = makeBlock("Hero", &self->i_spriteHeroIcon);
  self->i_objOption = makeBlock("Option", &self->i_spriteOptionIcon);
  self->i_labelReward = layerui::MakeLabel("Count", self->i_objReward, {0, -75, 0}, 200, 30, 24, 34);
  self->i_objComplete = GameObject::Create("Complete", root);
  self->i_objComplete->transform().SetLocalPosition({200, -80, 0});
  layerui::MakeSprite("Stamp", self->i_objComplete, {0, 0, 0}, 160, 90, "quest_stamp_complete",
                      Color::FromBytes(0xd0, 0x30, 0x30), 36);
  // The stamp shrinks from double size to normal in 0.2 seconds. The tween is left disabled here
  // because ShowCompleteLater rewinds and plays it once the stamp is shown.
  auto* stampTween = self->i_objComplete->AddComponent<TweenScale>();
  stampTween->from = Vec3{2, 2, 1};
  stampTween->to = Vec3{1, 1, 1};
  stampTween->duration = 0.2f;
  stampTween->SetEnabled(false);
  self->i_objComplete->SetActive(false);
  self->i_objCompleteEffect = GameObject::Create("CompleteEffect", root);
  self->i_objCompleteEffect->SetActive(false);
  self->i_objButtons = GameObject::Create("Buttons", root);
  // The caption is empty because it depends on the quest's status; Draw sets it through
  // i_labelOKButton.
  layerui::MakeButton(
      "Ok", self->i_objButtons, {120, -220, 0}, 220, 70, "", [self] { self->OnClickOkButton(); },
      &self->i_labelOKButton, 34);
  layerui::MakeButton(
      "Cancel", self->i_objButtons, {-120, -220, 0}, 220, 70, Localization::Get("BASIC_CLOSE"),
      [self] { self->OnClickCancelButton(); }, nullptr, 34);
  return self;
}

// Returns null for None, so callers test the result before using it.
GameObject* MainMissionDetail::block(RewardPreview::Block b) const {
  switch (b) {
    case Block::Hero: return i_objHero;
    case Block::Option: return i_objOption;
    case Block::Etc: return i_objEtc;
    case Block::Piece: return i_objPiece;
    case Block::Item: return i_objItem;
    case Block::None: break;
  }
  return nullptr;
}

// --- Rules ---

std::string MainMissionDetail::IconOf(QuestType type) {
  // Types named here are settled before the range tests below, so a named type keeps its own
  // answer even if its number falls inside a range.
  switch (type) {
    case QuestType::COLLECTION_CHECK:
    case QuestType::COLLECTION_REWARD: return "quest_icon_collect";
    case QuestType::GUILD_JOIN: return "quest_icon_guild";
    case QuestType::MAIL_CHECK:
    case QuestType::PVP_REVENGE: return "quest_icon_letter";
    case QuestType::GACHA: return "quest_icon_store";
    case QuestType::LIKE_HERO:
    case QuestType::PARTY_HERO_4:
    case QuestType::SELL_HERO:
    case QuestType::USE_OPTIONCARD: return "quest_icon_team";
    case QuestType::RANKING_CHECK: return "quest_icon_ranking";
    case QuestType::PRO_F_LEADER_PARTY:
    case QuestType::PRO_T_LEADER_PARTY:
    case QuestType::PRO_W_LEADER_PARTY:
    case QuestType::UNIT_P_LEADER_PARTY:
    case QuestType::UNIT_P_PARTY_CLEAR:
    case QuestType::USE_UNIT_P_HELPER:
    case QuestType::SANC_WIN:
    case QuestType::SANC_PLAY:
    case QuestType::TUTORIAL:
    case QuestType::END_QUEST: return {};
    default: break;
  }
  if (IsTrainingType(type)) return "quest_icon_training";
  // Depends on enum order as well: unnamed types numbered from GUILDWAR_PLAY upward leave the icon
  // unchanged, and lower ones fall through to the battle icon.
  if (TypeNumber(type) >= TypeNumber(QuestType::GUILDWAR_PLAY)) return {};
  return "quest_icon_battle";
}

// Reads its arguments only and does not cap the result: a level 8 player gets 8 for a
// USER_LEVEL_UP goal of 5, and DoAccept cuts it down to the goal. Types without a case start from
// 0.
int MainMissionDetail::CreditedProgress(const QuestInfo& quest, const UserInfo& user, int currentNormalStage) {
  // Rooms by level; the last entry of the list is the special room, and rooms numbered 100
  // never count. minLevel 0 counts every room whose level is not 0.
  const auto rooms = [&user](int minLevel, int maxLevel) {
    int n = 0;
    // Written as i + 1 < size() because size() - 1 would wrap around to a huge number on an empty
    // list.
    for (std::size_t i = 0; i + 1 < user.trainingList.size(); ++i) {
      const TrainingRoom& r = user.trainingList[i];
      if (r.nRoomId == 100) continue;
      // With rooms at levels 0, 2, 3 and 5 followed by the special room, rooms(0, 0) gives 3,
      // rooms(3, 5) gives 2 and rooms(5, 5) gives 1.
      if (minLevel == 0 ? r.nRoomLv != 0 : (r.nRoomLv >= minLevel && r.nRoomLv <= maxLevel)) ++n;
    }
    return n;
  };
  switch (quest.nQuestType) {
    // The comparison is strict: a quest for stage 1005 is credited once the current stage is 1006
    // or later, while standing at 1005 itself still gives 0.
    case QuestType::STAGE_CLEAR: return quest.nStageId != 0 && quest.nStageId < currentNormalStage ? 1 : 0;
    case QuestType::GUILD_JOIN: return user.nGuildId >= 1 ? 1 : 0;
    case QuestType::GET_TRAINING_ROOM: return rooms(0, 0);
    case QuestType::TRAINING_ROOM_LV2: return rooms(2, 5);
    case QuestType::TRAINING_ROOM_LV3: return rooms(3, 5);
    case QuestType::TRAINING_ROOM_LV4: return rooms(4, 5);
    case QuestType::TRAINING_ROOM_LV5: return rooms(5, 5);
    case QuestType::USER_LEVEL_UP: return user.nLevel;
    default: return 0;
  }
}

// Splits a code into a kind letter, a number and an optional count after an underscore. "J12_3"
// gives the Piece block with id 12 and count "x 3", while "C500" gives the coin icon and "x 500".
// A code shorter than two characters or with an unknown letter stays at Block::None.
MainMissionDetail::RewardPreview MainMissionDetail::PreviewOf(const std::string& code) {
  RewardPreview p;
  if (code.size() < 2) return p;
  const std::string rest = code.substr(1);
  const std::size_t bar = rest.find('_');
  const int first = std::atoi(rest.substr(0, bar).c_str());
  // Without an underscore the count is 0, so "P7" previews as item 7 with "x 0". In the line
  // above, substr with npos takes the whole rest, so the first number is still read.
  const int count = bar == std::string::npos ? 0 : std::atoi(rest.substr(bar + 1).c_str());
  switch (code[0]) {
    case 'H': p.block = Block::Hero, p.id = first; break;
    case 'O': p.block = Block::Option, p.id = first; break;
    case 'C': p.block = Block::Etc, p.icon = "coin", p.count = Format("x {0}", first); break;
    case 'G': p.block = Block::Etc, p.icon = "gem", p.count = Format("x {0}", first); break;
    case 'F': p.block = Block::Etc, p.icon = "heart", p.count = Format("x {0}", first); break;
    case 'J': p.block = Block::Piece, p.id = first, p.count = Format("x {0}", count); break;
    case 'P': p.block = Block::Item, p.id = first, p.count = Format("x {0}", count); break;
    default: break;
  }
  return p;
}

std::string MainMissionDetail::ArenaOpenTime(int hourUtc, DateTime serverNow, int localOffsetSeconds) {
  // Only the clock time survives the shift, not the day: hour 20 with an offset of 32400 seconds
  // lands on the next day and is returned as "05:00".
  const DateTime open = DateTime::FromCivil(serverNow.Year(), serverNow.Month(), serverNow.Day(), hourUtc);
  const DateTime local = open.AddWholeSeconds(localOffsetSeconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", local.Hour(), local.Minute());
  return text;
}

// --- Drawing ---

void MainMissionDetail::ShowMainMission(const UserQuest& quest, GameObject* receiver, const std::string& method) {
  // This is a copy, so later status and progress changes stay in the popup until DoAccept writes
  // them back to the list.
  m_userQuest = quest;
  m_objReceiver = receiver;
  m_strFuction1 = method;
  // Undoes ShowMissionEmpty, which hides the icon and the reward.
  if (i_spriteQuestIcon) i_spriteQuestIcon->gameObject().SetActive(true);
  if (i_objReward) i_objReward->SetActive(true);
  Draw();
}

void MainMissionDetail::ShowMissionEmpty() {
  i_labelMissionDesc->SetText(Localization::Get("DAILY_MISSION_EMPTY_DESC"));
  i_labelMissionDescSub->SetText("");
  i_spriteQuestIcon->gameObject().SetActive(false);
  i_objReward->SetActive(false);
}

void MainMissionDetail::Draw() {
  i_objButtons->SetActive(true);
  switch (m_userQuest.nStatus) {
    case QuestStatus::COMPLETE:
      i_labelOKButton->SetText(Localization::Get("QUEST_REWARD"));
      i_objComplete->SetActive(false);
      i_objCompleteEffect->SetActive(false);
      // The stamp and effect are hidden first, so each draw of a completed quest plays the
      // stamping again from the start.
      StartRoutine("ShowCompleteLater");
      break;
    case QuestStatus::PROGRESS:
      i_labelOKButton->SetText(Localization::Get("QUEST_MOVE"));
      i_objComplete->SetActive(false);
      break;
    case QuestStatus::NEW:
      i_labelOKButton->SetText(Localization::Get("QUEST_MOVE"));
      i_objComplete->SetActive(false);
      // DoAccept moves the status on to PROGRESS or COMPLETE before the answer arrives, so the
      // redraw from OnResultAccept does not accept a second time.
      DoAccept();
      break;
    default: break;
  }
  // With no quest data, only the buttons and the status part above are updated.
  if (!m_userQuest.questInfo) return;
  const QuestInfo& q = *m_userQuest.questInfo;
  // An empty name keeps the sprite already shown.
  if (const std::string icon = IconOf(q.nQuestType); !icon.empty()) {
    i_spriteQuestIcon->SetSpriteName(icon);
    i_spriteQuestIcon->MakePixelPerfect();
  }
  // The closing entry has fixed texts and no reward, so it returns before the goal and reward code
  // below.
  if (q.nQuestType == QuestType::END_QUEST) {
    i_objReward->SetActive(false);
    i_labelMissionTitle->SetText(Localization::Get("QUEST_TITLE_END_QUEST"));
    i_labelMissionDesc->SetText(Localization::Get("QUEST_DESC_END_QUEST"));
    i_labelMissionDescSub->SetText("");
    return;
  }
  i_objReward->SetActive(true);
  i_labelMissionTitle->SetText(Localization::Get(Format("QUEST_TITLE_{0}", q.strId)));
  std::string sub = Format(Localization::Get(Format("QUEST_{0}", EnumName(q.nQuestType))), q.nMissionGoal);
  // A completed quest shows its full goal whatever nData holds, so a goal of 3 reads "(3/3)"; in
  // progress with nData 1 it reads "(1/3)".
  const int shown = m_userQuest.nStatus == QuestStatus::NEW        ? 0
                    : m_userQuest.nStatus == QuestStatus::COMPLETE ? q.nMissionGoal
                                                                   : m_userQuest.nData;
  sub += Format(" ({0}/{1})", shown, q.nMissionGoal);
  const std::string descKey = Format("QUEST_DESC_{0}", q.strId);
  const auto* stageRow = q.nStageId != 0 ? Data().dicStageData.Find(q.nStageId) : nullptr;
  // Find returns a pointer to the stored entry, which is itself a pointer, so both are tested
  // before the double dereference.
  if (stageRow && *stageRow) {
    const StageInfo& stage = **stageRow;
    const std::string where = Format("{0} - {1}", Localization::Get(Format("CHAPTER_NAME_{0}", stage.nChapterId)),
                                     stage.nId % 10);
    i_labelMissionDesc->SetText(Format(Localization::Get(descKey), where));
    // The bracketed codes are label markup that colours the stage name yellow and then ends the
    // colour.
    sub += "\n" + Format("[FFFF00]{0}[-]", where);
  } else {
    i_labelMissionDesc->SetText(Localization::Get(descKey));
  }
  i_labelMissionDescSub->SetText(sub);
  ShowReward();
}

void MainMissionDetail::ShowReward() {
  const RewardPreview p = PreviewOf(m_userQuest.questInfo ? m_userQuest.questInfo->strReward : std::string());
  if (p.block == Block::None) return;
  // Switches the other blocks off as well, since the previous quest may have shown a different
  // one.
  for (Block b : {Block::Hero, Block::Option, Block::Etc, Block::Piece, Block::Item})
    if (GameObject* o = block(b)) o->SetActive(b == p.block);
  // The count is empty for heroes and option cards, which clears the number left by an earlier
  // reward.
  i_labelReward->SetText(p.count);
  switch (p.block) {
    case Block::Piece:
      // A piece's id passes through GetHeroRealSpriteName first, while a hero reward puts its id
      // straight into the name: id 12 becomes "hero_thumb_12_1".
      i_spritePieceIcon->SetSpriteName(Format("hero_thumb_{0}_1", CUtils::GetHeroRealSpriteName(p.id)));
      break;
    case Block::Item: i_spriteItemIcon->SetSpriteName(CUtils::GetItemSpriteName(p.id)); break;
    case Block::Hero: i_spriteHeroIcon->SetSpriteName(Format("hero_thumb_{0}_1", p.id)); break;
    case Block::Option: i_spriteOptionIcon->SetSpriteName(Format("option_icon_{0}", p.id)); break;
    case Block::Etc:
      if (auto* s = i_objEtc->GetComponentInChildren<ui::Sprite>()) s->SetSpriteName(p.icon);
      break;
    case Block::None: break;
  }
}

Routine MainMissionDetail::ShowCompleteLater() {
  co_await WaitSeconds(kStampDelay);
  i_objComplete->SetActive(true);
  for (UITweener* t : UITweener::Under(i_objComplete, -1, true)) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  i_objCompleteEffect->SetActive(true);
  // The tween takes 0.2 seconds, so after this 0.25 second wait the sound falls just as the stamp
  // has landed, about 0.75 seconds after the draw.
  co_await WaitSeconds(kStampSoundDelay);
  CSoundManager::Instance().PlayUISound(UISound::STAMP);
}

// --- Accepting and collecting ---

void MainMissionDetail::DoAccept() {
  if (!m_userQuest.questInfo) return;
  UserQuest* stored = nullptr;
  // Points at the matching entry inside the vector. The pointer stays valid because nothing is
  // added or removed before it is written through below; if several entries match, the last one is
  // used.
  for (UserQuest& q : CUserData::Instance().userInfoData.questList)
    if (q.questInfo && q.questInfo->strId == m_userQuest.questInfo->strId) stored = &q;
  m_userQuest.nStatus = QuestStatus::PROGRESS;
  m_userQuest.nData = 0;
  // The first quest returns early: it reports the end of the tutorial instead of calling the save
  // link, and gets no credited progress.
  if (m_userQuest.questInfo->strId == "M1") {
    if (stored) *stored = m_userQuest;
    // A refused end (the tutorial already ended for this account) is told, and the popup is
    // redrawn all the same: the quest is accepted on this side either way.
    const std::string command = net::lobby::TutorialSuccessText(!MemberHandler::Instance().IsGuest(), false);
    CWWWConnect::Instance().ConnectToastingRefusal(command, &gameObject(), "OnResultAccept", "OnResultAccept");
    CUserData::Instance().SetTutorialStatus(false);
    CSDKManager::Instance().SetEvent(SDKEvent::TUTORIAL_COMPLETE);
    return;
  }
  const QuestInfo& q = *m_userQuest.questInfo;
  m_userQuest.nData = CreditedProgress(q, CUserData::Instance().userInfoData,
                                       CGameManager::Instance().CurrentNormalStageId());
  // Things the player already owns can finish a quest at once: at level 8, a level goal of 5 is
  // capped to 5 and marked COMPLETE, while a goal of 10 stays in progress at 8.
  if (m_userQuest.nData >= q.nMissionGoal) {
    m_userQuest.nData = q.nMissionGoal;
    m_userQuest.nStatus = QuestStatus::COMPLETE;
  }
  // The list entry is updated before the save starts, so the save and whatever runs after the
  // answer see the accepted state.
  if (stored) *stored = m_userQuest;
  if (auto& save = lobby::MissionLinks::Current().saveQuest) save(&gameObject(), "OnResultAccept", "");
  else gameObject().SendMessage("OnResultAccept", std::string("{}"));
}

// Reached from the tutorial command, the save link or the direct message, and the answer text is
// not read. The receiver is fetched through a Ref and may be gone, in which case only the popup is
// redrawn.
void MainMissionDetail::OnResultAccept(const std::string&) {
  if (GameObject* r = m_objReceiver.Get()) {
    if (!m_strFuction1.empty()) r->SendMessage(m_strFuction1);
    r->SendMessage("ShowQuestButtons");
  }
  Draw();
  AlertUI::Instance().Show(false);
}

void MainMissionDetail::DoComplete() {
  std::vector<UserQuest>& list = CUserData::Instance().userInfoData.questList;
  int n = 0;
  // Takes the number of the last "M" quest in list order, so "M20" gives 20 and the next id is
  // "M21".
  for (const UserQuest& q : list)
    if (q.questInfo && q.questInfo->strId.rfind("M", 0) == 0) n = std::atoi(q.questInfo->strId.c_str() + 1);
  const std::string id = m_userQuest.questInfo ? m_userQuest.questInfo->strId : std::string();
  if (id.rfind("M", 0) == 0) {
    const std::string next = "M" + std::to_string(n + 1);
    // At the end of the quest table nothing is added, and the finished quest is still removed
    // below.
    if (Data().dicMainQuestData.Contains(next)) {
      UserQuest added;
      added.questInfo = std::make_shared<QuestInfo>(CUtils::GetQuestInfo(next));
      added.nData = -1;
      added.nStatus = QuestStatus::NEW;
      list.push_back(added);
    }
  }
  // Runs after the successor was appended and matches by id, so the new quest stays. The id is a
  // string of its own and does not depend on the entry being erased.
  std::erase_if(list, [&id](const UserQuest& q) { return q.questInfo && q.questInfo->strId == id; });
  CUserData::Instance().SetMainQuestAlert(false);
  // Kept apart from m_userQuest, which a ShowMainMission call could replace before the save
  // answers; OnResultComplete needs the reward of the quest just collected.
  m_completedReward = m_userQuest.questInfo ? m_userQuest.questInfo->strReward : std::string();
  if (auto& save = lobby::MissionLinks::Current().saveQuest) save(&gameObject(), "OnResultComplete", id);
  else gameObject().SendMessage("OnResultComplete", std::string("{}"));
}

// The reward's first letter picks the currency event: gems for G, coins for C, none for other
// kinds.
void MainMissionDetail::OnResultComplete(const std::string&) {
  if (m_completedReward.rfind("G", 0) == 0)
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_GEM, "QUEST_GEM");
  if (m_completedReward.rfind("C", 0) == 0)
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_COIN, "QUEST_COIN");
  AlertUI::Instance().Show(true);
  if (GameObject* r = m_objReceiver.Get(); r && !m_strFuction1.empty()) r->SendMessage(m_strFuction1, {}, true);
  // Read after DoComplete changed the list, so this is the successor and not the quest just
  // collected. The review popup therefore appears when M21 becomes current, normally right after
  // M20 is collected.
  const UserQuest current = CUtils::GetMainQuest();
  if (current.questInfo && current.questInfo->strId == "M21")
    ErrorPopupUI::Instance().ShowReviewPopup(&CNativeManager::Instance().gameObject(), "MoveMarket", "");
  // Either way the next quest is shown for the same receiver and method; if it is NEW, drawing it
  // accepts it.
  if (auto& show = lobby::MissionLinks::Current().showMainMission) show(m_objReceiver.Get(), m_strFuction1);
  else ShowMainMission(current, m_objReceiver.Get(), m_strFuction1);
}

// --- Buttons ---

void MainMissionDetail::OnClickOkButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Other statuses, NEW included, play the click and do nothing more.
  if (m_userQuest.nStatus == QuestStatus::COMPLETE) DoComplete();
  else if (m_userQuest.nStatus == QuestStatus::PROGRESS) MoveToQuest();
}

void MainMissionDetail::OnClickCancelButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (auto& close = lobby::MissionLinks::Current().closeQuestPopup) close();
  else HideQuestPopup();
}

void MainMissionDetail::OnClickSkip() {
#if TESSAR_DEVELOPMENT_BUILD
  // Changes only the popup's copy. The list entry keeps its old status until the OK button runs
  // DoComplete, which removes it by id. In other builds the method is empty.
  if (!m_userQuest.questInfo || m_userQuest.questInfo->nQuestType == QuestType::END_QUEST) return;
  m_userQuest.nData = m_userQuest.questInfo->nMissionGoal;
  m_userQuest.nStatus = QuestStatus::COMPLETE;
  Draw();
#endif
}

void MainMissionDetail::MoveToQuest() {
  if (!m_userQuest.questInfo) return;
  TryMoveToStageQuestAndFallbackOther(m_userQuest.questInfo->nStageId, m_userQuest.questInfo->nQuestType,
                                      CLobbyUIManager::Find());
}

// --- Going to the quest ---

void MainMissionDetail::TryMoveToStageQuestAndFallbackOther(int stageId, QuestType type, CLobbyUIManager* m) {
  // A quest without a stage is routed by its type; with a stage, the type is ignored.
  if (stageId == 0) {
    InternalMoveToQuest(type, m);
    return;
  }
  const CGameManager& game = CGameManager::Instance();
  // The region is the stage id divided by 1000, so stage 2003 needs region 2 and a current stage
  // of at least 2003; the current stage itself is allowed. The toast leaves the popup open.
  if (game.CurrentNormalRegion() < stageId / 1000 || game.CurrentNormalStageId() < stageId) {
    ToastUI::Instance().Show(Localization::Get("QUEST_IMPOSSIBLE"));
    return;
  }
  HideQuestPopup();
  CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
  if (m) m->ShowPanel(LobbyMenu::NORMAL_STAGE, "SetStageInfo", stageId);
}

void MainMissionDetail::InternalMoveToQuest(QuestType type, CLobbyUIManager* m) {
  FollowRoute(MainRouteOf(type), m, HideQuestPopup);
}

MainMissionDetail::QuestRoute MainMissionDetail::MainRouteOf(QuestType type) {
  using Kind = QuestRoute::Kind;
  const int k = TypeNumber(type);
  // Numbers outside 1 to 79 get the NONE row, so a type added above that range has a dead button
  // until this bound is raised.
  if (k < 1 || k > 79) return {};
  // Rows start as a panel without gates on the DUNGEON menu, and each case sets only what differs.
  // HARD_STAGE_CLEAR keeps that menu and adds a method to call.
  QuestRoute go{Kind::PANEL};
  switch (type) {
    case QuestType::END_QUEST: return {Kind::NOT_READY};
    case QuestType::COLLECTION_CHECK:
    case QuestType::COLLECTION_REWARD: go.menu = LobbyMenu::COLLECTION; break;
    case QuestType::GUILD_JOIN: go.level = 13, go.menu = LobbyMenu::GUILD; break;
    case QuestType::MAIL_CHECK:
    case QuestType::PVP_REVENGE: go.menu = LobbyMenu::MESSAGE; break;
    case QuestType::GACHA: go.menu = LobbyMenu::GACHA; break;
    case QuestType::INFINITY_CLEAR:
    case QuestType::INFINITY_FLOOR_CLEAR: go.level = 8, go.room = true, go.menu = LobbyMenu::INFINITY_INFO; break;
    case QuestType::LIKE_HERO:
    case QuestType::PARTY_HERO_4:
    case QuestType::SELL_HERO:
    case QuestType::USE_OPTIONCARD: go.menu = LobbyMenu::TEAM; break;
    case QuestType::PVP_GET_SOULSTONE:
    case QuestType::PVP_PLAY:
    case QuestType::PVP_WIN: go.level = 6, go.room = true, go.menu = LobbyMenu::PVP_INFO; break;
    case QuestType::RANKING_CHECK: go.level = 10, go.menu = LobbyMenu::RANKING; break;
    case QuestType::SPECIAL_CLEAR: go.level = 12, go.room = true, go.menu = LobbyMenu::SPECIAL_STAGE; break;
    case QuestType::UNIT_P_LEADER_PARTY:
    case QuestType::UNIT_P_PARTY_CLEAR:
    case QuestType::USE_UNIT_P_HELPER:
    case QuestType::SANC_WIN:
    case QuestType::SANC_PLAY: return {};
    case QuestType::HARD_STAGE_CLEAR: go.room = true, go.method = "GoHardMode"; break;
    case QuestType::ARENA_PLAY:
    case QuestType::ARENA_WIN:
    case QuestType::ARENA_WIN_CON: return {Kind::ARENA};
    default:
      // Training types need level 3 and skip the inventory check; the remaining types go to the
      // default menu with it.
      if (IsTrainingType(type)) go.level = 3, go.menu = LobbyMenu::TRAINING;
      else go.room = true;
      break;
  }
  return go;
}

void MainMissionDetail::FollowRoute(const QuestRoute& go, CLobbyUIManager* m, const std::function<void()>& hide) {
  using Kind = QuestRoute::Kind;
  switch (go.kind) {
    case Kind::NONE: return;
    case Kind::NOT_READY: ToastUI::Instance().Show(Localization::Get("ERROR_NOT_READY")); return;
    case Kind::DAILY:
      if (hide) hide();
      LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::DailyMission, nullptr, "");
      return;
    case Kind::ARENA: {
      bool open = false;
      // One active ARENA_OPEN event is enough to count the arena as open.
      for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
        if (e.nEventType == GameEventType::ARENA_OPEN && CUtils::IsEventActiveByEventInfo(e)) open = true;
      if (!open) {
        const int* hour = Data().dicZLSetting.Find("ARENA_OPEN_TIME");
        // Without the setting the hour is 0, so the toast shows midnight UTC in local time, such
        // as "09:00" at nine hours ahead.
        const std::string when = ArenaOpenTime(hour ? *hour : 0, CUtils::GetServerTime(),
                                               WallClock::LocalOffsetSeconds());
        ToastUI::Instance().Show(Format(Localization::Get("ALERT_ARENA_UNOPENED"), when));
        return;
      }
      // The level is checked before hiding, so a refused player keeps the popup. The inventory
      // check comes after, so failing it leaves the popup closed with no panel opened.
      if (!CUtils::CheckUserLevel(20, true)) return;
      if (hide) hide();
      if (!CUtils::CheckInventory(0)) return;
      CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
      if (m) m->ShowPanel(LobbyMenu::ARENA_INFO);
      return;
    }
    case Kind::PANEL: break;
  }
  // Level 0 means no gate. As with the arena, a failed level check returns before `hide` runs, and
  // a failed inventory check returns after it.
  if (go.level > 0 && !CUtils::CheckUserLevel(go.level, true)) return;
  if (hide) hide();
  if (go.room) {
    if (!CUtils::CheckInventory(0)) return;
    CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
  }
  // The manager may be null, in which case the popup is still hidden but no panel opens.
  if (m) m->ShowPanel(go.menu, go.method);
}

void MainMissionDetail::TryMoveToArena(CLobbyUIManager* m) {
  // Uses the same arena row as the quest types, so the opening, level and inventory checks cannot
  // drift apart.
  FollowRoute({QuestRoute::Kind::ARENA}, m, HideQuestPopup);
}
