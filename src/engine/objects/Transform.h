// Position, rotation and scale of a scene object relative to its parent, and the ordered list
// of its children. Every GameObject has exactly one; world values are computed from the chain
// of parents (the world position is kept until this transform or a parent changes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/objects/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }
  ~Transform() {
    SetSettler(nullptr);
    NoteChange();  // counts a followed one gone too
    trackedChanges_ += tracked_;
  }

  // Places a transform when it is read: a UI element kept over a moving world point is placed
  // only when its place (or that of a child) is asked for, not every frame. Every read of a
  // value that depends on the place (its own local or world position, its world stamp, a point
  // through it, the same of any child) first lets the settler settle it; SettleAll settles every
  // one at once (the UI cameras do before they list their widgets, since a settler may switch
  // children on or off). A settler that finds nothing changed returns at once; one already
  // settling is not asked again by its own reads.
  class Settler {
   public:
    virtual void Settle() = 0;

   protected:
    ~Settler() = default;
  };
  // A null settler takes it off; the settler must take itself off before it goes.
  void SetSettler(Settler* settler);
  Settler* settler() const { return settler_; }
  static void SettleAll();

  // Counts every change of any transform (place, rotation, scale, parent, one made or gone)
  // and every object switched on or off: a cache of where objects are and whether they are
  // on holds while this number stays the same. Scene objects live on the main thread.
  static std::uint64_t ChangeCount() { return changeCount_; }
  static void NoteChange() {
    ++changeCount_;
    ++followedChanges_;
  }

  // Counts the changes a settler's placement may depend on: those of the transforms marked
  // followed (their own place, rotation, scale or parent, or one gone), every object switched
  // on or off and every settler set or taken off. Settlers mark what they place from (the point
  // they follow and its parents, a camera); while this count and the frame stay, a settle of
  // every settler finds nothing to do. A UI layout moving its widgets leaves it alone.
  static std::uint64_t FollowedChangeCount() { return followedChanges_; }
  // Marks this transform and every one above it as followed (once marked, always counted; the
  // whole chain each time, since a parent may be new).
  void MarkFollowed() {
    for (Transform* t = this; t; t = t->parent()) t->followed_ = true;
  }

  // Counts the changes of the transforms asked to be tracked alone (their own place, rotation,
  // scale or parent, or one gone): a cache of where a few objects stand (a side's units, which
  // shots look up by place) holds while this stays the same, however much else moves. A change
  // of a parent is not counted for its tracked children; such a cache keeps to objects at the
  // top of the scene.
  static std::uint64_t TrackedChangeCount() { return trackedChanges_; }
  void TrackChanges() { tracked_ = true; }
  bool tracked() const { return tracked_; }

  // Grows whenever this transform or anything under it changes: a place, rotation or scale
  // set, a parent given or a child come or gone, an object switched on or off, a component
  // made, switched or gone, a widget given another height or pivot or a width to or from
  // nothing (NoteSubtreeChange; a width within a size moves no lowest or highest edge). A change
  // above it is not counted (its WorldStamp tells that one). What a walk under an object found
  // and measured (the lowest and highest edges of the widgets under it) holds while this and its
  // world stamp read the same.
  std::uint64_t SubtreeStamp() const {
    subtreeRead_ = subtreeCount_;
    return subtreeStamp_;
  }
  // Notes a change at this transform, for it and each one above. A transform whose last change
  // came after the last read of any stamp has its parents read anew already (each change since
  // walked up to one that had, and a new parent is walked at once): a transform set many times
  // between two reads walks its parents once.
  void NoteSubtreeChange() {
    const bool noted = subtreeStamp_ > subtreeRead_;
    subtreeStamp_ = ++subtreeCount_;
    if (!noted && parent_) NoteSubtreeChangeAbove();
  }

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const {
    if (settler_) [[unlikely]]
      settler_->Settle();
    return localPosition_;
  }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) {
    localRotation_ = q;
    Touch();
  }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  // Product of the scales up the chain (exact without rotated non-uniform scales).
  Vec3 lossyScale() const;

  // Grows whenever the world place, rotation or scale may have changed: a change of this
  // transform or of a parent, or a new parent. While it reads the same, so do the world values
  // (a cache of them holds).
  std::uint64_t WorldStamp() const;
  // The same stamp as it stands, no settler asked first (for a settler's own check).
  std::uint64_t WorldStampAsIs() const;
  // The same stamp as WorldStamp, given that of a transform above this one as just read: the
  // walk up stops there (a walk over many widgets under one object). A transform that is not
  // above this one is passed by: the walk goes to the top.
  std::uint64_t WorldStampUnder(const Transform& above, std::uint64_t aboveStamp) const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const;
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const;
  // The direct child of that name, or null.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  const std::vector<GameObject*>& children() const { return children_; }

 private:
  friend class GameObject;
  friend class Engine;

  inline static std::uint64_t changeCount_ = 0;
  inline static std::uint64_t trackedChanges_ = 0;
  inline static std::uint64_t followedChanges_ = 0;

  // A change of this transform's own values or parent: a count above every stamp taken so far.
  void Touch() {
    ownStamp_ = ++changeCount_;
    trackedChanges_ += tracked_;
    followedChanges_ += followed_;
    NoteSubtreeChange();
  }
  // The subtree counts: every change takes a new one; the count when a stamp was last read.
  inline static std::uint64_t subtreeCount_ = 0;
  inline static std::uint64_t subtreeRead_ = 0;
  // Gives the transforms above this one its subtree count, up to the first that already reads
  // a count above the last read (then so does every one above that).
  void NoteSubtreeChangeAbove();

  GameObject& owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;  // in sibling order
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  std::uint64_t ownStamp_ = 0;
  std::uint64_t subtreeStamp_ = 0;  // the count of the last change here or under here
  Settler* settler_ = nullptr;
  bool underSettler_ = false;                      // this transform or one above it has a settler
  inline static std::vector<Transform*> settled_;  // the transforms with a settler
  // Lets every settler from this transform up settle its own.
  void SettleChain() const;
  // Whether this transform or one above it has a settler, kept for the whole subtree.
  void RefreshUnderSettler();
  bool tracked_ = false;
  bool followed_ = false;
  mutable std::uint64_t positionStamp_ = 0;  // the WorldStamp that cachedPosition_ belongs to
  mutable Vec3 cachedPosition_;
};

}  // namespace engine
