// The common modal popup of every screen: a title, a text and one, two or two captioned
// buttons, or one of the menu panels, on its own UI camera placed on top of the screens.
// The answer is a call by name on a receiver object of the caller's choice; a request while a
// popup shows is dropped (the benefits board excepted). Made again in each scene.
// Menu panels belong to the screens that own them: each registers a builder for its menu kind
// (RegisterMenu) and the request hands the panel its data through core/ui/PopupMenuPanels.h.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "core/ui/PopupAnswer.h"
#include "core/ui/PopupMenuPanels.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITween.h"

class PopupUI : public ModalLayer<PopupUI>, private PopupAnswer {
  ENGINE_COMPONENT(PopupUI, ModalLayer<PopupUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonPopupUIPrefab";
  static constexpr float kClosedDepth = 5.0f;

  enum class PopupMenu {
    BASIC,
    FRIEND_REQUEST,
    GAME_TIP,
    HERO_SELL,
    HERO_SELL_RESULT,
    REVENGE,
    SKILL_CHANGE,
    GUILD_CREATE,
    GUILD_QUEST_INFO,
    GUILD_QUEST_JOIN_MEMBER,
    COUPON,
    REWARD,
    HELP,
    QA,
    PIC_TUTORIAL,
    SORT,
    LANGUAGE,
    EVENT_REWARD,
    EVENT_REWARD2,
    EVENT_REWARD3,
    NICKNAME_EDIT,
    GIFT_RECOMMEND,
    VICTORY_LEVEL_UP,
    FORUM_WRITE_POPUP,
    EVOLUTION,
    HERO_PIECE_INFO,
    FRIEND_RECOMMEND,
    SMISSION,
    FESTIVAL_REWARD,
    PURCHASE_REWARD,
    LEVELUP_REWARD,
    CHOICE_TESSAR_BOX,
    REWARD_INFO,
    CONFIRM_SELL_HERO,
    RAID_PRICE_SELECT,
    RAID_REWARD,
    FORUM_GRADE_POPUP,
    PRICE_CHECK,
    TUTORIAL_POPUP,
    ACCOUNT_LINK,
    ACCOUNT_CHANGE,
    CHAMPION_ARENA_INFO,
    FRIEND_MESSAGE,
    EVENT_INFO,
    GDPR,
    STAGE_AUTO,
    BONUS_BENEFIT,
    TRAINING_SELECT,
    FIRST_GEM,
    FAQ,
    NONE,
    // The client's own menus, numbered after NONE so the game's numbers stay as they are.
    TEAM_INFO,
  };
  static const char* MenuName(PopupMenu menu);
  // One panel slot per menu; NONE has none.
  static constexpr std::size_t kMenuSlots = static_cast<std::size_t>(PopupMenu::TEAM_INFO) + 1;

  // The benefits board lives in the events screens; they install CoreHooks::benefitBoard.
  // Until then the board is an empty panel and its state reads 0.

  // Makes one menu panel as a child of parent (the layer's menu root) and returns it; it is
  // made once per layer, on the first request of its menu, and reused afterwards. A request
  // for a menu without a builder is logged and does nothing. The benefits board's panel is an
  // empty one until its screen registers a builder.
  using MenuBuilder = std::function<engine::GameObject*(engine::GameObject& parent)>;
  static void RegisterMenu(PopupMenu menu, MenuBuilder builder);
  static void UnregisterMenu(PopupMenu menu);
  static bool IsMenuRegistered(PopupMenu menu);
  // The layout path of a menu panel ("UI/PopupMenu/" and the menu's name), its object's name.
  static std::string MenuPath(PopupMenu menu);
  // The builder of a page that is one component on a panel named by its menu's path.
  template <class Page>
  static MenuBuilder PageBuilder(PopupMenu menu) {
    return [menu](engine::GameObject& parent) {
      engine::GameObject* panel = engine::GameObject::Create(MenuPath(menu), &parent);
      panel->AddComponent<Page>();
      return panel;
    };
  }

  // The answer fields a menu request stores; fields left out are empty.
  struct MenuAnswer {
    engine::GameObject* receiver = nullptr;
    std::string okFunction;
    std::string cancelFunction;
    engine::Value parameter;
  };
  // The common step of every menu request: dropped while a popup shows (unless forced, which
  // only the benefits board is), logged and dropped for a menu without a builder; otherwise
  // the opening, the menu's panel shown and the answer fields stored. Returns the panel, or
  // null when the request was dropped.
  engine::GameObject* RequestMenu(PopupMenu menu, const MenuAnswer& answer, bool force = false);
  // The same, returning the panel's component that takes the request's data. A panel without
  // it is logged as a broken registration and the layer closes again.
  template <class Panel>
  Panel* RequestPanel(PopupMenu menu, const MenuAnswer& answer) {
    engine::GameObject* object = RequestMenu(menu, answer);
    if (!object) return nullptr;
    if (Panel* panel = object->GetComponent<Panel>()) return panel;
    BrokenPanel(menu);
    return nullptr;
  }

  // --- Menu requests of the core popups (help, tips, rewards) and of the account pages ---
  void ShowHelpPopup(const std::string& strTitle, const std::string& strDesc);
  // The auto-repeat settings page (STAGE_AUTO, registered by the stage library); OK sends the
  // method to the receiver once the page has stored the settings.
  void StageAutoPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                      const std::string& strCancelFunction);
  void ShowSelectLanguagePopup();
  void ShowGDPR();
  void ShowPicTutorialPopup(int nTutorialId, engine::GameObject* objReceiver, const std::string& strOkFunction);
  // The tutorial's start page (isStart) or end page (TUTORIAL_POPUP, registered by the lobby).
  // EVENT_INFO: the information page of an event kind (its enumeration name) and value; no
  // callbacks. Logged and dropped until the page is registered, and dropped while a popup shows.
  void ShowEventInfoPopup(const std::string& kind, const std::string& value);
  void ShowTutorialPopup(bool isStart, engine::GameObject* objReceiver, const std::string& strOkFunction,
                         const std::string& strCancelFunction, const engine::Value& objParameter);
  void ShowRewardPopup(const std::vector<std::string>& listDrops, engine::GameObject* objReceiver,
                       const std::string& strOkFunction);
  void ShowNicknameEditPopup(engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowGuildnameEditPopup(const std::string& strGuildName, int nColour, bool isFree,
                              engine::GameObject* objReceiver, const std::string& strOkFunction);
  // GUILD_CREATE: the guild form in create mode (no guild) or in edit mode of `guild`; the
  // popup keeps the receiver and both methods for its own OK and cancel.
  void ShowGuildeCreatePopup(bool isCreate, const popupmenu::GuildFormGuild* guild, engine::GameObject* objReceiver,
                             const std::string& strOkFunction, const std::string& strCancelFunction);
  void ShowQAPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                   const std::string& strCancelFunction);
  void ShowCouponPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                       const std::string& strCancelFunction);
  void ShowSkillChangePopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                            const std::string& strCancelFunction);
  void ShowGameTipPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                        const std::string& strCancelFunction, const engine::Value& objParameter);
  void ShowFAQPPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                     const std::string& strCancelFunction, const engine::Value& objParameter);
  void ShowAccountLink(engine::GameObject* objReceiver, const std::string& strOkFunction,
                       const std::string& strCancelFunction, const engine::Value& objParameter);
  void ShowAccountChange(engine::GameObject* objReceiver, const std::string& strOkFunction,
                         const std::string& strCancelFunction, const engine::Value& objParameter);

  // --- Menu requests of the team screen's sales and profiles; logged and dropped until their
  // pages are registered, and dropped while a popup shows ---
  void ShowHeroSellResultPopup(const std::vector<std::string>& codes, const std::vector<int>& counts, int coins,
                               int vipBonus, engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowEventSellResultPopup(const std::vector<std::string>& codes, const std::vector<int>& counts,
                                const engine::Value& objParameter, engine::GameObject* objReceiver,
                                const std::string& strOkFunction);
  void ShowFriendMessagePopup(std::int64_t nTargetId);
  // CONFIRM_SELL_HERO: the multi-sale's warning with the notable heroes' inventory ids; OK
  // calls strOkFunction on the receiver, close and cancel only close.
  void ShowConfirmSellHeroPopup(const std::vector<int>& heroIds, engine::GameObject* objReceiver,
                                const std::string& strOkFunction);
  // TEAM_INFO: the summary of the account's current normal team (power, leader skill, option
  // totals); its OK calls strOkFunction on the receiver when there is one.
  void ShowTeamInfoPopup(engine::GameObject* objReceiver = nullptr, const std::string& strOkFunction = {});

  // --- The lobby's start-up notices; logged and dropped until their pages are registered, and
  // dropped while a popup shows. True when the page opened ---
  // FRIEND_REQUEST: the page is sent "ShowFriendRequest" by name once the answer is stored.
  bool ShowFriendRequestPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                              const std::string& strCancelFunction, const engine::Value& objParameter = {});
  // EVENT_REWARD, EVENT_REWARD2 and EVENT_REWARD3: the page is sent "SetInfo" with the reward
  // answer (a JSON text).
  bool ShowEventRewardPopup(const std::string& strNode, engine::GameObject* objReceiver,
                            const std::string& strOkFunction, const std::string& strCancelFunction = {},
                            const engine::Value& objParameter = {});
  bool ShowEventReward2Popup(const std::string& strNode, engine::GameObject* objReceiver,
                             const std::string& strOkFunction, const std::string& strCancelFunction = {},
                             const engine::Value& objParameter = {});
  bool ShowEventReward3Popup(const std::string& strNode, engine::GameObject* objReceiver,
                             const std::string& strOkFunction, const std::string& strCancelFunction = {},
                             const engine::Value& objParameter = {});

  // --- Menu requests of the hero and list screens; their pages register themselves ---
  // EVOLUTION: stores the receiver only. Dropped while a popup shows.
  void ShowEvolutionPopup(engine::GameObject* objReceiver, int nHeroBaseId, bool isGacha);
  // The forum's grade page (logged and dropped until the forum screens register it).
  void ShowForumGradePopup(int nBaseHeroId, int nGrade, engine::GameObject* objReceiver,
                           const std::string& strOkFunction);
  // TRAINING_SELECT: the training kind chooser for one owned hero. Dropped while a popup shows.
  void ShowTrainingSelectPopup(int nInvenId);
  // HERO_PIECE_INFO, HERO_SELL and FORUM_WRITE_POPUP, the hero card's popups: each is logged
  // and dropped until its page is registered, and dropped while a popup shows.
  void ShowHeroPieceInfoPopup(engine::GameObject* objReceiver, int nHeroBaseId, bool isGacha);
  void ShowHeroSellPopup(const HeroInfo& hero, engine::GameObject* objReceiver, const std::string& strOkFunction,
                         const std::string& strCancelFunction);
  void ShowForumWritePopup(int nHeroBaseId, engine::GameObject* objReceiver, const std::string& strOkFunction);
  // SORT, in its three forms; the stored answer fields are cleared. Logged and dropped until
  // the sort page is registered, and dropped while a popup shows.
  void ShowSortPopupWithFilter(engine::GameObject* objTarget, const std::string& strTitle,
                               const std::string& strDefaultKey, int nDefaultOrder,
                               const std::vector<std::string>& listKeys, int nFilterGroups,
                               std::function<void()> onApply);
  void ShowSortPopupNoFilter(engine::GameObject* objTarget, const std::string& strTitle,
                             const std::string& strDefaultKey, const std::vector<std::string>& listKeys,
                             std::function<void()> onApply);
  void ShowSortPopupOnlyFilter(engine::GameObject* objTarget, const std::string& strTitle, int nOrder,
                               int nFilterGroups, std::function<void()> onApply);

  void Show(const std::string& strTItle, const std::string& strDesc, int nButtonCount,
            engine::GameObject* objReceiver = nullptr, const std::string& strOkFunction = {},
            const std::string& strCancelFunction = {}, const engine::Value& objParameter = {});
  void ShowTextPopup(const std::string& strTItle, const std::string& strDesc, const std::string& strOkText,
                     const std::string& strCancelText, engine::GameObject* objReceiver = nullptr,
                     const std::string& strOkFunction = {}, const std::string& strCancelFunction = {},
                     const engine::Value& objParameter = {});
  void Hide();
  void OnPressOk();
  void OnPressCancel();
  void OnFinish();
  void OnPressClose();
  engine::GameObject* ShowMenu(PopupMenu menu);
  void Init();
  void ShowBonusBenefitPopup();
  // Where the back-to-benefits button stands over the page the benefits board opened: at the left
  // end of the page's close row, or under the page's frame where that row has no room left.
  enum class BenefitBackPlace { CloseRow, BelowFrame };
  void ShowBonusBenefitBackButton(bool visible, BenefitBackPlace place = BenefitBackPlace::CloseRow);
  void OnClickBackBonusBenefit();

  // --- The summon screen's choice box ---
  // CHOICE_TESSAR_BOX: asks before a choice box opens; OK calls strOkFunction on the receiver,
  // with no cancel method. Logged and dropped until the page is registered, and dropped while a
  // popup shows.
  void ShowChoiceTessarBoxPopup(engine::GameObject* objReceiver, const std::string& strOkFunction);
  // PRICE_CHECK: a title (empty: "ALERT"), a text and a price "x{0}"; buy answers the OK method,
  // close the cancel method. Dropped while a popup shows.
  void ShowPriceCheckPopup(const std::string& strTitle, const std::string& strDesc, int nPrice,
                           engine::GameObject* objReceiver, const std::string& strOkFunction,
                           const std::string& strCancelFunction, const engine::Value& objParameter = {});

  // --- The league arena ---
  // CHAMPION_ARENA_INFO: the champion league's rules and hero before it is entered; OK calls
  // strOkFunction on the receiver, with no cancel method. Logged and dropped until the page
  // is registered, and dropped while a popup shows.
  void ShowChampionArenaInfoPopup(engine::GameObject* objReceiver, const std::string& strOkFunction, int nBan1,
                                  int nBan2, int nPiece);

  // REVENGE: a battle mail's revenge and replay; logged and dropped until the page is
  // registered, and dropped while a popup shows.
  void ShowRevengePopup(std::int64_t nTargetUserId, std::int64_t nMessageId, int nShieldTime,
                        const std::string& strReplayData);

  // --- Menu requests of the main screen's side buttons ---
  void ShowPurchaseRewardPopup(engine::GameObject* objReceiver, const std::string& strOkFunction);
  // Sub-missions 1 (ShowSMissionPopup), 2 and 3.
  void ShowSMissionPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                         const std::string& strCancelFunction);
  void ShowSMissionPopup2(engine::GameObject* objReceiver, const std::string& strOkFunction,
                          const std::string& strCancelFunction);
  void ShowSMissionPopup3(engine::GameObject* objReceiver, const std::string& strOkFunction,
                          const std::string& strCancelFunction);
  // Opens the LEVELUP_REWARD panel (the FESTIVAL_REWARD slot is never made).
  void ShowFestivalRewardPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                               const std::string& strCancelFunction);
  void ShowFirstGemPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                         const std::string& strCancelFunction, const engine::Value& objParameter);
  // GIFT_RECOMMEND: the daily hero gift page; it asks the server for its state itself.
  void ShowGiftPopup();
  // RAID_PRICE_SELECT: the raid entry price choice with the entries left and the most a day;
  // the receiver is the raid's stage panel, which the page answers by name.
  void ShowRaidPriceSelectPopup(int nRemainCount, int nMaxCount, engine::GameObject* objReceiver);
  // RAID_REWARD: the raid's reward table with the helper rewards received (-1 and -1: the table
  // alone).
  void ShowRaidRewardPopup(int nGemCount, int nCoinCount);
  // FRIEND_RECOMMEND: the referral page with the answer text of the referral state.
  void ShowFriendRecommendPopup(const std::string& strRecommendData);

  // The back key as a menu page reads it in its Update: pressed this frame while the popup
  // shows and takes input (no higher layer covers it), outside the tutorial.
  static bool PageBackKeyPressed() { return BackKeyIsMine(); }

  // WillHide: raised at the start of every Hide; subscribers last for one closing.
  using HideHandler = std::function<void()>;
  int AddWillHide(HideHandler handler);
  void RemoveWillHide(int id);

  static void Bind(engine::ClassBinder<PopupUI>& b) {
    b.Method("OnPressOk", &PopupUI::OnPressOk);
    b.Method("OnPressCancel", &PopupUI::OnPressCancel);
    b.Method("OnFinish", &PopupUI::OnFinish);
    b.Method("OnPressClose", &PopupUI::OnPressClose);
    b.Method("Hide", &PopupUI::Hide);
  }

  // Read by tests and screenshots.
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  bool OneButtonRowShown() const { return i_objButtonType1->activeSelf(); }
  bool TwoButtonRowShown() const { return i_objButtonType2->activeSelf(); }
  bool CustomRowShown() const { return i_objButtonTypeCustom->activeSelf(); }
  bool BasicPopupShown() const { return i_objBasicPopup->activeSelf(); }
  engine::GameObject* MenuPanel(PopupMenu menu) const;  // null while not made, and for NONE
  // The stored answer fields.
  engine::GameObject* receiver() const { return m_objReceiver.Get(); }
  const std::string& okFunction() const { return m_strOkFunction; }
  const std::string& cancelFunction() const { return m_strCancelFunction; }
  const engine::Value& parameter() const { return m_objParameter; }
  engine::ui::Label* okCaption() const { return i_labelOk; }
  engine::ui::Label* cancelCaption() const { return i_labelCancel; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Opening();
  void CloseAll();
  void Answer(const std::string& method);
  void BrokenPanel(PopupMenu menu);
  engine::Routine CO_CloseAll();

  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objRoot = nullptr;
  std::array<engine::Ref<engine::GameObject>, kMenuSlots> i_objPopupMenu;  // by menu number
  engine::GameObject* i_objBasicPopup = nullptr;
  engine::GameObject* i_objButtonType1 = nullptr;
  engine::GameObject* i_objButtonType2 = nullptr;
  engine::GameObject* i_objButtonTypeCustom = nullptr;
  engine::ui::Label* i_labelOk = nullptr;
  engine::ui::Label* i_labelCancel = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* bonusBenefitBackButtonObject = nullptr;
  std::vector<std::pair<int, HideHandler>> m_willHide;
  int m_nNextHideId = 0;
  bool m_isBackPending = false;  // a back-key answer waits its 0.1 s
};
