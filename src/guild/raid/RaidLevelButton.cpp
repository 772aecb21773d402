/*
 * Drives one cell whose look is worked out on demand: each Refresh asks the owner, through the
 * chosen callback, which level is current. The owner must therefore refresh its cells after its
 * choice changes, as a tap only reports the level through the pick callback and repaints nothing
 * here.
 */
#include "guild/raid/RaidLevelButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"

using namespace engine;

namespace guild {

RaidLevelButton* RaidLevelButton::Make(GameObject& parent, int level, std::function<int()> chosen,
                                       std::function<void(int)> pick) {
  GameObject* root = GameObject::Create(std::to_string(level), &parent);
  auto* b = root->AddComponent<RaidLevelButton>();
  b->m_chosen = std::move(chosen);
  b->m_pick = std::move(pick);
  engine::ui::Label* caption = nullptr;
  engine::ui::Button* button = layerui::MakeButton(
      "LevelButton", root, {0, 0, 0}, 110, 60, "", [b] { b->OnClick(); }, &caption, 37);
  b->i_spriteBack = button->gameObject().GetComponent<engine::ui::Sprite>();
  b->i_labelLevel = caption;
  b->i_objLock = GameObject::Create("Lock", root);
  layerui::MakeSprite("LockMark", b->i_objLock, {0, 0, 0}, 30, 30, "lock", Color::FromBytes(0x80, 0x80, 0x80), 39);
  // Runs last because it ends in Refresh, which writes to the label, lock and back sprite assigned
  // above.
  b->SetLevel(level);
  return b;
}

void RaidLevelButton::SetLevel(int level) {
  m_nLevel = level;
  gameObject().SetName(std::to_string(level));
  Refresh();
}

void RaidLevelButton::Refresh() {
  i_labelLevel->SetText(std::to_string(m_nLevel));
  i_objLock->SetActive(m_nLevel == 0);
  // A missing callback counts as nothing chosen, and level 0 stays unselected even when the
  // owner's level is 0.
  m_bSelected = m_nLevel != 0 && m_chosen && m_chosen() == m_nLevel;
  i_spriteBack->SetAlpha(m_nLevel == 0 ? 0.2f : m_bSelected ? 1.0f : 0.5f);
}

void RaidLevelButton::OnClick() {
  if (m_nLevel == 0 || (m_chosen && m_chosen() == m_nLevel)) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_pick) m_pick(m_nLevel);
}

}  // namespace guild
