/*
 * Builds the widgets of one list cell once, then refills them each time the cell is given another
 * row. SetRow turns an index into a row through the cell's row source, SetInfo chooses the view by
 * the row's kind, and SetJoinedInfo or SetNotJoinInfo fills that view and ends up in SetButton.
 * The button status, the user id and the room reference stored on the way are what OnClickButton
 * acts on later, so a click always refers to the row filled last.
 */
#include "guild/war/GuildWarJoinMemberButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "guild/war/GuildWarThumb.h"
#include "guild/war/GuildWarWaitingRoom.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

struct ButtonLook {
  const char* key;
  const char* normal;
  const char* pressed;
};
// Indexed by the numeric value of ButtonStatus, so the entries must keep the order of the enum:
// STATUS_DETAIL is 2 and takes the third entry, GUILD_WAR_CAMP_DEFENSE. STATUS_REQUEST and
// STATUS_DISABLE share a caption and differ by sprite. A status added to the enum needs its entry
// here too, or SetButton would read past the end.
constexpr ButtonLook kLooks[] = {
    {"GUILD_EDIT_BUTTON", "00_button_gold_blue_s", "00_button_gold_push_s"},
    {"GUILD_WAR_BATTLE_BUTTON", "00_button_gold_blue_s", "00_button_gold_push_s"},
    {"GUILD_WAR_CAMP_DEFENSE", "00_button_silver_brown_s", "00_button_silver_push_s"},
    {"GUILD_WAR_MEMBER_BUTTON_STATUS_BATTLE", "00_button_gold_red_s", "00_button_gold_push_s"},
    {"GUILD_WAR_PUSH_BUTTON", "00_button_gold_blue_s", "00_button_gold_push_s"},
    {"GUILD_WAR_PUSH_BUTTON", "00_button_silver_gray_s", "00_button_gold_push_s"},
};
// Tint of a used attack mark; markGrey compares against the same constant.
const Color kGrey = Color::FromBytes(66, 66, 66);
const Color kGuildWarJoinMemberButtonText = Color::FromBytes(0xe8, 0xec, 0xf4);

}  // namespace

// The bound name "SetInfo" leads to SetRow, which takes an index, and not to the C++ method
// SetInfo, which takes a row.
void GuildWarJoinMemberButton::Bind(ClassBinder<GuildWarJoinMemberButton>& b) {
  b.Method("SetInfo", &GuildWarJoinMemberButton::SetRow);
  b.Method("SetBlank", &GuildWarJoinMemberButton::SetBlank);
  b.Method("OnClickButton", &GuildWarJoinMemberButton::OnClickButton);
}

// The room and the row source are stored after the component is added; Awake uses neither of them,
// so it may run before they are set.
GameObject* GuildWarJoinMemberButton::Make(GameObject& parent, GameObject* room, RowSource rows) {
  GameObject* o = GameObject::Create("GuildWarJoinMemberPrefab", &parent);
  auto* cell = o->AddComponent<GuildWarJoinMemberButton>();
  cell->m_objRoom = Ref<GameObject>(room);
  cell->m_rows = std::move(rows);
  return o;
}

// The name label and PushTitle hang on the cell itself, everything else on Body. That lets
// SetBlank hide Body and still show a text in the name label. Join and NotJoin below Body are the
// two views SetInfo switches between.
void GuildWarJoinMemberButton::Awake() {
  GameObject* self = &gameObject();
  i_labelName = layerui::MakeLabel("Name", self, {-90, 34, 0}, 300, 32, 20, 23, kGuildWarJoinMemberButtonText);
  i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelName->SetAlignment(engine::ui::TextAlign::Left);
  GameObject* body = GameObject::Create("Body", self);
  i_objBody = Ref<GameObject>(body);
  layerui::MakeSprite("RowBG", body, {0, 0, 0}, kWidth, kHeight - 8, "list_bg", Color::FromBytes(0x26, 0x2c, 0x44), 20);
  // The click handler captures a Ref instead of the bare pointer and resolves it at each click, so
  // nothing is called once the Ref no longer yields the cell.
  Ref<GuildWarJoinMemberButton> me(this);
  i_buttonEdit = layerui::MakeButton(
      "ActionButton", body, {250, -10, 0}, 140, 56, "",
      [me] {
        if (GuildWarJoinMemberButton* c = me.Get()) c->OnClickButton();
      },
      &i_labelButton, 24);
  i_labelButton->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The thumbs belong to Body and not to Join because the view of a member who has not joined uses
  // the last of them as well. They stand at x = -20, 65 and 150; the crowns below repeat that
  // formula to sit above their heroes.
  for (int i = 0; i < 3; ++i) {
    i_heroThumbs[i] = GuildWarThumb::Make(*body, Format("HeroThumb{0}", i));
    i_heroThumbs[i]->gameObject().transform().SetLocalPosition({-20.0f + 85.0f * i, -12, 0});
    i_heroThumbs[i]->gameObject().transform().SetLocalScale({0.7f, 0.7f, 1});
    i_heroThumbs[i]->SetBlank();
  }
  GameObject* join = GameObject::Create("Join", body);
  i_objJoin = Ref<GameObject>(join);
  i_labelIdx = layerui::MakeLabel("Index", join, {-300, 0, 0}, 50, 40, 22, 23, kGuildWarJoinMemberButtonText);
  i_labelPower = layerui::MakeLabel("Power", join, {-140, -20, 0}, 150, 30, 18, 23, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelPower->SetOverflow(engine::ui::Overflow::ShrinkContent);
  for (int i = 0; i < 3; ++i) {
    i_spriteRemainCount[i] = layerui::MakeSprite(Format("RemainCount{0}", i).c_str(), join,
                                                 {-250.0f + 22.0f * i, -40, 0}, 18, 18, "guildwar_attack_mark",
                                                 Color::FromBytes(0xf0, 0xc0, 0x40), 23);
    i_spriteCrown[i] = layerui::MakeSprite(Format("Crown{0}", i).c_str(), join, {-20.0f + 85.0f * i, 40, 0}, 26, 18,
                                           "guildwar_crown_a", Color::FromBytes(0xf0, 0xd0, 0x40), 26);
  }
  GameObject* notJoin = GameObject::Create("NotJoin", body);
  i_objNotJoin = Ref<GameObject>(notJoin);
  i_labelMemberType = layerui::MakeLabel("MemberType", notJoin, {-200, -10, 0}, 200, 28, 18, 23,
                                         kGuildWarJoinMemberButtonText);
  i_labelMemberType->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelLastPlay = layerui::MakeLabel("LastPlay", notJoin, {-200, -40, 0}, 200, 28, 16, 23,
                                       Color::FromBytes(0xb0, 0xb8, 0xc8));
  i_labelLastPlay->SetOverflow(engine::ui::Overflow::ShrinkContent);
  GameObject* title = GameObject::Create("PushTitle", self);
  i_objPushTitle = Ref<GameObject>(title);
  layerui::MakeLabel("PushTitleText", title, {0, 0, 0}, 600, 36, 22, 23, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("GUILD_WAR_NOT_JOIN_MEMBER"));
  // Both parts start hidden, so no half-built row is seen before the first fill.
  title->SetActive(false);
  body->SetActive(false);
}

// The row source can be asked for an index outside its list, -1 being the fallback here, and has
// to answer null for it. Null gives the blank view, as does a cell without a source. The row is
// read only during the call; the cell keeps no pointer to it.
void GuildWarJoinMemberButton::SetRow(const Value& index) {
  const GuildWarMemberRow* row = m_rows ? m_rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (row) SetInfo(*row);
  else SetBlank();
}

void GuildWarJoinMemberButton::SetInfo(const GuildWarMemberRow& row) {
  // Must be set before SetJoinedInfo runs, which looks up the waiting room through it, as
  // OnClickButton does later.
  m_objParent = row.hasParent ? m_objRoom : Ref<GameObject>();
  if (!row.hasParent) {
    SetBlank();
    return;
  }
  if (row.nKind == GuildWarMemberRow::JOINED) {
    i_labelIdx->SetText(Format("#{0}", row.nOrder));
    i_objBody->SetActive(true);
    i_objJoin->SetActive(true);
    i_objNotJoin->SetActive(false);
    i_objPushTitle->SetActive(false);
    SetJoinedInfo(row);
  } else if (row.nKind == GuildWarMemberRow::NOT_JOINED) {
    i_objJoin->SetActive(false);
    i_objNotJoin->SetActive(true);
    i_objBody->SetActive(true);
    i_objPushTitle->SetActive(false);
    SetNotJoinInfo(row.member, row.nPushFlag);
  } else {
    // The name label lies outside Body, so hiding Body does not remove it; without this the former
    // row's name would stay beside the heading.
    i_labelName->SetText("");
    i_objPushTitle->SetActive(true);
    i_objBody->SetActive(false);
  }
}

void GuildWarJoinMemberButton::SetJoinedInfo(const GuildWarMemberRow& row) {
  m_nUserId = row.nUserId;
  m_bMyGuild = row.bMyGuild;
  // The player's own row is drawn in yellow, and outside the battle phase it is the one that can
  // offer editing.
  const bool isMe = row.nUserId == CUserData::Instance().userInfoData.nUserId;
  i_labelName->SetText(Format(isMe ? "[FFFF00]{0}.{1} {2}[-]" : "[B99481]{0}.{1} {2}[-]", Localization::Get("BASIC_LV"),
                              row.nLevel, row.strName));
  // May be null, when the reference is empty or the object has no such component. The row is then
  // treated as not seen by a visitor, and the own row gets STATUS_EDIT.
  GuildWarWaitingRoom* room = m_objParent.Get() ? m_objParent->GetComponent<GuildWarWaitingRoom>() : nullptr;
  if (row.bBattle) {
    // In battle a row can only be looked at if it is of the own guild, if all three floors have
    // fallen or if the player is a visitor. An enemy with nClosedFloor 1 gets STATUS_ATTACK, or
    // STATUS_DEFENSE while nStatus is 1; with nClosedFloor 3 it gets STATUS_DETAIL whatever
    // nStatus says.
    const bool visitor = room && room->m_bVisitor;
    if (row.bMyGuild || row.nClosedFloor > 2 || visitor) SetButton(ButtonStatus::STATUS_DETAIL);
    else SetButton(row.nStatus == 1 ? ButtonStatus::STATUS_DEFENSE : ButtonStatus::STATUS_ATTACK);
  } else if (isMe) {
    // While the room waits for a match, the own row offers the detail view in place of editing.
    SetButton(room && room->Status() == GUILD_WAR_STATUS_WAIT_MATCH ? ButtonStatus::STATUS_DETAIL
                                                                    : ButtonStatus::STATUS_EDIT);
  } else {
    SetButton(ButtonStatus::STATUS_DETAIL);
  }
  for (int i = 0; i < 3; ++i) {
    i_spriteRemainCount[i]->gameObject().SetActive(row.bBattle);
    // Marks turn grey from the left: nEnterCount 2 gives grey, grey, white, and 3 or more greys
    // all of them.
    if (row.bBattle) i_spriteRemainCount[i]->SetColor(i < row.nEnterCount ? kGrey : Color::White());
  }
  // A row carries one entry per floor; entries past the cell's three slots are not drawn.
  for (std::size_t i = 0; i < row.heroes.size() && i < 3; ++i) {
    if (!row.heroes[i]) continue;
    i_heroThumbs[i]->SetHeroThumb(*row.heroes[i]);
    // The count is read as a prefix of the floors: with nClosedFloor 1, hero 0 counts as fallen
    // and gets guildwar_crown_b, while heroes 1 and 2 keep guildwar_crown_a.
    const bool fallen = static_cast<int>(i) < row.nClosedFloor;
    i_heroThumbs[i]->SetStatus(!fallen);
    i_spriteCrown[i]->SetSpriteName(fallen ? "guildwar_crown_b" : "guildwar_crown_a");
  }
  i_labelPower->SetText(Format("{0:N0}", row.nTeamPower));
}

// Takes the row's push flag as nStatus: 0 leaves the push button usable, any other value shows it
// disabled.
void GuildWarJoinMemberButton::SetNotJoinInfo(const GuildMemberInfo& m, int nStatus) {
  m_nUserId = m.nUserId;
  i_labelName->SetText(Format("[FFFF00]{0}.{1} {2}[-]", Localization::Get("BASIC_LV"), m.nLevel, m.strName));
  i_labelMemberType->SetText(Localization::Get(Format("GUILD_MEMBER_RANK_{0}", m.nRank)));
  i_labelLastPlay->SetText(Format(Localization::Get("GUILD_MEMBER_CONNECT_TIME"),
                                  CTimerManager::GetVeryShortTimeString(m.nPlayTime)));
  // The thumbs are shared with the joined view and only the last is refilled here, so the others
  // would keep the heroes of a former row.
  for (GuildWarThumb* t : i_heroThumbs) t->SetBlank();
  // An id of 0 or below means there is no representative hero, and all three thumbs stay blank.
  if (m.nHeroId > 0) {
    const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(
        m.nHeroId, CUtils::GetHeroLevelByExp(m.nHeroId, m.nHeroExp), m.nFusionCount, m.nSkinCount, m.nType,
        m.nActiveSkillLevel, m.nLeaderSkillLevel, true, m.nOption1, m.nOption2, m.nOption3, m.nOption4, m.nSubStat1,
        m.strSubStat2, m.nSubStat3);
    i_heroThumbs[2]->SetHeroThumb(hero);
    i_heroThumbs[2]->SetStatus(true);
  }
  SetButton(nStatus == 0 ? ButtonStatus::STATUS_REQUEST : ButtonStatus::STATUS_DISABLE);
}

// Dropping the parent reference also disarms the button: OnClickButton finds no room and returns,
// although the user id of the former row is still stored.
void GuildWarJoinMemberButton::SetBlank() {
  m_objParent = Ref<GameObject>();
  i_objBody->SetActive(false);
  i_objPushTitle->SetActive(false);
  i_labelName->SetText(Localization::Get("GUILD_WAR_MEMBER_EMPTY"));
}

void GuildWarJoinMemberButton::SetButton(ButtonStatus status) {
  m_buttonStatus = status;
  // Enabled anew on each call, because a former row may have left the button in STATUS_DISABLE.
  i_buttonEdit->SetEnabled(true);
  const ButtonLook& look = kLooks[static_cast<int>(status)];
  i_labelButton->SetText(Localization::Get(look.key));
  if (auto* s = i_buttonEdit->GetComponent<engine::ui::Sprite>()) s->SetSpriteName(look.normal);
  if (status == ButtonStatus::STATUS_DISABLE) i_buttonEdit->SetEnabled(false);
}

void GuildWarJoinMemberButton::OnClickButton() {
  // Played before the room is looked up, so the click is heard even on a row without one.
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GuildWarWaitingRoom* room = m_objParent.Get() ? m_objParent->GetComponent<GuildWarWaitingRoom>() : nullptr;
  if (!room) return;
  switch (m_buttonStatus) {
    case ButtonStatus::STATUS_EDIT:
    // Both statuses make the same call; within this class they differ only in caption and sprite.
    case ButtonStatus::STATUS_DETAIL: room->GetTeamList(m_nUserId, m_bMyGuild); break;
    case ButtonStatus::STATUS_ATTACK: room->ProcessMatch(m_nUserId); break;
    case ButtonStatus::STATUS_DEFENSE:
      // A member whose camp is already under attack gets a message in place of a match.
      PopupUI::Instance().Show("", Localization::Get("GUILD_WAR_MEMBER_STATUS_DEFENSE"), 1);
      break;
    case ButtonStatus::STATUS_REQUEST:
      room->ProcessRequest(m_nUserId);
      // Disabled at once, without waiting for a reply, so that a second tap does not ask again.
      // The row itself is not changed here, so the next fill decides by its nPushFlag.
      SetButton(ButtonStatus::STATUS_DISABLE);
      break;
    case ButtonStatus::STATUS_DISABLE: break;
  }
}

// These views read the widgets directly, so they need Awake to have run; crownSprite and markGrey
// take an index from 0 to 2.
bool GuildWarJoinMemberButton::buttonEnabled() const { return i_buttonEdit->isEnabled(); }
std::string GuildWarJoinMemberButton::nameText() const { return i_labelName->text(); }
std::string GuildWarJoinMemberButton::orderText() const { return i_labelIdx->text(); }
std::string GuildWarJoinMemberButton::buttonText() const { return i_labelButton->text(); }
std::string GuildWarJoinMemberButton::crownSprite(int i) const { return i_spriteCrown[i]->spriteName(); }
bool GuildWarJoinMemberButton::markGrey(int i) const { return i_spriteRemainCount[i]->color() == kGrey; }

}  // namespace guild
