#include "guild/raid/RaidRewardDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);
constexpr std::int64_t kDay = 86400;
}  // namespace

void RaidRewardDetail::Bind(ClassBinder<RaidRewardDetail>& b) {
  b.Method("OnClickRewardInfo", &RaidRewardDetail::OnClickRewardInfo);
  b.Method("OnClickRewardRank", &RaidRewardDetail::OnClickRewardRank);
  b.Method("OnClickClose", &RaidRewardDetail::OnClickClose);
}

std::string RaidRewardDetail::RankingTimeText(double utcNow, std::int64_t timeGap, int hourUtc, int localOffset) {
  const std::int64_t server = static_cast<std::int64_t>(utcNow) + timeGap;
  const std::int64_t dayStart = server - ((server % kDay) + kDay) % kDay;
  const std::int64_t local = dayStart + static_cast<std::int64_t>(hourUtc) * 3600 + localOffset;
  const std::int64_t inDay = ((local % kDay) + kDay) % kDay;
  return Format("{0:D2}:{1:D2}", static_cast<int>(inDay / 3600), static_cast<int>(inDay % 3600 / 60));
}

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
  GameObject& page = gameObject();
  Ref<GameObject> me(&page);
  auto send = [me](const char* method) {
    return [me, method] {
      if (GameObject* o = me.Get()) o->SendMessage(method);
    };
  };
  i_spriteBack = layerui::MakeSprite("BG", &page, {0, 0, 0}, 620, kTallHeight, "popup_frame",
                                     Color::FromBytes(0x2b, 0x2f, 0x45), 5);
  layerui::MakeButton("InfoTab", &page, {-150, 290, 0}, 260, 60, Localization::Get("RAID_REWARD_TAB_INFO"),
                      send("OnClickRewardInfo"), nullptr, 14);
  layerui::MakeButton("RankTab", &page, {150, 290, 0}, 260, 60, Localization::Get("RAID_REWARD_TAB_RANK"),
                      send("OnClickRewardRank"), nullptr, 14);
  i_objInfo = GameObject::Create("Info", &page);
  engine::ui::Label* info = layerui::MakeLabel("InfoDesc", i_objInfo, {0, 60, 0}, 560, 90, 20, 12, kText);
  info->SetMaxLineCount(3);
  info->SetText(Localization::Get("RAID_REWARD_INFO_DESC"));
  i_objRewardBlock = GameObject::Create("RewardBlock", i_objInfo);
  i_labelGem = layerui::MakeLabel("Gem", i_objRewardBlock, {-120, -60, 0}, 220, 40, 24, 12, kText);
  i_labelCoin = layerui::MakeLabel("Coin", i_objRewardBlock, {120, -60, 0}, 220, 40, 24, 12, kText);
  i_objRank = GameObject::Create("Rank", &page);
  i_labelDesc = layerui::MakeLabel("RankDesc", i_objRank, {0, 170, 0}, 560, 60, 18, 12, kText);
  i_labelDesc->SetMaxLineCount(2);
  for (int i = 0; i < kRankRows; ++i) {
    engine::ui::Label* row = layerui::MakeLabel(("Row" + std::to_string(i)).c_str(), i_objRank,
                                                {0, 110.0f - 50.0f * i, 0}, 560, 40, 20, 12, kText);
    i_labelRows.push_back(row);
  }
  layerui::MakeButton("CloseButton", &page, {0, -290, 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
                      send("OnClickClose"), nullptr, 14);
  // The ranking is settled at a fixed hour (UTC) of the server's day, shown in local time.
  const CGameData& data = CGameManager::Instance().GameData();
  const std::int32_t* hour = data.dicZLSetting.Find("RANKING_TIME_2");
  const double now = WallClock::UtcNow();
  i_labelDesc->SetText(Format(Localization::Get("RAID_RANK_REWARD_DESC"),
                              RankingTimeText(now, CUserData::Instance().userInfoData.nTimeGap, hour ? *hour : 0,
                                              WallClock::LocalOffsetSeconds(now))));
}

bool RaidRewardDetail::infoShown() const { return i_objInfo->activeSelf(); }
bool RaidRewardDetail::rankShown() const { return i_objRank->activeSelf(); }
bool RaidRewardDetail::rewardBlockShown() const { return i_objRewardBlock->activeSelf(); }
int RaidRewardDetail::backHeight() const { return static_cast<int>(i_spriteBack->LocalRect().h); }
int RaidRewardDetail::rankRowsShown() const {
  int n = 0;
  for (const auto* l : i_labelRows) n += l->gameObject().activeSelf() ? 1 : 0;
  return n;
}

void RaidRewardDetail::Show(int gemCount, int coinCount) {
  i_objInfo->SetActive(true);
  i_objRank->SetActive(false);
  const bool none = gemCount < 0 || coinCount < 0;
  i_spriteBack->SetHeight(none ? kSmallHeight : kTallHeight);
  i_objRewardBlock->SetActive(!none);
  if (!none) {
    i_labelGem->SetText(Format("x{0}", gemCount) + " " + Localization::Get("BASIC_GEM"));
    i_labelCoin->SetText(Format("x{0}", coinCount) + " " + Localization::Get("BASIC_COIN"));
  }
}

void RaidRewardDetail::OnClickRewardInfo() {
  if (i_objInfo->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objInfo->SetActive(true);
  i_objRank->SetActive(false);
}

void RaidRewardDetail::OnClickRewardRank() {
  if (i_objRank->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objInfo->SetActive(false);
  i_objRank->SetActive(true);
  ShowReward();
}

void RaidRewardDetail::ShowReward() {
  const auto rows = RewardRows();
  for (int i = 0; i < kRankRows; ++i) {
    engine::ui::Label* l = i_labelRows[static_cast<std::size_t>(i)];
    const bool has = i < static_cast<int>(rows.size());
    l->gameObject().SetActive(has);
    if (has) l->SetText(Format("{0}  {1}", Localization::Get(rows[static_cast<std::size_t>(i)].second),
                               rows[static_cast<std::size_t>(i)].first));
  }
}

void RaidRewardDetail::OnClickClose() { PopupUI::Instance().OnPressClose(); }

void RaidRewardDetail::Update() {
  if (PopupUI::PageBackKeyPressed() && !CUserData::Instance().userInfoData.isTutorial) OnClickClose();
}

}  // namespace guild
