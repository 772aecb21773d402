/*
 * Builds the warning page shown before several heroes are sold and fills its five thumbnails.
 * Awake makes the widgets once, and ShowCkeckPopup then refills them for each set of inventory
 * ids, so Awake has to run first. The ids are turned into HeroInfo, Fill decides which heroes get
 * a slot and what the overflow text says, and the cells are drawn from that result. The buttons
 * decide nothing here: they hand the answer to the common PopupUI.
 */
#include "inventory/sell/ConfirmSellHeroPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace inventory {

namespace {
constexpr const char* kArea = "sell";
constexpr float kSlotStep = 120.0f;

// A hero as new as it comes, or a Z hero: the warning does not show it.
bool PassedOver(const HeroInfo& h) {
  // Z passes over a hero whatever its other values are. For the rest all four conditions must
  // hold, so a hero of rarity 4 at level 2, or one of rarity 5 at level 1, is still drawn.
  return h.nProperty == Properties::Z || (h.nRarity <= 4 && h.nLevel == 1 && h.nFusionCount == 1 && h.nSkinCount == 0);
}
}  // namespace

void ConfirmSellHeroPopup::Bind(engine::ClassBinder<ConfirmSellHeroPopup>& b) {
  b.Method("OnPressOk", &ConfirmSellHeroPopup::OnPressOk);
  b.Method("OnPressCancel", &ConfirmSellHeroPopup::OnPressCancel);
  b.Method("OnClickClose", &ConfirmSellHeroPopup::OnClickClose);
}

void ConfirmSellHeroPopup::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::CONFIRM_SELL_HERO,
                        PopupUI::PageBuilder<ConfirmSellHeroPopup>(PopupUI::PopupMenu::CONFIRM_SELL_HERO));
}

void ConfirmSellHeroPopup::Awake() {
  GameObject* page = &gameObject();
  layerui::MakeSprite("Window", page, {0, 0, 0}, 660, 520, "popup_bg", Color{0.12f, 0.13f, 0.18f, 1}, 1)
      ->SetTouchable(true);
  layerui::MakeLabel("Title", page, {0, 210, 0}, 560, 40, 28, 3)->SetText(Localization::Get("ALERT"));
  layerui::MakeLabel("Desc", page, {0, 130, 0}, 600, 90, 20, 3)->SetText(Localization::Get("CONFIRM_SELL_HERO_DESC"));
  GameObject* row = GameObject::Create("Heroes", page);
  // Centres the row: 120 * 4 / 2 = 240, so the cells stand at -240, -120, 0, 120 and 240 on the
  // page. The overflow label uses +240 to land on the fifth.
  row->transform().SetLocalPosition({-kSlotStep * (kSlots - 1) / 2.0f, 0, 0});
  for (int i = 0; i < kSlots; ++i) {
    auto* cell = heroes::HeroThumbScript::MakeCell(*row, "Hero" + std::to_string(i + 1),
                                                   {.potential = false, .rent = false, .ace = false, .tap = false});
    cell->transform().SetLocalPosition({kSlotStep * static_cast<float>(i), 0, 0});
    cell->SetBlank();
    i_heros.push_back(cell);
  }
  // The overflow count stands in the last slot, which is blanked when it shows.
  i_labelHeroMore = layerui::MakeLabel("HeroMore", page, {kSlotStep * (kSlots - 1) / 2.0f, 0, 0}, 100, 40, 30, 5,
                                       Color{1, 0.85f, 0.4f, 1});
  layerui::MakeButton("Ok", page, {-135, -190, 0}, 240, 76, Localization::Get("BASIC_OK"), [this] { OnPressOk(); });
  layerui::MakeButton("Cancel", page, {135, -190, 0}, 240, 76, Localization::Get("BASIC_CANCEL"),
                      [this] { OnPressCancel(); });
  layerui::MakeButton("Close", page, {290, 220, 0}, 64, 64, "X", [this] { OnClickClose(); });
}

// Pure selection without widgets. It keeps the order of the input, and an empty input gives no ids
// and an empty text.
ConfirmSellHeroPopup::Filling ConfirmSellHeroPopup::Fill(const std::vector<HeroInfo>& heroes, int slots) {
  Filling out;
  const int total = static_cast<int>(heroes.size());
  int i = 0;
  for (const HeroInfo& h : heroes) {
    if (i >= slots) break;
    // Reached when one slot is left and another hero follows. The total is that of the whole set:
    // with 7 heroes and 5 slots, four are drawn and the text is "+3" (7 - 5 + 1). With exactly 5
    // heroes the last slot takes a hero instead.
    if (i == slots - 1 && total > slots) {
      out.more = "+" + std::to_string(total - slots + 1);
      break;
    }
    // A passed-over hero does not advance i, so the next one takes its place and the slots have no
    // gaps.
    if (PassedOver(h)) continue;
    out.drawn.push_back(h.nId);
    ++i;
  }
  return out;
}

void ConfirmSellHeroPopup::ShowCkeckPopup(const std::vector<int>& inventoryIds) {
  std::vector<HeroInfo> heroes;
  for (int id : inventoryIds) {
    const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(id);
    if (!mine) {
      engine::log::Info(kArea, "the sale warning leaves out hero " + std::to_string(id) + ", which is not owned");
      continue;
    }
    heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(*mine));
  }
  const Filling f = Fill(heroes, kSlots);
  m_drawn = f.drawn;
  // Set even when empty, which clears a "+n" left by an earlier set.
  i_labelHeroMore->SetText(f.more);
  std::size_t slotIndex = 0;
  // Fill returns ids, so each one is looked up again in the generated heroes to draw its
  // thumbnail.
  for (int id : f.drawn) {
    for (const HeroInfo& h : heroes)
      if (h.nId == id) {
        i_heros[slotIndex]->SetHeroThumb(h);
        break;
      }
    ++slotIndex;
  }
  // Blanks what the set did not use, as the cells are kept between calls. On overflow this
  // includes the last cell, under the "+n".
  for (; slotIndex < i_heros.size(); ++slotIndex) i_heros[slotIndex]->SetBlank();
}

void ConfirmSellHeroPopup::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void ConfirmSellHeroPopup::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
// Closing counts as a cancel, so the sale does not go on.
void ConfirmSellHeroPopup::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

}  // namespace inventory
