// The guild lobby's services: attendance, the rank reward and daily gift popups, the guild VIP,
// the shop and the chat with its unread mark.
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/thumbs/MazeItemThumbScript.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/services/GuildEnterRewardPopup.h"
#include "guild/services/GuildRewardDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildServiceCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
constexpr const char* kGuildSubDetailPanelServicesArea = "guild";
constexpr float kRevealSeconds = 0.3f;

// The gift's reveal: every slot hidden, a frame later one slot after another (its code, the
// sound, 0.3 s), then the grid laid out again. Codes beyond the slots are not shown.
engine::Routine RevealGift(std::vector<GameObject*> slots, engine::ui::Grid* grid, std::vector<std::string> codes) {
  for (GameObject* s : slots) s->SetActive(false);
  co_await engine::NextFrame();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i >= codes.size()) continue;
    slots[i]->SetActive(true);
    if (auto* cell = slots[i]->GetComponent<gameui::MazeItemThumbScript>(); !cell || !cell->SetInfo(codes[i]))
      engine::log::Info(kGuildSubDetailPanelServicesArea,
                        "a daily gift code the slot does not draw: '" + codes[i] + "'");
    CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
    co_await engine::WaitSeconds(kRevealSeconds);
  }
  if (grid) grid->Reposition();
}

// A popup's blocking shade (touches below it go nowhere), its title (when it has one) and its
// close button.
void PopupFrame(GameObject* popup, const char* titleKey, engine::ui::Label** title, std::function<void()> close) {
  layerui::MakeSprite("Block", popup, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.5f}, 39)
      ->SetTouchable(true);
  if (titleKey || title) {
    engine::ui::Label* t = layerui::MakeLabel("Title", popup, {0, 210, 0}, 560, 44, 30, 42,
                                              Color::FromBytes(0xff, 0xd8, 0x60));
    t->SetOverflow(engine::ui::Overflow::ShrinkContent);
    if (titleKey) t->SetText(Localization::Get(titleKey));
    if (title) *title = t;
  }
  layerui::MakeButton("CloseButton", popup, {0, -210, 0}, 220, 60, Localization::Get("BASIC_CLOSE"), std::move(close),
                      nullptr, 44);
}
}  // namespace

void GuildSubDetailPanel::BuildServiceParts() {
  GuildSubDetailPanel* p = this;
  // The attendance popup: the guild's ribbon and a line of thanks.
  GameObject* att = i_objPopups[Attendance];
  PopupFrame(att, "GUILD_ATTENDANCE_TITLE", nullptr, [p] { p->OnClickCloseAttDetail(); });
  i_spriteAttRibbon = layerui::MakeSprite("AttRibbon", att, {0, 60, 0}, 120, 150, "guild_ribbon_1", Color::White(), 42);
  engine::ui::Label* thanks = layerui::MakeLabel("AttDesc", att, {0, -90, 0}, 560, 70, 22, 42);
  thanks->SetOverflow(engine::ui::Overflow::ShrinkContent);
  thanks->SetText(Localization::Get("GUILD_ATTENDANCE_DESC"));

  // The rank reward popup: the entry reward of the guild's rank.
  GameObject* rank = i_objPopups[RankReward];
  PopupFrame(rank, nullptr, nullptr, [p] { p->OnClickCloseRewardDetail(); });
  m_enterReward = GuildEnterRewardPopup::Make(*rank);

  // The daily gift popup: its title and six reward slots in a grid of three a line.
  GameObject* gift = i_objPopups[GiftReward];
  PopupFrame(gift, nullptr, &i_labelGiftRewardTitle, [p] { p->OnClickCloseGuildGiftRewardDetail(); });
  i_objGiftGrid = GameObject::Create("GiftGrid", gift);
  i_objGiftGrid->transform().SetLocalPosition({-150, 90, 0});
  auto* grid = i_objGiftGrid->AddComponent<engine::ui::Grid>();
  grid->cellWidth = 150;
  grid->cellHeight = 150;
  grid->maxPerLine = 3;
  // Each slot keeps its cell while the others are still hidden, so a slot shown during the
  // reveal never lands on another.
  grid->hideInactive = false;
  for (int i = 0; i < kGiftSlots; ++i) {
    GameObject* slot = &gameui::MazeItemThumbScript::Make(*i_objGiftGrid, Format("GiftSlot{0}", i + 1), {0, 0, 0}, 120)
                            ->gameObject();
    slot->SetActive(false);
    i_objGiftSlots[i] = slot;
  }
  grid->Reposition();

  // The rank reward table and the lobby's button that opens it (beside the daily gift).
  i_objRankRewardButton = &layerui::MakeButton("RankRewardButton", i_objWarInfo, {250, -145, 0}, 170, 46,
                                               Localization::Get("GUILD_RANK_REWARD_BUTTON"),
                                               [p] { p->OnClickRankReward(); })
                               ->gameObject();
  m_rewardDetail = GuildRewardDetail::Make(gameObject());
}

// --- Services ---

void GuildSubDetailPanel::OnClickGift() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A refusal (the gift already taken today) toasts its reason and leaves the lobby as it is.
  CWWWConnect::Instance().Connect(net::guild::DailyRewardText(), &gameObject(), "SuccessGetReward", "ReturnError");
}

void GuildSubDetailPanel::OnClickGiftButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.GemShopUI().ShowGVIPInfo(m_nGuildVIP, m_nGuildMileage, m_nGuildVIPLeftTime);
}

void GuildSubDetailPanel::OnClickShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.ShopUI().ShowGuildShop(&gameObject(), "RefreshPlayerStatPanel");
}

void GuildSubDetailPanel::OnClickChat() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.ChatUI().Show(2, "", "", false, nullptr, "");
  i_objChatAlert->SetActive(false);
}

void GuildSubDetailPanel::OnClickRankReward() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_rewardDetail->Show();
}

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

void GuildSubDetailPanel::ShowReward(int rewardType, int rank, int count) {
  i_objPopups[RankReward]->SetActive(true);
  // The reward row is that of the rank place.
  if (rewardType == 0) m_enterReward->SetWeeklyGradeInfo(rank, rank, count);
  else m_enterReward->SetSeasonGradeInfo(rank, rank, count);
}

void GuildSubDetailPanel::RefreshGuildChatAlert() {
  // Waits for the request queue, asks the guild room's newest line and compares it with the
  // index the chat keeps; a failed check or an empty room leaves the mark as it is.
  engine::Ref<GuildSubDetailPanel> self(this);
  LobbyHooks::Current().neighbours.ChatUI().CheckUnread({lobby::ChatUnreadRoom::Kind::Guild, ""}, *this,
                                                        [self](const lobby::ChatUnreadResult& r) {
                                                          GuildSubDetailPanel* panel = self.Get();
                                                          if (!panel || !r.answered) return;
                                                          panel->i_objChatAlert->SetActive(r.newer());
                                                        });
}

void GuildSubDetailPanel::ShowAttDetail(const std::string&) {
  i_spriteAttRibbon->SetSpriteName(Format("guild_ribbon_{0}", m_guildInfo.nSymbol));
  i_objPopups[Attendance]->SetActive(true);
}

void GuildSubDetailPanel::SuccessGetReward(const std::string& answer) {
  const auto codes = net::guild::ReadDailyReward(answer);
  if (!codes)
    engine::log::Warning(kGuildSubDetailPanelServicesArea,
                         "the daily gift answer: " + codes.error() + "; no reward shows");
  i_labelGiftRewardTitle->SetText(Format(Localization::Get("GUILD_MIL_REWARD_TITLE"), m_nGuildVIP));
  i_objPopups[GiftReward]->SetActive(true);
  RefreshPlayerStatPanel();
  std::vector<GameObject*> slots(std::begin(i_objGiftSlots), std::end(i_objGiftSlots));
  StartRoutine(RevealGift(std::move(slots), i_objGiftGrid->GetComponent<engine::ui::Grid>(),
                          codes ? *codes : std::vector<std::string>{}));
}

void GuildSubDetailPanel::RefreshPlayerStatPanel() {
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

}  // namespace guild
