// One cell of a collection group page: a mark per hero slot coloured by the hero's state,
// the group's progress or completion and its name. Its tap does nothing.
#pragma once

#include <vector>

#include "data/tables/CollectionInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace inventory {

class CollectionPanel;

class CollectionSetScript : public engine::Component {
  ENGINE_COMPONENT(CollectionSetScript, engine::Component)
 public:
  static constexpr int kHeroSlots = 10;
  static void Bind(engine::ClassBinder<CollectionSetScript>& b);

  static CollectionSetScript* Make(engine::GameObject& parent);
  // The progress text of a group: "[FCD478]{0}%[-]" of obtained x 100 / heroes (0 without
  // heroes), "[FCD478]100%[-]" once ready, the localised completion once taken.
  static std::string StatusText(const CollectionInfo& info, int obtained, int heroes);
  // The mark colour of one hero slot.
  static engine::Color MarkColor(bool obtained, int groupStatus);

  void SetCollection(const CollectionInfo& info, CollectionPanel* panel);
  void SetBlank();
  // Opens the group popup on the cell's group through the book.
  void OnClick();

  // Read by tests and screenshots.
  engine::GameObject* body() const { return i_objBody; }
  engine::GameObject* newMark() const { return i_objNew; }
  engine::ui::Label* statusLabel() const { return i_labelStatus; }
  engine::ui::Label* nameLabel() const { return i_labelCollectionName; }
  engine::ui::Sprite* background() const { return i_spriteBG; }
  const std::vector<engine::ui::Sprite*>& marks() const { return i_spriteTessars; }

 private:
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objNew = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label* i_labelStatus = nullptr;
  engine::ui::Label* i_labelCollectionName = nullptr;
  engine::ui::Grid* i_gridTessar = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteTessars;
  CollectionPanel* m_collectionPanel = nullptr;
  int m_nId = 0;  // the group drawn
};

}  // namespace inventory
