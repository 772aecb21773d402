/*
 * Shows the outcome of a finished war: its title, both guilds side by side, the rewards, and
 * buttons for the log, the member's detail and closing. Awake builds the widgets once; SetInfo
 * fills them from an answer and can be called again for another war, so it resets what the last
 * one left. Index 0, 1 and 2 stand for victory, draw and loss in both. The log and close buttons
 * only message the panel, which is held as a Ref and may be absent.
 */
#include "guild/war/GuildWarResult.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarResultDetailPopup.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
const Color kGuildWarResultText = Color::FromBytes(0xe8, 0xec, 0xf4);

// A colour made only of digits is taken as a number, anything else as text: "12" is parsed to 12,
// "ff8800" is passed on as it stands. The test for empty is needed because all_of is true for an
// empty range, which would send an empty text to ParseInt.
std::string ColoredName(const std::string& name, const std::string& color) {
  if (!color.empty() && std::all_of(color.begin(), color.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return CUtils::GetColoredName(name, CUtils::ParseInt(color));
  return CUtils::GetColoredName(name, color);
}
}  // namespace

// Awake's buttons send these names as texts, so a renamed method must change in both places.
void GuildWarResult::Bind(ClassBinder<GuildWarResult>& b) {
  b.Method("OnClickLog", &GuildWarResult::OnClickLog);
  b.Method("OnClickClose", &GuildWarResult::OnClickClose);
  b.Method("OnClickDetail", &GuildWarResult::OnClickDetail);
}

GuildWarResult* GuildWarResult::Make(GameObject& parent, GuildWarInfoPanel& panel) {
  return Make(parent, &panel.gameObject());
}

// The panel may be null, and then the log and close buttons send nothing. It can be set after
// AddComponent because Awake does not use it.
GuildWarResult* GuildWarResult::Make(GameObject& parent, GameObject* panel) {
  GameObject* root = GameObject::Create("GuildWarResult", &parent);
  auto* view = root->AddComponent<GuildWarResult>();
  view->m_GuildWarInfoPanel = Ref<GameObject>(panel);
  return view;
}

void GuildWarResult::Awake() {
  GameObject* root = &gameObject();
  auto send = layerui::MessageSender(*root);
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 660, 780, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 30);
  // The order of these arrays is the outcome index that SetInfo and outcomeShown use, so they must
  // change together.
  const char* outcomes[3] = {"Victory", "Draw", "Loss"};
  const char* outcomeKeys[3] = {"GUILD_WAR_RESULT_WIN_TITLE", "GUILD_WAR_RESULT_DRAW_TITLE",
                                "GUILD_WAR_RESULT_LOSE_TITLE"};
  for (int i = 0; i < 3; ++i) {
    i_objOutcome[i] = GameObject::Create(outcomes[i], root);
    layerui::MakeLabel("OutcomeTitle", i_objOutcome[i], {0, 330, 0}, 500, 50, 34, 31,
                       i == 0   ? Color::FromBytes(0x00, 0xbc, 0xff)
                       : i == 1 ? kGuildWarResultText
                                : Color::FromBytes(0xfe, 0x30, 0x30))
        ->SetText(Localization::Get(outcomeKeys[i]));
  }
  // Side 0 is the own guild on the left, side 1 the enemy on the right. Each conditional at the
  // end of the body picks the member to assign to, so one loop fills both sets of fields.
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -160.0f : 160.0f;
    GameObject* g = GameObject::Create(side == 0 ? "MyGuild" : "EnemyGuild", root);
    g->transform().SetLocalPosition({x, 160, 0});
    engine::ui::Sprite* ribbon = layerui::MakeSprite("Ribbon", g, {0, 50, 0}, 90, 90, "guild_ribbon_0", Color::White(),
                                                     31);
    engine::ui::Label* name = layerui::MakeLabel("Name", g, {0, -20, 0}, 290, 34, 22, 31, kGuildWarResultText);
    engine::ui::Label* desc = layerui::MakeLabel("Desc", g, {0, -70, 0}, 290, 60, 16, 31, kGuildWarResultText);
    desc->SetMaxLineCount(2);
    engine::ui::Label* crown = layerui::MakeLabel("Crown", g, {0, -130, 0}, 200, 50, 36, 31, kGuildWarResultText);
    (side == 0 ? i_spriteRibbon : i_spriteEnemyRibbon) = ribbon;
    (side == 0 ? i_labelName : i_labelEnemyName) = name;
    (side == 0 ? i_labelDesc : i_labelEnemyDesc) = desc;
    (side == 0 ? i_labelCrown : i_labelEnemyCrown) = crown;
  }
  i_labelResult = layerui::MakeLabel("ResultLabel", root, {0, -50, 0}, 600, 60, 20, 31, kGuildWarResultText);
  i_labelResult->SetMaxLineCount(2);
  i_labelRewardTitle = layerui::MakeLabel("RewardTitle", root, {0, -110, 0}, 600, 34, 20, 31, kGuildWarResultText);
  // SetInfo fills i_labelRewards by these positions: guild gems, guild coins, member gems, member
  // coins.
  const char* rewardKeys[4] = {"GUILD_WAR_RESULT_GUILD_GEM", "GUILD_WAR_RESULT_GUILD_COIN", "GUILD_WAR_RESULT_USER_GEM",
                               "GUILD_WAR_RESULT_USER_COIN"};
  // Two columns and two rows: index 3 gives x = 150 and y = -220, with its name at x = 100 and its
  // amount at x = 245.
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 == 0 ? -150.0f : 150.0f;
    const float y = i < 2 ? -160.0f : -220.0f;
    layerui::MakeLabel(("RewardName" + std::to_string(i)).c_str(), root, {x - 50, y, 0}, 180, 34, 17, 31,
                       kGuildWarResultText)
        ->SetText(Localization::Get(rewardKeys[i]));
    i_labelRewards[i] = layerui::MakeLabel(("Reward" + std::to_string(i)).c_str(), root, {x + 95, y, 0}, 100, 34, 20,
                                           31, kGuildWarResultText);
  }
  layerui::MakeButton("LogButton", root, {-210, -320, 0}, 190, 60, Localization::Get("GUILD_WAR_LOG"),
                      send("OnClickLog"), nullptr, 32);
  i_buttonDetail = layerui::MakeButton("DetailButton", root, {0, -320, 0}, 190, 60,
                                       Localization::Get("GUILD_WAR_RESULT_DETAIL_TITLE"), send("OnClickDetail"),
                                       nullptr, 32);
  layerui::MakeButton("ResultCloseButton", root, {210, -320, 0}, 190, 60, Localization::Get("BASIC_CLOSE"),
                      send("OnClickClose"), nullptr, 32);
  // The member's detail of the finished war, over the view; made once, hidden until asked.
  i_detailPopup = GuildWarResultDetailPopup::Make(*root, true);
  i_detailPopup->gameObject().SetActive(false);
}

int GuildWarResult::outcomeShown() const {
  for (int i = 0; i < 3; ++i)
    if (i_objOutcome[i]->activeSelf()) return i;
  return -1;
}

// The colours go by the score, not by the side: the higher one gets 00bcff, the lower one fe0002,
// and a draw has no colour tags. The numbers are padded to three digits, so 12 against 7 gives 012
// in 00bcff and 007 in fe0002.
std::pair<std::string, std::string> GuildWarResult::CrownTexts(int own, int enemy) {
  const std::string a = Format("{0:D3}", own), b = Format("{0:D3}", enemy);
  if (own > enemy) return {"[00bcff]" + a + "[-]", "[fe0002]" + b + "[-]"};
  if (own < enemy) return {"[fe0002]" + a + "[-]", "[00bcff]" + b + "[-]"};
  return {a, b};
}

void GuildWarResult::SetInfo(const net::guildwar::ResultAnswer& result) {
  // The labels and outcome objects used below are made in Awake, so it must have run by here.
  gameObject().SetActive(true);
  // All are switched off first, or the title of an earlier war would stay beside the new one.
  for (GameObject* o : i_objOutcome) o->SetActive(false);
  m_nMyGuildId = result.own.guildId;
  m_nEnemyGuildId = result.enemy.guildId;
  i_labelDesc->SetText(Format(Localization::Get("GUILD_WAR_MATCH_TEAM_INFO"), result.own.rank, result.own.attacks,
                              result.own.members));
  i_labelEnemyDesc->SetText(Format(Localization::Get("GUILD_WAR_MATCH_TEAM_INFO"), result.enemy.rank,
                                   result.enemy.attacks, result.enemy.members));
  i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", result.own.symbol));
  i_spriteEnemyRibbon->SetSpriteName(Format("guild_ribbon_{0}", result.enemy.symbol));
  i_labelName->SetText(ColoredName(result.own.name, result.own.color));
  i_labelEnemyName->SetText(ColoredName(result.enemy.name, result.enemy.color));
  i_labelRewards[0]->SetText(Format("x{0}", result.guildGems));
  i_labelRewards[1]->SetText(Format("x{0}", result.guildCoins));
  i_labelRewards[2]->SetText(Format("x{0}", result.memberGems));
  i_labelRewards[3]->SetText(Format("x{0}", result.memberCoins));
  const int own = result.own.crown, enemy = result.enemy.crown;
  const int outcome = own > enemy ? 0 : own == enemy ? 1 : 2;
  const char* resultKeys[3] = {"GUILD_WAR_RESULT_INFO_WIN", "GUILD_WAR_RESULT_INFO_DRAW", "GUILD_WAR_RESULT_INFO_LOSE"};
  const char* titleKeys[3] = {"GUILD_WAR_RESULT_REWARD_TITLE_WIN", "GUILD_WAR_RESULT_REWARD_TITLE_DRAW",
                              "GUILD_WAR_RESULT_REWARD_TITLE_LOSE"};
  i_labelResult->SetText(Localization::Get(resultKeys[outcome]));
  i_labelRewardTitle->SetText(Localization::Get(titleKeys[outcome]));
  i_objOutcome[outcome]->SetActive(true);
  const auto crowns = CrownTexts(own, enemy);
  i_labelCrown->SetText(crowns.first);
  i_labelEnemyCrown->SetText(crowns.second);
  // Kept for OnClickLog, which asks the panel for the log of this war.
  m_nBattleIndex = result.battleIndex;
  // From here on the object bears the own guild's id as its name, so a search for "GuildWarResult"
  // no longer finds it.
  gameObject().SetName(std::to_string(m_nMyGuildId));
  // The detail button is there only when the answer brought the member's own part of the war.
  m_detail = result.detail;
  i_buttonDetail->gameObject().SetActive(m_detail.has_value());
  // A detail left open from an earlier war would go on showing that war's figures.
  i_detailPopup->gameObject().SetActive(false);
}

// Returns true when it closed the detail, so the caller can tell that the result view itself is
// still open.
bool GuildWarResult::CloseInnerPopup() {
  if (!i_detailPopup->gameObject().activeSelf()) return false;
  i_detailPopup->OnClickClose();
  return true;
}

void GuildWarResult::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_detail) i_detailPopup->Show(*m_detail);
}

void GuildWarResult::OnClickLog() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (GameObject* p = m_GuildWarInfoPanel.Get()) p->SendMessage("OnClickLog", Value(m_nBattleIndex));
}

void GuildWarResult::OnClickClose() {
  // The view does not hide itself; closing is left to the panel.
  if (GameObject* p = m_GuildWarInfoPanel.Get()) p->SendMessage("OnClickResultClose");
}

}  // namespace guild
