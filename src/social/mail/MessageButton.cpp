/*
 * Builds one mail cell that holds every layout at once and shows the one that fits its mail.
 * SetMessageInfo copies the mail out of the panel and picks the layout, and the click handlers act
 * on that copy. They end in the panel's SetMessageStatus, with 3 to take or accept and 4 to
 * refuse. Tickets, confirmations and video ads first hand over to another object, which answers by
 * method name on this cell.
 */
#include "social/mail/MessageButton.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "net/services/CVideoAdsManager.h"
#include "social/mail/MailRules.h"
#include "social/mail/MessageListPanel.h"
#include "social/mail/TicketPopupUI.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace social {
namespace {
constexpr int kCellWidth = 660, kCellHeight = 130;

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  // A character other than a space was found above, so the backward search succeeds as well.
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
}  // namespace

std::string RemainText(int seconds) {
  // Trimmed so that spaces around the time do not end up inside the localised sentence.
  return Format(Localization::Get("MESSAGE_REMAIN_TIME"), Trim(CTimerManager::GetVeryShortTimeString(seconds)));
}

// Several of these names are also passed as text further down, to the popups, the ad manager and
// the grid broadcast. A rename has to change both places.
void MessageButton::Bind(engine::ClassBinder<MessageButton>& b) {
  b.Method("SetMessageInfo", &MessageButton::SetMessageInfo);
  b.Method("OnClickOK", &MessageButton::OnClickOK);
  b.Method("OnClickCancel", &MessageButton::OnClickCancel);
  b.Method("ProcessCancel", &MessageButton::ProcessCancel);
  b.Method("OnClickShowAd", &MessageButton::OnClickShowAd);
  b.Method("OnClickAdDeny", &MessageButton::OnClickAdDeny);
  b.Method("AdDenyProcess", &MessageButton::AdDenyProcess);
  b.Method("GetRewardData", &MessageButton::GetRewardData);
  b.Method("TicketClosed", &MessageButton::TicketClosed);
  b.Method("SetButtonStatus", &MessageButton::SetButtonStatus);
}

GameObject* MessageButton::Make(GameObject& parent, MessageListPanel* panel) {
  GameObject* o = GameObject::Create("MessageButton", &parent);
  auto* c = o->AddComponent<MessageButton>();
  // The panel is borrowed. Without it the cell ignores new mails, and clicks change no mail's
  // status.
  c->m_messageListPanel = panel;
  c->i_spriteBG = layerui::MakeSprite("BG", o, {0, 0, 0}, kCellWidth, kCellHeight, "00_list_bg",
                                      Color::FromBytes(0x34, 0x3e, 0x56), 30);
  // The cell takes the touches on it, so a drag over its text scrolls the list.
  c->i_spriteBG->SetTouchable(true);
  c->i_labelTitle = layerui::MakeLabel("Title", o, {-20, 36, 0}, 500, 30, 22, 33);
  c->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelRemind = layerui::MakeLabel("Remind", o, {-60, -44, 0}, 300, 24, 16, 33, Color::FromBytes(190, 190, 200));
  c->i_spriteNew = &layerui::MakeSprite("New", o, {-310, 50, 0}, 28, 28, "00_new_icon", Color::FromBytes(230, 60, 60),
                                        35)
                        ->gameObject();
  // Reward mails: the icon, its amount and the claim.
  c->i_objNormal = GameObject::Create("Normal", o);
  c->i_spriteNormalIcon = layerui::MakeSprite("Icon", c->i_objNormal, {-260, -4, 0}, 90, 90, "00_message_icon",
                                              Color::FromBytes(200, 170, 90), 32);
  // An option card: its cover and icon, the level inside the cover, the stars below.
  c->i_spriteOptionBG = layerui::MakeSprite("OptionCover", c->i_objNormal, {-260, 2, 0}, 76, 90, "option_cover",
                                            Color::FromBytes(120, 110, 160), 32);
  // The icon, level and stars hang under the cover, so switching the cover shows or hides the
  // whole card.
  c->i_spriteOptionIcon = layerui::MakeSprite("OptionIcon", &c->i_spriteOptionBG->gameObject(), {0, 4, 0}, 60, 70,
                                              "option_icon", Color::FromBytes(150, 140, 200), 33);
  c->i_labelOptionLv = layerui::MakeLabel("OptionLv", &c->i_spriteOptionBG->gameObject(), {0, -32, 0}, 70, 20, 16, 34);
  GameObject* stars = GameObject::Create("OptionStars", &c->i_spriteOptionBG->gameObject());
  stars->transform().SetLocalPosition({-32, -54, 0});
  c->i_gridOptionRarity = stars->AddComponent<engine::ui::Grid>();
  c->i_gridOptionRarity->cellWidth = 13;
  c->i_gridOptionRarity->cellHeight = 12;
  for (auto& star : c->i_spriteOptionRarity)
    star = layerui::MakeSprite("Star", stars, {0, 0, 0}, 12, 12, "team_thumb_star_gold", Color::FromBytes(250, 210, 60),
                               34);
  // A hero piece: the piece background behind the hero's icon.
  c->i_spritePieceBG = layerui::MakeSprite("PieceBG", c->i_objNormal, {-260, -4, 0}, 90, 90, "item_piece_bg",
                                           Color::FromBytes(170, 120, 200), 32);
  c->i_spritePieceIcon = layerui::MakeSprite("PieceIcon", &c->i_spritePieceBG->gameObject(), {0, 0, 0}, 74, 74,
                                             "00_hero_icon", Color::White(), 33);
  c->i_labelNormalData = layerui::MakeLabel("Amount", c->i_objNormal, {-60, -4, 0}, 260, 30, 22, 33);
  // This button is kept in a field because SetButtonStatus disables it while a ticket is open; the
  // other buttons are not kept.
  c->i_buttonNormal = layerui::MakeButton(
      "ClaimButton", c->i_objNormal, {240, -4, 0}, 150, 64, Localization::Get("MESSAGE_BUTTON_RECEIVE"),
      [c] { c->OnClickOK(); }, nullptr, 34);
  // Requests: the sender's hero, accept and refuse (a pair of buttons ends inside the row's right edge).
  c->i_objFriendRequest = GameObject::Create("Request", o);
  layerui::MakeButton(
      "AcceptButton", c->i_objFriendRequest, {150, -4, 0}, 120, 60, Localization::Get("MESSAGE_BUTTON_ACCEPT"),
      [c] { c->OnClickOK(); }, nullptr, 34);
  layerui::MakeButton(
      "RefuseButton", c->i_objFriendRequest, {270, -4, 0}, 100, 60, Localization::Get("MESSAGE_BUTTON_REFUSE"),
      [c] { c->OnClickCancel(); }, nullptr, 34);
  c->i_objGuild = GameObject::Create("Guild", o);
  c->i_spriteGuildRibbon = layerui::MakeSprite("Ribbon", c->i_objGuild, {-260, -4, 0}, 70, 90, "guild_ribbon_1",
                                               Color::White(), 32);
  layerui::MakeButton(
      "GuildButton", c->i_objGuild, {240, -4, 0}, 150, 64, Localization::Get("MESSAGE_BUTTON_RECEIVE"),
      [c] { c->OnClickOK(); }, nullptr, 34);
  c->i_objFixedHero = GameObject::Create("FixedHero", o);
  layerui::MakeButton(
      "HeroButton", c->i_objFixedHero, {240, -4, 0}, 150, 64, Localization::Get("MESSAGE_BUTTON_RECEIVE"),
      [c] { c->OnClickOK(); }, nullptr, 34);
  // The hero hangs directly under the cell, not under a layout, because both the request and the
  // fixed hero layouts use it. It must therefore be hidden separately.
  c->m_hero = MailHeroPart::Make(*o, -260);
  // Ad mails: watch the video, or refuse ad mails for good.
  c->i_objAd = GameObject::Create("Ad", o);
  c->i_spriteAdIcon = layerui::MakeSprite("AdIcon", c->i_objAd, {-260, -4, 0}, 90, 90, "00_message_icon",
                                          Color::FromBytes(120, 200, 120), 32);
  layerui::MakeButton(
      "ShowAdButton", c->i_objAd, {150, -4, 0}, 120, 60, Localization::Get("MESSAGE_BUTTON_AD"),
      [c] { c->OnClickShowAd(); }, nullptr, 34);
  layerui::MakeButton(
      "AdDenyButton", c->i_objAd, {270, -4, 0}, 100, 60, Localization::Get("MESSAGE_BUTTON_REFUSE"),
      [c] { c->OnClickAdDeny(); }, nullptr, 34);
  return o;
}

void MessageButton::SetMessageInfo(const engine::Value& place) {
  const MessageInfo* m = m_messageListPanel
                             ? m_messageListPanel->MailAt(MessageMode::Normal, static_cast<int>(place.AsInt(-1)))
                             : nullptr;
  // With no mail at that place the cell keeps what it showed before.
  if (!m) return;
  // A full copy, so an answer that arrives later still names this mail even if the panel's list
  // has changed.
  m_messageInfo = *m;
  // Named by its mail, so a play or a test finds the cell of a mail.
  gameObject().SetName("Mail" + std::to_string(m->nMessageId));
  const std::string& kind = m->strMessageMode;
  // Width and background are set back here because the ad branch below changes them, and a cell
  // can be filled again with another mail.
  i_labelTitle->SetWidth(500);
  i_spriteBG->SetSpriteName("00_list_bg");
  i_labelTitle->SetText(mail::MailTitle(*m));
  i_labelRemind->SetText(RemainText(m->nRemindTime));
  i_spriteNew->SetActive(m->nMessageStatus == 0);
  for (GameObject* part : {i_objNormal, i_objFriendRequest, i_objGuild, i_objFixedHero, i_objAd, m_hero.root})
    part->SetActive(false);
  // Tested before the kinds, because an ad is marked by its hero text and may carry an ordinary
  // reward kind. An ad mail of kind "GEM" gets the video buttons, not the claim button.
  if (mail::IsAdMail(*m)) {
    i_spriteBG->SetSpriteName("letter_ad_bg");
    i_objAd->SetActive(true);
    i_labelTitle->SetWidth(440);
    const mail::MailIcon icon = mail::IconOf(kind, m->strValues);
    // Exact rows give only item or misc pictures, so two branches are enough. A kind matched by
    // prefix leaves the ad icon untouched.
    if (icon.exactRow && kind != "BBOOSTER") {
      if (icon.kind == mail::MailIcon::Kind::Item) CThumbnailManager::Instance().SetItemThumb(i_spriteAdIcon, icon.id);
      else CThumbnailManager::Instance().SetEtcThumb(i_spriteAdIcon, icon.sprite);
    }
    return;
  }
  if (kind == "FRIEND" || kind == "INVITE" || kind == "REGIST") {
    i_objFriendRequest->SetActive(true);
    m_hero.Draw(m->strFromUserHero);
    return;
  }
  if (kind == "GUILD") {
    i_objGuild->SetActive(true);
    i_spriteGuildRibbon->SetSpriteName(Format("guild_ribbon_{0}", m->strValues));
    return;
  }
  if (kind == "HERO") {
    i_objFixedHero->SetActive(true);
    m_hero.Draw(m->strFromUserHero);
    return;
  }
  i_objNormal->SetActive(true);
  // A ticket opened from another cell may have disabled the button, so a newly filled cell enables
  // it again.
  i_buttonNormal->SetEnabled(true);
  // The three icon kinds are hidden; the icon table shows one.
  i_spriteNormalIcon->gameObject().SetActive(false);
  i_spriteOptionBG->gameObject().SetActive(false);
  i_spritePieceBG->gameObject().SetActive(false);
  mail::MailIcon icon = mail::IconOf(kind, m->strValues);
  // The call on the right draws the card as well as testing for it, and it runs just for option
  // cards. On success the switch below has nothing left to do for this kind.
  if (icon.kind == mail::MailIcon::Kind::OptionCard && !DrawOptionCard(icon.id)) {
    // A card the table lacks shows the plain mail icon rather than an empty cell.
    icon.kind = mail::MailIcon::Kind::Etc;
    icon.sprite = "00_message_icon";
  }
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  switch (icon.kind) {
    case mail::MailIcon::Kind::Item:
      i_spriteNormalIcon->gameObject().SetActive(true);
      thumbs.SetItemThumb(i_spriteNormalIcon, icon.id);
      break;
    case mail::MailIcon::Kind::HeroPiece:
      i_spritePieceBG->gameObject().SetActive(true);
      // Pieces carry no skin, so the icon is drawn with skin 1, the same default a short hero text
      // gets.
      thumbs.SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(icon.id), 1);
      break;
    case mail::MailIcon::Kind::OptionCard: break;
    case mail::MailIcon::Kind::Etc:
      i_spriteNormalIcon->gameObject().SetActive(true);
      thumbs.SetEtcThumb(i_spriteNormalIcon, icon.sprite);
      break;
  }
  i_labelNormalData->SetText(icon.amount);
}

bool MessageButton::DrawOptionCard(int cardId) {
  const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(cardId);
  // Returns before any widget is touched, so the cover stays hidden as the caller left it.
  if (!row || !*row) {
    engine::log::Info("mail", "an option card mail names no known card " + std::to_string(cardId));
    return false;
  }
  const OptionInfo& card = **row;
  i_spriteOptionBG->gameObject().SetActive(true);
  CThumbnailManager::Instance().SetEtcThumb(i_spriteOptionBG, CUtils::GetOptionIconCoverBg(card.nId));
  CThumbnailManager::Instance().SetOptionThumb(i_spriteOptionIcon, card.nId);
  const auto stars = mail::OptionStars(card.nRarity, card.nLevel, kOptionStars);
  for (int i = 0; i < kOptionStars; ++i) {
    engine::ui::Sprite* star = i_spriteOptionRarity[static_cast<std::size_t>(i)];
    star->gameObject().SetActive(!stars[static_cast<std::size_t>(i)].empty());
    if (!stars[static_cast<std::size_t>(i)].empty()) star->SetSpriteName(stars[static_cast<std::size_t>(i)]);
  }
  // Laid out after the stars are switched, so the grid works from this card's stars.
  i_gridOptionRarity->Reposition();
  i_labelOptionLv->SetText(CUtils::GetOptionLevel(card));
  return true;
}

void MessageButton::OnClickOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_messageListPanel) return;
  const std::string& kind = m_messageInfo.strMessageMode;
  // At a failed friend count check the request stays in the mailbox, because no status is sent.
  if (kind == "FRIEND" && !CUtils::CheckFriendCount()) return;
  // The limit includes 2000 itself: 1999 points still go on to the claim, while 2000 shows the
  // toast and leaves the mail unclaimed.
  if (kind == "POINT" && CUserData::Instance().userInfoData.nFriendshipPoint >= 2000) {
    ToastUI::Instance().Show(Localization::Get("ERROR_FPOINT_LIMIT"));
    return;
  }
  if (kind == "LOTTO" || kind == "LOTTO_7777") {
    // Checked before the broadcast; otherwise the buttons would be disabled with no ticket opened
    // to enable them again.
    if (m_messageListPanel->busy()) {
      engine::log::Info("mail", "an action is under way; the ticket stays closed");
      return;
    }
    // Disables the claim buttons of the sibling cells too, so no other reward is claimed from them
    // while the ticket is open. TicketClosed turns them back on.
    Broadcast(false);
    // For these kinds the hero text field holds the ticket's number. "LOTTO" is checked as event 1
    // and "LOTTO_7777" as event 7, the two events PrizeRow and NoticeType tell apart.
    TicketPopupUI::Instance().GetTicketInfo(CUtils::ParseInt(m_messageInfo.strFromUserHero), kind == "LOTTO" ? 1 : 7,
                                            &gameObject(), "GetRewardData", "TicketClosed");
    return;
  }
  m_messageListPanel->SetMessageStatus(m_messageInfo, 3);
}

void MessageButton::GetRewardData() {
  // Shared answer of the ticket and the video ad. It claims the stored mail directly and skips the
  // checks of OnClickOK.
  if (m_messageListPanel) m_messageListPanel->SetMessageStatus(m_messageInfo, 3);
}

void MessageButton::TicketClosed() { Broadcast(true); }

void MessageButton::Broadcast(bool enabled) {
  // Sent from the parent so that it reaches the neighbouring cells as well as this one. A cell
  // without a parent sends nothing.
  if (engine::Transform* grid = gameObject().transform().parent())
    grid->gameObject().BroadcastMessage("SetButtonStatus", engine::Value(enabled));
}

void MessageButton::SetButtonStatus(const engine::Value& flag) {
  // Cells showing another layout ignore the message, and SetMessageInfo enables the button when
  // they change to this one.
  if (i_objNormal->activeSelf()) i_buttonNormal->SetEnabled(flag.AsBool());
}

void MessageButton::OnClickCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Only a friend request asks before it is refused; the other kinds are refused at once.
  if (m_messageInfo.strMessageMode != "FRIEND") {
    ProcessCancel();
    return;
  }
  PopupUI::Instance().Show("", Localization::Get("MESSAGE_DELETE_CONFIRM"), 2, &gameObject(), "ProcessCancel");
}

void MessageButton::ProcessCancel() {
  // Status 4 refuses the mail, where accepting sends 3 through the same panel call.
  if (m_messageListPanel) m_messageListPanel->SetMessageStatus(m_messageInfo, 4);
}

void MessageButton::OnClickShowAd() { CVideoAdsManager::Instance().ShowAd(&gameObject(), "GetRewardData"); }

void MessageButton::OnClickAdDeny() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show(Localization::Get("AD_DENY_TITLE"), Localization::Get("AD_DENY_DESC"), 2, &gameObject(),
                           "AdDenyProcess");
}

void MessageButton::AdDenyProcess() {
  // No mail is passed: the refusal is handed to the panel as a whole, not tied to this cell's
  // mail.
  if (m_messageListPanel) m_messageListPanel->SetAdMessageDeny();
}

}  // namespace social
