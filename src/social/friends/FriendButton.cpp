/*
 * Shows one friend or mentor as a list row with portrait, name, level and connect time. A row is
 * filled either directly with a FriendInfo or by an index that the row source turns into one, and
 * both ways end in Fill. Fill keeps a copy of the data and a mentor flag for later taps. A tap on
 * the portrait opens the hero rebuilt from that copy; a tap on the body opens the profile of a
 * friend or asks whether to apply to a mentor.
 */
#include "social/friends/FriendButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace social {

// The bound names "SetFriendData" and "SetMentorData" lead to SetFriendRow and SetMentorRow, which
// take an index. The C++ methods that carry those names take a FriendInfo and can't be reached by
// name.
void FriendButton::Bind(engine::ClassBinder<FriendButton>& b) {
  b.Method("SetFriendData", &FriendButton::SetFriendRow);
  b.Method("SetMentorData", &FriendButton::SetMentorRow);
  b.Method("SetBlank", &FriendButton::SetBlank);
  b.Method("OnClickHero", &FriendButton::OnClickHero);
  b.Method("OnClickBody", &FriendButton::OnClickBody);
}

// The owner is the object that later receives the callbacks of the profile and the mentor
// question. The row source is needed for filling by index; without one, such a fill leaves the row
// blank.
GameObject* FriendButton::Make(GameObject& parent, GameObject* owner, RowSource rows) {
  GameObject* o = GameObject::Create("LobbyFriendButton", &parent);
  auto* cell = o->AddComponent<FriendButton>();
  cell->m_objParent = engine::Ref<GameObject>(owner);
  cell->m_rows = std::move(rows);
  return o;
}

void FriendButton::Awake() {
  engine::ui::Button* row = layerui::MakeButton(
      "Body", &gameObject(), {0, 0, 0}, kWidth, kHeight, "", [this] { OnClickBody(); }, nullptr, 20);
  i_objBody = &row->gameObject();
  i_labelName = layerui::MakeLabel("Name", i_objBody, {60, 30, 0}, 420, 34, 24, 23);
  i_labelUserLV = layerui::MakeLabel("UserLevel", i_objBody, {-30, -22, 0}, 240, 30, 20, 23,
                                     Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelTime = layerui::MakeLabel("ConnectTime", i_objBody, {180, -22, 0}, 240, 30, 18, 23,
                                   Color::FromBytes(0xb0, 0xb8, 0xc8));
  for (engine::ui::Label* l : {i_labelName, i_labelUserLV, i_labelTime})
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
  heroes::HeroThumbScript::Parts parts;
  parts.rent = false;
  parts.ace = false;
  i_heroThumb = heroes::HeroThumbScript::MakeCell<heroes::HeroThumbScript>(*i_objBody, "HeroThumb", parts);
  i_heroThumb->transform().SetLocalPosition({-250, 0, 0});
  // The body starts hidden, so a row that hasn't been filled shows nothing.
  i_objBody->SetActive(false);
}

// Builds a full hero from the flat fields of the friend record. The record holds experience and no
// level, so the level is worked out from the hero id and its experience.
HeroInfo FriendButton::HeroOf(const FriendInfo& f) {
  HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(f.nHeroId,
                                                                CUtils::GetHeroLevelByExp(f.nHeroId, f.nHeroExp),
                                                                f.nFusionCount, f.nSkinCount, f.nType,
                                                                f.nActiveSkillLevel, f.nLeaderSkillLevel, true,
                                                                f.nOption1, f.nOption2, f.nOption3, f.nOption4,
                                                                f.nSubStat1, f.strSubStat2, f.nSubStat3);
  // Replaces whatever id the generator gave, so the friend's hero always carries -1.
  hero.nId = -1;
  return hero;
}

void FriendButton::SetFriendData(const FriendInfo& info, GameObject* parent) { Fill(info, parent, false); }
void FriendButton::SetMentorData(const FriendInfo& info, GameObject* parent) { Fill(info, parent, true); }

// Fills the row by index. A missing row source or a null record blanks the row, so a pooled cell
// doesn't keep the previous friend. The current owner is passed back in because Fill overwrites
// it.
void FriendButton::SetFriendRow(const engine::Value& index) {
  const FriendInfo* info = m_rows ? m_rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (info) Fill(*info, m_objParent.Get(), false);
  else SetBlank();
}

void FriendButton::SetMentorRow(const engine::Value& index) {
  const FriendInfo* info = m_rows ? m_rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (info) Fill(*info, m_objParent.Get(), true);
  else SetBlank();
}

void FriendButton::SetBlank() { i_objBody->SetActive(false); }

void FriendButton::Fill(const FriendInfo& info, GameObject* parent, bool mentor) {
  i_objBody->SetActive(true);
  // The row keeps its own copy because the taps come later, when the caller's record may have
  // moved or changed.
  m_friendInfo = info;
  // The parent given here replaces the owner set by Make, and later fills by index go on using it.
  m_objParent = engine::Ref<GameObject>(parent);
  m_isMentor = mentor;
  i_labelName->SetText(info.strFriendName);
  i_labelUserLV->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), info.nFriendLevel));
  i_labelTime->SetText(Format(Localization::Get("FRIEND_CONNECT_TIME"),
                              CTimerManager::GetVeryShortTimeString(info.nPlayTime)));
  i_heroThumb->SetHeroThumb(HeroOf(info));
  // The portrait drops its listeners whenever it is switched off (a pooled cell), so the tap is
  // listened to again on each fill.
  i_heroThumb->RemoveDidClick(m_nHeroListener);
  engine::Ref<FriendButton> self(this);
  m_nHeroListener = i_heroThumb->AddDidClick([self](heroes::HeroThumbScript&) {
    if (FriendButton* b = self.Get()) b->OnClickHero();
  });
}

// Rebuilds the hero from the stored copy at the moment of the tap. It is a local variable, so the
// address passed on is valid only during the call.
void FriendButton::OnClickHero() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const HeroInfo hero = HeroOf(m_friendInfo);
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&hero, nullptr, true);
}

// The mentor flag from the last fill decides what opens. In both cases the answer goes to the
// owner object and not to this row, so the owner must offer "GetFriendList" for friends and
// "SendApplyMentee" for mentors.
void FriendButton::OnClickBody() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_isMentor) {
    // The profile calls "GetFriendList" on the list after a deletion and on its OK button.
    LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile({.userId = m_friendInfo.nFriendUserId,
                                                                 .receiver = m_objParent.Get(),
                                                                 .method = "GetFriendList"});
    return;
  }
  // The user id travels with the question as the argument for "SendApplyMentee", so the owner
  // learns which mentor was meant without asking the row.
  PopupUI::Instance().Show("", Localization::Get("MENTOR_ACCEPT_QUESTION"), 2, m_objParent.Get(), "SendApplyMentee", "",
                           engine::Value(m_friendInfo.nFriendUserId));
}

}  // namespace social
