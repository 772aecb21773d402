/*
 * Builds plain cells from layer widgets and puts their makers into the lobby's neighbour hooks, so
 * a page that asks the hooks for a cell gets one of these. A pickup cell keeps the page's draw
 * function and swaps cover for reward in SetData. A gacha cell takes its code and bonus in
 * SetItemInfo and holds the bonus mark back until ShowBonus.
 */
#include "support/StandInCells.h"

#include <memory>
#include <utility>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace testsupport {

StandInPickupItem::StandInPickupItem(GameObject& parent, int position,
                                     std::function<void(const std::string&, GameObject&)> drawReward)
    : m_drawReward(std::move(drawReward)) {
  // Three cells to a row from the top left: position 4 is row 1, column 1 at (0, 0), and position
  // 8 is row 2, column 2 at (130, -90).
  const int row = position / 3;
  const int column = position % 3;
  m_object = GameObject::Create("Pickup" + std::to_string(position), &parent);
  m_object->transform().SetLocalPosition({-130.0f + 130.0f * static_cast<float>(column),
                                          90.0f - 90.0f * static_cast<float>(row), 0});
  m_cell = gameui::MakePickupRewardCell(*m_object, "Reward", {0, 0, 0}, true, false);
  m_cover = &layerui::MakeSprite("Cover", m_object, {0, 0, 0}, 84, 84, "pickup_cover",
                                 Color::FromBytes(0x6a, 0x4a, 0xa0), 14)
                 ->gameObject();
  m_cell->SetActive(false);
}

void StandInPickupItem::SetData(const std::string& strReward, int nIndex, bool) {
  m_nIndex = nIndex;
  m_strReward = strReward;
  // No reveal: a code shows at once.
  m_cover->SetActive(strReward.empty());
  m_cell->SetActive(!strReward.empty());
  // Drawn after the cell is switched on, and again at each call with a code; an empty draw
  // function is skipped.
  if (!strReward.empty() && m_drawReward) m_drawReward(strReward, *m_cell);
}

bool StandInPickupItem::isCovered() const { return m_cover->activeSelf(); }

PlainAwarGachaItem* PlainAwarGachaItem::Make(GameObject& parent, int index) {
  GameObject* o = GameObject::Create(Format("AwarCell{0}", index).c_str(), &parent);
  auto* cell = o->AddComponent<PlainAwarGachaItem>();
  cell->m_label = layerui::MakeLabel("Code", o, {0, 0, 0}, 120, 30, 18, 11);
  cell->m_bonus = &layerui::MakeSprite("Bonus", o, {36, 44, 0}, 56, 30, "gacha_sale_mark", Color::White(), 12)
                       ->gameObject();
  cell->m_bonus->SetActive(false);
  return cell;
}

void PlainAwarGachaItem::SetItemInfo(const std::string& code, int bonus) {
  m_code = code;
  m_nBonus = bonus;
  m_label->SetText(code);
  m_bonus->SetActive(false);
  // A bonus of 0 leaves nothing to wait for, so the item ends at once; any other value keeps
  // m_bEnd false until ShowBonus.
  m_bEnd = bonus == 0;
}

void PlainAwarGachaItem::ShowBonus() {
  m_bonus->SetActive(m_nBonus > 0);
  m_bEnd = true;
}

void InstallStandInCells() {
  auto& neighbours = LobbyHooks::Current().neighbours;
  neighbours.pickupItems = [](GameObject& parent, int position,
                              std::function<void(const std::string&, GameObject&)> drawReward) {
    // The caller owns this cell, while the gacha cell below is a component of its own game object
    // and goes out as a plain pointer.
    return std::make_unique<StandInPickupItem>(parent, position, std::move(drawReward));
  };
  neighbours.awarGachaItems = [](GameObject& parent, int index) -> gameui::AwarGachaItem* {
    return PlainAwarGachaItem::Make(parent, index);
  };
}

}  // namespace testsupport
