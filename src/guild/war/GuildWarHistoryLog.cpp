/*
 * Builds and fills one row of the war-record list. Make creates the row with its three result
 * marks hidden, and SetInfo then writes the opponent and the score and switches on the one mark
 * that fits the crowns. SortKey turns an end time into the object name the list sorts by, so it
 * must be worked out before Make is called.
 */
#include "guild/war/GuildWarHistoryLog.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/time/DeviceTime.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/war/GuildWarGuildInfo.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
// The largest ten-digit number, matching the ten digits SortKey writes.
constexpr std::int64_t kLatest = 9999999999;
}

GuildWarHistoryLog* GuildWarHistoryLog::Make(GameObject& parent, const std::string& name) {
  GameObject* root = GameObject::Create(name, &parent);
  auto* row = root->AddComponent<GuildWarHistoryLog>();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  // The background is 8 units lower than the row's cell, which leaves a gap between neighbouring
  // rows.
  layerui::MakeSprite("RowBG", root, {0, 0, 0}, kWidth, kHeight - 8, "result_detail_row",
                      Color::FromBytes(0x30, 0x36, 0x52), 62);
  row->i_spriteRibbon = layerui::MakeSprite("Ribbon", root, {-250, 0, 0}, 50, 64, "guild_ribbon_1",
                                            Color::FromBytes(0x8a, 0x5c, 0xc8), 63);
  row->i_spriteServer = layerui::MakeSprite("Server", root, {-195, 18, 0}, 28, 28, "world_icon_1",
                                            Color::FromBytes(0x4a, 0x7c, 0xb0), 63);
  row->i_labelName = layerui::MakeLabel("Name", root, {-60, 18, 0}, 230, 32, 20, 64, text);
  row->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  row->i_labelTime = layerui::MakeLabel("Time", root, {-60, -20, 0}, 230, 28, 16, 64,
                                        Color::FromBytes(0xa8, 0xb0, 0xc4));
  // These arrays share one index order, win, loss, draw, which i_objResult, SetInfo and shownMark
  // rely on too.
  const char* names[] = {"Win", "Lose", "Draw"};
  const char* keys[] = {"GUILD_WAR_RESULT_WIN", "GUILD_WAR_RESULT_LOSE", "GUILD_WAR_RESULT_DRAW"};
  const Color colours[] = {Color::FromBytes(0x3c, 0x8c, 0xe0), Color::FromBytes(0xd0, 0x48, 0x48),
                           Color::FromBytes(0x80, 0x80, 0x88)};
  for (int i = 0; i < 3; ++i) {
    GameObject* mark = &layerui::MakeSprite(names[i], root, {140, 0, 0}, 90, 44, "guild_war_result", colours[i], 63)
                            ->gameObject();
    layerui::MakeLabel("Text", mark, {0, 0, 0}, 86, 40, 20, 64, text)->SetText(Localization::Get(keys[i]));
    mark->SetActive(false);
    row->i_objResult[static_cast<std::size_t>(i)] = mark;
  }
  row->i_labelRecord = layerui::MakeLabel("Record", root, {240, 0, 0}, 90, 40, 24, 64, text);
  return row;
}

// A later war gets a smaller key: 1700000000 gives "8299999999" and 1700086400, a day later, gives
// "8299913599", which sorts first. The zero padding keeps text order equal to number order.
std::string GuildWarHistoryLog::SortKey(std::int64_t endTime) {
  // Held to the times the key can write in ten digits, so the subtraction never overflows.
  return Format("{0:D10}", kLatest - std::clamp<std::int64_t>(endTime, 0, kLatest));
}

std::string GuildWarHistoryLog::EndTimeText(std::int64_t endTime) {
  const DateTime end = DeviceTime::LocalOf(endTime);
  // Compares local calendar days, not elapsed time: at 00:10 on 3/5, a war that ended at 23:50 the
  // evening before reads "3/4 23:50".
  const bool today = end.Date().UnixSeconds() == DeviceTime::LocalNow().Date().UnixSeconds();
  return end.Format(today ? "HH:mm" : "M/d HH:mm");
}

void GuildWarHistoryLog::SetInfo(const net::guildwar::RecordRow& row) {
  i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", row.enemySymbol));
  i_labelName->SetText(ShownWarGuildName(row.enemyName, row.enemyColor));
  i_spriteServer->SetSpriteName(WarServerIcon(row.world));
  i_labelTime->SetText(EndTimeText(row.endTime));
  // Crowns of 5 against 3 give 0 (win), 3 against 5 give 1 (loss), and equal crowns give 2 (draw).
  const int shown = row.crown > row.enemyCrown ? 0 : row.crown < row.enemyCrown ? 1 : 2;
  for (int i = 0; i < 3; ++i) i_objResult[static_cast<std::size_t>(i)]->SetActive(i == shown);
  i_labelRecord->SetText(Format("{0} : {1}", row.crown, row.enemyCrown));
}

// Gives -1 for a row that SetInfo has not filled yet, since Make hides all three marks.
int GuildWarHistoryLog::shownMark() const {
  for (int i = 0; i < 3; ++i)
    if (i_objResult[static_cast<std::size_t>(i)]->activeSelf()) return i;
  return -1;
}
std::string GuildWarHistoryLog::recordText() const { return i_labelRecord->text(); }
std::string GuildWarHistoryLog::timeText() const { return i_labelTime->text(); }
std::string GuildWarHistoryLog::nameText() const { return i_labelName->text(); }

}  // namespace guild
