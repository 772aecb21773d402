/*
 * Builds a box gacha's page once and refills it from each box answer. Make lays out the widgets
 * and two equal rows of cells, one on the page and one in the detail popup. SetData turns the
 * answer into slots, stock totals and drawn counts, and these drive the cells, the whole box's
 * gauge, the buttons, the description and the popup text. A refresh after a draw stops there,
 * while a plain fill also stores the remaining count and may open the popup. That count is static,
 * so the pages share one value.
 */
#include "gacha/summon/GachaBoxGacha.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {

const Color kGachaBoxGachaRed = Color::FromBytes(0xe0, 0x40, 0x40);
// Cells are 150 wide, so a step of 160 leaves a gap of 10. Four of them span 3 x 160 + 150 = 630,
// which still fits the page's 680 and the popup's 660.
constexpr float kCellStep = 160.0f;

// The localised text of a key with the option box's prefix.
std::string Loc(const std::string& prefix, const char* key) { return Localization::Get(prefix + key); }

// The row may be null for an unknown id, so callers test it before use.
const HeroBaseInfo* HeroRow(int id) { return herofigure::FindHero(id); }

// Makes one row of kSlots hidden cells under its own grid, hands the grid back through `table` and
// returns the cells in slot order, so index i means the same prize slot in the page row and in the
// popup row.
std::vector<BoxGachaHeroScript*> MakeCells(GameObject& parent, Grid** table, Vec3 pos, const char* prefix, int depth) {
  GameObject* row = GameObject::Create("CellTable", &parent);
  row->transform().SetLocalPosition(pos);
  Grid* g = row->AddComponent<Grid>();
  g->cellWidth = kCellStep;
  g->cellHeight = BoxGachaHeroScript::kSize;
  *table = g;
  std::vector<BoxGachaHeroScript*> out;
  for (int i = 0; i < GachaBoxGacha::kSlots; ++i) {
    BoxGachaHeroScript* c = BoxGachaHeroScript::Create(*row, std::string(prefix) + std::to_string(i), depth);
    c->gameObject().SetActive(false);
    out.push_back(c);
  }
  // The shown cells stand centred on the page.
  g->onReposition = [g] {
    const std::vector<GameObject*> shown = g->LaidOutChildren();
    // Half the row's width to the left: three shown cells give -160 x 2 / 2 = -160, so they stand
    // at -160, 0 and 160. The size test matters because size() - 1 on an empty unsigned size would
    // wrap to a huge number.
    const float shift = -kCellStep * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0) / 2.0f;
    for (std::size_t i = 0; i < shown.size(); ++i)
      shown[i]->transform().SetLocalPosition({shift + kCellStep * static_cast<float>(i), 0, 0});
  };
  return out;
}

}  // namespace

void GachaBoxGacha::Bind(ClassBinder<GachaBoxGacha>& b) {
  b.Method("ShowDetail", &GachaBoxGacha::ShowDetail);
  b.Method("HideDetail", &GachaBoxGacha::HideDetail);
  b.Method("OnFinishHideDetail", &GachaBoxGacha::OnFinishHideDetail);
  b.Method("OnClickHelp", &GachaBoxGacha::OnClickHelp);
}

GachaBoxGacha* GachaBoxGacha::Make(GameObject& parent, std::function<void()> onDraw, std::function<void()> onChange) {
  GameObject* o = GameObject::Create("BoxGacha", &parent);
  auto* p = o->AddComponent<GachaBoxGacha>();
  // The help and close buttons capture this Ref instead of the raw pointer and do nothing when Get
  // returns null.
  Ref<GachaBoxGacha> self(p);
  p->i_spriteBG = layerui::MakeSprite("BG", o, {0, -200, 0}, 680, 440, "box_bg", Color::FromBytes(0x30, 0x38, 0x4c), 3);
  p->i_spriteTitle = layerui::MakeSprite("TitleIcon", o, {-290, 0, 0}, 44, 44, "box_title", Color::White(), 12);
  p->i_labelTitle = layerui::MakeLabel("Title", o, {0, 0, 0}, 480, 40, 28, 12);
  p->i_objSubHeroStar = &layerui::MakeSprite("SubHeroStar", o, {250, 0, 0}, 30, 30, "team_thumb_star_gold",
                                             Color::White(), 12)
                             ->gameObject();
  layerui::MakeButton(
      "Help", o, {300, 0, 0}, 50, 44, "?",
      [self] {
        if (GachaBoxGacha* s = self.Get()) s->OnClickHelp();
      },
      nullptr, 14);
  p->i_boxGachaHeroes = MakeCells(*o, &p->i_tableBoxGachaHero, {0, -100, 0}, "Cell", 30);
  p->i_labelSuperRare = layerui::MakeLabel("SuperRare", o, {0, -30, 0}, 400, 30, 22, 12);
  p->i_labelSuperRare->gameObject().SetActive(false);

  Sprite* back = layerui::MakeSprite("BoxGauge", o, {0, -200, 0}, 520, 24, "gauge_back",
                                     Color::FromBytes(0x18, 0x18, 0x20), 10);
  p->i_spriteGauge = layerui::MakeSprite("Gauge", &back->gameObject(), {0, 0, 0}, 520, 24, "gauge_front",
                                         Color::White(), 11);
  p->i_sliderCount = back->gameObject().AddComponent<ProgressBar>();
  // The full width given here must match the 520 of the back and front sprites, or a full gauge
  // would not cover its back.
  p->i_sliderCount->SetForeground(p->i_spriteGauge, 520);
  p->i_labelCount = layerui::MakeLabel("BoxCount", o, {0, -200, 0}, 500, 22, 18, 13,
                                       Color::FromBytes(0x20, 0x20, 0x20));
  p->i_labelDesc = layerui::MakeLabel("Desc", o, {0, -252, 0}, 640, 66, 20, 12);
  p->i_labelDesc->SetMaxLineCount(3);

  // The button gets no caption of its own; the set title, price icon and price made below as its
  // children take that place and are written by SetData.
  Button* draw = layerui::MakeButton("BoxDraw", o, {-165, -355, 0}, 300, 110, "", std::move(onDraw), nullptr, 20);
  p->i_objGacha = &draw->gameObject();
  p->i_labelGachaSet = layerui::MakeLabel("Set", p->i_objGacha, {0, 24, 0}, 270, 40, 28, 22);
  p->i_spriteGachaGems = layerui::MakeSprite("PriceIcon", p->i_objGacha, {-60, -26, 0}, 40, 40, "icon_gem",
                                             Color::White(), 22);
  p->i_labelGachaGems = layerui::MakeLabel("Price", p->i_objGacha, {45, -26, 0}, 150, 40, 28, 22);
  p->i_labelGachaGems->SetAlignment(TextAlign::Left);
  p->i_objEvent = &layerui::MakeSprite("Event", p->i_objGacha, {125, 40, 0}, 30, 30, "gacha_event_mark",
                                       Color::FromBytes(0xff, 0xc8, 0x40), 23)
                       ->gameObject();
  // The change button sits alone under a holder with a grid because SetData sends "Reposition" to
  // the button's parent; without this grid that message would find no layout to run.
  GameObject* buttons = GameObject::Create("ChangeHolder", o);
  buttons->transform().SetLocalPosition({165, -355, 0});
  buttons->AddComponent<Grid>()->cellWidth = 300;
  Button* next = layerui::MakeButton("BoxChange", buttons, {0, 0, 0}, 300, 110, "", std::move(onChange),
                                     &p->i_labelNextButton, 20);
  p->i_labelNextButton->SetFontSize(26);
  p->i_objNextButton = &next->gameObject();

  // The detail popup: the featured prize's text over the same cells.
  p->i_objDetailPopup = GameObject::Create("DetailPopup", o);
  p->i_objDetailPopup->transform().SetLocalPosition({0, -150, 0});
  // The popup's depths start at 40, over the page's cells from 30 and its buttons from 20. Inside
  // it the cells start at 44 and the close button is at 52, so new widgets have to fit into this
  // order.
  p->i_spriteDetailPopupBG = layerui::MakeSprite("PopupBG", p->i_objDetailPopup, {0, 0, 0}, 660, 400, "popup_bg",
                                                 Color::FromBytes(0x30, 0x38, 0x4c), 40);
  p->i_spriteDetailPopupBG->SetTouchable(true);
  p->i_labelDetailDesc = layerui::MakeLabel("DetailDesc", p->i_objDetailPopup, {0, 130, 0}, 600, 80, 24, 42);
  p->i_labelDetailDesc->SetMaxLineCount(3);
  p->i_boxDetailGachaHeroes = MakeCells(*p->i_objDetailPopup, &p->i_tableBoxDetailGachaHero, {0, -10, 0}, "DetailCell",
                                        44);
  layerui::MakeButton(
      "DetailClose", p->i_objDetailPopup, {0, -150, 0}, 200, 56, Localization::Get("BASIC_CLOSE"),
      [self] {
        if (GachaBoxGacha* s = self.Get()) s->HideDetail();
      },
      nullptr, 52);
  p->i_objDetailPopup->SetActive(false);
  return p;
}

// Picks the tint from the property of the hero named in the fourth entry of the box's row. If the
// row, the entry, the hero or a listed property is missing, the box id itself stays the colour
// index.
Color GachaBoxGacha::GetBgTintColor(int boxId) {
  int index = boxId;
  const auto* row = CGameManager::Instance().GameData().dicGachaHeroData.Find(boxId);
  if (row && row->size() > 3) {
    const std::string& entry = (*row)[3];
    // The hero id is the text before the first underscore: "1203_5" gives 1203. With no underscore
    // find returns npos and substr keeps the whole entry.
    if (const HeroBaseInfo* hero = HeroRow(CUtils::ParseInt(std::string_view(entry).substr(0, entry.find('_'))))) {
      switch (hero->nProperty) {
        case Properties::F: index = 237; break;
        case Properties::W: index = 238; break;
        case Properties::T: index = 239; break;
        case Properties::K: index = 243; break;
        case Properties::L: index = 242; break;
        default: break;
      }
    }
  }
  return CUtils::GetGachaTintColor(index);
}

void GachaBoxGacha::TintColor() { ForceTintBgColor(GetBgTintColor(m_nIdx)); }

// Colours the page and the popup together so that the two backgrounds stay alike.
void GachaBoxGacha::ForceTintBgColor(Color c) {
  i_spriteBG->SetColor(c);
  i_spriteDetailPopupBG->SetColor(c);
}

void GachaBoxGacha::FillCells(const std::vector<BoxGachaHeroScript*>& cells, const std::vector<Slot>& slots,
                              std::size_t listSize, const std::vector<int>& fusion, bool bEffect) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    BoxGachaHeroScript* cell = cells[i];
    // One entry of the stage list is the box itself, so a list of 3 shows cells 0 and 1. This
    // relies on the box entry standing after the prizes. The listSize > 0 test comes first because
    // 0 - 1 would wrap around.
    const bool shown = listSize > 0 && i < listSize - 1 && i < slots.size();
    cell->gameObject().SetActive(shown);
    if (!shown) continue;
    const Slot& s = slots[i];
    const int left = s.stock - s.drawn;
    if (s.type == "H") {
      const HeroBaseInfo* row = HeroRow(s.id);
      // A hero that can't be found costs only its own cell: it is logged and hidden again, and the
      // loop goes on with the next slot.
      if (!row) {
        engine::log::Warning("gacha", Format("box {0}: prize hero {1} has no design row", m_nIdx, s.id));
        cell->gameObject().SetActive(false);
        continue;
      }
      cell->SetButtonHero(*row, left, s.stock, std::find(fusion.begin(), fusion.end(), s.id) != fusion.end(), bEffect);
    } else if (s.type == "J") {
      cell->SetButtonPiece(s.id, left, s.stock, s.pieces, bEffect);
    } else if (s.type == "O") {
      cell->SetButtonOP(s.id, left, s.stock, s.pieces, bEffect);
    }
  }
}

// The slots and drawn counts have to be complete before the cells, buttons, description and popup
// text are written, as all of these read them.
void GachaBoxGacha::SetData(const net::boxgacha::BoxAnswer& box, int nIdx, bool bEffect) {
  const net::boxgacha::BoxUData& u = box.udata;
  const GachaType kind = CUtils::GetGachaType(nIdx);
  const std::string P = kind == GachaType::GACHA_OP_BOX ? "OP_" : "";
  // 1-3.
  m_nTotalChangeCount = u.lastStage;
  m_nIdx = nIdx;
  if (kind != GachaType::GACHA_OP_BOX) TintColor();
  // Must follow TintColor, since it replaces the colour chosen there.
  if (kind == GachaType::GACHA_SP_TESSAR_BOX) ForceTintBgColor(Color(92.0f / 255, 64.0f / 255, 108.0f / 255, 1.0f));
  i_objDetailPopup->SetActive(false);
  // 4-5.
  i_labelTitle->SetText(Format(Loc(P, "BOXGACHA_SUB_TITLE"), u.level));
  // Draws per purchase: premiumCnt 1 and normalCnt 9 give 10 and the multi title, while a sum of 1
  // takes the single title.
  const int d = u.premiumCnt + u.normalCnt;
  i_labelGachaSet->SetText(d == 1 ? Localization::Get("GACHA_SINGLE_TITLE")
                                  : Format(Localization::Get("GACHA_MULTI_TITLE"), d));
  // 6. The price: box-event item 33, else gems.
  if (kind == GachaType::GACHA_BOX_EVENT) CThumbnailManager::Instance().SetItemThumb(i_spriteGachaGems, 33);
  else CThumbnailManager::Instance().SetEtcThumb(i_spriteGachaGems, "gem");
  CUtils::ResizeSprite(*i_spriteGachaGems, 47, false);
  i_objEvent->SetActive(kind != GachaType::GACHA_BOX_EVENT);
  i_labelGachaGems->SetText(Format("x {0}", u.price));
  // 7. Slots, the box stock B and the prize stock S.
  std::vector<Slot> slots(kSlots);
  // The entry with item 0 carries the size of the whole box and goes to B; prize entries add to S.
  // Entries of 1 and 3 prizes and a box entry of 10 give S = 4 and B = 10. Prizes past the fourth
  // entry are left out of the slots and of S.
  int B = 0, S = 0;
  for (std::size_t i = 0; i < box.stages.size(); ++i) {
    const net::boxgacha::BoxStage& e = box.stages[i];
    if (e.item == 0) B = e.maxCnt;
    else if (i < kSlots) {
      slots[i].id = e.item;
      slots[i].stock = e.maxCnt;
      slots[i].pieces = e.cnt;
      S += e.maxCnt;
    }
    if (i < kSlots) slots[i].type = e.type;
  }
  // 8. Drawn counts D, the gauge's rest R.
  int R = u.tcnt, D = 0;
  bool firstStarted = false;
  for (const net::boxgacha::BoxDrawn& e : box.drawn)
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // Both id and type must match, as the id alone doesn't tell a hero from a piece or an option
      // card. Slots with id 0 hold no prize.
      if (slots[i].id != e.item || slots[i].type != e.type || slots[i].id == 0) continue;
      slots[i].drawn = e.cnt;
      D += e.cnt;
      R -= e.cnt;
      if (i == 0) firstStarted = true;
    }
  // 9-10.
  FillCells(i_boxGachaHeroes, slots, box.stages.size(), box.fusion, bEffect);
  // Runs after the fill, because the centring depends on which cells are now shown.
  i_tableBoxGachaHero->Reposition();
  i_labelSuperRare->gameObject().SetActive(false);
  // The popup's cells get bEffect false even after a draw, so only the page's cells are asked to
  // play the effect.
  FillCells(i_boxDetailGachaHeroes, slots, box.stages.size(), box.fusion, false);
  i_tableBoxDetailGachaHero->Reposition();
  // 11. The whole box: with no box entry (B 0) the gauge stays empty.
  const int whole = B == 0 ? 0 : std::clamp(B - R, 0, B);
  i_sliderCount->SetValue(B == 0 ? 0.0f : static_cast<float>(whole) / static_cast<float>(B));
  i_labelCount->SetText(Format("{0}/{1}", whole, B));
  // The colour follows the value just set: 49/100 is red, 50/100 is white.
  i_spriteGauge->SetColor(i_sliderCount->value() < 0.5f ? kGachaBoxGachaRed : Color::White());
  // 12-13.
  i_labelNextButton->SetText(kind == GachaType::GACHA_COLLAB
                                 ? Localization::Get(Format("BOX_GACHA_NEXT_DESC_{0}", nIdx))
                                 : Localization::Get("BOXGACHA_BOX_CHANGE"));
  i_objSubHeroStar->SetActive(kind != GachaType::GACHA_BOX_EVENT);
  // Changing the box is offered once slot 0 has an entry in the drawn list and the box is not at
  // its last stage.
  i_objNextButton->SetActive(firstStarted && u.stage != u.lastStage);
  // The draw button stays only while prize stock is left, whatever the whole box's gauge shows.
  i_objGacha->SetActive(S > D);
  // Sent after SetActive so that the holder's grid lays out the button's new state.
  i_objNextButton->transform().parent()->gameObject().SendMessage("Reposition");
  // 14. The description.
  i_labelDesc->SetText("");
  // The difference counts down to nextCnt: 10 with gcnt 4 shows 6. With nextCnt 0 this line is
  // dropped and the text starts with line2.
  const std::string line1 = Format(Loc(P, "BOXGACHA_SUB_DESC1"), u.nextCnt - u.gcnt);
  const std::string line2 = Format(Loc(P, "BOXGACHA_SUB_DESC2"), d);
  std::string desc = u.nextCnt != 0 ? line1 + "\n" + line2 : line2;
  // Adds a third line by kind and id. Main boxes up to 299 get the level 1 text or the one with
  // normalCnt; other boxes get one unless their id is from 300 to 1000 or they are the special
  // token box.
  if (u.isMain == 1) {
    if (nIdx <= 299)
      desc += "\n" + (u.level == 1 ? Loc(P, "BOXGACHA_SUB_DESC3") : Format(Loc(P, "BOXGACHA_SUB_DESC4"), u.normalCnt));
  } else if (nIdx < 300 || nIdx > 1000) {
    if (kind == GachaType::GACHA_OP_BOX) {
      desc += "\n" + Format(Loc(P, "BOXGACHA_SUB_DESC5"), u.normalCnt);
    } else if (kind != GachaType::GACHA_SP_TESSAR_BOX) {
      const HeroBaseInfo* first = HeroRow(slots[0].id);
      desc += "\n" + Format(Localization::Get("BOXGACHA_SUB_DESC5"), first ? first->nRarity : 0);
    }
  }
  i_labelDesc->SetText(desc);
  // 15-16.
  if (bEffect) return;
  // Reached only when bEffect is false, so a refresh after a draw leaves the shared count alone
  // and the popup closed. S 4 and D 1 give 3, or 4 for a main box at level 1, which counts one
  // more.
  s_remainCount = S - D + (u.isMain == 1 && u.level == 1 ? 1 : 0);
  if (s_remainCount < 1) return;
  // 17-18. The detail text of the featured prize.
  const Slot& first = slots[0];
  // Once the featured prize is used up only its text is hidden; the popup still opens with the
  // cells.
  if (first.drawn < first.stock) {
    i_labelDetailDesc->gameObject().SetActive(true);
    std::string text;
    if (first.type == "H") {
      const HeroBaseInfo* a = HeroRow(first.id);
      // A hero without a row gives an empty name instead of a null access.
      const std::string nameA = a ? a->strName : std::string();
      if (kind == GachaType::GACHA_SP_TESSAR_BOX) {
        // This kind's text names two heroes, so the second slot is read as well.
        const HeroBaseInfo* b = HeroRow(slots[1].id);
        text = Format(Localization::Get("OP_BOX_GACHA_DETAIL_HERO_DESC_2"), s_remainCount, nameA,
                      b ? b->strName : std::string());
      } else {
        text = Format(Localization::Get("BOX_GACHA_DETAIL_HERO_DESC"), s_remainCount, nameA);
      }
    } else {
      text = Format(Localization::Get("OP_BOX_GACHA_DETAIL_HERO_DESC"), s_remainCount,
                    CUtils::GetOptionNameWithoutLevel(first.id));
    }
    i_labelDetailDesc->SetText(text);
  } else {
    i_labelDetailDesc->gameObject().SetActive(false);
  }
  ShowDetail();
}

// Records the box id so that the help button still picks the right help. The title, the tint and
// the shared remaining count keep their earlier values.
void GachaBoxGacha::ShowEmpty(int nIdx) {
  m_nIdx = nIdx;
  i_objDetailPopup->SetActive(false);
  for (auto* cells : {&i_boxGachaHeroes, &i_boxDetailGachaHeroes})
    for (BoxGachaHeroScript* c : *cells) c->gameObject().SetActive(false);
  i_sliderCount->SetValue(0.0f);
  i_labelCount->SetText("0/0");
  i_spriteGauge->SetColor(kGachaBoxGachaRed);
  i_objGacha->SetActive(false);
  i_objNextButton->SetActive(false);
  i_labelDesc->SetText(Localization::Get("BOXGACHA_EMPTY"));
  i_labelGachaSet->SetText("");
  i_labelGachaGems->SetText("");
}

// Lays the cells out again once the popup is active, since SetData repositions them while it is
// still hidden.
void GachaBoxGacha::ShowDetail() {
  i_objDetailPopup->SetActive(true);
  i_tableBoxDetailGachaHero->Reposition();
}

// The popup has no tweens of its own: it closes at once.
void GachaBoxGacha::HideDetail() { OnFinishHideDetail(); }

void GachaBoxGacha::OnFinishHideDetail() { i_objDetailPopup->SetActive(false); }

void GachaBoxGacha::OnClickHelp() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // The kind comes from the id stored by the last SetData or ShowEmpty, so help follows the box on
  // the page.
  if (CUtils::GetGachaType(m_nIdx) == GachaType::GACHA_OP_BOX) {
    PopupUI::Instance().ShowHelpPopup(Localization::Get("HELP_TITLE_OP_BOX_INFO"),
                                      Localization::Get("HELP_DESC_OP_BOX_INFO"));
    return;
  }
  PopupUI::Instance().ShowPicTutorialPopup(301, &gameObject(), "");
}

}  // namespace gacha
