// The chapter block of the trial and lost detail views, both kinds in one class with a table
// of their differences: the area's title line (the lost block's chapter name, the trial
// block's leader text) over the column of its stage rows, the drop popup the rows open, and
// the quick-pass answer forwarded to the lobby so it reloads its area list.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "stage/areas/AreaCard.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class StageButton;

class AreaChapterButton : public engine::Component {
  ENGINE_COMPONENT(AreaChapterButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<AreaChapterButton>& b);
  static AreaChapterButton* Make(engine::GameObject& parent, AreaKind kind);

  // Builds the block's rows for the area (strId: a drop entry the rows point at; the lobbies
  // pass an empty text) with the lobby's object as the quick pass's receiver; the row count.
  int SetChapter(int nChapterId, const std::string& strId, engine::GameObject* objParent);
  void ShowDropInfo(int stageId);
  void HideDropInfo(int stageId);
  void OnClickCenter();
  // A row's quick pass went through: the lobby is told by name (it need not listen).
  void SuccessQuickPass();

  // The title line's text key of an area for this kind.
  static std::string TitleKey(AreaKind kind, int chapterId);

  AreaKind kind() const { return m_kind; }
  const std::vector<StageButton*>& rows() const { return m_rows; }
  engine::GameObject* parentObject() const { return m_objParent.Get(); }

  // The lost block's chapter name, or the trial block's leader text.
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::GameObject* i_gridStage = nullptr;

 private:
  AreaKind m_kind = AreaKind::LOST;
  engine::Ref<engine::GameObject> m_objParent;
  std::vector<StageButton*> m_rows;
};
