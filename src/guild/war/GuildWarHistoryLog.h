// One past war of a guild in the war-record popup: the opponent's ribbon, name and server, the
// war's end time in the device's zone, the win, loss or draw mark and the crowns on each side.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "net/commands/GuildWarCommands.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildWarHistoryLog : public engine::Component {
  ENGINE_COMPONENT(GuildWarHistoryLog, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarHistoryLog>&) {}
  static constexpr int kWidth = 580, kHeight = 96;
  static GuildWarHistoryLog* Make(engine::GameObject& parent, const std::string& name);

  // The row's name in the list, which sorts by it: "{0:D10}" of 9999999999 - end time, so the
  // latest war comes first.
  static std::string SortKey(std::int64_t endTime);
  // The end time as shown: "HH:mm" on today's local date, else "M/d HH:mm".
  static std::string EndTimeText(std::int64_t endTime);

  void SetInfo(const net::guildwar::RecordRow& row);

  // Read-only views for tests: the shown mark (0 win, 1 loss, 2 draw) and the texts.
  int shownMark() const;
  std::string recordText() const;
  std::string timeText() const;
  std::string nameText() const;

 private:
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Sprite* i_spriteServer = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Label* i_labelRecord = nullptr;
  std::array<engine::GameObject*, 3> i_objResult{};  // win, loss, draw
};

}  // namespace guild
