// Small helpers the event popups share: the running event of a kind, the trimmed time-left
// text of an event, the main menu's refresh after a reward changed the player, and the help
// sub-popup they open over themselves.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/player/EventInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"

namespace engine::ui {
class TweenScale;
}

namespace events::popups {

// The child at a path of names joined by "/" ("BG/Icon"); nullptr when a step is missing.
engine::GameObject* Child(engine::GameObject& root, std::string_view path);
// The first event of that kind in the player's list that is active now; nullptr when none.
const EventInfo* ActiveEvent(GameEventType type);
// The text without the white space around it.
std::string Trim(const std::string& text);
// "{key}" formatted with the event's time left (very short form), trimmed.
std::string TimeLeftText(const std::string& key, const EventInfo& event);
void Toast(const std::string& key);
// A toast of a text already localised.
void ToastText(const std::string& text);
// The lobby shows its main menu: the main screen asks the server again ("GetServerInfo"
// false), or refreshes itself ("OnRefresh" false) when `refresh` is set.
void RefreshMainMenu(bool refresh);

// The help sub-popup an event popup opens over itself: a shade that takes the taps, a frame
// with the help text and a close button. It opens with a short zoom.
class InfoSubPopup {
 public:
  struct Looks {
    int shadeHeight;
    int frameHeight;
    engine::Color frame;
    int textHeight;
    float closeY;
  };
  // Builds it hidden under the parent; the close button calls onClose.
  void Make(engine::GameObject* parent, const Looks& looks, const char* textKey, std::function<void()> onClose);
  engine::GameObject* root() const { return m_root; }
  bool IsShown() const { return m_root && m_root->activeSelf(); }
  // With the click sound and the zoom; nothing while it shows.
  void Open();
  // With the close sound.
  void Close();
  // Hidden without a sound (the popup asks its server again).
  void Hide() { m_root->SetActive(false); }
  // The back key over the popup: closes the sub-popup when it shows and says so.
  bool BackKeyStep();

 private:
  engine::GameObject* m_root = nullptr;
  engine::ui::TweenScale* m_tween = nullptr;
};

}  // namespace events::popups
