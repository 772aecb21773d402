/*
 * Offers the guild actions the player may take on one member, and sends the chosen one to the
 * server. ShowSubPopup stores the member and places the body, then ShowButtons picks the actions
 * by rank. Handing over the guild and removing a member go through a confirmation first, while
 * senior changes are sent directly. Each answer comes back by method name; if it can be read, a
 * chat notice is posted, the popup closes and the panel is told to refresh. The stored member is
 * the shared state of this whole path.
 */
#include "guild/members/GuildSubPopup.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "guild/GuildRecords.h"
#include "guild/GuildSubDetailPanel.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "net/commands/GuildMemberCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;
using net::guild::RankChange;

namespace guild {
namespace {
constexpr const char* kArea = "guild";
constexpr float kButtonStep = 62.0f;
const UserInfo& User() { return CUserData::Instance().userInfoData; }
}  // namespace

void GuildSubPopup::Bind(engine::ClassBinder<GuildSubPopup>& b) {
  // The confirmation popup and the network calls reach these methods by their text names, so a
  // rename has to be made here and at the call that passes the name.
  b.Method("ProcessSetGuildMaster", &GuildSubPopup::ProcessSetGuildMaster);
  b.Method("ProcessGuildOut", &GuildSubPopup::ProcessGuildOut);
  b.Method("CompleteSetGuildMaster", &GuildSubPopup::CompleteSetGuildMaster);
  b.Method("OnCompleteSenior", &GuildSubPopup::OnCompleteSenior);
  b.Method("OnCompleteOutSenior", &GuildSubPopup::OnCompleteOutSenior);
  b.Method("OnProcessGuildOut", &GuildSubPopup::OnProcessGuildOut);
  b.Method("ReturnError", &GuildSubPopup::ReturnError);
}

GuildSubPopup* GuildSubPopup::Make(GameObject& object, GuildSubDetailPanel* panel) {
  auto* p = object.AddComponent<GuildSubPopup>();
  p->m_guildDetailPanel = panel;
  p->i_objBody = GameObject::Create("Body", &object);
  // The frame takes the taps between the buttons so that no row below opens.
  layerui::MakeButton(
      "Frame", p->i_objBody, {0, -110, 0}, 250, 340, "", [] {}, nullptr, 60)
      ->SetDefaultColor(Color::FromBytes(0x22, 0x28, 0x3a));
  p->i_labelName = layerui::MakeLabel("Name", p->i_objBody, {-18, 30, 0}, 190, 36, 22, 63);
  p->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton(
      "CloseButton", p->i_objBody, {100, 30, 0}, 40, 40, "X", [p] { p->OnClickClose(); }, nullptr, 62);
  p->i_tableButtons = GameObject::Create("Buttons", p->i_objBody);
  p->i_tableButtons->transform().SetLocalPosition({0, -30, 0});
  // The tap callback captures the popup and the method pointer by value, because it outlives this
  // local helper. All buttons start at the same spot; ShowButtons spreads them out.
  auto action = [&](const char* name, const char* key, void (GuildSubPopup::*fn)()) {
    return &layerui::MakeButton(
                name, p->i_tableButtons, {0, 0, 0}, 220, 54, Localization::Get(key), [p, fn] { (p->*fn)(); }, nullptr,
                62)
                ->gameObject();
  };
  p->i_objSetGuildMaster = action("SetGuildMaster", "GUILD_SUB_SET_MASTER", &GuildSubPopup::OnClickSetGuildMaster);
  p->i_objSetGuildSenior = action("SetGuildSenior", "GUILD_SUB_SET_SENIOR", &GuildSubPopup::OnClickSetGuildSenior);
  p->i_objOutGuildSenior = action("OutGuildSenior", "GUILD_SUB_OUT_SENIOR", &GuildSubPopup::OnClickOutGuildSenior);
  p->i_objGuildOut = action("GuildOut", "GUILD_SUB_FORCE_OUT", &GuildSubPopup::OnClickGuildOut);
  // The popup starts hidden. ShowSubPopup does not activate the object, so that is left to its
  // caller.
  object.SetActive(false);
  return p;
}

void GuildSubPopup::ShowSubPopup(const GuildMemberInfo& member, engine::Vec3 worldPos) {
  // A copy is kept because the request and its answer use the member long after this call has
  // returned.
  m_guildMemberInfo = member;
  engine::Transform& body = i_objBody->transform();
  // The world position is set first and read back as a local one, because the sideways limit and
  // the raise apply in the parent's space. Clamping x keeps the body within kClampX of the
  // parent's centre.
  body.SetPosition(worldPos);
  engine::Vec3 local = body.localPosition();
  local.x = std::clamp(local.x, -kClampX, kClampX);
  local.y += kRaiseY;
  local.z = 0;
  body.SetLocalPosition(local);
  i_labelName->SetText(member.strName);
  ShowButtons();
}

void GuildSubPopup::ShowButtons() {
  const UserInfo& u = User();
  const GuildMemberInfo& m = m_guildMemberInfo;
  if (m.nGuildId != u.nGuildId) return;
  bool master = false, senior = false, outSenior = false, out = false;
  // No action applies to the player's own entry, so all four flags stay false. Rank 1 facing a
  // rank 2 member gets hand over, dismiss senior and remove; facing rank 3 it gets hand over,
  // appoint senior and remove. Rank 2 can only remove members whose rank number is above 2.
  if (m.nUserId != u.nUserId) {
    if (u.nGuildRank == 1) {
      master = true;
      outSenior = m.nRank == 2;
      senior = !outSenior;
      out = true;
    } else if (u.nGuildRank == 2) {
      out = m.nRank > 2;
    }
  }
  i_objSetGuildMaster->SetActive(master);
  i_objSetGuildSenior->SetActive(senior);
  i_objOutGuildSenior->SetActive(outSenior);
  i_objGuildOut->SetActive(out);
  // Re-stack the visible buttons from the top.
  float y = 0;
  // Hidden buttons take no slot. For rank 1 facing a rank 3 member, hand over sits at 0, appoint
  // senior at -62 and remove at -124.
  for (GameObject* b : {i_objSetGuildMaster, i_objSetGuildSenior, i_objOutGuildSenior, i_objGuildOut}) {
    if (!b->activeSelf()) continue;
    b->transform().SetLocalPosition({0, y, 0});
    y -= kButtonStep;
  }
}

// --- Buttons ---

void GuildSubPopup::OnClickSetGuildMaster() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Nothing is sent yet: the request leaves from ProcessSetGuildMaster, which the confirmation
  // calls by name on this object.
  PopupUI::Instance().Show("", Localization::Get("ALERT_GUILD_MASTER_TRANSFER"), 2, &gameObject(),
                           "ProcessSetGuildMaster", "");
}

void GuildSubPopup::OnClickSetGuildSenior() {
  // This action has no confirmation step, so the tap sends the request at once.
  CWWWConnect::Instance().Connect(net::guild::SetRankText(RankChange::AppointSenior, m_guildMemberInfo.nUserId),
                                  &gameObject(), "OnCompleteSenior", "ReturnError");
}

void GuildSubPopup::OnClickOutGuildSenior() {
  CWWWConnect::Instance().Connect(net::guild::SetRankText(RankChange::DismissSenior, m_guildMemberInfo.nUserId),
                                  &gameObject(), "OnCompleteOutSenior", "ReturnError");
}

void GuildSubPopup::OnClickGuildOut() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show("", Localization::Get("ALERT_GUILD_FORCE_OUT"), 2, &gameObject(), "ProcessGuildOut", "");
}

void GuildSubPopup::OnClickClose() { gameObject().SetActive(false); }

void GuildSubPopup::ProcessSetGuildMaster() {
  // The target is read from the stored member at the moment of confirming, not at the first tap.
  CWWWConnect::Instance().Connect(net::guild::SetRankText(RankChange::HandOver, m_guildMemberInfo.nUserId),
                                  &gameObject(), "CompleteSetGuildMaster", "ReturnError");
}

void GuildSubPopup::ProcessGuildOut() {
  CWWWConnect::Instance().Connect(net::guild::BlockText(m_guildMemberInfo.nUserId), &gameObject(), "OnProcessGuildOut",
                                  "ReturnError");
}

// --- Answers ---

bool GuildSubPopup::AnswerRead(const std::string& answer) const {
  // An answer that cannot be read is logged and returns false. The handlers then stop before the
  // notice and before Complete, so the popup stays open and the panel is not refreshed.
  const auto read = net::guild::ReadMemberAction(answer);
  if (read) return true;
  engine::log::Warning(kArea, "the member action's answer: " + read.error() + "; the guild stays as it was");
  return false;
}

void GuildSubPopup::CompleteSetGuildMaster(const std::string& answer) {
  if (!AnswerRead(answer)) return;
  // The notice takes the player's name first and the member's second. It is posted only after the
  // answer has been read, so the chat does not announce an action without a readable answer.
  PostNotice("GUILD_CHAT_5", User().strName, m_guildMemberInfo.strName);
  Complete(true);
}

void GuildSubPopup::OnCompleteSenior(const std::string& answer) {
  if (!AnswerRead(answer)) return;
  // The senior notices name only the member, so the second name is left empty.
  PostNotice("GUILD_CHAT_4", m_guildMemberInfo.strName, "");
  Complete(true);
}

void GuildSubPopup::OnCompleteOutSenior(const std::string& answer) {
  if (!AnswerRead(answer)) return;
  PostNotice("GUILD_CHAT_6", m_guildMemberInfo.strName, "");
  Complete(true);
}

void GuildSubPopup::OnProcessGuildOut(const std::string& answer) {
  if (!AnswerRead(answer)) return;
  PostNotice("GUILD_CHAT_3", User().strName, m_guildMemberInfo.strName);
  Complete(true);
}

// A refusal only shows a toast; the popup stays open with the same member, so another action can
// be tried.
void GuildSubPopup::ReturnError(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void GuildSubPopup::Complete(bool refresh) {
  // The popup hides itself before the panel is told; without a panel, closing is all that happens.
  gameObject().SetActive(false);
  if (m_guildDetailPanel) m_guildDetailPanel->Complete(refresh);
}

void GuildSubPopup::PostNotice(const std::string& key, const std::string& first, const std::string& second) {
  const std::string text = GuildNoticeText(key, first, second);
  // The chat hook may be unset. The notice is then only traced, and the action still completes.
  if (const auto& post = NetHooks::Current().guildMessageDirect) post(text);
  else engine::log::Trace(kArea, "no chat to post the guild notice " + key + " into");
}

}  // namespace guild
