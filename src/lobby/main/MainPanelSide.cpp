// The main screen's side buttons: their column, the activation and marks passes, the buttons
// set by the main-info answer, their taps, and the guild and mentor chat checks.
#include <algorithm>
#include <cctype>
#include <tuple>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/AppealWidget.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/SideBounce.h"
#include "lobby/main/MainMenuBase.h"
#include "lobby/main/MainPanel.h"
#include "lobby/tutorial/TutorialWidget.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/LobbyCommands.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"
#include "net/services/CVideoAdsManager.h"

using namespace engine;
using namespace engine::ui;
using lobby::BounceOff;
using lobby::MainScreen;

namespace {

// Accepts null, so the passes may run before MakeSideButtons has filled the fields.
void On(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Reads the object's own flag, so a button under a hidden parent still counts as on. A null object
// counts as off.
bool Active(const GameObject* o) { return o && o->activeSelf(); }
void Mark(const MainPanel::SideButton& b, bool on, BounceOff form) { lobby::SetMark(b.button, b.mark, on, form); }

lobby::IMainPopups& Popups() { return LobbyHooks::Current().neighbours.MainPopups(); }
lobby::IMainScreenScreens& Screens() { return LobbyHooks::Current().neighbours.MainScreens(); }
void MainPanelSideClick() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }
void MainPanelSideToast(const char* key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Puts the user id into the settings key, so accounts on one device keep separate values: for user
// 42, "{0}_mentor_type" becomes "42_mentor_type".
std::string UserKey(const char* format) { return Format(format, CUserData::Instance().userInfoData.nUserId); }

}  // namespace

// --- The column ---

void MainPanel::MakeSideButtons(GameObject& content) {
  // Two rows under the header, above the door strip; the shown buttons close up.
  GameObject* column = GameObject::Create("SideButtons", &content);
  column->transform().SetLocalPosition({-300, 405, 0});
  i_gridSubMenu1 = column->AddComponent<Grid>();
  i_gridSubMenu1->arrangement = Arrangement::Horizontal;
  i_gridSubMenu1->cellWidth = 86;
  i_gridSubMenu1->cellHeight = 92;
  i_gridSubMenu1->maxPerLine = 8;
  // One row describes one side button. The field is a member pointer, so a single loop can fill
  // every SideButton, and the tap is a method name passed as text: renaming a handler means
  // changing its row too.
  struct Side {
    SideButton MainPanel::*field;
    const char* name;
    const char* caption;  // localisation key of the caption under the icon
    const char* tap;
    bool hasMark;
  };
  const Side sides[] = {
      {&MainPanel::i_objQuest, "Quest", "MAIN_SIDE_QUEST", "OnClickQuest", true},
      {&MainPanel::i_objNotice, "Notice", "MAIN_SIDE_NOTICE", "OnClickNoticeButton", true},
      {&MainPanel::i_objChat, "Chat", "MAIN_SIDE_CHAT", "OnClickChat", true},
      {&MainPanel::i_objMentor, "Mentor", "MAIN_SIDE_MENTOR", "OnClickMentor", true},
      {&MainPanel::i_objShop, "Shop", "MAIN_SIDE_SHOP", "OnClickEventShop", true},
      {&MainPanel::i_objLvEventReward, "LvEvent", "MAIN_SIDE_LV_EVENT", "OnClickLvEventReward", true},
      {&MainPanel::i_objGoldBoxEventReward, "GoldBox", "MAIN_SIDE_GOLD_BOX", "OnClickGoldBoxEventReward", true},
      {&MainPanel::i_objEventReward, "PurchaseReward", "MAIN_SIDE_PURCHASE_REWARD", "OnClickEventReward", false},
      {&MainPanel::i_objSuperChoiceEventReward, "SuperChoice", "MAIN_SIDE_SUPER_CHOICE",
       "OnClickSuperChoiceEventReward", false},
      {&MainPanel::i_objStampNEventReward, "Stamp", "MAIN_SIDE_STAMP", "OnClickStampNEventReward", true},
      {&MainPanel::i_objBeginner, "Beginner", "MAIN_SIDE_BEGINNER", "OnClickBeginnerEvent", true},
      {&MainPanel::i_objRent, "Rent", "MAIN_SIDE_RENT", "OnClickRentEventReward", true},
      {&MainPanel::i_objRecommendItem, "Recommend", "MAIN_SIDE_RECOMMEND", "OnClickRecommendItem", true},
      {&MainPanel::i_objEventArena, "EventArena", "MAIN_SIDE_EVENT_ARENA", "OnClickEventArena", false},
      {&MainPanel::i_objNewbieShop, "NewbieShop", "MAIN_SIDE_NEWBIE_SHOP", "OnClickNewbie", false},
      {&MainPanel::i_objGoblinShop, "GoblinShop", "MAIN_SIDE_GOBLIN_SHOP", "OnClickGoblinShop", true},
      {&MainPanel::i_objFirstGem, "FirstGem", "MAIN_SIDE_FIRST_GEM", "OnClickFirst", true},
      {&MainPanel::i_objLVRank, "LVRank", "MAIN_SIDE_LV_RANK", "OnClickLVRank", true},
      {&MainPanel::i_objGemCharger, "GemCharger", "MAIN_SIDE_GEM_CHARGER", "OnClickGemCharger", false},
      {&MainPanel::i_objAlbaReward, "AlbaReward", "MAIN_SIDE_AD_REWARD", "OnClickAd", false}};
  GameObject* self = &gameObject();
  // Builds the parts that all side buttons share and returns button, icon and face, so that
  // callers can add their own extras.
  const auto makeButton = [&](const char* name, const char* caption, const char* tap) {
    GameObject* button = GameObject::Create(name, column);
    // The first child carries the bounce.
    // Each button shows its own icon, named after the button ("main_side_quest").
    std::string iconName = std::string("main_side_") + name;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // "LvEvent" gives "main_side_lvevent".
    for (char& c : iconName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The icon has to be created before the face and the caption: SideButtonPass takes the
    // button's first child and looks for the TweenPosition there.
    Sprite* icon = layerui::MakeSprite("Icon", button, {0, 0, 0}, 64, 64, iconName.c_str(), Color::White(), 40);
    icon->gameObject().AddComponent<Button>()->AddOnClick(self, tap);
    // An unseen face under the icon and its caption: a tap on the caption presses the button too.
    Sprite* face = layerui::MakeSprite("Face", button, {0, -10, 0}, 86, 86, "", Color(0, 0, 0, 0), 39);
    face->SetTouchable(true);
    face->gameObject().AddComponent<Button>()->AddOnClick(self, tap);
    auto* bounce = icon->gameObject().AddComponent<TweenPosition>();
    bounce->from = Vec3{0, 0, 0};
    bounce->to = Vec3{0, 8, 0};
    bounce->duration = 0.4f;
    bounce->style = TweenStyle::PingPong;
    bounce->SetEnabled(false);
    // One line under the icon as wide as the cell, at the smallest legible size.
    layerui::MakeLabel("Name", button, {0, -42, 0}, 86, 22, engine::ui::Label::kLegibleFontSize, 41)
        ->SetText(Localization::Get(caption));
    return std::tuple{button, icon, face};
  };
  // Made apart from the table because it carries an AppealWidget instead of filling a SideButton
  // field.
  const auto [benefit, benefitIcon, benefitFace] = makeButton("BonusBenefit", "MAIN_SIDE_BONUS_BENEFIT",
                                                              "OnClickBonusBenefit");
  (void)benefitIcon;
  (void)benefitFace;
  bonusBenefit = benefit->AddComponent<tavrik::AppealWidget>();
  bonusBenefit->type = tavrik::AppealWidget::WidgetTypes::BONUS_BENEFIT;
  GameObject* appeal = &layerui::MakeSprite("Appeal", benefit, {28, 28, 0}, 20, 20, "main_new_mark",
                                            Color::FromBytes(0xe0, 0x40, 0x30), 42)
                            ->gameObject();
  appeal->SetActive(false);
  bonusBenefit->appealObject = Ref<GameObject>(appeal);
  for (const Side& side : sides) {
    SideButton& b = this->*side.field;
    auto [button, icon, face] = makeButton(side.name, side.caption, side.tap);
    b.button = button;
    // Kept because SideButtonPass changes this icon to suit the running shop event.
    if (side.field == &MainPanel::i_objShop) i_spriteShopIcon = icon;
    // The tutorial's touch steps on the quest button put their box on its icon and caption.
    if (side.field == &MainPanel::i_objQuest) TutorialWidget::Mark(face->gameObject(), {406, 2101});
    // Rows without a mark leave b.mark unassigned, and Active then reports false for a null mark.
    if (side.hasMark) {
      b.mark = &layerui::MakeSprite("New", button, {28, 28, 0}, 20, 20, "main_new_mark",
                                    Color::FromBytes(0xe0, 0x40, 0x30), 42)
                    ->gameObject();
      b.mark->SetActive(false);
    }
  }
  // The event arena's caption and its bonus-time effect.
  layerui::MakeLabel("Label", i_objEventArena.button, {0, 30, 0}, 80, 20, 14, 41)->SetText("NEW");
  On(&layerui::MakeSprite("Effect", i_objEventArena.button, {0, 0, 0}, 80, 80, "main_event_arena_fx",
                          Color::FromBytes(0xff, 0x90, 0x30), 39)
          ->gameObject(),
     false);
  // The message alert is its own small button with the envelope.
  i_objNewMessage = GameObject::Create("NewMessage", column);
  layerui::MakeSprite("Icon", i_objNewMessage, {0, 0, 0}, 60, 46, "main_new_message",
                      Color::FromBytes(0xe8, 0xc0, 0x40), 40)
      ->gameObject()
      .AddComponent<Button>()
      ->AddOnClick(self, "OnClickMessageButton");
  // Hidden until one of the passes finds a new message count above zero.
  i_objNewMessage->SetActive(false);
  // At creation: the marks off, the buttons that wait for a rule off, the bounces stopped.
  for (SideButton* b :
       {&i_objShop, &i_objLvEventReward, &i_objGoldBoxEventReward, &i_objStampNEventReward, &i_objRent,
        &i_objAlbaReward, &i_objGemCharger, &i_objNewbieShop, &i_objFirstGem, &i_objLVRank, &i_objGoblinShop,
        &i_objEventArena, &i_objBeginner, &i_objEventReward, &i_objSuperChoiceEventReward})
    On(b->button, false);
  // Collected once the loop has made the buttons, since it holds plain object pointers. The quest
  // button, which carries the tutorial's touch steps, is not in the list.
  tutorialHideObjects = {&bonusBenefit->gameObject(),
                         i_objChat.button,
                         i_objNotice.button,
                         i_objMentor.button,
                         i_objShop.button,
                         i_objAlbaReward.button,
                         i_objNewMessage,
                         i_objBeginner.button,
                         i_objRecommendItem.button,
                         i_objLvEventReward.button,
                         i_objGoldBoxEventReward.button,
                         i_objRent.button,
                         i_objGemCharger.button,
                         i_objFirstGem.button,
                         i_objNewbieShop.button,
                         i_objLVRank.button,
                         i_objGoblinShop.button,
                         i_objEventReward.button,
                         i_objSuperChoiceEventReward.button};
  StoredSettings& settings = StoredSettings::Current();
  // Defaults are written only where the key is absent, so what earlier sessions stored survives.
  if (!settings.HasKey("guild_chat_index")) settings.SetInt("guild_chat_index", 0);
  if (const std::string key = UserKey("{0}_mentor_type"); !settings.HasKey(key)) settings.SetInt(key, 0);
}

void MainPanel::RepositionSideButtons() {
  // Hidden buttons leave gaps until the grid is laid out again, so code that switches buttons
  // calls this afterwards.
  if (i_gridSubMenu1) i_gridSubMenu1->gameObject().SendMessage("Reposition");
}

// --- Activation pass ---

int MainPanel::GoblinShopId() {
  // The first active goblin event decides, and its strValue2 holds the shop id. The result -1
  // means that none is running, and SideButtonPass tests for exactly that value.
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::GOBLIN_SHOP_OPEN && CUtils::IsEventActiveByEventInfo(e))
      return CUtils::ParseInt(e.strValue2);
  return -1;
}

// Decides which buttons show, mainly from the user's event list. Most marks are left to MarksPass,
// which looks at whether some of these buttons are on, so this pass has to come first for those
// marks to be right.
void MainPanel::SideButtonPass() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  On(i_objNewMessage, u.nNewMessageCount > 0);
  // Reset first, so that an ended event does not leave its id behind. The loop has no break: with
  // several active shop events the last one in the list wins. OnClickEventShop later sends this
  // id.
  m_nShopId = -1;
  for (const EventInfo& e : u.eventList)
    if (e.nEventType == GameEventType::EVENT_SHOP && CUtils::IsEventActiveByEventInfo(e))
      m_nShopId = CUtils::ParseInt(e.strValue2);
  On(i_objShop.button, m_nShopId >= 1);
  if (i_spriteShopIcon) {
    // The id picks the icon: 1001 takes the trade picture, larger ids the button's own icon, and 1
    // to 1000 the thumbnail of the item with that id. Id 250, for example, shows item 250, resized
    // to 70.
    if (m_nShopId == 1001) {
      i_spriteShopIcon->SetSpriteName("main_icon_trade");
      i_spriteShopIcon->MakePixelPerfect();
    } else if (m_nShopId > 1000) {
      i_spriteShopIcon->SetSpriteName("main_side_shop");  // the button's own icon
      // Fits the widget to its new sprite, since an earlier item thumbnail may have left it at
      // another size.
      i_spriteShopIcon->MakePixelPerfect();
    } else if (m_nShopId >= 1) {
      CThumbnailManager::Instance().SetItemThumb(i_spriteShopIcon, m_nShopId);
      CUtils::ResizeSprite(*i_spriteShopIcon, 70, false);
    }
  }
  // Needs both the event and a passed check on quest id "L1"; MarksPass uses the same ids for its
  // level steps.
  On(i_objLvEventReward.button, CUtils::CheckQuestId("L1") && maindoor::EventActive(GameEventType::EVENT_QUEST));
  On(i_objGoldBoxEventReward.button, maindoor::EventActive(GameEventType::EVENT_GOLD_BOX));
  On(i_objEventReward.button, maindoor::EventActive(GameEventType::ADD_PURCHASE_BONUS));
  On(i_objSuperChoiceEventReward.button, maindoor::EventActive(GameEventType::CHOICE_HEROES));
  // Off until MarksPass, which shows the button when m_nStampNEventCount is anything but -1.
  On(i_objStampNEventReward.button, false);
  BeginnerRule();
  On(i_objRent.button, false);
  // The old mark is cleared here, and MarksPass sets it again if the button is on and
  // m_nRentalEvent is 0.
  Mark(i_objRent, false, BounceOff::A);
  On(i_objRent.button, maindoor::EventActive(GameEventType::EVENT_RENTAL));
  // The event arena: its bonus time moves the bounce's end and lights the effect.
  On(i_objEventArena.button, false);
  // The button is tested as well because its children are reached through it below.
  if (maindoor::EventActive(GameEventType::EVENT_ARENA) && i_objEventArena.button) {
    GameObject* button = i_objEventArena.button;
    On(button, true);
    const bool bonus = maindoor::EventActive(GameEventType::EVENT_ARENA_TIME);
    if (Transform* label = button->transform().Find("Label")) On(&label->gameObject(), false);
    if (Transform* effect = button->transform().Find("Effect")) On(&effect->gameObject(), bonus);
    // The first child is the icon, which makeButton created before the other parts. This relies on
    // the button having at least one child.
    GameObject* child = button->transform().children().front();
    if (auto* bounce = child->GetComponent<TweenPosition>()) {
      // Replaces the upward bounce of 8 set at creation with a sideways one: 50 to the left in
      // bonus time, 15 to the right otherwise.
      bounce->to = Vec3{bonus ? -50.0f : 15.0f, 0, 0};
      // The tween goes back to its start before playing, so the new end point applies from the
      // beginning of a swing and not from the middle of one.
      bounce->ResetToBeginning();
      bounce->PlayForward();
    }
  }
  // This rule only switches the button on. When the group check fails, the button keeps the state
  // it had.
  if (CUserData::Instance().CheckGroup(2)) On(i_objNewbieShop.button, true);
  On(i_objGoblinShop.button, false);
  if (const int goblin = GoblinShopId(); goblin != -1) {
    On(i_objGoblinShop.button, true);
    // The mark stays until this shop has been opened, as OnClickGoblinShop stores the id. With 12
    // stored and 13 running, the button is marked again; with nothing stored, the default -1
    // differs from any running id.
    const bool fresh = StoredSettings::Current().GetInt(UserKey("goblin_{0}"), -1) != goblin;
    Mark(i_objGoblinShop, fresh, BounceOff::A);
  }
  // Comes after the last switch in this pass, so one layout covers them all.
  RepositionSideButtons();
}

// Both passes call this. State 2 hides the button. State 0 shows it marked, and state 1 shows it
// with a mark only once dateEventBeginner has been reached.
void MainPanel::BeginnerRule() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Off first, so that state 2 needs no branch of its own.
  On(i_objBeginner.button, false);
  bool mark = false;
  if (u.nEventBeginner != 2) {
    On(i_objBeginner.button, true);
    mark = u.nEventBeginner == 0 ||
           (u.nEventBeginner == 1 && u.dateEventBeginner <= DateTime::FromUnixSeconds(WallClock::UtcNow()));
  }
  Mark(i_objBeginner, mark, BounceOff::A);
}

// --- Marks pass ---

void MainPanel::ShowQuestButtons() {
  // The screens opened from the quest button call this back by name. The mark is lit for a daily
  // count that is not a multiple of ten: 3 lights it, 0 and 10 do not. A completed main quest
  // lights it whatever the count.
  const int daily = CUserData::Instance().userInfoData.nDailyMissionClearCount;
  const bool on = (daily > 0 && daily % 10 != 0) || CUtils::GetMainQuest().nStatus == QuestStatus::COMPLETE;
  Mark(i_objQuest, on, BounceOff::B);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

// Sets the marks from counts and indexes already held in fields, user data and stored settings; it
// sends no request itself. Several rules apply only while their button is on.
void MainPanel::MarksPass() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  On(i_objNewMessage, u.nNewMessageCount > 0);
  const int daily = u.nDailyMissionClearCount;
  Mark(i_objQuest, (daily > 0 && daily % 10 != 0) || CUtils::GetMainQuest().nStatus == QuestStatus::COMPLETE,
       BounceOff::A);
  if (bonusBenefit) bonusBenefit->SetAppeal(bonusBenefitMark);
  // The notice mark has no rule of its own here: its present state is passed through SetMark
  // again, which keeps mark and button in step.
  Mark(i_objNotice, Active(i_objNotice.mark), BounceOff::A);
  StoredSettings& settings = StoredSettings::Current();
  // Lit while the stored index is behind the newest line that GuildChatAnswer reported.
  Mark(i_objChat, settings.GetInt("guild_chat_index", 0) < m_nGuildChatIdx, BounceOff::A);
  if (Active(i_objLvEventReward.button)) {
    // Cleared first; the loop then sets it again if a reached level step still fails the quest
    // check.
    Mark(i_objLvEventReward, false, BounceOff::A);
    // Walks the steps 5, 10 and so on up to 40, and stops at the first level the user has not
    // reached. At level 17 it checks "L5", "L10" and "L15", and one failed check is enough for the
    // mark.
    for (int n = 5; n <= 40 && CUtils::CheckUserLevel(n, false); n += 5)
      if (!CUtils::CheckQuestId(Format("L{0}", n))) {
        Mark(i_objLvEventReward, true, BounceOff::A);
        break;
      }
  }
  if (Active(i_objGoldBoxEventReward.button)) Mark(i_objGoldBoxEventReward, m_nGoldBoxEventCount > 0, BounceOff::B);
  // -1 hides the button, 0 shows it without a mark, and a larger count shows it marked.
  On(i_objStampNEventReward.button, m_nStampNEventCount != -1);
  if (Active(i_objStampNEventReward.button)) Mark(i_objStampNEventReward, m_nStampNEventCount > 0, BounceOff::B);
  // The mentor mark shows once after each change of role to mentor (1) or pupil (2).
  bool mentor = false;
  const std::string mentorKey = UserKey("{0}_mentor_type");
  if (settings.GetInt(mentorKey, 0) != m_nMentorType) {
    // Storing the role at once makes the next pass find both values equal, so that pass turns the
    // mark off again. A change back to a role other than 1 or 2 is stored too, but gives no mark.
    settings.SetInt(mentorKey, m_nMentorType);
    settings.Save();
    mentor = m_nMentorType == 1 || m_nMentorType == 2;
  }
  Mark(i_objMentor, mentor, BounceOff::B);
  BeginnerRule();
  if (Active(i_objRent.button)) Mark(i_objRent, m_nRentalEvent == 0, BounceOff::A);
  if (Active(i_objRecommendItem.button)) Mark(i_objRecommendItem, m_nRecommendItemCount > 0, BounceOff::B);
  RepositionSideButtons();
  // Comes last because the rules above, such as BeginnerRule, may have switched on a button listed
  // in tutorialHideObjects.
  HideTutorialHiddenWidget();
}

void MainPanel::SetBonusBenefitMark(bool on) {
  // The value is kept in a field because MarksPass hands it to the widget on every run; setting
  // the widget alone would be undone by the next pass.
  bonusBenefitMark = on;
  OnRefresh();
}

// --- Buttons of the main-info answer ---

void MainPanel::AnswerButtons(bool hasGemCharge, int gemCharge) {
  if (GameObject* alba = i_objAlbaReward.button) {
    // The ad button needs both ads left to watch and an ad that is ready. The grid is laid out
    // again only when the state really changes.
    const bool want = m_nAdCount > 0 && CVideoAdsManager::Instance().IsAdsReady();
    if (want != alba->activeSelf()) {
      alba->SetActive(want);
      RepositionSideButtons();
    }
  }
  // An answer without the gem charge value leaves this button as it was.
  if (hasGemCharge && i_objGemCharger.button) {
    // Values 1 and 2 switch the button on, and others do not touch it. The SDK is asked
    // afterwards, so a charger that is not ready hides the button whatever the answer said.
    if (gemCharge == 1 || gemCharge == 2) On(i_objGemCharger.button, true);
    if (Active(i_objGemCharger.button) && !CSDKManager::Instance().IsReadyGemCharge())
      On(i_objGemCharger.button, false);
  }
  if (m_isFirstGem) {
    On(i_objFirstGem.button, true);
    // OnClickFirst writes this key, so the mark shows until the first tap on this device. The key
    // has no user id in it, so accounts share it.
    if (!StoredSettings::Current().HasKey("new_firstgem")) Mark(i_objFirstGem, true, BounceOff::A);
  } else {
    On(i_objFirstGem.button, false);
  }
  // A negative value leaves the button alone, 0 shows it, and 1 shows it with the mark.
  if (m_nLevelRankMark >= 0) {
    On(i_objLVRank.button, true);
    if (m_nLevelRankMark == 1) Mark(i_objLVRank, true, BounceOff::A);
  }
}

// --- Taps ---

void MainPanel::OnClickMessageButton() {
  MainPanelSideClick();
  if (CLobbyUIManager* m = uiManager()) m->ShowPanel(LobbyMenu::MESSAGE);
}

void MainPanel::OnClickQuest() {
  MainPanelSideClick();
  // The quest popup on its main-mission tab; the content calls "ShowQuestButtons" back.
  Screens().Open(MainScreen::MainMission, &gameObject(), "ShowQuestButtons");
}

void MainPanel::OnClickSMissionButton() {
  MainPanelSideClick();
  // Closing the popup or finishing in it may change the quest state, so the handler that sets the
  // quest mark is passed along by name.
  Popups().ShowSMissionPopup(1, &gameObject(), "ShowQuestButtons", "");
}

void MainPanel::OnClickDailyMissionButton() {
  MainPanelSideClick();
  Screens().Open(MainScreen::DailyMission, nullptr, "");
}

void MainPanel::CloseDailyMission() { GetServerInfo(); }

void MainPanel::OnClickChat() {
  MainPanelSideClick();
  // The chat is told whether the mark was lit when the player tapped, and it gets RefreshChatAlert
  // as its callback, which asks for unread lines again.
  Screens().ShowChat(1, Active(i_objChat.mark), &gameObject(), "RefreshChatAlert");
}

void MainPanel::OnClickMentor() {
  MainPanelSideClick();
  // Turned off on the tap itself; MentorChatAnswer can light it again when a later check finds a
  // difference.
  Mark(i_objMentor, false, BounceOff::B);
  Screens().Open(MainScreen::Mento, nullptr, "");
}

void MainPanel::OnClickNoticeButton() {
  MainPanelSideClick();
  CNativeManager::Instance().ShowNotice();
}

void MainPanel::OnClickEvent() {
  MainPanelSideClick();
  MainPanelSideToast("ERROR_NOT_READY");
}

void MainPanel::OnClickEventShop() {
  MainPanelSideClick();
  // The shop list is fetched first. Its answer arrives in ShowEventShop or ErrorEventShop, both
  // called by name, and the id sent is the one the last SideButtonPass stored.
  CWWWConnect::Instance().Connect(net::lobby::EventShopListText(m_nShopId), &gameObject(), "ShowEventShop",
                                  "ErrorEventShop");
}

void MainPanel::ShowEventShop(const std::string& answer) {
  const auto shop = net::lobby::ReadEventShopList(answer);
  if (!shop) {
    log::Warning("lobby", "the event shop answer is unreadable: " + shop.error());
    // An unreadable answer ends in the same toast as a failed request; the reason goes to the log
    // only.
    ErrorEventShop(answer);
    return;
  }
  // m_nShopId is read again here, after the answer, so it is the value current at this moment.
  Screens().ShowEventShop(*shop, m_nShopId, &gameObject(), "SuccessConfirm");
}

void MainPanel::ErrorEventShop(const std::string&) { MainPanelSideToast("SERVERERROR_EVENTSHOP_UNOPENED"); }

void MainPanel::SuccessConfirm() {
  // Shared by the event shop and by ConfirmFPoints; both can change what the player's stat panel
  // shows.
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

void MainPanel::OnClickEventArena() {
  MainPanelSideClick();
  // The button appears for EVENT_ARENA, but entry depends on EVENT_ARENA_OPEN, so a visible button
  // can still lead to this toast.
  if (!maindoor::EventActive(GameEventType::EVENT_ARENA_OPEN)) {
    // The same key as the closed arena door's, with nothing filled in.
    ToastUI::Instance().Show(Localization::Get("ALERT_ARENA_UNOPENED"));
    return;
  }
  // The level is checked first, and when it fails the inventory check is not made at all.
  if (!CUtils::CheckUserLevel(15, true) || !CUtils::CheckInventory(0)) return;
  if (CLobbyUIManager* m = uiManager()) m->ShowPanel(LobbyMenu::EVENT_ARENA_INFO);
}

void MainPanel::OnClickRecommendItem() {
  MainPanelSideClick();
  Screens().ShowPackageShop(10, &gameObject(), "GetServerInfo");
}

void MainPanel::OnClickFirst() {
  MainPanelSideClick();
  // Stored and saved before the popup opens, so AnswerButtons does not light the mark again. The
  // popup gets OnClickFirstGem by name, which goes on to the package shop.
  StoredSettings::Current().SetInt("new_firstgem", 1);
  StoredSettings::Current().Save();
  Mark(i_objFirstGem, false, BounceOff::A);
  Popups().ShowFirstGemPopup(&gameObject(), "OnClickFirstGem", "", {});
}

void MainPanel::OnClickFirstGem() { Screens().ShowPackageShop(1, &gameObject(), "GetServerInfo"); }

void MainPanel::OnClickNewbie() {
  MainPanelSideClick();
  Screens().Open(MainScreen::NewbieShop, &gameObject(), "");
}

void MainPanel::OnClickGemCharger() {
  MainPanelSideClick();
  CSDKManager& sdk = CSDKManager::Instance();
  // Asked again on the tap, because readiness may have changed since AnswerButtons showed the
  // button.
  if (sdk.IsReadyGemCharge()) sdk.ShowGemCharge();
  else MainPanelSideToast("ERROR_NOT_READY");
}

void MainPanel::OnClickGoblinShop() {
  MainPanelSideClick();
  Mark(i_objGoblinShop, false, BounceOff::A);
  // Stores the id SideButtonPass compares with, so the mark stays off until a different shop runs.
  // If the event has ended meanwhile, -1 is stored, and the next shop counts as new.
  StoredSettings::Current().SetInt(UserKey("goblin_{0}"), GoblinShopId());
  StoredSettings::Current().Save();
  Screens().Open(MainScreen::GoblinShop, nullptr, "");
}

void MainPanel::OnClickLVRank() {
  MainPanelSideClick();
  Mark(i_objLVRank, false, BounceOff::A);
  Screens().Open(MainScreen::LevelRank, nullptr, "");
}

void MainPanel::OnClickAd() {
  MainPanelSideClick();
  Screens().Open(MainScreen::AdReward, &gameObject(), "");
}

void MainPanel::OnClickBeginnerEvent() {
  MainPanelSideClick();
  Screens().Open(MainScreen::BeginnerEvent, nullptr, "");
}

void MainPanel::OnClickEventReward() {
  MainPanelSideClick();
  Popups().ShowPurchaseRewardPopup(&gameObject(), "RefreshEvent");
}

void MainPanel::OnClickLvEventReward() {
  MainPanelSideClick();
  Popups().ShowFestivalRewardPopup(&gameObject(), "RefreshEvent", "");
}

void MainPanel::OnClickGoldBoxEventReward() {
  MainPanelSideClick();
  Screens().Open(MainScreen::GoldBox, nullptr, "");
}

void MainPanel::OnClickStampEventReward() {
  MainPanelSideClick();
  Screens().Open(MainScreen::StampEvent, nullptr, "");
}

void MainPanel::OnClickStampNEventReward() {
  MainPanelSideClick();
  Screens().Open(MainScreen::StampNEvent, nullptr, "");
}

void MainPanel::OnClickSuperChoiceEventReward() {
  MainPanelSideClick();
  Screens().Open(MainScreen::SuperChoice, &gameObject(), "GetServerInfo");
}

void MainPanel::OnClickPickupEventReward() {
  MainPanelSideClick();
  Screens().Open(MainScreen::PickupEvent, nullptr, "");
}

void MainPanel::OnClickRentEventReward() {
  MainPanelSideClick();
  Screens().Open(MainScreen::RentEvent, nullptr, "");
}

void MainPanel::OnClickLesson() {
  MainPanelSideClick();
  // A null sub-quest selects 3 instead of 1. OnClickLesson2 passes a fixed 2 to the same popup.
  const bool first = CUtils::GetSubQuest(CUtils::SubQuestType::SUB_QUEST_1) != nullptr;
  Popups().ShowSMissionPopup(first ? 1 : 3, &gameObject(), "RefreshEvent", "RefreshEvent");
}

void MainPanel::OnClickLesson2() {
  MainPanelSideClick();
  Popups().ShowSMissionPopup(2, &gameObject(), "RefreshEvent", "RefreshEvent");
}

// Callback of several reward popups, which call it by name. It renews the stat panel as well as
// this screen, since a reward can affect both.
void MainPanel::RefreshEvent() {
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
  OnRefresh();
}

void MainPanel::OnClickBonusBenefit() {
  MainPanelSideClick();
  Popups().ShowBonusBenefitPopup();
}

void MainPanel::ShowFPointsPopup() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  // With no helper entries there is nothing to report and no popup. Otherwise the points request
  // goes out only from ConfirmFPoints, after the notice is confirmed.
  if (u.nHelperCount < 1) return;
  Popups().ShowNotice("", Format(Localization::Get("MAIN_HELPER_HISTORY"), u.nHelperCount, u.nHelperPoints),
                      &gameObject(), "ConfirmFPoints");
}

void MainPanel::ConfirmFPoints() {
  CWWWConnect::Instance().Connect(net::lobby::PointsText(), &gameObject(), "SuccessConfirm", "");
}

// --- Chat checks ---

void MainPanel::CheckGuildChat() {
  // The flag stays set through the waits between retries and is cleared in GuildChatAnswer, so
  // calls made in the meantime are dropped instead of starting a second chain.
  if (m_guildChatRunning) return;
  m_guildChatRunning = true;
  StartRoutine(GuildChatRoutine());
}

void MainPanel::RefreshChatAlert() {
  // The retry count is reset here and not in CheckGuildChat, so this entry begins with all retries
  // available. A guild id of 0 means no guild and no check.
  m_nRetryCount = 0;
  if (CUserData::Instance().userInfoData.nGuildId != 0) CheckGuildChat();
}

Routine MainPanel::GuildChatRoutine() {
  // The chat's unread check by room: it waits for the request queue and asks for the newest line.
  ++m_nGuildChatSends;
  // The answer may come after the panel is gone. The callback holds a Ref and tests it, where a
  // plain this pointer would dangle.
  Ref<MainPanel> self(this);
  LobbyHooks::Current().neighbours.ChatUI().CheckUnread({lobby::ChatUnreadRoom::Kind::Guild, ""}, *this,
                                                        [self](const lobby::ChatUnreadResult& r) {
                                                          if (MainPanel* p = self.Get()) p->GuildChatAnswer(r);
                                                        });
  // Nothing is awaited in this routine; co_return is what makes it a coroutine that StartRoutine
  // can take.
  co_return;
}

void MainPanel::GuildChatAnswer(const lobby::ChatUnreadResult& r) {
  if (!r.reached) {
    // Counting from 0, the first failure and the next two each schedule another try, and the
    // fourth gives up: four requests in all, half a second apart at the least.
    if (m_nRetryCount >= 3) {
      m_guildChatRunning = false;
      return;
    }
    ++m_nRetryCount;
    // The panel goes in as a parameter, not as a capture. Parameters are copied into the
    // coroutine's frame, while captures live in the lambda object, a temporary that is gone before
    // the wait ends.
    StartRoutine([](MainPanel* p) -> Routine {
      co_await WaitSeconds{0.5f};
      // Starts the routine directly, because m_guildChatRunning is still set and CheckGuildChat
      // would return at once.
      p->StartRoutine(p->GuildChatRoutine());
    }(this));
    return;
  }
  // The server was reached, so the chain is over even if there was no line to report.
  m_guildChatRunning = false;
  if (!r.answered) return;  // no lines: nothing changes
  // Kept for MarksPass, which compares it with the stored "guild_chat_index" on later refreshes.
  m_nGuildChatIdx = r.newest;
  Mark(i_objChat, r.newer(), BounceOff::B);
}

std::string MainPanel::MentorChannel(std::int64_t userId, std::int64_t mentorId) {
  // The larger id comes first, so mentor and pupil build the same channel name whichever side
  // asks: ids 12 and 345 give "34512" both ways.
  return mentorId < userId ? std::to_string(userId) + std::to_string(mentorId)
                           : std::to_string(mentorId) + std::to_string(userId);
}

// Unlike the guild check, this has no running flag: each call sends its own request.
void MainPanel::CheckMentorChat() { StartRoutine(MentorChatRoutine()); }

Routine MainPanel::MentorChatRoutine() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  ++m_nMentorChatSends;
  Ref<MainPanel> self(this);
  // The channel text is built before the call, so the request does not depend on later changes to
  // the user's ids.
  LobbyHooks::Current().neighbours.ChatUI().CheckUnread({lobby::ChatUnreadRoom::Kind::Mentor,
                                                         MentorChannel(u.nUserId, u.nMentorId)},
                                                        *this, [self](const lobby::ChatUnreadResult& r) {
                                                          if (MainPanel* p = self.Get()) p->MentorChatAnswer(r);
                                                        });
  co_return;
}

void MainPanel::MentorChatAnswer(const lobby::ChatUnreadResult& r) {
  if (!r.answered) return;  // any failure: no retry, the mark stays
  // The mark below is lit by any difference between the newest and the kept index, not just by a
  // larger one, and goes off when they are equal.
  m_nMentorChatIdx = r.newest;
  // The kept "{channel}_{index}": the channel part is not compared.
  Mark(i_objMentor, r.newest != r.kept, BounceOff::B);
}
