/*
 * SetSubList is the centre: it takes a chapter id, settles the difficulty held in CGameManager,
 * then fills the rows, the counter, the tickets, the hero band and the replay button from the game
 * and user data. Make builds the widgets once; afterwards they are only refilled or toggled. A
 * difficulty click changes the shared level and calls SetSubList again with the same chapter, so
 * the whole view follows one path. The clear-reward counts live in the owning MemoryStagePanel,
 * which also handles leaving the view. HeroPotentialList depends on the chapter's hero ids that
 * SetSubList has read, so it must not come first.
 */
#include "modes/pve/memory/MemorySubListPanel.h"

#include <algorithm>
#include <cstdio>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SortingUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/EnumNames.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellRow.h"
#include "lobby/LobbyHooks.h"
#include "modes/pve/memory/MemoryRules.h"
#include "modes/pve/memory/MemoryStageButton.h"
#include "modes/pve/memory/MemoryStagePanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kMemorySubListPanelArea = "memory";
constexpr const char* kSilver = "00_button_silver_gray_s";
constexpr const char* kGold = "00_button_gold_brown_s";

void MemorySubListPanelToast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Null covers both a missing id and an entry that holds no stage. SetSubList relies on this to
// hide rows a chapter or difficulty does not have.
StageInfo* MemorySubListPanelStage(int id) {
  auto* found = CGameManager::Instance().GameData().dicStageData.Find(id);
  return found && *found ? found->get() : nullptr;
}

// A stage that does not exist counts as not cleared, so a difficulty whose opening stage is
// missing stays shut.
bool Cleared(int id) {
  const StageInfo* s = MemorySubListPanelStage(id);
  return s && s->isClear;
}

// The list's order text: the highest potential first, then by element name and unit type, then
// the highest rarity, hero id and level, then the lowest inventory id.
std::string SortValue(const HeroInfo& h) {
  // The key is compared as plain text, so numbers are zero-padded and those that should sort high
  // first are subtracted from a ceiling. A potential of 20 gives 999979 and one of 5 gives 999994,
  // which puts the 20 in front. This holds while a value stays between 0 and its ceiling.
  char text[128];
  const std::string element(EnumName(h.nProperty));
  std::snprintf(text, sizeof text, "%06d_%s_%d_%06d_%06d_%06d_%06d", 999999 - h.nSubStat1, element.c_str(),
                tavrik::SortingUtils::GetUnitTypeSort(static_cast<int>(h.nUnitType)), 999999 - h.nRarity,
                99999 - h.nHeroId, 99999 - h.nLevel, h.nId);
  return text;
}

constexpr const char* kMemorySubListPanelSort = "memory_sort";  // the memory team list's sort, named on each cell
constexpr float kHeroCellScale = 0.55f;                         // the band's cells, eight across
constexpr int kMemorySubListPanelCellPanelDepth = 6;            // above the lobby panel's own

}  // namespace

// The buttons built in Make send these names as text, so a renamed method must be changed in both
// places or its click no longer finds it.
void MemorySubListPanel::Bind(engine::ClassBinder<MemorySubListPanel>& b) {
  using P = MemorySubListPanel;
  b.Method("RefreshTeamHero", &P::RefreshTeamHero);
  b.Method("OnClickChoiceLevel", &P::OnClickChoiceLevel);
  b.Method("OnClickHideChoicePopup", &P::OnClickHideChoicePopup);
  b.Method("OnClickNormal", &P::OnClickNormal);
  b.Method("OnClickHard", &P::OnClickHard);
  b.Method("OnClickNightmare", &P::OnClickNightmare);
  b.Method("OnClickHell", &P::OnClickHell);
  b.Method("OnClickStoryReplay", &P::OnClickStoryReplay);
  b.Method("OnClickBack", &P::OnClickBack);
}

// Builds the whole view under the parent and returns it unfilled: titles, counts and rows get
// their content with the first SetSubList. The owner is stored without a check here, and the
// methods that use it test it for null.
MemorySubListPanel* MemorySubListPanel::Make(GameObject& parent, MemoryStagePanel* owner) {
  GameObject* root = GameObject::Create("SubList", &parent);
  auto* s = root->AddComponent<MemorySubListPanel>();
  s->m_owner = owner;
  auto send = layerui::MessageSender(*root);
  layerui::MakeButton("BackButton", root, {-290, 400, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  s->i_labelTitle = layerui::MakeLabel("Title", root, {0, 400, 0}, 380, 44, 26, 12);
  s->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The difficulty choice.
  engine::ui::Button* choice = layerui::MakeButton("LevelButton", root, {250, 400, 0}, 170, 52, "",
                                                   send("OnClickChoiceLevel"), &s->i_labelLevel);
  s->i_spriteChoice = choice->gameObject().GetComponent<engine::ui::Sprite>();
  // The clear-reward counter and the tickets.
  s->i_spriteClearReward = layerui::MakeSprite("ClearReward", root, {-280, 335, 0}, 48, 48, "icon_memory_reward",
                                               Color::FromBytes(0xff, 0xc0, 0x50), 12);
  s->i_labelClearInfo = layerui::MakeLabel("ClearInfo", root, {-60, 345, 0}, 380, 28, 17, 12,
                                           Color::FromBytes(0xc8, 0xd0, 0xe0));
  s->i_labelClearInfo->SetOverflow(engine::ui::Overflow::ShrinkContent);
  s->i_labelClearCount = layerui::MakeLabel("ClearCount", root, {-60, 318, 0}, 380, 26, 18, 12);
  layerui::MakeSprite("TicketIcon", root, {220, 330, 0}, 30, 30, "icon_quick_ticket", Color::White(), 12);
  s->i_labelTicket = layerui::MakeLabel("Ticket", root, {270, 330, 0}, 70, 30, 20, 12);
  // The stage rows.
  for (int i = 0; i < kRows; ++i) {
    s->i_rows[i] = MemoryStageButton::Make(*root, "Stage" + std::to_string(i + 1));
    // Rows run downwards 118 apart, so their heights are 235, 117, -1 and -119.
    s->i_rows[i]->gameObject().transform().SetLocalPosition({0, 235.0f - 118.0f * static_cast<float>(i), 0});
  }
  // The chapter's owned heroes.
  layerui::MakeSprite("HeroBand", root, {0, -290, 0}, 660, 110, "hero_band", Color::FromBytes(0x22, 0x28, 0x3a), 10);
  for (int i = 0; i < kHeroThumbs; ++i) {
    // The cells draw their own depths over the band: a panel of their own above the lobby panel's.
    GameObject* holder = GameObject::Create("HeroCell" + std::to_string(i + 1), root);
    holder->AddComponent<engine::ui::Panel>()->SetDepth(kMemorySubListPanelCellPanelDepth);
    GameObject* cell = heroes::HeroButtonScript::MakeCell(*holder);
    cell->SetName("Hero" + std::to_string(i + 1));
    // Cells stand 80 apart and centred: the first at -280, the eighth at 280. They start inactive
    // and HeroPotentialList switches on as many as it can fill.
    cell->transform().SetLocalPosition({-280.0f + 80.0f * static_cast<float>(i), -290, 0});
    cell->transform().SetLocalScale({kHeroCellScale, kHeroCellScale, 1});
    s->i_heroCells[i] = cell->GetComponent<heroes::HeroButtonScript>();
    cell->SetActive(false);
  }
  s->i_labelHeroHint = layerui::MakeLabel("HeroHint", root, {0, -290, 0}, 600, 40, 18, 13,
                                          Color::FromBytes(0xb0, 0xb8, 0xc8));
  s->i_objStoryReplay = &layerui::MakeButton("StoryReplay", root, {230, -385, 0}, 200, 56,
                                             Localization::Get("MEMORY_STORY_REPLAY"), send("OnClickStoryReplay"))
                             ->gameObject();
  // The difficulty popup over the rows.
  s->i_objChoicePopup = GameObject::Create("LevelPopup", root);
  s->i_objChoicePopup->transform().SetLocalPosition({250, 250, 0});
  layerui::MakeSprite("Shade", s->i_objChoicePopup, {0, -20, 0}, 200, 260, "popup_bg",
                      Color::FromBytes(0x18, 0x1c, 0x28), 40)
      ->SetTouchable(true);
  // The order must match the numeric order of StageLevel: button i takes its label and its
  // highlight from value i, but its action from methods[i]. Swapping two entries would make a
  // button select another difficulty than it names.
  const char* methods[] = {"OnClickNormal", "OnClickHard", "OnClickNightmare", "OnClickHell"};
  for (int i = 0; i < 4; ++i) {
    const StageLevel level = static_cast<StageLevel>(i);
    engine::ui::Button* b = layerui::MakeButton(memory::LevelKey(level), s->i_objChoicePopup,
                                                {0, 70.0f - 58.0f * static_cast<float>(i), 0}, 180, 50,
                                                Localization::Get(memory::LevelKey(level)), send(methods[i]), nullptr,
                                                42);
    s->i_spriteLevels[i] = b->gameObject().GetComponent<engine::ui::Sprite>();
  }
  s->i_objChoicePopup->SetActive(false);
  return s;
}

// The first active story-bonus event in the list decides; later ones are not looked at and factors
// are not multiplied together.
int MemorySubListPanel::ClearFactor() {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::EVENT_STORY_BONUS && CUtils::IsEventActiveByEventInfo(e))
      return CUtils::ParseInt(e.strValue2);
  return memory::kDefaultClearFactor;
}

// Shows what is left, not what is used: with a count of 3 and a maximum of 10 the text gets 7 and
// 10. The icon fades to half once the maximum is reached, and also without an owner, where both
// numbers are 0. The lower bound keeps a count above the maximum from showing a negative rest.
void MemorySubListPanel::DrawClearCount() {
  const int count = m_owner ? m_owner->count() : 0, max = m_owner ? m_owner->maxCount() : 0;
  i_spriteClearReward->SetAlpha(count < max ? 1.0f : 0.5f);
  i_labelClearCount->SetText(Format(Localization::Get("MEMORY_CLEAR_REWARD_DATA"), std::max(0, max - count), max));
}

// Can be called again at any time for the same or another chapter, since it rebuilds everything it
// shows. Difficulty changes depend on that.
void MemorySubListPanel::SetSubList(int c) {
  m_nChapterId = c;
  m_nMaxStage = memory::MaxStage(c);
  i_labelClearInfo->SetText(Format(Localization::Get("MEMORY_CLEAR_REWARD_INFO"), ClearFactor()));
  DrawClearCount();
  i_labelTitle->SetText(Localization::Get(Format("CHAPTER_NAME_{0}", c)));
  i_labelHeroHint->SetText(Localization::Get("MEMORY_HERO_WARNING"));
  // Cleared before the lookup so that a chapter without a row ends with no heroes instead of
  // keeping those of the chapter shown before.
  m_nPotentialHeroes.clear();
  if (const auto* row = CGameManager::Instance().GameData().dicLostInfoData.Find(c); row && !row->empty()) {
    // The row's first column is a comma-separated list of base hero ids. Empty parts are dropped,
    // so "12,,15" gives 12 and 15.
    for (std::string_view part : OpponentTeamText::Cut((*row)[0], ','))
      if (!part.empty()) m_nPotentialHeroes.push_back(CUtils::ParseInt(part));
  } else {
    engine::log::Info(kMemorySubListPanelArea,
                      "chapter " + std::to_string(c) + " has no chapter row; no chapter heroes");
  }
  // This is a reference into CGameManager, so the fallback below changes the shared difficulty for
  // everything that reads it, not just this view. The level carries over from chapter to chapter,
  // which is why it is checked against the new chapter. It drops straight to NORMAL, not one step
  // at a time.
  StageLevel& level = CGameManager::Instance().m_nMemoryStageLevel;
  if (level != StageLevel::NORMAL && !Cleared(memory::OpeningStage(level, c))) level = StageLevel::NORMAL;
  bool dim = false;
  int listed = 0;
  GameObject* parent = m_owner ? &m_owner->gameObject() : nullptr;
  for (int i = 0; i < kRows; ++i) {
    StageInfo* stage = MemorySubListPanelStage(memory::StageId(level, c, i + 1));
    i_rows[i]->gameObject().SetActive(stage != nullptr);
    if (!stage) continue;
    ++listed;
    i_rows[i]->SetButton(*stage, parent, dim);
    // Set after the row is drawn, so the first stage with a negative star value is still passed
    // false and only the rows after it get true. With stars 3, -1, -1 the flags are false, false,
    // true.
    if (stage->nStar < 0) dim = true;
  }
  engine::log::Trace(kMemorySubListPanelArea, "chapter " + std::to_string(c) + " lists " + std::to_string(listed) +
                                                  " stages in " + memory::LevelKey(level));
  i_labelTicket->SetText(std::to_string(CUtils::GetItemCount(memory::kQuickPassTicket)));
  // Needs the hero ids read above.
  HeroPotentialList();
  // Runs after the level is settled, because it prints that level; it also closes the popup, so a
  // successful choice needs no closing step of its own.
  SetMode();
  // Tied to the last NORMAL stage whatever difficulty is on show, so switching difficulty does not
  // hide the replay.
  i_objStoryReplay->SetActive(Cleared(memory::StageId(StageLevel::NORMAL, c, m_nMaxStage)));
}

// Refreshes only what a quick pass alters here: tickets, counter and hero band. The owner's count
// is raised locally by one and stops at the maximum, so the counter is right without asking for
// the lobby's answer again. The stage rows are left as they are.
void MemorySubListPanel::SuccessQuickPass() {
  i_labelTicket->SetText(std::to_string(CUtils::GetItemCount(memory::kQuickPassTicket)));
  if (m_owner && m_owner->count() < m_owner->maxCount()) m_owner->SetCount(m_owner->count() + 1);
  DrawClearCount();
  HeroPotentialList();
}

// Filters the owned heroes down to the chapter's, sorts them by SortValue and shows the first ones
// in the band. Also reached through RefreshTeamHero, so it uses the hero ids kept by the last
// SetSubList.
void MemorySubListPanel::HeroPotentialList() {
  std::vector<std::pair<std::string, HeroInfo>> listed;
  const std::string sortKey = engine::StoredSettings::Current().GetString(kMemorySubListPanelSort, "");
  for (const auto& [id, mine] : CUserData::Instance().userInfoData.heroList) {
    if (mine.nSubStat3 != 0) continue;
    HeroInfo h = CGameManager::Instance().GenerateHeroInfoData(mine);
    // The match is on the base hero id of the generated record, so several owned copies of one
    // hero are each listed.
    if (std::find(m_nPotentialHeroes.begin(), m_nPotentialHeroes.end(), h.nBaseHeroId) == m_nPotentialHeroes.end())
      continue;
    // The move is only a cast until the pair is built, and by then SortValue has already returned
    // its text, so the key is made from the intact hero.
    listed.emplace_back(SortValue(h), std::move(h));
  }
  std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  m_listedHeroes.clear();
  std::vector<std::unique_ptr<HeroInfo>> records;
  for (int i = 0; i < kHeroThumbs; ++i) {
    const bool shown = static_cast<std::size_t>(i) < listed.size();
    i_heroCells[i]->gameObject().SetActive(shown);
    if (!shown) continue;
    // Each record gets its own allocation because the cell keeps its address: growing the vector
    // moves the pointers but not the heroes they point at.
    records.push_back(std::make_unique<HeroInfo>(listed[static_cast<std::size_t>(i)].second));
    i_heroCells[i]->SetButtonPotentialMode(heroes::CellRow(records.back().get(), sortKey, &gameObject()));
  }
  // The cells now point at the new records; the old ones may go.
  m_heroRecords = std::move(records);
  // Takes in heroes beyond the band too. With 11 owned chapter heroes, 8 are drawn, 11 ids are
  // kept and the log reports 3.
  for (const auto& [key, h] : listed) m_listedHeroes.push_back(h.nId);
  if (listed.size() > kHeroThumbs)
    engine::log::Info(kMemorySubListPanelArea,
                      std::to_string(listed.size() - kHeroThumbs) + " chapter heroes past the band are not drawn");
  i_labelHeroHint->gameObject().SetActive(listed.empty());
}

void MemorySubListPanel::SetMode() {
  const int current = static_cast<int>(CGameManager::Instance().m_nMemoryStageLevel);
  for (int i = 0; i < 4; ++i) i_spriteLevels[i]->SetSpriteName(i == current ? kGold : kSilver);
  i_labelLevel->SetText(Format("▼ {0}", Localization::Get(memory::LevelKey(static_cast<StageLevel>(current)))));
  i_objChoicePopup->SetActive(false);
  i_spriteChoice->SetSpriteName(kGold);
}

// While the popup is open another press does nothing, not even a sound; closing goes through
// OnClickHideChoicePopup or a choice.
void MemorySubListPanel::OnClickChoiceLevel() {
  if (i_objChoicePopup->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objChoicePopup->SetActive(true);
  i_spriteChoice->SetSpriteName(kSilver);
  const int current = static_cast<int>(CGameManager::Instance().m_nMemoryStageLevel);
  for (int i = 0; i < 4; ++i) i_spriteLevels[i]->SetSpriteName(i == current ? kGold : kSilver);
}

void MemorySubListPanel::OnClickHideChoicePopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objChoicePopup->SetActive(false);
  i_spriteChoice->SetSpriteName(kGold);
}

void MemorySubListPanel::OnClickNormal() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CGameManager::Instance().m_nMemoryStageLevel = StageLevel::NORMAL;
  SetSubList(m_nChapterId);
}

// The check comes before the shared level is written. A locked difficulty therefore leaves the
// level, the rows and the open popup untouched and only shows the message. NORMAL has no opening
// stage to clear, so OnClickNormal does without this method.
void MemorySubListPanel::ChooseLevel(StageLevel level) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!Cleared(memory::OpeningStage(level, m_nChapterId))) return MemorySubListPanelToast("ALERT_LV_SELECT_ERROR");
  CGameManager::Instance().m_nMemoryStageLevel = level;
  SetSubList(m_nChapterId);
}

void MemorySubListPanel::OnClickHard() { ChooseLevel(StageLevel::HARD); }
// The handler names are one step off the enum here: Nightmare selects HELL, and Hell below selects
// SUPER_HELL.
void MemorySubListPanel::OnClickNightmare() { ChooseLevel(StageLevel::HELL); }
void MemorySubListPanel::OnClickHell() { ChooseLevel(StageLevel::SUPER_HELL); }

void MemorySubListPanel::OnClickStoryReplay() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.MemoryStory().ShowStories(memory::StoryQueue(m_nChapterId));
}

// Back works in two steps: with the popup open it only closes that, and the next press hands over
// to the owner to return to the chapters.
void MemorySubListPanel::OnClickBack() {
  if (i_objChoicePopup->activeSelf()) return OnClickHideChoicePopup();
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (m_owner) m_owner->OnClickDetailClose();
}

bool MemorySubListPanel::choicePopupShown() const { return i_objChoicePopup->activeSelf(); }
bool MemorySubListPanel::storyReplayShown() const { return i_objStoryReplay->activeSelf(); }

}  // namespace modes
