/*
 * Builds one row of the set page, fills it from a shared list and claims the set's reward. The
 * grid sends a row number, which either fills the row or blanks it; filling also works out whether
 * every hero is obtained, and that flag picks the button's look and gates the tap. A claim goes
 * out through CWWWConnect and its answer comes back by method name, marks the set claimed, shows
 * what was won and asks the page to refresh. Rows are refilled with other sets, so filling resets
 * whatever an earlier set may have left behind.
 */
#include "inventory/collection/CollectionSetItem.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "inventory/collection/CollectionHeroScript.h"
#include "inventory/collection/CollectionSets.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/CollectionCommands.h"
#include "net/services/CSDKManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {
namespace {
constexpr const char* kArea = "collection";
}  // namespace

// The name SetCollectionSet is bound to the version that takes a row number, not to the one that
// takes a row. The reward names must match the strings used in Make and OnClickReward.
void CollectionSetItem::Bind(engine::ClassBinder<CollectionSetItem>& b) {
  b.Method("SetCollectionSet", &CollectionSetItem::SetCollectionSetAt);
  b.Method("SetBlank", &CollectionSetItem::SetBlank);
  b.Method("OnClickReward", &CollectionSetItem::OnClickReward);
  b.Method("GetReward", &CollectionSetItem::GetReward);
  b.Method("ErrorGetData", &CollectionSetItem::ErrorGetData);
}

GameObject* CollectionSetItem::Make(GameObject& parent, std::shared_ptr<const CollectionSetRows> rows) {
  GameObject* root = GameObject::Create("CollectionSet", &parent);
  auto* c = root->AddComponent<CollectionSetItem>();
  c->m_rows = std::move(rows);
  c->i_spriteBG = layerui::MakeSprite("BG", root, {0, 0, 0}, kRowWidth, kRowHeight, "collect_bg2",
                                      Color{0.2f, 0.23f, 0.3f, 1}, 11);
  c->i_labelTitle = layerui::MakeLabel("Title", root, {-120, 160, 0}, 400, 36, 24, 13);
  for (int i = 0; i < kHeroSlots; ++i) {
    GameObject* cell = CollectionHeroScript::Make(*root);
    // The cell's pictures are drawn above the row's background, not under it.
    for (engine::ui::Widget* w : cell->GetComponentsInChildren<engine::ui::Widget>(true))
      w->SetDepth(w->depth() + kCellDepth);
    // Five to a row between the row's left edge and the reward button, each cell's touch area
    // (120 wide) inside the row and its picture 8 in from the edge and 6 short of the button.
    const float x = -278.0f + 118.0f * static_cast<float>(i % 5);
    // Slots 0 to 4 form the upper line and 5 to 9 the lower. Slot 7 is in column 2, so x = -278 +
    // 236 = -42 and y = -95.
    const float y = i < 5 ? 60.0f : -95.0f;
    cell->transform().SetLocalPosition({x, y, 0});
    c->i_heroList.push_back(cell->GetComponent<CollectionHeroScript>());
  }
  engine::Ref<GameObject> me(root);
  engine::ui::Label* caption = nullptr;
  c->i_buttonReward = layerui::MakeButton(
      "RewardButton", root, {296, -18, 0}, 84, 110, "",
      [me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickReward");
      },
      &caption, 14);
  caption->transform().SetLocalPosition({0, -36, 0});
  caption->SetFontSize(22);
  c->i_labelReward = caption;
  c->i_spriteReward = layerui::MakeSprite("RewardIcon", &c->i_buttonReward->gameObject(), {0, 12, 0}, 54, 54, "",
                                          Color::White(), 15);
  return root;
}

// A value that is not an integer becomes -1 and so takes the same blank path as a number outside
// the list, a missing list or a row without a record. SetCollectionSet relies on this, as it reads
// row.info without a test.
void CollectionSetItem::SetCollectionSetAt(const engine::Value& number) {
  const auto i = number.kind() == engine::Value::Kind::Int ? number.AsInt() : -1;
  if (!m_rows || i < 0 || i >= static_cast<std::int64_t>(m_rows->rows.size()) ||
      !m_rows->rows[static_cast<std::size_t>(i)].info) {
    SetBlank();
    return;
  }
  SetCollectionSet(m_rows->rows[static_cast<std::size_t>(i)]);
}

void CollectionSetItem::SetCollectionSet(const CollectionSetRow& row) {
  const CollectionInfo& set = *row.info;
  // Undoes an earlier SetBlank on the same row.
  i_spriteBG->SetEnabled(true);
  m_objReceiver = row.page;
  m_nId = set.nId;
  // Starts as true and is cleared by the first hero found in the table with nGetStatus 0. An id of
  // 0 or one the table lacks leaves it unchanged.
  m_isCollectAll = true;
  i_labelTitle->SetText(Localization::Get(Format("COLLECTION_SET_TITLE_{0}", set.nId)));
  const auto& design = CGameManager::Instance().GameData().dicHeroDesc;
  // The row draws only the slots it has cells for; a longer list is cut to them.
  for (std::size_t i = 0; i < i_heroList.size(); ++i) {
    const int id = i < set.nHeroes.size() ? set.nHeroes[i] : 0;
    const auto* found = id != 0 ? design.Find(id) : nullptr;
    const HeroBaseInfo* hero = found && *found ? found->get() : nullptr;
    if (hero && hero->nGetStatus == 0) m_isCollectAll = false;
    i_heroList[i]->SetCollectionSetHero({hero, row.page.Get(), 1});
  }
  // Heroes without a cell still count towards completeness: in a set of 12, entries 10 and 11 are
  // checked here though they are not drawn.
  for (std::size_t i = i_heroList.size(); i < set.nHeroes.size(); ++i) {
    const auto* found = set.nHeroes[i] != 0 ? design.Find(set.nHeroes[i]) : nullptr;
    if (found && *found && (*found)->nGetStatus == 0) m_isCollectAll = false;
  }
  i_spriteBG->SetHeight(kRowHeight);
  // A claimed set needs no reward icon or count, so the row stops here with its button hidden. The
  // line after this block shows the button again when the row is refilled with an unclaimed set.
  if (set.nStatus == 2) {
    i_spriteBG->SetSpriteName("collect_bg1");
    i_buttonReward->gameObject().SetActive(false);
    return;
  }
  i_buttonReward->gameObject().SetActive(true);
  // Cleared first, because a reward that does not start with 'P' sets neither, and the previous
  // set's icon and count would stay.
  i_spriteReward->SetSpriteName("");
  i_labelReward->SetText("");
  if (!set.strReward.empty() && set.strReward[0] == 'P') {
    // The text between 'P' and the first underscore is the item id and the rest is the count:
    // "P12_3" gives item 12 and the label "x3". The first character is 'P', so the underscore is
    // at index 1 or later and cut - 1 cannot wrap. Without an underscore the whole rest is the id
    // and the count is empty.
    const auto cut = set.strReward.find('_');
    const std::string id = set.strReward.substr(1, cut == std::string::npos ? std::string::npos : cut - 1);
    const std::string count = cut == std::string::npos ? std::string() : set.strReward.substr(cut + 1);
    int itemId = 0;
    // Builds the id digit by digit: "12" goes 0, 1, 12. The limit is tested before multiplying, so
    // the largest result is 999999999, which fits an int. A tenth digit or a non-digit gives -1,
    // and a following digit keeps it below zero (-1 * 10 + 9 = -1), so no icon is set.
    for (char ch : id) itemId = ch >= '0' && ch <= '9' && itemId < 100000000 ? itemId * 10 + (ch - '0') : -1;
    if (itemId > 0) {
      i_spriteReward->SetSpriteName(CUtils::GetItemSpriteName(itemId));
      i_spriteReward->SetSize(54, 54);
    }
    i_labelReward->SetText(Format("x{0}", count));
  }
  i_spriteBG->SetSpriteName(m_isCollectAll ? "collect_bg1" : "collect_bg2");
  if (auto* s = i_buttonReward->GetComponent<engine::ui::Sprite>())
    s->SetSpriteName(m_isCollectAll ? "00_button_gold_blue_s" : "00_button_gold_gray_s");
}

void CollectionSetItem::SetBlank() { i_spriteBG->SetEnabled(false); }

// Uses the flag from the last fill, so an incomplete set is answered with a toast and no request
// is sent.
void CollectionSetItem::OnClickReward() {
  if (!m_isCollectAll) {
    ToastUI::Instance().Show(Localization::Get("HERO_SET_NOT_COLLECT_ALL"));
    return;
  }
  CWWWConnect::Instance().Connect(net::collection::SetRewardText(m_nId), &gameObject(), "GetReward", "ErrorGetData");
}

void CollectionSetItem::GetReward(const std::string& answer) {
  // The world has paid the set's reward: the set is claimed, so its row draws without a button
  // and a second tap cannot ask again (whatever the answer's reward lists hold).
  if (const auto* found = CGameManager::Instance().GameData().dicCollectionListData.Find(m_nId); found && *found)
    (*found)->nStatus = 2;
  // The status is already written at this point, so an unreadable answer costs only the result
  // popup.
  const auto a = net::collection::ReadSetReward(answer);
  if (!a) {
    engine::log::Warning(kArea, "a set reward answer that cannot be read: " + a.error());
  } else {
    lobby::IGachaPopupUI& popup = LobbyHooks::Current().neighbours.GachaPopupUI();
    // One popup at most is shown: heroes come before cards, and cards before a piece. An answer
    // with none of them shows nothing.
    if (!a->heroes.empty()) {
      popup.ShowGachaResult(a->heroes);
    } else if (!a->cards.empty()) {
      // Each card is reported as its own event before the popup opens.
      for (int id : a->cards)
        CSDKManager::Instance().SetTJItemOptionCardEvent("MESSAGE_OPTION_CARD_GACHA", std::to_string(id));
      popup.ShowOptionCardGachaResult(a->cards);
    } else if (a->piece) {
      popup.ShowJGachaResult(a->piece->id, a->piece->count, static_cast<lobby::JGachaType>(a->piece->type));
    }
  }
  // Reached on both paths, readable or not, and after the status is written, so the refresh can
  // see the set as claimed. The page is held by a Ref and may be gone, in which case nothing is
  // refreshed.
  GameObject* page = m_objReceiver.Get();
  if (auto* sets = page ? page->GetComponent<CollectionSets>() : nullptr) sets->RefreshCollection();
}

// Only shows the refusal; the set's status is untouched, so the reward can be asked for again.
void CollectionSetItem::ErrorGetData(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

}  // namespace inventory
