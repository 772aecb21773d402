/*
 * Builds and drives a two-tab page on the common popup, one tab for raid earnings and one for rank
 * rewards. ShowRaidRewardPopup registers the page's builder, asks PopupUI for the panel and hands
 * the earnings to Show. Awake makes the widgets of both tabs once; after that Show and the tab
 * handlers switch the tab roots and their marks on and off in pairs. The rank rows are filled when
 * their tab is opened, by ShowReward reading the price table. Show and the click handlers use
 * pointers set in Awake, so it must have run before them.
 */
#include "modes/ranking/RaidRewardDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/CommonRewardItem.h"
#include "gameui/popups/SettlementTime.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

namespace {
constexpr const char* kArea = "raid reward";
// The top edge stays fixed while the height changes, so each height needs its own centre: 446
// gives 200 - 223 = -23 and 242 gives 200 - 121 = 79.
constexpr float kInfoTop = 200;  // the information background hangs from here
const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);
const Color kMark{1, 0.85f, 0.3f, 1};
}  // namespace

void RaidRewardDetail::Bind(engine::ClassBinder<RaidRewardDetail>& b) {
  b.Method("OnClickRewardInfo", &RaidRewardDetail::OnClickRewardInfo);
  b.Method("OnClickRewardRank", &RaidRewardDetail::OnClickRewardRank);
  b.Method("OnClickClose", &RaidRewardDetail::OnClickClose);
}

void RaidRewardDetail::RegisterPopupMenu() {
  if (PopupUI::IsMenuRegistered(PopupUI::PopupMenu::RAID_REWARD)) return;
  PopupUI::RegisterMenu(PopupUI::PopupMenu::RAID_REWARD,
                        PopupUI::PageBuilder<RaidRewardDetail>(PopupUI::PopupMenu::RAID_REWARD));
}

std::vector<std::string> RaidRewardDetail::RewardTexts() {
  std::vector<std::string> out;
  const auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (int n = 1;; ++n) {
    // A key with an empty entry ends the list just as a missing key does, so the tiers must be
    // numbered without gaps: with 1, 2 and 4 in the table, two texts come back.
    const auto* row = prices.Find(Format("RAID_REWARD_{0}", n));
    if (!row || !*row) break;
    out.push_back((*row)->strPrice);
  }
  return out;
}

void RaidRewardDetail::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 640, 760, "popup_bg", Color::FromBytes(0x22, 0x2a, 0x3e), 40);
  layerui::MakeLabel("Title", root, {0, 340, 0}, 520, 44, 28, 45, Color::FromBytes(0xff, 0xd8, 0x6a))
      ->SetText(Localization::Get("RAID_REWARD_TITLE"));
  layerui::MakeButton("InfoTab", root, {-150, 270, 0}, 260, 56, Localization::Get("RAID_REWARD_TAB_INFO"),
                      [this] { OnClickRewardInfo(); }, nullptr, 46);
  layerui::MakeButton("RankTab", root, {150, 270, 0}, 260, 56, Localization::Get("RAID_REWARD_TAB_RANK"),
                      [this] { OnClickRewardRank(); }, nullptr, 46);
  i_objTabInfo = &layerui::MakeSprite("InfoTabOn", root, {-150, 236, 0}, 260, 5, "tab_on", kMark, 47)->gameObject();
  i_objTabRank = &layerui::MakeSprite("RankTabOn", root, {150, 236, 0}, 260, 5, "tab_on", kMark, 47)->gameObject();

  // The information tab: the background whose height follows the earnings, the earnings block
  // and the text under it.
  i_objInfo = GameObject::Create("Info", root);
  i_spriteBG = layerui::MakeSprite("InfoBG", i_objInfo, {0, kInfoTop - kTallHeight / 2.0f, 0}, 600, kTallHeight,
                                   "list_bg", Color::FromBytes(0x36, 0x3a, 0x55), 41);
  i_objEarnings = GameObject::Create("Earnings", i_objInfo);
  i_objEarnings->transform().SetLocalPosition({0, 110, 0});
  layerui::MakeLabel("EarningsTitle", i_objEarnings, {0, 50, 0}, 540, 30, 20, 45, kText)
      ->SetText(Localization::Get("RAID_REWARD_EARNED"));
  layerui::MakeSprite("GemIcon", i_objEarnings, {-170, 0, 0}, 48, 48, "gem", Color::White(), 45);
  i_labelGem = layerui::MakeLabel("Gem", i_objEarnings, {-80, 0, 0}, 120, 34, 24, 45, kText);
  layerui::MakeSprite("CoinIcon", i_objEarnings, {60, 0, 0}, 48, 48, "coin", Color::White(), 45);
  i_labelCoin = layerui::MakeLabel("Coin", i_objEarnings, {150, 0, 0}, 120, 34, 24, 45, kText);
  layerui::MakeLabel("InfoDesc", i_objInfo, {0, kInfoTop - 70, 0}, 540, 90, 20, 45, kText)
      ->SetText(Localization::Get("RAID_REWARD_INFO_DESC"));

  // The ranking tab: the settlement hour, then one row a tier.
  i_objRank = GameObject::Create("Rank", root);
  i_labelDesc = layerui::MakeLabel("RankDesc", i_objRank, {0, 195, 0}, 560, 40, 20, 45, kText);
  i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The hour is written into the text once, here; switching tabs does not refresh it.
  i_labelDesc->SetText(Format(Localization::Get("RAID_RANK_REWARD_DESC"), DailySettlementTime("RANKING_TIME_2")));
  // The rows are made up front and hidden, at y 115, 10, -95 and -200; ShowReward switches on as
  // many as the table fills.
  for (int i = 0; i < kRows; ++i) {
    GameObject* row = CommonRewardItem::MakeRow(*i_objRank);
    row->transform().SetLocalPosition({0, 115.0f - 105.0f * static_cast<float>(i), 0});
    i_rows.push_back(row->GetComponent<CommonRewardItem>());
    row->SetActive(false);
  }
  layerui::MakeButton("CloseButton", root, {0, -330, 0}, 220, 60, Localization::Get("BUTTON_CLOSE"),
                      [this] { OnClickClose(); }, nullptr, 46);
  i_objRank->SetActive(false);
  i_objTabRank->SetActive(false);
}

// Sets the information tab directly instead of calling OnClickRewardInfo, which would play the
// click sound, or return early when that tab is already on.
void RaidRewardDetail::Show(int gems, int coins) {
  i_objInfo->SetActive(true);
  i_objTabInfo->SetActive(true);
  i_objRank->SetActive(false);
  i_objTabRank->SetActive(false);
  // One negative value is enough to drop the whole block, while zero still counts as earnings: (0,
  // 0) gives the tall page with "x0" twice, (-1, 5) the short page.
  const bool earnings = gems >= 0 && coins >= 0;
  const int height = earnings ? kTallHeight : kShortHeight;
  i_spriteBG->SetSize(600, height);
  i_spriteBG->transform().SetLocalPosition({0, kInfoTop - height / 2.0f, 0});
  i_objEarnings->SetActive(earnings);
  if (earnings) {
    i_labelGem->SetText(Format("x{0}", gems));
    i_labelCoin->SetText(Format("x{0}", coins));
  }
  // The text sits under the earnings, or alone on the short page.
  if (engine::Transform* desc = i_objInfo->transform().Find("InfoDesc"))
    desc->SetLocalPosition({0, earnings ? kInfoTop - kTallHeight + 80.0f : kInfoTop - kShortHeight / 2.0f, 0});
}

// A tap on the tab already shown does nothing, not even the sound.
void RaidRewardDetail::OnClickRewardInfo() {
  if (infoShown()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objInfo->SetActive(true);
  i_objTabInfo->SetActive(true);
  i_objRank->SetActive(false);
  i_objTabRank->SetActive(false);
}

void RaidRewardDetail::OnClickRewardRank() {
  if (rankShown()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objInfo->SetActive(false);
  i_objTabInfo->SetActive(false);
  i_objRank->SetActive(true);
  i_objTabRank->SetActive(true);
  // The table is read again on each switch to this tab, so the rows follow the price data as it is
  // now.
  ShowReward();
}

void RaidRewardDetail::ShowReward() {
  const std::vector<std::string> texts = RewardTexts();
  // Extra tiers are logged and left out: six texts fill the four rows and the last two are not
  // shown.
  if (texts.size() > i_rows.size())
    engine::log::Info(kArea, Format("{0} reward tiers: the rows show the first {1}", static_cast<int>(texts.size()),
                                    static_cast<int>(i_rows.size())));
  m_nRows = 0;
  // The loop visits the rows past the last tier too, so that a row left on by an earlier, longer
  // list is switched off. With two texts, rows 0 and 1 show and rows 2 and 3 hide.
  for (std::size_t i = 0; i < i_rows.size(); ++i) {
    const bool shown = i < texts.size();
    i_rows[i]->gameObject().SetActive(shown);
    if (!shown) continue;
    // Rows count from 0 and keys from 1. The numbering must match RewardTexts, or a row would pair
    // one tier's text with another tier's name.
    const std::string key = Format("RAID_REWARD_{0}", static_cast<int>(i + 1));
    i_rows[i]->SetReward(texts[i], key, Localization::Get(key));
    ++m_nRows;
  }
}

void RaidRewardDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().OnPressClose();
}

void RaidRewardDetail::Update() {
  if (PopupUI::PageBackKeyPressed()) OnClickClose();
}

// The null checks let these four be called before Awake has built the widgets: they then answer
// false, or a height of 0.
bool RaidRewardDetail::infoShown() const { return i_objInfo && i_objInfo->activeSelf(); }
bool RaidRewardDetail::rankShown() const { return i_objRank && i_objRank->activeSelf(); }
bool RaidRewardDetail::earningsShown() const { return i_objEarnings && i_objEarnings->activeSelf(); }
int RaidRewardDetail::backgroundHeight() const { return i_spriteBG ? static_cast<int>(i_spriteBG->height()) : 0; }

void ShowRaidRewardPopup(int gems, int coins) {
  // The builder has to be known before the panel is requested. Calling this on each opening is
  // cheap, since it returns at once when the menu is registered.
  RaidRewardDetail::RegisterPopupMenu();
  if (auto* panel = PopupUI::Instance().RequestPanel<RaidRewardDetail>(PopupUI::PopupMenu::RAID_REWARD, {}))
    panel->Show(gems, coins);
}

}  // namespace modes
