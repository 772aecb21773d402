/*
 * Builds the tips page once in Awake and loads its pictures again whenever the page is enabled.
 * The page keeps no answer of its own: OK, cancel, close and the back key are passed on to
 * PopupUI, which holds the receiver. The three lobby buttons share GoLobby, which closes the popup
 * and then asks the hook for a panel.
 */
#include "core/ui/GameTipDetail.h"

#include "core/assets/CAssetBundleManager.h"
#include "core/base/CoreHooks.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/render/Picture.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

void GameTipDetail::Awake() {
  GameObject& page = gameObject();
  layerui::MakeSprite("BG", &page, {0, 0, 0}, 660, 900, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  for (int i = 0; i < kTipCount; ++i) {
    GameObject* o = GameObject::Create("Tip" + std::to_string(i + 1), &page);
    // The pictures stand at x = -210, 0 and 210, which leaves 20 units between their 190-unit
    // widths. The three lobby buttons use the same columns, so each sits under its picture.
    o->transform().SetLocalPosition({-210.0f + 210.0f * i, 150, 0});
    auto* t = o->AddComponent<Texture>();
    t->SetSize(190, 300);
    t->SetDepth(11);
    i_textureTips[static_cast<std::size_t>(i)] = t;
  }
  // Each tip's sentence sits on its button: tall enough for its lines at a legible size.
  layerui::MakeButton("GoTeam", &page, {-210, -90, 0}, 190, 120, Localization::Get("GAME_TIP_TEAM"),
                      [this] { GoTeamPanel(); });
  layerui::MakeButton("GoTraining", &page, {0, -90, 0}, 190, 120, Localization::Get("GAME_TIP_TRAINING"),
                      [this] { GoTrainingPanel(); });
  layerui::MakeButton("GoGacha", &page, {210, -90, 0}, 190, 120, Localization::Get("GAME_TIP_GACHA"),
                      [this] { GoGacha(); });
  layerui::MakeButton("Ok", &page, {-135, -330, 0}, 240, 80, Localization::Get("BASIC_OK"), [this] { OnPressOk(); });
  layerui::MakeButton("Cancel", &page, {135, -330, 0}, 240, 80, Localization::Get("BASIC_CANCEL"),
                      [this] { OnPressCancel(); });
}

void GameTipDetail::OnEnable() {
  // The tip pictures come from the asset bundles each time the page shows; a picture that is
  // missing or unreadable leaves its place empty.
  for (int i = 0; i < kTipCount; ++i) {
    Texture* t = i_textureTips[static_cast<std::size_t>(i)];
    // The tips count from 1 in the bundle: index 0 loads tuto_defeat_01 and index 2 loads
    // tuto_defeat_03. The zero is fixed text, so the pattern suits single-digit numbers.
    const std::string name = Format("tuto_defeat_0{0}", i + 1);
    t->SetTextureName(name);
    // Cleared before loading, or a failed load would leave the picture of the previous showing.
    t->SetPicture(nullptr);
    if (auto asset = CAssetBundleManager::Instance().Load(name, assets::AssetKind::Image, ASSETPATH::TEXTURE)) {
      const std::string& b = asset->bytes;
      t->SetPicture(render::Picture::Decode(std::vector<unsigned char>(b.begin(), b.end())));
    }
  }
}

void GameTipDetail::GoLobby(int lobbyMenu) {
  // The popup is hidden before the lobby panel opens, so it does not stay over the new screen.
  PopupUI::Instance().Hide();
  if (const auto& showLobbyPanel = CoreHooks::Current().showLobbyPanel) showLobbyPanel(lobbyMenu);
}

void GameTipDetail::GoTeamPanel() { GoLobby(kLobbyTeam); }
void GameTipDetail::GoTrainingPanel() { GoLobby(kLobbyTraining); }
void GameTipDetail::GoGacha() { GoLobby(kLobbyGacha); }
void GameTipDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void GameTipDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
// Closing the page counts as OK, not as cancel; the back key in Update does the same.
void GameTipDetail::OnClickClose() { PopupUI::Instance().OnPressOk(); }

void GameTipDetail::Update() {
  if (PopupUI::PageBackKeyPressed()) PopupUI::Instance().OnPressOk();
}
