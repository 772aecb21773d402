/*
 * Draws one recycled row of the guild and raid lists and opens the guild menu from it. An index
 * from the grid goes through the rows callback to SetRankGuild, which keeps the record that
 * OnClick later reads. SetChangeRank is static and touches just the widgets passed in, so the
 * panel's own block draws its mark by the same rules.
 */
#include "modes/ranking/RankGuildButton.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"

using engine::Color;
using engine::ui::Format;
using engine::ui::Localization;

namespace {
const Color kGreen{0.2f, 0.9f, 0.3f, 1};
const Color kRed{1, 0.25f, 0.25f, 1};
}  // namespace

void RankGuildButton::Bind(engine::ClassBinder<RankGuildButton>& b) {
  b.Method("SetRankGuildInfo", &RankGuildButton::SetRankGuildInfo);
  b.Method("SetBlank", &RankGuildButton::SetBlank);
  b.Method("OnClick", &RankGuildButton::OnClick);
}

RankGuildButton* RankGuildButton::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("RankGuildButton", &parent);
  auto* c = o->AddComponent<RankGuildButton>();
  // The parts come first: body_, the parent of the sprites below, and level_ are used right after.
  c->BuildParts(false);
  c->ribbon_ = layerui::MakeSprite("Ribbon", c->body_, {-200, 0, 0}, 64, 64, "", Color::White(), 42);
  c->world_ = layerui::MakeSprite("World", c->body_, {-150, 30, 0}, 30, 30, "", Color::White(), 42);
  c->arrow_ = layerui::MakeSprite("Arrow", c->body_, {160, -22, 0}, 22, 22, "arrow_rank", Color::White(), 43);
  c->diff_ = layerui::MakeLabel("Diff", c->body_, {200, -22, 0}, 70, 26, 18, 43);
  c->change_ = layerui::MakeLabel("Change", c->body_, {180, -22, 0}, 40, 26, 18, 43);
  // SetRankGuild writes no level, so the label is switched off once here.
  c->level_->gameObject().SetActive(false);
  return c;
}

void RankGuildButton::SetRankGuildInfo(const engine::Value& index) {
  const Row* row = rows ? rows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (row) SetRankGuild(row->info, row->text);
  else SetBlank();
}

void RankGuildButton::SetRankGuild(const GuildRankInfo& info, const std::string& recordText) {
  m_guildRankInfo = info;
  ShowCommon(info.nRank, false);
  name_->SetText(info.strGuildName);
  score_->SetText(Format("{0:N0}", info.nScore));
  ribbon_->SetSpriteName(Format("guild_ribbon_{0}", info.nSymbol));
  world_->SetSpriteName(CUtils::GetServerIcon(info.nServerId));
  SetChangeRank(RankRowRules::Change(info.nOldRank, info.nRank, false), change_, diff_, arrow_);
  stat_->SetText(recordText);
}

void RankGuildButton::SetChangeRank(const RankRowRules::ChangeMark& m, engine::ui::Label* change,
                                    engine::ui::Label* diff, engine::ui::Sprite* arrow) {
  using Arrow = RankRowRules::ChangeMark::Arrow;
  // Each of the three widgets is switched on or off on every call, because a recycled row may
  // still show the mark of the guild it held before.
  change->gameObject().SetActive(m.changeShown);
  if (m.changeShown) change->SetText("-");
  diff->gameObject().SetActive(m.arrow != Arrow::NONE);
  arrow->gameObject().SetActive(m.arrow != Arrow::NONE);
  // With no arrow, the arrow and the difference label are hidden by now, so their colour, angle
  // and text need no update.
  if (m.arrow == Arrow::NONE) return;
  const bool up = m.arrow == Arrow::GREEN_UP;
  arrow->SetColor(up ? kGreen : kRed);
  // One sprite serves both directions, turned a quarter left for up and a quarter right for down.
  arrow->gameObject().transform().SetLocalEulerAngles({0, 0, up ? 90.0f : -90.0f});
  diff->SetColor(up ? kGreen : kRed);
  // A new entry shows the localized word in place of a number.
  diff->SetText(m.isNew ? Localization::Get("BASIC_NEW") : std::to_string(m.difference));
}

void RankGuildButton::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CLobbyUIManager* m = CLobbyUIManager::Find();
  if (!m) return;
  const UserInfo& u = CUserData::Instance().userInfoData;
  const GuildRankInfo& g = m_guildRankInfo;
  engine::log::Trace("ranking", "guild row " + std::to_string(g.nGuildId) + " of world " + std::to_string(g.nServerId) +
                                    " opens the guild menu");
  // The world is compared before the guild id. If the player's guild is 12 on world 1, a row with
  // guild 12 of world 2 must take this branch and not open the player's own guild. The other
  // world's call needs both numbers, so they travel as a JSON array, guild first.
  if (g.nServerId != u.nWorldId)
    m->ShowPanel(LobbyMenu::GUILD, "GetOtherServerGuildData",
                 engine::Value::FromJson(nlohmann::json::array({g.nGuildId, g.nServerId})));
  else if (g.nGuildId == u.nGuildId) m->ShowPanel(LobbyMenu::GUILD, "GetMyGuild", engine::Value(g.nGuildId));
  else m->ShowPanel(LobbyMenu::GUILD, "GetGuildData", engine::Value(g.nGuildId));
}
