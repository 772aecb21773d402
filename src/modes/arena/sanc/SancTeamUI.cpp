/*
 * Shows the team of one ranking record in a zooming frame. Awake builds the widgets once, and
 * SetTeamInfo refills them for each record before it calls Show, so the content is ready when the
 * frame opens. Opening, closing and the visible state are left to the frame methods this class
 * inherits.
 */
#include "modes/arena/sanc/SancTeamUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/OpponentTeamText.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/slots/TeamHeroButton.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {
constexpr const char* kArea = "sanc team view";
}

void SancTeamUI::Bind(ClassBinder<SancTeamUI>& b) {
  b.Method("Hide", &SancTeamUI::Hide);
  b.Method("OnPressCancel", &SancTeamUI::OnPressCancel);
}

void SancTeamUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Body", zoom, {0, 0, 0}, 660, 560, "popup_bg", Color::FromBytes(0x2a, 0x2e, 0x44), 1);
  i_spriteGrade = layerui::MakeSprite("Grade", zoom, {-250, 210, 0}, 80, 80, "sanc_rankicon_0", Color::White(), 5);
  i_labelName = layerui::MakeLabel("Name", zoom, {40, 210, 0}, 440, 50, 28, 5);
  // A row of three and a row of two, the leader first.
  for (int i = 0; i < kSlots; ++i) {
    // Slots 0 to 2 stand at x = -200, 0, 200 in the upper row; slots 3 and 4 at -100 and 100 in
    // the lower one, centred beneath.
    const Vec3 pos = i < 3 ? Vec3{-200.0f + 200.0f * static_cast<float>(i), 60.0f, 0}
                           : Vec3{-100.0f + 200.0f * static_cast<float>(i - 3), -150.0f, 0};
    i_heroButtons.push_back(TeamHeroButton::Make(*zoom, std::to_string(i + 1).c_str(), pos));
  }
  layerui::MakeButton("Close", zoom, {0, -250, 0}, 200, 60, Localization::Get("BASIC_CLOSE"), [this] { Hide(); });
  SetFrameParts(i_tweenCamera, {});
}

void SancTeamUI::SetTeamInfo(const net::sanc::RankInfo& info) {
  i_spriteGrade->SetSpriteName(Format("sanc_rankicon_{0}", info.nGrade));
  i_labelName->SetText(info.hasDetail
                           ? Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), info.nUserLv, info.strUserName)
                           : "");
  // Counts the entries in the team text, so that slots beyond it are hidden: a text of three
  // entries shows at most the first three buttons.
  const std::size_t pieces = OpponentTeamText::Entries(info.strTeam).size();
  const auto heroes = OpponentTeamText::ReadRankingRow(info.strTeam, kSlots);
  for (std::size_t i = 0; i < i_heroButtons.size(); ++i) {
    TeamHeroButton* cell = i_heroButtons[i];
    // The count is tested first, so heroes[i] is read only for a slot the text mentions; an entry
    // that gave no hero is hidden as well.
    if (i >= pieces || !heroes[i]) {
      cell->gameObject().SetActive(false);
      continue;
    }
    cell->SetHeroStatus(true, static_cast<int>(i) + 1, false);
    // Needed on each fill, since an earlier record with a smaller team may have switched this
    // button off.
    cell->gameObject().SetActive(true);
    cell->SetHeroInfo(*heroes[i]);
  }
  Show();
}

// When the frame is open already, SetTeamInfo has by then put the new record into it, so a log
// line is all that remains to do.
void SancTeamUI::Show() {
  if (!OpenFrame()) log::Info(kArea, "the team view is open already");
}

void SancTeamUI::Hide() {
  // Leaving before the sound keeps a second Hide silent.
  if (!IsVisible()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  HideFrame();
}

}  // namespace modes
