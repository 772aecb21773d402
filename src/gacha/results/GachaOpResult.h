// One cell of the option-box page: an option card shown face down by its family's cover, then
// revealed (a prism card with its own effect and a 1.5 s hold at normal speed) with its icon,
// stars and level; tapped after the show it opens the card's page of the item detail.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace gacha {

class GachaOpResult : public engine::Component {
  ENGINE_COMPONENT(GachaOpResult, engine::Component)
 public:
  static constexpr int kStars = 6;
  static void Bind(engine::ClassBinder<GachaOpResult>& b);
  static GachaOpResult* Create(engine::GameObject& parent, int index);

  void SetOption(int nOptionId);
  void Show();
  void SetShowActive() { m_isClick = true; }
  void OnClick();

  int optionId() const { return m_nOptionId; }
  bool isClickable() const { return m_isClick; }
  bool isOpen() const { return m_isOpen; }

  engine::GameObject* i_objOption = nullptr;
  engine::GameObject* i_objSuccess = nullptr;
  engine::GameObject* i_objSuccessPrizm = nullptr;

 private:
  engine::Routine ShowOptionCard();
  void SetOptionInfo();

  engine::ui::Sprite* face_ = nullptr;
  engine::ui::Sprite* icon_ = nullptr;
  engine::ui::Grid* rarity_ = nullptr;
  std::vector<engine::ui::Sprite*> stars_;
  engine::ui::Label* level_ = nullptr;
  engine::GameObject* bg_ = nullptr;
  int m_nOptionId = 0;
  bool m_isClick = false;
  bool m_isOpen = false;
};

}  // namespace gacha
