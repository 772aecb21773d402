/*
 * Decides on enable whether the notice stays visible, from the country the native manager holds at
 * that moment, and opens the terms page on a tap.
 */
#include "shop/gem/CancellationInfoScript.h"

#include "core/assets/CSoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "net/services/CNativeManager.h"

namespace shop {

void CancellationInfoScript::Bind(engine::ClassBinder<CancellationInfoScript>& b) {
  b.Method("OnClick", &CancellationInfoScript::OnClick);
}

void CancellationInfoScript::OnEnable() {
  const bool korea = CNativeManager::IsValid() && CNativeManager::Instance().m_strCountry == "KR";
  // Nothing here switches the object back on, so a country that becomes known later does not bring
  // the notice back.
  if (!korea) gameObject().SetActive(false);
}

void CancellationInfoScript::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CNativeManager::Instance().ShowWebView(engine::ui::Localization::Get("KOR_CANCEL_INFO_URL"), nullptr, "");
}

}  // namespace shop
