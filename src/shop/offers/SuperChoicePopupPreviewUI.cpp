/*
 * Shows the offered heroes in a fixed row of thumbnails and opens the hero card of the one tapped,
 * without making a choice. Make builds the frame with blank cells; Show hides the row and asks the
 * server; HandleServerResponse fills the cells and reveals the row. The answer leaves the hero id
 * on the thumbnail, where the tap handler reads it later.
 */
#include "shop/offers/SuperChoicePopupPreviewUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"
#include "heroes/card/HeroThumbScript.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/OfferCommands.h"
#include "shop/offers/ShopUI2.h"
#include "shop/offers/SuperChoicePopupDetail.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

// Show passes HandleServerResponse to the connection as a string, so the bound name and that
// string have to stay equal for the answer to arrive.
void SuperChoicePopupPreviewUI::Bind(ClassBinder<SuperChoicePopupPreviewUI>& b) {
  b.Method("HandleServerResponse", &SuperChoicePopupPreviewUI::HandleServerResponse);
  b.Method("OnClickClose", &SuperChoicePopupPreviewUI::OnClickClose);
}

SuperChoicePopupPreviewUI* SuperChoicePopupPreviewUI::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("SuperChoicePreview", &parent);
  auto* p = root->AddComponent<SuperChoicePopupPreviewUI>();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 640, 560, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 1);
  p->titleTexture = layerui::MakeSprite("Title", root, {0, 220, 0}, 420, 80, "title_super6",
                                        Color::FromBytes(0x80, 0x50, 0xc0), 2);
  layerui::MakeLabel("TitleLabel", root, {0, 220, 0}, 420, 50, 32, 3, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SUPER_CHOICE_PREVIEW_TITLE"));
  p->rootPanel = GameObject::Create("Root", root);
  for (int i = 0; i < SuperChoicePopupDetail::kSlots; ++i) {
    auto* cell = heroes::HeroThumbScript::MakeCell(*p->rootPanel, Format("{0}", i));
    // Centres four cells 140 units apart: x is -210, -70, 70 and 210. Another slot count needs
    // another start value.
    cell->transform().SetLocalPosition({-210.0f + 140.0f * static_cast<float>(i), 40, 0});
    cell->SetBlank();
    p->heroThumbnails.push_back(cell);
  }
  layerui::MakeButton("Close", root, {0, -210, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
                      [p] { p->OnClickClose(); });
  return p;
}

void SuperChoicePopupPreviewUI::Show() {
  rootPanel->SetActive(false);
  CWWWConnect::Instance().Connect(net::offers::HeroChoiceMainText(), &gameObject(), "HandleServerResponse", "");
}

void SuperChoicePopupPreviewUI::HandleServerResponse(const std::string& answer) {
  const auto read = net::offers::ReadHeroChoices(answer);
  // Without a readable list the shop closes, and the row that Show hid stays hidden.
  if (!read) {
    log::Warning("hero choice", "a hero-choice answer without its list: " + read.error());
    ShopUI2::Instance().Hide();
    return;
  }
  rootPanel->SetActive(true);
  // The shorter of the two lists ends the loop, so choices beyond the four cells are dropped.
  for (std::size_t i = 0; i < read->size() && i < heroThumbnails.size(); ++i) {
    heroes::HeroThumbScript* thumb = heroThumbnails[i];
    thumb->gameObject().SetName(Format("{0}", i));
    thumb->SetHeroThumb(SuperChoicePopupDetail::OfferedHero((*read)[i].hero));
    thumb->choiceIndex = (*read)[i].idx;
    thumb->heroId = (*read)[i].hero;
    // A later answer meets the same cells, so the previous listener goes before the new one is
    // added; otherwise one tap would run the handler twice. m_listeners grows in cell order, so
    // entry i belongs to cell i.
    if (i < m_listeners.size()) thumb->RemoveDidClick(m_listeners[i]);
    const int id = thumb->AddDidClick([this](heroes::HeroThumbScript& t) { Handle_ClickThumb(t); });
    if (i < m_listeners.size()) m_listeners[i] = id;
    else m_listeners.push_back(id);
  }
}

void SuperChoicePopupPreviewUI::Handle_ClickThumb(heroes::HeroThumbScript& thumb) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (const HeroBaseInfo* row = herofigure::FindHero(thumb.heroId))
    LobbyHooks::Current().neighbours.HeroCard().ShowShopHero(*row, 1, 6);
  else log::Info("hero choice", "no design row for the previewed hero " + std::to_string(thumb.heroId));
}

void SuperChoicePopupPreviewUI::OnClickClose() { ShopUI2::Instance().OnPressCancel(); }

}  // namespace shop
