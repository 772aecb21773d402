// The option-box page of the result popup: after the token show, the box's option cards are
// revealed cell by cell (a prism card holds 2 s, any other 0.5 s); a tap on the page skips at
// ten times the speed, which a prism card brings back to normal for its hold. Exit closes the
// popup once every card is out; a revealed card opens its detail when tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/UITween.h"
#include "gacha/results/GachaOpResult.h"

namespace gacha {

class GachaOpResultDetail : public engine::Component {
  ENGINE_COMPONENT(GachaOpResultDetail, engine::Component)
 public:
  static constexpr int kCells = 10;
  static void Bind(engine::ClassBinder<GachaOpResultDetail>& b);
  static GachaOpResultDetail* Create(engine::GameObject& parent);

  // strOptions: the box's card ids as decimal texts (the first kCells; the rest is logged).
  void ShowResult(const std::vector<std::string>& strOptions, engine::GameObject* objGachaPanel);
  void OnClickNext();
  void OnClickExit();

  bool isEnd() const { return m_isEnd; }
  bool isSkip() const { return m_isSkip; }
  const std::vector<GachaOpResult*>& cells() const { return i_tessar; }

  engine::GameObject* i_objTessarInfo = nullptr;
  engine::ui::UITweener* i_tweenTessarInfo = nullptr;
  std::vector<GachaOpResult*> i_tessar;
  engine::ui::Grid* i_gridTessar = nullptr;
  engine::GameObject* i_objNextPanel = nullptr;
  engine::GameObject* i_objSkipNotice = nullptr;
  engine::GameObject* i_objExit = nullptr;
  engine::ui::UITweener* i_tweenExit = nullptr;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetGachaButton();
  engine::Routine ShowInfo();
  engine::Routine DelayedNext();

  engine::Ref<engine::GameObject> m_objGachaPanel;
  std::vector<std::string> m_strOptions;
  bool m_skipLock = false;
  bool m_isSkip = false;
  bool m_isEnd = false;
  bool m_backPending = false;
};

}  // namespace gacha
