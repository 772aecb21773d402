// The shown price of a package's store product ("GEM_07" -> "US$4.99"). The store stand-in is
// pointed at it at start-up; until then, and for a product it does not know, the price is
// empty and the tiles show an empty price.
#pragma once

#include <functional>
#include <string>

namespace shop {

using PackagePriceSource = std::function<std::string(const std::string& key)>;

// Replaces the source of price texts (an empty source gives empty texts).
void SetPackagePriceSource(PackagePriceSource source);
// The price text of a product key; empty when no source is set or it knows no price.
std::string PackagePriceText(const std::string& key);

}  // namespace shop
