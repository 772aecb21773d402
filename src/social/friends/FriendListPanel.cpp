/*
 * Runs the friends menu on two pages, the player's friends and a search by name, over one pair of
 * lists and grids. Requests go out through CWWWConnect with the name of the method that takes the
 * answer; that method reads the rows into its list, sorts them and gives the grid their indices.
 * The cells look their record up in the list by index, so a list must be in its final order before
 * its grid is filled. Awake builds the widgets once, and OnActive resets the search and asks for
 * the friends again at each showing.
 */
#include "social/friends/FriendListPanel.h"

#include <algorithm>

#include "core/assets/ASSETPATH.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UITween.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/TeamCommands.h"
#include "social/friends/FriendButton.h"
#include "social/friends/FriendSubPopup.h"

using engine::Color;
using engine::GameObject;
using engine::Value;
using engine::ui::Format;
using engine::ui::Localization;

namespace social {
namespace {
constexpr const char* kArea = "friends";
constexpr float kListTop = 210.0f;     // the top edge of both lists' windows
constexpr float kListHeight = 620.0f;  // five rows and a half
constexpr float kRowGap = 6.0f;

void Toast(const std::string& text) { ToastUI::Instance().Show(text); }

// The number of characters of a UTF-8 text (code points; bytes of a broken sequence count once).
std::size_t Characters(const std::string& text) {
  // Counts the bytes that start a character: continuation bytes have the form 10xxxxxx and add 0.
  // "é" is C3 A9, so C3 counts, A9 does not, and the result is 1.
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// The grid's data is row numbers, not records: 3 rows give 0, 1, 2, and an empty list gives no
// data at all.
std::vector<Value> Indices(std::size_t count) {
  std::vector<Value> out;
  for (std::size_t i = 0; i < count; ++i) out.emplace_back(static_cast<int>(i));
  return out;
}
}  // namespace

// Connect is given its answer methods as texts, such as "SaveFriendList" or "ErrorToast", so a
// name here must match the text at the call. A renamed method still compiles when only one side
// changes, but its answer no longer finds it.
void FriendListPanel::Bind(engine::ClassBinder<FriendListPanel>& b) {
  b.Method("GetFriendList", &FriendListPanel::GetFriendList);
  b.Method("FindFriendList", &FriendListPanel::FindFriendList);
  b.Method("SaveFriendList", &FriendListPanel::SaveFriendList);
  b.Method("SaveFriendSearchList", &FriendListPanel::SaveFriendSearchList);
  b.Method("ShowFriendList", &FriendListPanel::ShowFriendList);
  b.Method("ShowFriendSearchList", &FriendListPanel::ShowFriendSearchList);
  b.Method("ShowSearchInfo", &FriendListPanel::ShowSearchInfo);
  b.Method("ShowListInfo", &FriendListPanel::ShowListInfo);
  b.Method("OnClickSearch", &FriendListPanel::OnClickSearch);
  b.Method("OnClickFriendRecommend", &FriendListPanel::OnClickFriendRecommend);
  b.Method("ShowRecommendPopup", &FriendListPanel::ShowRecommendPopup);
  b.Method("ErrorFriendSearch", &FriendListPanel::ErrorFriendSearch);
  b.Method("ErrorToast", &FriendListPanel::ErrorToast);
  b.Method("OnClickBack", &FriendListPanel::OnClickBack);
}

GameObject* FriendListPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::FRIEND), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<FriendListPanel>();
  return panel;
}

// The title, the back button and the two tabs hang from the panel itself, not from a page, so they
// stay in view when the pages are swapped.
void FriendListPanel::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Card", self, {0, -60, 0}, 700, 940, "panel_card", Color::FromBytes(0x24, 0x2c, 0x3e), 10);
  layerui::MakeLabel("Title", self, {0, 375, 0}, 360, 44, 30, 12)->SetText(Localization::Get("FRIEND_TITLE"));
  layerui::MakeButton("BackButton", self, {-290, 375, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      [this] { OnClickBack(); });
  layerui::MakeButton("ListTab", self, {-170, 300, 0}, 300, 64, Localization::Get("FRIEND_LIST"),
                      [this] { ShowListInfo(); });
  layerui::MakeButton("SearchTab", self, {170, 300, 0}, 300, 64, Localization::Get("FRIEND_SEARCH"),
                      [this] { ShowSearchInfo(); });

  // A row takes 124 + 6 = 130 units. The window's centre is 210 - 620 / 2 = -100, and the first
  // cell is placed at 310 - 65 = 245, half a row below the window's top edge. Both pages share
  // this layout.
  const float rowHeight = static_cast<float>(FriendButton::kHeight) + kRowGap;
  const float listCentre = kListTop - kListHeight / 2;
  const UIReuseableGrid::ScrollLayout layout{{0, listCentre, 0},
                                             static_cast<float>(FriendButton::kWidth),
                                             kListHeight,
                                             14,
                                             {0, kListHeight / 2 - rowHeight / 2, 0},
                                             1,
                                             static_cast<float>(FriendButton::kWidth),
                                             rowHeight};

  // The list page: the count, the list and the empty notice with its figure and tip.
  i_objFriendList = GameObject::Create("FriendListPage", self);
  i_labelFriendCount = layerui::MakeLabel("FriendCount", i_objFriendList, {220, 240, 0}, 200, 36, 24, 13);
  // The grid is returned and its scroll view comes back through the last argument; the uses of the
  // scroll view below check it for null.
  i_objFriendListGrid = UIReuseableGrid::MakeInScrollView(*i_objFriendList, "FriendListScroll", "FriendListGrid",
                                                          layout, &i_scrollList);
  // The notice is a child of the list page, so it goes out of sight with that page while the
  // player searches.
  i_objEmpty = GameObject::Create("Empty", i_objFriendList);
  i_labelEmpty = layerui::MakeLabel("EmptyLabel", i_objEmpty, {0, 120, 0}, 600, 40, 24, 13);
  i_labelEmpty->SetText(Localization::Get("FRIEND_EMPTY"));
  GameObject* npc = GameObject::Create("NPC", i_objEmpty);
  npc->transform().SetLocalPosition({-180, -120, 0});
  layerui::MakeSprite("Guide", npc, {0, 0, 0}, 200, 280, "npc_10", Color::White(), 12);
  // The figure has no skeleton yet; ShowEmpty loads it when it is first needed, so a player with
  // friends doesn't pay for it.
  i_skeletonNPC = npc->AddComponent<engine::figure::Figure>();
  i_skeletonNPC->radius = 0.0f;  // plays the guide's animations; her picture is the sprite above
  layerui::MakeSprite("TipBox", i_objEmpty, {110, -80, 0}, 380, 150, "tutorial_textbox",
                      Color::FromBytes(0x3a, 0x44, 0x5e), 12);
  i_labelNPC = layerui::MakeLabel("Tip", i_objEmpty, {110, -80, 0}, 350, 130, 20, 13);
  i_labelNPC->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_objEmpty->SetActive(false);

  // The search page: the name field, its button and the results.
  i_objFriendSearch = GameObject::Create("FriendSearchPage", self);
  engine::ui::Sprite* field = layerui::MakeSprite("SearchField", i_objFriendSearch, {-90, 240, 0}, 440, 60,
                                                  "input_field", Color::FromBytes(0x10, 0x12, 0x1c), 13);
  engine::ui::Label* typed = layerui::MakeLabel("SearchText", &field->gameObject(), {0, 0, 0}, 420, 48, 24, 14);
  i_inputSearch = field->gameObject().AddComponent<engine::ui::TextInput>();
  i_inputSearch->characterLimit = 20;
  // OnClickSearch compares the typed value with this same text, so both must keep using one key.
  i_inputSearch->defaultText = Localization::Get("FRIEND_SEARCH_LABEL");
  i_inputSearch->SetLabel(typed);
  layerui::MakeButton("SearchButton", i_objFriendSearch, {220, 240, 0}, 160, 60,
                      Localization::Get("FRIEND_SEARCH_BUTTON"), [this] { OnClickSearch(); });
  i_objFriendSearchListGrid = UIReuseableGrid::MakeInScrollView(*i_objFriendSearch, "FriendSearchScroll",
                                                                "FriendSearchGrid", layout, &i_scrollSearch);

  i_objRecommendButton = &layerui::MakeButton("RecommendButton", self, {0, -470, 0}, 320, 72,
                                              Localization::Get("FRIEND_RECOMMEND"),
                                              [this] { OnClickFriendRecommend(); })
                              ->gameObject();
  // The popup is handed this panel and starts hidden. CloseInnerPopup and a newly read friend list
  // hide it again.
  i_friendSubPopup = FriendSubPopup::Make(*self);
  i_friendSubPopup->SetFriendPanel(this);
  i_friendSubPopup->gameObject().SetActive(false);
  // The setting is read here only, while the panel is built; a later change of it does not show or
  // hide the button.
  i_objRecommendButton->SetActive(CGameManager::Instance().Setting("AOS_RECOMMEND_OPEN") == 1);
  // Hidden last, after its field and grid were built while the page was active. The list page is
  // left as the one in view.
  i_objFriendSearch->SetActive(false);
}

// --- Entry ---

void FriendListPanel::OnActive() {
  // The entrance tweens are reset before the content changes and started by BeginEntrance at the
  // end.
  engine::ui::UITweener::ResetAll(&gameObject(), kEntranceGroup);
  ShowListInfo();
  i_inputSearch->SetValue("");
  // Cleared before the grid below gets its empty data, so the results of the last visit are gone
  // from the list and from the cells. The friend list is not cleared: its old rows stay in view
  // until the new answer is read.
  m_friendSearchList.clear();
  // The search page must show for its grid to lay out; it is hidden again at once.
  i_objFriendSearch->SetActive(true);
  i_objFriendSearchListGrid->SetDataList(
      [this](GameObject& parent) {
        // The lookup returns a pointer into the vector, good only until the vector next changes,
        // so it must not be kept. The range check matters because the list can shrink below an
        // index that a cell still asks for; null makes that cell blank.
        return FriendButton::Make(parent, &gameObject(), [this](int i) {
          return i >= 0 && i < static_cast<int>(m_friendSearchList.size()) ? &m_friendSearchList[i] : nullptr;
        });
      },
      {}, "SetFriendData", true);
  i_objFriendSearch->SetActive(false);
  GetFriendList();
  if (i_scrollList) i_scrollList->ResetPosition();
  if (i_scrollSearch) i_scrollSearch->ResetPosition();
  // The entrance plays at once (not after the answer): a list that never comes still lets the
  // lobby finish its switch.
  BeginEntrance();
}

bool FriendListPanel::CloseInnerPopup() {
  // False means that nothing was open here; true means that this call closed the popup.
  if (!i_friendSubPopup->gameObject().activeSelf()) return false;
  i_friendSubPopup->gameObject().SetActive(false);
  return true;
}

// --- Lists ---

void FriendListPanel::GetFriendList() {
  // Whether the list is empty is known only with the answer, so the notice goes away while the
  // request runs and ShowFriendList brings it back if no rows came.
  i_objEmpty->SetActive(false);
  CWWWConnect::Instance().Connect(net::friends::ListText(), &gameObject(), "SaveFriendList", "");
}

void FriendListPanel::FindFriendList(const std::string& name) {
  CWWWConnect::Instance().Connect(net::friends::FindText(name), &gameObject(), "SaveFriendSearchList",
                                  "ErrorFriendSearch");
}

bool FriendListPanel::ReadRows(const std::string& answer, std::vector<FriendInfo>& rows, const char* what) {
  const auto read = net::friends::ReadFriendList(answer);
  if (!read) {
    engine::log::Warning(kArea, std::string("the ") + what + " answer: " + read.error() + "; the last list stays");
    return false;
  }
  // Reached only with a readable answer, so the list is either replaced as a whole or left
  // untouched, never half filled.
  rows.clear();
  for (const net::friends::FriendRow& r : *read) rows.push_back(FriendInfo::From(r));
  return true;
}

void FriendListPanel::SaveFriendList(const std::string& answer) {
  if (!ReadRows(answer, m_friendInfoList, "friend list")) return;
  // The popup was opened over a row of the old list; after the reload that friend may stand
  // elsewhere or be gone.
  i_friendSubPopup->gameObject().SetActive(false);
  ShowFriendList();
}

void FriendListPanel::SaveFriendSearchList(const std::string& answer) {
  if (!ReadRows(answer, m_friendSearchList, "friend search")) return;
  ShowFriendSearchList();
}

std::string FriendListPanel::SetSortValue(const FriendInfo& info) {
  // The leading zeros make the order of the texts the order of the numbers: unpadded, "1000" would
  // come before "90". With a play time of 90, level 25 gives "0000000090_999974" and level 30
  // gives "0000000090_999969", so level 30 comes first. This holds for times from 0 up and levels
  // from 0 to 999999; ten digits are enough for the largest 32-bit int.
  return Format("{0:D10}_{1:D6}", info.nPlayTime, 999999 - info.nFriendLevel);
}

bool FriendListPanel::SortByUser(const FriendInfo& a, const FriendInfo& b) { return SetSortValue(a) < SetSortValue(b); }

void FriendListPanel::ShowFriendList() {
  // The first number is the size of the list just read; the second comes from the player's own
  // data, not from this answer.
  i_labelFriendCount->SetText(Format("{0}/{1}", m_friendInfoList.size(),
                                     CUserData::Instance().userInfoData.nFriendCount));
  // Must come before the grid is filled, since index i stands for the i-th record in sorted order.
  // The stable sort keeps players with equal time and level in the order the server sent them.
  std::stable_sort(m_friendInfoList.begin(), m_friendInfoList.end(), SortByUser);
  // The answer can arrive while the search page is in view. The page is switched on for the layout
  // and then put back as it was, so the player is not moved to another page.
  const bool shown = i_objFriendList->activeSelf();
  i_objFriendList->SetActive(true);  // the grid lays its cells out while it shows
  i_objFriendListGrid->SetDataList(
      [this](GameObject& parent) {
        return FriendButton::Make(parent, &gameObject(), [this](int i) {
          return i >= 0 && i < static_cast<int>(m_friendInfoList.size()) ? &m_friendInfoList[i] : nullptr;
        });
      },
      Indices(m_friendInfoList.size()), "SetFriendData", true);
  i_objFriendList->SetActive(shown);
  // Only the empty case needs a step here, as GetFriendList hid the notice when it sent the
  // request.
  if (m_friendInfoList.empty()) ShowEmpty();
  if (i_scrollList) i_scrollList->ResetPosition();
}

void FriendListPanel::ShowEmpty() {
  i_objEmpty->SetActive(true);
  // Loaded at the first empty list and kept after that; if loading gave nothing, the next empty
  // list tries again.
  if (!i_skeletonNPC->skeleton())
    if (auto data = herofigure::LoadSkeleton("npc_10", ASSETPATH::NPC, kArea)) i_skeletonNPC->SetSkeleton(data);
  static const char* kLooks[] = {"a", "b", "c", "d"};
  // The draw relies on an upper bound that is itself left out: 0 to 3 for the four looks. The same
  // letter names both the skin and the animation.
  const char* look = kLooks[engine::Random::Range(0, 4)];
  i_skeletonNPC->SetSkin(look);
  // The animation loops, and is started only if the skeleton has one by that name.
  if (i_skeletonNPC->HasAnimation(look)) i_skeletonNPC->SetAnimation(0, look, true);
  // Draws a number from 1 to kTips, so the texts need a key for each, NPC_TIP_NOFRIEND_1 to
  // NPC_TIP_NOFRIEND_10. Raising kTips calls for new texts too.
  i_labelNPC->SetText(Localization::Get(Format("NPC_TIP_NOFRIEND_{0}", engine::Random::Range(1, kTips + 1))));
}

void FriendListPanel::ShowFriendSearchList() {
  std::stable_sort(m_friendSearchList.begin(), m_friendSearchList.end(), SortByUser);
  // As in ShowFriendList, the page is shown for the layout and then returned to its former state.
  const bool shown = i_objFriendSearch->activeSelf();
  i_objFriendSearch->SetActive(true);
  i_objFriendSearchListGrid->SetDataList(
      [this](GameObject& parent) {
        return FriendButton::Make(parent, &gameObject(), [this](int i) {
          return i >= 0 && i < static_cast<int>(m_friendSearchList.size()) ? &m_friendSearchList[i] : nullptr;
        });
      },
      Indices(m_friendSearchList.size()), "SetFriendData", true);
  i_objFriendSearch->SetActive(shown);
  // The empty notice belongs to the list page, so a search without results is told by a toast.
  if (m_friendSearchList.empty()) Toast(Localization::Get("FRIEND_SEARCH_NOT_FOUND"));
}

void FriendListPanel::SetFriendStatus(const FriendInfo& info, int status) {
  // The row is not taken out of the list here. The answer calls GetFriendList, and the view
  // changes once the reloaded list arrives.
  CWWWConnect::Instance().Connect(net::team::FriendDeleteText(info.nFriendUserId, status), &gameObject(),
                                  "GetFriendList", "");
}

// --- Pages and buttons ---

void FriendListPanel::ShowSearchInfo() {
  // The tabs only swap the pages: no request is sent, and the typed name and the results are still
  // there on return.
  i_objFriendSearch->SetActive(true);
  i_objFriendList->SetActive(false);
}

void FriendListPanel::ShowListInfo() {
  i_objFriendSearch->SetActive(false);
  i_objFriendList->SetActive(true);
}

void FriendListPanel::OnClickSearch() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string& typed = i_inputSearch->value();
  // Turns away the field's default text and a text of exactly one character. Characters are
  // counted, not bytes, so a lone "é" is refused although it is two bytes long.
  if (typed == Localization::Get("FRIEND_SEARCH_LABEL") || Characters(typed) == 1) {
    Toast(Localization::Get("FRIEND_SERACH_KEYWORD_ERROR"));
    return;
  }
  FindFriendList(typed);
}

void FriendListPanel::OnClickFriendRecommend() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::friends::RecommendText(), &gameObject(), "ShowRecommendPopup", "ErrorToast");
}

void FriendListPanel::ShowRecommendPopup(const std::string& answer) {
  // The referral page is the events library's; without it the answer is only logged.
  if (!PopupUI::IsMenuRegistered(PopupUI::PopupMenu::FRIEND_RECOMMEND)) {
    engine::log::Info(kArea, "no page for FRIEND_RECOMMEND yet: the referral answer is not shown");
    return;
  }
  // The answer is passed on unread; the page makes sense of it.
  PopupUI::Instance().ShowFriendRecommendPopup(answer);
}

// This and ErrorToast are members because Connect calls its error method by name on this panel;
// both hand the refusal to the same toast.
void FriendListPanel::ErrorFriendSearch(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void FriendListPanel::ErrorToast(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// The position is in world space because a row inside the scrolled grid and the popup, a child of
// the panel, have different parents and so no common local coordinates.
void FriendListPanel::ShowSubPopup(const FriendInfo& info, engine::Vec3 worldPosition) {
  i_friendSubPopup->ShowSubPopup(info, worldPosition);
}

void FriendListPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // Without a manager the tap only plays its sound.
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

}  // namespace social
