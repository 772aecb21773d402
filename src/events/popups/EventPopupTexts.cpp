#include "events/popups/EventPopupTexts.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"

namespace events::popups {

engine::GameObject* Child(engine::GameObject& root, std::string_view path) {
  engine::Transform* t = &root.transform();
  while (t && !path.empty()) {
    const auto at = path.find('/');
    t = t->Find(path.substr(0, at));
    path = at == std::string_view::npos ? std::string_view() : path.substr(at + 1);
  }
  return t ? &t->gameObject() : nullptr;
}

const EventInfo* ActiveEvent(GameEventType type) {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == type && CUtils::IsEventActiveByEventInfo(e)) return &e;
  return nullptr;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string TimeLeftText(const std::string& key, const EventInfo& event) {
  return Trim(engine::ui::Format(engine::ui::Localization::Get(key), Trim(CTimerManager::GetVeryShortTimeString(
                                                                         CUtils::GetEventActiveByEventInfo(event)))));
}

void ToastText(const std::string& text) { ToastUI::Instance().Show(text); }
void Toast(const std::string& key) { ToastText(engine::ui::Localization::Get(key)); }

void RefreshMainMenu(bool refresh) {
  CLobbyUIManager* lobby = CLobbyUIManager::Find();
  if (!lobby || lobby->CurrentManu() != LobbyMenu::MAIN) return;
  // Both methods of the main screen take no value (the false of the call is their default).
  lobby->SendToPanelSlot(LobbyMenu::MAIN, refresh ? "OnRefresh" : "GetServerInfo");
}

namespace {

// Above every widget of the popups it opens over, their hero thumbnails (61 to 65) included:
// nothing of the popup shows through the help or takes the taps meant for its close button.
constexpr int kInfoDepth = 70;
// The help's own panel, deeper than the popup's widgets (in no panel) and its lists (the gold
// box ranking's panel is 10): figures placed in the popup (the beginner draw's heroes) draw
// with the panel they lie in, so under the help's shade, not over it.
constexpr int kInfoPanelDepth = 20;

}  // namespace

void InfoSubPopup::Make(engine::GameObject* parent, const Looks& looks, const char* textKey,
                        std::function<void()> onClose) {
  using engine::ui::Localization;
  m_root = engine::GameObject::Create("InfoPopup", parent);
  m_root->AddComponent<engine::ui::Panel>()->SetDepth(kInfoPanelDepth);
  engine::ui::Sprite* shade = layerui::MakeSprite("Shade", m_root, {0, 0, 0}, 680, looks.shadeHeight, "popup_shade",
                                                  engine::Color{0, 0, 0, 0.5f}, kInfoDepth);
  shade->SetTouchable(true);
  layerui::MakeSprite("Frame", m_root, {0, 0, 0}, 540, looks.frameHeight, "popup_bg", looks.frame, kInfoDepth + 1);
  engine::ui::Label* text = layerui::MakeLabel("Desc", m_root, {0, 40, 0}, 480, looks.textHeight, 22, kInfoDepth + 2);
  text->SetText(Localization::Get(textKey));
  text->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("InfoCloseButton", m_root, {0, looks.closeY, 0}, 200, 60, Localization::Get("BUTTON_CLOSE"),
                      std::move(onClose), nullptr, kInfoDepth + 3);
  m_tween = m_root->AddComponent<engine::ui::TweenScale>();
  m_tween->from = {0.8f, 0.8f, 1.0f};
  m_tween->to = {1.0f, 1.0f, 1.0f};
  m_tween->duration = 0.15f;
  m_tween->SetEnabled(false);
  m_root->SetActive(false);
}

void InfoSubPopup::Open() {
  if (IsShown()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_root->SetActive(true);
  m_tween->ResetToBeginning();
  m_tween->PlayForward();
}

void InfoSubPopup::Close() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  m_root->SetActive(false);
}

bool InfoSubPopup::BackKeyStep() {
  if (!IsShown()) return false;
  Close();
  return true;
}

}  // namespace events::popups
