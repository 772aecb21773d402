/*
 * Runs the option-card result page in three modes: a draw of several cards, a combine and an
 * upgrade, the last two sharing one card. A show begins in SetOptionCards or ShowCombineCard,
 * which set m_mode and hide what the mode does not use. The cards then call back: in a draw, each
 * report makes the page poll the m_nCards filled slots, and only when all of them are ready does
 * it unlock the skip or bring up retry or exit. Lock flags keep taps from acting too early or
 * twice.
 */
#include "gacha/results/OptionCardGachaResultDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/RevealRules.h"
#include "lobby/neighbours/OptionCardShop.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

using reveal::Group;
using reveal::ResetTween;

namespace {
constexpr const char* kOptionCardGachaResultDetailArea = "option card result";
// Where slot i of a show of n cards stands: up to three in one row, four as two and two, five
// as three and two; each row centred.
Vec3 SlotAt(int i, int n) {
  // The upper row takes the odd card: n = 5 gives top = 3, so slot 3 becomes k = 0 in a row of two
  // and stands at x = (0 - 0.5) * 235 = -117.5, y = -90.
  const int top = n <= 3 ? n : (n + 1) / 2;
  const bool first = i < top;
  const int inRow = first ? top : n - top;
  const int k = first ? i : i - top;
  const float x = (static_cast<float>(k) - static_cast<float>(inRow - 1) * 0.5f) * 235.0f;
  const float y = n <= 3 ? 120.0f : first ? 250.0f : -90.0f;
  return {x, y, 0};
}

// The price of a draw row: its price code without the currency letter.
std::string DrawPrice(const char* row) {
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find(row);
  // A code shorter than two characters counts as missing, as nothing would be left of it after the
  // cut. The page then shows 0 and goes on.
  if (!found || !*found || (**found).strPrice.size() < 2) {
    log::Warning(kOptionCardGachaResultDetailArea, Format("no price row {0}", row));
    return "0";
  }
  return (**found).strPrice.substr(1);
}
}  // namespace

void OptionCardGachaResultDetail::Bind(ClassBinder<OptionCardGachaResultDetail>& b) {
  b.Method("FinishedCardSet", &OptionCardGachaResultDetail::FinishedCardSet);
  b.Method("FinishedCardOpen", &OptionCardGachaResultDetail::FinishedCardOpen);
  b.Method("FinishedCardCombineOpen", &OptionCardGachaResultDetail::FinishedCardCombineOpen);
  b.Method("FinishedSetRetry", &OptionCardGachaResultDetail::FinishedSetRetry);
  b.Method("UnlockRetry", &OptionCardGachaResultDetail::UnlockRetry);
  b.Method("OnClickNext", &OptionCardGachaResultDetail::OnClickNext);
  b.Method("OnClickRetry", &OptionCardGachaResultDetail::OnClickRetry);
  b.Method("OnClickSkip", &OptionCardGachaResultDetail::OnClickSkip);
  b.Method("OnClickCombineNext", &OptionCardGachaResultDetail::OnClickCombineNext);
  b.Method("OnClickUpgradeNext", &OptionCardGachaResultDetail::OnClickUpgradeNext);
}

OptionCardGachaResultDetail* OptionCardGachaResultDetail::Create(GameObject& parent, std::function<void()> onNext) {
  GameObject* o = GameObject::Create("OptionCardGachaResultDetail", &parent);
  auto* p = o->AddComponent<OptionCardGachaResultDetail>();
  p->m_onNext = std::move(onNext);
  if (p->m_onNext) o->AddComponent<Panel>()->SetDepth(40);  // over the popup that holds it
  Ref<OptionCardGachaResultDetail> self(p);
  // Turns a method into a button or tween callback that looks the page up again through the Ref
  // and does nothing if it is gone.
  auto call = [self](void (OptionCardGachaResultDetail::*fn)()) {
    return [self, fn] {
      if (OptionCardGachaResultDetail* page = self.Get()) (page->*fn)();
    };
  };

  Sprite* back = layerui::MakeSprite("Backdrop", o, {0, 0, 0}, 760, 1320, "gacha_result_catcher",
                                     Color::FromBytes(0x14, 0x12, 0x24), 1);
  back->SetTouchable(true);  // nothing below the page takes a tap
  layerui::MakeLabel("Title", o, {0, 500, 0}, 560, 56, 36, 4, Color::FromBytes(0xff, 0xe0, 0x70))
      ->SetText(Localization::Get("OPTION_CARD_RESULT_TITLE"));

  // A tap anywhere behind the cards asks for the skip.
  p->i_objSkipCatcher = Group("SkipCatcher", o, {0, 0, 0});
  // Depth 2 lies above the backdrop at 1 and below the cards' hit sprites at 8, so a tap on a card
  // turns that card alone, while a tap beside the cards asks for the skip.
  Sprite* catcher = layerui::MakeSprite("Catcher", p->i_objSkipCatcher, {0, 0, 0}, 720, 1100, "gacha_result_catcher",
                                        Color{0, 0, 0, 0.02f}, 2);
  catcher->SetTouchable(true);
  catcher->gameObject().AddComponent<Button>()->AddOnClick(call(&OptionCardGachaResultDetail::OnClickSkip));

  p->i_objDrawSlots = Group("DrawSlots", o, {0, 0, 0});
  for (int i = 0; i < kSlots; ++i) {
    GameObject* slot = GameObject::Create(Format("Slot{0}", i).c_str(), p->i_objDrawSlots);
    slot->transform().SetLocalPosition(SlotAt(i, kSlots));
    p->i_gachaOptionCard.push_back(OptionCardGachaItem::Create(*slot, i));
  }
  GameObject* combineSlot = GameObject::Create("CombineSlot", o);
  combineSlot->transform().SetLocalPosition({0, 120, 0});
  p->i_combineOptionCard = OptionCardCombineItem::Create(*combineSlot);
  p->i_combineOptionCard->gameObject().SetActive(false);

  p->i_objSkipNotice = Group("SkipNotice", o, {0, -330, 0});
  Sprite* skipButton = layerui::MakeSprite("SkipButton", p->i_objSkipNotice, {0, 0, 0}, 560, 56, "gacha_result_catcher",
                                           Color{0, 0, 0, 0.02f}, 4);
  skipButton->SetTouchable(true);
  skipButton->gameObject().AddComponent<Button>()->AddOnClick(call(&OptionCardGachaResultDetail::OnClickSkip));
  layerui::MakeLabel("Text", p->i_objSkipNotice, {0, 0, 0}, 560, 40, 26, 5, Color::FromBytes(0xc8, 0xc8, 0xd8))
      ->SetText(Localization::Get("GACHA_SKIP_NOTICE"));

  // Next closes the popup (draw) or hands the combine or upgrade popup back.
  p->i_objNext = Group("NextGroup", o, {-160, -470, 0});
  // One button serves the three modes, so the mode is read at the tap and not when the page is
  // built.
  layerui::MakeButton("Next", p->i_objNext, {0, 0, 0}, 280, 90, Localization::Get("BASIC_NEXT"), [self] {
    OptionCardGachaResultDetail* page = self.Get();
    if (!page) return;
    switch (page->m_mode) {
      case Mode::Draw: page->OnClickNext(); break;
      case Mode::Combine: page->OnClickCombineNext(); break;
      case Mode::Upgrade: page->OnClickUpgradeNext(); break;
    }
  });

  GameObject* retry = Group("RetryGacha", o, {160, -470, 0});
  Label* caption = nullptr;
  layerui::MakeButton("Retry", retry, {0, 0, 0}, 280, 90, Localization::Get("OPTION_CARD_GACHA_RETRY"),
                      call(&OptionCardGachaResultDetail::OnClickRetry), &caption, 20);
  caption->gameObject().transform().SetLocalPosition({0, 14, 0});
  caption->SetHeight(40);
  p->i_objGemGacha = GameObject::Create("Gem", retry);
  layerui::MakeSprite("Icon", p->i_objGemGacha, {-40, -22, 0}, 28, 28, "icon_gem", Color::White(), 22);
  p->i_labelGem = layerui::MakeLabel("Price", p->i_objGemGacha, {20, -22, 0}, 110, 30, 22, 22);
  p->i_objCoinGacha = GameObject::Create("Coin", retry);
  layerui::MakeSprite("Icon", p->i_objCoinGacha, {-40, -22, 0}, 28, 28, "icon_coin", Color::White(), 22);
  p->i_labelCoin = layerui::MakeLabel("Price", p->i_objCoinGacha, {20, -22, 0}, 110, 30, 22, 22);
  p->i_tweenRetryGacha = reveal::AppearTween(retry);
  p->i_tweenRetryGacha->AddOnFinished(call(&OptionCardGachaResultDetail::FinishedSetRetry));

  // Exit stands on the same spot as retry, so FinishedCardOpen must leave only one of the two
  // active.
  GameObject* exit = Group("ExitGacha", o, {160, -470, 0});
  layerui::MakeButton("Exit", exit, {0, 0, 0}, 280, 90, Localization::Get("GACHA_EXIT"),
                      call(&OptionCardGachaResultDetail::OnClickNext), nullptr, 20);
  p->i_tweenExitGacha = reveal::AppearTween(exit);

  o->SetActive(false);
  return p;
}

// The range is valid because SetOptionCards caps m_nCards at kSlots, the number of cards Create
// made. With no cards the result is empty, and a loop over it passes at once.
std::vector<OptionCardGachaItem*> OptionCardGachaResultDetail::Filled() const {
  return {i_gachaOptionCard.begin(), i_gachaOptionCard.begin() + m_nCards};
}

// Puts locks, buttons and slots back to the start of a draw, whatever the last show left, and then
// deals the cards. They start 0.2 s apart and slide for 1 s, so the third one, i = 2, starts at
// 0.4 s and is in place at 1.4 s.
void OptionCardGachaResultDetail::SetOptionCards(const std::vector<int>& cards, int nGachaType, GameObject* shopPanel) {
  m_mode = Mode::Draw;
  m_bSkipLock = true;
  m_bButtonLock = true;
  m_bRetryLock = false;
  i_objNext->SetActive(false);
  i_objSkipNotice->SetActive(true);
  i_objSkipCatcher->SetActive(true);
  ResetTween(i_tweenRetryGacha);
  ResetTween(i_tweenExitGacha);
  i_tweenRetryGacha->gameObject().SetActive(false);
  i_tweenExitGacha->gameObject().SetActive(false);
  i_combineOptionCard->gameObject().SetActive(false);
  i_objDrawSlots->SetActive(true);
  m_shopPabel = shopPanel;
  m_nGachaType = nGachaType;
  // Only the slots a card fills take part in the set and the open; the others stay hidden, so
  // a draw of fewer cards than slots still reaches its end buttons.
  m_nCards = std::min(static_cast<int>(cards.size()), kSlots);
  if (static_cast<int>(cards.size()) > kSlots)
    log::Info(kOptionCardGachaResultDetailArea,
              Format("{0} cards drawn; the page shows the first {1}", static_cast<int>(cards.size()), kSlots));
  for (int i = 0; i < kSlots; ++i) {
    OptionCardGachaItem* card = i_gachaOptionCard[i];
    card->gameObject().SetActive(i < m_nCards);
    // Moves the slot and not the card, whose own x belongs to the slide from 700 to 0.
    if (i < m_nCards) card->transform().parent()->SetLocalPosition(SlotAt(i, m_nCards));
    if (i < m_nCards) card->SetOptionInfo(cards[i], 0.2f * static_cast<float>(i), this);
  }
  // No card reports in an empty show, so the page makes both calls itself; without them neither
  // Next nor an end button would appear.
  if (m_nCards == 0) {
    log::Warning(kOptionCardGachaResultDetailArea, "an option-card show without cards");
    FinishedCardSet();
    FinishedCardOpen();
  }
}

// Each card calls this when its slide ends, and the call returns as long as one card is still on
// its way. Next appears together with the skip, so the player can leave before turning any card.
void OptionCardGachaResultDetail::FinishedCardSet() {
  for (OptionCardGachaItem* card : Filled())
    if (!card->CanSkip()) return;
  m_bSkipLock = false;
  i_objNext->SetActive(true);
}

void OptionCardGachaResultDetail::OnClickSkip() {
  if (m_mode != Mode::Draw) return;
  if (m_bSkipLock) {
    log::Trace(kOptionCardGachaResultDetailArea, "skip refused: the cards are still coming in");
    return;
  }
  // Locked again at once, so the skip works once per show. Cards the player has already tapped
  // ignore PlaySkip and finish their own turn.
  m_bSkipLock = true;
  for (OptionCardGachaItem* card : Filled())
    if (!card->CanSkip()) return;
  for (OptionCardGachaItem* card : Filled()) card->PlaySkip();
}

// Each card calls this as it ends, and only the last one gets past the loop. Type 0 offers no
// second draw and ends with exit; types 2 and 3 show a gem price, and the rest a coin price, where
// retry also depends on the draws the event has left.
void OptionCardGachaResultDetail::FinishedCardOpen() {
  for (OptionCardGachaItem* card : Filled())
    if (!card->IsEnd()) return;
  i_objSkipNotice->SetActive(false);
  i_objSkipCatcher->SetActive(false);
  GameObject& retry = i_tweenRetryGacha->gameObject();
  GameObject& exit = i_tweenExitGacha->gameObject();
  if (m_nGachaType == 0) {
    exit.SetActive(true);
    i_tweenExitGacha->PlayForward();
    return;
  }
  retry.SetActive(true);
  i_tweenRetryGacha->PlayForward();
  if (m_nGachaType == 2 || m_nGachaType == 3) {
    i_labelGem->SetText(Format("x {0}", DrawPrice(m_nGachaType == 2 ? "GACHA_OP_P" : "GACHA_OP_PS")));
    i_objGemGacha->SetActive(true);
    i_objCoinGacha->SetActive(false);
    return;
  }
  i_labelCoin->SetText(Format("x {0}", DrawPrice("GACHA_OP_N")));
  i_objGemGacha->SetActive(false);
  i_objCoinGacha->SetActive(true);
  lobby::IOptionCardShop* shop = lobby::OptionCardShop();
  if (!shop) {
    log::Info(kOptionCardGachaResultDetailArea, "no option-card event to count the coin draw down");
    return;
  }
  // Counted once per show, because a card reports its end only once, and before RemainCount is
  // read, so that the draw just shown is taken into account.
  shop->HandlePurchaceCoinGacha();
  if (shop->RemainCount() <= 0) {
    // The event's coin draws are used up: the page ends with exit instead.
    i_tweenRetryGacha->SetEnabled(false);
    retry.SetActive(false);
    exit.SetActive(true);
    i_tweenExitGacha->PlayForward();
  }
}

void OptionCardGachaResultDetail::OnClickRetry() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_bRetryLock || m_bButtonLock) {
    log::Trace(kOptionCardGachaResultDetailArea,
               m_bRetryLock ? "retry refused: one is under way" : "retry refused: the button is still coming up");
    return;
  }
  // Taken before the shop is asked, so a second tap cannot start another draw. The paths below
  // that start none give it back; after a started draw, SetOptionCards clears it for the new show.
  m_bRetryLock = true;
  lobby::IOptionCardShop* shop = lobby::OptionCardShop();
  GameObject* panel = m_shopPabel.Get();
  if (!shop || !panel) {
    log::Info(kOptionCardGachaResultDetailArea, "no shop menu to draw the option cards again");
    m_bRetryLock = false;
    return;
  }
  switch (m_nGachaType) {
    case 1: shop->OnClickOptionCardNormal(panel); break;
    case 2: shop->OnClickOptionCardPremium(panel); break;
    case 3: shop->OnClickOptionCardPrism(panel); break;
    default:
      log::Info(kOptionCardGachaResultDetailArea, Format("gacha type {0} has no retry", m_nGachaType));
      m_bRetryLock = false;
      break;
  }
}

void OptionCardGachaResultDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  GachaPopupUI::Instance().Hide();
}

// Page and card are activated before SetOptionInfo starts the drop. The mode matters beyond this
// method: Next reads it to pick its handler, and OnClickSkip refuses everything but a draw.
void OptionCardGachaResultDetail::ShowCombineCard(int card, bool isUpgrader) {
  m_mode = isUpgrader ? Mode::Upgrade : Mode::Combine;
  gameObject().SetActive(true);
  i_objNext->SetActive(false);
  i_objSkipNotice->SetActive(false);
  i_objSkipCatcher->SetActive(false);
  i_objDrawSlots->SetActive(false);
  i_tweenRetryGacha->gameObject().SetActive(false);
  i_tweenExitGacha->gameObject().SetActive(false);
  i_combineOptionCard->gameObject().SetActive(true);
  i_combineOptionCard->SetOptionInfo(card, 0.0f, this, isUpgrader);
}

void OptionCardGachaResultDetail::SetCombineOptionCards(int card) { ShowCombineCard(card, false); }
void OptionCardGachaResultDetail::SetUpgradeOptionCards(int card) { ShowCombineCard(card, true); }

void OptionCardGachaResultDetail::FinishedCardCombineOpen() {
  // Next stays hidden until the card is face up, so the popup is not handed back in the middle of
  // the turn.
  if (i_combineOptionCard->IsEnd()) i_objNext->SetActive(true);
}

void OptionCardGachaResultDetail::OnClickCombineNext() {
  // The callback runs while the page is still active; the page hides afterwards, with or without
  // one.
  if (m_onNext) m_onNext();
  else log::Info(kOptionCardGachaResultDetailArea, "CardCombineUI.UnLock: no combine popup holds this page");
  gameObject().SetActive(false);
}

void OptionCardGachaResultDetail::OnClickUpgradeNext() {
  if (m_onNext) m_onNext();
  else log::Info(kOptionCardGachaResultDetailArea, "CardUpgradeUI.UnLock: no upgrade popup holds this page");
  gameObject().SetActive(false);
}

// A skip raises the game's time scale to 5 and a card's TweenOpenEnd lowers it again. If the page
// closes in between, the scale is put back here; otherwise the whole game would go on running
// fast.
void OptionCardGachaResultDetail::OnDisable() { Time::SetTimeScale(1.0f); }

}  // namespace gacha
