// The tutorial's start page (with the question whether to skip it) and end page, a page of the
// common popup (TUTORIAL_POPUP); its buttons press the popup's OK and cancel, whose answers
// go to the receiver the request named. Also the sub-page switcher of tutorial pages.
#pragma once

#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

namespace engine::figure {
class Figure;
}

class TutorialPopup : public engine::Component, public popupmenu::ITutorialPopupPanel {
  ENGINE_COMPONENT(TutorialPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TutorialPopup>& b);
  static void RegisterPopupMenu();

  void ShowTutorialPopup(bool isStart) override { Show(isStart); }
  void Show(bool isStart);
  void OnClickOK();
  void OnClickClose();

  engine::GameObject* startBlock() const { return i_objStart; }
  engine::GameObject* endBlock() const { return i_objEnd; }

 protected:
  void Awake() override;

 private:
  engine::GameObject* i_objStart = nullptr;
  engine::GameObject* i_objEnd = nullptr;
  engine::figure::Figure* i_skeleton = nullptr;
};

// Shows one sub-page of a tutorial page at a time.
class TutorialChapter : public engine::Component {
  ENGINE_COMPONENT(TutorialChapter, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TutorialChapter>&) {}
  void ShowSubTutorial(int index);
  void CloseAllTutorial();
  std::vector<engine::GameObject*> i_objSubTutorial;
};
