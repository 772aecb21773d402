/*
 * Builds one list row from sprites, labels and a hero thumbnail, then fills it from a member's war
 * log record. Make must run before SetInfo, because it creates the widgets that SetInfo and the
 * text getters use without a null check. SetInfo may be called again on the same row, since each
 * call rewrites the labels, the thumbnail and the colour of each mark.
 */
#include "guild/war/GuildWarContributionDetail.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
// Shared by SetInfo, which paints a used mark, and markDark, which recognises one by comparing
// with this exact colour.
const Color kUsed = Color::FromBytes(66, 66, 66);
}

GuildWarContributionDetail* GuildWarContributionDetail::Make(GameObject& parent, const std::string& name) {
  GameObject* root = GameObject::Create(name, &parent);
  auto* row = root->AddComponent<GuildWarContributionDetail>();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("RowBG", root, {0, 0, 0}, kWidth, kHeight - 8, "result_detail_row",
                      Color::FromBytes(0x30, 0x36, 0x52), 60);
  heroes::HeroThumbScript::Parts parts;
  parts.rent = false;
  parts.ace = false;
  parts.tap = false;
  row->i_hero = heroes::HeroThumbScript::MakeCell<heroes::HeroThumbScript>(*root, "Hero", parts);
  row->i_hero->gameObject().transform().SetLocalPosition({-235, 0, 0});
  row->i_labelName = layerui::MakeLabel("Name", root, {-20, 35, 0}, 300, 30, 20, 64, text);
  row->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  row->i_labelRank = layerui::MakeLabel("Role", root, {210, 35, 0}, 140, 30, 18, 64,
                                        Color::FromBytes(0xff, 0xd8, 0x6b));
  row->i_labelRank->SetOverflow(engine::ui::Overflow::ShrinkContent);
  row->i_labelRecord = layerui::MakeLabel("Record", root, {60, -5, 0}, 440, 30, 16, 64, text);
  row->i_labelRecord->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The marks stand 34 units apart from x = -60, so the five sit at -60, -26, 8, 42 and 76.
  for (int i = 0; i < kMarks; ++i)
    row->i_spriteMarks[static_cast<std::size_t>(i)] = layerui::MakeSprite(
        "AttackMark", root, {-60.0f + 34.0f * static_cast<float>(i), -42, 0}, 26, 26, "guildwar_crown_a",
        Color::White(), 64);
  return row;
}

void GuildWarContributionDetail::SetInfo(const GuildWarMemberLogInfo& info) {
  // The larger of the two counts is shown: with 2 temporary and 3 recorded attacks, the text says
  // 3 and three marks turn dark.
  const int attacks = std::max(info.nTempAttackCount, info.nAttackCount);
  i_labelName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), info.nLevel, info.strName));
  i_labelRank->SetText(Localization::Get(Format("GUILD_MEMBER_RANK_{0}", info.nRank)));
  // The fourth value, the number of defences, is the sum of those won and lost.
  i_labelRecord->SetText(Format(Localization::Get("GUILD_WAR_LOG_MEMBER"), attacks, info.nAttackWin, info.nAttackLose,
                                info.nDefenseWin + info.nDefenseLose, info.nDefenseWin, info.nDefenseLose,
                                info.nAttackCrown));
  i_hero->SetHeroThumb(info.heroInfo);
  // Unused marks are painted white again, so nothing remains from an earlier member. A count above
  // kMarks darkens all the marks and goes no further.
  for (int i = 0; i < kMarks; ++i)
    i_spriteMarks[static_cast<std::size_t>(i)]->SetColor(i < attacks ? kUsed : Color::White());
}

std::string GuildWarContributionDetail::nameText() const { return i_labelName->text(); }
std::string GuildWarContributionDetail::rankText() const { return i_labelRank->text(); }
std::string GuildWarContributionDetail::recordText() const { return i_labelRecord->text(); }
// An index outside the marks answers false instead of reading past the array.
bool GuildWarContributionDetail::markDark(int i) const {
  return i >= 0 && i < kMarks && i_spriteMarks[static_cast<std::size_t>(i)]->color() == kUsed;
}

}  // namespace guild
