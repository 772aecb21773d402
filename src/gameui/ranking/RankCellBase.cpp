/*
 * Lays out the parts shared by ranking rows and sets those that follow from the rank and the
 * own-row flag. A derived cell needs BuildParts first, then ShowCommon for a filled slot or
 * SetBlank for an empty one; the name, level, score and statistics texts are left to it.
 * ShowCommon uses the widgets without a check, while SetBlank may come before BuildParts.
 */
#include "gameui/ranking/RankCellBase.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "gameui/ranking/RankRowRules.h"

using engine::Color;
using engine::GameObject;

void RankCellBase::SetBlank() {
  if (body_) body_->SetActive(false);
}

void RankCellBase::BuildParts(bool withHero) {
  GameObject* self = &gameObject();
  if (!self->GetComponent<engine::ui::Widget>()) self->AddComponent<engine::ui::Widget>()->SetSize(kWidth, kHeight);
  body_ = GameObject::Create("Body", self);
  auto* bg = layerui::MakeSprite("BG", body_, {0, 0, 0}, kWidth, kHeight - 6, "list_bg",
                                 Color::FromBytes(0x36, 0x3a, 0x55), 41);
  bg->SetTouchable(true);
  // The click handler holds a Ref instead of `this`, so a tap that comes after the cell is gone
  // does nothing.
  engine::Ref<RankCellBase> me(this);
  bg->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([me] {
    if (RankCellBase* c = me.Get()) c->OnTapBody();
  });
  badge_ = layerui::MakeSprite("Badge", body_, {-280, 0, 0}, 60, 60, "rank_tessar_04", Color::White(), 42);
  rank_ = layerui::MakeLabel("Rank", &badge_->gameObject(), {0, 0, 0}, 60, 40, 24, 43);
  // Origin of the text column: with a hero the level label sits at -110 + 40 = -70 and the name at
  // 80, without one at -75 and 75.
  const float x = withHero ? -110.0f : -115.0f;
  if (withHero) hero_.Build(*body_, {-195, 4, 0}, 42);
  level_ = layerui::MakeLabel("Level", body_, {x + 40, 30, 0}, 90, 30, 20, 42);
  name_ = layerui::MakeLabel("Name", body_, {x + 190, 30, 0}, 210, 30, 20, 42);
  name_->SetOverflow(engine::ui::Overflow::ShrinkContent);
  name_->SetAlignment(engine::ui::TextAlign::Left);
  score_ = layerui::MakeLabel("Score", body_, {250, 30, 0}, 130, 30, 20, 42, Color::FromBytes(0xf0, 0xd0, 0x80));
  stat_ = layerui::MakeLabel("Stat", body_, {x + 190, -22, 0}, 470, 28, 18, 42, Color::FromBytes(0xc8, 0xcc, 0xdc));
  stat_->SetOverflow(engine::ui::Overflow::ShrinkContent);
  stat_->SetAlignment(engine::ui::TextAlign::Left);
}

void RankCellBase::ShowCommon(int rank, bool own) {
  body_->SetActive(true);
  badge_->SetSpriteName(RankRowRules::Badge(rank));
  rank_->SetText(std::to_string(rank));
  level_->SetColor(own ? Color{1, 1, 0, 1} : Color::White());
}
