/*
 * Builds a row of nine thumbnails, all off, and opens or closes them one at a time by stage type.
 * IndexOf turns the type into a slot of i_objMenu, and the object's active flag is the only record
 * of whether a thumbnail is shown. Before Make has run the slots are null, and the calls then do
 * nothing.
 */
#include "lobby/main/MainThumbnailPanel.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UITween.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The thumbnail index of each stage type that has one.
constexpr std::pair<StageType, int> kIndex[] = {
    {StageType::AWAR, 0},      {StageType::MAZE, 1},      {StageType::PVP, 2},
    {StageType::ARENA, 3},     {StageType::INFINITY_, 4}, {StageType::MEMORY, 5},
    {StageType::GUILD_WAR, 6}, {StageType::SKY_ARENA, 7}, {StageType::SANC, 8},
};

// In the order of kIndex, because Make uses one number for name, place and slot: ARENA is 3, so
// "main_thumb_arena" stands at x = -320 + 3 * 80 = -80.
const char* const kSprites[] = {"main_thumb_awar",     "main_thumb_maze",     "main_thumb_pvp",
                                "main_thumb_arena",    "main_thumb_infinity", "main_thumb_memory",
                                "main_thumb_guildwar", "main_thumb_skyarena", "main_thumb_sanc"};

// The first and second tween of a thumbnail, in component order.
UITweener* TweenAt(GameObject* o, std::size_t n) {
  // Only tweens are counted, so other components on the object do not shift n.
  std::size_t i = 0;
  for (const auto& c : o->components())
    if (auto* t = dynamic_cast<UITweener*>(c.get()))
      if (i++ == n) return t;
  return nullptr;
}

}  // namespace

int MainThumbnailPanel::IndexOf(StageType type) {
  for (const auto& [t, i] : kIndex)
    if (t == type) return i;
  return -1;
}

MainThumbnailPanel* MainThumbnailPanel::Make(GameObject& parent) {
  GameObject* strip = GameObject::Create("Thumbnails", &parent);
  auto* self = strip->AddComponent<MainThumbnailPanel>();
  for (std::size_t i = 0; i < kThumbnails; ++i) {
    GameObject* thumb = GameObject::Create(kSprites[i], strip);
    // Nine places along the bottom of the screen, in index order.
    thumb->transform().SetLocalPosition({-320.0f + 80.0f * static_cast<float>(i), 0, 0});
    layerui::MakeSprite("Icon", thumb, {0, 0, 0}, 64, 64, kSprites[i], Color::FromBytes(0xff, 0xc8, 0x3c), 30);
    // The opening tween has to be added before the closing one, as TweenAt tells them apart by
    // order alone: 0 opens, 1 closes.
    auto* open = thumb->AddComponent<TweenScale>();
    open->from = Vec3{0.2f, 0.2f, 1};
    open->to = Vec3{1, 1, 1};
    open->duration = 0.2f;
    open->SetEnabled(false);
    auto* close = thumb->AddComponent<TweenScale>();
    close->from = Vec3{1, 1, 1};
    close->to = Vec3{0.2f, 0.2f, 1};
    close->duration = 0.15f;
    close->SetEnabled(false);
    thumb->SetActive(false);
    self->i_objMenu[i] = thumb;
  }
  return self;
}

void MainThumbnailPanel::ShowMenu(StageType type) {
  const int i = IndexOf(type);
  GameObject* thumb = i < 0 ? nullptr : i_objMenu[static_cast<std::size_t>(i)];
  // A thumbnail that is already on is left alone, so repeated calls do not restart its opening.
  if (!thumb || thumb->activeSelf()) return;
  thumb->SetActive(true);
  // A closing tween under way gives way to the opening.
  if (UITweener* close = TweenAt(thumb, 1)) {
    // HideAll can switch a thumbnail off halfway through its close, with the tween still enabled
    // and its callback attached; left in place, they could switch the reopened thumbnail off
    // again.
    close->onFinished.clear();
    close->SetEnabled(false);
  }
  if (UITweener* open = TweenAt(thumb, 0)) {
    open->ResetToBeginning();
    open->PlayForward();
  }
}

void MainThumbnailPanel::Hide(StageType type) {
  const int i = IndexOf(type);
  GameObject* thumb = i < 0 ? nullptr : i_objMenu[static_cast<std::size_t>(i)];
  if (!thumb || !thumb->activeSelf()) return;
  UITweener* close = TweenAt(thumb, 1);
  if (!close) {
    thumb->SetActive(false);
    return;
  }
  // Both tweens drive the same scale, so the opening one is stopped before the close plays.
  if (UITweener* open = TweenAt(thumb, 0)) open->SetEnabled(false);
  // The callback runs later, when the thumbnail may be gone, hence a Ref that is checked again
  // instead of the bare pointer.
  Ref<GameObject> target(thumb);
  // Cleared first so that repeated closes do not pile up callbacks.
  close->onFinished.clear();
  close->AddOnFinished([target] {
    if (GameObject* o = target.Get()) o->SetActive(false);
  });
  close->ResetToBeginning();
  close->PlayForward();
}

void MainThumbnailPanel::HideAll() {
  for (GameObject* thumb : i_objMenu)
    if (thumb) thumb->SetActive(false);
}

// Still true while the closing tween plays, since the flag drops only at its end, 0.15 seconds on.
bool MainThumbnailPanel::Shown(StageType type) const {
  const int i = IndexOf(type);
  const GameObject* thumb = i < 0 ? nullptr : i_objMenu[static_cast<std::size_t>(i)];
  return thumb && thumb->activeSelf();
}
