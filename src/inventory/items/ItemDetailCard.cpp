// The item detail popup's option-card page: the card face, the level browse buttons of the
// collection book, the paging arrows, the upgrade and the card's forum.
#include <string>
#include <tuple>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/ItemSellDetail.h"
#include "inventory/items/ItemDetailUI.h"
#include "inventory/optioncards/CardUpgradeUI.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kArea = "item detail";

// A null object is skipped, so callers can pass a widget pointer without testing it first.
void Shown(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The card id of a card key: the part before its first "_".
int CardIdOf(const std::string& key) { return CUtils::ParseInt(key.substr(0, key.find('_'))); }

// Both level bounds are inclusive: level 19 is refused, 20 and 25 pass. The four listed ids are
// refused whatever their level.
bool UpgradeOffered(const OptionInfo& card) {
  const int id = card.nId;
  return card.nLevel >= 20 && card.nLevel <= 25 && id != 19025 && id != 29025 && id != 39025 && id != 49025;
}

}  // namespace

// The parts go under two parents: the card face and the level browse panel under normal, the forum
// button, forum panel and paging arrows under normal's own parent. Hiding normal therefore leaves
// the second set visible. normal must already have a parent, because it is dereferenced here.
void ItemDetailUI::BuildCardPage(GameObject* normal) {
  Ref<ItemDetailUI> self(this);
  // Wraps a member function as a click handler. The handler holds a Ref and tests it on each
  // click, so a click that finds the component gone does nothing.
  auto call = [self](void (ItemDetailUI::*fn)()) {
    return [self, fn] {
      if (ItemDetailUI* s = self.Get()) (s->*fn)();
    };
  };
  // The card face: cover, icon, stars and level, and the count below it.
  i_objOptionCard = GameObject::Create("OptionCard", normal);
  i_objOptionCard->transform().SetLocalPosition({-190, 220, 0});
  i_optionFace.cover = layerui::MakeSprite("OptionBg", i_objOptionCard, {0, 0, 0}, 150, 150, "", Color::White(), 2);
  i_optionFace.icon = layerui::MakeSprite("OptionIcon", i_objOptionCard, {0, 8, 0}, 104, 104, "", Color::White(), 3);
  GameObject* stars = GameObject::Create("RarityIcon", i_objOptionCard);
  stars->transform().SetLocalPosition({-50, -56, 0});
  i_optionFace.starGrid = stars->AddComponent<Grid>();
  i_optionFace.starGrid->cellWidth = 20;
  i_optionFace.starGrid->cellHeight = 20;
  for (int k = 1; k <= 6; ++k)
    i_optionFace.stars.push_back(layerui::MakeSprite(std::to_string(k).c_str(), stars, {0, 0, 0}, 20, 20,
                                                     "team_thumb_star_gold", Color::White(), 4));
  i_optionFace.levelLabel = layerui::MakeLabel("Level", i_objOptionCard, {0, 56, 0}, 140, 28, 20, 4);
  i_labelOptionCount = layerui::MakeLabel("OptionCount", i_objOptionCard, {0, -100, 0}, 150, 36, 24, 4);

  // The forum button beside the card, and the two body modes.
  GameObject* body = &normal->transform().parent()->gameObject();
  auto* forum = layerui::MakeButton("Forum", body, {190, 318, 0}, 150, 44, Localization::Get("ITEM_DETAIL_FORUM"),
                                    call(&ItemDetailUI::OnClickForum), nullptr, 4);
  i_objForumButton = &forum->gameObject();
  i_spriteForumIcon = layerui::MakeSprite("ForumIcon", i_objForumButton, {-58, 0, 0}, 28, 28, "team_chat_default",
                                          Color::White(), 5);
  i_objForumMode = GameObject::Create("ForumMode", body);
  i_labelForum = layerui::MakeLabel("ForumText", i_objForumMode, {0, 120, 0}, 520, 200, 24, 4);
  i_labelForum->SetMaxLineCount(4);
  layerui::MakeButton("ForumWrite", i_objForumMode, {-110, -120, 0}, 200, 64,
                      Localization::Get("ITEM_DETAIL_FORUM_WRITE"), call(&ItemDetailUI::OnWriteForum), nullptr, 4);
  layerui::MakeButton("ForumClose", i_objForumMode, {110, -120, 0}, 200, 64,
                      Localization::Get("ITEM_DETAIL_FORUM_BACK"), call(&ItemDetailUI::OnCloseForum), nullptr, 4);
  i_objForumMode->SetActive(false);

  // The level browse panel: one level down on the left, one up on the right.
  i_objOptionSearch = GameObject::Create("OptionSearch", normal);
  i_objOptionSearch->transform().SetLocalPosition({0, -40, 0});
  auto browse = [&](const char* name, float x, Label** label, GameObject** arrow, float arrowX) {
    Button* b = layerui::MakeButton(name, i_objOptionSearch, {x, 0, 0}, 200, 64, "", nullptr, label, 4);
    Ref<GameObject> object(&b->gameObject());
    // The handler reads the button's name at click time instead of capturing a card id.
    // SetCardSearchButtons renames the button for each card, and that renaming alone decides where
    // the click leads.
    b->AddOnClick([self, object] {
      ItemDetailUI* s = self.Get();
      GameObject* o = object.Get();
      if (s && o) s->OnClickSerachCardInfo(o->name());
    });
    *arrow = &layerui::MakeSprite("Arrow", &b->gameObject(), {arrowX, 0, 0}, 24, 32,
                                  arrowX < 0 ? "arrow_left" : "arrow_right", Color::White(), 6)
                  ->gameObject();
    return b;
  };
  i_buttonDownLevel = browse("DownLevel", -150, &i_labelDownLevel, &i_objDownLevelArrow, -80);
  i_buttonUpLevel = browse("UpLevel", 150, &i_labelUpLevel, &i_objUpLevelArrow, 80);
  i_objOptionSearch->SetActive(false);

  // The collection's paging arrows at the popup's sides.
  i_objArrow = GameObject::Create("Arrows", body);
  i_objLeftArrow = &layerui::MakeButton("ArrowLeft", i_objArrow, {-335, 0, 0}, 50, 120, "<",
                                        call(&ItemDetailUI::OnClickLeft), nullptr, 4)
                        ->gameObject();
  i_objRightArrow = &layerui::MakeButton("ArrowRight", i_objArrow, {335, 0, 0}, 50, 120, ">",
                                         call(&ItemDetailUI::OnClickRight), nullptr, 4)
                         ->gameObject();
  i_objArrow->SetActive(false);
}

// The normal page and the forum page are switched together, so exactly one of them is active after
// the call when both exist. The icon follows the same flag.
void ItemDetailUI::SetForumMode(bool forum) {
  Shown(i_objNormalMode, !forum);
  Shown(i_objForumMode, forum);
  if (i_spriteForumIcon) i_spriteForumIcon->SetSpriteName(forum ? "team_chat_sel" : "team_chat_default");
}

void ItemDetailUI::ShowCardInfo(const std::string& strItemId, bool bSell, int nItemCount, GameObject* obj) {
  if (IsVisible()) {
    // The card shown stays with its key, count and receiver: a new key here would sell or
    // upgrade another card than the one on screen.
    log::Info(kArea, Format("already open on {0}: the opening of card {1} is ignored", m_strItemId, strItemId));
    return;
  }
  // The browse panel is hidden here and the paging arrows further down, because an earlier opening
  // from the collection may have left them on. ShowCardInfoCollection turns them on again after
  // this call returns.
  Shown(i_objOptionSearch, false);
  i_sellDetail->gameObject().SetActive(false);
  m_nItemCount = nItemCount;
  m_objReceiver = obj;
  m_strItemId = strItemId;
  m_isPiece = false;
  m_isOptionCard = true;
  Open();
  Shown(i_objArrow, false);
  Shown(i_objCardFront, false);
  Shown(i_objOptionCard, true);
  Shown(i_objForumButton, true);
  SetForumMode(false);
  Shown(superChoiceSelectButton, false);
  Shown(superChoiceDetailButton, false);
  // m_isSell and m_nItemCount must be stored before SetCardInfo runs, since it chooses the price
  // line and the buttons from them.
  m_isSell = bSell;
  i_labelButton->SetText(Localization::Get("BUTTON_SELL_ITEM"));
  Shown(i_objOKButton, true);
  for (GameObject* b : {i_objOpenButton, i_objEventButton, i_objDetailButton, i_objUpgradeButton, i_objGachaButton})
    Shown(b, false);
  int cardId = 0, shownCount = nItemCount;
  // A key may carry a count after its first "_": "12005_3" gives card 12005 and a label of "x 3".
  // Without a "_" the label shows nItemCount. m_nItemCount keeps the parameter in both cases, so
  // the label and the price rule can work from different numbers.
  if (const std::size_t cut = strItemId.find('_'); cut != std::string::npos) {
    cardId = CUtils::ParseInt(strItemId.substr(0, cut));
    shownCount = CUtils::ParseInt(strItemId.substr(cut + 1));
  } else {
    cardId = CUtils::ParseInt(strItemId);
  }
  log::Trace(kArea, Format("card {0} x {1}{2}", strItemId, nItemCount, bSell ? " for sale" : ""));
  SetCardInfo(cardId, shownCount);
  SetDropInfo();
  // The popup object is reused between openings, so the tween is rewound first; otherwise it could
  // start from where the last opening left it.
  if (auto* grow = i_objBody->GetComponent<TweenScale>()) {
    grow->ResetToBeginning();
    grow->PlayForward();
  }
}

// Fills the page for one card id, for an opening as well as for browsing and paging. A card
// without a row still gets its name and forum id from the number, but has an empty description and
// no upgrade button.
void ItemDetailUI::SetCardInfo(int nCardId, int nCount) {
  const OptionInfo* card = OptionCardFace::Find(nCardId);
  // The integer division drops the last two digits, so ids that differ only there share a forum:
  // 12005 and 12019 both give 120 + 1000000 = 1000120.
  m_nForumId = nCardId / 100 + 1000000;
  i_optionFace.Draw(nCardId, card);
  i_labelName->SetText(CUtils::GetOptionNameWithoutLevel(nCardId));
  i_labelDesc1->SetText(card ? CUtils::GetOptionDesc(*card) : std::string());
  if (!card) log::Info(kArea, Format("no option card row {0}: no description or upgrade", nCardId));
  // The price comes from one fixed code, so it does not depend on the card.
  m_nPrice = CUtils::GetPriceBuyCode("ITEM_PRICE_OP");
  Shown(i_objPriceInfo, true);
  if (m_isSell) {
    i_labelPrice->SetText(Format("{0:n0}", m_nPrice));
    Shown(i_objSellButton, true);
    Shown(i_objUpgradeButton, card && UpgradeOffered(*card));
  } else {
    // Outside a sale the price is shown only when the popup was opened with a count. The
    // collection opens with 0 and so shows none.
    if (m_nItemCount < 1) Shown(i_objPriceInfo, false);
    else i_labelPrice->SetText(Format("{0:n0}", m_nPrice));
    Shown(i_objSellButton, false);
    Shown(i_objUpgradeButton, false);
  }
  // Browsing and paging pass 0, which hides the count instead of showing "x 0".
  Shown(&i_labelOptionCount->gameObject(), nCount >= 1);
  if (nCount >= 1) i_labelOptionCount->SetText(Format("x {0}", nCount));
  i_labelButton->SetText(Localization::Get("BUTTON_SELL_ITEM"));
  LayoutButtons();
}

// Neighbouring levels are taken to be neighbouring ids. Going up needs a row for id + 1 and a
// current level below 20, so a level 19 card can step to 20 but a level 20 card cannot go further.
// Going down needs only a row for id - 1.
void ItemDetailUI::SetCardSearchButtons(int nCardId) {
  const OptionInfo* card = OptionCardFace::Find(nCardId);
  const OptionInfo* up = OptionCardFace::Find(nCardId + 1);
  const OptionInfo* down = OptionCardFace::Find(nCardId - 1);
  const bool canUp = up && card && card->nLevel < 20;
  const bool canDown = down != nullptr;
  Shown(i_objOptionSearch, true);
  const std::string level = card ? CUtils::GetOptionLevel(*card) : std::string();
  // The buttons are reused from card to card, so both are first reset to disabled and grey, with
  // the current card's level as text. The name is set to the target id here because the click
  // handler reads it back.
  for (auto [button, label, arrow, id] :
       {std::tuple{i_buttonUpLevel, i_labelUpLevel, i_objUpLevelArrow, nCardId + 1},
        std::tuple{i_buttonDownLevel, i_labelDownLevel, i_objDownLevelArrow, nCardId - 1}}) {
    button->SetEnabled(false);
    button->gameObject().SetName(std::to_string(id));
    label->SetText(level);
    arrow->SetActive(false);
    if (auto* s = button->GetComponent<Sprite>()) s->SetSpriteName("00_button_silver_gray_s");
  }
  if (!canUp && !canDown) {
    Shown(i_objOptionSearch, false);
    return;
  }
  // An offered direction implies that its row was found, so next is never null past the continue.
  for (auto [offered, button, label, arrow, next] :
       {std::tuple{canUp, i_buttonUpLevel, i_labelUpLevel, i_objUpLevelArrow, up},
        std::tuple{canDown, i_buttonDownLevel, i_labelDownLevel, i_objDownLevelArrow, down}}) {
    if (!offered) continue;
    button->SetEnabled(true);
    arrow->SetActive(true);
    label->SetText(CUtils::GetOptionLevel(*next));
    if (auto* s = button->GetComponent<Sprite>()) s->SetSpriteName("00_button_silver_brown_s");
  }
}

void ItemDetailUI::OnClickSerachCardInfo(const std::string& strCardId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int id = CUtils::ParseInt(strCardId);
  // The row is checked before m_strItemId changes, so a failed lookup leaves the stored key
  // matching the card on screen.
  if (!OptionCardFace::Find(id)) {
    log::Info(kArea, Format("no option card row {0} to browse to", strCardId));
    return;
  }
  // The key becomes the plain id without a count suffix. m_strCollectionId is left alone, so the
  // paging arrows still start from the collection's card and not from the level browsed to.
  m_strItemId = std::to_string(id);
  SetCardInfo(id, 0);
  SetCardSearchButtons(id);
  SetDropInfo();
}

void ItemDetailUI::ShowCardInfoCollection(const std::string& strItemId, GameObject* obj) {
  // ShowCardInfo makes the same test, but returning only there would let this method go on to
  // overwrite m_strCollectionId and retarget the browse buttons of the card already open.
  if (IsVisible()) {
    log::Info(kArea, Format("already open on {0}: the opening of card {1} is ignored", m_strItemId, strItemId));
    return;
  }
  m_strCollectionId = strItemId;
  ShowCardInfo(strItemId, false, 0, obj);
  SetCardSearchButtons(CardIdOf(strItemId));
  Shown(i_objArrow, true);
}

// Swaps the card inside the open popup without opening it again, so the receiver, the sale flag
// and m_nItemCount stay as the opening set them. The object parameter is ignored.
void ItemDetailUI::RefreshCardInfoCollection(const std::string& strItemId, GameObject*) {
  if (!IsVisible()) {
    log::Info(kArea, Format("card {0} of the collection: the popup is closed", strItemId));
    return;
  }
  m_strCollectionId = strItemId;
  m_strItemId = strItemId;
  SetForumMode(false);
  SetCardInfo(CardIdOf(strItemId), 0);
  SetDropInfo();
  SetCardSearchButtons(CardIdOf(strItemId));
  Shown(i_objArrow, true);
}

// The popup does not work out the neighbour itself: it passes the collection key to the receiver,
// which is called by method name. The string must therefore match the receiver's method; the same
// holds for OnClickNext below.
void ItemDetailUI::OnClickLeft() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ModalLayerRules::CallByName(m_objReceiver, "OnClickPrev", Value(m_strCollectionId));
}

void ItemDetailUI::OnClickRight() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ModalLayerRules::CallByName(m_objReceiver, "OnClickNext", Value(m_strCollectionId));
}

void ItemDetailUI::OnClickUpgrade() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The id is read before Hide, so it does not depend on what closing does to m_strItemId.
  const int cardId = CardIdOf(m_strItemId);
  Hide();
  // The upgrade popup takes the card as its main card, worn by no hero (hero 0, slot -1).
  inventory::CardUpgradeUI::Instance().Show(&gameObject(), cardId, 0, -1);
}

void ItemDetailUI::OnClickForum() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The button is a toggle and the panel's own active flag is its state, so there is no separate
  // flag to keep in step. Each switch to the forum loads it again through ShowForum.
  if (i_objForumMode->activeSelf()) {
    SetForumMode(false);
    return;
  }
  SetForumMode(true);
  ShowForum();
}

void ItemDetailUI::OnCloseForum() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SetForumMode(false);
}

void ItemDetailUI::OnWriteForum() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // ShowForum is handed over as a string, so renaming that method means changing this text too.
  // m_nForumId is the one SetCardInfo last computed.
  PopupUI::Instance().ShowForumWritePopup(m_nForumId, &gameObject(), "ShowForum");
}

void ItemDetailUI::ShowForum() {
  // The forum hook is optional. When it is set, the label is cleared first so that an earlier
  // "empty" message does not stay on the panel the hook fills.
  if (const auto& setForum = LobbyHooks::Current().neighbours.itemCardForum) {
    i_labelForum->SetText("");
    setForum(*i_objForumMode, m_nForumId, &gameObject());
    return;
  }
  // Without the forum view the request is recorded and the page says so.
  log::Info(kArea, Format("ForumHero.SetForum {0}", m_nForumId));
  i_labelForum->SetText(Localization::Get("ITEM_DETAIL_FORUM_EMPTY"));
}
