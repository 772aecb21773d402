/*
 * Builds the past-season popup and fills it with either the world ranking or a guild ranking from
 * a server list answer. Make creates the widgets once and leaves the popup inactive. SetInfoWorld
 * and SetInfoGuild then copy the answer's rows into members, fill the player's own entry and hand
 * the grid a list of row numbers. The grid's cells read the rows back through callbacks, so the
 * copied rows must stay in step with the numbers. Both fills also raise a flag that makes the next
 * LateUpdate scroll the list to its top.
 */
#include "modes/ranking/RankOld.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "gameui/ranking/RankRowRules.h"
#include "modes/ranking/RankOldContent.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

namespace {
// Used for the height of the scroll view and again for the offset of the first cell, so the two
// change together.
constexpr float kRankOldListHeight = 560;
}

void RankOld::Bind(engine::ClassBinder<RankOld>& b) {
  b.Method("OnActive", &RankOld::OnActive);
  b.Method("Hide", &RankOld::Hide);
}

// The returned component belongs to the new object under parent. The close button's callback keeps
// the raw pointer, which works because the button is a child of that same object.
RankOld* RankOld::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("RankOld", &parent);
  auto* c = o->AddComponent<RankOld>();
  auto* shade = layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, 60);
  shade->SetTouchable(true);
  layerui::MakeSprite("Frame", o, {0, 0, 0}, 660, 1000, "popup_bg", Color::FromBytes(0x28, 0x2e, 0x48), 60);
  layerui::MakeLabel("Title", o, {0, 460, 0}, 560, 40, 28, 62)->SetText(Localization::Get("OLD_RANKING_TITLE"));
  c->i_objMy = GameObject::Create("My", o);
  c->i_objMy->transform().SetLocalPosition({0, 360, 0});
  c->m_hero.Build(*c->i_objMy, {-240, 0, 0}, 62);
  c->i_spriteRibbon = layerui::MakeSprite("Ribbon", c->i_objMy, {-240, 0, 0}, 64, 64, "", Color::White(), 62);
  c->i_labelName = layerui::MakeLabel("Name", c->i_objMy, {0, 25, 0}, 300, 30, 20, 62);
  c->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelScore = layerui::MakeLabel("Score", c->i_objMy, {0, -20, 0}, 300, 30, 20, 62,
                                       Color::FromBytes(0xf0, 0xd0, 0x80));
  c->i_spriteBadge = layerui::MakeSprite("Badge", c->i_objMy, {220, 10, 0}, 60, 60, "rank_tessar_04", Color::White(),
                                         62);
  c->i_labelRank = layerui::MakeLabel("Rank", &c->i_spriteBadge->gameObject(), {0, 0, 0}, 100, 30, 20, 63);
  c->i_labelPercent = layerui::MakeLabel("Percent", c->i_objMy, {220, -40, 0}, 140, 26, 18, 62);
  // Sits at the same height as the own entry (y 360), so the fill methods show one and hide the
  // other.
  c->i_objNoGuild = &layerui::MakeLabel("NoGuild", o, {0, 360, 0}, 500, 40, 22, 62)->gameObject();
  c->i_objNoGuild->GetComponent<engine::ui::Label>()->SetText(Localization::Get("RANK_NO_GUILD"));
  // The start offset puts the first cell's top edge level with the top of the view: half of 560 is
  // 280, less half a cell height for the cell's centre.
  c->i_grid = UIReuseableGrid::MakeInScrollView(*o, "OldScroll", "OldGrid",
                                                {{0, -40, 0},
                                                 RankOldContent::kWidth,
                                                 kRankOldListHeight,
                                                 63,
                                                 {0, kRankOldListHeight / 2 - RankOldContent::kHeight / 2, 0},
                                                 1,
                                                 RankOldContent::kWidth,
                                                 RankOldContent::kHeight});
  layerui::MakeButton(
      "CloseButton", o, {0, -420, 0}, 220, 60, Localization::Get("BUTTON_CLOSE"), [c] { c->Hide(); }, nullptr, 64);
  o->SetActive(false);
  return c;
}

// A rank of 0 means unranked and shows a text instead of a number, while rank 3 shows "3". The
// percent label is hidden when Percentage gives no value, and it is switched on or off on every
// call because the same label serves both kinds of list.
void RankOld::SetOwnRank(std::int64_t score, int rank, int count, int threshold) {
  i_labelScore->SetText(Format("{0:N0}", score));
  const auto percent = RankRowRules::Percentage(score, rank, count, threshold);
  i_labelPercent->gameObject().SetActive(percent.has_value());
  if (percent) i_labelPercent->SetText(Format("{0}{1}%", Localization::Get("RANK_POSITION"), *percent));
  i_labelRank->SetText(rank == 0 ? Localization::Get("OLD_RANKING_NO_SCORE") : std::to_string(rank));
  i_spriteBadge->SetSpriteName(RankRowRules::Badge(rank));
}

void RankOld::SetInfoWorld(const net::ranking::ListAnswer& a) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  i_objMy->SetActive(true);
  i_objNoGuild->SetActive(false);
  i_spriteRibbon->gameObject().SetActive(false);
  // Both row lists are emptied, so a callback left from the other kind of list finds its index out
  // of range and gets null.
  m_worldRows.clear();
  m_guildRows.clear();
  for (const auto& r : a.rows) {
    UserRankInfo info;
    info.nRank = r.nRank;
    info.nUserId = r.nId;
    info.nScore = static_cast<int>(r.nScore);
    info.strUserName = r.strName;
    info.nUserLv = r.nLevel;
    info.strUserHeroData = r.strHeroData;
    m_worldRows.push_back(std::move(info));
  }
  i_labelName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), u.nLevel, u.strName));
  SetOwnRank(a.own.nScore, a.own.nRank, a.nTotalCount, 50);
  const MyHeroInfo* mine = u.heroList.Find(u.nRepresentativeHeroId);
  // If the representative hero is not in the player's hero list, the block is still given a
  // default RankHero, so it does not keep the hero of an earlier fill.
  RankHero hero;
  if (mine) {
    hero.nHeroId = mine->nHeroId, hero.nExp = mine->nExp, hero.nFusion = mine->nFusionCount;
    hero.nSkin = mine->nSkinCount, hero.nSkinId = mine->nType, hero.nPotential = mine->nSubStat1;
    hero.row = RankHeroText::Design(mine->nHeroId);
  }
  m_hero.Show(hero);
  // The grid data is only the positions 0 to size - 1; an empty answer gives an empty list.
  std::vector<engine::Value> indices;
  for (std::size_t i = 0; i < m_worldRows.size(); ++i) indices.emplace_back(static_cast<int>(i));
  // The callbacks hold a Ref, not this, because cells may ask for a row later; they test the Ref
  // before use.
  engine::Ref<RankOld> me(this);
  i_grid->SetDataList(
      [me](GameObject& parent) {
        RankOldContent* cell = RankOldContent::Make(parent);
        // The pointer leads into the vector and is valid only until the next fill clears it, so a
        // cell should ask again by index rather than keep it.
        cell->worldRows = [me](int i) -> const UserRankInfo* {
          RankOld* v = me.Get();
          return v && i >= 0 && i < static_cast<int>(v->m_worldRows.size())
                     ? &v->m_worldRows[static_cast<std::size_t>(i)]
                     : nullptr;
        };
        return &cell->gameObject();
      },
      indices, "SetInfoWorld", true);
  m_isChange = true;
}

// Guild counterpart of the world fill: the ribbon takes the hero's place in the own entry, and the
// percentage threshold is 10 instead of 50.
void RankOld::SetInfoGuild(const net::ranking::ListAnswer& a) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  i_objMy->SetActive(true);
  i_objNoGuild->SetActive(false);
  i_spriteRibbon->gameObject().SetActive(true);
  m_hero.Hide();
  m_worldRows.clear();
  m_guildRows.clear();
  for (const auto& r : a.rows) {
    GuildRankInfo info;
    info.nRank = r.nRank;
    info.nGuildId = r.nId;
    info.nScore = r.nScore;
    info.strGuildName = r.strName;
    info.nSymbol = r.nSymbol;
    m_guildRows.push_back(std::move(info));
  }
  // Membership is judged by the local user data, not by the answer. Without a guild the own labels
  // keep their old contents, which is harmless to the display as their parent is hidden; the
  // ranking rows are listed either way.
  if (u.nGuildId != 0) {
    i_labelName->SetText(a.own.strName);
    i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", a.own.nSymbol));
    SetOwnRank(a.own.nScore, a.own.nRank, a.nTotalCount, 10);
  } else {
    i_objNoGuild->SetActive(true);
    i_objMy->SetActive(false);
  }
  std::vector<engine::Value> indices;
  for (std::size_t i = 0; i < m_guildRows.size(); ++i) indices.emplace_back(static_cast<int>(i));
  engine::Ref<RankOld> me(this);
  i_grid->SetDataList(
      [me](GameObject& parent) {
        RankOldContent* cell = RankOldContent::Make(parent);
        cell->guildRows = [me](int i) -> const GuildRankInfo* {
          RankOld* v = me.Get();
          return v && i >= 0 && i < static_cast<int>(v->m_guildRows.size())
                     ? &v->m_guildRows[static_cast<std::size_t>(i)]
                     : nullptr;
        };
        return &cell->gameObject();
      },
      indices, "SetInfoGuild", true);
  m_isChange = true;
}

void RankOld::OnActive() {
  if (auto* s = i_grid->gameObject().GetComponentInParent<engine::ui::ScrollView>()) s->ResetPosition();
}

// Only deactivates the popup; the rows and grid data stay until the next fill.
void RankOld::Hide() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}

bool RankOld::IsOpen() const { return gameObject().activeSelf(); }

// The flag is cleared first, so one fill causes one reset and the player's own scrolling is left
// alone in later frames.
void RankOld::LateUpdate() {
  if (!m_isChange) return;
  m_isChange = false;
  if (auto* s = i_grid->gameObject().GetComponentInParent<engine::ui::ScrollView>()) s->ResetPosition();
}

}  // namespace modes
