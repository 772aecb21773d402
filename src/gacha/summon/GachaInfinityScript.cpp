/*
 * Runs a banner tile with a title, a time line and a click action that depends on its status.
 * Create builds the tile with a stand-by picture, and SetInfo later stores the id, status and
 * receiver and updates picture, shade and time. OnClick reads those stored values, so SetInfo has
 * to come first for a click to reach a receiver.
 */
#include "gacha/summon/GachaInfinityScript.h"

#include "core/assets/ASSETPATH.h"
#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CTimerManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

namespace gacha {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

// Trims the blanks around the time text, so "  3h " becomes "3h". A text of blanks only returns
// early, because substr with npos as its start would throw.
std::string TimeText(int seconds) {
  std::string s = CTimerManager::GetVeryShortTimeString(seconds);
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

GachaInfinityScript* GachaInfinityScript::Create(GameObject& parent) {
  GameObject* root = GameObject::Create("GachaInfinity", &parent);
  auto* tile = root->AddComponent<GachaInfinityScript>();
  GameObject* banner = GameObject::Create("Banner", root);
  tile->i_texture = banner->AddComponent<engine::ui::Texture>();
  tile->i_texture->SetSize(kWidth, kHeight);
  tile->i_texture->SetDepth(1);
  tile->i_texture->SetTextureName("gacha_infinity_bg");
  tile->i_texture->SetTouchable(true);
  // The click is bound by method name on the root, where the tile component sits, not on the
  // banner.
  banner->AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClick");
  tile->i_labelTitle = layerui::MakeLabel("Title", root, {0, 40, 0}, 600, 48, 36, 5, Color::White());
  tile->i_labelTitle->SetText(Localization::Get("GACHA_INFINITY_TITLE"));
  tile->i_labelTime = layerui::MakeLabel("Time", root, {0, -50, 0}, 600, 32, 24, 5, Color{1, 0.92f, 0.6f, 1});
  return tile;
}

void GachaInfinityScript::SetInfo(int nId, int nTime, int nStatus, GameObject* objReceiver) {
  m_nId = nId;
  m_nStatus = nStatus;
  m_objReceiver = objReceiver;
  if (i_texture) {
    const std::string name = Format("gacha_infinity_{0}", nId);
    auto asset = CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Image, ASSETPATH::TEXTURE);
    // With no picture of its own the banner keeps its drawn look.
    if (asset && !asset->bytes.empty()) {
      i_texture->SetTextureName(name);
      i_texture->SetPicture(engine::render::Picture::Decode(std::vector<unsigned char>(asset->bytes.begin(),
                                                                                       asset->bytes.end())));
    }
    // Any status other than 0 halves the banner's brightness, and the same test picks the time
    // line's text below.
    i_texture->SetColor(nStatus != 0 ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White());
  }
  if (i_labelTime)
    i_labelTime->SetText(Format(Localization::Get(nStatus != 0 ? "INFINITE_REMIND_TIME" : "GACHA_REMAIN_TIME"),
                                TimeText(nTime)));
}

// Status 0 passes the click on to the receiver; any other status only shows a toast.
void GachaInfinityScript::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (m_nStatus == 0) {
    // The receiver is fetched at click time and may be null, in which case the click is just
    // logged. The message carries the tile's own object, so the receiver can tell which tile was
    // pressed.
    if (GameObject* receiver = m_objReceiver.Get())
      receiver->SendMessage("OnClickMainButton", engine::Value(&gameObject()));
    else engine::log::Info("gacha", "the infinity tile has no receiver");
    return;
  }
  // The inner lookup gives the tile's name, for id 3 the text of INFINITE_GACHA_3, and the outer
  // text takes it in.
  ToastUI::Instance().Show(Format(Localization::Get("INFINITE_GACHA_COMING"),
                                  Localization::Get(Format("INFINITE_GACHA_{0}", m_nId))));
}

}  // namespace gacha
