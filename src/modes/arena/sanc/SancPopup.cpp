/*
 * Builds three overlays once in Awake, all inactive, and shows one by switching its object on and
 * filling its widgets. Showing goes through Open, which also calls onShown(true); ClosePopup
 * switches all three off together and calls onShown(false). The reward tabs are filled from the
 * price table when they are shown, while the ranking is requested over the net and comes back by
 * method name to ShowMasterRankList. That answer is kept in m_rankList and the grid's rows get
 * only an index into it, so the records have to be stored before the grid receives its indices.
 */
#include "modes/arena/sanc/SancPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "gameui/popups/CommonRewardItem.h"
#include "modes/arena/sanc/SancRankContent.h"
#include "modes/arena/sanc/SancRewardItem.h"
#include "modes/arena/sanc/SancTeamUI.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

namespace {
constexpr const char* kSancPopupArea = "sanc popup";
// Seven times SancRankContent::kHeight, 7 * 112 = 784, so a new row height needs a new value here
// or the window cuts through a row. The first row's centre is put at 392 - 56 = 336, which lines
// its top edge up with the window's.
constexpr float kRankListHeight = 784;  // seven rows in the window; the rest scroll
const Color kBody = Color::FromBytes(0x24, 0x28, 0x3c);
}  // namespace

// ShowRank passes "ShowMasterRankList" as plain text, so the name bound here has to stay equal to
// that string; the compiler does not notice a mismatch.
void SancPopup::Bind(engine::ClassBinder<SancPopup>& b) {
  b.Method("ShowMasterRankList", &SancPopup::ShowMasterRankList);
  b.Method("OnClickGradeReward", &SancPopup::OnClickGradeReward);
  b.Method("OnClickRankReward", &SancPopup::OnClickRankReward);
  b.Method("ClosePopup", &SancPopup::ClosePopup);
}

SancPopup* SancPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("SancPopup", &parent);
  return o->AddComponent<SancPopup>();
}

// Makes the frame the three overlays share and returns it switched off, so Awake can go on adding
// children before anything shows. The close button's place follows from the height: h = 900 puts
// it at -450 + 50 = -400, 50 above the body's lower edge.
GameObject* SancPopup::MakeOverlay(const char* name, int w, int h) {
  GameObject* o = GameObject::Create(name, &gameObject());
  // Each overlay is its own panel, drawn and touched over the panel's teams and texts.
  o->AddComponent<engine::ui::Panel>()->SetDepth(20);
  // Centred on the panel's card, between the lobby's header and its bottom bar.
  o->transform().SetLocalPosition({0, -45, 0});
  auto* shade = layerui::MakeSprite("Shade", o, {0, 0, 0}, 760, 1400, "popup_shade", Color{0, 0, 0, 0.6f}, 0);
  shade->SetTouchable(true);
  layerui::MakeSprite("Body", o, {0, 0, 0}, w, h, "popup_bg", kBody, 1);
  layerui::MakeButton(
      "Close", o, {0, static_cast<float>(-h / 2 + 50), 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
      [this] { ClosePopup(); }, nullptr, 45);
  o->SetActive(false);
  return o;
}

void SancPopup::Awake() {
  // The reward table with its two tabs.
  i_objRewardPopup = MakeOverlay("RewardPopup", 680, 900);
  layerui::MakeLabel("Title", i_objRewardPopup, {0, 400, 0}, 600, 44, 28, 40)
      ->SetText(Localization::Get("SANC_REWARD_INFO"));
  layerui::MakeButton(
      "GradeTab", i_objRewardPopup, {-150, 330, 0}, 260, 60, Localization::Get("SANC_GRADE_REWARD"),
      [this] { OnClickGradeReward(); }, nullptr, 40);
  layerui::MakeButton(
      "RankTab", i_objRewardPopup, {150, 330, 0}, 260, 60, Localization::Get("SANC_RANK_REWARD"),
      [this] { OnClickRankReward(); }, nullptr, 40);
  i_objGradeReward = GameObject::Create("GradeReward", i_objRewardPopup);
  i_objRankReward = GameObject::Create("RankReward", i_objRewardPopup);
  // Cell i stands for grade i + 1, a relation FillGradeCells relies on. The rows go down in steps
  // of 120: 220, 100, -20, -140, -260.
  for (int i = 0; i < kGradeCells; ++i) {
    SancRewardItem* cell = SancRewardItem::Make(*i_objGradeReward, ("Grade" + std::to_string(i + 1)).c_str());
    cell->gameObject().transform().SetLocalPosition({0, 220.0f - 120.0f * static_cast<float>(i), 0});
    i_gradeRewardList.push_back(cell);
  }
  i_objRankReward->SetActive(false);

  // The top ranking.
  i_objRank = MakeOverlay("RankPopup", 680, 970);
  layerui::MakeLabel("Title", i_objRank, {0, 440, 0}, 600, 44, 28, 40)->SetText(Localization::Get("SANC_TOP_RANK"));
  // Every row of the answer in a recycling list between the title and the close button.
  i_objRankGrid = UIReuseableGrid::MakeInScrollView(*i_objRank, "RankScroll", "RankGrid",
                                                    {{0, 12, 0},
                                                     SancRankContent::kWidth,
                                                     kRankListHeight,
                                                     21,
                                                     {0, kRankListHeight / 2 - SancRankContent::kHeight / 2, 0},
                                                     1,
                                                     SancRankContent::kWidth,
                                                     SancRankContent::kHeight});

  // The season reward notice.
  i_objSeasonReward = MakeOverlay("SeasonReward", 640, 520);
  layerui::MakeLabel("Title", i_objSeasonReward, {0, 200, 0}, 560, 44, 28, 40)
      ->SetText(Localization::Get("SANC_SEASON_REWARD_TITLE"));
  i_spriteSeasonReward = layerui::MakeSprite("Grade", i_objSeasonReward, {0, 90, 0}, 120, 120, "sanc_rankicon_0",
                                             Color::White(), 40);
  GameObject* row = CommonRewardItem::MakeRow(*i_objSeasonReward);
  row->transform().SetLocalPosition({0, -60, 0});
  i_rewardItem = row->GetComponent<CommonRewardItem>();
}

// onShown may be unset, and calling an empty std::function throws, hence the test before the call.
void SancPopup::Open(GameObject* overlay) {
  overlay->SetActive(true);
  if (onShown) onShown(true);
  engine::log::Trace(kSancPopupArea, std::string("opens ") + overlay->name());
}

// The grade number becomes part of the icon's name: grade 3 shows "sanc_rankicon_3".
void SancPopup::ShowSeasonReward(const std::string& rewardText, int grade) {
  Open(i_objSeasonReward);
  i_spriteSeasonReward->SetSpriteName(Format("sanc_rankicon_{0}", grade));
  if (i_rewardItem) i_rewardItem->SetReward(rewardText, "", "");
}

// Reads the price table again on each call. A cell whose row is missing clears itself, so a
// repeated fill leaves nothing of the earlier one behind.
void SancPopup::FillGradeCells() {
  ++m_nGradeFills;
  for (std::size_t i = 0; i < i_gradeRewardList.size(); ++i)
    i_gradeRewardList[i]->SetRewardInfo("GRADE", static_cast<int>(i) + 1);
}

void SancPopup::ShowRewardPopup() {
  Open(i_objRewardPopup);
  // ClosePopup switches off the overlay but not the tabs inside it, so the tab flags still hold
  // the last choice and are set back to the grade tab here.
  i_objGradeReward->SetActive(true);
  i_objRankReward->SetActive(false);
  FillGradeCells();
}

void SancPopup::OnClickGradeReward() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // activeSelf is the tab's own flag; a tap on the tab already showing gives its click sound but
  // no second fill.
  if (i_objGradeReward->activeSelf()) return;
  i_objGradeReward->SetActive(true);
  i_objRankReward->SetActive(false);
  FillGradeCells();
}

void SancPopup::OnClickRankReward() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_objRankReward->activeSelf()) return;
  i_objGradeReward->SetActive(false);
  i_objRankReward->SetActive(true);
  // The vector holds plain pointers, so the row objects are destroyed through it first and the
  // list is emptied right after, before rankRows() could hand out dead rows.
  for (CommonRewardItem* r : m_rankRewardRows) GameObject::Destroy(&r->gameObject());
  m_rankRewardRows.clear();
  const auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  // The table gives no row count, so the loop asks for 1, 2, 3 and so on and stops at the first
  // number without a row. The numbering must have no gap: with rows 1, 2 and 4, only the first two
  // appear.
  for (int n = 1;; ++n) {
    const std::string key = Format("SANC_RANK_REWARD_{0}", n);
    const auto* price = prices.Find(key);
    // Find can return null, and the entry it points to can itself be empty; both end the list.
    if (!price || !*price) break;
    GameObject* row = CommonRewardItem::MakeRow(*i_objRankReward);
    row->transform().SetLocalPosition({0, 220.0f - 110.0f * static_cast<float>(n - 1), 0});
    auto* item = row->GetComponent<CommonRewardItem>();
    // One key serves twice, for the price row and for the localized title, so a new reward rank
    // needs an entry in both tables.
    item->SetReward((*price)->strPrice, "", Localization::Get(key));
    m_rankRewardRows.push_back(item);
  }
}

// Opens nothing itself. The list appears only once ShowMasterRankList has read a usable answer.
void SancPopup::ShowRank() {
  CWWWConnect::Instance().Connect(net::sanc::RankText(), &gameObject(), "ShowMasterRankList", "");
}

// Both early returns come before m_rankList is touched, so an unreadable or empty answer leaves
// the earlier records, and the rows that index them, as they were.
void SancPopup::ShowMasterRankList(const std::string& answer) {
  const auto rows = net::sanc::ReadRank(answer);
  if (!rows) {
    engine::log::Warning(kSancPopupArea, "the ranking answer cannot be read: " + rows.error());
    return;
  }
  if (rows->empty()) {
    ToastUI::Instance().Show(Localization::Get("SANC_RANK_NODATA"));
    return;
  }
  m_rankList = *rows;
  std::vector<engine::Value> indices;
  // The grid's data are positions, not records: three records give 0, 1, 2, which
  // SancRankContent::ShowRankRow looks up through rankInfos().
  for (std::size_t i = 0; i < m_rankList.size(); ++i) indices.emplace_back(static_cast<int>(i));
  Open(i_objRank);  // the grid lays its rows out while it shows
  // The factory numbers a new row by the children its parent already has, so the first is
  // "SancRankContent0". "ShowRankList" is the name SancRankContent::Bind registers, and the two
  // strings must agree.
  i_objRankGrid->SetDataList(
      [](GameObject& parent) {
        return &SancRankContent::Make(parent, static_cast<int>(parent.transform().childCount()))->gameObject();
      },
      indices, "ShowRankList", true);
  // The same scroll view serves every opening, so it is put back to its start for the new ranking.
  if (auto* s = i_objRankGrid->gameObject().GetComponentInParent<engine::ui::ScrollView>()) s->ResetPosition();
}

SancRankContent* SancPopup::rankContent(int index) const {
  GameObject* cell = i_objRankGrid->ActiveCell(index);
  return cell ? cell->GetComponent<SancRankContent>() : nullptr;
}

void SancPopup::ShowTeamInfoPopup(const net::sanc::RankInfo& info) { SancTeamUI::Instance().SetTeamInfo(info); }

bool SancPopup::IsPopupOpen() const {
  return i_objRewardPopup->activeSelf() || i_objRank->activeSelf() || i_objSeasonReward->activeSelf();
}

// Does not ask whether an overlay is open: the sound and onShown(false) follow on each call, so a
// caller that cares checks IsPopupOpen first.
void SancPopup::ClosePopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objRewardPopup->SetActive(false);
  i_objRank->SetActive(false);
  i_objSeasonReward->SetActive(false);
  if (onShown) onShown(false);
}

}  // namespace modes
