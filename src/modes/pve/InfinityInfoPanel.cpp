/*
 * Runs the infinity tower's lobby panel as a cycle of requests and answers. Each showing asks for
 * the main answer, and SetButton turns it into the floor range, the plays, the cool-down and the
 * start buttons, rebuilding team and floor strip when needed. Quick pass, video reward, countdown
 * end and return from the background all lead back to ShowInfo, which asks again but keeps the
 * edited team. A start goes from OnClickStart through ProcessStart to a success or error answer.
 * The team being edited lives in one vector shared with the editor, apart from the account's
 * array.
 */
#include "modes/pve/InfinityInfoPanel.h"

#include <algorithm>
#include <utility>

#include "battle/hud/results/QuickPassAnswer.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SortingExtension.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/TutorialBackup.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/InfinityLevelButton.h"
#include "modes/pve/QuizPopupUI.h"
#include "net/CWWWConnect.h"
#include "net/commands/InfinityCommands.h"
#include "net/services/CVideoAdsManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kInfinityInfoPanelArea = "infinity";
constexpr int kTutorialStep = 18;
constexpr int kTutorial = 4101;
constexpr float kFloorY = -200.0f;
constexpr int kWideStart = 340;
constexpr int kNarrowStart = 270;

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

UserInfo& Account() { return CUserData::Instance().userInfoData; }

// A null button or one without a sprite is passed over silently; Enable below treats a missing
// Button component the same way.
void SetWidth(GameObject* button, int width) {
  if (auto* s = button ? button->GetComponent<engine::ui::Sprite>() : nullptr) s->SetWidth(width);
}

void Enable(GameObject* button, bool on) {
  if (auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr) b->SetEnabled(on);
}

}  // namespace

// Answers, the video and the quiz popup come back to the panel by these method names, given as
// strings elsewhere in the code. Renaming a method means changing its string here and at each
// place that passes it.
void InfinityInfoPanel::Bind(engine::ClassBinder<InfinityInfoPanel>& b) {
  b.Method("ShowInfo", &InfinityInfoPanel::ShowInfo);
  b.Method("SetButton", &InfinityInfoPanel::SetButton);
  b.Method("OnClickStart", &InfinityInfoPanel::OnClickStart);
  b.Method("ProcessStart", &InfinityInfoPanel::ProcessStart);
  b.Method("SuccessGameStart", &InfinityInfoPanel::SuccessGameStart);
  b.Method("ErrorGameStart", &InfinityInfoPanel::ErrorGameStart);
  b.Method("OnClickQPass", &InfinityInfoPanel::OnClickQPass);
  b.Method("SuccessQuickPass", &InfinityInfoPanel::SuccessQuickPass);
  b.Method("OnClickAd", &InfinityInfoPanel::OnClickAd);
  b.Method("OnCompleteAd", &InfinityInfoPanel::OnCompleteAd);
  b.Method("OnRewardAnswer", &InfinityInfoPanel::OnRewardAnswer);
  b.Method("OnClickBack", &InfinityInfoPanel::OnClickBack);
}

GameObject* InfinityInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::INFINITY_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<InfinityInfoPanel>();
  return panel;
}

// The lambda holds its own share of the vector, so the editor and the panel work on the same five
// ids and the vector lives as long as either needs it. Reloading must therefore assign to the
// vector's contents; putting a new vector in the pointer would leave the editor on the old one.
LadderPolicy InfinityInfoPanel::TeamPolicy(std::shared_ptr<std::vector<int>> team) {
  LadderPolicy p;
  p.name = "infinity";
  p.teamIds = {net::infinity::kTeamId};
  p.slots = 5;
  // The panel's own copy of team 8 (the account's array is rewritten only from each main
  // answer and at the start), edited in place by the editor.
  p.teamArray = [team](int) -> std::vector<int>& { return *team; };
  // One team: the current team is always it, and the player's normal team stays as it is.
  p.currentTeamId = [] { return net::infinity::kTeamId; };
  p.setCurrentTeamId = [](int) {};
  p.editInPlace = true;
  p.costCap = [] { return Account().nCost; };
  p.rentals = true;
  p.leaderRequired = true;
  p.sortSetting = "infinity_sort";
  p.sortOrderSetting = "infinity_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.filterGroups = 7;
  p.cellMethod = "SetButtonInfinityMode";
  p.cardForm = lobby::IHeroCellScreens::ModeForm::INFINITY_;
  p.cellRefresh = "RefreshArenaHeroData";
  p.storage = TeamStorage::SERVER;
  // Saved with the player's normal team as the current one and no team type, only when edited.
  p.saveText = [](const std::string& changed) { return net::infinity::SaveText(Account().nCurrentTeam, changed); };
  p.saveOnlyChanged = true;
  return p;
}

// Returns how far the strip is shifted left; five cells fit the view. Fewer than 6 entries rest at
// 9. Otherwise the chosen floor becomes the leftmost cell, unless it is among the last five, when
// the strip stops at its end. With 20 entries, floor 10 gives 9 * 123 + 9 = 1116, and floors 16 to
// 20 all give 15 * 123 - 9 = 1836.
int InfinityInfoPanel::StripX(int n, int floor) {
  if (n < 6) return 9;
  if (floor > n - 5) return (n - 5) * static_cast<int>(kCellSpacing) - 9;
  return (floor - 1) * static_cast<int>(kCellSpacing) + 9;
}

// --- Building ---

void InfinityInfoPanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  // The stored sort of the hero list, written when missing.
  auto& settings = engine::StoredSettings::Current();
  // These are the keys TeamPolicy names for the editor's sort. Only missing ones are written, so a
  // sort the player chose earlier is kept, and they exist before the editor is made.
  if (!settings.HasKey("infinity_sort")) settings.SetString("infinity_sort", "RARITY");
  if (!settings.HasKey("infinity_sort_order")) settings.SetInt("infinity_sort_order", 0);

  layerui::MakeSprite("Card", self, {0, -30, 0}, 700, 960, "panel_card", Color::FromBytes(0x24, 0x2a, 0x44), 2);
  layerui::MakeLabel("Title", self, {0, 420, 0}, 240, 44, 28, 12)->SetText(Localization::Get("INFINITY_TITLE"));
  layerui::MakeButton("BackButton", self, {-290, 420, 0}, 110, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  layerui::MakeLabel("PointCaption", self, {200, 420, 0}, 150, 30, 18, 12, Color::FromBytes(0xa8, 0xb4, 0xc8))
      ->SetText(Localization::Get("INFINITY_DAILY_POINT"));
  i_labelPoint = layerui::MakeLabel("Point", self, {310, 420, 0}, 70, 30, 20, 12);

  // The team of five on the shared editor, over the floors.
  m_editor = LadderTeamEditor::Make(*self, TeamPolicy(m_nTeamList));
  // Lowered and a little smaller, so the team, its list and the floors fit between the lobby's
  // header and its menu bar.
  m_editor->gameObject().transform().SetLocalPosition({0, -60, 0});
  m_editor->gameObject().transform().SetLocalScale({0.9f, 0.9f, 1.0f});

  // The floors: a clipped strip of cells 123 apart that drags sideways.
  i_objFloorView = GameObject::Create("FloorView", self);
  i_objFloorView->transform().SetLocalPosition({0, kFloorY, 0});
  GameObject* strip = GameObject::Create("FloorStrip", i_objFloorView);
  i_floorPanel = strip->AddComponent<engine::ui::Panel>();
  i_floorPanel->SetClipping(engine::ui::Clipping::SoftClip);
  // Five cells at 123 take 615, so the 620 wide window shows five floors at a time.
  i_floorPanel->SetClipRegion(0, 0, 620, 160);
  i_floorPanel->SetDepth(3);
  auto* scroll = strip->AddComponent<engine::ui::ScrollView>();
  scroll->movement = engine::ui::Movement::Horizontal;
  i_objFloorGrid = GameObject::Create("FloorGrid", strip);

  // The start sets: the normal start with the plays left, the cool-down start beside the
  // video offer, the quick pass of a lower floor.
  i_objStartSet = GameObject::Create("StartSet", self);
  i_objStartSet->transform().SetLocalPosition({0, -360, 0});
  // Two highlights, one for each width of the start button; SetStartButton shows the one that
  // fits, or neither during the cool-down.
  i_objEffectWide = &layerui::MakeSprite("EffectWide", i_objStartSet, {0, 0, 0}, kWideStart + 20, 96, "start_effect",
                                         Color{1, 0.85f, 0.3f, 0.35f}, 10)
                         ->gameObject();
  i_objEffectNarrow = &layerui::MakeSprite("EffectNarrow", i_objStartSet, {-45, 0, 0}, kNarrowStart + 20, 96,
                                           "start_effect", Color{1, 0.85f, 0.3f, 0.35f}, 10)
                           ->gameObject();
  // One button serves both layouts: SetStartButton changes its width and x position instead of
  // switching between two objects.
  i_btnStart = &layerui::MakeButton("StartButton", i_objStartSet, {0, 0, 0}, kWideStart, 80, "", send("OnClickStart"),
                                    &i_labelStart)
                    ->gameObject();
  // Only a display for the countdown: its handler is empty and SetStartButton also disables it.
  i_btnCoolStart = &layerui::MakeButton(
                        "CoolStartButton", i_objStartSet, {-90, 0, 0}, 340, 80, "", [] {}, &i_labelCoolStart)
                        ->gameObject();
  // The cool-down text has two lines, so it shrinks to fit the button.
  i_labelCoolStart->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_btnAd = &layerui::MakeButton("AdButton", i_objStartSet, {190, 0, 0}, 150, 80,
                                 Localization::Get("INFINITY_AD_BUTTON"), send("OnClickAd"))
                 ->gameObject();
  i_objQPass = &layerui::MakeButton("QuickPassButton", i_objStartSet, {205, 0, 0}, 150, 80,
                                    Localization::Get("INFINITY_QUICK_PASS"), send("OnClickQPass"))
                    ->gameObject();
  // A child of the quick pass button, so the count appears and disappears with it.
  i_labelQPass = layerui::MakeLabel("QuickPassCount", i_objQPass, {0, -54, 0}, 140, 26, 18, 22);
#if TESSAR_DEVELOPMENT_BUILD
  // Made only in development builds; elsewhere i_btnAdTest stays null. It hangs on the panel and
  // not on the start set, so ShowStartSets has to switch it separately.
  i_btnAdTest = &layerui::MakeButton("AdTestButton", self, {280, -455, 0}, 120, 44,
                                     Localization::Get("INFINITY_AD_TEST"), [this] { OnClickAdTest(); })
                     ->gameObject();
#endif
  layerui::MakeLabel("PointCaption2", self, {-90, -455, 0}, 220, 30, 18, 12, Color::FromBytes(0xa8, 0xb4, 0xc8))
      ->SetText(Localization::Get("INFINITY_DAILY_POINT"));
  i_labelPoint2 = layerui::MakeLabel("Point2", self, {80, -455, 0}, 110, 30, 20, 12);
  // Plays and cool-down are unknown before the first main answer, so nothing can be pressed until
  // SetButton shows the set.
  ShowStartSets(false);
}

// --- Showing ---

void InfinityInfoPanel::OnActive() {
  // Clearing this flag forces a rebuild on the next answer even if a ShowInfo in between has reset
  // m_bGetTeam to false. The starting flag is cleared too, because a successful start leaves it
  // set.
  m_bSetStageInfo = false;
  m_bStarting = false;
  i_labelPoint->SetText("");
  i_labelPoint2->SetText("");
  ShowStartSets(false);
  BeginEntrance();
  SendMain(true);
}

// A countdown left running would go on ticking for a closed panel and send a reload when it ended.
void InfinityInfoPanel::OnClose() { m_coolCountdown.Stop(*this); }

void InfinityInfoPanel::OnApplicationPause(bool paused) {
  // Only the return matters, and only while the panel is visible.
  if (paused || !gameObject().activeInHierarchy()) return;
  // SuccessGameStart still reads m_nCurFloor, which a reload's answer may change, so nothing is
  // asked while a start is pending.
  if (m_bStarting) {
    engine::log::Info(kInfinityInfoPanelArea, "back from the background: no reload while a start is under way");
    return;
  }
  engine::log::Info(kInfinityInfoPanelArea, "back from the background: the tower is asked again");
  ShowInfo();
}

// True means the editor's hero list was open and this call cancelled it; false means there was
// nothing inside the panel to close.
bool InfinityInfoPanel::CloseInnerPopup() {
  if (m_editor && m_editor->isInvenShown()) {
    m_editor->OnClickCancel();
    return true;
  }
  return false;
}

// The flag belongs to the panel and not to the request: SetButton reads it when an answer arrives,
// so with two requests pending the later call's value counts.
void InfinityInfoPanel::SendMain(bool reloadTeam) {
  m_bGetTeam = reloadTeam;
  CWWWConnect::Instance().Connect(net::infinity::MainText(), &gameObject(), "SetButton", "");
}

void InfinityInfoPanel::ShowInfo() {
  AlertUI::Instance().Show(false);
  SendMain(false);
}

void InfinityInfoPanel::ShowStartSets(bool on) {
  i_objStartSet->SetActive(on);
  if (i_btnAdTest) i_btnAdTest->SetActive(on);
}

// The floor numbers and counts must be stored first, since the buttons, the cells and the strip
// are all drawn from them. An answer that cannot be read changes nothing: the start sets stay as
// they were and a pending team reload stays pending.
void InfinityInfoPanel::SetButton(const std::string& answer) {
  const auto a = net::infinity::ReadMain(answer);
  if (!a) {
    engine::log::Warning(kInfinityInfoPanelArea, "the tower's main answer cannot be read: " + a.error());
    return;
  }
  m_nMaxFloor = CGameManager::Instance().Setting("INFINITY_OPEN");
  m_nRealOpenFloor = a->nInfinityFloors;
  // The game setting caps the floors on offer. With a setting of 120 and 135 floors open to the
  // player, floors 1 to 120 can be chosen, while m_nRealOpenFloor keeps 135 for the quick pass
  // check.
  m_nOpenFloor = std::min(m_nMaxFloor, m_nRealOpenFloor);
  i_labelQPass->SetText(Format("x{0}", a->nQPass));
  // -1 means no floor has been chosen yet, so the answer's last floor is taken. A later reload
  // keeps the player's choice.
  if (m_nCurFloor == -1) m_nCurFloor = a->nLastFloor;
  // A floor outside the open range falls back to the highest open one: with 40 open, both 0 and 57
  // become 40.
  if (m_nCurFloor < 1 || m_nCurFloor > m_nOpenFloor) m_nCurFloor = m_nOpenFloor;
  m_nCoolTime = a->nInfinityTime;
  m_nUseCount = a->nInfinityCount;
  m_nMaxCount = a->nInfinityLimit;
  ShowStartSets(true);
  // The old countdown has to end before SetStartButton, which may start a new one from the fresh
  // cool-down.
  m_coolCountdown.Stop(*this);
  SetStartButton();
  // Comes before BuildTeamAndFloors, which copies the account's array into the edited team. On a
  // plain reload the array is refreshed but the edited copy is left alone.
  for (int s = 0; s < 5; ++s) CUserData::Instance().SetInfinityTeamList(s, CUtils::IsExistHero(a->team[s]));
  const std::string points = Format("{0:n0}", a->nDailyPoint);
  i_labelPoint->SetText(points);
  i_labelPoint2->SetText(points);
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // If another tutorial is showing, the step is not marked as done, so a later main answer can
  // still bring this one up.
  if (!CUtils::IsDoneTutorial(kTutorialStep) && !tutorial.IsShowing()) {
    engine::log::Info(kInfinityInfoPanelArea, "the infinity tower opens for the first time");
    tutorial.ShowTutorial(kTutorial);
    CUserData::Instance().SetTutorialDone(kTutorialStep);
    lobby::SaveTutorialBackup();
  }
  // The first answer after the panel is shown always rebuilds. Later ones keep the edited team and
  // the strip's position and only redraw the active cells.
  if (m_bGetTeam || !m_bSetStageInfo) {
    BuildTeamAndFloors();
    m_bSetStageInfo = true;
  } else {
    for (InfinityLevelButton* c : m_floorCells)
      if (c->gameObject().activeSelf()) c->Refresh();
  }
  m_bGetTeam = false;
}

void InfinityInfoPanel::BuildTeamAndFloors() {
  const auto* stage = CGameManager::Instance().GameData().dicStageData.Find(kStageId);
  // Both a missing entry and an empty pointer give null, and ProcessStart then sends a stamina of
  // 0.
  m_stageInfo = stage && *stage ? stage->get() : nullptr;
  *m_nTeamList = Account().nHeroInfinityTeamList;
  // Exactly five entries are needed because ProcessStart reads slots 0 to 4; missing ones are
  // filled with 0.
  m_nTeamList->resize(5);
  // The editor reads the copy: a later hero of a base hero already in the team leaves it and
  // the team counts as edited, so the cleaned team is saved on leaving.
  m_editor->Open();

  // One entry per open floor, then the locked next floor while the tower goes higher.
  std::vector<int> floors;
  for (int f = 1; f <= m_nOpenFloor; ++f) floors.push_back(f);
  // The locked floor is marked by 0 instead of its number. With 37 floors open and a maximum of
  // 120 the strip has 38 entries; with all 120 open it has 120 and no locked one.
  if (static_cast<int>(floors.size()) < m_nMaxFloor) floors.push_back(0);
  m_nFloorEntries = static_cast<int>(floors.size());
  // Cells are kept and reused: new ones are made only when the strip grows, and spare ones are
  // hidden below. The position depends on the index alone, and starting at -246 centres the first
  // five cells.
  while (m_floorCells.size() < floors.size())
    m_floorCells.push_back(InfinityLevelButton::Make(*i_objFloorGrid,
                                                     {kCellSpacing * static_cast<float>(m_floorCells.size()) - 246.0f,
                                                      0, 0}));
  for (std::size_t i = 0; i < m_floorCells.size(); ++i) {
    if (i < floors.size()) m_floorCells[i]->SetLevel(floors[i], this);
    else m_floorCells[i]->gameObject().SetActive(false);
  }
  m_nStripX = StripX(m_nFloorEntries, m_nCurFloor);
  // A spring still running from an earlier drag would pull the strip away from the position set
  // next.
  if (auto* scroll = i_floorPanel->gameObject().GetComponent<engine::ui::ScrollView>()) scroll->StopSpring();
  // The panel moves left by the same amount as its clip window moves right, so the window stays in
  // place on screen while the cells shift under it. Changing one without the other would move the
  // visible area.
  i_floorPanel->transform().SetLocalPosition({static_cast<float>(-m_nStripX), -15, 0});
  i_floorPanel->SetClipOffset({static_cast<float>(m_nStripX), 0});
}

// Checked against the entry count as well as the vector, since the vector may also hold hidden
// spare cells.
InfinityLevelButton* InfinityInfoPanel::floorCell(int i) const {
  return i >= 0 && i < m_nFloorEntries && i < static_cast<int>(m_floorCells.size()) ? m_floorCells[i] : nullptr;
}

// Shows the plays left, not those used: a limit of 5 with 2 used reads "(3/5)".
std::string InfinityInfoPanel::PlaysText(const std::string& key) const {
  return Format("{0} ({1}/{2})", Localization::Get(key), m_nMaxCount - m_nUseCount, m_nMaxCount);
}

// Picks one of three layouts from the plays, the cool-down and the chosen floor, so it must run
// again whenever one of them changes. Everything but the quick pass button is hidden first; each
// case sets that one itself.
void InfinityInfoPanel::SetStartButton() {
  i_btnStart->SetActive(false);
  i_btnCoolStart->SetActive(false);
  i_btnAd->SetActive(false);
  i_objEffectWide->SetActive(false);
  i_objEffectNarrow->SetActive(false);
  // Having no plays left comes before the cool-down, so in that case neither the countdown nor the
  // video offer appears.
  if (m_nMaxCount - m_nUseCount < 1) {
    i_btnStart->SetActive(true);
    Enable(i_btnStart, false);
    i_labelStart->SetText(PlaysText("GAME_START"));
    SetWidth(i_btnStart, kWideStart);
    i_btnStart->transform().SetLocalPosition({0, 0, 0});
    i_objQPass->SetActive(false);
    i_objEffectWide->SetActive(true);
    return;
  }
  if (m_nCoolTime > 0) {
    i_objQPass->SetActive(false);
    i_btnCoolStart->SetActive(true);
    Enable(i_btnCoolStart, false);
    i_btnAd->SetActive(true);
    StartCountdown();
    return;
  }
  m_nCoolTime = 0;
  i_btnStart->SetActive(true);
  Enable(i_btnStart, true);
  i_labelStart->SetText(PlaysText("GAME_START"));
  // Compared with the uncapped floor count: with 135 open and a cap of 120, even floor 120 counts
  // as lower and offers the quick pass.
  const bool lower = m_nCurFloor != m_nRealOpenFloor;
  // Narrowed to 270 and moved to -45, the button ends at x = 90 and leaves room for the quick pass
  // button, which begins at 130. At full width it would reach 170 and overlap it.
  SetWidth(i_btnStart, lower ? kNarrowStart : kWideStart);
  i_btnStart->transform().SetLocalPosition({lower ? -45.0f : 0.0f, 0, 0});
  i_objQPass->SetActive(lower);
  i_objEffectNarrow->SetActive(lower);
  i_objEffectWide->SetActive(!lower);
}

void InfinityInfoPanel::StartCountdown() {
  // Reads m_nCoolTime at each call, so the member must be updated before the text is set.
  const auto coolText = [this] {
    return Format("{0}\n({1}/{2})",
                  Format(Localization::Get("LATER_SELECTABLE"), CTimerManager::GetShortTimeString(m_nCoolTime)),
                  m_nMaxCount - m_nUseCount, m_nMaxCount);
  };
  i_labelCoolStart->SetText(coolText());
  // Asked again on each tick, so the button becomes usable as soon as a video is ready.
  Enable(i_btnAd, CVideoAdsManager::Instance().IsAdsReady());
  m_coolCountdown.Start(*this, m_nCoolTime, [this, coolText](int t) {
    // The end takes two ticks: the one that brings the time to 0 hides the sets, and the following
    // one stops the countdown and asks for fresh values.
    if (m_nCoolTime < 1) {
      i_labelStart->SetText(PlaysText("GAME_START"));
      m_coolCountdown.Stop(*this);
      ShowInfo();
      return;
    }
    m_nCoolTime = std::max(t, 0);
    i_labelCoolStart->SetText(coolText());
    // At zero the sets hide until the next tick's reload draws them again.
    if (m_nCoolTime < 1) ShowStartSets(false);
    Enable(i_btnAd, CVideoAdsManager::Instance().IsAdsReady());
  });
}

// The floor is stored before the cells refresh, because they read it back through CurFloor. The
// start buttons follow, as the quick pass depends on the chosen floor.
void InfinityInfoPanel::OnClickFloorSelect(int floor) {
  m_nCurFloor = floor;
  for (InfinityLevelButton* c : m_floorCells)
    if (c->gameObject().activeSelf()) c->Refresh();
  SetStartButton();
}

// --- Start ---

void InfinityInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  engine::log::Trace(kInfinityInfoPanelArea, "start pressed on floor " + std::to_string(m_nCurFloor));
  // Team problems are checked first and answered with a toast. The plays, inventory and pending
  // start checks after them are only logged here.
  if (!m_editor->isPossible(1)) return Toast("ERROR_TEAM_EVOLUTION_HERO");
  // A team that costs exactly the cap is allowed: with a cap of 60, 60 passes and 61 is refused.
  if (m_editor->teamCost(1) > Account().nCost) return Toast("ERROR_TEAM_COST");
  if (m_editor->CurrentLeaderId() == 0) return Toast("ERROR_TEAM_LEADER_EMPTY");
  if (m_nCoolTime > 0 || m_nMaxCount - m_nUseCount < 1) {
    engine::log::Info(kInfinityInfoPanelArea, "no start while the cool-down runs or no plays are left");
    return;
  }
  if (!CUtils::CheckInventory(0)) {
    engine::log::Info(kInfinityInfoPanelArea, "no start with a full hero inventory");
    return;
  }
  if (m_bStarting) {
    engine::log::Info(kInfinityInfoPanelArea, "a start is already under way");
    return;
  }
  if (CUtils::IsQuizActive(10, false)) {
    engine::log::Trace(kInfinityInfoPanelArea, "a quiz comes before the start");
    // The quiz popup is given ProcessStart by name to carry on the start, so this press ends here.
    QuizPopupUI::Instance().ShowQuizPopup(&gameObject(), "ProcessStart", 1);
    return;
  }
  ProcessStart();
}

void InfinityInfoPanel::ProcessStart() {
  // Stays empty when the team was not edited, so the start command carries a team only if it
  // changed.
  std::string team;
  if (m_editor->isChanged(1)) {
    team = net::infinity::TeamText(*m_nTeamList);
    // The battle takes its team from the account's array.
    for (int s = 0; s < 5; ++s) CUserData::Instance().SetInfinityTeamList(s, CUtils::IsExistHero((*m_nTeamList)[s]));
  }
  // Set before the request goes out, so a second press or a return from the background already
  // finds the start pending. ErrorGameStart or the next OnActive clears it.
  m_bStarting = true;
  const int stamina = m_stageInfo ? m_stageInfo->nStamina : 0;
  CWWWConnect::Instance().Connect(net::infinity::StartText(stamina, m_nCurFloor, team), &gameObject(),
                                  "SuccessGameStart", "ErrorGameStart");
}

void InfinityInfoPanel::SuccessGameStart(const std::string&) {
  CGameManager& gm = CGameManager::Instance();
  // The chosen floor is stored in the game manager before the battle starts, since
  // InfinityGameStart receives only the stage id.
  gm.SetInfinityLevel(m_nCurFloor);
  engine::log::Trace(kInfinityInfoPanelArea, "the tower starts on floor " + std::to_string(gm.InfinityLevel()));
  gm.InfinityGameStart(kStageId);
}

void InfinityInfoPanel::ErrorGameStart(const std::string& answer) {
  // Cleared first so the player can press start again after a refusal.
  m_bStarting = false;
  CWWWConnect::ToastRefusal(answer);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

// --- Quick pass and the video ---

void InfinityInfoPanel::OnClickQPass() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::infinity::QuickPassText(m_nCurFloor), &gameObject(), "SuccessQuickPass", "");
}

void InfinityInfoPanel::SuccessQuickPass(const std::string& answer) {
  engine::log::Trace(kInfinityInfoPanelArea, "quick pass of floor " + std::to_string(m_nCurFloor));
  // The result is shown from this answer, while the new quick pass count comes with the reload
  // that follows.
  LobbyHooks::Current().neighbours.QuickResults().ShowInfinityResult(QuickPassAnswer::Parse(answer));
  ShowInfo();
}

void InfinityInfoPanel::OnClickAd() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Readiness is asked again at the press, because the button's state dates from the last
  // countdown tick.
  if (CVideoAdsManager::Instance().IsAdsReady()) CVideoAdsManager::Instance().ShowAd(&gameObject(), "OnCompleteAd");
  else Toast("AD_NOT_READY_INFO");
}

// Only asks for the reward. The panel does not shorten the cool-down itself; the new value arrives
// with the reload in OnRewardAnswer.
void InfinityInfoPanel::OnCompleteAd() {
  CWWWConnect::Instance().Connect(net::infinity::VideoRewardText(), &gameObject(), "OnRewardAnswer", "");
}

// Goes straight to the reward request without playing a video; in other builds the body is empty.
void InfinityInfoPanel::OnClickAdTest() {
#if TESSAR_DEVELOPMENT_BUILD
  OnCompleteAd();
#endif
}

// The answer's content is not read, since the main request brings the updated cool-down and plays.
void InfinityInfoPanel::OnRewardAnswer(const std::string&) { ShowInfo(); }

void InfinityInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ClosePanel();
}

// --- Views ---

bool InfinityInfoPanel::startShown() const { return i_objStartSet->activeSelf() && i_btnStart->activeSelf(); }
// Tells only whether the button accepts presses; it may be enabled while hidden, so visibility
// needs startShown.
bool InfinityInfoPanel::startEnabled() const {
  auto* b = i_btnStart->GetComponent<engine::ui::Button>();
  return b && b->isEnabled();
}
int InfinityInfoPanel::startWidth() const {
  auto* s = i_btnStart->GetComponent<engine::ui::Sprite>();
  return s ? s->width() : 0;
}
// Both flags are needed because the set can be hidden while its buttons keep their own active
// state. A hidden panel is not taken into account.
bool InfinityInfoPanel::quickPassShown() const { return i_objStartSet->activeSelf() && i_objQPass->activeSelf(); }
bool InfinityInfoPanel::adShown() const { return i_objStartSet->activeSelf() && i_btnAd->activeSelf(); }
bool InfinityInfoPanel::coolStartShown() const { return i_objStartSet->activeSelf() && i_btnCoolStart->activeSelf(); }

}  // namespace modes
