/*
 * Runs the squad selection as an exchange between two copies of the squad: the ten ids that the
 * editor changes in place, and the hero records of the run. Show and Refresh copy the run's ids to
 * the editor and redraw it; the draw of the last slot calls TakeEditedSquad, which carries the ids
 * back into the run. The ids must be loaded from the run before a redraw, or stale ids would
 * overwrite its squad. Build comes before showing or refreshing, because both use the objects it
 * makes.
 */
#include "modes/pve/maze/MazeSquadView.h"

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/maze/MazeHeroList.h"
#include "modes/pve/maze/MazeInfoPanel.h"
#include "modes/pve/maze/MazeRun.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr const char* kMazeSquadViewArea = "maze";
constexpr int kSquad = MazeRun::kSquad;
}  // namespace

LadderPolicy MazeSquadView::Policy(std::function<std::vector<int>&()> squadIds, std::function<void()> drawn) {
  LadderPolicy p;
  p.name = "maze squad";
  p.teamIds = {0};  // the squad has no team id; the squad command sends it
  p.slots = kSquad;
  // Hands out the view's own vector by reference, so an edit in the editor lands directly in the
  // squad ids.
  p.teamArray = [squadIds](int) -> std::vector<int>& { return squadIds(); };
  p.currentTeamId = [] { return 0; };
  p.setCurrentTeamId = [](int) {};
  p.editInPlace = true;
  p.costLimited = false;
  p.joinCostCheck = false;
  p.rentals = false;
  // A hero stands in the squad once; heroes of one base hero may both be picked.
  p.cleanDuplicates = false;
  UseMazeHeroList(p);
  p.cellRefresh = "RefreshMazeSelectHeroData";
  p.squadList = true;
  p.dimWhileChoosing = false;
  p.saveText = [](const std::string&) { return std::string(); };
  p.saveOnlyChanged = true;
  p.saveOnDisable = false;
  p.slotColumns = 5;
  p.slotColumnStep = 124;
  // The callback waits for slot 9, so it runs once per pass over the slots and not ten times. This
  // relies on the editor drawing the last slot at the end of the pass.
  p.slotDrawn = [drawn](int slot, LadderSlotButton&, const HeroInfo&) {
    if (slot == kSquad - 1 && drawn) drawn();
  };
  return p;
}

void MazeSquadView::Build(GameObject& panel) {
  auto send = layerui::MessageSender(panel);
  // The ids get their full length before the editor exists, since it and the loops here index all
  // ten slots.
  m_squadIds.assign(kSquad, 0);
  m_root = GameObject::Create("HeroListInfo", &panel);
  m_count = layerui::MakeLabel("SelectCount", m_root, {0, kCountY, 0}, 400, 32, 22, 12);
  layerui::MakeLabel("ListCaption", m_root, {0, kCaptionY, 0}, 600, 30, 20, 12, Color::FromBytes(0xa8, 0xb4, 0xc8))
      ->SetText(Localization::Get("MAZE_SELECT_HERO_DESC"));
  // The view lives as long as its panel: the editor's calls reach it only while the panel does.
  engine::Ref<MazeInfoPanel> owner(&m_owner);
  m_editor = LadderTeamEditor::Make(*m_root, Policy(
                                                 [owner, this]() -> std::vector<int>& {
                                                   // Stands in once the panel is gone: a reference must
                                                   // still be returned, and it is zeroed on each call
                                                   // so no earlier write stays in it.
                                                   static std::vector<int> none;
                                                   if (!owner.Get()) {
                                                     none.assign(kSquad, 0);
                                                     return none;
                                                   }
                                                   return m_squadIds;
                                                 },
                                                 [owner, this] {
                                                   if (owner.Get()) TakeEditedSquad();
                                                 }));
  engine::Transform& t = m_editor->gameObject().transform();
  t.SetLocalPosition({0, kEditorY, 0});
  t.SetLocalScale({MazeInfoPanel::kEditorScale, MazeInfoPanel::kEditorScale, 1});
  // One list opened by the slots, and no leader in a squad.
  for (const char* name : {"TeamSelect", "LeaderSkill"})
    if (engine::Transform* o = t.Find(name)) o->gameObject().SetActive(false);
  layerui::MakeButton("MakeTeamButton", m_root, {0, -330, 0}, 300, 76, Localization::Get("MAZE_MAKE_TEAM"),
                      send("OnClickMakeTeam"));
}

bool MazeSquadView::shown() const { return m_root->activeSelf(); }

void MazeSquadView::Show() {
  m_root->SetActive(true);
  m_run.selectMode = true;
  for (int i = 0; i < kSquad; ++i) m_squadIds[i] = m_run.squad[i].nId;
  m_editor->Open();
  Refresh();
}

void MazeSquadView::Refresh() {
  // The editor's slots take the squad's ids; its redraw then reads the squad back (the same
  // records) and writes the count.
  for (int i = 0; i < kSquad; ++i) m_squadIds[i] = m_run.squad[i].nId;
  m_editor->SetTeamInfo();
}

// Compares slot by slot. With run ids 5, 0 and editor ids 5, 7, slot 0 keeps its record and life,
// while slot 1 takes hero 7's record and marks the team as changed.
void MazeSquadView::TakeEditedSquad() {
  int filled = 0;
  for (int i = 0; i < kSquad; ++i) {
    const int id = m_squadIds[i];
    HeroInfo& h = m_run.squad[i];
    if (h.nId != id) {
      m_run.changeTeam = true;
      const MyHeroInfo* owned = id != 0 ? CUserData::Instance().userInfoData.heroList.Find(id) : nullptr;
      if (owned) {
        h = m_run.SquadRecordOf(*owned);
        // The record was copied into the slot, so full life is set on the squad's copy and the
        // kept record stays as it was.
        h.fLifeRemind = 1.0f;
      } else {
        if (id != 0) engine::log::Info(kMazeSquadViewArea, Format("squad slot {0} holds no owned hero {1}", i, id));
        h = HeroInfo{};
        h.nId = 0;
        // The editor's id is cleared too, so both copies agree on an empty slot at the next
        // redraw.
        m_squadIds[i] = 0;
      }
    }
    filled += h.nId != 0 ? 1 : 0;
  }
  m_count->SetText(Format(Localization::Get("MAZE_HERO_SELECT_COUNT_INFO"), filled, kSquad));
}

// Returns true only when the full squad goes out at once. With 1 to 9 heroes it returns false, and
// the popup calls the panel's ProcessSetTeam by name later.
bool MazeSquadView::CheckSelectHeroCount() {
  int count = 0;
  for (const HeroInfo& h : m_run.squad) count += h.nId != 0 ? 1 : 0;
  if (count == 0) {
    ToastUI::Instance().Show(Localization::Get("MAZE_SELECT_NO_ONE"));
    return false;
  }
  if (count == kSquad) {
    m_owner.ProcessSetTeam();
    return true;
  }
  ErrorPopupUI::Instance().Show("", Format(Localization::Get("MAZE_HERO_SELECT_COUNT_WARNING"), count), 2,
                                &m_owner.gameObject(), "ProcessSetTeam");
  return false;
}

}  // namespace modes
