/*
 * Lists the packages on offer as a scrolling column of tiles, with titles where the answer has
 * sections. GetServerData stores the wanted position and sends the request; SetItemList stacks the
 * answer downward from y 0 and notes in m_nScroll where the sections begin; ShowBody then reveals
 * the column and scrolls by that position. Enabling the page moves the old titles and tiles into a
 * hidden pool, from which the next build takes them back by name.
 */
#include "shop/packages/PackageShopDetail.h"

#include <algorithm>
#include <string>

#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "net/CWWWConnect.h"
#include "net/services/CSDKManager.h"
#include "shop/packages/PackageTemplates.h"
#include "shop/packages/ShopPackageItem.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {
constexpr const char* kArea = "package shop";
constexpr const char* kTitleName = "SectionTitle";
}  // namespace

void PackageShopDetail::Bind(engine::ClassBinder<PackageShopDetail>& b) {
  b.Method("SetItemList", &PackageShopDetail::SetItemList);
  b.Method("ServerError", &PackageShopDetail::ServerError);
  b.Method("SetDoublePackage", &PackageShopDetail::SetDoublePackage);
}

PackageShopDetail* PackageShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("PackageShop", &parent);
  root->SetActive(false);
  auto* d = root->AddComponent<PackageShopDetail>();
  d->m_objShop = &parent;
  d->i_objBody = GameObject::Create("Body", root);
  // The list's window lies between the page's heading and its close button; the list starts at
  // the window's top.
  GameObject* view = GameObject::Create("Scroll", d->i_objBody);
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(engine::ui::Clipping::SoftClip);
  // The view itself stays at the page's origin: the section scroll springs it to positions
  // measured from there.
  clip->SetClipRegion(0, static_cast<float>(kViewCentreY), ShopPackageItem::kWidth + 20, kViewHeight);
  clip->SetDepth(3);
  d->i_scroll = view->AddComponent<engine::ui::ScrollView>();
  d->i_scroll->movement = engine::ui::Movement::Vertical;
  d->i_tableItem = GameObject::Create("Table", view);
  // A tile's position is its centre, so the table's origin lies half a tile below the window's
  // top, with 5 units to spare.
  d->i_tableItem->transform().SetLocalPosition({0,
                                                kViewCentreY + kViewHeight / 2.0f - ShopPackageItem::kHeight / 2.0f - 5,
                                                0});
  d->i_objBody->SetActive(false);
  d->m_objPool = GameObject::Create("Pool", root);
  d->m_objPool->SetActive(false);
  return d;
}

// Walks a copy of the child list, because SetParent changes the list itself. The body then stays
// hidden until ShowBody, after the new list is built.
void PackageShopDetail::OnEnable() {
  // The old titles and tiles leave the list at once, into the pool.
  if (i_tableItem && m_objPool)
    for (GameObject* c : std::vector<GameObject*>(i_tableItem->transform().children()))
      c->transform().SetParent(&m_objPool->transform(), false);
  if (i_objBody) i_objBody->SetActive(false);
}

void PackageShopDetail::Ask(const std::string& command) {
  CWWWConnect::Instance().Connect(command, &gameObject(), "SetItemList", "ServerError");
}

void PackageShopDetail::GetServerData(int position) {
  // Stored before the request, since SetItemList and ShowBody read it once the answer is in.
  m_nPosition = position;
  Ask(net::packages::EPurchaseText(position));
}

void PackageShopDetail::GetServerData(const std::string& key) {
  // -1 lies outside the positions 1 to 5, so ShowBody resets the scroll instead of springing to a
  // section.
  m_nPosition = -1;
  Ask(net::packages::EPurchaseText(key));
}

void PackageShopDetail::SetDoublePackage() {
  static const char* const kKeys[] = {"TRAINING",     "BATTLE",        "POPTION", "MIRACLE",       "MIRACLE_PLUS",
                                      "PIECE_COUPON", "MOON_BLESSING", "FIGHTER", "ULTRA_PREMIUM2"};
  // Appends without clearing, so the list has to be emptied first, as SetItemList does.
  for (const char* k : kKeys) m_listDouble.emplace_back(k);
  m_listDouble.push_back(CUtils::GetGuerillaEventName(static_cast<int>(GuerillaEvent::RHEA)));
  m_listDouble.push_back(CUtils::GetGuerillaEventName(static_cast<int>(GuerillaEvent::ORWEN)));
}

GameObject* PackageShopDetail::TakeFromPool(const std::string& name) {
  if (!m_objPool) return nullptr;
  for (GameObject* c : m_objPool->transform().children())
    if (c->name() == name) {
      // Returns right after the move, since SetParent changes the list being walked. A taken
      // object leaves the pool, so two entries with the same key cannot share one tile.
      c->transform().SetParent(&i_tableItem->transform(), false);
      return c;
    }
  return nullptr;
}

void PackageShopDetail::AddTitle(int section, int y) {
  const std::string name = Format("{0}{1}", kTitleName, section);
  const float top = static_cast<float>(y) + ShopPackageItem::kHeight / 2.0f - kTitleHeight / 2.0f;
  // The section number is part of the name, so a pooled title already has its text and just needs
  // a new position.
  if (GameObject* pooled = TakeFromPool(name)) {
    pooled->transform().SetLocalPosition({0, top, 0});
    return;
  }
  GameObject* title = GameObject::Create(name, i_tableItem);
  // A title takes the top 130 units of its slot; the slot's y is where a tile's centre would be.
  title->transform().SetLocalPosition({0, top, 0});
  layerui::MakeSprite("BG", title, {0, 0, 0}, ShopPackageItem::kWidth, kTitleHeight - 20, "package_section_title",
                      Color::FromBytes(0x25, 0x2b, 0x38), 2);
  layerui::MakeLabel("Text", title, {0, 0, 0}, ShopPackageItem::kWidth - 40, 60, 30, 6,
                     Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get(Format("PACKAGE_SHOP_SECTION_{0}", section)));
}

bool PackageShopDetail::AddTile(const net::packages::PackageEntry& entry, int index, int y) {
  ShopPackageItem* tile = nullptr;
  if (GameObject* pooled = TakeFromPool(entry.pkey)) tile = pooled->GetComponent<ShopPackageItem>();
  if (!tile) tile = MakePackageTemplate(entry.pkey, *i_tableItem);
  // On false the caller keeps y and the index as they are, so a missing template leaves no gap in
  // the column.
  if (!tile) {
    engine::log::Error(kArea, "no package template " + PackageTemplatePath(entry.pkey) + ": the package is left out");
    return false;
  }
  // The tile follows the title's offset rule: titles and tiles are stacked by their slot tops.
  tile->gameObject().transform().SetLocalPosition({0, static_cast<float>(y), 0});
  tile->SetInfo(m_objShop, index, entry);
  if (std::find(m_listDouble.begin(), m_listDouble.end(), entry.ekey) != m_listDouble.end()) tile->SetDoubleEvent();
  tile->gameObject().SetActive(true);
  return true;
}

void PackageShopDetail::SetItemList(const std::string& answer) {
  // Shown before the list is built: a page shown now clears what it had.
  gameObject().SetActive(true);
  // Rebuilt for each answer: the keys are added below if a double event is active, then the
  // answer's exceptions are taken out.
  m_listDouble.clear();
  bool doubleEvent = false;
  for (const auto& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::PURCHASE_DOUBLE && CUtils::IsEventActiveByEventInfo(e)) doubleEvent = true;
  auto read = net::packages::ReadEPurchase(answer);
  if (!read) {
    engine::log::Warning(kArea, "a package list that cannot be read: " + read.error());
    // An empty answer lets the remaining steps run, so the page opens without tiles.
    read = net::packages::EPurchaseAnswer{};
  }
  for (const std::string& why : read->skipped) engine::log::Warning(kArea, "a package left out: " + why);
  // At this position the first section is kept and the other three are emptied; unsectioned
  // entries are not touched.
  if (m_nPosition == net::packages::kDropMarkPosition)
    for (int s = 1; s < 4; ++s) read->sections[s].clear();
  if (doubleEvent) {
    SetDoublePackage();
    for (const std::string& k : read->noDouble) std::erase(m_listDouble, k);
  }
  // A section without entries keeps 0 here, so a request for it scrolls to the top of the list.
  m_nScroll = {0, 0, 0, 0, 0};
  int y = 0;
  int index = 0;
  const auto place = [&](const net::packages::PackageEntry& entry) {
    if (!AddTile(entry, index, y)) return;
    // The index counts placed tiles across the sections and does not restart at a title.
    ++index;
    y -= kTileHeight;
  };
  // Unsectioned entries take over the whole list: no titles are made and the sections are ignored.
  if (!read->unsectioned.empty()) {
    for (const auto& entry : read->unsectioned) place(entry);
  } else {
    for (int s = 0; s < 4; ++s) {
      if (read->sections[s].empty()) continue;
      m_nScroll[s] = y;
      AddTitle(s + 1, y);
      y -= kTitleHeight;
      for (const auto& entry : read->sections[s]) place(entry);
    }
  }
  // The fifth position is the end of the list, one step past the last tile.
  m_nScroll[4] = y;
  StartRoutine(ShowBody());
}

void PackageShopDetail::ServerError(const std::string&) {
  ToastUI::Instance().Show(Localization::Get("ERROR_NOT_READY"));
  // Climbs from m_objShop until an object accepts Hide, so the nearest owner closes; without one
  // the page hides itself.
  for (GameObject* o = m_objShop; o; o = o->parent())
    if (o->SendMessage("Hide")) return;
  engine::log::Info(kArea, "no gem shop to close: the package page hides");
  gameObject().SetActive(false);
}

engine::Routine PackageShopDetail::ShowBody() {
  CSDKManager::Instance().TJShowPlacement("PACKAGE_SHOP_ENTER");
  i_objBody->SetActive(true);
  co_await engine::NextFrame();
  // Read after the pause, so a position requested in the meantime is the one used.
  const int p = m_nPosition;
  m_bScrollReset = false;
  // Positions 1 to 5 map to m_nScroll[0] to m_nScroll[4]. With a section at y -900 and a clip
  // height of 1250, the offset is -50 and the target is -50 + 900 = 850, which moves the list up
  // to that section.
  if (p >= 1 && p <= 5) {
    const float h = i_scroll->panel() ? i_scroll->panel()->FinalClip().h : static_cast<float>(kViewHeight);
    const float offset = h < 1200 ? -100.0f : h < 1300 ? -50.0f : 0.0f;
    m_vSpringTarget = {0, offset - static_cast<float>(m_nScroll[p - 1]), 0};
    i_scroll->SpringTo(m_vSpringTarget, 8.0f);
  } else {
    m_bScrollReset = true;
    i_scroll->ResetPosition();
  }
}

// Reads the table alone, so tiles waiting in the pool are left out.
std::vector<ShopPackageItem*> PackageShopDetail::Tiles() const {
  std::vector<ShopPackageItem*> out;
  if (!i_tableItem) return out;
  for (GameObject* c : i_tableItem->transform().children())
    if (auto* t = c->GetComponent<ShopPackageItem>()) out.push_back(t);
  return out;
}

// Titles are told from tiles by their name's prefix: "SectionTitle3" counts.
std::vector<GameObject*> PackageShopDetail::Titles() const {
  std::vector<GameObject*> out;
  if (!i_tableItem) return out;
  for (GameObject* c : i_tableItem->transform().children())
    if (c->name().rfind(kTitleName, 0) == 0) out.push_back(c);
  return out;
}

}  // namespace shop
