/*
 * Shows a stage's possible drops as reward cells in one reusable balloon. Install hands the stage
 * screens a stateless adapter, which looks the balloon up through InLobby on each call, so no
 * pointer to it is kept between calls. InLobby builds the balloon at first need, hidden, with its
 * full set of cells. SetInfo then only moves it, resizes it, switches slots on or off and fills
 * the visible cells. Nothing is created or destroyed per stage.
 */
#include "modes/pve/DropInfoPopup.h"

#include <memory>
#include <string>

#include "core/ui/LayerWidgets.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/RewardHeroButton.h"
#include "lobby/CLobbyUIManager.h"
#include "stage/StageHooks.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {

constexpr float kCellSpacing = 80.0f;
constexpr float kCellScale = 0.68f;
constexpr int kWidth = 520;

// The stage screens' drop information: the lobby's balloon.
struct LobbyDropInfo : stage::IDropInfoPopup {
  // Without a lobby panel to hold the balloon the request is only logged; the stage screen gets no
  // error back.
  void SetInfo(const StageInfo& stage) override {
    if (DropInfoPopup* p = DropInfoPopup::InLobby()) p->SetInfo(stage);
    else log::Info("drops", "no lobby to show the drops of stage " + std::to_string(stage.nId) + " in");
  }
  // InLobby may build a balloon here just to hide it, which is harmless because a new one starts
  // inactive.
  void Hide() override {
    if (DropInfoPopup* p = DropInfoPopup::InLobby()) p->Hide();
  }
};

}  // namespace

DropInfoPopup* DropInfoPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("DropInfoPopup", &parent);
  auto* p = o->AddComponent<DropInfoPopup>();
  // Drawn over the stage lists' own scrolling panels.
  o->AddComponent<Panel>()->SetDepth(30);
  // A light shade under the balloon: the screen's texts it lies over are behind it.
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 0.3f), -1);
  p->i_spriteBG = layerui::MakeSprite("BG", o, {0, 0, 0}, kWidth, HeightOf(1), "balloon_bg",
                                      Color::FromBytes(0x30, 0x34, 0x4c), 0);
  // With the pivot at the top, SetHeight moves only the lower edge, so the first row keeps its
  // place under the top edge for any number of rows.
  p->i_spriteBG->SetPivot(Pivot::Top);
  p->i_objGrid = GameObject::Create("Grid", o);
  // Centres a full row: six cells 80 apart span 400, so the first column stands at -200 and the
  // last at +200.
  p->i_objGrid->transform().SetLocalPosition({-(kPerRow - 1) * kCellSpacing / 2.0f, -90, 0});
  for (int i = 0; i < kCells; ++i) {
    GameObject* slot = GameObject::Create("Drop" + std::to_string(i), p->i_objGrid);
    slot->transform().SetLocalPosition({kCellSpacing * static_cast<float>(i % kPerRow),
                                        -kCellSpacing * static_cast<float>(i / kPerRow), 0});
    slot->transform().SetLocalScale({kCellScale, kCellScale, 1.0f});
    p->i_cells.push_back(heroes::RewardHeroButton::MakeCell(*slot));
  }
  // Stays hidden until SetInfo has a stage to show.
  o->SetActive(false);
  return p;
}

DropInfoPopup* DropInfoPopup::InLobby() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  GameObject* panel = m ? m->Panel(m->CurrentManu()) : nullptr;
  // Only direct children are searched, which is enough because Make puts the balloon directly
  // under the panel.
  if (!panel) return nullptr;
  // One balloon per stage list panel, over the chapter buttons that open it.
  for (GameObject* child : panel->transform().children())
    if (auto* p = child->GetComponent<DropInfoPopup>()) return p;
  return Make(*panel);
}

void DropInfoPopup::Install() { stage::StageHooks::Current().dropInfo = std::make_shared<LobbyDropInfo>(); }

// Here h is the chapter id and s the stage number. Each range has its own start height and row
// step: chapter 7002 with stage number 3 gives y = 55 - 95 * 3 = -230, while chapter 12 with the
// same number gives 120 - 108 * 3 = -204.
Vec3 DropInfoPopup::PositionOf(int h, int s) {
  const float n = static_cast<float>(s);
  if (h >= 7000 && h <= 7999) return {0, 55.0f - 95.0f * n, 0};
  if ((h >= 5000 && h < 7000) || (h > 7999 && h < 10000)) return {-44, -120.0f - 108.0f * n, 0};
  return {0, 120.0f - 108.0f * n, 0};  // below 5000, and 10000 and above
}

// Rows are rounded up, 80 for each plus 100 of frame: 6 drops give 180, 7 give 260, and an empty
// list leaves the bare 100.
int DropInfoPopup::HeightOf(int drops) { return (drops + kPerRow - 1) / kPerRow * 80 + 100; }

void DropInfoPopup::SetInfo(const StageInfo& stage) {
  std::vector<const std::string*> drops;
  for (const std::string& code : stage.dropInfoList)
    if (!code.empty()) drops.push_back(&code);
  gameObject().transform().SetLocalPosition(PositionOf(stage.nChapterId, stage.nId % 10));
  i_spriteBG->SetHeight(HeightOf(static_cast<int>(drops.size())));
  gameObject().SetActive(true);
  if (drops.size() > i_cells.size())
    log::Info("drops", "stage " + std::to_string(stage.nId) + " lists " + std::to_string(drops.size()) +
                           " drops; the balloon shows " + std::to_string(i_cells.size()));
  // Cell i shows the list's entry i when that entry is a code; empty entries leave theirs
  // hidden, and the shown cells are laid out again six to a row.
  int placed = 0;
  for (std::size_t i = 0; i < i_cells.size(); ++i) {
    const bool shown = i < stage.dropInfoList.size() && !stage.dropInfoList[i].empty();
    // The slot is the cell's parent and carries position and scale, so slots are what gets
    // switched and moved, not the cells themselves.
    GameObject& slot = i_cells[i]->gameObject().transform().parent()->gameObject();
    slot.SetActive(shown);
    if (!shown) continue;
    slot.transform().SetLocalPosition({kCellSpacing * static_cast<float>(placed % kPerRow),
                                       -kCellSpacing * static_cast<float>(placed / kPerRow), 0});
    ++placed;
    i_cells[i]->SetDropInfo(stage.dropInfoList[i], true);
  }
}

void DropInfoPopup::Hide() { gameObject().SetActive(false); }

// Counts by activeInHierarchy, so a hidden balloon reports 0 even when its slots are still
// switched on.
int DropInfoPopup::shownCells() const {
  int n = 0;
  for (const heroes::RewardHeroButton* c : i_cells)
    if (c->gameObject().activeInHierarchy()) ++n;
  return n;
}

}  // namespace modes
