/*
 * Builds an option card from sprites, labels and a position tween, and takes one drawn card from
 * its slide-in to its open state. Tap and skip are two ways to the same end: OnClick waits and
 * lets the tween finish, PlaySkip puts the face up at once and waits in SkipOpen, and both arrive
 * at TweenOpenEnd. m_bCanSkip is set once the slide is over, m_bPlayed once opening has begun and
 * m_bEnd once it is done. The first and the last are set before the page is told, since the page
 * then polls its cards.
 */
#include "gacha/results/OptionCardGachaItem.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "gacha/results/OptionCardGachaResultDetail.h"
#include "gameui/widgets/OptionCardFace.h"
#include "net/CMessageManager.h"
#include "net/services/HapticHandler.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
constexpr const char* kArea = "option card result";
constexpr float kStarCell = 28.0f;
// The turn-over lifts the face from a little below into its place.
constexpr Vec3 kClosedAt = {0, -14, 0};
constexpr Vec3 kOpenAt = {0, 0, 0};
}  // namespace

// Both ends count: 40000 and 49999 are prism ids, 39999 and 50000 are not.
bool IsPrismOptionCard(int optionId) { return optionId >= 40000 && optionId <= 49999; }

// Effect and hit hang on root and the rest on body, so the lift moves the face but not the area
// that takes the tap. The cover's depth of 7 lies over the icon, stars and labels at 5 and 6 and
// hides them until it is switched off; hit lies above it at 8.
void OptionCardLook::Build(GameObject& root, std::function<void()> onOpenEnd) {
  const int w = kWidth, h = kHeight;
  i_objEffect = GameObject::Create("Effect", &root);
  layerui::MakeSprite("Glow", i_objEffect, {0, 0, 0}, w + 24, h + 24, "gacha_open_effect", Color{1, 1, 1, 0.45f}, 3);
  body = GameObject::Create("Body", &root);
  body->transform().SetLocalPosition(kClosedAt);
  i_spriteBG = layerui::MakeSprite("BG", body, {0, 0, 0}, w, h, "opcard_cover_red01", Color::White(), 4);
  i_spriteIcon = layerui::MakeSprite("Icon", body, {0, 40, 0}, 130, 130, "option_cover", Color::White(), 5);
  i_objRarity = GameObject::Create("Rarity", body);
  i_objRarity->transform().SetLocalPosition({0, -40, 0});
  GameObject* gridObject = GameObject::Create("Grid", i_objRarity);
  i_gridRarity = gridObject->AddComponent<Grid>();
  i_gridRarity->cellWidth = kStarCell;
  i_gridRarity->cellHeight = kStarCell;
  i_gridRarity->repositionOnStart = false;
  for (int i = 0; i < kStars; ++i)
    i_spriteRarity.push_back(layerui::MakeSprite(Format("Star{0}", i + 1).c_str(), gridObject, {0, 0, 0}, 26, 26,
                                                 "team_thumb_star_gold", Color::White(), 6));
  i_objInfo = GameObject::Create("Info", body);
  i_labelLevel = layerui::MakeLabel("Level", i_objInfo, {0, 125, 0}, w - 20, 34, 24, 6,
                                    Color::FromBytes(0xff, 0xe8, 0x90));
  i_labelName = layerui::MakeLabel("Name", i_objInfo, {0, -78, 0}, w - 16, 32, 22, 6);
  i_labelDesc = layerui::MakeLabel("Desc", i_objInfo, {0, -122, 0}, w - 20, 54, 17, 6,
                                   Color::FromBytes(0xd8, 0xd8, 0xe8));
  i_labelDesc->SetOverflow(Overflow::ShrinkContent);
  i_spriteFrontBG = layerui::MakeSprite("Cover", body, {0, 0, 0}, w, h, "opcard_cover_red02", Color::White(), 7);
  hit = layerui::MakeSprite("Hit", &root, {0, 0, 0}, w, h, "gacha_result_catcher", Color{0, 0, 0, 0.02f}, 8);
  hit->SetTouchable(true);

  i_tweenOpen = body->AddComponent<TweenPosition>();
  i_tweenOpen->from = kClosedAt;
  i_tweenOpen->to = kOpenAt;
  i_tweenOpen->duration = 0.3f;
  i_tweenOpen->ignoreTimeScale = false;
  i_tweenOpen->SetEnabled(false);
  i_tweenOpen->AddOnFinished(std::move(onOpenEnd));
}

void OptionCardLook::Reset() {
  // The tween is switched off after the rewind and the body placed by hand, so a lift cut short by
  // a new show does not run on.
  i_tweenOpen->ResetToBeginning();
  i_tweenOpen->SetEnabled(false);
  body->transform().SetLocalPosition(kClosedAt);
  i_spriteFrontBG->gameObject().SetActive(true);
  i_objRarity->SetActive(false);
  i_objInfo->SetActive(false);
  i_objEffect->SetActive(false);
}

const OptionInfo* OptionCardLook::Draw(int optionId) {
  const OptionInfo* card = OptionCardFace::Find(optionId);
  if (!card) log::Warning(kArea, Format("no option card {0} in the option table", optionId));
  OptionCardFace face;
  face.cover = i_spriteBG;
  face.icon = i_spriteIcon;
  face.stars = i_spriteRarity;
  face.starGrid = i_gridRarity;
  face.levelLabel = i_labelLevel;
  face.Draw(optionId, card);
  CThumbnailManager::Instance().SetEtcThumb(i_spriteFrontBG, CUtils::GetOptionIconCover(optionId));
  i_labelName->SetText(CUtils::GetOptionNameWithoutLevel(optionId));
  i_labelDesc->SetText(card ? CUtils::GetOptionDesc(*card) : std::string());
  // The stars stand centred under the icon, however many the card has.
  const int shown = card ? std::min(card->nRarity, kStars) : 0;
  // Half the span from the first star to the last: three stars give -(3 - 1) * 28 * 0.5 = -28, and
  // the six that kStars allows give -70.
  i_gridRarity->transform().SetLocalPosition({-(shown - 1) * kStarCell * 0.5f, 0, 0});
  return card;
}

// The tween does not play to its end here, so whoever jumps must see to the end of the turn, as
// PlaySkip does through SkipOpen.
void OptionCardLook::JumpOpen() {
  i_tweenOpen->SetEnabled(false);
  body->transform().SetLocalPosition(kOpenAt);
}

// --- A card of a draw ---

void OptionCardGachaItem::Bind(ClassBinder<OptionCardGachaItem>& b) {
  b.Method("OnClick", &OptionCardGachaItem::OnClick);
  b.Method("TweenOpenEnd", &OptionCardGachaItem::TweenOpenEnd);
  b.Method("SkipReady", &OptionCardGachaItem::SkipReady);
}

OptionCardGachaItem* OptionCardGachaItem::Create(GameObject& parent, int index) {
  GameObject* o = GameObject::Create(Format("OptionCard{0}", index).c_str(), &parent);
  auto* card = o->AddComponent<OptionCardGachaItem>();
  Ref<OptionCardGachaItem> self(card);
  card->look.Build(*o, [self] {
    if (OptionCardGachaItem* c = self.Get()) c->TweenOpenEnd();
  });
  card->look.hit->gameObject().AddComponent<Button>()->AddOnClick([self] {
    if (OptionCardGachaItem* c = self.Get()) c->OnClick();
  });
  card->Init();
  return card;
}

void OptionCardGachaItem::Init() {
  look.Reset();
  const Vec3 at = transform().localPosition();
  transform().SetLocalPosition({700, at.y, 0});
  m_bCanSkip = m_bEnd = m_bPlayed = false;
}

void OptionCardGachaItem::SetOptionInfo(int nOptionId, float fDelay, OptionCardGachaResultDetail* objReceiver) {
  m_objReciever = objReceiver;
  // Everything of the previous show stops before Init clears the flags; a late SkipReady or
  // TweenOpenEnd would otherwise mark the new card as in place or open.
  StopAllRoutines();
  tween::Tweens::Stop(&gameObject());
  Init();
  m_nOptionId = nOptionId;
  const Vec3 at = transform().localPosition();
  Ref<OptionCardGachaItem> self(this);
  tween::Tweens::MoveTo(&gameObject(), {0, at.y, 0},
                        {.name = "Slide",
                         .time = 1.0f,
                         .delay = fDelay,
                         .ease = tween::Ease::EaseInOutCubic,
                         .isLocal = true,
                         .onCompleteFn = [self] {
                           if (OptionCardGachaItem* c = self.Get()) c->SkipReady();
                         }});
  m_optionInfo = look.Draw(nOptionId);
}

void OptionCardGachaItem::SkipReady() {
  m_bCanSkip = true;
  if (OptionCardGachaResultDetail* page = m_objReciever.Get()) page->FinishedCardSet();
}

void OptionCardGachaItem::OnClick() {
  // m_bPlayed is the only gate, and m_bCanSkip is not asked, so a card can be tapped while it
  // still slides in; the slide goes on and calls SkipReady as usual.
  if (m_bPlayed) {
    log::Trace(kArea, "the card is already turning or face up");
    return;
  }
  m_bPlayed = true;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  HapticHandler::Instance().OnClickWarnFeedback();
  look.i_objEffect->SetActive(true);
  StartRoutine(PlayOpenTween());
}

// At normal game speed the face shows 1.5 s after the tap, the lift starts at 2.5 s and ends at
// 2.8 s, when the tween calls TweenOpenEnd.
Routine OptionCardGachaItem::PlayOpenTween() {
  co_await WaitSeconds(1.5f);
  look.i_objRarity->SetActive(true);
  look.i_spriteFrontBG->gameObject().SetActive(false);
  co_await WaitSeconds(1.0f);
  look.i_tweenOpen->PlayForward();
}

void OptionCardGachaItem::PlaySkip() {
  // A card already tapped keeps its own routine and tween; the skip must not open it a second
  // time.
  if (m_bPlayed) return;
  m_bPlayed = true;
  look.i_objRarity->SetActive(true);
  look.i_spriteFrontBG->gameObject().SetActive(false);
  tween::Tweens::Stop(&gameObject());
  // Must come before the StartRoutine below, or it would stop SkipOpen too and the card would not
  // report its end.
  StopAllRoutines();
  Time::SetTimeScale(5.0f);
  look.i_objEffect->SetActive(true);
  look.JumpOpen();
  look.i_objInfo->SetActive(true);
  StartRoutine(SkipOpen());
}

Routine OptionCardGachaItem::SkipOpen() {
  co_await WaitSeconds(1.0f);
  TweenOpenEnd();
}

void OptionCardGachaItem::TweenOpenEnd() {
  // The guard lets the report and the world message happen once per show, whichever way leads
  // here. The page relies on it: the last card's report also counts down a coin draw.
  if (m_bEnd) return;
  Time::SetTimeScale(1.0f);
  look.i_objInfo->SetActive(true);
  m_bEnd = true;
  if (OptionCardGachaResultDetail* page = m_objReciever.Get()) page->FinishedCardOpen();
  if (m_optionInfo && m_optionInfo->nLevel >= 20)
    CMessageManager::SendMessageToServer(Format("{0}@@{1}", CUserData::Instance().userInfoData.strName,
                                                m_optionInfo->nId),
                                         ALARM_MESSAGE_TYPE::OPTIONCARD_BOX);
}

}  // namespace gacha
