/*
 * Reveals a four-digit ticket number one digit at a time and then lets the player claim the prize
 * row it has won. GetTicketInfo is the entry: it stores the number, the event digit and the
 * receiver with its two method names, resets digits and rows, and starts the popup's ShowAction.
 * That routine uncovers the digits from the thousands to the units, each digit playing its own
 * animation, and finally enables one claim button. Claiming or closing hides the popup and sends
 * the receiver the matching method; both clear the stored close name, so one opening reports a
 * close at most once.
 */
#include "social/mail/TicketPopupUI.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "net/CMessageManager.h"
#include "social/mail/MailRules.h"

using engine::Color;
using engine::GameObject;
using engine::NextFrame;
using engine::WaitSeconds;
using engine::ui::Format;
using engine::ui::Localization;

namespace social {
namespace {
constexpr const char* kTicketPopupUIArea = "lotto";
}  // namespace

// --- One digit ---

TicketNumber* TicketNumber::Make(GameObject& parent, float x) {
  GameObject* o = GameObject::Create("Number", &parent);
  o->transform().SetLocalPosition({x, 0, 0});
  auto* n = o->AddComponent<TicketNumber>();
  n->i_objSuccess = &layerui::MakeSprite("Success", o, {0, 0, 0}, 120, 150, "ticket_success",
                                         Color::FromBytes(250, 210, 80), 4)
                         ->gameObject();
  n->i_spriteNo = layerui::MakeSprite("No", o, {0, 0, 0}, 90, 120, "num_silver_0", Color::FromBytes(200, 200, 210), 5);
  n->i_objFocus = &layerui::MakeSprite("Focus", o, {0, 70, 0}, 40, 20, "ticket_focus", Color::FromBytes(250, 240, 140),
                                       6)
                       ->gameObject();
  n->i_objFail = &layerui::MakeSprite("Fail", o, {0, 0, 0}, 80, 80, "ticket_fail", Color::FromBytes(200, 60, 60), 6)
                      ->gameObject();
  // The cover has the highest depth of the digit's parts, so it hides the number and every mark
  // until it has shrunk away.
  n->i_objBlock = &layerui::MakeSprite("Block", o, {0, 0, 0}, 110, 140, "ticket_cover", Color::FromBytes(150, 150, 160),
                                       7)
                       ->gameObject();
  return n;
}

// Returns the digit to its covered state for a new ticket. The number's picture is chosen now,
// gold when it equals the event digit, and stays out of sight under the cover.
void TicketNumber::SetData(int digit, int eventNo) {
  StopRoutine("ShowAction");
  m_nNo = digit;
  m_nStatus = 0;
  i_spriteNo->SetSpriteName(Format(digit == eventNo ? "num_gold_{0}" : "num_silver_{0}", digit));
  i_objBlock->SetActive(true);
  // ShowAction leaves the cover squashed to nothing, so switching it on without restoring its
  // scale would hide nothing.
  i_objBlock->transform().SetLocalScale({1, 1, 1});
  i_objSuccess->SetActive(false);
  i_objFocus->SetActive(false);
  i_objFail->SetActive(false);
}

// Both tests are needed: the cover stays active for a moment after its height has reached zero,
// and the last shrinking step may take it slightly below.
bool TicketNumber::covered() const { return i_objBlock->activeSelf() && i_objBlock->transform().localScale().y > 0; }

void TicketNumber::SetStatus(int status) { StartRoutine(ShowAction(status)); }

// Status 0 only uncovers the digit, 1 also marks it as a match, and -1 takes back a match shown
// earlier.
engine::Routine TicketNumber::ShowAction(int status) {
  // Starting from the present height lets a second call on an uncovered digit skip the shrinking
  // and go straight to the new status.
  float scale = i_objBlock->transform().localScale().y;
  while (scale > 0) {
    scale -= kShrinkPerSecond * engine::Time::deltaTime();
    i_objBlock->transform().SetLocalScale({1, scale, 1});
    co_await NextFrame();
  }
  co_await NextFrame();
  i_objBlock->SetActive(false);
  if (status == 1) {
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
    m_nStatus = 1;
    i_objSuccess->SetActive(true);
    i_objFocus->SetActive(true);
  } else if (status == -1 && m_nStatus == 1) {
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK_BOMB);
    i_spriteNo->SetSpriteName(Format("num_silver_{0}", m_nNo));
    m_nStatus = 0;
    i_objSuccess->SetActive(false);
    i_objFocus->SetActive(false);
    i_objFail->SetActive(true);
  }
}

// --- One prize row ---

TicketReward* TicketReward::Make(GameObject& parent, float y, std::function<void()> onClaim) {
  GameObject* o = GameObject::Create("Reward", &parent);
  o->transform().SetLocalPosition({0, y, 0});
  auto* r = o->AddComponent<TicketReward>();
  layerui::MakeSprite("BG", o, {0, 0, 0}, 620, 74, "ticket_row_bg", Color::FromBytes(0x3a, 0x30, 0x4c), 3);
  r->i_labelReward = layerui::MakeLabel("Text", o, {-185, 0, 0}, 230, 30, 18, 5);
  r->i_labelReward->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The cells stand 80 apart, starting at x = -20, to the right of the row's text.
  for (int i = 0; i < kCells; ++i) {
    r->i_objReward[i] = GameObject::Create("Cell" + std::to_string(i), o);
    r->i_objReward[i]->transform().SetLocalPosition({-20.0f + 80.0f * i, 0, 0});
    r->m_icons[i] = layerui::MakeSprite("Icon", r->i_objReward[i], {0, 0, 0}, 56, 56, "coin",
                                        Color::FromBytes(220, 190, 90), 5);
    r->m_counts[i] = layerui::MakeLabel("Label", r->i_objReward[i], {0, -26, 0}, 76, 20, 14, 6);
  }
  r->i_buttonReward = layerui::MakeButton("ClaimButton", o, {240, 0, 0}, 120, 56,
                                          Localization::Get("TICKET_BUTTON_CLAIM"), std::move(onClaim), nullptr, 6);
  return r;
}

// The event digit picks only the text; the rewards come from the row number alone. For row 2,
// event 1 reads "TICKET_EVENT_REWARD_2" and any other event "TICKET_EVENT_REWARD_7_2". The claim
// button stays disabled until SetStatus.
void TicketReward::SetData(int n, int eventNo) {
  i_labelReward->SetText(
      Localization::Get(Format(eventNo == 1 ? "TICKET_EVENT_REWARD_{0}" : "TICKET_EVENT_REWARD_7_{0}", n)));
  i_buttonReward->SetEnabled(false);
  std::vector<std::string> codes;
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(Format("TICKET_REWARD_{0}", n));
  // A missing row, a null entry or an empty price leaves the list empty, which hides every cell
  // below.
  if (row && *row && !(**row).strPrice.empty()) codes = tavrik::CommonExtension::Split((**row).strPrice, '|');
  for (int i = 0; i < kCells; ++i) {
    // Cells without a code are hidden, and codes beyond the number of cells are not shown.
    const bool shown = i < static_cast<int>(codes.size());
    i_objReward[i]->SetActive(shown);
    if (shown) SetReward(codes[static_cast<std::size_t>(i)], i);
  }
}

void TicketReward::SetStatus() { i_buttonReward->SetEnabled(true); }

// The order of the prefix tests matters: "JGACHA" must come before "J" and "GACHA" before "G", or
// the short prefix would take the longer codes. A code that matches none leaves picture and text
// as they were.
void TicketReward::SetReward(const std::string& code, int cell) {
  engine::ui::Sprite* icon = m_icons[cell];
  engine::ui::Label* label = m_counts[cell];
  // Only the first letter is cut before splitting. "J5_10" gives "5" and "10", so hero 5 and
  // "x10"; "GACHA_5_2" gives "ACHA", "5" and "2", so the kind is field 1 and the count field 2.
  const std::vector<std::string> f = tavrik::CommonExtension::Split(code.size() > 1 ? code.substr(1) : std::string(),
                                                                    '_');
  auto field = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
  auto starts = [&code](const char* head) { return code.rfind(head, 0) == 0; };
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  if (starts("C")) {
    thumbs.SetEtcThumb(icon, "coin");
    label->SetText("x" + field(1));
  } else if (starts("JGACHA") || starts("RGACHA") || starts("EGACHA")) {
    thumbs.SetEtcThumb(icon, starts("JGACHA")   ? "item_piece"
                             : starts("RGACHA") ? "item_piece_rare"
                                                : "item_piece_event");
    // These codes show no count, and the text is cleared because the cell may still carry one from
    // an earlier ticket.
    label->SetText("");
  } else if (starts("GACHA")) {
    thumbs.SetEtcThumb(icon, field(1) == "5"   ? "item_thumbnail_96"
                             : field(1) == "4" ? "item_thumbnail_99"
                                               : "00_hero_icon");
    label->SetText("x" + field(2));
  } else if (starts("OP")) {
    const std::string k = field(1);
    thumbs.SetEtcThumb(icon, k == "1" || k == "102" ? "item_cardpack_p"
                             : k == "103"           ? "item_cardpack_p56"
                             : k == "2"             ? "item_cardpack46"
                             : k == "15"            ? "item_cardpack15"
                                                    : "item_cardpack");
    label->SetText("x" + field(2));
  } else if (starts("G")) {
    thumbs.SetEtcThumb(icon, "gem");
    label->SetText("x" + field(1));
  } else if (starts("F")) {
    thumbs.SetEtcThumb(icon, "heart");
    label->SetText("x" + field(1));
  } else if (starts("EXP")) {
    thumbs.SetEtcThumb(icon, "00_exp_icon");
    // The three letters are removed and the last part is taken, so "EXP500" and "EXP_500" both
    // show "+500".
    label->SetText("+" + tavrik::CommonExtension::Split(code.substr(3), '_').back());
  } else if (starts("J")) {
    thumbs.SetHeroThumb(icon, CUtils::GetHeroRealSpriteName(CUtils::ParseInt(field(0))), 1);
    label->SetText("x" + field(1));
  } else if (starts("P")) {
    thumbs.SetItemThumb(icon, CUtils::ParseInt(field(0)));
    // A single item shows its picture alone; "P12_3" shows "x3".
    label->SetText(field(1) == "1" ? std::string() : "x" + field(1));
  }
}

// --- The popup ---

void TicketPopupUI::Bind(engine::ClassBinder<TicketPopupUI>& b) {
  b.Method("OnClickReward", &TicketPopupUI::OnClickReward);
  b.Method("OnClickClose", &TicketPopupUI::OnClickClose);
  // The reveal is started and stopped by this name, so the text must match the one used in
  // GetTicketInfo and OnClickClose.
  b.Routine("ShowAction", &TicketPopupUI::ShowAction);
}

void TicketPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.7f);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Frame", zoom, {0, 0, 0}, 680, 1000, "popup_bg", Color::FromBytes(0x2a, 0x24, 0x3c), 2);
  i_textureTitle = layerui::MakeSprite("Title", zoom, {0, 420, 0}, 420, 90, "title_1st", Color::FromBytes(220, 180, 80),
                                       3);
  // The title picture carries no text of its own: the event's name is written over it.
  m_labelTitle = layerui::MakeLabel("TitleText", &i_textureTitle->gameObject(), {0, 0, 0}, 380, 60, 34, 4);
  m_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  GameObject* digits = GameObject::Create("Numbers", zoom);
  digits->transform().SetLocalPosition({0, 250, 0});
  // Position 0 holds the units, at the right.
  for (int i = 0; i < 4; ++i) i_ticketNumber[i] = TicketNumber::Make(*digits, 195.0f - 130.0f * i);
  layerui::MakeSprite("BonusIcon", zoom, {-40, 130, 0}, 40, 40, "00_gem_icon", Color::FromBytes(120, 200, 240), 4);
  i_labelBonusGem = layerui::MakeLabel("BonusGem", zoom, {30, 130, 0}, 120, 34, 24, 5);
  // All five rows share one handler that is not told the row. That is enough, because the reveal
  // enables the button of a single row.
  for (int i = 0; i < 5; ++i)
    i_ticketReward[i] = TicketReward::Make(*zoom, 50.0f - 84.0f * i, [this] { OnClickReward(); });
  layerui::MakeButton("CloseButton", zoom, {0, -420, 0}, 220, 64, Localization::Get("BUTTON_CLOSE"),
                      [this] { OnClickClose(); });
  SetFrameParts(i_tweenCamera, {});
}

void TicketPopupUI::GetTicketInfo(int number, int eventNo, GameObject* receiver, const std::string& okMethod,
                                  const std::string& closeMethod) {
  // If the frame does not open, nothing is stored or reset.
  if (!OpenFrame()) return;
  // A reveal still running from an earlier ticket has to end before the fields change, or it would
  // go on with the new number.
  StopRoutine("ShowAction");
  i_labelBonusGem->SetText("");
  i_textureTitle->SetSpriteName(eventNo == 1 ? "title_1st" : "title_7777");
  m_labelTitle->SetText(Localization::Get(eventNo == 1 ? "TICKET_TITLE_1" : "TICKET_TITLE_7"));
  m_nNo = number;
  m_nEventNo = eventNo;
  m_objReceiver = engine::Ref<GameObject>(receiver);
  m_strOkFunction = okMethod;
  m_strCloseFunction = closeMethod;
  for (int i = 0; i < 5; ++i) i_ticketReward[i]->SetData(i + 1, eventNo);
  int place = 1;
  // Dividing by 1, 10, 100 and 1000 picks the digits from the units up: 7075 puts 5, 7, 0 and 7
  // into positions 0 to 3.
  for (int i = 0; i < 4; ++i, place *= 10) i_ticketNumber[i]->SetData((number / place) % 10, eventNo);
  StartRoutine("ShowAction");
}

engine::Routine TicketPopupUI::ShowAction() {
  int run = 0, bonus = 0;
  co_await WaitSeconds(1.0f);
  // Here the digits are listed from the thousands down, the reverse of the cell array, hence the
  // index 3 - i below.
  const int digits[4] = {(m_nNo / 1000) % 10, (m_nNo / 100) % 10, (m_nNo / 10) % 10, m_nNo % 10};
  for (int i = 0; i < 4; ++i) {
    TicketNumber* cell = i_ticketNumber[3 - i];
    float pause = 0;
    if (digits[i] == m_nEventNo) {
      // Each event digit adds 5 and a later miss takes nothing away: 7717 with event digit 7 ends
      // at 15.
      bonus += 5;
      cell->SetStatus(1);
      co_await WaitSeconds(0.5f);
      run += 1;
      // The pause grows by half a second with each match in a row. A first match on the third
      // digit counts as two, so the wait before the last digit is at least one second.
      pause = (run == 1 && i == 2 ? 2 : run) * 0.5f;
    } else {
      cell->SetStatus(0);
      co_await WaitSeconds(0.5f);
      // A miss breaks every match before it, so at the end only the matches after the last miss
      // keep their success look.
      for (int k = 0; k < i; ++k) i_ticketNumber[3 - k]->SetStatus(-1);
      if (run != 0) co_await WaitSeconds(0.3f);
      // From here run serves the timing only: after a miss on the third digit it becomes 2, giving
      // a one-second wait before the last digit although no match stands.
      run = i == 2 ? 2 : 0;
      pause = static_cast<float>(run) * 0.5f;
    }
    if (pause > 0) co_await WaitSeconds(pause);
  }
  // PrizeRow counts from 1 and the array from 0, so its result has to lie between 1 and 5.
  i_ticketReward[mail::PrizeRow(m_nNo, m_nEventNo) - 1]->SetStatus();
  i_labelBonusGem->SetText(Format("x{0}", bonus));
  engine::log::Trace(kTicketPopupUIArea, Format("ticket {0} revealed", m_nNo));
}

void TicketPopupUI::OnClickReward() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const engine::Ref<GameObject> receiver = m_objReceiver;
  // Cleared before the claim is sent, so a close that happens while the receiver handles it sends
  // no close message as well.
  m_strCloseFunction.clear();
  if (GameObject* r = receiver.Get()) r->SendMessage(m_strOkFunction);
  // Zero means this ticket has no notice to send. Any other value is the message type sent with
  // the player's name, even when the receiver is gone.
  if (const int type = mail::NoticeType(m_nNo, m_nEventNo))
    CMessageManager::SendMessageToServer(CUserData::Instance().userInfoData.strName,
                                         static_cast<ALARM_MESSAGE_TYPE>(type));
  Hide();
}

void TicketPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // Closing early stops the reveal, so no claim button is enabled on the hidden popup.
  StopRoutine("ShowAction");
  const std::string closing = m_strCloseFunction;
  m_strCloseFunction.clear();
  // The popup is hidden before the receiver is told. A receiver that opens it again from its close
  // method is then not undone by a late hide.
  Hide();
  if (GameObject* r = m_objReceiver.Get(); r && !closing.empty()) r->SendMessage(closing);
}

void TicketPopupUI::Hide() { HideFrame(); }

}  // namespace social
