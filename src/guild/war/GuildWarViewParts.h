// The small parts the guild war's views share: the views' text colour, showing an object that
// may be missing, the indices a recycling grid takes its rows by, and the player's account.
#pragma once

#include <cstddef>
#include <vector>

#include "data/player/CUserData.h"
#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"

namespace guild::warparts {

inline const engine::Color kText = engine::Color::FromBytes(0xe8, 0xec, 0xf4);

inline void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
inline bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

inline std::vector<engine::Value> Indices(std::size_t count) {
  std::vector<engine::Value> out;
  for (std::size_t i = 0; i < count; ++i) out.emplace_back(static_cast<int>(i));
  return out;
}

inline UserInfo& Account() { return CUserData::Instance().userInfoData; }

}  // namespace guild::warparts
