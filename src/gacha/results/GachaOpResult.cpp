/*
 * Draws one option card that lies face down until its reveal and opens its detail on a tap.
 * SetOption resets the cell and puts on the covers, Show starts the routine that plays the effect
 * and turns the card over through SetOptionInfo, and SetShowActive lets taps through. The page
 * must call them in that order, because SetOption clears both the open and the clickable state. A
 * card missing from the option table still goes through the whole show, with no stars and no
 * level.
 */
#include "gacha/results/GachaOpResult.h"

#include <string>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "gacha/results/OptionCardGachaItem.h"
#include "gameui/widgets/OptionCardFace.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
constexpr float kStarCell = 18.0f;
}

void GachaOpResult::Bind(ClassBinder<GachaOpResult>& b) {
  b.Method("Show", &GachaOpResult::Show);
  b.Method("SetShowActive", &GachaOpResult::SetShowActive);
  b.Method("OnClick", &GachaOpResult::OnClick);
}

// Builds both success effects, the card and its touch area as siblings under the cell, so the
// effects can be switched without touching the card. The page calls SetOption before showing a
// card.
GachaOpResult* GachaOpResult::Create(GameObject& parent, int index) {
  GameObject* o = GameObject::Create(Format("OpCell{0}", index).c_str(), &parent);
  auto* cell = o->AddComponent<GachaOpResult>();
  cell->i_objSuccess = GameObject::Create("Success", o);
  layerui::MakeSprite("Glow", cell->i_objSuccess, {0, 0, 0}, 170, 210, "gacha_tessar_effect", Color{1, 1, 1, 0.5f}, 3);
  cell->i_objSuccessPrizm = GameObject::Create("SuccessPrizm", o);
  layerui::MakeSprite("Glow", cell->i_objSuccessPrizm, {0, 0, 0}, 200, 240, "gacha_tessar_effect_s",
                      Color{1, 0.9f, 1, 0.6f}, 3);
  cell->face_ = layerui::MakeSprite("Option", o, {0, 0, 0}, 112, 160, "opcard_cover_red01", Color::White(), 5);
  cell->i_objOption = &cell->face_->gameObject();
  cell->bg_ = &layerui::MakeSprite("bg", cell->i_objOption, {0, 0, 0}, 124, 172, "gacha_result_glow",
                                   Color{1, 0.85f, 0.4f, 0.6f}, 4)
                   ->gameObject();
  cell->icon_ = layerui::MakeSprite("Icon", cell->i_objOption, {0, 16, 0}, 90, 90, "opcard_cover_red02", Color::White(),
                                    6);
  GameObject* stars = GameObject::Create("RarityIcon", cell->i_objOption);
  // Centres the row of six stars: five steps of 18 make 90, so it starts at -45. SetOptionInfo
  // centres it again for the card's own count.
  stars->transform().SetLocalPosition({-(kStars - 1) * kStarCell * 0.5f, -46, 0});
  cell->rarity_ = stars->AddComponent<Grid>();
  cell->rarity_->cellWidth = kStarCell;
  cell->rarity_->cellHeight = kStarCell;
  cell->rarity_->repositionOnStart = false;
  for (int n = 1; n <= kStars; ++n)
    cell->stars_.push_back(layerui::MakeSprite(std::to_string(n).c_str(), stars, {0, 0, 0}, 17, 17,
                                               "team_thumb_star_gold", Color::White(), 7));
  cell->level_ = layerui::MakeLabel("OptionLVLabel", cell->i_objOption, {0, 62, 0}, 104, 26, 18, 7,
                                    Color::FromBytes(0xff, 0xe8, 0x90));
  // An almost invisible plate above the whole card takes the tap, so no picture of the card needs
  // to be touchable.
  Sprite* hit = layerui::MakeSprite("Hit", o, {0, 0, 0}, 112, 160, "gacha_result_catcher", Color{0, 0, 0, 0.02f}, 8);
  hit->SetTouchable(true);
  Ref<GachaOpResult> self(cell);
  hit->gameObject().AddComponent<Button>()->AddOnClick([self] {
    if (GachaOpResult* c = self.Get()) c->OnClick();
  });
  return cell;
}

// Stops a reveal still running for the previous card first; otherwise its wait could end later and
// turn the new card over at once.
void GachaOpResult::SetOption(int nOptionId) {
  StopAllRoutines();
  m_nOptionId = nOptionId;
  m_isClick = false;
  m_isOpen = false;
  i_objSuccess->SetActive(false);
  i_objSuccessPrizm->SetActive(false);
  CThumbnailManager::Instance().SetEtcThumb(face_, CUtils::GetOptionIconCoverBg(nOptionId));
  CThumbnailManager::Instance().SetEtcThumb(icon_, CUtils::GetOptionIconCover(nOptionId));
  rarity_->gameObject().SetActive(false);
  level_->SetText("");
  const OptionInfo* card = OptionCardFace::Find(nOptionId);
  if (!card) log::Warning("option box", Format("no option card {0} in the option table", nOptionId));
  // The glow is set while the card still lies face down, so a rarity of 4 or more shows before the
  // reveal. An unknown card gets none.
  bg_->SetActive(card && card->nRarity > 3);
}

void GachaOpResult::Show() { StartRoutine(ShowOptionCard()); }

Routine GachaOpResult::ShowOptionCard() {
  if (IsPrismOptionCard(m_nOptionId)) {
    i_objSuccessPrizm->SetActive(true);
    // Sets normal speed so that a running skip does not shorten this hold. The page raises the
    // speed again before its next card.
    Time::SetTimeScale(1.0f);
    co_await WaitSeconds(1.5f);
  } else {
    i_objSuccess->SetActive(true);
  }
  SetOptionInfo();
  co_await NextFrame();
}

// Turns the card over: real icon, as many stars as its rarity, and its level. With no table entry
// the stars stay hidden and the level empty, yet the card counts as open.
void GachaOpResult::SetOptionInfo() {
  CThumbnailManager::Instance().SetEtcThumb(face_, CUtils::GetOptionIconCoverBg(m_nOptionId));
  CThumbnailManager::Instance().SetOptionThumb(icon_, m_nOptionId);
  rarity_->gameObject().SetActive(true);
  const OptionInfo* card = OptionCardFace::Find(m_nOptionId);
  for (int i = 0; i < kStars; ++i) {
    stars_[i]->gameObject().SetActive(card && i < card->nRarity);
    if (card) stars_[i]->SetSpriteName(OptionCardFace::StarSprite(*card, i));
  }
  rarity_->Reposition();
  // The count is capped at the six star sprites. Rarity 4 gives three steps of 18, so the row
  // starts at -27.
  const int shown = card ? std::min(card->nRarity, kStars) : 0;
  rarity_->transform().SetLocalPosition({-(shown - 1) * kStarCell * 0.5f, -46, 0});
  level_->SetText(card ? CUtils::GetOptionLevel(*card) : std::string());
  m_isOpen = true;
}

void GachaOpResult::OnClick() {
  // m_isClick is raised by SetShowActive after the page's last card, so a tap cannot open a detail
  // while cards are still being revealed.
  if (!m_isClick) {
    log::Trace("option box", "a card opens its detail once the box's show has ended");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowCardInfo(std::to_string(m_nOptionId), false, 0, nullptr);
}

}  // namespace gacha
