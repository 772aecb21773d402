/*
 * Builds the popup's widgets in Awake and refills them in ShowInfo, which records the hero, the
 * receiver and whether the row buttons may navigate. A row tap looks the hero up again, picks that
 * row's source string and hands it to NavigateGetInfo with a LobbyGetInfoActions that can hide
 * this popup. The event shop request works by method name: the answer comes back to this object as
 * ShowEventShop or ErrorEventShop. Awake has to run before ShowInfo, which writes to the widgets
 * without testing them.
 */
#include "heroes/pieces/HeroPieceInfoPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "heroes/pieces/LobbyGetInfoActions.h"
#include "net/CWWWConnect.h"
#include "net/commands/LobbyCommands.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {
namespace {

// An unknown id and an empty table entry both come back as null, so callers need a single test.
const HeroBaseInfo* Row(int heroId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? row->get() : nullptr;
}

}  // namespace

// These names are looked up as text: LobbyGetInfoActions sends "GetEventShopList", and Connect is
// given "ShowEventShop" and "ErrorEventShop". Renaming a method means changing those strings too.
void HeroPieceInfoPopup::Bind(engine::ClassBinder<HeroPieceInfoPopup>& b) {
  b.Method("OnClickGetInfo", &HeroPieceInfoPopup::OnClickGetInfo);
  b.Method("GetEventShopList", &HeroPieceInfoPopup::GetEventShopList);
  b.Method("ShowEventShop", &HeroPieceInfoPopup::ShowEventShop);
  b.Method("ErrorEventShop", &HeroPieceInfoPopup::ErrorEventShop);
  b.Method("Hide", &HeroPieceInfoPopup::Hide);
  b.Method("OnClickClose", &HeroPieceInfoPopup::OnClickClose);
  b.Method("OnPressOk", &HeroPieceInfoPopup::OnPressOk);
  b.Method("OnPressCancel", &HeroPieceInfoPopup::OnPressCancel);
}

void HeroPieceInfoPopup::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::HERO_PIECE_INFO,
                        PopupUI::PageBuilder<HeroPieceInfoPopup>(PopupUI::PopupMenu::HERO_PIECE_INFO));
}

// When no page comes back nothing is filled in and the caller gets null, so the result must be
// tested before use.
HeroPieceInfoPopup* HeroPieceInfoPopup::Open(int baseHeroId, bool fromGacha, GameObject* receiver) {
  auto* page = PopupUI::Instance().RequestPanel<HeroPieceInfoPopup>(PopupUI::PopupMenu::HERO_PIECE_INFO, {receiver});
  if (page) page->ShowInfo(baseHeroId, fromGacha, receiver);
  return page;
}

void HeroPieceInfoPopup::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Bg", self, {0, 0, 0}, 600, 620, "popup_bg", engine::Color{0.12f, 0.13f, 0.18f, 1}, 1)
      ->SetTouchable(true);
  i_spritePieceIcon = layerui::MakeSprite("PieceIcon", self, {-200, 220, 0}, 100, 100, "", engine::Color::White(), 3);
  i_labelName = layerui::MakeLabel("Name", self, {50, 240, 0}, 360, 32, 24, 3);
  i_labelItemCount = layerui::MakeLabel("Count", self, {50, 200, 0}, 360, 28, 20, 3);
  for (std::size_t i = 0; i < kRows; ++i) {
    // Rows run downwards 90 apart: y is 100, 10, -80 and -170. With a background 76 high this
    // leaves a gap of 14.
    const float y = 100.0f - 90.0f * static_cast<float>(i);
    i_objGetInfo[i] = GameObject::Create("GetInfo" + std::to_string(i + 1), self);
    i_objGetInfo[i]->transform().SetLocalPosition({0, y, 0});
    layerui::MakeSprite("RowBg", i_objGetInfo[i], {0, 0, 0}, 540, 76, "getinfo_row",
                        engine::Color{0.2f, 0.22f, 0.3f, 1}, 2);
    i_labelGetInfo[i] = layerui::MakeLabel("Text", i_objGetInfo[i], {-60, 0, 0}, 380, 30, 20, 3);
    // Row numbers travel as one-based text, "1" to "4", the form OnClickGetInfo parses. The lambda
    // copies the string because this local is gone by the time of a tap.
    const std::string row = std::to_string(i + 1);
    i_buttonGetInfo[i] = layerui::MakeButton("Go", i_objGetInfo[i], {200, 0, 0}, 110, 56,
                                             Localization::Get("GETINFO_GO"), [this, row] { OnClickGetInfo(row); });
  }
  layerui::MakeButton("Close", self, {0, -260, 0}, 200, 64, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

// The hero id must be stored before SetDropInfo, which reads it from the member and takes no
// argument.
void HeroPieceInfoPopup::ShowInfo(int baseHeroId, bool fromGacha, GameObject* receiver) {
  m_objReceiver = receiver;
  m_nBaseHeroId = baseHeroId;
  // Hero 12 gives "J12". The potential costs use the same J prefix for hero pieces.
  m_strItemId = Format("J{0}", baseHeroId);
  i_labelName->SetText(Format(Localization::Get("ITEM_TITLE_J"), CUtils::GetBasicHeroName(baseHeroId)));
  CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(baseHeroId), 1);
  m_nItemCount = CUtils::GetHeroPieceCount(baseHeroId);
  // With no pieces owned the label is cleared; 5 pieces show as "x 5".
  i_labelItemCount->SetText(m_nItemCount == 0 ? std::string() : Format("x {0}", m_nItemCount));
  SetDropInfo();
  // Set on every call, so a page shown again does not keep the button state of its previous
  // opening.
  GetInfoButtonActive(!fromGacha);
}

// Without a hero row every source counts as empty and all four rows are hidden. Rows do not move
// up: if only sources 1 and 3 are filled, the place of row 2 stays blank.
void HeroPieceInfoPopup::SetDropInfo() {
  const HeroBaseInfo* row = Row(m_nBaseHeroId);
  for (std::size_t i = 0; i < kRows; ++i) {
    const std::string source = row ? row->strGetPieceInfos[i] : std::string();
    i_objGetInfo[i]->SetActive(!source.empty());
    if (!source.empty()) i_labelGetInfo[i]->SetText(GetInfoRowText(source));
  }
}

// The flag is kept besides the disabled buttons because OnClickGetInfo is also bound by name and
// can be called without a button.
void HeroPieceInfoPopup::GetInfoButtonActive(bool active) {
  m_isActive = active;
  for (engine::ui::Button* b : i_buttonGetInfo) {
    b->SetEnabled(active);
    if (auto* s = b->gameObject().GetComponent<engine::ui::Sprite>()) s->SetGrey(!active);
  }
}

void HeroPieceInfoPopup::OnClickGetInfo(const std::string& row) {
  // A popup opened from a gacha result shows its sources but does not navigate.
  if (!m_isActive) return;
  // The text is one-based, so "3" reads strGetPieceInfos[2]. Values such as 0 or 5 are dropped
  // here, before the subtraction could index outside the four entries.
  const int n = CUtils::ParseInt(row);
  const HeroBaseInfo* design = Row(m_nBaseHeroId);
  if (!design || n < 1 || static_cast<std::size_t>(n) > kRows) return;
  // Built for this one tap and gone when the method returns. The callback closes only the popup;
  // the card below it is hidden by LobbyGetInfoActions::Close.
  LobbyGetInfoActions actions(GetInfoSide::PIECE_POPUP, &gameObject(), m_objReceiver.Get(), [this] { Hide(); });
  NavigateGetInfo(GetInfoSide::PIECE_POPUP, design->strGetPieceInfos[static_cast<std::size_t>(n - 1)], m_strItemId,
                  actions, StageProgress::Current());
}

void HeroPieceInfoPopup::GetEventShopList(int eventId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::lobby::EventShopListText(eventId), &gameObject(), "ShowEventShop",
                                  "ErrorEventShop");
}

// The answer is passed on unparsed. The shop id comes from the player's event list, not from the
// id that was requested.
void HeroPieceInfoPopup::ShowEventShop(const std::string& answer) {
  const int id = LastEventShopId(CUserData::Instance().userInfoData.eventList);
  if (const auto& show = GetInfoScreens::Current().showEventShop) show(answer, id, &gameObject());
  else engine::log::Info("getinfo", "ShopUI.ShowEventShop: no screen installed");
}

// The answer text is not read, so every error shows the same toast.
void HeroPieceInfoPopup::ErrorEventShop(const std::string&) {
  ToastUI::Instance().Show(Localization::Get("SERVERERROR_EVENTSHOP_UNOPENED"));
}

void HeroPieceInfoPopup::Hide() { PopupUI::Instance().Hide(); }

void HeroPieceInfoPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void HeroPieceInfoPopup::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void HeroPieceInfoPopup::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }

// The back key takes the same path as the close button, sound included, and does nothing here
// during the tutorial.
void HeroPieceInfoPopup::Update() {
  if (PopupUI::PageBackKeyPressed() && !ModalLayerRules::InTutorial()) OnClickClose();
}

}  // namespace heroes
