// The common popup's FRIEND_REQUEST page: after a battle fought with a lent hero of a player
// who is not yet a friend, it shows that player (level, name, last connection) and the lent
// hero, and offers to send a friend request. OK and cancel answer through the common popup,
// whose receiver (the lobby header) sends the request or goes on with its start-up popups.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}
namespace heroes {
class HeroThumbScript;
}

namespace social {

class FriendRequestDetail : public engine::Component {
  ENGINE_COMPONENT(FriendRequestDetail, engine::Component)
 public:
  static constexpr int kTutorialStep = 10;
  static constexpr int kTutorialId = 2501;
  static void Bind(engine::ClassBinder<FriendRequestDetail>& b);
  static void RegisterPopupMenu();

  // This page's star of slot i (empty: the slot is off): blue stars are the first
  // fusion - maximum stars when the fusion count passes the hero's maximum stars.
  static std::string StarName(const HeroInfo& hero, int i);

  void ShowFriendRequest();
  void OnPressOk();
  void OnPressCancel();
  void OnClickClose();

  engine::ui::Label* nameLabel() const { return i_labelUserNameData; }
  engine::ui::Label* connectTimeLabel() const { return i_labelConnectTimeData; }
  heroes::HeroThumbScript* heroThumb() const { return i_heroThumb; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The lent hero's battle record: the first helper of the battle, else made from the lender.
  static HeroInfo LentHero();

  engine::ui::Label* i_labelUserNameData = nullptr;
  engine::ui::Label* i_labelConnectTimeData = nullptr;
  heroes::HeroThumbScript* i_heroThumb = nullptr;  // portrait, stars, class, guide, level
};

}  // namespace social
