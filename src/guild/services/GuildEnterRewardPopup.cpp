/*
 * Builds two bodies of the same shape, weekly and season, and fills one of them for each reported
 * rank. Both public setters meet in SetGradeInfo, which switches the bodies, writes the rank,
 * looks the reward row up in the price table and splits it into codes. SetReward then draws a code
 * through the look that ReadGuildReward returns. The bodies are reused from one reward to the
 * next, so whatever a reward moves, hides or writes has to be put back before the following one.
 */
#include "guild/services/GuildEnterRewardPopup.h"

#include <vector>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/popups/RewardCodeIcons.h"
#include "guild/services/GuildRewardCode.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Label;
using engine::ui::Localization;
using engine::ui::Sprite;

namespace guild {
namespace {
constexpr int kDepth = 42;
constexpr float kSlotX = 80.0f;  // the two slots' holders stand at -80 and 80
}  // namespace

GuildEnterRewardPopup* GuildEnterRewardPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("GuildEnterRewardPopup", &parent);
  auto* p = o->AddComponent<GuildEnterRewardPopup>();
  p->m_weekly = MakeBody(*o, "Weekly", "GUILD_ENTER_REWARD_WEEKLY");
  p->m_season = MakeBody(*o, "Season", "GUILD_ENTER_REWARD_SEASON");
  // The season body is left active here; the first SetGradeInfo settles which of the two shows.
  p->m_weekly.root->SetActive(false);
  return p;
}

// Index 0 of the slot, icon and count arrays is the left slot, index 1 the right one. Within a
// slot the depth rises from frame to icon to count, so the number lies over the picture.
GuildEnterRewardPopup::Body GuildEnterRewardPopup::MakeBody(GameObject& parent, const char* name,
                                                            const char* titleKey) {
  Body b;
  b.root = GameObject::Create(name, &parent);
  b.tween = b.root->AddComponent<engine::ui::TweenScale>();
  b.tween->from = {0.6f, 0.6f, 1.0f};
  b.tween->to = engine::Vec3::One();
  b.tween->duration = 0.2f;
  layerui::MakeLabel("Title", b.root, {0, 200, 0}, 560, 44, 30, kDepth, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get(titleKey));
  b.rankSprite = layerui::MakeSprite("RankSprite", b.root, {0, 110, 0}, 96, 96, "rank_tessar_04", Color::White(),
                                     kDepth);
  b.rankLabel = layerui::MakeLabel("RankLabel", b.root, {0, 110, 0}, 90, 40, 30, kDepth + 1);
  for (int i = 0; i < 2; ++i) {
    GameObject* slot = GameObject::Create(i == 0 ? "Slot1" : "Slot2", b.root);
    slot->transform().SetLocalPosition({i == 0 ? -kSlotX : kSlotX, -30, 0});
    layerui::MakeSprite("Frame", slot, {0, 0, 0}, 130, 130, "slot_bg", Color::FromBytes(0x22, 0x24, 0x33), kDepth);
    b.icon[i] = layerui::MakeSprite("Icon", slot, {0, 8, 0}, 100, 100, "", Color::White(), kDepth + 1);
    b.count[i] = layerui::MakeLabel("Count", slot, {0, -48, 0}, 124, 28, 22, kDepth + 2);
    b.slot[i] = slot;
  }
  return b;
}

void GuildEnterRewardPopup::SetWeeklyGradeInfo(int rank, int rewardNo, int) { SetGradeInfo(false, rank, rewardNo); }
void GuildEnterRewardPopup::SetSeasonGradeInfo(int rank, int rewardNo, int) { SetGradeInfo(true, rank, rewardNo); }

void GuildEnterRewardPopup::SetGradeInfo(bool season, int rank, int rewardNo) {
  Body& b = season ? m_season : m_weekly;
  m_weekly.root->SetActive(!season);
  m_season.root->SetActive(season);
  // Rewinds the scale to 0.6, so that a body already opened once grows again at PlayForward.
  b.tween->ResetToBeginning();
  // Ranks 1 to 3 have a sprite of their own: 2 gives "rank_tessar_02". From 4 on one sprite
  // serves, so the label has to tell 4 from 57.
  b.rankSprite->SetSpriteName(rank < 4 ? Format("rank_tessar_0{0}", rank) : std::string("rank_tessar_04"));
  b.rankLabel->SetText(Format("{0}", rank));
  // Both slots stand where they were made and shown, before this reward lays them out.
  for (int i = 0; i < 2; ++i) {
    // An earlier reward with a single code left slot 0 at x = 0 and slot 1 hidden. Without this
    // reset a following pair would show only one slot, in the middle.
    const engine::Vec3 p = b.slot[i]->transform().localPosition();
    b.slot[i]->transform().SetLocalPosition({i == 0 ? -kSlotX : kSlotX, p.y, p.z});
    b.slot[i]->SetActive(true);
  }
  const std::string key = Format(season ? "GUILD_SEASON_RANK_REWARD_{0}" : "GUILD_RANK_REWARD_{0}", rewardNo);
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(key);
  if (!row || !*row) {
    engine::log::Warning("guild", "no reward row " + key + "; the rank alone shows");
    return;
  }
  const std::vector<std::string> codes = rewardicons::Codes((*row)->strPrice);
  // An empty list still goes through SetReward, which clears the count written for the previous
  // reward. Codes after the second are not drawn.
  SetReward(codes.empty() ? std::string() : codes[0], b.icon[0], b.count[0]);
  if (codes.size() >= 2) {
    SetReward(codes[1], b.icon[1], b.count[1]);
  } else {
    // A single code: one slot, centred (the season form too, which is written for two).
    const engine::Vec3 p = b.slot[0]->transform().localPosition();
    b.slot[0]->transform().SetLocalPosition({0, p.y, p.z});
    b.slot[1]->SetActive(false);
  }
  b.tween->PlayForward();
}

void GuildEnterRewardPopup::SetReward(const std::string& code, Sprite* icon, Label* count) {
  // Cleared before the code is read, so a code of no known kind cannot keep the previous reward's
  // count beside it.
  if (count) count->SetText("");
  const GuildRewardLook look = ReadGuildReward(code);
  if (look.source == GuildRewardLook::Source::NONE) {
    engine::log::Info("guild", "a reward code the rank reward popup does not draw: '" + code + "'");
    return;
  }
  if (count) count->SetText(look.count);
  // The count is already written at this point, so a caller may pass a label without an icon.
  if (!icon) return;
  switch (look.source) {
    case GuildRewardLook::Source::MISC: CThumbnailManager::Instance().SetEtcThumb(icon, look.icon); break;
    case GuildRewardLook::Source::HERO: CThumbnailManager::Instance().SetHeroThumb(icon, look.id, 1); break;
    case GuildRewardLook::Source::ITEM: CThumbnailManager::Instance().SetItemThumb(icon, look.id); break;
    case GuildRewardLook::Source::NONE: break;
  }
  // The width follows the kind of reward, for example 70 for an option pack and 82 for coins.
  CUtils::ResizeSprite(*icon, look.width, false);
}

}  // namespace guild
