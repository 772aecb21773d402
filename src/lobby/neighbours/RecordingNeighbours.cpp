/*
 * Turns calls to lobby screens into text lines that can later be looked up by exact match. The
 * overrides here build a line from some of their arguments and pass it to Record, which logs it
 * and appends it in call order. CheckUnread goes further and also hands the request to the real
 * check. Receivers are neither kept nor called.
 */
#include "lobby/neighbours/RecordingNeighbours.h"

#include <algorithm>

#include "data/game/HeroInfo.h"
#include "engine/application/Log.h"

namespace lobby {

namespace {
// The comma goes in only once out has text, so 3 and 7 give "3,7" and an empty list gives an empty
// string.
std::string Join(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
  return out;
}
}  // namespace

// Writes nHeroId rather than nId, so two heroes with the same nHeroId record alike.
void RecordingNeighbours::ShowHeroSellPopup(const HeroInfo& hero, engine::GameObject*, const std::string& ok) {
  Record("PopupUI.ShowHeroSellPopup " + std::to_string(hero.nHeroId) + " " + ok);
}

void RecordingNeighbours::Show(int nType, const std::string& strGuildWarNo, const std::string&, bool bGuildChatAlert,
                               engine::GameObject*, const std::string& strFunc, bool) {
  // Optional parts bring their own leading space. Type 2 with no war number, the alert set and
  // "OnBack" gives "ChatUI.Show 2 mark OnBack".
  Record("ChatUI.Show " + std::to_string(nType) + (strGuildWarNo.empty() ? "" : " " + strGuildWarNo) +
         (bGuildChatAlert ? " mark" : "") + (strFunc.empty() ? "" : " " + strFunc));
}

void RecordingNeighbours::CheckUnread(const ChatUnreadRoom& room, engine::Component& owner,
                                      std::function<void(const ChatUnreadResult&)> done) {
  // Indexed by the room kind's number, so the names must keep the enum's order and the value must
  // be 0 to 2.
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

// Shares its line name with the plain ShowGachaResult. Heroes 5 and 9 without pieces and with
// special hero 9 end the line in "5,9 special 9"; a specialHeroId of 0 adds nothing.
void RecordingNeighbours::ShowGachaShow(const GachaShow& show) {
  std::vector<int> ids;
  for (const HeroInfo& hero : show.heroes) ids.push_back(hero.nHeroId);
  std::string pieces;
  for (const std::string& p : show.pieces) pieces += (pieces.empty() ? "" : ",") + p;
  Record("GachaPopupUI.ShowGachaResult " + Join(ids) + (pieces.empty() ? "" : " " + pieces) +
         (show.specialHeroId != 0 ? " special " + std::to_string(show.specialHeroId) : ""));
}

// With no ids, two spaces stand before gachaType.
void RecordingNeighbours::ShowOptionCardDraw(const std::vector<int>& ids, int gachaType, engine::GameObject*) {
  Record("GachaPopupUI.ShowOptionCardGachaResult " + Join(ids) + " " + std::to_string(gachaType));
}

void RecordingNeighbours::ShowAwarDraw(const AwarDrawShow& draw) {
  std::string codes;
  for (const std::string& c : draw.codes) codes += (codes.empty() ? "" : ",") + c;
  Record("GachaPopupUI.ShowItemGachaResult " + codes + " " + std::to_string(draw.bonus) + " " +
         std::to_string(draw.nextPrice));
}

void RecordingNeighbours::Record(std::string line) {
  // Logged before the push, which moves the text out of line.
  engine::log::Trace("lobby stand-in", line);
  calls.push_back(std::move(line));
}

bool RecordingItemDetailUI::Called(const std::string& line) const {
  return std::find(calls.begin(), calls.end(), line) != calls.end();
}

void RecordingItemDetailUI::Record(std::string line) {
  engine::log::Trace("lobby stand-in", line);
  calls.push_back(std::move(line));
}

}  // namespace lobby
