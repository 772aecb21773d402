// The running shield's information panel, a layer of its own over every screen: the shield
// shop's page opens it from its info button, the pillage panel before a start while a shield
// runs. With the start information it asks whether to attack anyway (Cancel, Start), without
// it only tells (OK); a shield plus shows its own picture and name.
#pragma once

#include <string>

#include "core/ui/ModalLayer.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

class ShieldInfoPopup : public ModalLayer<ShieldInfoPopup> {
  ENGINE_COMPONENT(ShieldInfoPopup, ModalLayer<ShieldInfoPopup>)
 public:
  static constexpr const char* kLayout = "UI/ShieldInfoPopup";
  static constexpr float kDepth = 8.0f;
  static void Bind(engine::ClassBinder<ShieldInfoPopup>& b);

  // Shows the panel for a shield status (3 a shield plus, any other a shield); with the start
  // information the attack question and its two buttons, whose Start calls the receiver's
  // method by name.
  void Show(bool isStartInfo, int shieldStatus, engine::GameObject* startReceiver = nullptr,
            const std::string& startMethod = "");
  void Hide();
  void OnClickCancel();
  void OnClickStart();

  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* i_objButtonSet1 = nullptr;  // Cancel and Start, with the start information
  engine::GameObject* i_objButtonSet2 = nullptr;  // OK, without it
  engine::ui::Sprite* i_spriteShield = nullptr;
  engine::ui::Label* i_labelNormal = nullptr;
  engine::ui::Label* i_labelPlus = nullptr;
  engine::ui::Label* i_labelTime = nullptr;  // the time the shield still runs

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::TweenScale* i_tweenZoom = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strStartMethod;
};
