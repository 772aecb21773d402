/*
 * Draws one cell of the collection grid from a row list it shares with the card page. The grid
 * sends a row number by method name; the cell looks the row up, keeps its card and page, and
 * paints the body or hides it. A tap then works from what was kept, so a cell has to be drawn
 * before it can open a detail.
 */
#include "inventory/collection/CollectionCardScript.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "inventory/items/ItemDetailUI.h"

using engine::Color;
using engine::GameObject;

namespace inventory {

void CollectionCardScript::Bind(engine::ClassBinder<CollectionCardScript>& b) {
  // The grid's message "SetCollectionCard" lands on the overload that takes a row number, not on
  // the one that takes a row.
  b.Method("SetCollectionCard", &CollectionCardScript::SetCollectionCardAt);
  b.Method("SetBlank", &CollectionCardScript::SetBlank);
  b.Method("OnClick", &CollectionCardScript::OnClick);
}

// Levels above 20 turn stars red from the left, one per level: rarity 4 at level 23 gives three
// red and one gold, at level 20 four gold. No more than kStarSlots names come back.
std::vector<std::string> CollectionCardScript::StarNames(int rarity, int level) {
  std::vector<std::string> out;
  for (int i = 0; i < rarity && i < kStarSlots; ++i)
    out.push_back(level >= 21 && i < level - 20 ? "team_thumb_star_red" : "team_thumb_star_gold");
  return out;
}

GameObject* CollectionCardScript::Make(GameObject& parent, std::shared_ptr<const CollectionCardRows> rows) {
  using layerui::MakeLabel;
  using layerui::MakeSprite;
  GameObject* root = GameObject::Create("CollectionCard", &parent);
  auto* c = root->AddComponent<CollectionCardScript>();
  c->m_rows = std::move(rows);
  auto* area = root->AddComponent<engine::ui::Widget>();
  area->SetSize(kCellWidth - 10, kCellHeight - 10);
  area->SetTouchable(true);
  root->AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClick");
  // The strip hangs on the root, not the body, so hiding the body leaves it. Its centre lies two
  // cells to the right, in the middle of a row of five, which is why only the first cell of a row
  // shows it.
  c->i_spriteBG = MakeSprite("BG", root, {2.0f * kCellWidth, 0, 0}, kRowWidth, kCellHeight - 6, "collect_row_bg",
                             Color{0.16f, 0.18f, 0.24f, 1}, 1);
  GameObject* body = GameObject::Create("Body", root);
  c->i_objBody = body;
  c->i_spriteOption = MakeSprite("Cover", body, {0, 12, 0}, 100, 110, "", Color::White(), 2);
  c->i_spriteOptionIcon = MakeSprite("Icon", body, {0, 16, 0}, 76, 76, "", Color::White(), 3);
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(MakeSprite("Star", body, {-38.0f + 15.0f * static_cast<float>(i), -36, 0}, 14, 14,
                                           "team_thumb_star_gold", Color::White(), 5));
  c->i_labelLevel = MakeLabel("Level", body, {0, -58, 0}, 110, 22, 18, 5);
  body->SetActive(false);
  return root;
}

void CollectionCardScript::SetCollectionCardAt(const engine::Value& number) {
  // Anything but an integer becomes -1 and so falls into the blank case, as does a number past the
  // end of a list that has since shrunk.
  const auto i = number.kind() == engine::Value::Kind::Int ? number.AsInt() : -1;
  if (!m_rows || i < 0 || i >= static_cast<std::int64_t>(m_rows->rows.size())) {
    SetBlank();
    return;
  }
  SetCollectionCard(m_rows->rows[static_cast<std::size_t>(i)]);
}

void CollectionCardScript::SetCollectionCard(const CollectionCardRow& row) {
  // The position and the strip are settled before the blank check, because a reused cell may have
  // stood in another column.
  m_nIdx = row.index;
  const bool opensRow = m_nIdx % 5 == 0;
  i_spriteBG->SetEnabled(opensRow);
  i_spriteBG->SetWidth(opensRow ? kRowWidth : 0);
  if (!row.card) {
    SetBlank();
    return;
  }
  const OptionInfo& card = *row.card;
  // A plain pointer to the row's card, not a copy: the card must outlive the cell's use of it,
  // until the next draw or SetBlank.
  m_optionInfo = row.card;
  m_objCollectionCards = row.page;
  i_objBody->SetActive(true);
  const std::vector<std::string> names = StarNames(card.nRarity, card.nLevel);
  // Slots beyond the card's stars are switched off, since a reused cell may have shown more
  // before.
  for (std::size_t i = 0; i < i_spriteRarity.size(); ++i) {
    i_spriteRarity[i]->gameObject().SetActive(i < names.size());
    if (i < names.size()) i_spriteRarity[i]->SetSpriteName(names[i]);
  }
  CThumbnailManager::Instance().SetEtcThumb(i_spriteOption, CUtils::GetOptionIconCoverBg(card.nId));
  CThumbnailManager::Instance().SetOptionThumb(i_spriteOptionIcon, card.nId);
  i_labelLevel->SetText(CUtils::GetOptionLevel(card));
}

void CollectionCardScript::SetBlank() {
  m_optionInfo = nullptr;
  m_objCollectionCards = nullptr;
  i_objBody->SetActive(false);
}

void CollectionCardScript::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The touch area sits on the root, so a cell with a hidden body still receives taps.
  if (!m_optionInfo) {
    engine::log::Trace("collection", "a tap on an empty card cell");
    return;
  }
  ItemDetailUI::Instance().ShowCardInfoCollection(std::to_string(m_optionInfo->nId), m_objCollectionCards.Get());
}

}  // namespace inventory
