/*
 * Fills one row of an honour ranking from a HonorRow. A row number arrives through the bound
 * SetRankUserInfo, `rows` turns it into a record, and SetRankUser draws it and keeps a copy that a
 * later tap uses to open the member's team view.
 */
#include "heroes/ranking/RankHonorButton.h"

#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "heroes/profile/TeamUI.h"

using engine::ui::Format;
using engine::ui::Localization;

void RankHonorButton::Bind(engine::ClassBinder<RankHonorButton>& b) {
  b.Method("SetRankUserInfo", &RankHonorButton::SetRankUserInfo);
  b.Method("SetBlank", &RankHonorButton::SetBlank);
}

RankHonorButton* RankHonorButton::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("RankHonorButton", &parent);
  auto* c = o->AddComponent<RankHonorButton>();
  c->BuildParts(true);
  c->score_->gameObject().SetActive(false);
  return c;
}

void RankHonorButton::SetRankUserInfo(const engine::Value& index) {
  // The index goes on unchecked, so `rows` must answer null for a number outside its list, -1
  // included.
  const HonorRow* row = rows ? rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (row) SetRankUser(*row);
  else SetBlank();
}

void RankHonorButton::SetRankUser(const HonorRow& row) {
  m_guildMemberInfo = row;
  ShowCommon(row.nRank, row.nUserId == CUserData::Instance().userInfoData.nUserId);
  name_->SetText(row.strName);
  level_->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), row.nLevel));
  RankHero hero;
  hero.nHeroId = row.nHeroId;
  hero.nExp = row.nHeroExp;
  hero.nFusion = row.nFusionCount;
  // The record uses other names here: nSkinCount feeds nSkin, nType the skin id and nSubStat1 the
  // potential.
  hero.nSkin = row.nSkinCount;
  hero.nSkinId = row.nType;
  hero.nPotential = row.nSubStat1;
  hero.row = RankHeroText::Design(row.nHeroId);
  hero_.Show(hero);
  // The inner Format builds the key, so nHonorId 3 looks up GUILD_HONOR_DETAIL_SCORE_3, and that
  // text is the pattern for the score.
  stat_->SetText(Format(Localization::Get(Format("GUILD_HONOR_DETAIL_SCORE_{0}", row.nHonorId)), row.nHonorScore));
}

void RankHonorButton::ShowTeamInfo() {
  if (m_guildMemberInfo.nUserId == 0) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  TeamUI::Instance().GetTeamInfo(m_guildMemberInfo.nUserId, nullptr, "");
}
