/*
 * Builds one reward row's widgets and fills them from the values it is given. Awake creates the
 * child objects and keeps raw pointers to them, so it has to run before SetRecommendReward or
 * SetRewardImage, which use those pointers unchecked. SetRecommendReward stores the state, draws
 * the status, title and gauge, and passes the reward's key, value and count to SetRewardImage.
 * That method has RewardImageOf turn the strings into a plain description, then shows the matching
 * group of widgets. Hero and card details come from the tables in CGameManager's game data.
 */
#include "events/referral/RecommendRewardButton.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace events {
namespace {
// rfind with start position 0 can match only at the front, so the rest of the string is not
// searched. An empty string fails every non-empty prefix.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

void RecommendRewardButton::Bind(engine::ClassBinder<RecommendRewardButton>& b) {
  b.Method("OnClickOK", &RecommendRewardButton::OnClickOK);
}

// The object's name is the row's only record of its count: requiredCount parses it back. A row
// made with 10 is named "10", and renaming the object would change the number in its title.
RecommendRewardButton* RecommendRewardButton::Make(GameObject& parent, int requiredCount) {
  GameObject* o = GameObject::Create(std::to_string(requiredCount), &parent);
  return o->AddComponent<RecommendRewardButton>();
}

int RecommendRewardButton::requiredCount() const { return CUtils::ParseInt(gameObject().name()); }

void RecommendRewardButton::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("BG", self, {0, 0, 0}, kWidth, kHeight, "recommend_row_bg", Color::FromBytes(0x2e, 0x36, 0x4c),
                      14);
  // The reward's picture on the left.
  i_objEtcReward = &layerui::MakeSprite("EtcReward", self, {-240, 8, 0}, 76, 76, "", Color::White(), 16)->gameObject();
  // The portrait, stars and both badges hang under this one object, so a single SetActive shows or
  // hides them together.
  i_objHero = GameObject::Create("Hero", self);
  i_objHero->transform().SetLocalPosition({-240, 8, 0});
  i_spriteHeroIcon = layerui::MakeSprite("HeroIcon", i_objHero, {0, 0, 0}, 76, 76, "", Color::White(), 16);
  // Six stars 12 apart run from x = -30 to x = 30, which centres them under the portrait.
  for (std::size_t i = 0; i < i_spriteRarity.size(); ++i)
    i_spriteRarity[i] = layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), i_objHero,
                                            {-30.0f + 12.0f * static_cast<float>(i), -34, 0}, 12, 12,
                                            "team_thumb_star_clear", Color::White(), 17);
  i_spriteGuide = layerui::MakeSprite("Guide", i_objHero, {30, 30, 0}, 22, 22, "", Color::White(), 17);
  i_spriteUnitType = layerui::MakeSprite("UnitType", i_objHero, {-30, 30, 0}, 22, 22, "", Color::White(), 17);
  // Cards and hero pieces share this group and its position. SetRewardImage switches the four
  // sprites inside it, since showing the group alone does not pick between them.
  i_objNormal = GameObject::Create("Normal", self);
  i_objNormal->transform().SetLocalPosition({-240, 8, 0});
  i_spriteOptionBG = layerui::MakeSprite("OptionBG", i_objNormal, {0, 0, 0}, 76, 76, "", Color::White(), 16);
  i_spriteOptionIcon = layerui::MakeSprite("OptionIcon", i_objNormal, {0, 0, 0}, 60, 60, "", Color::White(), 17);
  i_spritePieceBG = layerui::MakeSprite("PieceBG", i_objNormal, {0, 0, 0}, 76, 76, "item_piece", Color::White(), 16);
  i_spritePieceIcon = layerui::MakeSprite("PieceIcon", i_objNormal, {0, 0, 0}, 60, 60, "", Color::White(), 17);
  i_labelNormal = layerui::MakeLabel("NormalLabel", i_objNormal, {0, -34, 0}, 76, 22, 16, 18);
  i_labelRewardCnt = layerui::MakeLabel("RewardCount", self, {-240, -38, 0}, 100, 24, 18, 18);
  // The texts, the gauge and the state in the middle and on the right.
  i_labelTitle = layerui::MakeLabel("Title", self, {-40, 30, 0}, 260, 30, 22, 16);
  i_labelTitle->SetAlignment(engine::ui::TextAlign::Left);
  i_labelReward = layerui::MakeLabel("RewardName", self, {-40, -2, 0}, 260, 28, 18, 16);
  i_labelReward->SetAlignment(engine::ui::TextAlign::Left);
  engine::ui::Sprite* back = layerui::MakeSprite("GaugeBG", self, {-40, -34, 0}, 260, 16, "gauge_bg",
                                                 Color::FromBytes(0x10, 0x12, 0x1c), 16);
  // The fill grows from the gauge's left end.
  engine::ui::Sprite* fill = layerui::MakeSprite("GaugeFill", &back->gameObject(), {-130, 0, 0}, 260, 16, "gauge_fill",
                                                 Color::FromBytes(0x4c, 0xc0, 0x5a), 17);
  // The left pivot goes with the x of -130, half of the 260 wide gauge: both put the fill's fixed
  // end on the gauge's left edge. A change of width has to be made in the back, the fill, this
  // offset and SetForeground alike.
  fill->SetPivot(engine::ui::Pivot::Left);
  i_sliderGague = back->gameObject().AddComponent<engine::ui::ProgressBar>();
  i_sliderGague->SetForeground(fill, 260);
  i_labelProgress = layerui::MakeLabel("Progress", self, {130, -34, 0}, 90, 24, 18, 16);
  i_spriteStatus = layerui::MakeSprite("Status", self, {230, 0, 0}, 110, 56, "00_button_gold_blue_s",
                                       Color::FromBytes(0x3c, 0x7c, 0xd8), 16);
  i_labelStatus = layerui::MakeLabel("StatusLabel", &i_spriteStatus->gameObject(), {0, 0, 0}, 100, 40, 20, 18);
  i_labelStatus->SetText(Localization::Get("RECOMMEND_REWARD_GET"));
  // Takes the same place and size as the status sprite, so the two must not show at once;
  // SetRecommendReward switches between them.
  i_objComplete = &layerui::MakeSprite("Complete", self, {230, 0, 0}, 110, 56, "recommend_complete",
                                       Color::FromBytes(0x5a, 0x5a, 0x5a), 16)
                       ->gameObject();
  layerui::MakeLabel("CompleteLabel", i_objComplete, {0, 0, 0}, 100, 40, 20, 18)
      ->SetText(Localization::Get("RECOMMEND_REWARD_COMPLETE"));
  i_objComplete->SetActive(false);
}

// Touches no widget and needs no row: the result depends on the arguments and, for GACHA, on the
// localization table. Whole names are compared before prefixes because several names begin with a
// prefix letter. A kind that matches nothing, the empty string included, comes back as NONE.
RecommendRewardButton::RewardImage RecommendRewardButton::RewardImageOf(const std::string& kind,
                                                                        const std::string& value, int count) {
  RewardImage r;
  using Part = RewardImage::Part;
  const auto plain = [&](const char* sprite, std::string label) {
    r.part = Part::PLAIN;
    r.sprite = sprite;
    r.label = std::move(label);
  };
  if (kind == "HERO") {
    r.part = Part::HERO;
    r.heroId = CUtils::ParseInt(value);
  } else if (kind == "STAMINA") {
    plain("00_stam_icon", Format("x {0}", value));
  } else if (kind == "GEM") {
    plain("00_gem_icon", Format("x {0}", value));
  } else if (kind == "COIN") {
    plain("00_coin_icon", Format("x {0}", value));
  } else if (kind == "POINT") {
    plain("00_heart_icon", Format("x {0}", value));
  } else if (kind == "INVEN") {
    plain("item_inven", Format("+ {0}", value));
  } else if (kind == "JGACHA") {
    plain("item_piece", "");
  } else if (kind == "RGACHA") {
    plain("item_piece_rare", "");
  } else if (kind == "EGACHA") {
    plain("item_piece_event", "");
  } else if (kind == "TICKET_ITEM") {
    plain("00_ticket_icon", "");
  } else if (kind == "GACHA") {
    // Here the value selects a ticket instead of giving an amount. Values with an item icon set
    // itemIcon, and the others fall back to a sprite name.
    r.part = Part::PLAIN;
    if (value == "5" || value == "3") r.itemIcon = 95;
    else if (value == "32") r.itemIcon = 100;
    else if (value == "6" || value == "27") r.itemIcon = 99;
    else if (value == "28") r.itemIcon = 96;
    else if (value == "126") r.itemIcon = 126;
    else if (value == "34") r.itemIcon = 501;
    else if (value == "36") r.itemIcon = 502;
    else r.sprite = "00_hero_icon";
    const std::string key = "MESSAGE_GACHA_TICKET_" + value;
    // The label is the ticket's text, not a number; value "5" looks up MESSAGE_GACHA_TICKET_5. A
    // missing key gives an empty label, so the raw key is not shown.
    r.label = Localization::Exists(key) ? Localization::Get(key) : std::string();
    r.centred = true;
  } else if (StartsWith(kind, "J")) {
    // The number after the letter is the hero and the value is the amount: "J12" with "5" gives
    // hero 12 and "x 5". JGACHA has to be caught earlier, or "GACHA" would be parsed as an id
    // here.
    r.part = Part::PIECE;
    r.heroId = CUtils::ParseInt(kind.substr(1));
    r.label = Format("x {0}", value);
  } else if (StartsWith(kind, "P")) {
    // "P126" with value "2" gives item icon 126 and "x 2". POINT also begins with P and is
    // therefore tested above.
    r.part = Part::PLAIN;
    r.itemIcon = CUtils::ParseInt(kind.substr(1));
    r.label = Format("x {0}", value);
  } else if (StartsWith(kind, "OP")) {
    // Must stay ahead of the "O" test, which would match these kinds too. The value picks the
    // pack's picture, so the amount comes from count, which no other kind uses; a count below 1
    // leaves the label empty.
    plain(value == "102"   ? "item_cardpack_p"
          : value == "103" ? "item_cardpack_p56"
          : value == "19"  ? "item_cardpack15"
                           : "item_cardpack",
          count >= 1 ? Format("x {0}", count) : std::string());
  } else if (StartsWith(kind, "O")) {
    // "O7" means card 7. Value and count are ignored, and the label stays empty.
    r.part = Part::OPTION;
    r.optionId = CUtils::ParseInt(kind.substr(1));
  }
  return r;
}

void RecommendRewardButton::SetRewardImage(const std::string& kind, const std::string& value, int count) {
  using Part = RewardImage::Part;
  // A row can be filled again with another kind of reward, so all three groups are hidden first
  // and the switch turns on at most one.
  i_objEtcReward->SetActive(false);
  i_objHero->SetActive(false);
  i_objNormal->SetActive(false);
  const RewardImage r = RewardImageOf(kind, value, count);
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  auto* etc = i_objEtcReward->GetComponent<engine::ui::Sprite>();
  switch (r.part) {
    case Part::NONE: return;
    case Part::PLAIN:
      i_objEtcReward->SetActive(true);
      // An item number above 0 wins over the sprite name.
      if (r.itemIcon > 0) thumbs.SetItemThumb(etc, r.itemIcon);
      else thumbs.SetEtcThumb(etc, r.sprite);
      i_labelRewardCnt->SetText(r.label);
      // Set on every plain reward because the label is reused: otherwise the centring for a
      // ticket's text would carry over to a later "x 3".
      i_labelRewardCnt->SetAlignment(r.centred ? engine::ui::TextAlign::Center : engine::ui::TextAlign::Right);
      return;
    case Part::HERO: {
      i_objHero->SetActive(true);
      i_labelRewardCnt->SetText("");
      const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(r.heroId);
      // The lookup can give no entry or an entry holding a null pointer; both end up as a null
      // hero.
      const HeroBaseInfo* hero = row && *row ? row->get() : nullptr;
      if (!hero) return;
      thumbs.SetHeroThumb(i_spriteHeroIcon, hero->nDesignId, 1);
      i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(hero->nUnitType));
      for (std::size_t i = 0; i < i_spriteRarity.size(); ++i) {
        const int slot = static_cast<int>(i);
        // The maximum rarity decides how many stars show and the current rarity how many are gold.
        // With rarity 3 and maximum 5, slots 0 to 2 are gold, 3 and 4 are clear, and slot 5 is
        // hidden.
        i_spriteRarity[i]->gameObject().SetActive(slot < hero->nMaxEvolutionRarirty);
        i_spriteRarity[i]->SetSpriteName(slot < hero->nRarity ? "team_thumb_star_gold" : "team_thumb_star_clear");
      }
      i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(hero->nProperty));
      return;
    }
    case Part::PIECE:
      i_objNormal->SetActive(true);
      // The card sprites may still be on from an earlier reward in the same group, so they are
      // switched off explicitly.
      i_spriteOptionBG->gameObject().SetActive(false);
      i_spriteOptionIcon->gameObject().SetActive(false);
      i_spritePieceBG->gameObject().SetActive(true);
      i_spritePieceIcon->gameObject().SetActive(true);
      thumbs.SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(r.heroId), 1);
      // This label carries a card's level, which a piece does not have; the amount goes to the
      // count label instead.
      i_labelNormal->SetText("");
      i_labelRewardCnt->SetText(r.label);
      return;
    case Part::OPTION: {
      i_objNormal->SetActive(true);
      i_spritePieceBG->gameObject().SetActive(false);
      i_spritePieceIcon->gameObject().SetActive(false);
      i_spriteOptionBG->gameObject().SetActive(true);
      i_spriteOptionIcon->gameObject().SetActive(true);
      i_labelRewardCnt->SetText("");
      const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(r.optionId);
      const OptionInfo* card = row && *row ? row->get() : nullptr;
      if (!card) return;
      i_spriteOptionBG->SetSpriteName(CUtils::GetOptionIconCoverBg(card->nId));
      thumbs.SetOptionThumb(i_spriteOptionIcon, card->nId);
      i_labelNormal->SetText(CUtils::GetOptionLevel(*card));
      return;
    }
  }
}

// Can be called again whenever the referral state changes. The title takes its number from the
// row's name, while the reward's name and the gauge use required, so the caller has to pass the
// step that belongs to this row.
void RecommendRewardButton::SetRecommendReward(int current, int required, RecommendRewardState state,
                                               const std::string& rewardKey, const std::string& rewardValue,
                                               int rewardCount) {
  m_state = state;
  i_objComplete->SetActive(false);
  i_objEtcReward->SetActive(false);
  i_objHero->SetActive(false);
  if (state == RecommendRewardState::COMPLETE) {
    i_labelStatus->gameObject().SetActive(false);
    i_spriteStatus->gameObject().SetActive(false);
    i_objComplete->SetActive(true);
  } else {
    i_spriteStatus->gameObject().SetActive(true);
    i_labelStatus->gameObject().SetActive(true);
    // Both open states show the same button; half opacity marks a step that cannot be claimed yet.
    i_spriteStatus->SetAlpha(state == RecommendRewardState::ENABLE ? 1.0f : 0.5f);
  }
  i_labelTitle->SetText(Format(Localization::Get("RECOMMEND_USER_COUNT"), requiredCount()));
  SetRewardImage(rewardKey, rewardValue, rewardCount);
  i_labelReward->SetText(Localization::Get("RECOMMEND_REWARD_NAME_" + std::to_string(required)));
  // Progress stops at the step's goal: 7 referrals on a step of 5 read "5 / 5" with a full gauge,
  // and 2 read "2 / 5" at 0.4. A required count of 0 or less is handled apart, since std::clamp
  // needs its lower bound not above the upper one and the gauge divides by required.
  const int shown = required <= 0 ? 0 : std::clamp(current, 0, required);
  i_labelProgress->SetText(Format("{0} / {1}", shown, required));
  i_sliderGague->SetValue(required <= 0 ? 0.0f : static_cast<float>(shown) / static_cast<float>(required));
}

// Plays the click sound and leaves the row's state as it is; a new state arrives through
// SetRecommendReward.
void RecommendRewardButton::OnClickOK() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

}  // namespace events
