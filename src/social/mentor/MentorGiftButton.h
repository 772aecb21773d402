// One gift of the mentor overlay's gift page: its cost (coins, gems or an item) as icon and
// count. A tap checks the player's stock, asks for confirmation and on OK hands the gift number
// to the overlay by name, which sends it.
#pragma once

#include <string>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace social {

class MentorGiftButton : public engine::Component {
  ENGINE_COMPONENT(MentorGiftButton, engine::Component)
 public:
  static constexpr int kWidth = 150;
  static constexpr int kHeight = 150;
  static void Bind(engine::ClassBinder<MentorGiftButton>& b);
  static engine::GameObject* Make(engine::GameObject& parent, engine::GameObject* overlay);

  // The grid's fill: a JSON array (gift number, reward code, method name); the receiver is the
  // overlay the cell was made for.
  void SetInfoRow(const engine::Value& row);
  void SetInfo(int nId, const std::string& code, engine::GameObject* receiver, const std::string& func);
  void SetBlank();
  void OnClickButton();
  void SendGift();

  int giftId() const { return m_nId; }
  int itemId() const { return m_nItemId; }
  int itemCount() const { return m_nItemCount; }
  const std::string& message() const { return m_strMsg; }
  engine::ui::Sprite* icon() const { return i_spriteItem; }
  engine::ui::Label* countLabel() const { return i_labelCount; }
  engine::GameObject* button() const { return i_objBody; }

 protected:
  void Awake() override;

 private:
  void Build();

 private:
  engine::Ref<engine::GameObject> m_objOverlay;   // the overlay the cell was made for
  engine::Ref<engine::GameObject> m_objReceiver;  // called with the gift number on OK
  std::string m_strFunc;
  int m_nId = 0;
  int m_nItemId = 0;
  int m_nItemCount = 0;
  std::string m_strMsg;  // the confirmation text
  char m_kind = 0;       // the code's letter: 'C' coins, 'G' gems, 'P' an item
  bool Affordable() const;
  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteItem = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
};

}  // namespace social
