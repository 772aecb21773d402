/*
 * Runs the training menu: it asks the server for the rooms, draws nine tiles and handles opening,
 * buying and collecting. An entry point stores its request and calls OnActive; the list answer
 * reaches SetTrainingRoom, which assigns rooms to slots, and ShowTrainingRoom then draws them and
 * carries out the waiting request. Collecting spans two steps: OnClickTrainingResult keeps the
 * hero as it was and sends the command, and ShowTrainingResult compares it with the hero after the
 * answer. Slot is the shared way from a tile index to its room record.
 */
#include "teams/training/TrainingPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/VIPInfo.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/TutorialBackup.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/TrainingCommands.h"
#include "net/services/CSDKManager.h"
#include "teams/training/EffectPopupUI.h"
#include "teams/training/TrainingNeighbours.h"
#include "teams/training/TrainingQuestSave.h"
#include "teams/training/TrainingRoomButton.h"
#include "teams/training/TrainingRoomInfo.h"

using namespace engine;
using namespace engine::ui;
using training::kSlotCount;
using training::kSpecialRoomId;
using training::kSpecialSlot;

namespace {
constexpr const char* kTrainingPanelArea = "training";

// The collect command's kind name of a finished run and the kind the result popup shows;
// nullptr for a kind that has none (EXP as a group, NONE).
struct CollectRow {
  TrainingType kind;
  const char* command;  // the kind name of the collect command
  TrainingType shown;
  bool keepsHero;  // the hero as it was is taken before the command
};
// Several kinds share a command: the exp tiers send "exp", and SKILL and LEADER both send "skill".
// The answer handler therefore relies on the shown kind, not the command, to tell them apart.
// EVOLUTION keeps no hero because its answer names the evolved one, and UPGRADE presents no hero
// at all.
constexpr CollectRow kCollect[] = {
    {TrainingType::EXP_1, "exp", TrainingType::EXP, true},
    {TrainingType::EXP_2, "exp", TrainingType::EXP, true},
    {TrainingType::EXP_3, "exp", TrainingType::EXP, true},
    {TrainingType::FUSION, "fusion", TrainingType::FUSION, true},
    {TrainingType::EVOLUTION, "evolution", TrainingType::EVOLUTION, false},
    {TrainingType::UPGRADE, "upgrade", TrainingType::UPGRADE, false},
    {TrainingType::SKILL, "skill", TrainingType::SKILL, true},
    {TrainingType::LEADER, "skill", TrainingType::LEADER, true},
    {TrainingType::LIMIT_BREAK, "limit.break", TrainingType::LIMIT_BREAK, true},
    {TrainingType::PRISM, "prism", TrainingType::PRISM, true},
    {TrainingType::MAX_EXP, "max.level", TrainingType::MAX_EXP, true},
    {TrainingType::MAX_FUSION, "max.enchant", TrainingType::MAX_FUSION, true},
};
const CollectRow* CollectOf(TrainingType kind) {
  for (const CollectRow& row : kCollect)
    if (row.kind == kind) return &row;
  return nullptr;
}

// Shows a tutorial step once: when tutorial `done` is not done yet, tutorial `after` (unless 0)
// is, and no tutorial overlay shows; the step is then marked done.
bool RunTutorialStep(int done, int after, int step) {
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  if (CUtils::IsDoneTutorial(done) || (after != 0 && !CUtils::IsDoneTutorial(after)) || tutorial.IsShowing())
    return false;
  // The step is marked done as soon as it is shown, and the backup is saved last so that it
  // includes the mark.
  tutorial.ShowTutorial(step);
  CUserData::Instance().SetTutorialDone(done);
  lobby::SaveTutorialBackup();
  return true;
}

// Changes the stored hero record itself, so hero data generated afterwards is built from a record
// no longer in training. A hero that is not owned is passed over.
void ClearTraining(int inventoryId) {
  if (MyHeroInfo* h = CUserData::Instance().userInfoData.heroList.Find(inventoryId)) h->isTraining = false;
}
}  // namespace

// These strings are how answers, popups and other objects reach the methods. Connect, PopupUI and
// StartRoutine in this class pass the same names as plain text, so renaming one here without the
// other breaks the call with no compile error. "SetTrainingHero" is bound to the variant that
// takes a Value, not to the typed one.
void TrainingPanel::Bind(ClassBinder<TrainingPanel>& b) {
  b.Method("ShowTrainingHero", &TrainingPanel::ShowTrainingHero);
  b.Method("SetTrainingHero", &TrainingPanel::SetTrainingHeroValue);
  b.Method("ShowTrainingHelpPopup", &TrainingPanel::ShowTrainingHelpPopup);
  b.Method("HideTrainingHelpPopup", &TrainingPanel::HideTrainingHelpPopup);
  b.Method("OnClickExpTraining", &TrainingPanel::OnClickExpTraining);
  b.Method("OnClickFusionTraining", &TrainingPanel::OnClickFusionTraining);
  b.Method("OnClickExpTutorial1", &TrainingPanel::OnClickExpTutorial1);
  b.Method("OnClickExpTutorial2", &TrainingPanel::OnClickExpTutorial2);
  b.Method("OnClickUpgradeTutorial1", &TrainingPanel::OnClickUpgradeTutorial1);
  b.Method("OnClickUpgradeTutorial2", &TrainingPanel::OnClickUpgradeTutorial2);
  b.Method("OnClickUpgradeTutorial3", &TrainingPanel::OnClickUpgradeTutorial3);
  b.Method("OnClickUpgradeTutorial4", &TrainingPanel::OnClickUpgradeTutorial4);
  b.Method("OnClickUpgradeTutorial5", &TrainingPanel::OnClickUpgradeTutorial5);
  b.Method("OnClickUpgradeTutorial6", &TrainingPanel::OnClickUpgradeTutorial6);
  b.Method("ShowTrainingRoomOfState", &TrainingPanel::ShowTrainingRoomOfState);
  b.Method("SetTrainingRoom", &TrainingPanel::SetTrainingRoom);
  b.Method("SetTitle", &TrainingPanel::SetTitle);
  b.Method("OnClickTrainingRoom", &TrainingPanel::OnClickTrainingRoom);
  b.Method("OnClickTrainingResult", &TrainingPanel::OnClickTrainingResult);
  b.Method("BuyTrainingRoom", &TrainingPanel::BuyTrainingRoom);
  b.Method("SuccessBuyTrainingRoom", &TrainingPanel::SuccessBuyTrainingRoom);
  b.Method("ShowTrainingResult", &TrainingPanel::ShowTrainingResult);
  b.Method("ErrorTrainingRoom", &TrainingPanel::ErrorTrainingRoom);
  b.Method("OnClickBoosterShop", &TrainingPanel::OnClickBoosterShop);
  b.Method("OnResultBoosterShop", &TrainingPanel::OnResultBoosterShop);
  b.Routine("UpdateTime", &TrainingPanel::UpdateTime);
}

// Builds the whole menu once and returns it inactive. The button handlers capture a Ref rather
// than the raw pointer and test it on each click, so a click does nothing when the panel is no
// longer there.
GameObject* TrainingPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::TRAINING), &parent);
  AddSlideTweens(*panel, kSlideSeconds);

  auto* p = panel->AddComponent<TrainingPanel>();
  Ref<TrainingPanel> self(p);
  // Below the header (the top 200 units) and above the bottom menu row.
  p->i_spriteBG = layerui::MakeSprite("BG", panel, {0, -40, 0}, 700, 940, "training_bg",
                                      Color::FromBytes(0x2a, 0x24, 0x30), 10);
  p->i_labelTitle = layerui::MakeLabel("Title", panel, {0, 390, 0}, 500, 50, 34, 12);
  p->i_objHelpButton = &layerui::MakeButton(
                            "Help", panel, {300, 390, 0}, 60, 50, "?",
                            [self] {
                              if (TrainingPanel* t = self.Get()) t->ShowTrainingHelpPopup();
                            },
                            nullptr, 14)
                            ->gameObject();
  layerui::MakeButton(
      "Back", panel, {-290, 390, 0}, 100, 50, "<",
      [self] {
        if (TrainingPanel* t = self.Get()) {
          CSoundManager::Instance().PlayUISound(UISound::CLOSE);
          if (CLobbyUIManager* m = t->uiManager()) m->ClosePanel();
        }
      },
      nullptr, 14);

  // The booster strip: the button face, the plus mark, the multiplier and the time left.
  Button* booster = layerui::MakeButton(
      "Booster", panel, {0, 320, 0}, 460, 64, "",
      [self] {
        if (TrainingPanel* t = self.Get()) t->OnClickBoosterShop();
      },
      nullptr, 13);
  p->i_spriteBoosterBG = booster->gameObject().GetComponent<Sprite>();
  // The button may have no Sprite of its own, so the pointer is tested here and again in
  // ShowBoosterStatus.
  if (p->i_spriteBoosterBG) p->i_spriteBoosterBG->SetSpriteName("00_button_gold_brown_s");
  auto* pulse = p->i_spriteBG->gameObject().AddComponent<TweenAlpha>();
  pulse->from = 1.0f;
  pulse->to = 0.8f;
  pulse->duration = 1.5f;
  pulse->style = TweenStyle::PingPong;
  // Both tweens start switched off; ShowBoosterStatus plays them while a booster runs.
  pulse->SetEnabled(false);
  p->i_tweenBG = pulse;
  auto* beat = booster->gameObject().AddComponent<TweenScale>();
  beat->from = {1.0f, 1.0f, 1.0f};
  beat->to = {1.04f, 1.04f, 1.0f};
  beat->duration = 0.6f;
  beat->style = TweenStyle::PingPong;
  beat->SetEnabled(false);
  p->i_tweenBoosterBG = beat;
  p->i_spriteBoosterPlus = layerui::MakeSprite("Plus", &booster->gameObject(), {-190, 0, 0}, 40, 40, "icon_plus",
                                               Color::FromBytes(0x80, 0xff, 0x80), 16);
  p->i_labelNoBooster = layerui::MakeLabel("NoBooster", &booster->gameObject(), {20, 0, 0}, 360, 40, 24, 16);
  p->i_labelNoBooster->SetText(Localization::Get("TRAINING_NO_BOOSTER"));
  p->i_labelBoosterMultiply = layerui::MakeLabel("Multiply", &booster->gameObject(), {-150, 0, 0}, 100, 40, 28, 16,
                                                 Color::FromBytes(0xff, 0xe0, 0x40));
  p->i_labelBoosterStatus = layerui::MakeLabel("Status", &booster->gameObject(), {60, 0, 0}, 260, 40, 24, 16);
  // The VIP booster bonus beside the strip.
  Label* vip = layerui::MakeLabel("VIPBooster", panel, {290, 320, 0}, 110, 40, 20, 13,
                                  Color::FromBytes(0xff, 0xd0, 0x60));
  p->i_VIPBooster = vip->gameObject().AddComponent<VIPInfo>();
  p->i_VIPBooster->i_VIPBonusType = VIPBonusType::TRAINING_BOOSTER_LOBBY;
  p->i_VIPBooster->i_label = vip;

  // Nine tiles: the eight numbered rooms in rows of three, the special room last.
  for (int i = 0; i < kSlotCount; ++i) {
    // Column is i % 3 and row is i / 3. Slot 4 lands at x 0, y -115, and the special slot 8 at x
    // 230, y -380.
    const float x = -230.0f + 230.0f * static_cast<float>(i % 3);
    const float y = 150.0f - 265.0f * static_cast<float>(i / 3);
    p->i_trainingRooms[i] = TrainingRoomButton::Make(*panel, i, {x, y, 0});
  }
  p->i_roomInfo = TrainingRoomInfo::Make(*panel);
  p->i_objTrainingRoom = &p->i_roomInfo->gameObject();
  p->i_objTrainingHelpPopup = GameObject::Create("TrainingHelpPopup", panel);
  // The veil has the size of the menu background and a higher depth than the tiles, so a tap on it
  // closes the help instead of reaching a room.
  layerui::MakeButton(
      "Veil", p->i_objTrainingHelpPopup, {0, -40, 0}, 700, 940, "",
      [self] {
        if (TrainingPanel* t = self.Get()) t->HideTrainingHelpPopup();
      },
      nullptr, 40);
  layerui::MakeLabel("Text", p->i_objTrainingHelpPopup, {0, 0, 0}, 600, 200, 24, 41)
      ->SetText(Localization::Get("TRAINING_HELP"));
  p->i_objTrainingHelpPopup->SetActive(false);
  p->i_objTrainingSetPanel = GameObject::Create("TrainingRoomSetPanel", panel);
  p->i_objTrainingSetPanel->SetActive(false);
  // Slots 0 to 7 stand for rooms 1 to 8 and slot 8 for room 100, so a tile has a room id even
  // before a list has arrived.
  for (int i = 0; i < kSlotCount; ++i) p->m_placeholders[i].nRoomId = i == kSpecialSlot ? kSpecialRoomId : i + 1;
  panel->SetActive(false);
  return panel;
}

// Opens the menu afresh. m_openPending tells the next list answer to carry out the waiting
// request, or the tutorial check if there is none; lists that arrive later only redraw the tiles.
void TrainingPanel::OnActive() {
  SetTitle(Localization::Get("TRAINING_TITLE"));
  m_openPending = true;
  BeginEntrance();
  GetTrainingRoomList(true);
}

void TrainingPanel::OnRefresh() {}

// The id is stored before OnActive because the room is looked up only once the list answer is in.
void TrainingPanel::ShowTrainingHero(int nRoomId) {
  m_nShowRoomId = nRoomId;
  OnActive();
}

// The request waits in m_setHero until ShowTrainingRoom takes it out.
void TrainingPanel::SetTrainingHero(int nRoomId, TrainingType type, const HeroInfo& hero) {
  m_setHero = std::make_unique<SetHero>(SetHero{nRoomId, type, hero});
  OnActive();
}

void TrainingPanel::SetTrainingHeroValue(const engine::Value& param) {
  // By name the request comes as a JSON list: room id, kind, and the hero's inventory id.
  const nlohmann::json& list = param.AsJson();
  // The tests run from left to right: array, then length, then the three number types. The reads
  // of list[0] to list[2] below depend on this order.
  const bool ok = list.is_array() && list.size() >= 3 && list[0].is_number_integer() && list[1].is_number_integer() &&
                  list[2].is_number_integer();
  const int kind = ok ? list[1].get<int>() : -1;
  const MyHeroInfo* h = ok ? CUserData::Instance().userInfoData.heroList.Find(list[2].get<int>()) : nullptr;
  // Kinds are accepted by range, from 0 up to NONE, so an enumerator numbered above NONE would be
  // refused here. A bad request still opens the menu, just without the set-up panel.
  if (kind < 0 || kind > static_cast<int>(TrainingType::NONE) || !h) {
    engine::log::Warning(kTrainingPanelArea, "a set-up request without a room, a known kind and an owned hero");
    OnActive();
    return;
  }
  SetTrainingHero(list[0].get<int>(), static_cast<TrainingType>(kind),
                  CGameManager::Instance().GenerateHeroInfoData(*h));
}

void TrainingPanel::ShowTrainingRoomOfState(int state) {
  // 0 looks for an idle room, 1 for a running one and 2 for a finished one. The clamp also keeps a
  // negative argument from turning into -1, which means that no state was asked for.
  m_showRoomState = std::clamp(state, 0, 2);
  OnActive();
}

// With isInit the room information and the set-up panel are closed first. Without it they stay as
// they are, which suits a refresh under an open panel.
void TrainingPanel::GetTrainingRoomList(bool isInit) {
  if (isInit) {
    i_objTrainingRoom->SetActive(false);
    i_objTrainingSetPanel->SetActive(false);
  }
  CWWWConnect::Instance().Connect(net::training::RoomsText(), &gameObject(), "SetTrainingRoom", "");
}

void TrainingPanel::SetTitle(const std::string& title) {
  i_labelTitle->SetText(title);
  // The help button belongs to the main title only. The comparison is on localised text, so
  // callers must pass the localised string and not its key.
  i_objHelpButton->SetActive(title == Localization::Get("TRAINING_TITLE"));
}

// Assigns the rooms of the user data to the nine slots and redraws. The answer text is not read,
// which is why OnResultBoosterShop can call this with an empty string.
void TrainingPanel::SetTrainingRoom(const std::string&) {
  ShowBoosterStatus();
  auto& list = CUserData::Instance().userInfoData.trainingList;
  const int count = static_cast<int>(list.size());
  // The list holds the owned numbered rooms in order and ends with the special room; a list
  // of fewer than two rooms cannot say which is which, so the slots it cannot fill stay
  // placeholders.
  if (count < 2) engine::log::Warning(kTrainingPanelArea, Format("room list of {0} rooms; placeholders drawn", count));
  for (int i = 0; i < kSlotCount; ++i) {
    const TrainingRoom* owned = nullptr;
    // With four rooms in the list, slots 0 to 2 take the first three, slot 8 takes the last and
    // slots 3 to 7 remain placeholders.
    if (i < kSpecialSlot && i < count - 1) owned = &list[i];
    if (i == kSpecialSlot && count >= 2) owned = &list[count - 1];
    // Only the room id is kept, not the pointer, so nothing here goes stale when the list changes;
    // Slot searches for the room again on each call.
    m_slotRoomIds[i] = owned ? owned->nRoomId : 0;
    m_placeholders[i] = TrainingRoom{};
    m_placeholders[i].nRoomId = i == kSpecialSlot ? kSpecialRoomId : i + 1;
    m_placeholders[i].nIndex = i;
    Slot(i);  // marks the record with its slot
  }
  // The quest counts read the rooms through Slot, so they have to come after the loop above.
  CheckRoomQuests();
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
  ShowTrainingRoom();
}

// Returns null only for an index outside 0 to 8. When the remembered room is no longer in the
// list, the slot's placeholder is returned instead, so callers with a valid index need no null
// test. The pointer may lead into the user's room list and should not be kept across a change of
// that list.
TrainingRoom* TrainingPanel::Slot(int i) const {
  if (i < 0 || i >= kSlotCount) return nullptr;
  TrainingRoom* found = &m_placeholders[i];
  if (m_slotRoomIds[i] != 0) {
    auto& list = CUserData::Instance().userInfoData.trainingList;
    // The special slot is the list's last room; a numbered slot the first room of its id.
    if (i == kSpecialSlot) {
      if (!list.empty() && list.back().nRoomId == m_slotRoomIds[i]) found = &list.back();
    } else {
      for (TrainingRoom& r : list)
        if (r.nRoomId == m_slotRoomIds[i]) {
          found = &r;
          break;
        }
    }
  }
  found->nIndex = i;
  return found;
}

// Reports room counts to the quests. The counts are cumulative: rooms of levels 1, 2 and 4 give
// three owned rooms, two for LV2, one each for LV3 and LV4, and none for LV5. The special room and
// rooms not yet bought are left out.
void TrainingPanel::CheckRoomQuests() {
  int owned = 0, lv[6] = {};
  for (int i = 0; i < kSlotCount; ++i) {
    const TrainingRoom* r = Slot(i);
    if (r->nRoomId == kSpecialRoomId || r->nRoomLv == 0) continue;
    ++owned;
    if (r->nRoomLv >= 2 && r->nRoomLv <= 5) ++lv[r->nRoomLv];
  }
  bool changed = false;
  // The |= runs each check even after one has reported a change; a short-circuiting || would skip
  // the remaining quests.
  changed |= CUtils::CheckQuest(static_cast<int>(QuestType::GET_TRAINING_ROOM), owned, 0, 0);
  changed |= CUtils::CheckQuest(static_cast<int>(QuestType::TRAINING_ROOM_LV2), lv[2] + lv[3] + lv[4] + lv[5], 0, 0);
  changed |= CUtils::CheckQuest(static_cast<int>(QuestType::TRAINING_ROOM_LV3), lv[3] + lv[4] + lv[5], 0, 0);
  changed |= CUtils::CheckQuest(static_cast<int>(QuestType::TRAINING_ROOM_LV4), lv[4] + lv[5], 0, 0);
  changed |= CUtils::CheckQuest(static_cast<int>(QuestType::TRAINING_ROOM_LV5), lv[5], 0, 0);
  // One save covers the changes of all five checks.
  if (changed) training::SaveQuest(&gameObject(), "", "");
}

// Draws the nine tiles, then handles at most one waiting request, in a fixed order: a room state,
// a set-up with a hero, a room id, and last the tutorial.
void TrainingPanel::ShowTrainingRoom() {
  for (int i = 0; i < kSlotCount; ++i) {
    TrainingRoom* r = Slot(i);
    i_trainingRooms[i]->gameObject().SetActive(true);
    if (r->nRoomLv != 0) {
      // The effect plays on the tile whose upgrade was just collected, found by the slot index
      // that OnClickTrainingResult stored.
      const bool effect = m_prevTrainingType == TrainingType::UPGRADE && m_nPrevRoomIndex == r->nIndex;
      i_trainingRooms[i]->SetTrainingRoomInfo(r, this, effect, 0, 0);
    } else {
      const int gems = CUtils::GetPriceBuyCode(training::UnlockPriceId(i + 1));
      i_trainingRooms[i]->SetTrainingRoomInfo(r, this, false, gems, training::RoomUnlockLevel(r->nRoomId));
    }
  }
  // Cleared after the draw so that the next refresh does not play the upgrade effect again. Code
  // that needs the collected kind or slot must read it before this point.
  m_nPrevRoomIndex = -1;
  m_prevTrainingType = TrainingType::NONE;
  i_VIPBooster->gameObject().SetActive(!CUserData::Instance().CheckGroup(2));
  i_VIPBooster->Refresh();
  if (!m_openPending) return;
  m_openPending = false;
  if (m_showRoomState != -1) {
    const int state = m_showRoomState;
    // The request is used up before it is acted on, so a refresh caused by the room it opens does
    // not repeat it.
    m_showRoomState = -1;
    for (int i = 0; i < kSlotCount; ++i) {
      const TrainingRoom* r = Slot(i);
      if (r->nRoomLv == 0) continue;
      const bool busy = r->nRoomStatus != 0;
      // A finished room is one that is busy with no time left. This test stands before the skip of
      // the special slot, so the special room can be collected this way but is not opened for
      // states 0 and 1.
      if (state == 2 && busy && r->fRemindTime <= 0.0f) {
        OnClickTrainingResult(i);
        break;
      }
      if (i == kSpecialSlot) continue;
      if ((state == 1 && busy && r->fRemindTime > 0.0f) || (state == 0 && !busy)) {
        OpenRoomInfo(i, false);
        break;
      }
    }
    return;
  }
  if (m_setHero) {
    // Moving the request into a local empties m_setHero at once, so it runs a single time and is
    // freed on leaving the block.
    const std::unique_ptr<SetHero> request = std::move(m_setHero);
    int found = -1;
    // Only an owned room can take a run: a placeholder carries its room id too.
    for (int i = 0; i < kSlotCount; ++i)
      if (Slot(i)->nRoomId == request->roomId && Slot(i)->nRoomLv != 0) found = i;
    if (found >= 0) ShowTrainingSetPanel(found, request->type, request->hero);
    else engine::log::Warning(kTrainingPanelArea, Format("no room {0} for the set-up request", request->roomId));
    return;
  }
  // The tutorial is considered only when the menu was opened without a request, so the two do not
  // compete for the screen.
  if (m_nShowRoomId == -1) {
    CheckTutorial();
    return;
  }
  int found = -1;
  for (int i = 0; i < kSlotCount; ++i)
    if (Slot(i)->nRoomId == m_nShowRoomId) found = i;
  m_nShowRoomId = -1;
  // A room not yet bought is accepted here, unlike in the set-up request above; the click then
  // leads to its purchase.
  if (found >= 0) OnClickTrainingRoom(found);
}

// Finds the first numbered room that is owned and idle, or -1. The special room does not count as
// blank.
int TrainingPanel::GetBlankRoom() const {
  for (int i = 0; i < kSlotCount; ++i) {
    const TrainingRoom* r = Slot(i);
    if (r->nRoomId != kSpecialRoomId && r->nRoomLv != 0 && r->nRoomStatus == 0) return i;
  }
  return -1;
}

// Shows at most one tutorial per opening, the earliest in the chain that is due. A player of level
// 8 for whom the first two both qualify sees 2701 now and 3401 at a later opening.
void TrainingPanel::CheckTutorial() {
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  const int level = CUserData::Instance().userInfoData.nLevel;
  bool shown = false;
  if (!CUtils::IsDoneTutorial(2) && level >= 3 && !CUtils::CheckQuestId("T1")) {
    // Leaving here, without marking anything done, lets the step come up again once the other
    // overlay is gone.
    if (tutorial.IsShowing()) return;
    // The stored sort order is set before the overlay appears, so it is already in place when the
    // player follows the step.
    engine::StoredSettings::Current().SetString("training_sort", "GET");
    tutorial.ShowTutorial(2701);
    CUserData::Instance().SetTutorialDone(2);
    shown = true;
  } else if (const int blank = GetBlankRoom(); !CUtils::IsDoneTutorial(27) && blank != -1 && level >= 7) {
    if (tutorial.IsShowing()) return;
    // The overlay's touch step points at the blank room's tile and opens that room.
    tutorial.ShowTutorialValue(3401, blank);
    engine::log::Trace(kTrainingPanelArea, Format("tutorial 3401 on slot {0}", blank));
    CUserData::Instance().SetTutorialDone(27);
    shown = true;
  } else if (!CUtils::IsDoneTutorial(31) && level >= 13 && !tutorial.IsShowing()) {
    tutorial.ShowTutorial(4901);
    CUserData::Instance().SetTutorialDone(31);
    shown = true;
  }
  // One save at the end serves all three branches.
  if (shown) lobby::SaveTutorialBackup();
}

void TrainingPanel::OnApplicationPause(bool paused) {
  // Back from the background: the rooms ran on without the menu, so they are asked for again,
  // with whatever the menu shows left open.
  if (paused || !gameObject().activeInHierarchy()) return;
  // Passing false also leaves m_openPending alone, so coming back does not by itself start a new
  // opening request.
  GetTrainingRoomList(false);
}

void TrainingPanel::LateUpdate() {
  // Figures draw after every widget of their camera, so the tiles' heroes would show through
  // the room information, the set-up panel and the help popup laid over the tiles: they
  // rest while one of those is open.
  const bool covered = i_objTrainingRoom->activeSelf() || i_objTrainingSetPanel->activeSelf() ||
                       i_objTrainingHelpPopup->activeSelf();
  for (TrainingRoomButton* tile : i_trainingRooms)
    if (tile && tile->i_hero) tile->i_hero->SetEnabled(!covered);
}

void TrainingPanel::ShowTrainingHelpPopup() { i_objTrainingHelpPopup->SetActive(true); }
void TrainingPanel::HideTrainingHelpPopup() { i_objTrainingHelpPopup->SetActive(false); }

// These handlers pass the click on by name to the room information object, which must have a
// method bound under that name.
void TrainingPanel::OnClickExpTraining() { i_objTrainingRoom->SendMessage("OnClickExpTraining"); }
void TrainingPanel::OnClickFusionTraining() { i_objTrainingRoom->SendMessage("OnClickFusionTraining"); }
void TrainingPanel::OnClickExpTutorial1() {
  // The call is noted in m_setPanelCalls whether or not a set-up panel is installed, so the record
  // is complete in both cases.
  m_setPanelCalls.push_back("SelectBaseForce");
  if (auto& setPanel = training::Neighbours().setPanel) setPanel->SelectBaseForce();
}
void TrainingPanel::OnClickExpTutorial2() {
  m_setPanelCalls.push_back("OnClickExpTutorialStart");
  if (auto& setPanel = training::Neighbours().setPanel) setPanel->OnClickExpTutorialStart();
}
// The tutorial's purchase goes straight to the server with a price of 0, without the confirmation
// popup of OnClickTrainingRoom, and shares its success handler.
void TrainingPanel::OnClickUpgradeTutorial1() {
  CWWWConnect::Instance().Connect(net::training::BuyRoomText(0), &gameObject(), "SuccessBuyTrainingRoom", "");
}
void TrainingPanel::OnClickUpgradeTutorial2() { i_objTrainingRoom->SendMessage("OnClickRoomUpgradeTutorial"); }
void TrainingPanel::OnClickUpgradeTutorial3() { i_objTrainingRoom->SendMessage("OnClickQuickItemTutorial"); }
// Slot 1 is the second tile, so this step expects the second room to be the one in use.
void TrainingPanel::OnClickUpgradeTutorial4() { OpenRoomInfo(1, false); }
void TrainingPanel::OnClickUpgradeTutorial5() { i_objTrainingRoom->SendMessage("OnClickRoomUpgrade2Tutorial"); }
void TrainingPanel::OnClickUpgradeTutorial6() { i_objTrainingRoom->SendMessage("OnClickQuickItem2Tutorial"); }

// Looks at all nine slots, the special room included, and stops at the first one that reaches the
// level.
bool TrainingPanel::CheckMaxLevelRoom(int nMaxLevel) const {
  for (int i = 0; i < kSlotCount; ++i)
    if (Slot(i)->nRoomLv >= nMaxLevel) return true;
  return false;
}

// Decides what a tap on a tile does. An owned room opens its information, or is collected when its
// run is over; the special room opens in its special form only while idle. A room not yet owned
// goes on to the purchase.
void TrainingPanel::OnClickTrainingRoom(int nIndex) {
  TrainingRoom* r = Slot(nIndex);
  if (!r) {
    engine::log::Warning(kTrainingPanelArea, Format("no room slot {0}", nIndex));
    return;
  }
  if (r->nRoomLv != 0) {
    if (r->nRoomId == kSpecialRoomId && r->nRoomStatus == 0) {
      OpenRoomInfo(nIndex, true);
    } else if (r->nRoomStatus != 0 && r->fRemindTime <= 0.0f) {
      OnClickTrainingResult(nIndex);
    } else {
      OpenRoomInfo(nIndex, false);
    }
    return;
  }
  // The purchase is checked in steps, level first and then price, and the player is asked only
  // when both pass. The popup hands the price id on to BuyTrainingRoom.
  if (!CUtils::CheckUserLevel(training::RoomUnlockLevel(r->nRoomId), true)) return;
  const std::string price = training::UnlockPriceId(r->nRoomId);
  if (!CUtils::CheckBeforeBuyCode(price)) return;
  PopupUI::Instance().Show("", Format(Localization::Get("CONFIRM_BUY_TRAINING_ROOM"), CUtils::GetPriceBuyCode(price)),
                           2, &gameObject(), "BuyTrainingRoom", "", Value(price));
}

// Needs a valid slot index, because the tile array is read directly. The object is made active
// before it is filled and its tweens are restarted.
void TrainingPanel::OpenRoomInfo(int nIndex, bool isSpecial) {
  m_infoSlot = nIndex;
  m_infoSpecial = isSpecial;
  i_objTrainingRoom->SetActive(true);
  i_roomInfo->SetTrainingRoom(Slot(nIndex), this, isSpecial);
  const Vec3 tile = i_trainingRooms[nIndex]->transform().localPosition();
  for (UITweener* t : UITweener::Under(i_objTrainingRoom, std::nullopt, true)) {
    // The position tween of group 2 starts at half the tile's offset, so the window seems to grow
    // out of the tapped tile: tile 0 at (-230, 150) gives a start of (-115, 75).
    if (auto* move = dynamic_cast<TweenPosition*>(t); move && t->tweenGroup == 2)
      move->from = {tile.x / 2.0f, tile.y / 2.0f, 0.0f};
    // Tweens left at their end by an earlier opening would not move again without this reset.
    t->ResetToBeginning();
    t->PlayForward();
  }
}

// Shows the set-up panel for a slot and kind and changes the title. A slot outside the range
// leaves everything as it was.
void TrainingPanel::ShowTrainingSetPanel(int nIndex, TrainingType type) {
  if (!Slot(nIndex)) return;
  i_objTrainingSetPanel->SetActive(true);
  m_setPanelCalls.push_back(Format("{0} {1}", nIndex, static_cast<int>(type)));
  if (auto& setPanel = training::Neighbours().setPanel)
    setPanel->SetTrainingRoomInfo(*Slot(nIndex), type, &gameObject());
  const char* title = nullptr;
  switch (type) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3: title = "TRAINING_EXP"; break;
    case TrainingType::FUSION: title = "TRAINING_FUSION"; break;
    case TrainingType::EVOLUTION: title = "TRAINING_EVOLUTION"; break;
    case TrainingType::SKILL: title = "TRAINING_SKILL"; break;
    case TrainingType::LIMIT_BREAK: title = "TRAINING_LIMITBREAK"; break;
    case TrainingType::MAX_EXP: title = "TRAINING_MAX_EXP"; break;
    case TrainingType::MAX_FUSION: title = "TRAINING_MAX_FUSION"; break;
    default: break;  // the other kinds keep the title shown
  }
  if (title) SetTitle(Localization::Get(title));
}

// The room and kind go to the panel first and the hero second, since the base is chosen within a
// room already set.
void TrainingPanel::ShowTrainingSetPanel(int nIndex, TrainingType type, const HeroInfo& hero) {
  ShowTrainingSetPanel(nIndex, type);
  // The call above returns nothing on a bad slot, so the slot is tested again before a hero is
  // handed over.
  if (!Slot(nIndex)) return;
  // The set-up panel then takes the hero as its base.
  m_setPanelCalls.push_back(Format("SelectBase {0}", hero.nId));
  if (auto& setPanel = training::Neighbours().setPanel) setPanel->SelectBase(hero);
}

// Closes one layer per call, the set-up panel before the room information, and returns true if it
// closed one. False tells the caller that neither was open.
bool TrainingPanel::CloseInnerPopup() {
  if (i_objTrainingSetPanel->activeSelf()) {
    CSoundManager::Instance().PlayUISound(UISound::CLOSE);
    i_objTrainingSetPanel->SetActive(false);
    // The set-up panel may have replaced the title; restoring it also brings the help button back
    // through SetTitle.
    SetTitle(Localization::Get("TRAINING_TITLE"));
    return true;
  }
  if (i_objTrainingRoom->activeSelf()) {
    CSoundManager::Instance().PlayUISound(UISound::CLOSE);
    i_roomInfo->OnClickClose();
    return true;
  }
  return false;
}

void TrainingPanel::BuyTrainingRoom(const std::string& strCode) {
  // Kept because the success handler receives only the server's answer and still has to report
  // which price was paid.
  m_strBuyCode = strCode;
  CWWWConnect::Instance().Connect(net::training::BuyRoomText(CUtils::GetPriceBuyCode(strCode)), &gameObject(),
                                  "SuccessBuyTrainingRoom", "");
}

void TrainingPanel::SuccessBuyTrainingRoom(const std::string& answer) {
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, m_strBuyCode);
  SetTrainingRoom(answer);
}

// Starts collecting a finished run. Everything the answer handler needs is stored before the
// command goes out, because by then the user data may already hold the trained hero.
void TrainingPanel::OnClickTrainingResult(int nIndex) {
  TrainingRoom* r = Slot(nIndex);
  if (!r) return;
  const CollectRow* row = CollectOf(r->nTrainingType);
  if (!row) {
    // Exp runs are started by tier, so a finished room of the group kind or of no kind has no
    // command to collect it with.
    engine::log::Warning(kTrainingPanelArea, Format("room {0} of kind {1} has no collect command", r->nRoomId,
                                                    static_cast<int>(r->nTrainingType)));
    return;
  }
  if (row->keepsHero) {
    if (const MyHeroInfo* h = CUserData::Instance().userInfoData.heroList.Find(r->nHeroId)) {
      // This is the "before" side of the result popup, so it has to be taken while the hero still
      // has its old values.
      m_prevHeroInfo = CGameManager::Instance().GenerateHeroInfoData(*h);
      m_nPrevPrizmCount = h->nSkinCount;
      m_hasPrevHero = true;
    }
  }
  // The answer does not carry the kind or the slot back to the handler; these two fields do. For
  // exp tiers the stored kind is the EXP group.
  m_prevTrainingType = row->shown;
  m_nPrevRoomIndex = nIndex;
  CWWWConnect::Instance().Connect(net::training::CollectText(row->command, r->nRoomId), &gameObject(),
                                  "ShowTrainingResult", "ErrorTrainingRoom");
}

// Presents a collected run according to its kind and then refreshes the rooms. An upgrade matches
// neither the popup nor the evolution branch; its result is the tile effect drawn by the refresh
// at the end.
void TrainingPanel::ShowTrainingResult(const std::string& answer) {
  SetTitle(Localization::Get("TRAINING_TITLE"));
  const TrainingType kind = m_prevTrainingType;
  auto& heroes = CUserData::Instance().userInfoData.heroList;
  m_lastBonus = 0;
  switch (kind) {
    case TrainingType::EXP:
    case TrainingType::SKILL:
    case TrainingType::LEADER:
      // A bonus that cannot be read is logged and counts as 0; the result is still shown.
      if (const auto bonus = net::training::ReadCollectBonus(answer)) m_lastBonus = *bonus;
      else engine::log::Warning(kTrainingPanelArea, "a collect answer without its bonus: " + bonus.error());
      break;
    default: break;
  }
  // The kinds whose result the popup presents, with the hero as it was and as it is now.
  bool handOver = false, alert = false;
  switch (kind) {
    case TrainingType::EXP:
    case TrainingType::FUSION:
    case TrainingType::MAX_EXP:
    case TrainingType::MAX_FUSION: handOver = alert = true; break;
    case TrainingType::SKILL:
    case TrainingType::LEADER:
    case TrainingType::LIMIT_BREAK:
    case TrainingType::PRISM: handOver = true; break;
    case TrainingType::EVOLUTION: alert = true; break;
    default: break;
  }
  if (handOver && m_hasPrevHero) {
    if (kind == TrainingType::FUSION) RunTutorialStep(14, 12, 3701);
    // The training mark is cleared before the hero is read, so the "after" data is built from the
    // cleared record.
    ClearTraining(m_prevHeroInfo.nId);
    if (const MyHeroInfo* h = heroes.Find(m_prevHeroInfo.nId)) {
      const HeroInfo after = CGameManager::Instance().GenerateHeroInfoData(*h);
      // The slot index is still valid here because the refresh that resets it comes last.
      if (const TrainingRoom* room = Slot(m_nPrevRoomIndex))
        EffectPopupUI::Instance().ShowTrainingResult(this, after, m_prevHeroInfo, *room, m_lastBonus, kind,
                                                     &gameObject(), "", m_nPrevPrizmCount);
      if (kind == TrainingType::LIMIT_BREAK) SendAllMessage(after, kind);
    } else {
      engine::log::Warning(kTrainingPanelArea, Format("the trained hero {0} is no longer owned", m_prevHeroInfo.nId));
    }
    if (kind == TrainingType::PRISM) RunTutorialStep(81, 0, 8601);
  } else if (handOver) {
    engine::log::Warning(kTrainingPanelArea, "a collect answer with no hero taken before it");
  }
  if (kind == TrainingType::EVOLUTION) {
    const auto evolvedId = net::training::ReadEvolvedHero(answer);
    if (!evolvedId)
      engine::log::Warning(kTrainingPanelArea, "an evolution answer that cannot be read: " + evolvedId.error());
    // The id is checked against the 32-bit range before the cast; without that, a larger number
    // could be cut down to the id of a different hero.
    if (const MyHeroInfo* h = evolvedId && *evolvedId >= INT32_MIN && *evolvedId <= INT32_MAX
                                  ? heroes.Find(static_cast<int>(*evolvedId))
                                  : nullptr) {
      const HeroInfo evolved = CGameManager::Instance().GenerateHeroInfoData(*h);
      training::Neighbours().Get().ShowEvolutionResult(evolved);
      SendAllMessage(evolved, kind);
    } else if (evolvedId) {
      engine::log::Warning(kTrainingPanelArea, "an evolution answer names no owned hero");
    }
  }
  if (alert) AlertUI::Instance().Show(true);
  // Must stay last: it ends in ShowTrainingRoom, which resets the stored kind and slot used above.
  SetTrainingRoom(answer);
}

// Sends a world notice for two events only: an evolution that reaches the hero's highest rarity,
// and a limit break with a count of at least 1. Other calls send nothing.
void TrainingPanel::SendAllMessage(const HeroInfo& hero, TrainingType kind) {
  const std::string& name = CUserData::Instance().userInfoData.strName;
  // The notice's fields are joined by "@@": a name holding it would shift them, so none is sent.
  if (name.find("@@") != std::string::npos) {
    engine::log::Warning(kTrainingPanelArea, "no world notice for a name holding the field separator");
    return;
  }
  if (kind == TrainingType::EVOLUTION && hero.nRarity == hero.nMaxEvolutionRarirty) {
    CMessageManager::SendMessageToServer(Format("{0}@@{1}@@{2}", name, hero.nHeroId, hero.nRarity),
                                         ALARM_MESSAGE_TYPE::EVOLUTION);
  } else if (kind == TrainingType::LIMIT_BREAK && hero.nSkinCount >= 1) {
    CMessageManager::SendMessageToServer(Format("{0}@@{1}@@{2}@@{3}", name, hero.nHeroId, hero.nRarity,
                                                hero.nSkinCount),
                                         ALARM_MESSAGE_TYPE::LIMIT_BREAK);
  }
}

// A refused collect shows the server's reason and refreshes the player's stats; the tiles are not
// redrawn.
void TrainingPanel::ErrorTrainingRoom(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

void TrainingPanel::OnClickBoosterShop() {
  // The same group 2 for which ShowTrainingRoom hides the VIP label; for its members the strip
  // does not open the shop.
  if (CUserData::Instance().CheckGroup(2)) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  training::Neighbours().Get().ShowBoosterShop(&gameObject(), "OnResultBoosterShop");
}

void TrainingPanel::OnResultBoosterShop() {
  // Redraws from the user data already at hand, without asking the server, which also updates the
  // booster strip.
  SetTrainingRoom("");
  i_VIPBooster->Refresh();
}

// Brings the booster strip and background in line with the time left. The running timer is stopped
// first, so repeated refreshes do not leave several loops writing the same label.
void TrainingPanel::ShowBoosterStatus() {
  StopRoutine("UpdateTime");
  // The pulse runs between 1.0 and 0.8 and may be stopped anywhere in between, so full opacity is
  // put back by hand.
  i_spriteBG->SetAlpha(1.0f);
  const int left = CUtils::GetTrainingBoosterLeftTime();
  const bool on = left > 0;
  // Both tweens are rewound and switched off in either case, and only then played if a booster is
  // active.
  for (UITweener* t : {i_tweenBG, i_tweenBoosterBG}) {
    t->ResetToBeginning();
    t->SetEnabled(false);
    if (on) t->PlayForward();
  }
  i_spriteBG->SetSpriteName(on ? "training_bg02" : "training_bg");
  if (i_spriteBoosterBG) i_spriteBoosterBG->SetSpriteName(on ? "00_button_silver_gray_s" : "00_button_gold_brown_s");
  i_labelBoosterMultiply->gameObject().SetActive(on);
  i_labelBoosterStatus->gameObject().SetActive(on);
  i_spriteBoosterPlus->gameObject().SetActive(!on);
  i_labelNoBooster->gameObject().SetActive(!on);
  if (!on) return;
  i_labelBoosterMultiply->SetText(Format("x{0}", CUtils::GetTrainingBoosterMultiply()));
  i_labelBoosterStatus->SetText(CTimerManager::GetShortTimeString(left));
  StartRoutine("UpdateTime");
}

Routine TrainingPanel::UpdateTime() {
  while (true) {
    // The time left is asked for anew on each pass instead of being counted down, so a late
    // wake-up does not add up to a wrong display.
    const int left = CUtils::GetTrainingBoosterLeftTime();
    if (left <= 0) {
      // At zero the strip is redrawn in its state without a booster, which does not start the
      // timer again.
      ShowBoosterStatus();
      co_return;
    }
    i_labelBoosterStatus->SetText(CTimerManager::GetShortTimeString(left));
    co_await WaitRealSeconds(1.0f);
  }
}
