/*
 * Make builds a card's widgets once, and SetInfo then fills them for a chapter and stores the
 * panel that the enter button reports to. A tap runs from the button's lambda to OnClickEnter and
 * on to the panel's EnterDetailStage with the stored chapter id. SetInfo and rewardsShown use the
 * widget pointers without testing them, so they need a card that came from Make.
 */
#include "modes/pve/memory/MemoryChapterScript.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/RewardHeroButton.h"
#include "modes/pve/memory/MemoryStagePanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr int kCellPanelDepth = 6;  // above the lobby panel's own
}  // namespace

void MemoryChapterScript::Bind(engine::ClassBinder<MemoryChapterScript>& b) {
  b.Method("OnClickEnter", &MemoryChapterScript::OnClickEnter);
}

MemoryChapterScript* MemoryChapterScript::Make(GameObject& parent, int index) {
  GameObject* card = GameObject::Create("Chapter" + std::to_string(index), &parent);
  auto* s = card->AddComponent<MemoryChapterScript>();
  // The button's lambda looks the card up through this Ref at each tap and tests the result,
  // instead of keeping the raw pointer.
  engine::Ref<MemoryChapterScript> self(s);
  s->i_spriteBG = layerui::MakeSprite("BG", card, {0, 0, 0}, kCardWidth, kCardHeight, "",
                                      Color::FromBytes(0x3c, 0x34, 0x50), 20);
  s->i_labelTitle = layerui::MakeLabel("Title", card, {0, 38, 0}, 290, 32, 20, 22);
  s->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  s->i_labelDesc = layerui::MakeLabel("Desc", card, {0, 10, 0}, 290, 24, 14, 22, Color::FromBytes(0xc8, 0xd0, 0xe0));
  s->i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  for (int i = 0; i < kRewardCells; ++i) {
    GameObject* holder = GameObject::Create("Reward" + std::to_string(i), card);
    holder->transform().SetLocalPosition({-128.0f + 46.0f * static_cast<float>(i), -32, 0});
    holder->transform().SetLocalScale({0.38f, 0.38f, 1});
    // The cell draws its own depths over the row: a panel of its own above the row\'s.
    holder->AddComponent<engine::ui::Panel>()->SetDepth(kCellPanelDepth);
    // SetInfo and rewardsShown switch and read the cell's parent, so the cell has to hang directly
    // under this holder.
    s->i_rewards[i] = heroes::RewardHeroButton::MakeCell(*holder);
  }
  s->i_objEnter = &layerui::MakeButton(
                       "EnterButton", card, {100, -32, 0}, 100, 44, Localization::Get("MEMORY_ENTER"),
                       [self] {
                         if (MemoryChapterScript* c = self.Get()) c->OnClickEnter();
                       },
                       nullptr, 24)
                       ->gameObject();
  return s;
}

// May be called again for another chapter, because every cell is switched on or off each time. The
// panel is kept as a plain pointer and must live as long as the card can be tapped; with null the
// tap does nothing.
void MemoryChapterScript::SetInfo(int chapterId, MemoryStagePanel* panel) {
  m_nChapterId = chapterId;
  m_memoryPanel = panel;
  gameObject().SetName(std::to_string(chapterId));
  i_labelTitle->SetText(Localization::Get(Format("CHAPTER_NAME_{0}", chapterId)));
  i_labelDesc->SetText(Localization::Get(Format("CHAPTER_DESC_{0}", chapterId)));
  i_spriteBG->SetSpriteName(Format("img_story_{0}", chapterId));
  // These are views into the row's text, not copies, which is why SetDropInfo below is given a
  // string of its own.
  std::vector<std::string_view> codes;
  const auto* row = CGameManager::Instance().GameData().dicLostInfoData.Find(chapterId);
  // Column 1 holds the reward codes joined by "|". Without that column codes stays empty, so the
  // card keeps its texts and hides all its cells.
  if (row && row->size() > 1) codes = OpponentTeamText::Cut((*row)[1], '|');
  else engine::log::Info("memory", "chapter " + std::to_string(chapterId) + " has no reward column");
  for (int i = 0; i < kRewardCells; ++i) {
    // The size test must come before codes[i] is read. An empty code hides only its own cell, and
    // later codes keep their places.
    const bool has = static_cast<std::size_t>(i) < codes.size() && !codes[i].empty();
    i_rewards[i]->gameObject().parent()->SetActive(has);
    if (has) i_rewards[i]->SetDropInfo(std::string(codes[i]), true);
  }
  // The difference is unsigned, so it may only be formed behind this test: six codes log 2, while
  // three would wrap round to a huge number.
  if (codes.size() > kRewardCells)
    engine::log::Info("memory",
                      std::to_string(codes.size() - kRewardCells) + " chapter rewards past the cells are skipped");
}

void MemoryChapterScript::OnClickEnter() {
  if (m_memoryPanel) m_memoryPanel->EnterDetailStage(m_nChapterId);
}

int MemoryChapterScript::rewardsShown() const {
  int n = 0;
  for (auto* r : i_rewards) n += r->gameObject().parent()->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace modes
