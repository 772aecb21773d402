/*
 * Lays out and fills the parts of a member row, and decides what a tap on such a row may do.
 * MemberRowParts and the free Open functions carry the shared behaviour, so a row component only
 * looks up its data, keeps a copy of the member and forwards its taps. Build must run before Fill,
 * because Fill writes to the widgets without testing them. The player's own user record supplies
 * the comparisons for own row, world, guild and rank.
 */
#include "guild/members/GuildMemberButton.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildRecords.h"
#include "guild/GuildSubDetailPanel.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
constexpr int kStars = 6;
const UserInfo& User() { return CUserData::Instance().userInfoData; }
}  // namespace

void MemberRowParts::Build(GameObject& parent, int width, bool withSkinCount, int depth, std::function<void()> onHero) {
  root = GameObject::Create("Member", &parent);
  // Positions are relative to the centre of the box, so the left edge is minus half the width. For
  // a width of 620 that is -310, which puts the hero at -254 and the start of the texts at -190.
  const float left = -static_cast<float>(width) / 2.0f;
  hero = GameObject::Create("Hero", root);
  hero->transform().SetLocalPosition({left + 56, 8, 0});
  hero->transform().SetLocalScale({0.8f, 0.8f, 1});
  // The callback is moved into the button, so onHero must not be used after this call.
  engine::ui::Button* heroButton = layerui::MakeButton("HeroButton", hero, {0, 0, 0}, 110, 110, "", std::move(onHero),
                                                       nullptr, depth + 1);
  // Depths rise from button to icon to marks, which keeps the marks in front of the hero picture.
  icon = layerui::MakeSprite("HeroIcon", &heroButton->gameObject(), {-5, 0, 0}, 100, 100, "00_hero_icon",
                             Color::White(), depth + 2);
  unitType = layerui::MakeSprite("UnitType", hero, {-38, 38, 0}, 28, 28, "", Color::White(), depth + 3);
  property = layerui::MakeSprite("Property", hero, {30, 38, 0}, 28, 28, "", Color::White(), depth + 3);
  potential = layerui::MakeSprite("Potential", hero, {30, 8, 0}, 26, 26, "", Color::White(), depth + 3);
  for (int i = 0; i < kStars; ++i)
    stars.push_back(layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), hero,
                                        {-40.0f + 14.0f * static_cast<float>(i), -40, 0}, 16, 16, "", Color::White(),
                                        depth + 3));
  // Without the flag skinCount stays null, and Fill hands that null on to SetStar.
  if (withSkinCount) skinCount = layerui::MakeLabel("SkinCount", hero, {40, -14, 0}, 30, 22, 16, depth + 3);
  desc = layerui::MakeLabel("HeroLevel", root, {left + 56, -42, 0}, 100, 18, 15, depth + 3);
  const float textLeft = left + 120;
  const int textWidth = width - 130;
  auto text = [&](const char* n, engine::Vec3 pos, int w, int size, engine::ui::TextAlign a) {
    engine::ui::Label* l = layerui::MakeLabel(n, root, pos, w, 30, size, depth + 3);
    l->SetAlignment(a);
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
    return l;
  };
  // Label positions are centres, so each offset is half the label's width share. With a width of
  // 620 the text area is 490 wide: the name is 294 wide, centred at -43, and spans -190 to 104,
  // while the rank is 186 wide around 202 and starts at 109, just clear of it.
  const float half = static_cast<float>(textWidth) / 2.0f;
  name = text("Name", {textLeft + half * 0.6f, 22, 0}, static_cast<int>(textWidth * 0.6f), 22,
              engine::ui::TextAlign::Left);
  rank = text("Rank", {textLeft + textWidth * 0.8f, 22, 0}, static_cast<int>(textWidth * 0.38f), 20,
              engine::ui::TextAlign::Right);
  level = text("Level", {textLeft + half * 0.5f, -20, 0}, static_cast<int>(textWidth * 0.5f), 18,
               engine::ui::TextAlign::Left);
  time = text("Time", {textLeft + textWidth * 0.75f, -20, 0}, static_cast<int>(textWidth * 0.48f), 18,
              engine::ui::TextAlign::Right);
}

void MemberRowParts::Fill(const GuildMemberInfo& m) {
  name->SetText(m.strName);
  // Ranks above 3 share the text of rank 3: rank 5 reads GUILD_MEMBER_RANK_3, while 1 and 2 have
  // their own.
  rank->SetText(Localization::Get(Format("GUILD_MEMBER_RANK_{0}", std::min(m.nRank, 3))));
  level->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), m.nLevel));
  // The localized text is itself the format pattern, into which the short time string is inserted.
  time->SetText(m.nUserId == User().nUserId ? std::string()
                                            : Format(Localization::Get("GUILD_MEMBER_CONNECT_TIME"),
                                                     CTimerManager::GetVeryShortTimeString(m.nPlayTime)));
  // The representative hero; a hero the tables do not hold shows no hero.
  CGameManager& game = CGameManager::Instance();
  // A hero id of 0 skips the table search. The result is tested twice below, because the search
  // may find nothing or find an entry that is itself empty.
  const auto* row = m.nHeroId ? game.GameData().dicHeroDesc.Find(m.nHeroId) : nullptr;
  if (!row || !*row) {
    hero->SetActive(false);
    desc->SetText("");
    return;
  }
  // An earlier fill of the same row may have hidden the hero, so it is switched on again
  // explicitly.
  hero->SetActive(true);
  const HeroInfo h = MemberHeroInfo(m);
  CThumbnailManager::Instance().SetHeroThumb(icon, h.nDesignId, h.nType);
  // Place and size are set again after the thumbnail, so each fill ends with the same icon layout.
  icon->gameObject().transform().SetLocalPosition({-5, 0, 0});
  icon->SetSize(100, 100);
  unitType->SetSpriteName(CUtils::GetUnitIconName(h.nUnitType));
  const std::string pot = CUtils::GetPotential(h.nSubStat1);
  potential->SetSpriteName(pot);
  // An empty sprite name means there is no mark to draw, so the object is hidden.
  potential->gameObject().SetActive(!pot.empty());
  CUtils::SetStar(h, stars, skinCount);
  property->SetSpriteName(CUtils::GetPropertyGuideName(h.nProperty));
  desc->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), CUtils::GetHeroLevelText(h.nHeroId, h.nLevel)));
}

void OpenMemberTeam(const GuildMemberInfo& m) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The click sound has already played here; a member without a user id opens no profile.
  if (m.nUserId == 0) return;
  LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile({.userId = m.nUserId,
                                                               .otherWorld = m.nServerId != User().nWorldId,
                                                               .worldId = m.nServerId});
}

bool OutranksMember(const GuildMemberInfo& m) {
  const UserInfo& u = User();
  // A smaller number is the higher rank: a player of rank 2 outranks rank 3, but not another rank
  // 2. The test for guild 0 keeps two users without a guild from counting as members of the same
  // one.
  return m.nUserId != 0 && m.nGuildId == u.nGuildId && u.nGuildId != 0 && u.nGuildRank < m.nRank;
}

void OpenMemberPopup(const GuildMemberInfo& m, GuildSubDetailPanel* panel, engine::Vec3 worldPos) {
  // The check comes before the sound, so a tap that opens nothing is also silent.
  if (!panel || !OutranksMember(m)) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  panel->ShowSubPopup(m, worldPos);
}

// --- The member row ---

void GuildMemberButton::Bind(engine::ClassBinder<GuildMemberButton>& b) {
  b.Method("SetGuildMemberData",
           static_cast<void (GuildMemberButton::*)(const engine::Value&)>(&GuildMemberButton::SetGuildMemberData));
  b.Method("SetBlank", &GuildMemberButton::SetBlank);
}

GuildMemberButton* GuildMemberButton::Make(GameObject& parent, GuildSubDetailPanel* panel, Rows rows) {
  GameObject* o = GameObject::Create("GuildMemberButton", &parent);
  auto* c = o->AddComponent<GuildMemberButton>();
  c->m_guildPanel = panel;
  c->m_rows = std::move(rows);
  engine::ui::Button* body = layerui::MakeButton(
      "Body", o, {0, 0, 0}, kWidth, kHeight - 8, "", [c] { c->OnClickBody(); }, nullptr, 44);
  body->SetDefaultColor(Color::FromBytes(0x3a, 0x44, 0x5e));
  c->i_objBody = &body->gameObject();
  c->m_parts.Build(*c->i_objBody, kWidth, true, 44, [c] { c->OnClickHero(); });
  return c;
}

void GuildMemberButton::SetGuildMemberData(const engine::Value& index) {
  const GuildMemberInfo* m = m_rows ? m_rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  // Passing the stored panel keeps the one given to Make, since the other overload overwrites it.
  if (m) SetGuildMemberData(*m, m_guildPanel);
  else SetBlank();
}

void GuildMemberButton::SetGuildMemberData(const GuildMemberInfo& member, GuildSubDetailPanel* panel) {
  i_objBody->SetActive(true);
  // The row keeps its own copy, so a later tap acts on the member that was drawn even if the
  // source list has changed since.
  m_guildMemberInfo = member;
  m_guildPanel = panel;
  m_parts.Fill(member);
}

// Only the body is hidden and the stored member stays; the next fill switches the body on again.
void GuildMemberButton::SetBlank() { i_objBody->SetActive(false); }

void GuildMemberButton::OnClickHero() { OpenMemberTeam(m_guildMemberInfo); }

void GuildMemberButton::OnClickBody() {
  OpenMemberPopup(m_guildMemberInfo, m_guildPanel, gameObject().transform().position());
}

}  // namespace guild
