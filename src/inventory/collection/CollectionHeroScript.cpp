/*
 * Builds and draws a reusable hero cell. Make creates the widgets once, and the setters then only
 * change sprites, alpha and active flags, so a cell can be refilled with another row. A grid calls
 * SetCollectionHeroAt with a row number into the shared list, while a set row passes its row
 * directly; both end in Draw or SetBlank. The hero, the receiver and the position are kept for
 * OnClick, which hands them to the hero card.
 */
#include "inventory/collection/CollectionHeroScript.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;

namespace inventory {

// Status 1 means a reward waits and 2 that it was taken, so a hero whose obtain and fusion
// statuses are 2 still counts here when its level-up status is 1.
bool HasCollectionReward(const HeroBaseInfo& row) {
  return row.nGetStatus == 1 || row.nFusionStatus == 1 || row.nLevelUpStatus == 1;
}

// The level-up status plays no part, so a hero can be complete and still have a reward waiting;
// Draw tests the reward first to keep the two marks from showing together.
bool IsCollectionComplete(const HeroBaseInfo& row) { return row.nGetStatus == 2 && row.nFusionStatus == 2; }

void CollectionHeroScript::Bind(engine::ClassBinder<CollectionHeroScript>& b) {
  // The bound name runs the row-number method, because the grid sends the cell a number and not a
  // row.
  b.Method("SetCollectionHero", &CollectionHeroScript::SetCollectionHeroAt);
  b.Method("SetBlank", &CollectionHeroScript::SetBlank);
  b.Method("OnClick", &CollectionHeroScript::OnClick);
}

GameObject* CollectionHeroScript::Make(GameObject& parent, std::shared_ptr<const CollectionHeroRows> rows) {
  using layerui::MakeLabel;
  using layerui::MakeSprite;
  GameObject* root = GameObject::Create("CollectionHero", &parent);
  auto* c = root->AddComponent<CollectionHeroScript>();
  c->m_rows = std::move(rows);
  // The touch area is the cell's own object: a touch reaches the receivers of the object it
  // lands on, so the faces above it take none.
  auto* area = root->AddComponent<engine::ui::Widget>();
  area->SetSize(kCellWidth - 10, kCellHeight - 10);
  area->SetTouchable(true);
  root->AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClick");
  // The row stripe starts at the first cell of a row and spans the row of five.
  c->i_spriteBG = MakeSprite("BG", root, {2.0f * kCellWidth, 0, 0}, kRowWidth, kCellHeight - 6, "collect_row_bg",
                             Color{0.16f, 0.18f, 0.24f, 1}, 1);
  GameObject* body = GameObject::Create("Body", root);
  c->i_objBody = body;
  c->i_spriteGuide = MakeSprite("Guide", body, {0, 12, 0}, 108, 108, "team_thumb_none", Color::White(), 2);
  c->i_spriteIcon = MakeSprite("Icon", body, {-5, 12, 0}, 100, 100, "", Color::White(), 3);
  c->i_spriteUnitType = MakeSprite("UnitType", body, {-42, 54, 0}, 24, 24, "", Color::White(), 6);
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(MakeSprite("Star", body, {-45.0f + 15.0f * static_cast<float>(i), -52, 0}, 14, 14,
                                           "team_thumb_star_red", Color::White(), 7));
  c->i_objNew = &MakeSprite("New", body, {44, 54, 0}, 22, 22, "common_new", Color{1, 0.3f, 0.3f, 1}, 8)->gameObject();
  c->i_objComplete = &MakeSprite("Complete", body, {40, -20, 0}, 40, 24, "collect_complete", Color{0.3f, 0.9f, 1, 1}, 8)
                          ->gameObject();
  c->i_objNew->SetActive(false);
  c->i_objComplete->SetActive(false);
  // Gathered once all the body's widgets exist; one added to the body later would miss the alpha
  // that Draw sets.
  c->m_bodyWidgets = body->GetComponentsInChildren<engine::ui::Widget>(true);
  body->SetActive(false);
  return root;
}

void CollectionHeroScript::SetCollectionHeroAt(const engine::Value& number) {
  // Anything but an Int becomes -1 and ends as a blank cell, like a number past the end of the
  // list.
  const auto i = number.kind() == engine::Value::Kind::Int ? number.AsInt() : -1;
  if (!m_rows || i < 0 || i >= static_cast<std::int64_t>(m_rows->rows.size())) {
    SetBlank();
    return;
  }
  SetCollectionHero(m_rows->rows[static_cast<std::size_t>(i)]);
}

void CollectionHeroScript::SetCollectionHero(const CollectionHeroRow& row) {
  m_nIdx = row.index;
  if (!row.hero) {
    SetBlank();
    // A blank place still draws the row stripe when it opens a row.
    i_spriteBG->SetWidth(m_nIdx % 5 == 0 ? kRowWidth : 0);
    i_spriteBG->SetEnabled(m_nIdx % 5 == 0);
    return;
  }
  Draw(row, true);
}

void CollectionHeroScript::SetCollectionSetHero(const CollectionHeroRow& row) {
  m_nIdx = row.index;
  if (!row.hero) SetBlank();
  else Draw(row, false);
  i_spriteBG->SetEnabled(false);
}

// Leaves the row stripe and m_nIdx as they were. Clearing m_heroInfo is what makes OnClick ignore
// the cell.
void CollectionHeroScript::SetBlank() {
  m_heroInfo = nullptr;
  m_objCollectionHeroes = nullptr;
  i_objBody->SetActive(false);
}

void CollectionHeroScript::Draw(const CollectionHeroRow& row, bool showBackground) {
  const HeroBaseInfo& h = *row.hero;
  m_heroInfo = row.hero;
  m_objCollectionHeroes = row.page;
  if (!i_objBody->activeSelf()) i_objBody->SetActive(true);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, h.nDesignId, 0);
  i_spriteIcon->transform().SetLocalPosition({-5, 12, 0});
  i_spriteIcon->SetSize(100, 100);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(h.nUnitType));
  i_spriteUnitType->MakePixelPerfect();
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(h.nProperty));
  // With a maximum of 5 and a rarity of 3, slots 0 to 2 are coloured, 3 and 4 are clear, and 5 and
  // 6 are hidden.
  for (int i = 0; i < kStarSlots; ++i) {
    engine::ui::Sprite* star = i_spriteRarity[static_cast<std::size_t>(i)];
    const bool shown = i < h.nMaxEvolutionRarirty;
    if (star->gameObject().activeSelf() != shown) star->gameObject().SetActive(shown);
    if (!shown) continue;
    if (i >= h.nRarity) star->SetSpriteName("team_thumb_star_clear");
    else star->SetSpriteName(h.nTransDesignId != 0 ? "team_thumb_star_blue" : "team_thumb_star_red");
  }
  // Set on every fill, since a reused cell may still carry the dimmed alpha of the hero it showed
  // before.
  m_fBodyAlpha = h.nGetStatus != 0 ? 1.0f : 0.2f;
  for (engine::ui::Widget* w : m_bodyWidgets) w->SetAlpha(m_fBodyAlpha);
  const bool reward = HasCollectionReward(h);
  const bool complete = !reward && IsCollectionComplete(h);
  if (i_objNew->activeSelf() != reward) i_objNew->SetActive(reward);
  if (i_objComplete->activeSelf() != complete) i_objComplete->SetActive(complete);
  // One stripe serves five cells: positions 0, 5 and 10 draw it, the ones between get width 0.
  const bool opensRow = showBackground && m_nIdx % 5 == 0;
  i_spriteBG->SetEnabled(opensRow);
  i_spriteBG->SetWidth(opensRow ? kRowWidth : 0);
}

void CollectionHeroScript::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_heroInfo) {
    engine::log::Trace("collection", "a tap on an empty hero cell");
    return;
  }
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowCollectionHero(m_heroInfo, m_objCollectionHeroes.Get(),
                                                                        m_nIdx);
}

}  // namespace inventory
