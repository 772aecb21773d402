/*
 * Makes the title label on waking and stores a row maker that creates one thumbnail under the
 * given parent.
 */
#include "heroes/card/HeroGiftPopupUI.h"

#include "core/ui/LayerWidgets.h"
#include "heroes/card/HeroBasicThumbScript.h"

namespace heroes {

void HeroGiftPopupUI::Awake() {
  i_labelTitle = layerui::MakeLabel("Title", &gameObject(), {0, 0, 0}, 600, 40, 28, 3);
  m_objPrefab = [](engine::GameObject& parent) { return &HeroBasicThumbScript::MakeThumb(parent)->gameObject(); };
}

}  // namespace heroes
