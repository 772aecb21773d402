/*
 * Builds one row of the ranking list and fills it with a record. Make creates the widgets with
 * placeholder content; the grid then calls ShowRankRow by its bound name with an index, which is
 * looked up in the popup above the row and handed on to ShowRankList. The row keeps its own copy
 * of the record, and a tap passes that copy back to the popup for the team view. Rows are
 * recycled, so a fill has to overwrite or blank whatever the previous record left.
 */
#include "modes/arena/sanc/SancRankContent.h"

#include "battle/hud/results/HeroThumbScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/OpponentTeamText.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "modes/arena/sanc/SancPopup.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

// The bound name "ShowRankList" leads to ShowRankRow, not to the C++ method ShowRankList, which
// needs a popup and a record instead of an index.
void SancRankContent::Bind(engine::ClassBinder<SancRankContent>& b) {
  b.Method("ShowRankList", &SancRankContent::ShowRankRow);
}

SancRankContent* SancRankContent::Make(GameObject& parent, int index) {
  GameObject* row = GameObject::Create("SancRankContent" + std::to_string(index), &parent);
  row->AddComponent<engine::ui::Widget>()->SetSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
  auto* c = row->AddComponent<SancRankContent>();
  // The background is 106 high in a row of 112, which leaves a gap of 6 between neighbouring rows.
  auto* bg = layerui::MakeSprite("BG", row, {0, 0, 0}, 640, 106, "list_bg", Color::FromBytes(0x36, 0x3a, 0x55), 41);
  bg->SetTouchable(true);
  bg->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([c] { c->OnClickContent(); });
  c->i_spriteGrade = layerui::MakeSprite("Badge", row, {-280, 0, 0}, 56, 56, "rank_tessar_04", Color::White(), 42);
  c->i_labelRank = layerui::MakeLabel("Rank", &c->i_spriteGrade->gameObject(), {0, 0, 0}, 56, 40, 24, 43);
  c->i_spriteSancGrade = layerui::MakeSprite("SancGrade", row, {-210, 0, 0}, 60, 60, "sanc_rankicon_0", Color::White(),
                                             42);
  c->i_labelName = layerui::MakeLabel("Name", row, {-20, 32, 0}, 300, 32, 20, 42);
  c->i_labelScore = layerui::MakeLabel("Score", row, {250, 32, 0}, 120, 32, 20, 42, Color::FromBytes(0xf0, 0xd0, 0x80));
  for (int i = 0; i < kThumbs; ++i) {
    HeroThumbScript* t = HeroThumbScript::Create(*row, "Thumb" + std::to_string(i + 1));
    if (t) {
      // Steps of 64 from -100 put the five thumbnails at -100, -36, 28, 92 and 156.
      t->CellObject().transform().SetLocalPosition({-100.0f + 64.0f * static_cast<float>(i), -22, 0});
      t->CellObject().transform().SetLocalScale({0.55f, 0.55f, 1});
    }
    // A null thumbnail is stored too, so that position i in the vector stays hero i of the team;
    // ShowRankList skips the nulls.
    c->i_scriptTeamHeroThumb.push_back(t);
  }
  return c;
}

// Only ranks 1 to 3 have a badge of their own; any other number, zero and negatives included, gets
// the fourth.
const char* SancRankContent::BadgeOf(int rank) {
  switch (rank) {
    case 1: return "rank_tessar_01";
    case 2: return "rank_tessar_02";
    case 3: return "rank_tessar_03";
    default: return "rank_tessar_04";
  }
}

void SancRankContent::ShowRankList(SancPopup* parent, const net::sanc::RankInfo& info) {
  m_scriptParent = parent;
  // Copied because info refers to an element of the popup's list, which the next ranking answer
  // replaces.
  m_arenaRankInfo = info;
  i_spriteSancGrade->SetSpriteName(Format("sanc_rankicon_{0}", info.nGrade));
  CUtils::ResizeSprite(*i_spriteSancGrade, 80, false);
  i_spriteGrade->SetSpriteName(BadgeOf(info.nRank));
  i_labelRank->SetText(std::to_string(info.nRank));
  i_labelScore->SetText(std::to_string(info.nScore));
  // A row without its detail is drawn without name and level.
  i_labelName->SetText(info.hasDetail
                           ? Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), info.nUserLv, info.strUserName)
                           : "");
  // The loop below indexes the result up to kThumbs without a size check, so the reader has to
  // return at least that many entries, with empty ones for heroes it lacks.
  m_strHeroInfoList = OpponentTeamText::ReadRankingRow(info.strTeam, kThumbs);
  for (int i = 0; i < kThumbs; ++i) {
    HeroThumbScript* t = i_scriptTeamHeroThumb[static_cast<std::size_t>(i)];
    if (!t) continue;
    const auto& hero = m_strHeroInfoList[static_cast<std::size_t>(i)];
    // Blanking an empty place keeps a recycled row from showing a hero of its previous record.
    if (hero) t->SetHeroThumb(*hero);
    else t->SetBlank();
  }
}

void SancRankContent::ShowRankRow(const engine::Value& index) {
  SancPopup* parent = gameObject().GetComponentInParent<SancPopup>();
  if (!parent) return;
  const auto& list = parent->rankInfos();
  // The fallback of -1 fails the range check, so an unusable value leaves the row unchanged. With
  // five records, 0 to 4 pass and 5 is refused.
  const std::int64_t i = index.AsInt(-1);
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
  ShowRankList(parent, list[static_cast<std::size_t>(i)]);
}

void SancRankContent::OnClickContent() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The parent is null until the first fill; a tap before that only makes the sound.
  if (m_scriptParent) m_scriptParent->ShowTeamInfoPopup(m_arenaRankInfo);
}

}  // namespace modes
