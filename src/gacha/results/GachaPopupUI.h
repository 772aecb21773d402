// The one popup that presents what a draw, a box or a reward gave: a hero draw with its
// tap-to-open box and flying tokens, an option box, option cards, a hero-piece draw, a
// defence-war item draw and one item taken out of an opened box. Each entry point opens one
// result page inside the popup; every page closes it through Hide. It has its own UI camera and
// keeps the cameras below it silent while it shows.
#pragma once

#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "data/game/HeroInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Ref.h"
#include "lobby/neighbours/LobbyNeighbours.h"

namespace gacha {

class GachaPopupUI : public ModalLayer<GachaPopupUI> {
  ENGINE_COMPONENT(GachaPopupUI, ModalLayer<GachaPopupUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonGachaPopupUIPrefab";

  // A hero or option-box show. heroInfos: the drawn heroes (empty for an option box);
  // strPieces: the hero-piece codes, or for an option box the option-card ids; objReceiver is
  // told "FinishedGacha" when the popup closes and retries the draw from the hero page (may be
  // null); nHeroId: the special hero (or card), 0 for none.
  void ShowGachaResult(const std::vector<HeroInfo>& heroInfos, const std::vector<std::string>& strPieces,
                       bool isGoldGacha, int nCount, engine::GameObject* objReceiver, int nHeroId, bool isSuperRare,
                       bool isBeginner, bool isOptionBox, bool isInfinity);
  // The option-card page: card ids; nGachaType 0 no retry, 1 coin, 2 gems, 3 prism; shopPanel
  // retries the draw (null with type 0).
  void ShowOptionCardGachaResult(const std::vector<int>& cards, int nGachaType, engine::GameObject* shopPanel);
  void ShowJGachaResult(int nId, int nCount, lobby::JGachaType nType);
  // The defence-war page: reward codes; nBonus 0 none, 1 great, 2 perfect; nNextPrice the gem
  // price of another draw; awarInfoPanel retries.
  void ShowItemGachaResult(const std::vector<std::string>& nItemId, int nBonus, int nNextPrice,
                           engine::GameObject* awarInfoPanel);
  // One item taken out of a box; closing the page calls strOkFunction on objReceiver with
  // objParameter.
  void ShowItemBoxGachaResult(const std::string& strItem, int nCount, const engine::Value& objParameter,
                              engine::GameObject* objReceiver, const std::string& strOkFunction);
  // Closes the popup; every page calls it, other screens call it before they switch screens.
  void Hide();
  void UnlockRetry();
  int MessageType() const { return m_nMessageType; }

  // The heroes of the current hero show (empty outside one).
  const std::vector<HeroInfo>& heroInfos() const { return m_heroInfos; }

 protected:
  std::vector<HeroInfo> m_heroInfos;
  int m_nMessageType = 0;
};

}  // namespace gacha
