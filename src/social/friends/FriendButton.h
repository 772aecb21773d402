// The row cell of the friend list and the friend search (and of a mentor candidate list): the
// player's name, level and last connection beside a portrait of the representative hero. A tap
// on the portrait opens that hero's card; a tap on the row opens the player's profile (friend
// mode) or asks whether to accept the player as a mentee (mentor mode), answered on the
// screen that filled the cell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/game/HeroInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "social/friends/FriendInfo.h"

namespace engine::ui {
class Label;
}
namespace heroes {
class HeroThumbScript;
}

namespace social {

class FriendButton : public engine::Component {
  ENGINE_COMPONENT(FriendButton, engine::Component)
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 124;
  static void Bind(engine::ClassBinder<FriendButton>& b);

  // The rows a list grid hands its cells by index: the record of an index, or null past the
  // list (the cell then shows blank).
  using RowSource = std::function<const FriendInfo*(int index)>;
  // Makes a cell under parent (a grid's cell template). `owner` is the screen that receives the
  // cell's callbacks; `rows` resolves the grid's data (an index) for the named fill methods.
  static engine::GameObject* Make(engine::GameObject& parent, engine::GameObject* owner, RowSource rows);

  // The typed fills: the record and the screen that receives the row's callbacks.
  void SetFriendData(const FriendInfo& info, engine::GameObject* parent);
  void SetMentorData(const FriendInfo& info, engine::GameObject* parent);
  // The grid's fills by name: the data is the row's index in the owner's list.
  void SetFriendRow(const engine::Value& index);
  void SetMentorRow(const engine::Value& index);
  void SetBlank();

  void OnClickHero();
  void OnClickBody();

  // The representative hero's battle record as the cell draws it.
  static HeroInfo HeroOf(const FriendInfo& info);

  const FriendInfo& friendInfo() const { return m_friendInfo; }
  bool isMentor() const { return m_isMentor; }
  engine::GameObject* body() const { return i_objBody; }

 protected:
  void Awake() override;

 private:
  void Fill(const FriendInfo& info, engine::GameObject* parent, bool mentor);

  FriendInfo m_friendInfo;
  engine::Ref<engine::GameObject> m_objParent;  // the screen that filled the cell
  bool m_isMentor = false;
  RowSource m_rows;
  engine::GameObject* i_objBody = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelUserLV = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  heroes::HeroThumbScript* i_heroThumb = nullptr;  // portrait, stars, class, guide, potential, level
  int m_nHeroListener = 0;                         // the portrait's tap listener of the current fill
};

}  // namespace social
