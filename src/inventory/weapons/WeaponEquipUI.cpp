/*
 * Shows the weapons that fit one owned hero and equips the chosen one through a server command.
 * Create yields the live popup, Show copies the hero, and DrawContents fills the current-weapon
 * row and the list. A row's action goes to Equip, whose answer comes back by method name: success
 * marks the change and closes, a refusal leaves the popup open. The close button, the back key and
 * a successful equip all go through Hide, which sends the seen marks, requests destruction and
 * then runs the callbacks.
 */
#include "inventory/weapons/WeaponEquipUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"

namespace tavrik {

namespace {

constexpr const char* kArea = "weapon equip";
constexpr float kFrameHeight = 1000.0f;
constexpr float kListBottom = -440.0f;     // the list's bottom edge in the popup
constexpr float kCurrentShownY = 317.0f;   // the current-weapon row while the hero carries one
constexpr float kCurrentHiddenY = 512.0f;  // its place while hidden: the list takes the room
constexpr float kGridY = 158.0f;           // the first row in the list's own units
constexpr float kRowPitch = WeaponItemWideUI::kHeight + 10.0f;

}  // namespace

// Equip and SendSeenMarks hand their answer methods to Connect as strings, so a method renamed
// there must be renamed here too.
void WeaponEquipUI::Bind(engine::ClassBinder<WeaponEquipUI>& b) {
  b.Method("OnClickClose", &WeaponEquipUI::OnClickClose);
  b.Method("OnEquipSucceeded", &WeaponEquipUI::OnEquipSucceeded);
  b.Method("OnEquipFailed", &WeaponEquipUI::OnEquipFailed);
  b.Method("OnSucceededWeaponViewCheck", &WeaponEquipUI::OnSucceededWeaponViewCheck);
}

// Subtracting from 99 and 99999 turns "highest first" into ascending text order. Level 30 with
// main value 1250 gives "69_98749" and main value 900 gives "69_99099", so the stronger one sorts
// first. The zero padding makes text order match number order, which holds for levels 0 to 99 and
// main values 0 to 99999.
std::string WeaponEquipUI::SortText(const UniqueWeapon& weapon) {
  return engine::ui::Format("{0:D2}_{1:D5}", 99 - weapon.nLevel, 99999 - weapon.nMainStat);
}

std::vector<UniqueWeapon> WeaponEquipUI::FindWeapons(const UserInfo& user, int heroId) {
  std::vector<std::pair<std::string, UniqueWeapon>> keyed;
  for (const auto& [id, weapon] : user.weaponList)
    if (weapon.nHeroId == heroId) keyed.emplace_back(SortText(weapon), weapon);
  // Only the key is compared, so the stable sort leaves weapons with equal keys in the order the
  // player's list gave them.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<UniqueWeapon> out;
  out.reserve(keyed.size());
  for (auto& [key, weapon] : keyed) out.push_back(std::move(weapon));
  return out;
}

WeaponEquipUI& WeaponEquipUI::Create() {
  if (WeaponEquipUI* live = m_shared.Get()) return *live;
  engine::GameObject* object = engine::GameObject::Create("WeaponEquipPopupPrefab");
  auto* popup = object->AddComponent<WeaponEquipUI>();
  object->SetActive(true);
  return *popup;
}

void WeaponEquipUI::Awake() {
  // Coming to life: an earlier shared popup goes, this one takes its place.
  if (WeaponEquipUI* old = m_shared.Get(); old && old != this) engine::GameObject::Destroy(&old->gameObject());
  m_shared = this;
  Build();
}

// The shared reference is cleared only while it still points here; an older popup destroyed after
// its replacement woke must not wipe the newer one's entry.
void WeaponEquipUI::OnDestroy() {
  if (m_shared.Get() == this) m_shared.Reset();
}

void WeaponEquipUI::Build() {
  if (m_built) return;
  m_built = true;
  using engine::Color;
  using engine::ui::Localization;
  rootCam = layerui::MakeCamera(&gameObject(), 0.0f);
  engine::GameObject* ui = &rootCam->gameObject();
  // The shade takes the taps that miss the frame.
  layerui::MakeSprite("Shade", ui, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, 0)->SetTouchable(true);
  layerui::MakeSprite("Frame", ui, {0, 0, 0}, 660, static_cast<int>(kFrameHeight), "popup_board",
                      Color{0.12f, 0.13f, 0.18f, 1}, 1)
      ->SetTouchable(true);
  titleLabel = layerui::MakeLabel("Title", ui, {0, 460, 0}, 480, 50, 30, 4);
  // The close handler holds a Ref and tests it on each tap, so it does nothing once the popup is
  // gone.
  engine::Ref<WeaponEquipUI> self(this);
  layerui::MakeButton(
      "BtnClose", ui, {285, 460, 0}, 70, 56, "X",
      [self] {
        if (WeaponEquipUI* s = self.Get()) {
          CSoundManager::Instance().PlayUISound(UISound::CLOSE);
          s->OnClickClose();
        }
      },
      nullptr, 6);

  currentEquippedRoot = engine::GameObject::Create("CurrentEquipped", ui);
  currentEquippedItem = WeaponItemWideUI::Make(*currentEquippedRoot);

  contentsRoot = engine::GameObject::Create("Contents", ui);
  contentsPanel = contentsRoot->AddComponent<engine::ui::Panel>();
  contentsPanel->SetClipping(engine::ui::Clipping::SoftClip);
  contentsPanel->SetDepth(3);
  contentsRoot->AddComponent<engine::ui::ScrollView>()->movement = engine::ui::Movement::Vertical;
  engine::GameObject* grid = engine::GameObject::Create("ContentsGrid", contentsRoot);
  grid->transform().SetLocalPosition({0, kGridY, 0});
  contentsGrid = grid->AddComponent<engine::ui::Grid>();
  contentsGrid->cellWidth = WeaponItemWideUI::kWidth;
  contentsGrid->cellHeight = kRowPitch;
  contentsGrid->maxPerLine = 1;
  contentsScrollbarObject = &layerui::MakeSprite("ContentsScrollbar", ui, {315, -100, 0}, 8, 600, "scroll_bar",
                                                 Color{0.5f, 0.55f, 0.65f, 1}, 4)
                                 ->gameObject();
  noWeaponLabel = layerui::MakeLabel("NoWeapon", ui, {0, -40, 0}, 560, 60, 26, 4, Color{0.8f, 0.82f, 0.88f, 1});
  noWeaponLabel->SetText(Localization::Get("WEAPON_EQUIP_EMPTY"));
  noWeaponLabel->gameObject().SetActive(false);
  // Has to come after the current row, the list root and its panel are created, because
  // PlaceCurrent uses all three.
  PlaceCurrent(kCurrentHiddenY);
}

// The list root moves by the row's distance from its shown height, and the clip region is
// corrected so its bottom edge stays put in the popup. At 317 the offset is 0 and the bottom is
// -440; at 512 the offset is 195 and the local bottom is -635, which is again -440 in the popup.
// The top edge rises with the root, so the list gains 195 units of height.
void WeaponEquipUI::PlaceCurrent(float y) {
  currentEquippedRoot->transform().SetLocalPosition({0, y, 0});
  // The list hangs under the current row (or under the title) down to the frame's bottom.
  const float offset = y - kCurrentShownY;
  contentsRoot->transform().SetLocalPosition({0, offset, 0});
  // Rows are placed by their centre, so half a pitch above the first row's centre takes in the
  // whole row.
  const float top = kGridY + kRowPitch / 2.0f;
  const float bottom = kListBottom - offset;
  contentsPanel->SetClipRegion(0, (top + bottom) / 2.0f, WeaponItemWideUI::kWidth + 20, top - bottom);
}

WeaponEquipUI& WeaponEquipUI::Show(int heroInvenId) {
  ModalLayerRules::SetCameraToTop(rootCam);
  const MyHeroInfo* hero = CUserData::Instance().userInfoData.heroList.Find(heroInvenId);
  if (!hero) {
    engine::log::Error(kArea, "no owned hero " + std::to_string(heroInvenId));
    return *this;
  }
  // This is a snapshot, so later changes to the player's hero list don't reach it; Hide therefore
  // looks the hero up again.
  m_heroInfo = *hero;
  DrawContents();
  engine::log::Trace(kArea, engine::ui::Format("WeaponEquipUI.Show {0}: {1} weapons", heroInvenId,
                                               static_cast<int>(m_weapons.size())));
  return *this;
}

WeaponEquipUI& WeaponEquipUI::OnHide(HeroAction action) {
  m_hideCallback = std::move(action);
  return *this;
}

WeaponEquipUI& WeaponEquipUI::OnChanged(HeroAction action) {
  m_changedCallback = std::move(action);
  return *this;
}

// Needs m_heroInfo to be set, since it is dereferenced without a test. It can run again on the
// same popup: old rows are destroyed and both the current row and the empty notice are switched
// either way.
void WeaponEquipUI::DrawContents() {
  using engine::ui::Localization;
  m_equipped = CommonExtensionGame::GetHeroEquippedWeapon(*m_heroInfo);
  m_weapons = FindWeapons(CUserData::Instance().userInfoData, m_heroInfo->nHeroId);
  if (m_equipped) {
    titleLabel->SetText(Localization::Get("WEAPON_TITLE_2"));
    currentEquippedRoot->SetActive(true);
    PlaceCurrent(kCurrentShownY);
    // The current weapon gets no equip handler, unlike the rows of the list below.
    currentEquippedItem->SetInfo({m_equipped->ToUniqueWeapon(m_heroInfo->nHeroId), nullptr});
    currentEquippedItem->SetEquipped(true);
  } else {
    titleLabel->SetText(Localization::Get("WEAPON_TITLE_1"));
    currentEquippedRoot->SetActive(false);
    PlaceCurrent(kCurrentHiddenY);
  }
  // The child list is copied first so that destroying children can't disturb the sequence being
  // walked.
  const std::vector<engine::GameObject*> old = contentsGrid->transform().children();
  for (engine::GameObject* child : old) engine::GameObject::Destroy(child);
  const bool any = !m_weapons.empty();
  noWeaponLabel->gameObject().SetActive(!any);
  contentsRoot->SetActive(any);
  contentsScrollbarObject->SetActive(any);
  if (!any) return;
  engine::Ref<WeaponEquipUI> self(this);
  for (const UniqueWeapon& weapon : m_weapons) {
    WeaponItemWideUI* row = WeaponItemWideUI::Make(contentsGrid->gameObject());
    row->SetInfo({weapon, [self](const EquipUiWeaponModel& entry) {
                    if (WeaponEquipUI* s = self.Get()) s->Equip(entry);
                  }});
  }
  // Runs after the rows are added, so the grid lays out the full set before the scroll view
  // returns to its start.
  contentsGrid->Reposition();
  if (auto* scroll = contentsRoot->GetComponent<engine::ui::ScrollView>()) scroll->ResetPosition();
}

std::vector<WeaponItemWideUI*> WeaponEquipUI::Rows() const {
  std::vector<WeaponItemWideUI*> out;
  // Rows already marked for destruction may still hang under the grid after a redraw, so they are
  // skipped.
  for (engine::GameObject* child : contentsGrid->transform().children())
    if (!child->IsDestroying())
      if (auto* row = child->GetComponent<WeaponItemWideUI>()) out.push_back(row);
  return out;
}

// The wait flag drops further taps until either answer clears it, so one popup has at most one
// equip in flight. The command pairs the weapon's id with the hero's inventory id (nId), not the
// design id (nHeroId) used to find fitting weapons.
void WeaponEquipUI::Equip(const EquipUiWeaponModel& entry) {
  if (m_isServerWait || !m_heroInfo) return;
  m_isServerWait = true;
  CWWWConnect::Instance().Connect(net::inventory::SetWeaponText(entry.weapon.nId, m_heroInfo->nId), &gameObject(),
                                  "OnEquipSucceeded", "OnEquipFailed");
}

void WeaponEquipUI::OnEquipSucceeded(const std::string&) {
  m_isServerWait = false;
  // Must be set before Hide, which reads it to decide whether the changed callback runs.
  m_isChanged = true;
  Hide();
}

void WeaponEquipUI::OnEquipFailed(const std::string&) {
  m_isServerWait = false;
  engine::log::Info(kArea, "equip refused; the popup stays");
}

// Reads the player's list afresh instead of m_weapons, so the isView flags are the present ones.
// Every unseen weapon of the hero's kind is reported, whether or not its row was scrolled into
// view; with none unseen, nothing is sent.
void WeaponEquipUI::SendSeenMarks() {
  if (!m_heroInfo) return;
  std::vector<int> unseen;
  for (const UniqueWeapon& w : FindWeapons(CUserData::Instance().userInfoData, m_heroInfo->nHeroId))
    if (!w.isView) unseen.push_back(w.nId);
  if (unseen.empty()) return;
  CWWWConnect::Instance().Connect(net::inventory::ViewWeaponsText(unseen), &gameObject(), "OnSucceededWeaponViewCheck",
                                  "");
}

void WeaponEquipUI::Hide() {
  // A second call while destruction is pending stops here, so marks and callbacks are not sent
  // twice.
  if (gameObject().IsDestroying()) return;
  SendSeenMarks();
  // The callbacks are taken first: either may open another popup.
  HeroAction hide = std::move(m_hideCallback);
  HeroAction changed = std::move(m_changedCallback);
  m_hideCallback = nullptr;
  m_changedCallback = nullptr;
  // The hero and the changed flag are copied to locals so the code after Destroy doesn't depend on
  // the popup's members. If Show never found a hero, the popup still closes but neither callback
  // runs.
  const std::optional<MyHeroInfo> hero = m_heroInfo;
  const bool isChanged = m_isChanged;
  engine::GameObject::Destroy(&gameObject());
  if (hero) {
    // The hero as the player model now holds it (an equip changed its weapon text).
    const MyHeroInfo* now = CUserData::Instance().userInfoData.heroList.Find(hero->nId);
    // Falls back to the snapshot when the player no longer owns the hero.
    const MyHeroInfo& h = now ? *now : *hero;
    if (hide) hide(h);
    if (isChanged && changed) changed(h);
  }
}

void WeaponEquipUI::Update() {
  // A pending close counts down in unscaled time, so a changed time scale doesn't affect it, and
  // the early return ignores further back presses. With frames of 0.04 s, 0.1 goes to 0.06, 0.02
  // and then -0.02, which closes the popup on the third frame.
  if (m_backDelay >= 0.0f) {
    m_backDelay -= engine::Time::unscaledDeltaTime();
    if (m_backDelay < 0.0f) OnClickClose();
    return;
  }
  // The back key counts only while this popup's camera accepts input, no tutorial or back lock is
  // active, and no equip awaits its answer.
  if (ModalLayerBackKeyPressed() && rootCam && ModalLayerRules::IsCollisionEnabled(rootCam) &&
      !ModalLayerRules::InTutorial() && !ModalLayerRules::BackButtonLocked() && !m_isServerWait)
    m_backDelay = 0.1f;
}

}  // namespace tavrik
