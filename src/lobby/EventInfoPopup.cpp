/*
 * Builds a popup page with a picture, a title, a description and a close button, and fills it for
 * one game event given as a kind and a value. Awake creates the widgets whose pointers Show then
 * uses unchecked, so Awake has to run first. Show derives the picture name and both text keys from
 * the same kind and value, and adds the time left from the account's event list. The close button
 * and the back key both end in OnClickClose.
 */
#include "lobby/EventInfoPopup.h"

#include <algorithm>
#include <cctype>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/player/GameEventType.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using engine::ui::Localization;

namespace {

// The lambda takes unsigned char because tolower and toupper are undefined for negative values,
// which a plain char above 127 can be.
std::string Cased(std::string s, int (*to)(int)) {
  std::transform(s.begin(), s.end(), s.begin(), [to](unsigned char c) { return static_cast<char>(to(c)); });
  return s;
}

// Text of only blanks gives an empty string. For " ab " the first kept index is 1 and the last 2,
// so the length is 2 - 1 + 1 = 2.
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

void EventInfoPopup::Bind(ClassBinder<EventInfoPopup>& b) { b.Method("OnClickClose", &EventInfoPopup::OnClickClose); }

void EventInfoPopup::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::EVENT_INFO,
                        PopupUI::PageBuilder<EventInfoPopup>(PopupUI::PopupMenu::EVENT_INFO));
}

// Only the kind is lowercased; the value is kept as given, so "Sale" and "3" give "sale_info_3".
std::string EventInfoPopup::PictureName(const std::string& kind, const std::string& value) {
  return ui::Format("{0}_info_{1}", Cased(kind, ::tolower), value);
}

void EventInfoPopup::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 620, 820, "popup_bg", Color::FromBytes(0x22, 0x2a, 0x3e), 40);
  GameObject* tex = GameObject::Create("Picture", root);
  tex->transform().SetLocalPosition({0, 120, 0});
  i_textureInfo = tex->AddComponent<ui::Texture>();
  i_textureInfo->SetSize(560, 420);
  i_textureInfo->SetDepth(41);
  i_labelTitle = layerui::MakeLabel("Title", root, {0, 370, 0}, 560, 50, 32, 45, Color::FromBytes(0xff, 0xd8, 0x6a));
  i_labelDesc = layerui::MakeLabel("Desc", root, {0, -200, 0}, 560, 200, 24, 45);
  layerui::MakeButton(
      "Close", root, {270, 370, 0}, 56, 56, "X", [this] { OnClickClose(); }, nullptr, 46);
}

void EventInfoPopup::Show(const std::string& kind, const std::string& value) {
  const auto type = GameEventTypeFromName(kind);
  // An unknown kind clears all three widgets, so nothing from an earlier Show stays visible; the
  // page itself stays open.
  if (!type) {
    log::Warning("event info", "no event kind '" + kind + "'");
    i_labelTitle->SetText("");
    i_labelDesc->SetText("");
    i_textureInfo->SetPicture(nullptr);
    return;
  }
  const std::string picture = PictureName(kind, value);
  i_textureInfo->SetTextureName(picture);
  auto asset = CAssetBundleManager::Instance().Load(picture, assets::AssetKind::Image, ASSETPATH::TEXTURE);
  // A picture that fails to load leaves the image empty, while the title and description are still
  // filled.
  i_textureInfo->SetPicture(asset ? render::Picture::Decode(std::vector<unsigned char>(asset->bytes.begin(),
                                                                                       asset->bytes.end()))
                                  : nullptr);
  const std::string upper = Cased(kind, ::toupper);
  i_labelTitle->SetText(Localization::Get(ui::Format("{0}_TITLE_{1}", upper, value)));
  // The time left of the first active event of the kind; an event ended in between shows 0.
  int seconds = 0;
  // Without an active event of this kind the loop leaves seconds at 0.
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == *type && CUtils::IsEventActiveByEventInfo(e)) {
      seconds = std::max(0, CUtils::GetEventActiveByEventInfo(e));
      break;
    }
  const std::string desc = Localization::Get(ui::Format("{0}_DESC_{1}", upper, value));
  // The localized description is itself the format pattern, with the time as argument 0; trimming
  // comes last, so it also covers blanks left at the ends after the time is put in.
  i_labelDesc->SetText(Trimmed(ui::Format(desc, CTimerManager::GetVeryShortTimeString(seconds))));
}

void EventInfoPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

void EventInfoPopup::Update() {
  if (PopupUI::PageBackKeyPressed()) OnClickClose();
}
