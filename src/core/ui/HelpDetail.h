// The page of the common popup's help menu: a title and a text over a background that grows
// with the text; when the background would be taller than the screen allows, both fonts and
// the line spacing shrink by the same factor. Opened by PopupUI::ShowHelpPopup.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class HelpDetail : public engine::Component, public popupmenu::IHelpPanel {
  ENGINE_COMPONENT(HelpDetail, engine::Component)
 public:
  static constexpr int kTitleFont = 28;
  static constexpr int kTextFont = 25;
  static constexpr int kLineSpacing = 20;
  static constexpr int kMaxHeight = 1100;  // tallest background before the fonts shrink

  struct FontSizes {
    int title, text, spacing;
    bool operator==(const FontSizes&) const = default;
  };
  // The sizes for a background of that height: the standard ones up to kMaxHeight, else each
  // scaled by kMaxHeight / height and cut to an integer.
  static FontSizes SizesForHeight(int backgroundHeight);

  void SetHelp(const std::string& title, const std::string& text) override;
  void OnClickClose();

  static void Bind(engine::ClassBinder<HelpDetail>& b) { b.Method("OnClickClose", &HelpDetail::OnClickClose); }

  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  engine::ui::Sprite* background() const { return i_spriteBG; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;  // anchored around the text: its height follows it
};
