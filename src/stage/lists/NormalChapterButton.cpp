/*
 * Lays out one chapter block and fills it for a given chapter. SetChapter does the full job: it
 * hides the drop popup, writes the header, rebuilds the rows and sizes the background to them.
 * RefreshChapter only rewrites the header and broadcasts to the existing rows. The block is also
 * the rows' receiver, so their drop messages arrive here and are passed on to the shared popup.
 */
#include "stage/lists/NormalChapterButton.h"

#include "core/ui/LayerWidgets.h"
#include "data/tables/StageInfo.h"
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

void NormalChapterButton::Bind(ClassBinder<NormalChapterButton>& b) {
  // The names are part of the contract: the background's button reaches OnClickCenter by its
  // string, so a renamed method needs its string kept in step.
  b.Method("ShowDropInfo", &NormalChapterButton::ShowDropInfo);
  b.Method("HideDropInfo", &NormalChapterButton::HideDropInfo);
  b.Method("OnClickCenter", &NormalChapterButton::OnClickCenter);
}

NormalChapterButton* NormalChapterButton::Make(GameObject& parent) {
  GameObject* block = GameObject::Create("ChapterBlock", &parent);
  auto* c = block->AddComponent<NormalChapterButton>();
  // The background hangs down from the block's top edge.
  c->i_spriteChpaterBG = layerui::MakeSprite("BG", block, {0, 0, 0}, 680, 160, "stage_chapter_bg",
                                             Color::FromBytes(0x24, 0x2c, 0x3a), 20);
  // With the pivot at the top, the SetHeight call in SetChapter lets the background grow downwards
  // while the header stays put.
  c->i_spriteChpaterBG->SetPivot(Pivot::Top);
  // A tap on the block (outside its rows) brings it into place.
  auto* tap = c->i_spriteChpaterBG->gameObject().AddComponent<Button>();
  tap->SetDefaultColor(c->i_spriteChpaterBG->color());
  tap->AddOnClick(block, "OnClickCenter");
  c->i_labelChapterId = layerui::MakeLabel("ChapterId", block, {-290, -34, 0}, 60, 50, 40, 25,
                                           Color::FromBytes(0xff, 0xe0, 0x80));
  c->i_labelChapterName = layerui::MakeLabel("ChapterName", block, {-60, -34, 0}, 380, 40, 28, 25);
  c->i_objBonus = GameObject::Create("Bonus", block);
  c->i_objBonus->transform().SetLocalPosition({240, -34, 0});
  c->i_objBonusType = layerui::MakeSprite("BonusType", c->i_objBonus, {-50, 0, 0}, 40, 40, "stage_event_exp",
                                          Color::FromBytes(0xff, 0xa0, 0x40), 26);
  c->i_lablBonusType = layerui::MakeLabel("BonusText", c->i_objBonus, {20, 0, 0}, 120, 30, 20, 26);
  c->i_objBonus->SetActive(false);
  c->i_gridStage = GameObject::Create("Grid", block);
  // Rows start below the 60-unit header; the extra half row is there because the first row sits at
  // the grid's origin.
  c->i_gridStage->transform().SetLocalPosition({0, -60 - StageButton::kRowHeight / 2, 0});
  return c;
}

void NormalChapterButton::SetTexts(int nChapterId) {
  const StageInfo* first = stage::FirstStage(nChapterId);
  // Only the last digit is shown: chapter 123 reads "3".
  i_labelChapterId->SetText(std::to_string(nChapterId % 10));
  // Without a first stage the title falls back to the id passed in, and the bonus badge stays
  // hidden.
  i_labelChapterName->SetText(Localization::Get(Format("CHAPTER_NAME_{0}", first ? first->nChapterId : nChapterId)));
  const bool bonus = first && first->nStageType == StageType::BONUS;
  i_objBonus->SetActive(bonus);
  if (!bonus) return;
  struct Look {
    StageBunus kind;
    const char* sprite;
    const char* key;
  };
  static constexpr Look kLooks[] = {{StageBunus::DROP, "stage_event_drop", "BONUS_DROP"},
                                    {StageBunus::EXP, "stage_event_exp", "BONUS_EXP"},
                                    {StageBunus::COIN, "stage_event_coin", "BONUS_COIN"},
                                    {StageBunus::STAMINA, "stage_event_stm", "BONUS_STAMINA"}};
  // A bonus kind that is not in the table leaves the badge's sprite and text as they were.
  for (const Look& l : kLooks)
    if (l.kind == first->nStageBonus) {
      i_objBonusType->SetSpriteName(l.sprite);
      i_lablBonusType->SetText(Localization::Get(l.key));
    }
}

// The popup is hidden before the rows go, since the row it was opened from is about to be
// destroyed. The pointers in m_rows hold only until the next call, which replaces them.
int NormalChapterButton::SetChapter(int nChapterId, const std::string& strId) {
  stage::StageHooks::Current().DropInfoPopup().Hide();
  SetTexts(nChapterId);
  m_rows = stage::BuildChapterRows(*i_gridStage, &gameObject(), nChapterId, strId);
  const int rows = static_cast<int>(m_rows.size());
  // Five rows give 5 * 104 + 60 = 580 units, the 60 being the header.
  i_spriteChpaterBG->SetHeight(rows * 104 + 60);
  return rows;
}

// Pass the chapter last given to SetChapter: the rows are not rebuilt, so another id would put a
// different header over them. The dimming worked out when the rows were built is not recomputed
// here either.
void NormalChapterButton::RefreshChapter(int nChapterId) {
  SetTexts(nChapterId);
  i_gridStage->BroadcastMessage("SetPieceInfo");
}

void NormalChapterButton::ShowDropInfo(int stageId) {
  // An unknown stage id leaves the popup as it is.
  if (const StageInfo* s = stage::FindStage(stageId)) stage::StageHooks::Current().DropInfoPopup().SetInfo(*s);
}

void NormalChapterButton::HideDropInfo(int) { stage::StageHooks::Current().DropInfoPopup().Hide(); }

void NormalChapterButton::OnClickCenter() { stage::SpringToBlock(gameObject(), false); }
