/*
 * Check compares the typed text with the player's active coupon events, sends the first match's id
 * and returns without waiting. The answer comes later to SuccessCoupon or FailCoupon, found by the
 * names registered in Bind, so those strings must stay equal to the ones passed to Connect. A
 * returned id means a request was sent, not that the coupon was granted.
 */
#include "social/chat/ChatCoupon.h"

#include <algorithm>
#include <cctype>

#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/WorldCommands.h"

using namespace engine;

namespace social {

void ChatCoupon::Bind(ClassBinder<ChatCoupon>& b) {
  b.Method("SuccessCoupon", &ChatCoupon::SuccessCoupon);
  b.Method("FailCoupon", &ChatCoupon::FailCoupon);
}

int ChatCoupon::Check(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  std::string code = first == std::string::npos ? std::string()
                                                : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  // The unsigned char parameter keeps bytes above 127 from reaching toupper as negative values; "
  // abc1 " ends up as "ABC1".
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::COUPON || !CUtils::IsEventActiveByEventInfo(e)) continue;
    if (e.strValue1 != code) continue;
    if (e.nId != -1) {
      // The answers go to the request queue's own object, which lives as long as the queue.
      GameObject& owner = CWWWConnect::Instance().gameObject();
      // One receiver component is added on first use and shared by later requests.
      if (!owner.GetComponent<ChatCoupon>()) owner.AddComponent<ChatCoupon>();
      CWWWConnect::Instance().Connect(net::world::CouponText(std::to_string(e.nId)), &owner, "SuccessCoupon",
                                      "FailCoupon");
    }
    return e.nId;
  }
  return -1;
}

void ChatCoupon::SuccessCoupon(const std::string&) {
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

void ChatCoupon::FailCoupon(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

}  // namespace social
