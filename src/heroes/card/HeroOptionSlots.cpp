#include "heroes/card/HeroOptionSlots.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "heroes/card/HeroCardHost.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/potential/HeroPotentialDetail.h"
#include "heroes/potential/HeroSkinDetail.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {
namespace {
constexpr const char* kArea = "herocard";

GameObject* Child(GameObject* o, std::string_view name) {
  engine::Transform* t = o ? o->transform().Find(name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The card's figures (its hero) are drawn over every widget of the card's camera: while the
// owned-card list lies over the card they are put away, so the hero does not stand on the list.
void ShowCardFigures(heroes::HeroCardHost* card, GameObject* list, bool on) {
  GameObject* root = card ? card->CardObject() : nullptr;
  if (!root) return;
  for (engine::figure::Figure* f : root->GetComponentsInChildren<engine::figure::Figure>(true))
    if (!list || !f->transform().IsChildOf(list->transform())) f->SetEnabled(on);
}
bool Shown(GameObject* o) { return o && o->activeSelf(); }

void Icon(engine::ui::Sprite* s, const char* name) {
  if (s) s->SetSpriteName(name);
}

const OptionInfo* Card(int id) {
  const auto* c = CGameManager::Instance().GameData().dicOptionData.Find(id);
  return c && *c ? c->get() : nullptr;
}

// A slot in its colour's frame (drawn as its picture is painted, so in white).
GameObject* MakeSlot(GameObject& parent, const char* name, const char* frame, float x) {
  GameObject* slot = GameObject::Create(name, &parent);
  slot->transform().SetLocalPosition({x, 0, 0});
  auto* hit = layerui::MakeSprite("Frame", slot, {0, 0, 0}, 110, 110, frame, engine::Color::White(), 2);
  hit->SetTouchable(true);
  GameObject* item = GameObject::Create("OptionItem", slot);
  layerui::MakeSprite("OptionBg", item, {0, 0, 0}, 100, 100, "", engine::Color::White(), 3);
  layerui::MakeSprite("OptionIcon", item, {0, 5, 0}, 80, 80, "", engine::Color::White(), 4);
  GameObject* stars = GameObject::Create("RarityIcon", item);
  stars->transform().SetLocalPosition({-40, -38, 0});
  auto* grid = stars->AddComponent<engine::ui::Grid>();
  grid->cellWidth = 16;
  grid->cellHeight = 16;
  for (int i = 1; i <= 6; ++i)
    layerui::MakeSprite(std::to_string(i).c_str(), stars, {0, 0, 0}, 14, 14, "team_thumb_star_gold",
                        engine::Color::White(), 5);
  // Wide enough for the top level's "Lv.MAX". The level stands on the card's cover (the gold
  // cover is as light as the cyan of levels 21 and up): a dark outline keeps it legible.
  layerui::MakeLabel("Label", item, {15, 38, 0}, 76, 20, 16, 5)
      ->SetEffect(engine::ui::Label::Effect::Outline, engine::Color{0.05f, 0.04f, 0.02f, 1}, 1.5f);
  GameObject* empty = GameObject::Create("Empty", slot);
  layerui::MakeLabel("Plus", empty, {0, 0, 0}, 60, 40, 30, 3)->SetText("+");
  item->SetActive(false);
  return slot;
}

}  // namespace

OptionCardScreens& OptionCardScreens::Current() {
  static OptionCardScreens screens;
  return screens;
}

void HeroOptionSlots::Bind(engine::ClassBinder<HeroOptionSlots>& b) {
  b.Method("OnClickOptionCard", &HeroOptionSlots::OnClickOptionCard);
  b.Method("ShowOptionCard", &HeroOptionSlots::ShowOptionCard);
  b.Method("ShowOptionCardList", &HeroOptionSlots::ShowOptionCardList);
  b.Method("ShowOptionCardSet", &HeroOptionSlots::ShowOptionCardSet);
  b.Method("HideOptionList", &HeroOptionSlots::HideOptionList);
  b.Method("OnClickPotential", &HeroOptionSlots::OnClickPotential);
  b.Method("OnClickSkin", &HeroOptionSlots::OnClickSkin);
  b.Method("CloseSkin", &HeroOptionSlots::CloseSkin);
  b.Method("CloseForum", &HeroOptionSlots::CloseForum);
}

void HeroOptionSlots::Build(HeroCardHost* card, GameObject& slotsParent, GameObject& listParent) {
  m_card = card;
  engine::StoredSettings& s = engine::StoredSettings::Current();
  if (!s.HasKey(kSortKey)) s.SetString(kSortKey, "RARITY");
  if (!s.HasKey(kSortOrder)) s.SetInt(kSortOrder, 0);
  for (std::size_t i = 0; i < 4; ++i) {
    i_objOption[i] = MakeSlot(slotsParent, kSlotNames[i], kSlotFrames[i], -180.0f + 120.0f * static_cast<float>(i));
    GameObject* slot = i_objOption[i];
    // The button sits on the slot's frame, the widget a touch lands on.
    auto* button = slot->transform().Find("Frame")->gameObject().AddComponent<engine::ui::Button>();
    button->AddOnClick([this, slot] { OnClickOptionCard(slot); });
  }
  i_objOptionCardInven = GameObject::Create("OptionCardInven", &listParent);
  GameObject* inven = i_objOptionCardInven;
  // The list lies on a panel over the card's own widgets (its buttons neither show through nor
  // take its touches); the cards' scroll view is a panel above it.
  inven->AddComponent<engine::ui::Panel>()->SetDepth(kListPanelDepth);
  // The card under the list lies in its shade (the recommendation strip below the list covers
  // part of its slots).
  layerui::MakeSprite("Shade", inven, {0, 0, 0}, 2560, 2560, "popup_shade", engine::Color{0, 0, 0, 0.6f}, 9);
  layerui::MakeSprite("Bg", inven, {0, 0, 0}, 640, 700, "option_list_bg", engine::Color{0.08f, 0.09f, 0.12f, 1}, 10)
      ->SetTouchable(true);
  i_labelOptionCardInvenDesc = layerui::MakeLabel("Desc", inven, {-100, 320, 0}, 400, 28, 20, 12);
  i_labelOptionCardSort = layerui::MakeLabel("Sort", inven, {220, 320, 0}, 160, 28, 20, 12);
  i_labelOptionCardInvenEmpty = layerui::MakeLabel("Empty", inven, {0, 100, 0}, 500, 30, 20, 12);
  i_labelOptionCardInvenEmpty->SetText(Localization::Get("OPTION_CARD_LIST_EMPTY"));
  layerui::MakeButton("Close", inven, {0, -320, 0}, 180, 56, Localization::Get("BASIC_CLOSE"),
                      [this] { HideOptionList(); });
  GameObject* view = GameObject::Create("Scroll", inven);
  auto* panel = view->AddComponent<engine::ui::Panel>();
  panel->SetClipping(engine::ui::Clipping::SoftClip);
  panel->SetClipRegion(0, 0, 620, 560);
  panel->SetDepth(11);
  view->AddComponent<engine::ui::ScrollView>()->movement = engine::ui::Movement::Vertical;
  GameObject* grid = GameObject::Create("Grid", view);
  grid->transform().SetLocalPosition({-200, 200, 0});
  i_objOptionCardInvenGrid = grid->AddComponent<UIReuseableGrid>();
  i_objOptionCardInvenGrid->arrangement = engine::ui::Arrangement::Horizontal;
  i_objOptionCardInvenGrid->maxPerLine = 3;
  i_objOptionCardInvenGrid->cellWidth = 200;
  i_objOptionCardInvenGrid->cellHeight = 160;
  m_objPrefabOptionCardButton = [rows = std::shared_ptr<const CellRowList>(m_optionCardList)](GameObject& parent) {
    return HeroButtonScript::MakeListCell(parent, rows);
  };
  inven->SetActive(false);
}

int HeroOptionSlots::SlotOption(int position) const {
  if (!m_card) return 0;
  const HeroInfo& h = m_card->CardHero();
  switch (position) {
    case 1: return h.nOption1;
    case 2: return h.nOption2;
    case 3: return h.nOption3;
    case 4: return h.nOption4;
    default: return 0;
  }
}

void HeroOptionSlots::SetOptionCardInfo() {
  for (int i = 0; i < 4; ++i) SetOptionCardInfo(i_objOption[static_cast<std::size_t>(i)], SlotOption(i + 1));
}

void HeroOptionSlots::SetOptionCardInfo(GameObject* slot, int optionId) {
  GameObject* item = Child(slot, "OptionItem");
  GameObject* empty = Child(slot, "Empty");
  if (optionId == 0) {
    Show(item, false);
    Show(empty, true);
    return;
  }
  Show(item, true);
  Show(empty, false);
  if (GameObject* bg = Child(item, "OptionBg"))
    CThumbnailManager::Instance().SetEtcThumb(bg->GetComponent<engine::ui::Sprite>(),
                                              CUtils::GetOptionIconCoverBg(optionId));
  if (GameObject* icon = Child(item, "OptionIcon"))
    CThumbnailManager::Instance().SetOptionThumb(icon->GetComponent<engine::ui::Sprite>(), optionId);
  const OptionInfo* card = Card(optionId);
  const int rarity = card ? card->nRarity : 0, level = card ? card->nLevel : 0;
  GameObject* stars = Child(item, "RarityIcon");
  for (int i = 1; i <= 6; ++i) {
    GameObject* star = Child(stars, std::to_string(i));
    if (!star) continue;
    star->SetActive(i <= rarity);
    // From level 21 the stars turn red one by one from the left.
    const bool red = level >= 21 && i <= level - 20;
    star->GetComponent<engine::ui::Sprite>()->SetSpriteName(red ? "team_thumb_star_red" : "team_thumb_star_gold");
  }
  if (stars)
    if (auto* grid = stars->GetComponent<engine::ui::Grid>()) grid->Reposition();
  if (GameObject* label = Child(item, "Label"))
    label->GetComponent<engine::ui::Label>()->SetText(card ? CUtils::GetOptionLevel(*card) : std::string());
}

void HeroOptionSlots::OnClickOptionCard(GameObject* slot) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!slot) return;
  for (int i = 0; i < 4; ++i)
    if (slot->name() == kSlotNames[i]) {
      m_nOptionSelectPosition = i + 1;
      ShowOptionCard(SlotOption(i + 1));
      return;
    }
}

void HeroOptionSlots::ShowOptionCard(int optionId) {
  if (optionId != 0) return ShowOptionCardInfo(optionId, true);
  if (m_card && m_card->CardHero().nId > 0 && m_isEnableChangeOptionCard) ShowOptionCardList();
}

void HeroOptionSlots::ShowOptionCardInfo(int optionId, bool isSlotCard) {
  const bool canChange = m_card && m_card->CardHero().nId > 0 && m_isEnableChangeOptionCard;
  if (const auto& show = OptionCardScreens::Current().showInfo) show(optionId, isSlotCard, canChange);
  else engine::log::Info(kArea, "OptionCardInfoScript.Show " + std::to_string(optionId) + ": no screen installed");
}

void HeroOptionSlots::ShowOptionCardList() {
  if (!m_card || !i_objOptionCardInven) return;
  i_objOptionCardInven->SetActive(true);
  ShowCardFigures(m_card, i_objOptionCardInven, false);
  if (auto* scroll = i_objOptionCardInvenGrid->gameObject().parent()->GetComponent<engine::ui::ScrollView>())
    scroll->ResetPosition();
  const int slot = m_nOptionSelectPosition;
  const SortingFilter& filter = SharedSortFilter::Filter();
  std::vector<CellRow> rows;
  for (const auto& [id, count] : CUserData::Instance().userInfoData.optionList) {
    if (count < 1) continue;
    if (slot >= 1 && slot <= 3 && id / 10000 != slot) continue;  // the rainbow slot takes every colour
    const OptionInfo* card = Card(id);
    if (card && !SortingExtension::TestMatchSortFilter(&filter, *card)) continue;
    rows.emplace_back(Format("{0}_{1}", id, count), &m_card->CardHero(), &gameObject());
  }
  i_labelOptionCardInvenDesc->SetText(Localization::Get(Format("OPTION_CARD_LIST_{0}", slot)));
  i_labelOptionCardInvenEmpty->SetEnabled(rows.empty());
  i_labelOptionCardInvenEmpty->gameObject().SetActive(rows.empty());
  std::string key = engine::StoredSettings::Current().GetString(kSortKey, "RARITY");
  if (slot >= 1 && slot <= 3 && key != "RARITY" && key != "LEVEL" && key != "SORT_COUNT") key = "RARITY";
  const auto order = SortingExtension::GetSortOrderDefaultDescending(kSortOrder);
  tavrik::SortingUtils::SortOptionCard<CellRow>(rows, key, order, [](const CellRow& r) { return r.Text(0); });
  // The cells go blank before the rows change under them.
  for (HeroButtonScript* c : i_objOptionCardInvenGrid->gameObject().GetComponentsInChildren<HeroButtonScript>(true))
    c->SetBlank();
  m_optionCardList->rows = std::move(rows);
  std::vector<engine::Value> numbers;
  for (std::size_t i = 0; i < m_optionCardList->rows.size(); ++i) numbers.emplace_back(static_cast<int>(i));
  i_objOptionCardInvenGrid->SetDataList(m_objPrefabOptionCardButton, numbers, "SetButtonOptionCardMode", true);
  i_labelOptionCardSort->SetText(Localization::Get(key));
  if (const auto& rec = OptionCardScreens::Current().showRecommended) rec(m_card->CardHero().nBaseHeroId, slot);
  else engine::log::Info(kArea, "OptionCardRecInfoUI.SetInfo: no screen installed");
}

std::vector<std::string> HeroOptionSlots::listedCards() const {
  std::vector<std::string> out;
  for (const CellRow& r : m_optionCardList->rows) out.push_back(r.Text(0).value_or(""));
  return out;
}

void HeroOptionSlots::ShowOptionCardSet(const std::string& cardText) {
  if (const auto& replace = OptionCardScreens::Current().showReplace) replace(cardText, IsOptionSlotEmpty());
  else engine::log::Info(kArea, "OptionCardInfoScript.ShowReplace " + cardText + ": no screen installed");
}

bool HeroOptionSlots::IsOptionSlotEmpty() const {
  const int p = m_nOptionSelectPosition;
  return p >= 1 && p <= 4 && SlotOption(p) == 0;
}

void HeroOptionSlots::HideOptionList() {
  Show(i_objOptionCardInven, false);
  ShowCardFigures(m_card, i_objOptionCardInven, true);
}

HeroPotentialDetail* HeroOptionSlots::potential() const {
  return m_bodies.body5 ? m_bodies.body5->GetComponentInChildren<HeroPotentialDetail>(true) : nullptr;
}
HeroSkinDetail* HeroOptionSlots::skins() const {
  return m_bodies.body4 ? m_bodies.body4->GetComponentInChildren<HeroSkinDetail>(true) : nullptr;
}

void HeroOptionSlots::RememberPanels() {
  m_bIsBody1PrevForum = Shown(m_bodies.body1);
  m_bIsBody2PrevForum = Shown(m_bodies.body2);
  m_bIsLikePrevForum = Shown(m_bodies.like);
  m_bIsBody3PrevForum = Shown(m_bodies.body3);
  m_bIsBody4PrevForum = Shown(m_bodies.body4);
  m_bIsBody5PrevForum = Shown(m_bodies.body5);
}

void HeroOptionSlots::OnClickPotential() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  RememberPanels();
  for (GameObject* o : {m_bodies.body1, m_bodies.body2, m_bodies.body3, m_bodies.body4}) Show(o, false);
  Show(m_bodies.body5, true);
  Icon(m_bodies.forumIcon, "team_chat_default");
  Icon(m_bodies.skinIcon, "team_skin_default");
  if (HeroPotentialDetail* p = potential(); p && m_card) p->SetHeroInfo(m_card->CardHero(), m_card);
}

void HeroOptionSlots::OnClickSkin() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (Shown(m_bodies.body4)) return CloseSkin();
  RememberPanels();
  for (GameObject* o : {m_bodies.body1, m_bodies.body2, m_bodies.body3, m_bodies.body5, m_bodies.like}) Show(o, false);
  Show(m_bodies.body4, true);
  Icon(m_bodies.forumIcon, "team_chat_default");
  Icon(m_bodies.skinIcon, "team_skin_sel");
  if (HeroSkinDetail* s = skins(); s && m_card) s->SetSkinInfo(m_card->CardHero(), m_card);
}

void HeroOptionSlots::CloseSkin() {
  Show(m_bodies.body4, false);
  m_bIsBody4PrevForum = true;
  Show(m_bodies.body1, m_bIsBody1PrevForum);
  Show(m_bodies.body2, m_bIsBody2PrevForum);
  Show(m_bodies.body5, m_bIsBody5PrevForum);
  Show(m_bodies.like, m_bIsLikePrevForum);
  if (m_bIsBody3PrevForum) {
    Show(m_bodies.body3, true);
    Icon(m_bodies.forumIcon, "team_chat_sel");
    if (const auto& forum = OptionCardScreens::Current().setForum; forum && m_card)
      forum(m_card->CardHero().nBaseHeroId);
    else engine::log::Info(kArea, "ForumHero.SetForum: no screen installed");
  }
  Icon(m_bodies.skinIcon, "team_skin_default");
}

void HeroOptionSlots::CloseForum() {
  Show(m_bodies.body3, false);
  m_bIsBody3PrevForum = true;
  Show(m_bodies.body1, m_bIsBody1PrevForum);
  Show(m_bodies.body2, m_bIsBody2PrevForum);
  Show(m_bodies.like, m_bIsLikePrevForum);
  Show(m_bodies.body5, m_bIsBody5PrevForum);
  if (m_bIsBody4PrevForum) {
    Show(m_bodies.body4, true);
    Icon(m_bodies.skinIcon, "team_skin_sel");
    if (HeroSkinDetail* s = skins(); s && m_card) s->SetSkinInfo(m_card->CardHero(), m_card);
  }
  Icon(m_bodies.forumIcon, "team_chat_default");
}

}  // namespace heroes
