/*
 * Builds two small cells entirely in code through their Make functions and keeps them in step with
 * the data. The team cell takes its position number from SetHeroStatus, its hero from SetHeroInfo
 * and its receiver from SetSelectStatus; a tap sends the position to that receiver. The item cell
 * mirrors a stored setting: Start loads it into the toggle, and a change of the toggle goes
 * through OnClickToggle, which checks the player level and writes the setting back.
 */
#include "stage/info/StageSlotWidgets.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;

// --- StageHeroButton ---

void StageHeroButton::Bind(ClassBinder<StageHeroButton>& b) { b.Method("OnClick", &StageHeroButton::OnClick); }

StageHeroButton* StageHeroButton::Make(GameObject& parent, const std::string& name) {
  GameObject* cell = GameObject::Create(name, &parent);
  auto* s = cell->AddComponent<StageHeroButton>();
  // The click handler holds a Ref instead of the raw pointer, so a tap does nothing once Get
  // returns null.
  Ref<StageHeroButton> self(s);
  Button* b = layerui::MakeButton(
      "Cell", cell, {0, 0, 0}, 200, 60, "",
      [self] {
        if (StageHeroButton* c = self.Get()) c->OnClick();
      },
      nullptr, 30);
  // The button's own sprite doubles as the hero icon, so setting the icon changes the button's
  // face.
  s->m_spriteIcon = b->gameObject().GetComponent<Sprite>();
  s->i_labelHero = layerui::MakeLabel("Hero", cell, {10, 10, 0}, 140, 24, 16, 31);
  s->i_labelCost = layerui::MakeLabel("Cost", cell, {80, -14, 0}, 40, 20, 14, 31);
  s->i_labelPosition = layerui::MakeLabel("Position", cell, {-60, -14, 0}, 100, 20, 14, 31);
  return s;
}

// Call this after SetHeroStatus, which blanks the texts and icon filled in here and sets the
// position used in the leader text.
void StageHeroButton::SetHeroInfo(const HeroInfo& hero) {
  m_spriteIcon->SetSpriteName(std::to_string(hero.nHeroId));
  i_labelHero->SetText(hero.strName);
  i_labelCost->SetText(std::to_string(hero.nCost));
  // Id 0 is ruled out first, so an empty hero can't match a leader id of 0. A leader at position 1
  // reads "Leader 1"; for other heroes the label keeps its present text.
  if (hero.nId != 0 && hero.nId == CUtils::GetCurrentLeaderId())
    i_labelPosition->SetText("Leader " + std::to_string(m_nPositionId));
}

void StageHeroButton::SetHeroStatus(bool isActive, int position) {
  if (!isActive) {
    // Position 0 means no slot: OnClick sends nothing for it.
    m_nPositionId = 0;
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  m_nPositionId = position;
  i_labelPosition->SetText(std::to_string(position));
  i_labelHero->SetText("");
  i_labelCost->SetText("");
  m_spriteIcon->SetSpriteName("0");
}

// The flag is ignored. With a null target a tap still plays its sound but sends no message.
void StageHeroButton::SetSelectStatus(bool, GameObject* target) { m_objTarget = Ref<GameObject>(target); }

void StageHeroButton::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GameObject* target = m_objTarget.Get();
  if (m_nPositionId != 0 && target) target->SendMessage("OnSelectHero", Value(m_nPositionId));
}

// --- StageInfoGameItemButton ---

void StageInfoGameItemButton::Bind(ClassBinder<StageInfoGameItemButton>& b) {
  b.Method("OnClickToggle", &StageInfoGameItemButton::OnClickToggle);
  b.Method("OnClickSound", &StageInfoGameItemButton::OnClickSound);
}

StageInfoGameItemButton* StageInfoGameItemButton::Make(GameObject& parent, int itemId) {
  GameObject* cell = GameObject::Create("GameItem_" + std::to_string(itemId), &parent);
  auto* g = cell->AddComponent<StageInfoGameItemButton>();
  // Must be set before Start runs, since Start builds the setting key from it; the default of 1
  // would read item 1's setting.
  g->m_nItemId = itemId;
  Sprite* box = layerui::MakeSprite("Box", cell, {0, 0, 0}, 60, 60, "item_frame", Color::White(), 30);
  Sprite* check = layerui::MakeSprite("Check", cell, {0, 0, 0}, 40, 40, "img_checkbox_on", Color::White(), 31);
  box->SetTouchable(true);
  g->i_toggle = box->gameObject().AddComponent<Toggle>();
  g->i_toggle->SetCheckmark(check);
  Ref<StageInfoGameItemButton> self(g);
  g->i_toggle->onChange.push_back(Callback::Of([self] {
    if (StageInfoGameItemButton* s = self.Get()) s->OnClickToggle();
  }));
  g->i_labelCost = layerui::MakeLabel("Cost", cell, {0, -40, 0}, 80, 20, 14, 31);
  return g;
}

void StageInfoGameItemButton::Start() {
  StoredSettings& s = StoredSettings::Current();
  if (!CUtils::CheckUserLevel(kLevel, false)) {
    s.SetInt(SettingKey(m_nItemId), 0);
    i_toggle->SetValue(false);
  }
  // Reads back the 0 written above for a player below the level; a stored value other than 1 also
  // counts as off.
  i_toggle->SetValue(s.GetInt(SettingKey(m_nItemId)) == 1);
  SetButton();
}

void StageInfoGameItemButton::SetButton() {
  if (m_nItemId == 3) i_labelCost->SetText(Format("{0:N0}", 1));
  else if (m_nItemId == 1 || m_nItemId == 2) i_labelCost->SetText(Format("{0:N0}", 1500));
}

void StageInfoGameItemButton::OnClickToggle() {
  StoredSettings& s = StoredSettings::Current();
  if (i_toggle->value()) {
    if (!CUtils::CheckUserLevel(kLevel, true)) {
      // The refusal is stored as well as shown, so the setting and the toggle agree on off.
      s.SetInt(SettingKey(m_nItemId), 0);
      i_toggle->SetValue(false);
      return;
    }
    s.SetInt(SettingKey(m_nItemId), 1);
  } else {
    s.SetInt(SettingKey(m_nItemId), 0);
  }
}

void StageInfoGameItemButton::OnClickSound() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

bool StageInfoGameItemButton::isOn() const { return i_toggle && i_toggle->value(); }
