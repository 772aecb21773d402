// One row of the battle statistics popup: the hero's thumbnail, its rank in its side, the
// damage it dealt and took and its kills; the MVP row (rank 1) is drawn larger and white with
// the MVP mark, the others smaller and grey.
#pragma once

#include <cstdint>

#include "data/game/HeroInfo.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}
class HeroThumbScript;

class ResultDetailThumbScript : public engine::Component {
  ENGINE_COMPONENT(ResultDetailThumbScript, engine::Component)

 public:
  static void Bind(engine::ClassBinder<ResultDetailThumbScript>&) {}

  static constexpr int kWidth = 620;
  static constexpr int kHeight = 84;  // six rows a side fit the board
  static constexpr float kThumbScale = 0.72f;
  static constexpr int kMvpFontSize = 32;
  static constexpr int kFontSize = 24;

  // Makes the row's widgets under this object.
  void Build();
  void SetResultDetail(const HeroInfo& heroInfo, int nRank, std::int64_t nAtk, std::int64_t nDef, int nKill);
  void SetBlank();
  void SetMvpHero(bool bIsMvp);

  HeroThumbScript* i_heroThumb = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelAtk = nullptr;
  engine::ui::Label* i_labelDef = nullptr;
  engine::ui::Label* i_labelKill = nullptr;
  engine::GameObject* i_objMvp = nullptr;

 protected:
  void Awake() override { Build(); }
};
