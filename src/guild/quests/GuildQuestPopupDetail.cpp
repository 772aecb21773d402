/*
 * Lets a player start a quest and reports the outcome. ShowGuildQuestInfo requests the page and
 * fills it through SetInfo, which stores the kind, the receiver and the method name for later.
 * SelectQuest sends the kind, and the connection comes back by name to CompleteSelectQuest or
 * FailSelectQuest. Success hands the unparsed answer to the receiver, posts the guild notice and
 * hides the popup, in that order. Every way of leaving without starting goes through the shared
 * PopupUI.
 */
#include "guild/quests/GuildQuestPopupDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/GuildRecords.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "net/commands/GuildQuestCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
// The base of the page's drawing order: the frame lies at 10, icons at 11, labels at 12 and
// buttons at 13.
constexpr int kGuildQuestPopupDetailDepth = 10;
}  // namespace

void GuildQuestPopupDetail::Bind(engine::ClassBinder<GuildQuestPopupDetail>& b) {
  // SelectQuest names the complete and fail methods as strings, so a rename has to be made both
  // here and there.
  b.Method("SelectQuest", &GuildQuestPopupDetail::SelectQuest);
  b.Method("CompleteSelectQuest", &GuildQuestPopupDetail::CompleteSelectQuest);
  b.Method("FailSelectQuest", &GuildQuestPopupDetail::FailSelectQuest);
  b.Method("OnPressOk", &GuildQuestPopupDetail::OnPressOk);
  b.Method("OnPressCancel", &GuildQuestPopupDetail::OnPressCancel);
  b.Method("OnClickClose", &GuildQuestPopupDetail::OnClickClose);
}

// Creates every widget that SetInfo writes to without a null check, so it must have run before the
// page is filled. Texts that depend on the quest stay empty until then.
void GuildQuestPopupDetail::Awake() {
  GameObject* o = &gameObject();
  auto text = [](const char* name, GameObject* in, engine::Vec3 pos, int w, int h, int size) {
    engine::ui::Label* l = layerui::MakeLabel(name, in, pos, w, h, size, kGuildQuestPopupDetailDepth + 2);
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
    return l;
  };
  layerui::MakeSprite("Frame", o, {0, 0, 0}, 600, 520, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30),
                      kGuildQuestPopupDetailDepth);
  i_labelTitle = text("Title", o, {0, 210, 0}, 500, 44, 26);
  layerui::MakeButton(
      "CloseButton", o, {265, 225, 0}, 56, 56, "X", [this] { OnClickClose(); }, nullptr,
      kGuildQuestPopupDetailDepth + 3);

  text("NormalTitle", o, {-140, 140, 0}, 250, 30, 20)->SetText(Localization::Get("GUILD_QUEST_REWARD_NORMAL"));
  i_spriteNormal = layerui::MakeSprite("NormalIcon", o, {-170, 80, 0}, 56, 56, "00_coin_icon", Color::White(),
                                       kGuildQuestPopupDetailDepth + 1);
  i_labelNormal = text("NormalValue", o, {-80, 80, 0}, 140, 32, 22);
  i_labelTopTitle = text("TopTitle", o, {140, 140, 0}, 260, 30, 20);
  i_spriteTop = layerui::MakeSprite("TopIcon", o, {110, 80, 0}, 56, 56, "00_gem_icon", Color::White(),
                                    kGuildQuestPopupDetailDepth + 1);
  i_labelTop = text("TopValue", o, {200, 80, 0}, 140, 32, 22);
  i_labelDesc = text("Desc", o, {0, -10, 0}, 520, 70, 20);

  i_objStart = GameObject::Create("Start", o);
  layerui::MakeButton(
      "StartButton", i_objStart, {-110, -170, 0}, 190, 60, Localization::Get("GUILD_QUEST_BUTTON_START"),
      [this] { SelectQuest(); }, nullptr, kGuildQuestPopupDetailDepth + 3);
  layerui::MakeButton(
      "CancelButton", i_objStart, {110, -170, 0}, 190, 60, Localization::Get("BASIC_CANCEL"),
      [this] { OnPressCancel(); }, nullptr, kGuildQuestPopupDetailDepth + 3);
  i_objComplete = GameObject::Create("Complete", o);
  layerui::MakeSprite("CompleteIcon", i_objComplete, {-150, -90, 0}, 60, 60, "guild_quest_complete",
                      Color::FromBytes(0xe6, 0xb4, 0x32), kGuildQuestPopupDetailDepth + 1);
  layerui::MakeButton(
      "OkButton", i_objComplete, {0, -170, 0}, 190, 60, Localization::Get("BASIC_OK"), [this] { OnPressOk(); }, nullptr,
      kGuildQuestPopupDetailDepth + 3);
  // The start and complete parts share the same strip of the page, so only one may show. The OK
  // button spans x -95 to 95 and would cover parts of Start (-205 to -15) and Cancel (15 to 205).
  i_objComplete->SetActive(false);
}

void GuildQuestPopupDetail::Update() {
  // The back key is polled on each update and takes the same path as the Cancel button.
  if (PopupUI::PageBackKeyPressed()) OnPressCancel();
}

void GuildQuestPopupDetail::SetInfo(const GuildQuest& quest, GameObject* receiver, const std::string& method,
                                    bool complete) {
  // Kept because the start button is pressed later, when the quest object passed in here may no
  // longer exist. Only the kind is needed for the request, so the goal and rewards are not stored.
  m_nType = quest.nType;
  m_objReceiver = receiver;
  m_strCallbackFunc = method;
  i_labelTitle->SetText(Format(Localization::Get(Format("GUILD_QUEST_TITLE_{0}", quest.nType)), quest.nGoal));
  i_labelTopTitle->SetText(Format(Localization::Get("GUILD_QUEST_CONTRIBUTE_REWARD_DESC"),
                                  CUtils::GetGuildQuestRewardLimit(quest.nType)));
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  i_labelNormal->SetText(Format("x {0}", CUtils::GetPrice(quest.strRewardNormal)));
  thumbs.SetEtcThumb(i_spriteNormal, CUtils::GetPriceIconName(quest.strRewardNormal));
  // The amount is written whatever its value, so a price of 0 reads "x 0"; the list row hides its
  // top part in that case.
  i_labelTop->SetText(Format("x {0}", CUtils::GetPrice(quest.strRewardTop)));
  thumbs.SetEtcThumb(i_spriteTop, CUtils::GetPriceIconName(quest.strRewardTop));
  // Both parts are set from the one flag, so exactly one of them is active after each fill, also
  // when the page is filled again.
  i_objStart->SetActive(!complete);
  i_objComplete->SetActive(complete);
  i_labelDesc->SetText(Localization::Get(complete ? "GUILD_QUEST_COMPLETE_DESC" : "GUILD_QUEST_START_DESC"));
}

void GuildQuestPopupDetail::SelectQuest() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The page stays open while the request runs; it is closed only from CompleteSelectQuest or by
  // the player.
  CWWWConnect::Instance().Connect(net::guild::QuestUnlockText(m_nType), &gameObject(), "CompleteSelectQuest",
                                  "FailSelectQuest");
}

void GuildQuestPopupDetail::CompleteSelectQuest(const std::string& answer) {
  // The receiver may be gone by the time the answer arrives. Then, or with an empty method name,
  // only the message is skipped; the notice and the closing still follow.
  if (GameObject* receiver = m_objReceiver.Get(); receiver && !m_strCallbackFunc.empty())
    receiver->SendMessage(m_strCallbackFunc, engine::Value(answer));
  const std::string notice = GuildNoticeText("GUILD_CHAT_9", CUserData::Instance().userInfoData.strName);
  // The chat hook is optional: when none is set, the quest still counts as started and the notice
  // is only traced to the log.
  if (const auto& post = NetHooks::Current().guildMessageDirect) post(notice);
  else engine::log::Trace("guild", "no chat to post the guild notice GUILD_CHAT_9 into");
  PopupUI::Instance().Hide();
}

// The stored kind, receiver and method name are left as they are, so pressing start again repeats
// the request for the same quest.
void GuildQuestPopupDetail::FailSelectQuest(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void GuildQuestPopupDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void GuildQuestPopupDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
void GuildQuestPopupDetail::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

bool ShowGuildQuestInfo(const GuildQuest& quest, GameObject* receiver, const std::string& method, bool complete) {
  (void)complete;  // the list always opens the start view
  auto* page = PopupUI::Instance().RequestPanel<GuildQuestPopupDetail>(PopupUI::PopupMenu::GUILD_QUEST_INFO, {});
  // Without a page nothing is stored or filled. The list row ignores this result, so its tap then
  // does no more than play the click sound.
  if (!page) return false;
  page->SetInfo(quest, receiver, method, false);
  return true;
}

}  // namespace guild
