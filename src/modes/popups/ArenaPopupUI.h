// The arena popup host: one overlay over the lobby, with its own UI camera, that shows either
// the arena reward page or the two-step season result page, with OK and cancel answers by
// name. The arena panel's Rewards buttons open the reward page; the result page's opener has no
// caller yet.
#pragma once

#include <string>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/messages/Value.h"
#include "engine/objects/Ref.h"

class ArenaResultPopup;

namespace modes {

class ArenaRewardDetail;

class ArenaPopupUI : public OverlayPopupFrame<ArenaPopupUI> {
  ENGINE_COMPONENT(ArenaPopupUI, OverlayPopupFrame<ArenaPopupUI>)
 public:
  static constexpr const char* kMember = "ArenaPopupUI";
  static constexpr const char* kLayout = "UI/ArenaPopupUIPrefab";
  static constexpr float kDepth = 9.3f;
  static void Bind(engine::ClassBinder<ArenaPopupUI>& b);

  // The reward page of league 1 or 2, on its first-time tab.
  void ShowRewardInfoPopup(int league);
  // The season result page; the OK method is called on the receiver when it closes.
  void ShowResultInfoPopup(engine::GameObject* receiver, const std::string& okFunction);
  void OnPressOk();
  void OnPressCancel();
  void OnFinish();
  void Hide();

  ArenaRewardDetail* rewardPage() const { return m_rewardDetail; }
  ArenaResultPopup* resultPage() const { return m_resultPopup; }
  engine::GameObject* rewardPageObject() const { return i_objRewardInfoPopup; }
  engine::GameObject* resultPageObject() const { return i_objResultPopup; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<ArenaPopupUI>;

 private:
  void CallOk();
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objRewardInfoPopup = nullptr;
  engine::GameObject* i_objResultPopup = nullptr;
  ArenaRewardDetail* m_rewardDetail = nullptr;
  ArenaResultPopup* m_resultPopup = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  std::string m_strCancelFunction;
  engine::Value m_objParameter;
};

}  // namespace modes
