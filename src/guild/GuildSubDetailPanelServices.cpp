// The guild lobby's services: attendance, the rank reward and daily gift popups, the guild VIP,
// the shop and the chat.
#include "guild/GuildSubDetailPanel.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "guild/GuildPanel.h"
#include "lobby/CLobbyUIManager.h"
#include "shop/popup/ShopUI.h"

using engine::GameObject;
using engine::ui::Localization;

namespace guild {

void GuildSubDetailPanel::BuildServiceParts() {}

// --- Services ---

void GuildSubDetailPanel::OnClickGift() { NotBuilt("the daily gift"); }
void GuildSubDetailPanel::OnClickGiftButton() { NotBuilt("the guild VIP information"); }
void GuildSubDetailPanel::OnClickShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  shop::ShopUI::Instance().ShowGuildShop(&gameObject(), "RefreshPlayerStatPanel");
}
void GuildSubDetailPanel::OnClickChat() { NotBuilt("the guild chat"); }

void GuildSubDetailPanel::OnClickCloseAttDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objPopups[Attendance]->SetActive(false);
  if (m_guildPanel) m_guildPanel->GetMyGuild();
}
void GuildSubDetailPanel::OnClickCloseRewardDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objPopups[RankReward]->SetActive(false);
  if (m_guildPanel) m_guildPanel->GetMyGuild();
}
void GuildSubDetailPanel::OnClickCloseGuildGiftRewardDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objPopups[GiftReward]->SetActive(false);
  if (m_guildPanel) m_guildPanel->GetMyGuild();
}
void GuildSubDetailPanel::ShowReward(int, int, int) { i_objPopups[RankReward]->SetActive(true); }
void GuildSubDetailPanel::RefreshGuildChatAlert() {}
void GuildSubDetailPanel::ShowAttDetail(const std::string&) { i_objPopups[Attendance]->SetActive(true); }
void GuildSubDetailPanel::SuccessGetReward(const std::string&) {}
void GuildSubDetailPanel::RefreshPlayerStatPanel() {
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

}  // namespace guild
