/*
 * Builds the war detail popup once in Awake, then only rewrites its texts and sprites. SetInfo
 * reads an answer and hands it to Show, which has SetRewardData reset everything through Init and
 * write the rewards, then adds the battle counts and stars and makes the popup visible. Box
 * rewards are added up in the label texts themselves, so those labels are running state and need
 * the "0" that Init puts there.
 */
#include "guild/war/GuildWarResultDetailPopup.h"

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
const Color kGuildWarResultDetailPopupText = Color::FromBytes(0xe8, 0xec, 0xf4);

// These three keys count together: they share the one "BOX" total and, on a camp row, one icon.
bool IsBox(const std::string& key) { return key == "P21" || key == "P22" || key == "P23"; }

engine::ui::Label* Find(const std::vector<std::pair<std::string, engine::ui::Label*>>& list, const std::string& key) {
  // An unknown key gives null. SetRewardData writes to the result directly, so a key it lets
  // through has to be in the list Awake built.
  for (const auto& [k, l] : list)
    if (k == key) return l;
  return nullptr;
}
}  // namespace

void GuildWarResultDetailPopup::Bind(ClassBinder<GuildWarResultDetailPopup>& b) {
  // The close button sends this name as a string, so the two must change together.
  b.Method("OnClickClose", &GuildWarResultDetailPopup::OnClickClose);
}

GuildWarResultDetailPopup* GuildWarResultDetailPopup::Make(GameObject& parent, bool isGameResult) {
  GameObject* root = GameObject::Create("GuildWarResultDetailPopup", &parent);
  auto* p = root->AddComponent<GuildWarResultDetailPopup>();
  // Init picks each camp's attack text by this flag, so it is set first. The popup is not hidden
  // here; a caller that wants it closed until Show has to switch it off.
  p->i_isGameResult = isGameResult;
  p->Init();
  return p;
}

void GuildWarResultDetailPopup::Awake() {
  GameObject* root = &gameObject();
  Ref<GameObject> me(root);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "dim", Color{0, 0, 0, 0.6f}, 58)->SetTouchable(true);
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 660, 960, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 60);
  layerui::MakeLabel("Title", root, {0, 440, 0}, 560, 44, 28, 61, kGuildWarResultDetailPopupText)
      ->SetText(Localization::Get("GUILD_WAR_RESULT_DETAIL_TITLE"));
  i_labelAttackRecord = layerui::MakeLabel("AttackRecord", root, {0, 390, 0}, 600, 34, 20, 61,
                                           kGuildWarResultDetailPopupText);
  i_labelDefenseRecord = layerui::MakeLabel("DefenseRecord", root, {0, 350, 0}, 600, 34, 20, 61,
                                            kGuildWarResultDetailPopupText);
  i_labelStarRecord = layerui::MakeLabel("StarRecord", root, {0, 310, 0}, 600, 34, 20, 61,
                                         kGuildWarResultDetailPopupText);
  for (int i = 0; i < kStars; ++i)
    i_spriteStars[static_cast<std::size_t>(i)] = layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), root,
                                                                     {-150.0f + 60.0f * i, 265, 0}, 40, 40,
                                                                     "gd_crown_b", Color::White(), 61);
  // The order sets the place on screen, and each string is both the lookup key of total() and the
  // end of a localization key. A key added here also needs a branch in SetRewardData, or it stays
  // at "0".
  const char* totals[7] = {"COIN", "GEM", "P7", "P3", "P2", "P14", "BOX"};
  for (int i = 0; i < 7; ++i) {
    // Four columns, then a new row 44 lower: "BOX" at i = 6 gets x = -240 + 320 = 80 and y = 210 -
    // 44 = 166.
    const float x = -240.0f + 160.0f * (i % 4), y = 210.0f - 44.0f * (i / 4);
    layerui::MakeLabel(("TotalName" + std::to_string(i)).c_str(), root, {x - 30, y, 0}, 90, 30, 15, 61,
                       kGuildWarResultDetailPopupText)
        ->SetText(Localization::Get(Format("GUILD_WAR_REWARD_NAME_{0}", totals[i])));
    i_totals.emplace_back(totals[i], layerui::MakeLabel(("Total" + std::to_string(i)).c_str(), root, {x + 45, y, 0}, 70,
                                                        30, 15, 61, kGuildWarResultDetailPopupText));
  }
  const char* members[3] = {"P7", "P14", "COIN"};
  for (int i = 0; i < 3; ++i) {
    const float x = -200.0f + 200.0f * i;
    layerui::MakeLabel(("MemberName" + std::to_string(i)).c_str(), root, {x - 30, 110, 0}, 110, 30, 15, 61,
                       kGuildWarResultDetailPopupText)
        ->SetText(Localization::Get(Format("GUILD_WAR_REWARD_NAME_{0}", members[i])));
    i_members.emplace_back(members[i],
                           layerui::MakeLabel(("Member" + std::to_string(i)).c_str(), root, {x + 60, 110, 0}, 80, 30,
                                              15, 61, kGuildWarResultDetailPopupText));
  }
  // Side 0 is the attack block and side 1 the defence block, with rows at y = 40, -30, -100 and
  // -200, -270, -340. Index i holds camp type i + 1, a pairing that Init and SetRewardData rely
  // on.
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < kCamps; ++i) {
      const float y = (side == 0 ? 40.0f : -200.0f) - 70.0f * i;
      const std::string n = (side == 0 ? "Attack" : "Defense") + std::to_string(i);
      auto* title = layerui::MakeLabel((n + "Title").c_str(), root, {-220, y, 0}, 160, 30, 16, 61,
                                       kGuildWarResultDetailPopupText);
      auto* record = layerui::MakeLabel((n + "Record").c_str(), root, {-20, y, 0}, 220, 30, 16, 61,
                                        kGuildWarResultDetailPopupText);
      auto* icon = layerui::MakeSprite((n + "Icon").c_str(), root, {150, y, 0}, 40, 40, "coin", Color::White(), 61);
      auto* value = layerui::MakeLabel((n + "Value").c_str(), root, {240, y, 0}, 110, 30, 16, 61,
                                       kGuildWarResultDetailPopupText);
      (side == 0 ? i_attackTitle : i_defenseTitle)[static_cast<std::size_t>(i)] = title;
      (side == 0 ? i_attackRecord : i_defenseRecord)[static_cast<std::size_t>(i)] = record;
      (side == 0 ? i_attackIcon : i_defenseIcon)[static_cast<std::size_t>(i)] = icon;
      (side == 0 ? i_attackValue : i_defenseValue)[static_cast<std::size_t>(i)] = value;
    }
  }
  layerui::MakeButton(
      "DetailCloseButton", root, {0, -430, 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
      [me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickClose");
      },
      nullptr, 62);
}

engine::ui::Label* GuildWarResultDetailPopup::total(const std::string& key) const { return Find(i_totals, key); }
engine::ui::Label* GuildWarResultDetailPopup::member(const std::string& key) const { return Find(i_members, key); }

void GuildWarResultDetailPopup::Init() {
  // Everything starts from nothing: no battles, no crowns lit, every reward "0", so a detail
  // shown after another keeps none of the earlier one.
  const std::string noRecord = Format(Localization::Get("GUILD_WAR_RESULT_DETAIL_RECORD"), 0, 0, 0);
  i_labelAttackRecord->SetText(noRecord);
  i_labelDefenseRecord->SetText(noRecord);
  i_labelStarRecord->SetText(Format(Localization::Get("GUILD_WAR_RESULT_DETAIL_STAR"), 0, 0, 0));
  for (engine::ui::Sprite* s : i_spriteStars) s->SetSpriteName("gd_crown_b");
  // The "BOX" total has to hold a number here, because SetRewardData reads it back to add to it;
  // the camp values below need their "0" for the same reason.
  for (const auto& [k, l] : i_totals) l->SetText("0");
  for (const auto& [k, l] : i_members) l->SetText("0");
  for (int i = 0; i < kCamps; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    i_attackValue[at]->SetText("0");
    i_defenseValue[at]->SetText("0");
    const std::string title = Format("[{0}]", Localization::Get(Format("GUILD_WAR_CAMP_TYPE_{0}", i + 1)));
    i_attackTitle[at]->SetText(title);
    i_defenseTitle[at]->SetText(title);
    // These record texts stand for camps the detail does not mention; an entry with a known
    // campStatus overwrites them.
    i_attackRecord[at]->SetText(Localization::Get(i_isGameResult ? "GUILD_WAR_RESULT_OFFENSE_FAIL"
                                                                 : "GUILD_WAR_RESULT_OFFENSE_INIT"));
    i_defenseRecord[at]->SetText(Localization::Get("GUILD_WAR_RESULT_DEFENSE_FAIL"));
  }
}

void GuildWarResultDetailPopup::SetInfo(const std::string& answer, int) {
  const auto d = net::guildwar::ReadResultDetail(answer);
  // An unreadable answer leaves the popup as it was, both its contents and whether it is showing.
  if (!d) {
    log::Warning("guildwar", "the war detail cannot be read: " + d.error());
    return;
  }
  Show(*d);
}

void GuildWarResultDetailPopup::Show(const net::guildwar::ResultDetail& d) {
  // The rewards reset the whole popup first; the record is written over that reset.
  SetRewardData(d);
  // Without a record the lines keep the zeros and unlit crowns from Init.
  if (d.hasRecord) {
    i_labelAttackRecord->SetText(Format(Localization::Get("GUILD_WAR_RESULT_DETAIL_RECORD"), d.enterCount, d.enterWin,
                                        d.enterLose));
    i_labelDefenseRecord->SetText(Format(Localization::Get("GUILD_WAR_RESULT_DETAIL_RECORD"), d.defenseCount,
                                         d.defenseWin, d.defenseLose));
    // With winStar 3 and loseStar 1 the line gets 4, 3 and 1, and the first four crowns light up.
    // A sum above six lights all six while the text still gives the full number.
    const int stars = d.winStar + d.loseStar;
    i_labelStarRecord->SetText(Format(Localization::Get("GUILD_WAR_RESULT_DETAIL_STAR"), stars, d.winStar, d.loseStar));
    for (int i = 0; i < kStars; ++i)
      i_spriteStars[static_cast<std::size_t>(i)]->SetSpriteName(i < stars ? "gd_crown_a" : "gd_crown_b");
  }
  gameObject().SetActive(true);
}

void GuildWarResultDetailPopup::SetRewardData(const net::guildwar::ResultDetail& rewards) {
  Init();
  if (rewards.guildTotal) {
    // Box amounts add up through the label: P21 with 2 sets "2", then P23 with 1 reads that back
    // and sets "3". A repeated key of another kind replaces the earlier amount, and unlisted keys
    // are passed over.
    for (const auto& r : *rewards.guildTotal) {
      if (r.key == "COIN" || r.key == "GEM") total(r.key)->SetText(Format("{0:N0}", r.value));
      else if (r.key == "P7" || r.key == "P3" || r.key == "P2" || r.key == "P14")
        total(r.key)->SetText(std::to_string(r.value));
      else if (IsBox(r.key)) total("BOX")->SetText(Format("{0}", r.value + CUtils::ParseLong(total("BOX")->text())));
    }
  }
  if (rewards.success)
    for (const auto& r : *rewards.success) {
      if (r.key == "P7" || r.key == "P14") member(r.key)->SetText(std::to_string(r.value));
      else if (r.key == "COIN") member("COIN")->SetText(Format("{0:N0}", r.value));
    }
  // Fills one side's camp rows. If a camp has several entries, each writes its reward, and the
  // last one with a known status decides the record text.
  auto camps = [this](const std::vector<net::guildwar::RewardValue>& list, bool attack) {
    for (const auto& r : list) {
      // campType becomes an array index below, so a number outside 1 to 3 is dropped and the
      // remaining entries still go through.
      if (r.campType < 1 || r.campType > kCamps) {
        log::Warning("guildwar", "a camp reward names no camp: " + std::to_string(r.campType));
        continue;
      }
      SetRewardVal(r.campType, r.key, r.value, attack);
      // Stays null for a status other than 1, -1 or 0, and the camp then keeps the text it has.
      const char* text = nullptr;
      if (r.campStatus == 1) text = attack ? "GUILD_WAR_RESULT_OFFENSE_SUCCESS" : "GUILD_WAR_RESULT_DEFENSE_SUCCESS";
      else if (r.campStatus == -1) text = attack ? "GUILD_WAR_RESULT_OFFENSE_FAIL" : "GUILD_WAR_RESULT_DEFENSE_FAIL";
      else if (r.campStatus == 0)
        text = i_isGameResult ? (attack ? "GUILD_WAR_RESULT_OFFENSE_FAIL" : "GUILD_WAR_RESULT_DEFENSE_FAIL")
                              : "GUILD_WAR_RESULT_OFFENSE_INIT";
      if (text) campRecord(r.campType - 1, attack)->SetText(Localization::Get(text));
    }
  };
  if (rewards.destroyCamp) camps(*rewards.destroyCamp, true);
  if (rewards.defenseCamp) camps(*rewards.defenseCamp, false);
}

void GuildWarResultDetailPopup::SetRewardVal(int campType, const std::string& key, std::int64_t value, bool attack) {
  // This method can also be called directly, so it checks the range itself before using campType -
  // 1 as an index.
  if (campType < 1 || campType > kCamps) return;
  engine::ui::Label* label = campValue(campType - 1, attack);
  engine::ui::Sprite* icon = campIcon(campType - 1, attack);
  if (key == "P7" || key == "P3" || key == "P2" || key == "P14") {
    // The number after the P, padded to two digits, names the icon: "P7" gives item_thumbnail_07
    // and "P14" gives item_thumbnail_14.
    icon->SetSpriteName(Format("item_thumbnail_{0:D2}", CUtils::ParseInt(key.substr(1))));
    label->SetText(std::to_string(value));
  } else if (IsBox(key)) {
    icon->SetSpriteName("item_thumbnail_23");
    // Adds to the amount already shown, so a new detail written without Init in between would pile
    // up on the old one.
    label->SetText(Format("{0}", value + CUtils::ParseLong(label->text())));
  } else if (key == "GEM" || key == "COIN") {
    icon->SetSpriteName(key == "GEM" ? "gem" : "coin");
    label->SetText(Format("{0:N0}", value));
  } else {
    label->SetText("");
  }
}

// Hides the popup without destroying it; the old texts remain until the next Show resets them.
void GuildWarResultDetailPopup::OnClickClose() { gameObject().SetActive(false); }

}  // namespace guild
