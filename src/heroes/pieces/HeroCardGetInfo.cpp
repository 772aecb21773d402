/*
 * Handles taps on the hero card's where-to-get rows and fetches the event shop. A tap becomes one
 * of the hero's source texts and goes to NavigateGetInfo. The event shop request is answered later
 * through ShowEventShop or ErrorEventShop, which are called by name on this object.
 */
#include "heroes/pieces/HeroCardGetInfo.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroCardHost.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "heroes/pieces/LobbyGetInfoActions.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/LobbyCommands.h"

namespace heroes {

void HeroCardGetInfo::Bind(engine::ClassBinder<HeroCardGetInfo>& b) {
  // Connect below passes two of these names as text, so renaming a method means changing both
  // places.
  b.Method("OnClickGetInfo", &HeroCardGetInfo::OnClickGetInfo);
  b.Method("GetEventShopList", &HeroCardGetInfo::GetEventShopList);
  b.Method("ShowEventShop", &HeroCardGetInfo::ShowEventShop);
  b.Method("ErrorEventShop", &HeroCardGetInfo::ErrorEventShop);
}

void HeroCardGetInfo::OnClickGetInfo(const std::string& row) {
  if (!m_card) return;
  const HeroInfo& hero = m_card->CardHero();
  const auto* design = CGameManager::Instance().GameData().dicHeroDesc.Find(hero.nHeroId);
  const int n = CUtils::ParseInt(row);
  // Rows count from 1 and the array from 0: "4" reads index 3, while 0 or 5 is dropped before it
  // can index out of range.
  if (!design || !*design || n < 1 || n > 4) return;
  LobbyGetInfoActions actions(GetInfoSide::CARD, &gameObject(), m_card->Receiver(),
                              [] { LobbyHooks::Current().neighbours.HeroCellScreens().HideCard(); });
  // Progress is read anew for each tap; the hero id is the drop the stage list will point at.
  NavigateGetInfo(GetInfoSide::CARD, (*design)->strGetInfos[static_cast<std::size_t>(n - 1)],
                  std::to_string(hero.nHeroId), actions, StageProgress::Current());
}

void HeroCardGetInfo::GetEventShopList(int eventId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::lobby::EventShopListText(eventId), &gameObject(), "ShowEventShop",
                                  "ErrorEventShop");
}

void HeroCardGetInfo::ShowEventShop(const std::string& answer) {
  // The answer does not bring the id along, so it is read again from the event list; it is 0 if no
  // shop event is active by then.
  const int id = LastEventShopId(CUserData::Instance().userInfoData.eventList);
  if (const auto& show = GetInfoScreens::Current().showEventShop) show(answer, id, &gameObject());
  else engine::log::Info("getinfo", "ShopUI.ShowEventShop: no screen installed");
}

// The answer's content is ignored: any failure shows the same notice.
void HeroCardGetInfo::ErrorEventShop(const std::string&) {
  ToastUI::Instance().Show(engine::ui::Localization::Get("SERVERERROR_EVENTSHOP_UNOPENED"));
}

}  // namespace heroes
