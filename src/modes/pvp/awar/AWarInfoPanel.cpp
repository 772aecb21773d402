/*
 * Builds and runs the lobby panel of the defence war. Opening it sends the main request, and the
 * answer arrives by method name in SetInfo, which redraws the whole panel; the answers to
 * purchases and draws end in SetInfo too. The info view and the shop view are two sibling objects
 * of which one is shown at a time. The roster is edited by a LadderTeamEditor whose callbacks read
 * m_nOpenSlot, so SetInfo stores that count before it touches the roster. A start runs from
 * OnClickStart through ProcessStart and SetDefender to GameStart, with m_bGameStart holding back a
 * second request.
 */
#include "modes/pvp/awar/AWarInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "battle/hud/results/AwarResultPopup.h"
#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/PlayerRuleTypes.h"
#include "data/rules/SortingExtension.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/ladder/TeamStrip.h"
#include "modes/pve/QuizPopupUI.h"
#include "modes/pvp/awar/AwarInfoHeroButton.h"
#include "modes/pvp/awar/AwarPopupUI.h"
#include "modes/pvp/awar/AwarPowerupPopup.h"
#include "modes/pvp/awar/AwarShopItem.h"
#include "net/CWWWConnect.h"
#include "net/commands/DefenceCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

namespace {

constexpr const char* kAWarInfoPanelArea = "awar";
constexpr int kTutorialFirst = 58, kTutorialFirstPage = 7701;
// The slots tutorial waits until kTutorialSlotsAfter is done. Its own done mark also unlocks the
// slot purchase in OpenHeroSlot.
constexpr int kTutorialSlots = 60, kTutorialSlotsPage = 7901, kTutorialSlotsAfter = 75;
constexpr int kUnlockLevel = 45;
constexpr int kGameTipMaxLevel = 50;
constexpr int kPicTutorial = 601;
constexpr float kEditorY = -345.0f;
// The roster's view in the pager's units: from under the third row to above the first row's tags.
constexpr float kRosterClipY = 30.0f;
constexpr float kRosterClipHeight = 470.0f;
const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);
const Color kCaption = Color::FromBytes(0xa8, 0xb4, 0xc8);

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }
float RealNow() { return engine::Time::realtimeSinceStartup(); }
// An empty reference is skipped, so callers need no check of their own.
void Show(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get()) g->SetActive(on);
}
bool Shown(const Ref<GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }
UserInfo& Account() { return CUserData::Instance().userInfoData; }
std::int64_t ServerNow() { return static_cast<std::int64_t>(engine::WallClock::UtcNow()) + Account().nTimeGap; }

// The gradient colour of a grade's name.
Color GradeColour(int grade) {
  // The bands are tested from the lowest grade up, so each test needs just its upper bound: grade
  // 4 fails the test for 3 and takes the colour of the next band. Grade 0 shares the first colour
  // with grade 1, and whatever lies above 9 falls through to the last.
  if (grade <= 1) return Color::FromBytes(188, 102, 255);
  if (grade <= 3) return Color::FromBytes(93, 255, 207);
  if (grade <= 5) return Color::FromBytes(166, 208, 255);
  if (grade <= 7) return Color::FromBytes(255, 209, 98);
  if (grade <= 9) return Color::FromBytes(110, 117, 120);
  return Color::FromBytes(198, 89, 0);
}

// The hour of a UTC hour on the device's clock.
int LocalHour(int utcHour) {
  // One instant is broken down both as local time and as UTC, and the difference in hours and days
  // is the device's current offset. Local 07:00 on day 101 against 22:00 UTC on day 100 gives 7 -
  // 22 + 24 = 9, so the UTC hour 20 becomes 29 % 24 = 5.
  const std::time_t now = static_cast<std::time_t>(engine::WallClock::UtcNow());
  std::tm local{}, utc{};
  localtime_r(&now, &local);
  gmtime_r(&now, &utc);
  int offset = (local.tm_hour - utc.tm_hour) + 24 * (local.tm_yday - utc.tm_yday);
  if (offset > 24) offset -= 24 * 365;  // across a year's end
  if (offset < -24) offset += 24 * 365;
  // The remainder of a negative number is negative in C++, hence the second step: hour 3 with
  // offset -8 gives -5, then 19. Whole days drop out here too, so a leap year's extra day in the
  // correction above does not change the hour.
  return ((utcHour + offset) % 24 + 24) % 24;
}

}  // namespace

// The names registered here are the ones passed as text to Connect, to the popups and to the
// button sender. A renamed method has to be changed in both places, since the compiler does not
// connect the two.
void AWarInfoPanel::Bind(ClassBinder<AWarInfoPanel>& b) {
  LobbyPanel::Bind(reinterpret_cast<ClassBinder<LobbyPanel>&>(b));
  b.Method("SetInfo", &AWarInfoPanel::SetInfo);
  b.Method("ErrorAWar", &AWarInfoPanel::ErrorAWar);
  b.Method("RefreshPlayBonus", &AWarInfoPanel::RefreshPlayBonus);
  b.Method("OnClickPlayBonus", &AWarInfoPanel::OnClickPlayBonus);
  b.Method("OnClickResetStamina", &AWarInfoPanel::OnClickResetStamina);
  b.Method("OnClickRank", &AWarInfoPanel::OnClickRank);
  b.Method("OnClickGrade", &AWarInfoPanel::OnClickGrade);
  b.Method("OnClickReward", &AWarInfoPanel::OnClickReward);
  b.Method("OnClickAwarShop", &AWarInfoPanel::OnClickAwarShop);
  b.Method("CloseAwarShop", &AWarInfoPanel::CloseAwarShop);
  b.Method("OnClickAwarTutorial", &AWarInfoPanel::OnClickAwarTutorial);
  b.Method("OnClickBack", &AWarInfoPanel::OnClickBack);
  b.Method("OnClickLeftButton", &AWarInfoPanel::OnClickLeftButton);
  b.Method("OnClickRightButton", &AWarInfoPanel::OnClickRightButton);
  b.Method("OpenHeroSlot", &AWarInfoPanel::OpenHeroSlot);
  b.Method("BuyShopItem", &AWarInfoPanel::BuyShopItem);
  b.Method("BuyProcess", &AWarInfoPanel::BuyProcess);
  b.Method("ErrorAwarShop", &AWarInfoPanel::ErrorAwarShop);
  b.Method("OnClickAwarGacha", &AWarInfoPanel::OnClickAwarGacha);
  b.Method("AwarGacha", &AWarInfoPanel::AwarGacha);
  b.Method("GachaProcess", &AWarInfoPanel::GachaProcess);
  b.Method("BuyItem", &AWarInfoPanel::BuyItem);
  b.Method("OnClickStart", &AWarInfoPanel::OnClickStart);
  b.Method("ProcessStart", &AWarInfoPanel::ProcessStart);
  b.Method("SetDefender", &AWarInfoPanel::SetDefender);
}

GameObject* AWarInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::AWAR_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<AWarInfoPanel>();
  return panel;
}

// --- Rules ---

std::vector<AWarInfoPanel::Mark> AWarInfoPanel::HistoryMarks(std::int64_t history, int count) {
  // The results are the decimal digits after the first one. The leading digit just holds the
  // place, so that a series opening with a loss keeps its zero: 1011 reads as loss, win, win, and
  // the places after it get "-". A history of 0 has a single digit and so gives no results. The
  // sign is dropped first because it would shift the digits by one.
  const std::string digits = std::to_string(history < 0 ? -history : history);
  std::vector<Mark> marks;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) + 1;
    Mark m;
    if (at >= digits.size()) m.label = "-";
    else if (digits[at] == '1') m = {"V", true, false};
    else m = {"X", false, true};
    marks.push_back(m);
  }
  return marks;
}

// The look rises every five levels and stays within 1 to 4: levels 1 to 5 give 1, level 6 gives 2,
// and 16 or more gives 4. The defence part comes first in the text although it is the second
// argument: attack 12 with defence 3 gives "1-3".
std::string AWarInfoPanel::TowerSkin(int attackLevel, int defenceLevel) {
  auto look = [](int level) { return std::clamp((level - 1) / 5 + 1, 1, 4); };
  return std::to_string(look(defenceLevel)) + "-" + std::to_string(look(attackLevel));
}

// DEFENCE leads every offer, followed by at most one graded package: the first unbought one from
// the player's grade upwards in number. Grade 3 with DEFENCE_3 bought moves on to DEFENCE_4, which
// is 57 - 3 = 54. Grade 0 tries DEFENCE_0 first and, once that is bought, goes on from DEFENCE_1.
// When nothing is left up to 11, DEFENCE stands alone.
std::vector<int> AWarInfoPanel::PackageOffer(int grade, const std::vector<std::string>& bought) {
  auto isBought = [&](const std::string& key) { return std::find(bought.begin(), bought.end(), key) != bought.end(); };
  std::vector<int> offer = {static_cast<int>(GuerillaEvent::DEFENCE)};
  if (grade == 0 && !isBought("DEFENCE_0")) {
    offer.push_back(static_cast<int>(GuerillaEvent::DEFENCE_0));
    return offer;
  }
  // DEFENCE_1 is 57, DEFENCE_2 56, ... DEFENCE_11 47.
  for (int k = std::max(1, grade); k <= 11; ++k) {
    if (isBought("DEFENCE_" + std::to_string(k))) continue;
    offer.push_back(static_cast<int>(GuerillaEvent::DEFENCE_1) - (k - 1));
    break;
  }
  return offer;
}

// Both numbers drop by a fixed step for each tile short of two: two tiles give -590 and 4350, one
// gives -780 and 3970, none gives -970 and 3590.
std::pair<float, float> AWarInfoPanel::PackageClip(int tiles) {
  const float missing = static_cast<float>(2 - tiles);
  return {-590.0f - 190.0f * missing, 4350.0f - 380.0f * missing};
}

// The rate starts at 50 for level 1 and grows by 5 a level, so level 3 gives 60. The power is the
// table entry for the level, counted from 1; a level past the end of the table takes the last
// entry. A tower without an active skill uses id 0 and power 0 in the text.
std::string AWarInfoPanel::SkillText(const HeroInfo& tower) {
  const int id = tower.activeSkillInfo ? tower.activeSkillInfo->nSkillId : 0;
  const int level = tower.nActiveSkillLevel;
  const float rate = ((static_cast<float>(level) - 1.0f) * 0.05f + 0.5f) * 100.0f;
  float power = 0;
  if (tower.activeSkillInfo) {
    const auto& powers = tower.activeSkillInfo->fSkillPowers;
    power = powers[static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(powers.size()) - 1))];
  }
  return Format(Localization::Get(Format("HERO_SKILL_DESC_{0}", id)), rate, power);
}

LadderPolicy AWarInfoPanel::RosterPolicy(std::function<bool(int slot)> slotOpen) {
  LadderPolicy p;
  p.name = "awar";
  p.teamIds = {net::awar::kRosterTeams[0]};
  p.slots = kSlots;
  // This hands out a reference to the account's own list, not a copy. The editor therefore works
  // on the same ids that SetStageInfo trims.
  p.teamArray = [](int) -> std::vector<int>& { return Account().nHeroAWarTeamList; };
  p.editInPlace = true;
  p.costLimited = false;
  p.joinCostCheck = false;
  p.rentals = true;
  p.sortSetting = "AWAR_sort";
  p.sortOrderSetting = "AWAR_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.cellMethod = "SetButtonAWarMode";
  p.cardForm = lobby::IHeroCellScreens::ModeForm::AWAR;
  p.saveMember = [](int, const std::vector<int>& slots) { return net::awar::RosterText(slots); };
  p.saveText = [](const std::string& changed) { return net::awar::SaveText(changed); };
  p.saveOnlyChanged = true;
  p.slotColumns = 5;
  p.slotColumnStep = 128;
  p.slotRowStep = 150;
  p.slotScale = 0.62f;
  // A slot being chosen opens the picker with the roster's caption and the tower's grade in
  // view, undimmed: the defence war's editor has no dim over its texts.
  p.dimWhileChoosing = false;
  // Without a callback slotAllows stays unset and the policy itself puts no limit on slots. Awake
  // passes one that compares the slot with the panel's open count.
  if (slotOpen) p.slotAllows = [slotOpen](int slot, const HeroInfo&) { return slotOpen(slot); };
  return p;
}

// --- Building ---

void AWarInfoPanel::Awake() {
  // The back key: the team editor's hero list, the power-up popup, the shop, the result popup;
  // a refusal goes back after a second of game time.
  AddInnerLayer([this] { return m_editor->isInvenShown(); }, [this] { m_editor->OnClickCancel(); });
  // The closures look up their members when they are called, so they may name the editor and the
  // popups although Awake makes those at its very end.
  AddInnerLayer([this] { return m_powerup->horizontalShown() || m_powerup->verticalShown(); },
                [this] { m_powerup->Hide(); });
  AddInnerLayer([this] { return Shown(i_objShop); }, [this] { CloseAwarShop(); });
  AddInnerLayer([this] { return m_resultPopup && m_resultPopup->IsPopupActive(); },
                [this] { m_resultPopup->CloseAll(); });
  m_backOnRealClock = false;
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  layerui::MakeSprite("Card", self, {0, -40, 0}, 710, 1000, "panel_card", Color::FromBytes(0x2a, 0x30, 0x48), 5);
  layerui::MakeButton("BackButton", self, {-300, 430, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));

  // The basic view.
  i_objInfo = GameObject::Create("Info", self);
  // What hangs under this object disappears while the shop is open, the roster editor included.
  // The power-up and result popups are made under the panel itself instead, so they can show over
  // either view.
  GameObject* info = i_objInfo.Get();
  layerui::MakeLabel("Title", info, {0, 430, 0}, 360, 44, 28, 12, kText)->SetText(Localization::Get("AWAR_MODE"));
  layerui::MakeButton("HelpButton", info, {300, 430, 0}, 56, 52, "?", send("OnClickAwarTutorial"));
  i_labelSeason = layerui::MakeLabel("Season", info, {0, 392, 0}, 600, 26, 16, 12, kCaption);
  i_labelInfo = layerui::MakeLabel("InfoLine", info, {0, 366, 0}, 640, 24, 14, 12, kCaption);
  // The grade block: the grade view or the promotion view.
  i_spriteGradeIcon = layerui::MakeSprite("GradeIcon", info, {-250, 300, 0}, 100, 100,
                                          CUtils::GetAWarGradeIcon(12).c_str(), Color::White(), 12);
  i_spriteGradeIcon->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(send("OnClickGrade"));
  i_labelPoint = layerui::MakeLabel("Point", info, {-60, 330, 0}, 220, 30, 20, 12, kText);
  i_labelRank = layerui::MakeLabel("Rank", info, {-60, 302, 0}, 220, 26, 16, 12, kCaption);
  i_objGrade = GameObject::Create("Grade", info);
  i_labelGradeName = layerui::MakeLabel("GradeName", i_objGrade.Get(), {-60, 272, 0}, 220, 30, 22, 12);
  i_labelPromotionInfo = layerui::MakeLabel("PromotionInfo", i_objGrade.Get(), {-60, 246, 0}, 260, 24, 14, 12,
                                            kCaption);
  i_objPromotion = GameObject::Create("Promotion", info);
  // SetInfo indexes these two arrays by the marks that HistoryMarks returns for its default count,
  // so that count must not exceed kMarks. The letter is a child of its sprite and grows with it
  // when SetInfo enlarges a win.
  for (int i = 0; i < kMarks; ++i) {
    const float x = -150.0f + 45.0f * static_cast<float>(i);
    i_spriteMarks[static_cast<std::size_t>(i)] = layerui::MakeSprite("Mark", i_objPromotion.Get(), {x, 268, 0}, 38, 38,
                                                                     "play_indi_point_a", Color::White(), 12);
    i_labelMarks[static_cast<std::size_t>(i)] = layerui::MakeLabel(
        "MarkText", &i_spriteMarks[static_cast<std::size_t>(i)]->gameObject(), {0, 0, 0}, 36, 34, 22, 13);
  }
  i_labelWinCount = layerui::MakeLabel("WinCount", i_objPromotion.Get(), {-60, 240, 0}, 260, 22, 14, 12, kCaption);
  // The grade view and the promotion view fill the same space, so one of them has to be hidden.
  // The promotion view stays off until an answer reports a series.
  i_objPromotion->SetActive(false);
  layerui::MakeButton("RankButton", info, {160, 330, 0}, 150, 48, Localization::Get("AWAR_RANKING"),
                      send("OnClickRank"));
  layerui::MakeButton("RewardButton", info, {160, 274, 0}, 150, 48, Localization::Get("AWAR_REWARD"),
                      send("OnClickReward"));
  // The tower figure, the shop and the play bonus.
  layerui::MakeSprite("Tower", info, {-260, 175, 0}, 80, 100, "awar_tower", Color::FromBytes(0x8a, 0x9a, 0xc0), 12);
  i_labelTowerSkin = layerui::MakeLabel("TowerSkin", info, {-180, 140, 0}, 70, 24, 14, 13, kCaption);
  auto* shop = layerui::MakeButton("ShopButton", info, {-20, 175, 0}, 190, 56, Localization::Get("AWAR_SHOP"),
                                   send("OnClickAwarShop"));
  i_objShopAlert = &layerui::MakeSprite("ShopAlert", &shop->gameObject(), {86, 22, 0}, 22, 22, "00_alert_mark",
                                        Color::FromBytes(0xff, 0x40, 0x40), 22)
                        ->gameObject();
  i_objShopAlert->SetActive(false);
  layerui::MakeLabel("BonusCaption", info, {210, 212, 0}, 200, 24, 14, 12, kCaption)
      ->SetText(Localization::Get("AWAR_PLAY_BONUS"));
  layerui::MakeSprite("BonusBG", info, {210, 182, 0}, 190, 30, "gauge_bg", Color::FromBytes(0x18, 0x1c, 0x28), 12);
  i_spriteBonusGauge = layerui::MakeSprite("BonusGauge", info, {210, 182, 0}, 186, 26, "gauge_fill",
                                           Color::FromBytes(0x50, 0xc0, 0x70), 13);
  i_spriteBonusGauge->SetFillAmount(1.0f);
  i_labelBonus = layerui::MakeLabel("BonusCount", info, {210, 182, 0}, 180, 24, 16, 14);
  i_objBonusFull = &layerui::MakeSprite("BonusFull", info, {210, 182, 0}, 200, 40, "gauge_full_effect",
                                        Color{1, 1, 0.6f, 0.4f}, 15)
                        ->gameObject();
  i_objBonusFull->SetActive(false);
  layerui::MakeButton("BonusButton", info, {210, 140, 0}, 150, 44, Localization::Get("AWAR_PLAY_BONUS_GET"),
                      send("OnClickPlayBonus"));
  layerui::MakeLabel("RosterCaption", info, {0, 100, 0}, 600, 26, 16, 12, kCaption)
      ->SetText(Localization::Get("AWAR_ROSTER_INFO"));
  // The start sets: tickets with the start, or the refill when none is left.
  i_objStartSet = GameObject::Create("StartSet", info);
  layerui::MakeButton("StartButton", i_objStartSet.Get(), {120, -470, 0}, 300, 64, Localization::Get("AWAR_START"),
                      send("OnClickStart"));
  i_labelTicket = layerui::MakeLabel("Ticket", i_objStartSet.Get(), {-190, -470, 0}, 260, 34, 20, 12, kText);
  // The refill button lies exactly where the start button does. SetTicketLabels keeps one of the
  // two sets active, depending on whether a ticket is left.
  i_objResetSet = GameObject::Create("ResetSet", info);
  i_buttonReset = layerui::MakeButton("ResetButton", i_objResetSet.Get(), {120, -470, 0}, 300, 64, "",
                                      send("OnClickResetStamina"), &i_labelReset);
  i_labelTicketReset = layerui::MakeLabel("TicketReset", i_objResetSet.Get(), {-190, -470, 0}, 260, 34, 20, 12, kText);
  i_objResetSet->SetActive(false);

  // The tower view: the war shop.
  i_objShop = GameObject::Create("Shop", self);
  GameObject* shopView = i_objShop.Get();
  layerui::MakeLabel("ShopTitle", shopView, {0, 430, 0}, 360, 44, 28, 12, kText)
      ->SetText(Localization::Get("AWAR_SHOP"));
  layerui::MakeButton("ShopClose", shopView, {300, 430, 0}, 90, 52, Localization::Get("BUTTON_CLOSE"),
                      send("CloseAwarShop"));
  i_labelShopSeason = layerui::MakeLabel("ShopSeason", shopView, {0, 392, 0}, 600, 26, 16, 12, kCaption);
  layerui::MakeSprite("ShopTower", shopView, {-250, 300, 0}, 100, 120, "awar_tower", Color::FromBytes(0x8a, 0x9a, 0xc0),
                      12);
  i_labelShopTowerSkin = layerui::MakeLabel("ShopTowerSkin", shopView, {-250, 228, 0}, 120, 24, 14, 13, kCaption);
  i_labelTowerStats = layerui::MakeLabel("TowerStats", shopView, {60, 340, 0}, 440, 28, 18, 12, kText);
  i_labelTowerSkill = layerui::MakeLabel("TowerSkill", shopView, {60, 300, 0}, 440, 44, 14, 12, kCaption);
  i_labelTowerBuff = layerui::MakeLabel("TowerBuff", shopView, {60, 240, 0}, 440, 70, 11, 12, kCaption);
  // Tile i stands for upgrade kind i + 2, the same shift SetInfo uses when it fills the tiles.
  // They run in two columns, and the whole-number division picks the row: i = 5 goes to the right
  // column at 120 - 150 * 2 = -180.
  for (int i = 0; i < kTiles; ++i) {
    const float x = i % 2 == 0 ? -172.0f : 172.0f;
    const float y = 120.0f - 150.0f * static_cast<float>(i / 2);
    i_shopItems[static_cast<std::size_t>(i)] = AwarShopItem::Make(*shopView,
                                                                  ("Upgrade" + std::to_string(i + 2)).c_str(),
                                                                  {x, y, 0});
  }
  layerui::MakeButton("GachaButton", shopView, {-190, -455, 0}, 230, 60, Localization::Get("AWAR_GACHA"),
                      send("OnClickAwarGacha"));
  i_labelGachaPrice = layerui::MakeLabel("GachaPrice", shopView, {-15, -455, 0}, 80, 28, 18, 13, kText);
  i_labelGachaDesc = layerui::MakeLabel("GachaDesc", shopView, {-150, -497, 0}, 320, 22, 13, 12, kCaption);
  i_objPackageRow = GameObject::Create("PackageRow", shopView);
  i_objPackageRow->transform().SetLocalPosition({170, -455, 0});
  i_objShop->SetActive(false);

  StoredSettings& s = StoredSettings::Current();
  // The defaults are written just where a key is absent, so the player's own sort choice survives.
  // The keys must match the ones named in RosterPolicy.
  if (!s.HasKey("AWAR_sort")) s.SetString("AWAR_sort", "RARITY");
  if (!s.HasKey("AWAR_sort_order")) s.SetInt("AWAR_sort_order", 0);

  // The roster: one page of fifteen on the ladders' editor, with the slot marks of the war.
  Ref<AWarInfoPanel> panel(this);
  // The editor keeps these callbacks, so they reach the panel through a Ref and do nothing useful
  // once it yields no panel. The open count is read at the time of the call, which lets a
  // purchased slot take effect without building a new policy.
  LadderPolicy policy = RosterPolicy([panel](int slot) {
    const AWarInfoPanel* p = panel.Get();
    return p && slot < p->m_nOpenSlot + kOpenSlots;
  });
  // True is returned for a locked slot whether or not it can be bought, and false for an open one,
  // whose tap is left to the editor. Only the locked slot that is next for sale leads to the
  // purchase.
  policy.slotTap = [panel](int slot) {
    AWarInfoPanel* p = panel.Get();
    AwarInfoHeroButton* marks = p ? p->slotMarks(slot) : nullptr;
    if (!marks || !marks->IsLock()) return false;
    if (marks->CanBuy()) {
      CSoundManager::Instance().PlayUISound(UISound::CLICK);
      p->OpenHeroSlot();
    } else {
      log::Info(kAWarInfoPanelArea, "slot " + std::to_string(slot + 1) + " is locked");
    }
    return true;
  };
  policy.slotDrawn = [panel](int slot, LadderSlotButton& cell, const HeroInfo& record) {
    AWarInfoPanel* p = panel.Get();
    if (!p) return;
    auto* marks = AwarInfoHeroButton::Attach(cell.gameObject());
    // With n slots open, the indexes 0 to n - 1 are usable and index n is the next one for sale.
    // That slot is locked like those after it, but it alone meets slot == open and is marked as
    // buyable.
    const int open = p->m_nOpenSlot + kOpenSlots;
    const bool locked = slot >= open;
    // A locked slot's tap has no click of the slot's own: the buyable one clicks as it offers
    // the purchase, the others stay silent.
    cell.SetClosed(locked);
    marks->SetHeroStatus(record.nId != 0, slot, locked, slot == open);
    if (record.nId != 0 && !locked)
      marks->SetLevelText(Format("{0}.{1}", Localization::Get("BASIC_LV"),
                                 CUtils::GetHeroLevelText(record.nHeroId, record.nLevel)));
  };
  m_editor = LadderTeamEditor::Make(*info, std::move(policy));
  m_editor->gameObject().transform().SetLocalPosition({0, kEditorY, 0});
  // One page: no leader line, no power, no pager.
  for (const char* name : {"LeaderSkill", "Power", "PowerCaption", "PowerFlash"})
    if (Transform* t = m_editor->gameObject().transform().Find(name)) t->gameObject().SetActive(false);
  // The marks are attached up front so that slotMarks can find them before a slot has been drawn.
  // slotDrawn calls Attach again on the same cell, so Attach has to cope with marks that are
  // already there.
  for (int s = 0; s < kSlots; ++s)
    if (LadderSlotButton* cell = m_editor->slot(1, s)) AwarInfoHeroButton::Attach(cell->gameObject());
  // The hero list opens over the lower roster rows, inside the panel's card.
  if (Transform* inven = m_editor->gameObject().transform().Find("Inven")) inven->SetLocalPosition({0, 40, 0});
  // Three rows of slots reach higher than the pager's two-row view: its clip grows upwards so
  // the first row's number tags show.
  if (Transform* strip = m_editor->gameObject().transform().Find("Strip"))
    if (Transform* view = strip->Find("scroll"))
      if (auto* clip = view->gameObject().GetComponent<engine::ui::Panel>())
        clip->SetClipRegion(0, kRosterClipY, 720, kRosterClipHeight);
  if (Transform* dim = m_editor->gameObject().transform().Find("BottomDim")) dim->SetLocalPosition({0, 40, 0});

  m_powerup = AwarPowerupPopup::Make(*self);
  GameObject* results = GameObject::Create("AwarResultPopup", self);
  m_resultPopup = results->AddComponent<AwarResultPopup>();
}

// Gives null while there is no editor, no such cell or no marks on it; the slot tap relies on
// this. The 1 is the roster's single page, while slots count from 0.
AwarInfoHeroButton* AWarInfoPanel::slotMarks(int slot) const {
  LadderSlotButton* cell = m_editor ? m_editor->slot(1, slot) : nullptr;
  return cell ? cell->gameObject().GetComponent<AwarInfoHeroButton>() : nullptr;
}

// --- Life ---

void AWarInfoPanel::OnActive() {
  // The flag is copied now because it is used later, when the entrance has finished, and is then
  // cleared in the panel's own copy.
  const CLobbyUIManager* manager = CLobbyUIManager::Find();
  m_bFirstPanel = manager && manager->m_isFirstPanel;
  BeginEntrance();
  Show(i_objInfo, true);
  Show(i_objShop, false);
  m_powerup->Hide();
  // What is left of the last visit goes before the new request is sent. Clearing m_bGameStart
  // matters most: a successful start leaves it set, and without this the start button would refuse
  // after the return from a battle.
  m_defenderInfoData = AWarDefenderInfo{};
  m_bAnswered = false;
  m_bGameStart = false;
  m_editor->gameObject().SetActive(true);
  GetServerData();
  CheckTutorial();
}

// Both routines write to labels each second, so they are stopped when the panel closes. Unsaved
// roster edits are sent off here, and the package tiles are dropped because SetPackages builds
// them anew from the next answer that carries a grade.
void AWarInfoPanel::OnClose() {
  StopRoutine(m_ticketRoutine);
  StopRoutine(m_seasonRoutine);
  m_editor->Save();
  tavrik::CommonExtension::SafeDestroyChildren(i_objPackageRow.Get());
}

// Shows the game tip at most once, and just when this was the first panel. The manager's flag is
// cleared before the level is checked, so a player above the limit uses it up as well and the
// question does not come back on the next entrance.
void AWarInfoPanel::OnEntranceFinished() {
  if (!m_bFirstPanel) return;
  m_bFirstPanel = false;
  CGameManager& g = CGameManager::Instance();
  if (!g.m_isGameTipPopup) return;
  g.m_isGameTipPopup = false;
  if (Account().nLevel > kGameTipMaxLevel) {
    log::Info(kAWarInfoPanelArea, "no game tip above level " + std::to_string(kGameTipMaxLevel));
    return;
  }
  PopupUI::Instance().ShowGameTipPopup(nullptr, "", "", {});
}

// Shows at most one tutorial per visit. Each is marked done and saved as soon as it is shown, not
// when it is finished. If another tutorial is on screen nothing is marked, so the same step is
// tried again on a later visit.
void AWarInfoPanel::CheckTutorial() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  if (!m || !m->IsPanelSwitch()) return;
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  if (!CUtils::IsDoneTutorial(kTutorialFirst)) {
    if (tutorial.IsShowing()) return;
    log::Info(kAWarInfoPanelArea, "the first visit of the defence war");
    CSDKManager::Instance().TJSetContentsEvent(kUnlockLevel);
    tutorial.ShowTutorial(kTutorialFirstPage);
    CUserData::Instance().SetTutorialDone(kTutorialFirst);
    m->SaveTutorial();
  } else if (!CUtils::IsDoneTutorial(kTutorialSlots) && CUtils::IsDoneTutorial(kTutorialSlotsAfter) &&
             !tutorial.IsShowing()) {
    tutorial.ShowTutorial(kTutorialSlotsPage);
    CUserData::Instance().SetTutorialDone(kTutorialSlots);
    m->SaveTutorial();
  }
}

// --- Main request and answer ---

void AWarInfoPanel::GetServerData() {
  CWWWConnect::Instance().Connect(net::awar::MainText(), &gameObject(), "SetInfo", "ErrorAWar");
}

// Takes the first answer of a visit as well as the ones BuyProcess and GachaProcess pass on, so
// each step has to bear being repeated. An unreadable answer gives a toast and leaves the panel as
// it was. Grade and points are optional: without a grade, the grade block and the packages keep
// their last state.
void AWarInfoPanel::SetInfo(const std::string& text) {
  const auto a = net::awar::ReadMain(text);
  if (!a) {
    log::Warning(kAWarInfoPanelArea, "the defence-war answer cannot be read: " + a.error());
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  CGameManager& gm = CGameManager::Instance();
  // This is a reference into the game manager, so the own points and grade are updated there for
  // other users of that record, not just for this panel.
  AWarDefenderInfo& me = gm.m_AWarAttackerInfoData;
  // 1. The own side's points and grade.
  if (a->point) me.nPoint = *a->point;
  if (a->level) me.nGrade = *a->level;
  // 2. The tower levels.
  m_towerInfo.nAttack = a->power;
  // The single defence level feeds both the tower's hit points and its defence. SetDefender maps
  // the opponent's levels the same way, and the two have to stay alike for both towers to follow
  // the same rules.
  m_towerInfo.nHP = a->defense;
  m_towerInfo.nDefense = a->defense;
  m_towerInfo.nSkill = a->skill;
  m_towerInfo.nPropertiesPower = a->attributes;
  // 3. The grade block.
  if (a->level) {
    m_nGradeLevel = *a->level;
    i_spriteGradeIcon->SetSpriteName(CUtils::GetAWarGradeIcon(m_nGradeLevel));
    i_labelPoint->SetText(Format("{0:N0}", a->point.value_or(0)));
    i_labelRank->SetText(Format(Localization::Get("AWAR_INNERRANK"), a->rank));
    // Exactly one of the two views is shown. The branch below fills just that one, so the hidden
    // view may still hold older texts.
    const bool promotion = a->up != 0;
    Show(i_objPromotion, promotion);
    Show(i_objGrade, !promotion);
    if (promotion) {
      int wins = 0, losses = 0;
      const std::vector<Mark> marks = HistoryMarks(a->history);
      for (std::size_t i = 0; i < marks.size(); ++i) {
        const Mark& m = marks[i];
        engine::ui::Sprite* s = i_spriteMarks[i];
        s->gameObject().transform().SetLocalScale(m.win ? Vec3{1.2f, 1.2f, 1} : Vec3{1, 1, 1});
        s->SetSpriteName(m.win ? "play_indi_point_b" : "play_indi_point_a");
        i_labelMarks[i]->SetText(m.label);
        i_labelMarks[i]->SetColor(m.win    ? Color::FromBytes(0x40, 0xff, 0x40)
                                  : m.loss ? Color::FromBytes(0xff, 0x40, 0x40)
                                           : Color::White());
        // Places not yet played count as neither, so a history of 1011 adds up to two wins and one
        // loss.
        wins += m.win ? 1 : 0;
        losses += m.loss ? 1 : 0;
      }
      i_labelWinCount->SetText(Format(Localization::Get("AWAR_WINCOUNT"), wins, losses));
    } else {
      i_labelGradeName->SetText(Localization::Get(Format("AWAR_GRADE_{0}", m_nGradeLevel)));
      i_labelGradeName->SetColor(GradeColour(m_nGradeLevel));
      // Grade 0 gets an empty line here instead of the promotion text.
      i_labelPromotionInfo->SetText(m_nGradeLevel != 0 ? Format(Localization::Get("AWAR_PROMOTION_INFO"), a->apoint)
                                                       : std::string());
    }
  }
  // 4. The open slots.
  m_nOpenSlot = std::clamp(a->slot, 0, kSlots - kOpenSlots);
  // 5. The tower figures.
  const HeroInfo tower = gm.GenerateTowerInfoData(m_towerInfo);
  m_strTowerSkin = TowerSkin(m_towerInfo.nAttack, m_towerInfo.nDefense);
  i_labelTowerSkin->SetText(m_strTowerSkin);
  i_labelShopTowerSkin->SetText(m_strTowerSkin);
  // 6. The info line: the daily settlement hour on the device's clock.
  i_labelInfo->SetText(Format(Localization::Get("AWAR_MAIN_INFO_2"),
                              Format("{0:D2}", LocalHour(gm.Setting("RANKING_TIME_2")))));
  // 7. and 8. Tickets and the refill.
  m_tickets.tickets = a->ticket;
  m_tickets.maxTickets = a->maxTicket;
  m_tickets.coolTime = a->coolTime;
  m_nReset = a->reset;
  m_nMaxReset = a->maxReset;
  m_nResetPrice = a->resetPrice;
  m_nSeasonRemainTime = a->endTime;
  // Setup divides by the cool time, so the ticket fields above must be set first. From here on the
  // countdown follows elapsed real time from the server's own "now", so a wrong device clock does
  // not shift it.
  m_tickets.Setup(a->now, a->playTime, RealNow());
  SetTicketLabels();
  // SetInfo runs again after each purchase, and without this stop a second loop would tick beside
  // the old one. With a full stock no loop is started, as there is nothing to count down.
  StopRoutine(m_ticketRoutine);
  if (m_tickets.tickets != m_tickets.maxTickets) m_ticketRoutine = StartRoutine(CO_Ticket());
  // The server's count is of refills used, while the label shows those left: 1 used of 3 reads as
  // 2/3.
  i_labelReset->SetText(Format("{0} ({1}/{2})", Localization::Get("AWAR_RESET_SUBMIT"), m_nMaxReset - m_nReset,
                               m_nMaxReset));
  const bool canReset = m_nReset < m_nMaxReset;
  i_buttonReset->SetEnabled(canReset);
  if (auto* s = i_buttonReset->gameObject().GetComponent<engine::ui::Sprite>())
    s->SetSpriteName(canReset ? "00_button_gold_blue_s" : "00_button_gold_gray_s");
  // 9. The season.
  StopRoutine(m_seasonRoutine);
  // CO_Season takes its starting value from m_nSeasonRemainTime, which was set above with the
  // tickets. With no time left, both season labels are emptied instead, or they would keep the
  // text of an earlier answer.
  if (m_nSeasonRemainTime > 0) m_seasonRoutine = StartRoutine(CO_Season());
  else
    for (auto* l : {i_labelSeason, i_labelShopSeason}) l->SetText("");
  // 10. A promotion series begins.
  if (Account().bAwarPromotion) {
    if (m_resultPopup) m_resultPopup->ShowStartPromoPopup(a->level.value_or(m_nGradeLevel));
    // The flag lives in the account, so it is cleared at once. Otherwise the next purchase, which
    // also redraws through here, would announce the same series again.
    CUserData::Instance().SetAwarPromotion(false);
  }
  // 11. The tower view's labels.
  i_labelTowerStats->SetText(Format("{0} {1}  {2} {3}  {4} {5}", Localization::Get("LABEL_ATTACK"), tower.nAttack,
                                    Localization::Get("LABEL_DEFENSE"), tower.nDefense, Localization::Get("LABEL_HP"),
                                    tower.nHP));
  i_labelTowerSkill->SetText(SkillText(tower));
  std::string buff;
  // The texts are numbered from 5 to match the upgrade kinds, where kind 5 is the first attribute.
  // The number shown is the level minus one, so an attribute at level 1 reads as 0.
  for (int i = 0; i < 5; ++i) {
    if (i > 0) buff += '\n';
    buff += Format(Localization::Get(Format("AWAR_GUARDIAN_BUFF_DESC_{0}", i + 5)),
                   m_towerInfo.nPropertiesPower[static_cast<std::size_t>(i)] - 1);
  }
  i_labelTowerBuff->SetText(buff);
  // 12. The upgrade tiles.
  m_bShopAlert = false;
  // The order counts as much as the keys: the loop below reads entry i as kind i + 2, while
  // UpgradeTower searches by key. BuyProcess lists its levels in the same order.
  m_dicUpgradeLevel = {{2, a->power},         {3, a->defense},       {4, a->skill},         {5, a->attributes[0]},
                       {6, a->attributes[1]}, {7, a->attributes[2]}, {8, a->attributes[3]}, {9, a->attributes[4]}};
  // The loop does not stop at the first tile that reports true, because the call also fills the
  // tile. One such tile is enough to light the alert on the shop button.
  for (int i = 0; i < kTiles; ++i)
    if (i_shopItems[static_cast<std::size_t>(i)]->SetAwarShopItem(i + 2,
                                                                  m_dicUpgradeLevel[static_cast<std::size_t>(i)].second,
                                                                  this))
      m_bShopAlert = true;
  Show(i_objShopAlert, m_bShopAlert);
  // 13. The gacha.
  m_nGachaPrice = a->gachaPrice;
  i_labelGachaPrice->SetText(Format("x{0}", m_nGachaPrice));
  {
    const std::int64_t now = ServerNow();
    // This is the start of the server's day, with a remainder that stays positive for negative
    // times too. With now 200000 the remainder is 27200 and the day starts at 172800. An opening
    // hour of 2 gives 180000, which has passed, so a day is added: 266400, or 66400 seconds to go.
    // An opening at this very second also moves on a day, so the wait is above zero.
    const std::int64_t dayStart = now - ((now % 86400) + 86400) % 86400;
    std::int64_t open = dayStart + static_cast<std::int64_t>(gm.Setting("ARENA_OPEN_TIME")) * 3600;
    if (open <= now) open += 86400;
    i_labelGachaDesc->SetText(Format(Localization::Get("AWAR_GACHA_DESC"),
                                     CTimerManager::GetVeryShortTimeString(static_cast<int>(open - now))));
  }
  // 14. The package offer.
  if (a->level) SetPackages();
  // 15. A reward to show.
  if (a->reward && a->reward->rtype && (*a->reward->rtype == 0 || *a->reward->rtype == 1) && m_resultPopup)
    m_resultPopup->ShowRewardPopup(*a->reward->rtype, a->reward->oLevel, a->reward->rcnt, a->reward->rse,
                                   a->level.value_or(0), a->point.value_or(0));
  // 16. The roster.
  SetStageInfo();
  // 17. The header.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
  // 18. The ticket reminder.
  const std::string key = "AWAR_PUSH_" + std::to_string(Account().nUserId);
  // Zero means a full stock, and then an old reminder is removed. Otherwise the stored time lies a
  // minute after the last ticket: with 100 seconds to the next ticket, 600 a ticket and three
  // missing, 100 + 600 * 2 = 1300 seconds, stored as 1360 from now. The key holds the user id, so
  // accounts on one device keep separate reminders.
  const int toFull = m_tickets.FullTime(RealNow());
  StoredSettings& s = StoredSettings::Current();
  if (toFull < 1) s.DeleteKey(key);
  else s.SetString(key, TicketTimer::ReminderTime(engine::WallClock::UtcNow(), Account().nTimeGap, toFull + 60));
  m_bAnswered = true;
  log::Trace(kAWarInfoPanelArea, "the defence war is drawn: grade " + std::to_string(m_nGradeLevel) + ", tickets " +
                                     std::to_string(m_tickets.tickets) + "/" + std::to_string(m_tickets.maxTickets));
}

void AWarInfoPanel::LateUpdate() {
  // While the hero list lies over the lower roster rows, the figures in the slots it covers are
  // switched off. The last state is remembered so that the slots are walked just when the list
  // opens or closes, not on each frame. Slots without a hero object or figure are skipped.
  const bool covered = m_editor && m_editor->isInvenShown();
  if (covered == m_bTokensCovered) return;
  m_bTokensCovered = covered;
  for (int s = kFirstCoveredSlot; s < kSlots; ++s) {
    LadderSlotButton* cell = m_editor ? m_editor->slot(1, s) : nullptr;
    Transform* hero = cell ? cell->gameObject().transform().Find("Hero") : nullptr;
    if (auto* token = hero ? hero->gameObject().GetComponent<engine::figure::Figure>() : nullptr)
      token->SetEnabled(!covered);
  }
}

// Label must come first: it runs the timer's Update and may add tickets, and the test for an empty
// stock has to see the new count. A ticket that falls due thus swaps the refill button for the
// start button in the same pass.
void AWarInfoPanel::SetTicketLabels() {
  const std::string text = m_tickets.Label(RealNow());
  i_labelTicket->SetText(text);
  i_labelTicketReset->SetText(text);
  const bool none = m_tickets.tickets < 1;
  Show(i_objStartSet, !none);
  Show(i_objResetSet, none);
}

// Update gives 0 when the stock is full or the countdown is stopped, and that ends the loop. The
// labels are drawn after each Update inside the loop, so the pass that fills the stock still shows
// its final text. If the very first call gives 0, SetInfo has just drawn the labels already.
engine::Routine AWarInfoPanel::CO_Ticket() {
  int t = m_tickets.Update(RealNow());
  while (t != 0) {
    t = m_tickets.Update(RealNow());
    SetTicketLabels();
    co_await WaitRealSeconds(1.0f);
  }
}

// The remaining time is worked out from the start value and the total time passed, so late
// wake-ups do not add up to an error. Starting at 10, after 3.7 seconds it shows 10 - 3 = 7. The
// text is set before the end is tested, so the last value is drawn as well, and never below zero.
engine::Routine AWarInfoPanel::CO_Season() {
  const int start = m_nSeasonRemainTime;
  const float t0 = RealNow();
  for (;;) {
    m_nSeasonRemainTime = start - static_cast<int>(RealNow() - t0);
    const std::string text = Format(Localization::Get("GUILD_WAR_SEASON_INFO"),
                                    CTimerManager::GetVeryShortTimeString(std::max(0, m_nSeasonRemainTime)));
    i_labelSeason->SetText(text);
    i_labelShopSeason->SetText(text);
    if (m_nSeasonRemainTime < 1) break;
    co_await WaitRealSeconds(1.0f);
  }
}

// Rebuilds the row from the account's purchases and the grade, so a bought package gives way to
// the next one on the following answer. The old tiles are cleared first because this runs again
// with each answer that carries a grade.
void AWarInfoPanel::SetPackages() {
  std::vector<std::string> bought;
  for (const auto& p : Account().eventPurchasedList) bought.push_back(p.strKey);
  const std::vector<int> offer = PackageOffer(m_nGradeLevel, bought);
  GameObject* row = i_objPackageRow.Get();
  tavrik::CommonExtension::SafeDestroyChildren(row);
  Ref<GameObject> me(&gameObject());
  int n = 0;
  for (int value : offer) {
    if (n >= 2) break;
    // The name serves twice: as the tile's object name and as the argument that BuyItem passes on
    // to the gem shop. Value 54 gives "GEM_54".
    const std::string name = Format("GEM_{0:D2}", value);
    GameObject* tile = GameObject::Create(name.c_str(), row);
    tile->transform().SetLocalPosition({static_cast<float>(-70 + 140 * n), 0, 0});
    // The click holds a Ref to the panel and a copy of the name, so it depends on neither the loop
    // variable nor a panel that still exists.
    layerui::MakeButton("Buy", tile, {0, 0, 0}, 130, 60, Localization::Get("AWAR_PACKAGE"), [me, name] {
      if (GameObject* o = me.Get()) o->SendMessage("BuyItem", engine::Value(name));
    });
    ++n;
  }
  m_packageClip = PackageClip(n);
}

// Tiles on their way out are skipped: SetPackages clears and refills the row in one go, so the old
// ones can still be among the children.
std::vector<std::string> AWarInfoPanel::packageTiles() const {
  std::vector<std::string> names;
  if (GameObject* row = i_objPackageRow.Get())
    for (GameObject* child : row->transform().children())
      if (!child->IsDestroying()) names.push_back(child->name());
  return names;
}

void AWarInfoPanel::BuyItem(const std::string& tileName) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  log::Info(kAWarInfoPanelArea, "the package " + tileName + " goes to the store");
  LobbyHooks::Current().neighbours.GemShopUI().BuyItem(tileName);
}

// Shared by the main request, the play bonus and the start. The start flag is cleared here so that
// a refused start does not block the next one, and the panel then goes back with the reason.
// Refusals from the shop go to ErrorAwarShop, which keeps the panel open.
void AWarInfoPanel::ErrorAWar(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  log::Info(kAWarInfoPanelArea, "the defence war was refused: " + (reason.empty() ? std::string("no reason") : reason));
  m_bGameStart = false;
  RefusedThenBack(reason);
}

// --- Buttons ---

void AWarInfoPanel::OnClickPlayBonus() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The request is sent just for a full gauge. Otherwise the message quotes the count straight
  // from the label, so it matches what the player sees.
  if (m_fBonusGauge < 1.0f) {
    ErrorPopupUI::Instance().Show("", Format(Localization::Get("AWAR_PLAY_BONUS_NOT_ENOUGH"), i_labelBonus->text()), 1);
    return;
  }
  CWWWConnect::Instance().Connect(net::awar::BonusText(), &gameObject(), "RefreshPlayBonus", "ErrorAWar");
}

void AWarInfoPanel::RefreshPlayBonus(const std::string& text) {
  const auto a = net::awar::ReadBonus(text);
  if (!a) {
    log::Warning(kAWarInfoPanelArea, "the play-bonus answer cannot be read: " + a.error());
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  i_labelBonus->SetText(Format("{0}/{1}", a->bonus, a->maxBonus));
  // A maximum of zero gives an empty gauge and avoids the division. Otherwise 3 of 10 fills 0.3,
  // and 15 of 10 is held at 1. OnClickPlayBonus tests this same value.
  m_fBonusGauge = a->maxBonus > 0
                      ? std::clamp(static_cast<float>(a->bonus) / static_cast<float>(a->maxBonus), 0.0f, 1.0f)
                      : 0.0f;
  i_spriteBonusGauge->SetFillAmount(m_fBonusGauge);
  Show(i_objBonusFull, a->bonus >= a->maxBonus);
  AlertUI::Instance().Show(true);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

void AWarInfoPanel::OnClickResetStamina() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nReset >= m_nMaxReset) {
    log::Info(kAWarInfoPanelArea, "no refill left");
    return;
  }
  // The gems are checked before the question is asked. The 0 given to the popup is the shop id of
  // the refill, which BuyShopItem receives once the player agrees.
  if (!CUtils::CheckBeforeBuy("G" + std::to_string(m_nResetPrice), true)) return;
  PopupUI::Instance().Show("", Format(Localization::Get("AWAR_RESET_POPUP_DESC"), m_nResetPrice), 2, &gameObject(),
                           "BuyShopItem", "", engine::Value(0));
}

void AWarInfoPanel::OnClickRank() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CLobbyUIManager* m = CLobbyUIManager::Find())
    m->ShowPanel(LobbyMenu::RANKING, "ShowAwarRank", engine::Value(1), false);
}

void AWarInfoPanel::OnClickGrade() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_resultPopup) m_resultPopup->ShowGradeInfoPopup();
}

void AWarInfoPanel::OnClickReward() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  AwarPopupUI::Instance().ShowRewardPopup("AWAR");
}

// This just swaps the views. SetInfo fills the shop's labels and tiles together with the info
// view, so opening the shop needs no request.
void AWarInfoPanel::OnClickAwarShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Show(i_objInfo, false);
  Show(i_objShop, true);
}

void AWarInfoPanel::CloseAwarShop() {
  Show(i_objInfo, true);
  Show(i_objShop, false);
}

bool AWarInfoPanel::shopShown() const { return Shown(i_objShop); }
bool AWarInfoPanel::infoShown() const { return Shown(i_objInfo); }

void AWarInfoPanel::OnClickAwarTutorial() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowPicTutorialPopup(kPicTutorial, &gameObject(), "");
}

void AWarInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // One press closes one layer: first the shop, then a result popup, and the panel itself when
  // neither is open.
  if (Shown(i_objShop)) {
    CloseAwarShop();
    return;
  }
  if (m_resultPopup && m_resultPopup->IsPopupActive()) {
    m_resultPopup->CloseAll();
    return;
  }
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ClosePanel();
}

void AWarInfoPanel::OnClickLeftButton() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }
void AWarInfoPanel::OnClickRightButton() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

// --- The war shop ---

void AWarInfoPanel::UpgradeTower(int kind, const std::string& info) {
  // The level stays 0 for a kind that is not in the list, which is also the case before the first
  // answer has filled it.
  int level = 0;
  for (const auto& [k, l] : m_dicUpgradeLevel)
    if (k == kind) level = l;
  // The table may lack the kind or hold an empty pointer for it. Both leave row null, and the
  // request then ends in the toast below.
  const auto* found = CGameManager::Instance().GameData().dicTUPriceData.Find(kind);
  const TowerUpgradePriceInfo* row = found && *found ? found->get() : nullptr;
  // The lists are indexed by the current level, so entry 3 is the price of going from level 3 to
  // 4. A level outside the list needs nothing; the maximum level is checked separately.
  auto need = [&](const std::vector<std::int32_t>& list) {
    return level >= 0 && level < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(level)] : 0;
  };
  // The code "C" stands for the account's coins. With other codes the first letter is dropped and
  // the rest is read as an item id, so "I12" counts item 12. An empty or one-letter code counts as
  // 0 owned, which still satisfies a price of 0, so an upgrade can do without a second item.
  auto owned = [](const std::string& code) {
    if (code == "C") return static_cast<std::int64_t>(Account().nCoins);
    return static_cast<std::int64_t>(code.size() > 1 ? CUtils::GetItemCount(CUtils::ParseInt(code.substr(1))) : 0);
  };
  // The test for a row comes first because the others read from it. A missing row, a tower at its
  // maximum level and too few items all lead to the same toast. Nothing is spent here: the popup
  // sends the kind to BuyShopItem after the player agrees.
  if (row && level < row->nMaxLevel && owned(row->strItem1) >= need(row->nItem1CountList) &&
      owned(row->strItem2) >= need(row->nItem2CountList)) {
    PopupUI::Instance().Show("", Format("{0}\n{1}", info, Localization::Get("AWAR_UPGRADE_CHECK_POPUP")), 2,
                             &gameObject(), "BuyShopItem", "", engine::Value(kind));
    return;
  }
  log::Info(kAWarInfoPanelArea, "upgrade " + std::to_string(kind) + " lacks its items");
  Toast("AWAR_UPGRADE_COUNT_ERROR");
}

void AWarInfoPanel::OpenHeroSlot() {
  if (!CUtils::IsDoneTutorial(kTutorialSlots)) {
    Toast("AWAR_TUTORIAL_LOCK");
    return;
  }
  // Slots are sold in order, and the price code counts from 1: with two bought slots the next code
  // is AWAR_OPEN_SLOT_3. The 1 handed to the popup below is the shop id for a slot, not the slot's
  // number.
  if (!CUtils::CheckBeforeBuyCode("AWAR_OPEN_SLOT_" + std::to_string(m_nOpenSlot + 1))) return;
  PopupUI::Instance().Show("", Localization::Get("AWAR_SLOT_OPEN_POPUP"), 2, &gameObject(), "BuyShopItem", "",
                           engine::Value(1));
}

// One request serves all the war shop's goods: id 0 is the ticket refill, 1 the next hero slot,
// and 2 to 9 the tower upgrades.
void AWarInfoPanel::BuyShopItem(int id) {
  CWWWConnect::Instance().Connect(net::awar::ShopText(id), &gameObject(), "BuyProcess", "ErrorAwarShop");
}

void AWarInfoPanel::BuyProcess(const std::string& text) {
  const auto a = net::awar::ReadMain(text);
  // The range check guards the array below, which starts at kind 2: kind 6 reads index 4, the
  // second attribute. An answer for another purchase, or one that cannot be read, skips the popup
  // and goes on to SetInfo, which also reports the unreadable case.
  if (a && a->shopDetail && *a->shopDetail >= 2 && *a->shopDetail <= 9) {
    const int kind = *a->shopDetail;
    const int levels[] = {a->power,         a->defense,       a->skill,         a->attributes[0],
                          a->attributes[1], a->attributes[2], a->attributes[3], a->attributes[4]};
    const int level = levels[kind - 2];
    if (level != 0) m_powerup->ShowPowerupResult(kind, level);
  }
  SetInfo(text);
}

void AWarInfoPanel::ErrorAwarShop(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  log::Info(kAWarInfoPanelArea, "the war shop refused: " + (reason.empty() ? std::string("no reason") : reason));
}

// The price comes from the last answer. The gems are checked first, then the player is asked, and
// the popup calls AwarGacha by name to send the request.
void AWarInfoPanel::OnClickAwarGacha() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!CUtils::CheckBeforeBuy("G" + std::to_string(m_nGachaPrice), true)) return;
  PopupUI::Instance().Show("", Format(Localization::Get("AWAR_GACHA_CHECK_POPUP"), m_nGachaPrice), 2, &gameObject(),
                           "AwarGacha");
}

void AWarInfoPanel::AwarGacha() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::awar::GachaText(), &gameObject(), "GachaProcess", "ErrorAwarShop");
}

void AWarInfoPanel::GachaProcess(const std::string& text) {
  const auto a = net::awar::ReadMain(text);
  if (!a) {
    log::Warning(kAWarInfoPanelArea, "the war-gacha answer cannot be read: " + a.error());
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  // The draw's results are handed over from this answer before SetInfo redraws the panel beneath
  // from the same text. The list of drawn codes is not read by SetInfo, so this is the one place
  // where it is used.
  LobbyHooks::Current().neighbours.GachaPopupUI().ShowAwarDraw(
      {.codes = a->gachaList, .bonus = a->gachaBonus, .nextPrice = a->gachaPrice, .awarInfoPanel = &gameObject()});
  SetInfo(text);
}

// --- Roster and start ---

void AWarInfoPanel::SetStageInfo() {
  // A hero in a slot that is not open is dropped from the account's copy.
  std::vector<int>& ids = Account().nHeroAWarTeamList;
  // The list is grown to full size first so that the loop can index it. SetInfo has held
  // m_nOpenSlot within kSlots - kOpenSlots, so the loop starts at kSlots at the latest.
  if (static_cast<int>(ids.size()) < kSlots) ids.resize(kSlots);
  for (int s = m_nOpenSlot + kOpenSlots; s < kSlots; ++s) ids[static_cast<std::size_t>(s)] = 0;
  // The first answer of a visit opens the roster; later ones (purchases, draws) keep its edits.
  if (!m_editor->isOpen()) {
    m_editor->Open();
    return;
  }
  m_editor->LoadTeams();
  m_editor->SetTeamInfo();
}

// Just the slots that are open from the beginning must be filled. Purchased slots may stay empty
// without blocking the start.
bool AWarInfoPanel::CheckHero() const {
  for (int s = 0; s < kOpenSlots; ++s)
    if (m_editor->record(1, s).nId == 0) return false;
  return true;
}

void AWarInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_bGameStart) {
    log::Info(kAWarInfoPanelArea, "a start is under way");
    return;
  }
  if (!m_editor->isPossible(1)) {
    Toast("ERROR_TEAM_EVOLUTION_HERO");
    return;
  }
  if (!CheckHero()) {
    log::Info(kAWarInfoPanelArea, "the first team is not full");
    Toast("ERROR_AWAR_TEAM_COUNT");
    return;
  }
  // The quiz calls ProcessStart by name when it is done. m_bGameStart is still unset at this
  // point, so the player can press start again if the quiz leads nowhere.
  if (CUtils::IsQuizActive(10, false)) {
    log::Trace(kAWarInfoPanelArea, "a quiz comes before the start");
    QuizPopupUI::Instance().ShowQuizPopup(&gameObject(), "ProcessStart", 1);
    return;
  }
  ProcessStart();
}

void AWarInfoPanel::ProcessStart() {
  // The flag is tested again because a quiz can lead here without passing the test in
  // OnClickStart. Two calls in a row thus send one request.
  if (m_bGameStart) return;
  m_bGameStart = true;
  // The roster's changes travel with the start request, so no separate save has to arrive before
  // it.
  CWWWConnect::Instance().Connect(net::awar::StartText(m_editor->ChangedTeamsText()), &gameObject(), "SetDefender",
                                  "ErrorAWar");
}

void AWarInfoPanel::SetDefender(const std::string& text) {
  const auto a = net::awar::ReadStart(text);
  if (!a) {
    log::Warning(kAWarInfoPanelArea, "the start answer cannot be read: " + a.error());
    Toast("SERVERERROR_UNKNOWN");
    // Without this the button would stay blocked after an unreadable answer. After a good answer
    // the flag stays set through the change to the battle, and OnActive clears it on the next
    // visit.
    m_bGameStart = false;
    return;
  }
  TowerUpgradeInfo levels;
  levels.nAttack = a->power;
  levels.nHP = a->defense;
  levels.nDefense = a->defense;
  levels.nSkill = a->skill;
  levels.nPropertiesPower = a->attributes;
  AWarDefenderInfo d;
  d.nUserId = a->userId;
  d.strName = CUtils::GetColoredName(a->name, a->color);
  d.nMana = 100;
  d.nLevel = a->level;
  d.nPoint = a->point;
  d.nGrade = a->grade;
  d.towerUpgradeInfo = levels;
  // The tower goes in before the team text is read, so it is the first entry of heroList.
  // GameStart counts on this entry when it logs the heroes as the size less one.
  d.heroList.push_back(CGameManager::Instance().GenerateTowerInfoData(levels));
  // A development build takes no second tower from a team text: its entries naming the
  // tower's hero give no hero.
  OpponentTeamText::ReadAWarTeam(a->team, d, TESSAR_DEVELOPMENT_BUILD != 0);
  // The defender is put together in a local record and moved over in one piece, so no heroes of an
  // earlier opponent remain. The local one is not to be used after this.
  m_defenderInfoData = std::move(d);
  GameStart();
}

void AWarInfoPanel::GameStart() {
  // The server has the roster now: nothing is left to save.
  m_editor->Open();
  log::Trace(kAWarInfoPanelArea, "the battle starts against " + std::to_string(m_defenderInfoData.nUserId) + " with " +
                                     std::to_string(m_defenderInfoData.heroList.size() - 1) + " heroes and " +
                                     std::to_string(m_defenderInfoData.standByHeroList.size()) + " standing by");
  // The own tower goes in with the levels from the last main answer, while the opponent's come
  // from the start answer.
  CGameManager::Instance().AWarGameStart(m_towerInfo, m_defenderInfoData);
}

// --- Views ---

std::string AWarInfoPanel::markText(int i) const { return i_labelMarks[static_cast<std::size_t>(i)]->text(); }
// These views read back the text last drawn, not the state behind it, so a value shows up here
// once its label has been set.
std::string AWarInfoPanel::winCountText() const { return i_labelWinCount->text(); }
std::string AWarInfoPanel::ticketText() const { return i_labelTicket->text(); }
std::string AWarInfoPanel::resetText() const { return i_labelReset->text(); }
bool AWarInfoPanel::resetEnabled() const { return i_buttonReset->isEnabled(); }
std::string AWarInfoPanel::bonusText() const { return i_labelBonus->text(); }
std::string AWarInfoPanel::seasonText() const { return i_labelSeason->text(); }
std::string AWarInfoPanel::gradeText() const { return i_labelGradeName->text(); }

}  // namespace modes
