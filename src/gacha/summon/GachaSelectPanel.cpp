/*
 * Builds a page of box tiles and turns clicks on them into server requests. SetSelectGacha names
 * each tile after its gacha id and hands it the panel's own object, and the click handlers read
 * the id back from the tile's name. BoxOpen sends the open command, and the answer returns by
 * method name to SuccessBoxOpen or FailBoxOpen, which both redraw the item count. Make has to run
 * before SetSelectGacha and RefreshCount, because it fills the widget pointers they use.
 */
#include "gacha/summon/GachaSelectPanel.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/GachaItemScript.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/BoxGachaCommands.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {

// Reads the number after the first underscore: "Gacha_1001" gives 1001, and a name without an
// underscore gives 0.
int IdOfName(const std::string& name) {
  const std::size_t bar = name.find('_');
  return bar == std::string::npos ? 0 : CUtils::ParseInt(std::string_view(name).substr(bar + 1));
}

}  // namespace

// --- The choice panel ---

void GachaSelectPanel::Bind(ClassBinder<GachaSelectPanel>& b) {
  b.Method("OnClickMainButton", &GachaSelectPanel::OnClickMainButton);
  b.Method("BoxOpen", &GachaSelectPanel::BoxOpen);
  // BoxOpen passes the two answer handlers to Connect as strings, so the names bound here must
  // match those strings.
  b.Method("SuccessBoxOpen", &GachaSelectPanel::SuccessBoxOpen);
  b.Method("FailBoxOpen", &GachaSelectPanel::FailBoxOpen);
  b.Method("OnClickTessarChoiceItem", &GachaSelectPanel::OnClickTessarChoiceItem);
}

GachaSelectPanel* GachaSelectPanel::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("SelectPanel", &parent);
  auto* p = o->AddComponent<GachaSelectPanel>();
  // The button's lambda holds a Ref instead of the raw pointer and checks it on each click, so a
  // click that finds no panel does nothing.
  Ref<GachaSelectPanel> self(p);
  GameObject* grid = GameObject::Create("Grid", o);
  grid->transform().SetLocalPosition({0, 150, 0});
  p->i_gridMain = grid->AddComponent<Grid>();
  p->i_gridMain->arrangement = Arrangement::Vertical;
  p->i_gridMain->cellWidth = static_cast<float>(GachaItemScript::kWidth);
  p->i_gridMain->cellHeight = static_cast<float>(GachaItemScript::kHeight) + 10;
  layerui::MakeSprite("ItemIcon", o, {120, 293, 0}, 40, 40, "item_icon", Color::White(), 12);
  p->i_labelChoiceBoxItemCount = layerui::MakeLabel("ItemCount", o, {200, 293, 0}, 110, 36, 26, 12);
  layerui::MakeButton(
      "Shop", o, {290, 293, 0}, 80, 44, "+",
      [self] {
        if (GachaSelectPanel* s = self.Get()) s->OnClickTessarChoiceItem();
      },
      nullptr, 14);
  return p;
}

void GachaSelectPanel::SetSelectGacha(const std::vector<int>& listGachaList, GameObject* objParent) {
  m_objParent = objParent;
  // The child list is copied first, so the loop does not walk a list that destroying children may
  // change.
  const std::vector<GameObject*> old = i_gridMain->gameObject().transform().children();
  for (GameObject* c : old) GameObject::Destroy(c);
  for (int id : listGachaList) {
    GachaItemScript* tile = GachaItemScript::Create(i_gridMain->gameObject(), GachaType::GACHA_BOX);
    tile->gameObject().SetActive(true);
    tile->SetInfo(id, Format("Gacha_{0}", id), CUtils::GetGachaHeroList(id), 0, &gameObject(), 1, false, 0);
    tile->SetChoiceBoxList();
  }
  i_gridMain->Reposition();
  RefreshCount();
}

void GachaSelectPanel::RefreshCount() { i_labelChoiceBoxItemCount->SetText(Format("x{0}", CUtils::GetItemCount(34))); }

void GachaSelectPanel::OnClickMainButton(GameObject* tile) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // A null tile leaves the last index in place.
  if (tile) m_nGachaIndex = IdOfName(tile->name());
}

void GachaSelectPanel::BoxOpen(GameObject* tile) {
  if (!tile) return;
  CWWWConnect::Instance().Connect(net::boxgacha::ChoiceBoxText(IdOfName(tile->name())), &gameObject(), "SuccessBoxOpen",
                                  "FailBoxOpen");
}

void GachaSelectPanel::SuccessBoxOpen(const std::string& answer) {
  // Only result 1 asks the parent for new event data; any other result just refreshes the count.
  if (net::boxgacha::ReadChoiceBoxResult(answer) == 1)
    if (GameObject* parent = m_objParent.Get()) parent->SendMessage("GetGachaEvent", Value(true));
  RefreshCount();
}

void GachaSelectPanel::FailBoxOpen(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (!reason.empty()) ToastUI::Instance().Show(Localization::Get(reason));
  RefreshCount();
}

void GachaSelectPanel::OnClickTessarChoiceItem() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ShowPanel(LobbyMenu::SHOP);
}

}  // namespace gacha
