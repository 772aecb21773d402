// The card's page routines: the hero page, the collection page, the idle animation, and the
// small handlers of the forum tab, the piece and evolution buttons and the option-card sort.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingFilter.h"
#include "data/tables/ActiveSkillInfo.h"
#include "data/tables/LeaderSkillInfo.h"
#include "engine/application/Log.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroCardParts.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroOptionSlots.h"
#include "lobby/neighbours/HeroCellOwner.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

namespace {

// Skills whose cool time or mana comes from the power entry of the skill level.
constexpr int kPowerCoolTimeSkills[] = {127, 139, 179, 187, 269};
constexpr int kPowerManaSkills[] = {131, 173, 174, 175, 183, 184};

bool In(const int* first, const int* last, int id) { return std::find(first, last, id) != last; }
// Takes the array's length from its type, so an id added to either table above is covered without
// another change.
template <std::size_t N>
bool In(const int (&ids)[N], int id) {
  return In(ids, ids + N, id);
}

// The hex colour goes inside the label's own [..] colour tag. A bonus of zero gives white, the
// same colour the collection page uses throughout.
const char* BonusColor(int bonus) { return bonus > 0 ? "FF00FF" : bonus < 0 ? "FF0000" : "FFFFFF"; }

// Rarities 4 to 6 share one frame. Any value outside 1 to 6 gives null, which tells
// FillCommonHeader to leave the sprite as it is.
const char* FrameOf(int rarity) {
  switch (rarity) {
    case 1: return "tessar_frame_a_04";
    case 2: return "tessar_frame_a_03";
    case 3: return "tessar_frame_a_02";
    case 4:
    case 5:
    case 6: return "tessar_frame_a_01";
    default: return nullptr;
  }
}

// Returns null both when the id is absent and when its entry holds no row, so callers need just
// one check. Each caller here has its own fallback, such as a maximum level or a cost of 0.
const HeroBaseInfo* HeroDetailUIPagesDesignRow(int heroId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? row->get() : nullptr;
}

// The power label's colour by skin count: gold below one skin, violet from one (the labels
// draw one colour, so the gradient's bottom colour stands for the gradient and outline).
void PowerColors(engine::ui::Label* label, int skinCount) {
  label->SetColor(skinCount < 1 ? Color{1, 0.918f, 0.278f, 1} : Color{0.749f, 0.579f, 0.969f, 1});
}

}  // namespace

// Both page routines call this before the Set...Buff calls, which fold into m_stats afterwards;
// run later, it would reset what they had gathered. It also puts back the two tab icons that
// OnClickForum changes.
void HeroDetailUI::InitStat() {
  m_stats.InitStat();
  i_spriteForumIcon->SetSpriteName(HeroCardStats::kForumIconDefault);
  i_spriteSkinIcon->SetSpriteName(HeroCardStats::kSkinIconDefault);
}

void HeroDetailUI::ShowStatSheet() {
  // The collection page is recognised by its body being on while the hero page's is off. In any
  // other state, the open forum included, the first sheet is used.
  const bool collection = i_objSubBody[1]->activeSelf() && !i_objSubBody[0]->activeSelf();
  HeroCardStats::ShowSheet(m_stats.BuildSheet(m_heroInfo), collection ? m_sheet2 : m_sheet1);
}

// Skill levels count from 1 and the list from 0. With five entries, level 1 reads index 0, level 0
// also reads index 0, and level 8 reads index 4. A level raised by a bonus past the table
// therefore gets the last entry. The list must hold at least one entry.
float HeroDetailUI::PowerEntry(const ActiveSkillInfo& skill, int level) {
  const int last = static_cast<int>(skill.fSkillPowers.size()) - 1;
  return skill.fSkillPowers[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

// Returns without waiting for the page: the bodies are switched on inside the routine, after fTime
// seconds.
void HeroDetailUI::ShowInfo(float fTime, ButtonType buttonType, bool isEffect, bool isRefresh, bool isHideArrow,
                            bool isShowAnimation) {
  StartRoutine(ShowInfoRoutine(fTime, buttonType, isEffect, isRefresh, isHideArrow, isShowAnimation));
}

// Hides the figure while the card is being filled. Both page routines switch it on again near
// their end, so a new path that calls this must do the same. m_heroInfo has to be set beforehand.
void HeroDetailUI::FillCommonHeader() {
  const HeroInfo& h = m_heroInfo;
  i_hero->gameObject().SetActive(false);
  i_labelName->SetText(h.strName);
  if (const char* frame = FrameOf(h.nRarity)) {
    i_spriteTessar->SetSpriteName(frame);
    i_spriteTessar->MakePixelPerfect();
  }
  SetPropertyIconSprite(h.nProperty);
  SetUnitIconSprite(h.nUnitType);
  SetRarityIconSprite();
}

// Fills the same five kinds of widget on either page. The hero page shows values with the gathered
// bonuses and the level bonus, while the collection page uses the hero's own skill level and takes
// off just the two Trans values.
void HeroDetailUI::FillSkillBlock(bool collection) {
  const HeroInfo& h = m_heroInfo;
  engine::ui::Label* title = collection ? i_labelRewardSkillTitle : i_labelSkillTitle;
  engine::ui::Label* cool = collection ? i_labelRewardSkillCoolTime : i_labelSkillCoolTime;
  engine::ui::Label* mana = collection ? i_labelRewardSkillMana : i_labelSkillMana;
  engine::ui::Label* desc = collection ? i_labelRewardSkillDesc : i_labelSkillDesc;
  GameObject* noBlizt = collection ? i_objRewardNoBlizt : i_objNoBlizt;
  GameObject* accuracy = collection ? i_objRewardAccuracy : i_objAccuracy;
  const ActiveSkillInfo* skill = h.activeSkillInfo.get();
  // A missing skill row and a row with id 0 are handled alike: the name text for 0, zero cool time
  // and mana, and an empty description.
  const int id = skill ? skill->nSkillId : 0;
  if (id == 0) {
    title->SetText(Format("[00FEFE] {0}[-]", Localization::Get("HERO_SKILL_NAME_0")));
    cool->SetText("0");
    mana->SetText("0");
    accuracy->SetActive(false);
    desc->SetText("");
    noBlizt->SetActive(false);
    return;
  }
  // At level 5 with a bonus of 2, the hero page works with level 7, so the power comes from index
  // 6, while the collection page stays at level 5 and index 4. The title still prints 5, and the
  // bonus is added to it separately below.
  const int level = collection ? h.nActiveSkillLevel : h.nActiveSkillLevel + h.nActiveSkillLevelBonus;
  const float power = PowerEntry(*skill, level);
  title->SetText(Format("[00FEFE] {0}  {1}.{2}[-]", Localization::Get("HERO_SKILL_NAME_" + std::to_string(id)),
                        Localization::Get("BASIC_LV"), h.nActiveSkillLevel));
  // For the listed skills the power entry replaces the row's fixed number, so their cool time
  // changes with the level.
  const float coolBase = In(kPowerCoolTimeSkills, id) ? power : skill->fCoolTime;
  // The cast drops the fraction: a power entry of 12.9 counts as 12 mana.
  const int manaBase = In(kPowerManaSkills, id) ? static_cast<int>(power) : skill->nSkillMana;
  // Exactly -1 is a marker value in this field, and a float holds it exactly, so the equality test
  // is reliable for it.
  noBlizt->SetActive(skill->fMaxPower == -1.0f);
  accuracy->SetActive(false);
  if (collection) {
    cool->SetText(Format("{0}", coolBase - m_stats.m_fTransSkillMaxCoolTimeBonus));
    mana->SetText(Format("{0}", manaBase - m_stats.m_nTransSkillManaCost));
    desc->SetText(CUtils::GetHeroSkillDesc(*skill, h.nActiveSkillLevel));
    return;
  }
  cool->SetText(m_stats.SkillCoolTimeLabel(coolBase));
  mana->SetText(m_stats.SkillManaLabel(manaBase));
  if (h.nActiveSkillLevelBonus != 0)
    title->SetText(title->text() +
                   Format(" [FF00FF] + {0}.{1}[-]", Localization::Get("BASIC_LV"), h.nActiveSkillLevelBonus));
  // The power is passed through both reductions, as cool time and as mana, for every skill; the
  // mana one starts from the truncated whole number. No test of the two id tables is made here.
  desc->SetText(CUtils::GetHeroSkillDesc(*skill, level, m_stats.SkillCoolTime(power),
                                         static_cast<float>(m_stats.SkillMana(static_cast<int>(power)))));
}

void HeroDetailUI::FillLeaderBlock(engine::ui::Label* title, engine::ui::Label* desc) {
  const HeroInfo& h = m_heroInfo;
  const LeaderSkillInfo* skill = h.leaderSkillInfo.get();
  // Without a leader skill the id falls to 0, which still has a name text to show, but the title
  // then carries no level.
  const int id = skill ? skill->nSkillId : 0;
  const std::string name = Localization::Get("HERO_LBUFF_NAME_" + std::to_string(id));
  if (id != 0)
    title->SetText(Format("[F3A109] {0}  {1}.{2}", name, Localization::Get("BASIC_LV"), h.nLeaderSkillLevel));
  else title->SetText(Format("[F3A109] {0}", name));
  desc->SetText(CUtils::GetHeroLBuffDesc(skill, h.nLeaderSkillLevel));
}

// Shows the experience left to the next level and how far the bar has filled, or a full bar with
// the maximum text. A hero without a design row gets a maximum level of 0 and so the full bar,
// unless its level is negative.
void HeroDetailUI::FillExp() {
  const HeroInfo& h = m_heroInfo;
  const HeroBaseInfo* row = HeroDetailUIPagesDesignRow(h.nHeroId);
  const int maxLevel = row ? row->nMaxLevel : 0;
  // A level whose next step is past the end of the level table shows the full bar, as the
  // maximum level does.
  const auto& table = CGameManager::Instance().GameData().heroRankUpdata;
  // With 60 rows in the table, level 59 asks for row 60 and passes, while level 60 asks for row 61
  // and gets the full bar.
  const bool inTable = h.nLevel + 1 >= 1 && h.nLevel + 1 <= static_cast<int>(table.size());
  const int now = CUtils::GetHeroExpByLevel(h.nLevel);
  const int next = CUtils::GetHeroExpByLevel(h.nLevel + 1);
  // The last test also keeps the division below from dividing by zero when two levels need the
  // same experience.
  if (h.nLevel < maxLevel && inTable && next > now) {
    i_labelExpTitle->SetText(Format("{0} {1} {2}", Localization::Get("LABEL_TO_LEVELUP"), next - h.nExp,
                                    Localization::Get("BASIC_SMALL_EXP")));
    // Both thresholds are totals. With 1000 for this level, 1500 for the next and 1200 gained, the
    // text says 300 to go and the bar stands at 200 / 500 = 0.4.
    i_sliderExp->SetValue(static_cast<float>(h.nExp - now) / static_cast<float>(next - now));
  } else {
    i_sliderExp->SetValue(1.0f);
    i_labelExpTitle->SetText(Format("{0} : {1}", Localization::Get("BASIC_EXP"), Localization::Get("BASIC_SMALL_MAX")));
  }
}

// Sets the strip for one of three cases: a hero with no id of its own, a rented one and an owned
// one. The collection page doesn't use this strip and shows i_objTopInfoGPA instead, which is why
// that object is switched off first.
void HeroDetailUI::FillTopStrip() {
  const HeroInfo& h = m_heroInfo;
  i_objTopInfoGPA->SetActive(false);
  // An id below 1 means no copy to lock, sell or count, so the whole strip goes and the rest of
  // the method is skipped.
  if (h.nId < 1) {
    i_objButtonLike->SetActive(false);
    i_objTopInfo->SetActive(false);
    return;
  }
  i_objButtonLike->SetActive(true);
  i_spriteLikeStatus->SetSpriteName(CUtils::IsHeroLock(h.nId) ? "team_icon_like" : "team_icon_like_sel");
  i_objTopInfo->SetActive(true);
  i_spriteSell->SetSpriteName("00_button_silver_brown");
  // A value other than 0 marks a rented hero and is itself the stamp of the moment the rent ends.
  // Rented heroes lose the like button.
  if (h.nSubStat3 != 0) {
    i_objButtonLike->SetActive(false);
    i_objRentBG->SetActive(true);
    // An ended rent keeps the ordinary sell sprite set above; while the rent still runs, the grey
    // one replaces it.
    if (h.isRentTimeover) {
      i_labelCount->SetText(Localization::Get("HERO_DETAIL_RENT_TIMEOVER"));
    } else {
      const auto end = engine::DateTime::ParseStamp(std::to_string(h.nSubStat3));
      // Counts against the event time, not the device clock. A stamp that can't be parsed counts
      // as no time left.
      const std::int64_t left = end ? end->UnixSeconds() - CUtils::GetEventTime().UnixSeconds() : 0;
      // The time text counts in whole seconds of an int: an end further off than it holds reads
      // as the longest it can say, not as a wrapped negative count (an empty text).
      const std::int64_t shown = std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max());
      // The spaces around the time text are cut off by the two loops below, so that it sits
      // cleanly inside the translated sentence.
      std::string time = CTimerManager::GetVeryShortTimeString(static_cast<int>(shown));
      while (!time.empty() && time.back() == ' ') time.pop_back();
      while (!time.empty() && time.front() == ' ') time.erase(time.begin());
      i_labelCount->SetText(Format(Localization::Get("HERO_DETAIL_RENT_INFO"), time));
      i_spriteSell->SetSpriteName("00_button_silver_gray_s");
    }
  } else {
    i_objRentBG->SetActive(false);
    // Counts the player's copies with the same nHeroId, leaving out rented ones. The shown hero is
    // included when it is in the list, and each match adds 1 because the condition is a bool.
    int same = 0;
    for (const auto& [id, mine] : CUserData::Instance().userInfoData.heroList)
      same += mine.nHeroId == h.nHeroId && mine.nSubStat3 == 0;
    i_labelCount->SetText(Format(Localization::Get("INVEN_HERO_COUNT"), same));
  }
  const HeroBaseInfo* row = HeroDetailUIPagesDesignRow(h.nHeroId);
  i_objMaster->SetActive(row && row->nGetStatus == 2 && row->nFusionStatus == 2);
}

// Chooses the bottom buttons from m_buttonType, which must be set first. The arrow and option-card
// flags are only ever raised here, never lowered, and the temple case swaps the option deck for
// the summon block. ShowInfoRoutine therefore puts all of these back to their defaults just before
// the call.
void HeroDetailUI::SetButtons() {
  // Leaves the one set with index k on; -1 matches no index and turns all four off.
  const auto only = [this](int k) {
    for (int i = 0; i < 4; ++i) i_objButtonSet[i]->SetActive(i == k);
  };
  switch (m_buttonType) {
    case ButtonType::TYPE1:
    case ButtonType::TYPE2: {
      // Both types use the first button set: TYPE1 offers team and sell, TYPE2 offers change and
      // release in their place.
      const bool in = m_buttonType == ButtonType::TYPE2;
      only(0);
      i_objButtonTeam->SetActive(!in);
      i_objButtonSell->SetActive(!in);
      i_objButtonChange->SetActive(in);
      i_objButtonRelease->SetActive(in);
      i_objButtonNone->SetActive(false);
      m_isOptionCardMod = true;
      m_bArrow = true;
      break;
    }
    case ButtonType::TYPE3:
      only(1);
      i_objButtonNone->SetActive(true);
      break;
    case ButtonType::NONE:
      only(-1);
      i_objButtonNone->SetActive(true);
      m_isOptionCardMod = true;
      break;
    case ButtonType::STAGE:
    case ButtonType::PVP:
    case ButtonType::FMATCH:
    case ButtonType::INFINITY_:
    case ButtonType::ARENA:
    case ButtonType::GUILD_WAR:
    case ButtonType::MAZE:
    case ButtonType::AWAR:
    case ButtonType::RAID:
    case ButtonType::MEMORY: only(2); break;
    case ButtonType::SHOP: only(-1); break;
    case ButtonType::TEMPLE: {
      only(-1);
      i_objOptionDeck->SetActive(false);
      i_objSummonInfo->SetActive(true);
      const HeroBaseInfo* row = HeroDetailUIPagesDesignRow(m_heroInfo.nHeroId);
      // Without a design row the cost is 0, so the button keeps its active look whatever the
      // player holds.
      m_nSummonCost = row ? row->nMileage : 0;
      i_labelPowderCost->SetText(Format("x {0:#,#}", m_nSummonCost));
      // Holding exactly the cost is enough: at a cost of 500, a count of 499 gives the grey button
      // and 500 the blue one. Only the sprite changes here.
      i_spriteSummon->SetSpriteName(CUtils::GetItemCount(kTemplePowderItem) < m_nSummonCost ? "00_button_gold_gray_s"
                                                                                            : "00_button_gold_blue_s");
      break;
    }
    case ButtonType::POTENTIAL: {
      only(3);
      bool memory = false;
      // The extra button needs a team screen as owner and a first potential step whose first piece
      // name starts with P. The step is looked up by base hero and number, for example 728_1. In
      // any other case it is switched off, so an earlier hero's state doesn't remain.
      if (lobby::HeroCellOwner* owner = Owner(); owner && owner->IsTeamScreen()) {
        const auto* step = CGameManager::Instance().GameData().dicHeroPotentialData.Find(
            std::to_string(m_heroInfo.nBaseHeroId) + "_1");
        memory = step && *step && (*step)->strPieceList[0].starts_with("P");
      }
      if (engine::Transform* b16 = i_objButtonSet[3]->transform().Find("Button_16"))
        b16->gameObject().SetActive(memory);
      break;
    }
    // These two leave the button sets exactly as they were.
    case ButtonType::COLLECTION:
    case ButtonType::FORUM: break;
  }
}

// Reads m_heroInfo at the moment it runs, which in both page routines is after their waits. If the
// card is given another hero meanwhile, this column follows the newer one.
void HeroDetailUI::FillRightColumn() {
  const HeroInfo& h = m_heroInfo;
  if (h.nProperty == Properties::Z) {
    i_objEvolutionBtn->SetActive(false);
    i_objPieceBtn->SetActive(false);
  } else {
    i_objEvolutionBtn->SetActive(true);
    i_objPieceBtn->SetActive(true);
    const int pieces = CUtils::GetHeroPieceCount(h.nBaseHeroId);
    i_labelPieceCount->SetText(pieces >= 1 ? Format("x{0}", pieces) : "");
  }
  // This button goes by the isSkin field, while the image button below goes by the IsSkin() call
  // together with an id of 1 or more. The two are separate conditions.
  i_objSkinBtn->SetActive(h.isSkin);
  if (h.IsSkin() && h.nId >= 1) {
    i_objImageBtn->SetActive(true);
    CThumbnailManager::Instance().SetImageThumb(i_spriteImageIcon, h.nDesignId, h.nType);
  } else {
    i_objImageBtn->SetActive(false);
  }
}

// Clears all the effects before choosing, so the one of an earlier hero can't stay on beside the
// new one.
void HeroDetailUI::ShowEffects(bool isEffect) {
  for (GameObject* e : i_objEffects) e->SetActive(false);
  if (!isEffect) return;
  const int r = m_heroInfo.nRarity;
  // The effects run from the highest rarity down, grouped as in FrameOf: rarity 1 takes index 3,
  // rarity 3 takes index 1, and 4 to 6 share index 0. Any other rarity plays none.
  const int k = r == 1 ? 3 : r == 2 ? 2 : r == 3 ? 1 : (r >= 4 && r <= 6) ? 0 : -1;
  if (k >= 0) i_objEffects[k]->SetActive(true);
}

// Restarts the tween within one call, whereas the page routines leave a frame between the reset
// and the play.
void HeroDetailUI::PlayPopIn() {
  i_tweenScale->ResetToBeginning();
  i_tweenScale->PlayForward();
}

// Works in two stages. All texts, icons and buttons are filled first, while the bodies keep their
// state; after fTime the bodies are switched, then come the pop-in, the figure, the effect time
// and the continue control. The buffs have to be folded before FillSkillBlock, because its labels
// read m_stats.
engine::Routine HeroDetailUI::ShowInfoRoutine(float fTime, ButtonType buttonType, bool isEffect, bool isRefresh,
                                              bool isHideArrow, bool isShowAnimation) {
  const HeroInfo& h = m_heroInfo;
  // 1. The stat folds: options, abilities, potential, weapon.
  InitStat();
  // Option values are passed on whatever they are, whereas an ability of 0 is skipped here.
  for (int option : {h.nOption1, h.nOption2, h.nOption3, h.nOption4}) SetOptionBuff(option);
  for (int ability : {h.nUniqueAbility, h.nSubUniqueAbility, h.nSkinUniqueAbility})
    if (ability != 0) SetHeroUniqueBuff(ability);
  SetHeroSubStatBuff();
  SetHeroWeaponBuff();
  // 2-4. Header, level and cost.
  i_labelPieceCount->SetText("");
  m_buttonType = buttonType;
  FillCommonHeader();
  i_labelLv->SetText(CUtils::GetHeroLevelText(h.nHeroId, h.nLevel));
  const HeroBaseInfo* row = HeroDetailUIPagesDesignRow(h.nHeroId);
  // Shows "/0" when the hero has no design row.
  i_labelMaxLv->SetText(Format("/{0}", row ? row->nMaxLevel : 0));
  i_labelCost->SetText(std::to_string(h.nCost));
  // 5-7. Stats, potential and power.
  i_labelAttack->SetText(Format("[{0}]{1}[-]", BonusColor(h.nAttackBonus), h.nAttack));
  i_labelDefense->SetText(Format("[{0}]{1}[-]", BonusColor(h.nDefenseBonus), h.nDefense));
  i_labelHP->SetText(Format("[{0}]{1}[-]", BonusColor(h.nHPBonus), h.nHP));
  i_labelSkinCount->SetText("");
  // The number serves as both icon and text: 3 shows icon_potential_03, with the digit padded to
  // two places.
  if (h.nSubStat1 >= 1) {
    i_spritePotential->gameObject().SetActive(true);
    i_spritePotential->SetSpriteName(Format("icon_potential_{0:D2}", h.nSubStat1));
    i_labelPotential->SetText(Format(Localization::Get("HERO_POTENTIAL_DESC"), h.nSubStat1));
  } else {
    i_spritePotential->gameObject().SetActive(false);
    i_labelPotential->SetText("");
  }
  i_labelPower->SetText(std::to_string(CUtils::GetHeroPower(h)));
  PowerColors(i_labelPower, h.nSkinCount);
  // 8-10. Skills and experience.
  FillSkillBlock(false);
  FillLeaderBlock(i_labelLeaderSkillTitle, i_labelLeaderSkillDesc);
  FillExp();
  // 11. Bottom buttons.
  i_objOptionDeck->SetActive(true);
  m_isOptionCardMod = false;
  i_objSummonInfo->SetActive(false);
  m_bArrow = false;
  SetButtons();
  // 12-13. Top strip and arrival effects.
  FillTopStrip();
  ShowEffects(isEffect);
  // 14-15. The wait, then the pages.
  engine::Ref<GameObject> self(&gameObject());
  co_await engine::WaitSeconds(fTime);
  // A refresh puts back the pages that OnClickForum recorded, and its like-button state overrides
  // what FillTopStrip has just set. Otherwise the card opens on the front of the hero page.
  if (isRefresh) {
    i_objSubBody[0]->SetActive(m_bIsBody1PrevForum);
    i_objSubBody[1]->SetActive(m_bIsBody2PrevForum);
    i_objSubBody[2]->SetActive(m_bIsBody3PrevForum);
    i_objSubBody[3]->SetActive(m_bIsBody4PrevForum);
    i_objSubBody[4]->SetActive(m_bIsBody5PrevForum);
    i_objButtonLike->SetActive(m_bIsLikePrevForum);
  } else {
    i_objBody->SetActive(true);
    i_objSubBody[0]->SetActive(true);
    i_objSubBody1Front->SetActive(true);
    i_objSubBody1Back->SetActive(false);
    for (int n = 1; n < 5; ++n) i_objSubBody[n]->SetActive(false);
  }
  i_objBody->SetActive(true);
  // Comes after SetButtons so that the caller's wish to hide the arrow wins over the button type.
  if (isHideArrow) m_bArrow = false;
  i_objArrow->SetActive(m_bArrow);
  if (Panels().setOptionCardInfo) Panels().setOptionCardInfo(*this);
  // 16-17. Pop-in, figure, effect time.
  if (isShowAnimation) {
    // The tween returns to its start as the body comes on and plays one frame later, so the card
    // isn't first seen at the size an earlier play ended on.
    i_tweenScale->ResetToBeginning();
    co_await engine::NextFrame();
    i_tweenScale->PlayForward();
  }
  i_hero->gameObject().SetActive(true);
  // Holds back the continue control while the arrival effect plays. With fTime at 0.5 and no
  // pop-in, it appears 2 seconds after the start.
  if (isEffect) co_await engine::WaitSeconds(1.5f);
  // 18-19. The continue control and the right column.
  i_objNext->SetActive(true);
  FillRightColumn();
}

// The collection counterpart of ShowInfoRoutine, writing to the reward labels. It doesn't call
// SetButtons or FillTopStrip, so m_buttonType keeps its earlier value.
engine::Routine HeroDetailUI::ShowCollectionRoutine(bool bAnimation) {
  const HeroInfo& h = m_heroInfo;
  // No option cards on the collection page.
  InitStat();
  SetHeroSubStatBuff();
  SetHeroWeaponBuff();
  for (int ability : {h.nUniqueAbility, h.nSubUniqueAbility, h.nSkinUniqueAbility})
    if (ability != 0) SetHeroUniqueBuff(ability);
  FillCommonHeader();
  m_isEnableChangeOptionCard = false;
  // OnClickPiece and OnClickEvolution pass this flag to their popups, so those opened from this
  // page receive false.
  m_isGachaResult = false;
  i_labelCost->SetText(std::to_string(h.nCost));
  i_labelRewardSkinCount->SetText("");
  i_labelRewardPower->SetText(std::to_string(CUtils::GetHeroPower(h)));
  PowerColors(i_labelRewardPower, h.nSkinCount);
  // Always white here: the hero's stat bonuses don't colour the numbers on this page.
  i_labelRewardAttack->SetText(Format("[{0}]{1}[-]", "FFFFFF", h.nAttack));
  i_labelRewardDefense->SetText(Format("[{0}]{1}[-]", "FFFFFF", h.nDefense));
  i_labelRewardHP->SetText(Format("[{0}]{1}[-]", "FFFFFF", h.nHP));
  FillSkillBlock(true);
  FillLeaderBlock(i_labelRewardLeaderSkillTitle, i_labelRewardLeaderSkillDesc);
  i_objButtonNone->SetActive(true);
  SetRewardStatus();
  i_objButtonLike->SetActive(false);
  i_objTopInfo->SetActive(false);
  i_objTopInfoGPA->SetActive(true);
  if (Panels().refreshGPA) Panels().refreshGPA(*this);
  co_await engine::WaitSeconds(0.2f);
  i_objBody->SetActive(true);
  i_objSubBody[1]->SetActive(true);
  i_objSubBody2Front->SetActive(true);
  i_objSubBody2Back->SetActive(false);
  // With body 0 off and body 1 on, the card is in the state that ShowStatSheet and OnClickFlip
  // recognise as the collection page.
  for (int n : {0, 2, 3, 4}) i_objSubBody[n]->SetActive(false);
  i_objArrow->SetActive(true);
  // An index of -1 stands for no place in the collection list, and then there is nothing to
  // select.
  i_objSelect->SetActive(m_nCollectionListIdx != -1);
  for (GameObject* e : i_objEffects) e->SetActive(false);
  if (bAnimation) {
    i_tweenScale->ResetToBeginning();
    co_await engine::NextFrame();
    i_tweenScale->PlayForward();
  }
  FillRightColumn();
  i_hero->gameObject().SetActive(true);
  i_objNext->SetActive(true);
}

// Draws a new pause of 2 to 10 seconds before each animation, so the first one never plays at
// once. The loop has no exit of its own and runs until the routine is stopped from outside.
engine::Routine HeroDetailUI::ShowAutoAnimation() {
  for (;;) {
    co_await engine::WaitSeconds(engine::Random::Range(2.0f, 10.0f));
    ShowAnimation();
  }
}

void HeroDetailUI::OnClickFlip() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Must stay the same test as in ShowStatSheet; otherwise the flip would look at the back of one
  // page and fill the sheet of the other.
  const bool collection = i_objSubBody[1]->activeSelf() && !i_objSubBody[0]->activeSelf();
  GameObject* back = collection ? i_objSubBody2Back : i_objSubBody1Back;
  GameObject* front = collection ? i_objSubBody2Front : i_objSubBody1Front;
  // Turning to the back goes through ShowStatSheet, which builds the sheet anew from the current
  // m_stats each time, while turning to the front only switches the two sides.
  if (back->activeSelf()) {
    back->SetActive(false);
    front->SetActive(true);
  } else {
    ShowStatSheet();
  }
}

// Always fills the first sheet, without asking which page is open.
void HeroDetailUI::OnClickBackStatNormal() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  HeroCardStats::ShowSheet(m_stats.BuildSheet(m_heroInfo), m_sheet1);
}

// --- Forum, piece, evolution, option-card sort ---

void HeroDetailUI::OnClickForum() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The third body is the forum, so a second press on the tab closes it and records nothing.
  if (i_objSubBody[2]->activeSelf()) {
    if (Panels().closeForum) Panels().closeForum(*this);
    else engine::log::Info("heroes", "HeroDetailUI.CloseForum");
    return;
  }
  // Has to be recorded before the bodies are switched off below. The forum's own body is still off
  // at this point, so a later refresh from these flags also closes the forum.
  m_bIsBody1PrevForum = i_objSubBody[0]->activeSelf();
  m_bIsBody2PrevForum = i_objSubBody[1]->activeSelf();
  m_bIsLikePrevForum = i_objButtonLike->activeSelf();
  m_bIsBody3PrevForum = i_objSubBody[2]->activeSelf();
  m_bIsBody4PrevForum = i_objSubBody[3]->activeSelf();
  m_bIsBody5PrevForum = i_objSubBody[4]->activeSelf();
  // The side panels' switch closes the forum again: it keeps the same picture of what showed.
  HeroCardParts::Of(*this).slots->RememberPanels();
  for (int n : {0, 1, 3, 4}) i_objSubBody[n]->SetActive(false);
  i_objButtonLike->SetActive(false);
  i_objSubBody[2]->SetActive(true);
  i_spriteSkinIcon->SetSpriteName("team_skin_default");
  i_spriteForumIcon->SetSpriteName("team_chat_sel");
  ShowForum();
}

// The forum is chosen by the base hero id, not by nHeroId. Without a panel hook the request is
// just logged.
void HeroDetailUI::ShowForum() {
  if (Panels().setForum) Panels().setForum(*this, m_heroInfo.nBaseHeroId);
  else engine::log::Info("heroes", "ForumHero.SetForum " + std::to_string(m_heroInfo.nBaseHeroId));
}

void HeroDetailUI::OnClickPiece() {
  PopupUI::Instance().ShowHeroPieceInfoPopup(&gameObject(), m_heroInfo.nBaseHeroId, m_isGachaResult);
}

// The popup gets the card's receiver object, whereas the piece popup gets the card's own object.
void HeroDetailUI::OnClickEvolution() {
  PopupUI::Instance().ShowEvolutionPopup(m_objReceiver.Get(), m_heroInfo.nBaseHeroId, m_isGachaResult);
}

// The list is made once and lives as long as the program, so the returned reference stays valid.
// OptionSortDefaultKey accepts only keys from it.
const std::vector<std::string>& HeroDetailUI::OptionSortKeys() {
  static const std::vector<std::string> keys{"RARITY", "LEVEL", "SORT_COUNT"};
  return keys;
}

// A stored key that the popup doesn't offer falls back to RARITY, so the popup never opens with an
// unknown choice.
std::string HeroDetailUI::OptionSortDefaultKey() {
  const std::string key = SortingExtension::GetSortValueDefaultRarity("hero_option_sort");
  const auto& keys = OptionSortKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end() ? key : "RARITY";
}

void HeroDetailUI::OnClickOptionSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const auto order = SortingExtension::GetSortOrderDefaultDescending("hero_option_card_sort_order");
  // The card may be gone by the time the popup calls back, so the callback holds this reference
  // rather than the raw pointer, and does nothing when the object or its card component is
  // missing.
  engine::Ref<GameObject> self(&gameObject());
  PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", OptionSortDefaultKey(), static_cast<int>(order),
                                              OptionSortKeys(), GROUP_STAR | GROUP_OPTION_CARD, [self] {
                                                GameObject* o = self.Get();
                                                if (auto* card = o ? o->GetComponent<HeroDetailUI>() : nullptr)
                                                  card->OnChangeOptionCardSortValue(SharedSortFilter::Filter());
                                              });
}

// Stores the choice before asking for the list, so a list that reads the stored order finds the
// new one. A filter without a key is stored as RARITY, the same fallback OptionSortDefaultKey
// uses.
void HeroDetailUI::OnChangeOptionCardSortValue(const SortingFilter& filter) {
  SortingExtension::StoreSort("hero_option_sort", "hero_option_card_sort_order", filter.sortingKey.value_or("RARITY"),
                              filter.orderType);
  if (Panels().showOptionCardList) Panels().showOptionCardList(*this);
}

}  // namespace heroes
