// The picture tutorials: short illustrated manuals of a few pages in the common popup's
// PIC_TUTORIAL page, and the help button that opens one. A run of pages starts at a multiple
// of 100 plus 1; page n exists when its text key "TUTORIAL_PIC_{n}" does.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class PicTutorialDetail : public engine::Component, public popupmenu::IPicTutorialPanel {
  ENGINE_COMPONENT(PicTutorialDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<PicTutorialDetail>& b);
  static void RegisterPopupMenu();

  static bool PageExists(int n);
  // The picture of a page: the one of the stored language when the assets hold it, else the
  // plain one, else none (empty).
  static std::string PictureName(int n);

  void ShowPicTutorial(int n) override;
  void OnClickPrevButton();
  void OnClickNextButton();
  void OnClickClose();

  int page() const { return m_nTutorialId; }
  engine::ui::Texture* picture() const { return i_uiTexture; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  engine::GameObject* background() const { return i_objBG; }
  engine::ui::Button* prevButton() const { return i_buttonPrev; }
  engine::ui::Button* nextButton() const { return i_buttonNext; }
  engine::ui::Label* nextLabel() const { return i_labelNextButton; }

 protected:
  void Awake() override;

 private:
  engine::ui::Texture* i_uiTexture = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* i_objBG = nullptr;
  engine::ui::Button* i_buttonPrev = nullptr;
  engine::ui::Button* i_buttonNext = nullptr;
  engine::ui::Label* i_labelPrevButton = nullptr;
  engine::ui::Label* i_labelNextButton = nullptr;
  int m_nTutorialId = 0;
};

// A help button that opens the picture tutorial it is set to; it hides itself when that
// tutorial's first page does not exist.
class HelpButtonPicTutorial : public engine::Component {
  ENGINE_COMPONENT(HelpButtonPicTutorial, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HelpButtonPicTutorial>& b);
  void OnClick();
  int nTutorialId = 0;

 protected:
  void OnEnable() override;
};
