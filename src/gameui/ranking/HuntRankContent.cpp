/*
 * Builds a ranking row and fills it from a record. Make creates the row's object with one Body
 * child that holds the visible parts; ShowRankList asks `rows` for the record of an index and
 * passes it to SetRankContent, or blanks the row when there is none. Filling and blanking both
 * work on the widgets Make stored, so Make has to come first.
 */
#include "gameui/ranking/HuntRankContent.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "gameui/ranking/RankRowRules.h"

using engine::Color;
using engine::ui::Format;
using engine::ui::Localization;

void HuntRankContent::Bind(engine::ClassBinder<HuntRankContent>& b) {
  b.Method("ShowRankList", &HuntRankContent::ShowRankList);
  b.Method("SetBlank", &HuntRankContent::SetBlank);
}

HuntRankContent* HuntRankContent::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("HuntRankContent", &parent);
  o->AddComponent<engine::ui::Widget>()->SetSize(kWidth, kHeight);
  auto* c = o->AddComponent<HuntRankContent>();
  c->i_objBody = engine::GameObject::Create("Body", o);
  engine::GameObject* body = c->i_objBody;
  layerui::MakeSprite("BG", body, {0, 0, 0}, kWidth, kHeight - 6, "list_bg", Color::FromBytes(0x36, 0x3a, 0x55), 11);
  c->i_spriteBadge = layerui::MakeSprite("Badge", body, {-255, 0, 0}, 60, 60, "rank_tessar_04", Color::White(), 12);
  c->i_labelRank = layerui::MakeLabel("Rank", &c->i_spriteBadge->gameObject(), {0, 0, 0}, 60, 40, 24, 13);
  c->m_hero.Build(*body, {-165, 4, 0}, 12);
  c->i_labelName = layerui::MakeLabel("Name", body, {40, 20, 0}, 300, 30, 20, 12);
  c->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelScore = layerui::MakeLabel("Score", body, {220, -25, 0}, 140, 30, 20, 12,
                                       Color::FromBytes(0xf0, 0xd0, 0x80));
  return c;
}

void HuntRankContent::ShowRankList(const engine::Value& index) {
  // The row also goes blank while `rows` is unset. -1 is the fallback index, so `rows` has to cope
  // with it, for instance by returning null.
  const RaidUserRankInfo* r = rows ? rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (r) SetRankContent(*r);
  else SetBlank();
}

void HuntRankContent::SetRankContent(const RaidUserRankInfo& info) {
  i_objBody->SetActive(true);
  i_spriteBadge->SetSpriteName(RankRowRules::Badge(info.nRank));
  i_labelRank->SetText(std::to_string(info.nRank));
  i_labelScore->SetText(std::to_string(info.nScore));
  i_labelName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), info.nUserLv, info.strUserName));
  // True makes the hero block take field 1 as a level: 35 there is level 35, not 35 experience
  // points.
  m_hero.Show(info.strUserHeroData, true);
}

// Hides the body alone; the row's own object is left as it is, and SetRankContent turns the body
// back on.
void HuntRankContent::SetBlank() { i_objBody->SetActive(false); }
