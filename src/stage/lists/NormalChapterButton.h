// The chapter block of the normal stage list: the chapter's number, title and bonus badge over
// the column of its stage rows, and the drop popup the rows open while their drop cells are
// pressed.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class StageButton;

class NormalChapterButton : public engine::Component {
  ENGINE_COMPONENT(NormalChapterButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<NormalChapterButton>& b);
  static NormalChapterButton* Make(engine::GameObject& parent);

  // Builds the block and its rows; the number of rows.
  int SetChapter(int nChapterId, const std::string& strId);
  void RefreshChapter(int nChapterId);
  void ShowDropInfo(int stageId);
  void HideDropInfo(int stageId);
  void OnClickCenter();

  const std::vector<StageButton*>& rows() const { return m_rows; }

  engine::ui::Label* i_labelChapterId = nullptr;
  engine::ui::Label* i_labelChapterName = nullptr;
  engine::GameObject* i_objBonus = nullptr;
  engine::ui::Sprite* i_objBonusType = nullptr;
  engine::ui::Label* i_lablBonusType = nullptr;
  engine::ui::Sprite* i_spriteChpaterBG = nullptr;
  engine::GameObject* i_gridStage = nullptr;

 private:
  void SetTexts(int nChapterId);
  std::vector<StageButton*> m_rows;
};
