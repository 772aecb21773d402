// The calls the common popup's menu requests make on their panels. A menu panel is made by the
// builder its screen registers (PopupUI::RegisterMenu); the panel's object carries a component
// that implements the interface of its request, so the popup layer hands it the request's data
// without knowing the screen's class (the panels live in libraries built after this one).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class HeroInfo;

namespace popupmenu {

// --- The main screen's side-button popups ---

// PURCHASE_REWARD: the purchase reward board fills itself.
class IPurchaseRewardPanel {
 public:
  virtual ~IPurchaseRewardPanel() = default;
  virtual void Show() = 0;
};

// SMISSION: the sub-mission board of one sub-quest kind (1 to 3).
class ISMissionPanel {
 public:
  virtual ~ISMissionPanel() = default;
  virtual void ShowInfo(int subQuestKind) = 0;
};

// LEVELUP_REWARD: the level-up festival reward board.
class IFestivalRewardPanel {
 public:
  virtual ~IFestivalRewardPanel() = default;
  virtual void Show() = 0;
};

// HELP: a title and a text.
class IHelpPanel {
 public:
  virtual ~IHelpPanel() = default;
  virtual void SetHelp(const std::string& title, const std::string& text) = 0;
};

// REWARD: a token game over a list of reward codes.
class IRewardDropsPanel {
 public:
  virtual ~IRewardDropsPanel() = default;
  virtual void SetDrops(const std::vector<std::string>& codes) = 0;
};

// SKILL_CHANGE: the paid buff change; the panel keeps the receiver and calls it itself.
class ISkillChangePanel {
 public:
  virtual ~ISkillChangePanel() = default;
  virtual void ShowPopUp(engine::GameObject* receiver, const std::string& okFunction) = 0;
};

// PIC_TUTORIAL: one picture page of a tutorial id.
class IPicTutorialPanel {
 public:
  virtual ~IPicTutorialPanel() = default;
  virtual void ShowPicTutorial(int tutorialId) = 0;
};

// EVENT_INFO: the information page of an active event, by the kind's name ("OPTION_GACHA_EVENT")
// and the event's value.
class IEventInfoPanel {
 public:
  virtual ~IEventInfoPanel() = default;
  virtual void ShowEventInfo(const std::string& kind, const std::string& value) = 0;
};

// TUTORIAL_POPUP: the start page of the tutorial (with its skip question) or its end page.
class ITutorialPopupPanel {
 public:
  virtual ~ITutorialPopupPanel() = default;
  virtual void ShowTutorialPopup(bool isStart) = 0;
};

// NICKNAME_EDIT: the player's name, or a guild's name with its colour and whether it is free.
class INicknameEditPanel {
 public:
  virtual ~INicknameEditPanel() = default;
  virtual void SetNicknameChange() = 0;
  virtual void SetGuildnameChange(const std::string& guildName, int colour, bool isFree) = 0;
};

// GUILD_CREATE: the guild form, founding a guild or editing the own guild. The guild as the
// form shows it (the guild screens' record, copied: they are built after this library).
struct GuildFormGuild {
  std::int64_t guildId = 0;
  std::string name;  // cleaned, without colour marks
  int colour = 0;
  bool freeNameChange = false;
  int symbol = 1;  // ribbon 1 to 17
  int status = 0;  // join type 0, 1 or 2
  std::string desc;
};
class IGuildCreatePanel {
 public:
  virtual ~IGuildCreatePanel() = default;
  virtual void ShowCreateMode(engine::GameObject* receiver, const std::string& okFunction) = 0;
  virtual void ShowEditMode(const GuildFormGuild& guild, engine::GameObject* receiver,
                            const std::string& okFunction) = 0;
};

// COUPON and QA: code entry pages handed a receiver and its OK method name.
class ICouponPanel {
 public:
  virtual ~ICouponPanel() = default;
  virtual void ShowCouponPopup(engine::GameObject* receiver, const std::string& okFunction) = 0;
};
class IQAPanel {
 public:
  virtual ~IQAPanel() = default;
  virtual void ShowQAPopup(engine::GameObject* receiver, const std::string& okFunction) = 0;
};

// FORUM_GRADE_POPUP: the forum's grade page for a base hero with the player's current grade
// (0 when none); its OK calls the stored method on the stored receiver.
class IForumGradePanel {
 public:
  virtual ~IForumGradePanel() = default;
  virtual void ShowGrade(int baseHeroId, int grade) = 0;
};

// EVOLUTION: every collection form of a base hero; the receiver is the screen that opened the
// hero card, handed on when a form is tapped.
class IEvolutionPanel {
 public:
  virtual ~IEvolutionPanel() = default;
  virtual void Show(int baseHeroId, engine::GameObject* receiver, bool fromGacha) = 0;
};

// SORT: the shared sort-and-filter page in one of its three forms. The page edits the list
// screens' shared sort filter (data/rules/SharedSortFilter.h); on apply it hides the popup and
// calls `apply`, which reads that filter.
struct SortRequest {
  enum class Form { WithFilter, NoFilter, OnlyFilter };
  Form form = Form::WithFilter;
  std::string title;              // empty: the page's own title
  std::string defaultKey;         // the key shown chosen (not in OnlyFilter)
  int order = 0;                  // 0 descending, 1 ascending (not in NoFilter)
  std::vector<std::string> keys;  // the key buttons, in order (not in OnlyFilter)
  int filterGroups = 0;           // SortingFilterGroupFlags (not in NoFilter)
  std::function<void()> apply;
};
class ISortPanel {
 public:
  virtual ~ISortPanel() = default;
  virtual void ShowSort(engine::GameObject* receiver, const SortRequest& request) = 0;
};

// TRAINING_SELECT: the training kinds for one owned hero, by its inventory id.
// TEAM_INFO: the summary of the account's current normal team, drawn afresh at each opening.
class ITeamInfoPanel {
 public:
  virtual ~ITeamInfoPanel() = default;
  virtual void ShowTeamInfo() = 0;
};
class ITrainingSelectPanel {
 public:
  virtual ~ITrainingSelectPanel() = default;
  virtual void SetTraining(int inventoryId) = 0;
};
// HERO_PIECE_INFO: the pieces of one base hero; fromGacha is the hero card's gacha flag.
class IHeroPiecePanel {
 public:
  virtual ~IHeroPiecePanel() = default;
  virtual void Show(engine::GameObject* receiver, int baseHeroId, bool fromGacha) = 0;
};
// HERO_SELL: the sale confirmation of one hero, from the record the caller shows (an owned
// hero's, or the tutorial's stand-in that no inventory holds); OK and cancel call their methods
// on the receiver.
class IHeroSellPanel {
 public:
  virtual ~IHeroSellPanel() = default;
  virtual void SetHero(const HeroInfo& hero) = 0;
};
// FORUM_WRITE_POPUP: the post editor of one base hero's forum; OK calls the callback on the
// receiver once a post was sent.
class IForumWritePanel {
 public:
  virtual ~IForumWritePanel() = default;
  virtual void SetForum(int baseHeroId) = 0;
};
// HERO_SELL_RESULT: what a sale or a random box gave (reward codes and their counts, the
// coins received, whether the VIP bonus marks show); OK calls okFunction on the receiver.
struct SellResult {
  std::vector<std::string> codes;
  std::vector<int> counts;
  int coins = 0;
  int vipBonus = 0;
};
class ISellResultPanel {
 public:
  virtual ~ISellResultPanel() = default;
  virtual void ShowSellResult(const SellResult& result, engine::GameObject* receiver,
                              const std::string& okFunction) = 0;
};
// CONFIRM_SELL_HERO: the warning before a multi-sale of heroes, with the notable heroes among
// them (inventory ids, in the order the sale lists them); OK calls the stored method.
class IConfirmSellHeroPanel {
 public:
  virtual ~IConfirmSellHeroPanel() = default;
  virtual void ShowCkeckPopup(const std::vector<int>& inventoryIds) = 0;
};
// FRIEND_MESSAGE: the message page to one player (user id).
class IFriendMessagePanel {
 public:
  virtual ~IFriendMessagePanel() = default;
  virtual void ShowFriendMessage(std::int64_t targetId) = 0;
};

// CHOICE_TESSAR_BOX: the question before a choice box is opened; the page shows the keys the
// player holds and answers OK through the common popup (the stored OK method, no cancel).
class IChoiceTessarBoxPanel {
 public:
  virtual ~IChoiceTessarBoxPanel() = default;
  virtual void ShowChoiceBox() = 0;
};

// PRICE_CHECK: the price confirmation of a paid refresh; its buy and close buttons answer OK and
// cancel through the popup layer.
class IPriceCheckPanel {
 public:
  virtual ~IPriceCheckPanel() = default;
  virtual void Show(const std::string& title, const std::string& desc, int price) = 0;
};

// CHAMPION_ARENA_INFO: the confirmation before the champion league is entered: its two
// champion rules and the champion hero; OK answers through the common popup.
class IChampionArenaInfoPanel {
 public:
  virtual ~IChampionArenaInfoPanel() = default;
  virtual void ShowChampionInfoPopup(int ban1, int ban2, int piece) = 0;
};

// REVENGE: a battle mail's raid: the revenge against its attacker (while no shield holds
// them) and the replay of the raid.
class IRevengePanel {
 public:
  virtual ~IRevengePanel() = default;
  virtual void SetRevengeData(std::int64_t targetUserId, std::int64_t messageId, int shieldTime,
                              const std::string& replayData) = 0;
};

// GIFT_RECOMMEND: the daily hero gift page requests its own state.
class IGiftPanel {
 public:
  virtual ~IGiftPanel() = default;
  virtual void Show() = 0;
};

// RAID_PRICE_SELECT: the raid entry price choice (entries left, most entries, the stage panel
// that starts the raid by name).
class IRaidPriceSelectPanel {
 public:
  virtual ~IRaidPriceSelectPanel() = default;
  virtual void Show(int remainCount, int maxCount, engine::GameObject* receiver) = 0;
};

// RAID_REWARD: the raid reward table with the helper rewards received (-1: none).
class IRaidRewardPanel {
 public:
  virtual ~IRaidRewardPanel() = default;
  virtual void Show(int gemCount, int coinCount) = 0;
};

// FRIEND_RECOMMEND: the referral page with the referral state's answer text.
class IFriendRecommendPanel {
 public:
  virtual ~IFriendRecommendPanel() = default;
  virtual void Show(const std::string& recommendData) = 0;
};

}  // namespace popupmenu
