// One region page of the adventure map (named by its region number): its chapter nodes in
// chapter order, the dim layer with the lock reason while the region is closed, and the
// page's picture, held only while the page is shown.
#pragma once

#include <vector>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Texture;
}  // namespace engine::ui
class WorldChapterButton;

class WorldRegion : public engine::Component {
  ENGINE_COMPONENT(WorldRegion, engine::Component)
 public:
  static constexpr int kChapters = 10;  // the most chapters a region holds
  static void Bind(engine::ClassBinder<WorldRegion>&) {}
  // A page for region under parent at x, with a node for each of the region's chapters.
  static WorldRegion* Make(engine::GameObject& parent, int region, float x);
  // The region's chapters: 1 to the last one whose first stage the stage table holds at any
  // difficulty (0 when it holds none). The page's picture draws the same places.
  static int ChapterCount(int region);
  // The place of node i of a page of n nodes, from the page's middle: up to five in one row
  // across the middle, more in two rows of five, the second running back.
  static engine::Vec3 NodePlace(int i, int n);

  void SetRegion(int nRegionId, bool isOpen, int nOpenChapter, bool isNewOpen);
  // The lock reason of a closed page at the map's difficulty.
  static const char* LockReasonKey(int nRegionId);

  engine::GameObject* i_objDim = nullptr;
  engine::ui::Label* i_labelReason = nullptr;
  std::vector<WorldChapterButton*> i_chapterButtons;
  engine::ui::Texture* m_mainTexture = nullptr;  // the page's background picture
  bool hasPicture() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_missingLogged = false;  // a missing picture is told once per page
};
