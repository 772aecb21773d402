/*
 * Runs one modal layer that shows either the basic frame with a title, a text and buttons, or one
 * menu panel made by a registered builder. A request opens the layer, closes what it showed
 * before, stores the receiver and method names, and fills the frame or the panel. A press then
 * hides the layer before the stored method is called by name. Panels are made at their first
 * request and kept in a slot per menu number, so later requests fill the same panel again. A
 * request made while the layer is visible is dropped without an answer, except the benefits board,
 * which is forced open.
 */
#include "core/ui/PopupUI.h"

#include <iterator>

#include "core/assets/CSoundManager.h"
#include "core/base/CoreHooks.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace {
// The registered menu builders by menu number; they outlive every layer (registered once at start-up).
std::array<PopupUI::MenuBuilder, PopupUI::kMenuSlots>& MenuBuilders() {
  // Constructed at the first call, so a builder can be registered during static initialisation
  // without depending on the order in which source files are initialised.
  static std::array<PopupUI::MenuBuilder, PopupUI::kMenuSlots> builders;
  return builders;
}
// The panel slot of a menu, or -1 for NONE and numbers out of range.
int MenuSlot(PopupUI::PopupMenu menu) {
  // NONE needs its own test: the name table has it at index 50 with TEAM_INFO after it at 51, so
  // the range check alone would give it a slot.
  if (menu == PopupUI::PopupMenu::NONE) return -1;
  const int i = static_cast<int>(menu);
  return i >= 0 && i < static_cast<int>(PopupUI::kMenuSlots) ? i : -1;
}
}  // namespace

// A second registration replaces the builder, but a panel already made by the old one stays in the
// layer's slot and goes on being used. NONE and numbers out of range are ignored.
void PopupUI::RegisterMenu(PopupMenu menu, MenuBuilder builder) {
  if (const int slot = MenuSlot(menu); slot >= 0) MenuBuilders()[slot] = std::move(builder);
}

// Only stops new panels from being made. A layer that already holds the menu's panel can still
// open it, because RequestMenu looks at the slot before it looks at the registration.
void PopupUI::UnregisterMenu(PopupMenu menu) {
  if (const int slot = MenuSlot(menu); slot >= 0) MenuBuilders()[slot] = nullptr;
}

bool PopupUI::IsMenuRegistered(PopupMenu menu) {
  const int slot = MenuSlot(menu);
  // BONUS_BENEFIT counts as registered without a builder, since ShowMenu can make a bare object
  // for it.
  return slot >= 0 && (MenuBuilders()[slot] || menu == PopupMenu::BONUS_BENEFIT);
}

std::string PopupUI::MenuPath(PopupMenu menu) { return std::string("UI/PopupMenu/") + MenuName(menu); }

// The table is indexed by the enum's number, so a new menu needs its name at the same position as
// its enum value. The names also end up in the panel path and in the log lines.
const char* PopupUI::MenuName(PopupMenu menu) {
  static constexpr const char* names[] = {"BASIC",
                                          "FRIEND_REQUEST",
                                          "GAME_TIP",
                                          "HERO_SELL",
                                          "HERO_SELL_RESULT",
                                          "REVENGE",
                                          "SKILL_CHANGE",
                                          "GUILD_CREATE",
                                          "GUILD_QUEST_INFO",
                                          "GUILD_QUEST_JOIN_MEMBER",
                                          "COUPON",
                                          "REWARD",
                                          "HELP",
                                          "QA",
                                          "PIC_TUTORIAL",
                                          "SORT",
                                          "LANGUAGE",
                                          "EVENT_REWARD",
                                          "EVENT_REWARD2",
                                          "EVENT_REWARD3",
                                          "NICKNAME_EDIT",
                                          "GIFT_RECOMMEND",
                                          "VICTORY_LEVEL_UP",
                                          "FORUM_WRITE_POPUP",
                                          "EVOLUTION",
                                          "HERO_PIECE_INFO",
                                          "FRIEND_RECOMMEND",
                                          "SMISSION",
                                          "FESTIVAL_REWARD",
                                          "PURCHASE_REWARD",
                                          "LEVELUP_REWARD",
                                          "CHOICE_TESSAR_BOX",
                                          "REWARD_INFO",
                                          "CONFIRM_SELL_HERO",
                                          "RAID_PRICE_SELECT",
                                          "RAID_REWARD",
                                          "FORUM_GRADE_POPUP",
                                          "PRICE_CHECK",
                                          "TUTORIAL_POPUP",
                                          "ACCOUNT_LINK",
                                          "ACCOUNT_CHANGE",
                                          "CHAMPION_ARENA_INFO",
                                          "FRIEND_MESSAGE",
                                          "EVENT_INFO",
                                          "GDPR",
                                          "STAGE_AUTO",
                                          "BONUS_BENEFIT",
                                          "TRAINING_SELECT",
                                          "FIRST_GEM",
                                          "FAQ",
                                          "NONE",
                                          "TEAM_INFO"};
  // Checks the number of names only; two names in swapped places would still compile.
  static_assert(std::size(names) == kMenuSlots);
  const int i = static_cast<int>(menu);
  // A number outside the table gives "NONE" instead of reading past the end, so log lines can name
  // a bad menu.
  return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "NONE";
}

// Builds the whole layer in code. The camera holds the shade and Zoom, and Zoom holds Root, the
// basic frame and the back button. The shade stays outside Zoom, so it keeps its full size while
// the content grows from 0.85 to 1.
void PopupUI::Awake() {
  GameObject& layer = gameObject();
  UICamera* cam = layerui::MakeCamera(&layer, kClosedDepth);
  GameObject* camObj = &cam->gameObject();
  // A full-screen shade that takes the touches meant for the screens below.
  Sprite* shade = layerui::MakeSprite("Shade", camObj, {0, 0, 0}, 2560, 2560, "popup_shade", {0, 0, 0, 0.6f}, 0);
  shade->SetType(SpriteType::Simple);
  shade->SetTouchable(true);
  GameObject* zoom = GameObject::Create("Zoom", camObj);
  i_tweenCamera = zoom->AddComponent<TweenScale>();
  i_tweenCamera->from = {0.85f, 0.85f, 1.0f};
  i_tweenCamera->to = Vec3::One();
  i_tweenCamera->duration = 0.15f;
  // Parent of the menu panels; being under Zoom, they take part in the same opening animation as
  // the basic frame.
  i_objRoot = GameObject::Create("Root", zoom);

  Sprite* frame = layerui::MakeSprite("BasicPopup", zoom, {0, 0, 0}, 600, 420, "popup_frame",
                                      Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  i_objBasicPopup = &frame->gameObject();
  layerui::MakeSprite("TitleBar", i_objBasicPopup, {0, 160, 0}, 560, 70, "popup_title",
                      Color::FromBytes(0x4a, 0x3b, 0x7a), 11);
  i_labelTitle = layerui::MakeLabel("Title", i_objBasicPopup, {0, 160, 0}, 520, 60, 36, 12,
                                    Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelDesc = layerui::MakeLabel("Desc", i_objBasicPopup, {0, 30, 0}, 520, 170, 30, 12);
  // A long text shrinks to fit its box. Measured from the centres, the box spans y -55 to 115,
  // between the buttons (-180 to -100) and the title bar (125 to 195).
  i_labelDesc->SetOverflow(Overflow::ShrinkContent);

  // Three button groups share the same row, and the Show methods switch on at most one: a single
  // OK, OK with cancel, or a pair whose texts the caller gives.
  i_objButtonType1 = GameObject::Create("ButtonType1", i_objBasicPopup);
  layerui::MakeButton("Ok", i_objButtonType1, {0, -140, 0}, 240, 80, Localization::Get("BASIC_OK"),
                      [this] { OnPressOk(); });
  i_objButtonType2 = GameObject::Create("ButtonType2", i_objBasicPopup);
  // Two buttons 240 wide at x -135 and 135 leave a gap of 30 between them. The fixed texts are
  // looked up here once, not at each opening.
  layerui::MakeButton("Ok", i_objButtonType2, {-135, -140, 0}, 240, 80, Localization::Get("BASIC_OK"),
                      [this] { OnPressOk(); });
  layerui::MakeButton("Cancel", i_objButtonType2, {135, -140, 0}, 240, 80, Localization::Get("BASIC_CANCEL"),
                      [this] { OnPressCancel(); });
  i_objButtonTypeCustom = GameObject::Create("ButtonTypeCustom", i_objBasicPopup);
  // Made with an empty text; the label pointer is kept so that ShowTextPopup can set the caller's
  // text at each opening.
  layerui::MakeButton(
      "Ok", i_objButtonTypeCustom, {-135, -140, 0}, 240, 80, "", [this] { OnPressOk(); }, &i_labelOk);
  layerui::MakeButton(
      "Cancel", i_objButtonTypeCustom, {135, -140, 0}, 240, 80, "", [this] { OnPressCancel(); }, &i_labelCancel);
  // The back-to-benefits button stands in the bottom-left corner, left of the close row of the
  // screens the benefits board opens (higher up it would cover their first cells).
  Button* back = layerui::MakeButton("BackToBenefits", zoom, {-250, -415, 0}, 160, 64, "<",
                                     [this] { OnClickBackBonusBenefit(); });
  bonusBenefitBackButtonObject = &back->gameObject();

  // All slots start empty; ShowMenu fills them as menus are first asked for.
  i_objPopupMenu = {};
  bonusBenefitBackButtonObject->SetActive(false);
}

// Switches off the panels and the basic frame and puts the zoom back to 0.85, but leaves the layer
// itself, its camera and the stored answer as they are. Slots without a panel are skipped.
void PopupUI::CloseAll() {
  for (auto& menu : i_objPopupMenu)
    if (GameObject* o = menu.Get()) o->SetActive(false);
  i_objBasicPopup->SetActive(false);
  i_tweenCamera->ResetToBeginning();
}

Routine PopupUI::CO_CloseAll() {
  // Has to happen before the wait: Opening's callers switch on their frame or panel right after
  // starting this routine, and a close one frame later would switch it off again.
  CloseAll();
  // The new content gets one frame at the starting scale before the 0.15 s zoom plays.
  co_await NextFrame();
  i_tweenCamera->PlayForward();
}

// The common start of each popup. Hide reverses it: collision on again, camera off, depth back to
// kClosedDepth and the layer inactive. It does not run the WillHide handlers of a popup it
// replaces.
void PopupUI::Opening() {
  // Each popup starts without the back button, so ShowBonusBenefitBackButton has to be called
  // after the request, not before it.
  bonusBenefitBackButtonObject->SetActive(false);
  gameObject().SetActive(true);
  ShowCamera(true);
  StartRoutine(CO_CloseAll());
  ModalLayerRules::SetCameraToTop(RootCamera());
  EnableCollision(false);
}

// Opens the basic frame with one or two fixed buttons. Nothing is returned, so a caller whose
// request was dropped is not told and its methods are not called.
void PopupUI::Show(const std::string& strTItle, const std::string& strDesc, int nButtonCount, GameObject* objReceiver,
                   const std::string& strOkFunction, const std::string& strCancelFunction, const Value& objParameter) {
  if (IsVisible()) return;  // one popup at a time: the request is dropped
  Opening();
  i_objBasicPopup->SetActive(true);
  StoreAnswer(objReceiver, strOkFunction, strCancelFunction, objParameter);
  i_objButtonTypeCustom->SetActive(false);
  // A count other than 1 or 2 shows no button at all, for example a notice with 0; the back key
  // then still gives the OK answer through OnPressClose.
  i_objButtonType1->SetActive(nButtonCount == 1);
  i_objButtonType2->SetActive(nButtonCount == 2);
  // An empty title falls back to the localised "ALERT" text; an empty description is shown as it
  // is.
  i_labelTitle->SetText(strTItle.empty() ? Localization::Get("ALERT") : strTItle);
  i_labelDesc->SetText(strDesc);
}

// Like Show, but with the caller's own texts on both buttons, which are used as given with no
// lookup or fallback. The back key closes this form without calling either method, so a receiver
// must not count on getting an answer.
void PopupUI::ShowTextPopup(const std::string& strTItle, const std::string& strDesc, const std::string& strOkText,
                            const std::string& strCancelText, GameObject* objReceiver, const std::string& strOkFunction,
                            const std::string& strCancelFunction, const Value& objParameter) {
  if (IsVisible()) return;
  Opening();
  i_objBasicPopup->SetActive(true);
  StoreAnswer(objReceiver, strOkFunction, strCancelFunction, objParameter);
  i_objButtonType1->SetActive(false);
  i_objButtonType2->SetActive(false);
  i_objButtonTypeCustom->SetActive(true);
  i_labelOk->SetText(strOkText);
  i_labelCancel->SetText(strCancelText);
  i_labelTitle->SetText(strTItle.empty() ? Localization::Get("ALERT") : strTItle);
  i_labelDesc->SetText(strDesc);
}

// Runs the WillHide handlers first, while the layer is still up, then takes it down. It calls no
// stored method itself, so closing by Hide alone leaves the receiver without an answer.
void PopupUI::Hide() {
  if (!m_willHide.empty()) {
    // Since the copy is walked, a handler that another one removes during the run is still called
    // this time.
    auto handlers = m_willHide;  // a handler may unsubscribe itself
    for (auto& [id, fn] : handlers)
      if (fn) fn();
  }
  bonusBenefitBackButtonObject->SetActive(false);
  if (UICamera* cam = RootCamera()) cam->SetDepth(kClosedDepth);
  // Collision and camera are only put back when the layer was open, so calling Hide on a closed
  // layer does not switch them on another layer's behalf.
  if (IsVisible()) {
    EnableCollision(true);
    ShowCamera(false);
    gameObject().SetActive(false);  // also ends every WillHide subscription
  }
}

// A hide during the back key's 0.1 s wait may end the routine before it clears the flag. Without
// the reset here, Update would then ignore the back key at the next opening.
void PopupUI::OnDisable() {
  m_willHide.clear();
  m_isBackPending = false;
}

int PopupUI::AddWillHide(HideHandler handler) {
  // The counter is not reset when the list is cleared, so an id kept from an earlier opening does
  // not match a newer subscription.
  m_willHide.emplace_back(++m_nNextHideId, std::move(handler));
  return m_nNextHideId;
}

// An id that is unknown, or already cleared by a hide, removes nothing.
void PopupUI::RemoveWillHide(int id) {
  std::erase_if(m_willHide, [id](const auto& e) { return e.first == id; });
}

// Supplies this layer's Hide to the base class, whose version takes the hiding step as a function.
void PopupUI::Answer(const std::string& method) {
  PopupAnswer::Answer(method, [this] { Hide(); });
}

void PopupUI::OnPressOk() {
  PressOk([this] { Hide(); });
}

void PopupUI::OnPressCancel() {
  PressCancel([this] { Hide(); });
}

// Gives the OK answer without the click sound that OnPressOk plays.
void PopupUI::OnFinish() { Answer(m_strOkFunction); }

// Called by name from CO_CloseByBackKey, so a rename must change the string there too. The order
// of the tests sets the priority: a visible back button returns to the benefits board, OK with
// cancel answers cancel, and a popup without custom buttons answers OK. Only the custom pair
// closes with no answer.
void PopupUI::OnPressClose() {
  if (bonusBenefitBackButtonObject->activeSelf()) OnClickBackBonusBenefit();
  else if (i_objButtonType2->activeSelf()) OnPressCancel();
  else if (!i_objButtonTypeCustom->activeSelf()) OnPressOk();
  else {
    CSoundManager::Instance().PlayUISound(UISound::CLOSE);
    Hide();
  }
}

// Makes the panel if its slot is empty, keeps it and switches it on. It neither opens the layer
// nor closes other panels; RequestMenu calls Opening first for that. Null means a menu without a
// slot, or no panel could be made.
GameObject* PopupUI::ShowMenu(PopupMenu menu) {
  const int slot = MenuSlot(menu);
  if (slot < 0) return nullptr;
  if (!i_objPopupMenu[slot]) {
    GameObject* panel = nullptr;
    // A registered builder comes first, even for BONUS_BENEFIT; the bare object is only the
    // fallback, and the benefit board's show hook gets it to fill.
    if (const MenuBuilder& build = MenuBuilders()[slot]) panel = build(*i_objRoot);
    else if (menu == PopupMenu::BONUS_BENEFIT) panel = GameObject::Create(MenuPath(menu), i_objRoot);
    if (!panel) {
      log::Warning(std::string("PopupUI: no panel for the menu ") + MenuName(menu));
      return nullptr;
    }
    // Stored only once a panel exists, so a failed build is tried again at the next request.
    i_objPopupMenu[slot] = panel;
  }
  GameObject* panel = i_objPopupMenu[slot].Get();
  panel->SetActive(true);
  return panel;
}

// Returns the panel made so far without making one: null before the menu's first successful
// request and for a menu without a slot.
GameObject* PopupUI::MenuPanel(PopupMenu menu) const {
  const int slot = MenuSlot(menu);
  return slot >= 0 ? i_objPopupMenu[static_cast<std::size_t>(slot)].Get() : nullptr;
}

// The common way in for all menus. It returns the active panel for the caller to fill, or null
// when the request was dropped or failed; in both cases the new answer is not stored. With force,
// the visibility test is skipped and the open popup is replaced without a Hide.
GameObject* PopupUI::RequestMenu(PopupMenu menu, const MenuAnswer& answer, bool force) {
  if (!force && IsVisible()) return nullptr;  // one popup at a time: the request is dropped
  const int slot = MenuSlot(menu);
  // Tested before Opening, so a menu that cannot be made does not bring up the shade or the
  // camera.
  if (slot < 0 || (!i_objPopupMenu[slot] && !IsMenuRegistered(menu))) {
    log::Warning(std::string("PopupUI: the menu ") + MenuName(menu) + " is not registered");
    return nullptr;
  }
  Opening();
  GameObject* panel = ShowMenu(menu);
  if (!panel) {
    // A registered builder can still return null. The layer is already open by then, so it is
    // closed again; otherwise the shade would block the screens with nothing to press.
    Hide();
    return nullptr;
  }
  // Stored before the panel is filled, so a panel that answers at once answers this request.
  StoreAnswer(answer.receiver, answer.okFunction, answer.cancelFunction, answer.parameter);
  return panel;
}

// Closes the layer as well as logging, because a panel that cannot be filled would leave the
// player in front of an empty popup.
void PopupUI::BrokenPanel(PopupMenu menu) {
  log::Error(std::string("PopupUI: the panel of the menu ") + MenuName(menu) + " cannot take its request");
  Hide();
}

void PopupUI::ShowHelpPopup(const std::string& strTitle, const std::string& strDesc) {
  // The empty MenuAnswer still replaces the previous one, so closing this page cannot call the
  // receiver of an earlier popup. The other requests that pass {} rely on this too.
  if (auto* panel = RequestPanel<popupmenu::IHelpPanel>(PopupMenu::HELP, {})) panel->SetHelp(strTitle, strDesc);
}

void PopupUI::StageAutoPopup(GameObject* objReceiver, const std::string& strOkFunction,
                             const std::string& strCancelFunction) {
  // This menu gets no data call: the panel is shown as it is and only the answer is stored.
  RequestMenu(PopupMenu::STAGE_AUTO, {objReceiver, strOkFunction, strCancelFunction, {}});
}

void PopupUI::ShowSelectLanguagePopup() { RequestMenu(PopupMenu::LANGUAGE, {}); }

void PopupUI::ShowGDPR() { RequestMenu(PopupMenu::GDPR, {}); }

void PopupUI::ShowPicTutorialPopup(int nTutorialId, GameObject* objReceiver, const std::string& strOkFunction) {
  // Only the receiver and the OK method are given; the cancel name and the parameter keep their
  // defaults, as in the other two-value answers below.
  if (auto* panel = RequestPanel<popupmenu::IPicTutorialPanel>(PopupMenu::PIC_TUTORIAL, {objReceiver, strOkFunction}))
    panel->ShowPicTutorial(nTutorialId);
}

void PopupUI::ShowEventInfoPopup(const std::string& kind, const std::string& value) {
  if (auto* panel = RequestPanel<popupmenu::IEventInfoPanel>(PopupMenu::EVENT_INFO, {}))
    panel->ShowEventInfo(kind, value);
}

void PopupUI::ShowTutorialPopup(bool isStart, GameObject* objReceiver, const std::string& strOkFunction,
                                const std::string& strCancelFunction, const engine::Value& objParameter) {
  // The parameter is stored with the answer, not handed to the panel; the receiver gets it back
  // when its method is called.
  if (auto* panel = RequestPanel<popupmenu::ITutorialPopupPanel>(PopupMenu::TUTORIAL_POPUP,
                                                                 {objReceiver, strOkFunction, strCancelFunction,
                                                                  objParameter}))
    panel->ShowTutorialPopup(isStart);
}

void PopupUI::ShowRewardPopup(const std::vector<std::string>& listDrops, GameObject* objReceiver,
                              const std::string& strOkFunction) {
  if (auto* panel = RequestPanel<popupmenu::IRewardDropsPanel>(PopupMenu::REWARD, {objReceiver, strOkFunction}))
    panel->SetDrops(listDrops);
}

void PopupUI::ShowNicknameEditPopup(GameObject* objReceiver, const std::string& strOkFunction) {
  // Shares its panel with ShowGuildnameEditPopup. As the panel is kept between openings, each of
  // the two has to call its own setter to put the panel in the right mode.
  if (auto* panel = RequestPanel<popupmenu::INicknameEditPanel>(PopupMenu::NICKNAME_EDIT, {objReceiver, strOkFunction}))
    panel->SetNicknameChange();
}

// --- The team screen's sale results and the profile's message ---

namespace {
// Fills the sell result page; the heroes sold leave every team at once, answered or not.
void RequestSellResult(PopupUI& popup, popupmenu::SellResult result, const PopupUI::MenuAnswer& answer) {
  // When the request is dropped or the panel cannot take it, neither the result nor the refresh
  // happens.
  if (auto* panel = popup.RequestPanel<popupmenu::ISellResultPanel>(PopupUI::PopupMenu::HERO_SELL_RESULT, answer)) {
    panel->ShowSellResult(result, answer.receiver, answer.okFunction);
    // The hook may be unset, in which case the hero list is not refreshed from here.
    if (const auto& refresh = CoreHooks::Current().refreshHeroList) refresh();
  }
}
}  // namespace

void PopupUI::ShowHeroSellResultPopup(const std::vector<std::string>& codes, const std::vector<int>& counts, int coins,
                                      int vipBonus, GameObject* objReceiver, const std::string& strOkFunction) {
  RequestSellResult(*this, {codes, counts, coins, vipBonus}, {objReceiver, strOkFunction});
}

void PopupUI::ShowEventSellResultPopup(const std::vector<std::string>& codes, const std::vector<int>& counts,
                                       const Value& objParameter, GameObject* objReceiver,
                                       const std::string& strOkFunction) {
  // Coins and VIP bonus are 0 for this result. The empty cancel name only holds the place before
  // the parameter, since the answer is filled by position.
  RequestSellResult(*this, {codes, counts, 0, 0}, {objReceiver, strOkFunction, "", objParameter});
}

void PopupUI::ShowConfirmSellHeroPopup(const std::vector<int>& heroIds, GameObject* objReceiver,
                                       const std::string& strOkFunction) {
  if (auto* panel = RequestPanel<popupmenu::IConfirmSellHeroPanel>(PopupMenu::CONFIRM_SELL_HERO,
                                                                   {objReceiver, strOkFunction}))
    panel->ShowCkeckPopup(heroIds);
}

void PopupUI::ShowFriendMessagePopup(std::int64_t nTargetId) {
  if (auto* panel = RequestPanel<popupmenu::IFriendMessagePanel>(PopupMenu::FRIEND_MESSAGE, {}))
    panel->ShowFriendMessage(nTargetId);
}

// Returns true once the panel is open and has been sent its message, not when the player has
// answered. False lets the caller try again later or go on without it.
bool PopupUI::ShowFriendRequestPopup(GameObject* objReceiver, const std::string& strOkFunction,
                                     const std::string& strCancelFunction, const Value& objParameter) {
  GameObject* panel = RequestMenu(PopupMenu::FRIEND_REQUEST,
                                  {objReceiver, strOkFunction, strCancelFunction, objParameter});
  // This panel is filled by message name, not through an interface, so the compiler does not
  // notice if the method is renamed on the panel.
  if (panel) panel->SendMessage("ShowFriendRequest");
  return panel != nullptr;
}

namespace {
// Shared by the three event reward popups, which differ only in the menu number and so each have a
// panel of their own. The node goes to the panel by the message "SetInfo"; the result tells
// whether the popup opened.
bool RequestEventReward(PopupUI& popup, PopupUI::PopupMenu menu, const std::string& node,
                        const PopupUI::MenuAnswer& answer) {
  GameObject* panel = popup.RequestMenu(menu, answer);
  if (panel) panel->SendMessage("SetInfo", node);
  return panel != nullptr;
}
}  // namespace

bool PopupUI::ShowEventRewardPopup(const std::string& strNode, GameObject* objReceiver,
                                   const std::string& strOkFunction, const std::string& strCancelFunction,
                                   const Value& objParameter) {
  return RequestEventReward(*this, PopupMenu::EVENT_REWARD, strNode,
                            {objReceiver, strOkFunction, strCancelFunction, objParameter});
}

bool PopupUI::ShowEventReward2Popup(const std::string& strNode, GameObject* objReceiver,
                                    const std::string& strOkFunction, const std::string& strCancelFunction,
                                    const Value& objParameter) {
  return RequestEventReward(*this, PopupMenu::EVENT_REWARD2, strNode,
                            {objReceiver, strOkFunction, strCancelFunction, objParameter});
}

bool PopupUI::ShowEventReward3Popup(const std::string& strNode, GameObject* objReceiver,
                                    const std::string& strOkFunction, const std::string& strCancelFunction,
                                    const Value& objParameter) {
  return RequestEventReward(*this, PopupMenu::EVENT_REWARD3, strNode,
                            {objReceiver, strOkFunction, strCancelFunction, objParameter});
}

void PopupUI::ShowEvolutionPopup(GameObject* objReceiver, int nHeroBaseId, bool isGacha) {
  // Only the receiver is stored, without method names; the panel also gets the receiver directly
  // so that it can hand it on itself.
  if (auto* panel = RequestPanel<popupmenu::IEvolutionPanel>(PopupMenu::EVOLUTION, {objReceiver}))
    panel->Show(nHeroBaseId, objReceiver, isGacha);
}

void PopupUI::ShowForumGradePopup(int nBaseHeroId, int nGrade, GameObject* objReceiver,
                                  const std::string& strOkFunction) {
  // The panel is given the hero and the grade but no receiver; its answer goes through the one
  // stored here.
  if (auto* panel = RequestPanel<popupmenu::IForumGradePanel>(PopupMenu::FORUM_GRADE_POPUP,
                                                              {objReceiver, strOkFunction}))
    panel->ShowGrade(nBaseHeroId, nGrade);
}

void PopupUI::ShowTeamInfoPopup(GameObject* objReceiver, const std::string& strOkFunction) {
  if (auto* panel = RequestPanel<popupmenu::ITeamInfoPanel>(PopupMenu::TEAM_INFO, {objReceiver, strOkFunction}))
    panel->ShowTeamInfo();
}

void PopupUI::ShowTrainingSelectPopup(int nInvenId) {
  if (auto* panel = RequestPanel<popupmenu::ITrainingSelectPanel>(PopupMenu::TRAINING_SELECT, {}))
    panel->SetTraining(nInvenId);
}

void PopupUI::ShowPriceCheckPopup(const std::string& strTitle, const std::string& strDesc, int nPrice,
                                  GameObject* objReceiver, const std::string& strOkFunction,
                                  const std::string& strCancelFunction, const Value& objParameter) {
  // The price goes to the panel for display, while the caller's parameter travels with the stored
  // answer; the two are not linked here.
  if (auto* panel = RequestPanel<popupmenu::IPriceCheckPanel>(PopupMenu::PRICE_CHECK,
                                                              {objReceiver, strOkFunction, strCancelFunction,
                                                               objParameter}))
    panel->Show(strTitle, strDesc, nPrice);
}

void PopupUI::ShowChoiceTessarBoxPopup(GameObject* objReceiver, const std::string& strOkFunction) {
  if (auto* panel = RequestPanel<popupmenu::IChoiceTessarBoxPanel>(PopupMenu::CHOICE_TESSAR_BOX,
                                                                   {objReceiver, strOkFunction}))
    panel->ShowChoiceBox();
}

void PopupUI::ShowChampionArenaInfoPopup(GameObject* objReceiver, const std::string& strOkFunction, int nBan1,
                                         int nBan2, int nPiece) {
  if (auto* panel = RequestPanel<popupmenu::IChampionArenaInfoPanel>(PopupMenu::CHAMPION_ARENA_INFO,
                                                                     {objReceiver, strOkFunction}))
    panel->ShowChampionInfoPopup(nBan1, nBan2, nPiece);
}

void PopupUI::ShowRevengePopup(std::int64_t nTargetUserId, std::int64_t nMessageId, int nShieldTime,
                               const std::string& strReplayData) {
  if (auto* panel = RequestPanel<popupmenu::IRevengePanel>(PopupMenu::REVENGE, {}))
    panel->SetRevengeData(nTargetUserId, nMessageId, nShieldTime, strReplayData);
}

void PopupUI::ShowHeroPieceInfoPopup(GameObject* objReceiver, int nHeroBaseId, bool isGacha) {
  if (auto* panel = RequestPanel<popupmenu::IHeroPiecePanel>(PopupMenu::HERO_PIECE_INFO, {objReceiver}))
    panel->Show(objReceiver, nHeroBaseId, isGacha);
}

void PopupUI::ShowHeroSellPopup(const HeroInfo& hero, GameObject* objReceiver, const std::string& strOkFunction,
                                const std::string& strCancelFunction) {
  // The record is passed on by reference and this layer keeps no copy of it.
  if (auto* panel = RequestPanel<popupmenu::IHeroSellPanel>(PopupMenu::HERO_SELL,
                                                            {objReceiver, strOkFunction, strCancelFunction}))
    panel->SetHero(hero);
}

void PopupUI::ShowForumWritePopup(int nHeroBaseId, GameObject* objReceiver, const std::string& strOkFunction) {
  if (auto* panel = RequestPanel<popupmenu::IForumWritePanel>(PopupMenu::FORUM_WRITE_POPUP,
                                                              {objReceiver, strOkFunction}))
    panel->SetForum(nHeroBaseId);
}

void PopupUI::ShowGiftPopup() {
  if (auto* panel = RequestPanel<popupmenu::IGiftPanel>(PopupMenu::GIFT_RECOMMEND, {})) panel->Show();
}

void PopupUI::ShowRaidPriceSelectPopup(int nRemainCount, int nMaxCount, GameObject* objReceiver) {
  // The receiver goes to the panel but is not stored in the answer, so only the panel can call it;
  // an OK or cancel through this layer does not reach it.
  if (auto* panel = RequestPanel<popupmenu::IRaidPriceSelectPanel>(PopupMenu::RAID_PRICE_SELECT, {}))
    panel->Show(nRemainCount, nMaxCount, objReceiver);
}

void PopupUI::ShowRaidRewardPopup(int nGemCount, int nCoinCount) {
  // Both counts pass through unchanged, including -1 for no reward, and the gems come first.
  if (auto* panel = RequestPanel<popupmenu::IRaidRewardPanel>(PopupMenu::RAID_REWARD, {}))
    panel->Show(nGemCount, nCoinCount);
}

void PopupUI::ShowFriendRecommendPopup(const std::string& strRecommendData) {
  if (auto* panel = RequestPanel<popupmenu::IFriendRecommendPanel>(PopupMenu::FRIEND_RECOMMEND, {}))
    panel->Show(strRecommendData);
}

namespace {
// The request is destroyed when this returns, so the panel has to copy what it needs later, above
// all `apply`, which runs on a later press. The target goes to the panel only. If the request is
// dropped, `apply` is never called.
void RequestSort(PopupUI& popup, GameObject* target, popupmenu::SortRequest request) {
  if (auto* panel = popup.RequestPanel<popupmenu::ISortPanel>(PopupUI::PopupMenu::SORT, {}))
    panel->ShowSort(target, request);
}
}  // namespace

void PopupUI::ShowSortPopupWithFilter(GameObject* objTarget, const std::string& strTitle,
                                      const std::string& strDefaultKey, int nDefaultOrder,
                                      const std::vector<std::string>& listKeys, int nFilterGroups,
                                      std::function<void()> onApply) {
  // The braces fill SortRequest by position, so a change to the order of its fields must be
  // followed in all three sort methods.
  RequestSort(*this, objTarget,
              {popupmenu::SortRequest::Form::WithFilter, strTitle, strDefaultKey, nDefaultOrder, listKeys,
               nFilterGroups, std::move(onApply)});
}

void PopupUI::ShowSortPopupNoFilter(GameObject* objTarget, const std::string& strTitle,
                                    const std::string& strDefaultKey, const std::vector<std::string>& listKeys,
                                    std::function<void()> onApply) {
  // The order and the filter groups are 0 only to fill their places; this form does not use them.
  RequestSort(*this, objTarget,
              {popupmenu::SortRequest::Form::NoFilter, strTitle, strDefaultKey, 0, listKeys, 0, std::move(onApply)});
}

void PopupUI::ShowSortPopupOnlyFilter(GameObject* objTarget, const std::string& strTitle, int nOrder, int nFilterGroups,
                                      std::function<void()> onApply) {
  // This form has no key buttons, so the default key and the key list are left empty, but the
  // order is still passed.
  RequestSort(*this, objTarget,
              {popupmenu::SortRequest::Form::OnlyFilter, strTitle, "", nOrder, {}, nFilterGroups, std::move(onApply)});
}

void PopupUI::ShowGuildnameEditPopup(const std::string& strGuildName, int nColour, bool isFree, GameObject* objReceiver,
                                     const std::string& strOkFunction) {
  if (auto* panel = RequestPanel<popupmenu::INicknameEditPanel>(PopupMenu::NICKNAME_EDIT, {objReceiver, strOkFunction}))
    panel->SetGuildnameChange(strGuildName, nColour, isFree);
}

void PopupUI::ShowGuildeCreatePopup(bool isCreate, const popupmenu::GuildFormGuild* guild, GameObject* objReceiver,
                                    const std::string& strOkFunction, const std::string& strCancelFunction) {
  // The receiver and the OK method are both stored here and handed to the panel, which can
  // therefore call back itself, for example after a form is accepted. The QA, coupon and skill
  // change requests do the same.
  auto* panel = RequestPanel<popupmenu::IGuildCreatePanel>(PopupMenu::GUILD_CREATE,
                                                           {objReceiver, strOkFunction, strCancelFunction});
  // Null covers a dropped request, a menu that is not registered and a panel without the
  // interface.
  if (!panel) return;
  // Edit mode without a guild to edit has nothing to show: the form opens to found one.
  if (isCreate || !guild) panel->ShowCreateMode(objReceiver, strOkFunction);
  else panel->ShowEditMode(*guild, objReceiver, strOkFunction);
}

void PopupUI::ShowQAPopup(GameObject* objReceiver, const std::string& strOkFunction,
                          const std::string& strCancelFunction) {
  if (auto* panel = RequestPanel<popupmenu::IQAPanel>(PopupMenu::QA, {objReceiver, strOkFunction, strCancelFunction}))
    panel->ShowQAPopup(objReceiver, strOkFunction);
}

void PopupUI::ShowCouponPopup(GameObject* objReceiver, const std::string& strOkFunction,
                              const std::string& strCancelFunction) {
  if (auto* panel = RequestPanel<popupmenu::ICouponPanel>(PopupMenu::COUPON,
                                                          {objReceiver, strOkFunction, strCancelFunction}))
    panel->ShowCouponPopup(objReceiver, strOkFunction);
}

void PopupUI::ShowSkillChangePopup(GameObject* objReceiver, const std::string& strOkFunction,
                                   const std::string& strCancelFunction) {
  if (auto* panel = RequestPanel<popupmenu::ISkillChangePanel>(PopupMenu::SKILL_CHANGE,
                                                               {objReceiver, strOkFunction, strCancelFunction}))
    panel->ShowPopUp(objReceiver, strOkFunction);
}

void PopupUI::ShowGameTipPopup(GameObject* objReceiver, const std::string& strOkFunction,
                               const std::string& strCancelFunction, const Value& objParameter) {
  // Like the FAQ, account and first gem requests, this only opens the panel and stores the answer;
  // nothing is handed over to fill it.
  RequestMenu(PopupMenu::GAME_TIP, {objReceiver, strOkFunction, strCancelFunction, objParameter});
}

void PopupUI::ShowFAQPPopup(GameObject* objReceiver, const std::string& strOkFunction,
                            const std::string& strCancelFunction, const Value& objParameter) {
  RequestMenu(PopupMenu::FAQ, {objReceiver, strOkFunction, strCancelFunction, objParameter});
}

void PopupUI::ShowAccountLink(GameObject* objReceiver, const std::string& strOkFunction,
                              const std::string& strCancelFunction, const Value& objParameter) {
  RequestMenu(PopupMenu::ACCOUNT_LINK, {objReceiver, strOkFunction, strCancelFunction, objParameter});
}

void PopupUI::ShowAccountChange(GameObject* objReceiver, const std::string& strOkFunction,
                                const std::string& strCancelFunction, const Value& objParameter) {
  RequestMenu(PopupMenu::ACCOUNT_CHANGE, {objReceiver, strOkFunction, strCancelFunction, objParameter});
}

void PopupUI::ShowPurchaseRewardPopup(GameObject* objReceiver, const std::string& strOkFunction) {
  if (auto* panel = RequestPanel<popupmenu::IPurchaseRewardPanel>(PopupMenu::PURCHASE_REWARD,
                                                                  {objReceiver, strOkFunction}))
    panel->Show();
}

namespace {
// The three sub-mission popups share one menu and one panel; only the kind, 1 to 3, tells them
// apart, so ShowInfo has to run at each opening to replace the last kind's content.
void SMission(PopupUI& popup, int kind, GameObject* receiver, const std::string& ok, const std::string& cancel) {
  if (auto* panel = popup.RequestPanel<popupmenu::ISMissionPanel>(PopupUI::PopupMenu::SMISSION, {receiver, ok, cancel}))
    panel->ShowInfo(kind);
}
}  // namespace

void PopupUI::ShowSMissionPopup(GameObject* objReceiver, const std::string& strOkFunction,
                                const std::string& strCancelFunction) {
  SMission(*this, 1, objReceiver, strOkFunction, strCancelFunction);
}

void PopupUI::ShowSMissionPopup2(GameObject* objReceiver, const std::string& strOkFunction,
                                 const std::string& strCancelFunction) {
  SMission(*this, 2, objReceiver, strOkFunction, strCancelFunction);
}

void PopupUI::ShowSMissionPopup3(GameObject* objReceiver, const std::string& strOkFunction,
                                 const std::string& strCancelFunction) {
  SMission(*this, 3, objReceiver, strOkFunction, strCancelFunction);
}

// Opens LEVELUP_REWARD, not FESTIVAL_REWARD: a builder registered under the second number is not
// used by this method.
void PopupUI::ShowFestivalRewardPopup(GameObject* objReceiver, const std::string& strOkFunction,
                                      const std::string& strCancelFunction) {
  if (auto* panel = RequestPanel<popupmenu::IFestivalRewardPanel>(PopupMenu::LEVELUP_REWARD,
                                                                  {objReceiver, strOkFunction, strCancelFunction}))
    panel->Show();
}

void PopupUI::ShowFirstGemPopup(GameObject* objReceiver, const std::string& strOkFunction,
                                const std::string& strCancelFunction, const Value& objParameter) {
  RequestMenu(PopupMenu::FIRST_GEM, {objReceiver, strOkFunction, strCancelFunction, objParameter});
}

// Clears what the layer shows without a Hide: no WillHide handler runs, and the camera and the
// active state stay as they were.
void PopupUI::Init() {
  CloseAll();
  bonusBenefitBackButtonObject->SetActive(false);
}

void PopupUI::ShowBonusBenefitPopup() {
  // The board always opens, even over another popup, whose receiver then gets no answer.
  GameObject* panel = RequestMenu(PopupMenu::BONUS_BENEFIT, {}, true);
  const auto& show = CoreHooks::Current().benefitBoard.show;
  // Without the show hook the popup opens with whatever the panel already holds.
  if (panel && show) show(*panel);
}

// Call it after the popup has opened, since Opening switches the button off and Hide does so
// again.
void PopupUI::ShowBonusBenefitBackButton(bool visible, BenefitBackPlace place) {
  // Below the frame: under the bottom edge of a full-height page (the hero gift page's frame ends
  // at -505, its close row fills the frame's width), clear of it by 8.
  constexpr float kRowY = -415.0f, kBelowFrameY = -545.0f;
  // The button is 64 high and placed by its centre, so at -545 its top edge is at -545 + 32 =
  // -513, which is 8 below the page's end at -505.
  bonusBenefitBackButtonObject->transform().SetLocalPosition(
      {-250, place == BenefitBackPlace::BelowFrame ? kBelowFrameY : kRowY, 0});
  bonusBenefitBackButtonObject->SetActive(visible);
}

void PopupUI::OnClickBackBonusBenefit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Hiding first lets the WillHide handlers of the current popup run, which the forced opening
  // alone would not do. The popup's receiver is not called.
  Hide();
  ShowBonusBenefitPopup();
}

void PopupUI::Update() {
  // Only the basic frame is closed from here; a menu panel does not react to the back key through
  // this method. The pending flag keeps a second press during the 0.1 s wait from starting a
  // second close.
  if (m_isBackPending || !BackKeyIsMine() || !i_objBasicPopup->activeSelf()) return;
  if (ModalLayerRules::BackButtonLocked()) return;
  const auto& boardState = CoreHooks::Current().benefitBoard.state;
  // The key is ignored while the board's state is 1; with no state hook set, this test never holds
  // the key back.
  if (boardState && boardState() == 1) return;
  // Set before the routine starts, because the routine itself clears the flag through the
  // reference it is given. That reference and the one to the layer have to stay valid for the
  // whole wait.
  m_isBackPending = true;
  StartRoutine(CO_CloseByBackKey(gameObject(), m_isBackPending));
}
