/*
 * Draws the champion league's confirmation page and hands the player's choice back to the common
 * popup. Register ties the page builder to its menu value, Awake builds the widgets, and
 * ShowChampionInfoPopup then fills in the rules, picture and question. The page sends no request
 * itself: both buttons only report to PopupUI.
 */
#include "modes/arena/ChampionArenaInfo.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::Color;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

void ChampionArenaInfo::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::CHAMPION_ARENA_INFO,
                        PopupUI::PageBuilder<ChampionArenaInfo>(PopupUI::PopupMenu::CHAMPION_ARENA_INFO));
}

void ChampionArenaInfo::Awake() {
  engine::GameObject* root = &gameObject();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 600, 520, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", root, {0, 210, 0}, 520, 50, 30, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("ARENA_LEVEL_CHAMPION"));
  i_labelBan = layerui::MakeLabel("Ban", root, {0, 140, 0}, 540, 60, 22, 12);
  i_labelBan->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_spritePiece = layerui::MakeSprite("Piece", root, {0, 30, 0}, 120, 120, "", Color::White(), 12);
  i_labelConfirm = layerui::MakeLabel("Confirm", root, {0, -80, 0}, 540, 60, 24, 12);
  i_labelConfirm->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("OK", root, {-135, -190, 0}, 240, 80, Localization::Get("BASIC_OK"), [this] { OnClickOk(); });
  layerui::MakeButton("Close", root, {135, -190, 0}, 240, 80, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

// The two rule numbers become text keys: 3 and 7 look up CHAMPION_ARENA_BAN_3 and
// CHAMPION_ARENA_BAN_7, joined by a comma. The labels must exist already, so Awake has to run
// first.
void ChampionArenaInfo::ShowChampionInfoPopup(int ban1, int ban2, int piece) {
  i_labelBan->SetText(Format("{0}, {1}", Localization::Get(Format("CHAMPION_ARENA_BAN_{0}", ban1)),
                             Localization::Get(Format("CHAMPION_ARENA_BAN_{0}", ban2))));
  CThumbnailManager::Instance().SetHeroThumb(i_spritePiece, CUtils::GetHeroRealSpriteName(piece), 1);
  // The localized question is itself the format text, and the league's name fills its place.
  i_labelConfirm->SetText(Format(Localization::Get("CONFIRM_ARENA_LEVEL_SET"),
                                 Localization::Get("ARENA_LEVEL_CHAMPION")));
}

void ChampionArenaInfo::OnClickOk() { PopupUI::Instance().OnPressOk(); }
void ChampionArenaInfo::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

// During the tutorial the back key is ignored, so the player has to answer with a button.
void ChampionArenaInfo::Update() {
  if (PopupUI::PageBackKeyPressed() && !CUserData::Instance().userInfoData.isTutorial) PopupUI::Instance().Hide();
}

}  // namespace modes
