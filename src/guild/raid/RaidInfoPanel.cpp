/*
 * Runs the guild raid panel: it asks the server for the raid's main state and shows the first-time
 * helper set-up, the running raid or the finished season's result. OnActive sends the request,
 * SetInfo reads the answer and picks the view, and ApplySteps turns the defence steps into boss
 * cells and into the list that EnterTeamSet later reads. While a raid runs, a routine asks again
 * after 30 seconds; GetServerData and GetSeasonData stop it before they send. m_bIsInitPanel marks
 * an opening whose entrance has not been played yet, so a refresh does not replay it.
 */
#include "guild/raid/RaidInfoPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"
#include "guild/raid/RaidHelperPopup.h"
#include "guild/raid/RaidLogPopup.h"
#include "guild/raid/RaidRules.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/commands/RaidMazeCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

constexpr const char* kArea = "raid";
constexpr int kAttackerQueue = 4000;  // the attacker's figure draws over the boss cell
const Color kRaidInfoPanelText = Color::FromBytes(0xe8, 0xec, 0xf4);

// Both helpers accept null: Show then does nothing and Shown answers false.
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const GameObject* o) { return o && o->activeSelf(); }

// The server's clock: the device's UTC seconds moved by the player's time gap.
std::int64_t ServerNow() {
  // A device time of 1000 with a gap of -20 gives 980. The countdowns and the attacker's elapsed
  // time are measured on this clock, since the times they are compared with come from the server.
  return static_cast<std::int64_t>(WallClock::UtcNow()) + CUserData::Instance().userInfoData.nTimeGap;
}

std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  // A text of blanks only has no first character to keep and comes back empty; " 3h " becomes
  // "3h".
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A colour made of digits, such as "3", goes to the overload that takes a number; "3a" or an empty
// text goes to the one that takes text. The empty test is needed because all_of is true for an
// empty range.
std::string ColoredName(const std::string& name, const std::string& color) {
  if (!color.empty() && std::all_of(color.begin(), color.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return CUtils::GetColoredName(name, CUtils::ParseInt(color));
  return CUtils::GetColoredName(name, color);
}

}  // namespace

// The user id is part of the key, so two accounts on one device each keep their own last seen boss
// step.
std::string RaidInfoPanel::RefreshKey() {
  return "raid_refresh_" + std::to_string(CUserData::Instance().userInfoData.nUserId);
}

// Buttons, request answers, popups and StartRoutine or StopRoutine find their target by the text
// given here. The spelling has to match the senders', "OnClickPosion" included.
void RaidInfoPanel::Bind(ClassBinder<RaidInfoPanel>& b) {
  LobbyPanel::Bind(reinterpret_cast<ClassBinder<LobbyPanel>&>(b));
  b.Method("GetServerData", &RaidInfoPanel::GetServerData);
  b.Method("CheckSeason", &RaidInfoPanel::CheckSeason);
  b.Method("SetInfo", &RaidInfoPanel::SetInfo);
  b.Method("SetRewardInfo", &RaidInfoPanel::SetRewardInfo);
  b.Method("ErrorGetData", &RaidInfoPanel::ErrorGetData);
  b.Method("EnterTeamSet", &RaidInfoPanel::EnterTeamSet);
  b.Method("OnClickEnter", &RaidInfoPanel::OnClickEnter);
  b.Method("OnClickHelper", &RaidInfoPanel::OnClickHelper);
  b.Method("OnClickLog", &RaidInfoPanel::OnClickLog);
  b.Method("OnClickOldLog", &RaidInfoPanel::OnClickOldLog);
  b.Method("OnClickReward", &RaidInfoPanel::OnClickReward);
  b.Method("OnClickOldReward", &RaidInfoPanel::OnClickOldReward);
  b.Method("OnClickOldOK", &RaidInfoPanel::OnClickOldOK);
  b.Method("OnClickShop", &RaidInfoPanel::OnClickShop);
  b.Method("OnClickChat", &RaidInfoPanel::OnClickChat);
  b.Method("OnClickPosion", &RaidInfoPanel::OnClickPosion);
  b.Method("OnClickRaidTutorial", &RaidInfoPanel::OnClickRaidTutorial);
  b.Method("OnClickCloseClearPopup", &RaidInfoPanel::OnClickCloseClearPopup);
  b.Method("OnClickBack", &RaidInfoPanel::OnClickBack);
  b.Routine("RefreshRaidData", &RaidInfoPanel::RefreshRaidData);
  b.Routine("ShowAttackerLabel", &RaidInfoPanel::ShowAttackerLabel);
}

GameObject* RaidInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::RAID_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<RaidInfoPanel>();
  return panel;
}

// Builds the whole panel once and leaves the views and popups hidden; the first answer decides in
// SetInfo what is shown.
void RaidInfoPanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  layerui::MakeSprite("Card", self, {0, -40, 0}, 710, 1000, "panel_card", Color::FromBytes(0x2a, 0x24, 0x38), 5);
  layerui::MakeButton("BackButton", self, {-300, 420, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  layerui::MakeLabel("Title", self, {0, 420, 0}, 380, 44, 30, 12, kRaidInfoPanelText)
      ->SetText(Localization::Get("RAID_TITLE"));
  layerui::MakeButton("TutorialButton", self, {300, 420, 0}, 60, 52, "?", send("OnClickRaidTutorial"));

  // The main view: the selection area with the bosses, and the season's result.
  i_objMain = GameObject::Create("Main", self);
  i_objSelect = GameObject::Create("Select", i_objMain);
  i_spriteBossBack = layerui::MakeSprite("BossBack", i_objSelect, {0, 190, 0}, 660, 330, "raid_boss_back",
                                         Color{1.0f, 0.5f, 0.5f, 0.25f}, 8);
  i_objLock = GameObject::Create("Lock", i_objSelect);
  layerui::MakeLabel("LockText", i_objLock, {0, 330, 0}, 300, 30, 18, 13, kRaidInfoPanelText)
      ->SetText(Localization::Get("RAID_BOSS_LOCK"));
  i_objUnlock = GameObject::Create("Unlock", i_objSelect);
  // Two boss cells share one place: the plain one, and one that carries the attacker's figure and
  // label. SetAttackingHero shows one of them and hides the other, while ApplySteps fills both.
  i_boss = RaidSubBossScript::Make(*i_objSelect, "0");
  i_boss->gameObject().transform().SetLocalPosition({0, 170, 0});
  i_bossAtk = RaidSubBossScript::Make(*i_objSelect, "0");
  i_bossAtk->gameObject().transform().SetLocalPosition({0, 170, 0});
  GameObject* figure = GameObject::Create("AttackerFigure", &i_bossAtk->gameObject());
  figure->transform().SetLocalPosition({-220, 50, 0});
  i_hero = figure->AddComponent<engine::figure::Figure>();
  i_hero->radius = 40.0f;
  i_labelHero = layerui::MakeLabel("AttackerLabel", &i_bossAtk->gameObject(), {-220, -30, 0}, 200, 60, 15, 33,
                                   kRaidInfoPanelText);
  i_labelHero->SetMaxLineCount(3);
  for (int i = 0; i < kSubBossCells; ++i) {
    i_subBoss[i] = RaidSubBossScript::Make(*i_objSelect, std::to_string(i + 1));
    // Cell 0 goes to the left and the next to the right. Each is named one higher than its index,
    // which is also its position in the step list, where 0 is the main boss.
    i_subBoss[i]->gameObject().transform().SetLocalPosition({i == 0 ? -170.0f : 170.0f, -140, 0});
  }
  i_objCombo = GameObject::Create("Combo", i_objSelect);
  layerui::MakeLabel("ComboTitle", i_objCombo, {250, 330, 0}, 120, 26, 16, 14, kRaidInfoPanelText)
      ->SetText(Localization::Get("RAID_COMBO"));
  i_labelCombo = layerui::MakeLabel("ComboLabel", i_objCombo, {250, 296, 0}, 120, 40, 26, 14,
                                    Color::FromBytes(0xff, 0xc0, 0x40));
  i_objGroggy = GameObject::Create("Groggy", i_objSelect);
  layerui::MakeLabel("GroggyLabel", i_objGroggy, {250, 300, 0}, 160, 40, 22, 14, Color::FromBytes(0xff, 0x60, 0x60))
      ->SetText(Localization::Get("RAID_GROGGY"));
  i_labelCount = layerui::MakeLabel("EntryTitle", i_objSelect, {-250, 370, 0}, 150, 30, 18, 13, kRaidInfoPanelText);
  i_labelCount->SetText(Localization::Get("RAID_ENTRY"));
  // The marks run from x -170 in steps of 34. All of them are created here, and RefreshStamina
  // hides those beyond the raid's maximum.
  for (int i = 0; i < kStaminaSprites; ++i)
    i_spriteStamina[i] = layerui::MakeSprite(("Stamina" + std::to_string(i)).c_str(), i_objSelect,
                                             {-170.0f + 34.0f * i, 370, 0}, 28, 28, "raid_stamina",
                                             Color::FromBytes(0x60, 0xd0, 0x80), 13);
  i_labelRemain = layerui::MakeLabel("Remain", i_objSelect, {150, 370, 0}, 300, 30, 18, 13, kRaidInfoPanelText);
  i_labelPotion = layerui::MakeLabel("Potion", i_objSelect, {300, -335, 0}, 70, 30, 20, 13, kRaidInfoPanelText);
  layerui::MakeButton("PotionButton", i_objSelect, {195, -335, 0}, 120, 52, Localization::Get("RAID_POTION"),
                      send("OnClickPosion"));
  layerui::MakeButton("LogButton", i_objSelect, {-255, -335, 0}, 150, 52, Localization::Get("RAID_LOG_BUTTON"),
                      send("OnClickLog"));
  layerui::MakeButton("HelperButton", i_objSelect, {-255, -410, 0}, 150, 60, Localization::Get("RAID_HELPER_BUTTON"),
                      send("OnClickHelper"));
  layerui::MakeButton("RewardButton", i_objSelect, {-85, -410, 0}, 150, 60, Localization::Get("RAID_REWARD_BUTTON"),
                      send("OnClickReward"));
  layerui::MakeButton("ShopButton", i_objSelect, {85, -410, 0}, 150, 60, Localization::Get("RAID_SHOP_BUTTON"),
                      send("OnClickShop"));
  GameObject* chat = &layerui::MakeButton("ChatButton", i_objSelect, {255, -410, 0}, 150, 60,
                                          Localization::Get("GUILD_BUTTON_CHAT"), send("OnClickChat"))
                          ->gameObject();
  i_objAlertGuildChat = &layerui::MakeSprite("ChatAlert", chat, {65, 22, 0}, 18, 18, "alert_dot",
                                             Color::FromBytes(0xff, 0x40, 0x40), 25)
                             ->gameObject();

  // A sibling of the selection area under Main, so Main has to be active for either of them to be
  // seen.
  i_objResult = GameObject::Create("Result", i_objMain);
  layerui::MakeSprite("ResultFrame", i_objResult, {0, 40, 0}, 640, 640, "popup_frame",
                      Color::FromBytes(0x1c, 0x20, 0x30), 30);
  layerui::MakeLabel("ResultHead", i_objResult, {0, 310, 0}, 560, 44, 28, 31, kRaidInfoPanelText)
      ->SetText(Localization::Get("RAID_END_TITLE"));
  i_labelResultTitle = layerui::MakeLabel("ResultTitle", i_objResult, {0, 230, 0}, 580, 70, 22, 31, kRaidInfoPanelText);
  i_labelResultTitle->SetMaxLineCount(2);
  i_labelResultPoint = layerui::MakeLabel("ResultPoint", i_objResult, {0, 150, 0}, 560, 34, 22, 31, kRaidInfoPanelText);
  i_labelResultRank = layerui::MakeLabel("ResultRank", i_objResult, {0, 100, 0}, 560, 34, 22, 31, kRaidInfoPanelText);
  i_labelResultGem = layerui::MakeLabel("ResultGem", i_objResult, {-120, 30, 0}, 200, 34, 22, 31, kRaidInfoPanelText);
  i_labelResultCoin = layerui::MakeLabel("ResultCoin", i_objResult, {120, 30, 0}, 200, 34, 22, 31, kRaidInfoPanelText);
  i_labelResultRestart = layerui::MakeLabel("ResultRestart", i_objResult, {0, -50, 0}, 580, 60, 20, 31,
                                            kRaidInfoPanelText);
  i_labelResultRestart->SetMaxLineCount(2);
  layerui::MakeButton("OldLogButton", i_objResult, {0, -120, 0}, 220, 60, Localization::Get("RAID_LOG_BUTTON"),
                      send("OnClickOldLog"), nullptr, 32);
  layerui::MakeButton("OldRewardButton", i_objResult, {-130, -200, 0}, 220, 60, Localization::Get("RAID_REWARD_BUTTON"),
                      send("OnClickOldReward"), nullptr, 32);
  layerui::MakeButton("OldOkButton", i_objResult, {130, -200, 0}, 220, 60, Localization::Get("BASIC_OK"),
                      send("OnClickOldOK"), nullptr, 32);

  // The helper popups and the clear popup sit over the main view.
  m_initHelperPopup = RaidHelperPopup::Make(*self, "InitHelper", true);
  m_helperPopup = RaidHelperPopup::Make(*self, "SelectHelper", false);
  m_logPopup = RaidLogPopup::Make(*self);
  i_objClearPopup = GameObject::Create("ClearPopup", self);
  // The touchable shade keeps taps from the raid's buttons while the popup is up.
  layerui::MakeSprite("ClearShade", i_objClearPopup, {0, 0, 0}, 720, 1280, "dim", Color{0, 0, 0, 0.6f}, 78)
      ->SetTouchable(true);
  layerui::MakeSprite("ClearFrame", i_objClearPopup, {0, 0, 0}, 560, 300, "popup_frame",
                      Color::FromBytes(0x1c, 0x20, 0x30), 80);
  i_labelClear = layerui::MakeLabel("ClearLabel", i_objClearPopup, {0, 40, 0}, 500, 90, 24, 81, kRaidInfoPanelText);
  i_labelClear->SetMaxLineCount(2);
  layerui::MakeButton("ClearCloseButton", i_objClearPopup, {0, -90, 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
                      send("OnClickCloseClearPopup"), nullptr, 82);

  StoredSettings& s = StoredSettings::Current();
  // 0 stands for no boss step seen yet, the same default ApplySteps uses when it reads the key.
  if (!s.HasKey(RefreshKey())) s.SetInt(RefreshKey(), 0);
  m_bEnterGame = false;
  HideViews();
  Show(i_objClearPopup, false);
  Show(&m_helperPopup->gameObject(), false);
  Show(&m_logPopup->gameObject(), false);
}

// Hides the views an answer chooses between. The helper, log and clear popups are not touched,
// because this runs with each readable answer and would otherwise close a popup the player has
// open during a refresh.
void RaidInfoPanel::HideViews() {
  Show(&m_initHelperPopup->gameObject(), false);
  Show(i_objMain, false);
  Show(i_objSelect, false);
  Show(i_objResult, false);
}

bool RaidInfoPanel::mainShown() const { return Shown(i_objMain); }
// A child keeps its own active flag while its parent is hidden, so both objects are tested.
bool RaidInfoPanel::selectShown() const { return Shown(i_objSelect) && Shown(i_objMain); }
bool RaidInfoPanel::resultShown() const { return Shown(i_objResult) && Shown(i_objMain); }
bool RaidInfoPanel::clearPopupShown() const { return Shown(i_objClearPopup); }
bool RaidInfoPanel::comboShown() const { return Shown(i_objCombo); }
bool RaidInfoPanel::groggyShown() const { return Shown(i_objGroggy); }
bool RaidInfoPanel::attackerShown() const { return Shown(&i_bossAtk->gameObject()); }

void RaidInfoPanel::Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// --- Opening and the main state ---

void RaidInfoPanel::OnActive() {
  CLobbyUIManager* m = uiManager();
  // As the first panel it lifts the lobby's black cover; on a later opening it resets the entrance
  // tweens instead.
  if (m && m->m_isFirstPanel) m->SetBlackPanel(false);
  else engine::ui::UITweener::ResetAll(&gameObject(), kEntranceGroup);
  m_nLevel = 0;
  // Set before the request goes out, since the answer's handlers read it to decide whether the
  // entrance is due.
  m_bIsInitPanel = true;
  // A visit to the stage panel and back starts afresh: leaving again restores the lobby music.
  m_bEnterGame = false;
  Show(&m_helperPopup->gameObject(), false);
  Show(&m_logPopup->gameObject(), false);
  Show(i_objClearPopup, false);
  GetServerData();
  CSoundManager::Instance().PlayBGM("Raid_Lobby_Bgm", true);
}

// Without the stops a closed panel would go on asking the server and rewriting the attacker's
// label. The lobby music returns unless EnterTeamSet has marked this as a way into a stage.
void RaidInfoPanel::OnClose() {
  StopRoutine("RefreshRaidData");
  StopRoutine("ShowAttackerLabel");
  m_bRefreshArmed = false;
  if (!m_bEnterGame) CSoundManager::Instance().PlayBGM("Main_Bgm", true);
}

// Asks again only on the way back from a pause and only over the running raid, so a half-made
// helper choice or the season's result is not replaced.
void RaidInfoPanel::OnApplicationPause(bool paused) {
  if (paused) return;
  if (!Shown(&m_initHelperPopup->gameObject()) && !Shown(i_objResult) && Shown(i_objMain)) GetServerData();
}

// Closes at most one popup for each call, in the order helper, log, clear, and answers whether it
// closed one. The first-time set-up is not among them, which fits its hidden close button.
bool RaidInfoPanel::CloseInnerPopup() {
  if (Shown(&m_helperPopup->gameObject())) {
    m_helperPopup->OnClickClose();
    return true;
  }
  if (Shown(&m_logPopup->gameObject())) {
    m_logPopup->OnClickClose();
    return true;
  }
  if (Shown(i_objClearPopup)) {
    OnClickCloseClearPopup();
    return true;
  }
  return false;
}

// Used by an opening, the return from a pause, the refresh routine and the helper popup's message
// after a save. The armed refresh is stopped first, so it cannot add a second request while this
// one is under way.
void RaidInfoPanel::GetServerData() {
  StopRoutine("RefreshRaidData");
  m_bRefreshArmed = false;
  CWWWConnect::Instance().Connect(net::raidmaze::RaidMainText(), &gameObject(), "SetInfo", "ErrorGetData");
}

// Sends the same request as GetServerData but has it answered by CheckSeason, which can close the
// panel.
void RaidInfoPanel::GetSeasonData() {
  StopRoutine("RefreshRaidData");
  m_bRefreshArmed = false;
  CWWWConnect::Instance().Connect(net::raidmaze::RaidMainText(), &gameObject(), "CheckSeason", "ErrorGetData");
}

// If the season is still over, SetInfo would only bring the same result back, so the panel closes
// instead. An unreadable answer goes on to SetInfo, which logs it.
void RaidInfoPanel::CheckSeason(const std::string& answer) {
  const auto a = net::raidmaze::ReadRaidMain(answer);
  if (a && a->seasonOver) {
    if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
    return;
  }
  SetInfo(answer);
}

void RaidInfoPanel::StartEntrance() {
  CLobbyUIManager* m = uiManager();
  // With no panel switch under way there is no entrance to play.
  if (!m || !m->IsPanelSwitch()) return;
  // A returning low-level player may get the game tip with the first panel.
  if (m->m_isFirstPanel && CGameManager::Instance().m_isGameTipPopup) {
    // Cleared before the level is looked at, so a player above level 50 uses up the tip as well
    // and it is not considered again on a later panel.
    CGameManager::Instance().m_isGameTipPopup = false;
    if (CUserData::Instance().userInfoData.nLevel <= 50)
      PopupUI::Instance().ShowGameTipPopup(&gameObject(), "", "", Value());
  }
  BeginEntrance();
}

void RaidInfoPanel::SetInfo(const std::string& answer) {
  const auto a = net::raidmaze::ReadRaidMain(answer);
  if (!a) {
    // The last view stays; an opening still plays its entrance so the player can leave.
    log::Warning(kArea, "the raid's main answer cannot be read: " + a.error());
    if (m_bIsInitPanel) {
      m_bIsInitPanel = false;
      StartEntrance();
    }
    return;
  }
  // Kept for the helper button, which fills its popup from these two and sends no request of its
  // own.
  m_lentHeroes = a->lentHeroes;
  m_helpCounts = a->helpCounts;
  // Only a running raid refreshes: a refresh armed by an earlier answer ends here, so a set-up
  // or a finished season is not replaced by the next refresh.
  StopRoutine("RefreshRaidData");
  m_bRefreshArmed = false;
  // Everything goes off first, so a view left from the last answer cannot stay beside the new one.
  HideViews();
  // Tested before the season's end, so an answer with both flags set leads to the set-up.
  if (a->setTeam) {
    Show(&m_initHelperPopup->gameObject(), true);
    // This panel is the receiver: a saved team comes back as GetServerData, and the next answer
    // replaces the set-up with the raid.
    m_initHelperPopup->SetSelectHelperInfo(m_lentHeroes, m_helpCounts, &gameObject());
    m_bIsInitPanel = false;
    StartEntrance();
    return;
  }
  Show(i_objMain, true);
  // Only the empty main view is up at this point. The result waits for a second answer, and
  // m_bIsInitPanel stays set so that the entrance is played when it arrives or fails.
  if (a->seasonOver) {
    CWWWConnect::Instance().Connect(net::raidmaze::RaidEndText(0), &gameObject(), "SetRewardInfo", "ErrorGetData");
    return;
  }
  StartRoutine("RefreshRaidData");
  m_bRefreshArmed = true;
  Show(i_objSelect, true);
  m_nLevel = a->level;
  // An end time of 5000 at server time 4400 leaves 600 seconds. The clamp turns a time already
  // past into 0 and keeps the 64-bit difference within the int the formatter is given.
  i_labelRemain->SetText(Trimmed(Format(Localization::Get("RAID_MODE_REMAIN"),
                                        CTimerManager::GetVeryShortTimeString(static_cast<int>(
                                            std::clamp<std::int64_t>(a->endTime - ServerNow(), 0, INT32_MAX))))));
  i_labelPotion->SetText(Format("x{0}", CUtils::GetItemCount(kPotionItem)));
  // The entries stay with the panel: the trial lobby's own counts are not touched.
  m_nCurCount = a->usedCount;
  m_nMaxCount = a->maxCount;
  RefreshStamina(m_nMaxCount, m_nCurCount);
  m_nGemRewardCnt = a->gemReward;
  m_nCoinRewardCnt = a->coinReward;
  // Has to follow the level and the two counts, which ApplySteps copies from the members into the
  // steps and the new-level popup.
  ApplySteps(*a);
  RefreshGuildChatAlert();
  if (m_bIsInitPanel) {
    m_bIsInitPanel = false;
    StartEntrance();
  }
}

// Rebuilds the step list so that an index is a step number: 0 is the main boss, 1 and up are the
// smaller ones. The answer's entries may come in another order for that, but the last combo user
// and the hidden-boss flag are read from its first entry.
void RaidInfoPanel::ApplySteps(const net::raidmaze::RaidMainAnswer& a) {
  CGameData& data = CGameManager::Instance().GameData();
  const int rows = static_cast<int>(data.dicRaidLevelData.size());
  const int slots = static_cast<int>(a.steps.size());
  // Old steps are dropped here. A step the answer leaves out stays a default entry without units,
  // so its cell is hidden further down.
  m_raidStepList.assign(static_cast<std::size_t>(slots), RaidStep{});
  m_nLastComboUserId = a.steps.empty() ? 0 : a.steps.front().lastUserId;
  std::int64_t bossInsDate = 0;
  bool haveMain = false;
  for (const net::raidmaze::RaidDefense& d : a.steps) {
    RaidStep step;
    step.nStepId = d.stepNo;
    step.nStamina = m_nCurCount;
    step.nMaxStamina = m_nMaxCount;
    // The two flags run opposite ways: 0 in the answer means locked.
    step.bIsLock = d.isLock == 0;
    step.bIsClear = d.clear > 0;
    step.nCombo = d.combo;
    step.nStatus = d.status;
    step.nLevel = a.level;
    step.strHP = d.defenseData;
    step.nAttr1 = d.attr1;
    step.nAttr2 = d.attr2;
    step.bPotionUsed = false;
    // The main boss has up to three units with consecutive ids: a defenseNo of 900 tries 900, 901
    // and 902. A smaller boss has just its own. The loop ends at the first id without a
    // description, so the ids after it are not tried.
    const int units = d.step == 0 ? 3 : 1;
    const std::string name = Localization::Get("ENEMY_NAME_" + std::to_string(d.defenseNo));
    for (int k = 0; k < units; ++k) {
      const int id = d.defenseNo + k;
      if (!data.dicEnemyDesc.Find(id)) break;
      HeroInfo unit = CGameManager::Instance().GenerateHeroInfoData(id, 100, 0, 0, 0, 20, 1, false, 0, 0, 0, 0, 0, "",
                                                                    0);
      // The units of one boss all carry the name of its first id.
      unit.strName = name;
      // A row of 0, or one the level table does not hold, leaves the unit with its unscaled
      // values.
      if (const int row = raid::LevelRow(step.nLevel, rows); row > 0)
        if (const auto* f = data.dicRaidLevelData.Find(row)) raid::ScaleUnit(unit, *f);
      step.enemyList.push_back(unit);
    }
    if (d.step < 0 || d.step >= slots) {
      // A step outside the list has no slot: its entry is dropped.
      log::Warning(kArea, "a raid step outside the list is dropped: " + std::to_string(d.step));
      continue;
    }
    if (d.step == 0) {
      bossInsDate = d.insDate;
      haveMain = true;
      // Only the main boss shows an attacker, and this step's regDate becomes the start of the
      // attack's clock.
      SetAttackingHero(a.attacker ? &*a.attacker : nullptr, d.regDate);
    }
    m_raidStepList[static_cast<std::size_t>(d.step)] = std::move(step);
  }
  // Without a main step there is nothing to draw the boss from: the cells, the combo and the
  // new-level check are left alone, although the step list is already the new one.
  if (!haveMain || m_raidStepList.empty()) return;

  RaidStep& main = m_raidStepList[0];
  i_spriteBossBack->SetColor(main.bIsLock ? Color{1, 1, 1, 0.25f} : Color{1.0f, 0.5f, 0.5f, 0.25f});
  Show(i_objLock, main.bIsLock);
  Show(i_objUnlock, !main.bIsLock);
  const int firstHP = !main.enemyList.empty() && main.enemyList[0] ? main.enemyList[0]->nHP : 0;
  // Takes the saved HP text together with the first unit's full HP, and gives the current unit's
  // index, its HP and the text to keep. That text goes back into the step, so the stage panel
  // receives the same state the cells show.
  const raid::BossHP hp = raid::ReadBossHP(main.strHP, firstHP);
  main.strHP = hp.text;
  m_nCombo = raid::ShownCombo(main.nCombo);
  // Values 1 to 4 show the combo number, 5 shows the groggy mark in its place, and 0 shows
  // neither.
  Show(i_objCombo, m_nCombo >= 1 && m_nCombo <= 4);
  Show(i_objGroggy, m_nCombo == 5);
  if (m_nCombo >= 1 && m_nCombo <= 4) i_labelCombo->SetText(Format("{0}", m_nCombo));
  // Read from the answer and not from main.strHP, which has just been replaced by the text
  // ReadBossHP returned.
  m_bIsBossHide = a.steps.front().defenseData.empty();
  std::vector<HeroInfo> units;
  for (const auto& u : main.enemyList)
    if (u) units.push_back(*u);
  // Both boss cells get the same data, so it does not matter here which of them SetAttackingHero
  // left visible.
  for (RaidSubBossScript* cell : {i_boss, i_bossAtk})
    cell->SetBossInfo(main.nStepId, main.nLevel, units, hp.index, main.bIsLock, main.nStatus, m_bIsBossHide, hp.hp,
                      main.nAttr1, main.nAttr2, m_nCombo == 5, this);
  for (int i = 0; i < kSubBossCells; ++i) {
    const std::size_t at = static_cast<std::size_t>(i + 1);
    // A list that is too short, a step without units and an empty first unit all hide the cell, so
    // the lines below can read the first unit directly.
    const bool has = at < m_raidStepList.size() && !m_raidStepList[at].enemyList.empty() &&
                     m_raidStepList[at].enemyList[0];
    Show(&i_subBoss[i]->gameObject(), has);
    if (!has) continue;
    const RaidStep& s = m_raidStepList[at];
    // The HP left is the part before the first "_": "1500_0" gives 1500, a text without one is
    // parsed whole, and an empty text counts as 0.
    const int left = s.strHP.empty() ? 0 : CUtils::ParseInt(s.strHP.substr(0, s.strHP.find('_')));
    i_subBoss[i]->SetSubBossInfo(s.nStepId, s.nLevel, *s.enemyList[0], s.bIsClear, s.nStatus, left, this);
  }

  // The "new level" popup, once per new main boss step.
  if (!Shown(&m_initHelperPopup->gameObject()) && !Shown(&m_logPopup->gameObject())) {
    // The seen step is neither read nor stored while the set-up or the log popup is open, so a
    // later answer can still announce it.
    StoredSettings& st = StoredSettings::Current();
    const int seen = st.GetInt(RefreshKey(), 0);
    if (seen != main.nStepId) {
      // The popup is given the level below the present one: with m_nLevel at 8 it names 7.
      if (raid::ShowsNewLevel(seen, main.nStepId, a.memberInsDate, bossInsDate, m_nLevel)) SetClearPopup(m_nLevel - 1);
      // Stored even when no popup was due, so the same step is not judged again at each refresh.
      st.SetInt(RefreshKey(), main.nStepId);
    }
  }
}

void RaidInfoPanel::Update() {
  LobbyPanel::Update();
  // Figures draw after the panel's widgets: the attacker steps back while one of the panel's
  // own popups covers the boss.
  auto shown = [](const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); };
  const bool covered = shown(m_helperPopup) || shown(m_initHelperPopup) || shown(m_logPopup);
  // Enabled and covered being equal means the figure is in the wrong state, so SetEnabled is
  // called only on a change and not in each frame.
  if (i_hero && i_hero->enabled() == covered) i_hero->SetEnabled(!covered);
}

void RaidInfoPanel::SetAttackingHero(const net::raidmaze::RaidAttacker* attacker, std::int64_t startTime) {
  // The previous attacker's label routine has to end before the fields it reads are replaced, or
  // two of them could write the same label.
  StopRoutine("ShowAttackerLabel");
  // No attacker, user id 0 or the player's own attack all show the plain boss cell.
  if (!attacker || attacker->userId == CUserData::Instance().userInfoData.nUserId || attacker->userId == 0) {
    Show(&i_boss->gameObject(), true);
    Show(&i_bossAtk->gameObject(), false);
    return;
  }
  Show(&i_boss->gameObject(), false);
  Show(&i_bossAtk->gameObject(), true);
  // The leader text is joined by "_": "12_3400_1_2_5" gives hero 12, experience 3400, which is
  // turned into a level, and type 5. A missing part counts as 0, except that the type is 1 when
  // there are fewer than five parts.
  const std::vector<std::string> p = tavrik::CommonExtension::Split(attacker->leader, '_');
  auto part = [&p](std::size_t i) { return i < p.size() ? CUtils::ParseInt(p[i]) : 0; };
  const int heroId = part(0);
  const int type = p.size() < 5 ? 1 : part(4);
  const int level = CUtils::GetHeroLevelByExp(heroId, part(1));
  m_heroInfo = CGameManager::Instance().GenerateHeroInfoData(heroId, level, part(2), part(3), type, 1, 1, true, 0, 0, 0,
                                                             0, 0, "", 0);
  // The leader stands beside the boss in its own form and team skin, idling.
  herofigure::Setup(*i_hero, m_heroInfo, {.renderQueue = kAttackerQueue, .outlineWidth = 0.001f});
  if (i_hero->HasAnimation("idle")) i_hero->SetAnimation(0, "idle", true);
  m_nAtkLevel = attacker->level;
  m_strAtkName = ColoredName(attacker->name, attacker->color);
  m_nAtkTime = startTime;
  // Emptied first, because the routine may end without writing, and the former attacker's text
  // would then stay.
  i_labelHero->SetText("");
  // Started last, as it reads the level, the name and the time set just above.
  StartRoutine("ShowAttackerLabel");
}

Routine RaidInfoPanel::ShowAttackerLabel() {
  // Rewrites the elapsed time once a second until SetAttackingHero or OnClose stops the routine by
  // name.
  for (;;) {
    const std::int64_t elapsed = ServerNow() - m_nAtkTime;
    // An attack that started under a second ago (or later by the device clock) shows nothing.
    if (elapsed < 1) co_return;
    i_labelHero->SetText(Format(
        Localization::Get("RAID_ATTACKER_INFO"), m_nAtkLevel, m_strAtkName,
        Trimmed(CTimerManager::GetVeryShortTimeString(static_cast<int>(std::min<std::int64_t>(elapsed, INT32_MAX))))));
    co_await WaitRealSeconds(1.0f);
  }
}

// Runs once for each start: it waits 30 seconds and asks. The cycle goes on only because SetInfo
// starts it again when the answer shows a running raid.
Routine RaidInfoPanel::RefreshRaidData() {
  co_await WaitRealSeconds(30.0f);
  m_bRefreshArmed = false;
  GetServerData();
}

void RaidInfoPanel::RefreshGuildChatAlert() {
  // Hidden until the check answers, and left hidden when the player has no guild or the check gets
  // no answer.
  Show(i_objAlertGuildChat, false);
  if (CUserData::Instance().userInfoData.nGuildId == 0) return;
  // The answer may come after the panel is gone; the Ref then gives null and the callback leaves.
  Ref<RaidInfoPanel> self(this);
  LobbyHooks::Current().neighbours.ChatUI().CheckUnread({lobby::ChatUnreadRoom::Kind::Guild, ""}, *this,
                                                        [self](const lobby::ChatUnreadResult& r) {
                                                          RaidInfoPanel* panel = self.Get();
                                                          if (!panel || !r.answered) return;
                                                          panel->i_objAlertGuildChat->SetActive(r.newer());
                                                        });
}

// With a maximum of 5 and 2 used, marks 0 and 1 are dimmed, 2 to 4 are at full strength and those
// after them are hidden.
void RaidInfoPanel::RefreshStamina(int maxCount, int usedCount) {
  for (int i = 0; i < kStaminaSprites; ++i) {
    Show(&i_spriteStamina[i]->gameObject(), i < maxCount);
    i_spriteStamina[i]->SetAlpha(i < usedCount ? 0.2f : 1.0f);
  }
}

void RaidInfoPanel::SetClearPopup(int level) {
  Show(i_objClearPopup, true);
  i_labelClear->SetText(Format(Localization::Get("RAID_ALERT_NEW_LEVEL"), level));
}

void RaidInfoPanel::SetRewardInfo(const std::string& answer) {
  const auto a = net::raidmaze::ReadRaidEnd(answer);
  if (!a) {
    log::Warning(kArea, "the raid's season answer cannot be read: " + a.error());
    return;
  }
  Show(i_objResult, true);
  // The ended season's log opens one level above the last one cleared: 6 cleared gives 7, and none
  // cleared gives 1.
  m_nOldLevel = a->clearLevel + 1;
  if (a->clearLevel >= 1)
    i_labelResultTitle->SetText(Format(Localization::Get("RAID_END_LEVEL_DESC"),
                                       Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), a->clearLevel,
                                              Localization::Get("ENEMY_NAME_" + std::to_string(a->clearDefenseNo)))));
  else i_labelResultTitle->SetText(Localization::Get("RAID_END_FAIL"));
  i_labelResultRestart->SetText("");
  // The restart line was emptied above and is filled only while the next season's start lies
  // ahead.
  const std::int64_t left = a->startTime - ServerNow();
  if (left > 0)
    i_labelResultRestart->SetText(Format(
        Localization::Get("RAID_END_START_DESC"),
        Trimmed(CTimerManager::GetVeryShortTimeString(static_cast<int>(std::min<std::int64_t>(left, INT32_MAX))))));
  // A score or rank of 0 is shown as "-"; a score of 12500 reads 12,500.
  i_labelResultPoint->SetText(a->score != 0 ? Format("{0:#,###}", a->score) : std::string("-"));
  i_labelResultRank->SetText(a->rank != 0 ? Format(Localization::Get("RANKING"), a->rank) : std::string("-"));
  i_labelResultGem->SetText(Format("x{0}", a->gem));
  i_labelResultCoin->SetText(Format("x{0}", a->coin));
  m_nGemRewardCnt = a->gem;
  m_nCoinRewardCnt = a->coin;
  if (m_bIsInitPanel) {
    m_bIsInitPanel = false;
    StartEntrance();
  }
}

void RaidInfoPanel::ErrorGetData(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  // An opening that fails still plays its entrance, before the reason is shown.
  if (m_bIsInitPanel) {
    m_bIsInitPanel = false;
    StartEntrance();
  }
  if (reason.empty()) return Toast("SERVERERROR_UNKNOWN");
  Toast(reason);
  // These two reasons close the panel; after others it stays with what it shows. The switch flag
  // is cleared first, since the entrance begun above may still have it set.
  if (reason == "SERVERERROR_GUILDNOTFOUND" || reason == "SERVERERROR_REDIS_CONNECT") {
    if (CLobbyUIManager* m = uiManager()) {
      m->IsPanelSwitch(false);
      m->ClosePanel();
    }
  }
}

// --- Entries ---

void RaidInfoPanel::OnClickEnter(int stepIndex) {
  if (Shown(i_objClearPopup)) return;
  if (!CUtils::CheckInventory(0)) return;
  const bool mine = m_nLastComboUserId == CUserData::Instance().userInfoData.nUserId;
  // Entering a groggy boss, or one where the combo matters, is asked about first. Both questions
  // carry the step index as their value, and EnterTeamSet, called by name, receives it when the
  // player agrees; the default case goes there directly.
  switch (raid::AskBeforeEnter(m_nCombo, stepIndex, mine)) {
    case raid::EnterAsk::GROGGY:
      PopupUI::Instance().Show("", Localization::Get("RAID_ALERT_GROGGY"), 2, &gameObject(), "EnterTeamSet", "",
                               Value(stepIndex));
      break;
    case raid::EnterAsk::COMBO:
      PopupUI::Instance().Show("", Localization::Get("RAID_ALERT_COMBO"), 2, &gameObject(), "EnterTeamSet", "",
                               Value(stepIndex));
      break;
    default: EnterTeamSet(stepIndex); break;
  }
}

void RaidInfoPanel::EnterTeamSet(int stepIndex) {
  // Checked here and not only at the tap: a refresh can replace the step list while the question
  // is open, so the index is tested against the list as it is now.
  if (stepIndex < 0 || stepIndex >= static_cast<int>(m_raidStepList.size())) return;
  const RaidStep& step = m_raidStepList[static_cast<std::size_t>(stepIndex)];
  m_stageInfo = StageInfo{};
  m_stageInfo.nStageType = StageType::RAID;
  if (!step.enemyList.empty() && step.enemyList[0]) m_stageInfo.nProperty = step.enemyList[0]->nProperty;
  // Two general stage fields carry raid values: nChapterId holds the step index, and isClear is
  // true when the boss's defence data came with the answer.
  m_stageInfo.nChapterId = stepIndex;
  m_stageInfo.isClear = !m_bIsBossHide;
  CLobbyUIManager* m = uiManager();
  if (!m) return;
  m->m_selectRaidStep = step;
  // The lobby manager is given a pointer, so the stage info has to be a member; a local would be
  // gone when this method returns. The step is assigned by value.
  m->m_selectStageInfo = &m_stageInfo;
  m->ShowPanel(LobbyMenu::STAGE_INFO);
  // Tells OnClose to leave the raid music playing; OnActive clears it when the player comes back.
  m_bEnterGame = true;
}

// --- Buttons ---

void RaidInfoPanel::OnClickHelper() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Show(&m_helperPopup->gameObject(), true);
  // Refills the slots from the last main answer, so choices left unconfirmed at an earlier opening
  // are gone.
  m_helperPopup->SetSelectHelperInfo(m_lentHeroes, m_helpCounts, &gameObject());
}

void RaidInfoPanel::OnClickLog() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Show(&m_logPopup->gameObject(), true);
  // The flag tells the seasons apart: false with the present level here, true with the ended
  // season's level in OnClickOldLog.
  m_logPopup->GetServerData(m_nLevel, false);
}

void RaidInfoPanel::OnClickOldLog() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Show(&m_logPopup->gameObject(), true);
  m_logPopup->GetServerData(m_nOldLevel, true);
}

void RaidInfoPanel::OnClickReward() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowRaidRewardPopup(m_nGemRewardCnt, m_nCoinRewardCnt);
}

void RaidInfoPanel::OnClickOldReward() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowRaidRewardPopup(-1, -1);
}

// Asks the server instead of closing at once: if a new season has begun its raid appears in this
// panel, otherwise CheckSeason closes it.
void RaidInfoPanel::OnClickOldOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GetSeasonData();
}

void RaidInfoPanel::OnClickShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.GemShopUI().ShowRaidShop(&gameObject(), "");
}

void RaidInfoPanel::OnClickChat() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.ChatUI().Show(2, "", "", false, nullptr, "");
  // Opening the chat takes the dot away at once; the next main answer of a running raid checks for
  // unread messages again.
  Show(i_objAlertGuildChat, false);
}

// Shows an explanation only; no potion is used up here.
void RaidInfoPanel::OnClickPosion() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Toast("RAID_POTION_DESC");
}

void RaidInfoPanel::OnClickRaidTutorial() { PopupUI::Instance().ShowPicTutorialPopup(kPicTutorial, &gameObject(), ""); }

void RaidInfoPanel::OnClickCloseClearPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Show(i_objClearPopup, false);
}

void RaidInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

}  // namespace guild
