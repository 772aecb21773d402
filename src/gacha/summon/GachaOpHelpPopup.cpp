/*
 * Builds a hidden popup with a fixed pool of card slots and fills those slots from nested lists of
 * card ids. Make creates the shade, the slots and the close button once and leaves the object
 * inactive; ShowHelpPopup activates it and deals the ids into the slots in order. OnClickClose
 * just hides it again, so the same object serves the next opening.
 */
#include "gacha/summon/GachaOpHelpPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

// --- The help popup ---

void GachaOpHelpPopup::Bind(ClassBinder<GachaOpHelpPopup>& b) {
  b.Method("OnClickClose", &GachaOpHelpPopup::OnClickClose);
}

GachaOpHelpPopup* GachaOpHelpPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("GachaOpHelp", &parent);
  auto* p = o->AddComponent<GachaOpHelpPopup>();
  Ref<GachaOpHelpPopup> self(p);
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "shade", Color(0, 0, 0, 0.6f), 60)->SetTouchable(true);
  layerui::MakeSprite("Body", o, {0, 0, 0}, 660, 760, "popup_bg", Color::FromBytes(0x26, 0x2e, 0x40), 61);
  layerui::MakeLabel("Title", o, {0, 340, 0}, 600, 44, 30, 62)->SetText(Localization::Get("HELP_TITLE_OP_BOX_INFO"));
  // Three cards a row: a group of three fills one row.
  for (int i = 0; i < kCards; ++i) {
    // The remainder picks the column and the quotient the row: card 4 has column 1 and row 1, so
    // it sits at x 0, y 100. The last slot, 14, lands at x 200, y -290.
    const float x = -200.0f + 200.0f * static_cast<float>(i % 3);
    const float y = 230.0f - 130.0f * static_cast<float>(i / 3);
    OptionCardObject card = MakeOptionCardObject(*o, ("Card" + std::to_string(i)).c_str(), {x, y, 0}, 110, 63);
    card.root->SetActive(false);
    p->i_objOptionCards.push_back(card);
  }
  layerui::MakeButton(
      "Close", o, {0, -330, 0}, 220, 60, Localization::Get("BASIC_CLOSE"),
      [self] {
        if (GachaOpHelpPopup* s = self.Get()) s->OnClickClose();
      },
      nullptr, 66);
  o->SetActive(false);
  return p;
}

void GachaOpHelpPopup::ShowHelpPopup(const std::vector<std::vector<int>>& groups) {
  gameObject().SetActive(true);
  // The slot index runs on across groups instead of restarting: with groups of three and one, the
  // fourth id takes slot 3, the start of the second row.
  std::size_t k = 0;
  for (const auto& group : groups)
    for (int id : group) {
      // Ids beyond the pool are dropped with a log line; the popup stays open with the slots
      // already filled.
      if (k >= i_objOptionCards.size()) {
        engine::log::Info("gacha", "the option box lists more cards than its help shows");
        return;
      }
      ShowOptionCard(i_objOptionCards[k++], id, true);
    }
}

void GachaOpHelpPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  gameObject().SetActive(false);
}

}  // namespace gacha
