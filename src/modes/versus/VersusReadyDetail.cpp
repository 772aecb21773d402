/*
 * Builds the parts the versus screens share and switches the hidden ones on step by step.
 * BuildVersus must run before SetNames and the Show methods, which use the stored pointers without
 * a check. It returns the two side objects so that a derived screen can hang its own parts on
 * them.
 */
#include "modes/versus/VersusReadyDetail.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;

namespace modes {

namespace {
const Color kName = Color::FromBytes(0xe8, 0xec, 0xf4);
}  // namespace

VersusReadyDetail::Sides VersusReadyDetail::BuildVersus(const NameLayout& names) {
  GameObject* root = &gameObject();
  // Red stands to the upper right, on the opponent's half, and blue to the lower left, on the
  // player's own. Depths rise from the lightning at 62 over the effect at 63 and the VS sprite at
  // 64 to the texts at 65.
  i_objLightningEffectRed = &layerui::MakeSprite("LightningRed", root, {200, 90, 0}, 200, 200, "ready_lightning_red",
                                                 Color::FromBytes(0xff, 0x5a, 0x4a), kDepth)
                                 ->gameObject();
  i_objLightningEffectBlue = &layerui::MakeSprite("LightningBlue", root, {-200, -90, 0}, 200, 200,
                                                  "ready_lightning_blue", Color::FromBytes(0x5a, 0x9a, 0xff), kDepth)
                                  ->gameObject();
  i_objVSEffect = &layerui::MakeSprite("VSEffect", root, {0, 0, 0}, 320, 320, "ready_vs_effect",
                                       Color::FromBytes(0xff, 0xd8, 0x6b), kDepth + 1)
                       ->gameObject();
  i_spriteVS = layerui::MakeSprite("VS", root, {0, 0, 0}, 200, 130, "ready_vs", Color::White(), kDepth + 2);
  // The text is a child of the VS sprite, so switching that one object hides or shows both.
  layerui::MakeLabel("Text", &i_spriteVS->gameObject(), {0, 0, 0}, 200, 120, 96, kDepth + 3,
                     Color::FromBytes(0xff, 0xc8, 0x40))
      ->SetText("VS");
  // The sequence parts start hidden, and each Show method switches on its own; no method here
  // hides them again.
  i_objVSEffect->SetActive(false);
  i_objLightningEffectBlue->SetActive(false);
  i_objLightningEffectRed->SetActive(false);
  i_spriteVS->gameObject().SetActive(false);

  // The label comes in by reference, so the call sets the member pointer itself. The y moves only
  // the label: the side object stays at the root's origin, and parts added to it later are placed
  // from there.
  auto side = [&](const char* name, float y, engine::ui::Label*& label) {
    GameObject* s = GameObject::Create(name, root);
    label = layerui::MakeLabel("Name", s, {names.x, y, 0}, names.width, 48, names.fontSize, kDepth + 3, kName);
    return s;
  };
  Sides sides;
  sides.enemy = side("Enemy", names.enemyY, i_labelEnemyTeam);
  sides.mine = side("My", names.myY, i_labelMyTeam);
  return sides;
}

// The own player comes first in the arguments although the opponent stands on top; swapped
// arguments would compile and put each name on the wrong side.
void VersusReadyDetail::SetNames(int myLevel, const std::string& myName, int enemyLevel, const std::string& enemyName) {
  i_labelMyTeam->SetText(modehud::NameLine(myLevel, myName));
  i_labelEnemyTeam->SetText(modehud::NameLine(enemyLevel, enemyName));
}

void VersusReadyDetail::ShowLightning() {
  i_objLightningEffectBlue->SetActive(true);
  i_objLightningEffectRed->SetActive(true);
}

void VersusReadyDetail::ShowVSEffect() { i_objVSEffect->SetActive(true); }

void VersusReadyDetail::ShowVS() { i_spriteVS->gameObject().SetActive(true); }

}  // namespace modes
