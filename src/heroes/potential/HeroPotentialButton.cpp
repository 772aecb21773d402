/*
 * Draws one potential step and picks its look by comparing the step with the hero's nSubStat1, the
 * last step already reached. Make creates the object and builds its widgets at once, so SetInfo
 * may follow directly and may be repeated with new hero data. A tap is not handled here: it goes
 * as a message to the panel last passed to SetInfo.
 */
#include "heroes/potential/HeroPotentialButton.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

std::string PotentialStatText(int key, int value) {
  std::string text = Localization::Get(Format(Localization::Get(Format("POTENTIAL_STAT_{0}", key)), value));
  // Each line break becomes one space, which keeps the text on the step's single description line.
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

void HeroPotentialButton::Bind(engine::ClassBinder<HeroPotentialButton>& b) {
  b.Method("OnClickButton", &HeroPotentialButton::OnClickButton);
}

// The index is zero-based but the object's name is not: index 0 creates "Potential1".
HeroPotentialButton* HeroPotentialButton::Make(engine::GameObject& parent, int index) {
  auto* o = engine::GameObject::Create("Potential" + std::to_string(index + 1), &parent);
  auto* b = o->AddComponent<HeroPotentialButton>();
  b->Build();
  return b;
}

void HeroPotentialButton::Build() {
  engine::GameObject* self = &gameObject();
  layerui::MakeSprite("Bg", self, {0, 0, 0}, 560, 38, "potential_bg", engine::Color{0.15f, 0.18f, 0.24f, 1}, 2);
  i_spriteIcon = layerui::MakeSprite("Icon", self, {-245, 0, 0}, 34, 34, "", engine::Color::White(), 3);
  i_labelTitle = layerui::MakeLabel("Title", self, {-110, 8, 0}, 220, 18, 15, 3);
  i_labelDesc = layerui::MakeLabel("Desc", self, {-40, -10, 0}, 360, 18, 13, 3);
  i_button = layerui::MakeButton(
      "Button", self, {225, 0, 0}, 100, 34, Localization::Get("POTENTIAL_OPEN"), [this] { OnClickButton(); },
      &i_labelButton);
  // Lock, done mark and button share the spot at x 225; SetInfo shows exactly one of them.
  i_spriteLock = layerui::MakeSprite("Lock", self, {225, 0, 0}, 32, 32, "icon_lock", engine::Color::White(), 4);
  i_spriteComplete = layerui::MakeSprite("Complete", self, {225, 0, 0}, 40, 40, "icon_complete", engine::Color::White(),
                                         4);
}

bool HeroPotentialButton::SetInfo(const HeroInfo& hero, int step, engine::GameObject* panel) {
  m_objReceiver = panel;
  // Records are keyed by base hero and step, so step 3 of base hero 12 is "12_3".
  const auto* rec = CGameManager::Instance().GameData().dicHeroPotentialData.Find(std::to_string(hero.nBaseHeroId) +
                                                                                  "_" + std::to_string(step));
  if (!rec || !*rec) {
    gameObject().SetActive(false);
    return false;
  }
  // Undoes the hiding done by an earlier call for a step without a record.
  gameObject().SetActive(true);
  const HeroPotentialInfo& info = **rec;
  const int c = hero.nSubStat1;
  std::string title, desc;
  // With nSubStat1 at 3, steps 1 to 3 are reached, 4 is next and 5 onwards are locked.
  const bool reached = step <= c, next = step == c + 1;
  if (reached || next) {
    title = "[00FFFF]";
    // D2 pads the key to two digits: key 7 gives "picto_07_on" here and "picto_07" when locked.
    i_spriteIcon->SetSpriteName(Format("picto_{0:D2}_on", info.nPotentialKey));
  } else {
    title = "[D3D3D3]";
    desc = "[D3D3D3]";
    i_spriteIcon->SetSpriteName(Format("picto_{0:D2}", info.nPotentialKey));
  }
  i_button->SetEnabled(next);
  i_button->gameObject().SetActive(next);
  i_labelButton->gameObject().SetActive(next);
  i_spriteLock->gameObject().SetActive(!reached && !next);
  i_spriteComplete->gameObject().SetActive(reached);
  i_spriteIcon->MakePixelPerfect();
  i_labelTitle->SetText(title + Format(Localization::Get("HERO_POTENTIAL_DESC"), step));
  i_labelDesc->SetText(desc + PotentialStatText(info.nPotentialKey, info.nPotentialValue));
  return true;
}

// No step number is sent. Only the next step's button is enabled, and the panel works that step
// out from its own copy of the hero.
void HeroPotentialButton::OnClickButton() {
  if (m_objReceiver) m_objReceiver->SendMessage("OnClickPotential");
}

}  // namespace heroes
