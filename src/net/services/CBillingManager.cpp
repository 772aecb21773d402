#include "net/services/CBillingManager.h"

#include "data/player/CUserData.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/NetHooks.h"
#include "net/services/ServiceLog.h"

void CBillingManager::SetGuildMessage() {
  const UserInfo& user = CUserData::Instance().userInfoData;
  if (user.nGuildId <= 0) return;
  const std::string text = engine::ui::Format(engine::ui::Localization::Get("GUILD_CHAT_11"), user.strRealName);
  services::Record("billing", "SetGuildMessage", {text});
  if (const auto& post = NetHooks::Current().guildMessageDirect) post(text);
}
