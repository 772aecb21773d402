/*
 * Shows one ranked player's rank, level, name and team in an overlay with its own camera. Awake
 * builds the labels and a fixed set of hero slots, and SetTeamInfo refills them for each player
 * and then opens the frame. Slots are reused between players, so each one is either filled or
 * hidden on every call.
 */
#include "modes/popups/ArenaTeamUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/slots/TeamHeroButton.h"
#include "modes/popups/ArenaTeamText.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {
constexpr const char* kArenaTeamUIArea = "arena team view";
}

void ArenaTeamUI::Bind(ClassBinder<ArenaTeamUI>& b) {
  b.Method("Hide", &ArenaTeamUI::Hide);
  b.Method("OnPressCancel", &ArenaTeamUI::OnPressCancel);
}

void ArenaTeamUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Body", zoom, {0, 0, 0}, 660, 560, "popup_bg", Color::FromBytes(0x2a, 0x2e, 0x44), 1);
  i_labelRank = layerui::MakeLabel("Rank", zoom, {-250, 220, 0}, 100, 50, 34, 5);
  i_labelName = layerui::MakeLabel("Name", zoom, {40, 220, 0}, 440, 50, 28, 5);
  // Two rows of three slots, positions 1-3 on top.
  for (int i = 0; i < kSlots; ++i) {
    // Index 4 is the middle of the lower row: x = -200 + 200 * 1 = 0 and y = -150. Its button is
    // named 5.
    const Vec3 pos{-200.0f + 200.0f * static_cast<float>(i % 3), i < 3 ? 60.0f : -150.0f, 0};
    i_heroButtons.push_back(TeamHeroButton::Make(*zoom, std::to_string(i + 1).c_str(), pos));
  }
  layerui::MakeButton("Close", zoom, {0, -250, 0}, 200, 60, Localization::Get("BASIC_CLOSE"), [this] { Hide(); });
  SetFrameParts(i_tweenCamera, {});
}

void ArenaTeamUI::SetTeamInfo(const net::arenarank::ArenaRankInfo& info) {
  i_labelRank->SetText(std::to_string(info.nRank));
  i_labelName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), info.nUserLv, info.strUserName));
  const std::vector<std::string> entries = TeamEntries(info.strTeam);
  for (std::size_t i = 0; i < i_heroButtons.size(); ++i) {
    TeamHeroButton* cell = i_heroButtons[i];
    // A team text with three entries hides slots 4 to 6, and one with no entries hides them all.
    // Entries beyond the last slot are not read.
    if (i >= entries.size()) {
      cell->gameObject().SetActive(false);
      continue;
    }
    cell->SetHeroStatus(true, static_cast<int>(i) + 1, false);
    const std::optional<HeroInfo> hero = TeamHero(entries[i]);
    // An entry that gives no hero hides its own slot and the later heroes keep their positions:
    // with the second of three entries empty, the third hero still stands in slot 3.
    cell->gameObject().SetActive(hero.has_value());
    if (hero) cell->SetHeroInfo(*hero);
  }
  // Opened last, once the slots are filled. If the view is open already, the new team has replaced
  // the old one and Show only logs.
  Show();
}

void ArenaTeamUI::Show() {
  if (!OpenFrame()) log::Info(kArenaTeamUIArea, "the team view is open already");
}

void ArenaTeamUI::Hide() {
  // A second call on a closed view ends here, so the close sound is not played again.
  if (!IsVisible()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  HideFrame();
}

}  // namespace modes
