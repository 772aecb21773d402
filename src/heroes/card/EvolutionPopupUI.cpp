/*
 * Builds a popup page with a horizontally scrolling row of hero forms and fills it anew on each
 * Show. Awake makes the widgets and the cell template, so it has to run before Show, which uses
 * the label and the grid without a check. Show keeps the receiver and the draw flag, and ShowHero
 * reads both when a form is picked. The close button and the back key both end in OnClickClose.
 */
#include "heroes/card/EvolutionPopupUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "heroes/card/EvolutionHeroButton.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace heroes {

namespace {
constexpr float kClipWidth = 620.0f;
constexpr float kCellHeight = 240.0f;
}  // namespace

void EvolutionPopupUI::Bind(engine::ClassBinder<EvolutionPopupUI>& b) {
  b.Method("OnClickClose", &EvolutionPopupUI::OnClickClose);
}

void EvolutionPopupUI::Awake() {
  GameObject* page = &gameObject();
  layerui::MakeSprite("Window", page, {0, 0, 0}, 680, 560, "evolution_window", Color{0.3f, 0.32f, 0.42f, 1}, 1);
  layerui::MakeLabel("Title", page, {0, 240, 0}, 600, 40, 30, 3)->SetText(Localization::Get("EVOLUTION_POPUP_TITLE"));
  i_labelDesc = layerui::MakeLabel("Desc", page, {0, -170, 0}, 620, 70, 20, 3);
  GameObject* view = GameObject::Create("Scroll", page);
  view->transform().SetLocalPosition({0, 40, 0});
  auto* panel = view->AddComponent<engine::ui::Panel>();
  panel->SetClipping(engine::ui::Clipping::SoftClip);
  panel->SetClipRegion(0, 0, kClipWidth, kCellHeight);
  panel->SetDepth(2);
  i_scroll = view->AddComponent<engine::ui::ScrollView>();
  i_scroll->movement = engine::ui::Movement::Horizontal;
  GameObject* g = GameObject::Create("EvolutionGrid", view);
  i_objEvolutionGrid = g->AddComponent<UIReuseableGrid>();
  i_objEvolutionGrid->arrangement = engine::ui::Arrangement::Vertical;
  i_objEvolutionGrid->maxPerLine = 1;
  i_objEvolutionGrid->cellWidth = kWideCell;
  i_objEvolutionGrid->cellHeight = kCellHeight;
  // Each cell is given this popup's own object besides its parent. The lambda captures this, so it
  // must not be called once the component is gone.
  m_objEvolutionHeroPrefab = [this](GameObject& parent) {
    return &EvolutionHeroButton::MakeCell(parent, &gameObject())->gameObject();
  };
  layerui::MakeButton("Close", page, {0, -240, 0}, 220, 60, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

void EvolutionPopupUI::Show(int baseHeroId, GameObject* receiver, bool fromGacha) {
  m_bIsGacha = fromGacha;
  std::string desc = Localization::Get("EVOLUTION_POPUP_DESC_A");
  if (!fromGacha) desc += "\n" + Localization::Get("EVOLUTION_POPUP_DESC_B");
  i_labelDesc->SetText(desc);
  m_objReceiver = receiver;
  m_heroBaseList.clear();
  std::vector<engine::Value> rows;
  for (const auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc) {
    // Empty rows, other base heroes and forms outside the collection are skipped. The shared
    // pointers in m_heroBaseList keep the shown rows alive, while the grid gets just their hero
    // ids.
    if (!row || row->nBaseHeroId != baseHeroId || !row->isCollection) continue;
    m_heroBaseList.push_back(row);
    rows.emplace_back(row->nHeroId);
  }
  // Five forms take 150 each, 750 in all, and scroll inside the 620 clip. Six take 124 each, so
  // exactly five of them fill the clip. The width is set on each Show because the former line may
  // have used the other one.
  const float cell = m_heroBaseList.size() < 6 ? kWideCell : kNarrowCell;
  i_objEvolutionGrid->cellWidth = cell;
  // The first cell sits at the clip rectangle's left edge.
  i_objEvolutionGrid->transform().SetLocalPosition({-kClipWidth / 2 + cell / 2, 0, 0});
  i_objEvolutionGrid->SetDataList(m_objEvolutionHeroPrefab, rows, "SetHeroInfo", true);
}

void EvolutionPopupUI::ShowHero(const HeroBaseInfo* row) {
  if (m_bIsGacha || !row) return;
  // Popup and card are both closed before the card opens again on the collection page, with the
  // receiver kept from Show.
  PopupUI::Instance().Hide();
  auto& card = LobbyHooks::Current().neighbours.HeroCellScreens();
  card.HideCard();
  card.ShowCollectionHero(row, m_objReceiver.Get(), -1);
}

void EvolutionPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

void EvolutionPopupUI::Update() {
  if (PopupUI::PageBackKeyPressed() && !ModalLayerRules::InTutorial()) OnClickClose();
}

void RegisterEvolutionPopup() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::EVOLUTION,
                        PopupUI::PageBuilder<EvolutionPopupUI>(PopupUI::PopupMenu::EVOLUTION));
}

}  // namespace heroes
