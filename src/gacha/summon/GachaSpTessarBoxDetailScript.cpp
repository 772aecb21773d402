/*
 * Builds and updates the detail header from the line-ups kept in GachaSpTessarBoxScript's static
 * lists. SetInfo and UpdateInfo draw from those lists at once, while Refresh waits for the next
 * DidUpdateInfo before drawing. Update rewrites the description from the cached hero names, the
 * remaining count and the remaining time. Create has to come first, since it makes the widgets
 * that the other methods draw on.
 */
#include "gacha/summon/GachaSpTessarBoxDetailScript.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CTimerManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/GachaBoxGacha.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "gacha/summon/GachaSpTessarBoxHelpPopup.h"
#include "gacha/summon/GachaSpTessarBoxScript.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

// --- The detail header ---

void GachaSpTessarBoxDetailScript::Bind(ClassBinder<GachaSpTessarBoxDetailScript>& b) {
  b.Method("Refresh", &GachaSpTessarBoxDetailScript::Refresh);
  b.Method("OnShowHelpPopup", &GachaSpTessarBoxDetailScript::OnShowHelpPopup);
}

GachaSpTessarBoxDetailScript* GachaSpTessarBoxDetailScript::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("Gacha_SpTessarBoxDetail", &parent);
  // The header starts inactive, and Refresh does nothing until it has been activated.
  o->SetActive(false);
  auto* t = o->AddComponent<GachaSpTessarBoxDetailScript>();
  Ref<GachaSpTessarBoxDetailScript> self(t);
  t->i_spriteBG = layerui::MakeSprite("BG", o, {0, 0, 0}, gacha::GachaItemScript::kWidth,
                                      gacha::GachaItemScript::kHeight, "gacha_bg", Color::White(), 4);
  t->i_spriteTitle = layerui::MakeSprite("Title", o, {-150, 100, 0}, 300, 50, "gacha_title_sptessarbox", Color::White(),
                                         8);
  // The caption is a child of the title sprite, so it moves and hides with it; SetTitle receives
  // both.
  t->i_labelTitle = layerui::MakeLabel("Caption", &t->i_spriteTitle->gameObject(), {0, 0, 0}, 284, 40, 30, 9);
  for (int i = 0; i < GachaSpTessarBoxScript::kFigures; ++i)
    t->heroSkeletonAniList.push_back(layerui::MakeSprite(("Figure" + std::to_string(i)).c_str(), o,
                                                         {-250.0f + 130.0f * static_cast<float>(i), -10, 0}, 120, 120,
                                                         "hero_thumb", Color::White(), 7));
  for (int i = 0; i < GachaSpTessarBoxScript::kNext; ++i)
    t->nextHeroThumbs.push_back(layerui::MakeSprite(("Next" + std::to_string(i)).c_str(), o,
                                                    {60.0f + 90.0f * static_cast<float>(i), -10, 0}, 80, 80,
                                                    "hero_thumb", Color::White(), 7));
  t->descLabel = layerui::MakeLabel("Desc", o, {0, -105, 0}, 640, 40, 22, 8);
  layerui::MakeButton(
      "Help", o, {290, 100, 0}, 56, 48, "?",
      [self] {
        if (GachaSpTessarBoxDetailScript* s = self.Get()) s->OnShowHelpPopup();
      },
      nullptr, 9);
  return t;
}

void GachaSpTessarBoxDetailScript::SetInfo(int index, const std::string& itemName, GachaSpTessarBoxHelpPopup* popup) {
  Index = index;
  gameObject().SetName(itemName);
  helpPopup = popup;
  sptessar::SetTitle(i_spriteTitle, i_labelTitle, index);
  UpdateInfo();
}

void GachaSpTessarBoxDetailScript::UpdateInfo() {
  ++m_nUpdates;
  // The names are rebuilt from scratch, so heroes of an earlier line-up do not linger in the
  // description.
  heroNames.clear();
  for (int id : GachaSpTessarBoxScript::currentHeroes) heroNames.push_back(sptessar::BaseName(id));
  sptessar::DrawLineUps(heroSkeletonAniList, nextHeroThumbs, i_spriteBG);
}

void GachaSpTessarBoxDetailScript::Update() {
  // The text needs two names; with fewer, the label is left as it is.
  if (heroNames.size() < 2) return;
  descLabel->SetText(sptessar::Trim(Format(Localization::Get("OP_BOX_GACHA_DETAIL_HERO_DESC_3"),
                                           gacha::GachaBoxGacha::RemainCount(), heroNames[0], heroNames[1],
                                           CTimerManager::GetVeryShortTimeString(GachaSpTessarBoxScript::RemainTime))));
}

void GachaSpTessarBoxDetailScript::Refresh() {
  if (!gameObject().activeInHierarchy()) return;
  CallbackList& list = GachaSpTessarBoxScript::DidUpdateInfo();
  // At most one handler is pending per header: a second Refresh replaces the first one's handler
  // instead of adding another redraw.
  if (m_handler) list.Remove(m_handler);
  Ref<GachaSpTessarBoxDetailScript> self(this);
  m_handler = list.Add([self] {
    GachaSpTessarBoxDetailScript* s = self.Get();
    if (!s) return;
    // This makes the handler one-shot. Clearing m_handler as well tells Refresh and OnDestroy that
    // nothing is left to remove.
    GachaSpTessarBoxScript::DidUpdateInfo().Remove(s->m_handler);
    s->m_handler = 0;
    s->UpdateInfo();
  });
  // The handler is already registered when the data is requested, so an answer cannot arrive too
  // early for it. If no panel is found, the handler stays and waits for the next raise.
  if (gacha::GachaPanel* panel = gacha::GachaPanel::Find()) panel->GetGachaEvent(true);
}

void GachaSpTessarBoxDetailScript::OnDestroy() {
  // Handler ids are never 0, so 0 here means that there is nothing to take off the shared list.
  if (m_handler) GachaSpTessarBoxScript::DidUpdateInfo().Remove(m_handler);
  m_handler = 0;
}

void GachaSpTessarBoxDetailScript::OnShowHelpPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // The popup is optional: without one, the button only makes its click sound.
  if (helpPopup) helpPopup->ShowHelpPopup();
}

}  // namespace tavrik
