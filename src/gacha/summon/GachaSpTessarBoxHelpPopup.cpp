/*
 * Builds the popup once, hidden, and refills it each time it is shown. Make lays out three rows of
 * hero cells, one for each line-up, and ShowHelpPopup fills them from the static lists of
 * GachaSpTessarBoxScript, so the popup shows whatever the last ShowInfo stored there. Closing only
 * deactivates the object, which keeps its cells for the next showing.
 */
#include "gacha/summon/GachaSpTessarBoxHelpPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/GachaSpTessarBoxScript.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

// --- The help popup ---

void GachaSpTessarBoxHelpPopup::Bind(ClassBinder<GachaSpTessarBoxHelpPopup>& b) {
  b.Method("OnClickClose", &GachaSpTessarBoxHelpPopup::OnClickClose);
}

GachaSpTessarBoxHelpPopup* GachaSpTessarBoxHelpPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("SpTessarBoxHelp", &parent);
  auto* p = o->AddComponent<GachaSpTessarBoxHelpPopup>();
  // The close button's callback holds this Ref and tests it at each click, so it does nothing once
  // the popup is gone.
  Ref<GachaSpTessarBoxHelpPopup> self(p);
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "shade", Color(0, 0, 0, 0.6f), 60)->SetTouchable(true);
  layerui::MakeSprite("Body", o, {0, 0, 0}, 660, 760, "popup_bg", Color::FromBytes(0x26, 0x2e, 0x40), 61);
  const char* titles[] = {"SP_TESSAR_BOX_CURRENT", "SP_TESSAR_BOX_NEXT", "SP_TESSAR_BOX_LATER"};
  std::vector<GachaSpTessarBoxHeroScript*>* rows[] = {&p->curHeroCardUis, &p->nextHeroCardUis, &p->laterHeroCardUis};
  for (int r = 0; r < 3; ++r) {
    // The rows sit 210 apart: y is 260, 50 and -160 for r = 0, 1 and 2.
    const float y = 260.0f - 210.0f * static_cast<float>(r);
    layerui::MakeLabel(titles[r], o, {0, y + 80, 0}, 600, 36, 26, 62)->SetText(Localization::Get(titles[r]));
    for (int i = 0; i < kCells; ++i)
      rows[r]->push_back(GachaSpTessarBoxHeroScript::Create(*o, "Cell" + std::to_string(r) + std::to_string(i),
                                                            {-180.0f + 180.0f * static_cast<float>(i), y - 10, 0}));
  }
  layerui::MakeButton(
      "Close", o, {0, -330, 0}, 220, 60, Localization::Get("BASIC_CLOSE"),
      [self] {
        if (GachaSpTessarBoxHelpPopup* s = self.Get()) s->OnClickClose();
      },
      nullptr, 66);
  o->SetActive(false);
  return p;
}

void GachaSpTessarBoxHelpPopup::ShowHelpPopup() {
  // Must come before the cells are filled: SetHeroIcon skips stars that are not active in the
  // hierarchy, so under a hidden popup they would keep their old sprites.
  gameObject().SetActive(true);
  const std::vector<int>* lists[] = {&GachaSpTessarBoxScript::currentHeroes, &GachaSpTessarBoxScript::nextHeroes,
                                     &GachaSpTessarBoxScript::laterHeroes};
  std::vector<GachaSpTessarBoxHeroScript*>* rows[] = {&curHeroCardUis, &nextHeroCardUis, &laterHeroCardUis};
  for (int r = 0; r < 3; ++r)
    for (std::size_t i = 0; i < rows[r]->size(); ++i) {
      // A line-up shorter than its cells hides the rest.
      if (i < lists[r]->size()) (*rows[r])[i]->SetHeroIcon((*lists[r])[i], false);
      else (*rows[r])[i]->gameObject().SetActive(false);
    }
}

void GachaSpTessarBoxHelpPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  gameObject().SetActive(false);
}

}  // namespace tavrik
