/*
 * Create leaves the page inactive and Show only writes the log line and the label, so switching
 * the page on is left to the caller. An OK tap goes through OnClickOk to the callback stored at
 * creation.
 */
#include "gacha/results/ResultPageStandIns.h"

#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

ResultPageStandIn* ResultPageStandIn::Create(GameObject& parent, const char* name, std::function<void()> onClose) {
  GameObject* o = GameObject::Create(name, &parent);
  auto* p = o->AddComponent<ResultPageStandIn>();
  p->m_onClose = std::move(onClose);
  layerui::MakeSprite("Backdrop", o, {0, 0, 0}, 760, 1320, "gacha_result_bg", Color::FromBytes(0x14, 0x12, 0x24), 1);
  p->i_labelInfo = layerui::MakeLabel("Info", o, {0, 60, 0}, 620, 200, 26, 4);
  // The button's handler keeps a Ref and looks the page up again at the tap, so a tap that
  // outlives the page does nothing.
  Ref<ResultPageStandIn> self(p);
  layerui::MakeButton(
      "Ok", o, {0, -470, 0}, 300, 90, Localization::Get("BASIC_OK"),
      [self] {
        if (ResultPageStandIn* page = self.Get()) page->OnClickOk();
      },
      nullptr, 20);
  o->SetActive(false);
  return p;
}

void ResultPageStandIn::Show(const std::string& what) {
  m_strShown = gameObject().name() + "." + what;
  log::Info("gacha result", m_strShown);
  i_labelInfo->SetText(m_strShown);
}

void ResultPageStandIn::OnClickOk() {
  if (m_onClose) m_onClose();
}

}  // namespace gacha
