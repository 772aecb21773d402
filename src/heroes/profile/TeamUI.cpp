/*
 * Shows another player's profile team or defence team in a window with its own camera. The four
 * Get methods funnel into Request, which stores the server, receiver and callback name and sends a
 * command; the window appears only once ResultTeamInfo or ResultAWarTeamInfo has read the answer
 * and filled its view. Both answers set the user id that the friend, message, match and OK buttons
 * act on. Update runs two short timers, one that brings the button row back and one that closes
 * the window after the back key.
 */
#include "heroes/profile/TeamUI.h"

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/slots/TeamHeroButton.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/TeamCommands.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr const char* kArea = "profile";
constexpr float kButtonDelay = 0.1f;

// Returns a reference to the live record, so server, guild and user id are read as they stand at
// each call.
const UserInfo& Me() { return CUserData::Instance().userInfoData; }
}  // namespace

// What both views show of "fuser_data".
struct ProfileHeader {
  std::int64_t userId = 0;
  std::string name;  // coloured, the player's own marks taken out first
  int level = 0;
  bool hasGuild = false;
  std::string guildName;
  int guildSymbol = 1;
  // Zero means no guild; the same-guild test relies on it.
  std::int64_t guildId = 0;
};

namespace {
ProfileHeader ReadHeader(const net::team::ProfileUser& user) {
  ProfileHeader h;
  h.userId = user.userId;
  h.name = CUtils::GetColoredName(user.name, user.color);
  h.level = user.level;
  if (user.hasGuild) {
    h.hasGuild = true;
    // An unnamed guild keeps an empty name here, which SetHeader turns into a blank guild line.
    if (!user.guildName.empty()) h.guildName = CUtils::GetColoredName(user.guildName, user.guildColor);
    h.guildSymbol = user.guildSymbol;
    h.guildId = user.guildId;
  }
  return h;
}
}  // namespace

// Server answers, popups and messages reach these methods by name, so each string must match the
// one passed to Connect or Show.
void TeamUI::Bind(ClassBinder<TeamUI>& b) {
  b.Method("ResultTeamInfo", &TeamUI::ResultTeamInfo);
  b.Method("ResultAWarTeamInfo", &TeamUI::ResultAWarTeamInfo);
  b.Method("Error", &TeamUI::Error);
  b.Method("ReturnError", &TeamUI::ReturnError);
  b.Method("SuccessAddRequestFriend", &TeamUI::SuccessAddRequestFriend);
  b.Method("SuccessDeleteFriend", &TeamUI::SuccessDeleteFriend);
  b.Method("SuccessMessageCheck", &TeamUI::SuccessMessageCheck);
  b.Method("FailMessageCheck", &TeamUI::FailMessageCheck);
  b.Method("DeleteAction", &TeamUI::DeleteAction);
  b.Method("ButtonReposition", &TeamUI::ButtonReposition);
  b.Method("Hide", &TeamUI::Hide);
}

void TeamUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* root = &cam->gameObject();
  layerui::MakeSprite("Blocker", root, {0, 0, 0}, 2560, 2560, "team_ui_blocker", Color{0, 0, 0, 0.6f}, 1)
      ->SetTouchable(true);
  i_spriteBG = layerui::MakeSprite("BG", root, {0, 0, 0}, 660, kOwnServerHeight, "team_ui_bg",
                                   Color::FromBytes(0x24, 0x2a, 0x36), 2);
  Ref<GameObject> self(&gameObject());
  // Wraps a method as a button action that holds a reference to the object instead of a raw this;
  // each press looks the component up again and does nothing if the object is gone.
  auto call = [self](void (TeamUI::*fn)()) {
    return [self, fn] {
      if (GameObject* o = self.Get())
        if (auto* t = o->GetComponent<TeamUI>()) (t->*fn)();
    };
  };
  // Builds the same heading for either view; the labels come in as references to the member
  // pointers, so each view ends up with its own set.
  auto header = [&](GameObject* view, Label*& title, Label*& name, Label*& guild, Sprite*& ribbon) {
    title = layerui::MakeLabel("Title", view, {0, 300, 0}, 560, 40, 32, 5);
    name = layerui::MakeLabel("Name", view, {40, 240, 0}, 480, 36, 26, 5);
    guild = layerui::MakeLabel("Guild", view, {40, 200, 0}, 480, 30, 22, 5);
    ribbon = layerui::MakeSprite("Ribbon", view, {-250, 220, 0}, 60, 70, "guild_ribbon_1", Color{0.8f, 0.3f, 0.3f, 1},
                                 4);
  };
  i_objNormalMode = GameObject::Create("NormalMode", root);
  header(i_objNormalMode, i_labelTitle, i_labelName, i_labelGuild, i_spriteRibbon);
  i_labelTeamPower = layerui::MakeLabel("Power", i_objNormalMode, {0, 150, 0}, 300, 34, 26, 5,
                                        Color::FromBytes(0xff, 0xe0, 0x60));
  // Slot centres start at -250 and step by 125, so the fifth one lies at 250.
  for (int i = 0; i < kNormalSlots; ++i)
    i_heroButtons[i] = TeamHeroButton::Make(*i_objNormalMode, "Slot",
                                            {-250.0f + 125.0f * static_cast<float>(i), 20, 0});
  i_objAWarMode = GameObject::Create("AWarMode", root);
  header(i_objAWarMode, i_labelAwarTitle, i_labelAwarName, i_labelAwarGuild, i_spriteAwarRibbon);
  i_spriteAwarGrade = layerui::MakeSprite("Grade", i_objAWarMode, {-200, 150, 0}, 50, 50, "", Color::White(), 5);
  i_labelAwarGrade = layerui::MakeLabel("GradeName", i_objAWarMode, {0, 150, 0}, 240, 34, 24, 5);
  i_labelAwarPoint = layerui::MakeLabel("Point", i_objAWarMode, {200, 150, 0}, 160, 34, 24, 5);
  for (int i = 0; i < 5; ++i)
    i_awarHeroButtons[i] = TeamHeroButton::Make(*i_objAWarMode, "AwarSlot",
                                                {-250.0f + 125.0f * static_cast<float>(i), 20, 0});
  for (int k = 0; k < 3; ++k)
    i_spriteTeamIcons.push_back(layerui::MakeSprite("Dot", i_objAWarMode,
                                                    {-26.0f + 26.0f * static_cast<float>(k), -85, 0}, 16, 16,
                                                    "00_indi_point_a", Color::White(), 5));
  i_objLeftArrow = layerui::MakeButton("Left", i_objAWarMode, {-314, 20, 0}, 40, 80, "<",
                                       call(&TeamUI::OnClickAwarLeft), nullptr, 6);
  i_objRightArrow = layerui::MakeButton("Right", i_objAWarMode, {314, 20, 0}, 40, 80, ">",
                                        call(&TeamUI::OnClickAwarRight), nullptr, 6);
  // Hangs on the root, not on a view, so both the profile and the defence team use this one icon.
  i_spriteServer = layerui::MakeSprite("Server", root, {260, 300, 0}, 40, 40, "", Color::White(), 5);
  i_objButtons = GameObject::Create("Buttons", root);
  i_objButtons->transform().SetLocalPosition({0, -160, 0});
  // Add and Delete share one place in the row; SetButton shows the one that fits the friend
  // status.
  i_buttonAdd = layerui::MakeButton("Add", i_objButtons, {-210, 0, 0}, 130, 56, Localization::Get("FRIEND_ADD"),
                                    call(&TeamUI::Add), nullptr, 6);
  i_buttonDelete = layerui::MakeButton("Delete", i_objButtons, {-210, 0, 0}, 130, 56,
                                       Localization::Get("FRIEND_DELETE"), call(&TeamUI::Delete), nullptr, 6);
  i_buttonMessage = layerui::MakeButton("Message", i_objButtons, {-70, 0, 0}, 130, 56,
                                        Localization::Get("FRIEND_MESSAGE"), call(&TeamUI::Message), nullptr, 6);
  i_buttonPlay = layerui::MakeButton("Play", i_objButtons, {70, 0, 0}, 130, 56, Localization::Get("FRIEND_MATCH"),
                                     call(&TeamUI::OnClickFMatch), nullptr, 6);
  // Kept so that the profile answer can swap the button's picture between its gold and gray forms.
  i_spritePlay = i_buttonPlay->gameObject().GetComponent<Sprite>();
  i_objMentorButtons = GameObject::Create("MentorButtons", root);
  layerui::MakeButton("OK", root, {220, -160, 0}, 130, 56, Localization::Get("BASIC_OK"), call(&TeamUI::OnClickOk),
                      nullptr, 6);
  i_objMentorButtons->SetActive(false);
  i_buttonDelete->gameObject().SetActive(false);  // until a status says the player is a friend
  i_objAWarMode->SetActive(false);
  // Only the camera is switched off here; it comes back on through Show when an answer has been
  // read.
  cam->gameObject().SetActive(false);
}

// Server 0 stands for the player's own server: it is replaced by the player's world id for the
// icon, while the command still goes out over the default connection. Any other number picks that
// server for the call and hides the button row.
void TeamUI::Request(int serverId, std::int64_t userId, bool awar, int grade, int points, GameObject* receiver,
                     const std::string& method) {
  const bool own = serverId == 0;
  m_nServerId = own ? Me().nWorldId : serverId;
  m_nMaxHeroLength = awar ? kAWarSlots : kNormalSlots;
  i_spriteBG->SetSize(i_spriteBG->width(), own ? kOwnServerHeight : kOtherServerHeight);
  i_objButtons->SetActive(own);
  // Cleared for each request, because only a profile answer can allow a friendly match again.
  m_isFMatch = false;
  m_objReceiver = receiver;
  m_strOkFunction = method;
  i_objMentorButtons->SetActive(false);
  // Grade and points are taken from the caller and kept for the defence team answer, which draws
  // them; a profile request leaves the old values alone.
  if (awar) {
    m_nAwarGrade = grade;
    m_nAwarPoint = points;
  }
  m_nFriendUserId = userId;
  // Hide switches the whole object off, so it has to be active again before it is named as the
  // receiver of the answer.
  gameObject().SetActive(true);
  const std::string success = awar ? "ResultAWarTeamInfo" : "ResultTeamInfo";
  // A refused defence team request is reported through Error; for a profile no failure method is
  // named.
  const std::string failure = awar ? "Error" : "";
  const std::string command = awar ? net::team::DefenceTeamText(userId, !own)
                                   : net::team::ProfileTeamText(userId, !own);
  if (own) CWWWConnect::Instance().Connect(command, &gameObject(), success, failure);
  else CWWWConnect::Instance().Connect(serverId, command, &gameObject(), success, failure);
}

void TeamUI::GetTeamInfo(std::int64_t userId, GameObject* receiver, const std::string& method) {
  Request(0, userId, false, 0, 0, receiver, method);
}
void TeamUI::GetGlobalTeamInfo(int serverId, std::int64_t userId, GameObject* receiver, const std::string& method) {
  Request(serverId, userId, false, 0, 0, receiver, method);
}
void TeamUI::GetAWarTeamInfo(std::int64_t userId, int grade, int points, GameObject* receiver,
                             const std::string& method) {
  Request(0, userId, true, grade, points, receiver, method);
}
void TeamUI::GetGlobalAWarTeamInfo(int serverId, std::int64_t userId, int grade, int points, GameObject* receiver,
                                   const std::string& method) {
  Request(serverId, userId, true, grade, points, receiver, method);
}

void TeamUI::Show() {
  // An answer that arrives while the window is already open only refills it, so collision and
  // camera are not switched a second time.
  if (IsVisible()) return;
  EnableCollision(false);
  ShowCamera(true);
}

void TeamUI::Hide() {
  if (!IsVisible()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  EnableCollision(true);
  ShowCamera(false);
  // Stops a pending back-key countdown, so it cannot run on into the next time the window is
  // opened.
  m_fBackDelay = -1.0f;
  gameObject().SetActive(false);
}

// A negative timer is idle. A running one loses the frame's time and fires once, on the frame it
// drops below zero: 0.1 with frames of 0.04 goes to 0.06, 0.02 and then -0.02, where it fires.
// Unscaled time keeps both timers going when the game's time scale is 0.
void TeamUI::Update() {
  const float dt = Time::unscaledDeltaTime();
  if (m_fButtonDelay >= 0.0f && (m_fButtonDelay -= dt) < 0.0f) ButtonReposition();
  if (m_fBackDelay >= 0.0f && (m_fBackDelay -= dt) < 0.0f) Hide();
  // The countdown starts only when none is running, so a repeated back key does not push the
  // closing further off.
  if (m_fBackDelay < 0.0f && BackKeyIsMine()) m_fBackDelay = 0.1f;
}

// The title carries the bare name, while the line below adds the level. A player without a guild
// gets ribbon 1.
void TeamUI::SetHeader(const ProfileHeader& h, Label* title, Label* name, Label* guild, Sprite* ribbon) {
  title->SetText(h.name);
  name->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), h.level, h.name));
  guild->SetText(h.guildName.empty() ? std::string() : Format(Localization::Get("GUILD_INFO"), h.guildName));
  ribbon->SetSpriteName(Format("guild_ribbon_{0}", h.hasGuild ? h.guildSymbol : 1));
}

void TeamUI::ResultTeamInfo(const std::string& answer) {
  const auto a = net::team::ReadProfileTeam(answer);
  if (!a) {
    // An unreadable profile is only logged; the view keeps its old content and Show is not called.
    engine::log::Warning(kArea, "a profile answer that cannot be read: " + a.error());
    return;
  }
  const ProfileHeader h = ReadHeader(a->user);
  // From here on the buttons act on the id in the answer, which replaces the one that was
  // requested.
  m_nFriendUserId = h.userId;
  SetHeader(h, i_labelTitle, i_labelName, i_labelGuild, i_spriteRibbon);
  i_objNormalMode->SetActive(true);
  i_objAWarMode->SetActive(false);
  const auto& list = a->heroes;
  int power = 0;
  for (int i = 0; i < kNormalSlots; ++i) {
    TeamHeroButton* slot = i_heroButtons[i];
    // A slot is hidden when it lies past the requested team size, past the end of the list, or at
    // an empty entry; the later slots are still filled at their own positions.
    if (i >= m_nMaxHeroLength || i >= static_cast<int>(list.size()) || !list[i]) {
      slot->gameObject().SetActive(false);
      continue;
    }
    const net::team::ProfileHero& e = *list[i];
    HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(e.itemId, CUtils::GetHeroLevelByExp(e.itemId, e.exp),
                                                                  e.fusionCount, e.skin, e.image, e.activeSkill,
                                                                  e.leaderSkill, true, e.op1, e.op2, e.op3, e.op4,
                                                                  e.etc1, e.etc2, e.etc3);
    // An id that is not positive marks a hero the player does not own, the same rule the skin
    // panel tests.
    hero.nId = -1;
    slot->SetHeroStatus(true, i + 1, true);
    slot->SetHeroInfo(hero);
    // Hidden slots are skipped above, so the total covers just the heroes on show.
    power += CUtils::GetHeroPower(hero);
    slot->gameObject().SetActive(true);
  }
  i_labelTeamPower->SetText(Format("{0:N0}", power));
  const int isFriend = a->isFriend;
  // Same guild only when both sides name one.
  const bool sameGuild = h.guildId != 0 && Me().nGuildId != 0 && h.guildId == Me().nGuildId;
  const bool self = h.userId == Me().nUserId;
  // A match needs a friend or a member of the same guild, and is never offered against oneself;
  // the message button follows the same rule.
  m_isFMatch = (isFriend == 1 || sameGuild) && !self;
  i_spritePlay->SetSpriteName(m_isFMatch ? "00_button_gold_brown_s" : "00_button_gold_gray_s");
  i_buttonMessage->gameObject().SetActive(m_isFMatch);
  i_spriteServer->SetSpriteName(CUtils::GetServerIcon(m_nServerId));
  // The friend status counts only on the player's own server; for other servers it is replaced by
  // a status that leaves Add visible but disabled.
  SetButton(m_nServerId == Me().nWorldId ? isFriend : kOtherServerStatus);
  Show();
}

// Levels 2 to 9 share a colour in pairs and level 1 has its own; everything else, including 0 and
// 10 upwards, takes the default.
Color TeamUI::GradeColor(int dLevel) {
  switch (dLevel) {
    case 1: return Color::FromBytes(188, 102, 255);
    case 2:
    case 3: return Color::FromBytes(93, 255, 207);
    case 4:
    case 5: return Color::FromBytes(166, 208, 255);
    case 6:
    case 7: return Color::FromBytes(255, 209, 98);
    case 8:
    case 9: return Color::FromBytes(110, 117, 120);
    default: return Color::FromBytes(198, 89, 0);
  }
}

// Reads one hero from comma-separated numbers. The first nine are required: id, level, fusion
// count, active and leader skill, then four options. Skin count and look may follow as fields 9
// and 10, and three extra values as 11 to 13. A text with exactly nine fields therefore gets skin
// count 0, look 1 and no extras.
HeroInfo TeamUI::CreateAWarHero(const std::string& text) {
  const std::vector<std::string> f = tavrik::CommonExtension::Split(text, ',');
  auto at = [&](std::size_t i) { return i < f.size() ? CUtils::ParseInt(f[i]) : 0; };
  // A short text or an id below 1 gives a default hero instead of failing, so the heroes after it
  // keep their positions in the team.
  if (f.size() < 9 || at(0) < 1) return HeroInfo{};
  const std::size_t n = f.size();
  // The three extras are taken together or not at all: with 12 or 13 fields the partial group is
  // ignored.
  return CGameManager::Instance().GenerateHeroInfoData(at(0), at(1), at(2), n > 9 ? at(9) : 0, n > 10 ? at(10) : 1,
                                                       at(3), at(4), true, at(5), at(6), at(7), at(8),
                                                       n > 13 ? at(11) : 0, n > 13 ? f[12] : std::string(),
                                                       n > 13 ? at(13) : 0);
}

void TeamUI::ResultAWarTeamInfo(const std::string& answer) {
  const auto a = net::team::ReadDefenceTeam(answer);
  if (!a) {
    engine::log::Warning(kArea, "a defence team answer that cannot be read: " + a.error());
    // Called directly because the request itself succeeded, so the failure method named in Request
    // would not run for an unreadable answer.
    Error(answer);
    return;
  }
  const ProfileHeader h = ReadHeader(a->user);
  m_nFriendUserId = h.userId;
  i_objNormalMode->SetActive(false);
  i_objAWarMode->SetActive(true);
  SetHeader(h, i_labelAwarTitle, i_labelAwarName, i_labelAwarGuild, i_spriteAwarRibbon);
  i_spriteAwarGrade->SetSpriteName(CUtils::GetAWarGradeIcon(m_nAwarGrade));
  i_spriteAwarGrade->MakePixelPerfect();
  i_labelAwarGrade->SetText(Localization::Get(Format("AWAR_GRADE_{0}", m_nAwarGrade)));
  // The colour follows the level in the answer, while the icon, name and points come from what the
  // caller handed to Request.
  m_gradeBottom = GradeColor(a->dLevel);
  i_labelAwarGrade->SetColor(m_gradeBottom);
  i_labelAwarPoint->SetText(std::to_string(m_nAwarPoint));
  const std::string& team = a->team;
  // Only the text before the first '#' is the team: "a|b#c" gives the heroes a and b. Without a
  // '#' the search returns npos and substr keeps the whole text.
  const std::vector<std::string> heroes = tavrik::CommonExtension::Split(team.substr(0, team.find('#')), '|');
  m_awarHero.clear();
  for (std::size_t i = 0; i < heroes.size() && static_cast<int>(i) < m_nMaxHeroLength; ++i)
    m_awarHero.push_back(CreateAWarHero(heroes[i]));
  // Every new answer starts on the first page, whichever page was open before.
  SetAwarTeamInfo(0);
  i_spriteServer->SetSpriteName(CUtils::GetServerIcon(m_nServerId));
  Show();
}

// Shows one of three teams of five; page must be 0 to 2. Page 1 covers positions 5 to 9, which the
// remainder by 5 maps back to slots 0 to 4, while the slots are numbered 6 to 10.
void TeamUI::SetAwarTeamInfo(int page) {
  m_nAwarCurTeamIdx = page;
  for (int k = 0; k < static_cast<int>(i_spriteTeamIcons.size()); ++k) {
    i_spriteTeamIcons[k]->gameObject().SetActive(k < 3);
    i_spriteTeamIcons[k]->SetSpriteName(k == page ? "00_indi_point_b" : "00_indi_point_a");
  }
  i_objLeftArrow->gameObject().SetActive(page != 0);
  i_objRightArrow->gameObject().SetActive(page != 2);
  for (int pos = page * 5; pos < page * 5 + 5; ++pos) {
    TeamHeroButton* slot = i_awarHeroButtons[pos % 5];
    // A position past the end of the list hides its slot, whereas a listed entry without a hero id
    // keeps the slot and draws it empty.
    if (pos >= static_cast<int>(m_awarHero.size())) {
      slot->gameObject().SetActive(false);
      continue;
    }
    slot->gameObject().SetActive(true);
    const HeroInfo& hero = m_awarHero[pos];
    if (hero.nHeroId != 0) {
      slot->SetHeroStatus(true, pos + 1, true);
      slot->SetHeroInfo(hero);
    } else {
      slot->SetHeroStatus(false, pos + 1, true);
    }
  }
}

void TeamUI::OnClickAwarLeft() {
  // The bound is checked here as well as by hiding the arrow, so the page index cannot go below 0.
  if (m_nAwarCurTeamIdx > 0) SetAwarTeamInfo(m_nAwarCurTeamIdx - 1);
}
void TeamUI::OnClickAwarRight() {
  if (m_nAwarCurTeamIdx < 2) SetAwarTeamInfo(m_nAwarCurTeamIdx + 1);
}

// Status 1 is a friend and offers Delete; 0 and 2 offer Add, disabled on the player's own profile.
// An unknown status leaves both buttons as they were.
void TeamUI::SetButton(int status) {
  m_nFriendStatus = status;
  const bool self = m_nFriendUserId == Me().nUserId;
  switch (status) {
    case 0:
    // Status 2 leaves Add enabled, so that a tap can explain that a request is already pending.
    case 2:
      i_buttonAdd->gameObject().SetActive(true);
      i_buttonDelete->gameObject().SetActive(false);
      i_buttonAdd->SetEnabled(!self);
      break;
    case 1:
      i_buttonAdd->gameObject().SetActive(false);
      i_buttonDelete->gameObject().SetActive(true);
      break;
    case kOtherServerStatus:
      i_buttonAdd->gameObject().SetActive(true);
      i_buttonDelete->gameObject().SetActive(false);
      i_buttonAdd->SetEnabled(false);
      break;
    default: break;
  }
  // The row is hidden while its buttons change and comes back when Update runs the delay out and
  // calls ButtonReposition.
  i_objButtons->SetActive(false);
  m_fButtonDelay = kButtonDelay;
}

void TeamUI::ButtonReposition() {
  // Also ends the countdown when this method is reached by message before the timer has run out.
  m_fButtonDelay = -1.0f;
  i_objButtons->SetActive(true);
}

void TeamUI::Toast(const std::string& key) {
  ToastUI::Instance().Show(Localization::Get(key), 3.0f, 30, TextAlign::Center, -100, 100, -50, 50);
}

void TeamUI::Add() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nFriendStatus == 2) {
    Toast("ALREADY_FRIEND_REQUEST");
    return;
  }
  // When this check returns false, no request is sent.
  if (!CUtils::CheckFriendCount()) return;
  CWWWConnect::Instance().Connect(net::team::FriendRequestText(m_nFriendUserId), &gameObject(),
                                  "SuccessAddRequestFriend", "ReturnError");
}

void TeamUI::SuccessAddRequestFriend(const std::string&) {
  i_buttonAdd->SetEnabled(false);
  Toast("SUCCESS_FRIEND_REQUEST");
  Hide();
}

void TeamUI::Delete() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The deletion waits for the popup, which is given "DeleteAction" as the method to call.
  PopupUI::Instance().Show("", Localization::Get("FRIEND_DELETE_CONFIRM"), 2, &gameObject(), "DeleteAction");
}

void TeamUI::DeleteAction() {
  CWWWConnect::Instance().Connect(net::team::FriendDeleteText(m_nFriendUserId, 3), &gameObject(), "SuccessDeleteFriend",
                                  "ReturnError");
}

void TeamUI::SuccessDeleteFriend(const std::string&) {
  // The caller's method is run without a value here, while OnClickOk passes it the user id, so a
  // receiver has to cope with both. A receiver that no longer exists is skipped.
  if (GameObject* r = m_objReceiver.Get(); r && !m_strOkFunction.empty()) r->SendMessage(m_strOkFunction);
  Hide();
}

void TeamUI::Message() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The server is asked first; the message popup opens only from the success answer, and a refusal
  // shows a toast.
  CWWWConnect::Instance().Connect(net::team::MessageCheckText(m_nFriendUserId), &gameObject(), "SuccessMessageCheck",
                                  "FailMessageCheck");
}

void TeamUI::SuccessMessageCheck(const std::string&) { PopupUI::Instance().ShowFriendMessagePopup(m_nFriendUserId); }
void TeamUI::FailMessageCheck(const std::string&) { Toast("SERVERERROR_SEND_MESSAGE"); }

void TeamUI::ReturnError(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void TeamUI::Error(const std::string& answer) {
  // The refusal's reason doubles as the localization key; an empty one falls back to the
  // unknown-error text.
  const std::string reason = CWWWConnect::ReasonOf(answer);
  PopupUI::Instance().Show("", Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason), 1);
}

void TeamUI::OnClickFMatch() {
  // The gray button can still be tapped, so the rule is enforced here and the player is told why
  // nothing opens.
  if (!m_isFMatch) {
    Toast("FMATCH_ONLY_FRIEND");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Without a lobby manager no panel opens, but the window still closes.
  if (CLobbyUIManager* m = CLobbyUIManager::Find())
    m->ShowPanel(LobbyMenu::FMATCH_INFO, "FindDefenderByUserId", Value(m_nFriendUserId));
  Hide();
}

void TeamUI::OnClickOk() {
  // OK reports the shown player's id to whoever opened the window, if a method name was given and
  // the receiver still exists, and closes in either case.
  if (GameObject* r = m_objReceiver.Get(); r && !m_strOkFunction.empty())
    r->SendMessage(m_strOkFunction, Value(m_nFriendUserId));
  Hide();
}
