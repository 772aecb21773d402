// The war-record popup of a guild, opened by the guild menu's and the guild-war panel's record
// buttons with the record answer: the guild's name, ribbon, server, wins, losses, points and
// rank, and its past wars newest first (GuildWarHistoryLog rows), with a close button.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildWarHistoryLog;

class GuildWarHistory : public engine::Component {
  ENGINE_COMPONENT(GuildWarHistory, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarHistory>& b);
  // Makes the popup under parent, hidden.
  static GuildWarHistory* Make(engine::GameObject& parent);

  // The record answer: fills and shows the popup. An answer that cannot be read is logged and
  // the popup stays as it was.
  void SetInfo(const std::string& answer);
  void OnClickClose();

  // Read-only views for tests: the rows in list order, and the header's texts.
  std::vector<GuildWarHistoryLog*> rows() const;
  std::string nameText() const;
  std::string winText() const;
  std::string rankText() const;

 private:
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Sprite* i_spriteServer = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelWin = nullptr;
  engine::ui::Label* i_labelLose = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelEmpty = nullptr;
  engine::GameObject* i_objList = nullptr;  // the scrolled list
  engine::ui::Grid* i_grid = nullptr;       // its rows, sorted by name
};

}  // namespace guild
