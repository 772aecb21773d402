/*
 * Shows the gold box popup with two pages, the box with its rewards and the ranking, and opens
 * boxes for points. Requests name the method that takes the answer, and only the box answer opens
 * the frame, so the ranking page relies on it having come first. Reward codes pass through
 * SetReward, which turns a code into the picture and label of a cell built once in Awake and
 * filled again on each answer. Ranking cells hold no data of their own: they look their row up in
 * m_rows by index. Opening a box either reloads the box page or hands over to the result view.
 */
#include "events/popups/GoldBoxPopupUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "engine/application/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "events/popups/EventPopupTexts.h"
#include "gameui/ranking/HuntRankContent.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/EventBoxCommands.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {

constexpr const char* kGoldBoxPopupUIArea = "gold box";
constexpr int kIconWidth = 56;
constexpr int kExpIconWidth = 46;
constexpr float kListHeight = 560;
// The colours of the price on the open button: red when the points fall short, yellow when they
// suffice.
const Color kRed = Color::FromBytes(0xff, 0x50, 0x50);
const Color kYellow = Color::FromBytes(0xff, 0xe0, 0x40);

// The gold box cells' reading of reward codes, tested in this order (the piece draws first).
constexpr RewardCodeRule kRules[] = {
    {"JGACHA", RewardKind::PIECE_GACHA},
    {"RGACHA", RewardKind::PIECE_GACHA},
    {"EGACHA", RewardKind::PIECE_GACHA},
    {"C", RewardKind::COIN},
    {"GACHA", RewardKind::GACHA},
    {"OP", RewardKind::OPTION_PACK},
    {"O", RewardKind::OPTION},
    {"G", RewardKind::GEM},
    {"F", RewardKind::FRIENDSHIP},
    {"EXP", RewardKind::EXP},
    {"P", RewardKind::ITEM},
};

// The fields of a code: the text after its first character split at "_".
std::vector<std::string> Fields(const std::string& code) {
  // "C1_500" becomes "1" and "500". Only one character is dropped, whatever the length of the
  // prefix, so the fields suit codes with a one-letter prefix. A code of a single letter gives one
  // empty field.
  std::vector<std::string> out;
  // Taking substr(1) of an empty string would throw, so an empty code returns no fields.
  if (code.empty()) return out;
  std::string rest = code.substr(1);
  std::size_t from = 0;
  while (true) {
    const auto at = rest.find('_', from);
    // The last field has no "_" after it; it is stored with the rest of the text before the loop
    // ends.
    out.push_back(rest.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}
// A missing field reads as empty text instead of reaching past the end, so a code without its
// count still gets a label.
std::string Field(const std::vector<std::string>& f, std::size_t n) { return n < f.size() ? f[n] : std::string(); }

// Picks the picture for a draw ticket by its number; several numbers share one picture. Numbers
// with a case return at once, so the range tests below see only the others: 130 gets "00_col_gg",
// 135 gets "00_col_bb", and 40 falls through to the hero icon.
void SetTicketIcon(Sprite& icon, std::int64_t number) {
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  switch (number) {
    case 3:
    case 5: thumbs.SetItemThumb(&icon, 95); return;
    case 4:
    case 6:
    case 27: thumbs.SetItemThumb(&icon, 99); return;
    case 28:
    case 29: thumbs.SetItemThumb(&icon, 96); return;
    case 32: thumbs.SetItemThumb(&icon, 100); return;
    case 34: thumbs.SetItemThumb(&icon, 501); return;
    case 36: thumbs.SetItemThumb(&icon, 502); return;
    case 126: thumbs.SetItemThumb(&icon, 126); return;
    case 35: thumbs.SetEtcThumb(&icon, "u2"); return;
    case 37: thumbs.SetEtcThumb(&icon, "gacha_bless"); return;
    default: break;  // 39 and 40 have no picture of their own on these cells
  }
  if (number >= 128 && number <= 132) thumbs.SetEtcThumb(&icon, "00_col_gg");
  else if (number >= 133 && number <= 137) thumbs.SetEtcThumb(&icon, "00_col_bb");
  else thumbs.SetEtcThumb(&icon, "00_hero_icon");
}

// Compares the kind as text, so "01" is not "1". A kind that is not listed gets the plain pack
// picture.
const char* PackIcon(const std::string& kind) {
  if (kind == "1" || kind == "102") return "item_cardpack_p";
  if (kind == "103") return "item_cardpack_p56";
  if (kind == "2") return "item_cardpack46";
  if (kind == "15") return "item_cardpack15";
  return "item_cardpack";
}

// Gives null when the path does not lead to a child, so callers must test the result before use,
// as SetReward does.
template <class W>
W* At(GameObject& cell, const char* path) {
  GameObject* child = popups::Child(cell, path);
  return child ? child->GetComponent<W>() : nullptr;
}

// A reward cell of the gold box: background, icon, option-card cover and the count label.
GameObject* MakeCell(GameObject& parent, const std::string& name, Vec3 at) {
  GameObject* cell = GameObject::Create(name, &parent);
  cell->transform().SetLocalPosition(at);
  // SetReward finds the parts by the paths "BG/Icon", "BG/OPCap" and "Label". Renaming or moving
  // one of them makes SetReward log a warning and leave the cell unfilled.
  Sprite* bg = layerui::MakeSprite("BG", cell, {0, 0, 0}, 80, 80, "img_item_bg", Color::White(), 10);
  layerui::MakeSprite("Icon", &bg->gameObject(), {0, 0, 0}, 56, 56, "", Color::White(), 11);
  layerui::MakeSprite("OPCap", &bg->gameObject(), {0, 0, 0}, 80, 80, "", Color::White(), 12)
      ->gameObject()
      .SetActive(false);
  Label* label = layerui::MakeLabel("Label", cell, {0, -56, 0}, 100, 26, 18, 13);
  label->SetOverflow(Overflow::ShrinkContent);
  return cell;
}

}  // namespace

// The first four names are given as strings to Connect in this file, so they must stay equal to
// the strings used there.
void GoldBoxPopupUI::Bind(ClassBinder<GoldBoxPopupUI>& b) {
  b.Method("ShowGoldBoxInfo", &GoldBoxPopupUI::ShowGoldBoxInfo);
  b.Method("ShowGoldBoxRankList", &GoldBoxPopupUI::ShowGoldBoxRankList);
  b.Method("ErrorInfo", &GoldBoxPopupUI::ErrorInfo);
  b.Method("SuccessOpenItem", &GoldBoxPopupUI::SuccessOpenItem);
  b.Method("OnClickBox", &GoldBoxPopupUI::OnClickBox);
  b.Method("OnClickTabGoldBox", &GoldBoxPopupUI::OnClickTabGoldBox);
  b.Method("OnClickTabRank", &GoldBoxPopupUI::OnClickTabRank);
  b.Method("OnClickPointInfo", &GoldBoxPopupUI::OnClickPointInfo);
  b.Method("OnClosePointInfo", &GoldBoxPopupUI::OnClosePointInfo);
  b.Method("OnClickClose", &GoldBoxPopupUI::OnClickClose);
  b.Method("Hide", &GoldBoxPopupUI::Hide);
}

// Builds both pages and the help once. Later answers only fill, show or hide these objects, so the
// cells carry state over from one answer to the next.
void GoldBoxPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Body", zoom, {0, 0, 0}, 680, 1040, "goldbox_bg", Color::FromBytes(0x2c, 0x22, 0x14), 1);
  Label* head = layerui::MakeLabel("Head", zoom, {0, 475, 0}, 440, 50, 32, 5, Color::FromBytes(0xff, 0xd8, 0x60));
  head->SetText(Localization::Get("GOLDBOX_EVENT_TITLE"));
  layerui::MakeButton("CloseButton", zoom, {290, 475, 0}, 64, 64, "X", [this] { OnClickClose(); });
  layerui::MakeButton("TabGoldBox", zoom, {-140, 400, 0}, 260, 60, Localization::Get("GOLDBOX_TAB_BOX"),
                      [this] { OnClickTabGoldBox(); });
  layerui::MakeButton("TabRank", zoom, {140, 400, 0}, 260, 60, Localization::Get("GOLDBOX_TAB_RANK"),
                      [this] { OnClickTabRank(); });
  // A thin bar just under each tab button marks the open page; ShowTab turns on one of the two.
  i_objGoldBoxBtn = &layerui::MakeSprite("TabGoldBoxOn", zoom, {-140, 364, 0}, 260, 6, "tab_marker",
                                         Color{1, 0.85f, 0.3f, 1}, 21)
                         ->gameObject();
  i_objRankBtn = &layerui::MakeSprite("TabRankOn", zoom, {140, 364, 0}, 260, 6, "tab_marker", Color{1, 0.85f, 0.3f, 1},
                                      21)
                      ->gameObject();

  // The box page.
  i_objGoldBoxInfo = GameObject::Create("GoldBoxInfo", zoom);
  i_labelTitle = layerui::MakeLabel("Title", i_objGoldBoxInfo, {0, 310, 0}, 600, 40, 24, 6);
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  layerui::MakeSprite("Box", i_objGoldBoxInfo, {0, 190, 0}, 160, 140, "main_side_goldbox", Color::White(), 6);
  Label* contents = layerui::MakeLabel("BoxRewardsTitle", i_objGoldBoxInfo, {0, 85, 0}, 600, 34, 22, 6,
                                       Color::FromBytes(0xff, 0xe8, 0xb0));
  contents->SetText(Localization::Get("GOLDBOX_BOX_REWARDS"));
  GameObject* box = GameObject::Create("BoxRewards", i_objGoldBoxInfo);
  box->transform().SetLocalPosition({0, 20, 0});
  // The box cells start at x -250 and stand 100 apart, so the third is at -50. Their order matches
  // the rewards in the answer, which ShowGoldBoxInfo assigns by index.
  for (int i = 0; i < kBoxCells; ++i)
    i_objBoxRewards.push_back(MakeCell(*box, "Box" + std::to_string(i),
                                       {-250.0f + 100.0f * static_cast<float>(i), 0, 0}));
  i_labelPoint = layerui::MakeLabel("Point", i_objGoldBoxInfo, {-40, -90, 0}, 520, 40, 24, 6);
  i_labelPoint->SetOverflow(Overflow::ShrinkContent);
  layerui::MakeButton("PointInfoButton", i_objGoldBoxInfo, {260, -90, 0}, 56, 56, "?", [this] { OnClickPointInfo(); });
  // The button starts without text because the price comes with the answer. The last argument
  // hands back its label, which ShowGoldBoxInfo then writes and colours.
  i_buttonPoint = layerui::MakeButton(
      "PointButton", i_objGoldBoxInfo, {0, -165, 0}, 420, 70, "", [this] { OnClickBox(); }, &i_labelPointButton);
  Label* acmlt = layerui::MakeLabel("PointRewardsTitle", i_objGoldBoxInfo, {0, -245, 0}, 600, 34, 22, 6,
                                    Color::FromBytes(0xff, 0xe8, 0xb0));
  acmlt->SetText(Localization::Get("GOLDBOX_POINT_REWARDS"));
  GameObject* points = GameObject::Create("PointRewards", i_objGoldBoxInfo);
  points->transform().SetLocalPosition({0, -320, 0});
  for (int i = 0; i < kPointCells; ++i)
    i_objPointRewards.push_back(MakeCell(*points, "Point" + std::to_string(i),
                                         {-240.0f + 120.0f * static_cast<float>(i), 0, 0}));

  // The ranking page.
  i_objRankInfo = GameObject::Create("RankInfo", zoom);
  i_myRankContent = HuntRankContent::Make(*i_objRankInfo);
  i_myRankContent->transform().SetLocalPosition({0, 280, 0});
  // The start position puts the top edge of the first row at the top of the list: half the list
  // height less half a row. A row 80 high would start at 280 - 40 = 240.
  i_objRankGrid = UIReuseableGrid::MakeInScrollView(*i_objRankInfo, "RankScroll", "RankGrid",
                                                    {{0, -60, 0},
                                                     static_cast<float>(HuntRankContent::kWidth),
                                                     kListHeight,
                                                     10,
                                                     {0, kListHeight / 2 - HuntRankContent::kHeight / 2.0f, 0},
                                                     1,
                                                     static_cast<float>(HuntRankContent::kWidth),
                                                     static_cast<float>(HuntRankContent::kHeight)});

  // The point-information sub-popup.
  m_info.Make(zoom, {1040, 420, Color::FromBytes(0x3a, 0x30, 0x20), 260, -150}, "GOLDBOX_POINT_INFO",
              [this] { OnClosePointInfo(); });

  SetFrameParts(i_tweenCamera, {i_objGoldBoxInfo, i_objRankInfo});
}

// Asks for the box page, at opening and again after a box whose answer brings no reward to show.
// The help is hidden first, so the page does not come back underneath it.
void GoldBoxPopupUI::GetGoldBoxInfo() {
  m_info.Hide();
  CWWWConnect::Instance().Connect(net::eventbox::BoxMainText(), &gameObject(), "ShowGoldBoxInfo", "ErrorInfo");
}

// Its answer switches the page but does not open the frame, so a caller starting from a closed
// popup has to ask for the box page first.
void GoldBoxPopupUI::GetRankInfo() {
  CWWWConnect::Instance().Connect(net::eventbox::BoxRankText(), &gameObject(), "ShowGoldBoxRankList", "ErrorInfo");
}

// Pages and markers change together, so exactly one page and its own marker are active after each
// call.
void GoldBoxPopupUI::ShowTab(bool box) {
  i_objGoldBoxInfo->SetActive(box);
  i_objRankInfo->SetActive(!box);
  i_objGoldBoxBtn->SetActive(box);
  i_objRankBtn->SetActive(!box);
}

void GoldBoxPopupUI::ShowGoldBoxInfo(const std::string& answer) {
  const auto info = net::eventbox::ReadBoxMain(answer);
  if (!info) {
    log::Warning(kGoldBoxPopupUIArea, "the box answer does not read: " + info.error());
    popups::Toast("SERVERERROR_UNKNOWN");
    return;
  }
  // The frame opens before the event is looked up; without an active event a toast says so and
  // Hide closes it again.
  OpenFrame();
  // The pointer leads into the player's own event list, so it is used within this call and not
  // kept.
  const EventInfo* event = popups::ActiveEvent(GameEventType::EVENT_GOLD_BOX);
  if (!event) {
    popups::Toast("SERVERERROR_HUNT_TIMEOUT");
    Hide();
    return;
  }
  ShowTab(true);
  i_labelTitle->SetText(popups::TimeLeftText("GOLDBOX_INFO_TITLE", *event));
  i_labelPoint->SetText(Format(Localization::Get("GOLDBOX_MYPOINT"), info->sum, info->point));
  // A price of 0 in the answer means that none was given, and the default takes its place.
  const int price = info->boxPoint == 0 ? kDefaultPrice : info->boxPoint;
  i_labelPointButton->SetText(Format(Localization::Get("GOLDBOX_POINT"), price));
  // Points equal to the price are enough. At a price of 100, 100 points enable the button and 99
  // disable it and turn the price red.
  const bool canOpen = info->point >= price;
  i_buttonPoint->SetEnabled(canOpen);
  i_labelPointButton->SetColor(canOpen ? kYellow : kRed);

  // The number of cells is fixed: cells without a reward are hidden, and rewards beyond the last
  // cell are not shown.
  for (std::size_t i = 0; i < i_objBoxRewards.size(); ++i) {
    const bool has = i < info->boxRewards.size();
    i_objBoxRewards[i]->SetActive(has);
    if (has) SetReward(info->boxRewards[i], *i_objBoxRewards[i], "");
  }
  for (std::size_t i = 0; i < i_objPointRewards.size(); ++i) {
    const bool has = i < info->pointRewards.size();
    i_objPointRewards[i]->SetActive(has);
    if (!has) continue;
    const auto& p = info->pointRewards[i];
    // The colour mark is part of the text. For a threshold of 500, a sum of 499 leaves it white
    // and a sum of 500 turns it grey, as reached. The points passed here also replace the count in
    // the cell's label.
    SetReward(p.reward, *i_objPointRewards[i], (info->sum < p.point ? "[FFFFFF]" : "[808080]") + p.strPoint);
  }
}

// Makes the player's own ranking row: rank and score come from the answer, the rest from the local
// player data.
RaidUserRankInfo GoldBoxPopupUI::OwnRow(int rank, std::int64_t score) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  RaidUserRankInfo own;
  own.nRank = rank;
  own.nUserId = u.nUserId;
  own.nScore = score;
  own.nUserLv = u.nLevel;
  own.strUserName = u.strName;
  // Joins the hero's values with "_" in a fixed order. The other rows put the server's hero text
  // in the same field, so the order has to agree with that text. If the representative hero is not
  // in the player's list, the field is left unset.
  if (const MyHeroInfo* h = u.heroList.Find(u.nRepresentativeHeroId))
    own.strUserHeroData = Format("{0}_{1}_{2}_{3}_{4}_{5}_{6}_{7}", h->nHeroId, h->nExp, h->nFusionCount, h->nSkinCount,
                                 h->nType, h->nSubStat1, h->strSubStat2, h->nSubStat3);
  return own;
}

void GoldBoxPopupUI::ShowGoldBoxRankList(const std::string& answer) {
  const auto rank = net::eventbox::ReadBoxRank(answer);
  if (!rank) {
    log::Warning(kGoldBoxPopupUIArea, "the ranking answer does not read: " + rank.error());
    popups::Toast("SERVERERROR_UNKNOWN");
    return;
  }
  // Without rows the page does not change, so the player stays on the box page and sees only the
  // toast.
  if (rank->rows.empty()) {
    popups::Toast("SANC_RANK_NODATA");
    return;
  }
  ShowTab(false);
  i_myRankContent->SetRankContent(OwnRow(rank->rank, rank->score));
  // The rows are replaced before the grid gets its new list, because the cells read m_rows as soon
  // as they are asked to show an index.
  m_rows.clear();
  for (const auto& r : rank->rows) {
    RaidUserRankInfo row;
    row.nRank = r.rank;
    row.nUserId = r.id;
    row.nScore = r.score;
    row.nUserLv = r.level;
    // Names can contain text that reads as a colour mark; escaping makes them show as written.
    row.strUserName = engine::ui::ColorMarks::EscapeName(r.name);
    row.strUserHeroData = r.hero;
    m_rows.push_back(std::move(row));
  }
  // The grid receives plain positions 0, 1, 2 and so on, and each cell fetches its row through the
  // function set below.
  std::vector<Value> indices;
  for (std::size_t i = 0; i < m_rows.size(); ++i) indices.emplace_back(static_cast<int>(i));
  // The functions given to the grid outlive this call, so they hold a Ref and not the bare this
  // pointer. Get can return null, which the cells test for.
  Ref<GoldBoxPopupUI> me(this);
  i_objRankGrid->SetDataList(
      [me](GameObject& parent) {
        HuntRankContent* cell = HuntRankContent::Make(parent);
        cell->rows = [me](int i) -> const RaidUserRankInfo* {
          GoldBoxPopupUI* p = me.Get();
          // An index outside the present rows gives null. The pointer is good only until m_rows is
          // next cleared or grows, so a cell must ask again after a new ranking answer.
          return p && i >= 0 && i < static_cast<int>(p->m_rows.size()) ? &p->m_rows[static_cast<std::size_t>(i)]
                                                                       : nullptr;
        };
        return &cell->gameObject();
      },
      indices, "ShowRankList", true);
}

void GoldBoxPopupUI::ErrorInfo(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void GoldBoxPopupUI::OnClickBox() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A refused open (too few points) toasts its reason; nothing is spent.
  CWWWConnect::Instance().Connect(net::eventbox::BoxRewardText(), &gameObject(), "SuccessOpenItem", "ErrorInfo");
}

void GoldBoxPopupUI::SuccessOpenItem(const std::string& answer) {
  // Comes before the answer is read, since the server has accepted the open even if the reply
  // cannot be parsed. The false makes the main screen ask the server again instead of only
  // redrawing.
  popups::RefreshMainMenu(false);
  const auto opened = net::eventbox::ReadBoxReward(answer);
  if (!opened) log::Warning(kGoldBoxPopupUIArea, "the box-open answer does not read: " + opened.error());
  // An unreadable answer and one without a reward key end alike: a success toast, then a fresh box
  // page with the new points. The first test also guards the access to opened in the second.
  if (!opened || !opened->rewardKey) {
    popups::Toast("SUCCESS_BUY");
    GetGoldBoxInfo();
    return;
  }
  // The popup closes first, then the result view takes over with the reward and the draw.
  Hide();
  LobbyHooks::Current().neighbours.GachaPopupUI().ShowItemBoxGachaResult({.rewardKey = *opened->rewardKey,
                                                                          .rewardValue = opened->rewardValue,
                                                                          .draw = opened->draw,
                                                                          .then = CLobbyUIManager::BoxDrawOpener()});
}

void GoldBoxPopupUI::OnClickPointInfo() { m_info.Open(); }

void GoldBoxPopupUI::OnClosePointInfo() { m_info.Close(); }

bool GoldBoxPopupUI::BackKeyStep() { return m_info.BackKeyStep(); }

void GoldBoxPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

// No routine runs in this popup, so closing the frame is enough. The main menu was already
// refreshed when a box was opened.
void GoldBoxPopupUI::Hide() { HideFrame(); }

// Fills one cell from a reward code. The label shows the reward's count, or the points needed when
// strPoint is given. What an earlier reward changed is put back before the new code is applied.
void GoldBoxPopupUI::SetReward(const std::string& strReward, GameObject& cell, const std::string& strPoint) {
  Sprite* icon = At<Sprite>(cell, "BG/Icon");
  Sprite* cover = At<Sprite>(cell, "BG/OPCap");
  Label* label = At<Label>(cell, "Label");
  if (!icon || !cover || !label) {
    log::Warning(kGoldBoxPopupUIArea, "a reward cell without its icon, cover or label");
    return;
  }
  // An EXP reward raises the icon to y 6. The cell may have held one before, so the height returns
  // to 0 here.
  Vec3 at = icon->transform().localPosition();
  at.y = 0.0f;
  icon->transform().SetLocalPosition(at);
  icon->gameObject().SetActive(true);
  // Only option cards wear the cover: a code such as "O12" shows it, while "OP1" is a pack and
  // hides it.
  cover->gameObject().SetActive(!strReward.empty() && strReward[0] == 'O' && strReward.rfind("OP", 0) != 0);

  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // The table is tried from the top, which is why "GACHA" stands before "G" and "OP" before "O":
  // the shorter prefix would otherwise claim the longer codes.
  const RewardCode code = RewardCode::Parse(strReward, kRules);
  const std::vector<std::string> f = Fields(strReward);
  std::string count;
  switch (code.kind) {
    case RewardKind::PIECE_GACHA:
      // Three prefixes lead to this kind, so the last picture is the one for "EGACHA".
      thumbs.SetEtcThumb(icon, code.prefix == "JGACHA"   ? "item_piece"
                               : code.prefix == "RGACHA" ? "item_piece_rare"
                                                         : "item_piece_event");
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      break;
    case RewardKind::COIN:
      thumbs.SetEtcThumb(icon, "coin");
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      // The count is the second field, after the id: "C1_500" gives "x500". Gems and items are
      // read the same way.
      count = "x" + Field(f, 1);
      break;
    case RewardKind::GACHA:
      SetTicketIcon(*icon, code.id);
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      break;
    case RewardKind::OPTION_PACK:
      thumbs.SetEtcThumb(icon, PackIcon(code.detail));
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      break;
    case RewardKind::OPTION:
      thumbs.SetOptionThumb(icon, static_cast<int>(code.id));
      // The cover's picture depends on the option id, so it is set here; its visibility was
      // settled above.
      cover->SetSpriteName(CUtils::GetOptionIconCoverBg(static_cast<int>(code.id)));
      break;
    case RewardKind::GEM:
      thumbs.SetEtcThumb(icon, "gem");
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      count = "x" + Field(f, 1);
      break;
    case RewardKind::FRIENDSHIP:
      thumbs.SetEtcThumb(icon, "heart");
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      // This code has no id before its count, so the first field is taken: "F20" gives "x20".
      count = "x" + Field(f, 0);
      break;
    case RewardKind::EXP: {
      thumbs.SetEtcThumb(icon, "00_exp_icon");
      Vec3 raised = icon->transform().localPosition();
      raised.y = 6.0f;
      icon->transform().SetLocalPosition(raised);
      CUtils::ResizeSprite(*icon, kExpIconWidth, false);
      // Fields would leave "XP" in front of the number, so the parsed count is used: 50 gives
      // "+50".
      count = "+" + std::to_string(code.count);
      break;
    }
    case RewardKind::ITEM:
      thumbs.SetItemThumb(icon, static_cast<int>(code.id));
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      count = "x" + Field(f, 1);
      break;
    default:
      log::Info(kGoldBoxPopupUIArea, "no rule reads the code \"" + strReward + "\"; the cell stays as it was");
      return;
  }
  // Box cells pass no points and show the count, which is empty for draws, packs and options.
  // Point cells show their threshold instead, with the colour mark chosen by the caller.
  label->SetText(strPoint.empty() ? count : Format(Localization::Get("GOLDBOX_REWARD_POINT"), strPoint));
}

}  // namespace events
