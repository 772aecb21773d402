#include "gacha/side/PickupItem.h"

#include "core/ui/LayerWidgets.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

PickupItemMaker& PickupItemFactory() {
  static PickupItemMaker maker = [](GameObject& parent, int position,
                                    std::function<void(const std::string&, GameObject&)> drawReward) {
    return std::make_unique<StandInPickupItem>(parent, position, std::move(drawReward));
  };
  return maker;
}

GameObject* MakePickupRewardCell(GameObject& parent, const std::string& name, Vec3 position, bool withLabel,
                                 bool withCount) {
  GameObject* cell = GameObject::Create(name, &parent);
  cell->transform().SetLocalPosition(position);
  Sprite* bg = layerui::MakeSprite("BG", cell, {0, 0, 0}, 80, 80, "img_item_bg", Color::White(), 10);
  layerui::MakeSprite("Icon", &bg->gameObject(), {0, 0, 0}, 56, 56, "", Color::White(), 11);
  Sprite* cover = layerui::MakeSprite("OPCap", &bg->gameObject(), {0, 0, 0}, 80, 80, "", Color::White(), 12);
  cover->gameObject().SetActive(false);
  if (withLabel) {
    Label* count = layerui::MakeLabel("Label", &bg->gameObject(), {0, -28, 0}, 76, 24, 18, 13);
    count->SetOverflow(Overflow::ShrinkContent);
  }
  if (withCount) layerui::MakeLabel("Count", cell, {0, -60, 0}, 140, 28, 20, 13, Color::FromBytes(0xff, 0xe0, 0x90));
  return cell;
}

StandInPickupItem::StandInPickupItem(GameObject& parent, int position,
                                     std::function<void(const std::string&, GameObject&)> drawReward)
    : m_drawReward(std::move(drawReward)) {
  const int row = position / 3;
  const int column = position % 3;
  m_object = GameObject::Create("Pickup" + std::to_string(position), &parent);
  m_object->transform().SetLocalPosition({-130.0f + 130.0f * static_cast<float>(column),
                                          90.0f - 90.0f * static_cast<float>(row), 0});
  m_cell = MakePickupRewardCell(*m_object, "Reward", {0, 0, 0}, true, false);
  m_cover = &layerui::MakeSprite("Cover", m_object, {0, 0, 0}, 84, 84, "pickup_cover",
                                 Color::FromBytes(0x6a, 0x4a, 0xa0), 14)
                 ->gameObject();
  m_cell->SetActive(false);
}

void StandInPickupItem::SetData(const std::string& strReward, int nIndex, bool) {
  m_nIndex = nIndex;
  m_strReward = strReward;
  // The stand-in has no reveal: a code shows at once.
  m_cover->SetActive(strReward.empty());
  m_cell->SetActive(!strReward.empty());
  if (!strReward.empty() && m_drawReward) m_drawReward(strReward, *m_cell);
}

bool StandInPickupItem::isCovered() const { return m_cover->activeSelf(); }

}  // namespace gacha
