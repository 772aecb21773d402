/*
 * Keeps one replaceable price function for the whole process and asks it again on each lookup,
 * storing no texts.
 */
#include "shop/packages/PackagePrice.h"

#include <utility>

namespace shop {

namespace {
PackagePriceSource& Source() {
  static PackagePriceSource source;
  return source;
}
}  // namespace

void SetPackagePriceSource(PackagePriceSource source) { Source() = std::move(source); }

std::string PackagePriceText(const std::string& key) { return Source() ? Source()(key) : std::string(); }

}  // namespace shop
