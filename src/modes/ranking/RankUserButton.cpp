/*
 * Fills one world-ranking row and opens the profile of the player in it. SetRankUserInfo gets the
 * record for the grid's index through rows, SetRankUser copies it and writes the parts, and a
 * later tap takes the user id from that copy.
 */
#include "modes/ranking/RankUserButton.h"

#include "core/assets/CSoundManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"

using engine::ui::Format;
using engine::ui::Localization;

void RankUserButton::Bind(engine::ClassBinder<RankUserButton>& b) {
  b.Method("SetRankUserInfo", &RankUserButton::SetRankUserInfo);
  b.Method("SetBlank", &RankUserButton::SetBlank);
}

RankUserButton* RankUserButton::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("RankUserButton", &parent);
  auto* c = o->AddComponent<RankUserButton>();
  c->BuildParts(true);
  return c;
}

void RankUserButton::SetRankUserInfo(const engine::Value& index) {
  const UserRankInfo* info = rows ? rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (info) SetRankUser(*info);
  else SetBlank();
}

void RankUserButton::SetRankUser(const UserRankInfo& info) {
  // The tap comes long after the fill, so the row keeps its own copy instead of a pointer into the
  // source's list.
  m_userRankInfo = info;
  // The second argument marks the player's own row, matched by user id and not by name.
  ShowCommon(info.nRank, info.nUserId == CUserData::Instance().userInfoData.nUserId);
  name_->SetText(info.strUserName);
  level_->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), info.nUserLv));
  score_->SetText(Format("{0:N0}", info.nScore));
  hero_.Show(info.strUserHeroData);
  // The localized text refers to these by position: stage, infinity, battle, then mission points.
  stat_->SetText(Format(Localization::Get("RANK_STAT_DESC_2"), info.nStagePoint, info.nInfinityPoint, info.nBattlePoint,
                        info.nMissionPoint));
}

void RankUserButton::ShowTeamInfo() {
  // A user id of 0 counts as no player, and the tap then ends without sound or popup.
  if (m_userRankInfo.nUserId == 0) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile({.userId = m_userRankInfo.nUserId});
}
