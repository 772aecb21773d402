// The hero-piece icon of a chapter node: the thumbnail of the hero whose pieces the chapter's
// first stage drops, white while pieces are left to win, grey otherwise.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Sprite;
}

class ChapterPieceInfo : public engine::Component {
  ENGINE_COMPONENT(ChapterPieceInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ChapterPieceInfo>&) {}
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  // strItem: a piece code ("J" and a hero id).
  void SetDropInfo(const std::string& strItem, bool isEnable);
};
