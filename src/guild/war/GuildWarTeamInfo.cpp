/*
 * Builds one team card and fills it for an attack team or a defence floor of either guild. Make
 * creates the widgets once, and SetInfo then rewrites them for each team shown. SetInfo sums the
 * team's cost and power, clears the closed state and ends with the cost check. SetClosed and
 * CheckTeamCost share the dim and the alert strips, and m_bClosed decides between them: a fallen
 * floor's banner takes precedence over the cost warning.
 */
#include "guild/war/GuildWarTeamInfo.h"

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "engine/ui/Widget.h"
#include "gameui/widgets/TeamCostAlert.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

// Fills every widget pointer of the card. The other methods use those pointers without a null
// check, so a card has to come from here and not from a bare AddComponent.
GuildWarTeamInfo* GuildWarTeamInfo::Make(GameObject& parent, const char* name, Vec3 pos) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(pos);
  auto* card = root->AddComponent<GuildWarTeamInfo>();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  card->i_textureBG = layerui::MakeSprite("TeamBG", root, {0, 0, 0}, kWidth, kHeight, "guildwar_teambg_a",
                                          Color::FromBytes(0x24, 0x34, 0x52), 14);
  // An area under the whole card takes the touch that starts a drag of the cards' window (it
  // draws nothing, and the slots above it keep their taps).
  GameObject* area = GameObject::Create("DragArea", root);
  auto* areaWidget = area->AddComponent<engine::ui::Widget>();
  areaWidget->SetSize(kWidth, kHeight);
  areaWidget->SetDepth(1);
  areaWidget->SetTouchable(true);
  card->i_spriteFloor = layerui::MakeSprite("FloorBG", root, {-299, 68, 0}, 70, 34, "guildwar_teamf_a",
                                            Color::FromBytes(0x3a, 0x5a, 0x8c), 15);
  card->i_labelFloorInfo = layerui::MakeLabel("FloorInfo", root, {-299, 68, 0}, 70, 30, 18, 16, text);
  card->i_labelFloorInfo->SetOverflow(engine::ui::Overflow::ShrinkContent);
  card->i_labelLeaderBuff = layerui::MakeLabel("LeaderBuff", root, {-95, 68, 0}, 330, 28, 14, 16, text);
  card->i_labelLeaderBuff->SetOverflow(engine::ui::Overflow::ShrinkContent);
  card->i_labelTeamPower = layerui::MakeLabel("TeamPower", root, {130, 68, 0}, 150, 28, 18, 16,
                                              Color::FromBytes(0xff, 0xd8, 0x60));
  card->i_labelTeamPower->SetOverflow(engine::ui::Overflow::ShrinkContent);
  GameObject* cost = GameObject::Create("Cost", root);
  card->i_objCost = Ref<GameObject>(cost);
  card->i_labelCost = layerui::MakeLabel("CostLabel", cost, {270, 68, 0}, 130, 28, 16, 16, text);
  card->i_labelCost->SetOverflow(engine::ui::Overflow::ShrinkContent);
  GameObject* dim = GameObject::Create("Dim", root);
  card->i_objDim = Ref<GameObject>(dim);
  layerui::MakeSprite("DimShade", dim, {0, 0, 0}, kWidth, kHeight, "dim", Color{0, 0, 0, 0.55f}, 40);
  dim->SetActive(false);
  // The alert strips run across the card's middle, over the dim.
  card->i_Alert = TeamCostAlert::Make(*root, {0, -15, 0});
  // The strips are narrowed to the card's width, 680 / 720 or about 0.94 in x, while their height
  // stays as it is.
  card->i_Alert->gameObject().transform().SetLocalScale({static_cast<float>(kWidth) / 720.0f, 1, 1});
  card->i_spriteRibbon = layerui::MakeSprite("Ribbon", root, {-322, -68, 0}, 26, 34, "guild_ribbon_1",
                                             Color::FromBytes(0xc8, 0x40, 0x40), 16);
  card->i_spriteRibbon->gameObject().SetActive(false);
  return card;
}

// Can be called again on the same card: the leader buff, cost, ribbon and closed state are all
// reset, so nothing of these remains from the previous team. A caller showing a fallen floor must
// call SetClosed(true) afterwards, because this method reopens the card.
void GuildWarTeamInfo::SetInfo(int nFloor, const std::vector<const HeroInfo*>& heroes, bool bMyGuild, int nTeamCost,
                               int nGuildSymbol) {
  i_labelLeaderBuff->SetText("");
  m_bMyGuild = bMyGuild;
  i_labelFloorInfo->SetText(nFloor == 0 ? Localization::Get("GUILD_WAR_ATTACK_TEAM")
                                        : Format(Localization::Get("BASIC_FLOOR"), nFloor));
  if (nFloor == 0) {
    i_textureBG->SetSpriteName("guildwar_teambg_c");
  } else if (bMyGuild) {
    i_textureBG->SetSpriteName("guildwar_teambg_a");
    i_spriteFloor->SetSpriteName("guildwar_teamf_a");
    i_spriteFloor->gameObject().transform().SetLocalPosition({-299, 68, 0});
    i_labelFloorInfo->gameObject().transform().SetLocalPosition({-299, 68, 0});
  } else {
    i_textureBG->SetSpriteName("guildwar_teambg_b");
    i_spriteFloor->SetSpriteName("guildwar_teamf_b");
    // The other guild's floor mark stands on the far side, mirrored.
    i_spriteFloor->gameObject().transform().SetLocalPosition({305, 68, 0});
    i_labelFloorInfo->gameObject().transform().SetLocalPosition({305, 68, 0});
  }
  // Hides the cost line for the other guild, but the sum and the cost check below still run for
  // its teams.
  i_objCost->SetActive(bMyGuild);
  m_nCost = 0;
  int power = 0;
  for (const HeroInfo* h : heroes) {
    // Empty slots arrive as a null pointer or an id of 0 or less, and add neither cost nor power.
    if (!h || h->nHeroId <= 0) continue;
    m_nCost += h->nCost;
    power += CUtils::GetHeroPower(*h);
  }
  m_nTeamCost = nTeamCost;
  // The buff comes from the first slot alone. With that slot empty the label keeps the blank text
  // set at the top.
  if (!heroes.empty() && heroes[0] && heroes[0]->nHeroId > 0)
    i_labelLeaderBuff->SetText(CUtils::GetHeroLBuffDesc(heroes[0]->leaderSkillInfo.get(),
                                                        heroes[0]->nLeaderSkillLevel));
  i_labelTeamPower->SetText(Format("{0:N0}", power));
  // Being exactly at the limit is allowed: 10 of 10 stays plain, while 12 of 10 gives
  // "[ff0000]12[-]/10" with the sum in red.
  i_labelCost->SetText(Format(m_nCost > m_nTeamCost ? "{0} : [ff0000]{1}[-]/{2}" : "{0} : {1}/{2}",
                              Localization::Get("COST"), m_nCost, m_nTeamCost));
  // Others' floors come without a guild symbol: no ribbon.
  i_spriteRibbon->gameObject().SetActive(nGuildSymbol > 0);
  if (nGuildSymbol > 0) i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", nGuildSymbol));
  // Reopening comes before the cost check, since CheckTeamCost returns at once while m_bClosed is
  // set.
  SetClosed(false);
  CheckTeamCost();
}

namespace {
// Writes the same text to each strip and skips missing ones, which lets bannerText read just the
// first.
void SetStrips(TeamCostAlert& alert, const std::string& text) {
  for (engine::ui::TweenPosition* t : alert.i_objCostAlertLabel)
    if (t)
      if (auto* l = t->gameObject().GetComponent<engine::ui::Label>()) l->SetText(text);
}
}  // namespace

// Passing false turns the strips and dim off even for a team over its cost; the warning returns
// with the next CheckTeamCost.
void GuildWarTeamInfo::SetClosed(bool closed) {
  m_bClosed = closed;
  i_Alert->SetAlert(closed);
  i_objDim->SetActive(closed);
  if (closed) SetStrips(*i_Alert, Localization::Get("GUILD_WAR_ALL_KILL"));
}

void GuildWarTeamInfo::CheckTeamCost() {
  // Without this return a fallen floor would have its banner replaced by the cost text, or its dim
  // removed when the team is within cost.
  if (m_bClosed) return;
  const bool within = i_Alert->CheckTeamCost(m_nCost, m_nTeamCost);
  i_objDim->SetActive(!within);
  if (!within) SetStrips(*i_Alert, Localization::Get("TEAM_COST_OVER"));
}

std::string GuildWarTeamInfo::floorText() const { return i_labelFloorInfo->text(); }
std::string GuildWarTeamInfo::costText() const { return i_labelCost->text(); }
std::string GuildWarTeamInfo::bannerText() const {
  const engine::ui::TweenPosition* t = i_Alert->i_objCostAlertLabel[0];
  const auto* l = t ? t->gameObject().GetComponent<engine::ui::Label>() : nullptr;
  return l ? l->text() : std::string();
}
bool GuildWarTeamInfo::alertRunning() const { return i_Alert->running(); }
std::string GuildWarTeamInfo::ribbon() const {
  // A hidden ribbon still holds the sprite name of an earlier guild, so the active flag is tested
  // first.
  return i_spriteRibbon->gameObject().activeSelf() ? i_spriteRibbon->spriteName() : std::string();
}
bool GuildWarTeamInfo::dimShown() const { return i_objDim->activeSelf(); }
std::string GuildWarTeamInfo::background() const { return i_textureBG->spriteName(); }
Vec3 GuildWarTeamInfo::floorSpritePosition() const { return i_spriteFloor->gameObject().transform().localPosition(); }

}  // namespace guild
