// The page of the common popup's tip menu, shown after a lost battle: tip pictures and buttons
// that lead to the lobby screens for building teams, training and summoning. Opened by
// PopupUI::ShowGameTipPopup; its OK and cancel answer the stored receiver.
#pragma once

#include <array>
#include <functional>

#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"

class GameTipDetail : public engine::Component {
  ENGINE_COMPONENT(GameTipDetail, engine::Component)
 public:
  static constexpr int kTipCount = 3;
  // The lobby panels the buttons open (the lobby's panel numbers).
  static constexpr int kLobbyTeam = 1;
  static constexpr int kLobbyTraining = 2;
  static constexpr int kLobbyGacha = 3;

  // A button opens a lobby panel by its number through CoreHooks::showLobbyPanel (installed
  // by the program: the lobby manager's panel); without that hook the page only closes.
  void GoTeamPanel();
  void GoTrainingPanel();
  void GoGacha();
  void OnPressOk();
  void OnPressCancel();
  void OnClickClose();

  static void Bind(engine::ClassBinder<GameTipDetail>& b) {
    b.Method("GoTeamPanel", &GameTipDetail::GoTeamPanel);
    b.Method("GoTrainingPanel", &GameTipDetail::GoTrainingPanel);
    b.Method("GoGacha", &GameTipDetail::GoGacha);
    b.Method("OnPressOk", &GameTipDetail::OnPressOk);
    b.Method("OnPressCancel", &GameTipDetail::OnPressCancel);
    b.Method("OnClickClose", &GameTipDetail::OnClickClose);
  }

  engine::ui::Texture* tip(int i) const { return i_textureTips[static_cast<std::size_t>(i)]; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void GoLobby(int lobbyMenu);
  std::array<engine::ui::Texture*, kTipCount> i_textureTips{};
};
