/*
 * Builds the popup of one collection group, fills it from a CollectionInfo and claims the group's
 * reward. The widgets are made once; each opening refills them and hides the tokens and slots the
 * group does not need. A tap on the reward button passes a status check, goes out through
 * CWWWConnect and comes back by method name, after which the claimed status is written and the
 * button redrawn. The status is read through Current, so the table's record wins over the popup's
 * own copy. The panel has to be set before the popup is filled, because filling hands it to the
 * tokens.
 */
#include "inventory/collection/CollectionPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "inventory/collection/CollectionPanel.h"
#include "inventory/collection/CollectionTessarScript.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/HeroCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {
namespace {
constexpr const char* kCollectionPopupArea = "collection";
}  // namespace

// Taps and the server's answer reach the popup by these strings, so renaming one also means
// changing the SendMessage calls in Awake or the Connect call in OnClickRewardButton.
void CollectionPopup::Bind(engine::ClassBinder<CollectionPopup>& b) {
  b.Method("SetButton", &CollectionPopup::SetButton);
  b.Method("OnClickRewardButton", &CollectionPopup::OnClickRewardButton);
  b.Method("ResultReward", &CollectionPopup::ResultReward);
  b.Method("OnClickClose", &CollectionPopup::OnClickClose);
}

CollectionPopup* CollectionPopup::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("CollectionPopup", &parent);
  // Its own panel above the book's scrolling lists, so it draws and takes touches over them.
  root->AddComponent<engine::ui::Panel>()->SetDepth(kPanelDepth);
  return root->AddComponent<CollectionPopup>();
}

void CollectionPopup::Awake() {
  GameObject* self = &gameObject();
  // The shade takes every touch outside the body.
  engine::ui::Sprite* shade = layerui::MakeSprite("Shade", self, {0, 0, 0}, 2560, 2560, "common_shade",
                                                  Color{0, 0, 0, 0.6f}, 28);
  shade->SetTouchable(true);
  // Depths rise from the shade (28) through the body (29) and title (30) to the buttons and reward
  // slots (31), so each layer covers the one below it.
  layerui::MakeSprite("Body", self, {0, 0, 0}, 640, 760, "popup_bg", Color{0.18f, 0.2f, 0.27f, 1}, 29);
  i_labelTitle = layerui::MakeLabel("Title", self, {0, 330, 0}, 560, 44, 30, 30);
  // The button callbacks hold a Ref and test it, so a tap after the popup object is gone does
  // nothing.
  engine::Ref<GameObject> me(self);
  layerui::MakeButton(
      "CloseButton", self, {280, 330, 0}, 56, 56, "X",
      [me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickClose");
      },
      nullptr, 31);
  GameObject* tokens = GameObject::Create("Tokens", self);
  tokens->transform().SetLocalPosition({-240, 220, 0});
  i_gridTessar = tokens->AddComponent<engine::ui::Grid>();
  i_gridTessar->cellWidth = 120;
  i_gridTessar->cellHeight = 130;
  i_gridTessar->maxPerLine = 5;
  // All ten tokens are made up front, enough for two lines of five; SetCollectionPopUp only
  // switches them on or off.
  for (int i = 0; i < kTokens; ++i) i_collectionTessars.push_back(CollectionTessarScript::Make(*tokens));
  GameObject* rewards = GameObject::Create("Rewards", self);
  rewards->transform().SetLocalPosition({-180, -90, 0});
  i_gridReward = rewards->AddComponent<engine::ui::Grid>();
  i_gridReward->cellWidth = 180;
  i_gridReward->cellHeight = 90;
  // A slot's object, icon and label share one index across the three arrays, and
  // SetCollectionPopUp relies on that.
  for (int i = 0; i < kRewardSlots; ++i) {
    GameObject* slot = GameObject::Create("Reward", rewards);
    i_objRewards[i] = slot;
    i_spriteRewardIcons[i] = layerui::MakeSprite("Icon", slot, {-40, 0, 0}, 54, 54, "", Color::White(), 31);
    i_labelReward[i] = layerui::MakeLabel("Amount", slot, {30, 0, 0}, 100, 32, 24, 31);
  }
  i_buttonReward = layerui::MakeButton(
      "RewardButton", self, {0, -280, 0}, 260, 70, "",
      [me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickRewardButton");
      },
      &i_labelButton, 31);
}

// A zero amount gives no entry, so later rewards move up a slot. An item's id is its index plus
// one: nCoins 500 with nItems {0, 2} gives the coin icon with 500, then item 2 with amount 2.
std::vector<CollectionPopup::Reward> CollectionPopup::Rewards(const CollectionInfo& info) {
  std::vector<Reward> out;
  if (info.nGems != 0) out.push_back({"00_gem_icon", 0, info.nGems});
  if (info.nCoins != 0) out.push_back({"00_coin_icon", 0, info.nCoins});
  if (info.nFPoints != 0) out.push_back({"00_heart_icon", 0, info.nFPoints});
  for (std::size_t i = 0; i < info.nItems.size(); ++i)
    if (info.nItems[i] != 0) out.push_back({"", static_cast<int>(i) + 1, info.nItems[i]});
  return out;
}

// Looks the group up on each call, so a status changed in the table since opening is seen. Null
// comes back only before the first SetCollectionPopUp. The pointer leads into the table or into
// m_collectionInfo, so ResultReward can write through it.
CollectionInfo* CollectionPopup::Current() {
  if (!m_collectionInfo) return nullptr;
  const auto* found = CGameManager::Instance().GameData().dicCollectionGroupData.Find(m_collectionInfo->nId);
  return found && *found ? found->get() : &*m_collectionInfo;
}

void CollectionPopup::SetCollectionPopUp(const CollectionInfo& info) {
  m_collectionInfo = info;
  i_labelTitle->SetText(Localization::Get(Format("COLLECTION_SET_{0}", info.nId)));
  for (std::size_t i = 0; i < i_collectionTessars.size(); ++i) {
    CollectionTessarScript* t = i_collectionTessars[i];
    // A zero id, or a slot past the end of the list, hides its token. Heroes beyond the tokens
    // made in Awake are not shown.
    const int id = i < info.nHeroes.size() ? info.nHeroes[i] : 0;
    t->gameObject().SetActive(id != 0);
    if (id != 0) t->SetHeroTessar(id);
    t->SetCollectionPanel(m_collectionPanel);
  }
  i_gridTessar->Reposition();
  const std::vector<Reward> rewards = Rewards(info);
  if (rewards.size() > kRewardSlots)
    engine::log::Warning(kCollectionPopupArea, Format("group {0} has {1} rewards; the popup shows the first {2}",
                                                      info.nId, static_cast<int>(rewards.size()), kRewardSlots));
  for (int i = 0; i < kRewardSlots; ++i) {
    const bool shown = i < static_cast<int>(rewards.size());
    i_objRewards[i]->SetActive(shown);
    if (!shown) continue;
    const Reward& r = rewards[static_cast<std::size_t>(i)];
    // An empty etcIcon marks an item, whose picture is found by itemId; currencies carry their
    // sprite name instead.
    if (r.etcIcon.empty()) CThumbnailManager::Instance().SetItemThumb(i_spriteRewardIcons[i], r.itemId);
    else CThumbnailManager::Instance().SetEtcThumb(i_spriteRewardIcons[i], r.etcIcon);
    i_spriteRewardIcons[i]->MakePixelPerfect();
    i_labelReward[i]->SetText(Format("x {0}", r.amount));
  }
  i_gridReward->Reposition();
  // Works on the group stored at the top of this method, so the copy has to be taken before this
  // call.
  SetButton();
}

// Status 1 is ready to claim and 2 is claimed; any other value, or no group at all, draws the
// not-ready look. Only the look changes here; the tap itself is checked in OnClickRewardButton.
void CollectionPopup::SetButton() {
  const CollectionInfo* info = Current();
  const int status = info ? info->nStatus : 0;
  const char* sprite = status == 1   ? "00_button_silver_blue_s"
                       : status == 2 ? "00_button_silver_brown_s"
                                     : "00_button_silver_red_s";
  const char* key = status == 1   ? "REWARD_BUTTON_READY"
                    : status == 2 ? "REWARD_BUTTON_COMPLETE"
                                  : "REWARD_BUTTON_NOT_READY";
  if (auto* s = i_buttonReward->GetComponent<engine::ui::Sprite>()) s->SetSpriteName(sprite);
  i_labelButton->SetText(Localization::Get(key));
}

void CollectionPopup::OnClickRewardButton() {
  const CollectionInfo* info = Current();
  if (!info || info->nStatus != 1) {
    engine::log::Info(kCollectionPopupArea, "the group reward is not ready");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::hero::CollectionGroupRewardText(info->nId), &gameObject(), "ResultReward", "");
}

void CollectionPopup::ResultReward(const std::string&) {
  if (CUtils::CheckQuest(static_cast<int>(QuestType::COLLECTION_REWARD), 1))
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveQuest(&gameObject(), "", "", "");
  // The status goes into both the table's record and the copy, so Current reports 2 even if the
  // table later drops the group. Both writes come before SetButton, which would otherwise still
  // draw the ready button.
  if (CollectionInfo* info = Current()) info->nStatus = 2;
  if (m_collectionInfo) m_collectionInfo->nStatus = 2;
  if (m_collectionPanel) m_collectionPanel->SetNotiCount();
  SetButton();
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

// Hides the popup without destroying it, so its widgets are there for the next SetCollectionPopUp.
void CollectionPopup::OnClickClose() { gameObject().SetActive(false); }

}  // namespace inventory
