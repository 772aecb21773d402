// One grade tab of the special challenge board: its lock mark (set from the player's level),
// its notify mark (shown only while the tab is unlocked) and its selected colour. A tap on a
// locked tab toasts the level it opens at; on an open tab it raises DidClick with its grade.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "events/challenge/SpecialChallengeExtension.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace tavrik {

class SpecialChallengeTabUI : public engine::Component {
  ENGINE_COMPONENT(SpecialChallengeTabUI, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SpecialChallengeTabUI>&) {}
  // A tab button of the grade at x under the parent.
  static SpecialChallengeTabUI* Make(engine::GameObject& parent, SpecialChallengeGrades grade, float x, float y);

  using Listener = std::function<void(SpecialChallengeGrades)>;
  // DidClick's subscribers, one per owner: adding for an owner again adds a second one, so
  // owners remove theirs first.
  void AddDidClick(const void* owner, Listener listener) { m_didClick.emplace_back(owner, std::move(listener)); }
  void RemoveDidClick(const void* owner);
  std::size_t didClickCount() const { return m_didClick.size(); }

  void SetNotify(bool on);
  void SetActiveTab(bool on);
  bool IsLock() const;
  void SetLock(bool on);
  void OnClick();

  SpecialChallengeGrades grade = SpecialChallengeGrades::NONE;
  engine::GameObject* notifyObject = nullptr;
  engine::GameObject* lockObject = nullptr;
  engine::GameObject* selectedObject = nullptr;  // the shown grade's underline
  engine::ui::Button* button = nullptr;
  engine::ui::Label* caption = nullptr;

 private:
  std::vector<std::pair<const void*, Listener>> m_didClick;
};

}  // namespace tavrik
