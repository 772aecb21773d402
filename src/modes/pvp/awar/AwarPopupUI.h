// The ladder reward popup: the reward board (first, cycle and season rewards by grade) of a
// ladder mode over the lobby, on its own UI camera. The defence-war panel opens it with
// "AWAR"; the arena and sky-arena panels may open it with their modes. Opening while it is open
// keeps the first board; it can carry OK and cancel callbacks by name, which the reward entry
// points leave empty.
#pragma once

#include <string>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/messages/Value.h"
#include "engine/objects/Ref.h"

class CommonRewardDetail;

namespace modes {

class AwarPopupUI : public OverlayPopupFrame<AwarPopupUI> {
  ENGINE_COMPONENT(AwarPopupUI, OverlayPopupFrame<AwarPopupUI>)
 public:
  static constexpr const char* kMember = "AwarPopupUI";
  static constexpr const char* kLayout = "UI/AwarPopupUIPrefab";
  static constexpr float kDepth = 9.3f;
  static void Bind(engine::ClassBinder<AwarPopupUI>& b);

  void ShowRewardPopup() { ShowRewardPopup("AWAR"); }
  void ShowRewardPopup(const std::string& mode);
  void OnPressOk();
  void OnPressCancel();
  void OnFinish();
  void Hide();

  CommonRewardDetail* board() const { return m_board; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<AwarPopupUI>;

 private:
  void Call(const std::string& method);
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objReward = nullptr;
  CommonRewardDetail* m_board = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  std::string m_strCancelFunction;
  engine::Value m_objParameter;
};

}  // namespace modes
