#include "gacha/summon/BonusTicketMark.h"

#include "engine/objects/GameObject.h"

namespace gacha {

void ShowBonusTicketMark(int, BonusTicketScreen, engine::GameObject* mark, engine::ui::Sprite*, engine::ui::Label*) {
  if (mark) mark->SetActive(false);
}

}  // namespace gacha
