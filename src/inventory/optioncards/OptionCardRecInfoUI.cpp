/*
 * Keeps one recommendation strip per hero card and fills it from a server answer. Of finds or
 * builds the strip, SetInfo sends the request, and the answer comes back through the method names
 * registered in Bind. ShowResult then turns on one of two groups: Step1 with a text for an empty
 * answer, or Step2 with the cards. Each cell's object name holds its card id, which is how a tap
 * knows what to open.
 */
#include "inventory/optioncards/OptionCardRecInfoUI.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "heroes/card/HeroDetailUI.h"
#include "inventory/items/ItemDetailUI.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace inventory {
namespace {
constexpr const char* kOptionCardRecInfoUIArea = "option card recommendation";
// Above the held-card list's own widgets (10 to 12).
constexpr int kOptionCardRecInfoUIDepth = 13;
constexpr int kPanelDepth = 45;
}  // namespace

// SetInfo hands "ShowResult" and "ErrorResult" to the request as text, so a name changed here must
// be changed there too.
void OptionCardRecInfoUI::Bind(engine::ClassBinder<OptionCardRecInfoUI>& b) {
  b.Method("ShowResult", &OptionCardRecInfoUI::ShowResult);
  b.Method("ErrorResult", &OptionCardRecInfoUI::ErrorResult);
  b.Method("OnClickOPCard", &OptionCardRecInfoUI::OnClickOPCard);
}

// Falls back twice: to the card's own object when it has no body, and to the body when it has no
// "OptionCardInven" child. The strip is then looked up by name under that parent, so a second call
// returns the first strip.
OptionCardRecInfoUI& OptionCardRecInfoUI::Of(heroes::HeroDetailUI& card) {
  GameObject* body = card.body() ? card.body() : &card.gameObject();
  engine::Transform* list = body->transform().Find("OptionCardInven");
  GameObject* parent = list ? &list->gameObject() : body;
  if (engine::Transform* t = parent->transform().Find("OptionCardRecInfo"))
    if (auto* mine = t->gameObject().GetComponent<OptionCardRecInfoUI>()) return *mine;
  // This name must equal the one searched for above, or each call would build another strip.
  GameObject* strip = GameObject::Create("OptionCardRecInfo", parent);
  auto* ui = strip->AddComponent<OptionCardRecInfoUI>();
  ui->Build(*strip);
  return *ui;
}

void OptionCardRecInfoUI::Build(GameObject& strip) {
  // Below the held-card list's board, on a panel of its own over the card's bottom buttons.
  strip.transform().SetLocalPosition({0, -440, 0});
  strip.AddComponent<engine::ui::Panel>()->SetDepth(kPanelDepth);
  layerui::MakeSprite("BG", &strip, {0, 0, 0}, 640, 160, "option_rec_bg", Color{0.1f, 0.11f, 0.16f, 1},
                      kOptionCardRecInfoUIDepth)
      ->SetTouchable(true);
  layerui::MakeLabel("Title", &strip, {0, 60, 0}, 600, 30, 20, kOptionCardRecInfoUIDepth + 1,
                     Color{1.0f, 0.85f, 0.4f, 1})
      ->SetText(Localization::Get("OPTION_RECOMMEND_TITLE"));
  i_objStep1 = GameObject::Create("Step1", &strip);
  layerui::MakeLabel("Label", i_objStep1, {0, -10, 0}, 600, 40, 20, kOptionCardRecInfoUIDepth + 1)
      ->SetText(Localization::Get("OPTION_RECOMMEND_NONE"));
  i_objStep2 = GameObject::Create("Step2", &strip);
  GameObject* self = &gameObject();
  // Five cells 120 apart, centred on the strip: x is -240, -120, 0, 120 and 240.
  for (int i = 0; i < kCells; ++i) {
    GameObject* cell = GameObject::Create("Cell", i_objStep2);
    cell->transform().SetLocalPosition({-240.0f + 120.0f * static_cast<float>(i), -15, 0});
    auto* bg = cell->AddComponent<engine::ui::Sprite>();
    bg->SetSize(96, 96);
    bg->SetDepth(kOptionCardRecInfoUIDepth + 1);
    bg->SetTouchable(true);
    // ShowResult finds this child by the name "Icon" and uses it without a null check.
    layerui::MakeSprite("Icon", cell, {0, 4, 0}, 72, 72, "", Color::White(), kOptionCardRecInfoUIDepth + 2);
    // The callback looks the component up from its object at each tap and passes the cell itself,
    // because the cell's name changes with each answer.
    cell->AddComponent<engine::ui::Button>()->AddOnClick([self, cell] {
      if (auto* ui = self->GetComponent<OptionCardRecInfoUI>()) ui->OnClickOPCard(cell);
    });
    // Kept in left-to-right order, so index i here is also index i of the answer's kinds.
    i_objOptionCards.push_back(cell);
  }
  i_objStep1->SetActive(false);
  i_objStep2->SetActive(false);
}

// Both steps are hidden before the request goes out, so cards of the previous hero or slot don't
// stay up while the answer is pending.
void OptionCardRecInfoUI::SetInfo(int nHeroBaseId, int nOptionSlot) {
  m_nOptionSlot = nOptionSlot;
  m_nHeroBaseId = nHeroBaseId;
  i_objStep1->SetActive(false);
  i_objStep2->SetActive(false);
  CWWWConnect::Instance().Connect(net::inventory::OptionRankText(nHeroBaseId, nOptionSlot), &gameObject(), "ShowResult",
                                  "ErrorResult");
}

void OptionCardRecInfoUI::ShowResult(const std::string& answer) {
  const auto read = net::inventory::ReadOptionRank(answer);
  if (!read) {
    // A broken answer is no recommendation: logged, both steps stay hidden.
    engine::log::Warning(kOptionCardRecInfoUIArea, "the recommendation answer is broken: " + read.error());
    return;
  }
  const std::vector<int>& kinds = read->kinds;
  if (kinds.empty()) {
    i_objStep1->SetActive(true);
    return;
  }
  // With kinds {3, 12}, cells 0 and 1 show cards 320 and 1220 and cells 2 to 4 are hidden. Kinds
  // past the fifth are ignored.
  i_objStep1->SetActive(false);
  i_objStep2->SetActive(true);
  for (std::size_t i = 0; i < i_objOptionCards.size(); ++i) {
    GameObject* cell = i_objOptionCards[i];
    if (i >= kinds.size()) {
      cell->SetActive(false);
      continue;
    }
    // An earlier, shorter answer may have hidden this cell.
    cell->SetActive(true);
    const int id = CardOfKind(kinds[i]);
    CThumbnailManager::Instance().SetEtcThumb(cell->GetComponent<engine::ui::Sprite>(),
                                              CUtils::GetOptionIconCoverBg(id));
    CThumbnailManager::Instance().SetOptionThumb(
        cell->transform().Find("Icon")->gameObject().GetComponent<engine::ui::Sprite>(), id);
    // OnClickOPCard reads the id back from this name.
    cell->SetName(std::to_string(id));
  }
}

// Only shows the refusal; the steps stay hidden as SetInfo left them.
void OptionCardRecInfoUI::ErrorResult(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void OptionCardRecInfoUI::OnClickOPCard(GameObject* cell) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!cell) return;
  ItemDetailUI::Instance().ShowCardInfo(cell->name(), false, 0, nullptr);
}

}  // namespace inventory
