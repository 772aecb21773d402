/*
 * Builds the titled column of stage rows for one area and passes messages between those rows, the
 * shared drop popup and the lobby. Make creates an empty block, and SetChapter fills it, sizes the
 * background to the rows and remembers the lobby's object. The rows are given this block's object,
 * and the methods registered in Bind can be called on it by name, so those strings must match the
 * names the callers use.
 */
#include "stage/areas/AreaChapterButton.h"

#include "core/ui/LayerWidgets.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "stage/StageHooks.h"
#include "stage/StageRoad.h"
#include "stage/lists/ChapterRows.h"
#include "stage/lists/StageButton.h"

using namespace engine;
using namespace engine::ui;

namespace {

// What differs between the two kinds of block.
struct BlockMode {
  const char* titleKey;  // format of the title line's text key, by chapter id
  Color titleColour;
};
// A kind other than LOST gets the trial table.
const BlockMode& AreaChapterButtonModeOf(AreaKind kind) {
  static const BlockMode kLost{"CHAPTER_NAME_{0}", Color::White()};
  static const BlockMode kTrial{"CHAPTER_DESC2_{0}", Color::FromBytes(0xff, 0xe0, 0x80)};
  return kind == AreaKind::LOST ? kLost : kTrial;
}

}  // namespace

void AreaChapterButton::Bind(ClassBinder<AreaChapterButton>& b) {
  b.Method("ShowDropInfo", &AreaChapterButton::ShowDropInfo);
  b.Method("HideDropInfo", &AreaChapterButton::HideDropInfo);
  b.Method("OnClickCenter", &AreaChapterButton::OnClickCenter);
  b.Method("SuccessQuickPass", &AreaChapterButton::SuccessQuickPass);
}

AreaChapterButton* AreaChapterButton::Make(GameObject& parent, AreaKind kind) {
  GameObject* block = GameObject::Create("ChapterBlock", &parent);
  auto* c = block->AddComponent<AreaChapterButton>();
  c->m_kind = kind;
  // The background hangs down from the block's top edge; a tap on it brings the block into place.
  c->i_spriteBG = layerui::MakeSprite("BG", block, {0, 0, 0}, 680, 160, "stage_chapter_bg",
                                      Color::FromBytes(0x24, 0x2c, 0x3a), 20);
  // With the pivot at the top, a new height set by SetChapter extends the background downwards and
  // leaves the title where it is.
  c->i_spriteBG->SetPivot(Pivot::Top);
  auto* tap = c->i_spriteBG->gameObject().AddComponent<Button>();
  // The button takes the sprite's own colour as its default, so the tint given above stays the
  // resting colour.
  tap->SetDefaultColor(c->i_spriteBG->color());
  tap->AddOnClick(block, "OnClickCenter");
  c->i_labelTitle = layerui::MakeLabel("Title", block, {0, -34, 0}, 640, 40, kind == AreaKind::LOST ? 28 : 20, 25,
                                       AreaChapterButtonModeOf(kind).titleColour);
  c->i_gridStage = GameObject::Create("Grid", block);
  // The grid's origin is the centre of the first row: 60 units are kept for the title, then half a
  // row is added.
  c->i_gridStage->transform().SetLocalPosition({0, -60 - StageButton::kRowHeight / 2, 0});
  return c;
}

// For chapter 301 this gives "CHAPTER_NAME_301" for a lost block and "CHAPTER_DESC2_301" for a
// trial block.
std::string AreaChapterButton::TitleKey(AreaKind kind, int chapterId) {
  return Format(AreaChapterButtonModeOf(kind).titleKey, chapterId);
}

// The popup is hidden first, as it may still show a stage from the rows shown before. A chapter
// without a first stage is logged, but the block is still built, with the title taken from the id
// passed in.
int AreaChapterButton::SetChapter(int nChapterId, const std::string& strId, GameObject* objParent) {
  m_objParent = Ref<GameObject>(objParent);
  stage::StageHooks::Current().DropInfoPopup().Hide();
  const StageInfo* first = stage::FirstStage(nChapterId);
  if (!first) log::Error("stage", "Stage Data don't contain chapter " + std::to_string(nChapterId * 10 + 1));
  i_labelTitle->SetText(Localization::Get(TitleKey(m_kind, first ? first->nChapterId : nChapterId)));
  m_rows = stage::BuildChapterRows(*i_gridStage, &gameObject(), nChapterId, strId);
  const int rows = static_cast<int>(m_rows.size());
  // Each row adds 104 units to the 60 of the title strip: 3 rows give 372, and no rows leave just
  // the strip.
  i_spriteBG->SetHeight(rows * 104 + 60);
  return rows;
}

// An unknown stage id leaves the popup as it was.
void AreaChapterButton::ShowDropInfo(int stageId) {
  if (const StageInfo* s = stage::FindStage(stageId)) stage::StageHooks::Current().DropInfoPopup().SetInfo(*s);
}

// The id is ignored because there is a single popup to hide, whichever row opened it.
void AreaChapterButton::HideDropInfo(int) { stage::StageHooks::Current().DropInfoPopup().Hide(); }

void AreaChapterButton::OnClickCenter() { stage::SpringToBlock(gameObject(), false); }

void AreaChapterButton::SuccessQuickPass() {
  // The lobby is held through a Ref, so the message is dropped if its object can no longer be
  // reached.
  if (GameObject* p = m_objParent.Get()) p->SendMessage("SuccessQuickPass");
}
