/*
 * Shows the members of a guild quest as a ranked, scrolling list inside the common popup. Open
 * requests the page and hands it the members; SetList copies and ranks them, then gives the grid
 * plain indices instead of the records. The grid creates row components, and each row turns its
 * index back into a member through a lookup into the page's list. Rows and buttons hold the page
 * through an engine::Ref and test it before use, so a callback that finds the page gone does
 * nothing.
 */
#include "guild/members/GuildQuestJoinMemberPopup.h"

#include <algorithm>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "guild/members/HonorRules.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
constexpr int kGuildQuestJoinMemberPopupStars = 6;
// This is the height of the visible list and also places the first row, so both follow when it
// changes.
constexpr float kListHeight = 720;
constexpr int kBarWidth = 220;
}  // namespace

// --- A row ---

void GuildQuestJoinMemberInfo::Bind(engine::ClassBinder<GuildQuestJoinMemberInfo>& b) {
  b.Method("SetMembersInfo", static_cast<void (GuildQuestJoinMemberInfo::*)(const engine::Value&)>(
                                 &GuildQuestJoinMemberInfo::SetMembersInfo));
  b.Method("SetBlank", &GuildQuestJoinMemberInfo::SetBlank);
}

GuildQuestJoinMemberInfo* GuildQuestJoinMemberInfo::Make(GameObject& parent, Rows rows) {
  GameObject* o = GameObject::Create("GuildQuestJoinMemberInfo", &parent);
  auto* c = o->AddComponent<GuildQuestJoinMemberInfo>();
  c->m_rows = std::move(rows);
  // The row is drawn 8 units shorter than its grid cell, which leaves a gap between neighbouring
  // rows.
  c->i_objBody = &layerui::MakeSprite("Body", o, {0, 0, 0}, kWidth, kHeight - 8, "guild_quest_member_row",
                                      Color::FromBytes(0x34, 0x3c, 0x56), 20)
                      ->gameObject();
  GameObject* body = c->i_objBody;
  c->i_labelPlace = layerui::MakeLabel("Place", body, {-250, 0, 0}, 90, 36, 22, 22);
  c->i_labelPlace->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_objHero = GameObject::Create("Hero", body);
  c->i_objHero->transform().SetLocalPosition({-150, 6, 0});
  c->i_objHero->transform().SetLocalScale({0.8f, 0.8f, 1});
  c->i_spriteHero = layerui::MakeSprite("HeroIcon", c->i_objHero, {-5, 0, 0}, 100, 100, "00_hero_icon", Color::White(),
                                        22);
  c->i_spriteUnitType = layerui::MakeSprite("UnitType", c->i_objHero, {-38, 38, 0}, 28, 28, "", Color::White(), 23);
  c->i_spriteProperty = layerui::MakeSprite("Property", c->i_objHero, {30, 38, 0}, 28, 28, "", Color::White(), 23);
  c->i_spritePotential = layerui::MakeSprite("Potential", c->i_objHero, {30, 8, 0}, 26, 26, "", Color::White(), 23);
  // Six star sprites are spaced 14 apart, from x -40 to x 30; SetStar later decides what they
  // show.
  for (int i = 0; i < kGuildQuestJoinMemberPopupStars; ++i)
    c->i_spriteStars.push_back(layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), c->i_objHero,
                                                   {-40.0f + 14.0f * static_cast<float>(i), -40, 0}, 16, 16, "",
                                                   Color::White(), 23));
  c->i_labelHeroLevel = layerui::MakeLabel("HeroLevel", body, {-150, -46, 0}, 100, 20, 16, 23);
  // The texts share height, depth and shrinking overflow, so a long name is made smaller instead
  // of running into its neighbour.
  auto text = [&](const char* n, engine::Vec3 pos, int w, int size, engine::ui::TextAlign a) {
    engine::ui::Label* l = layerui::MakeLabel(n, body, pos, w, 30, size, 22);
    l->SetAlignment(a);
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
    return l;
  };
  c->i_labelName = text("Name", {60, 26, 0}, 300, 22, engine::ui::TextAlign::Left);
  c->i_labelRank = text("Rank", {230, 26, 0}, 110, 20, engine::ui::TextAlign::Right);
  layerui::MakeSprite("BarBack", body, {30, -20, 0}, kBarWidth, 20, "guild_quest_bar_bg",
                      Color::FromBytes(0x18, 0x1c, 0x28), 21);
  c->i_spriteBar = layerui::MakeSprite("Bar", body, {30, -20, 0}, kBarWidth, 20, "guild_quest_bar",
                                       Color::FromBytes(0x4c, 0xb0, 0x60), 22);
  // A filled sprite shows only the part given by its fill amount, so progress needs no resizing;
  // the background sprite lies one depth below at the same place and size.
  c->i_spriteBar->SetType(engine::ui::SpriteType::Filled);
  c->i_spriteBar->SetFillDirection(engine::ui::FillDirection::Horizontal);
  c->i_labelPoint = text("Point", {220, -20, 0}, 130, 18, engine::ui::TextAlign::Right);
  return c;
}

void GuildQuestJoinMemberInfo::SetMembersInfo(const engine::Value& index) {
  // The lookup answers null for an index outside the list, and the row then goes blank.
  const GuildMemberInfo* m = m_rows ? m_rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (m) SetMembersInfo(*m);
  else SetBlank();
}

void GuildQuestJoinMemberInfo::SetMembersInfo(const GuildMemberInfo& m) {
  i_objBody->SetActive(true);
  SetHeroInfo(m);
  // The place comes from nQuestRank and not from the row's index, so members with equal points can
  // show the same number. The ranking in SetList has to run before rows are drawn.
  i_labelPlace->SetText(Format("{0}.{1}", Localization::Get("BASIC_NO"), m.nQuestRank));
  const bool own = m.nUserId == CUserData::Instance().userInfoData.nUserId;
  // For the player's own row the colour tags wrap the whole line in yellow, and the closing tag
  // ends the colour.
  i_labelName->SetText(Format(own ? "[FFFF00]{0}.{1} {2}[-]" : "{0}.{1} {2}", Localization::Get("BASIC_LV"), m.nLevel,
                              m.strName));
  i_labelRank->SetText(Localization::Get(Format("GUILD_MEMBER_RANK_{0}", std::min(m.nRank, 3))));
  // A quest with no goal reads full once the member has points.
  m_fBar = m.nQuestGoal > 0 ? static_cast<float>(m.nPoint) / static_cast<float>(m.nQuestGoal)
                            : (m.nPoint > 0 ? 1.0f : 0.0f);
  // 150 points of a goal of 200 give 0.75. The share is not capped here: 300 of 200 passes 1.5 to
  // the sprite, and barValue returns the same number.
  i_spriteBar->SetFillAmount(m_fBar);
  i_labelPoint->SetText(Format("{0}/{1}", m.nPoint, m.nQuestGoal));
}

float GuildQuestJoinMemberInfo::barValue() const { return m_fBar; }

void GuildQuestJoinMemberInfo::SetHeroInfo(const GuildMemberInfo& m) {
  CGameManager& game = CGameManager::Instance();
  const auto* row = m.nHeroId ? game.GameData().dicHeroDesc.Find(m.nHeroId) : nullptr;
  // Both the search result and the entry it points to can be empty. The level label sits outside
  // the hero object, so hiding the hero does not clear it and its text is emptied separately.
  if (!row || !*row) {
    i_objHero->SetActive(false);
    i_labelHeroLevel->SetText("");
    return;
  }
  i_objHero->SetActive(true);
  // The hero's level is worked out from its experience; m.nLevel is the member's own level and
  // appears in the name line.
  const int level = CUtils::GetHeroLevelByExp(m.nHeroId, m.nHeroExp);
  // The member record holds only a few hero values, so a full hero record is generated to obtain
  // the design, unit type and property used below. The arguments are positional, so their order
  // matters.
  const HeroInfo h = game.GenerateHeroInfoData(m.nHeroId, level, m.nFusionCount, m.nSkinCount, 1, 1, 1, true, 0, 0, 0,
                                               0, m.nSubStat1, "", 0);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, h.nDesignId, 1);
  i_spriteHero->gameObject().transform().SetLocalPosition({-5, 0, 0});
  i_spriteHero->SetSize(100, 100);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(h.nUnitType));
  const std::string pot = CUtils::GetPotential(m.nSubStat1);
  i_spritePotential->SetSpriteName(pot);
  // A hero without a potential mark yields an empty name, and the sprite is hidden until a later
  // fill needs it.
  i_spritePotential->gameObject().SetActive(!pot.empty());
  i_spriteProperty->SetSpriteName(CUtils::GetPropertyGuideName(h.nProperty));
  // These rows have no skin count label, hence the null.
  CUtils::SetStar(h, i_spriteStars, nullptr);
  i_labelHeroLevel->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), level));
}

void GuildQuestJoinMemberInfo::SetBlank() { i_objBody->SetActive(false); }

// --- The popup ---

void GuildQuestJoinMemberPopup::Bind(engine::ClassBinder<GuildQuestJoinMemberPopup>& b) {
  b.Method("OnClickClose", &GuildQuestJoinMemberPopup::OnClickClose);
}

void GuildQuestJoinMemberPopup::RegisterPopupMenu() {
  // Open requests the page by this same menu id, so registration and request must keep using the
  // same one.
  PopupUI::RegisterMenu(PopupUI::PopupMenu::GUILD_QUEST_JOIN_MEMBER,
                        PopupUI::PageBuilder<GuildQuestJoinMemberPopup>(PopupUI::PopupMenu::GUILD_QUEST_JOIN_MEMBER));
}

bool GuildQuestJoinMemberPopup::Open(const std::vector<GuildMemberInfo>& members) {
  auto* page = PopupUI::Instance().RequestPanel<GuildQuestJoinMemberPopup>(PopupUI::PopupMenu::GUILD_QUEST_JOIN_MEMBER,
                                                                           {});
  if (!page) return false;
  // SetList uses the grid without a null test, so Awake must have built it by the time the page is
  // returned.
  page->SetList(members);
  return true;
}

void GuildQuestJoinMemberPopup::Awake() {
  GameObject* self = &gameObject();
  GameObject* frame = &layerui::MakeSprite("Frame", self, {0, 0, 0}, 660, 960, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                           ->gameObject();
  layerui::MakeLabel("Title", frame, {0, 430, 0}, 520, 50, 30, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("GUILD_QUEST_JOIN_MEMBER_TITLE"));
  // The first row's centre lies at 720 / 2 - 120 / 2 = 300, which puts its upper edge level with
  // the top of the list at 360. Rows follow in a single column, one row height apart.
  i_grid = UIReuseableGrid::MakeInScrollView(*frame, "MemberScroll", "MemberGrid",
                                             {{0, 20, 0},
                                              static_cast<float>(GuildQuestJoinMemberInfo::kWidth),
                                              kListHeight,
                                              16,
                                              {0, kListHeight / 2 - GuildQuestJoinMemberInfo::kHeight / 2.0f, 0},
                                              1,
                                              static_cast<float>(GuildQuestJoinMemberInfo::kWidth),
                                              static_cast<float>(GuildQuestJoinMemberInfo::kHeight)});
  // The button's callback holds a reference that can be tested instead of a bare this, so a tap
  // finding no page is ignored.
  engine::Ref<GuildQuestJoinMemberPopup> me(this);
  layerui::MakeButton("CloseButton", frame, {0, -410, 0}, 220, 64, Localization::Get("BUTTON_CLOSE"), [me] {
    if (GuildQuestJoinMemberPopup* p = me.Get()) p->OnClickClose();
  });
}

void GuildQuestJoinMemberPopup::Update() {
  if (PopupUI::PageBackKeyPressed()) OnClickClose();
}

void GuildQuestJoinMemberPopup::SetList(const std::vector<GuildMemberInfo>& members) {
  // The grid lets go of its old entries before m_rows changes, because those entries are indices
  // into that list.
  i_grid->ClearDataList();
  m_rows = members;
  // Ranking works on the page's own copy, so the caller's list keeps its order. It must come
  // before the indices are used, since they stand for positions in the ranked list.
  honor::RankQuestMembers(m_rows);
  std::vector<engine::Value> list;
  // The grid's data is just 0, 1, 2 and so on; the records stay in m_rows.
  for (std::size_t i = 0; i < m_rows.size(); ++i) list.emplace_back(static_cast<int>(i));
  engine::Ref<GuildQuestJoinMemberPopup> me(this);
  i_grid->SetDataList(
      [me](GameObject& parent) {
        // The grid calls this factory when it needs a row object, and fills the row through the
        // method name given below, which must match the one registered in Bind.
        return &GuildQuestJoinMemberInfo::Make(parent, [me](int i) -> const GuildMemberInfo* {
                  GuildQuestJoinMemberPopup* p = me.Get();
                  // With three members, indices -1 and 3 both return null, and the row blanks
                  // itself.
                  if (!p || i < 0 || i >= static_cast<int>(p->m_rows.size())) return nullptr;
                  // The pointer is good only until m_rows is next replaced; a row reads it at once
                  // and does not keep it.
                  return &p->m_rows[static_cast<std::size_t>(i)];
                })->gameObject();
      },
      list, "SetMembersInfo", true);
}

void GuildQuestJoinMemberPopup::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

}  // namespace guild
