/*
 * Fills one recycled row of the defence-war list and opens the player's profile from it. The grid
 * calls SetRankAwarInfo with an index, the rows callback turns it into a record, and SetRankUser
 * draws it and keeps a copy for the later tap. Whoever makes the cell must set rows; until then
 * each index gives a blank row.
 */
#include "modes/ranking/RankAwarButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyHooks.h"

using engine::ui::Format;
using engine::ui::Localization;

void RankAwarButton::Bind(engine::ClassBinder<RankAwarButton>& b) {
  b.Method("SetRankAwarInfo", &RankAwarButton::SetRankAwarInfo);
  b.Method("SetBlank", &RankAwarButton::SetBlank);
}

RankAwarButton* RankAwarButton::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("RankAwarButton", &parent);
  auto* c = o->AddComponent<RankAwarButton>();
  c->BuildParts(true);
  c->grade_ = layerui::MakeSprite("Grade", c->body_, {250, -20, 0}, 48, 48, "", engine::Color::White(), 42);
  c->world_ = layerui::MakeSprite("World", c->body_, {180, -20, 0}, 36, 36, "", engine::Color::White(), 42);
  return c;
}

void RankAwarButton::SetRankAwarInfo(const engine::Value& index) {
  // Calling an empty std::function throws, hence the test first. A value that is no integer
  // becomes -1.
  const AwarRankInfo* info = rows ? rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (info) SetRankUser(*info);
  else SetBlank();
}

void RankAwarButton::SetRankUser(const AwarRankInfo& info) {
  // A copy, because the pointer handed out by rows leads into the panel's list, which the next
  // answer replaces while this row can still be tapped.
  m_awarRankInfo = info;
  ShowCommon(info.nRank, info.nUserId == CUserData::Instance().userInfoData.nUserId);
  name_->SetText(info.strUserName);
  level_->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), info.nUserLv));
  score_->SetText(Format("{0:N0}", info.nScore));
  hero_.Show(info.strUserHeroData);
  stat_->SetText("");
  world_->SetSpriteName(CUtils::GetServerIcon(info.nWorldId));
  grade_->SetSpriteName(CUtils::GetAWarGradeIcon(info.nGrade));
  CUtils::ResizeSprite(*grade_, 48, false);
}

void RankAwarButton::ShowTeamInfo() {
  // User id 0 means there is no player to open, so the tap ends before the sound.
  if (m_awarRankInfo.nUserId == 0) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const AwarRankInfo& r = m_awarRankInfo;
  LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile(
      {.userId = r.nUserId,
       .otherWorld = r.nWorldId != CUserData::Instance().userInfoData.nWorldId,
       .worldId = r.nWorldId,
       .awar = true,
       .awarGrade = r.nGrade,
       .awarPoints = r.nScore});
}
