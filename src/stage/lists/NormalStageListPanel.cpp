/*
 * Runs the panel that lists the stages of one chapter. The three Set...Info entry points reduce
 * their argument to a chapter id and a drop id, then call OnActive, which builds the block, marks
 * the panel open and passes the chapter's region and level to the dungeon panel. Building the
 * block may also start the next story. Later refreshes reuse the block, and the lobby manager does
 * the actual closing.
 */
#include "stage/lists/NormalStageListPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UITween.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/TutorialBackup.h"
#include "stage/StageHooks.h"
#include "stage/StageRoad.h"
#include "stage/lists/NormalChapterButton.h"
#include "stage/map/DungeonPanel.h"
#include "stage/story/StoryUI.h"

using namespace engine;
using namespace engine::ui;

void NormalStageListPanel::Bind(ClassBinder<NormalStageListPanel>& b) {
  b.Method("SetChapterInfo", &NormalStageListPanel::SetChapterInfo);
  b.Method("SetStageInfo", &NormalStageListPanel::SetStageInfo);
  b.Method("SetStageInfoWithHeroId", &NormalStageListPanel::SetStageInfoWithHeroId);
  b.Method("OnClickBack", &NormalStageListPanel::OnClickBack);
  b.Method("ClosePanel", &NormalStageListPanel::ClosePanel);
}

GameObject* NormalStageListPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::NORMAL_STAGE), &parent);
  AddSlideTweens(*panel);
  auto* p = panel->AddComponent<NormalStageListPanel>();
  Ref<NormalStageListPanel> self(p);
  layerui::MakeButton(
      "Back", panel, {-290, 390, 0}, 100, 50, "<",
      [self] {
        if (NormalStageListPanel* s = self.Get()) s->OnClickBack();
      },
      nullptr, 14);
  // A long chapter scrolls under the header; the block keeps its place in the panel's units.
  GameObject* view = GameObject::Create("StageScroll", panel);
  auto* clip = view->AddComponent<engine::ui::Panel>();
  // SpringToBlock accepts a scroll view only if its panel clips, so this setting also matters for
  // taps on the block.
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, -60, 700, 880);
  clip->SetDepth(3);
  view->AddComponent<ScrollView>()->movement = Movement::Vertical;
  p->i_objStage = NormalChapterButton::Make(*view);
  // The block stays hidden until SetNormalChapterInfo has filled it, placed it and started its
  // tween.
  p->i_objStage->gameObject().SetActive(false);
  // The block drops in from above when the chapter is built.
  auto* drop = p->i_objStage->gameObject().AddComponent<TweenAlpha>();
  drop->from = 0.0f;
  drop->to = 1.0f;
  drop->duration = 0.2f;
  drop->SetEnabled(false);
  return panel;
}

// More rows put the block higher, within limits: 3 rows give 220, raised to 250; 5 give 300; 7
// give 380, cut to 340.
float NormalStageListPanel::BlockY(int rows) { return std::clamp(static_cast<float>(rows * 40 + 100), 250.0f, 340.0f); }

void NormalStageListPanel::SetChapterInfo(int nChapterId) {
  m_nChpaterId = nChapterId;
  m_strDropId.clear();
  OnActive();
}

void NormalStageListPanel::SetStageInfo(int nStageId) {
  // A stage id is its chapter id with one more digit, so stage 1234 belongs to chapter 123.
  m_nChpaterId = nStageId / 10;
  m_strDropId.clear();
  OnActive();
}

// The text is a stage id, optionally followed by a comma and a drop id: "1234,56" gives chapter
// 123 and drop id "56". Without a comma the whole text is parsed as the stage id and no row gets
// the pointer.
void NormalStageListPanel::SetStageInfoWithHeroId(const std::string& text) {
  const std::size_t comma = text.find(',');
  m_nChpaterId = CUtils::ParseInt(text.substr(0, comma)) / 10;
  m_strDropId = comma == std::string::npos ? std::string() : text.substr(comma + 1);
  OnActive();
}

void NormalStageListPanel::OnActive() {
  CLobbyUIManager* m = uiManager();
  // Chapter 0 means none was chosen; the manager's selected stage then supplies it, if there is
  // one.
  if (m_nChpaterId == 0 && m && m->m_selectStageInfo) m_nChpaterId = m->m_selectStageInfo->nChapterId;
  SetNormalChapterInfo(m_nChpaterId, 0);
  // ClosePanel does nothing unless this is set.
  m_isOpen = true;
  SetWorld();
  if (m)
    if (GameObject* map = m->Panel(LobbyMenu::DUNGEON))
      if (auto* d = map->GetComponent<DungeonPanel>()) d->SetStageLevel();
  // The entrance (group 9 tweens, the switch lock) is the panel contract's.
  if (!m || m->IsPanelSwitch()) BeginEntrance();
}

void NormalStageListPanel::SetNormalChapterInfo(int nChapterId, int) {
  m_nChpaterId = nChapterId;
  const int rows = i_objStage->SetChapter(m_nChpaterId, m_strDropId);
  engine::log::Trace("stage", "chapter " + std::to_string(m_nChpaterId) + " with " + std::to_string(rows) + " stages");
  GameObject& block = i_objStage->gameObject();
  block.SetActive(true);
  block.transform().SetLocalPosition({0, BlockY(rows), 0});
  if (auto* t = block.GetComponent<TweenAlpha>()) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  // The chapter's story, once: the next story after the last seen, when it belongs here.
  UserInfo& u = CUserData::Instance().userInfoData;
  // Story keys step by 100: with 4 stories done the key is 4 * 100 + 101 = 501, and key / 100
  // records 5 as done, making 601 the next candidate.
  const int key = u.nStoryDone * 100 + 101;
  if (CGameManager::Instance().GameData().dicStoryData.Contains(key) && CUtils::IsShowStory(m_nChpaterId, key, 1)) {
    StoryUI::Instance().Show(key);
    // Recorded and saved as soon as the story is shown, without waiting for it to end, so building
    // the chapter again looks for the following story.
    CUserData::Instance().SetStoryDone(key / 100);
    lobby::SaveTutorialBackup();
  }
}

void NormalStageListPanel::SetWorld() {
  const StageLevel level = stage::LevelOfChapter(m_nChpaterId);
  // Written before the manager check, so the level is remembered even when there is no lobby
  // manager.
  CGameManager::Instance().m_nLastStageLevel = level;
  CLobbyUIManager* m = uiManager();
  if (!m) return;
  if (GameObject* map = m->Panel(LobbyMenu::DUNGEON))
    if (auto* d = map->GetComponent<DungeonPanel>())
      d->SetRegionInfoByStage(stage::RegionOfChapter(m_nChpaterId), static_cast<int>(level));
}

// Updates the block in place; the rows, the block's position and the story check are left alone.
void NormalStageListPanel::OnRefresh() { i_objStage->RefreshChapter(m_nChpaterId); }

void NormalStageListPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // Goes straight to the manager, without the retry, open and switch checks that this class's own
  // ClosePanel makes.
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

void NormalStageListPanel::ClosePanel() {
  // A pending quick-battle retry keeps the panel open.
  if (stage::StageHooks::Current().QuickResultPopupUI().IsRetry()) return;
  CLobbyUIManager* m = uiManager();
  if (!m_isOpen || !m || m->IsPanelSwitch()) return;
  m->ClosePanel();
  // Clearing the flag makes a second call return early instead of asking the manager to close
  // again.
  m_isOpen = false;
}
