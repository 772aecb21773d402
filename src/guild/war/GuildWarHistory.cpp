/*
 * Builds the popup for a guild's war record and fills it from a raw answer text. Make lays out the
 * header, the clipped list and the close button once and leaves the popup hidden. SetInfo then
 * writes the header, replaces the old rows with new ones and shows the popup, so it can run again
 * for another guild on the same frame. The order of the rows is not set here by hand: the grid
 * sorts them by object name, and GuildWarHistoryLog::SortKey makes that name.
 */
#include "guild/war/GuildWarHistory.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarHistoryLog.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using namespace engine::ui;

namespace guild {

namespace {
// The list covers y 210 down to -390 (-90 plus and minus 300), which keeps it between the header
// figures and the close button.
constexpr float kListCentre = -90.0f, kListHeight = 600.0f;
}

void GuildWarHistory::Bind(ClassBinder<GuildWarHistory>& b) {
  b.Method("OnClickClose", &GuildWarHistory::OnClickClose);
}

GuildWarHistory* GuildWarHistory::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("GuildWarHistory", &parent);
  auto* h = o->AddComponent<GuildWarHistory>();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  // The shade takes every touch outside the popup.
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "dim", Color{0, 0, 0, 0.6f}, 58)->SetTouchable(true);
  layerui::MakeSprite("Frame", o, {0, 0, 0}, 640, 960, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 60);
  layerui::MakeLabel("Title", o, {0, 430, 0}, 560, 44, 28, 61)->SetText(Localization::Get("GUILD_WAR_HISTORY"));
  // The ribbon and server icon named here are placeholders until SetInfo swaps in the guild's own.
  h->i_spriteRibbon = layerui::MakeSprite("Ribbon", o, {-250, 330, 0}, 70, 90, "guild_ribbon_1",
                                          Color::FromBytes(0x8a, 0x5c, 0xc8), 61);
  h->i_spriteServer = layerui::MakeSprite("Server", o, {-180, 365, 0}, 32, 32, "world_icon_1",
                                          Color::FromBytes(0x4a, 0x7c, 0xb0), 61);
  h->i_labelName = layerui::MakeLabel("Name", o, {40, 365, 0}, 380, 38, 24, 61, text);
  h->i_labelName->SetOverflow(Overflow::ShrinkContent);
  // Makes a fixed title with its value label 30 units below and returns the value label, since
  // SetInfo changes the value and leaves the title alone.
  auto figure = [&](const char* name, const char* key, float x) {
    layerui::MakeLabel(name, o, {x, 310, 0}, 120, 28, 16, 61, Color::FromBytes(0xa8, 0xb0, 0xc4))
        ->SetText(Localization::Get(key));
    Label* value = layerui::MakeLabel("Value", o, {x, 280, 0}, 120, 30, 20, 61, text);
    value->SetOverflow(Overflow::ShrinkContent);
    return value;
  };
  h->i_labelWin = figure("WinTitle", "GUILD_WAR_HISTORY_WIN", -150);
  h->i_labelLose = figure("LoseTitle", "GUILD_WAR_HISTORY_LOSE", -20);
  h->i_labelPoint = figure("PointTitle", "GUILD_WAR_HISTORY_POINT", 110);
  h->i_labelRank = figure("RankTitle", "GUILD_WAR_HISTORY_RANK", 240);
  h->i_labelEmpty = layerui::MakeLabel("Empty", o, {0, kListCentre, 0}, 560, 40, 22, 61, text);
  h->i_labelEmpty->SetText(Localization::Get("GUILD_WAR_HISTORY_NONE"));
  h->i_objList = GameObject::Create("HistoryScroll", o);
  auto* clip = h->i_objList->AddComponent<Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, kListCentre, 600, kListHeight);
  clip->SetDepth(61);
  h->i_objList->AddComponent<ScrollView>()->movement = Movement::Vertical;
  GameObject* table = GameObject::Create("HistoryGrid", h->i_objList);
  // Half a row below the clip's top edge: 210 - 48 = 162, so a row centred there starts flush with
  // the edge.
  table->transform().SetLocalPosition({0, kListCentre + kListHeight / 2 - GuildWarHistoryLog::kHeight / 2.0f, 0});
  h->i_grid = table->AddComponent<Grid>();
  h->i_grid->cellWidth = GuildWarHistoryLog::kWidth;
  h->i_grid->cellHeight = GuildWarHistoryLog::kHeight;
  h->i_grid->maxPerLine = 1;  // one row a line, lines going down
  // The row names carry the order, so a row named by anything but SortKey would land in the wrong
  // place.
  h->i_grid->sorting = GridSorting::Alphabetic;
  layerui::MakeButton(
      "CloseButton", o, {0, -430, 0}, 200, 64, Localization::Get("BASIC_CLOSE"), [h] { h->OnClickClose(); }, nullptr,
      62);
  o->SetActive(false);
  return h;
}

void GuildWarHistory::SetInfo(const std::string& answer) {
  const auto read = net::guildwar::ReadRecord(answer);
  if (!read) {
    log::Warning("guild", "the war record answer cannot be read: " + read.error());
    return;
  }
  gameObject().SetActive(true);
  const net::guildwar::RecordGuild& g = read->guild;
  i_labelName->SetText(ShownWarGuildName(g.name, g.color));
  i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", g.symbol));
  i_labelWin->SetText(g.win);
  i_labelLose->SetText(g.lose);
  i_labelPoint->SetText(g.point);
  i_labelRank->SetText(g.rank);
  i_spriteServer->SetSpriteName(WarServerIcon(g.world));
  GameObject* table = &i_grid->gameObject();
  // A copy: a destroyed row may leave its parent's list at once.
  const std::vector<GameObject*> old = table->transform().children();
  for (GameObject* child : old) {
    // Switched off as well as destroyed, so an old row is hidden even if it stays in the list for
    // a while.
    child->SetActive(false);
    GameObject::Destroy(child);
  }
  for (const net::guildwar::RecordRow& row : read->rows)
    GuildWarHistoryLog::Make(*table, GuildWarHistoryLog::SortKey(row.endTime))->SetInfo(row);
  // Runs after the last row is made, because the grid has to place the whole new set; the scroll
  // then goes back to the start for the new list.
  i_grid->Reposition();
  if (auto* scroll = i_objList->GetComponent<ScrollView>()) scroll->ResetPosition();
  i_labelEmpty->gameObject().SetActive(read->rows.empty());
}

// Hides the popup but keeps its texts and rows; they are replaced at the next readable answer.
void GuildWarHistory::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}

std::vector<GuildWarHistoryLog*> GuildWarHistory::rows() const {
  std::vector<GuildWarHistoryLog*> out;
  for (GameObject* child : i_grid->LaidOutChildren())
    if (auto* row = child->GetComponent<GuildWarHistoryLog>()) out.push_back(row);
  return out;
}
std::string GuildWarHistory::nameText() const { return i_labelName->text(); }
std::string GuildWarHistory::winText() const { return i_labelWin->text(); }
std::string GuildWarHistory::rankText() const { return i_labelRank->text(); }

}  // namespace guild
