#include "gacha/results/AwarGachaItem.h"

#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "heroes/thumbs/ItemThumbScript.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
// The plain cell's parts: the thumbnail and the bonus mark over its corner.
class PlainAwarGachaItem : public AwarGachaItem {
  ENGINE_COMPONENT(PlainAwarGachaItem, AwarGachaItem)
 public:
  heroes::ItemThumbScript* thumb = nullptr;
  GameObject* bonus = nullptr;
  Label* bonusLabel = nullptr;
  int nBonus = 0;

  void SetItemInfo(const std::string& code, int b, AwarGachaResultDetail*) override {
    nBonus = b;
    m_bEnd = false;
    const auto sep = code.find('_');
    const int count = sep == std::string::npos ? 1 : std::max(1, std::atoi(code.c_str() + sep + 1));
    thumb->SetItemThumb(code, count);
    bonus->SetActive(false);
    m_bEnd = b == 0;
  }
  void ShowBonus() override {
    bonus->SetActive(nBonus > 0);
    bonusLabel->SetText(Format("x{0}", nBonus + 1));
    m_bEnd = true;
  }
};
}  // namespace

void AwarGachaItem::SetItemInfo(const std::string&, int, AwarGachaResultDetail*) { m_bEnd = true; }
void AwarGachaItem::ShowBonus() {}

AwarGachaItem* MakePlainAwarGachaItem(GameObject& parent, int index) {
  GameObject* o = GameObject::Create(Format("AwarCell{0}", index).c_str(), &parent);
  auto* cell = o->AddComponent<PlainAwarGachaItem>();
  cell->thumb = heroes::ItemThumbScript::Make(*o);
  cell->bonus = GameObject::Create("Bonus", o);
  cell->bonus->transform().SetLocalPosition({36, 44, 0});
  layerui::MakeSprite("Mark", cell->bonus, {0, 0, 0}, 56, 30, "gacha_sale_mark", Color::White(), 12);
  cell->bonusLabel = layerui::MakeLabel("Text", cell->bonus, {0, 0, 0}, 52, 26, 18, 13);
  cell->bonus->SetActive(false);
  return cell;
}

AwarGachaItemMaker& AwarGachaItems() {
  static AwarGachaItemMaker maker = MakePlainAwarGachaItem;
  return maker;
}

AwarInfoPanelRetry& AwarRetry() {
  static AwarInfoPanelRetry retry = [](GameObject* panel) {
    if (!panel) {
      log::Info("defence war draw", "AWarInfoPanel.OnClickAwarGacha: no defence-war panel to draw again");
      return;
    }
    panel->SendMessage("OnClickAwarGacha", {}, false);
  };
  return retry;
}

}  // namespace gacha
