// The main screen's event banners: which scheduled EVENT_BANNER events show (their groups,
// level ranges and card and purchase tests), and the banner cell that forwards its tap, press
// and release to the main screen.
//
// A banner text has up to four parts separated by "|": the tap action (a key, optionally with
// "@" and a parameter, or a localisation key starting "HTTP" whose text is a web address), the
// priority group ("3" first, "2" second, anything else last), and the lowest and highest
// player level that see it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/player/EventInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"

class MainPanel;

namespace lobby {

struct EventBanner {
  int nId = 0;           // the picture "event_banner_{0:D3}"
  std::string strValue;  // the banner text
};

struct BannerContext {
  int level = 0;
  int monthlyCardDaysLeft = 0;  // 0 when there is no card
  int weeklyCardDaysLeft = 0;
  bool purchaseTaken = true;                        // the active purchase-bonus event was taken (or there is none)
  std::function<bool(int pictureId)> pictureLoads;  // empty: every picture loads
};

// The banners to show, in order: group "3", group "2", then the rest, each shuffled on the
// shared random source. Only active events count (the caller's isActive).
std::vector<EventBanner> SelectEventBanners(const std::vector<EventInfo>& events, const BannerContext& context,
                                            const std::function<bool(const EventInfo&)>& isActive);
// Whether the first active PURCHASE_BONUS event is the player's purchase event number.
bool PurchaseEventTaken(const std::vector<EventInfo>& events, int purchaseEventNo,
                        const std::function<bool(const EventInfo&)>& isActive);
std::string BannerPicture(int id);

}  // namespace lobby

class LobbyEventBanner : public engine::Component {
  ENGINE_COMPONENT(LobbyEventBanner, engine::Component)
 public:
  static void Bind(engine::ClassBinder<LobbyEventBanner>& b);
  // A cell under the container, named name.
  static LobbyEventBanner* Make(engine::GameObject& container, const std::string& name);
  void SetBanner(int id, const std::string& value, MainPanel* mainPanel, bool isDrag);
  void OnClick();
  void OnPress(bool pressed);

  int id() const { return m_nId; }
  const std::string& value() const { return m_strValue; }
  engine::ui::Texture* picture() const { return i_textureBanner; }

 private:
  engine::ui::Texture* i_textureBanner = nullptr;
  MainPanel* i_objMainObject = nullptr;
  int m_nId = 0;
  std::string m_strValue;
};
