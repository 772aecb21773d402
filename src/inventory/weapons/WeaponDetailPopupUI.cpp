/*
 * Shows one weapon in a modal popup, in one of two layouts: worn by an owned hero, with unequip
 * and swap, or with its sell price, a place to get it and a sell button. Awake() builds the
 * widgets once, a Show() overload picks the layout, sets m_weapon and calls Draw(), and OnHide()
 * stores the caller's callback. Buttons, the sale confirmation and server answers reach the
 * methods by name through Bind(). A successful unequip or sale, a swap and a followed location all
 * end in Hide(), which gives input back, destroys the object and then runs the callback.
 */
#include "inventory/weapons/WeaponDetailPopupUI.h"

#include <stdexcept>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/thumbs/WeaponEquipIconUI.h"
#include "gameui/weapons/WeaponExtension.h"
#include "inventory/weapons/WeaponEquipUI.h"
#include "inventory/weapons/WeaponGetLocation.h"
#include "inventory/weapons/WeaponGradeTagUI.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"

namespace tavrik {

namespace {

constexpr const char* kArea = "weapon detail";
using engine::Color;
using engine::ui::Localization;

}  // namespace

// These strings are the link between the widgets, the confirmation popup, the network replies and
// the methods. Renaming one here means changing the same text where Build(), Draw() or a Connect()
// call uses it.
void WeaponDetailPopupUI::Bind(engine::ClassBinder<WeaponDetailPopupUI>& b) {
  b.Method("OnClickClose", &WeaponDetailPopupUI::OnClickClose);
  b.Method("OnClickOk", &WeaponDetailPopupUI::OnClickOk);
  b.Method("OnClickForum", &WeaponDetailPopupUI::OnClickForum);
  b.Method("OnUnequip", &WeaponDetailPopupUI::OnUnequip);
  b.Method("OnSwap", &WeaponDetailPopupUI::OnSwap);
  b.Method("OnClickSell", &WeaponDetailPopupUI::OnClickSell);
  b.Method("ProceedSell", &WeaponDetailPopupUI::ProceedSell);
  b.Method("OnSucceededCheckView", &WeaponDetailPopupUI::OnSucceededCheckView);
  b.Method("OnSucceededUnequip", &WeaponDetailPopupUI::OnSucceededUnequip);
  b.Method("OnFailedUnequip", &WeaponDetailPopupUI::OnFailedUnequip);
  b.Method("OnSucceededSell", &WeaponDetailPopupUI::OnSucceededSell);
  b.Method("OnFailedSell", &WeaponDetailPopupUI::OnFailedSell);
}

// The returned popup has no weapon yet; callers go on with Show() and, if they want to hear of the
// close, OnHide().
WeaponDetailPopupUI& WeaponDetailPopupUI::Create() {
  engine::GameObject* object = engine::GameObject::Create("WeaponDetailPopupPrefab");
  auto* popup = object->AddComponent<WeaponDetailPopupUI>();
  object->SetActive(true);
  return *popup;
}

void WeaponDetailPopupUI::Awake() {
  // Coming to life: an earlier popup closes, with its callback, and this one takes its place.
  WeaponDetailPopupUI* old = m_shared.Get();
  // Registered before the old popup is hidden, because Hide() runs the old caller's callback at
  // once and m_shared must already name the new popup by then.
  m_shared = this;
  if (old && old != this) old->Hide();
  Build();
}

void WeaponDetailPopupUI::OnDestroy() {
  // Also covers a popup destroyed without going through Hide(), which would otherwise leave the
  // other layers' input switched off.
  engine::ui::InputGuard::Restore(m_cameras);
  // A replaced popup is destroyed after its successor has registered, so it may clear m_shared
  // only while that still points at itself.
  if (m_shared.Get() == this) m_shared.Reset();
}

void WeaponDetailPopupUI::Build() {
  if (m_built) return;
  m_built = true;
  rootCam = layerui::MakeCamera(&gameObject(), 0.0f);
  engine::GameObject* ui = &rootCam->gameObject();
  engine::GameObject* self = &gameObject();
  // Touchable but with no click handler, so a tap beside the board does not close the popup.
  layerui::MakeSprite("Shade", ui, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, 0)->SetTouchable(true);
  contentsFrame = layerui::MakeSprite("ContentsFrame", ui, {0, 0, 0}, 620, kNormalHeight, "popup_board",
                                      Color{0.12f, 0.13f, 0.18f, 1}, 1);
  contentsFrame->SetTouchable(true);
  // The header: name, grade tag, hero kind and icon sit on the frame's top.
  engine::GameObject* header = engine::GameObject::Create("Header", ui);
  // Positions in the header are relative to it; SetMode() moves the whole group when the frame's
  // height changes.
  titleNameLabel = layerui::MakeLabel("TitleName", header, {40, 0, 0}, 360, 46, 30, 4);
  gradeTagUi = WeaponGradeTagUI::Make(*header, {40, -48, 0});
  relationHeroName = layerui::MakeLabel("RelationHero", header, {40, -92, 0}, 360, 36, 22, 4,
                                        Color{0.8f, 0.82f, 0.88f, 1});
  iconUi = WeaponEquipIconUI::Make(*header, {-220, -46, 0}, 120);
  // The lambda given to each button is empty; the work is done by the method named in
  // AddOnClick().
  layerui::MakeButton(
      "BtnClose", header, {270, 30, 0}, 64, 56, "X", [] {}, nullptr, 6)
      ->AddOnClick(self, "OnClickClose");
  forumButton = layerui::MakeButton(
      "BtnForum", header, {-220, -130, 0}, 120, 40, Localization::Get("WEAPON_FORUM"), [] {}, nullptr, 6);
  forumButton->AddOnClick(self, "OnClickForum");
  forumButton->gameObject().SetActive(false);  // no forum for weapons in this client

  engine::GameObject* table = engine::GameObject::Create("ContentsTable", ui);
  contentsTable = table->AddComponent<engine::ui::Table>();
  contentsTable->columns = 1;
  contentsTable->padding = {0, 4};

  buttonsNormalObject = engine::GameObject::Create("ButtonsNormal", ui);
  layerui::MakeButton(
      "BtnUnequip", buttonsNormalObject, {-150, 0, 0}, 190, 64, Localization::Get("WEAPON_UNEQUIP"), [] {}, nullptr, 6)
      ->AddOnClick(self, "OnUnequip");
  layerui::MakeButton(
      "BtnSwap", buttonsNormalObject, {60, 0, 0}, 190, 64, Localization::Get("WEAPON_SWAP"), [] {}, nullptr, 6)
      ->AddOnClick(self, "OnSwap");
  layerui::MakeButton(
      "BtnOk", buttonsNormalObject, {225, 0, 0}, 110, 64, Localization::Get("BUTTON_OK"), [] {}, nullptr, 6)
      ->AddOnClick(self, "OnClickOk");

  contentsExCoinObject = engine::GameObject::Create("ContentsExCoin", ui);
  layerui::MakeLabel("SellPriceTitle", contentsExCoinObject, {-150, 0, 0}, 240, 40, 24, 4)
      ->SetText(Localization::Get("WEAPON_SELL_PRICE"));
  layerui::MakeSprite("Coin", contentsExCoinObject, {40, 0, 0}, 36, 36, "icon_coin", Color{1.0f, 0.8f, 0.2f, 1}, 4);
  sellPrice = layerui::MakeLabel("SellPrice", contentsExCoinObject, {150, 0, 0}, 180, 40, 26, 4);

  contentsExGetObject = engine::GameObject::Create("ContentsExGet", ui);
  layerui::MakeLabel("GetTitle", contentsExGetObject, {0, 50, 0}, 400, 36, 24, 4)
      ->SetText(Localization::Get("WEAPON_GET_TITLE"));
  getLocations.push_back(WeaponGetLocation::Make(*contentsExGetObject, {0, 0, 0}));

  buttonsExObject = engine::GameObject::Create("ButtonsEx", ui);
  layerui::MakeButton(
      "BtnSell", buttonsExObject, {-110, 0, 0}, 190, 64, Localization::Get("WEAPON_SELL"), [] {}, nullptr, 6)
      ->AddOnClick(self, "OnClickSell");
  layerui::MakeButton(
      "BtnOk", buttonsExObject, {110, 0, 0}, 190, 64, Localization::Get("BUTTON_OK"), [] {}, nullptr, 6)
      ->AddOnClick(self, "OnClickOk");
  // Must come last, since SetMode() moves and switches the objects made above. Show() later sets
  // the mode really wanted.
  SetMode(static_cast<int>(Modes::ADDITIONAL_INFO));
}

// Resizes the frame and switches the groups of one layout on and the other's off. Any value but 0
// and 1 is stored in m_mode and leaves the layout as it was.
void WeaponDetailPopupUI::SetMode(int mode) {
  m_mode = static_cast<Modes>(mode);
  if (mode != 0 && mode != 1) return;
  const bool normal = m_mode == Modes::NORMAL;
  const int height = normal ? kNormalHeight : kAdditionalInfoHeight;
  contentsFrame->SetHeight(height);
  // Everything hangs from the frame's top and bottom edges.
  const float top = height / 2.0f;
  // The frame is centred on 0. For a height of 800 the edges are 400 and -400, so the header lands
  // at 340, the stat table at 200 and the buttons at -340.
  const float bottom = -height / 2.0f;
  // The header is not kept in a field, so it is found by the name Build() gave it; both places
  // must use the same text.
  for (engine::GameObject* child : rootCam->gameObject().transform().children())
    if (child->name() == "Header") child->transform().SetLocalPosition({0, top - 60, 0});
  // The 520 wide stat rows start at x -260 and so end at 260, which leaves 50 on each side of the
  // 620 wide frame.
  contentsTable->gameObject().transform().SetLocalPosition({-260, top - 200, 0});
  buttonsNormalObject->transform().SetLocalPosition({0, bottom + 60, 0});
  buttonsExObject->transform().SetLocalPosition({0, bottom + 60, 0});
  contentsExGetObject->transform().SetLocalPosition({0, bottom + 150, 0});
  contentsExCoinObject->transform().SetLocalPosition({0, bottom + 240, 0});
  buttonsNormalObject->SetActive(normal);
  contentsExCoinObject->SetActive(!normal);
  contentsExGetObject->SetActive(!normal);
  buttonsExObject->SetActive(!normal);
}

// m_cameras carries what is needed to undo the input block, so the same member must be passed when
// Hide() or OnDestroy() gives input back.
void WeaponDetailPopupUI::OpenLayer() {
  ModalLayerRules::SetCameraToTop(rootCam);
  ModalLayerRules::EnableUiCollision(rootCam, m_cameras, false);
}

WeaponDetailPopupUI& WeaponDetailPopupUI::Show(int heroInvenId, const WeaponEquippedModel& model, Modes mode) {
  OpenLayer();
  SetMode(static_cast<int>(mode));
  const MyHeroInfo* hero = CUserData::Instance().userInfoData.heroList.Find(heroInvenId);
  // An unknown id returns before Draw(), which reads m_weapon without a check.
  if (!hero) {
    engine::log::Error(kArea, "no owned hero " + std::to_string(heroInvenId));
    return *this;
  }
  m_heroInfo = *hero;
  m_model = model;
  // A weapon built from a hero's text has id -1, which keeps it out of the seen command in Draw()
  // and out of OnClickSell().
  m_weapon = model.ToUniqueWeapon(hero->nHeroId);
  Draw();
  return *this;
}

WeaponDetailPopupUI& WeaponDetailPopupUI::Show(const UniqueWeapon& weapon) {
  OpenLayer();
  SetMode(static_cast<int>(Modes::ADDITIONAL_INFO));
  // With no hero set, OnUnequip() and OnSwap() return at once, and with no model the close
  // callback receives an empty optional.
  m_heroInfo.reset();
  m_model.reset();
  m_weapon = weapon;
  Draw();
  return *this;
}

// Holds a single callback: a second call replaces the first. Returns the popup so that it can be
// chained after Show().
WeaponDetailPopupUI& WeaponDetailPopupUI::OnHide(HideAction action) {
  m_hideCallback = std::move(action);
  return *this;
}

void WeaponDetailPopupUI::AddStatRow(const char* name, const std::string& text, int height, int fontSize, Color color) {
  engine::ui::Label* label = layerui::MakeLabel(name, &contentsTable->gameObject(), {0, 0, 0}, 520, height, fontSize, 4,
                                                color);
  label->SetPivot(engine::ui::Pivot::TopLeft);
  label->SetText(text);
}

// Rows that Draw() has just destroyed can still be among the children, so those on their way out
// are skipped.
std::vector<engine::ui::Label*> WeaponDetailPopupUI::StatLabels() const {
  std::vector<engine::ui::Label*> out;
  for (engine::GameObject* child : contentsTable->gameObject().transform().children())
    if (!child->IsDestroying())
      if (auto* label = child->GetComponent<engine::ui::Label>()) out.push_back(label);
  return out;
}

// Fills every widget from m_weapon and may run again on the same popup, so it first clears the
// stat rows and the location handler of the earlier run.
void WeaponDetailPopupUI::Draw() {
  const UniqueWeapon& w = *m_weapon;
  const WeaponGrades grade = WeaponExtension::GradeOrNormal(w.nLevel, kArea);
  titleNameLabel->SetText(WeaponExtension::LocaleName(w));
  iconUi->SetInfo(w);
  iconUi->SetEquipped(m_mode == Modes::NORMAL);
  gradeTagUi->SetGrade(grade);
  std::string heroName;
  // A hero without a table row, or whose name has no translation, only leaves the name blank; the
  // rest is still drawn.
  try {
    const std::string& key = CommonExtensionGame::GetHeroBaseInfo(w.nHeroId).strName;
    if (!key.empty() && Localization::Exists(key)) heroName = Localization::Get(key);
  } catch (const std::out_of_range&) {
    engine::log::Warning(kArea, "no hero row " + std::to_string(w.nHeroId));
  }
  relationHeroName->SetText(heroName);

  // Loops over a copy of the child list, so destroying a child cannot disturb the iteration.
  const std::vector<engine::GameObject*> old = contentsTable->gameObject().transform().children();
  for (engine::GameObject* child : old) engine::GameObject::Destroy(child);
  const Color titleColor{1.0f, 0.85f, 0.45f, 1};
  AddStatRow("WeaponMainInfoTitle", Localization::Get("WEAPON_MAIN_EFFECT"), 36, 24, titleColor);
  AddStatRow("WeaponMainInfoValue", WeaponExtension::MainStatLine(w), 36, 24, Color::White());
  // Sub type 0 means there is no second effect: the table then has two rows instead of four.
  if (w.nSubType != 0) {
    // The leading line break makes the gap above this title, which is why the row is 64 high and
    // not 36.
    AddStatRow("WeaponSubInfoTitle", "\n" + Localization::Get("WEAPON_ASSI_EFFECT"), 64, 24, titleColor);
    AddStatRow("WeaponSubInfoValue", WeaponExtension::SubStatLine(w), 36, 24, Color::White());
  }
  contentsTable->Reposition();

  if (m_mode == Modes::ADDITIONAL_INFO) {
    // A grade without a price shows 0.
    const auto price = WeaponExtension::ToSellPrice(grade);
    sellPrice->SetText(engine::ui::Format("{0:n0}", price ? *price : 0));
    for (std::size_t i = 0; i < getLocations.size(); ++i) {
      WeaponGetLocation* row = getLocations[i];
      row->gameObject().SetActive(i == 0);
      if (i != 0) continue;
      row->Index = 0;
      row->locationLabel->SetText(engine::ui::Format(Localization::Get("GETINFO_CHAPTER"),
                                                     Localization::Get("CHAPTER_NAME_9001")));
      // Without this, a second Draw() would leave two handlers on the row and one tap would run
      // OnClickLocation() twice.
      row->RemoveDidClick(m_locationToken);
      // The handler looks the popup up through this reference and does nothing once it is gone.
      engine::Ref<WeaponDetailPopupUI> self(this);
      m_locationToken = row->AddDidClick([self](WeaponGetLocation& r) {
        if (WeaponDetailPopupUI* s = self.Get()) s->OnClickLocation(r);
      });
    }
  }
  // A weapon of the bag not seen yet is marked seen; one made from a hero's text (id -1) is.
  if (w.nId >= 0 && !w.isView)
    CWWWConnect::Instance().Connect(net::inventory::ViewWeaponsText({w.nId}), &gameObject(), "OnSucceededCheckView",
                                    "");
}

// Can be reached from a button, a server answer or a newer popup's Awake(); m_hidden makes the
// second call do nothing, so the callback runs at most once.
void WeaponDetailPopupUI::Hide() {
  if (m_hidden) return;
  m_hidden = true;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  // Input comes back before the callback runs, so a layer the callback opens starts from the
  // restored state.
  ModalLayerRules::EnableUiCollision(rootCam, m_cameras, true);
  HideAction callback = std::move(m_hideCallback);
  m_hideCallback = nullptr;
  // Callback and model are taken into locals because they are used after the object has been
  // handed to Destroy().
  const std::optional<WeaponEquippedModel> model = m_model;
  engine::GameObject::Destroy(&gameObject());
  if (callback) callback(model);
}

void WeaponDetailPopupUI::OnUnequip() {
  // The flag is held until either answer arrives, so repeated taps send one command.
  if (m_isServerWait || !m_heroInfo) return;
  m_isServerWait = true;
  CWWWConnect::Instance().Connect(net::inventory::UnsetWeaponText(m_heroInfo->nId), &gameObject(), "OnSucceededUnequip",
                                  "OnFailedUnequip");
}

// The close callback still receives the model as it was shown, since m_model is not changed by the
// unequip.
void WeaponDetailPopupUI::OnSucceededUnequip(const std::string&) {
  m_isServerWait = false;
  Hide();
}

void WeaponDetailPopupUI::OnFailedUnequip(const std::string&) {
  m_isServerWait = false;
  engine::log::Info(kArea, "unequip refused; the popup stays");
}

void WeaponDetailPopupUI::OnSwap() {
  if (!m_heroInfo) return;
  // The caller hears of the close once, when the equip popup closes: this popup's own close
  // runs no callback.
  HideAction kept = std::move(m_hideCallback);
  // A move alone does not promise an empty source, and a callback left here would run in Hide()
  // below as well as when the equip popup closes.
  m_hideCallback = nullptr;
  const std::optional<WeaponEquippedModel> model = m_model;
  // Captures copies and not this popup, which is destroyed long before the equip popup closes.
  WeaponEquipUI::Create().Show(m_heroInfo->nId).OnHide([kept, model](const MyHeroInfo&) {
    if (kept) kept(model);
  });
  Hide();
}

void WeaponDetailPopupUI::OnClickSell() {
  // Negative ids have no entry in the bag to sell, so not even the question is asked.
  if (!m_weapon || m_weapon->nId < 0) return;
  PopupUI::Instance().Show("", Localization::Get("SELL_WEAPON_CONFIRM"), 2, &gameObject(), "ProceedSell");
}

void WeaponDetailPopupUI::ProceedSell() {
  // Called by name from the confirmation, so it checks for itself. Sales wait on m_serverWait, a
  // separate flag from the m_isServerWait of unequipping.
  if (m_serverWait || !m_weapon) return;
  m_serverWait = true;
  CWWWConnect::Instance().Connect(net::inventory::SellWeaponsText({m_weapon->nId}), &gameObject(), "OnSucceededSell",
                                  "OnFailedSell");
}

void WeaponDetailPopupUI::OnSucceededSell(const std::string&) {
  m_serverWait = false;
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
  Hide();
}

void WeaponDetailPopupUI::OnFailedSell(const std::string&) {
  // Clearing the flag lets the player try the sale again from the same popup.
  m_serverWait = false;
  engine::log::Info(kArea, "sale refused; the popup stays");
}

void WeaponDetailPopupUI::OnClickLocation(const WeaponGetLocation& row) {
  if (row.Index != 0) return;
  // Both checks come before Hide(), so a player who fails either one keeps the popup open.
  if (!CUtils::CheckUserLevel(kLocationLevel, true)) return;
  if (!CUtils::CheckInventory(0)) return;
  // Runs the caller's callback before the lobby changes panel; nothing after this line reads the
  // row or the popup's fields.
  Hide();
  CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ShowPanel(LobbyMenu::SPECIAL_STAGE);
  else engine::log::Info(kArea, "no lobby to open the special stages in");
}

// The back key closes with a delay of 0.1 seconds, and a negative m_backDelay means no close is
// pending. With frames of 0.04 seconds it goes 0.06, 0.02, -0.02 and closes on the third. Unscaled
// time keeps it running while game time is stopped.
void WeaponDetailPopupUI::Update() {
  if (m_backDelay >= 0.0f) {
    m_backDelay -= engine::Time::unscaledDeltaTime();
    if (m_backDelay < 0.0f) OnClickClose();
    return;
  }
  // The key counts only while this popup's own input is on, so a layer above that has switched it
  // off is not closed past.
  if (ModalLayerBackKeyPressed() && rootCam && ModalLayerRules::IsCollisionEnabled(rootCam) &&
      !ModalLayerRules::InTutorial() && !ModalLayerRules::BackButtonLocked())
    m_backDelay = 0.1f;
}

}  // namespace tavrik
