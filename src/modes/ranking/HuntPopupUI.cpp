/*
 * Builds the stage-hunt popup and fills it from two server answers. GetHuntInfo and GetRankInfo
 * send the requests, and the connection answers by method name, so ShowHuntInfo, ShowHuntRankList
 * and ErrorInfo have to stay registered in Bind. Awake creates both views hidden, and ShowTab
 * later picks the one to show. ShowHuntInfo also opens the frame and needs a running hunt event in
 * the player's event list, while ShowHuntRankList changes only the tab and the list. The list's
 * cells hold no records: they ask the popup for a row of m_rows by index.
 */
#include "modes/ranking/HuntPopupUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gameui/ranking/HuntRankContent.h"
#include "gameui/ranking/RankHeroText.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/RankingCommands.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {

constexpr const char* kArea = "hunt";
constexpr float kListHeight = 620;

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Strips spaces and tabs at both ends; a text of nothing else gives an empty string. With " 3d "
// the first kept position is 1 and the last is 2, so the length is 2 - 1 + 1 = 2 and the result is
// "3d".
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Returns the first running event of the kind, or null when none runs. The pointer leads into the
// user data's own event list, so use it at once and do not store it: a change to that list can
// leave it dangling.
const EventInfo* ActiveEvent(GameEventType kind) {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == kind && CUtils::IsEventActiveByEventInfo(e)) return &e;
  return nullptr;
}

// rfind with position 0 can match only at the very start, so the rest of the code is not searched.
bool Starts(const std::string& code, const char* prefix) { return code.rfind(prefix, 0) == 0; }

}  // namespace

void HuntPopupUI::Bind(ClassBinder<HuntPopupUI>& b) {
  b.Method("GetHuntInfo", &HuntPopupUI::GetHuntInfo);
  b.Method("GetRankInfo", &HuntPopupUI::GetRankInfo);
  b.Method("OnClickTabHunt", &HuntPopupUI::OnClickTabHunt);
  b.Method("OnClickTabRank", &HuntPopupUI::OnClickTabRank);
  b.Method("OnClickEnemy", &HuntPopupUI::OnClickEnemy);
  b.Method("OnClickClose", &HuntPopupUI::OnClickClose);
  b.Method("ShowHuntInfo", &HuntPopupUI::ShowHuntInfo);
  b.Method("ShowHuntRankList", &HuntPopupUI::ShowHuntRankList);
  b.Method("ErrorInfo", &HuntPopupUI::ErrorInfo);
}

// Builds a cell with two alternative pictures on one background: the plain icon and the framed
// hero piece. The piece starts hidden and SetReward switches between them. With depth 8 the
// background lies at 8, the icon and the piece frame at 9, and the piece's icon and the count at
// 10.
HuntPopupUI::RewardCell HuntPopupUI::MakeRewardCell(GameObject& parent, const char* name, Vec3 pos, int depth) {
  RewardCell c;
  c.root = GameObject::Create(name, &parent);
  c.root->transform().SetLocalPosition(pos);
  GameObject* bg = &layerui::MakeSprite("BG", c.root, {0, 0, 0}, 80, 80, "item_bg", Color::FromBytes(0x50, 0x54, 0x70),
                                        depth)
                        ->gameObject();
  c.icon = layerui::MakeSprite("Icon", bg, {0, 0, 0}, 56, 56, "", Color::White(), depth + 1);
  c.piece = &layerui::MakeSprite("Piece", bg, {0, 0, 0}, 64, 64, "piece_frame", Color::White(), depth + 1)
                 ->gameObject();
  c.pieceIcon = layerui::MakeSprite("Icon", c.piece, {0, 0, 0}, 56, 56, "", Color::White(), depth + 2);
  c.piece->SetActive(false);
  c.count = layerui::MakeLabel("Label", c.root, {0, -52, 0}, 100, 26, 20, depth + 2);
  return c;
}

// Drops the code's first character, splits the rest at each underscore and lets the prefix choose
// the picture and the count text. "P7_3" becomes the fields "7" and "3": item 7 with "x3". An
// empty code returns early, which also keeps substr(1) within range.
void HuntPopupUI::SetReward(const std::string& code, const RewardCell& cell) {
  if (!cell.icon || !cell.count || code.empty()) return;
  std::vector<std::string> f;
  {
    const std::string rest = code.substr(1);
    std::size_t start = 0;
    // Runs at least once and adds the last field before it stops, so f is never empty. "OP_2_10"
    // leaves "P_2_10" and gives "P", "2" and "10"; two underscores in a row give an empty field
    // between them.
    for (;;) {
      const std::size_t end = rest.find('_', start);
      f.push_back(rest.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  // A field the code does not have reads as empty, so a short code cannot index past the end of f.
  auto field = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
  // The amount of a currency code: "C500" and "C_500" alike.
  auto amount = [&field] { return field(0).empty() ? field(1) : field(0); };
  Transform& t = cell.icon->gameObject().transform();
  const Vec3 p = t.localPosition();
  // Puts the icon back on the centre line, because an experience reward raises it by 6 and the
  // same cell may be filled again with another kind.
  t.SetLocalPosition({p.x, 0, p.z});
  const bool piece = Starts(code, "J");
  cell.icon->gameObject().SetActive(!piece);
  if (cell.piece) cell.piece->SetActive(piece);
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  auto misc = [&](const char* sprite) {
    thumbs.SetEtcThumb(cell.icon, sprite);
    CUtils::ResizeSprite(*cell.icon, 56, false);
  };
  // The order of the tests matters where one prefix begins another: "GACHA" has to come before "G"
  // and "OP" before "O", or the shorter one would take the longer one's codes.
  if (Starts(code, "C")) {
    misc("coin");
    cell.count->SetText(Format("x{0}", amount()));
  } else if (Starts(code, "GACHA")) {
    // "GACHA_n": the fields after the first character are "ACHA" and n.
    const std::string n = field(1);
    misc(n == "5"   ? "item_thumbnail_96"
         : n == "4" ? "item_thumbnail_99"
         : n == "3" ? "item_thumbnail_95"
                    : "00_hero_icon");
    cell.count->SetText("");
  } else if (Starts(code, "OP")) {
    // The first field is the "P" left over from "OP", so the pack number is field 1 and the count
    // is field 2.
    const std::string n = field(1);
    misc(n == "1" || n == "102" ? "item_cardpack_p"
         : n == "103"           ? "item_cardpack_p56"
         : n == "2"             ? "item_cardpack46"
         : n == "15"            ? "item_cardpack15"
                                : "item_cardpack");
    cell.count->SetText(Format("x{0}", field(2)));
  } else if (Starts(code, "O")) {
    // Another option-card code: the cell stays as it was.
  } else if (Starts(code, "G")) {
    misc("gem");
    cell.count->SetText(Format("x{0}", amount()));
  } else if (Starts(code, "F")) {
    misc("heart");
    cell.count->SetText(Format("x{0}", amount()));
  } else if (Starts(code, "EXP")) {
    // "EXP_100": the count is the field after "XP".
    thumbs.SetEtcThumb(cell.icon, "00_exp_icon");
    cell.icon->MakePixelPerfect();
    // Set after the reset above, so the raised position holds for this kind alone.
    t.SetLocalPosition({p.x, 6, p.z});
    CUtils::ResizeSprite(*cell.icon, 46, false);
    cell.count->SetText(Format("+{0}", field(1)));
  } else if (piece) {
    thumbs.SetHeroThumb(cell.pieceIcon, CUtils::GetHeroRealSpriteName(CUtils::ParseInt(field(0))), 1);
    CUtils::ResizeSprite(*cell.pieceIcon, 56, false);
    const Vec3 s = cell.pieceIcon->gameObject().transform().localScale();
    // Mirrors the hero picture. Taking the absolute value first keeps it mirrored when the cell is
    // filled again; a plain sign change would turn it back every second time.
    cell.pieceIcon->gameObject().transform().SetLocalScale({-std::abs(s.x), s.y, s.z});
    cell.count->SetText(Format("x{0}", field(1)));
  } else if (Starts(code, "P")) {
    thumbs.SetItemThumb(cell.icon, CUtils::ParseInt(field(0)));
    CUtils::ResizeSprite(*cell.icon, 56, false);
    cell.count->SetText(Format("x{0}", field(1)));
  }
}

// Builds the whole popup in code. The step bars, step labels and reward cells are added together,
// one of each per step, so one index addresses the same step in all three lists.
void HuntPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.7f);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Frame", zoom, {0, 0, 0}, 680, 1000, "popup_bg", Color::FromBytes(0x28, 0x2e, 0x48), 2);
  layerui::MakeButton("TabHunt", zoom, {-130, 440, 0}, 240, 56, Localization::Get("HUNT_TAB_HUNT"),
                      [this] { OnClickTabHunt(); });
  layerui::MakeButton("TabRank", zoom, {130, 440, 0}, 240, 56, Localization::Get("HUNT_TAB_RANK"),
                      [this] { OnClickTabRank(); });
  i_objTabHunt = &layerui::MakeSprite("TabHuntOn", zoom, {-130, 405, 0}, 240, 6, "tab_on", Color{1, 0.85f, 0.3f, 1}, 21)
                      ->gameObject();
  i_objTabRank = &layerui::MakeSprite("TabRankOn", zoom, {130, 405, 0}, 240, 6, "tab_on", Color{1, 0.85f, 0.3f, 1}, 21)
                      ->gameObject();

  i_objHunt = GameObject::Create("HuntView", zoom);
  i_labelTitle = layerui::MakeLabel("Title", i_objHunt, {0, 350, 0}, 600, 40, 26, 6);
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  auto* enemy = layerui::MakeButton("EnemyButton", i_objHunt, {0, 200, 0}, 200, 200, "", [this] { OnClickEnemy(); });
  i_icons.push_back(layerui::MakeSprite("Icon", &enemy->gameObject(), {0, 0, 0}, 180, 180, "00_hero_icon",
                                        Color::White(), 22));
  i_labelMyInfo = layerui::MakeLabel("MyInfo", i_objHunt, {0, 40, 0}, 600, 90, 20, 6);
  i_labelMyInfo->SetOverflow(Overflow::ShrinkContent);
  for (int i = 0; i < kSteps; ++i) {
    // The steps go downwards 150 apart: the first at -90, the second at -240.
    const float y = -90.0f - 150.0f * static_cast<float>(i);
    layerui::MakeSprite(("StepBG" + std::to_string(i + 1)).c_str(), i_objHunt, {-60, y, 0}, 400, 28, "bar_bg",
                        Color::FromBytes(0x18, 0x1c, 0x2c), 6);
    auto* fill = layerui::MakeSprite(("StepBar" + std::to_string(i + 1)).c_str(), i_objHunt, {-60, y, 0}, 400, 28,
                                     "bar_fill", Color::FromBytes(0x60, 0xc0, 0x60), 7);
    auto* bar = fill->gameObject().AddComponent<ProgressBar>();
    // The 400 is also the width of the bar's background, so a full bar covers it exactly.
    bar->SetForeground(fill, 400);
    i_bars.push_back(bar);
    i_labelSteps.push_back(layerui::MakeLabel(("StepLabel" + std::to_string(i + 1)).c_str(), i_objHunt, {-60, y, 0},
                                              400, 28, 20, 8));
    i_rewards.push_back(MakeRewardCell(*i_objHunt, ("Reward" + std::to_string(i + 1)).c_str(), {220, y + 10, 0}, 8));
  }

  i_objRank = GameObject::Create("RankView", zoom);
  // The start offset puts the first row's upper edge at the top of the scroll view: half the list
  // height, 310, less half a row.
  i_grid = UIReuseableGrid::MakeInScrollView(*i_objRank, "RankScroll", "RankGrid",
                                             {{0, 20, 0},
                                              static_cast<float>(HuntRankContent::kWidth),
                                              kListHeight,
                                              10,
                                              {0, kListHeight / 2 - HuntRankContent::kHeight / 2.0f, 0},
                                              1,
                                              static_cast<float>(HuntRankContent::kWidth),
                                              static_cast<float>(HuntRankContent::kHeight)});
  layerui::MakeButton("CloseButton", zoom, {0, -440, 0}, 220, 64, Localization::Get("BUTTON_CLOSE"),
                      [this] { OnClickClose(); });
  // Both views stay hidden until an answer arrives and ShowTab picks one.
  i_objHunt->SetActive(false);
  i_objRank->SetActive(false);
  SetFrameParts(i_tweenCamera, {i_objHunt, i_objRank});
}

void HuntPopupUI::GetHuntInfo() {
  CWWWConnect::Instance().Connect(net::ranking::HuntInfoText(), &gameObject(), "ShowHuntInfo", "ErrorInfo");
}

void HuntPopupUI::GetRankInfo() {
  CWWWConnect::Instance().Connect(net::ranking::HuntRankText(), &gameObject(), "ShowHuntRankList", "ErrorInfo");
}

// Switches the views and the marks under the tab buttons together, so exactly one view and its own
// mark are active.
void HuntPopupUI::ShowTab(bool hunt) {
  i_objHunt->SetActive(hunt);
  i_objRank->SetActive(!hunt);
  i_objTabHunt->SetActive(hunt);
  i_objTabRank->SetActive(!hunt);
}

// The answer is read before the frame opens, so an unreadable one shows a message without opening
// the popup.
void HuntPopupUI::ShowHuntInfo(const std::string& answer) {
  const auto a = net::ranking::ReadHuntInfo(answer);
  if (!a) {
    log::Warning(kArea, "the hunt answer could not be read: " + a.error());
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  OpenFrame();
  const EventInfo* event = ActiveEvent(GameEventType::EVENT_STAGE_HUNT);
  // The event's second value names the target hero, so an event without it is treated like one
  // that has ended: a message, and the frame closes again.
  if (!event || event->strValue2.empty()) {
    Toast("SERVERERROR_HUNT_TIMEOUT");
    Hide();
    return;
  }
  ShowTab(true);
  // The design may be missing from the hero tables. The texts then carry an empty name, the
  // picture is set for hero 0, and OnClickEnemy does nothing.
  m_heroBaseInfo = RankHeroText::Design(CUtils::ParseInt(event->strValue2));
  const std::string name = m_heroBaseInfo ? m_heroBaseInfo->strName : std::string();
  if (!m_heroBaseInfo) log::Info(kArea, "the hunt's target " + event->strValue2 + " is in no hero table");
  for (Sprite* s : i_icons)
    CThumbnailManager::Instance().SetHeroThumb(s, m_heroBaseInfo ? m_heroBaseInfo->nDesignId : 0, 1);
  const int left = CUtils::GetEventActiveByEventInfo(*event);
  i_labelTitle->SetText(Format(Localization::Get("STAGE_HUNT_INFO_TITLE"), name));
  i_labelMyInfo->SetText(Format(Localization::Get("STAGE_HUNT_MYINFO"), name,
                                Trim(CTimerManager::GetVeryShortTimeString(left)), a->nScore, a->nRank));
  for (int i = 0; i < kSteps; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // A missing step or a goal of 0 reads as a goal reached at once.
    const int goal = k < a->steps.size() ? a->steps[k].nCount : 0;
    if (k < a->steps.size()) SetReward(a->steps[k].strReward, i_rewards[k]);
    // The bar shows score over goal, held between 0 and 1: a score of 150 with a goal of 300 fills
    // half, and 450 fills it completely. The test for a goal above 0 also avoids dividing by zero.
    const float fill = goal > 0 ? std::clamp(static_cast<float>(a->nScore) / static_cast<float>(goal), 0.0f, 1.0f)
                                : 1.0f;
    i_bars[k]->SetValue(fill);
    // The shown score stops at the goal, so 450 of 300 reads "300 / 300". The inner max keeps the
    // upper bound from falling below 0, since std::clamp needs its bounds in order.
    i_labelSteps[k]->SetText(Format("{0} / {1}", std::clamp(a->nScore, 0, std::max(goal, 0)), goal));
  }
}

// An unreadable or empty list returns before ShowTab, so the current tab and the old rows stay as
// they are.
void HuntPopupUI::ShowHuntRankList(const std::string& answer) {
  const auto a = net::ranking::ReadHuntRank(answer);
  if (!a) {
    log::Warning(kArea, "the hunt's top list could not be read: " + a.error());
    return;
  }
  if (a->empty()) {
    Toast("SANC_RANK_NODATA");
    return;
  }
  // Stored before the grid gets its data, because the cells look their records up in m_rows by
  // index.
  m_rows = *a;
  ShowTab(false);
  std::vector<Value> indices;
  for (std::size_t i = 0; i < m_rows.size(); ++i) indices.emplace_back(static_cast<int>(i));
  // The cells' callbacks can be called long after this method returns, so they hold a reference
  // whose Get is tested for null instead of a bare this.
  Ref<HuntPopupUI> me(this);
  i_grid->SetDataList(
      [me](GameObject& parent) {
        HuntRankContent* cell = HuntRankContent::Make(parent);
        cell->rows = [me](int i) -> const RaidUserRankInfo* {
          HuntPopupUI* p = me.Get();
          // Looks the row up anew on every call, so no pointer is kept here across a new answer.
          // With five rows, 0 to 4 give a record, and -1 or 5 give null.
          return p && i >= 0 && i < static_cast<int>(p->m_rows.size()) ? &p->m_rows[static_cast<std::size_t>(i)]
                                                                       : nullptr;
        };
        return &cell->gameObject();
      },
      indices, "ShowRankList", true);
  // Starts the new list from its top instead of the place the last one was scrolled to.
  if (auto* s = i_grid->gameObject().GetComponentInParent<ScrollView>()) s->ResetPosition();
}

void HuntPopupUI::ErrorInfo(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// Tested before the sound, so a press without a known target stays silent.
void HuntPopupUI::OnClickEnemy() {
  if (!m_heroBaseInfo) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowCollectionHero(m_heroBaseInfo, nullptr, -1);
}

// The cancel key comes through here too and gets the same sound; ShowHuntInfo calls Hide directly
// and closes without it.
void HuntPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void HuntPopupUI::Hide() { HideFrame(); }

}  // namespace modes
