// The guild lobby, the guild menu's sub-panel that shows one guild: its header (ribbon,
// coloured name, title, join type, member count, world), its guild-war record and the buttons
// the player's relation to the guild allows (join, leave, edit, chat, quests, members, gift).
// The player's own guild shows the lobby scene with the war and raid doors on the wall and the
// war status; another guild shows its member list. Join and leave post the guild notice into
// the guild's chat; the back key first closes the lobby's own popups (CheckPopup).
// The members' honours, the member popup, the lobby figures, the services (attendance, gift,
// VIP, shop, chat) and the guild quests are declared here and filled by the guild's next
// screens: until then their buttons log that they are not built yet.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "guild/GuildInfo.h"
#include "guild/GuildMemberInfo.h"
#include "guild/members/HonorRules.h"
#include "heroes/ranking/RankHonorButton.h"
#include "net/commands/GuildCommands.h"

class UIReuseableGrid;
#include "guild/quests/GuildQuest.h"

namespace engine::ui {
class Button;
class CenterOnChild;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildLobbyHeroButton;
class GuildPanel;
class GuildSubPopup;
class GuildQuestInfo;
class GuildQuestItem;
class GuildEnterRewardPopup;
class GuildRewardDetail;

class GuildSubDetailPanel : public engine::Component {
  ENGINE_COMPONENT(GuildSubDetailPanel, engine::Component)
 public:
  static constexpr int kMemberRows = 8;
  static constexpr int kJoinLevel = 13;
  static void Bind(engine::ClassBinder<GuildSubDetailPanel>& b);
  static GuildSubDetailPanel* Make(engine::GameObject& parent, GuildPanel* panel);

  // --- Called by the guild menu ---
  void SetData(const std::string& answer);
  void ClearAllPanel();
  // Closes the first inner popup shown; true when none was.
  bool CheckPopup();
  void SetGuildPanel(GuildPanel* panel) { m_guildPanel = panel; }
  const GuildInfo& CurrentGuildInfo() const { return m_guildInfo; }
  bool IsWallMoving() const { return m_bIsWallMoving; }

  // --- The lobby's parts ---
  void SetStatus(int status);
  void RefreshStatus() { SetStatus(m_nGuildWarStatus); }
  void SetGuildWarResult(int value);
  void SetGuildRecord(int win, int lose, int draw, int rank, int point);
  void ShowGuildInfo();
  void ShowButtons();

  // --- Buttons and answers ---
  void OnClickJoin();
  void DoJoin();
  void JoinComplete(const std::string& answer);
  void OnClickOut();
  void DoOut();
  void OutComplete(const std::string& answer);
  void OnClickEdit();
  void CompleteEdit();
  void Complete(bool refreshMemberPanel);
  void OnClickRecord();
  void OnClickList();
  void ReturnError(const std::string& answer);

  // --- Members and honours (the plain list of another guild is drawn here) ---
  void ShowGuildMember();
  void OnClickGuildMember();
  void OnClickGuildMemberTab();
  void OnClickGuildHonorMemberTab();
  void SetHonor();
  void OnClickHonorDetail(int honorId);
  void OnClickCloseHonorDetail();
  void OnClickCloseGuildMemeber();
  void ShowSubPopup(const GuildMemberInfo& member);
  // The member action popup beside a row at `worldPos` (a row's body tap, when the player
  // outranks the member).
  void ShowSubPopup(const GuildMemberInfo& member, engine::Vec3 worldPos);
  // The guild quest's contribution ranking of these members (the quest view's members button);
  // false when the common popup is busy.
  bool ShowQuestJoinMembers(const std::vector<GuildMemberInfo>& members);
  // The honour sort key of an entry for m_nGuildHonorId, and the order of two entries by it.
  std::string SetSortValue(const GuildMemberInfo* member) const;
  bool SortByUser(const GuildMemberInfo* a, const GuildMemberInfo* b) const;
  const std::map<int, std::vector<std::int64_t>>& honorList() const { return m_dicHonorList; }
  int guildHonorId() const { return m_nGuildHonorId; }
  const std::vector<honor::HonorCell>& honorCells() const { return m_honorCells; }
  const std::vector<RankHonorButton::HonorRow>& honorRankRows() const { return m_honorRankRows; }
  UIReuseableGrid* memberGrid() const { return i_gridMembers; }
  UIReuseableGrid* otherMemberGrid() const { return i_gridOtherMembers; }
  UIReuseableGrid* honorGrid() const { return i_gridHonors; }
  UIReuseableGrid* honorRankGrid() const { return i_gridHonorRank; }
  GuildSubPopup* subPopup() const { return m_subPopup; }
  // --- Figures and wall ---
  void SetLobbyHero();
  void MoveWall();
  void StopWall();
  void SpinGuildMenu(engine::GameObject* item);
  // The figures' slots (read by tests and the routes).
  const std::vector<GuildLobbyHeroButton*>& lobbyHeroes() const { return i_objHeroes; }
  engine::ui::ScrollView* wallScrollView() const { return i_scrollviewWall; }
  engine::Transform* wallTransform() const { return i_transWall; }
  // --- Services ---
  void OnClickGift();
  void OnClickGiftButton();
  void OnClickShop();
  void OnClickChat();
  void OnClickCloseAttDetail();
  void OnClickCloseRewardDetail();
  void OnClickCloseGuildGiftRewardDetail();
  void ShowReward(int rewardType, int rank, int count);
  void RefreshGuildChatAlert();
  void ShowAttDetail(const std::string& answer);
  void SuccessGetReward(const std::string& answer);
  void RefreshPlayerStatPanel();
  // The guild rank reward table (GuildRewardDetail), from the lobby's rank reward button.
  void OnClickRankReward();
  GuildEnterRewardPopup* enterRewardPopup() const { return m_enterReward; }
  GuildRewardDetail* rewardDetail() const { return m_rewardDetail; }
  // The daily gift popup's six slots (each a MazeItemThumbScript), and the attendance ribbon.
  engine::GameObject* giftSlot(int i) const { return i_objGiftSlots[i]; }
  engine::ui::Sprite* attendanceRibbon() const { return i_spriteAttRibbon; }
  // --- Guild quests ---
  void OnClickQuest();
  void OnClickCloseQuest();
  void OnClickCloseQuestInfo();
  // The quest button: the quest view for a plain member or while a quest runs, else the list.
  void ShowQuestList();
  void GetQuestList();
  void ReceiveQuestList(const std::string& answer);
  // The quest view, or the no-quest popup while none runs.
  void ShowQuestInfo();
  // The start popup's answer: the quest just started.
  void SetGuildQuestInfo(const std::string& answer);
  void OnClickCloseQuestList() { OnClickCloseQuest(); }
  int guildQuestId() const { return m_nGuildQuestId; }
  GuildQuestInfo* guildQuestInfo() const { return i_guildQuestInfo; }
  const std::vector<GuildQuestItem*>& guildQuestItems() const { return i_guildQuestItems; }

  // Read by tests and the routes.
  const std::vector<GuildMemberInfo>& guildMembers() const { return m_guildMembers; }
  int guildWarStatus() const { return m_nGuildWarStatus; }
  int guildRank() const { return m_nGuildRank; }
  bool refreshMemberPanel() const { return m_bRefreshMemberPanel; }
  // A part of the lobby by its object name (the first found below the panel).
  engine::GameObject* Part(const char* name) const;

 private:
  // The inner popups CheckPopup closes, in its order.
  enum InnerPopup { RankReward, GiftReward, Attendance, HonorDetail, MemberPanel, QuestInfo, QuestList, kInnerPopups };
  void NotBuilt(const char* what) const;
  // Each area of the lobby builds its own parts at the end of Make (its own source file).
  void BuildMemberParts();
  void BuildLobbyParts();
  void BuildServiceParts();
  void BuildQuestParts();
  void PostGuildNotice(const std::string& key);

  GuildInfo m_guildInfo;
  std::vector<GuildMemberInfo> m_guildMembers;  // in answer order until a list sorts them
  std::vector<GuildMemberInfo> m_lobbyMembers;  // the same, for the lobby figures
  GuildPanel* m_guildPanel = nullptr;
  int m_nGuildQuestId = 0;
  int m_nGuildRank = 0;  // the player's rank in the shown guild
  int m_nGuildHonorId = 0;
  std::map<int, std::vector<std::int64_t>> m_dicHonorList;
  int m_nGuildWarStatus = -1;
  bool m_bRefreshMemberPanel = false;
  bool m_bIsWallMoving = false;
  int m_nGuildVIP = 0, m_nGuildMileage = 0, m_nGuildVIPLeftTime = 0;

  // Scene parts.
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelType = nullptr;
  engine::ui::Label* i_labelMemberCount = nullptr;
  engine::ui::Sprite* i_spriteWorld = nullptr;
  engine::ui::Label* i_labelRecord = nullptr;
  engine::ui::Button* i_btnJoin = nullptr;
  engine::GameObject* i_objJoin = nullptr;
  engine::GameObject* i_objEdit = nullptr;
  engine::GameObject* i_objOut = nullptr;
  engine::GameObject* i_objChat = nullptr;
  engine::GameObject* i_objQuest = nullptr;
  engine::GameObject* i_objMembers = nullptr;
  engine::GameObject* i_objGift = nullptr;  // the guild VIP and daily gift button
  engine::GameObject* i_objShop = nullptr;
  engine::GameObject* i_objQuestAlert = nullptr;
  engine::GameObject* i_objChatAlert = nullptr;
  engine::ui::Label* i_labelGiftTitle = nullptr;
  engine::GameObject* i_objDailyGift = nullptr;
  // The own guild's lobby.
  engine::GameObject* i_objLobbyBG = nullptr;
  engine::GameObject* i_objLobbyHeroes = nullptr;
  engine::GameObject* i_objWall = nullptr;
  engine::GameObject* i_objWarInfo = nullptr;
  engine::ui::Label* i_labelTitleCenter = nullptr;
  engine::ui::Label* i_labelTitleRight = nullptr;
  engine::ui::Label* i_labelTitleLeft = nullptr;
  engine::GameObject* i_objStatus[5] = {};  // normal, recruiting, searching, matched, finished
  engine::ui::Button* i_btnWarDetail = nullptr;
  engine::ui::Label* i_labelScore = nullptr;
  engine::ui::Sprite* i_spriteMyRibbon = nullptr;
  engine::ui::Sprite* i_spriteEnemyRibbon = nullptr;
  engine::GameObject* i_objWin = nullptr;
  engine::GameObject* i_objLose = nullptr;
  engine::GameObject* i_objDraw = nullptr;
  // Another guild's member list.
  engine::GameObject* i_objOtherMembers = nullptr;
  engine::ui::Label* i_labelOtherTitle = nullptr;
  engine::ui::Label* i_labelOtherRows[kMemberRows] = {};
  // The inner popups and the member action popup.
  engine::GameObject* i_objPopups[kInnerPopups] = {};
  engine::GameObject* i_objSubPopup = nullptr;
  std::string m_strMemberCount;  // the member count text the header shows

  // --- Members and honours: parts and state ---
  // Drops the members an answer gave without a user id (logged): no row shows them.
  void DropUnreadMembers();
  // The member grid of the shown relation refilled with m_guildMembers by rank.
  void FillMemberGrid(UIReuseableGrid* grid);
  void SortByHonor(int honorId);
  engine::GameObject* i_objMemberTab = nullptr;
  engine::GameObject* i_objHonorTab = nullptr;
  UIReuseableGrid* i_gridMembers = nullptr;
  UIReuseableGrid* i_gridOtherMembers = nullptr;
  UIReuseableGrid* i_gridHonors = nullptr;
  UIReuseableGrid* i_gridHonorRank = nullptr;
  engine::ui::Label* i_labelHonorTitle = nullptr;
  engine::ui::Label* i_labelHonorDesc = nullptr;
  GuildSubPopup* m_subPopup = nullptr;
  std::vector<GuildMemberInfo> m_memberRows;        // the rows the shown member grid reads
  std::vector<GuildMemberInfo> m_honorCellMembers;  // the members the honour cells point into
  std::vector<honor::HonorCell> m_honorCells;
  std::vector<RankHonorButton::HonorRow> m_honorRankRows;

  // --- Figures, wall and edit form: parts and state ---
  static constexpr int kLobbyHeroSlots = 4;
  static constexpr float kWallSpacing = 480.0f;  // between the wall's two items: the other one waits outside the clip
  // The wall-turn routine: each physics step the wall's angle follows the scroll position.
  engine::Routine OnChangeWall();
  void StartWallTurn();
  engine::GameObject* i_objFigures = nullptr;      // the figure slots' layer
  std::vector<GuildLobbyHeroButton*> i_objHeroes;  // the figure slots
  engine::ui::ScrollView* i_scrollviewWall = nullptr;
  engine::ui::CenterOnChild* i_centerWall = nullptr;
  engine::Transform* i_transWall = nullptr;  // the wall's face, turned about the vertical axis
  engine::RoutineHandle m_wallRoutine;
  // A lobby hidden while its wall turns (a door opened another panel) settles it at once, so
  // the doors do not stay locked.
  void OnDisable() override;
  void LateUpdate() override;

  // --- Services: parts and state ---
  static constexpr int kGiftSlots = 6;
  GuildEnterRewardPopup* m_enterReward = nullptr;  // in the rank reward popup
  GuildRewardDetail* m_rewardDetail = nullptr;     // the rank reward table
  engine::ui::Sprite* i_spriteAttRibbon = nullptr;
  engine::ui::Label* i_labelGiftRewardTitle = nullptr;
  engine::GameObject* i_objGiftSlots[kGiftSlots] = {};
  engine::GameObject* i_objGiftGrid = nullptr;  // the slots' grid
  engine::GameObject* i_objRankRewardButton = nullptr;

  // --- Guild quests: parts and state ---
  static constexpr int kQuestRows = 4;  // the rows the list's window shows at once; more scroll
  // The guild answer's running quest, with the counts the view shows, handed to the view.
  void SetQuestFromGuildAnswer(const std::optional<net::guild::QuestObject>& quest, int joinCount);
  std::vector<GuildQuest> m_guildQuestInfo;         // the offers of the last list answer
  GuildQuestInfo* i_guildQuestInfo = nullptr;       // the quest view in the quest popup
  std::vector<GuildQuestItem*> i_guildQuestItems;   // the list's rows, one per offer shown (a pool that grows)
  engine::GameObject* i_objQuestRows = nullptr;     // the rows' parent, inside the list's scroll view
  engine::ui::ScrollView* i_questScroll = nullptr;  // the list's window, scrolled by a drag
  GuildQuestItem* QuestRow(std::size_t index);      // the pool's row, made when first needed
};

}  // namespace guild
