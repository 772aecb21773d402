/*
 * Builds one ranking row and fills it by one of two ways. A grid calls ShowRankList with an index,
 * which the rows callback turns into a record for SetRow; the popup's own row gets its record,
 * hero and rank text through SetRankContent. Both share Common and ShowHero, and a missing record
 * ends in SetBlank.
 */
#include "modes/ranking/LevelRankContent.h"

#include "battle/hud/results/HeroThumbScript.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "gameui/ranking/RankHeroText.h"
#include "gameui/ranking/RankRowRules.h"

using engine::Color;

namespace modes {

void LevelRankContent::Bind(engine::ClassBinder<LevelRankContent>& b) {
  b.Method("ShowRankList", &LevelRankContent::ShowRankList);
  b.Method("SetBlank", &LevelRankContent::SetBlank);
}

// Hangs the visible parts under "Body" instead of the root, so that SetBlank can hide them with
// one switch while the root keeps its size and place in the grid.
LevelRankContent* LevelRankContent::Make(engine::GameObject& parent, const char* name) {
  engine::GameObject* o = engine::GameObject::Create(name, &parent);
  o->AddComponent<engine::ui::Widget>()->SetSize(kWidth, kHeight);
  auto* c = o->AddComponent<LevelRankContent>();
  c->i_objBody = engine::GameObject::Create("Body", o);
  engine::GameObject* body = c->i_objBody;
  // The background is 6 lower than the row, 84 of 90, which leaves a gap between neighbouring
  // rows.
  layerui::MakeSprite("BG", body, {0, 0, 0}, kWidth, kHeight - 6, "list_bg", Color::FromBytes(0x36, 0x3a, 0x55), 11);
  c->i_spriteBadge = layerui::MakeSprite("Badge", body, {-250, 0, 0}, 56, 56, "rank_tessar_04", Color::White(), 12);
  c->i_labelRank = layerui::MakeLabel("Rank", &c->i_spriteBadge->gameObject(), {0, 0, 0}, 90, 36, 22, 13);
  c->i_heroThumb = HeroThumbScript::Create(*body, "HeroThumb");
  if (c->i_heroThumb) {
    c->i_heroThumb->CellObject().transform().SetLocalPosition({-160, 0, 0});
    c->i_heroThumb->CellObject().transform().SetLocalScale({0.6f, 0.6f, 1});
  }
  c->i_labelName = layerui::MakeLabel("Name", body, {20, 0, 0}, 260, 32, 20, 12);
  c->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelLevel = layerui::MakeLabel("Level", body, {230, 0, 0}, 100, 32, 22, 12, Color::FromBytes(0xf0, 0xd0, 0x80));
  return c;
}

// The text carries experience, not a level, so the level is worked out from the hero's id and
// experience before the record is generated.
std::optional<HeroInfo> LevelRankContent::HeroOf(const std::string& heroText) {
  const std::optional<RankHero> h = RankHeroText::Read(heroText);
  if (!h) return std::nullopt;
  const int level = CUtils::GetHeroLevelByExp(h->nHeroId, h->nExp);
  return CGameManager::Instance().GenerateHeroInfoData(h->nHeroId, level, h->nFusion, h->nSkin, h->nSkinId, 1, 1, true,
                                                       0, 0, 0, 0, h->nPotential, "", 0);
}

void LevelRankContent::ShowRankList(const engine::Value& index) {
  // An unset callback, or an index it has no record for, such as the fallback -1, leads to the
  // blank row.
  const RaidUserRankInfo* r = rows ? rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (r) SetRow(*r);
  else SetBlank();
}

// Switches the body on again, since a reused row may have been blanked before. The rank label is
// left to the callers, which write it differently.
void LevelRankContent::Common(const RaidUserRankInfo& info) {
  i_objBody->SetActive(true);
  i_spriteBadge->SetSpriteName(RankRowRules::Badge(info.nRank));
  i_labelName->SetText(info.strUserName);
  i_labelLevel->SetText(std::to_string(info.nUserLv));
}

void LevelRankContent::ShowHero(const std::optional<HeroInfo>& hero) {
  // Set before the thumbnail is tested, so heroShown tells whether the row was given a hero even
  // when no thumbnail could be created.
  m_heroShown = hero.has_value();
  if (!i_heroThumb) return;
  if (hero) i_heroThumb->SetHeroThumb(*hero);
  else i_heroThumb->SetBlank();
}

void LevelRankContent::SetRow(const RaidUserRankInfo& info) {
  Common(info);
  i_labelRank->SetText(std::to_string(info.nRank));
  ShowHero(HeroOf(info.strUserHeroData));
}

void LevelRankContent::SetRankContent(const RaidUserRankInfo& info, const std::optional<HeroInfo>& hero,
                                      const std::string& rankText) {
  Common(info);
  // The badge still follows the number; the server's text replaces only the label. With an empty
  // text and rank 12 the label reads "12".
  i_labelRank->SetText(rankText.empty() ? std::to_string(info.nRank) : rankText);
  ShowHero(hero);
}

void LevelRankContent::SetBlank() { i_objBody->SetActive(false); }

}  // namespace modes
