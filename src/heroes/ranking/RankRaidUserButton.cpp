/*
 * Draws one player of a raid ranking and opens that player's team view on a tap. SetRankUserInfo
 * resolves a row number through `rows` and passes the record to SetRankUser, which stores a copy
 * before drawing, since ShowTeamInfo later takes the user id from it.
 */
#include "heroes/ranking/RankRaidUserButton.h"

#include "core/assets/CSoundManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "heroes/profile/TeamUI.h"

using engine::ui::Format;
using engine::ui::Localization;

void RankRaidUserButton::Bind(engine::ClassBinder<RankRaidUserButton>& b) {
  b.Method("SetRankUserInfo", &RankRaidUserButton::SetRankUserInfo);
  b.Method("SetBlank", &RankRaidUserButton::SetBlank);
}

RankRaidUserButton* RankRaidUserButton::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("RankRaidUserButton", &parent);
  auto* c = o->AddComponent<RankRaidUserButton>();
  c->BuildParts(true);
  return c;
}

void RankRaidUserButton::SetRankUserInfo(const engine::Value& index) {
  // An unset `rows` and a null answer end alike in a blank row, so the callback must do its own
  // range check.
  const RaidUserRankInfo* info = rows ? rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (info) SetRankUser(*info);
  else SetBlank();
}

void RankRaidUserButton::SetRankUser(const RaidUserRankInfo& info) {
  m_raidUserRankInfo = info;
  ShowCommon(info.nRank, info.nUserId == CUserData::Instance().userInfoData.nUserId);
  name_->SetText(info.strUserName);
  level_->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), info.nUserLv));
  score_->SetText(Format(Localization::Get("RAID_RANK_POINT"), info.nScore));
  // The hero comes as one data string and is handed on unparsed.
  hero_.Show(info.strUserHeroData);
  stat_->SetText("");
}

void RankRaidUserButton::ShowTeamInfo() {
  // Id 0 means there is no player to open, so the tap ends without a sound.
  if (m_raidUserRankInfo.nUserId == 0) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  TeamUI::Instance().GetTeamInfo(m_raidUserRankInfo.nUserId, nullptr, "");
}
