// The gem shop's package page: the packages on sale at a list position (or one package by its
// key), read from the server, each a package tile, grouped under up to four section titles,
// the tiles of a running double-reward event badged, scrolled to the asked section.
// The gem shop makes it under its page parent (Make) and asks it for a list (GetServerData).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/ScrollView.h"
#include "net/commands/PackageShopCommands.h"

namespace shop {

class ShopPackageItem;

class PackageShopDetail : public engine::Component {
  ENGINE_COMPONENT(PackageShopDetail, engine::Component)
 public:
  static constexpr int kTitleHeight = 130;
  static constexpr int kTileHeight = 390;
  // The list's window on the gem shop's frame: from under the page's heading down to above its
  // close button, so that a list left at its start does not cover the heading.
  static constexpr int kViewHeight = 980;
  static constexpr int kViewCentreY = -30;
  static void Bind(engine::ClassBinder<PackageShopDetail>& b);
  // Makes the page, hidden, under the gem shop's page parent.
  static PackageShopDetail* Make(engine::GameObject& parent);

  // Asks the server for the packages at a list position, or for one package by key.
  void GetServerData(int position);
  void GetServerData(const std::string& key);
  // The answer: builds the titles and tiles of its list and scrolls.
  void SetItemList(const std::string& answer);
  // A failed list: "ERROR_NOT_READY" and the gem shop closes.
  void ServerError(const std::string& answer);
  // The event package keys whose tiles get the double-reward badge while a double event runs.
  void SetDoublePackage();
  engine::Routine ShowBody();

  // The tiles on the page, in list order, and the section titles shown.
  std::vector<ShopPackageItem*> Tiles() const;
  std::vector<engine::GameObject*> Titles() const;
  const std::array<int, 5>& scrollMarks() const { return m_nScroll; }
  int position() const { return m_nPosition; }
  const std::vector<std::string>& doubleList() const { return m_listDouble; }
  // Where the last scroll went (the view's local position), and whether it was reset instead.
  engine::Vec3 lastSpringTarget() const { return m_vSpringTarget; }
  bool scrollReset() const { return m_bScrollReset; }

  engine::GameObject* i_objBody = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  engine::GameObject* i_tableItem = nullptr;
  // The gem shop's popup object: the tiles' receiver and the one told to close ("Hide") on a
  // failed list. The page's parent until the gem shop says otherwise.
  engine::GameObject* m_objShop = nullptr;
  std::array<int, 5> m_nScroll{};
  int m_nPosition = 0;
  std::vector<std::string> m_listDouble;

 protected:
  void OnEnable() override;

 private:
  void Ask(const std::string& command);
  // The title of section s (1 to 4) under the list at y.
  void AddTitle(int section, int y);
  // One tile; false when its template does not exist (logged).
  bool AddTile(const net::packages::PackageEntry& entry, int index, int y);

  // The titles and tiles of the last list, hidden, taken again by name by the next one (making
  // a tile and its level rows costs more than filling it).
  engine::GameObject* m_objPool = nullptr;
  engine::GameObject* TakeFromPool(const std::string& name);
  engine::Vec3 m_vSpringTarget;
  bool m_bScrollReset = false;
};

}  // namespace shop
