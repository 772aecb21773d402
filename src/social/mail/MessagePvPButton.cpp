/*
 * Builds one cell of the battle list and fills it again for each mail it is given. Make creates
 * the parts of both kinds, attack report and defence reward, once; SetMessageInfo looks a mail up
 * by its grid place, and Show copies it and switches the parts on or off. Claim and delete hand
 * that copy to the list panel with a status number. Revenge and replay send one and the same
 * request, and its answer comes back to TryRevenge or ShowReplay by method name, so those names
 * must stay equal to the ones registered in Bind.
 */
#include "social/mail/MessagePvPButton.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/PvpReplayText.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/MailCommands.h"
#include "social/mail/MailRules.h"
#include "social/mail/MessageButton.h"
#include "social/mail/MessageListPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace social {
namespace {
constexpr const char* kMessagePvPButtonArea = "mail";

// Splits at each bar and keeps empty fields, so "a||b" gives "a", "" and "b". The list starts with
// one empty string and is therefore never empty: the revenge and replay requests take element 0
// without checking the size.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '|') out.emplace_back();
    else out.back() += c;
  }
  return out;
}
// The count of a "code_count" field (its part after the first "_").
std::string CountOf(const std::string& field) {
  // Only the first underscore counts: "P12_3" gives "3", and a field without one gives an empty
  // count.
  const auto at = field.find('_');
  return at == std::string::npos ? std::string() : field.substr(at + 1);
}
// A reward field's picture: the coin for a code starting "C", else the item whose id is the
// code less its first letter.
void ShowRewardIcon(engine::ui::Sprite* icon, const std::string& field) {
  // Searching backwards from position 0 can match only at the start, so this is a plain prefix
  // test.
  if (field.rfind("C", 0) == 0) {
    icon->SetSpriteName("00_coin_icon");
    return;
  }
  // For "P12_3" the code is "P12" and the item id 12. Without an underscore the whole field is the
  // code, and a code of one letter or none passes an empty text to ParseInt.
  const std::string code = field.substr(0, field.find('_'));
  CThumbnailManager::Instance().SetItemThumb(icon, CUtils::ParseInt(code.size() > 1 ? code.substr(1) : ""));
}
void Toast(const char* key) { ToastUI::Instance().Show(Localization::Get(key)); }
}  // namespace

void MessagePvPButton::Bind(engine::ClassBinder<MessagePvPButton>& b) {
  b.Method("SetMessageInfo", &MessagePvPButton::SetMessageInfo);
  b.Method("OnClickOK", &MessagePvPButton::OnClickOK);
  b.Method("OnClickCancel", &MessagePvPButton::OnClickCancel);
  b.Method("ProcessCancel", &MessagePvPButton::ProcessCancel);
  b.Method("OnClickRevenge", &MessagePvPButton::OnClickRevenge);
  b.Method("OnClickReplay", &MessagePvPButton::OnClickReplay);
  b.Method("OnClickHero", &MessagePvPButton::OnClickHero);
  b.Method("ShowReplay", &MessagePvPButton::ShowReplay);
  b.Method("TryRevenge", &MessagePvPButton::TryRevenge);
}

// The panel pointer is only borrowed. The button callbacks capture the component itself, which
// lives on the object that is the parent of those buttons.
GameObject* MessagePvPButton::Make(GameObject& parent, MessageListPanel* panel) {
  GameObject* o = GameObject::Create("MessagePvPButton", &parent);
  auto* c = o->AddComponent<MessagePvPButton>();
  c->m_messageListPanel = panel;
  c->i_spriteBG = layerui::MakeSprite("BG", o, {0, 0, 0}, 660, 130, "00_list_bg", Color::FromBytes(0x3e, 0x34, 0x40),
                                      30);
  // The cell takes the touches on it, so a drag over its text scrolls the list.
  c->i_spriteBG->SetTouchable(true);
  c->i_labelTitle = layerui::MakeLabel("Title", o, {10, 36, 0}, 440, 30, 20, 33);
  c->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelRemind = layerui::MakeLabel("Remind", o, {-60, -44, 0}, 260, 24, 16, 33, Color::FromBytes(190, 190, 200));
  c->i_spriteNew = &layerui::MakeSprite("New", o, {-310, 50, 0}, 28, 28, "00_new_icon", Color::FromBytes(230, 60, 60),
                                        35)
                        ->gameObject();
  // The item picture and its count share this parent, so Show hides both with one call. The second
  // icon and the coin count hang on the cell itself because both kinds of mail use them.
  c->i_objItem = GameObject::Create("Item", o);
  // The item reward: its picture, then its count (a count alone would not say what it is).
  c->i_spriteItemIcon = layerui::MakeSprite("ItemIcon", c->i_objItem, {-150, 0, 0}, 40, 40, "00_message_icon",
                                            Color::White(), 33);
  c->i_labelItemData = layerui::MakeLabel("ItemData", c->i_objItem, {-95, 0, 0}, 70, 26, 18, 33);
  c->i_spriteIcon = layerui::MakeSprite("Icon", o, {-20, 0, 0}, 40, 40, "00_gem_icon", Color::FromBytes(120, 200, 240),
                                        33);
  c->i_labelCoinData = layerui::MakeLabel("CoinData", o, {50, 0, 0}, 100, 26, 18, 33);
  c->i_objPVP = GameObject::Create("Attack", o);
  layerui::MakeButton(
      "RevengeButton", c->i_objPVP, {160, -10, 0}, 110, 56, Localization::Get("MESSAGE_BUTTON_REVENGE"),
      [c] { c->OnClickRevenge(); }, nullptr, 34);
  layerui::MakeButton(
      "ReplayButton", c->i_objPVP, {273, -10, 0}, 100, 56, Localization::Get("MESSAGE_BUTTON_REPLAY"),
      [c] { c->OnClickReplay(); }, nullptr, 34);
  c->i_objPVPWin = GameObject::Create("Win", o);
  // MakeButton also hands back the caption label through the pointer argument, which lets Show
  // change the text between ready and complete.
  c->i_buttonPVPRewardButton = layerui::MakeButton(
      "RewardButton", c->i_objPVPWin, {240, -10, 0}, 150, 60, Localization::Get("REWARD_BUTTON_READY"),
      [c] { c->OnClickOK(); }, &c->i_labelPVPRewardButton, 34);
  // Both kinds can be deleted from the box (a taken defence reward stays listed until then).
  layerui::MakeButton(
      "DeleteButton", o, {298, 42, 0}, 44, 40, Localization::Get("BUTTON_X"), [c] { c->OnClickCancel(); }, nullptr, 34);
  c->m_hero = MailHeroPart::Make(*o, -260);
  return o;
}

// When the panel has no mail for this place, the cell keeps what it showed before.
void MessagePvPButton::SetMessageInfo(const engine::Value& place) {
  const MessageInfo* m = m_messageListPanel
                             ? m_messageListPanel->MailAt(MessageMode::Pvp, static_cast<int>(place.AsInt(-1)))
                             : nullptr;
  if (m) Show(*m);
}

// The mail is copied, so a later click does not depend on the panel's list, which may have changed
// by then. Cells are reused: whatever one kind of mail switches on, the other has to switch off.
void MessagePvPButton::Show(const MessageInfo& m) {
  m_messageInfo = m;
  // Named by its mail, so a play or a test finds the cell of a mail.
  gameObject().SetName("Mail" + std::to_string(m.nMessageId));
  i_labelTitle->SetText(mail::MailTitle(m));
  i_labelRemind->SetText(RemainText(m.nRemindTime));
  m_hero.Draw(m.strFromUserHero);
  i_spriteNew->SetActive(m.nMessageStatus == 0);
  const std::vector<std::string> f = Fields(m.strValues);
  // A missing field reads as empty text, so a short value string shows a bare "x" instead of
  // reading past the end.
  auto field = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
  if (m.strMessageMode == "BATTLE") {
    i_spriteBG->SetSpriteName("letter_list_attack");
    i_objPVP->SetActive(true);
    i_objPVPWin->SetActive(false);
    i_objItem->SetActive(false);
    i_labelCoinData->SetText(Format("x{0}", CountOf(field(1))));
    // The gem must be set again here, since a reward shown earlier in this cell may have left
    // another picture.
    i_spriteIcon->SetSpriteName("00_gem_icon");
  } else if (m.strMessageMode == "BATTLE_REWARD") {
    i_spriteBG->SetSpriteName("00_list_bg");
    i_objPVP->SetActive(false);
    i_objPVPWin->SetActive(true);
    i_objItem->SetActive(true);
    // Status 2 is the one OnClickOK sends for a claim. The button is set both ways, because the
    // previous mail in this cell may have left it disabled.
    const bool taken = m.nMessageStatus == 2;
    i_buttonPVPRewardButton->SetEnabled(!taken);
    i_labelPVPRewardButton->SetText(Localization::Get(taken ? "REWARD_BUTTON_COMPLETE" : "REWARD_BUTTON_READY"));
    // With the values "7|C_500|P12_3" the item part shows a coin and "x500", and the second part
    // shows item 12 and "x3".
    i_labelItemData->SetText(Format("x{0}", CountOf(field(1))));
    ShowRewardIcon(i_spriteItemIcon, field(1));
    i_labelCoinData->SetText(Format("x{0}", CountOf(field(2))));
    ShowRewardIcon(i_spriteIcon, field(2));
  }
}

void MessagePvPButton::OnClickOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_messageListPanel) m_messageListPanel->SetMessageStatus(m_messageInfo, 2);
}

void MessagePvPButton::OnClickCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ProcessCancel();
}

// Status 4 asks the panel to delete the mail. The click sound stays in OnClickCancel, so calling
// this by name deletes silently.
void MessagePvPButton::ProcessCancel() {
  if (m_messageListPanel) m_messageListPanel->SetMessageStatus(m_messageInfo, 4);
}

void MessagePvPButton::OnClickRevenge() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The attacker's shield and the player's tickets are checked first (the replay request of
  // this mail answers both); the check's answer opens the pillage panel or says why not.
  CWWWConnect::Instance().Connect(net::mail::ReplayText(m_messageInfo.nFromUserId, Fields(m_messageInfo.strValues)[0]),
                                  &gameObject(), "TryRevenge", "");
}

void MessagePvPButton::TryRevenge(const std::string& answer) {
  const net::mail::RevengeCheck check = net::mail::ReadRevengeCheck(answer);
  const int shield = check.shieldTime, tickets = check.tickets;
  // The shield is tested before the tickets, so a player stopped by both sees only the shield
  // message.
  if (shield >= 1) {
    Toast("ERROR_PVP_REVENGE");
    return;
  }
  if (tickets <= 0) {
    Toast("PVP_REVENGE_ERROR_STAMINA");
    return;
  }
  // The panel gets sender id, mail id and tickets in this order: sender 51, mail 900 and 3 tickets
  // give "51,900,3". Without a lobby manager nothing opens.
  if (CLobbyUIManager* m = CLobbyUIManager::Find())
    m->ShowPanel(LobbyMenu::PVP_INFO, "Revenge",
                 engine::Value(std::to_string(m_messageInfo.nFromUserId) + "," +
                               std::to_string(m_messageInfo.nMessageId) + "," + std::to_string(tickets)));
}

void MessagePvPButton::OnClickReplay() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::mail::ReplayText(m_messageInfo.nFromUserId, Fields(m_messageInfo.strValues)[0]),
                                  &gameObject(), "ShowReplay", "");
}

// The answer passes three checks, for data, version and readable content, and each failure shows
// the player the same message. Only the last two write a log line, which tells them apart.
void MessagePvPButton::ShowReplay(const std::string& answer) {
  const auto a = net::mail::ReadReplay(answer);
  const std::string data = a ? a->replayData : std::string();
  // An answer that could not be read has become empty text above; the literal word "null" also
  // counts as no replay.
  if (data.empty() || data == "null") {
    Toast("ERROR_PVP_REPLAY");
    return;
  }
  // The version is compared before the full parse, so a replay recorded under other game data
  // never reaches Parse. A text with no version is refused in the same way.
  const auto version = PvpReplayText::Version(data);
  if (!version || *version != CUtils::GetCurrentGameData()) {
    engine::log::Info(kMessagePvPButtonArea, "the replay's version is not the game's; it is not played");
    Toast("ERROR_PVP_REPLAY");
    return;
  }
  const auto replay = PvpReplayText::Parse(data);
  if (!replay) {
    engine::log::Info(kMessagePvPButtonArea, "the replay cannot be read: " + replay.error());
    Toast("ERROR_PVP_REPLAY");
    return;
  }
  CGameManager::Instance().PVPReplayStart(replay->attacker, replay->defender, replay->lists[0], replay->lists[1],
                                          replay->lists[2]);
}

}  // namespace social
