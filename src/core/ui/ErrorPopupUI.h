// The system layer for errors and a few store-like prompts, drawn above the common popup: the
// basic error popup, its forced form that replaces whatever shows (so a second failure is
// never lost behind a first), the picture popup, the mini shop for a shortage and the review
// prompt. Its camera keeps its own depth (above every layer placed on top); it survives
// scene changes until logout.
#pragma once

#include <functional>
#include <string>

#include "core/ui/ModalLayer.h"
#include "core/ui/PopupAnswer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

enum class MiniShopMode { INVENTORY = 0, STAMINA = 1, FRIEND = 2, GEMS = 3, COINS = 4 };

// The mini shop's content belongs to the shop screens; until they install theirs, the frame
// shows unfilled and every call is recorded.
class IMiniShopDetail {
 public:
  virtual ~IMiniShopDetail() = default;
  virtual void ShowInvenPopup(int nData, int nSubData) = 0;
  virtual void ShowStaminaPopup(int nData) = 0;
  virtual void ShowGemPopup(int nData) = 0;
  virtual void ShowCoinPopup(int nData) = 0;
};

class RecordingMiniShop : public IMiniShopDetail {
 public:
  struct Call {
    MiniShopMode mode;
    int nData, nSubData;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  void ShowInvenPopup(int n, int sub) override { calls.push_back({MiniShopMode::INVENTORY, n, sub}); }
  void ShowStaminaPopup(int n) override { calls.push_back({MiniShopMode::STAMINA, n, 0}); }
  void ShowGemPopup(int n) override { calls.push_back({MiniShopMode::GEMS, n, 0}); }
  void ShowCoinPopup(int n) override { calls.push_back({MiniShopMode::COINS, n, 0}); }
};

class ErrorPopupUI : public ModalLayer<ErrorPopupUI>, private PopupAnswer {
  ENGINE_COMPONENT(ErrorPopupUI, ModalLayer<ErrorPopupUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonErrorPopupUIPrefab";
  static constexpr float kDepth = 20.0f;  // above every layer that places itself on top

  // The mini shop's content: CoreHooks::miniShop, or a recording stand-in without it. Closing
  // the gem mini shop asks CoreHooks::requestPlacement for the offer wall's placement.
  static IMiniShopDetail& miniShop();

  void Show(const std::string& strTItle, const std::string& strDesc, int nButtonCount,
            engine::GameObject* objReceiver = nullptr, const std::string& strOkFunction = {},
            const std::string& strCancelFunction = {}, const engine::Value& objParameter = {});
  void ShowForce(const std::string& strTItle, const std::string& strDesc, int nButtonCount,
                 engine::GameObject* objReceiver = nullptr, const std::string& strOkFunction = {},
                 const std::string& strCancelFunction = {}, const engine::Value& objParameter = {});
  void ShowPic(const std::string& strTItle, const std::string& strDesc, const std::string& strTexture,
               engine::GameObject* objReceiver = nullptr, const std::string& strOkFunction = {},
               const std::string& strCancelFunction = {}, const engine::Value& objParameter = {});
  void ShowMiniShopPopup(MiniShopMode mode, int nData, int nSubData = 0);
  void ShowReviewPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                       const std::string& strCancelFunction, const engine::Value& objParameter = {});
  void Hide();
  void OnPressOk();
  void OnPressCancel();
  void OnPressClose();
  void Init();
  static void Kill() { KillInstance(); }

  static void Bind(engine::ClassBinder<ErrorPopupUI>& b) {
    b.Method("OnPressOk", &ErrorPopupUI::OnPressOk);
    b.Method("OnPressCancel", &ErrorPopupUI::OnPressCancel);
    b.Method("OnPressClose", &ErrorPopupUI::OnPressClose);
    b.Method("Hide", &ErrorPopupUI::Hide);
  }

  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  bool TwoButtonRowShown() const { return i_objButtonType2->activeSelf(); }
  bool OneButtonRowShown() const { return i_objButtonType1->activeSelf(); }
  bool MiniShopShown() const { return i_objMiniShopPopup->activeSelf(); }
  MiniShopMode mode() const { return m_mode; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool Opening();
  void CloseAll();
  void FillBasic(const std::string& title, const std::string& desc, int nButtonCount);
  engine::Routine CO_CloseAll();

  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objBasicPopup = nullptr;
  engine::GameObject* i_objMiniShopPopup = nullptr;
  engine::GameObject* i_objReviewPopup = nullptr;
  engine::GameObject* i_objPicPopup = nullptr;
  engine::GameObject* i_objButtonType1 = nullptr;
  engine::GameObject* i_objButtonType2 = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelPicTitle = nullptr;
  engine::ui::Label* i_labelPicDesc = nullptr;
  engine::ui::Label* i_labelReviewTitle = nullptr;  // the store-review prompt's question
  engine::ui::Label* i_labelReviewDesc = nullptr;
  engine::ui::Texture* i_texturePic = nullptr;
  MiniShopMode m_mode = MiniShopMode::INVENTORY;
  bool m_isBackPending = false;
};
