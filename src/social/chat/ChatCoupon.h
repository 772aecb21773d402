// The world chat input's coupon test: a text that, trimmed and in upper case, is the code of an
// active coupon event is redeemed (the coupon command with the event's id) instead of posted.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace social {

class ChatCoupon : public engine::Component {
  ENGINE_COMPONENT(ChatCoupon, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ChatCoupon>& b);
  // The event id whose redemption was sent; -1 (nothing sent) when the text is no active code.
  static int Check(const std::string& text);
  void SuccessCoupon(const std::string& answer);
  void FailCoupon(const std::string& answer);
};

}  // namespace social
