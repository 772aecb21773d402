// The forum view of an option-card family on the item card: the hero forum's list, likes and
// reports without the grade.
#pragma once

#include "social/forum/ForumHero.h"

namespace social {

class ForumOption : public ForumHero {
  ENGINE_COMPONENT(ForumOption, ForumHero)
 public:
  static void Bind(engine::ClassBinder<ForumOption>&) {}
  // The view on the item card's forum page: made once, found again later.
  static ForumOption& On(engine::GameObject& page);
  bool IsHeroForum() const override { return false; }
};

}  // namespace social
