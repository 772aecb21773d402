/*
 * Forwards a battle unit's animation, look and scale requests to an engine figure held through a
 * Ref. Each call fetches the figure again, and when it is gone the call does nothing or returns a
 * neutral value. Skeleton swaps share one state: SetSkeleton marks the figure as transformed,
 * ResetSkeleton ends that, and in between ResetWithSkin leaves the figure alone.
 */
#include "battle/unit/CUnitFigure.h"

#include "engine/objects/Transform.h"

using engine::figure::Figure;

CUnitFigure::CUnitFigure(Figure* figure, SkeletonLoader loader) : figure_(figure), loader_(std::move(loader)) {}

bool CUnitFigure::HasAnimation(const std::string& name) const {
  Figure* f = figure_.Get();
  return f && f->HasAnimation(name);
}

float CUnitFigure::AnimationLength(const std::string& name) const {
  Figure* f = figure_.Get();
  return f ? f->AnimationLength(name) : 0.0f;
}

bool CUnitFigure::Play(const std::string& name, bool loop) {
  Figure* f = figure_.Get();
  return f && f->SetAnimation(0, name, loop) != nullptr;
}

std::string CUnitFigure::CurrentAnimation() const {
  Figure* f = figure_.Get();
  if (!f) return {};
  const engine::figure::TrackEntry* e = f->GetCurrent(0);
  return e ? e->animation : std::string();
}

bool CUnitFigure::IsLooping() const {
  Figure* f = figure_.Get();
  if (!f) return false;
  const engine::figure::TrackEntry* e = f->GetCurrent(0);
  return e && e->loop;
}

void CUnitFigure::SetTimeScale(float scale) {
  if (Figure* f = figure_.Get()) f->timeScale = scale;
}

float CUnitFigure::TimeScale() const {
  Figure* f = figure_.Get();
  // With no figure this gives 0, the same value as a held figure, whereas Scale falls back to 1.
  return f ? f->timeScale : 0.0f;
}

int CUnitFigure::AddEventHandler(EventHandler handler) {
  Figure* f = figure_.Get();
  if (!f) return 0;
  // The wrapper owns the handler and hands it only the names and the track, so callers need no
  // engine types.
  return f->AddEventHandler([h = std::move(handler)](engine::figure::TrackEntry& entry, int track,
                                                     const engine::figure::EventData& event) {
    h(entry.animation, track, event.name);
  });
}

void CUnitFigure::RemoveEventHandler(int id) {
  // Id 0 is what AddEventHandler returns without a figure, so it can be passed back here
  // harmlessly.
  if (Figure* f = figure_.Get(); f && id != 0) f->RemoveHandler(id);
}

bool CUnitFigure::SetSkeleton(const std::string& name) {
  Figure* f = figure_.Get();
  if (!f || !loader_) return false;
  // The new data is loaded before any state changes, so an unknown name leaves the figure and the
  // worn name as they were.
  auto data = loader_(name);
  if (!data) return false;
  if (!swapped_) {
    // The figure shares its data; keep our own to go back to after the transformation.
    own_ = loader_("");
    swapped_ = true;
  }
  f->SetSkeleton(std::move(data));
  worn_ = name;
  return true;
}

void CUnitFigure::ResetSkeleton() {
  Figure* f = figure_.Get();
  if (!f || !swapped_) return;
  swapped_ = false;
  worn_.clear();
  // The swap put other data on the figure, so the kept data goes back before our share is
  // released; the next swap loads it again.
  if (own_) f->SetSkeleton(own_);
  own_.reset();
}

void CUnitFigure::SetAlpha(float alpha) {
  if (Figure* f = figure_.Get()) f->alpha = alpha;
}

void CUnitFigure::SetTint(engine::Color color, float amount, bool grey, engine::Color outline, float outlineWidth) {
  Figure* f = figure_.Get();
  if (!f) return;
  f->tintColor = color;
  f->tintAmount = amount;
  f->grey = grey;
  f->outlineColor = outline;
  f->outlineWidth = outlineWidth;
}

void CUnitFigure::SetFacing(bool towardsPositiveX) {
  // An unflipped figure faces larger x, hence the negation.
  if (Figure* f = figure_.Get()) f->flipX = !towardsPositiveX;
}

void CUnitFigure::ResetWithSkin(const std::string& skin) {
  Figure* f = figure_.Get();
  if (!f || swapped_) return;  // a transformed figure keeps its borrowed data
  // The skin changes under the running animation: starting the figure afresh would drop the
  // cast's own animation, whose end hands the unit back to its state machine.
  if (!f->SetSkin(skin)) f->ResetSkin();
}

engine::Transform* CUnitFigure::transform() const {
  Figure* f = figure_.Get();
  return f ? &f->transform() : nullptr;
}

void CUnitFigure::SetScale(float scale) {
  // All three axes get the same value, which lets Scale read x alone.
  if (engine::Transform* t = transform()) t->SetLocalScale(engine::Vec3(scale, scale, scale));
}

float CUnitFigure::Scale() const {
  const engine::Transform* t = transform();
  return t ? t->localScale().x : 1.0f;
}
