// Installs the package page of the gem shop and its routes.
#pragma once

namespace shop {
void InstallPackageShop();
}
