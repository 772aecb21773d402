/*
 * Builds the combine popup's widgets in code, keeps five chosen card ids and carries them through
 * a server exchange. A tapped slot opens the held-card list, a chosen card comes in through
 * ShowOptionCardSet, and auto fill writes the same id array; both paths end in CalcResult, which
 * redraws level, cost and chances. A confirmed combine runs from CombineCard to SuccessCombine or
 * FailCombine, and after a usable success answer an input lock stays up until UnLock. Labels, ids
 * and slot faces are reset by separate methods, so a full reset has to call all of them. Held
 * cards, coins and price rows are read from shared singletons at the moment of use.
 */
#include "inventory/optioncards/CardCombineUI.h"

#include <algorithm>
#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/HeroButtonScript.h"
#include "inventory/items/InvenSortDetail.h"
#include "inventory/optioncards/CardSlotFace.h"
#include "inventory/optioncards/HeldCardList.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {

namespace {

constexpr const char* kArea = "card combine";
constexpr float kDepth = 4.0f;
const Color kInfoColor{0.788f, 0.631f, 0.475f, 1.0f};
const Color kYellow{1, 1, 0, 1};
const Color kRed{1, 0, 0, 1};

// Null both for an id missing from the table and for an entry that holds no row, so callers need
// only one test.
const OptionInfo* Card(int id) {
  const auto* c = CGameManager::Instance().GameData().dicOptionData.Find(id);
  return c && *c ? c->get() : nullptr;
}

const ItemPriceInfo* PriceRow(const std::string& key) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(key);
  return row && *row ? row->get() : nullptr;
}

// One row per combine level serves several rules: Chances reads its strServerCode, LevelRangeText
// its nCount and nBonusCount, CostOf its strPrice, and CombineCard passes the key to the price
// check.
std::string CostRowKey(int level) { return "OPTION_COMBINE_COST_" + std::to_string(level); }

// Takes the id from a cell text such as "10203_4", giving 10203. A text without an underscore is
// parsed whole, because find then returns npos.
int IdOfCardText(const std::string& text) { return CUtils::ParseInt(text.substr(0, text.find('_'))); }

}  // namespace

// --- The rules ---

std::optional<CombineChances> CardCombineUI::Chances(const std::array<int, 5>& cards, int level) {
  // Counts per family in the order red, gold, blue, prism; the family is the id's ten-thousands
  // part, so 20315 counts as gold at index 1.
  std::array<int, 4> n{};
  for (const int id : cards) {
    const int family = id / 10000;
    // One empty slot (0) or one id outside the four families voids the whole result, so the index
    // below stays within 0-3.
    if (id <= 0 || family < 1 || family > 4) return std::nullopt;
    ++n[static_cast<std::size_t>(family - 1)];
  }
  int s = 0;
  if (const ItemPriceInfo* row = PriceRow(CostRowKey(level))) s += CUtils::ParseInt(row->strServerCode);
  // The row is looked up for a count of zero prism cards too. A missing row adds nothing to the
  // sum.
  if (const ItemPriceInfo* row = PriceRow("OPTION_COMBINE_PRIZM_" + std::to_string(n[3])))
    s += CUtils::ParseInt(row->strPrice);
  CombineChances out;
  // The clamp keeps the remainder shared by the other colours between 0 and 100, whatever the two
  // rows add up to.
  out.prism = std::clamp(s, 0, 100);
  const float rest = static_cast<float>(100 - out.prism);
  const int others = n[0] + n[1] + n[2];
  if (others >= 1) {
    // Each colour gets its share of the non-prism cards. With a prism chance of 10 and two red,
    // one gold, one blue and one prism card, rest is 90 and others is 4, which gives 45, 22.5 and
    // 22.5.
    out.red = static_cast<float>(n[0]) * rest / static_cast<float>(others);
    out.gold = static_cast<float>(n[1]) * rest / static_cast<float>(others);
    out.blue = static_cast<float>(n[2]) * rest / static_cast<float>(others);
  } else {
    // Five prism cards leave no colour to weigh by, and others would be a zero divisor. The
    // remainder is split evenly: a prism chance of 40 leaves 20 for each colour.
    out.red = out.gold = out.blue = rest / 3.0f;
  }
  return out;
}

std::string CardCombineUI::LevelRangeText(int level) {
  const ItemPriceInfo* row = PriceRow(CostRowKey(level));
  // The lower and upper result level sit in the row's nCount and nBonusCount. Without a row both
  // are 0, so the text shows the single level 0.
  const int low = row ? row->nCount : 0, high = row ? row->nBonusCount : 0;
  const std::string lv = Localization::Get("BASIC_LV");
  return low == high ? Format("{0}.{1}", lv, high) : Format("{0}.{1} ~ {2}", lv, low, high);
}

int CardCombineUI::CostOf(int level) {
  const ItemPriceInfo* row = PriceRow(CostRowKey(level));
  // The first character is skipped as a non-digit, so a price text needs at least two characters;
  // "c1500" would give 1500.
  if (!row || row->strPrice.size() < 2) return 0;
  return CUtils::ParseInt(std::string_view(row->strPrice).substr(1));
}

std::pair<std::string, std::string> CardCombineUI::ResetTimes(engine::DateTime serverTime) {
  auto local = [&](int hour) {
    // The offset is asked for each moment separately, so a clock change between the two hours is
    // taken into account.
    const engine::DateTime utc = engine::DateTime::FromCivil(serverTime.Year(), serverTime.Month(), serverTime.Day(),
                                                             hour);
    return utc.AddWholeSeconds(engine::WallClock::LocalOffsetSeconds(utc.UnixSecondsExact()));
  };
  engine::DateTime first = local(8), second = local(20);
  // The shift can carry one time past midnight. At nine hours ahead of UTC, 08:00 becomes 17:00
  // and 20:00 becomes 05:00 of the next day, so the two are swapped to read 05:00, 17:00.
  if (second.Hour() < first.Hour()) std::swap(first, second);
  return {first.Format("HH:mm"), second.Format("HH:mm")};
}

namespace {

// A held card of the combine level with copies not yet placed.
struct Eligible {
  // The available count is copies held minus copies already placed; OnClickAuto lowers it as it
  // fills slots.
  int id, rarity, available;
  bool prism;
};

std::vector<Eligible> EligibleCards(const OrderedMap<int, int>& held, const std::array<int, 5>& slots, int level) {
  std::vector<Eligible> eligible;
  for (const auto& [id, count] : held) {
    const OptionInfo* card = Card(id);
    if (!card || card->nLevel != level) continue;
    // A card may fill several slots as long as copies last: three held and two placed leave one,
    // and three placed drop the card from the list.
    const int available = count - static_cast<int>(std::count(slots.begin(), slots.end(), id));
    if (available >= 1) eligible.push_back({id, card->nRarity, available, id >= 40000 && id <= 49999});
  }
  return eligible;
}

// One pick among the cards still available; 0 when none is left.
int PickFrom(const std::vector<Eligible>& eligible) {
  // Stays true when no copy is left at all; the candidate list is then empty and the result is 0.
  bool allPrism = true;
  for (const Eligible& e : eligible)
    if (e.available >= 1 && !e.prism) allPrism = false;
  // The lowest rarity is taken over the cards that may be picked, so a prism card of a lower
  // rarity never leaves the slot without a candidate.
  int minRarity = 7;
  // The search starts from 7, so a card of a rarity above 7 cannot become a candidate. With plain
  // cards of rarity 2 and 3 and a prism card of rarity 1, the minimum is 2 and only the rarity 2
  // cards remain.
  for (const Eligible& e : eligible)
    if (e.available >= 1 && (allPrism || !e.prism)) minRarity = std::min(minRarity, e.rarity);
  std::vector<int> candidates;
  for (const Eligible& e : eligible)
    if (e.available >= 1 && e.rarity <= minRarity && (allPrism || !e.prism)) candidates.push_back(e.id);
  if (candidates.empty()) return 0;
  // The size is passed as the upper bound, so the pick relies on Range excluding that bound.
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

int CardCombineUI::PickAuto(const OrderedMap<int, int>& held, const std::array<int, 5>& slots, int level) {
  // Builds the eligible list afresh on each call. A caller filling several slots must write each
  // pick into the slots before the next call, or the same copy could be picked twice.
  return PickFrom(EligibleCards(held, slots, level));
}

char CardCombineUI::SortPrefix(int cardLevel, int combineLevel, bool forceDim) {
  // The dim flag wins over a level match. The result is a character because it goes to the front
  // of a sort text. While no card is placed the combine level is 0, so every undimmed listed card
  // gets '1'.
  if (forceDim) return '9';
  return cardLevel == combineLevel ? '0' : '1';
}

// --- The popup ---

void CardCombineUI::Bind(engine::ClassBinder<CardCombineUI>& b) {
  // These strings are the names by which requests and the confirm popup call back into this class,
  // as with "SetCombineCount" or "CombineCard" below. A renamed handler has to change in both
  // places.
  b.Method("ShowOptionCardSet", &CardCombineUI::ShowOptionCardSet);
  b.Method("SetCombineCount", &CardCombineUI::SetCombineCount);
  b.Method("SuccessCombine", &CardCombineUI::SuccessCombine);
  b.Method("FailCombine", &CardCombineUI::FailCombine);
  b.Method("CombineCard", &CardCombineUI::CombineCard);
  b.Method("UnLock", &CardCombineUI::UnLock);
  b.Method("ResetOptionCard", &CardCombineUI::ResetOptionCard);
}

void CardCombineUI::Awake() {
  engine::StoredSettings& s = engine::StoredSettings::Current();
  // The defaults are written only when nothing is stored, so a sort the player chose earlier is
  // kept.
  if (!s.HasKey(kSortKey)) s.SetString(kSortKey, "LEVEL");
  if (!s.HasKey(kSortOrder)) s.SetInt(kSortOrder, 0);
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  // The callbacks hold this reference instead of a bare this and test it on each call, so a click
  // arriving after the component is gone does nothing.
  engine::Ref<CardCombineUI> self(this);
  auto call = [self](void (CardCombineUI::*fn)()) {
    return [self, fn] {
      if (CardCombineUI* p = self.Get()) (p->*fn)();
    };
  };
  GameObject* body = MakeCardPopupBody(*page, 900, "OP_COMB_INVEN_TITLE", call(&CardCombineUI::OnClickClose));
  layerui::MakeLabel("Desc", body, {0, 350, 0}, 600, 30, 20, 4, kInfoColor)
      ->SetText(Localization::Get("OPTION_COMB_DESC_1"));
  static constexpr const char* kSlotNames[] = {"1", "2", "3", "4", "5"};
  // Five slots 124 units apart, centred on zero: x runs -248, -124, 0, 124, 248.
  for (std::size_t i = 0; i < 5; ++i) {
    GameObject* slot = MakeCardSlot(*body, kSlotNames[i], {-248.0f + 124.0f * static_cast<float>(i), 220, 0});
    // The stored pointer is also the slot's identity: OnClickOptionCard finds the index by
    // comparing the tapped object with this array.
    i_objOptionCardList[i] = slot;
    auto* button = slot->transform().Find("Frame")->gameObject().AddComponent<engine::ui::Button>();
    button->AddOnClick([self, slot] {
      if (CardCombineUI* p = self.Get()) p->OnClickOptionCard(slot);
    });
  }
  // The result: levels, cost and the four chances.
  layerui::MakeLabel("LevelCaption", body, {-150, 90, 0}, 260, 30, 22, 4)
      ->SetText(Localization::Get("OPTION_COMB_RESULT_LEVEL"));
  i_labelLevel = layerui::MakeLabel("Level", body, {130, 90, 0}, 300, 30, 24, 4);
  layerui::MakeLabel("CostCaption", body, {-150, 45, 0}, 260, 30, 22, 4)
      ->SetText(Localization::Get("OPTION_COMB_COST"));
  i_labelCost = layerui::MakeLabel("Cost", body, {130, 45, 0}, 300, 30, 24, 4);
  // Each entry carries the address of a label member, so the loop below both creates the label and
  // fills the member that ResetInfo and PrintPercent use.
  const struct {
    const char* name;
    const char* key;
    engine::ui::Label** label;
    float x;
  } chances[] = {{"Red", "OPTION_COMB_RED", &i_labelRed, -225},
                 {"Gold", "OPTION_COMB_GOLD", &i_labelGold, -75},
                 {"Blue", "OPTION_COMB_BLUE", &i_labelBlue, 75},
                 {"Prizm", "OPTION_COMB_PRIZM", &i_labelPrizm, 225}};
  for (const auto& c : chances) {
    layerui::MakeLabel((std::string(c.name) + "Caption").c_str(), body, {c.x, -20, 0}, 140, 28, 20, 4)
        ->SetText(Localization::Get(c.key));
    *c.label = layerui::MakeLabel(c.name, body, {c.x, -55, 0}, 140, 32, 26, 4);
  }
  i_labelInfo3 = layerui::MakeLabel("Info3", body, {0, -130, 0}, 600, 60, 20, 4, kInfoColor);
  i_labelInfo3->SetMaxLineCount(2);
  i_buttonAuto = layerui::MakeButton("Auto", body, {-200, -300, 0}, 180, 70, Localization::Get("OPTION_COMB_AUTO"),
                                     call(&CardCombineUI::OnClickAuto), nullptr, 6);
  layerui::MakeButton("Reset", body, {0, -300, 0}, 180, 70, Localization::Get("OPTION_COMB_RESET"),
                      call(&CardCombineUI::OnClickInit), nullptr, 6);
  // Made without a caption; Show puts a dash in the count's place and SetCombineCount fills in the
  // numbers.
  i_buttonComb = layerui::MakeButton("Combine", body, {200, -300, 0}, 200, 70, "", call(&CardCombineUI::OnClickCombine),
                                     &i_labelButtonComb, 6);
  i_objEffect = GameObject::Create("Effect", body);
  layerui::MakeSprite("Flash", i_objEffect, {0, 220, 0}, 640, 200, "opcard_combine_effect", Color{1, 1, 0.7f, 0.5f}, 8);
  // The lock takes every tap while the effect and the result page run.
  i_objLock = MakeInputLock(*page);

  // The held-card list over the popup.
  HeldCardList list = MakeHeldCardList(*page, m_optionCardList, call(&CardCombineUI::OnClickOptionSortPopup),
                                       call(&CardCombineUI::OnClickOptionListClose));
  // The list was built around the shared m_optionCardList, so ShowOptionCardList must replace the
  // rows inside that object and not the object itself.
  i_objOptionCardInven = list.panel;
  i_labelOptionCardSort = list.sortLabel;
  i_labelOptionCardInvenEmpty = list.emptyLabel;
  i_objOptionCardInvenGrid = list.grid;
  m_objPrefabOptionCardButton = std::move(list.cell);

  i_objOptionCardPopup = GameObject::Create("OptionCardPopup", page);
  // The page reports back through this callback, which is what ends the lock after a normal
  // combine.
  m_resultPage = lobby::MakeOptionCardResultPage(*i_objOptionCardPopup, [self] {
    if (CardCombineUI* p = self.Get()) p->UnLock();
  });
  // Comes last, since the label and slot pointers used here are set above and are not tested for
  // null.
  ResetInfo();
  for (int i = 0; i < 5; ++i) DrawSlot(i);
}

void CardCombineUI::OnEnable() {
  if (i_objOptionCardInven) i_objOptionCardInven->SetActive(false);
  if (m_resultPage) m_resultPage->Hide();
  InvenSortDetail::ResetFilter(
      static_cast<tavrik::SortingOrderTypes>(engine::StoredSettings::Current().GetInt(kSortOrder, 0)));
}

void CardCombineUI::Show(GameObject*) {
  if (IsVisible()) return;
  ModalLayerRules::SetCameraToTop(RootCamera());
  ShowCamera(true);
  EnableCollision(false);
  i_objEffect->SetActive(false);
  i_objLock->SetActive(false);
  i_objOptionCardInven->SetActive(false);
  // Nothing of an earlier opening may show through: the ids are emptied before the slots are
  // redrawn, because DrawSlot paints from them.
  m_nCombCount = 0;
  m_nSelectPosition = -1;
  m_nOptionCardLevel = 0;
  m_nSelectecOptionCardList = {};
  for (int i = 0; i < 5; ++i) DrawSlot(i);
  // Both buttons start off. Auto fill needs the level of a first placed card, and combining needs
  // a count of at least one from the server.
  SetAutoEnabled(false);
  SetCombEnabled(false);
  i_labelButtonComb->SetText(Format(Localization::Get("BUTTON_COMB"), "-"));
  ResetInfo();
  Init();
  // The answer arrives later in SetCombineCount; until then the button keeps its dash and stays
  // disabled.
  CWWWConnect::Instance().Connect(net::inventory::GetCombineCountText(), &gameObject(), "SetCombineCount", "");
}

void CardCombineUI::Hide() {
  if (!IsVisible()) return;
  // A negative delay means no back-key countdown is running, so a pending one cannot act on the
  // next opening.
  m_fBackDelay = -1.0f;
  EnableCollision(true);
  ShowCamera(false);
}

void CardCombineUI::Init() {
  const auto [first, second] = ResetTimes(CUtils::GetServerTime());
  i_labelInfo3->SetText(Format(Localization::Get("OPTION_COMB_DESC_3"), first, second));
}

void CardCombineUI::SetCombineCount(const std::string& answer) {
  const auto count = net::inventory::ReadCombineCount(answer);
  // An unreadable answer leaves the button as it was: disabled after Show, or with the last known
  // count after a combine.
  if (!count) {
    engine::log::Warning(kArea, "combine count: " + count.error());
    return;
  }
  m_nCombCount = count->combineCount;
  m_nMaxCount = count->maxCount;
  // The count is formatted first and then placed in the localized caption, so 3 left of 5 goes in
  // as "3/5".
  i_labelButtonComb->SetText(Format(Localization::Get("BUTTON_COMB"), Format("{0}/{1}", m_nCombCount, m_nMaxCount)));
  SetCombEnabled(m_nCombCount >= 1);
  engine::log::Trace(kArea, Format("combines left {0}/{1}", m_nCombCount, m_nMaxCount));
}

void CardCombineUI::SetCombEnabled(bool on) {
  i_buttonComb->SetEnabled(on);
  if (auto* sprite = i_buttonComb->GetComponent<engine::ui::Sprite>())
    sprite->SetSpriteName(on ? "00_button_gold_brown_s" : "00_button_gold_gray_s");
}

void CardCombineUI::SetAutoEnabled(bool on) { i_buttonAuto->SetEnabled(on); }

void CardCombineUI::DrawSlot(int index) {
  DrawCardSlot(i_objOptionCardList[static_cast<std::size_t>(index)],
               m_nSelectecOptionCardList[static_cast<std::size_t>(index)]);
}

void CardCombineUI::ResetOptionCard() {
  // Blanks only the faces. The chosen ids stay in m_nSelectecOptionCardList, and the next DrawSlot
  // shows them again.
  for (int i = 0; i < 5; ++i) DrawCardSlot(i_objOptionCardList[static_cast<std::size_t>(i)], 0);
}

void CardCombineUI::ResetInfo() {
  // Touches labels only; cost, level and ids are left to ResetData. PrintPercent relies on the
  // colours set here, as it recolours only values above zero.
  i_labelLevel->SetText(Format("{0}.0", Localization::Get("BASIC_LV")));
  for (engine::ui::Label* l : {i_labelRed, i_labelGold, i_labelBlue, i_labelPrizm}) l->SetText("0%");
  i_labelCost->SetText("0");
  for (engine::ui::Label* l : {i_labelLevel, i_labelRed, i_labelGold, i_labelBlue, i_labelPrizm, i_labelCost})
    l->SetColor(kInfoColor);
}

void CardCombineUI::ResetData() {
  // Changes state without drawing, so callers redraw the five slots afterwards. With the slot
  // number back at 0, ShowOptionCardSet refuses a card until a slot is tapped again.
  SetAutoEnabled(false);
  m_nCost = 0;
  m_nOptionCardLevel = 0;
  m_nOptionSelectPosition = 0;
  m_nSelectecOptionCardList = {};
}

// --- The list ---

void CardCombineUI::OnClickOptionCard(GameObject* slot) {
  if (!slot) return;
  for (int i = 0; i < 5; ++i)
    if (slot == i_objOptionCardList[static_cast<std::size_t>(i)]) {
      CSoundManager::Instance().PlayUISound(UISound::CLICK);
      // The same slot is kept in two forms: number 1-5 for ShowOptionCardSet, where 0 means none,
      // and index 0-4 for the list. Tapping the third slot stores 3 and opens the list with 2.
      m_nOptionSelectPosition = i + 1;
      ShowOptionCardList(i);
      return;
    }
}

void CardCombineUI::ShowOptionCardList(int index) {
  // Remembered so that the sort popup can rebuild the list for the same slot.
  m_nSelectPosition = index;
  i_objOptionCardInven->SetActive(true);
  engine::StoredSettings& stored = engine::StoredSettings::Current();
  const std::string key = stored.GetString(kSortKey, "LEVEL");
  i_labelOptionCardSort->SetText(Localization::Get(key));
  m_nSetDim = false;
  // The open slot itself does not count, so reopening the only filled slot leaves the flag false.
  for (int i = 0; i < 5; ++i)
    if (i != index && index >= 0 && m_nSelectecOptionCardList[static_cast<std::size_t>(i)] != 0) m_nSetDim = true;
  const auto& held = CUserData::Instance().userInfoData.optionList;
  // One table look-up a card: the held cards with their rows, then the count per level.
  std::vector<std::pair<const OptionInfo*, int>> cards;
  cards.reserve(held.size());
  // Indexed directly by level 1-20; entry 0 stays unused. The level test in the loop keeps the
  // index in range.
  std::array<int, 21> perLevel{};
  for (const auto& [id, count] : held) {
    const OptionInfo* card = Card(id);
    if (!card || card->nLevel < 1 || card->nLevel > 20) continue;
    // Adds copies, not distinct cards, before the filter and without taking off placed ones. Two
    // cards of level 7 held three and one times give 4, which is below five, so both are marked
    // few.
    perLevel[static_cast<std::size_t>(card->nLevel)] += count;
    cards.emplace_back(card, count);
  }
  const SortingFilter& filter = SharedSortFilter::Filter();
  // The listed cards are sorted with their rows at hand, then become the grid's cells.
  struct Listed {
    std::string cell;  // "{id}_{available}", the cell's card text
    std::size_t idLength = 0;
    const OptionInfo* card = nullptr;
    int available = 0;
    bool few = false;  // fewer than five of its level held: drawn dim
  };
  std::vector<Listed> listed;
  listed.reserve(cards.size());
  for (const auto& [card, count] : cards) {
    if (!SortingExtension::TestMatchSortFilter(&filter, *card)) continue;
    const int id = card->nId;
    // Copies in any slot count as placed, including the one in the slot being changed.
    const int available = count - static_cast<int>(std::count(m_nSelectecOptionCardList.begin(),
                                                              m_nSelectecOptionCardList.end(), id));
    if (available < 1) continue;
    Listed l{std::to_string(id), 0, card, available, perLevel[static_cast<std::size_t>(card->nLevel)] < 5};
    // Taken before the count is appended, so the id can be cut out again without parsing:
    // "10203_2" has an id length of 5.
    l.idLength = l.cell.size();
    l.cell += '_';
    l.cell += std::to_string(available);
    listed.push_back(std::move(l));
  }
  i_labelOptionCardInvenEmpty->gameObject().SetActive(listed.empty());
  const int level = m_nOptionCardLevel;
  using tavrik::SortingUtils;
  SortingUtils::SortOptionCardRows<Listed>(
      listed, key, filter.orderType,
      [](const Listed& l) {
        // The key's id is a view into the cell text, so no string is built per card, but the view
        // is valid only while that text stays in place.
        return SortingUtils::OptionCardKey{std::string_view(l.cell).substr(0, l.idLength), l.available, l.card->nRarity,
                                           l.card->nLevel};
      },
      [level](const Listed& l, tavrik::SortingDivisionType&, tavrik::SortText& text) {
        // Puts "0_", "1_" or "9_" at the front of the sort text, which groups cards by level match
        // and dimming ahead of the chosen key.
        text.emplace(1, SortPrefix(l.card->nLevel, level, l.few));
        text->push_back('_');
        return true;
      });
  // Built only after sorting, because the cell texts are moved out of the listed entries here.
  std::vector<heroes::CellRow> rows;
  rows.reserve(listed.size());
  // The card's level rides after the cell's five values.
  for (Listed& l : listed)
    rows.emplace_back(std::move(l.cell), &gameObject(), m_nOptionCardLevel, m_nSetDim, l.few, l.card->nLevel);
  // Blanks the cells left from an earlier opening, inactive ones included, before the rows behind
  // them are replaced.
  for (heroes::HeroButtonScript* c :
       i_objOptionCardInvenGrid->gameObject().GetComponentsInChildren<heroes::HeroButtonScript>(true))
    c->SetBlank();
  m_optionCardList->rows = std::move(rows);
  // The grid receives row indexes and not the rows, so the shared list has to be filled before
  // SetDataList is called.
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < m_optionCardList->rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  i_objOptionCardInvenGrid->SetDataList(m_objPrefabOptionCardButton, numbers, "SetButtonOptionCombMode", true);
}

std::vector<std::string> CardCombineUI::listedCards() const {
  // Returns the texts in sorted order. The rows outlive the closing of the panel, so this gives
  // the last built list even when none is shown.
  std::vector<std::string> out;
  for (const heroes::CellRow& r : m_optionCardList->rows) out.push_back(r.Text(0).value_or(""));
  return out;
}

void CardCombineUI::ShowOptionCardSet(const std::string& cardText) {
  const int id = IdOfCardText(cardText);
  // Becomes -1 when no slot was tapped since the last reset, which the range test below turns into
  // a refusal.
  const int slot = m_nOptionSelectPosition - 1;
  const OptionInfo* card = Card(id);
  if (slot < 0 || slot > 4 || !card) {
    engine::log::Info(kArea, "card " + cardText + " refused: no slot open or no such card");
    return;
  }
  m_nSelectecOptionCardList[static_cast<std::size_t>(slot)] = id;
  DrawSlot(slot);
  i_objOptionCardInven->SetActive(false);
  SetAutoEnabled(std::count(m_nSelectecOptionCardList.begin(), m_nSelectecOptionCardList.end(), 0) > 0);
  // The latest card sets the combine level, from which auto fill, the cost row and the list's
  // order then work. It must be set before CalcResult reads it.
  m_nOptionCardLevel = card->nLevel;
  CalcResult();
}

void CardCombineUI::OnClickOptionListClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objOptionCardInven->SetActive(false);
}

void CardCombineUI::OnClickOptionSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  engine::StoredSettings& s = engine::StoredSettings::Current();
  engine::Ref<CardCombineUI> self(this);
  PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", s.GetString(kSortKey, "LEVEL"),
                                              s.GetInt(kSortOrder, 0), {"LEVEL", "RARITY", "SORT_COUNT"}, 12, [self] {
                                                // Runs when the popup reports back, so the
                                                // component, filter and settings are all fetched
                                                // anew.
                                                CardCombineUI* p = self.Get();
                                                if (!p) return;
                                                const SortingFilter& f = SharedSortFilter::Filter();
                                                engine::StoredSettings& st = engine::StoredSettings::Current();
                                                // Stored before the list is rebuilt, because
                                                // ShowOptionCardList reads the sort key from the
                                                // settings and not from the filter.
                                                if (f.sortingKey) st.SetString(kSortKey, *f.sortingKey);
                                                st.SetInt(kSortOrder, static_cast<int>(f.orderType));
                                                p->ShowOptionCardList(p->m_nSelectPosition);
                                              });
}

// --- The result ---

void CardCombineUI::CalcResult() {
  // Clears the labels first, so that whatever is not computed below falls back to its neutral text
  // and colour.
  ResetInfo();
  const int level = m_nOptionCardLevel;
  // Level 0 means no card is placed; the labels then stay reset and m_nCost keeps its value.
  if (level < 1 || level > 20) return;
  i_labelLevel->SetText(LevelRangeText(level));
  i_labelLevel->SetColor(kYellow);
  m_nCost = CostOf(level);
  i_labelCost->SetText(std::to_string(m_nCost));
  // Too few coins turn the cost red ahead of the yellow: 900 coins against a cost of 1000 show
  // red, 1000 coins show yellow. The colour only informs; the price check in CombineCard decides.
  if (CUserData::Instance().userInfoData.nCoins < m_nCost) i_labelCost->SetColor(kRed);
  else if (m_nCost != 0) i_labelCost->SetColor(kYellow);
  // Level and cost appear from the first card on, but the chances need all five slots filled.
  if (std::count(m_nSelectecOptionCardList.begin(), m_nSelectecOptionCardList.end(), 0) == 0) PrintPercent();
}

void CardCombineUI::PrintPercent() {
  const auto chances = Chances(m_nSelectecOptionCardList, m_nOptionCardLevel);
  if (!chances) return;
  const struct {
    engine::ui::Label* label;
    float value;
  } parts[] = {{i_labelRed, chances->red}, {i_labelGold, chances->gold}, {i_labelBlue, chances->blue}};
  for (const auto& p : parts) {
    // One decimal is printed even for whole values, so 45 reads "45.0%"; the prism chance is
    // turned into a float to match.
    p.label->SetText(Format("{0:F1}%", p.value));
    if (p.value > 0) p.label->SetColor(kYellow);
  }
  i_labelPrizm->SetText(Format("{0:F1}%", static_cast<float>(chances->prism)));
  if (chances->prism != 0) i_labelPrizm->SetColor(kYellow);
}

void CardCombineUI::OnClickAuto() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The held cards are read once; each pick takes one copy off its card.
  std::vector<Eligible> eligible = EligibleCards(CUserData::Instance().userInfoData.optionList,
                                                 m_nSelectecOptionCardList, m_nOptionCardLevel);
  for (int i = 0; i < 5; ++i) {
    auto& slot = m_nSelectecOptionCardList[static_cast<std::size_t>(i)];
    if (slot != 0) continue;
    // A slot with no candidate stays empty.
    slot = PickFrom(eligible);
    if (slot == 0) engine::log::Info(kArea, Format("auto fill: no card left for slot {0}", i + 1));
    // The placed cards were subtracted when the list was built, so only new picks are taken off
    // here. A card with two copies can fill two slots and then stops being a candidate. An empty
    // pick of 0 matches no entry.
    for (Eligible& e : eligible)
      if (e.id == slot) --e.available;
    DrawSlot(i);
  }
  // Switched off even if slots stayed empty; placing a card by hand turns it on again while a slot
  // is free.
  SetAutoEnabled(false);
  CalcResult();
}

void CardCombineUI::OnClickInit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Labels, state and faces are reset in turn; the redraw must follow ResetData, since it paints
  // from the emptied ids.
  ResetInfo();
  ResetData();
  for (int i = 0; i < 5; ++i) DrawSlot(i);
}

void CardCombineUI::OnClickCombine() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Checked before the question is asked, so CombineCard gets a full set from this path.
  if (std::count(m_nSelectecOptionCardList.begin(), m_nSelectecOptionCardList.end(), 0) > 0) {
    ToastUI::Instance().Show(Localization::Get("OPTION_COMB_COUNT_ERROR"));
    return;
  }
  // Nothing is sent yet. The popup receives the handler by name, and the request goes out in
  // CombineCard.
  PopupUI::Instance().Show("", Localization::Get("OPTION_COMB_COMFIRM_DESC"), 2, &gameObject(), "CombineCard");
}

void CardCombineUI::CombineCard() {
  // A second confirmation while a request is under way is dropped, so the same cards are not sent
  // twice.
  if (m_isWaiting) return;
  // Stands before the waiting flag is set, so a refusal leaves the popup ready for another try.
  if (!CUtils::CheckBeforeBuyCode(CostRowKey(m_nOptionCardLevel))) {
    engine::log::Info(kArea, "combine refused by the price check of " + CostRowKey(m_nOptionCardLevel));
    return;
  }
  // Set ahead of the request; SuccessCombine and FailCombine both clear it.
  m_isWaiting = true;
  const std::vector<int> cards(m_nSelectecOptionCardList.begin(), m_nSelectecOptionCardList.end());
  CWWWConnect::Instance().Connect(net::inventory::CombineOptionText(cards, m_nCost), &gameObject(), "SuccessCombine",
                                  "FailCombine");
}

void CardCombineUI::SuccessCombine(const std::string& answer) {
  m_isWaiting = false;
  // Asked before the answer is examined, so the remaining count is refreshed even when the answer
  // proves unusable.
  CWWWConnect::Instance().Connect(net::inventory::GetCombineCountText(), &gameObject(), "SetCombineCount", "");
  const auto made = net::inventory::ReadCombineOption(answer);
  // The answer's player data is in the model already: the new card must be held now.
  if (!made || !CUserData::Instance().userInfoData.optionList.Find(made->optionId)) {
    engine::log::Warning(kArea, "combine answer names no card the account holds: " +
                                    (made ? std::to_string(made->optionId) : made.error()));
    // The chosen cards are cleared on this path too, and no effect or result page is shown.
    UnLock();
    return;
  }
  // Blocks taps before the delayed routine starts, so the slots cannot be changed during the
  // effect.
  i_objLock->SetActive(true);
  i_objEffect->SetActive(true);
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_START);
  StartRoutine(ShowResultLater(made->optionId));
  if (CUtils::CheckQuest(static_cast<int>(QuestType::COMB_OPTIONCARD), 1, 0, 0))
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->SaveQuest(&gameObject(), "", "", "");
}

engine::Routine CardCombineUI::ShowResultLater(int optionId) {
  // Suspends only this routine for kResultDelay, 1.5 seconds; the popup goes on updating with the
  // lock in place.
  co_await engine::WaitSeconds(kResultDelay);
  engine::log::Trace(kArea, Format("combined card {0}", optionId));
  if (m_resultPage) {
    i_objOptionCardPopup->SetActive(true);
    m_resultPage->SetCombineOptionCards(optionId);
  } else {
    engine::log::Info(kArea, Format("combined card {0}; no result page installed", optionId));
    // Without a page there is no Next to call UnLock, and the lock would stay up for good.
    UnLock();
  }
}

void CardCombineUI::FailCombine(const std::string& answer) {
  // Left set, this flag would make CombineCard return at once on each later try.
  m_isWaiting = false;
  // The chosen cards stay chosen.
  CWWWConnect::ToastRefusal(answer);
}

void CardCombineUI::UnLock() {
  // Shared end of three paths: the result page's callback, a missing result page and an unusable
  // answer. It has to work whether or not the lock and effect were ever shown.
  i_objEffect->SetActive(false);
  ResetInfo();
  ResetData();
  for (int i = 0; i < 5; ++i) DrawSlot(i);
  // The inventory behind the popup is told to refresh only while TEAM is the current menu and its
  // panel exists.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find(); lobby && lobby->CurrentManu() == LobbyMenu::TEAM)
    if (GameObject* team = lobby->Panel(LobbyMenu::TEAM)) team->SendMessage("ShowInven", engine::Value(false));
  // Released last, so taps stay blocked until slots, labels and inventory are in their new state.
  i_objLock->SetActive(false);
}

void CardCombineUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void CardCombineUI::Update() {
  // The back key counts only when it belongs to this popup, the lock is down and no result page is
  // shown, so it cannot close the popup in the middle of a combine's effect. It closes through
  // OnClickClose, with the same sound as the button.
  StepBackKey(
      m_fBackDelay, i_objOptionCardInven,
      [this] { return BackKeyIsMine() && !isLocked() && !(m_resultPage && m_resultPage->IsShown()); },
      [this] { OnClickClose(); });
}

}  // namespace inventory
