/*
 * Runs the sky arena's lobby panel: it asks the server for the player's standing, shows either the
 * league view or the league choice, and leads from the line-up through the opponent list to a
 * battle. Requests name their answer methods as strings, so control returns through the names
 * registered in Bind. Most answers end in GetServerData, which asks for the main data again, and
 * ApplyMain then rewrites the widgets from it. Awake builds every view once; later code just
 * switches them on and off. m_isMatchMode, m_bGameStart and m_isTeamChange carry state between
 * these steps.
 */
#include "modes/arena/sky/SkyArenaInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/results/ArenaGradeBlock.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/opponents/SkyEnemyPlayerDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/arena/sky/SkyArenaEnterRewardPopup.h"
#include "modes/arena/sky/SkyArenaInfoHeroButton.h"
#include "modes/arena/sky/SkyArenaLineUp.h"
#include "modes/arena/sky/SkyArenaMasterRankPopup.h"
#include "modes/arena/sky/SkyArenaRankBonusPopup.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/QuizPopupUI.h"
#include "modes/pvp/awar/AwarPopupUI.h"
#include "net/CWWWConnect.h"
#include "net/commands/SkyArenaCommands.h"
#include "net/services/CVideoAdsManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr const char* kSkyArenaInfoPanelArea = "sky arena";
constexpr int kSkyCoinItem = 61;
constexpr int kTutorialMark = 84;  // the sky arena's tutorial page, shown once
constexpr int kTutorialStep = 9001;
constexpr const char* kButtonOpen = "00_button_gold_blue_s";
constexpr const char* kButtonGrey = "00_button_gold_gray_s";

// Any type other than gold and silver falls back to the mode's general name, which covers a player
// who has not chosen a league yet.
const char* LeagueKey(int type) {
  switch (type) {
    case 1: return "ARENA_LEVEL_GOLD";
    case 2: return "ARENA_LEVEL_SILVER";
    default: return "ARENA_MODE";
  }
}

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// The list may hold several entries of one type; a single running one is enough.
bool EventActive(GameEventType type) {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == type && CUtils::IsEventActiveByEventInfo(e)) return true;
  return false;
}

}  // namespace

// These strings are what requests, popups and slots send back, and the compiler does not check
// them. Renaming a method's string means changing each place that passes it, or the answer no
// longer arrives.
void SkyArenaInfoPanel::Bind(engine::ClassBinder<SkyArenaInfoPanel>& b) {
  b.Method("GetServerData", &SkyArenaInfoPanel::GetServerData);
  b.Method("SetInfo", &SkyArenaInfoPanel::SetInfo);
  b.Method("ErrorArena", &SkyArenaInfoPanel::ErrorArena);
  b.Method("OnSelectHero", &SkyArenaInfoPanel::OnSelectHero);
  b.Method("SetBattleList", &SkyArenaInfoPanel::SetBattleList);
  b.Method("ErrorGameStart", &SkyArenaInfoPanel::ErrorGameStart);
  b.Method("ProcessRefresh", &SkyArenaInfoPanel::ProcessRefresh);
  b.Method("RefreshComplete", &SkyArenaInfoPanel::RefreshComplete);
  b.Method("OnCompleteAd", &SkyArenaInfoPanel::OnCompleteAd);
  b.Method("ProcessStart", &SkyArenaInfoPanel::ProcessStart);
  b.Method("GameStart", &SkyArenaInfoPanel::GameStart);
  // A second name for the same method, so either message starts the battle.
  b.Method("SuccessGameStart", &SkyArenaInfoPanel::GameStart);
  b.Method("EnterArena", &SkyArenaInfoPanel::EnterArena);
  b.Method("CheckLevelUp", &SkyArenaInfoPanel::CheckLevelUp);
  b.Method("OnClickBack", &SkyArenaInfoPanel::OnClickBack);
  b.Method("RefreshPlayerStatPanel", &SkyArenaInfoPanel::RefreshPlayerStatPanel);
  b.Method("RefreshTeamHero", &SkyArenaInfoPanel::SetTeamInfo);
}

GameObject* SkyArenaInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::SKY_ARENA_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<SkyArenaInfoPanel>();
  return panel;
}

// Multiplies before dividing and cuts off the fraction: rank 37 of 250 is 14.8 and gives 14. With
// no players counted it returns 0 and avoids dividing by zero.
int SkyArenaInfoPanel::MasterPercent(int rank, int count) {
  return count > 0 ? static_cast<int>(static_cast<float>(rank) * 100.0f / static_cast<float>(count)) : 0;
}

// The next rank a master player should aim for. Rank 45 of 205 is 21 percent, so the share is 0.1,
// and 20.5 rounds up to a target of 21. The first ten aim for rank 1, and the rest of the top ten
// percent aim for rank 10.
int SkyArenaInfoPanel::MasterTargetRank(int rank, int count) {
  if (rank <= 10) return 1;
  const int p = MasterPercent(rank, count);
  if (p <= 10) return 10;
  float share = 0.7f;
  if (p <= 30) share = 0.1f;
  else if (p <= 50) share = 0.3f;
  else if (p <= 70) share = 0.5f;
  const int t = static_cast<int>(std::ceil(share * static_cast<float>(count)));
  // In a small league the share can fall below the tenth place: rank 12 of 50 gives 5, which is
  // raised to 10.
  return t < 11 ? 10 : t;
}

// The id is used twice: first to build the text's key, then as the argument of the translated
// text. An id below 1 means no effect today and gives an empty label.
std::string SkyArenaInfoPanel::GetBuffName(int id, bool isBuff) {
  if (id < 1) return "";
  return Format(Localization::Get(Format(isBuff ? "SKY_ARENA_BUFF_DESC_{0}" : "SKY_ARENA_DEBUFF_DESC_{0}", id)), id);
}

// --- Building ---

void SkyArenaInfoPanel::Awake() {
  // The back key: the line-up editor, the rank bonus popup, the master ranking.
  AddInnerLayer([this] { return m_editor && m_editor->gameObject().activeSelf(); }, [this] { CloseLineUp(); });
  // The two popups are created at the end of Awake and kept, so these checks need no null test.
  // The editor above is made on first use and does.
  AddInnerLayer([this] { return i_objRankBounsPopup->gameObject().activeSelf(); },
                [this] { i_objRankBounsPopup->gameObject().SetActive(false); });
  AddInnerLayer([this] { return i_scriptMasterRankingPopup->IsShown(); },
                [this] { i_scriptMasterRankingPopup->Hide(); });
  GameObject* self = &gameObject();
  engine::Ref<GameObject> me(self);
  // Wraps a method for a button. The panel is looked up again through a Ref at the time of the
  // tap, so a tap after the panel is gone does nothing.
  auto call = [this](void (SkyArenaInfoPanel::*fn)()) {
    engine::Ref<GameObject> o(&gameObject());
    return [o, fn] {
      if (GameObject* g = o.Get())
        if (auto* p = g->GetComponent<SkyArenaInfoPanel>()) (p->*fn)();
    };
  };
  layerui::MakeSprite("Card", self, {0, -40, 0}, 700, 1000, "panel_card", Color::FromBytes(0x22, 0x2e, 0x4a), 10);
  i_objTitleBar = GameObject::Create("TitleBar", self);
  layerui::MakeLabel("Title", i_objTitleBar, {0, 420, 0}, 360, 44, 30, 12)
      ->SetText(Localization::Get("SKY_ARENA_TITLE"));
  layerui::MakeButton("BackButton", i_objTitleBar, {-290, 420, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      call(&SkyArenaInfoPanel::OnClickBack));

  // The league view.
  i_objArenaBasic = GameObject::Create("ArenaBasic", self);
  GameObject* basic = i_objArenaBasic;
  i_labelArenaType = layerui::MakeLabel("ArenaType", basic, {-230, 360, 0}, 220, 34, 24, 13);
  // Stands on the same spot as the league name. ApplyMain blanks the name whenever this mark is
  // shown, or the two would overlap.
  i_objFeverTime = &layerui::MakeSprite("FeverTime", basic, {-230, 360, 0}, 120, 36, "arena_fever",
                                        Color::FromBytes(240, 90, 40), 14)
                        ->gameObject();
  i_objGradeBlock = GameObject::Create("GradeBlock", basic);
  i_objGradeBlock->transform().SetLocalPosition({-230, 270, 0});
  i_spriteGrade = layerui::MakeSprite("Grade", i_objGradeBlock, {0, 0, 0}, 110, 110, "img_rank_01", Color::White(), 12);
  i_labelGrade = layerui::MakeLabel("GradeNumber", i_objGradeBlock, {0, -70, 0}, 140, 36, 28, 14);
  i_objEtcInfo = GameObject::Create("EtcInfo", basic);
  i_objEtcInfo->transform().SetLocalPosition({110, 270, 0});
  // Marks are spaced 60 apart from -60, so mark 2 stands at 60. Wins form the upper row and losses
  // the lower one.
  for (int i = 0; i < kWinMarks; ++i) {
    GameObject* w = &layerui::MakeSprite(("Win" + std::to_string(i)).c_str(), i_objEtcInfo,
                                         {static_cast<float>(-60 + i * 60), 30, 0}, 50, 50, "sky_mark_win",
                                         Color::White(), 13)
                         ->gameObject();
    // The child's name matters: SetGradeInfo and winText find the letter by looking for "Label"
    // under the mark.
    layerui::MakeLabel("Label", w, {0, 0, 0}, 50, 40, 26, 14);
    i_objWin[i] = w;
    GameObject* l = &layerui::MakeSprite(("Lose" + std::to_string(i)).c_str(), i_objEtcInfo,
                                         {static_cast<float>(-60 + i * 60), -35, 0}, 50, 50, "sky_mark_lose",
                                         Color::White(), 13)
                         ->gameObject();
    layerui::MakeLabel("Label", l, {0, 0, 0}, 50, 40, 26, 14);
    i_objLose[i] = l;
  }
  // Each row of marks is named: the wins that lift the grade, the losses that drop it.
  layerui::MakeLabel("WinCaption", i_objEtcInfo, {-160, 30, 0}, 130, 34, 20, 13, Color::FromBytes(0x8a, 0xe0, 0x8a))
      ->SetText(Localization::Get("SKY_ARENA_BATTLE_WIN"));
  layerui::MakeLabel("LoseCaption", i_objEtcInfo, {-160, -35, 0}, 130, 34, 20, 13, Color::FromBytes(0xf0, 0x90, 0x80))
      ->SetText(Localization::Get("SKY_ARENA_BATTLE_LOSE"));
  // Shares its place with the win and loss marks; SetGradeInfo shows one of the two groups
  // according to the grade.
  i_objMasterInfo = GameObject::Create("MasterInfo", basic);
  i_objMasterInfo->transform().SetLocalPosition({110, 270, 0});
  i_labelMasterLeft = layerui::MakeLabel("MasterLeft", i_objMasterInfo, {0, 30, 0}, 400, 34, 20, 13);
  i_labelMasterRight = layerui::MakeLabel("MasterRight", i_objMasterInfo, {0, -20, 0}, 400, 34, 22, 13);
  i_labelMasterLeft->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelMasterRight->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelRemainTime = layerui::MakeLabel("RemainTime", basic, {110, 360, 0}, 440, 56, 18, 13);
  i_labelRemainTime->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelBuff = layerui::MakeLabel("Buff", basic, {110, 185, 0}, 460, 30, 20, 13, Color::FromBytes(0x8a, 0xe0, 0x8a));
  i_labelDeBuff = layerui::MakeLabel("DeBuff", basic, {110, 155, 0}, 460, 30, 20, 13,
                                     Color::FromBytes(0xf0, 0x8a, 0x8a));
  i_labelBuff->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelDeBuff->SetOverflow(engine::ui::Overflow::ShrinkContent);

  // The information view: the line-up and the match button.
  i_objInfo = GameObject::Create("Info", basic);
  i_labelArenaInfo = layerui::MakeLabel("ArenaInfo", i_objInfo, {0, 115, 0}, 640, 40, 18, 13);
  i_labelArenaInfo->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelDailyPoint = layerui::MakeLabel("DailyPoint", i_objInfo, {-200, 78, 0}, 260, 30, 20, 13);
  i_labelCurrentTeamPower = layerui::MakeLabel("Power", i_objInfo, {20, 78, 0}, 180, 30, 20, 13);
  i_labelCurrentCost = layerui::MakeLabel("Cost", i_objInfo, {220, 78, 0}, 180, 30, 20, 13);
  for (int i = 0; i < kSlots; ++i) {
    // The slots form three teams of three, one team per row. Slot 7 is team 2, place 1, so it
    // stands at x 0 and y -5 - 256 = -261.
    const int team = i / 3, slot = i % 3;
    const engine::Vec3 at{static_cast<float>(-150 + slot * 150), static_cast<float>(-5 - team * 128), 0};
    if (slot == 0)
      layerui::MakeLabel(("TeamLabel" + std::to_string(team)).c_str(), i_objInfo, {-290, at.y, 0}, 110, 30, 18, 13)
          ->SetText(Format(Localization::Get("SKY_ARENA_TEAM_NO"), team + 1));
    // The loop index becomes the slot's position and comes back in OnSelectHero. It is also the
    // index into the stored line-up, so the two orders must stay the same.
    i_heroButtons[i] = SkyArenaInfoHeroButton::Make(*i_objInfo, i, at);
    i_heroButtons[i]->gameObject().transform().SetLocalScale({0.8f, 0.8f, 1});
    i_spriteTeamIcons[i] = layerui::MakeSprite(("TeamIcon" + std::to_string(i)).c_str(), i_objInfo,
                                               {at.x + 58, at.y - 50, 0}, 14, 14, "00_indi_point_a", Color::White(),
                                               13);
  }
  layerui::MakeButton("TeamEditButton", i_objInfo, {-170, -390, 0}, 260, 64, Localization::Get("SKY_ARENA_TEAM_EDIT"),
                      call(&SkyArenaInfoPanel::OnClickTeamSelect));
  layerui::MakeButton("MatchButton", i_objInfo, {150, -390, 0}, 300, 64, Localization::Get("SKY_ARENA_MATCH"),
                      call(&SkyArenaInfoPanel::OnClickMatch));

  // The opponent list view.
  i_objSelect = GameObject::Create("Select", basic);
  i_labelSelectInfo = layerui::MakeLabel("SelectInfo", i_objSelect, {0, 115, 0}, 640, 40, 18, 13);
  i_labelSelectInfo->SetOverflow(engine::ui::Overflow::ShrinkContent);
  GameObject* cards = GameObject::Create("EnemyGrid", i_objSelect);
  // The cards are made once and stay hidden until SetBattleList fills them, which also renames
  // them.
  for (int i = 0; i < kCards; ++i) {
    GameObject* c = GameObject::Create("0_" + std::to_string(i), cards);
    c->transform().SetLocalPosition({0, static_cast<float>(10 - i * 150), 0});
    i_skyEnemyPlayerList[i] = c->AddComponent<heroes::SkyEnemyPlayerDetail>();
    c->SetActive(false);
  }
  i_objRefresh = &layerui::MakeButton("RefreshButton", i_objSelect, {150, -395, 0}, 300, 60,
                                      Localization::Get("SKY_ARENA_REFRESH"), call(&SkyArenaInfoPanel::OnClickRefresh))
                      ->gameObject();
  layerui::MakeButton("InfoButton", i_objSelect, {-170, -395, 0}, 260, 60, Localization::Get("SKY_ARENA_LINEUP"),
                      call(&SkyArenaInfoPanel::OnClickInfo));
  i_objSelect->SetActive(false);
  layerui::MakeButton("ShopButton", basic, {-220, -470, 0}, 200, 56, Localization::Get("ARENA_SHOP"),
                      call(&SkyArenaInfoPanel::ShowArenaShop));
  layerui::MakeButton("RankButton", basic, {0, -470, 0}, 200, 56, Localization::Get("ARENA_RANKING"),
                      call(&SkyArenaInfoPanel::ShowMasterRanking));
  layerui::MakeButton("RewardButton", basic, {220, -470, 0}, 200, 56, Localization::Get("ARENA_REWARD_INFO"),
                      call(&SkyArenaInfoPanel::OnClickRewardHelpButton));

  // The league choice view.
  i_objArenaEnter = GameObject::Create("ArenaEnter", self);
  i_labelRemainTimeForEnterPanel = layerui::MakeLabel("RemainTimeEnter", i_objArenaEnter, {0, 330, 0}, 640, 64, 20, 13);
  i_labelRemainTimeForEnterPanel->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelBuffForEnterPanel = layerui::MakeLabel("BuffEnter", i_objArenaEnter, {0, 270, 0}, 640, 30, 20, 13);
  i_labelDeBuffForEnterPanel = layerui::MakeLabel("DeBuffEnter", i_objArenaEnter, {0, 235, 0}, 640, 30, 20, 13);
  // Builds one league's card. The enter button's sprite is handed out through the last parameter
  // so that LeagueChoice can turn it grey; the button itself still takes taps, which the click
  // methods then refuse.
  auto league = [&](const char* name, const char* key, const char* icon, void (SkyArenaInfoPanel::*fn)(),
                    void (SkyArenaInfoPanel::*help)(), engine::ui::Sprite*& button) {
    GameObject* cardObj = GameObject::Create(name, i_objArenaEnter);
    layerui::MakeSprite("BG", cardObj, {0, 0, 0}, 320, 420, "sky_league_card", Color::FromBytes(0x30, 0x3c, 0x5c), 12);
    layerui::MakeSprite("Icon", cardObj, {0, 80, 0}, 140, 140, icon, Color::White(), 13);
    layerui::MakeLabel("Name", cardObj, {0, -40, 0}, 280, 40, 28, 13)->SetText(Localization::Get(key));
    engine::ui::Button* b = layerui::MakeButton("Enter", cardObj, {0, -150, 0}, 220, 70,
                                                Localization::Get("SKY_ARENA_ENTER"), call(fn));
    button = b->gameObject().GetComponent<engine::ui::Sprite>();
    // The league's reward board.
    layerui::MakeButton("RewardHelp", cardObj, {90, 176, 0}, 124, 48, Localization::Get("ARENA_REWARD_INFO"),
                        call(help))
        ->gameObject()
        .GetComponentInChildren<engine::ui::Label>()
        ->SetOverflow(engine::ui::Overflow::ShrinkContent);
    return cardObj;
  };
  i_objAreanEnterSilver = league("SilverCard", "ARENA_LEVEL_SILVER", "item_mode_silver",
                                 &SkyArenaInfoPanel::OnClickSilverArenaButton,
                                 &SkyArenaInfoPanel::OnClickSilverRewardHelpButton, i_spriteSilverButton);
  i_objAreanEnterGold = league("GoldCard", "ARENA_LEVEL_GOLD", "item_mode_gold",
                               &SkyArenaInfoPanel::OnClickGoldArenaButton,
                               &SkyArenaInfoPanel::OnClickGoldRewardHelpButton, i_spriteGoldButton);
  i_objAreanEnterSilver->transform().SetLocalPosition({-175, -144, 0});
  i_objAreanEnterGold->transform().SetLocalPosition({175, -144, 0});
  // Neither view shows until the first answer arrives, because only ApplyMain knows whether the
  // player has a league.
  i_objArenaBasic->SetActive(false);
  i_objArenaEnter->SetActive(false);

  // The popups over the views.
  i_objResultPopup = SkyArenaEnterRewardPopup::Make(*self);
  i_objRankBounsPopup = SkyArenaRankBonusPopup::Make(*self);
  i_scriptMasterRankingPopup = SkyArenaMasterRankPopup::Make(*self);
  // The line-up's figures would draw over the ranking: the line-up hides while it is open.
  engine::Ref<GameObject> info(i_objInfo);
  // wasShown lives inside the callback and survives between calls. Two open calls in a row would
  // find the line-up already hidden on the second, so the old value is kept with "or". On closing,
  // the line-up returns only if it was visible before, which keeps it from covering the opponent
  // list.
  i_scriptMasterRankingPopup->onShown = [info, wasShown = false](bool open) mutable {
    GameObject* o = info.Get();
    if (!o) return;
    if (open) {
      wasShown = wasShown || o->activeSelf();
      o->SetActive(false);
    } else if (wasShown) {
      wasShown = false;
      o->SetActive(true);
    }
  };

  i_objGradeBlock->SetActive(false);
  m_isTeamChange = false;
  engine::StoredSettings& s = engine::StoredSettings::Current();
  // Defaults are written only when the key is missing, so the player's own sorting survives a new
  // visit.
  if (!s.HasKey("sky_arena_sort")) s.SetString("sky_arena_sort", "RARITY");
  if (!s.HasKey("sky_arena_sort_order")) s.SetInt("sky_arena_sort_order", 0);
}

bool SkyArenaInfoPanel::basicShown() const { return i_objArenaBasic->activeSelf(); }
bool SkyArenaInfoPanel::enterShown() const { return i_objArenaEnter->activeSelf(); }
bool SkyArenaInfoPanel::selectShown() const { return i_objSelect->activeSelf(); }

// The index must lie within the row of marks, as it is not checked here. A mark without its label
// gives an empty text.
std::string SkyArenaInfoPanel::winText(int i) const {
  const engine::Transform* t = i_objWin[i]->transform().Find("Label");
  const auto* l = t ? t->gameObject().GetComponent<engine::ui::Label>() : nullptr;
  return l ? l->text() : "";
}

// --- Life ---

void SkyArenaInfoPanel::OnActive() {
  BeginEntrance();
  // Each visit starts on the line-up view with no opponent chosen and no start pending. The flags
  // are reset before the request because its answer is shown according to them.
  m_isMatchMode = false;
  m_defenderInfoData.reset();
  m_bGameStart = false;
  m_isTeamChange = false;
  GetServerData("");
}

void SkyArenaInfoPanel::OnClose() {
  // The countdowns' callbacks use this panel directly, so they must not run on once it is closed.
  m_seasonCountdown.Stop(*this);
  m_coolCountdown.Stop(*this);
  m_refreshCountdown.Stop(*this);
  // Closing the panel with the editor open goes through the normal way out, so the line-up is
  // still saved.
  if (m_editor && m_editor->gameObject().activeSelf()) CloseLineUp();
}

bool SkyArenaInfoPanel::ReloadsOnResume() const {
  // The league view is also hidden while the league is being chosen and while the line-up editor
  // is open, so coming back then reloads nothing and leaves those screens as they were.
  if (!gameObject().activeInHierarchy() || !basicShown()) return false;
  if (m_bGameStart) engine::log::Info(kSkyArenaInfoPanelArea, "back from the background during a start: no reload");
  return !m_bGameStart;
}

void SkyArenaInfoPanel::GetServerData(const std::string& answer) {
  // This method both sends the main request and receives the answers to a league choice and a
  // watched ad. A level bonus in such an answer is kept until ApplyMain can show its popup. An
  // empty or unreadable answer leaves the kept bonus alone.
  if (!answer.empty())
    if (const auto a = net::sky::ReadMain(answer); a && a->nLevelBonus > 0) m_nRankBonus = a->nLevelBonus;
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Notes the player's figures before the server's next answer; CheckLevelUp compares the level
  // with them later. The values are matched by place, so their order must follow the struct's
  // fields.
  m_prevRankData = {u.nLevel, u.nExp,  u.nCost, u.nMaxStamina,     u.nFriendCount,
                    u.nCoins, u.nGems, u.nMana, u.nFriendshipPoint};
  CWWWConnect::Instance().Connect(net::sky::MainText(), &gameObject(), "SetInfo", "ErrorArena");
}

void SkyArenaInfoPanel::SetInfo(const std::string& answer) {
  const auto a = net::sky::ReadMain(answer);
  // An unreadable answer stops here, and the panel keeps what it showed before.
  if (!a) {
    engine::log::Warning(kSkyArenaInfoPanelArea, "the main answer cannot be read: " + a.error());
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  AlertUI::Instance().Show(false);
  ApplyMain(*a);
}

void SkyArenaInfoPanel::ApplyMain(const net::sky::MainAnswer& a) {
  // Used by SetInfo and by LeagueChoice. The cost limit and the buff ids must be stored before
  // SetTeamInfo runs further down, since it reads them for the cost line and the buff marks.
  m_nArenaCost = a.nCost;
  m_nArenaType = a.nArenaType;
  i_labelArenaType->SetText(Localization::Get(LeagueKey(m_nArenaType)));
  i_objFeverTime->SetActive(false);
  if (EventActive(GameEventType::SKY_ARENA_TIME)) {
    i_objFeverTime->SetActive(true);
    i_labelArenaType->SetText("");
  }
  m_nCoolTime = a.nCoolTime;
  // Level 0 is the master tier. It has its own texts and no button for refreshing the opponents.
  const bool master = a.nLevel == 0;
  i_labelArenaInfo->SetText(Localization::Get(master ? "SKY_ARENA_MASTER_INFO_DESC" : "SKY_ARENA_INFO_DESC"));
  i_labelSelectInfo->SetText(Localization::Get(master ? "SKY_ARENA_MASTER_ENEMY_DESC" : "SKY_ARENA_ENEMY_DESC"));
  i_objRefresh->SetActive(!master);
  // Stopped even when the new cool time is 0; otherwise an old countdown would keep writing its
  // own value into m_nCoolTime.
  m_coolCountdown.Stop(*this);
  if (m_nCoolTime > 0) UpdateTime();

  // If a hero had to leave the stored line-up, the change is flagged so that the next start sends
  // the corrected line-up to the server.
  if (SkyArenaLineUp::Dedupe(SkyArenaLineUp::Slots())) {
    engine::log::Info(kSkyArenaInfoPanelArea, "a second hero of one base hero leaves the line-up");
    m_isTeamChange = true;
  }
  m_nBuff = a.nBuff;
  m_nDeBuff = a.nDeBuff;
  i_labelBuff->SetText(GetBuffName(m_nBuff, true));
  i_labelBuffForEnterPanel->SetText(GetBuffName(m_nBuff, true));
  i_labelDeBuff->SetText(GetBuffName(m_nDeBuff, false));
  i_labelDeBuffForEnterPanel->SetText(GetBuffName(m_nDeBuff, false));
  m_nRemainTime = a.nEndTime;
  i_labelDailyPoint->SetText(Format(Localization::Get("SKY_ARENA_DAILY_POINT"),
                                    Format("{0}/{1}", a.nDailyPoint, a.nMaxDailyPoint)));
  i_objRankBounsPopup->gameObject().SetActive(false);
  LobbyHooks::Current().neighbours.ShopUI().SetArenaShopList(a.shopList, kSkyCoinItem);
  SetTeamInfo();

  // Types 1 and 2 are the leagues. Anything else means no league yet, and the choice is shown in
  // place of the league view.
  const bool league = m_nArenaType == 1 || m_nArenaType == 2;
  i_objArenaBasic->SetActive(league);
  i_objArenaEnter->SetActive(!league);
  // A reload keeps whichever of the two inner views was in use, so a player on the opponent list
  // stays there.
  i_objInfo->SetActive(!m_isMatchMode);
  i_objSelect->SetActive(m_isMatchMode);
  SetGradeInfo(a.nLevel, a.nWin, a.nLose, a.nMaxWin, a.nMaxLose, a.nRank, a.nTotal);

  // The first visit after the sky arena opened for the player: its tutorial page, once, on the
  // answer to the opening a lobby switch made.
  if (CLobbyUIManager* m = CLobbyUIManager::Find();
      m && TakeSwitchOpening() && !CUtils::IsDoneTutorial(kTutorialMark)) {
    lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
    // If another tutorial page is on screen the mark is not set, so this page still counts as not
    // seen.
    if (!tutorial.IsShowing()) {
      engine::log::Info(kSkyArenaInfoPanelArea, "the sky arena's content entry (level 55) for the offer wall");
      tutorial.ShowTutorial(kTutorialStep);
      CUserData::Instance().SetTutorialDone(kTutorialMark);
      m->SaveTutorial();
    }
  }
  // The bonus waits while the player has no league and is cleared once shown, so the next reload
  // does not bring the popup up again.
  if (league && m_nRankBonus > 0) {
    i_objRankBounsPopup->gameObject().SetActive(true);
    i_objRankBounsPopup->SetBonusInfo(a.nLevel, m_nArenaType, nullptr, "");
    m_nRankBonus = 0;
  }
  CGameManager& gm = CGameManager::Instance();
  // Shown during a running preseason event and only to a player with a league. Clearing the
  // manager's flag makes it appear once, not on every reload.
  if (EventActive(GameEventType::PRESEASON_SKY_ARENA) && m_nArenaType != 0 && gm.m_isSkyArenaPreseason) {
    PopupUI::Instance().ShowHelpPopup(Localization::Get("HELP_TITLE_PRESEASON_SKY_ARENA"),
                                      Localization::Get("HELP_DESC_PRESEASON_SKY_ARENA"));
    gm.m_isSkyArenaPreseason = false;
    ++m_nPreseasonHelps;
  }
  UpdateArenaEndRemainTime();
}

void SkyArenaInfoPanel::SetGradeInfo(int grade, int wins, int losses, int maxWins, int maxLosses, int rank, int total) {
  i_objGradeBlock->SetActive(true);
  // The standing is also written to the player's data, where it can be read outside this panel.
  CUserData::Instance().SetSkyArenaInfo(grade, rank);
  // Shows as many marks as the grade allows and puts the letter on those already earned. With a
  // maximum of 3 and 1 win, three marks show and the first reads "W". A maximum above the row's
  // length is cut off by the loop.
  auto marks = [](const std::array<GameObject*, kWinMarks>& row, int shown, int filled, const char* text) {
    for (int i = 0; i < kWinMarks; ++i) {
      row[i]->SetActive(i < shown);
      if (const engine::Transform* t = row[i]->transform().Find("Label"))
        if (auto* l = t->gameObject().GetComponent<engine::ui::Label>()) l->SetText(i < filled ? text : "");
    }
  };
  if (grade != 0) {
    i_labelGrade->SetText(std::to_string(grade));
    i_objMasterInfo->SetActive(false);
    i_objEtcInfo->SetActive(true);
    marks(i_objWin, maxWins, wins, "W");
    marks(i_objLose, maxLosses, losses, "L");
  } else {
    // A master has no grade number, so the same label carries the rank.
    i_labelGrade->SetText(std::to_string(rank));
    i_objMasterInfo->SetActive(true);
    i_objEtcInfo->SetActive(false);
    i_labelMasterRight->SetText(Format("{0} {1}%", Localization::Get("RANK_POSITION"), MasterPercent(rank, total)));
    // The first rank has nobody above it to aim for and gets its own text.
    i_labelMasterLeft->SetText(rank == 1 ? Localization::Get("ARENA_MASTER_1ST_REWARD_DESC")
                                         : Format(Localization::Get("ARENA_MASTER_REWARD_DESC"),
                                                  MasterTargetRank(rank, total)));
  }
  i_spriteGrade->SetSpriteName(CUtils::GetSkyAreanaGradeIcon(grade));
}

// Written to both views at once, so the text is right whichever of them is shown next. A time
// below 1 reads as a closed season.
void SkyArenaInfoPanel::ShowSeasonText(int t) {
  const std::string text = t < 1 ? Localization::Get("ARENA_SEASON_CLOSE")
                                 : Format(Localization::Get("ARENA_INFO_DESC"), CTimerManager::GetShortTimeString(t));
  i_labelRemainTime->SetText(text);
  i_labelRemainTimeForEnterPanel->SetText(text);
}

void SkyArenaInfoPanel::UpdateArenaEndRemainTime() {
  // The text is set before the countdown starts, so the labels do not wait for its first tick. A
  // season that is already over gets the closing text and no countdown.
  ShowSeasonText(m_nRemainTime);
  m_seasonCountdown.Stop(*this);
  if (m_nRemainTime < 1) return;
  m_seasonCountdown.Start(*this, m_nRemainTime, [this](int t) {
    // Held at 0 so that a late tick cannot leave a negative time behind.
    m_nRemainTime = std::max(t, 0);
    ShowSeasonText(m_nRemainTime);
  });
}

void SkyArenaInfoPanel::UpdateTime() {
  // Only the number runs down and no label follows it. OnClickStart refuses a battle while it is
  // above 0.
  m_coolCountdown.Start(*this, m_nCoolTime, [this](int t) { m_nCoolTime = std::max(t, 0); });
}

// --- Line-up ---

void SkyArenaInfoPanel::SetTeamInfo() {
  // Rebuilds the slots, the hero data and both totals from the stored line-up, so it can be called
  // after any change to it. It is also bound as "RefreshTeamHero".
  std::vector<int>& slots = SkyArenaLineUp::Slots();
  const UserInfo& u = CUserData::Instance().userInfoData;
  m_heroInfo = {};
  m_nCurrentCost = 0;
  m_nCurrentTeamPower = 0;
  for (int i = 0; i < kSlots; ++i) {
    SkyArenaInfoHeroButton* b = i_heroButtons[i];
    b->gameObject().SetActive(true);
    // An id of 0 is an empty slot. An id that is no longer in the player's hero list is shown as
    // empty too, and its entry in m_heroInfo stays blank, which OnClickStart later detects.
    const MyHeroInfo* owned = slots[i] != 0 ? u.heroList.Find(slots[i]) : nullptr;
    if (owned) {
      m_heroInfo[i] = CGameManager::Instance().GenerateHeroInfoData(*owned);
      m_nCurrentCost += m_heroInfo[i].nCost;
      m_nCurrentTeamPower += CUtils::GetHeroPower(m_heroInfo[i]);
      b->SetSkyHeroStatus(true, i, SkyBuffStatus(m_heroInfo[i], m_nBuff, m_nDeBuff));
      b->SetHeroInfo(m_heroInfo[i]);
      i_spriteTeamIcons[i]->SetSpriteName("00_indi_point_b");
    } else {
      b->SetSkyHeroStatus(false, i, 0);
      i_spriteTeamIcons[i]->SetSpriteName("00_indi_point_a");
    }
    // Makes the panel the target of the slot's taps without marking the slot as selected.
    b->SetSelectStatus(false, &gameObject());
  }
  i_labelCurrentTeamPower->SetText(Format("{0} {1:N0}", Localization::Get("POWER"), m_nCurrentTeamPower));
  i_labelCurrentCost->SetText(Format("{0} {1} / {2}", Localization::Get("COST"), m_nCurrentCost, m_nArenaCost));
  m_nTweenTeamPower = m_nCurrentTeamPower;
}

bool SkyArenaInfoPanel::CheckLeaderHero() const { return SkyArenaLineUp::CheckLeaderHero(SkyArenaLineUp::Slots()); }

// Joins the changes noted earlier with those still open in the editor. ProcessStart uses it to
// decide whether the line-up must be sent.
bool SkyArenaInfoPanel::teamChanged() const { return m_isTeamChange || (m_editor && m_editor->isChanged(1)); }

void SkyArenaInfoPanel::OnSelectHero(int position) {
  // Positions from kOpponentPosition upward belong to the opponent's heroes: kOpponentPosition + 4
  // is entry 4 of the list. Lower positions are the player's own slots.
  if (position >= LadderTeamEditor::kOpponentPosition) {
    const int index = position - LadderTeamEditor::kOpponentPosition;
    // A position past the end of the list, or one sent while no opponent is chosen, is ignored.
    if (!m_defenderInfoData || !m_defenderInfoData->heroList ||
        index >= static_cast<int>(m_defenderInfoData->heroList->size()))
      return;
    LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&(*m_defenderInfoData->heroList)[index], nullptr,
                                                                false);
    return;
  }
  // A slot of the line-up opens the line-up's editor on that slot.
  OnClickTeamSelect();
  // The editor is open by now in either case, as OnClickTeamSelect returns early when it is
  // already showing.
  if (m_editor) m_editor->OnSelectHero(position);
}

void SkyArenaInfoPanel::OnClickTeamSelect() {
  // The editor is made on the first visit and reused. Its policy asks for the cost limit and the
  // opponent's heroes through callbacks, so it sees later changes without being rebuilt.
  if (!m_editor) {
    m_editor = LadderTeamEditor::Make(gameObject(),
                                      SkyArenaLineUp::Policy([this] { return m_nArenaCost; },
                                                             [this](int index) -> const HeroInfo* {
                                                               // Hands out a pointer into the opponent's list,
                                                               // which holds until SetDefender replaces that list.
                                                               // Null covers no opponent and an index out of range.
                                                               if (!m_defenderInfoData || !m_defenderInfoData->heroList)
                                                                 return nullptr;
                                                               const auto& list = *m_defenderInfoData->heroList;
                                                               return index >= 0 &&
                                                                              index < static_cast<int>(list.size())
                                                                          ? &list[index]
                                                                          : nullptr;
                                                             }));
    engine::Ref<GameObject> o(&gameObject());
    layerui::MakeButton(
        "LineUpDone", &m_editor->gameObject(), {260, -36, 0}, 150, 56, Localization::Get("BASIC_CLOSE"),
        [o] {
          if (GameObject* g = o.Get())
            if (auto* p = g->GetComponent<SkyArenaInfoPanel>()) p->CloseLineUp();
        },
        nullptr, 24);
  } else if (m_editor->gameObject().activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The editor takes the place of the league view and the title bar; CloseLineUp brings them back.
  i_objArenaBasic->SetActive(false);
  i_objTitleBar->SetActive(false);
  m_editor->gameObject().SetActive(true);
  m_editor->Open();
}

void SkyArenaInfoPanel::CloseLineUp() {
  if (!m_editor || !m_editor->gameObject().activeSelf()) return;
  // Noted before saving and kept here, so the next start sends the line-up whatever the editor
  // reports after its save.
  m_isTeamChange = m_isTeamChange || m_editor->isChanged(1);
  m_editor->Save();  // leaving saves the line-up (once; the editor's own leaving then sends nothing)
  m_editor->gameObject().SetActive(false);
  i_objTitleBar->SetActive(true);
  // The league view comes back only for a player who has a league.
  i_objArenaBasic->SetActive(m_nArenaType == 1 || m_nArenaType == 2);
  // The slots still show the old heroes, cost and buff marks until they are read again.
  SetTeamInfo();
}

// --- Opponents ---

void SkyArenaInfoPanel::OnClickMatch() {
  RefreshPlayerStatPanel();
  // A refusal goes to ErrorGameStart and not to ErrorArena, so it shows the reason and reloads the
  // main data.
  CWWWConnect::Instance().Connect(net::sky::MatchText(), &gameObject(), "SetBattleList", "ErrorGameStart");
}

void SkyArenaInfoPanel::SetBattleList(const std::string& answer) {
  const auto a = net::sky::ReadMatch(answer);
  if (!a) {
    engine::log::Warning(kSkyArenaInfoPanelArea, "the opponent list cannot be read: " + a.error());
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  for (const std::string& why : a->skipped)
    engine::log::Warning(kSkyArenaInfoPanelArea, "an opponent is not offered: " + why);
  m_nRefreshTime = a->nRefreshTime;
  // While this time is above 0, refreshing the list costs gems. The old countdown is stopped first
  // so that it cannot overwrite the new value.
  m_refreshCountdown.Stop(*this);
  if (m_nRefreshTime > 0)
    m_refreshCountdown.Start(*this, m_nRefreshTime, [this](int t) { m_nRefreshTime = std::max(t, 0); });
  // All cards are hidden before filling, so a list shorter than the last one leaves no old
  // opponents on screen.
  for (heroes::SkyEnemyPlayerDetail* c : i_skyEnemyPlayerList) c->gameObject().SetActive(false);
  int card = 0;
  for (const net::sky::MatchEntry& e : a->entries) {
    // The card index moves on only when an opponent is shown. One that is passed over leaves no
    // gap and takes no card from those after it.
    if (card >= kCards) break;
    heroes::SkyArenaEnemyPlayer p;
    const PlacedTeam team = OpponentTeamText::ReadSkyLineUp(e.strTeam);
    // Both a team with too few places and a team with an empty place fail this check.
    bool full = team.places.size() >= kSlots;
    for (int i = 0; i < kSlots && i < static_cast<int>(team.places.size()); ++i) {
      if (team.places[i]) p.enemyList[i] = *team.places[i];
      else full = false;
    }
    if (!full) {
      // An opponent with an empty place could not field nine heroes: its card stays hidden.
      engine::log::Warning(kSkyArenaInfoPanelArea,
                           "opponent " + std::to_string(e.nMid) + " has an empty place and is not offered");
      continue;
    }
    p.nMana = team.nMana;
    p.nId = static_cast<int>(e.nMid);
    p.strUserName = e.strName;
    p.nLevel = e.nLevel;
    p.nColor = e.nColor;
    p.nALevel = e.nALevel;
    p.nARank = e.nARank;
    p.nStatus = e.nStatus;
    heroes::SkyEnemyPlayerDetail* c = i_skyEnemyPlayerList[card];
    // The name starts with "1" for a status other than 0 and with "0" otherwise, followed by the
    // card's index: the third card of an opponent with a status becomes "1_2".
    c->gameObject().SetName(Format("{0}_{1}", p.nStatus != 0 ? "1" : "0", card));
    c->gameObject().SetActive(true);
    c->SetEnemyData(p, this);
    ++card;
  }
  i_objInfo->SetActive(false);
  i_objSelect->SetActive(true);
  // Remembered so that a reload through ApplyMain returns to this list and not to the line-up.
  m_isMatchMode = true;
  engine::log::Trace(kSkyArenaInfoPanelArea, std::to_string(card) + " opponents offered");
}

void SkyArenaInfoPanel::ErrorGameStart(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  // The refusal is not a main answer, so an empty text is passed and only the request is sent.
  GetServerData("");
}

void SkyArenaInfoPanel::OnClickRefresh() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Once the waiting time is over the refresh is free and needs a plain confirmation. Before that
  // the popup names the price and the time left. Both lead to ProcessRefresh.
  if (m_nRefreshTime < 1) {
    PopupUI::Instance().Show("", Localization::Get("SKY_RESET_FREE_DESC"), 2, &gameObject(), "ProcessRefresh");
    return;
  }
  PopupUI::Instance().ShowPriceCheckPopup("",
                                          Format(Localization::Get("SKY_RESET_GEM_DESC"),
                                                 CTimerManager::GetVeryShortTimeString(m_nRefreshTime)),
                                          net::sky::kRematchPrice, &gameObject(), "ProcessRefresh", "");
}

void SkyArenaInfoPanel::ProcessRefresh() {
  // Whether the refresh is paid is worked out again at the moment of confirming. If the wait runs
  // out while the price popup is open, the flag passed here is false.
  CWWWConnect::Instance().Connect(net::sky::RematchText(m_nRefreshTime >= 1), &gameObject(), "RefreshComplete",
                                  "ErrorArena");
}

void SkyArenaInfoPanel::RefreshComplete(const std::string& answer) {
  const auto count = net::sky::ReadRematch(answer);
  // An answer that cannot be read shows a count of 0; the list is asked for again in either case.
  ToastUI::Instance().Show(Format(Localization::Get("SKY_ARENA_REFRESH_DESC"), count ? *count : 0));
  OnClickMatch();
}

void SkyArenaInfoPanel::OnClickAd() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CVideoAdsManager::Instance().IsAdsReady()) CVideoAdsManager::Instance().ShowAd(&gameObject(), "OnCompleteAd");
  else Toast("AD_NOT_READY_INFO");
}

void SkyArenaInfoPanel::OnCompleteAd() {
  // The reward shortens or ends the wait on the server's side, so the local countdown stops and
  // the cool time comes from the main answer that GetServerData asks for next.
  m_coolCountdown.Stop(*this);
  CWWWConnect::Instance().Connect(net::sky::VideoText(), &gameObject(), "GetServerData", "");
}

void SkyArenaInfoPanel::OnClickInfo() {
  // Only swaps the views. The cards keep their opponents and the refresh countdown runs on.
  i_objInfo->SetActive(true);
  i_objSelect->SetActive(false);
  m_isMatchMode = false;
}

// --- Start ---

void SkyArenaInfoPanel::OnClickStart(const heroes::SkyArenaEnemyPlayer& enemy) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A second tap while the first start waits for its answer would send another start request.
  if (m_bGameStart) {
    engine::log::Info(kSkyArenaInfoPanelArea, "a start is under way; the tap waits for its answer");
    return;
  }
  if (m_nCoolTime > 0) {
    engine::log::Info(kSkyArenaInfoPanelArea, "the cool time runs; no start");
    return;
  }
  // A team costing exactly the limit may fight; one point more is refused.
  if (m_nCurrentCost > m_nArenaCost) return Toast("ERROR_TEAM_COST");
  // Every slot has to hold a hero. SetTeamInfo leaves an id of 0 in each place it could not fill.
  for (const HeroInfo& h : m_heroInfo)
    if (h.nId == 0) return Toast("ERROR_SKY_ARENA_TEAM_EMPTY");
  // Copied into the panel because ProcessStart may run later, after the quiz popup, when the
  // card's data is out of reach.
  m_enemyPlayer = enemy;
  SetDefender(enemy);
  if (CUtils::IsQuizActive(10, false)) {
    // The quiz popup takes over here and is given "ProcessStart" to call, so the start must not be
    // sent from this call as well.
    QuizPopupUI::Instance().ShowQuizPopup(&gameObject(), "ProcessStart", 1);
    return;
  }
  ProcessStart();
}

void SkyArenaInfoPanel::SetDefender(const heroes::SkyArenaEnemyPlayer& enemy) {
  DefenderInfo d;
  d.nUserId = enemy.nId;
  d.isNPC = false;
  d.strName = OpponentTeamText::ColoredPlayerName(OpponentTeamText::UnescapeName(enemy.strUserName), enemy.nColor);
  d.nMana = enemy.nMana;
  d.nLevel = enemy.nLevel;
  d.nArenaGrade = enemy.nALevel;
  d.nArenaRank = enemy.nARank;
  // The opponent's heroes are copied into a list of their own, so refilling the cards later does
  // not change the opponent already chosen.
  d.heroList = std::make_shared<std::vector<HeroInfo>>(enemy.enemyList.begin(), enemy.enemyList.end());
  m_defenderInfoData = std::move(d);
}

void SkyArenaInfoPanel::ProcessStart() {
  // The line-up travels with the start only if it changed; an empty text stands for no change.
  const std::string lineUp = teamChanged() ? net::sky::LineUpText(SkyArenaLineUp::Slots()) : "";
  // Set before the request goes out. It blocks further taps and the reload on resume until
  // ErrorArena or the next OnActive clears it.
  m_bGameStart = true;
  CWWWConnect::Instance().Connect(net::sky::StartText(m_enemyPlayer.nId, lineUp), &gameObject(), "GameStart",
                                  "ErrorArena");
}

void SkyArenaInfoPanel::GameStart(const std::string&) {
  // The opponent comes from SetDefender and not from the answer, so without one there is nothing
  // to start.
  if (!m_defenderInfoData) {
    engine::log::Info(kSkyArenaInfoPanelArea, "no opponent to start against");
    return;
  }
  engine::log::Trace(kSkyArenaInfoPanelArea, "starts a sky battle against " + m_defenderInfoData->strName);
  // The buff ids and the league are those of the last main answer, the same ones that the slots'
  // marks were drawn from.
  CGameManager::Instance().SkyArenaGameStart(*m_defenderInfoData, m_nBuff, m_nDeBuff, m_nArenaType);
}

// --- Failure ---

void SkyArenaInfoPanel::ErrorArena(const std::string& answer) {
  // Cleared first, so that after a refused start the player can tap again.
  m_bGameStart = false;
  const std::string reason = CWWWConnect::ReasonOf(answer);
  // This reason is not a real failure: the player has to pick a league, and the answer carries the
  // same fields as the main one. It is read as such and opens the choice.
  if (reason == "SERVERERROR_SKY_ARENA_SET_TYPE") {
    const auto a = net::sky::ReadMain(answer);
    if (!a) {
      engine::log::Warning(kSkyArenaInfoPanelArea, "the league choice cannot be read: " + a.error());
      Toast("SERVERERROR_UNKNOWN");
      return;
    }
    LeagueChoice(*a);
    return;
  }
  RefusedThenBack(reason, {"SERVERERROR_ARENA_NOT_FOUND_MASTER_LEVEL_USER", "SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"});
}

// --- League choice ---

void SkyArenaInfoPanel::LeagueChoice(const net::sky::MainAnswer& a) {
  i_objArenaBasic->SetActive(false);
  i_objArenaEnter->SetActive(true);
  // Hidden first, so a choice without a result does not leave the last season's popup on screen.
  i_objResultPopup->gameObject().SetActive(false);
  // Each refusal says afresh which leagues are open; each button greys by its own flag.
  m_isEnterGold = a.isEnterGold;
  m_isEnterSilver = a.isEnterSilver;
  i_objAreanEnterSilver->SetActive(true);
  i_objAreanEnterGold->SetActive(true);
  i_objAreanEnterSilver->transform().SetLocalPosition({-175, -144, 0});
  i_objAreanEnterGold->transform().SetLocalPosition({175, -144, 0});
  i_spriteSilverButton->SetSpriteName(m_isEnterSilver ? kButtonOpen : kButtonGrey);
  i_spriteGoldButton->SetSpriteName(m_isEnterGold ? kButtonOpen : kButtonGrey);
  // The result needs at least one reward and an old level of 9 or lower. Level 0 passes too, and
  // the popup shows it as a master rank.
  if (!a.rewardList.empty() && a.nOldLevel <= 9) {
    // Switched on before it is filled, because filling it starts the routine that counts the
    // experience up.
    i_objResultPopup->gameObject().SetActive(true);
    i_objResultPopup->SetGradeInfo(a.nOldLevel, a.nOldRank, a.nOldType, a.rewardList, &gameObject(), "CheckLevelUp");
  }
  // Runs last and fills the shared labels. An answer without a league type keeps the choice on
  // screen.
  ApplyMain(a);
}

void SkyArenaInfoPanel::OnClickSilverArenaButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The grey button still takes taps, so the flag is tested here before anything is asked.
  if (!m_isEnterSilver) {
    engine::log::Info(kSkyArenaInfoPanelArea, "the silver league is closed to this player");
    return;
  }
  // The value at the end is the league type that reaches EnterArena once the player agrees: 2 for
  // silver, 1 for gold in the method below.
  PopupUI::Instance().Show("",
                           Format(Localization::Get("CONFIRM_ARENA_LEVEL_SET"),
                                  Localization::Get("ARENA_LEVEL_SILVER")),
                           2, &gameObject(), "EnterArena", "", engine::Value(2));
}

void SkyArenaInfoPanel::OnClickGoldArenaButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_isEnterGold) {
    engine::log::Info(kSkyArenaInfoPanelArea, "the gold league is closed to this player");
    return;
  }
  PopupUI::Instance().Show("",
                           Format(Localization::Get("CONFIRM_ARENA_LEVEL_SET"), Localization::Get("ARENA_LEVEL_GOLD")),
                           2, &gameObject(), "EnterArena", "", engine::Value(1));
}

void SkyArenaInfoPanel::EnterArena(int type) {
  // The answer goes to GetServerData, which picks up a level bonus if there is one and then loads
  // the main data for the new league.
  CWWWConnect::Instance().Connect(net::sky::SetTypeText(type), &gameObject(), "GetServerData", "ErrorArena");
}

void SkyArenaInfoPanel::CheckLevelUp() {
  RefreshPlayerStatPanel();
  // A player who was already at the maximum level before the reward cannot have gained one, so no
  // popup is due.
  if (m_prevRankData.nLevel >= CGameManager::Instance().Setting("MAX_LEVEL", INT32_MAX)) return;
  // Compares the level now with the one noted before the last main request. If that was 41 and it
  // is now 42, the level-up popup is given the old figures to show the difference.
  const int level = CUserData::Instance().userInfoData.nLevel;
  if (level == m_prevRankData.nLevel) return;
  VictoryLevelUpDetail::ShowLevelUpPopup(&gameObject(), m_prevRankData, "");
  // Quest progress is saved only when the new level moves a level-up quest and the lobby manager
  // exists.
  if (CUtils::CheckQuest(static_cast<int>(QuestType::USER_LEVEL_UP), level))
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveQuest(&gameObject(), "", "", "");
}

// --- Other buttons ---

void SkyArenaInfoPanel::ShowArenaShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.ShopUI().ShowArenaShop(&gameObject(), "RefreshPlayerStatPanel");
}

void SkyArenaInfoPanel::RefreshPlayerStatPanel() {
  // Does nothing when there is no lobby manager to hold the player's figures.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

void SkyArenaInfoPanel::ShowMasterRanking() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Asks for the ranking of the player's current league; the popup's onShown callback then hides
  // the line-up behind it.
  i_scriptMasterRankingPopup->GetUserRankList(m_nArenaType);
}

// Follows the player's own league, and any type other than gold opens the silver board. The
// methods below name their board outright, since on the choice view no league is set yet.
void SkyArenaInfoPanel::OnClickRewardHelpButton() { ShowRewardBoard(m_nArenaType == 1 ? "SKY_GOLD" : "SKY_SILVER"); }
void SkyArenaInfoPanel::OnClickSilverRewardHelpButton() { ShowRewardBoard("SKY_SILVER"); }
void SkyArenaInfoPanel::OnClickGoldRewardHelpButton() { ShowRewardBoard("SKY_GOLD"); }
void SkyArenaInfoPanel::OnClickChampionRewardHelpButton() { ShowRewardBoard("CHAMPION"); }

void SkyArenaInfoPanel::ShowRewardBoard(const char* mode) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  AwarPopupUI::Instance().ShowRewardPopup(mode);
}

}  // namespace modes
