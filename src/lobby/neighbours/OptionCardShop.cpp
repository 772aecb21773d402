/*
 * Shares ownership of the installed shop and lends it out as a raw pointer, which by itself does
 * not keep a replaced shop alive.
 */
#include "lobby/neighbours/OptionCardShop.h"

#include <utility>

namespace lobby {
namespace {
std::shared_ptr<IOptionCardShop>& InstalledShop() {
  static std::shared_ptr<IOptionCardShop> shop;
  return shop;
}
}  // namespace

IOptionCardShop* OptionCardShop() { return InstalledShop().get(); }
void SetOptionCardShop(std::shared_ptr<IOptionCardShop> shop) { InstalledShop() = std::move(shop); }

}  // namespace lobby
