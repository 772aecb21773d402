/*
 * Draws one gift cell and turns a press on it into a request to send that gift. A row of gift
 * number, code and method name fills the cell, and the code decides the picture, the amount and
 * the confirmation text. A press compares the cost with what the player holds, then opens a popup
 * that is handed this object and the name "SendGift". That last step passes the gift number to the
 * receiver by method name, so the cell must still hold the row's values when it runs.
 */
#include "social/mentor/MentorGiftButton.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "social/mentor/MentorRewardCell.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace social {

// The string names matter: "SetInfo" leads to the one-argument SetInfoRow, not to the
// four-argument SetInfo, and "SendGift" must match the name OnClickButton gives the popup.
void MentorGiftButton::Bind(engine::ClassBinder<MentorGiftButton>& b) {
  b.Method("SetInfo", &MentorGiftButton::SetInfoRow);
  b.Method("SetBlank", &MentorGiftButton::SetBlank);
  b.Method("OnClickButton", &MentorGiftButton::OnClickButton);
  b.Method("SendGift", &MentorGiftButton::SendGift);
}

GameObject* MentorGiftButton::Make(GameObject& parent, GameObject* overlay) {
  GameObject* o = GameObject::Create("LobbyMentorGiftButton", &parent);
  auto* cell = o->AddComponent<MentorGiftButton>();
  // Rows carry only a method name, so the object that receives the call is kept here for
  // SetInfoRow to pass on.
  cell->m_objOverlay = engine::Ref<GameObject>(overlay);
  cell->Build();
  return o;
}

void MentorGiftButton::Awake() { Build(); }

// The widgets, made once: at Make, so that a cell under a hidden page can be filled at once.
void MentorGiftButton::Build() {
  // Both Make and Awake come here; without this test the second call would create a second set of
  // widgets.
  if (i_objBody) return;
  engine::ui::Button* b = layerui::MakeButton(
      "Button", &gameObject(), {0, 0, 0}, kWidth - 10, kHeight - 10, "", [this] { OnClickButton(); }, nullptr, 42);
  i_objBody = &b->gameObject();
  i_spriteItem = layerui::MakeSprite("Item", i_objBody, {0, 14, 0}, 56, 56, "coin", Color::FromBytes(220, 190, 90), 44);
  i_labelCount = layerui::MakeLabel("Count", i_objBody, {0, -46, 0}, 120, 28, 20, 45);
  i_objBody->SetActive(false);
}

void MentorGiftButton::SetInfoRow(const engine::Value& row) {
  const nlohmann::json& r = row.AsJson();
  // A usable row looks like [7, "P12_3", "SendGift"]. A code or method name that is not a string
  // becomes empty: the first leaves the cell without a picture, the second makes SendGift do
  // nothing.
  if (!r.is_array() || r.size() < 3 || !r[0].is_number_integer()) {
    SetBlank();
    return;
  }
  SetInfo(r[0].get<int>(), r[1].is_string() ? r[1].get<std::string>() : std::string(), m_objOverlay.Get(),
          r[2].is_string() ? r[2].get<std::string>() : std::string());
}

void MentorGiftButton::SetBlank() { i_objBody->SetActive(false); }

void MentorGiftButton::SetInfo(int nId, const std::string& code, GameObject* receiver, const std::string& func) {
  i_objBody->SetActive(true);
  // Padding to three digits, 7 as "007", keeps text order equal to number order up to 999.
  gameObject().SetName(Format("{0:D3}", nId));
  m_nId = nId;
  m_objReceiver = engine::Ref<GameObject>(receiver);
  m_strFunc = func;
  const MentorGiftCost cost = ReadGiftCost(code);
  m_nItemId = cost.itemId;
  m_nItemCount = cost.count;
  m_strMsg.clear();
  m_kind = code.empty() ? '\0' : code[0];
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // Without an underscore the whole code is taken: "C500" gives the amount "500".
  const std::string first = code.substr(0, code.find('_'));
  const std::string amount = first.size() > 1 ? first.substr(1) : std::string();
  bool drawn = true;
  if (code.starts_with("C") || code.starts_with("G")) {
    const bool coin = code[0] == 'C';
    thumbs.SetEtcThumb(i_spriteItem, coin ? "coin" : "gem");
    i_labelCount->SetText(Format("x{0}", amount));
    // A coin or gem gift has no second part: its amount is what it costs, and the confirmation
    // names that amount rather than the empty count.
    m_strMsg = Format(Localization::Get("MENTOR_GIFT_INFO"), Localization::Get(coin ? "COIN" : "GEM"), amount);
  } else if (code.starts_with("P")) {
    thumbs.SetItemThumb(i_spriteItem, m_nItemId);
    i_labelCount->SetText(Format("x{0}", m_nItemCount));
    m_strMsg = Format(Localization::Get("MENTOR_GIFT_INFO"), Localization::Get(Format("ITEM_TITLE_P{0}", m_nItemId)),
                      m_nItemCount);
  } else {
    drawn = false;
  }
  i_spriteItem->gameObject().SetActive(drawn);
  // Clears the count of an earlier row, which would otherwise stay beside the hidden picture.
  if (!drawn) i_labelCount->SetText("");
  if (drawn) {
    // The size is reset from the new picture first, so the fit to 56 has to come after it.
    i_spriteItem->MakePixelPerfect();
    CUtils::ResizeSprite(*i_spriteItem, 56, false);
  }
}

// Holding exactly the cost is enough: 500 coins pass for "C500".
bool MentorGiftButton::Affordable() const {
  const UserInfo& me = CUserData::Instance().userInfoData;
  // Coins and gems are tested against the player's purse (their amount is the code's first part).
  if (m_kind == 'C') return me.nCoins >= m_nItemId;
  if (m_kind == 'G') return me.nGems >= m_nItemId;
  return CUtils::GetItemCount(m_nItemId) >= m_nItemCount;
}

void MentorGiftButton::OnClickButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!Affordable()) {
    ErrorPopupUI::Instance().Show("", Localization::Get("MENTOR_GIFT_NOT_ENOUGH"), 1, &gameObject());
    return;
  }
  PopupUI::Instance().Show(Localization::Get("GIFT_POPUP_TITLE"), m_strMsg, 2, &gameObject(), "SendGift");
}

// Sends only the number; the receiver is looked up again here and may be null by now, in which
// case nothing is sent.
void MentorGiftButton::SendGift() {
  GameObject* receiver = m_objReceiver.Get();
  if (receiver && !m_strFunc.empty()) receiver->SendMessage(m_strFunc, engine::Value(m_nId));
}

}  // namespace social
