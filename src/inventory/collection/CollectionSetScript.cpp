/*
 * Builds one cell of a collection page and fills it from a group record. Make creates the whole
 * widget tree once, so it has to run before any other call; SetCollection and SetBlank then only
 * switch, recolour and retext those widgets, which lets one cell be filled again and again. The
 * record itself is not kept: a fill stores the group id and the panel, and OnClick looks the id up
 * in the game data again before it asks the panel for the popup.
 */
#include "inventory/collection/CollectionSetScript.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "inventory/collection/CollectionPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {

void CollectionSetScript::Bind(engine::ClassBinder<CollectionSetScript>& b) {
  b.Method("SetBlank", &CollectionSetScript::SetBlank);
  b.Method("OnClick", &CollectionSetScript::OnClick);
}

CollectionSetScript* CollectionSetScript::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("CollectionGroupCell", &parent);
  auto* c = root->AddComponent<CollectionSetScript>();
  GameObject* body = GameObject::Create("Body", root);
  c->i_objBody = body;
  c->i_spriteBG = layerui::MakeSprite("BG", body, {0, 0, 0}, 320, 150, "collection_frame_01",
                                      Color{0.22f, 0.25f, 0.33f, 1}, 11);
  engine::Ref<GameObject> me(root);
  // The button sits on the background sprite while the component sits on the root, so the tap is
  // passed on by name; the text must match the "OnClick" entry in Bind. The Ref turns a tap after
  // the root is gone into nothing.
  c->i_spriteBG->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([me] {
    if (GameObject* o = me.Get()) o->SendMessage("OnClick");
  });
  c->i_labelCollectionName = layerui::MakeLabel("Name", body, {0, 50, 0}, 300, 30, 22, 13);
  c->i_labelStatus = layerui::MakeLabel("Status", body, {0, -50, 0}, 200, 30, 22, 13);
  c->i_objNew = &layerui::MakeSprite("New", body, {140, 55, 0}, 22, 22, "common_new", Color{1, 0.3f, 0.3f, 1}, 14)
                     ->gameObject();
  GameObject* grid = GameObject::Create("Marks", body);
  // Ten marks 28 apart span nine steps, 252 units, so a first mark at -126 centres the row. A
  // change of kHeroSlots or cellWidth needs a new start here.
  grid->transform().SetLocalPosition({-126, 0, 0});
  c->i_gridTessar = grid->AddComponent<engine::ui::Grid>();
  c->i_gridTessar->cellWidth = 28;
  c->i_gridTessar->cellHeight = 28;
  for (int i = 0; i < kHeroSlots; ++i)
    c->i_spriteTessars.push_back(layerui::MakeSprite("Mark", grid, {0, 0, 0}, 22, 22, "collection_tessar",
                                                     Color::White(), 13));
  return c;
}

std::string CollectionSetScript::StatusText(const CollectionInfo& info, int obtained, int heroes) {
  if (info.nStatus == 2) return Format("[52FEFF]{0}[-]", Localization::Get("COLLECTION_COMPLETE"));
  // The ready state is answered before the counts are looked at, so it reads 100% whatever they
  // hold.
  if (info.nStatus == 1) return "[FCD478]100%[-]";
  // Integer division rounds down: 2 of 3 heroes gives 200 / 3 = 66.
  return Format("[FCD478]{0}%[-]", heroes > 0 ? obtained * 100 / heroes : 0);
}

Color CollectionSetScript::MarkColor(bool obtained, int groupStatus) {
  // A hero not yet obtained is dark in every group state; the state only picks between the two lit
  // colours.
  if (!obtained) return {0.235f, 0.282f, 0.369f, 1.0f};
  if (groupStatus == 2) return {0.996f, 0.996f, 1.0f, 1.0f};
  return {0.984f, 0.8f, 0.518f, 1.0f};
}

void CollectionSetScript::SetCollection(const CollectionInfo& info, CollectionPanel* panel) {
  i_objBody->SetActive(true);
  m_collectionPanel = panel;
  m_nId = info.nId;
  const auto& design = CGameManager::Instance().GameData().dicHeroDesc;
  int heroes = 0, obtained = 0;
  // The cell draws the slots it has marks for; a longer list is cut to them.
  for (std::size_t j = 0; j < i_spriteTessars.size(); ++j) {
    engine::ui::Sprite* mark = i_spriteTessars[j];
    // An id of 0 stands for an empty slot, both past the end of the list and inside it. Such a
    // slot is hidden and left out of the percentage.
    const int id = j < info.nHeroes.size() ? info.nHeroes[j] : 0;
    mark->gameObject().SetActive(id != 0);
    if (id == 0) continue;
    ++heroes;
    const auto* row = design.Find(id);
    // A hero without a usable design row still counts towards the total but never as obtained, so
    // it holds the percentage down.
    const bool got = row && *row && (*row)->nGetStatus != 0;
    if (got) ++obtained;
    mark->SetColor(MarkColor(got, info.nStatus));
  }
  i_labelStatus->SetText(StatusText(info, obtained, heroes));
  const std::string name = Localization::Get(Format("COLLECTION_SET_{0}", info.nId));
  i_labelCollectionName->SetText(Format(info.nStatus == 2 ? "[FFFFFF]{0}[-]" : "[FCD478]{0}[-]", name));
  i_spriteBG->SetSpriteName(info.nStatus == 2 ? "collection_frame_02" : "collection_frame_01");
  i_objNew->SetActive(info.nStatus == 1);
  // The grid is laid out last, once each mark has been switched on or off for this group.
  i_gridTessar->Reposition();
}

void CollectionSetScript::SetBlank() {
  // Only the body is hidden; the root stays active and keeps its place. Clearing the panel and the
  // id as well leaves OnClick nothing to open.
  i_objBody->SetActive(false);
  m_collectionPanel = nullptr;
  m_nId = 0;
}

void CollectionSetScript::OnClick() {
  if (!m_collectionPanel || !i_objBody->activeSelf()) return;
  // A fresh lookup by id avoids holding a pointer into the table between fill and tap. The click
  // sound comes after the checks, so a tap that opens nothing is silent.
  const auto* info = CGameManager::Instance().GameData().dicCollectionGroupData.Find(m_nId);
  if (!info || !*info) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_collectionPanel->ShowGroupPopup(**info);
}

}  // namespace inventory
