// What the gem shop asks of the shop menu: the first-bonus claim that the "GEM_999" product
// runs. The shop menu fills it at start-up; until then the request is logged.
#pragma once

#include <functional>

namespace shop {

struct GemShopHooks {
  std::function<void()> firstBonusClaim;
  static GemShopHooks& Current() {
    static GemShopHooks hooks;
    return hooks;
  }
};

}  // namespace shop
