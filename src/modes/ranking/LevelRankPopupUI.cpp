/*
 * Builds the level-ranking popup with a ranking view and a reward view, and fills them from
 * different sources. GetLevelRankInfo asks the server, and ShowLevelRankList, called back by name,
 * opens the frame, writes the title, the player's own row and the list. ShowRewardList needs no
 * request: it reads the price table already loaded with the game data. The grid's cells fetch
 * their records from m_rows by index, so m_rows has to be set before the grid gets its indices.
 */
#include "modes/ranking/LevelRankPopupUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/CommonRewardItem2.h"
#include "modes/ranking/LevelRankContent.h"
#include "net/CWWWConnect.h"
#include "net/commands/RankingCommands.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {

constexpr const char* kLevelRankPopupUIArea = "level rank";
constexpr float kLevelRankPopupUIListHeight = 520;

void LevelRankPopupUIToast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Strips spaces and tabs at both ends, so the time text sits tightly in the title; a text of
// nothing else gives an empty string.
std::string LevelRankPopupUITrim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

// The request names "ShowLevelRankList" and "ErrorInfo" as text, so these entries must keep the
// same spelling as in GetLevelRankInfo.
void LevelRankPopupUI::Bind(ClassBinder<LevelRankPopupUI>& b) {
  b.Method("GetLevelRankInfo", &LevelRankPopupUI::GetLevelRankInfo);
  b.Method("OnClickTabRank", &LevelRankPopupUI::OnClickTabRank);
  b.Method("OnClickTabReward", &LevelRankPopupUI::OnClickTabReward);
  b.Method("OnClickClose", &LevelRankPopupUI::OnClickClose);
  b.Method("ShowLevelRankList", &LevelRankPopupUI::ShowLevelRankList);
  b.Method("ErrorInfo", &LevelRankPopupUI::ErrorInfo);
}

// Creates both views once and leaves them hidden. Later answers refill the same own row, grid and
// reward cells instead of building new ones.
void LevelRankPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.7f);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Frame", zoom, {0, 0, 0}, 680, 1000, "popup_bg", Color::FromBytes(0x28, 0x2e, 0x48), 2);
  layerui::MakeButton("TabRank", zoom, {-130, 440, 0}, 240, 56, Localization::Get("LEVEL_RANK_TAB_RANK"),
                      [this] { OnClickTabRank(); });
  layerui::MakeButton("TabReward", zoom, {130, 440, 0}, 240, 56, Localization::Get("LEVEL_RANK_TAB_REWARD"),
                      [this] { OnClickTabReward(); });
  i_objTabRank = &layerui::MakeSprite("TabRankOn", zoom, {-130, 405, 0}, 240, 6, "tab_on", Color{1, 0.85f, 0.3f, 1}, 21)
                      ->gameObject();
  i_objTabReward = &layerui::MakeSprite("TabRewardOn", zoom, {130, 405, 0}, 240, 6, "tab_on", Color{1, 0.85f, 0.3f, 1},
                                        21)
                        ->gameObject();
  i_labelTitle = layerui::MakeLabel("Title", zoom, {0, 360, 0}, 620, 40, 24, 6);
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);

  i_objRank = GameObject::Create("RankView", zoom);
  i_myRow = LevelRankContent::Make(*i_objRank, "MyRow");
  // The own row stands outside the scroll view and does not move with the list. It is 90 high, so
  // its lower edge is at 280 - 45 = 235, just above the list's top at -30 + 260 = 230.
  i_myRow->gameObject().transform().SetLocalPosition({0, 280, 0});
  i_grid = UIReuseableGrid::MakeInScrollView(*i_objRank, "RankScroll", "RankGrid",
                                             {{0, -30, 0},
                                              static_cast<float>(LevelRankContent::kWidth),
                                              kLevelRankPopupUIListHeight,
                                              10,
                                              {0, kLevelRankPopupUIListHeight / 2 - LevelRankContent::kHeight / 2.0f,
                                               0},
                                              1,
                                              static_cast<float>(LevelRankContent::kWidth),
                                              static_cast<float>(LevelRankContent::kHeight)});

  i_objReward = GameObject::Create("RewardView", zoom);
  for (int i = 0; i < kRewardCells; ++i) {
    GameObject* row = CommonRewardItem2::MakeRow(*i_objReward);
    // The reward rows go downwards 130 apart: 260, 130, 0 and so on.
    row->transform().SetLocalPosition({0, 260.0f - 130.0f * static_cast<float>(i), 0});
    i_rewards.push_back(row->GetComponent<CommonRewardItem2>());
  }
  layerui::MakeButton("CloseButton", zoom, {0, -440, 0}, 220, 64, Localization::Get("BUTTON_CLOSE"),
                      [this] { OnClickClose(); });
  i_objRank->SetActive(false);
  i_objReward->SetActive(false);
  SetFrameParts(i_tweenCamera, {i_objRank, i_objReward});
}

void LevelRankPopupUI::GetLevelRankInfo() {
  CWWWConnect::Instance().Connect(net::ranking::LevelRankText(), &gameObject(), "ShowLevelRankList", "ErrorInfo");
}

// Switches each view together with the mark under its tab button, so exactly one pair is active.
void LevelRankPopupUI::ShowTab(bool rank) {
  i_objRank->SetActive(rank);
  i_objReward->SetActive(!rank);
  i_objTabRank->SetActive(rank);
  i_objTabReward->SetActive(!rank);
}

// Reads the answer before opening the frame, so an unreadable one gives a message and leaves the
// popup as it was.
void LevelRankPopupUI::ShowLevelRankList(const std::string& answer) {
  const auto a = net::ranking::ReadLevelRank(answer);
  if (!a) {
    log::Warning(kLevelRankPopupUIArea, "the level ranking could not be read: " + a.error());
    LevelRankPopupUIToast("SERVERERROR_UNKNOWN");
    return;
  }
  OpenFrame();
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Takes the first running event of this kind. Unlike in the hunt popup, having none does not
  // close the frame; it only leaves the time out of the title.
  const EventInfo* event = nullptr;
  for (const EventInfo& e : u.eventList)
    if (e.nEventType == GameEventType::EVENT_LEVEL_RANK && CUtils::IsEventActiveByEventInfo(e)) {
      event = &e;
      break;
    }
  ShowTab(true);
  // Without a running event the title shows the event's name alone.
  const std::string title = Localization::Get("LEVEL_RANK_TITLE");
  i_labelTitle->SetText(event ? Format("{0} ({1})", title,
                                       Format(Localization::Get("LEVELUP_EVENT_DESC2"),
                                              LevelRankPopupUITrim(CTimerManager::GetVeryShortTimeString(
                                                  CUtils::GetEventActiveByEventInfo(*event)))))
                              : title);
  // The own record is put together from two sources: rank and score come from the answer, while
  // id, level and name come from the local user data.
  RaidUserRankInfo own;
  own.nRank = a->nRank;
  own.nUserId = u.nUserId;
  own.nScore = a->nScore;
  own.nUserLv = u.nLevel;
  own.strUserName = u.strName;
  std::optional<HeroInfo> hero;
  // The hero comes from the player's own hero list, not from a ranking hero text. If the
  // representative hero is not in that list, the optional stays empty and the row shows a blank
  // thumbnail.
  if (const MyHeroInfo* mine = u.heroList.Find(u.nRepresentativeHeroId))
    hero = CGameManager::Instance().GenerateHeroInfoData(*mine);
  i_myRow->SetRankContent(own, hero, a->strRank);
  // Replaces the old rows before SetDataList runs, because the cells it fills read m_rows through
  // their callback.
  m_rows = a->rows;
  std::vector<Value> indices;
  for (std::size_t i = 0; i < m_rows.size(); ++i) indices.emplace_back(static_cast<int>(i));
  // The callbacks may run after this method has returned, so they go through a reference that is
  // tested for null instead of a bare this.
  Ref<LevelRankPopupUI> me(this);
  i_grid->SetDataList(
      [me](GameObject& parent) {
        LevelRankContent* cell = LevelRankContent::Make(parent);
        cell->rows = [me](int i) -> const RaidUserRankInfo* {
          LevelRankPopupUI* p = me.Get();
          // An index outside the current rows gives null, which the cell shows as a blank row.
          // This also covers an old index after a shorter list has arrived.
          return p && i >= 0 && i < static_cast<int>(p->m_rows.size()) ? &p->m_rows[static_cast<std::size_t>(i)]
                                                                       : nullptr;
        };
        return &cell->gameObject();
      },
      indices, "ShowRankList", true);
  // Shows the new list from its top, whatever the last scroll position was.
  if (auto* s = i_grid->gameObject().GetComponentInParent<ScrollView>()) s->ResetPosition();
}

// Fills the cells again on each call. The keys count from 1 while the cells count from 0, so cell
// 0 uses "LEVEL_RANK_REWARD_1"; the same key finds both the price row and the localized caption.
void LevelRankPopupUI::ShowRewardList() {
  ShowTab(false);
  const auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string key = Format("LEVEL_RANK_REWARD_{0}", i + 1);
    const auto* row = prices.Find(key);
    // Two tests are needed: the table may lack the key, and the entry it finds may itself hold no
    // record.
    const bool found = row && *row;
    if (!found) log::Info(kLevelRankPopupUIArea, "no reward row " + key);
    // A missing row is logged and passed on as an empty price, so the cell is still set and keeps
    // its caption.
    i_rewards[static_cast<std::size_t>(i)]->SetReward(found ? (*row)->strPrice : std::string(), "",
                                                      Localization::Get(key));
  }
}

// Shows the refusal and changes nothing else, so a popup that is already open keeps its current
// tab and rows.
void LevelRankPopupUI::ErrorInfo(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void LevelRankPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void LevelRankPopupUI::Hide() { HideFrame(); }

}  // namespace modes
