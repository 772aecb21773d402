/*
 * Makes the newbie page and turns a tap on one of its slots into a lobby menu or the package page.
 * Each time the page is enabled, its body is hidden, SetBoost picks the slots and pictures from
 * the player's groups, and a frame later the body appears. Slots are told apart by object name,
 * which is their position and not their group: slot "1" belongs to group 4.
 */
#include "shop/gem/NewbieShopDetail.h"

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/render/Picture.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "shop/gem/GemShopUI.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kNewbieShopDetailArea = "gem shop";

// Opens a lobby menu and closes the gem shop.
void OpenMenu(LobbyMenu menu) {
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->ShowPanel(menu);
  GemShopUI::Instance().Hide();
}
}  // namespace

void NewbieShopDetail::Bind(ClassBinder<NewbieShopDetail>& b) {
  b.Method("OnClickBooster", &NewbieShopDetail::OnClickBooster);
  b.Method("SetBoost", &NewbieShopDetail::SetBoost);
}

NewbieShopDetail* NewbieShopDetail::Make(GameObject& parent) {
  GameObject* page = GameObject::Create("NewbieShopDetail", &parent);
  // The page is inactive before its component is added, so its children can be made before it
  // first shows. OnEnable still tests for the body.
  page->SetActive(false);
  auto* d = page->AddComponent<NewbieShopDetail>();
  layerui::MakeSprite("BG", page, {0, 0, 0}, 660, 1000, "newbie_frame", Color::FromBytes(0x24, 0x30, 0x44), 1);
  layerui::MakeLabel("Title", page, {0, 450, 0}, 600, 50, 34, 3, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("NEWBIE_SHOP_TITLE"));
  d->i_objBody = GameObject::Create("Body", page);
  d->i_objBody->transform().SetLocalPosition({0, 330, 0});
  for (int n = 1; n <= 5; ++n) {
    // The slot is its own button: the tap names the slot by its object.
    const std::string name = std::to_string(n);
    Label* caption = nullptr;
    const std::size_t i = static_cast<std::size_t>(n - 1);
    // The handler keeps the index and looks the slot up at the tap, because i_objs[i] is only
    // filled after the button has been made.
    Button* button = layerui::MakeButton(
        name.c_str(), d->i_objBody, {0, 0, 0}, 600, 150, "", [d, i] { d->OnClickBooster(d->i_objs[i]); }, &caption, 4);
    GameObject* slot = &button->gameObject();
    // The picture over the button's face, the caption over the picture.
    auto* texture = slot->AddComponent<Texture>();
    texture->SetSize(600, 150);
    texture->SetDepth(5);
    caption->SetDepth(6);
    caption->SetText(Localization::Get(Format("NEWBIE_SHOP_SLOT_{0}", n)));
    d->i_objs[static_cast<std::size_t>(n - 1)] = slot;
    d->m_textures[static_cast<std::size_t>(n - 1)] = texture;
  }
  layerui::MakeButton("Close", page, {0, -440, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
                      [] { GemShopUI::Instance().OnPressCancel(); });
  return d;
}

void NewbieShopDetail::OnEnable() {
  if (!i_objBody) return;  // still being made
  i_objBody->SetActive(false);
  StartRoutine(ShowBody());
}

Routine NewbieShopDetail::ShowBody() {
  SetBoost();
  // The body stays hidden for this frame, so the slots are not seen while their pictures and
  // places change.
  co_await NextFrame();
  i_objBody->SetActive(true);
  LayOut();
}

void NewbieShopDetail::LayOut() {
  // The shown slots close up from the top, one under the other.
  float y = 0.0f;
  for (GameObject* slot : i_objs) {
    if (!slot->activeSelf()) continue;
    slot->transform().SetLocalPosition({0, y, 0});
    // Inactive slots do not move y: with only groups 4 and 2, slot 1 sits at 0 and slot 3 at -162.
    y -= kSlotPitch;
  }
}

void NewbieShopDetail::SetBoost() {
  const CUserData& user = CUserData::Instance();
  for (std::size_t i = 0; i < kGroups.size(); ++i) {
    const int g = kGroups[i];
    if (!user.CheckGroup(g)) {
      i_objs[i]->SetActive(false);
      continue;
    }
    const std::string picture = Format("boost_{0}", g);
    Texture* texture = m_textures[i];
    texture->SetTextureName(picture);
    auto asset = CAssetBundleManager::Instance().Load(picture, assets::AssetKind::Image, ASSETPATH::TEXTURE);
    // When the picture's asset does not load, the texture gets none, but the slot is still shown
    // and its shortcut still works.
    texture->SetPicture(asset ? render::Picture::Decode(std::vector<unsigned char>(asset->bytes.begin(),
                                                                                   asset->bytes.end()))
                              : nullptr);
    i_objs[i]->SetActive(true);
  }
  LayOut();
}

// A null object gives an empty name, which matches no slot and ends in the log line.
void NewbieShopDetail::OnClickBooster(GameObject* tapped) {
  const std::string name = tapped ? tapped->name() : std::string();
  if (name == "1") {
    OpenMenu(LobbyMenu::GACHA);
  } else if (name == "2") {
    OpenMenu(LobbyMenu::DUNGEON);
  } else if (name == "3") {
    if (CUtils::CheckUserLevel(3, true)) {
      CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
      OpenMenu(LobbyMenu::TRAINING);
    } else {
      // The level alert has shown; only the gem shop closes.
      GemShopUI::Instance().Hide();
    }
  } else if (name == "4") {
    // The inventory is checked only once the level has passed. Unlike slot 3, a refusal here
    // leaves the gem shop open.
    if (CUtils::CheckUserLevel(12, false) && CUtils::CheckInventory(0)) {
      CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
      OpenMenu(LobbyMenu::SPECIAL_STAGE);
    } else {
      log::Info(kNewbieShopDetailArea, "the special stage shortcut needs level 12 and inventory room; the page stays");
    }
  } else if (name == "5") {
    // The shop must be closed first, since ShowPackageShop is ignored while the popup is open.
    GemShopUI::Instance().Hide();
    GemShopUI::Instance().ShowPackageShop(1, &gameObject(), "");
  } else {
    log::Info(kNewbieShopDetailArea, "no newbie shortcut named '" + name + "'");
  }
}

}  // namespace shop
