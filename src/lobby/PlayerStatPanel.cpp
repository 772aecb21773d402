/*
 * Draws the lobby's frame, a top block with level, purse and stamina and a bottom menu row with a
 * sub-menu, from the shared player data. Awake builds the widgets and takes snapshots of coins,
 * gems and stamina; Draw and a loop that runs once a second compare live values with the snapshots
 * and flash what changed. SetMainButtonAlert sets the red marks from the player data, and
 * SetMainTabButton adds the yellow markers of the manager's current menu. Requests are answered
 * through methods called by name, which refresh the data's marks and restart the loop.
 */
#include "lobby/PlayerStatPanel.h"

#include <climits>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/VirtualScreen.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICamera.h"
#include "lobby/AlarmAnswer.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/TutorialBackup.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

// These names are what the rest of the code passes as text: Connect gets "SetButtonAlert" and
// "ResultStaminaUpdate", the shops get "SetPlayerStat", and StartRoutine gets the two routines.
// Renaming one here means changing those strings too, as the compiler does not compare them.
void PlayerStatPanel::Bind(ClassBinder<PlayerStatPanel>& b) {
  b.Method("SetPlayerStat", &PlayerStatPanel::SetPlayerStat);
  b.Method("SetMainTabButton", &PlayerStatPanel::SetMainTabButton);
  b.Method("SetMainButtonAlert", &PlayerStatPanel::SetMainButtonAlert);
  b.Method("OnSubMenu", &PlayerStatPanel::OnSubMenu);
  b.Method("SetRepresentativeHero", &PlayerStatPanel::SetRepresentativeHero);
  b.Method("SetForceRepresentativeHero", &PlayerStatPanel::SetForceRepresentativeHero);
  b.Method("CheckPopup", &PlayerStatPanel::CheckPopup);
  b.Method("OnClickRequestFriend", &PlayerStatPanel::OnClickRequestFriend);
  b.Method("CheckMainEvent", &PlayerStatPanel::CheckMainEvent);
  b.Method("OpenMentorUI", &PlayerStatPanel::OpenMentorUI);
  b.Method("MoveToMarket", &PlayerStatPanel::MoveToMarket);
  b.Routine("CheckClientVersion", &PlayerStatPanel::CheckClientVersion);
  b.Method("SetButtonAlert", &PlayerStatPanel::SetButtonAlert);
  b.Method("ResultStaminaUpdate", &PlayerStatPanel::ResultStaminaUpdate);
  b.Routine("StaminaUpdateTime", &PlayerStatPanel::StaminaUpdateTime);
}

namespace {

// Flash uses blue for a value that fell and yellow for one that rose; yellow also colours the tab
// markers.
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
const Color kMarkRed = Color::FromBytes(0xe8, 0x30, 0x30);

// The bottom row and the sub-menu: button number, caption key, marker index (-1: none).
struct Tab {
  // The number names the button object and indexes m_menuButtons, while the marker indexes
  // i_objMainTabButtons. The two differ: button 9 has marker 3, and button 13 has marker 10.
  int number;
  const char* key;
  int marker;
};
// Marker 4 is absent from both tables because it belongs to the sub-menu toggle, which Build makes
// separately.
constexpr Tab kBottomRow[] = {{1, "LOBBY_MENU_1", 0},
                              {2, "LOBBY_MENU_2", 1},
                              {3, "LOBBY_MENU_3", 2},
                              {9, "LOBBY_MENU_9", 3},
                              {13, "LOBBY_MENU_13", 10}};
// The order here is the order on screen, filled in rows of four, so moving an entry moves its
// button.
constexpr Tab kSubMenu[] = {{6, "LOBBY_MENU_6", 5},    {7, "LOBBY_MENU_7", 6},   {4, "LOBBY_MENU_4", 7},
                            {8, "LOBBY_MENU_8", 8},    {10, "LOBBY_MENU_10", 9}, {12, "LOBBY_MENU_12", 11},
                            {11, "LOBBY_MENU_11", 12}, {14, "LOBBY_MENU_14", -1}};

// A mark starts hidden and stays so until SetMainButtonAlert finds a reason to show it.
GameObject* MakeMark(const char* name, GameObject* parent, Vec3 pos) {
  Sprite* s = layerui::MakeSprite(name, parent, pos, 22, 22, "mark_new", kMarkRed, 60);
  s->gameObject().SetActive(false);
  return &s->gameObject();
}

ProgressBar* MakeBar(const char* name, GameObject* parent, Vec3 pos, int w, int h, Color fillColor) {
  Sprite* track = layerui::MakeSprite(name, parent, pos, w, h, "bar_track", Color::FromBytes(0x20, 0x24, 0x30), 52);
  auto* bar = track->gameObject().AddComponent<ProgressBar>();
  // The fill starts at the track's left edge and is pivoted there, so it grows to the right: a bar
  // 240 wide has its fill at x -120.
  Sprite* fill = layerui::MakeSprite("Fill", &track->gameObject(), {-w * 0.5f, 0, 0}, w, h, "bar_fill", fillColor, 53);
  fill->SetPivot(Pivot::Left);
  bar->SetForeground(fill, w);
  return bar;
}

}  // namespace

// Gives the offsets of both blocks for a screen's width divided by its height. 720 by 1280 is
// 0.5625 and takes the first set; 1080 by 2400 is 0.45 and takes the second, which puts the top
// block 40 units lower and the bottom block 18 higher. In each pair the two edges differ by 2, the
// height Build gives the widgets.
PlayerStatPanel::Anchors PlayerStatPanel::AnchorsFor(float aspect) {
  if (aspect >= 0.49f) return {-2, -4, -37, -39};
  return {-42, -44, -19, -21};
}

// --- Creation ---

void PlayerStatPanel::Awake() {
  // The manager may not be found, so code that uses m_uiManager tests it first.
  if (GameObject* o = GameObject::Find(CLobbyUIManager::kObjectName)) m_uiManager = o->GetComponent<CLobbyUIManager>();
  // Build must come first, because the anchors set below belong to the two widgets it creates.
  Build();
  const auto& screen = render::CurrentScreen();
  // The cast keeps the division from dropping the fraction, and a height of zero falls back to 720
  // by 1280, which is 0.5625.
  const Anchors a = AnchorsFor(screen.pixelHeight > 0 ? static_cast<float>(screen.pixelWidth) / screen.pixelHeight
                                                      : 720.0f / 1280.0f);
  i_widgetTop->EditAnchor(engine::ui::Edge::Top) = {true, {}, 1.0f, static_cast<float>(a.topTop)};
  i_widgetTop->EditAnchor(engine::ui::Edge::Bottom) = {true, {}, 1.0f, static_cast<float>(a.topBottom)};
  i_widgetBottom->EditAnchor(engine::ui::Edge::Top) = {true, {}, 0.0f, static_cast<float>(a.bottomTop)};
  i_widgetBottom->EditAnchor(engine::ui::Edge::Bottom) = {true, {}, 0.0f, static_cast<float>(a.bottomBottom)};
  i_widgetTop->UpdateAnchors();
  i_widgetBottom->UpdateAnchors();
  const UserInfo& u = CUserData::Instance().userInfoData;
  // These snapshots are the values Flash compares with. Filling them here keeps the first drawing
  // from flashing the whole purse as if it had just been earned.
  m_nCoins = u.nCoins;
  m_nGems = u.nGems;
  m_nStamina = u.nCurrentStamina;
}

// Creates the top block, then the bottom block, then the red marks. The marks hang on buttons
// looked up in m_menuButtons, so they have to come after the menu buttons.
void PlayerStatPanel::Build() {
  GameObject* self = &gameObject();
  // The top block: portrait, level and name, experience, purse, VIP and stamina.
  Widget* top = GameObject::Create("Top", self)->AddComponent<Widget>();
  top->SetSize(720, 2);
  i_widgetTop = top;
  GameObject* t = &top->gameObject();
  Sprite* bar = layerui::MakeSprite("TopBar", t, {0, -92, 0}, 720, 184, "header_bg", Color::FromBytes(0x14, 0x18, 0x24),
                                    50);
  bar->SetAlpha(0.92f);
  i_spriteHero = layerui::MakeSprite("Portrait", t, {-295, -92, 0}, 112, 112, "hero_portrait",
                                     Color::FromBytes(0x5a, 0x6e, 0x96), 52);
  i_spriteHero->SetAtlas("HeroThumb");
  i_labelLevel = layerui::MakeLabel("Level", t, {-175, -42, 0}, 110, 40, 26, 54);
  i_labelUserName = layerui::MakeLabel("Name", t, {-40, -42, 0}, 170, 40, 26, 54);
  i_sliderExp = MakeBar("ExpBar", t, {-110, -88, 0}, 240, 22, Color::FromBytes(0x4c, 0xc2, 0x5a));
  // The word at the bar's left end (x -228 to -184 of the bar's -230 to 10): the line is the
  // experience within the level. The line stands at the bar's right end, right-aligned, with a
  // margin from that end and from the word.
  layerui::MakeLabel("ExpCaption", t, {-206, -88, 0}, 44, 22, 14, 55, Color::FromBytes(0xd8, 0xf0, 0xd8))
      ->SetText(Localization::Get("BASIC_SMALL_EXP"));
  i_labelUserExp = layerui::MakeLabel("Exp", t, {-87, -88, 0}, 178, 22, 18, 55);
  i_labelUserExp->SetAlignment(engine::ui::TextAlign::Right);
  // Makes one purse button and returns its label. The click holds a Ref and tests it, so a tap
  // that comes after the panel is gone does nothing.
  auto purse = [&](const char* name, float x, float y, const char* icon, Color c, void (PlayerStatPanel::*click)()) {
    Ref<PlayerStatPanel> me(this);
    Button* b = layerui::MakeButton(
        name, t, {x, y, 0}, 150, 44, "",
        [me, click] {
          if (PlayerStatPanel* p = me.Get()) (p->*click)();
        },
        nullptr, 52);
    layerui::MakeSprite("Icon", &b->gameObject(), {-58, 0, 0}, 30, 30, icon, c, 54);
    // The button is made with an empty caption, and that same label then carries the amount.
    Label* l = b->gameObject().GetComponentInChildren<Label>();
    l->SetFontSize(22);
    // The text sits to the right of the icon.
    l->transform().SetLocalPosition({16, 0, 0});
    l->SetWidth(110);
    return l;
  };
  i_labelUserCoins = purse("Coins", 125, -42, "icon_coin", Color::FromBytes(0xf2, 0xc1, 0x3a),
                           &PlayerStatPanel::OnClickCoinButton);
  i_labelUserGems = purse("Gems", 285, -42, "icon_gem", Color::FromBytes(0x7a, 0xd8, 0xf0),
                          &PlayerStatPanel::OnClickGemButton);
  i_labelUserStamina = purse("Stamina", 125, -98, "icon_stamina", Color::FromBytes(0x9c, 0xe0, 0x4c),
                             &PlayerStatPanel::OnClickStaminaButton);
  // The count and the time to the next point ("32/40(4:54)") take the button's whole width after
  // the icon, at a size that leaves a margin: a small window draws the text at whole pixels,
  // a few hundredths wider than its measure, and a text that filled its box lost its ")".
  i_labelUserStamina->SetFontSize(19);
  i_labelUserStamina->SetWidth(120);
  i_labelUserStamina->transform().SetLocalPosition({15, 0, 0});
  i_sliderStamina = MakeBar("StaminaBar", t, {125, -128, 0}, 150, 8, Color::FromBytes(0x9c, 0xe0, 0x4c));
  Ref<PlayerStatPanel> me(this);
  Button* vip = layerui::MakeButton(
      "VIP", t, {285, -98, 0}, 150, 44, "",
      [me] {
        if (PlayerStatPanel* p = me.Get()) p->OnClickVIPButton();
      },
      &i_labelVIP, 52);
  i_labelVIP->SetFontSize(22);
  i_labelVIP->transform().SetLocalPosition({16, 0, 0});
  i_labelVIP->SetWidth(110);
  // Only the badge is kept for switching on and off; the button and its label stay visible at VIP
  // level zero.
  i_objVIP = &layerui::MakeSprite("Badge", &vip->gameObject(), {-58, 0, 0}, 30, 30, "icon_vip",
                                  Color::FromBytes(0xd8, 0x6a, 0xf0), 54)
                  ->gameObject();
  Button* hero = i_spriteHero->gameObject().AddComponent<Button>();
  i_spriteHero->SetTouchable(true);
  hero->AddOnClick([me] {
    if (PlayerStatPanel* p = me.Get()) p->OnClickChangeHero();
  });

  // The bottom block: the menu row, the sub-menu and their markers and marks.
  Widget* bottom = GameObject::Create("Bottom", self)->AddComponent<Widget>();
  bottom->SetSize(720, 2);
  i_widgetBottom = bottom;
  GameObject* bt = &bottom->gameObject();
  layerui::MakeSprite("BottomBar", bt, {0, 100, 0}, 720, 124, "menu_bg", Color::FromBytes(0x14, 0x18, 0x24), 50);
  // Makes one menu button with its hidden marker and files it by number. The tap hands the button
  // object itself to the manager, and that object is named by the menu number.
  auto menuButton = [&](const Tab& tab, GameObject* parent, Vec3 pos) {
    const std::string name = std::to_string(tab.number);
    Ref<PlayerStatPanel> owner(this);
    // The button is made without a click action, since the action needs a Ref to the button
    // object, which exists only after this call.
    Button* b = layerui::MakeButton(name.c_str(), parent, pos, 108, 84, Localization::Get(tab.key), nullptr, nullptr,
                                    52);
    Ref<GameObject> obj(&b->gameObject());
    b->AddOnClick([owner, obj] {
      PlayerStatPanel* p = owner.Get();
      if (p && p->m_uiManager) p->m_uiManager->OnClickMenuButton(obj.Get());
    });
    // The caption takes the button's width but a thin edge: the longer words ("Training",
    // "Summon", "Missions") then show at the size of their neighbours, not shrunk to fit.
    Label* caption = b->gameObject().GetComponentInChildren<Label>();
    caption->SetFontSize(22);
    caption->SetWidth(104);
    m_menuButtons[tab.number] = &b->gameObject();
    if (tab.marker >= 0) {
      // The marker is a sibling of the button, 48 units below its centre: a bottom-row button at y
      // 100 has its marker at 52, level with the toggle's.
      Sprite* m = layerui::MakeSprite("Marker", parent, {pos.x, pos.y - 48, 0}, 96, 8, "tab_marker", kYellow, 55);
      m->gameObject().SetActive(false);
      i_objMainTabButtons[tab.marker] = &m->gameObject();
    }
  };
  // The five buttons stand at x -300, -180, -60, 60 and 180, which leaves 300 for the sub-menu
  // toggle.
  float x = -300;
  for (const Tab& tab : kBottomRow) {
    menuButton(tab, bt, {x, 100, 0});
    x += 120;
  }
  // The sub-menu toggle and its panel of further tabs.
  Sprite* subButton = layerui::MakeSprite("SubMenu", bt, {300, 100, 0}, 108, 84, "btn_common", Color::White(), 52);
  subButton->SetTouchable(true);
  Label* subCaption = layerui::MakeLabel("Caption", &subButton->gameObject(), {0, 0, 0}, 100, 70, 22, 53);
  subCaption->SetText(Localization::Get("LOBBY_MENU_ETC"));
  i_toggleSubMenu = subButton->gameObject().AddComponent<Toggle>();
  Sprite* marker4 = layerui::MakeSprite("Marker", bt, {300, 52, 0}, 96, 8, "tab_marker", kYellow, 55);
  marker4->gameObject().SetActive(false);
  i_objMainTabButtons[4] = &marker4->gameObject();
  // The open sub-menu is a layer of its own just over the lobby's camera: a camera draws its
  // figures after all its widgets, so the main screen's walking heroes would walk over the
  // menu's buttons were it drawn by the lobby's camera.
  const UICamera* lobbyCamera = gameObject().GetComponentInParent<UICamera>();
  // With no camera above the panel the depth counts from zero.
  i_objSubMenu = &layerui::MakeCamera(bt, (lobbyCamera ? lobbyCamera->depth() : 0.0f) + kSubMenuDepthAbove)
                      ->gameObject();
  i_objSubMenu->SetName("SubMenuPanel");
  // The menu's frame takes the taps between its buttons, so none reaches a door behind it.
  layerui::MakeSprite("SubMenuBG", i_objSubMenu, {120, 290, 0}, 480, 240, "submenu_bg",
                      Color::FromBytes(0x1c, 0x22, 0x32), 51)
      ->SetTouchable(true);
  // The remainder gives the column and the whole division the row. Entry 5 is column 1 of row 1,
  // so it stands at x 60 and y 230.
  for (std::size_t i = 0; i < std::size(kSubMenu); ++i)
    menuButton(kSubMenu[i], i_objSubMenu,
               {-60.0f + 120.0f * static_cast<float>(i % 4), 340.0f - 110.0f * static_cast<float>(i / 4), 0});
  i_objSubMenu->SetActive(false);
  // The sub-menu follows the toggle's value through this callback, so other code opens or closes
  // it by setting the toggle and not the object.
  i_toggleSubMenu->onChange.push_back(Callback::Of([me] {
    if (PlayerStatPanel* p = me.Get()) p->i_objSubMenu->SetActive(p->i_toggleSubMenu->value());
  }));

  // Marks are children of their buttons, so those in the sub-menu are hidden while it is closed.
  // That is why the toggle has a mark of its own, EtcNew.
  auto markOn = [&](const char* name, int number, float dx) {
    GameObject* button = m_menuButtons[number];
    return MakeMark(name, button, {40 + dx, 30, 0});
  };
  i_objTrainingNew = markOn("TrainingNew", 9, 0);
  // Shifted 26 to the left, this mark is clear of the 22 wide TrainingNew, so both can show at
  // once.
  i_objTrainingEvent = markOn("TrainingEvent", 9, -26);
  i_objMessageNew = markOn("MessageNew", 8, 0);
  i_objMissionNew = markOn("MissionNew", 4, 0);
  i_objGachaNew = markOn("GachaNew", 13, 0);
  i_objShopNew = markOn("ShopNew", 3, 0);
  i_objCollectionNew = markOn("CollectionNew", 10, 0);
  i_objGuildQuestNew = markOn("GuildQuestNew", 11, 0);
  notifyTeamObject = markOn("TeamNew", 2, 0);
  i_objEtcNew = MakeMark("EtcNew", &subButton->gameObject(), {40, 30, 0});
}

GameObject* PlayerStatPanel::MenuButton(int number) const {
  // A number outside the table gives null instead of reading past its end.
  return number >= 0 && number < static_cast<int>(m_menuButtons.size()) ? m_menuButtons[number] : nullptr;
}

PlayerStatPanel::Marks PlayerStatPanel::marks() const {
  return {i_objTrainingNew, i_objMessageNew,    i_objMissionNew,    i_objEtcNew,        i_objGachaNew,
          i_objShopNew,     i_objCollectionNew, i_objGuildQuestNew, i_objTrainingEvent, notifyTeamObject};
}

// Takes the snapshots again, so a change in the player data since Awake is drawn without a flash.
void PlayerStatPanel::Start() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  m_nCoins = u.nCoins;
  m_nGems = u.nGems;
  m_nStamina = u.nCurrentStamina;
  // Passing false loads the portrait, which a refresh leaves alone.
  Draw(false);
}

// Asks the server for fresh alarms, but sets marks and markers at once from the data already held,
// so the row does not wait for the answer.
void PlayerStatPanel::OnEnable() {
  CheckNewMessage();
  SetMainTabButton();
  StartRoutine("StaminaUpdateTime");
  CMessageManager::Instance().Run();
}

// The loop is stopped by the name it was started with; a routine started as an object, as Draw
// does, is not reached this way.
void PlayerStatPanel::OnDisable() { StopRoutine("StaminaUpdateTime"); }

// Does nothing on the way into the pause. On return it asks for the server's time, whose answer
// restarts the stamina loop and then asks for the alarms.
void PlayerStatPanel::OnApplicationPause(bool paused) {
  if (paused) return;
  CheckStaminaData();
  StartRoutine("CheckClientVersion");
}

// --- Drawing ---

void PlayerStatPanel::SetPlayerStat() { Draw(true); }

// Draws the top block from the player data. The first drawing sets the portrait; a refresh sets
// the marks and tab markers instead, so a portrait set by SetForceRepresentativeHero survives it.
void PlayerStatPanel::Draw(bool isRefresh) {
  if (isRefresh) AlertUI::Instance().Show(false);
  const UserInfo& u = CUserData::Instance().userInfoData;
  i_labelUserName->SetText(u.strName);
  DrawLevel();
  // The three amounts run as routines because each may wait out its flash, and Draw must not wait
  // with them.
  StartRoutine(SetCoinsLabel());
  StartRoutine(SetGemsLabel());
  SetVIPLabel();
  StartRoutine(SetStaminaLabel());
  i_sliderStamina->SetValue(StaminaFill());
  if (!isRefresh) SetRepresentativeHero();
  // This also closes an open sub-menu, since SetMainTabButton ends by switching the toggle off.
  if (isRefresh) SetMainTabButton();
}

// Draws level and experience, and notes what was shown so that RedrawChanged can tell when they
// differ.
void PlayerStatPanel::DrawLevel() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  m_nShownLevel = u.nLevel;
  m_nShownExp = u.nExp;
  i_labelLevel->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), u.nLevel));
  const int maxLevel = CGameManager::Instance().Setting("MAX_LEVEL", INT_MAX);
  const int base = CUtils::GetUserExpByLevel(u.nLevel);
  // Experience is stored as a running total, so the level's start is taken off. With a level that
  // starts at 1000, the next at 1500 and 1200 earned, the line reads 200/500 and the bar stands at
  // 0.4.
  const int span = CUtils::GetUserExpByLevel(u.nLevel + 1) - base;
  // A level table that ends before the next level has no step to show ("3500/0"): the line
  // reads as the last level's, full.
  if (u.nLevel < maxLevel && span > 0) {
    i_labelUserExp->SetText(Format("{0}/{1}", u.nExp - base, span));
    i_sliderExp->SetValue(static_cast<float>(u.nExp - base) / static_cast<float>(span));
  } else {
    i_labelUserExp->SetText(Localization::Get("BASIC_MAX"));
    i_sliderExp->SetValue(1.0f);
  }
}

// What an answer changed without asking for a redraw (a quest's, a mission's or a mail's
// reward) shows within the second, flashing as a redraw's change does.
void PlayerStatPanel::RedrawChanged() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Nothing is written to the snapshots here: Flash does that, and so the same change is not found
  // again on a later pass. Stamina is left out because the loop redraws it on each pass anyway.
  if (u.nCoins != m_nCoins) StartRoutine(SetCoinsLabel());
  if (u.nGems != m_nGems) StartRoutine(SetGemsLabel());
  if (u.nLevel != m_nShownLevel || u.nExp != m_nShownExp) DrawLevel();
}

float PlayerStatPanel::StaminaFill() const {
  const UserInfo& u = CUserData::Instance().userInfoData;
  // No maximum yet (an account still loading): an empty bar rather than a division by zero.
  if (u.nMaxStamina <= 0) return 0.0f;
  return static_cast<float>(u.nCurrentStamina) / static_cast<float>(u.nMaxStamina);
}

// Colours the label for a short time when the value differs from the snapshot, then turns it
// white. The snapshot is passed by pointer so that one routine serves coins, gems and stamina.
Routine PlayerStatPanel::Flash(Label* label, std::int64_t value, std::int64_t* snapshot) {
  // An unchanged value turns the label white at once, even when an earlier call's colour still
  // shows.
  if (*snapshot == value) {
    label->SetColor(Color::White());
    co_return;
  }
  // The colour has to be chosen before the snapshot is overwritten: 500 falling to 300 gives blue,
  // 300 rising to 500 gives yellow. The snapshot is then updated before the wait, so a call during
  // the flash compares with the new value.
  label->SetColor(value < *snapshot ? kBlue : kYellow);
  // The scale tween is optional; a label without one only changes colour. Resetting it first lets
  // a second change play from the start.
  if (auto* tw = label->gameObject().GetComponent<TweenScale>()) {
    tw->ResetToBeginning();
    tw->PlayForward();
  }
  *snapshot = value;
  co_await WaitSeconds(kFlashSeconds);
  label->SetColor(Color::White());
}

Routine PlayerStatPanel::SetCoinsLabel() {
  // One copy of the value serves both the text and the comparison, so the two cannot disagree.
  const std::int64_t v = CUserData::Instance().userInfoData.nCoins;
  i_labelUserCoins->SetText(Format("{0:n0}", v));
  co_await Flash(i_labelUserCoins, v, &m_nCoins);
}

Routine PlayerStatPanel::SetGemsLabel() {
  const std::int64_t v = CUserData::Instance().userInfoData.nGems;
  i_labelUserGems->SetText(Format("{0:n0}", v));
  co_await Flash(i_labelUserGems, v, &m_nGems);
}

void PlayerStatPanel::SetVIPLabel() {
  const int level = CUserData::Instance().userInfoData.vipInfo.nLevel;
  // On a new server the badge stays hidden whatever the level, and the label shows the bare word
  // as at level zero.
  if (level == 0 || CUtils::IsNewServer()) {
    i_objVIP->SetActive(false);
    i_labelVIP->SetText(Localization::Get("BASIC_VIP"));
  } else {
    i_objVIP->SetActive(true);
    i_labelVIP->SetText(Format("{0} {1:n0}", Localization::Get("BASIC_VIP"), level));
  }
}

// Builds the stamina line from the count, the maximum and the charge time left. The bracketed
// codes are colour markup: 45 of 40 colours both the count and the closing word, 40 of 40 only the
// word, and 32 of 40 shows the time left in its place. Below the maximum with no time left the
// result is empty, which ApplyStaminaText takes as nothing new to draw.
std::string PlayerStatPanel::StaminaText(int c, int m, int t) {
  if (c > m) return Format("[52FEFF]{0}[-]/{1}[52FEFF]({2})[-]", c, m, Localization::Get("BASIC_MAX"));
  if (c == m) return Format("{0}/{1}[52FEFF]({2})[-]", c, m, Localization::Get("BASIC_MAX"));
  if (t > 0) return Format("{0}/{1}[52FEFF]({2})[-]", c, m, CTimerManager::GetTimeString(t));
  return {};
}

void PlayerStatPanel::ApplyStaminaText() {
  // The timer is updated before the counts are read, so the line pairs the time with the counts as
  // they stand after that update.
  const int t = CTimerManager::Instance().UpdateStaminaChargeTimer();
  const UserInfo& u = CUserData::Instance().userInfoData;
  std::string text = StaminaText(u.nCurrentStamina, u.nMaxStamina, t);
  // Below the maximum with no charge running the text stays, but a label never drawn yet
  // shows the two counts rather than nothing.
  if (text.empty() && i_labelUserStamina->text().empty()) text = Format("{0}/{1}", u.nCurrentStamina, u.nMaxStamina);
  if (!text.empty()) i_labelUserStamina->SetText(text);
}

Routine PlayerStatPanel::SetStaminaLabel() {
  ApplyStaminaText();
  // The comparison uses the current stamina alone; a change in the maximum alters the text but
  // does not flash.
  co_await Flash(i_labelUserStamina, CUserData::Instance().userInfoData.nCurrentStamina, &m_nStamina);
}

// Keeps the top block current once a second. It has no end of its own and runs until StopRoutine
// is called with its name, so whoever starts it again should stop it first.
Routine PlayerStatPanel::StaminaUpdateTime() {
  for (;;) {
    RedrawChanged();
    ApplyStaminaText();
    StartRoutine(SetStaminaLabel());
    i_sliderStamina->SetValue(StaminaFill());
    co_await WaitSeconds(1.0f);
  }
}

// --- Marks and markers ---

void PlayerStatPanel::SetMainButtonAlert() {
  // Sets the red marks from the player data, without asking the server. Answers that change the
  // counts must therefore be applied before this runs.
  CUserData& data = CUserData::Instance();
  // The finished trainings are counted anew first, because the mark below reads that count.
  data.CalTrainingCompleteCount();
  const UserInfo& u = data.userInfoData;
  i_objTrainingNew->SetActive(u.nTrainingCompleteCount > 0);
  i_objTrainingEvent->SetActive(false);
  // One active event is enough, so the search stops at the first.
  for (const EventInfo& e : u.eventList)
    if (e.nEventType == GameEventType::TRAINING_SUCCESS && CUtils::IsEventActiveByEventInfo(e)) {
      i_objTrainingEvent->SetActive(true);
      break;
    }
  // Adds up what waits behind the sub-menu: 2 missions, 3 messages and 1 hero give 6. Only whether
  // the sum is above zero matters, as it lights the toggle's mark.
  int n = 0;
  i_objMissionNew->SetActive(u.nMissionClearCount >= 1);
  if (u.nMissionClearCount >= 1) n = u.nMissionClearCount;
  i_objMessageNew->SetActive(u.nNewMessageCount >= 1);
  if (u.nNewMessageCount >= 1) n += u.nNewMessageCount;
  int k = 0;
  // Without a game manager there is no hero table to read, so the count stays at zero and the
  // collection mark goes off.
  if (CGameManager::IsValid())
    for (const auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc)
      if (row && row->isCollection && (row->nGetStatus == 1 || row->nFusionStatus == 1 || row->nLevelUpStatus == 1))
        ++k;
  i_objCollectionNew->SetActive(k >= 1);
  n += k;
  i_objEtcNew->SetActive(n > 0);
  // Enough friendship points for a draw, or the summon screen's free premium draw not yet seen.
  const auto& freePremium = LobbyHooks::Current().freePremiumGachaNotify;
  // The mark needs at least 200 points, or a hook that is set and answers yes; the hook is tested
  // before the call because it may be empty.
  i_objGachaNew->SetActive(u.nFriendshipPoint > 199 || (freePremium && freePremium()));
  // The seen shop id is stored under the user id, so accounts that share a device keep separate
  // marks.
  const std::string seen = StoredSettings::Current().GetString("RandomShopCheck_" + std::to_string(u.nUserId), "");
  i_objShopNew->SetActive(CUtils::GetCurrentRandomShopId() != seen);
  i_objGuildQuestNew->SetActive(u.isOnGuildQuest);
  AlertUI::Instance().Show(false);
  if (u.nResetVersion == 1 || u.nResetVersion == 2) {
    const std::string text = Localization::Get(u.nResetVersion == 1 ? "SYSTEM_DATE_NOTI" : "SYSTEM_UPDATE_NOTI");
    // The button's answer goes to the connection object as "LogOut". The popup is asked for on
    // each run of this method while the reset version is still 1 or 2.
    ErrorPopupUI::Instance().ShowForce("", text, 1, &CWWWConnect::Instance().gameObject(), "LogOut");
  }
  // A single unviewed weapon lights the team mark, however many there are.
  bool unseenWeapon = false;
  for (const auto& [id, weapon] : u.weaponList)
    if (!weapon.isView) unseenWeapon = true;
  notifyTeamObject->SetActive(unseenWeapon);
}

// Refreshes the marks, then moves the yellow markers to the manager's current menu. All markers
// are switched off first, so those of the previous menu do not stay lit.
void PlayerStatPanel::SetMainTabButton() {
  SetMainButtonAlert();
  for (GameObject* m : i_objMainTabButtons)
    if (m) m->SetActive(false);
  auto show = [this](int i) {
    if (i_objMainTabButtons[i]) i_objMainTabButtons[i]->SetActive(true);
  };
  // With no manager the menu counts as NONE, which matches no case and leaves the markers off.
  const LobbyMenu menu = m_uiManager ? m_uiManager->CurrentManu() : LobbyMenu::NONE;
  switch (menu) {
    case LobbyMenu::MAIN: show(0); break;
    case LobbyMenu::TEAM: show(1); break;
    case LobbyMenu::SHOP: show(2); break;
    case LobbyMenu::TRAINING: show(3); break;
    case LobbyMenu::GACHA: show(10); break;
    // Screens reached through the sub-menu light two markers: 4 under the toggle, seen while the
    // sub-menu is closed, and their own inside it. GUILD, for example, lights 4 and 12.
    case LobbyMenu::OPTION:
      show(4);
      show(5);
      break;
    case LobbyMenu::FRIEND:
      show(4);
      show(6);
      break;
    case LobbyMenu::MISSION:
      show(4);
      show(7);
      break;
    case LobbyMenu::MESSAGE:
      show(4);
      show(8);
      break;
    case LobbyMenu::COLLECTION:
      show(4);
      show(9);
      break;
    case LobbyMenu::RANKING:
      show(4);
      show(11);
      break;
    case LobbyMenu::GUILD:
      show(4);
      show(12);
      break;
    default: break;
  }
  // A change of menu closes the sub-menu, through the toggle's callback.
  i_toggleSubMenu->SetValue(false);
}

void PlayerStatPanel::OnSubMenu() { i_toggleSubMenu->SetValue(true); }
void PlayerStatPanel::OnOffSubMenu() { i_toggleSubMenu->SetValue(false); }

void PlayerStatPanel::SetRepresentativeHero() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const MyHeroInfo* hero = u.heroList.Find(u.nRepresentativeHeroId);
  // When the chosen hero is not in the player's list the portrait stays as it was.
  if (!hero) return;
  const HeroInfo info = CGameManager::Instance().GenerateHeroInfoData(*hero);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, info.nDesignId, info.nSkinCount);
}

// Shows a hero by its design table id without looking in the player's own list, so it also works
// for a hero the player does not have. An unknown id or an empty row leaves the portrait alone.
void PlayerStatPanel::SetForceRepresentativeHero(int heroDesignTableId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroDesignTableId);
  if (!row || !*row) return;
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, (*row)->nDesignId, 1);
}

// --- Buttons ---

void PlayerStatPanel::OnClickStaminaButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // The shop gets this panel and the name of its redraw method, so it can have the purse drawn
  // again.
  LobbyHooks::Current().neighbours.ShopUI().ShowStaminaShop(&gameObject(), "SetPlayerStat");
}

void PlayerStatPanel::OnClickCoinButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  LobbyHooks::Current().neighbours.CoinShopUI().Show(&gameObject(), "SetPlayerStat");
}

void PlayerStatPanel::OnClickGemButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  LobbyHooks::Current().neighbours.GemShopUI().ShowGemPack(&gameObject());
}

void PlayerStatPanel::OnClickVIPButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  LobbyHooks::Current().neighbours.GemShopUI().ShowVIPInfo(&gameObject());
}

void PlayerStatPanel::OnClickChangeHero() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  LobbyHooks::Current().neighbours.LeaderHeroPopupUI().Show(&gameObject());
  // The first visit shows the tutorial step of the portrait, once: its done mark is saved to
  // the server at once, so a restart does not show it again.
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // While another tutorial is showing, the step is neither shown nor marked done, so a later tap
  // can still bring it up. The step shown is 7301, but its done mark is 55.
  if (!CUtils::IsDoneTutorial(55) && !tutorial.IsShowing()) {
    tutorial.ShowTutorial(7301);
    // The mark has to be set before the save, or the backup would go out without it.
    CUserData::Instance().SetTutorialDone(55);
    lobby::SaveTutorialBackup();
  }
}

void PlayerStatPanel::MoveToTraining() {
  if (m_uiManager) m_uiManager->ShowPanel(LobbyMenu::TRAINING);
}

void PlayerStatPanel::OnClickQA() {
  // The QA-code page is a tool of development builds, fixed when the client is built; no
  // server value or stored setting can open it in a release build.
#if TESSAR_DEVELOPMENT_BUILD
  PopupUI::Instance().ShowQAPopup(&gameObject(), "", "");
#endif
}

// --- Requests ---

void PlayerStatPanel::CheckNewMessage() {
  // The answer comes back by name to SetButtonAlert, which applies it and redraws the marks.
  CWWWConnect::Instance().Connect(net::lobby::AlarmText(), &gameObject(), "SetButtonAlert", "");
}

void PlayerStatPanel::CheckStaminaData() {
  CWWWConnect::Instance().Connect(net::lobby::ServerTimeText(), &gameObject(), "ResultStaminaUpdate", "");
}

void PlayerStatPanel::SetButtonAlert(const std::string& answer) {
  // The answer is applied before the marks are drawn, because they read the player data. An
  // unreadable one is only logged, and the marks are then drawn from the data already held.
  if (const auto alarm = net::lobby::ReadAlarm(answer)) ApplyAlarmAnswer(*alarm, m_uiManager);
  else log::Warning("lobby", "the alarm answer is unreadable: " + alarm.error());
  SetMainButtonAlert();
}

// Does not read the answer's text; its arrival is the signal to restart the loop, whose first pass
// redraws without waiting out the old second.
void PlayerStatPanel::ResultStaminaUpdate(const std::string&) {
  // Stopping first keeps a single loop running; without it each return from the pause would add
  // another.
  StopRoutine("StaminaUpdateTime");
  StartRoutine("StaminaUpdateTime");
  CheckNewMessage();
}
