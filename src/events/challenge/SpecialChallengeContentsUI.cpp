/*
 * Shows one grade's list as a scrolling column: a package row on top, then a row for each
 * challenge model that can be filled. Make builds the clip, grid and bar once; after that Show
 * stores the grade and Refresh empties the grid, creates the rows anew and lays them out.
 * Scrolling is left to a routine that waits for later frames, so Refresh returns before the list
 * is back at its top. Grade is the state that carries over between refreshes, while the row
 * pointers are replaced each time.
 */
#include "events/challenge/SpecialChallengeContentsUI.h"

#include <algorithm>

#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "events/challenge/SpecialChallengePackageItemUI.h"
#include "events/challenge/SpecialChallengeQuestItemUI.h"
#include "events/challenge/SpecialChallengeUI.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {
constexpr float kCellHeight = 140.0f;
constexpr float kWidth = 640.0f;
}  // namespace

SpecialChallengeContentsUI* SpecialChallengeContentsUI::Make(GameObject& parent, float y) {
  GameObject* root = GameObject::Create("Contents", &parent);
  root->transform().SetLocalPosition({0, y, 0});
  auto* self = root->AddComponent<SpecialChallengeContentsUI>();
  GameObject* view = GameObject::Create("Scroll", root);
  auto* clip = view->AddComponent<Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, kWidth + 10, kHeight);
  clip->SetDepth(12);
  self->scrollView = view->AddComponent<ScrollView>();
  self->scrollView->movement = Movement::Vertical;
  GameObject* grid = GameObject::Create("Grid", view);
  // The grid's origin is the centre of its first cell, so it sits half a cell below the top edge:
  // 780 / 2 - 140 / 2 = 320, which puts that cell's top at 390, the upper edge of the clip.
  grid->transform().SetLocalPosition({0, kHeight / 2 - kCellHeight / 2.0f, 0});
  self->itemsGrid = grid->AddComponent<Grid>();
  self->itemsGrid->arrangement = Arrangement::Vertical;
  self->itemsGrid->cellWidth = kWidth;
  self->itemsGrid->cellHeight = kCellHeight;
  // The scroll bar at the right edge: its fill shows how far down the list is.
  GameObject* bar = GameObject::Create("ScrollBar", root);
  bar->transform().SetLocalPosition({kWidth / 2 + 14, 0, 0});
  layerui::MakeSprite("Back", bar, {0, 0, 0}, 8, static_cast<int>(kHeight), "scroll_back", Color::FromBytes(40, 34, 56),
                      5);
  Sprite* thumb = layerui::MakeSprite("Thumb", bar, {0, kHeight / 2, 0}, 8, static_cast<int>(kHeight), "scroll_thumb",
                                      Color::FromBytes(150, 140, 180), 6);
  // With its pivot at the top, the thumb hangs from y = kHeight / 2, the upper end of the bar, and
  // is measured downwards from there.
  thumb->SetPivot(Pivot::Top);
  self->verticalScrollBar = bar->AddComponent<ProgressBar>();
  self->verticalScrollBar->SetForeground(thumb, static_cast<int>(kHeight));
  self->verticalScrollBar->SetValue(0.0f);
  return self;
}

void SpecialChallengeContentsUI::Clear() {
  // The loop walks a copy of the child list, so changes to the real list while rows are switched
  // off and destroyed cannot upset the iteration.
  for (GameObject* row : std::vector<GameObject*>(itemsGrid->gameObject().transform().children())) {
    row->SetActive(false);  // out of the layout now, gone at the frame's end
    GameObject::Destroy(row);
  }
  // These pointers refer to rows that are now marked for destruction, so they are dropped together
  // with them.
  m_package = nullptr;
  m_rows.clear();
  scrollView->ResetPosition();
}

void SpecialChallengeContentsUI::Show(SpecialChallengeGrades grade) {
  Grade = grade;
  Refresh();
}

void SpecialChallengeContentsUI::Refresh() {
  Clear();
  m_package = SpecialChallengePackageItemUI::Create(itemsGrid->gameObject(), Grade);
  // Ownership is read once for the whole list, since each model here belongs to the same grade.
  const bool owned = SpecialChallengeExtension::IsPurchased(Grade);
  for (const auto& model : SpecialChallengeUI::Models(Grade)) {
    // A package bought since the list came shows its rows as owned.
    if (model->packageState == SpecialChallengeQuestPackageStates::NOT_PURCHASED && owned)
      model->packageState = SpecialChallengeQuestPackageStates::PURCHASED;
    SpecialChallengeQuestItemUI* row = SpecialChallengeQuestItemUI::Create(itemsGrid->gameObject());
    if (!row->SetInfo(model)) {
      // A row that cannot be filled (a stage goal the table lacks, a status of no known value)
      // is left out; the rows after it are built as usual.
      engine::log::Warning("special challenge",
                           "challenge " + std::to_string(model->no) + " could not be shown; skipped");
      row->gameObject().SetActive(false);
      GameObject::Destroy(&row->gameObject());
      continue;
    }
    // Only filled rows get here, so questRows can be shorter than the model list, and an index in
    // one need not match the other.
    m_rows.push_back(row);
  }
  itemsGrid->Reposition();
  CommonExtension::SafeStartCoroutine(RefreshRoutine(), this, routineRefresh);
}

void SpecialChallengeContentsUI::SetScrollBarValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  verticalScrollBar->SetValue(value);
  scrollView->ResetPosition();
  // The height comes from the number of laid out cells. Ten cells give 1400, which overflows the
  // 780 view by 620, so a value of 0.5 moves the content by 310. Five cells give 700, nothing
  // overflows and the view stays at its reset position.
  const float content = static_cast<float>(itemsGrid->LaidOutChildren().size()) * kCellHeight;
  const float overflow = content - kHeight;
  if (overflow > 0) scrollView->MoveRelative({0, value * overflow});
}

Routine SpecialChallengeContentsUI::RefreshRoutine() {
  co_await NextFrame();
  scrollView->ResetPosition();
  co_await NextFrame();
  SetScrollBarValue(0.5f);
  SetScrollBarValue(0.0f);
  routineRefresh = {};
}

}  // namespace tavrik
