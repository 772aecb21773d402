#include "lobby/neighbours/RecordingNeighbours.h"

#include <algorithm>

#include "data/game/HeroInfo.h"
#include "engine/application/Log.h"

namespace lobby {

namespace {
std::string Join(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
  return out;
}
}  // namespace

void RecordingNeighbours::ShowHeroSellPopup(const HeroInfo& hero, engine::GameObject*, const std::string& ok) {
  Record("PopupUI.ShowHeroSellPopup " + std::to_string(hero.nHeroId) + " " + ok);
}

void RecordingNeighbours::Show(int nType, const std::string& strGuildWarNo, const std::string&, bool bGuildChatAlert,
                               engine::GameObject*, const std::string& strFunc, bool) {
  Record("ChatUI.Show " + std::to_string(nType) + (strGuildWarNo.empty() ? "" : " " + strGuildWarNo) +
         (bGuildChatAlert ? " mark" : "") + (strFunc.empty() ? "" : " " + strFunc));
}

void RecordingNeighbours::CheckUnread(const ChatUnreadRoom& room, engine::Component& owner,
                                      std::function<void(const ChatUnreadResult&)> done) {
  static const char* kinds[] = {"guild", "guildwar", "mentor"};
  Record(std::string("ChatUI.CheckUnread ") + kinds[static_cast<int>(room.kind)] +
         (room.roomId.empty() ? "" : " " + room.roomId));
  CheckChatUnread(room, owner, std::move(done));
}

bool RecordingNeighbours::Called(const std::string& line) const {
  return std::find(calls.begin(), calls.end(), line) != calls.end();
}

void RecordingNeighbours::ShowGachaResult(const std::vector<int>& ids) {
  Record("GachaPopupUI.ShowGachaResult " + Join(ids));
}

void RecordingNeighbours::ShowOptionCardGachaResult(const std::vector<int>& ids) {
  Record("GachaPopupUI.ShowOptionCardGachaResult " + Join(ids));
}

void RecordingNeighbours::ShowJGachaResult(int pieceId, int count, JGachaType type) {
  Record("GachaPopupUI.ShowJGachaResult " + std::to_string(pieceId) + " " + std::to_string(count) + " " +
         std::to_string(static_cast<int>(type)));
}

void RecordingNeighbours::Record(std::string line) {
  engine::log::Trace("lobby stand-in", line);
  calls.push_back(std::move(line));
}

}  // namespace lobby
