/*
 * Runs the world map: region pages side by side, a choice of three difficulty levels and the doors
 * to the other modes. The level is held in the game manager and read through Level(), while the
 * panel remembers one page per level behind CurrentPage(). SetMode reads the player's progress on
 * the level, BuildRegions turns it into full, partly open, locked and hidden pages, and
 * CenterOnRegion moves the view and refreshes title, dots and arrows; they must run in that order,
 * as OnActive does. After a first clear that ends a chapter, the popup's OK button leads back in
 * by name to draw the new path or check for further popups.
 */
#include "stage/map/DungeonPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/UserInfo.h"
#include "data/rules/CUtils.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CenterOnChild.h"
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
#include "lobby/main/MainMenuBase.h"
#include "net/services/CSDKManager.h"
#include "stage/StageRoad.h"
#include "stage/lists/AutoTicketCount.h"
#include "stage/map/WorldRegion.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Equals the width of the clipped view, so exactly one page fills it when centred.
constexpr float kPageWidth = 700.0f;
constexpr int kMaxPages = 10;
constexpr int kLevelPopupDepth = 4;  // above the region view (3)
constexpr const char* kSelected = "00_button_gold_brown_s";
constexpr const char* kPlain = "00_button_silver_gray_s";

void Toast(const char* key) { ToastUI::Instance().Show(Localization::Get(key)); }
// Any level other than HARD and HELL gives "NORMAL"; SetStageLevel returns early for SUPER_HELL,
// so that level never gets this caption.
const char* LevelKey(StageLevel l) {
  return l == StageLevel::HARD ? "HARD" : l == StageLevel::HELL ? "HELL" : "NORMAL";
}
// Returns a reference into the game manager: assigning to it changes the level for everyone who
// reads it there, and the choice does not depend on this panel's life.
StageLevel& Level() { return CGameManager::Instance().m_nLastStageLevel; }
}  // namespace

// These names are used as plain text elsewhere: ShowClearPopup hands "ShowOpenPath" or
// "ShowPopupCheck" to the popup, OnClickQuest passes "ShowQuestButtons", and StartRoutine looks up
// "CheckPopupLater". A renamed entry must be changed in those places too.
void DungeonPanel::Bind(ClassBinder<DungeonPanel>& b) {
  b.Method("GoHardMode", &DungeonPanel::GoHardMode);
  b.Method("GoHellMode", &DungeonPanel::GoHellMode);
  b.Method("OnClickChapterButton", &DungeonPanel::OnClickChapterButton);
  b.Method("OnClickHardButton", &DungeonPanel::OnClickHard);
  b.Method("SetStageLevel", &DungeonPanel::SetStageLevel);
  b.Method("ShowQuestButtons", &DungeonPanel::ShowQuestButtons);
  b.Method("ShowOpenPath", &DungeonPanel::ShowOpenPath);
  b.Method("ShowPopupCheck", &DungeonPanel::ShowPopupCheck);
  b.Routine("CheckPopupLater", &DungeonPanel::CheckPopupLater);
}

// Builds the widgets once and then fills them from the game manager's progress, so the number of
// pages and dots is fixed by the open regions at this moment. Later calls only show, hide and
// refill them.
GameObject* DungeonPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::DUNGEON), &parent);
  AddSlideTweens(*panel);
  auto* p = panel->AddComponent<DungeonPanel>();
  Ref<DungeonPanel> self(p);
  // Turns a member function into a click handler that looks the panel up when it runs, so a late
  // click on a panel that is gone does nothing.
  auto call = [self](void (DungeonPanel::*fn)()) {
    return [self, fn] {
      if (DungeonPanel* d = self.Get()) (d->*fn)();
    };
  };
  layerui::MakeSprite("BG", panel, {0, -40, 0}, 710, 960, "world_bg", Color::FromBytes(0x1c, 0x26, 0x22), 2);
  layerui::MakeButton("Back", panel, {-290, 390, 0}, 100, 50, "<", call(&DungeonPanel::OnBackKey), nullptr, 14);
  p->i_labelRegion = layerui::MakeLabel("RegionTitle", panel, {0, 390, 0}, 380, 50, 32, 14);
  Label* choiceCaption = nullptr;
  Button* choice = layerui::MakeButton("LevelChoice", panel, {250, 390, 0}, 170, 50, "",
                                       call(&DungeonPanel::OnClickLevelChoice), &choiceCaption, 14);
  p->i_labelStageLevel = choiceCaption;
  p->i_spriteLevelChoice = choice->gameObject().GetComponent<Sprite>();
  p->i_objLevelPopup = GameObject::Create("LevelPopup", panel);
  p->i_objLevelPopup->transform().SetLocalPosition({250, 250, 0});
  // The popup reaches down over the region view, a panel of its own: it is drawn and touched
  // above the view's chapter nodes.
  p->i_objLevelPopup->AddComponent<engine::ui::Panel>()->SetDepth(kLevelPopupDepth);
  layerui::MakeSprite("Frame", p->i_objLevelPopup, {0, 0, 0}, 190, 240, "popup_bg", Color::FromBytes(0x20, 0x20, 0x28),
                      60);
  // The order must match the numeric values of StageLevel, because SetMode finds the chosen button
  // by comparing its index with the level. The clicks array has to follow the same order.
  const char* keys[3] = {"NORMAL", "HARD", "HELL"};
  void (DungeonPanel::*clicks[3])() = {&DungeonPanel::OnClickNormal, &DungeonPanel::OnClickHard,
                                       &DungeonPanel::OnClickHell};
  for (int i = 0; i < 3; ++i) {
    Button* b = layerui::MakeButton(keys[i], p->i_objLevelPopup, {0, 70.0f - 60.0f * static_cast<float>(i), 0}, 160, 50,
                                    Localization::Get(keys[i]), call(clicks[i]), nullptr, 62);
    p->i_spriteLevel[i] = b->gameObject().GetComponent<Sprite>();
  }
  layerui::MakeButton("Close", p->i_objLevelPopup, {0, -105, 0}, 160, 36, "X",
                      call(&DungeonPanel::OnClickLevelChoiceClose), nullptr, 62);
  p->i_objLevelPopup->SetActive(false);

  // The region pages in a horizontal view that centres one page.
  GameObject* view = GameObject::Create("RegionScroll", panel);
  view->transform().SetLocalPosition({0, 0, 0});
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 700, 620);
  clip->SetDepth(3);
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->movement = Movement::Horizontal;
  scroll->restrictWithinPanel = false;
  // BuildRegions hides the pages the player cannot reach yet, so hidden children are left out of
  // the count here.
  scroll->countHiddenChildren = false;
  GameObject* pages = GameObject::Create("Regions", view);
  p->i_center = pages->AddComponent<CenterOnChild>();
  p->i_center->springStrength = 8.0f;
  // Called when a page has come to rest in the centre, also after a swipe. The page's object name
  // is read as its region number, so pages must be named with the bare number. Only the display is
  // refreshed here; centring again would start the move anew.
  p->i_center->onCenter = [self](GameObject* page) {
    DungeonPanel* d = self.Get();
    if (!d || !page) return;
    d->CurrentPage() = CUtils::ParseInt(page->name());
    d->RefreshRegionDisplay();
  };
  // At least one page is built even with no open region, and at most kMaxPages: 0 gives 1 and 12
  // gives 10. Page r stands at 700 * (r - 1), so region 3 is at 1400.
  const int pageCount = std::clamp(CGameManager::Instance().GetMaxRegion(), 1, kMaxPages);
  for (int r = 1; r <= pageCount; ++r)
    p->m_regions.push_back(WorldRegion::Make(*pages, r, kPageWidth * static_cast<float>(r - 1)));

  p->i_objLeftArrow = &layerui::MakeButton("Left", panel, {-325, 0, 0}, 50, 100, "<", call(&DungeonPanel::OnClickLeft),
                                           nullptr, 30)
                           ->gameObject();
  p->i_objRightArrow = &layerui::MakeButton("Right", panel, {325, 0, 0}, 50, 100, ">",
                                            call(&DungeonPanel::OnClickRight), nullptr, 30)
                            ->gameObject();
  GameObject* marks = GameObject::Create("Indicators", panel);
  marks->transform().SetLocalPosition({0, 335, 0});
  // The dots all start at the same place; RefreshRegionDisplay spreads them once the number of
  // visible pages is known.
  for (int r = 0; r < pageCount; ++r)
    p->i_spriteIndicators.push_back(layerui::MakeSprite("Indicator", marks, {0, 0, 0}, 16, 16, "00_indi_point_a",
                                                        Color::White(), 15));

  // The mode doors along the bottom, the quest button and the auto tickets.
  struct DoorButton {
    Door door;
    const char* caption;
  };
  static constexpr DoorButton kDoors[] = {
      {Door::STORY, "MODE_STORY"},        {Door::PVP, "MODE_PVP"},     {Door::SPECIAL, "MODE_SPECIAL"},
      {Door::INFINITY_, "MODE_INFINITY"}, {Door::ARENA, "MODE_ARENA"}, {Door::GUILD_WAR, "MODE_GUILD_WAR"},
      {Door::MAZE, "MODE_MAZE"},          {Door::LOST, "MODE_LOST"},   {Door::AWAR, "MODE_AWAR"}};
  // Nine doors in two rows under the map, five above and four below, each wide enough that
  // its caption keeps a margin inside the button at its full size.
  constexpr int kDoorWidth = 128, kDoorHeight = 56, kTopRow = 5;
  constexpr float kDoorStep = 136.0f;
  // Each row is centred on its own: the five upper doors stand at -272, -136, 0, 136 and 272, the
  // four lower ones at -204, -68, 68 and 204. With a step of 136 and a width of 128, a gap of 8
  // remains.
  for (std::size_t i = 0; i < std::size(kDoors); ++i) {
    const Door door = kDoors[i].door;
    const bool top = i < kTopRow;
    const int inRow = top ? kTopRow : static_cast<int>(std::size(kDoors)) - kTopRow;
    const int column = top ? static_cast<int>(i) : static_cast<int>(i) - kTopRow;
    const float x = kDoorStep * (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f);
    Label* caption = nullptr;
    layerui::MakeButton(
        kDoors[i].caption, panel, {x, top ? -405.0f : -468.0f, 0}, kDoorWidth, kDoorHeight,
        Localization::Get(kDoors[i].caption),
        [self, door] {
          if (DungeonPanel* d = self.Get()) d->OnClickDoor(door);
        },
        &caption, 14);
    caption->SetFontSize(24);
  }
  p->i_objQuest = &layerui::MakeButton("Quest", panel, {-250, 335, 0}, 120, 40, Localization::Get("QUEST"),
                                       call(&DungeonPanel::OnClickQuest), nullptr, 14)
                       ->gameObject();
  p->i_objQuestNew = &layerui::MakeSprite("New", p->i_objQuest, {44, 22, 0}, 22, 22, "new_mark",
                                          Color::FromBytes(0xff, 0x40, 0x40), 16)
                          ->gameObject();
  p->i_labelAutoTicket = stage::MakeAutoTicketCount(panel, {250, 335, 0}, 14);
  layerui::MakeButton("Advertisement", panel, {250, -345, 0}, 120, 40, Localization::Get("MAP_ADVERTISEMENT"),
                      call(&DungeonPanel::OnClickAdvertisement), nullptr, 14);

  // Creation: the bonus marks, the mode, the pages of the current regions.
  stage::ApplyStageBonusEvents();
  CGameManager& gm = CGameManager::Instance();
  p->m_nOpenRegion = gm.GetMaxRegion();
  p->m_nCurrentNormalRegion = gm.CurrentNormalRegion();
  p->m_nCurrentHardRegion = gm.CurrentHardRegion();
  p->m_nCurrentHellRegion = gm.CurrentHellRegion();
  p->SetMode();
  // The map opens at the region of the last stage played rather than at the furthest one, but only
  // for that stage's own level. A hard stage 103045 gives 103, less 100, so page 3 of HARD; the
  // pages of the other levels keep the player's progress.
  if (gm.m_nLastStageId != 0)
    if (const StageInfo* last = stage::FindStage(gm.m_nLastStageId)) {
      const int k = last->nId / 1000;
      if (last->nStageLevel == StageLevel::NORMAL) p->m_nCurrentNormalRegion = k;
      if (last->nStageLevel == StageLevel::HARD) p->m_nCurrentHardRegion = k - 100;
      if (last->nStageLevel == StageLevel::HELL) p->m_nCurrentHellRegion = k - 200;
    }
  // Needs the region and chapter that SetMode has read above.
  p->BuildRegions(false, false);
  p->m_created = true;
  return panel;
}

// Returns a reference, so callers can also set the page. It always means the page of the present
// level, so Level() must be switched before this is written.
int& DungeonPanel::CurrentPage() {
  switch (Level()) {
    case StageLevel::NORMAL: return m_nCurrentNormalRegion;
    case StageLevel::HARD: return m_nCurrentHardRegion;
    case StageLevel::HELL: return m_nCurrentHellRegion;
    default: return m_nSuperHellRegion;
  }
}

// Reads the player's furthest region, chapter and stage on the present level. The level offset is
// taken off the chapter, so hard chapter 10304 becomes 304 and the rest of the panel can treat all
// levels alike. SUPER_HELL has no branch and keeps the values read before. The level popup is
// closed as well, since the choice has been made.
void DungeonPanel::SetMode() {
  const CGameManager& gm = CGameManager::Instance();
  const StageLevel level = Level();
  if (level == StageLevel::NORMAL) {
    m_nMyRegion = gm.CurrentNormalRegion();
    m_nMyChapter = gm.CurrentNormalChapter();
    m_nMyStage = gm.CurrentNormalStageId();
  } else if (level == StageLevel::HARD) {
    m_nMyRegion = gm.CurrentHardRegion();
    m_nMyChapter = gm.CurrentHardChapter() - 10000;
    m_nMyStage = gm.CurrentHardStageId();
  } else if (level == StageLevel::HELL) {
    m_nMyRegion = gm.CurrentHellRegion();
    m_nMyChapter = gm.CurrentHellChapter() - 20000;
    m_nMyStage = gm.CurrentHellStageId();
  }
  for (int i = 0; i < 3; ++i)
    if (i_spriteLevel[i]) i_spriteLevel[i]->SetSpriteName(static_cast<int>(level) == i ? kSelected : kPlain);
  i_objLevelPopup->SetActive(false);
  if (i_spriteLevelChoice) i_spriteLevelChoice->SetSpriteName(kSelected);
  SetStageLevel();
}

// SUPER_HELL leaves the caption as it was.
void DungeonPanel::SetStageLevel() {
  if (Level() == StageLevel::SUPER_HELL) return;
  i_labelStageLevel->SetText(Format("▼ {0}", Localization::Get(LevelKey(Level()))));
}

// Prepares the map for a given region without drawing it. The level is set first because
// CurrentPage() depends on it; 0 is NORMAL, 1 is HARD and every other value HELL. The region is
// stored as given and brought into range later by GetCurrentRegion.
void DungeonPanel::SetRegionInfoByStage(int region, int level) {
  Level() = level == 0 ? StageLevel::NORMAL : level == 1 ? StageLevel::HARD : StageLevel::HELL;
  SetMode();
  CurrentPage() = region;
}

// Decides what each page shows. A player in region 3 with six regions open sees four pages: 1 and
// 2 with all ten chapters, 3 as far as the player has come, and 4 locked as a preview; the others
// are hidden. isChapterOpening holds back the newest chapter while the clear popup is up, and
// isPath passes the request for the path to the player's own region.
void DungeonPanel::BuildRegions(bool isChapterOpening, bool isPath) {
  // The inner max keeps the upper bound at 1 or more, as std::clamp needs a lower bound that is
  // not above the upper one.
  m_nMaxRegion = std::clamp(m_nMyRegion + 1, 1, std::max(1, m_nOpenRegion));
  for (int i = 0; i < static_cast<int>(m_regions.size()); ++i) {
    WorldRegion* page = m_regions[i];
    const int region = i + 1;
    if (i >= m_nMaxRegion) {
      page->gameObject().SetActive(false);
      continue;
    }
    page->gameObject().SetActive(true);
    // Index i is region i + 1, so this is the region after the player's own.
    if (i == m_nMyRegion || (isPath && i >= m_nOpenRegion)) {
      page->SetRegion(region, false, 0, false);
    } else if (region == m_nMyRegion) {
      // A chapter number is the region times 100 plus the place in it: 304 opens four chapters of
      // region 3. If the chapter belongs to another region, the page shows all ten.
      int open = m_nMyChapter / 100 != region ? 10 : m_nMyChapter % 10;
      // While the clear popup is open, chapter 304 is held back and three chapters show;
      // ShowOpenPath then draws the fourth with its path.
      if (isChapterOpening && !isPath && m_nMyChapter / 100 == region) open -= 1;
      page->SetRegion(region, true, open, isPath);
    } else {
      page->SetRegion(region, true, 10, false);
    }
  }
}

// Brings the whole map up to date. BuildRegions has to come before the centring, since it sets
// m_nMaxRegion, on which the arrows and dots depend.
void DungeonPanel::OnActive() {
  stage::ApplyStageBonusEvents();
  i_labelAutoTicket->SetText(std::to_string(CUtils::GetItemCount(24)));
  SetMode();
  CGameManager& gm = CGameManager::Instance();
  bool opening = false;
  const int k = gm.m_nFirstClearStageId;
  // A following stage id means the cleared stage was not the last of its chapter: after 3044,
  // stage 3045 still exists, so there is nothing to celebrate and the mark is dropped. With no
  // following stage the clear popup comes first, and the map is built with the new chapter held
  // back.
  if (k == 0 || stage::FindStage(k + 1)) {
    gm.m_nFirstClearStageId = 0;
    StartRoutine("CheckPopupLater");
  } else {
    ShowClearPopup();
    opening = true;
  }
  BuildRegions(opening, false);
  engine::log::Trace("stage",
                     "map of " + std::to_string(m_nMaxRegion) + " regions at chapter " + std::to_string(m_nMyChapter));
  ShowQuestButtons();
  CLobbyUIManager* m = uiManager();
  // The entrance is played when the manager reports a panel switch, or when there is no manager to
  // ask.
  if (!m || m->IsPanelSwitch()) BeginEntrance();
  CenterOnRegion(GetCurrentRegion(), true);
  i_objLevelPopup->SetActive(false);
}

// Centres once more after the slide-in, this time without the instant jump that OnActive uses.
void DungeonPanel::OnEntranceFinished() { CenterOnRegion(GetCurrentRegion()); }

// Lighter than OnActive: tickets, position and quest mark are renewed, but the progress is not
// read again and the pages are not rebuilt.
void DungeonPanel::OnRefresh() {
  stage::ApplyStageBonusEvents();
  i_labelAutoTicket->SetText(std::to_string(CUtils::GetItemCount(24)));
  CenterOnRegion(GetCurrentRegion(), true);
  ShowQuestButtons();
}

// The manager is looked up after the half second, not before, so the check uses whatever is there
// when the wait ends.
Routine DungeonPanel::CheckPopupLater() {
  co_await WaitSeconds(0.5f);
  if (CLobbyUIManager* m = uiManager()) m->CheckPopup();
}

void DungeonPanel::ShowClearPopup() {
  CGameManager& gm = CGameManager::Instance();
  const int k = gm.m_nFirstClearStageId;
  // Cleared before the popup is shown, so the same clear is not announced again the next time the
  // map opens.
  gm.m_nFirstClearStageId = 0;
  if (k == 0) {
    StartRoutine("CheckPopupLater");
    return;
  }
  std::string text;
  std::string ok = "ShowOpenPath";
  // Looks for the first stage of the next chapter: 3045 becomes 3040 + 11 = 3051. If it exists
  // only a chapter was finished, and its name is found under 304; otherwise the whole region is
  // done.
  if (stage::FindStage(k / 10 * 10 + 11)) {
    text = Format(Localization::Get("CHAPTER_CLEAR_POPUP"), Localization::Get(Format("CHAPTER_NAME_{0}", k / 10)));
  } else {
    const int e = k / 1000;
    const StageInfo* s = stage::FindStage(k);
    // A stage that is not in the table is treated as NORMAL.
    const StageLevel level = s ? s->nStageLevel : StageLevel::NORMAL;
    const char* key = level == StageLevel::HELL   ? "REGION_HELL_CLEAR_POPUP"
                      : level == StageLevel::HARD ? "REGION_HARD_CLEAR_POPUP"
                                                  : "REGION_CLEAR_POPUP";
    text = Format(Localization::Get(key), Localization::Get(Format("REGION_{0}", e)));
    // Takes the level offset off the region, so 206 on HELL is 6. If that was the last open region
    // there is no next path to draw, and the OK button goes straight on to the popup check.
    const int finished = level == StageLevel::HELL ? e - 200 : level == StageLevel::HARD ? e - 100 : e;
    if (finished >= m_nOpenRegion) ok = "ShowPopupCheck";
  }
  PopupUI::Instance().Show("", text, 1, &gameObject(), ok);
}

// Runs on the OK of the clear popup. The pages are built again without holding the newest chapter
// back, and the player's region is told to show the path.
void DungeonPanel::ShowOpenPath() {
  CGameManager& gm = CGameManager::Instance();
  gm.m_nShowLastStage = 0;
  gm.m_nTargetStage = 0;
  BuildRegions(false, true);
}

// A method the popup can call by name, which then starts the routine.
void DungeonPanel::ShowPopupCheck() { StartRoutine("CheckPopupLater"); }

// More than a getter: it also brings the stored page of the level into the range of open regions,
// and it starts the hard-mode tutorial. That one is marked done and saved as soon as it is shown,
// so it is not started again, and it waits while another tutorial is showing.
int DungeonPanel::GetCurrentRegion() {
  if (Level() == StageLevel::SUPER_HELL) return 1;
  int& page = CurrentPage();
  page = std::clamp(page, 1, std::max(1, m_nOpenRegion));
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  if (Level() == StageLevel::HARD && !CUtils::IsDoneTutorial(30) && !tutorial.IsShowing()) {
    tutorial.ShowTutorial(4801);
    CUserData::Instance().SetTutorialDone(30);
    lobby::SaveTutorialBackup();
  }
  return page;
}

// Limits the region to the pages that were built, which can be fewer than the open regions because
// of kMaxPages. The page is stored and the display refreshed here at once, so title and arrows do
// not wait for the view to settle.
void DungeonPanel::CenterOnRegion(int region, bool instant) {
  if (m_regions.empty()) return;
  const int index = std::clamp(region - 1, 0, static_cast<int>(m_regions.size()) - 1);
  CurrentPage() = index + 1;
  if (i_center) i_center->CenterOn(&m_regions[index]->gameObject(), instant);
  RefreshRegionDisplay();
}

void DungeonPanel::RefreshRegionDisplay() {
  const int current = Level() == StageLevel::SUPER_HELL ? 1 : CurrentPage();
  for (int i = 0; i < static_cast<int>(i_spriteIndicators.size()); ++i) {
    Sprite* s = i_spriteIndicators[i];
    s->gameObject().SetActive(i < m_nMaxRegion);
    s->SetSpriteName(i + 1 == current ? "00_indi_point_b" : "00_indi_point_a");
    s->SetColor(i + 1 == current ? Color::FromBytes(0xff, 0xe0, 0x60) : Color{0.6f, 0.6f, 0.6f, 1});
    // The visible dots are centred as a group, 24 apart: four pages give -36, -12, 12 and 36.
    s->gameObject().transform().SetLocalPosition({24.0f * (static_cast<float>(i) - (m_nMaxRegion - 1) / 2.0f), 0, 0});
  }
  i_objLeftArrow->SetActive(current > 1);
  i_objRightArrow->SetActive(current < m_nMaxRegion);
  // Region names of the higher levels are stored with the level offset, so region 3 on HARD is
  // read from "REGION_103".
  const int shown = Level() == StageLevel::HARD ? 100 + current : Level() == StageLevel::HELL ? 200 + current : current;
  i_labelRegion->SetText(Localization::Get(Format("REGION_{0}", shown)));
}

void DungeonPanel::OnClickLeft() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int current = GetCurrentRegion();
  if (current <= 1) return;
  i_objLeftArrow->SetActive(false);
  CenterOnRegion(current - 1);
}

// The last page is m_nMaxRegion, so the player can also turn to the locked preview after the own
// region.
void DungeonPanel::OnClickRight() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int current = GetCurrentRegion();
  if (current >= m_nMaxRegion) return;
  i_objRightArrow->SetActive(false);
  CenterOnRegion(current + 1);
}

// Draws the map again for another level through OnActive. The manager is given the panel-switch
// flag first, because OnActive asks for it when deciding on the entrance.
void DungeonPanel::SwitchLevel(StageLevel level) {
  Level() = level;
  SetMode();
  if (CLobbyUIManager* m = uiManager()) m->IsPanelSwitch(true);
  OnActive();
}

void DungeonPanel::OnClickNormal() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SwitchLevel(StageLevel::NORMAL);
}

void DungeonPanel::OnClickHard() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // HARD needs progress past the first normal region.
  if (CGameManager::Instance().CurrentNormalRegion() == 1) {
    Toast("NO_HARD_MODE");
    return;
  }
  SwitchLevel(StageLevel::HARD);
}

void DungeonPanel::OnClickHell() {
  const auto& settings = CGameManager::Instance().GameData().dicZLSetting;
  // A missing setting counts the same as 0, closed. After that the player must have come to hard
  // region 6 or further.
  const int* open = settings.Find("HELL_OPEN");
  if (!open || *open == 0) {
    Toast("ERROR_NOT_READY");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CGameManager::Instance().CurrentHardRegion() <= 5) {
    Toast("NO_HELL_MODE");
    return;
  }
  SwitchLevel(StageLevel::HELL);
}

// Both switch directly, without the progress checks and sound of the level buttons, so whoever
// calls them by name must have decided that the level may be shown.
void DungeonPanel::GoHardMode() { SwitchLevel(StageLevel::HARD); }
void DungeonPanel::GoHellMode() { SwitchLevel(StageLevel::HELL); }

// The choice button takes the plain look while the popup is open; each way of closing it gives the
// gold look back.
void DungeonPanel::OnClickLevelChoice() {
  if (i_objLevelPopup->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objLevelPopup->SetActive(true);
  if (i_spriteLevelChoice) i_spriteLevelChoice->SetSpriteName(kPlain);
}

void DungeonPanel::OnClickLevelChoiceClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objLevelPopup->SetActive(false);
  if (i_spriteLevelChoice) i_spriteLevelChoice->SetSpriteName(kSelected);
}

bool DungeonPanel::levelPopupOpen() const { return i_objLevelPopup->activeSelf(); }

// One picture name per level in the order NORMAL, HARD, HELL, with an empty text where a button
// has no sprite, so the places stay fixed.
std::vector<std::string> DungeonPanel::levelButtonLooks() const {
  std::vector<std::string> out;
  for (const Sprite* s : i_spriteLevel) out.push_back(s ? s->spriteName() : "");
  return out;
}

// Returns true only if the level popup was open and has now been closed, which tells the caller
// whether anything was there to close. Unlike the close button it plays no sound.
bool DungeonPanel::CloseInnerPopup() {
  if (!i_objLevelPopup->activeSelf()) return false;
  i_objLevelPopup->SetActive(false);
  if (i_spriteLevelChoice) i_spriteLevelChoice->SetSpriteName(kSelected);
  return true;
}

// The text is "SP" for the special chapters or a chapter number without level offset. A full
// inventory stops both.
void DungeonPanel::OnClickChapterButton(const std::string& text) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!CUtils::CheckInventory(0)) return;
  CLobbyUIManager* m = uiManager();
  if (!m) return;
  if (text == "SP") {
    m->ShowPanel(LobbyMenu::SPECIAL_STAGE);
    return;
  }
  const int n = CUtils::ParseInt(text);
  // Both numbers are free of the level offset here, so they can be compared on any level. A
  // chapter ahead of the player is only logged.
  if (m_nMyChapter < n) {
    engine::log::Info("stage", "chapter " + std::to_string(n) + " is not reached yet (the player is at chapter " +
                                   std::to_string(m_nMyChapter) + ")");
    return;
  }
  // Puts back the offset that SetMode took off: chapter 304 on HARD is opened as 10304.
  const int offset = Level() == StageLevel::HARD ? 10000 : Level() == StageLevel::HELL ? 20000 : 0;
  m->ShowPanel(LobbyMenu::NORMAL_STAGE, "SetChapterInfo", Value(n + offset));
}

// The advertisement button only answers the tap with the click sound.
void DungeonPanel::OnClickAdvertisement() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

// Each door sets a target only when its conditions hold; the level is asked before the inventory,
// so a player below the level does not reach the inventory check. Doors with a message of their
// own return at once.
void DungeonPanel::OnClickDoor(Door door) {
  const CGameManager& gm = CGameManager::Instance();
  auto level = [](int n) { return CUtils::CheckUserLevel(n, true); };
  auto room = [] { return CUtils::CheckInventory(0); };
  LobbyMenu target = LobbyMenu::NONE;
  switch (door) {
    case Door::STORY:
      if (room()) target = LobbyMenu::DUNGEON;
      break;
    case Door::PVP:
      if (level(6) && room()) target = LobbyMenu::PVP_INFO;
      break;
    case Door::SPECIAL:
      if (level(12) && room()) target = LobbyMenu::SPECIAL_STAGE;
      break;
    case Door::INFINITY_:
      if (level(8) && room()) target = LobbyMenu::INFINITY_INFO;
      break;
    case Door::ARENA:
      // The event is checked before the level, so while the arena is closed every player gets the
      // opening time.
      if (!maindoor::EventActive(GameEventType::ARENA_OPEN)) {
        ToastUI::Instance().Show(Format(Localization::Get("ALERT_ARENA_UNOPENED"), maindoor::ArenaOpenTime()));
        return;
      }
      if (level(20) && room()) target = LobbyMenu::ARENA_INFO;
      break;
    case Door::GUILD_WAR:
      if (gm.Setting("GUILDWAR_OPEN") == 0) {
        Toast("ERROR_NOT_READY");
        return;
      }
      if (CUserData::Instance().userInfoData.nGuildId == 0) {
        Toast("NO_GUILD");
        return;
      }
      if (room()) target = LobbyMenu::GUILD_WAR_INFO;
      break;
    case Door::MAZE:
      if (gm.Setting("MAZE_OPEN") == 0) {
        Toast("ERROR_NOT_READY");
        return;
      }
      if (level(30) && room()) target = LobbyMenu::MAZE_INFO;
      break;
    case Door::LOST:
      // Needs six cleared hard regions; this asks for cleared regions, whereas the HELL button
      // goes by the current one.
      if (gm.ClearHardRegion() <= 5) {
        Toast("LOST_STAGE_UNOPEN");
        return;
      }
      if (room()) target = LobbyMenu::LOST_STAGE;
      break;
    case Door::AWAR:
      if (!CUtils::IsAWarOpen()) {
        CSDKManager::Instance().TJShowPlacement(TJPlacementType::COMING_SOON);
        Toast("ERROR_NOT_READY");
        return;
      }
      if (room()) target = LobbyMenu::AWAR_INFO;
      break;
  }
  // Reached with NONE when a level or inventory check has failed; the door then stays silent and
  // no panel opens.
  if (target == LobbyMenu::NONE) return;
  CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
  if (CLobbyUIManager* m = uiManager()) m->ShowPanel(target);
}

void DungeonPanel::ShowQuestButtons() {
  const int daily = CUserData::Instance().userInfoData.nDailyMissionClearCount;
  // The mark shows while the daily count stands between full tens, so 3 and 12 show it but 0 and
  // 10 do not. A finished main quest shows it in any case.
  const bool mark = (daily > 0 && daily % 10 != 0) || CUtils::GetMainQuest().nStatus == QuestStatus::COMPLETE;
  i_objQuestNew->SetActive(mark);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

// The quest popup on its main-mission tab; its content calls "ShowQuestButtons" back.
void DungeonPanel::OnClickQuest() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.QuestPopupUI().ShowMainMission(true, &gameObject(), "ShowQuestButtons", nullptr, "");
}
