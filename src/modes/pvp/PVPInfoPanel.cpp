/*
 * Runs the lobby's pillage panel in steps: a blank wait, the tickets and daily loot, a search,
 * then the opponent with its loot and start button. Requests go through CWWWConnect with the name
 * of the method that takes the answer, so control comes back through the names registered in Bind.
 * A match and a revenge both fill m_defenderInfoData, wait in CO_SetDefender and meet in
 * SetDefender; m_nMessageId, zero for a pillage, tells them apart. A start passes the team check,
 * the shield question and, for a pillage, the quiz before m_bGameStart locks out a second one.
 */
#include "modes/pvp/PVPInfoPanel.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/PlayerShield.h"
#include "data/tables/CGameData.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/opponents/PvpOpponent.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/neighbours/ShieldScreens.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/QuizPopupUI.h"
#include "modes/pvp/PvpTeamEditor.h"
#include "net/CWWWConnect.h"
#include "net/commands/PvpCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using engine::ui::Localization;

namespace modes {

namespace {

constexpr const char* kPVPInfoPanelArea = "pvp";
// The editor sits under the panel's own top block (tickets, or the opponent) and above its
// buttons.
constexpr float kPVPInfoPanelEditorY = -120.0f;
constexpr float kEditorScale = 0.85f;
// The first visit's tutorial: its step, its page and the unlock level the content event names.
constexpr int kPVPInfoPanelTutorialStep = 20;
constexpr int kTutorialPage = 4301;
constexpr int kPVPInfoPanelUnlockLevel = 6;
constexpr int kGameTipMaxLevel = 50;
// The chance badge's entrance: it drops into its place from a little below, shrinking from
// 1.6 times its size (clear of the back button and the opponent's labels all the way).
constexpr Vec3 kChanceFrom{-280, 320, 0};
constexpr Vec3 kChanceBadgeAt{-280, 350, 0};
constexpr Vec3 kLootBadgeAt{300, 283, 0};  // under the loot's three lines
constexpr Vec3 kVSEffectAt{0, 250, 0};     // between the opponent's team and the player's
constexpr float kChanceStartScale = 1.6f;
constexpr float kChanceSeconds = 0.6f;

void PVPInfoPanelToast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }
float RealNow() { return engine::Time::realtimeSinceStartup(); }
// A null or destroyed object is passed over without an error, so the step switches can run
// whatever has been built so far.
void Show(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get()) g->SetActive(on);
}
// Reads the object's own flag and not its parents': a step still counts as shown while the whole
// panel is inactive. Callers that need real visibility test activeInHierarchy as well, as
// OnApplicationPause does.
bool Shown(const Ref<GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }

}  // namespace

// Buttons, server answers, the shield question, the quiz and the chance tween reach these methods
// by the string given here. A renamed method needs the same change in the send(...) and
// Connect(...) calls that name it, which the compiler does not check.
void PVPInfoPanel::Bind(ClassBinder<PVPInfoPanel>& b) {
  LobbyPanel::Bind(reinterpret_cast<ClassBinder<LobbyPanel>&>(b));
  b.Method("ShowInfos", &PVPInfoPanel::ShowInfos);
  b.Method("ShowDefender", &PVPInfoPanel::ShowDefender);
  b.Method("SetDefender", &PVPInfoPanel::SetDefender);
  b.Method("FinishedAnimateChance", &PVPInfoPanel::FinishedAnimateChance);
  b.Method("OnClickFindDefender", &PVPInfoPanel::OnClickFindDefender);
  b.Method("OnClickRefresh", &PVPInfoPanel::OnClickRefresh);
  b.Method("OnClickStart", &PVPInfoPanel::OnClickStart);
  b.Method("ProcessStart", &PVPInfoPanel::ProcessStart);
  b.Method("StartPastShield", &PVPInfoPanel::StartPastShield);
  b.Method("OnClickShield", &PVPInfoPanel::OnClickShield);
  b.Method("SuccessGameStart", &PVPInfoPanel::SuccessGameStart);
  b.Method("ErrorGameStart", &PVPInfoPanel::ErrorGameStart);
  b.Method("Revenge", &PVPInfoPanel::Revenge);
  b.Method("ShowRevenge", &PVPInfoPanel::ShowRevenge);
  b.Method("OnClickBack", &PVPInfoPanel::OnClickBack);
}

GameObject* PVPInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::PVP_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<PVPInfoPanel>();
  return panel;
}

// Searches get their price by how many opponents were shown so far, held between 1 and
// kMaxPriceStep. A count of 0 gives "PVP_PLAY_1", and counts past the last step keep using the
// last step's price.
std::string PVPInfoPanel::PriceKey(int findCount) {
  return "PVP_PLAY_" + std::to_string(std::clamp(findCount, 1, kMaxPriceStep));
}

// --- Building ---

void PVPInfoPanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("Card", self, {0, -40, 0}, 710, 960, "panel_card", Color::FromBytes(0x2a, 0x30, 0x48), 5);
  layerui::MakeButton("BackButton", self, {-300, 410, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));

  // Step 1: the tickets and the day's loot.
  i_objPvPInfo = GameObject::Create("PvPInfo", self);
  layerui::MakeLabel("TicketCaption", i_objPvPInfo.Get(), {-60, 425, 0}, 250, 24, 16, 12)
      ->SetText(Localization::Get("PVP_TICKET"));
  i_labelTicket = layerui::MakeLabel("Ticket", i_objPvPInfo.Get(), {-60, 395, 0}, 250, 34, 24, 12, text);
  layerui::MakeLabel("DailyCaption", i_objPvPInfo.Get(), {220, 425, 0}, 220, 24, 16, 12)
      ->SetText(Localization::Get("PVP_DAILY_LOOT"));
  i_labelDailyPoint = layerui::MakeLabel("DailyPoint", i_objPvPInfo.Get(), {160, 395, 0}, 110, 30, 20, 12, text);
  i_labelDailyItem = layerui::MakeLabel("DailyItem", i_objPvPInfo.Get(), {280, 395, 0}, 110, 30, 20, 12, text);
  i_labelSearchTip = layerui::MakeLabel("SearchTip", self, {0, 345, 0}, 660, 30, 16, 12, text);
  i_labelSearchTip->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_objStep1Button = GameObject::Create("Step1Button", self);
  i_buttonFind = &layerui::MakeButton("FindButton", i_objStep1Button.Get(), {0, -470, 0}, 300, 64,
                                      Localization::Get("PVP_SEARCH"), send("OnClickFindDefender"))
                      ->gameObject();
  i_labelPvpFindCoin1 = layerui::MakeLabel("FindPrice", i_objStep1Button.Get(), {250, -470, 0}, 80, 36, 22, 13, text);
  i_spritePriceIcon[0] = layerui::MakeSprite("FindPriceIcon", i_objStep1Button.Get(), {198, -470, 0}, 30, 30,
                                             "00_gem_icon", Color::White(), 13);
  layerui::MakeButton("ShieldButton", i_objStep1Button.Get(), {-255, -470, 0}, 160, 64, Localization::Get("PVP_SHIELD"),
                      send("OnClickShield"));

  // Step 2: the opponent, its loot and the start.
  i_objDefender = GameObject::Create("Defender", self);
  i_labelDefenderTitle = layerui::MakeLabel("DefenderTitle", i_objDefender.Get(), {-20, 420, 0}, 300, 30, 20, 12, text);
  i_labelDefenderTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelDefenderPower = layerui::MakeLabel("DefenderPower", i_objDefender.Get(), {250, 420, 0}, 150, 30, 20, 12, text);
  i_labelDefenderLeader = layerui::MakeLabel("DefenderLeader", i_objDefender.Get(), {60, 392, 0}, 540, 22, 14, 12,
                                             text);
  i_labelDefenderLeader->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // Slots are laid out left to right, the first at x = -200, the second at -120, and so on in
  // steps of 80. ShowOpponentSlots fills them from the other end.
  for (int i = 0; i < kOpponentSlots; ++i) {
    auto* slot = LadderSlotButton::Make(*i_objDefender.Get(), "DefenderSlot",
                                        {static_cast<float>(-200 + 80 * i), 342, 0});
    slot->gameObject().transform().SetLocalScale({0.35f, 0.35f, 1});
    i_objDefenderHeros.push_back(slot);
  }
  i_spriteRewardIcon = layerui::MakeSprite("RewardIcon", i_objDefender.Get(), {200, 342, 0}, 24, 24, "00_coin_icon",
                                           Color::White(), 12);
  i_labelGetItem = layerui::MakeLabel("GetItem", i_objDefender.Get(), {270, 370, 0}, 110, 26, 18, 12, text);
  i_labelGetCoin = layerui::MakeLabel("GetCoin", i_objDefender.Get(), {270, 342, 0}, 110, 26, 18, 12, text);
  i_labelGetPoint = layerui::MakeLabel("GetPoint", i_objDefender.Get(), {270, 314, 0}, 110, 26, 18, 12, text);
  // Two badges show the same chance, one in the place where the entrance lands and one by the
  // loot. They start hidden and come up together in FinishedAnimateChance.
  for (int i = 0; i < 2; ++i) {
    i_spriteChanceBadge[i] = layerui::MakeSprite(i == 0 ? "ChanceBadge" : "ChanceBadge2", i_objDefender.Get(),
                                                 i == 0 ? kChanceBadgeAt : kLootBadgeAt, 64, 44, "000_icon_x2",
                                                 Color::FromBytes(0xf0, 0xa0, 0x30), 13);
    i_labelChanceBadge[i] = layerui::MakeLabel("ChanceBadgeText", &i_spriteChanceBadge[i]->gameObject(), {0, 0, 0}, 64,
                                               40, 20, 14);
    i_spriteChanceBadge[i]->gameObject().SetActive(false);
  }
  i_labelChance = layerui::MakeLabel("Chance", i_objDefender.Get(), {-280, 305, 0}, 140, 24, 14, 12, text);
  i_labelChance->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The badge's entrance: bigger than the badge, just under its place, moving up into it and
  // shrinking to its size.
  i_objChanceAnimation = GameObject::Create("ChanceAnimation", i_objDefender.Get());
  i_objChanceAnimation->transform().SetLocalPosition(kChanceFrom);
  i_spriteChanceAnimation = layerui::MakeSprite("Badge", i_objChanceAnimation.Get(), {0, 0, 0}, 64, 44, "000_icon_x2",
                                                Color::FromBytes(0xf0, 0xa0, 0x30), 16);
  i_labelChanceAnimation = layerui::MakeLabel("BadgeText", i_objChanceAnimation.Get(), {0, 0, 0}, 64, 40, 20, 17);
  i_tweenChancePosition = i_objChanceAnimation->AddComponent<engine::ui::TweenPosition>();
  i_tweenChancePosition->from = kChanceFrom;
  i_tweenChancePosition->to = kChanceBadgeAt;
  i_tweenChanceScale = i_objChanceAnimation->AddComponent<engine::ui::TweenScale>();
  i_tweenChanceScale->from = {kChanceStartScale, kChanceStartScale, 1};
  i_tweenChanceScale->to = {1, 1, 1};
  // Both tweens share one length and ease, so the badge arrives and reaches its final size
  // together. They are disabled here so that nothing plays until ShowChance rewinds and starts
  // them.
  for (engine::ui::UITweener* t : {static_cast<engine::ui::UITweener*>(i_tweenChancePosition),
                                   static_cast<engine::ui::UITweener*>(i_tweenChanceScale)}) {
    t->duration = kChanceSeconds;
    t->ease = engine::tween::Ease::EaseOutCubic;
    t->SetEnabled(false);
  }
  // Only the position tween ends the entrance (the scale tween ends in the same frame).
  i_tweenChancePosition->AddOnFinished(send("FinishedAnimateChance"));
  i_objChanceAnimation->SetActive(false);
  // The versus effect: it grows into place with its flash, stays a moment and fades away.
  i_objVSEffect = GameObject::Create("VSEffect", i_objDefender.Get());
  i_objVSEffect->transform().SetLocalPosition(kVSEffectAt);
  i_objVSEffect->AddComponent<engine::ui::Panel>();
  i_spriteVSFlash = layerui::MakeSprite("Flash", i_objVSEffect.Get(), {0, 0, 0}, 300, 110, "pvp_vs_flash",
                                        Color::FromBytes(0xff, 0xe0, 0x90), 18);
  layerui::MakeLabel("VS", i_objVSEffect.Get(), {0, 0, 0}, 200, 90, 64, 19, Color::FromBytes(0xff, 0xd0, 0x40))
      ->SetText("VS");
  // Three tweens start together in AnimateVSEffect: the growth takes 0.35 s, the flash dies out
  // over 0.6 s, and the fade waits 0.9 s and then takes 0.5 s. The effect is therefore gone about
  // 1.4 s after it starts.
  auto* grow = i_objVSEffect->AddComponent<engine::ui::TweenScale>();
  grow->from = {1.8f, 1.8f, 1};
  grow->to = {1, 1, 1};
  grow->duration = 0.35f;
  grow->ease = engine::tween::Ease::EaseOutCubic;
  auto* flash = i_spriteVSFlash->gameObject().AddComponent<engine::ui::TweenAlpha>();
  flash->from = 0.9f;
  flash->to = 0.0f;
  flash->duration = 0.6f;
  auto* fade = i_objVSEffect->AddComponent<engine::ui::TweenAlpha>();
  fade->from = 1.0f;
  fade->to = 0.0f;
  fade->delay = 0.9f;
  fade->duration = 0.5f;
  // The callback holds a Ref and not a plain pointer, so a fade that ends after the effect was
  // destroyed does nothing.
  fade->AddOnFinished([effect = i_objVSEffect] {
    if (GameObject* e = effect.Get()) e->SetActive(false);
  });
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(i_objVSEffect.Get())) t->SetEnabled(false);
  i_objVSEffect->SetActive(false);
  i_objStep2Button = GameObject::Create("Step2Button", self);
  layerui::MakeButton("StartButton", i_objStep2Button.Get(), {-170, -470, 0}, 280, 64, Localization::Get("PVP_START"),
                      send("OnClickStart"));
  i_buttonFind2 = &layerui::MakeButton("FindButton2", i_objStep2Button.Get(), {170, -470, 0}, 280, 64,
                                       Localization::Get("PVP_SEARCH_AGAIN"), send("OnClickRefresh"))
                       ->gameObject();
  i_labelPvpFindCoin2 = layerui::MakeLabel("FindPrice2", i_objStep2Button.Get(), {186, -418, 0}, 80, 30, 18, 13, text);
  i_spritePriceIcon[1] = layerui::MakeSprite("FindPriceIcon2", i_objStep2Button.Get(), {144, -418, 0}, 24, 24,
                                             "00_gem_icon", Color::White(), 13);
  // Stands in exactly the same place as the search-again button; SetDefender shows one of the two,
  // depending on m_nMessageId. It shares OnClickStart with the start button, and the revenge
  // branches off later, in StartPastShield.
  i_buttonRevenge = &layerui::MakeButton("RevengeButton", i_objStep2Button.Get(), {170, -470, 0}, 280, 64,
                                         Localization::Get("PVP_REVENGE"), send("OnClickStart"))
                         ->gameObject();
  i_objSearching = &layerui::MakeLabel("Searching", self, {0, 395, 0}, 400, 44, 26, 20, text)->gameObject();
  i_objSearching->GetComponent<engine::ui::Label>()->SetText(Localization::Get("PVP_SEARCHING"));
  // The search dim: from the search until the opponent's loot shows (at once, or at the end of
  // the chance badge's entrance) it covers the opponent, the team and the step's buttons, so a
  // start cannot go before the player has seen what the opponent brings. The back button stays.
  auto* dim = layerui::MakeSprite("SearchDim", self, {0, -80, 0}, 710, 880, "popup_shade", Color{0, 0, 0, 0.3f}, 40);
  // The dim must take touches itself, or taps would fall through to the buttons under it. It is
  // centred at y = -80 and 880 high, so it reaches from -520 to 360: the step's buttons at -470
  // are covered, while the back button, whose lower edge is at 384, stays free.
  dim->SetTouchable(true);
  dim->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([] {
    log::Info(kPVPInfoPanelArea, "a tap waits for the opponent's loot to show");
  });
  i_objSearchDim = &dim->gameObject();
  i_objSearchDim->SetActive(false);

  // Starts at 0 or 1 by chance, so that the first search does not always show the same one of the
  // two tips.
  m_nSearchTipIndex = static_cast<int>(CUtils::RandomBelow(2));
  StoredSettings& s = StoredSettings::Current();
  // The sort defaults are written only where the key is missing, which keeps a choice the player
  // has already stored.
  if (!s.HasKey("PVP_sort")) s.SetString("PVP_sort", "RARITY");
  if (!s.HasKey("PVP_sort_order")) s.SetInt("PVP_sort_order", 0);
  // The policy moves into the editor and may be asked for an opponent's hero at any later time.
  // The Ref turns a destroyed panel into a null answer, where a captured this would dangle.
  Ref<PVPInfoPanel> panel(this);
  LadderPolicy policy = PvpTeamEditor::Policy([panel](int i) -> const HeroInfo* {
    const PVPInfoPanel* p = panel.Get();
    return p ? p->OpponentHero(i) : nullptr;
  });
  m_editor = LadderTeamEditor::Make(*self, std::move(policy));
  m_editor->gameObject().transform().SetLocalPosition({0, kPVPInfoPanelEditorY, 0});
  m_editor->gameObject().transform().SetLocalScale({kEditorScale, kEditorScale, 1});
  ShowStep(0);
}

// Gives null without an opponent, without a hero list and for an index outside the list, so
// callers can walk a fixed number of slots over a shorter team. The pointer leads into
// m_defenderInfoData and must not be kept past the next search, revenge or opening, which replace
// or clear that data.
const HeroInfo* PVPInfoPanel::OpponentHero(int index) const {
  if (!m_defenderInfoData || !m_defenderInfoData->heroList) return nullptr;
  const auto& heroes = *m_defenderInfoData->heroList;
  return index >= 0 && index < static_cast<int>(heroes.size()) ? &heroes[index] : nullptr;
}

// The steps exclude each other: 1 is the tickets, 2 the opponent, 3 the search, and 0 hides all of
// them while an answer is awaited. Texts are not touched here, so callers clear or fill the labels
// themselves.
void PVPInfoPanel::ShowStep(int step) {
  Show(i_objPvPInfo, step == 1);
  Show(i_objStep1Button, step == 1);
  Show(i_objStep2Button, step == 2);
  Show(i_objDefender, step == 2);
  Show(i_objSearching, step == 3);
  // The dim goes up with the search and down with the loot (the opponent's step decides).
  if (step != 2) Show(i_objSearchDim, step == 3);
  if (step != 2) HideChance();
}

// Clearing the active flag does more than hide the badge: FinishedAnimateChance reads it to tell a
// live entrance from one that was cut off by a new search or a reload.
void PVPInfoPanel::HideChance() {
  if (GameObject* a = i_objChanceAnimation.Get()) a->SetActive(false);
}

// Hides the versus effect along with the two badges, so it has to run before AnimateVSEffect and
// not after it.
void PVPInfoPanel::HideBadges() {
  for (engine::ui::Sprite* b : i_spriteChanceBadge) b->gameObject().SetActive(false);
  Show(i_objVSEffect, false);
}

bool PVPInfoPanel::step1Shown() const { return Shown(i_objStep1Button); }
bool PVPInfoPanel::step2Shown() const { return Shown(i_objStep2Button); }
bool PVPInfoPanel::searching() const { return Shown(i_objSearching); }
std::string PVPInfoPanel::ticketText() const { return i_labelTicket->text(); }
std::string PVPInfoPanel::priceText() const { return i_labelPvpFindCoin1->text(); }
std::string PVPInfoPanel::priceIcon() const { return i_spritePriceIcon[0]->spriteName(); }
// Joins the loot as shown, icon name included, for example "x 3 x 120 00_coin_icon 45" for 3
// items, 120 coins and 45 points.
std::string PVPInfoPanel::lootText() const {
  return i_labelGetItem->text() + " " + i_labelGetCoin->text() + " " + i_spriteRewardIcon->spriteName() + " " +
         i_labelGetPoint->text();
}
std::string PVPInfoPanel::chanceText() const { return chanceBadgeText(0); }
// A hidden badge reads as an empty string, even though its label still holds the text of an
// earlier chance.
std::string PVPInfoPanel::chanceBadgeText(int i) const {
  return i_spriteChanceBadge[i]->gameObject().activeSelf() ? i_labelChanceBadge[i]->text() : std::string();
}
bool PVPInfoPanel::vsEffectShown() const { return Shown(i_objVSEffect); }
std::string PVPInfoPanel::chanceLine() const { return i_labelChance->text(); }
bool PVPInfoPanel::chanceAnimating() const { return Shown(i_objChanceAnimation); }
bool PVPInfoPanel::searchDimShown() const { return Shown(i_objSearchDim); }
std::string PVPInfoPanel::titleText() const { return i_labelDefenderTitle->text(); }
std::string PVPInfoPanel::leaderText() const { return i_labelDefenderLeader->text(); }

// --- Life ---

void PVPInfoPanel::OnActive() {
  const CLobbyUIManager* manager = CLobbyUIManager::Find();
  // Remembered now because it is needed only when the slide-in has ended, in OnEntranceFinished.
  m_bFirstPanel = manager && manager->m_isFirstPanel;
  BeginEntrance();
  ShowStep(0);
  // Clearing the opponent also disarms what may still arrive from an earlier visit: SetDefender,
  // ProcessStart and SuccessGameStart return at once when there is none.
  m_defenderInfoData.reset();
  m_isFreeRetry = false;
  m_bGameStart = false;
  m_nMessageId = 0;
  UserInfo& u = CUserData::Instance().userInfoData;
  // A second team list with more than five entries goes through InitPVPTeam first, since the
  // editor opens right after this.
  if (u.nHeroPVPTeamList_2.size() > 5) CUserData::Instance().InitPVPTeam();
  m_editor->gameObject().SetActive(true);
  m_editor->Open();
  ShowInfo();
  // Opened straight after a pillage battle: the lobby's next menu goes back to the main panel
  // and the main answer is asked once more.
  CGameManager& g = CGameManager::Instance();
  if (g.m_nNextMenu == LobbyMenu::PVP_INFO) {
    g.m_nNextMenu = LobbyMenu::MAIN;
    ShowInfo();
  }
}

void PVPInfoPanel::OnClose() {
  // Both routines write to this panel's labels and steps, so they end with it. The save keeps team
  // changes made without starting a battle.
  StopRoutine(m_coolRoutine);
  StopRoutine(m_defenderRoutine);
  m_editor->Save();
}

void PVPInfoPanel::OnApplicationPause(bool paused) {
  // The call comes both on leaving and on returning; only a return to a panel that is really on
  // screen goes on.
  if (paused || !gameObject().activeInHierarchy()) return;
  // A search still out keeps its lock: its opponent comes after it.
  if (step2Shown() || searching() || m_isStatusSetDefender || m_bGameStart) {
    log::Info(kPVPInfoPanelArea,
              "back from the background: no reload while an opponent is shown or coming, or a start is under way");
    return;
  }
  log::Info(kPVPInfoPanelArea, "back from the background: the tickets are asked again");
  ShowInfo();
}

void PVPInfoPanel::OnEntranceFinished() {
  if (!m_bFirstPanel) return;
  m_bFirstPanel = false;
  CGameManager& g = CGameManager::Instance();
  if (!g.m_isGameTipPopup) return;
  // The flag is used up before the level is looked at, so the tip is offered once whatever the
  // outcome. At level 50 it still shows; at 51 it is dropped and does not come back on the next
  // opening.
  g.m_isGameTipPopup = false;
  if (CUserData::Instance().userInfoData.nLevel > kGameTipMaxLevel) {
    log::Info(kPVPInfoPanelArea, "no game tip above level " + std::to_string(kGameTipMaxLevel));
    return;
  }
  PopupUI::Instance().ShowGameTipPopup(nullptr, "", "", {});
}

void PVPInfoPanel::CheckTutorial() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  // On the opening a lobby switch made only (its main answer, or the revenge's opening).
  if (!m || !TakeSwitchOpening() || CUtils::IsDoneTutorial(kPVPInfoPanelTutorialStep)) return;
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // Leaving here does not mark the step as done, so a later opening can still show the page. The
  // step is marked and saved only after ShowTutorial was called.
  if (tutorial.IsShowing()) return;
  log::Info(kPVPInfoPanelArea, "the first visit of the pillage panel");
  CSDKManager::Instance().TJSetContentsEvent(kPVPInfoPanelUnlockLevel);
  tutorial.ShowTutorial(kTutorialPage);
  CUserData::Instance().SetTutorialDone(kPVPInfoPanelTutorialStep);
  m->SaveTutorial();
}

// True means the hero inventory was open and has been cancelled, so that the panel itself stays;
// false means there was nothing inside to close.
bool PVPInfoPanel::CloseInnerPopup() {
  if (m_editor->isInvenShown()) {
    m_editor->OnClickCancel();
    return true;
  }
  return false;
}

// --- Main request and answer ---

void PVPInfoPanel::ShowInfo() {
  // Everything but the card, the back button and the editor stays hidden until ShowInfos brings
  // fresh tickets, so old counts cannot be acted on.
  ShowStep(0);
  HideBadges();
  i_labelDailyItem->SetText("");
  CWWWConnect::Instance().Connect(net::pvp::MainText(), &gameObject(), "ShowInfos", "");
}

void PVPInfoPanel::ShowInfos(const std::string& answer) {
  const auto a = net::pvp::ReadMain(answer);
  if (!a) {
    log::Warning(kPVPInfoPanelArea, "the pillage main answer cannot be read: " + a.error());
    PVPInfoPanelToast("SERVERERROR_UNKNOWN");
    return;
  }
  ShowStep(1);
  // These three come before Setup, StoreReminder and the label, which all work from the ticket
  // timer's state. The server's time is paired with the local real-time clock, from which the
  // countdown then runs.
  m_tickets.tickets = a->ticket;
  m_tickets.maxTickets = a->maxTicket;
  m_tickets.coolTime = a->coolTime;
  SetPrices();
  m_tickets.Setup(a->now, a->playTime, RealNow());
  StoreReminder(0);
  m_nDailyPoint = a->dailyPoint;
  m_nDailyItem = a->dailyItem;
  i_labelDailyItem->SetText(engine::ui::Format("{0:n0} / {1:n0}", a->dailyItem, a->bonusMaxCount));
  i_labelDailyPoint->SetText(engine::ui::Format("{0:n0}", a->dailyPoint));
  // ShowInfos can run several times in one visit, after a return from the background or a refused
  // start. Stopping the old countdown first keeps two of them from ticking on the same label; with
  // full tickets none is started.
  StopRoutine(m_coolRoutine);
  if (m_tickets.tickets < m_tickets.maxTickets) m_coolRoutine = StartRoutine(CO_UpdateCoolTime());
  i_labelTicket->SetText(m_tickets.Label(RealNow()));
  i_labelSearchTip->SetText("");
  CheckTutorial();
}

engine::Routine PVPInfoPanel::CO_UpdateCoolTime() {
  // Updates once a second until the timer reports 0. The label is written after the update inside
  // the loop, so the final state is shown too before the loop ends.
  int t = m_tickets.Update(RealNow());
  while (t != 0) {
    t = m_tickets.Update(RealNow());
    i_labelTicket->SetText(m_tickets.Label(RealNow()));
    co_await WaitRealSeconds(1.0f);
  }
}

void PVPInfoPanel::SetPrices() {
  // A free retry shows "0", but the key still follows m_nFindCount, so the icon stays that of the
  // regular price.
  const std::string price = m_isFreeRetry ? "0" : std::to_string(CUtils::GetPriceBuyCode(PriceKey(m_nFindCount)));
  i_labelPvpFindCoin1->SetText(price);
  i_labelPvpFindCoin2->SetText(price);
  // Beside each price stands the icon of what the search is paid with (gems or coins).
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(PriceKey(m_nFindCount));
  // The first letter of the price text names the currency: 'C' gives the coin icon and anything
  // else the gem. A missing row or an empty text falls back to 'G', so it also shows gems.
  const char currency = row && *row && !(*row)->strPrice.empty() ? (*row)->strPrice[0] : 'G';
  for (engine::ui::Sprite* icon : i_spritePriceIcon)
    if (icon) icon->SetSpriteName(currency == 'C' ? "00_coin_icon" : "00_gem_icon");
}

void PVPInfoPanel::StoreReminder(int extraSeconds) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  // The user id is part of the key, so accounts that share a device keep separate reminders.
  const std::string key = "PVP_PUSH_" + std::to_string(u.nUserId);
  const int toFull = m_tickets.FullTime(RealNow()) + extraSeconds;
  StoredSettings& s = StoredSettings::Current();
  // The reminder is set a minute after the tickets are full: with 300 seconds to go, ReminderTime
  // gets 360. With nothing left to wait for, the key is deleted so that no old reminder remains.
  if (toFull >= 1) s.SetString(key, TicketTimer::ReminderTime(engine::WallClock::UtcNow(), u.nTimeGap, toFull + 60));
  else s.DeleteKey(key);
}

// --- Search ---

void PVPInfoPanel::OnClickFindDefender() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_tickets.tickets < 1) {
    log::Info(kPVPInfoPanelArea, "no ticket for a search");
    PVPInfoPanelToast("ERROR_PVP_TICKET");
    return;
  }
  // A free retry skips the price check altogether, so a player who could not pay still gets the
  // search that replaces a refused start.
  if (!m_isFreeRetry && !CUtils::CheckBeforeBuyCode(PriceKey(m_nFindCount))) {
    log::Info(kPVPInfoPanelArea, "the search's price " + PriceKey(m_nFindCount) + " cannot be paid");
    return;
  }
  FindDefender();
}

void PVPInfoPanel::OnClickRefresh() {
  if (!m_isFreeRetry && !CUtils::CheckBeforeBuyCode(PriceKey(m_nFindCount))) {
    log::Info(kPVPInfoPanelArea, "the search's price " + PriceKey(m_nFindCount) + " cannot be paid");
    return;
  }
  FindDefender();
}

void PVPInfoPanel::FindDefender() {
  // Zero marks what follows as a pillage. SetDefender picks the buttons by it, AnimateVSEffect the
  // reward icon and StartPastShield the request, so an id left from a revenge must not survive
  // into a search.
  m_nMessageId = 0;
  ShowStep(3);
  HideBadges();
  i_labelGetItem->SetText("x 0");
  i_labelGetCoin->SetText("x 0");
  i_spriteRewardIcon->SetSpriteName("00_coin_icon");
  i_labelChance->SetText("");
  // Empties the slots and the loot texts, so the previous opponent does not show through when the
  // step comes up again.
  for (LadderSlotButton* b : i_objDefenderHeros) b->SetHeroStatus(false, -1, false);
  // The index alternates the two tips: 0 gives PVP_SEARCH_TIP_1, 1 gives PVP_SEARCH_TIP_2, and 2
  // gives the first again.
  i_labelSearchTip->SetText(Localization::Get("PVP_SEARCH_TIP_" + std::to_string(m_nSearchTipIndex % 2 + 1)));
  ++m_nSearchTipIndex;
  // The request names the last opponent shown and the search count; a count of 0 tells the server
  // that this one is the free retry.
  const std::string text = net::pvp::MatchText(m_previousOpponent, m_isFreeRetry ? 0 : m_nFindCount);
  CWWWConnect::Instance().Connect(text, &gameObject(), "ShowDefender", "");
}

void PVPInfoPanel::ShowDefender(const std::string& answer) {
  const auto a = net::pvp::ReadMatch(answer);
  if (!a) {
    log::Warning(kPVPInfoPanelArea, "the match answer cannot be read: " + a.error());
    PVPInfoPanelToast("SERVERERROR_UNKNOWN");
    ShowInfo();
    return;
  }
  // Stays set until SetDefender has finished and keeps a return from the background from reloading
  // the panel in between.
  m_isStatusSetDefender = true;
  m_isFreeRetry = false;
  m_defenderInfoData = gameui::PvpOpponentOf(*a);
  // The lobby's player stats are refreshed as soon as the answer is in, without waiting for the
  // opponent to appear.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
  StopRoutine(m_defenderRoutine);
  m_defenderRoutine = StartRoutine(CO_SetDefender());
}

engine::Routine PVPInfoPanel::CO_SetDefender() {
  // Keeps the searching text up for two seconds after the answer. The opponent waits in
  // m_defenderInfoData meanwhile, and closing the panel stops the wait.
  co_await WaitSeconds(2.0f);
  SetDefender();
}

void PVPInfoPanel::ShowOpponentSlots() {
  const int count = static_cast<int>(i_objDefenderHeros.size());
  int power = 0;
  for (int i = 0; i < count; ++i) {
    // The order is mirrored: hero 0, the leader, goes into the last slot, furthest to the right,
    // and later heroes go leftwards. Slots beyond the team's length are emptied. The position
    // handed to the slot still counts by hero, so it does not follow the mirroring.
    LadderSlotButton* b = i_objDefenderHeros[count - 1 - i];
    const HeroInfo* h = OpponentHero(i);
    if (h) {
      b->SetHeroStatus(true, LadderTeamEditor::kOpponentPosition + i, false);
      b->SetHeroInfo(*h);
      power += CUtils::GetHeroPower(*h);
    } else {
      b->SetHeroStatus(false, -1, false);
    }
    b->SetSelectStatus(false, &m_editor->gameObject());
  }
  // An opponent without heroes has no leader: its leader text stays empty.
  const HeroInfo* leader = OpponentHero(0);
  i_labelDefenderLeader->SetText(leader ? CUtils::GetHeroLBuffDesc(leader->leaderSkillInfo.get(),
                                                                   leader->nLeaderSkillLevel)
                                        : std::string());
  i_labelDefenderPower->SetText(engine::ui::Format("{0:N0}", power));
}

void PVPInfoPanel::SetDefender() {
  if (!m_defenderInfoData) return;
  const DefenderInfo& d = *m_defenderInfoData;
  ShowStep(2);
  // A revenge has a fixed opponent, so the search-again button gives way to the revenge button.
  Show(i_buttonFind2, m_nMessageId == 0);
  Show(i_buttonRevenge, m_nMessageId != 0);
  i_labelDefenderTitle->SetText(engine::ui::Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), d.nLevel, d.strName));
  ShowOpponentSlots();
  // The next MatchText sends this id as the previous opponent.
  m_previousOpponent = d.nUserId;
  // Counts opponents shown, not searches asked for, so an unreadable answer does not raise the
  // price. SetPrices has to follow, since it reads the new count: going from 1 to 2 puts the price
  // of PVP_PLAY_2 on the search-again button.
  ++m_nFindCount;
  SetPrices();
  i_labelSearchTip->SetText("");
  HideBadges();
  i_labelChance->SetText("");
  // A bonus type below 2 has no chance badge, so the loot is written and the dim lifted at once.
  // From 2 up the loot stays at "x 0" under the dim until the badge has landed and
  // FinishedAnimateChance finishes the job.
  if (d.nBonusType < 2) {
    AnimateVSEffect();
    Show(i_objSearchDim, false);
  } else {
    ShowChance(d.nBonusType);
  }
  m_isStatusSetDefender = false;
}

// Besides playing the effect, this writes the loot texts, so both ways out of SetDefender must end
// here or the loot would stay at "x 0".
void PVPInfoPanel::AnimateVSEffect() {
  if (!m_defenderInfoData) return;
  const DefenderInfo& d = *m_defenderInfoData;
  i_objVSEffect->SetActive(true);
  CSoundManager::Instance().PlayUISound(UISound::PVP_SEARCH);
  // Covers the tweens of the flash child too. They are rewound first because an earlier opponent
  // may have left them at their ends, with the effect faded out.
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(i_objVSEffect.Get())) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  i_spriteVSFlash->SetAlpha(0.0f);
  i_labelGetItem->SetText(engine::ui::Format("x {0}", d.nItems));
  i_labelGetCoin->SetText(engine::ui::Format("x {0}", d.nCoins));
  // nCoins holds gems for a revenge, as ShowRevenge fills it from the answer's gems, so the icon
  // has to change with it.
  i_spriteRewardIcon->SetSpriteName(m_nMessageId != 0 ? "00_gem_icon" : "00_coin_icon");
  i_labelGetPoint->SetText(engine::ui::Format("{0:N0}", d.nPoints));
}

// Type 2 shows "x2", 3 shows "x3", and any other type, such as 4, shows the localized maximum. The
// badges get their look here while still hidden, and the type is kept for the text line that comes
// at the end.
void PVPInfoPanel::ShowChance(int b) {
  const char* sprite = b == 2 ? "000_icon_x2" : b == 3 ? "000_icon_x3" : "000_icon_max";
  const std::string badge = b == 2 ? "x2" : b == 3 ? "x3" : Localization::Get("BASIC_MAX");
  for (int i = 0; i < 2; ++i) {
    i_spriteChanceBadge[i]->SetSpriteName(sprite);
    i_labelChanceBadge[i]->SetText(badge);
  }
  i_spriteChanceAnimation->SetSpriteName(sprite);
  i_labelChanceAnimation->SetText(badge);
  m_nChanceType = b;
  // Must be active before the tweens play, since chanceAnimating reads this flag when the position
  // tween ends.
  i_objChanceAnimation->SetActive(true);
  i_tweenChancePosition->ResetToBeginning();
  i_tweenChanceScale->ResetToBeginning();
  i_tweenChancePosition->PlayForward();
  i_tweenChanceScale->PlayForward();
  log::Trace(kPVPInfoPanelArea, "the chance badge x" + std::to_string(b) + " flies in");
}

void PVPInfoPanel::FinishedAnimateChance() {
  // A new search or a closed panel hides the entrance; an end that comes after it shows nothing.
  if (!chanceAnimating() || !m_defenderInfoData) {
    log::Info(kPVPInfoPanelArea, "the chance badge's entrance ended with no opponent shown");
    return;
  }
  ++m_nChanceFinishes;
  // Hiding it also makes a second end signal fall out at the test above, so the loot is revealed
  // once per entrance.
  HideChance();
  Show(i_objSearchDim, false);
  for (engine::ui::Sprite* b : i_spriteChanceBadge) b->gameObject().SetActive(true);
  // The chance's line comes with the badge (the entrance passes over its place).
  i_labelChance->SetText(Localization::Get("PVP_CHANCE_" + std::to_string(m_nChanceType)));
  AnimateVSEffect();
}

// --- Start ---

void PVPInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_bGameStart) {
    log::Info(kPVPInfoPanelArea, "a start is under way");
    return;
  }
  if (!m_defenderInfoData) {
    log::Info(kPVPInfoPanelArea, "no opponent to start against");
    return;
  }
  // The editor's own check comes before the shield question, so the player is not asked to give up
  // a shield for a team that cannot start.
  if (!m_editor->CheckStart()) return;
  if (PlayerShield::Status() == 1) {
    log::Info(kPVPInfoPanelArea, "the attack would end the running shield: asked first");
    lobby::ShieldScreens::ShowInfo(true, 1, &gameObject(), "StartPastShield");
    return;
  }
  StartPastShield();
}

void PVPInfoPanel::StartPastShield() {
  // May be called long after the tap, once the shield question is answered, so the lock and the
  // opponent are tested again.
  if (m_bGameStart || !m_defenderInfoData) return;
  // A revenge leaves here and is never asked the quiz.
  if (m_nMessageId != 0) return ProcessRevenge();
  // The pillage start asks the hero quiz at any level; its continuation sends the start.
  if (CUtils::IsQuizActive(10, true)) {
    log::Trace(kPVPInfoPanelArea, "a quiz comes before the start");
    QuizPopupUI::Instance().ShowQuizPopup(&gameObject(), "ProcessStart", 1);
    return;
  }
  ProcessStart();
}

void PVPInfoPanel::ProcessStart() {
  if (!m_defenderInfoData) {
    log::Info(kPVPInfoPanelArea, "no opponent to start against");
    return;
  }
  if (m_bGameStart) {
    log::Info(kPVPInfoPanelArea, "a start is under way");
    return;
  }
  // Set before the request goes out, so a second tap or a late quiz answer cannot send another
  // start. ErrorGameStart, OnActive and Revenge release it.
  m_bGameStart = true;
  net::pvp::StartRequest r;
  r.battleUser = m_defenderInfoData->nUserId;
  r.isNPC = m_defenderInfoData->isNPC;
  r.messageId = m_nMessageId;
  // currentTeam() counts from 1 and the id table from 0, so team 1 reads kTeamIds[0].
  r.currentTeam = PvpTeamEditor::kTeamIds[m_editor->currentTeam() - 1];
  r.heroIds = m_editor->ChangedTeamsText();
  CWWWConnect::Instance().Connect(net::pvp::StartText(r), &gameObject(), "SuccessGameStart", "ErrorGameStart");
}

void PVPInfoPanel::SuccessGameStart(const std::string&) {
  // The panel may have been opened anew while the request was out, which clears the opponent; no
  // battle is started then.
  if (!m_defenderInfoData) return;
  // The ticket just spent counts one more cool time to full.
  const bool wasFull = m_tickets.full();
  if (m_tickets.tickets > 0) --m_tickets.tickets;
  StoreReminder(wasFull ? 0 : m_tickets.coolTime);
  m_editor->Save();
  log::Trace(kPVPInfoPanelArea, "the battle starts against " + std::to_string(m_defenderInfoData->nUserId));
  CGameManager::Instance().PVPGameStart(*m_defenderInfoData);
}

void PVPInfoPanel::ErrorGameStart(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  log::Info(kPVPInfoPanelArea, "the start was refused: " + (reason.empty() ? std::string("no reason") : reason));
  // Set before ShowInfo, so when the tickets are back, SetPrices shows "0" and the next search
  // sends a count of 0. A readable match or revenge answer, or a new opening, ends the free retry.
  m_isFreeRetry = true;
  m_bGameStart = false;
  ShowInfo();
}

// --- Revenge ---

void PVPInfoPanel::Revenge(const std::string& ids) {
  std::vector<std::int64_t> values;
  // The text is a comma-separated list whose second number is the battle mail: "7,42" gives
  // message 42, and the first number is not used here. With fewer than two numbers, or 0 in second
  // place, the panel opens as a normal pillage.
  for (std::string_view piece : OpponentTeamText::Cut(ids, ',')) values.push_back(CUtils::ParseLong(piece));
  if (values.size() < 2 || values[1] == 0) {
    log::Info(kPVPInfoPanelArea, "a revenge without its battle mail: '" + ids + "'");
    OnActive();
    return;
  }
  // Takes the place of OnActive for a revenge: it prepares the same panel but skips the main
  // request, so no tickets step appears and the search step comes up directly. CheckTutorial is
  // called here because ShowInfos, which normally does it, is not involved.
  BeginEntrance();
  m_defenderInfoData.reset();
  m_bGameStart = false;
  m_editor->gameObject().SetActive(true);
  m_editor->Open();
  CheckTutorial();
  // From here on a non-zero id makes this a revenge for the buttons, the gem icon and the start
  // request.
  m_nMessageId = values[1];
  ShowStep(3);
  HideBadges();
  i_labelGetItem->SetText("x 0");
  i_labelGetCoin->SetText("x 0");
  i_spriteRewardIcon->SetSpriteName("00_gem_icon");
  for (LadderSlotButton* b : i_objDefenderHeros) b->SetHeroStatus(false, -1, false);
  i_labelSearchTip->SetText(Localization::Get("PVP_SEARCH_TIP_" + std::to_string(m_nSearchTipIndex % 2 + 1)));
  CWWWConnect::Instance().Connect(net::pvp::GetRevengeText(m_nMessageId), &gameObject(), "ShowRevenge", "");
}

void PVPInfoPanel::ShowRevenge(const std::string& answer) {
  const auto a = net::pvp::ReadRevenge(answer);
  if (!a) {
    log::Warning(kPVPInfoPanelArea, "the revenge answer cannot be read: " + a.error());
    PVPInfoPanelToast("SERVERERROR_UNKNOWN");
    return;
  }
  m_isStatusSetDefender = true;
  m_isFreeRetry = false;
  // Builds the same DefenderInfo a match gives, the heroes from the team text and the rest from
  // the answer's fields, so that SetDefender and the loot display need no separate path for a
  // revenge.
  DefenderInfo d = OpponentTeamText::ReadRevengeTeam(a->team);
  d.nUserId = a->user.userId;
  d.isNPC = a->user.type == 2;
  d.strName = CUtils::GetColoredName(a->user.name, a->user.color);
  d.nLevel = a->user.level;
  d.nItems = a->items;
  d.nCoins = a->gems;
  d.nPoints = a->points;
  d.nRevengeMessageId = static_cast<int>(m_nMessageId);
  d.nBonusType = a->bonus;
  m_defenderInfoData = std::move(d);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
  StopRoutine(m_defenderRoutine);
  m_defenderRoutine = StartRoutine(CO_SetDefender());
}

void PVPInfoPanel::ProcessRevenge() {
  // Takes the same lock as ProcessStart. The answers also go to the same two methods, so a refused
  // revenge leads back to the tickets step with a free search.
  m_bGameStart = true;
  CWWWConnect::Instance().Connect(net::pvp::StartRevengeText(m_nMessageId), &gameObject(), "SuccessGameStart",
                                  "ErrorGameStart");
}

void PVPInfoPanel::OnClickShield() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CLobbyUIManager* m = CLobbyUIManager::Find();
  // The shop reports to the lobby manager's object and not to this panel, because the shield
  // belongs to the player stats shown there. Without a manager it gets a null receiver.
  lobby::ShieldScreens::OpenShop(m ? &m->gameObject() : nullptr, "RefreshPlayerStatPanel");
}

void PVPInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ClosePanel();
}

}  // namespace modes
