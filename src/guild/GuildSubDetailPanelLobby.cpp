// The guild lobby's figures and turning wall, and the guild edit form it opens.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildPanel.h"
#include "guild/GuildRecords.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/form/GuildLobbyHeroButton.h"
#include "guild/services/GuildRewardDetail.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace guild {
namespace {

constexpr int kMatchedMark = 3, kFinishedMark = 4;  // of the war status marks
constexpr int kHonorCount = 6;
// The figure slots' places in front of the wall, and their facing (the outer ones turned).
constexpr float kSlotX[] = {-100, 30, 160, 290};
constexpr float kSlotYaw[] = {0, 0, 180, 180};

}  // namespace

void GuildSubDetailPanel::BuildLobbyParts() {
  // The figure slots, in a layer of their own that an inner popup hides (LateUpdate).
  i_objFigures = GameObject::Create("Figures", i_objLobbyHeroes);
  for (int i = 0; i < kLobbyHeroSlots; ++i) {
    GuildLobbyHeroButton* slot = GuildLobbyHeroButton::Make(*i_objFigures, "LobbyHero" + std::to_string(i),
                                                            {kSlotX[i], -196, 0}, kSlotYaw[i]);
    slot->gameObject().SetActive(false);
    i_objHeroes.push_back(slot);
  }

  // The wall: its face turns with the scroll view that carries the two items, which a drag
  // moves and the centring control settles on one of them.
  i_transWall = &layerui::MakeSprite("WallFace", i_objWall, {0, 80, 0}, 660, 150, "panel_card",
                                     Color::FromBytes(0x4a, 0x44, 0x5a), 12)
                     ->transform();
  GameObject* view = GameObject::Create("WallView", i_objWall);
  view->transform().SetLocalPosition({0, 80, 0});
  auto* panel = view->AddComponent<engine::ui::Panel>();
  panel->SetClipping(engine::ui::Clipping::SoftClip);
  panel->SetClipRegion(0, 0, 660, 150);
  i_scrollviewWall = view->AddComponent<engine::ui::ScrollView>();
  i_scrollviewWall->movement = engine::ui::Movement::Horizontal;
  i_scrollviewWall->restrictWithinPanel = false;
  GameObject* items = GameObject::Create("WallItems", view);
  const char* const names[2] = {"guildwar", "raid"};
  for (int i = 0; i < 2; ++i) {
    GameObject* item = Part(names[i]);
    if (!item) continue;
    item->transform().SetParent(&items->transform(), false);
    item->transform().SetLocalPosition({kWallSpacing * static_cast<float>(i), 0, 0});
    // A tap opens the item's door (ignored while the wall turns) and turns the wall to it.
    if (auto* b = item->GetComponent<engine::ui::Button>()) b->AddOnClick([this, item] { SpinGuildMenu(item); });
  }
  i_centerWall = items->AddComponent<engine::ui::CenterOnChild>();
  i_scrollviewWall->onDragStarted.push_back(engine::ui::Callback::Of([this] { MoveWall(); }));
  i_centerWall->onFinished.push_back(engine::ui::Callback::Of([this] { StopWall(); }));

  // The mode titles stand over the wall: the centred item's, and its neighbours' at the sides.
  auto place = [this](engine::ui::Label* l, float x, int width) {
    l->transform().SetParent(&i_objWall->transform(), false);
    l->transform().SetLocalPosition({x, 120, 0});
    l->SetWidth(width);
  };
  place(i_labelTitleCenter, 0, 250);
  place(i_labelTitleRight, 255, 140);
  place(i_labelTitleLeft, -255, 140);
  // The other item waits outside the wall's clip; its title at the side is tapped as the item
  // is (its door opens and the wall turns to it).
  auto sideDoor = [this](engine::ui::Label* title, const char* item) {
    title->SetTouchable(true);
    title->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([this, title, item] {
      GameObject* o = Part(item);
      auto* b = o ? o->GetComponent<engine::ui::Button>() : nullptr;
      if (b && !title->text().empty()) b->Click();
    });
  };
  sideDoor(i_labelTitleRight, "raid");
  sideDoor(i_labelTitleLeft, "guildwar");
}

void GuildSubDetailPanel::OnClickEdit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  popupmenu::GuildFormGuild guild;
  guild.guildId = m_guildInfo.nGuildId;
  guild.name = m_guildInfo.strGuildName;
  guild.colour = m_guildInfo.nNameColor;
  guild.freeNameChange = m_guildInfo.bFreeNameChange;
  guild.symbol = m_guildInfo.nSymbol;
  guild.status = m_guildInfo.nStatus;
  guild.desc = m_guildInfo.strGuildDesc;
  PopupUI::Instance().ShowGuildeCreatePopup(false, &guild, &gameObject(), "CompleteEdit", "OnClickOut");
}

void GuildSubDetailPanel::CompleteEdit() { Complete(false); }

// --- Figures and wall ---

void GuildSubDetailPanel::SetLobbyHero() {
  std::stable_sort(m_lobbyMembers.begin(), m_lobbyMembers.end(),
                   [](const GuildMemberInfo& a, const GuildMemberInfo& b) { return a.nPlayTime < b.nPlayTime; });
  for (std::size_t i = 0; i < i_objHeroes.size(); ++i) {
    GuildLobbyHeroButton* slot = i_objHeroes[i];
    if (i >= m_lobbyMembers.size()) {
      slot->gameObject().SetActive(false);
      continue;
    }
    slot->gameObject().SetActive(true);
    const GuildMemberInfo& m = m_lobbyMembers[i];
    // One of the member's honours, drawn afresh at every load.
    std::vector<int> held;
    for (int h = 1; h <= kHonorCount; ++h) {
      const auto it = m_dicHonorList.find(h);
      if (it != m_dicHonorList.end() && std::find(it->second.begin(), it->second.end(), m.nUserId) != it->second.end())
        held.push_back(h);
    }
    const int honor = held.empty()
                          ? 0
                          : held[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(held.size())))];
    const HeroInfo hero = MemberHeroInfo(m);
    slot->SetHeroInfo(hero, m.strName, static_cast<int>(i), honor);
  }
}

void GuildSubDetailPanel::StartWallTurn() {
  if (m_wallRoutine) StopRoutine(m_wallRoutine);
  m_wallRoutine = StartRoutine(OnChangeWall());
}

engine::Routine GuildSubDetailPanel::OnChangeWall() {
  for (;;) {
    const float x = i_scrollviewWall ? i_scrollviewWall->transform().localPosition().x : 0.0f;
    const float angle = std::clamp(x / 720.0f * 45.0f, -55.0f, 10.0f);
    if (i_transWall) i_transWall->SetLocalEulerAngles({0, angle, 0});
    co_await engine::WaitFixedStep{};
  }
}

void GuildSubDetailPanel::MoveWall() {
  m_bIsWallMoving = true;
  StartWallTurn();
  for (engine::ui::Label* l : {i_labelTitleCenter, i_labelTitleRight, i_labelTitleLeft}) l->SetText("");
  i_objStatus[kMatchedMark]->SetActive(false);
  i_objStatus[kFinishedMark]->SetActive(false);
}

void GuildSubDetailPanel::SpinGuildMenu(GameObject* item) {
  if (m_bIsWallMoving) return;
  m_bIsWallMoving = true;
  for (engine::ui::Label* l : {i_labelTitleCenter, i_labelTitleRight, i_labelTitleLeft}) l->SetText("");
  i_objStatus[kMatchedMark]->SetActive(false);
  i_objStatus[kFinishedMark]->SetActive(false);
  StartWallTurn();
  if (i_centerWall) i_centerWall->CenterOn(item);
}

void GuildSubDetailPanel::LateUpdate() {
  // The figures are drawn after the panel's widgets (their render queue): while one of the
  // lobby's inner popups, the rank reward table or the guild's war record is open they would
  // cover it and take its taps, so they step aside.
  bool covered = i_objSubPopup->activeSelf();
  for (GameObject* popup : i_objPopups) covered = covered || popup->activeSelf();
  if (m_rewardDetail) covered = covered || m_rewardDetail->gameObject().activeSelf();
  if (m_guildPanel && m_guildPanel->historyPopup()) covered = covered || m_guildPanel->historyPopup()->activeSelf();
  if (i_objFigures->activeSelf() == covered) i_objFigures->SetActive(!covered);
}

void GuildSubDetailPanel::OnDisable() {
  if (!m_bIsWallMoving) return;
  GameObject* centred = i_centerWall ? i_centerWall->centeredObject() : nullptr;
  if (centred && i_scrollviewWall) {
    i_scrollviewWall->StopSpring();
    i_centerWall->CenterOn(centred, true);  // settles through its finished callback
  }
  if (m_bIsWallMoving) StopWall();
}

void GuildSubDetailPanel::StopWall() {
  m_bIsWallMoving = false;
  if (m_wallRoutine) {
    StopRoutine(m_wallRoutine);
    m_wallRoutine = {};
  }
  RefreshStatus();
  GameObject* centred = i_centerWall ? i_centerWall->centeredObject() : nullptr;
  const std::string name = centred ? centred->name() : std::string("guildwar");
  if (name == "guildwar") {
    i_labelTitleCenter->SetText(Localization::Get("GUILD_LOBBY_GUILD_WAR_TITLE"));
    i_labelTitleRight->SetText(Localization::Get("GUILD_LOBBY_RAID_TITLE"));
    i_labelTitleLeft->SetText("");
  } else if (name == "raid") {
    i_labelTitleCenter->SetText(Localization::Get("GUILD_LOBBY_RAID_TITLE"));
    i_labelTitleRight->SetText("");
    i_labelTitleLeft->SetText(Localization::Get("GUILD_LOBBY_GUILD_WAR_TITLE"));
    i_objStatus[kMatchedMark]->SetActive(false);
    i_objStatus[kFinishedMark]->SetActive(false);
  }
}

}  // namespace guild
