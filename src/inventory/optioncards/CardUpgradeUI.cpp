/*
 * Runs the option-card upgrade around three pieces of state: the main card, a vector of material
 * ids where 0 is an empty slot, and m_nSelectPosition, which says what the card list is filling. A
 * tap on a slot sets that position and rebuilds the list, and ShowOptionCardSet puts the picked
 * card in place. The upgrade then passes a confirmation, a price check and a server request. A
 * good answer leads through the effect and the result page to UnLock, which closes the popup.
 * Awake has to build the widgets before the other methods draw on them.
 */
#include "inventory/optioncards/CardUpgradeUI.h"

#include <algorithm>
#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"
#include "heroes/cell/HeroButtonScript.h"
#include "inventory/items/InvenSortDetail.h"
#include "inventory/optioncards/CardSlotFace.h"
#include "inventory/optioncards/HeldCardList.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {

namespace {

constexpr const char* kCardUpgradeUIArea = "card upgrade";
constexpr float kCardUpgradeUIDepth = 4.2f;
const Color kCardUpgradeUIYellow{1, 1, 0, 1};
const Color kCardUpgradeUIRed{1, 0, 0, 1};
const Color kPlain{0.788f, 0.631f, 0.475f, 1.0f};

// Gives null both for an id the table lacks and for an entry with an empty pointer. The table
// keeps ownership; callers only borrow the card.
const OptionInfo* CardUpgradeUICard(int id) {
  const auto* c = CGameManager::Instance().GameData().dicOptionData.Find(id);
  return c && *c ? c->get() : nullptr;
}

GameObject* CardUpgradeUIChild(GameObject* o, std::string_view name) {
  engine::Transform* t = o ? o->transform().Find(name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

// One id in each of the families 1 to 4 (id / 10000). MainCandidates drops them even when their
// level lies within its range.
bool IsSpecialTop(int id) { return id == 19025 || id == 29025 || id == 39025 || id == 49025; }

}  // namespace

// The upgrade rules are tested first and the player's shared filter second, so an eligible card
// can still be left out by the filter. The result keeps the order of `held`; sorting happens in
// ShowList.
std::vector<std::pair<int, int>> CardUpgradeUI::MainCandidates(const OrderedMap<int, int>& held) {
  std::vector<std::pair<int, int>> out;
  const SortingFilter& filter = SharedSortFilter::Filter();
  for (const auto& [id, count] : held) {
    const OptionInfo* card = CardUpgradeUICard(id);
    if (!card || IsSpecialTop(id) || count < 1 || card->nLevel < 20 || card->nLevel > 25) continue;
    if (!SortingExtension::TestMatchSortFilter(&filter, *card)) continue;
    out.emplace_back(id, count);
  }
  return out;
}

// An unknown main card gives an empty list, since there is no level to compare with. The ids in
// `placed` are taken off the counts, so one copy can't be offered for two slots; the zeros of
// empty slots don't affect real cards.
std::vector<std::pair<int, int>> CardUpgradeUI::MaterialCandidates(const OrderedMap<int, int>& held, int mainId,
                                                                   bool mainIsHeld, const std::vector<int>& placed) {
  std::vector<std::pair<int, int>> out;
  const OptionInfo* main = CardUpgradeUICard(mainId);
  if (!main) return out;
  const SortingFilter& filter = SharedSortFilter::Filter();
  for (const auto& [id, count] : held) {
    const OptionInfo* card = CardUpgradeUICard(id);
    // The family is the id without its last four digits: 11020 gives 1 and 21020 gives 2, so these
    // two never mix even at the same level.
    if (!card || card->nLevel != main->nLevel || id / 10000 != mainId / 10000) continue;
    // With 4 copies of the main card's id held, the main card being one of them and one copy
    // placed, 4 - 1 - 1 = 2 remain. For a hero's main card nothing is taken off for the main card
    // itself, which leaves 3.
    const int available = count - (mainIsHeld && id == mainId ? 1 : 0) -
                          static_cast<int>(std::count(placed.begin(), placed.end(), id));
    if (available < 1 || !SortingExtension::TestMatchSortFilter(&filter, *card)) continue;
    out.emplace_back(id, available);
  }
  return out;
}

int CardUpgradeUI::CostOf(int level) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find("OPTION_UPGRADE_COST_" +
                                                                              std::to_string(level));
  // A price needs its leading letter and at least one more character; anything shorter costs 0,
  // the same as a missing row.
  if (!row || !*row || (*row)->strPrice.size() < 2) return 0;
  // The first character is skipped whatever it is, so "C500" is read as 500.
  return CUtils::ParseInt(std::string_view((*row)->strPrice).substr(1));
}

// These names are looked up as text. "UpgradeCard", "SuccessUpgrade" and "FailUpgrade" are passed
// as strings further down, so a rename has to change both places.
void CardUpgradeUI::Bind(engine::ClassBinder<CardUpgradeUI>& b) {
  b.Method("ShowOptionCardSet", &CardUpgradeUI::ShowOptionCardSet);
  b.Method("SuccessUpgrade", &CardUpgradeUI::SuccessUpgrade);
  b.Method("FailUpgrade", &CardUpgradeUI::FailUpgrade);
  b.Method("UpgradeCard", &CardUpgradeUI::UpgradeCard);
  b.Method("UnLock", &CardUpgradeUI::UnLock);
  b.Method("ResetOptionCard", &CardUpgradeUI::ResetOptionCard);
}

void CardUpgradeUI::Awake() {
  engine::StoredSettings& s = engine::StoredSettings::Current();
  // The defaults are written only where no value is stored, so a saved sort choice survives the
  // next opening.
  if (!s.HasKey(kSortKey)) s.SetString(kSortKey, "LEVEL");
  if (!s.HasKey(kSortOrder)) s.SetInt(kSortOrder, 0);
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), kCardUpgradeUIDepth);
  GameObject* page = &cam->gameObject();
  // The callbacks hold this reference instead of a bare `this`, and each one checks it before the
  // call, because a button or popup may fire after the component is gone.
  engine::Ref<CardUpgradeUI> self(this);
  auto call = [self](void (CardUpgradeUI::*fn)()) {
    return [self, fn] {
      if (CardUpgradeUI* p = self.Get()) (p->*fn)();
    };
  };
  GameObject* body = MakeCardPopupBody(*page, 960, "OP_UPGRADE_INVEN_TITLE", call(&CardUpgradeUI::OnClickClose));
  layerui::MakeButton("UpgradeInfo", body, {-290, 440, 0}, 64, 64, "?", call(&CardUpgradeUI::OnClickUpgradeInfo),
                      nullptr, 6);
  i_objTargetOptionCard = MakeCardSlot(*body, "Main", {0, 290, 0});
  // The lookup is not checked for null, so the name must stay in step with the "Frame" child that
  // MakeCardSlot creates.
  i_objTargetOptionCard->transform().Find("Frame")->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(
      call(&CardUpgradeUI::OnClickMainCard));
  i_heroThumb = heroes::HeroThumbScript::MakeCell(*body, "HeroThumb",
                                                  {.potential = false, .rent = false, .ace = false, .tap = false});
  i_heroThumb->transform().SetLocalPosition({-200, 290, 0});
  i_heroThumb->SetBlank();
  static constexpr const char* kSlotNames[] = {"1", "2"};
  for (std::size_t i = 0; i < 2; ++i) {
    // The two slots land at x = -80 and x = 80. OnClickOptionCard tells them apart by comparing
    // the object pointer, not the name.
    GameObject* slot = MakeCardSlot(*body, kSlotNames[i], {-80.0f + 160.0f * static_cast<float>(i), 110, 0});
    i_objOptionCardList[i] = slot;
    slot->transform().Find("Frame")->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([self, slot] {
      if (CardUpgradeUI* p = self.Get()) p->OnClickOptionCard(slot);
    });
  }
  i_objInfo = GameObject::Create("Info", body);
  layerui::MakeLabel("InfoText", i_objInfo, {0, -110, 0}, 580, 120, 22, 4, kPlain)
      ->SetText(Localization::Get("OP_UPGRADE_DESC"));
  i_objUpgradeInfo = GameObject::Create("UpgradeInfo", body);
  for (std::size_t i = 0; i < 2; ++i) {
    const float x = i == 0 ? -160.0f : 160.0f;
    GameObject* view = MakeCardSlot(*i_objUpgradeInfo, i == 0 ? "Now" : "Next", {x, -60, 0});
    GameObject* item = CardUpgradeUIChild(view, "OptionItem");
    // Both labels hang under "OptionItem", so they are hidden along with the card when a view is
    // drawn empty. SetUpgradeInfo finds them by these names.
    layerui::MakeLabel("TitleLabel", item, {0, -95, 0}, 300, 28, 20, 6);
    auto* desc = layerui::MakeLabel("TitleDesc", item, {0, -140, 0}, 300, 60, 17, 6, kPlain);
    desc->SetMaxLineCount(3);
    i_objUpgradeOptionCard[i] = view;
  }
  layerui::MakeLabel("Arrow", i_objUpgradeInfo, {0, -60, 0}, 60, 40, 34, 4)->SetText(">");
  layerui::MakeLabel("CostCaption", body, {-120, -280, 0}, 220, 30, 22, 4)
      ->SetText(Localization::Get("OPTION_COMB_COST"));
  i_labelCost = layerui::MakeLabel("Cost", body, {100, -280, 0}, 220, 30, 24, 4);
  layerui::MakeButton("Reset", body, {-140, -380, 0}, 200, 70, Localization::Get("OPTION_COMB_RESET"),
                      call(&CardUpgradeUI::OnClickInit), nullptr, 6);
  layerui::MakeButton("Upgrade", body, {140, -380, 0}, 200, 70, Localization::Get("OP_UPGRADE_BUTTON"),
                      call(&CardUpgradeUI::OnClickUpgrade), nullptr, 6);
  i_objEffect = GameObject::Create("Effect", body);
  layerui::MakeSprite("Flash", i_objEffect, {0, 200, 0}, 640, 260, "opcard_upgrade_effect", Color{1, 1, 0.7f, 0.5f}, 8);
  i_objLock = MakeInputLock(*page);

  // The list is given the same shared row object that ShowList refills later, so the rows must be
  // replaced inside that object and the pointer itself left alone.
  HeldCardList list = MakeHeldCardList(*page, m_optionCardList, call(&CardUpgradeUI::OnClickOptionSortPopup),
                                       call(&CardUpgradeUI::OnClickOptionListClose));
  i_objOptionCardInven = list.panel;
  i_labelOptionCardSort = list.sortLabel;
  i_labelOptionCardInvenEmpty = list.emptyLabel;
  i_objOptionCardInvenGrid = list.grid;
  // The cell template is kept as a member because ShowList hands it to the grid on every rebuild.
  m_objPrefabOptionCardButton = std::move(list.cell);
  i_objOptionCardPopup = GameObject::Create("OptionCardPopup", page);
  // Leaving the result page ends in UnLock, which removes the input lock and closes the popup.
  m_resultPage = lobby::MakeOptionCardResultPage(*i_objOptionCardPopup, [self] {
    if (CardUpgradeUI* p = self.Get()) p->UnLock();
  });
  // Comes last because it draws on the slots, labels and thumbnail created above.
  ResetWithoutMain();
}

void CardUpgradeUI::OnEnable() {
  if (i_objOptionCardInven) i_objOptionCardInven->SetActive(false);
  if (m_resultPage) m_resultPage->Hide();
  InvenSortDetail::ResetFilter(
      static_cast<tavrik::SortingOrderTypes>(engine::StoredSettings::Current().GetInt(kSortOrder, 0)));
}

// Shared start of both Show overloads. It clears the effect, the lock and the card list left from
// an earlier use, but no card state; each caller sets that itself. Hide reverses the camera and
// collision switches.
void CardUpgradeUI::Open() {
  ModalLayerRules::SetCameraToTop(RootCamera());
  ShowCamera(true);
  EnableCollision(false);
  i_objEffect->SetActive(false);
  i_objLock->SetActive(false);
  i_objOptionCardInven->SetActive(false);
}

void CardUpgradeUI::Show(GameObject*) {
  // A second call while the popup is open is ignored, so it can't wipe the cards already chosen.
  if (IsVisible()) return;
  Open();
  ResetWithoutMain();
}

void CardUpgradeUI::Show(GameObject*, int nOptionId, int nHeroId, int nHeroOptionPosition) {
  if (IsVisible()) return;
  // The card is checked before Open, so an unknown id leaves the popup closed and its state
  // untouched.
  const OptionInfo* card = CardUpgradeUICard(nOptionId);
  if (!card) {
    engine::log::Warning(kCardUpgradeUIArea, Format("no card {0} to upgrade", nOptionId));
    return;
  }
  Open();
  // These fields must be set before SetUpgradeInfo and PrintUpgradeCost, which read the main id
  // and level from them.
  m_nSelectPosition = -1;
  m_nHeroOptionPosition = nHeroOptionPosition;
  m_nHeroId = nHeroId;
  m_nMainOptionId = nOptionId;
  m_nOptionCardLevel = card->nLevel;
  m_nOptionCardType = nOptionId / 10000;
  DrawCardSlot(i_objTargetOptionCard, m_nMainOptionId);
  SetUpgradeInfo();
  PrintUpgradeCost();
  engine::log::Trace(kCardUpgradeUIArea, Format("main card {0}, {1} material slots, cost {2}", nOptionId,
                                                static_cast<int>(m_nSelectecOptionCardList.size()), m_nCost));
  // Hero id 0 means a held card and is not looked up. A nonzero id without a hero only logs a
  // warning: the popup stays open with a blank thumbnail.
  const MyHeroInfo* hero = nHeroId ? CUserData::Instance().userInfoData.heroList.Find(nHeroId) : nullptr;
  if (hero) {
    i_heroThumb->SetHeroThumb(CGameManager::Instance().GenerateHeroInfoData(*hero));
  } else {
    if (nHeroId != 0)
      engine::log::Warning(kCardUpgradeUIArea, Format("no hero {0} wears card {1}", nHeroId, nOptionId));
    i_heroThumb->SetBlank();
  }
}

// Returns to the state with no main card. Level 20 goes with two empty slots here because that is
// the level that takes two materials.
void CardUpgradeUI::ResetWithoutMain() {
  m_nSelectPosition = -1;
  m_nMainOptionId = 0;
  m_nHeroOptionPosition = -1;
  m_nHeroId = 0;
  m_nOptionCardLevel = 20;
  m_nOptionCardType = 0;
  m_nSelectecOptionCardList = {0, 0};
  m_viewed = {};
  DrawCardSlot(i_objTargetOptionCard, 0);
  for (GameObject* slot : i_objOptionCardList) slot->SetActive(true);
  DrawMaterials();
  PrintUpgradeCost();
  i_objInfo->SetActive(true);
  i_objUpgradeInfo->SetActive(false);
  i_heroThumb->SetBlank();
}

void CardUpgradeUI::SetUpgradeInfo() {
  // Sizes the material list and empties it in one step, so every call drops the materials placed
  // so far. A level 20 card gets {0, 0}, a level 21 card {0}.
  m_nSelectecOptionCardList.assign(m_nOptionCardLevel == 20 ? 2 : 1, 0);
  i_objOptionCardList[1]->SetActive(m_nOptionCardLevel == 20);
  DrawMaterials();
  i_objInfo->SetActive(false);
  i_objUpgradeInfo->SetActive(true);
  // The next level is the next id: main card 11020 is shown beside 11021. If the table has no such
  // card, its name and description are left blank.
  m_viewed = {m_nMainOptionId, m_nMainOptionId + 1};
  for (std::size_t i = 0; i < 2; ++i) {
    GameObject* view = i_objUpgradeOptionCard[i];
    DrawCardSlot(view, m_viewed[i]);
    const OptionInfo* card = CardUpgradeUICard(m_viewed[i]);
    GameObject* item = CardUpgradeUIChild(view, "OptionItem");
    if (GameObject* t = CardUpgradeUIChild(item, "TitleLabel"))
      t->GetComponent<engine::ui::Label>()->SetText(card ? CUtils::GetOptionName(*card) : std::string());
    if (GameObject* d = CardUpgradeUIChild(item, "TitleDesc"))
      d->GetComponent<engine::ui::Label>()->SetText(card ? CUtils::GetOptionDesc(*card) : std::string());
  }
}

// Draws both slots even when only one material is needed; an index past the end of the list is
// drawn as id 0, the empty look.
void CardUpgradeUI::DrawMaterials() {
  for (std::size_t i = 0; i < 2; ++i)
    DrawCardSlot(i_objOptionCardList[i], i < m_nSelectecOptionCardList.size() ? m_nSelectecOptionCardList[i] : 0);
}

void CardUpgradeUI::ResetOptionCard() { DrawMaterials(); }

void CardUpgradeUI::PrintUpgradeCost() {
  // The cost depends on the main card alone, so placing materials doesn't change it.
  m_nCost = m_nMainOptionId ? CostOf(m_nOptionCardLevel) : 0;
  i_labelCost->SetText(Format("{0:N0}", m_nCost));
  i_labelCost->SetColor(kPlain);
  // Red means too few coins and yellow a cost that can be paid. A cost of 0 keeps the plain color,
  // so the empty popup shows neither.
  if (CUserData::Instance().userInfoData.nCoins < m_nCost) i_labelCost->SetColor(kCardUpgradeUIRed);
  else if (m_nCost != 0) i_labelCost->SetColor(kCardUpgradeUIYellow);
}

// --- The lists ---

void CardUpgradeUI::ShowList(std::vector<std::pair<int, int>> cards) {
  i_objOptionCardInven->SetActive(true);
  const std::string key = engine::StoredSettings::Current().GetString(kSortKey, "LEVEL");
  i_labelOptionCardSort->SetText(Localization::Get(key));
  std::vector<heroes::CellRow> rows;
  // A row's text is "id_count", for example "11020_3"; ShowOptionCardSet reads the id back from
  // this form.
  for (const auto& [id, n] : cards) rows.emplace_back(Format("{0}_{1}", id, n), &gameObject());
  i_labelOptionCardInvenEmpty->gameObject().SetActive(rows.empty());
  const SortingFilter& filter = SharedSortFilter::Filter();
  tavrik::SortingUtils::SortOptionCard<heroes::CellRow>(rows, filter.sortingKey.value_or(""), filter.orderType,
                                                        [](const heroes::CellRow& r) { return r.Text(0); });
  // Cells are blanked while the old rows are still in place, before the swap below changes what an
  // index refers to.
  for (heroes::HeroButtonScript* c :
       i_objOptionCardInvenGrid->gameObject().GetComponentsInChildren<heroes::HeroButtonScript>(true))
    c->SetBlank();
  m_optionCardList->rows = std::move(rows);
  std::vector<engine::Value> numbers;
  // The grid gets row indices, not ids. They are counted from the stored list because `rows` has
  // been moved from, and after sorting so that they match the final order.
  for (std::size_t i = 0; i < m_optionCardList->rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  i_objOptionCardInvenGrid->SetDataList(m_objPrefabOptionCardButton, numbers, "SetButtonOptionUpgradeMode", true);
}

// Chooses the list by the position being filled, so the same call serves a slot tap and a changed
// sort. Hero id 0 tells MaterialCandidates that the main card is itself one of the held copies.
void CardUpgradeUI::RebuildList() {
  const auto& held = CUserData::Instance().userInfoData.optionList;
  if (m_nSelectPosition == -1) ShowList(MainCandidates(held));
  else ShowList(MaterialCandidates(held, m_nMainOptionId, m_nHeroId == 0, m_nSelectecOptionCardList));
}

std::vector<std::string> CardUpgradeUI::listedCards() const {
  std::vector<std::string> out;
  for (const heroes::CellRow& r : m_optionCardList->rows) out.push_back(r.Text(0).value_or(""));
  return out;
}

void CardUpgradeUI::OnClickMainCard() {
  // A hero's card is fixed for as long as the popup is open; only its materials can be chosen.
  if (m_nHeroId != 0) {
    engine::log::Info(kCardUpgradeUIArea, "the main card is the hero's: it stays");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_nSelectPosition = -1;
  RebuildList();
}

void CardUpgradeUI::OnClickOptionCard(GameObject* slot) {
  // Materials are matched against the main card's family and level, so there is nothing to list
  // until one is set.
  if (m_nMainOptionId == 0) {
    ToastUI::Instance().Show(Localization::Get("OP_UPGRADE_MAIN_ERROR"));
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (slot == i_objOptionCardList[0]) m_nSelectPosition = 0;
  else if (slot == i_objOptionCardList[1]) m_nSelectPosition = 1;
  RebuildList();
}

// Takes a card picked from the list and stores it at m_nSelectPosition. A new main card also
// clears the materials through SetUpgradeInfo, since the old ones may be of another family or
// level.
void CardUpgradeUI::ShowOptionCardSet(const std::string& cardText) {
  // "11020_3" gives 11020. Without an underscore find returns npos, and substr then takes the
  // whole text.
  const int id = CUtils::ParseInt(cardText.substr(0, cardText.find('_')));
  const OptionInfo* card = CardUpgradeUICard(id);
  if (!card) {
    engine::log::Info(kCardUpgradeUIArea, "card " + cardText + " refused: no such card");
    return;
  }
  if (m_nSelectPosition == -1) {
    m_nMainOptionId = id;
    m_nOptionCardLevel = card->nLevel;
    m_nOptionCardType = id / 10000;
    DrawCardSlot(i_objTargetOptionCard, id);
    SetUpgradeInfo();
    PrintUpgradeCost();
  } else if (static_cast<std::size_t>(m_nSelectPosition) < m_nSelectecOptionCardList.size()) {
    // Overwrites whatever the slot held; the earlier material becomes available again at the next
    // rebuild, which counts the placed ids afresh.
    m_nSelectecOptionCardList[static_cast<std::size_t>(m_nSelectPosition)] = id;
    DrawMaterials();
  }
  i_objOptionCardInven->SetActive(false);
}

void CardUpgradeUI::OnClickInit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // With a hero's card only the materials are cleared, because the main card can't be picked again
  // here. Otherwise the whole selection goes.
  if (m_nHeroId != 0) {
    SetUpgradeInfo();
    PrintUpgradeCost();
  } else {
    ResetWithoutMain();
  }
}

void CardUpgradeUI::OnClickUpgradeInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowHelpPopup(Localization::Get("OP_UPGRADE_INFO_BUTTON"),
                                    Localization::Get("OP_UPGRADE_INFO_DESC"));
}

void CardUpgradeUI::OnClickUpgrade() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nMainOptionId == 0) {
    ToastUI::Instance().Show(Localization::Get("OP_UPGRADE_MAIN_ERROR"));
    return;
  }
  // A 0 in the list is an unfilled slot. The list is already sized for the level, so this covers
  // both the one and the two material case.
  if (std::count(m_nSelectecOptionCardList.begin(), m_nSelectecOptionCardList.end(), 0) > 0) {
    ToastUI::Instance().Show(Localization::Get("OP_UPGRADE_ITEM_ERROR"));
    return;
  }
  // Nothing is sent yet: the popup gets this object and the method name, and UpgradeCard does the
  // work once it is called.
  PopupUI::Instance().Show("", Localization::Get("OP_UPGRADE_COMFIRM_DESC"), 2, &gameObject(), "UpgradeCard");
}

void CardUpgradeUI::UpgradeCard() {
  // Blocks a second request while one is pending. Both answer handlers clear the flag first.
  if (m_isWaiting) return;
  const std::string row = "OPTION_UPGRADE_COST_" + std::to_string(m_nOptionCardLevel);
  // Uses the same price row as CostOf. The check comes before m_isWaiting is set, so a refusal
  // leaves the button usable.
  if (!CUtils::CheckBeforeBuyCode(row)) {
    engine::log::Info(kCardUpgradeUIArea, "upgrade refused by the price check of " + row);
    return;
  }
  m_isWaiting = true;
  CWWWConnect::Instance().Connect(net::inventory::EnchantOptionText(m_nSelectecOptionCardList, m_nMainOptionId,
                                                                    m_nHeroId, m_nHeroOptionPosition),
                                  &gameObject(), "SuccessUpgrade", "FailUpgrade");
}

// Shows the result only if the returned card is found in the user data. An unreadable answer and
// an unknown card take the same way out: a warning, then UnLock, with no effect played.
void CardUpgradeUI::SuccessUpgrade(const std::string& answer) {
  m_isWaiting = false;
  const auto made = net::inventory::ReadEnchantOption(answer);
  // A held card's upgrade lands in the card list, a hero's in the hero's slot.
  bool owned = false;
  if (made) {
    const UserInfo& u = CUserData::Instance().userInfoData;
    if (m_nHeroId == 0) {
      owned = u.optionList.Find(made->optionId) != nullptr;
    } else if (const MyHeroInfo* hero = u.heroList.Find(m_nHeroId)) {
      // Any of the hero's four option slots counts as a match, not just the one the upgrade was
      // started from.
      owned = hero->nOption1 == made->optionId || hero->nOption2 == made->optionId ||
              hero->nOption3 == made->optionId || hero->nOption4 == made->optionId;
    }
  }
  if (!owned) {
    engine::log::Warning(kCardUpgradeUIArea, "upgrade answer names no card the account holds: " +
                                                 (made ? std::to_string(made->optionId) : made.error()));
    UnLock();
    return;
  }
  // The lock goes up before the wait starts and stays until UnLock; Update also ignores the back
  // key while it is active.
  i_objLock->SetActive(true);
  i_objEffect->SetActive(true);
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_START);
  StartRoutine(ShowResultLater(made->optionId));
}

// Gives the effect 1.5 seconds before the result page appears. Without a page nothing would call
// UnLock later, so it is called here and the popup doesn't stay locked.
engine::Routine CardUpgradeUI::ShowResultLater(int optionId) {
  co_await engine::WaitSeconds(kResultDelay);
  if (m_resultPage) {
    i_objOptionCardPopup->SetActive(true);
    m_resultPage->SetUpgradeOptionCards(optionId);
  } else {
    engine::log::Info(kCardUpgradeUIArea, Format("upgraded card {0}; no result page installed", optionId));
    UnLock();
  }
}

// Only the waiting flag is reset. The chosen cards stay in place and the popup stays open, so the
// player can try again.
void CardUpgradeUI::FailUpgrade(const std::string& answer) {
  m_isWaiting = false;
  CWWWConnect::ToastRefusal(answer);
}

// Common end of an upgrade, with or without a result page. It clears the cost, level and materials
// but leaves the main card and hero ids, which the next Show sets again.
void CardUpgradeUI::UnLock() {
  i_objEffect->SetActive(false);
  const bool worn = m_nHeroId != 0;
  m_nCost = 0;
  m_nOptionCardLevel = 0;
  std::fill(m_nSelectecOptionCardList.begin(), m_nSelectecOptionCardList.end(), 0);
  // The team panel gets the message only while it is the current menu; a missing lobby or panel
  // skips it.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find(); lobby && lobby->CurrentManu() == LobbyMenu::TEAM)
    if (GameObject* team = lobby->Panel(LobbyMenu::TEAM)) team->SendMessage("ShowInven", engine::Value(false));
  // The hero card's receiver (the TEAM panel) redraws the hero whose card changed.
  if (worn) LobbyHooks::Current().neighbours.HeroCard().RefreshReceiver();
  i_objLock->SetActive(false);
  Hide();
}

void CardUpgradeUI::OnClickOptionSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  engine::StoredSettings& s = engine::StoredSettings::Current();
  engine::Ref<CardUpgradeUI> self(this);
  // The dialog starts from the stored key and order. Its callback runs later, after this method
  // has returned.
  PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", s.GetString(kSortKey, "LEVEL"),
                                              s.GetInt(kSortOrder, 0), {"LEVEL", "RARITY", "SORT_COUNT"}, 12, [self] {
                                                CardUpgradeUI* p = self.Get();
                                                if (!p) return;
                                                const SortingFilter& f = SharedSortFilter::Filter();
                                                engine::StoredSettings& st = engine::StoredSettings::Current();
                                                // Stored before RebuildList because ShowList takes
                                                // its label from the settings but sorts by the
                                                // shared filter; this keeps the two in agreement. An
                                                // unset key leaves the stored one as it was.
                                                if (f.sortingKey) st.SetString(kSortKey, *f.sortingKey);
                                                st.SetInt(kSortOrder, static_cast<int>(f.orderType));
                                                p->RebuildList();
                                              });
}

// Closes the list only; the popup and the cards chosen so far stay as they are.
void CardUpgradeUI::OnClickOptionListClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objOptionCardInven->SetActive(false);
}

void CardUpgradeUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

// Does nothing when already hidden, so repeated calls don't switch collision and camera again. The
// back key delay is reset so that no pending step carries over to the next opening.
void CardUpgradeUI::Hide() {
  if (!IsVisible()) return;
  m_fBackDelay = -1.0f;
  EnableCollision(true);
  ShowCamera(false);
}

void CardUpgradeUI::Update() {
  // The thumbnail's widgets stand above the held-card list, which covers its place.
  i_heroThumb->gameObject().SetActive(!isListShown());
  // The back key closes the popup only when it belongs to this layer, no upgrade is being shown
  // and the result page isn't open.
  StepBackKey(
      m_fBackDelay, i_objOptionCardInven,
      [this] { return BackKeyIsMine() && !isLocked() && !(m_resultPage && m_resultPage->IsShown()); },
      [this] { OnClickClose(); });
}

}  // namespace inventory
