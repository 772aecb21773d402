/*
 * Builds the page for the player held in CUserData's helperInfo and fills it on request. Awake
 * creates the widgets, and ShowFriendRequest then writes the labels, the hero cell and the stars
 * into them, so Awake must have run first. The page keeps no answer of its own: the buttons and
 * the back key all end in PopupUI's OnPressOk or OnPressCancel.
 */
#include "social/friends/FriendRequestDetail.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace social {

void FriendRequestDetail::Bind(engine::ClassBinder<FriendRequestDetail>& b) {
  b.Method("ShowFriendRequest", &FriendRequestDetail::ShowFriendRequest);
  b.Method("OnPressOk", &FriendRequestDetail::OnPressOk);
  b.Method("OnPressCancel", &FriendRequestDetail::OnPressCancel);
  b.Method("OnClickClose", &FriendRequestDetail::OnClickClose);
}

void FriendRequestDetail::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::FRIEND_REQUEST,
                        PopupUI::PageBuilder<FriendRequestDetail>(PopupUI::PopupMenu::FRIEND_REQUEST));
}

std::string FriendRequestDetail::StarName(const HeroInfo& h, int i) {
  // The slot limit is tested before the colours, so a fusion count above the maximum lights no
  // extra slot. With maximum 5, fusion 7, rarity 3 and skin count 1, slot 0 is "limit_star_blue",
  // slot 1 "team_thumb_star_blue", slots 2 to 4 are red and slot 5 gives the empty name.
  if (i >= h.nMaxEvolutionRarirty) return {};
  bool limit = i < h.nSkinCount;
  std::string colour;
  if (i < h.nFusionCount) {
    const bool blue = h.nFusionCount > h.nMaxEvolutionRarirty && i < h.nFusionCount - h.nMaxEvolutionRarirty;
    colour = blue ? "blue" : "red";
  } else if (i < h.nRarity) {
    colour = "gold";
  } else {
    // The clear star returns here and so has no limit form, even for a slot below the skin count.
    return "team_thumb_star_clear";
  }
  return limit ? "limit_star_" + colour : "team_thumb_star_" + colour;
}

void FriendRequestDetail::Awake() {
  GameObject* self = &gameObject();
  GameObject* frame = &layerui::MakeSprite("Frame", self, {0, 0, 0}, 620, 560, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                           ->gameObject();
  layerui::MakeLabel("Title", frame, {0, 220, 0}, 540, 50, 32, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("FRIEND_REQUEST_TITLE"));
  engine::ui::Label* desc = layerui::MakeLabel("Desc", frame, {0, 150, 0}, 560, 60, 22, 12);
  desc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  desc->SetText(Localization::Get("FRIEND_REQUEST_DESC"));
  heroes::HeroThumbScript::Parts parts;
  parts.rent = false;
  parts.ace = false;
  parts.tap = false;
  i_heroThumb = heroes::HeroThumbScript::MakeCell<heroes::HeroThumbScript>(*frame, "HeroThumb", parts);
  i_heroThumb->transform().SetLocalPosition({-200, 20, 0});
  i_labelUserNameData = layerui::MakeLabel("UserName", frame, {70, 50, 0}, 380, 40, 26, 12);
  i_labelConnectTimeData = layerui::MakeLabel("ConnectTime", frame, {70, 0, 0}, 380, 34, 20, 12,
                                              Color::FromBytes(0xb0, 0xb8, 0xc8));
  for (engine::ui::Label* l : {i_labelUserNameData, i_labelConnectTimeData})
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The buttons hold a Ref rather than a raw this. Each click asks it for the page again and does
  // nothing when Get returns null.
  engine::Ref<FriendRequestDetail> me(this);
  layerui::MakeButton("Ok", frame, {-130, -200, 0}, 220, 80, Localization::Get("FRIEND_REQUEST_BUTTON"), [me] {
    if (FriendRequestDetail* p = me.Get()) p->OnPressOk();
  });
  layerui::MakeButton("Cancel", frame, {130, -200, 0}, 220, 80, Localization::Get("BASIC_CANCEL"), [me] {
    if (FriendRequestDetail* p = me.Get()) p->OnPressCancel();
  });
  layerui::MakeButton("Close", frame, {270, 240, 0}, 64, 64, "X", [me] {
    if (FriendRequestDetail* p = me.Get()) p->OnClickClose();
  });
}

// Returns a copy, so the hero being drawn does not depend on friendList staying unchanged.
HeroInfo FriendRequestDetail::LentHero() {
  const std::vector<HeroInfo>& lent = CGameManager::Instance().PlayerInfoData().friendList;
  if (!lent.empty()) return lent.front();
  return CGameManager::Instance().GenerateHeroInfoData(CUserData::Instance().userInfoData.helperInfo);
}

void FriendRequestDetail::ShowFriendRequest() {
  const HelperHeroInfo& helper = CUserData::Instance().userInfoData.helperInfo;
  i_labelConnectTimeData->SetText(Format(Localization::Get("BEFORE_CONNECT_TIME"),
                                         CTimerManager::GetVeryShortTimeString(helper.nPlayTime)));
  i_labelUserNameData->SetText(Format("{0}. {1} [FFFF00]{2}[-]", Localization::Get("BASIC_LV"), helper.nHelperLevel,
                                      helper.nHelperUserName));
  const HeroInfo hero = LentHero();
  // The cell has to be filled before the loop below, because filling it also sets its stars and
  // would overwrite this page's names.
  i_heroThumb->SetHeroThumb(hero);
  // This page's own star rule replaces the cell's.
  for (std::size_t i = 0; i < i_heroThumb->i_spriteRarity.size(); ++i) {
    engine::ui::Sprite* star = i_heroThumb->i_spriteRarity[i];
    // A slot without a sprite is skipped but still counted, so the later stars keep their own
    // index in the rule.
    if (!star) continue;
    const std::string name = StarName(hero, static_cast<int>(i));
    // The star is switched both ways, so a page shown again for another hero keeps no star from
    // the last one.
    star->gameObject().SetActive(!name.empty());
    if (!name.empty()) star->SetSpriteName(name);
  }
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // While another tutorial is showing, the step stays undone and the next ShowFriendRequest tries
  // again. Once shown, the step is marked done before SaveTutorial runs, and it stays marked in
  // CUserData when no lobby manager is found.
  if (!CUtils::IsDoneTutorial(kTutorialStep) && !tutorial.IsShowing()) {
    tutorial.ShowTutorial(kTutorialId);
    CUserData::Instance().SetTutorialDone(kTutorialStep);
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveTutorial();
  }
}

void FriendRequestDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void FriendRequestDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
// Closing counts as a cancel, so the common popup gets an answer this way too.
void FriendRequestDetail::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

void FriendRequestDetail::Update() {
  // The back key does nothing while the popup's collision is off or a tutorial is running.
  if (ModalLayerBackKeyPressed() && PopupUI::IsCollisionEnabled() && !ModalLayerRules::InTutorial()) OnPressCancel();
}

}  // namespace social
