// The option-card result page. Draw mode, inside the result popup: the drawn cards slide in,
// turn over by a tap each or all at once by the skip, and the retry button (the shop menu's
// draw again, by coins or gems) or the exit button comes up. Combine and upgrade mode, on the
// combine and upgrade popups: the one new card drops in and turns over, and Next hands the
// popup back. Cards of level 20 or more are told to the world.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITween.h"
#include "gacha/results/OptionCardCombineItem.h"
#include "gacha/results/OptionCardGachaItem.h"

namespace gacha {

class OptionCardGachaResultDetail : public engine::Component {
  ENGINE_COMPONENT(OptionCardGachaResultDetail, engine::Component)
 public:
  static constexpr int kSlots = 5;
  enum class Mode { Draw, Combine, Upgrade };
  static void Bind(engine::ClassBinder<OptionCardGachaResultDetail>& b);
  // Builds the page object under parent, hidden. onNext is the combine or upgrade popup's
  // unlock, run by the Next of those modes (empty inside the result popup).
  static OptionCardGachaResultDetail* Create(engine::GameObject& parent, std::function<void()> onNext = {});

  // Draw mode: the cards (the first kSlots; the rest is logged), the gacha type (0 no retry,
  // 1 coins, 2 gems, 3 prism gems) and the shop menu that retries.
  void SetOptionCards(const std::vector<int>& cards, int nGachaType, engine::GameObject* shopPanel);
  void SetCombineOptionCards(int card);
  void SetUpgradeOptionCards(int card);
  void UnlockRetry() { m_bRetryLock = false; }

  void FinishedCardSet();
  void FinishedCardOpen();
  void FinishedCardCombineOpen();
  void FinishedSetRetry() { m_bButtonLock = false; }

  void OnClickNext();
  void OnClickRetry();
  void OnClickSkip();
  void OnClickCombineNext();
  void OnClickUpgradeNext();

  // Read-only views for tests and the routes.
  Mode mode() const { return m_mode; }
  int gachaType() const { return m_nGachaType; }
  int filledSlots() const { return m_nCards; }
  bool skipLock() const { return m_bSkipLock; }
  bool retryLock() const { return m_bRetryLock; }
  bool buttonLock() const { return m_bButtonLock; }

  std::vector<OptionCardGachaItem*> i_gachaOptionCard;
  OptionCardCombineItem* i_combineOptionCard = nullptr;
  engine::GameObject* i_objNext = nullptr;
  engine::GameObject* i_objSkipNotice = nullptr;
  engine::GameObject* i_objSkipCatcher = nullptr;
  engine::ui::UITweener* i_tweenRetryGacha = nullptr;
  engine::ui::UITweener* i_tweenExitGacha = nullptr;
  engine::GameObject* i_objGemGacha = nullptr;
  engine::GameObject* i_objCoinGacha = nullptr;
  engine::ui::Label* i_labelGem = nullptr;
  engine::ui::Label* i_labelCoin = nullptr;
  engine::GameObject* i_objDrawSlots = nullptr;

 protected:
  // A page switched off in the middle of a skip leaves the game at its own speed.
  void OnDisable() override;

 private:
  // The filled card slots of the show.
  std::vector<OptionCardGachaItem*> Filled() const;
  void ShowCombineCard(int card, bool isUpgrader);

  Mode m_mode = Mode::Draw;
  std::function<void()> m_onNext;
  engine::Ref<engine::GameObject> m_shopPabel;
  int m_nGachaType = 0;
  int m_nCards = 0;
  bool m_bSkipLock = false;
  bool m_bRetryLock = false;
  bool m_bButtonLock = false;
};

}  // namespace gacha
