/*
 * Connects the hero card's option slots to their popups and registers three lobby routes that open
 * those popups without a player's taps. InstallOptionCardSlots fills the callbacks of
 * OptionCardScreens, each of which fetches the popup from the hero card when it is called. A route
 * creates a short-lived object whose Update opens the hero card, waits, taps a slot and then
 * destroys the object.
 */
#include "inventory/optioncards/SlotsSetup.h"

#include <string>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "heroes/card/HeroCardParts.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroOptionSlots.h"
#include "inventory/optioncards/OptionCardInfoScript.h"
#include "inventory/optioncards/OptionCardRecInfoUI.h"
#include "lobby/LobbyHooks.h"

using engine::GameObject;

namespace inventory {
namespace {

constexpr const char* kSlotsSetupArea = "option slots";

// Opens the hero card on the first owned hero wearing the route's card and taps that slot
// (`option-slot:<card>`), then the release sub-popup (`option-slot:release`, the first worn
// card); `option-slot:list` opens the held-card list of the hero's first empty slot with its
// recommendations.
class OptionSlotRoute : public engine::Component {
  ENGINE_COMPONENT(OptionSlotRoute, engine::Component)
 public:
  static void Bind(engine::ClassBinder<OptionSlotRoute>&) {}
  int card = 0;  // 0: any worn card
  bool release = false;
  bool list = false;

 protected:
  // Works in two stages: the first call picks a hero and opens the card, later calls wait and then
  // do the tap. Both ends of the work destroy the object, so a route runs once per request.
  void Update() override {
    waited_ += engine::Time::unscaledDeltaTime();
    if (!opened_) {
      for (const auto& [id, h] : CUserData::Instance().userInfoData.heroList) {
        // The four option fields become an array, so slot index k stands for nOption(k+1), and 0
        // marks an empty slot.
        const int worn[4] = {h.nOption1, h.nOption2, h.nOption3, h.nOption4};
        for (int k = 0; k < 4; ++k) {
          // With list set, an empty slot fits. Otherwise a worn card fits, and a card other than 0
          // narrows it to that id: slots {0, 12320, 0, 0} give k = 1 for card 12320 and k = 0 for
          // list.
          const bool fits = list ? worn[k] == 0 : worn[k] != 0 && (card == 0 || worn[k] == card);
          // The loops run on after a match, and the !mine_ test is what keeps the first hero and
          // slot found.
          if (fits && !mine_) {
            mine_ = &h;
            slot_ = k;
          }
        }
      }
      if (!mine_) {
        engine::log::Warning(kSlotsSetupArea, "option-slot route: no hero of the account fits");
        GameObject::Destroy(&gameObject());
        return;
      }
      // The TEAM menu's opening: the player may change the cards.
      heroes::HeroDetailUI::Instance().ShowTeamPanelMode(CGameManager::Instance().GenerateHeroInfoData(*mine_), nullptr,
                                                         true);
      opened_ = true;
      openedAt_ = waited_;
      return;
    }
    // Counts one second from the opening, not from the object's creation, in unscaled time, so a
    // changed time scale does not stretch the wait.
    if (waited_ - openedAt_ < 1.0f) return;
    heroes::HeroDetailUI& c = heroes::HeroDetailUI::Instance();
    heroes::HeroOptionSlots& slots = *heroes::HeroCardParts::Of(c).slots;
    slots.OnClickOptionCard(slots.slot(slot_));
    // The release button belongs to the popup that the slot tap above brings up, so the tap has to
    // come first.
    if (release) OptionCardInfoScript::Of(c).OnClickButton(OptionCardInfoScript::Of(c).button("Release"));
    engine::log::Trace(kSlotsSetupArea, "hero " + std::to_string(mine_->nId) + " slot " + std::to_string(slot_ + 1) +
                                            (list      ? ": the held-card list"
                                             : release ? ": the release"
                                                       : ": the card popup"));
    GameObject::Destroy(&gameObject());
  }

 private:
  // Points into the account's hero list and is read again after the wait, for the trace line.
  const MyHeroInfo* mine_ = nullptr;
  int slot_ = 0;
  float waited_ = 0.0f, openedAt_ = 0.0f;
  bool opened_ = false;
};

// The lambda captures the settings by value, since it runs long after this call has returned. The
// fields are filled after AddComponent, so they may be read in Update but not in an Awake.
void Route(const std::string& name, int card, bool release, bool list) {
  LobbyRoutes::Register(name, [card, release, list](GameObject&) {
    auto* r = GameObject::Create("OptionSlotRoute")->AddComponent<OptionSlotRoute>();
    r->card = card;
    r->release = release;
    r->list = list;
  });
}

}  // namespace

void InstallOptionCardSlots() {
  heroes::OptionCardScreens& screens = heroes::OptionCardScreens::Current();
  screens.showInfo = [](int optionId, bool isSlotCard, bool canChange) {
    OptionCardInfoScript::Of(heroes::HeroDetailUI::Instance()).Show(optionId, isSlotCard, canChange);
  };
  screens.showReplace = [](const std::string& cardText, bool isSlotEmpty) {
    OptionCardInfoScript::Of(heroes::HeroDetailUI::Instance()).ShowReplace(cardText, isSlotEmpty);
  };
  screens.showRecommended = [](int baseHeroId, int slot) {
    OptionCardRecInfoUI::Of(heroes::HeroDetailUI::Instance()).SetInfo(baseHeroId, slot);
  };
  // Card 0 in the two routes below means that no particular card is asked for.
  Route("option-slot:12320", 12320, false, false);
  Route("option-slot:release", 0, true, false);
  Route("option-slot:list", 0, false, true);
}

}  // namespace inventory
