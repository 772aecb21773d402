/*
 * Runs the option page: Awake builds the widgets, loads most switch states and only then connects
 * the switches to their handlers. A change first rewrites the ON/OFF label and then runs the
 * handler from the row table, which stores a device setting, calls a manager or changes a push
 * flag in the user data. Push flags go to the server together in one request, while the device
 * settings written here are saved at once. The buttons mostly open popups, and whatever concerns
 * the lobby as a whole goes through the lobby manager.
 */
#include "lobby/OptionPanel.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/LobbyWidgets.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/LobbyCommands.h"
#include "net/services/CNativeManager.h"

using namespace engine;
using namespace engine::ui;

// Two of these names are passed as strings further down, "UpdatedPushStatus" to the server request
// and "SuccessEditNickname" to the nickname popup, so renaming a method means changing its string
// in both places.
void OptionPanel::Bind(ClassBinder<OptionPanel>& b) {
  b.Method("UpdatedPushStatus", &OptionPanel::UpdatedPushStatus);
  b.Method("SuccessEditNickname", &OptionPanel::SuccessEditNickname);
  b.Method("SuccessBuyGem", &OptionPanel::SuccessBuyGem);
}

namespace {

// One switch of the page: id selects its slot in m_toggles and m_labels, and click is the handler
// run after the player changes it.
struct SwitchRow {
  OptionPanel::Switch id;
  const char* name;
  const char* key;  // the caption's localisation key
  void (OptionPanel::*click)();
};
// The order here decides only the place on the page, since the widgets are stored by id. A new
// switch needs a row here, or its toggle is never made, and also a first state in Awake or
// OnActive.
constexpr SwitchRow kRows[] = {
    {OptionPanel::BGM, "BGM", "OPTION_BGM", &OptionPanel::OnClickBGMToggle},
    {OptionPanel::SFX, "SFX", "OPTION_SFX", &OptionPanel::OnClickSFXToggle},
    {OptionPanel::Screen, "Screen", "OPTION_SCREEN", &OptionPanel::OnClickScreenToggle},
    {OptionPanel::Ad, "Ad", "OPTION_AD", &OptionPanel::OnClickAdToggle},
    {OptionPanel::ArtAction, "ArtAction", "OPTION_ART_ACTION", &OptionPanel::OnClickArtActionToggle},
    {OptionPanel::Training, "Training", "OPTION_NOTI_TRAINING", &OptionPanel::OnClickTrainingToggle},
    {OptionPanel::Event, "Event", "OPTION_NOTI_EVENT", &OptionPanel::OnClickEventToggle},
    {OptionPanel::StaminaFull, "StaminaFull", "OPTION_NOTI_STAMINA", &OptionPanel::OnClickStaminaFullToggle},
    {OptionPanel::GuildQuest, "GuildQuest", "OPTION_NOTI_GUILD", &OptionPanel::OnClickGuildQuestToggle},
    {OptionPanel::PVP, "PVP", "OPTION_NOTI_PVP", &OptionPanel::OnClickPVPToggle},
    {OptionPanel::Access, "Access", "OPTION_NOTI_ACCESS", &OptionPanel::OnClickAccessToggle},
    {OptionPanel::AWar, "AWar", "OPTION_NOTI_AWAR", &OptionPanel::OnClickAWarToggle},
    {OptionPanel::Friend, "Friend", "OPTION_NOTI_FRIEND", &OptionPanel::OnClickFriendToggle},
};

StoredSettings& Settings() { return StoredSettings::Current(); }
// A missing key reads as 0 and therefore as on, so a fresh device starts with these switches on.
bool NotOne(const char* key) { return Settings().GetInt(key, 0) != 1; }
// Counterpart of NotOne: on is stored as 0 and off as 1. Such a key must not be tested with
// HasKey, because it also exists while the switch is on.
void StoreOffAsOne(const char* key, bool on) {
  Settings().SetInt(key, on ? 0 : 1);
  Settings().Save();
}
// Here the key's presence means off, whatever its value, and OnActive reads it back with HasKey.
// Storing 0 for on would therefore read as off the next time.
void KeyWhileOff(const char* key, bool on) {
  if (on) Settings().DeleteKey(key);
  else Settings().SetInt(key, 1);
  Settings().Save();
}

}  // namespace

// Creates only the object, its slide tweens and the component; the widgets come from Build, which
// Awake calls.
GameObject* OptionPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::OPTION), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<OptionPanel>();
  return panel;
}

void OptionPanel::Awake() {
  // Comes first because everything below uses the toggles and labels it creates.
  Build();
  const UserInfo& u = CUserData::Instance().userInfoData;
  // This page only reads the two mute keys; their switches hand the new state to the sound manager
  // instead of storing it here.
  SetSwitch(BGM, NotOne("MUTE_BGM"));
  SetSwitch(SFX, NotOne("MUTE_SFX"));
  SetSwitch(Screen, NotOne("SCREEN_SAVE"));
  SetSwitch(Training, NotOne("NOTI_TRAINING"));
  SetSwitch(StaminaFull, NotOne("NOTI_STAMINA_FULL"));
  SetSwitch(Access, NotOne("NOTI_ACCESS"));
  SetSwitch(AWar, NotOne("NOTI_AWAR_STAMINA_FULL"));
  // These four states come from the player's user data, not from the device settings, and
  // PushToggle later compares against the same flags.
  SetSwitch(Event, u.isEventNoti);
  SetSwitch(GuildQuest, u.isGuildNoti);
  SetSwitch(PVP, u.isPVPNoti);
  SetSwitch(Friend, u.isFriendNoti);
  // The clicks are wired after the first states, so setting them up changes nothing.
  Ref<OptionPanel> self(this);
  // Every switch is wired here, including Ad and ArtAction, whose states are set later in
  // OnActive. If setting them there runs their handlers, the handlers just store the state that
  // was read.
  for (const SwitchRow& row : kRows) {
    auto click = row.click;
    const Switch id = row.id;
    m_toggles[id]->onChange.push_back(Callback::Of([self, click, id] {
      // The callback holds a Ref instead of a bare this, and does nothing once the panel is gone.
      if (OptionPanel* p = self.Get()) {
        p->m_labels[id]->SetText(Localization::Get(p->m_toggles[id]->value() ? "BASIC_ON" : "BASIC_OFF"));
        (p->*click)();
      }
    }));
  }
  i_labelUserName->SetText(Format(Localization::Get("USER_ID"), CUtils::EncodingUserId(u.nUserId)));
  i_labelVersion->SetText(Format("{0}({1})", CUtils::GetCurrentVersion(), CWWWConnect::m_currentServer.strName));
  SetAccountIcon();
  i_objGooglePlay->SetActive(true);
  i_objGameCenter->SetActive(false);
  i_objGooglePlayButtons->SetActive(false);
  i_objGameCenterButtons->SetActive(false);
}

void OptionPanel::Build() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Card", root, {0, -40, 0}, 680, 900, "panel_card", Color::FromBytes(0x2e, 0x38, 0x4c), 10);
  Label* title = layerui::MakeLabel("Title", root, {0, 370, 0}, 600, 50, 34, 12);
  title->SetText(Localization::Get("OPTION_TITLE"));
  // Fills two columns from left to right, 58 units per row. Training has index 5, so it lands at x
  // 165 and y 310 - 58 * 2 = 194; Friend, with index 12, stands alone on the left at y -38. One
  // more switch fits beside it, while a further row would move down to y -96, close to the user
  // code at -110.
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const SwitchRow& row = kRows[i];
    const float x = i % 2 == 0 ? -165.0f : 165.0f;
    const float y = 310.0f - 58.0f * static_cast<float>(i / 2);
    m_toggles[row.id] = lobbyui::MakeSwitch(row.name, root, {x, y, 0}, Localization::Get(row.key), &m_labels[row.id]);
  }
  i_labelUserName = layerui::MakeLabel("UserCode", root, {-150, -110, 0}, 320, 40, 22, 12);
  i_labelVersion = layerui::MakeLabel("Version", root, {150, -110, 0}, 320, 40, 22, 12);

  Ref<OptionPanel> self(this);
  // This helper may capture by reference because it is used only inside Build. The click lambda in
  // it outlives Build and so copies self and click.
  auto button = [&](const char* name, Vec3 pos, const char* key, void (OptionPanel::*click)(),
                    Label** caption = nullptr) {
    return layerui::MakeButton(
        name, root, pos, 200, 58, Localization::Get(key),
        [self, click] {
          if (OptionPanel* p = self.Get()) (p->*click)();
        },
        caption, 14);
  };
  button("CustomerService", {-220, -180, 0}, "OPTION_CUSTOMER", &OptionPanel::OnClickCustomerService);
  button("Community", {0, -180, 0}, "OPTION_COMMUNITY", &OptionPanel::OnClickCommunity);
  button("Coupon", {220, -180, 0}, "OPTION_COUPON", &OptionPanel::OnClickCoupon);
  button("Policy1", {-220, -250, 0}, "OPTION_POLICY_1", &OptionPanel::OnClickPolicy1);
  button("Policy2", {0, -250, 0}, "OPTION_POLICY_2", &OptionPanel::OnClickPolicy2);
  button("Language", {220, -250, 0}, "OPTION_LANGUAGE", &OptionPanel::OnClickLanguage);
  button("Nickname", {-220, -320, 0}, "OPTION_NICKNAME", &OptionPanel::OnClickNickname);
  button("ServerChange", {0, -320, 0}, "OPTION_SERVER_CHANGE", &OptionPanel::OnClickServerChange);
  button("Id", {220, -320, 0}, "OPTION_COPY_ID", &OptionPanel::OnClickId);
  // The only button whose pointer and caption are needed afterwards: the account icon hangs on it,
  // and SetAccountIcon changes both icon and text.
  Button* logout = button("LogOut", {-110, -390, 0}, "LOGOUT", &OptionPanel::OnClickLogOut, &i_labelLogout);
  i_spriteAccountIcon = layerui::MakeSprite("AccountIcon", &logout->gameObject(), {-80, 0, 0}, 36, 36, "login_icon",
                                            Color::FromBytes(0xf0, 0xf0, 0xf0), 16);
  button("Back", {110, -390, 0}, "BUTTON_BACK", &OptionPanel::OnClickBack);
  i_objGooglePlay = GameObject::Create("GooglePlay", root);
  i_objGooglePlayButtons = GameObject::Create("GooglePlayButtons", i_objGooglePlay);
  i_objGameCenter = GameObject::Create("GameCenter", root);
  i_objGameCenterButtons = GameObject::Create("GameCenterButtons", i_objGameCenter);
}

// Sets the label itself as well, because during Awake no change callback is connected yet that
// would do it.
void OptionPanel::SetSwitch(Switch s, bool on) {
  m_toggles[s]->SetValue(on);
  m_labels[s]->SetText(Localization::Get(on ? "BASIC_ON" : "BASIC_OFF"));
}

void OptionPanel::SetAccountIcon() {
  // For a guest the same button offers registration instead of logging out, matching the branch in
  // OnClickLogOut.
  if (MemberHandler::Instance().IsGuest()) {
    i_spriteAccountIcon->gameObject().SetActive(false);
    i_labelLogout->SetText(Localization::Get("REGIST_MEMBER"));
    return;
  }
  i_labelLogout->SetText(Localization::Get("LOGOUT"));
  const char* icon = nullptr;
  // A login type without a case leaves icon null, which hides the sprite: 2 shows the facebook
  // icon, while 0 (nothing stored) or 4 shows none.
  switch (Settings().GetInt(MemberHandler::kLoginTypeKey, 0)) {
    case 1: icon = "login_icon_playgame"; break;
    case 2: icon = "login_icon_facebook"; break;
    case 3: icon = "login_icon_gamecenter"; break;
    case 5: icon = "login_icon_apple"; break;
    default: break;
  }
  i_spriteAccountIcon->gameObject().SetActive(icon != nullptr);
  if (icon) i_spriteAccountIcon->SetSpriteName(icon);
}

void OptionPanel::OnActive() {
  // Puts the entrance tweens back to their start before BeginEntrance.
  UITweener::ResetAll(&gameObject(), kEntranceGroup);
  // Read again on each activation, unlike the states that Awake loads once.
  SetSwitch(Ad, !Settings().HasKey("ZEDIZUZ_AD_DENY"));
  SetSwitch(ArtAction, !Settings().HasKey("NO_ART_ACTION"));
  BeginEntrance();
}

// --- Switches ---

void OptionPanel::OnClickBGMToggle() { CSoundManager::Instance().SetBGM(m_toggles[BGM]->value(), false); }
void OptionPanel::OnClickSFXToggle() { CSoundManager::Instance().SetSFX(m_toggles[SFX]->value()); }
void OptionPanel::OnClickScreenToggle() {
  // Stored first, so the new state is already in the settings when the screen timeout is set.
  StoreOffAsOne("SCREEN_SAVE", m_toggles[Screen]->value());
  CGameManager::SetScreenTimeout();
}
void OptionPanel::OnClickAdToggle() { KeyWhileOff("ZEDIZUZ_AD_DENY", m_toggles[Ad]->value()); }
void OptionPanel::OnClickArtActionToggle() { KeyWhileOff("NO_ART_ACTION", m_toggles[ArtAction]->value()); }
void OptionPanel::OnClickTrainingToggle() { StoreOffAsOne("NOTI_TRAINING", m_toggles[Training]->value()); }
void OptionPanel::OnClickStaminaFullToggle() { StoreOffAsOne("NOTI_STAMINA_FULL", m_toggles[StaminaFull]->value()); }
void OptionPanel::OnClickAccessToggle() { StoreOffAsOne("NOTI_ACCESS", m_toggles[Access]->value()); }
void OptionPanel::OnClickAWarToggle() { StoreOffAsOne("NOTI_AWAR_STAMINA_FULL", m_toggles[AWar]->value()); }

// Takes the flag's present value and a setter as a plain function pointer, so the lambdas passed
// in cannot capture anything.
void OptionPanel::PushToggle(Switch s, bool current, void (*set)(bool)) {
  const bool on = m_toggles[s]->value();
  // Without a real change no request is sent. With the event flag true and the switch turned off,
  // on is false, so the flag is set and the request goes out.
  if (on == current) return;
  set(on);
  // Must come after set, since SendPush reads the flags from the user data and not from the
  // switches.
  SendPush();
}

void OptionPanel::OnClickEventToggle() {
  PushToggle(Event, CUserData::Instance().userInfoData.isEventNoti,
             [](bool on) { CUserData::Instance().SetEventNoti(on); });
}
void OptionPanel::OnClickGuildQuestToggle() {
  PushToggle(GuildQuest, CUserData::Instance().userInfoData.isGuildNoti,
             [](bool on) { CUserData::Instance().SetGuildNoti(on); });
}
void OptionPanel::OnClickPVPToggle() {
  PushToggle(PVP, CUserData::Instance().userInfoData.isPVPNoti, [](bool on) { CUserData::Instance().SetPVPNoti(on); });
}
void OptionPanel::OnClickFriendToggle() {
  PushToggle(Friend, CUserData::Instance().userInfoData.isFriendNoti,
             [](bool on) { CUserData::Instance().SetFriendNoti(on); });
}

// Sends all four flags every time, including those that did not change.
void OptionPanel::SendPush() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const std::string command = net::lobby::PushText(
      {.guild = u.isGuildNoti, .event = u.isEventNoti, .pvp = u.isPVPNoti, .friends = u.isFriendNoti});
  CWWWConnect::Instance().Connect(command, &gameObject(), "UpdatedPushStatus", "");
}

// --- Buttons ---

namespace {
// The click sound that starts each button handler below except OnClickBack, which plays the
// closing sound.
void Click() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }
}  // namespace

void OptionPanel::OnClickCustomerService() {
  Click();
  PopupUI::Instance().ShowFAQPPopup(&gameObject(), "", "", {});
}

void OptionPanel::OnClickCommunity() {
  Click();
  CNativeManager::Instance().ShowNotice();
}

void OptionPanel::OnClickPolicy1() {
  Click();
  // The web view opens https addresses only; any other answers "ERROR_NOT_READY".
  CNativeManager::Instance().ShowWebView(Localization::Get("POLICY_URL_1"), nullptr, "",
                                         Localization::Get("OPTION_POLICY_1"));
}

void OptionPanel::OnClickPolicy2() {
  Click();
  // Players in the EU get the GDPR popup in place of the second policy's web page.
  if (CNativeManager::Instance().IsEU()) PopupUI::Instance().ShowGDPR();
  else
    CNativeManager::Instance().ShowWebView(Localization::Get("POLICY_URL_2"), nullptr, "",
                                           Localization::Get("OPTION_POLICY_2"));
}

void OptionPanel::OnClickCoupon() {
  Click();
  PopupUI::Instance().ShowCouponPopup(&gameObject(), "", "");
}

void OptionPanel::OnClickLogOut() {
  Click();
  // Asked at the time of the click: a guest is offered account linking, a member the account
  // change.
  if (MemberHandler::Instance().IsGuest()) PopupUI::Instance().ShowAccountLink(&gameObject(), "", "", {});
  else PopupUI::Instance().ShowAccountChange(&gameObject(), "", "", {});
}

void OptionPanel::OnClickServerChange() {
  Click();
  CLobbyUIManager* m = uiManager();
  // The receiver is the lobby manager's object and not this panel, because InitScene is the
  // manager's method; without a manager it is null.
  PopupUI::Instance().Show("", Localization::Get("CONFIRM_SERVER_CHANGE"), 2, m ? &m->gameObject() : nullptr,
                           "InitScene");
}

void OptionPanel::OnClickId() {
  Click();
  // Copies the encoded form of the id, the same one that the user code label shows, not the raw
  // number.
  CUtils::ExportString(CUtils::EncodingUserId(CUserData::Instance().userInfoData.nUserId));
  ToastUI::Instance().Show(Localization::Get("OPTION_CLIPBOARD_COPY"));
}

void OptionPanel::OnClickLanguage() {
  Click();
  PopupUI::Instance().ShowSelectLanguagePopup();
}

void OptionPanel::OnClickNickname() {
  Click();
  PopupUI::Instance().ShowNicknameEditPopup(&gameObject(), "SuccessEditNickname");
}

// Reached by name from the nickname popup; refreshes the player header through the manager.
void OptionPanel::SuccessEditNickname() {
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

void OptionPanel::SuccessBuyGem() {
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

void OptionPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // The manager closes the panel, so without one only the sound is played.
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}
