// The guild lobby's members and honours: the member and honour tabs, the honour ranking and
// the member action popup.
#include "guild/GuildSubDetailPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/GuildPanel.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
UserInfo& User() { return CUserData::Instance().userInfoData; }
}  // namespace

void GuildSubDetailPanel::BuildMemberParts() {}

// --- Members and honours ---

void GuildSubDetailPanel::ShowGuildMember() {
  m_bRefreshMemberPanel = false;
  if (m_guildInfo.nGuildId == User().nGuildId) {
    NotBuilt("the own guild's member panel");
    return;
  }
  // Another guild: its members by rank, the highest first.
  std::vector<GuildMemberInfo> sorted = m_guildMembers;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.nRank < b.nRank; });
  for (int i = 0; i < kMemberRows; ++i) {
    if (i >= static_cast<int>(sorted.size())) {
      i_labelOtherRows[i]->SetText("");
      continue;
    }
    const GuildMemberInfo& m = sorted[static_cast<std::size_t>(i)];
    i_labelOtherRows[i]->SetText(Format("{0}   {1}   {2}.{3}", m.strName,
                                        Localization::Get(Format("GUILD_MEMBER_RANK_{0}", std::min(m.nRank, 3))),
                                        Localization::Get("BASIC_LV"), m.nLevel));
  }
}

void GuildSubDetailPanel::OnClickGuildMember() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowGuildMember();
}
void GuildSubDetailPanel::OnClickGuildMemberTab() { NotBuilt("the member tab"); }
void GuildSubDetailPanel::OnClickGuildHonorMemberTab() { NotBuilt("the honour tab"); }
void GuildSubDetailPanel::SetHonor() {}
void GuildSubDetailPanel::OnClickHonorDetail(int) { NotBuilt("the honour ranking"); }
void GuildSubDetailPanel::OnClickCloseHonorDetail() { i_objPopups[HonorDetail]->SetActive(false); }
void GuildSubDetailPanel::OnClickCloseGuildMemeber() { i_objPopups[MemberPanel]->SetActive(false); }
void GuildSubDetailPanel::ShowSubPopup(const GuildMemberInfo&) { NotBuilt("the member action popup"); }

}  // namespace guild
