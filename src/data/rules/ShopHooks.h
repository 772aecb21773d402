// The shop screens a purchase or stamina check opens on a shortage (the stamina page of the
// item shop). The shop subsystem installs its own in DataHooks::staminaShop; until then a
// stand-in records the calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class IStaminaShop {
 public:
  virtual ~IStaminaShop() = default;
  virtual void ShowStaminaShop(engine::GameObject* receiver, const std::string& callback, int warningType,
                               int need) = 0;
};

class RecordingStaminaShop : public IStaminaShop {
 public:
  struct Call {
    int warningType, need;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  void ShowStaminaShop(engine::GameObject*, const std::string&, int warningType, int need) override {
    calls.push_back({warningType, need});
  }
};

namespace ShopHooks {
// DataHooks::staminaShop, or the recording stand-in without it.
IStaminaShop& staminaShop();
}  // namespace ShopHooks
