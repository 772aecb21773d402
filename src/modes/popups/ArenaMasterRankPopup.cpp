/*
 * Fetches a league's ranking and shows it as a scrolling list on a camera layer of its own.
 * GetUserRankList sends the request, and the answer comes back by method name to
 * ShowMasterRankList or ShowErrorCode. The popup keeps the entries and gives the grid only their
 * indices; each row looks up its entry through its parent popup when the grid fills it. The layer
 * opens only for an answer that can be read and has rows, and its opening and closing go through
 * ShowLayer, which also switches the UI collision of other cameras.
 */
#include "modes/popups/ArenaMasterRankPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "heroes/card/HeroThumbScript.h"
#include "lobby/LobbyHooks.h"
#include "modes/popups/ArenaTeamText.h"
#include "modes/popups/ArenaTeamUI.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {
constexpr const char* kArenaMasterRankPopupArea = "master rank";
constexpr float kRowWidth = 640;
constexpr float kRowHeight = 150;
constexpr float kListHeight = 780;
constexpr float kCameraDepth = 9.2f;  // placed on top of the lobby's cameras when it shows

// A league without a case of its own takes the general arena title.
std::string LeagueTitleKey(int league) {
  switch (league) {
    case 1: return "ARENA_LEVEL_GOLD";
    case 2: return "ARENA_LEVEL_SILVER";
    case 4: return "ARENA_LEVEL_NEWBIE";
    case net::arenarank::kEventLeague: return "ARENA_LEVEL_EVENT";
    default: return "ARENA_MODE";
  }
}
}  // namespace

// --- ArenaMasterRankContent ---

void ArenaMasterRankContent::Bind(ClassBinder<ArenaMasterRankContent>& b) {
  // The grid calls this by the name given to SetDataList. The popup binds the same name for the
  // server's answer, but there the argument is the answer's text, here a row index.
  b.Method("ShowMasterRankList", &ArenaMasterRankContent::ShowMasterRankList);
  b.Method("OnClickContent", &ArenaMasterRankContent::OnClickContent);
}

// Builds an empty row; the grid reuses such rows, so whatever depends on an entry is set in
// ShowMasterRankList and not here.
GameObject* ArenaMasterRankContent::Make(GameObject& parent) {
  GameObject* row = GameObject::Create("ArenaMasterRankContent", &parent);
  row->AddComponent<Widget>()->SetSize(static_cast<int>(kRowWidth), static_cast<int>(kRowHeight));
  auto* c = row->AddComponent<ArenaMasterRankContent>();
  // The button is 142 high in a cell of 150, which leaves a gap of 8 between neighbouring rows.
  layerui::MakeButton(
      "BG", row, {0, 0, 0}, static_cast<int>(kRowWidth), static_cast<int>(kRowHeight) - 8, "",
      [c] { c->OnClickContent(); }, nullptr, 20);
  c->i_labelRank = layerui::MakeLabel("Rank", row, {-270, 20, 0}, 80, 50, 34, 24);
  c->i_labelName = layerui::MakeLabel("Name", row, {60, 48, 0}, 500, 36, 24, 24);
  GameObject* heroes = GameObject::Create("Heroes", row);
  heroes->transform().SetLocalPosition({-170, -20, 0});
  heroes->transform().SetLocalScale({0.75f, 0.75f, 1});
  // Cells are named "1" upwards, and OnClickHero reads the slot back from that name. A listener id
  // of 0 stands for none added yet.
  for (int i = 0; i < kThumbs; ++i) {
    heroes::HeroThumbScript* t = heroes::HeroThumbScript::MakeCell(*heroes, std::to_string(i + 1));
    // The spacing is in the scaled space of the parent: 118 at 0.75 comes to 88.5 on the row.
    t->gameObject().transform().SetLocalPosition({118.0f * static_cast<float>(i), 0, 0});
    c->i_scriptTeamHeroThumb.push_back(t);
    c->m_thumbListeners.push_back(0);
  }
  return row;
}

// Fills the row with the entry at the given index, possibly over an earlier entry. Without a popup
// above it, or with an index outside the list, the row stays as it was.
void ArenaMasterRankContent::ShowMasterRankList(const Value& index) {
  m_scriptParent = gameObject().GetComponentInParent<ArenaMasterRankPopup>();
  if (!m_scriptParent) return;
  const auto& list = m_scriptParent->rankList();
  const std::int64_t i = index.AsInt(-1);
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
  // The row keeps its own copy, which a later tap passes on to the team popup.
  m_arenaRankInfo = list[static_cast<std::size_t>(i)];
  // All slots are emptied first, so a hero of the previous entry cannot be opened from a slot that
  // is now blank.
  m_strHeroInfoList.assign(kThumbs, HeroInfo{});
  i_labelRank->SetText(std::to_string(m_arenaRankInfo.nRank));
  i_labelName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), m_arenaRankInfo.nUserLv,
                              m_arenaRankInfo.strUserName));
  const std::vector<std::string> entries = TeamEntries(m_arenaRankInfo.strTeam);
  for (std::size_t k = 0; k < i_scriptTeamHeroThumb.size(); ++k) {
    heroes::HeroThumbScript* thumb = i_scriptTeamHeroThumb[k];
    // A team with fewer entries than cells, or an entry that yields no hero, leaves the cell
    // blank.
    const std::optional<HeroInfo> hero = k < entries.size() ? TeamHero(entries[k]) : std::nullopt;
    if (hero) {
      m_strHeroInfoList[k] = *hero;
      thumb->SetHeroThumb(*hero);
    } else {
      thumb->SetBlank();
    }
    // A recycled cell may have dropped its listener; keep exactly one.
    if (m_thumbListeners[k]) thumb->RemoveDidClick(m_thumbListeners[k]);
    m_thumbListeners[k] = thumb->AddDidClick([this](heroes::HeroThumbScript& t) {
      OnClickHero(t.gameObject().name());
    });
  }
}

// Opens the team of the entry shown; m_scriptParent is null until the row has been filled.
void ArenaMasterRankContent::OnClickContent() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_scriptParent) m_scriptParent->ShowTeamInfoPopup(m_arenaRankInfo);
}

void ArenaMasterRankContent::OnClickHero(const std::string& name) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int slot = CUtils::ParseInt(name);
  // Slots are 1-based, so cell "3" reads index 2; the size check covers a tap before the first
  // fill, when the list is still empty.
  if (slot < 1 || slot > kThumbs || static_cast<std::size_t>(slot) > m_strHeroInfoList.size()) return;
  const HeroInfo& hero = m_strHeroInfoList[static_cast<std::size_t>(slot - 1)];
  if (hero.nHeroId <= 0) {
    log::Trace(kArenaMasterRankPopupArea, Format("slot {0} of the row holds no hero", slot));
    return;
  }
  // The pointer leads into m_strHeroInfoList, whose entries the next fill of this row overwrites.
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&hero, nullptr, false);
}

// --- ArenaMasterRankPopup ---

void ArenaMasterRankPopup::Bind(ClassBinder<ArenaMasterRankPopup>& b) {
  b.Method("ShowMasterRankList", &ArenaMasterRankPopup::ShowMasterRankList);
  b.Method("ShowErrorCode", &ArenaMasterRankPopup::ShowErrorCode);
  b.Method("Show", &ArenaMasterRankPopup::Show);
  b.Method("Hide", &ArenaMasterRankPopup::Hide);
}

ArenaMasterRankPopup* ArenaMasterRankPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("ArenaMasterRankPopup", &parent);
  return o->AddComponent<ArenaMasterRankPopup>();
}

// Builds the popup under its own camera and leaves both the body and the camera's object inactive.
// The two are switched separately: the layer by ShowLayer, the body by its callers.
void ArenaMasterRankPopup::Awake() {
  i_camera = layerui::MakeCamera(&gameObject(), kCameraDepth);
  GameObject* root = &i_camera->gameObject();
  i_objArenaMasterRankPopup = GameObject::Create("Body", root);
  i_tweenArenaMasterRankBody = i_objArenaMasterRankPopup->AddComponent<TweenScale>();
  // The body grows from 85% to full size each time Show plays this.
  i_tweenArenaMasterRankBody->from = {0.85f, 0.85f, 1};
  i_tweenArenaMasterRankBody->to = {1, 1, 1};
  i_tweenArenaMasterRankBody->duration = 0.15f;
  Sprite* shade = layerui::MakeSprite("Blocker", i_objArenaMasterRankPopup, {0, 0, 0}, 2560, 2560, "popup_shade",
                                      Color{0, 0, 0, 0.6f}, 16);
  shade->SetTouchable(true);
  layerui::MakeSprite("Frame", i_objArenaMasterRankPopup, {0, 0, 0}, 680, 1000, "popup_bg",
                      Color::FromBytes(0x2a, 0x2e, 0x44), 17);
  i_labelTitle = layerui::MakeLabel("Title", i_objArenaMasterRankPopup, {0, 455, 0}, 600, 50, 32, 22);
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  layerui::MakeButton(
      "Close", i_objArenaMasterRankPopup, {0, -450, 0}, 200, 60, Localization::Get("BASIC_CLOSE"), [this] { Hide(); },
      nullptr, 22);
  // The first cell's centre lies at 780 / 2 - 150 / 2 = 315, so its upper edge meets the window's
  // upper edge at 390.
  i_objMasterRankGrid = UIReuseableGrid::MakeInScrollView(
      *i_objArenaMasterRankPopup, "RankScroll", "RankGrid",
      {{0, 20, 0}, kRowWidth, kListHeight, 18, {0, kListHeight / 2 - kRowHeight / 2, 0}, 1, kRowWidth, kRowHeight});
  i_objArenaMasterRankPopup->SetActive(false);
  root->SetActive(false);
}

// Acts only on a change of state. The early return keeps EnableUiCollision(false) and (true)
// paired on m_cameraList, even though opening calls this twice, from ShowMasterRankList and again
// from Show.
void ArenaMasterRankPopup::ShowLayer(bool on) {
  GameObject* layer = &i_camera->gameObject();
  if (on == layer->activeSelf()) return;
  if (on) {
    layer->SetActive(true);
    ModalLayerRules::SetCameraToTop(i_camera);
    ModalLayerRules::EnableUiCollision(i_camera, m_cameraList, false);
  } else {
    // Closing undoes the steps in reverse: collision is given back while the layer is still
    // active.
    ModalLayerRules::EnableUiCollision(i_camera, m_cameraList, true);
    layer->SetActive(false);
  }
}

// The back key closes the popup only while it is shown and its camera takes input, and not during
// the tutorial or while the back button is locked.
void ArenaMasterRankPopup::Update() {
  if (!bodyShown() || !engine::input::Input::GetBackKeyDown()) return;
  if (!i_camera->TakesInput() || ModalLayerRules::InTutorial() || ModalLayerRules::BackButtonLocked()) return;
  Hide();
}

// Covers the popup's object being switched off while the list is open: without it the collision
// switched in ShowLayer would not be given back. Unlike Hide it plays no sound. The camera is null
// if Awake has not run.
void ArenaMasterRankPopup::OnDisable() {
  if (!i_camera || !i_camera->gameObject().activeSelf()) return;
  i_objArenaMasterRankPopup->SetActive(false);
  ShowLayer(false);
}

// Last chance to restore the cameras in m_cameraList when the popup is destroyed.
void ArenaMasterRankPopup::OnDestroy() { engine::ui::InputGuard::Restore(m_cameraList); }

void ArenaMasterRankPopup::GetUserRankList(int league) {
  // Remembered for the answer, which arrives later and picks its "no data" text by league.
  m_nType = league;
  i_labelTitle->SetText(Format("{0} {1}", Localization::Get(LeagueTitleKey(league)),
                               Localization::Get("MASTER_RANK_TITLE")));
  CWWWConnect::Instance().Connect(net::arenarank::RankText(league), &gameObject(), "ShowMasterRankList",
                                  "ShowErrorCode");
}

// Three outcomes: an unreadable answer and an empty ranking each show a toast and return before
// anything is opened or replaced; a list with rows is stored and shown.
void ArenaMasterRankPopup::ShowMasterRankList(const std::string& answer) {
  auto rows = net::arenarank::ReadRankList(answer);
  if (!rows) {
    log::Warning(kArenaMasterRankPopupArea, "a ranking answer that cannot be read: " + rows.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  if (rows->empty()) {
    ToastUI::Instance().Show(Localization::Get(m_nType == net::arenarank::kEventLeague ? "EVENT_ARENA_NODATA"
                                                                                       : "MASTER_RANK_NODATA"));
    return;
  }
  // Must be stored before SetDataList, since the rows read their entries from this list by index.
  m_arenaMasterRankInfoList = std::move(*rows);
  std::vector<Value> indices;
  for (std::size_t i = 0; i < m_arenaMasterRankInfoList.size(); ++i) indices.emplace_back(static_cast<int>(i));
  ShowLayer(true);
  i_objArenaMasterRankPopup->SetActive(true);  // the grid lays its cells out while it shows
  i_objMasterRankGrid->SetDataList([](GameObject& parent) { return ArenaMasterRankContent::Make(parent); }, indices,
                                   "ShowMasterRankList", true);
  // Comes after the cells exist, so that the scroll is reset with its content in place; its own
  // ShowLayer call returns at once.
  Show();
}

// ToastRefusal also returns the reason, which goes to the log. The popup is then closed without
// the closing sound, whether or not it was open.
void ArenaMasterRankPopup::ShowErrorCode(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  log::Info(kArenaMasterRankPopupArea,
            "the ranking was refused: " + (reason.empty() ? std::string("no reason") : reason));
  i_objArenaMasterRankPopup->SetActive(false);
  ShowLayer(false);
}

// Shows whatever the grid last held, without a new request. The tween is rewound before it plays,
// so a second opening starts from the small size again.
void ArenaMasterRankPopup::Show() {
  ShowLayer(true);
  i_objArenaMasterRankPopup->SetActive(true);
  if (ScrollView* s = i_objMasterRankGrid->gameObject().GetComponentInParent<ScrollView>()) s->ResetPosition();
  i_tweenArenaMasterRankBody->ResetToBeginning();
  i_tweenArenaMasterRankBody->PlayForward();
}

// The body goes first, so bodyShown() no longer holds when the layer closes and Update ignores
// further back keys.
void ArenaMasterRankPopup::Hide() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objArenaMasterRankPopup->SetActive(false);
  ShowLayer(false);
}

// The rows come through here, and the team view itself is the shared ArenaTeamUI instance.
void ArenaMasterRankPopup::ShowTeamInfoPopup(const net::arenarank::ArenaRankInfo& info) {
  ArenaTeamUI::Instance().SetTeamInfo(info);
}

}  // namespace modes
