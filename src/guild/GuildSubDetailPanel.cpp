/*
 * Builds and fills the view of one guild inside the guild panel, with one set of widgets for the
 * player's own guild and for others. Make creates the widgets once; SetData then reads a guild
 * answer into the records and shows or hides the parts by whether the guild is the player's.
 * Joining and leaving each run through a confirming popup, a request and its answer, linked by
 * method names, and end by asking GuildPanel for the own guild again. An answer that cannot be
 * read leaves the last view standing.
 */
#include "guild/GuildSubDetailPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/GuildPanel.h"
#include "guild/GuildRecords.h"
#include "guild/services/GuildRewardDetail.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "net/commands/GuildCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
constexpr const char* kGuildSubDetailPanelArea = "guild";

UserInfo& GuildSubDetailPanelUser() { return CUserData::Instance().userInfoData; }

// Entry i names and labels the mark i_objStatus[i], and SetStatus picks marks by these positions,
// so a reordering here changes what each war status shows.
const char* const kStatusKeys[5] = {"GUILD_WAR_MARK_NORMAL", "GUILD_WAR_MARK_RECRUIT", "GUILD_WAR_MARK_SEARCH",
                                    "GUILD_WAR_MARK_MATCHED", "GUILD_WAR_MARK_FINISHED"};
// Make creates popup i under name i, while other code picks popups by constants such as QuestList,
// so both orders must agree. The order also decides which open popup CheckPopup closes first.
const char* const kPopupNames[] = {"RankRewardPopup",  "GiftRewardPopup", "AttendancePopup", "HonorDetailPopup",
                                   "GuildMemberPanel", "QuestInfo",       "QuestList"};

}  // namespace

// Popups and requests call back by these strings, for example "DoJoin" or "ReturnError". A method
// renamed here must be renamed where its name is passed, which the compiler does not check.
void GuildSubDetailPanel::Bind(engine::ClassBinder<GuildSubDetailPanel>& b) {
  b.Method("SetData", &GuildSubDetailPanel::SetData);
  b.Method("JoinComplete", &GuildSubDetailPanel::JoinComplete);
  b.Method("OutComplete", &GuildSubDetailPanel::OutComplete);
  b.Method("ReturnError", &GuildSubDetailPanel::ReturnError);
  b.Method("DoJoin", &GuildSubDetailPanel::DoJoin);
  b.Method("DoOut", &GuildSubDetailPanel::DoOut);
  b.Method("CompleteEdit", &GuildSubDetailPanel::CompleteEdit);
  b.Method("OnClickOut", &GuildSubDetailPanel::OnClickOut);
  b.Method("ShowAttDetail", &GuildSubDetailPanel::ShowAttDetail);
  b.Method("SuccessGetReward", &GuildSubDetailPanel::SuccessGetReward);
  b.Method("RefreshPlayerStatPanel", &GuildSubDetailPanel::RefreshPlayerStatPanel);
}

// Builds the whole view once. The panel pointer is only kept for calling back and may be null: the
// handlers here that use it test it first.
GuildSubDetailPanel* GuildSubDetailPanel::Make(GameObject& parent, GuildPanel* panel) {
  GameObject* o = GameObject::Create("GuildDetailPanel", &parent);
  auto* p = o->AddComponent<GuildSubDetailPanel>();
  p->m_guildPanel = panel;
  auto label = [](const char* name, GameObject* in, engine::Vec3 pos, int w, int h, int size, int depth) {
    engine::ui::Label* l = layerui::MakeLabel(name, in, pos, w, h, size, depth);
    // Guild names and translated texts vary in length, so the text shrinks to fit the box.
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
    return l;
  };
  auto button = [](const char* name, GameObject* in, engine::Vec3 pos, int w, int h, const char* key,
                   std::function<void()> click) {
    return layerui::MakeButton(name, in, pos, w, h, Localization::Get(key), std::move(click));
  };

  // The header.
  p->i_spriteRibbon = layerui::MakeSprite("Ribbon", o, {-280, 290, 0}, 80, 100, "guild_ribbon_1", Color::White(), 12);
  p->i_labelName = label("Name", o, {-20, 322, 0}, 420, 40, 28, 13);
  p->i_spriteWorld = layerui::MakeSprite("WorldIcon", o, {280, 322, 0}, 48, 48, "world_icon_1", Color::White(), 12);
  p->i_labelDesc = label("Desc", o, {-20, 282, 0}, 440, 30, 18, 13);
  p->i_labelType = label("JoinType", o, {-120, 246, 0}, 240, 30, 18, 13);
  p->i_labelMemberCount = label("MemberCount", o, {140, 246, 0}, 240, 30, 18, 13);
  // Taller than its neighbours because SetGuildRecord writes two lines into it.
  p->i_labelRecord = label("Record", o, {0, 190, 0}, 620, 56, 18, 13);

  // The own guild's lobby: background, figures, the wall with the two doors, the war block.
  p->i_objLobbyBG = &layerui::MakeSprite("LobbyBG", o, {0, -20, 0}, 680, 360, "guild_lobby_bg",
                                         Color::FromBytes(0x30, 0x3a, 0x52), 11)
                         ->gameObject();
  p->i_objLobbyHeroes = GameObject::Create("LobbyHeroes", o);
  p->i_objWall = GameObject::Create("Wall", o);
  engine::ui::Button* war = button("guildwar", p->i_objWall, {-160, 80, 0}, 280, 130, "", [p] {
    if (p->m_guildPanel) p->m_guildPanel->OnClickGuildWar();
  });
  // The door's caption is a child label rather than the button's own text; it is set at the end of
  // this routine.
  p->i_labelTitleCenter = label("CenterTitle", &war->gameObject(), {0, 0, 0}, 250, 40, 24, 23);
  engine::ui::Button* raid = button("raid", p->i_objWall, {160, 80, 0}, 280, 130, "", [p] {
    if (p->m_guildPanel) p->m_guildPanel->OnClickRaid();
  });
  p->i_labelTitleRight = label("RightTitle", &raid->gameObject(), {0, 0, 0}, 250, 40, 24, 23);
  p->i_labelTitleLeft = label("LeftTitle", p->i_objWall, {0, 170, 0}, 250, 30, 18, 23);
  p->i_objWarInfo = GameObject::Create("WarInfo", o);
  for (int i = 0; i < 5; ++i) {
    // Five marks in a row, 120 apart and centred on the block: x runs -240, -120, 0, 120, 240.
    GameObject* mark = &layerui::MakeSprite(kStatusKeys[i], p->i_objWarInfo, {-240.0f + 120.0f * i, -30, 0}, 112, 34,
                                            "guild_war_mark", Color::FromBytes(70, 90, 130), 14)
                            ->gameObject();
    label("Text", mark, {0, 0, 0}, 104, 30, 16, 15)->SetText(Localization::Get(kStatusKeys[i]));
    p->i_objStatus[i] = mark;
  }
  p->i_spriteMyRibbon = layerui::MakeSprite("MyRibbon", p->i_objWarInfo, {-130, -85, 0}, 44, 56, "guild_ribbon_1",
                                            Color::White(), 14);
  p->i_labelScore = label("Score", p->i_objWarInfo, {0, -85, 0}, 160, 36, 24, 15);
  p->i_spriteEnemyRibbon = layerui::MakeSprite("EnemyRibbon", p->i_objWarInfo, {130, -85, 0}, 44, 56, "guild_ribbon_1",
                                               Color::White(), 14);
  // The three result marks share one position, so no more than one may be visible at a time;
  // SetGuildWarResult sees to that.
  auto resultMark = [&](const char* name, const char* key, Color c) {
    GameObject* m = &layerui::MakeSprite(name, p->i_objWarInfo, {250, -85, 0}, 90, 34, "guild_war_result", c, 14)
                         ->gameObject();
    label("Text", m, {0, 0, 0}, 84, 30, 16, 15)->SetText(Localization::Get(key));
    return m;
  };
  p->i_objWin = resultMark("Win", "GUILD_WAR_RESULT_WIN", Color::FromBytes(60, 140, 80));
  p->i_objLose = resultMark("Lose", "GUILD_WAR_RESULT_LOSE", Color::FromBytes(150, 60, 60));
  p->i_objDraw = resultMark("Draw", "GUILD_WAR_RESULT_DRAW", Color::FromBytes(110, 110, 110));
  // No result is known before the first answer, so all three start hidden.
  for (GameObject* m : {p->i_objWin, p->i_objLose, p->i_objDraw}) m->SetActive(false);
  p->i_btnWarDetail = button("WarDetailButton", p->i_objWarInfo, {0, -145, 0}, 240, 50, "GUILD_WAR_DETAIL", [p] {
    if (p->m_guildPanel) p->m_guildPanel->OnClickGuildWar();
  });
  p->i_objDailyGift = GameObject::Create("DailyGift", o);
  engine::ui::Button* gift = button("DailyGiftButton", p->i_objDailyGift, {-250, -145, 0}, 170, 46, "",
                                    [p] { p->OnClickGift(); });
  p->i_labelGiftTitle = label("GiftTitle", &gift->gameObject(), {0, 0, 0}, 160, 36, 18, 23);

  // Another guild's members.
  p->i_objOtherMembers = GameObject::Create("OtherMembers", o);
  p->i_labelOtherTitle = label("MemberTitle", p->i_objOtherMembers, {0, 130, 0}, 600, 34, 22, 13);
  // One label for each member row, 38 apart going down: y is 90, 52, 14 and so on. The number of
  // rows is fixed here, whatever the size of the guild.
  for (int i = 0; i < kMemberRows; ++i)
    p->i_labelOtherRows[i] = label(("Member" + std::to_string(i)).c_str(), p->i_objOtherMembers,
                                   {0, 90.0f - 38.0f * static_cast<float>(i), 0}, 600, 34, 20, 13);

  // The buttons.
  p->i_objJoin = &button("JoinButton", o, {-240, -330, 0}, 150, 60, "GUILD_BUTTON_JOIN", [p] {
                    p->OnClickJoin();
                  })->gameObject();
  // The button component is kept beside its object because ShowButtons sets visibility and
  // enabling separately: a visible join button can be disabled.
  p->i_btnJoin = p->i_objJoin->GetComponent<engine::ui::Button>();
  // Join, edit and out lie on the same spot. ShowButtons makes exactly one of them active: join
  // for a guild not the player's, edit for its master, out for its other members.
  p->i_objEdit = &button("EditButton", o, {-240, -330, 0}, 150, 60, "GUILD_BUTTON_EDIT", [p] {
                    p->OnClickEdit();
                  })->gameObject();
  p->i_objOut = &button("OutButton", o, {-240, -330, 0}, 150, 60, "GUILD_BUTTON_OUT", [p] {
                   p->OnClickOut();
                 })->gameObject();
  p->i_objMembers = &button("MembersButton", o, {-80, -330, 0}, 150, 60, "GUILD_BUTTON_MEMBER", [p] {
                       p->OnClickGuildMember();
                     })->gameObject();
  p->i_objChat = &button("ChatButton", o, {80, -330, 0}, 150, 60, "GUILD_BUTTON_CHAT", [p] {
                    p->OnClickChat();
                  })->gameObject();
  p->i_objChatAlert = &layerui::MakeSprite("ChatAlert", p->i_objChat, {62, 22, 0}, 20, 20, "icon_alert",
                                           Color::FromBytes(230, 60, 50), 25)
                           ->gameObject();
  p->i_objQuest = &button("QuestButton", o, {240, -330, 0}, 150, 60, "GUILD_BUTTON_QUEST", [p] {
                     p->OnClickQuest();
                   })->gameObject();
  // Unlike the chat alert, which is a child of its button and disappears with it, this one hangs
  // on the panel itself. ShowButtons therefore has to switch it off explicitly for other guilds.
  p->i_objQuestAlert = &layerui::MakeSprite("QuestAlert", o, {302, -308, 0}, 20, 20, "icon_alert",
                                            Color::FromBytes(230, 60, 50), 25)
                            ->gameObject();
  p->i_objGift = &button("GiftButton", o, {-240, -410, 0}, 150, 60, "GUILD_BUTTON_VIP", [p] {
                    p->OnClickGiftButton();
                  })->gameObject();
  p->i_objShop = &button("ShopButton", o, {-80, -410, 0}, 150, 60, "GUILD_BUTTON_SHOP", [p] {
                    p->OnClickShop();
                  })->gameObject();
  // The record and list buttons are not kept in fields, since ShowButtons leaves them visible for
  // every guild.
  button("RecordButton", o, {80, -410, 0}, 150, 60, "GUILD_BUTTON_RECORD", [p] { p->OnClickRecord(); });
  button("ListButton", o, {240, -410, 0}, 150, 60, "GUILD_BUTTON_LIST", [p] { p->OnClickList(); });

  // The inner popups (their contents come with the guild's next screens) and the member popup.
  for (int i = 0; i < kInnerPopups; ++i) {
    GameObject* popup = GameObject::Create(kPopupNames[i], o);
    // The lobby under an inner popup lies in its shade, which takes the touches meant for it.
    layerui::MakeSprite("Dim", popup, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 0.6f), 39)
        ->SetTouchable(true);
    // Depth 40 lies just over the dim sprite's 39, and both lie over the lobby parts made above,
    // whose depths reach 25.
    layerui::MakeSprite("Shade", popup, {0, 0, 0}, 620, 520, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 40);
    // Popups start inactive because CheckPopup takes an active one to be open.
    popup->SetActive(false);
    p->i_objPopups[i] = popup;
  }
  p->i_objSubPopup = GameObject::Create("GuildSubPopup", o);
  p->i_objSubPopup->SetActive(false);

  // Each area of the lobby adds its own parts.
  p->BuildMemberParts();
  p->BuildLobbyParts();
  p->BuildServiceParts();
  p->BuildQuestParts();

  // At creation: the war titles of the war item, no wall turning.
  p->i_labelTitleCenter->SetText(Localization::Get("GUILD_LOBBY_GUILD_WAR_TITLE"));
  p->i_labelTitleRight->SetText(Localization::Get("GUILD_LOBBY_RAID_TITLE"));
  // Hides both the lobby and the member list until SetData knows which of them the guild needs.
  p->ClearAllPanel();
  return p;
}

GameObject* GuildSubDetailPanel::Part(const char* name) const {
  // The first object of that name below the panel, depth first.
  std::vector<const engine::Transform*> open = {&gameObject().transform()};
  // An explicit stack takes the place of recursion. The panel is only the starting point: its own
  // name is not tested, and null comes back when nothing below it matches.
  while (!open.empty()) {
    const engine::Transform* t = open.back();
    open.pop_back();
    // Counts down to 0 inside the condition, which an unsigned index allows without wrapping; with
    // no children the body does not run. Pushing the last child first leaves the first child on
    // top of the stack.
    for (std::size_t i = t->childCount(); i-- > 0;) {
      engine::Transform* c = t->GetChild(i);
      if (c->gameObject().name() == name) return &c->gameObject();
      open.push_back(c);
    }
  }
  return nullptr;
}

void GuildSubDetailPanel::NotBuilt(const char* what) const {
  engine::log::Info(kGuildSubDetailPanelArea,
                    std::string(what) + " comes with the guild's next screens; nothing opens yet");
}

// --- The guild answer ---

void GuildSubDetailPanel::ClearAllPanel() {
  i_objLobbyBG->SetActive(false);
  i_objLobbyHeroes->SetActive(false);
  i_objWarInfo->SetActive(false);
  i_objOtherMembers->SetActive(false);
}

// Fills the records before the widgets, because ShowGuildInfo and ShowButtons read m_guildInfo.
// After the view is complete it ends in one of three ways: a reward to show comes first, then an
// attendance request, and otherwise the chat alert is refreshed and the wall stopped.
void GuildSubDetailPanel::SetData(const std::string& answer) {
  const auto read = net::guild::ReadGuild(answer);
  if (!read) {
    engine::log::Warning(kGuildSubDetailPanelArea, "the guild answer: " + read.error() + "; the last view stays");
    return;
  }
  const net::guild::GuildAnswer& a = *read;
  // An open quest popup was filled before this answer, so both close before the quest data is
  // replaced.
  i_objPopups[QuestList]->SetActive(false);
  i_objPopups[QuestInfo]->SetActive(false);
  i_objDailyGift->SetActive(false);

  const UserInfo& user = GuildSubDetailPanelUser();
  // The lobby form of the builder is used, so a row without a world gets the player's own world
  // and ShowButtons can compare the two.
  m_guildInfo = MakeGuildInfo(a.guild, true, user.nWorldId);
  // The quest id is optional in the answer; when it is absent, the last known one stays.
  if (a.guild.nQuestId) m_nGuildQuestId = *a.guild.nQuestId;
  // Every answer brings the member list anew, so the lists are emptied first; otherwise a second
  // answer would append to the first.
  m_guildMembers.clear();
  m_lobbyMembers.clear();
  m_dicHonorList.clear();
  int joinCount = 0;
  for (const net::guild::MemberRow& row : a.members) {
    // Without a quest in the answer, the members get a goal of 0.
    GuildMemberInfo m = MakeGuildMember(row, m_guildInfo.nServerId, a.quest ? a.quest->nGoal : 0);
    // Counts the members who have earned points: points of 0, 30 and 5 give 2. The quest display
    // receives this count after the loop.
    if (m.nPoint > 0) ++joinCount;
    // The player's rank comes from the player's own row. In a guild where the player is not
    // listed, the earlier rank stays.
    if (m.nUserId == user.nUserId) m_nGuildRank = m.nRank;
    m_guildMembers.push_back(m);
    // The first list took a copy and this one takes the record itself, so m must not be read after
    // this line.
    m_lobbyMembers.push_back(std::move(m));
  }
  SetQuestFromGuildAnswer(a.quest, joinCount);

  i_objWall->SetActive(false);
  const bool own = m_guildInfo.nGuildId == user.nGuildId;
  bool attendanceDue = false;
  if (own) {
    i_objWall->SetActive(true);
    i_objLobbyBG->SetActive(true);
    i_objLobbyHeroes->SetActive(true);
    i_objWarInfo->SetActive(true);
    i_objOtherMembers->SetActive(false);
    // Must come before SetGuildWarResult, which puts status 5 over it when there is a result; the
    // other way round, the answer's status would replace the finished mark. Without a status in
    // the answer, the last one is shown again.
    SetStatus(a.warStatus.value_or(m_nGuildWarStatus));
    SetGuildWarResult(a.war.nReward);
    i_labelScore->SetText(Format("{0} : {1}", a.war.nCrown, a.war.nMCrown));
    i_spriteMyRibbon->SetSpriteName(Format("guild_ribbon_{0}", a.guild.nSymbol));
    i_spriteEnemyRibbon->SetSpriteName(Format("guild_ribbon_{0}", a.war.nMSymbol));
    SetHonor();
    SetLobbyHero();
    // The three VIP values are optional as well, and each keeps its last value when missing. The
    // title below is therefore written from the member, not from the answer.
    if (a.vipLevel) m_nGuildVIP = *a.vipLevel;
    if (a.vipPoint) m_nGuildMileage = *a.vipPoint;
    if (a.vipLeftTime) m_nGuildVIPLeftTime = *a.vipLeftTime;
    i_labelGiftTitle->SetText(Format(Localization::Get("GUILD_VIP"), m_nGuildVIP));
    // The gift shows only when the field is present and 0; a missing field hides it just as any
    // other value does.
    i_objDailyGift->SetActive(a.vipReward && *a.vipReward == 0);
    // Only noted here. The request is sent at the end, once the view is filled, and only if no
    // reward is shown first.
    attendanceDue = a.vipConnect && *a.vipConnect == 0;
    // Set through Complete(true) before the guild was asked for again, so the member view is shown
    // with the fresh data.
    if (m_bRefreshMemberPanel) ShowGuildMember();
  } else {
    i_objLobbyBG->SetActive(false);
    i_objLobbyHeroes->SetActive(false);
    i_objWarInfo->SetActive(false);
    i_objOtherMembers->SetActive(true);
    ShowGuildMember();
  }
  SetGuildRecord(a.war.nWin, a.war.nLose, a.war.nDraw, a.war.nRank, a.war.nPoint);
  ShowGuildInfo();
  ShowButtons();
  // ShowButtons does not touch the shop button, because showing it depends on the shop list in
  // this answer and not only on whose guild it is.
  i_objShop->SetActive(own && a.shopList.has_value());
  if (own && a.shopList) LobbyHooks::Current().neighbours.ShopUI().SetGuildShopList(*a.shopList);
  // Starts off for each answer. RefreshGuildChatAlert is called only on the last path, so both
  // early returns leave it off.
  i_objChatAlert->SetActive(false);
  // A type of -1 counts as no reward, the same as a missing one. A real reward ends the method
  // here, so the attendance request is not sent for this answer.
  if (a.reward && a.reward->nType != -1) {
    ShowReward(a.reward->nType, a.reward->nRank, a.reward->nCount);
    return;
  }
  if (attendanceDue) {
    // The answer arrives later in ShowAttDetail, found by its bound name. No error method is
    // named.
    CWWWConnect::Instance().Connect(net::guild::ConnectText(), &gameObject(), "ShowAttDetail", "");
    return;
  }
  // A guild id of 0 means the player has no guild, and so no guild chat to check.
  if (user.nGuildId != 0) RefreshGuildChatAlert();
  StopWall();
}

void GuildSubDetailPanel::SetStatus(int status) {
  m_nGuildWarStatus = status;
  // All marks go off first, so that none from the previous status stays lit beside the new ones.
  for (GameObject* mark : i_objStatus) mark->SetActive(false);
  // At status -1 the normal mark is shown just as at 0, but the detail button is disabled.
  i_btnWarDetail->SetEnabled(status != -1);
  // The numbers are positions in kStatusKeys. Status 4, for example, lights 0 and 2, the normal
  // and the search mark.
  auto show = [this](std::initializer_list<int> marks) {
    for (int m : marks) i_objStatus[m]->SetActive(true);
  };
  switch (status) {
    case -1:
    case 0: show({0}); break;
    case 1: show({3}); break;
    case 2: show({0, 1}); break;
    case 4: show({0, 2}); break;
    case 5: show({0, 4}); break;
    default: break;  // 3, 6 and any other: no mark
  }
}

void GuildSubDetailPanel::SetGuildWarResult(int value) {
  // 0 means there is no result, and the status set just before stands.
  if (value == 0) return;
  // A result means the war is over, so the status is moved to 5, which lights the finished mark,
  // whatever status the answer carried.
  SetStatus(5);
  // Win is 1, loss 2 and draw -1. Each line compares the same value with a different number, so at
  // most one mark is lit.
  i_objWin->SetActive(value == 1);
  i_objLose->SetActive(value == 2);
  i_objDraw->SetActive(value == -1);
}

void GuildSubDetailPanel::SetGuildRecord(int win, int lose, int draw, int rank, int point) {
  // The inner Format puts wins, losses and draws into their own translated pattern first; the
  // result then becomes one field of the outer text. The line break puts rank and points on the
  // second line.
  i_labelRecord->SetText(Format("{0} : {1}\n{2} : {3}  {4} : {5}", Localization::Get("GUILD_WAR_SEASON_RECORD"),
                                Format(Localization::Get("GUILD_WAR_RANK_MATCH_INFO"), win, lose, draw),
                                Localization::Get("GUILD_WAR_GUILD_RANK"), rank, Localization::Get("GUILD_WAR_POINT"),
                                point));
}

void GuildSubDetailPanel::ShowGuildInfo() {
  i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", m_guildInfo.nSymbol));
  i_labelName->SetText(ShownGuildName(m_guildInfo));
  i_labelDesc->SetPlayerText(m_guildInfo.strGuildDesc);
  // The text keys count from 1 and the status from 0: status 0 reads GUILD_TYPE_1.
  i_labelType->SetText(Localization::Get(Format("GUILD_TYPE_{0}", m_guildInfo.nStatus + 1)));
  // Kept in a member because the header and the title of the other guild's member list both show
  // it.
  m_strMemberCount = Format(Localization::Get("GUILD_MEMBER_COUNT"), m_guildInfo.nMemberCount,
                            m_guildInfo.nMemberMaxCount);
  i_labelMemberCount->SetText(m_strMemberCount);
  i_labelOtherTitle->SetText(Format("{0} ({1})", Localization::Get("GUILD_WAR_MEMBER"), m_strMemberCount));
  std::string icon = CUtils::GetServerIcon(m_guildInfo.nServerId);
  // A world without an icon of its own falls back to the icon of the player's world.
  if (icon.empty()) icon = CUtils::GetServerIcon(GuildSubDetailPanelUser().nWorldId);
  i_spriteWorld->SetSpriteName(icon);
  i_objSubPopup->SetActive(false);
}

// Decides the buttons from m_guildInfo and the player's current data, so it has to run after
// SetData has filled the guild record.
void GuildSubDetailPanel::ShowButtons() {
  const UserInfo& user = GuildSubDetailPanelUser();
  const bool otherWorld = m_guildInfo.nServerId != user.nWorldId;
  // World and number must both match, so a guild of another world with the same number does not
  // count as the player's own.
  const bool own = !otherWorld && m_guildInfo.nGuildId == user.nGuildId;
  const bool master = own && user.nGuildRank <= 1;
  i_objJoin->SetActive(!own);
  // Visible for every guild but the player's own, yet enabled only in the player's world and while
  // the player has no guild. A member of guild 7 looking at guild 9 sees the button disabled.
  i_btnJoin->SetEnabled(!own && !otherWorld && user.nGuildId == 0);
  i_objEdit->SetActive(master);
  i_objOut->SetActive(own && !master);
  for (GameObject* b : {i_objChat, i_objQuest, i_objMembers, i_objGift}) b->SetActive(own);
  i_objQuestAlert->SetActive(own && user.isOnGuildQuest);
}

// --- Join, leave, edit ---

void GuildSubDetailPanel::OnClickJoin() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The handler tests the state itself, so a call that comes while the button is disabled ends
  // with a log line and sends nothing.
  if (!i_btnJoin->isEnabled()) {
    engine::log::Info(kGuildSubDetailPanelArea,
                      "the join button is off: the player has a guild or the guild is of another world");
    return;
  }
  if (!CUtils::CheckUserLevel(kJoinLevel, true)) return;
  // Nothing is sent yet: the popup receives this object and the name DoJoin, and the request
  // starts there.
  PopupUI::Instance().Show("", Localization::Get("GUILD_JOIN_CONFIRM"), 2, &gameObject(), "DoJoin", "");
}

void GuildSubDetailPanel::DoJoin() {
  // The number is read when the player confirms, so the request names the guild held in
  // m_guildInfo at that moment.
  CWWWConnect::Instance().Connect(net::guild::RegistText(m_guildInfo.nGuildId), &gameObject(), "JoinComplete",
                                  "ReturnError");
}

void GuildSubDetailPanel::JoinComplete(const std::string&) {
  // The chat notice is posted only for a guild of status 0; the refresh below follows for every
  // status.
  if (m_guildInfo.nStatus == 0) PostGuildNotice("GUILD_CHAT_1");
  Complete(false);
}

void GuildSubDetailPanel::OnClickOut() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show("", Localization::Get("GUILD_OUT_CONFIRM"), 2, &gameObject(), "DoOut", "");
}

void GuildSubDetailPanel::DoOut() {
  CWWWConnect::Instance().Connect(net::guild::OutText(), &gameObject(), "OutComplete", "ReturnError");
}

void GuildSubDetailPanel::OutComplete(const std::string&) {
  // Posted for every guild left, without the status test that joining has.
  PostGuildNotice("GUILD_CHAT_2");
  Complete(false);
}

void GuildSubDetailPanel::PostGuildNotice(const std::string& key) {
  // Only one name is given, so the notice ends with an empty second field.
  const std::string text = GuildNoticeText(key, GuildSubDetailPanelUser().strName);
  // The chat hook is optional. With none installed, the notice is dropped with a trace line and
  // the join or leave goes on.
  if (const auto& post = NetHooks::Current().guildMessageDirect) post(text);
  else engine::log::Trace(kGuildSubDetailPanelArea, "no chat to post the guild notice " + key + " into");
}

void GuildSubDetailPanel::Complete(bool refreshMemberPanel) {
  // Has to be set before the request, since SetData reads it when the new guild answer comes in.
  m_bRefreshMemberPanel = refreshMemberPanel;
  if (m_guildPanel) m_guildPanel->InitMyGuild();
}

void GuildSubDetailPanel::OnClickRecord() {
  if (m_guildPanel) m_guildPanel->OnClickRecord(m_guildInfo.nGuildId);
}

void GuildSubDetailPanel::OnClickList() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The view hides itself first; the panel then asks for the list.
  gameObject().SetActive(false);
  if (m_guildPanel) m_guildPanel->GetGuildList("");
}

void GuildSubDetailPanel::ReturnError(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// Closes one layer a call and returns false if it closed something, true if nothing was open. With
// QuestInfo open over QuestList, the first call closes the info, the second the list, and the
// third returns true.
bool GuildSubDetailPanel::CheckPopup() {
  // The rank reward table lies over everything else the lobby shows.
  if (m_rewardDetail && m_rewardDetail->gameObject().activeSelf()) {
    m_rewardDetail->Hide();
    return false;
  }
  for (int i = 0; i < kInnerPopups; ++i) {
    if (!i_objPopups[i]->activeSelf()) continue;
    // These three have closing routines of their own, which must run instead of a plain hide; the
    // remaining popups only need to be made inactive.
    switch (i) {
      case RankReward: OnClickCloseRewardDetail(); break;
      case GiftReward: OnClickCloseGuildGiftRewardDetail(); break;
      case Attendance: OnClickCloseAttDetail(); break;
      default: i_objPopups[i]->SetActive(false); break;
    }
    return false;
  }
  return true;
}

}  // namespace guild
