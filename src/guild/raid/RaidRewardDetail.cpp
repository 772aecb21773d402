/*
 * Shows two pages in one frame, the player's raid earnings and the reward tiers by rank, with
 * exactly one page and its tab mark active after each switch. Awake builds both pages and writes
 * the settling time once; Show fills in the earnings and always returns to the first page. The
 * tiers come from the price data through RewardRows and are read again each time the ranking page
 * is opened.
 */
#include "guild/raid/RaidRewardDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/CommonRewardItem.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
const Color kRaidRewardDetailText = Color::FromBytes(0xe8, 0xec, 0xf4);
const Color kMark{1, 0.85f, 0.3f, 1};
// Sprites are placed by their centre, so a background of height h sits at kInfoTop - h / 2 to keep
// its top edge here.
constexpr float kInfoTop = 200;  // the information background hangs from here
constexpr std::int64_t kDay = 86400;
}  // namespace

// The tab and close buttons made in Awake send these names as strings, so both places must change
// together.
void RaidRewardDetail::Bind(ClassBinder<RaidRewardDetail>& b) {
  b.Method("OnClickRewardInfo", &RaidRewardDetail::OnClickRewardInfo);
  b.Method("OnClickRewardRank", &RaidRewardDetail::OnClickRewardRank);
  b.Method("OnClickClose", &RaidRewardDetail::OnClickClose);
}

// Turns an hour in UTC into local clock time. For hour 15 and an offset of 32400 seconds the sum
// is 54000 + 32400 = 86400, a full day, so the text is "00:00"; with 19800 it is "20:30". The
// start of the day is a whole number of days, so it drops out of the result.
std::string RaidRewardDetail::RankingTimeText(double utcNow, std::int64_t timeGap, int hourUtc, int localOffset) {
  const std::int64_t server = static_cast<std::int64_t>(utcNow) + timeGap;
  // The remainder in C++ takes the sign of the dividend. Adding a day and taking it again gives 0
  // to 86399 for negative times too, so the day is rounded down and not towards zero.
  const std::int64_t dayStart = server - ((server % kDay) + kDay) % kDay;
  const std::int64_t local = dayStart + static_cast<std::int64_t>(hourUtc) * 3600 + localOffset;
  const std::int64_t inDay = ((local % kDay) + kDay) % kDay;
  return Format("{0:D2}:{1:D2}", static_cast<int>(inDay / 3600), static_cast<int>(inDay % 3600 / 60));
}

// Gives the tiers in order as pairs of price text and key. Counting starts at 1 and ends at the
// first key that is missing or has no row, so the numbers must have no gap: with 1, 2 and 4
// present, only two tiers are returned.
std::vector<std::pair<std::string, std::string>> RaidRewardDetail::RewardRows() {
  std::vector<std::pair<std::string, std::string>> rows;
  const CGameData& data = CGameManager::Instance().GameData();
  for (int n = 1;; ++n) {
    const std::string key = Format("RAID_REWARD_{0}", n);
    const auto* row = data.dicItemPriceData.Find(key);
    if (!row || !*row) break;
    rows.emplace_back((*row)->strPrice, key);
  }
  return rows;
}

void RaidRewardDetail::Awake() {
  GameObject* root = &gameObject();
  auto send = layerui::MessageSender(*root);
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 640, 760, "popup_bg", Color::FromBytes(0x22, 0x2a, 0x3e), 4);
  layerui::MakeLabel("Title", root, {0, 340, 0}, 520, 44, 28, 12, Color::FromBytes(0xff, 0xd8, 0x6a))
      ->SetText(Localization::Get("RAID_REWARD_TITLE"));
  layerui::MakeButton("InfoTab", root, {-150, 270, 0}, 260, 56, Localization::Get("RAID_REWARD_TAB_INFO"),
                      send("OnClickRewardInfo"), nullptr, 14);
  layerui::MakeButton("RankTab", root, {150, 270, 0}, 260, 56, Localization::Get("RAID_REWARD_TAB_RANK"),
                      send("OnClickRewardRank"), nullptr, 14);
  i_objTabInfo = &layerui::MakeSprite("InfoTabOn", root, {-150, 236, 0}, 260, 5, "tab_on", kMark, 15)->gameObject();
  i_objTabRank = &layerui::MakeSprite("RankTabOn", root, {150, 236, 0}, 260, 5, "tab_on", kMark, 15)->gameObject();

  // The information tab: the background whose height follows the earnings, the earnings block
  // (gem and coin icons with their counts) and the text under it.
  i_objInfo = GameObject::Create("Info", root);
  // Built at the tall height; Show sets the height and the matching position again for each
  // opening.
  i_spriteBack = layerui::MakeSprite("BG", i_objInfo, {0, kInfoTop - kTallHeight / 2.0f, 0}, 600, kTallHeight,
                                     "list_bg", Color::FromBytes(0x36, 0x3a, 0x55), 5);
  i_objRewardBlock = GameObject::Create("RewardBlock", i_objInfo);
  i_objRewardBlock->transform().SetLocalPosition({0, 110, 0});
  layerui::MakeLabel("EarnedTitle", i_objRewardBlock, {0, 50, 0}, 540, 30, 20, 12, kRaidRewardDetailText)
      ->SetText(Localization::Get("RAID_REWARD_EARNED"));
  layerui::MakeSprite("GemIcon", i_objRewardBlock, {-170, 0, 0}, 48, 48, "gem", Color::White(), 12);
  i_labelGem = layerui::MakeLabel("Gem", i_objRewardBlock, {-80, 0, 0}, 120, 34, 24, 12, kRaidRewardDetailText);
  layerui::MakeSprite("CoinIcon", i_objRewardBlock, {60, 0, 0}, 48, 48, "coin", Color::White(), 12);
  i_labelCoin = layerui::MakeLabel("Coin", i_objRewardBlock, {150, 0, 0}, 120, 34, 24, 12, kRaidRewardDetailText);
  engine::ui::Label* info = layerui::MakeLabel("InfoDesc", i_objInfo, {0, kInfoTop - 70, 0}, 540, 90, 20, 12,
                                               kRaidRewardDetailText);
  // Show looks this label up by its name "InfoDesc" to move it, so the name has to stay the same
  // in both places.
  info->SetMaxLineCount(3);
  info->SetText(Localization::Get("RAID_REWARD_INFO_DESC"));

  // The ranking tab: the settling hour, then one shared reward cell a tier.
  i_objRank = GameObject::Create("Rank", root);
  i_labelDesc = layerui::MakeLabel("RankDesc", i_objRank, {0, 195, 0}, 560, 40, 20, 12, kRaidRewardDetailText);
  i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The rows are made once and start hidden; ShowReward turns on as many as there are tiers. They
  // run downwards in steps of 105, the first at 115 and the second at 10.
  for (int i = 0; i < kRankRows; ++i) {
    GameObject* row = CommonRewardItem::MakeRow(*i_objRank);
    row->transform().SetLocalPosition({0, 115.0f - 105.0f * static_cast<float>(i), 0});
    i_rankRows.push_back(row->GetComponent<CommonRewardItem>());
    row->SetActive(false);
  }
  layerui::MakeButton("CloseButton", root, {0, -330, 0}, 220, 60, Localization::Get("BASIC_CLOSE"),
                      send("OnClickClose"), nullptr, 14);
  // Only the ranking side is switched off here, which leaves the information page as the one first
  // seen.
  i_objRank->SetActive(false);
  i_objTabRank->SetActive(false);
  // The ranking is settled at a fixed hour (UTC) of the server's day, shown in local time.
  const CGameData& data = CGameManager::Instance().GameData();
  // A missing setting counts as hour 0.
  const std::int32_t* hour = data.dicZLSetting.Find("RANKING_TIME_2");
  // The same moment is used for the time and for the local offset, so the offset is the one that
  // applies at that moment, daylight saving included.
  const double now = WallClock::UtcNow();
  i_labelDesc->SetText(Format(Localization::Get("RAID_RANK_REWARD_DESC"),
                              RankingTimeText(now, CUserData::Instance().userInfoData.nTimeGap, hour ? *hour : 0,
                                              WallClock::LocalOffsetSeconds(now))));
}

bool RaidRewardDetail::infoShown() const { return i_objInfo->activeSelf(); }
bool RaidRewardDetail::rankShown() const { return i_objRank->activeSelf(); }
bool RaidRewardDetail::rewardBlockShown() const { return i_objRewardBlock->activeSelf(); }
int RaidRewardDetail::backHeight() const { return static_cast<int>(i_spriteBack->LocalRect().h); }
// Counts the rows by their own active flag, so the number stays the same while the ranking page
// around them is hidden.
int RaidRewardDetail::rankRowsShown() const {
  int n = 0;
  for (const auto* r : i_rankRows) n += r->gameObject().activeSelf() ? 1 : 0;
  return n;
}

// A negative count on either side means there are no earnings to show: the block is hidden and the
// background shrinks. Zero is a real amount and appears as "x0".
void RaidRewardDetail::Show(int gemCount, int coinCount) {
  i_objInfo->SetActive(true);
  i_objTabInfo->SetActive(true);
  i_objRank->SetActive(false);
  i_objTabRank->SetActive(false);
  const bool none = gemCount < 0 || coinCount < 0;
  const int height = none ? kSmallHeight : kTallHeight;
  i_spriteBack->SetHeight(height);
  // A new height alone would move the top edge, as the sprite grows from its centre, so the
  // position is worked out again.
  i_spriteBack->transform().SetLocalPosition({0, kInfoTop - height / 2.0f, 0});
  i_objRewardBlock->SetActive(!none);
  if (!none) {
    i_labelGem->SetText(Format("x{0}", gemCount));
    i_labelCoin->SetText(Format("x{0}", coinCount));
  }
  // The text sits under the earnings, or alone on the short page.
  if (engine::Transform* desc = i_objInfo->transform().Find("InfoDesc"))
    desc->SetLocalPosition({0, none ? kInfoTop - kSmallHeight / 2.0f : kInfoTop - kTallHeight + 80.0f, 0});
}

// A tap on the page already shown does nothing and makes no sound.
void RaidRewardDetail::OnClickRewardInfo() {
  if (i_objInfo->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objInfo->SetActive(true);
  i_objTabInfo->SetActive(true);
  i_objRank->SetActive(false);
  i_objTabRank->SetActive(false);
}

// Fills the rows after the page is switched on, on each change to it, so the tiers follow the data
// held at that time.
void RaidRewardDetail::OnClickRewardRank() {
  if (i_objRank->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objInfo->SetActive(false);
  i_objTabInfo->SetActive(false);
  i_objRank->SetActive(true);
  i_objTabRank->SetActive(true);
  ShowReward();
}

void RaidRewardDetail::ShowReward() {
  const auto rows = RewardRows();
  // Surplus tiers are dropped with a log entry, not an error; the page has no more rows to give
  // them.
  if (rows.size() > i_rankRows.size())
    engine::log::Info("raid", Format("{0} reward tiers: the page shows the first {1}", static_cast<int>(rows.size()),
                                     static_cast<int>(i_rankRows.size())));
  // Runs over the rows and not the tiers, so a row left from a longer list is hidden again.
  for (std::size_t i = 0; i < i_rankRows.size(); ++i) {
    const bool has = i < rows.size();
    i_rankRows[i]->gameObject().SetActive(has);
    // The tier's key also serves as the key of its localized caption.
    if (has) i_rankRows[i]->SetReward(rows[i].first, rows[i].second, Localization::Get(rows[i].second));
  }
}

void RaidRewardDetail::OnClickClose() { PopupUI::Instance().OnPressClose(); }

// Polls the back key and treats it as a press on the close button, but not while the tutorial is
// running.
void RaidRewardDetail::Update() {
  if (PopupUI::PageBackKeyPressed() && !CUserData::Instance().userInfoData.isTutorial) OnClickClose();
}

}  // namespace guild
