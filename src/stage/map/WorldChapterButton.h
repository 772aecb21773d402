// One chapter node of an adventure-map region page (named by its NORMAL chapter id): the look
// for the player's progress at the map's difficulty (locked, later, current, cleared,
// opening), the progress gauge of the current chapter, the clear reward, the boss that guards
// it, the bonus and drop-rate badges, and the animation that opens a newly reached chapter.
#pragma once

#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class WorldChapterDot;
class ChapterPieceInfo;

class WorldChapterButton : public engine::Component {
  ENGINE_COMPONENT(WorldChapterButton, engine::Component)
 public:
  static constexpr int kDots = 3;
  static void Bind(engine::ClassBinder<WorldChapterButton>& b);
  // A node under the page, named by its normal chapter id, with its dots towards `dotsFrom`
  // (the previous node's place, relative to this node).
  static WorldChapterButton* Make(engine::GameObject& page, int normalChapterId, engine::Vec3 pos,
                                  engine::Vec3 dotsFrom);

  void SetChapterStatus(bool isOpen, bool isEffect) { SetChapterStatus(isOpen, isEffect, false, false, false); }
  void SetChapterStatus(bool isOpen, bool isEffect, bool bLastChapter, bool isCompleted, bool isLock);
  void SetNormalChapter();
  void SetBossCharcater();
  // Places the boss that guards the node: its boss stage, its hero and its figure (with the
  // "lights" child) over the node, hidden until a look draws it.
  void SetBoss(int lastStage, int bossId);
  engine::Routine ShowOpenEffect();

  // The clear reward of a node not yet cleared: picture, amount and width by difficulty.
  struct Reward {
    const char* picture;
    int amount;  // 0: no amount text
    float y;
    int width;
  };
  static Reward RewardOf(StageLevel level, int chapterId, bool lastOfRegion);
  // "{0:D}%" of cleared over total stages of the chapter, truncated; 0 with no stages.
  static int GaugePercent(int chapterId, float* fill = nullptr);

  int chapterId() const { return m_nChapterId; }
  // The node's chapter at the map's difficulty (its name plus 10000 at HARD, 20000 at HELL).
  int NodeChapter() const;
  // Whether the stage table holds the first stage of that chapter: a page shows only the
  // nodes of the chapters the world has.
  bool HasChapter() const;
  bool isLock() const { return m_isLock; }

  engine::GameObject* i_objNormal = nullptr;
  engine::GameObject* i_objActive = nullptr;
  engine::GameObject* i_objLock = nullptr;
  engine::GameObject* i_objDotRoot = nullptr;
  std::vector<WorldChapterDot*> i_objDot;
  engine::ui::Label* i_labelChapterGage = nullptr;
  engine::ui::Sprite* i_sliderGage = nullptr;
  engine::ui::Label* i_labelChapterName = nullptr;
  engine::ui::Sprite* i_spriteNew = nullptr;
  ChapterPieceInfo* i_infoIcon = nullptr;
  engine::ui::Sprite* i_spriteBonus = nullptr;
  engine::ui::Label* i_labelBonus = nullptr;
  engine::GameObject* i_objPieceBonus = nullptr;
  engine::ui::Sprite* i_spritePieceBonusRate = nullptr;  // the badge's second picture
  engine::GameObject* i_objCompleteReward = nullptr;
  engine::ui::Sprite* i_spriteCompleteReward = nullptr;
  engine::ui::Label* i_labelCompleteReward = nullptr;
  engine::GameObject* i_objPrizmReward = nullptr;
  int i_nLastStage = 0;
  int i_bossId = 0;
  engine::GameObject* i_objCharacter = nullptr;  // the boss's figure; null when the node has none

 private:
  // The piece icon under the open or lock layer, shown when the first stage has an icon code.
  void ShowPieceIcon(engine::GameObject* layer);
  bool BossGuards() const;
  int m_nChapterId = 0;
  bool m_isLock = false;
  bool m_bLastChapter = false;
};
