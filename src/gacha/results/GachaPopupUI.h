// The one popup that presents what a draw, a box or a reward gave: a hero draw with its
// tap-to-open box and flying tokens, an option box, option cards, a hero-piece draw, a
// defence-war item draw and one item taken out of an opened box. Each entry point opens one
// result page inside the popup; every page closes it through Hide. It has its own UI camera and
// keeps the cameras below it silent while it shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "data/game/HeroInfo.h"
#include "engine/figure/Figure.h"
#include "engine/messages/Value.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/neighbours/LobbyNeighbours.h"
#include "net/commands/BoxDraws.h"

namespace gacha {

class GachaResultDetail;
class GachaOpResultDetail;
class GachaTessar;
class OptionCardGachaResultDetail;
class AwarGachaResultDetail;
class ItemBoxResultDetail;
class JGachaResultDetail;

class GachaPopupUI : public ModalLayer<GachaPopupUI> {
  ENGINE_COMPONENT(GachaPopupUI, ModalLayer<GachaPopupUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonGachaPopupUIPrefab";
  static constexpr float kDepth = 5.0f;
  static constexpr int kSlots = 10;
  // The x of each token slot, in local units.
  static constexpr int kSlotX[kSlots] = {0, -220, 200, -180, 150, -40, -90, 50, 100, -130};
  static void Bind(engine::ClassBinder<GachaPopupUI>& b);

  // A hero or option-box show (lobby::GachaShow says what each field holds).
  void ShowGachaResult(const lobby::GachaShow& show);
  // The option-card page: card ids; nGachaType 0 no retry, 1 coin, 2 gems, 3 prism; shopPanel
  // retries the draw (null with type 0).
  void ShowOptionCardGachaResult(const std::vector<int>& cards, int nGachaType, engine::GameObject* shopPanel);
  void ShowJGachaResult(int nId, int nCount, lobby::JGachaType nType);
  // The defence-war page: reward codes; nBonus 0 none, 1 great, 2 perfect; nNextPrice the gem
  // price of another draw; awarInfoPanel retries.
  void ShowItemGachaResult(const std::vector<std::string>& nItemId, int nBonus, int nNextPrice,
                           engine::GameObject* awarInfoPanel);
  // One item taken out of a box; closing the page hides the popup, then hands the draw to then.
  void ShowItemBoxGachaResult(const std::string& strItem, int nCount, const net::box::BoxDraw& draw,
                              std::function<void(const net::box::BoxDraw&)> then);
  // Closes the popup; every page calls it, other screens call it before they switch screens.
  void Hide();
  void UnlockRetry();
  int MessageType() const { return m_nMessageType; }

  // One tap on the box.
  void TouchBox();
  // The hero card's close after a single-hero show.
  void SoundOn();
  // The box figure's events: "efeect" starts the fly-out.
  void UserTrigger(const std::string& eventName);

  // The heroes of the current hero show (empty outside one).
  const std::vector<HeroInfo>& heroInfos() const { return m_heroInfos; }
  // The hero pieces and the special hero of the current hero show.
  const std::vector<std::string>& pieces() const { return m_strPieces; }
  int specialHeroId() const { return m_nHeroId; }
  // Read-only views for tests and the route.
  int touchCount() const { return m_nTouchCount; }
  bool isEnd() const { return m_isEnd; }
  GachaResultDetail& resultPage() const { return *m_result; }
  OptionCardGachaResultDetail& optionCardPage() const { return *m_optionCard; }
  GachaOpResultDetail& optionBoxPage() const { return *m_opResult; }
  JGachaResultDetail& piecePage() const { return *m_piece; }
  ItemBoxResultDetail& itemBoxPage() const { return *m_itemBox; }
  AwarGachaResultDetail& awarPage() const { return *m_awar; }
  const std::vector<GachaTessar*>& tessars() const { return i_gachaTessar; }
  engine::figure::Figure& box() const { return *i_catBox; }
  engine::GameObject& machine() const { return *i_objGachaMachine; }

  engine::GameObject* i_objGachaMachine = nullptr;
  engine::GameObject* i_objResult = nullptr;
  engine::GameObject* i_objOpResult = nullptr;
  engine::GameObject* i_objOptionCardResult = nullptr;
  engine::GameObject* i_objPieceGachaResult = nullptr;
  engine::GameObject* i_objItemGachaResult = nullptr;
  engine::GameObject* i_objItemBoxGachaResult = nullptr;
  engine::figure::Figure* i_catBox = nullptr;
  engine::ui::Sprite* i_spriteBox = nullptr;  // the box's picture, by the show's skin
  engine::GameObject* i_objOpenEffect = nullptr;
  engine::GameObject* i_objSOpenEffect = nullptr;
  std::vector<GachaTessar*> i_gachaTessar;
  engine::GameObject* i_objGuide = nullptr;
  engine::ui::Label* i_labelGuide = nullptr;

 protected:
  void Awake() override;

 private:
  void Init();
  void SetCatBox(bool bPremium);
  void OpenBox();
  void BringUp();
  void OpenPage(engine::GameObject* page);
  void SendAllMessage();
  engine::Routine ShowTessars();
  engine::Routine ShowOPTessars();
  engine::Routine WaitForResults();
  engine::Routine ShowResultRoutine();
  void StartResults();
  void ShowTessarList();
  // The tokens the current show launched.
  int UsedTokens() const;

  std::vector<HeroInfo> m_heroInfos;
  bool m_hasHeroShow = false;  // m_heroInfos holds a hero or option-box show
  std::vector<std::string> m_strPieces;
  std::vector<std::string> m_strOptions;
  bool m_isOptionBox = false;
  int m_nTouchCount = 0;
  bool m_isEnd = false;
  engine::Ref<engine::GameObject> m_objReceiver;
  int m_nHeroId = 0;
  int m_nMessageType = 0;
  int m_nTokens = 0;  // tokens launched by the current show
  engine::Ref<GachaResultDetail> m_result;
  engine::Ref<OptionCardGachaResultDetail> m_optionCard;
  engine::Ref<GachaOpResultDetail> m_opResult;
  engine::Ref<JGachaResultDetail> m_piece;
  engine::Ref<ItemBoxResultDetail> m_itemBox;
  engine::Ref<AwarGachaResultDetail> m_awar;
  // The box's skin for the show ("normal" or "premium").
  std::string m_strSkin = "normal";
};

}  // namespace gacha
