// The shop menu's option-card draws as the option-card result page retries them, and the
// option-card event's count of coin draws left. The shop library installs the real one; until
// then a retry is logged and the retry button unlocks again, and the coin draws never run out.
#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace lobby {

class IOptionCardShop {
 public:
  virtual ~IOptionCardShop() = default;
  // The shop menu's draws: coins (normal), gems (premium, prism). Each asks for its price and,
  // refused for lack of funds or cancelled, unlocks the result popup's retry; a draw that
  // succeeds opens the page again with its cards.
  virtual void OnClickOptionCardNormal(engine::GameObject* shopPanel) = 0;
  virtual void OnClickOptionCardPremium(engine::GameObject* shopPanel) = 0;
  virtual void OnClickOptionCardPrism(engine::GameObject* shopPanel) = 0;
  // The option-card event: counts one coin draw down; the coin draws left.
  virtual void HandlePurchaceCoinGacha() = 0;
  virtual int RemainCount() const = 0;
};

// The installed shop, or null.
IOptionCardShop* OptionCardShop();
void SetOptionCardShop(std::shared_ptr<IOptionCardShop> shop);

}  // namespace lobby
