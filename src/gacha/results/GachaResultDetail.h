// The hero draw's result page inside the result popup: the cells of the drawn heroes and
// pieces revealed one by one (each new hero holds for its hero card), skip at ten times the
// speed, then exit, or the retry buttons that call the summon screen's draw again by name, the
// infinity draw's roll-again and take buttons, or the beginner event's buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gacha/results/GachaTessarResult.h"

namespace gacha {

// What the page reads of the summon screen that drew: the gacha on show and its sale price
// (0: no sale).
struct SummonScreenInfo {
  int gachaIndex = 0;
  int salePrice = 0;
};

class GachaResultDetail : public engine::Component {
  ENGINE_COMPONENT(GachaResultDetail, engine::Component)
 public:
  static constexpr int kCells = 10;
  static void Bind(engine::ClassBinder<GachaResultDetail>& b);
  // Builds the page object (its widgets, then this component) under parent, hidden.
  static GachaResultDetail* Create(engine::GameObject& parent);

  // How the page learns whether its receiver is the summon screen: the summon screen's set-up
  // answers for its own object; unset, or no answer, means no summon screen (exit only).
  using SummonScreenReader = std::function<std::optional<SummonScreenInfo>(engine::GameObject* receiver)>;
  static SummonScreenReader& SummonScreen();

  void ShowResult(const std::vector<HeroInfo>& heroInfos, const std::vector<std::string>& strPieces,
                  engine::GameObject* objGachaPanel);
  void GachaNext() { m_isNext = true; }
  void OnClickNext();
  void OnClickExit();
  void OnClickRetry();
  void ProcessRetry();
  void OnClickInfinityRetry();
  void OnClickInfinityGet();
  void ProcessInfinityGet();
  void OnClickBeginnerRegacha();
  void OnClickBeginnerClaim();

  // Read-only views for tests and the route.
  bool isEnd() const { return m_isEnd; }
  bool isSkip() const { return m_isSkip; }
  bool skipLock() const { return m_skipLock; }
  int retryPrice() const { return m_nRetryPrice; }
  const std::vector<GachaTessarResult*>& cells() const { return i_tessar; }

  engine::GameObject* i_objTessarInfo = nullptr;
  engine::ui::UITweener* i_tweenTessarInfo = nullptr;
  std::vector<GachaTessarResult*> i_tessar;
  engine::ui::Grid* i_gridTessar = nullptr;
  engine::GameObject* i_objNextPanel = nullptr;
  engine::GameObject* i_objSkipNotice = nullptr;
  engine::GameObject* i_objRetry = nullptr;
  engine::ui::UITweener* i_tweenRetry = nullptr;
  engine::GameObject* i_objExit = nullptr;
  engine::ui::UITweener* i_tweenExit = nullptr;
  engine::ui::Label* i_labelGachaPrice = nullptr;
  engine::GameObject* i_objSale = nullptr;
  engine::ui::Label* i_labelSale = nullptr;
  engine::GameObject* i_objEventMark = nullptr;
  engine::ui::Sprite* i_spriteEventMarkIcon = nullptr;
  engine::ui::Label* i_labelEventMarkLabel = nullptr;
  engine::GameObject* i_objInfinityButtons = nullptr;
  engine::ui::UITweener* i_tweenInfinityButtons = nullptr;
  engine::GameObject* i_objBeginnerButtons = nullptr;
  engine::ui::UITweener* i_tweenBeginnerButtons = nullptr;

 protected:
  void Update() override;
  // A page switched off in the middle of a skip (an outside Hide) leaves the game at scale 1.
  void OnDisable() override;

 private:
  void SetGachaButton();
  engine::Routine ShowInfo();
  engine::Routine DelayedNext();
  // The gacha type of the summon screen behind the receiver, when it is one.
  std::optional<GachaType> SummonType() const;

  engine::Ref<engine::GameObject> m_objGachaPanel;
  std::optional<SummonScreenInfo> m_summon;  // the summon screen behind the receiver, when it is one
  std::vector<HeroInfo> m_heroInfos;
  std::vector<std::string> m_strPieces;
  int m_nRetryPrice = 0;
  bool m_isNext = false;
  bool m_skipLock = false;
  bool m_isSkip = false;
  bool m_isEnd = false;
  bool m_backPending = false;  // the back key's OnClickNext waits 0.1 s
};

}  // namespace gacha
