// The information page of an active event (EVENT_INFO of the common popup): the event's picture
// "{kind}_info_{value}", its title and its description with the time left. Opened by
// PopupUI::ShowEventInfoPopup with the kind's name and the event's value.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Texture;
}  // namespace engine::ui

class EventInfoPopup : public engine::Component, public popupmenu::IEventInfoPanel {
  ENGINE_COMPONENT(EventInfoPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<EventInfoPopup>& b);
  static void RegisterPopupMenu();

  void ShowEventInfo(const std::string& kind, const std::string& value) override { Show(kind, value); }
  // A kind that names no event kind shows nothing but the close button (logged).
  void Show(const std::string& kind, const std::string& value);
  void OnClickClose();

  // The picture name of a kind and value: "option_gacha_event_info_3".
  static std::string PictureName(const std::string& kind, const std::string& value);

  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  engine::ui::Texture* picture() const { return i_textureInfo; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Texture* i_textureInfo = nullptr;
};
