/*
 * Builds and fills one row of the purchase-bonus board: a threshold label and two reward sides,
 * each with a thumbnail cell and a description. Make creates the objects once; SetReward and
 * SetBlank then switch the same objects on and off, so a row can be refilled. SetReward hands each
 * side to SetSide, which picks the drawing by the reward's code.
 */
#include "shop/offers/PurchaseRewardDetail.h"

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "gameui/popups/RewardThumbScript.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
RewardThumbScript* MakeCell(GameObject& parent) {
  GameObject* o = GameObject::Create("Reward", &parent);
  o->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  return o->AddComponent<RewardThumbScript>();
}
}  // namespace

PurchaseRewardDetail* PurchaseRewardDetail::Make(GameObject& parent, const std::string& name, float y) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition({0, y, 0});
  auto* d = root->AddComponent<PurchaseRewardDetail>();
  d->i_objBG = &layerui::MakeSprite("BG", root, {0, 0, 0}, 600, 150, "purchase_reward_row",
                                    Color::FromBytes(0x3a, 0x34, 0x52), 11)
                    ->gameObject();
  d->i_labelPoint = layerui::MakeLabel("Point", root, {-230, 0, 0}, 110, 40, 28, 14);
  // Writes the three new objects back through the reference parameters, so both sides share one
  // layout and differ only in name and x.
  const auto side = [&](const char* n, float x, GameObject*& obj, RewardThumbScript*& cell, Label*& desc) {
    obj = GameObject::Create(n, root);
    obj->transform().SetLocalPosition({x, 0, 0});
    cell = MakeCell(*obj);
    cell->transform().SetLocalPosition({-60, 0, 0});
    desc = layerui::MakeLabel("Desc", obj, {50, 0, 0}, 130, 60, 20, 14);
    desc->SetOverflow(Overflow::ShrinkContent);
  };
  side("L", -60, d->i_objL, d->i_rewardL, d->i_labelDescL);
  side("R", 170, d->i_objR, d->i_rewardR, d->i_labelDescR);
  return d;
}

void PurchaseRewardDetail::SetSide(GameObject* side, RewardThumbScript* cell, Label* desc, const std::string& code,
                                   int value) {
  side->SetActive(!code.empty());
  if (code.empty()) return;
  // The row is reused: old text is cleared, and the cell is switched on again because an earlier
  // "OP" may have left it off.
  desc->SetText("");
  cell->gameObject().SetActive(true);
  // The order counts: "OP" is tested before the general 'O' case, which would otherwise parse "P"
  // as an option number. "O12" gives option 12, and a code that fits no case is drawn as an item
  // with its value.
  if (code == "HERO") cell->SetHero(value, desc);
  else if (code == "OP") cell->gameObject().SetActive(false);  // nothing is drawn for it
  else if (code[0] == 'O') cell->SetOption(CUtils::ParseInt(std::string_view(code).substr(1)), desc);
  else cell->SetItem(code, value, desc);
}

void PurchaseRewardDetail::SetReward(int threshold, const std::string& codeL, int valueL, const std::string& codeR,
                                     int valueR) {
  i_objBG->SetActive(true);
  i_labelPoint->SetText(std::to_string(threshold));
  SetSide(i_objL, i_rewardL, i_labelDescL, codeL, valueL);
  SetSide(i_objR, i_rewardR, i_labelDescR, codeR, valueR);
}

void PurchaseRewardDetail::SetBlank() {
  i_labelPoint->SetText("");
  i_objBG->SetActive(false);
  i_objL->SetActive(false);
  i_objR->SetActive(false);
}

void PurchaseRewardDetail::SetColor(Color color) {
  i_labelPoint->SetColor(color);
  i_labelDescL->SetColor(color);
  i_labelDescR->SetColor(color);
}

}  // namespace shop
