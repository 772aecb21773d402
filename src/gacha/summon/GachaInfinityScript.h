// The infinity gacha's tile on the summon list: its banner and the time left until it closes
// (open) or opens. A tap on an open tile calls the receiver's "OnClickMainButton" with the
// tile's object; a tile not yet open says when it comes in a toast.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Texture;
}  // namespace ui
}  // namespace engine

namespace gacha {

class GachaInfinityScript : public engine::Component {
  ENGINE_COMPONENT(GachaInfinityScript, engine::Component)
 public:
  static constexpr int kWidth = 680;
  static constexpr int kHeight = 200;

  // Builds the tile's widgets under parent.
  static GachaInfinityScript* Create(engine::GameObject& parent);

  // nId: the infinity gacha id; nTime: seconds (left while open, until it opens otherwise);
  // nStatus: 0 open, anything else not yet open; objReceiver: called back on a tap.
  void SetInfo(int nId, int nTime, int nStatus, engine::GameObject* objReceiver);
  void OnClick();

  static void Bind(engine::ClassBinder<GachaInfinityScript>& b) { b.Method("OnClick", &GachaInfinityScript::OnClick); }

  int id() const { return m_nId; }
  int status() const { return m_nStatus; }

  engine::ui::Texture* i_texture = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;  // the banner's caption

 private:
  engine::Ref<engine::GameObject> m_objReceiver;
  int m_nId = 0;
  int m_nStatus = 0;
};

}  // namespace gacha
