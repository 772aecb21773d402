// The server choice of the login panel: the chosen world's name, a button that opens the
// selection popup listing every world of the server list (closed ones greyed and not
// selectable), and the start button. The back key of the title closes the popup first.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"

class MemberServerPanel : public engine::Component {
  ENGINE_COMPONENT(MemberServerPanel, engine::Component)
 public:
  static constexpr const char* kLastServerKey = "LAST_SERVER_ID";

  bool m_bIsSelectPopupOpen = false;
  // Called with the chosen world's key when the player presses start.
  std::function<void(int)> onStart;

  // Fills the panel from the server list and preselects the stored last world.
  void Refresh();
  int SelectedKey() const { return m_nSelected; }
  // Chooses a world; false (and no change) for an unknown or closed one.
  bool Select(int key);
  void OpenSelectPopup();
  void CloseButton_Clicked();
  void StartButton_Clicked();

 protected:
  void Awake() override;

 private:
  void ShowSelected();
  int m_nSelected = 0;
  engine::Ref<engine::ui::Label> i_labelServer;
  engine::Ref<engine::GameObject> i_objSelectPopup;
  engine::Ref<engine::GameObject> i_objSelectList;
};
