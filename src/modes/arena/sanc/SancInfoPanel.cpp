/*
 * Builds and drives the Sanc ladder's lobby panel, whose information view and opponent view take
 * turns on one card. Awake makes every widget once; OnActive then resets the visit and asks the
 * server for the main answer, which SetInfo spreads over the labels, entry marks, buffs and teams.
 * A match tap fetches opponents into the cards, and a card's start runs OnClickStart, SetDefender,
 * ProcessStart and GameStart in that order. Requests are asynchronous, so what a later step needs
 * is kept in members: the chosen opponent, the season's buffs and the flag of a start under way.
 * Failed requests come back through ErrorSanc.
 */
#include "modes/arena/sanc/SancInfoPanel.h"

#include <algorithm>

#include "battle/hud/results/HeroThumbScript.h"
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
#include "data/rules/SortingExtension.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/opponents/SancEnemyPlayerDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/arena/sanc/SancPopup.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/QuizPopupUI.h"
#include "net/CWWWConnect.h"
#include "net/commands/SancCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kSancInfoPanelArea = "sanc";
const Color kCaption = Color::FromBytes(0xa8, 0xb4, 0xc8);
const Color kGold = Color::FromBytes(0xf0, 0xd0, 0x80);

// Takes a localization key, not finished text; the lookup happens here.
void SancInfoPanelToast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Gives a reference to the live player record, so team lists taken from it are the account's own
// and not copies.
UserInfo& Account() { return CUserData::Instance().userInfoData; }

// The refusals after which the panel stays open.
}  // namespace

// Connect, the popups and the shop are handed their callbacks as text, and these are the names
// they use. A method renamed here must be renamed in those calls too, which the compiler cannot
// check.
void SancInfoPanel::Bind(engine::ClassBinder<SancInfoPanel>& b) {
  b.Method("OnActiveWithHelp", &SancInfoPanel::OnActiveWithHelp);
  b.Method("SetInfo", &SancInfoPanel::SetInfo);
  b.Method("ErrorSanc", &SancInfoPanel::ErrorSanc);
  b.Method("SetBattleList", &SancInfoPanel::SetBattleList);
  b.Method("ProcessRefresh", &SancInfoPanel::ProcessRefresh);
  b.Method("RefreshServerList", &SancInfoPanel::RefreshServerList);
  b.Method("ProcessStart", &SancInfoPanel::ProcessStart);
  b.Method("GameStart", &SancInfoPanel::GameStart);
  b.Method("ErrorGameStart", &SancInfoPanel::ErrorGameStart);
  b.Method("RefreshInfo", &SancInfoPanel::RefreshInfo);
  b.Method("RefreshPlayerStatPanel", &SancInfoPanel::RefreshPlayerStatPanel);
  b.Method("OnClickBack", &SancInfoPanel::OnClickBack);
}

GameObject* SancInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::SANC_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<SancInfoPanel>();
  return panel;
}

// Describes this ladder to the shared team editor. The accessors are functions, so the editor
// reads the account as it is at each call and not as it was when the panel was built.
LadderPolicy SancInfoPanel::TeamPolicy() {
  LadderPolicy p;
  p.name = "sanc";
  p.teamIds = {kTeamIds[0], kTeamIds[1], kTeamIds[2]};
  p.slots = kSlots;
  // The index counts from 0, unlike the editor's current team, which counts from 1. The list is
  // returned by reference, so a change through it lands in the account; an index other than 0 or 1
  // gives the third list.
  p.teamArray = [](int index) -> std::vector<int>& {
    UserInfo& u = Account();
    switch (index) {
      case 0: return u.nHeroSancTeamList;
      case 1: return u.nHeroSancTeamList_2;
      default: return u.nHeroSancTeamList_3;
    }
  };
  p.currentTeamId = [] { return Account().nCurrentSancTeam; };
  p.setCurrentTeamId = [](int id) { CUserData::Instance().SetCurrentSancTeam(id); };
  p.editInPlace = true;
  // No cost limit on this ladder.
  p.costLimited = false;
  p.rentals = true;
  p.sortSetting = "sanc_sort";
  p.sortOrderSetting = "sanc_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.cellMethod = "SetButtonSancMode";
  p.cellRefresh = "RefreshSancHeroData";
  p.storage = TeamStorage::SERVER;
  p.teamType = "SANC";
  // The panel sends the save whenever it is disabled; its own views come and go inside it.
  p.saveOnDisable = false;
  return p;
}

// The id is the position in the table: 1 to 5 are the attributes, 6 to 11 the classes, 12 and 13
// male and female. The class icons do not follow the id order: id 7 gives tessar_class_03 and id 9
// gives tessar_class_02.
std::string SancInfoPanel::GetBuffSprite(int id) {
  static constexpr const char* kIcons[] = {"",
                                           "tessar_icon_attribute_fire",
                                           "tessar_icon_attribute_water",
                                           "tessar_icon_attribute_nature",
                                           "tessar_icon_attribute_dark",
                                           "tessar_icon_attribute_light",
                                           "tessar_class_01",
                                           "tessar_class_03",
                                           "tessar_class_04",
                                           "tessar_class_02",
                                           "tessar_class_05",
                                           "tessar_class_06",
                                           "88_icon_male",
                                           "88_icon_female"};
  // 13 is the last index of the table, so an icon added there needs this bound raised as well.
  return id >= 1 && id <= 13 ? kIcons[id] : "";
}

// Turns one list entry into what a card shows. Heroes keep their slot position, and a slot that
// has no readable hero stays at its default record, which SetDefender later passes over.
heroes::SancEnemyPlayer SancInfoPanel::ReadEnemy(const net::sanc::BattleEntry& e) {
  heroes::SancEnemyPlayer o;
  const PlacedTeam team = OpponentTeamText::ReadSancSlots(e.strTeam);
  const std::size_t pieces = OpponentTeamText::Entries(e.strTeam).size();
  // Stops at the shorter of the two lists. An unread place is logged only when its piece is not
  // the last one: with 3 pieces, places 0 and 1 can be reported, while place 2 and the places
  // after it stay empty silently.
  for (std::size_t i = 0; i < o.enemyList.size() && i < team.places.size(); ++i) {
    if (team.places[i]) o.enemyList[i] = *team.places[i];
    else if (i + 1 < pieces)
      engine::log::Info(kSancInfoPanelArea, "opponent " + std::to_string(e.nId) + ": hero entry " + std::to_string(i) +
                                                " cannot be read; its slot stays empty");
  }
  o.nMana = team.nMana;
  o.nId = e.nId;
  o.strUserName = e.strName;
  o.nLevel = e.nLevel;
  o.nColor = e.nColor;
  o.nPoint = e.nPoint;
  o.nTeamPower = e.nTeamPower;
  o.nGainPoint = e.nGainPoint;
  o.nServerId = e.nServerId;
  o.bClear = e.bClear;
  return o;
}

// --- Building ---

void SancInfoPanel::Awake() {
  // The back key: the Sanc popup, then the team editor's hero list.
  AddInnerLayer([this] { return i_sancPopup->IsPopupOpen(); }, [this] { i_sancPopup->ClosePopup(); });
  // Both layers look up their member when the key is pressed, so they can be added before the
  // popup and the editor exist.
  AddInnerLayer([this] { return m_editor->isInvenShown(); }, [this] { m_editor->OnClickCancel(); });
  GameObject* self = &gameObject();
  layerui::MakeSprite("Card", self, {0, -45, 0}, 700, 970, "panel_card", Color::FromBytes(0x2a, 0x26, 0x42), 0);
  layerui::MakeLabel("Title", self, {0, 400, 0}, 360, 44, 30, 12)->SetText(Localization::Get("SANC_INFO_TITLE"));
  layerui::MakeButton("BackButton", self, {-290, 400, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      [this] { OnClickBack(); });
  layerui::MakeButton("HelpButton", self, {300, 400, 0}, 64, 52, "?", [this] { OnClickHelp(); });

  i_objInfo = GameObject::Create("Info", self);
  BuildInfo(i_objInfo);
  i_objSelect = GameObject::Create("Select", self);
  BuildSelect(i_objSelect);
  i_objSelect->SetActive(false);
  i_sancPopup = SancPopup::Make(*self);
  // Must come after BuildInfo, which sets i_objTeams. The callback holds a Ref and checks it, so
  // it does nothing once the teams object is gone. The teams are hidden while the popup is open
  // and come back when it closes.
  engine::Ref<GameObject> teams(i_objTeams);
  i_sancPopup->onShown = [teams](bool open) {
    if (GameObject* t = teams.Get()) t->SetActive(!open);
  };

  // At creation: team 1, the stored sort defaults.
  engine::StoredSettings& s = engine::StoredSettings::Current();
  // Written only when the key is missing, so a sort the player chose earlier survives the panel
  // being built again.
  if (!s.HasKey("sanc_sort")) s.SetString("sanc_sort", "RARITY");
  if (!s.HasKey("sanc_sort_order")) s.SetInt("sanc_sort_order", 0);
}

// Creates the information view's widgets and the team editor; SetInfo fills them in when the
// answer arrives. Awake relies on i_objTeams being set here.
void SancInfoPanel::BuildInfo(GameObject* info) {
  // The grade block on the left.
  i_spriteGrade = layerui::MakeSprite("Grade", info, {-240, 315, 0}, 90, 90, "sanc_rankicon_0", Color::White(), 12);
  i_labelGrade = layerui::MakeLabel("GradeTitle", info, {-240, 250, 0}, 240, 34, 24, 12);
  i_labelPoint = layerui::MakeLabel("Point", info, {-240, 220, 0}, 240, 30, 22, 12, kGold);
  i_labelRank = layerui::MakeLabel("Rank", info, {-240, 192, 0}, 240, 30, 20, 12, kCaption);
  // The season on the right: time, entries, buffs.
  i_labelRemainTime = layerui::MakeLabel("RemainTime", info, {110, 345, 0}, 440, 32, 20, 12);
  i_labelRemainTime->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The marks run to the right in steps of 46, at x = 10, 56, 102, 148 and 194. All are made here,
  // and RefreshStamina decides which are visible.
  for (int i = 0; i < kMarks; ++i)
    i_spriteStamina[static_cast<std::size_t>(i)] = layerui::MakeSprite(("Stamina" + std::to_string(i)).c_str(), info,
                                                                       {10.0f + 46.0f * static_cast<float>(i), 305, 0},
                                                                       36, 36, "sanc_stamina",
                                                                       Color::FromBytes(0x7c, 0xd0, 0xff), 12);
  i_objBuffInfo = GameObject::Create("BuffInfo", info);
  i_spriteBuffAttr = layerui::MakeSprite("BuffAttr", i_objBuffInfo, {-20, 264, 0}, 40, 40, "", Color::White(), 12);
  i_labelBuffAttr = layerui::MakeLabel("BuffAttrText", i_objBuffInfo, {170, 264, 0}, 320, 36, 18, 12);
  i_labelBuffAttr->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_spriteBuffHero = HeroThumbScript::Create(*i_objBuffInfo, "BuffHero");
  // The thumbnail may not be created, so its pointer is checked here and again in SetBuffInfo.
  if (i_spriteBuffHero) {
    i_spriteBuffHero->CellObject().transform().SetLocalPosition({-20, 218, 0});
    i_spriteBuffHero->CellObject().transform().SetLocalScale({0.4f, 0.4f, 1});
  }
  i_labelBuffHero = layerui::MakeLabel("BuffHeroText", i_objBuffInfo, {170, 218, 0}, 320, 36, 18, 12);
  i_labelBuffHero->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // Hangs under the view and not under i_objBuffInfo, because SetInfo hides that block when the
  // season is closed and writes the closed text into this label.
  i_labelBuffDesc = layerui::MakeLabel("BuffDesc", info, {110, 240, 0}, 440, 40, 20, 12, kCaption);
  i_labelBuffDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);

  // The three teams on the ladders' editor, scaled into the middle of the card.
  GameObject* teams = GameObject::Create("Teams", info);
  i_objTeams = teams;
  teams->transform().SetLocalPosition({0, -112, 0});
  teams->transform().SetLocalScale({0.6f, 0.6f, 1});
  m_editor = LadderTeamEditor::Make(*teams, TeamPolicy());

  i_buttonSearch = layerui::MakeButton("MatchButton", info, {0, -424, 0}, 320, 56, Localization::Get("SANC_MATCH"),
                                       [this] { OnClickMatch(); });
  layerui::MakeButton("RewardButton", info, {-225, -492, 0}, 200, 52, Localization::Get("SANC_REWARD_INFO"),
                      [this] { OnClickRewardPopup(); });
  layerui::MakeButton("RankButton", info, {0, -492, 0}, 200, 52, Localization::Get("SANC_TOP_RANK"),
                      [this] { OnClickTopUser(); });
  layerui::MakeButton("ShopButton", info, {225, -492, 0}, 200, 52, Localization::Get("SANC_SHOP"),
                      [this] { OnClickSancShop(); });
}

// Builds the opponent view with its cards hidden; SetBattleList turns on the ones that the answer
// fills.
void SancInfoPanel::BuildSelect(GameObject* select) {
  layerui::MakeLabel("SelectTitle", select, {0, 345, 0}, 600, 40, 24, 12)
      ->SetText(Localization::Get("SANC_SELECT_TITLE"));
  for (int i = 0; i < kCards; ++i) {
    GameObject* card = GameObject::Create("Enemy" + std::to_string(i + 1), select);
    // Cards are stacked downwards 148 apart, at y = 262, 114, -34, -182 and -330. Index i belongs
    // to the opponent whose nStatus is i + 1.
    card->transform().SetLocalPosition({0, 262.0f - 148.0f * static_cast<float>(i), 0});
    card->transform().SetLocalScale({0.86f, 0.86f, 1});
    i_sancEnemyPlayerList[static_cast<std::size_t>(i)] = card->AddComponent<heroes::SancEnemyPlayerDetail>();
    card->SetActive(false);
  }
  // The last argument hands back the button's own label, so that SetBattleList can write the price
  // into it.
  layerui::MakeButton(
      "RefreshButton", select, {-160, -470, 0}, 260, 64, Localization::Get("SANC_REFRESH"),
      [this] { OnClickRefresh(); }, &i_labelRefreshPrice);
  i_objResetFree = &layerui::MakeLabel("ResetFree", select, {-160, -420, 0}, 200, 28, 18, 22, kGold)->gameObject();
  i_objResetFree->GetComponent<engine::ui::Label>()->SetText(Localization::Get("SANC_REFRESH_FREE"));
  i_objResetFree->SetActive(false);
  layerui::MakeButton("BackToInfo", select, {160, -470, 0}, 260, 64, Localization::Get("SANC_BACK_TO_INFO"),
                      [this] { OnClickBackToInfo(); });
}

bool SancInfoPanel::infoShown() const { return i_objInfo->activeSelf(); }
bool SancInfoPanel::selectShown() const { return i_objSelect->activeSelf(); }

// Keeps exactly one of the two views active. infoShown reads this state, and through it the panel
// decides whether to reload after a pause.
void SancInfoPanel::ShowInfoView(bool info) {
  i_objInfo->SetActive(info);
  i_objSelect->SetActive(!info);
}

// --- Life ---

void SancInfoPanel::MarkTutorial() {
  // The flag waits for OnEntranceFinished, which opens the help. The step is stored as done right
  // away, so it counts as seen even if the panel closes before the help appears.
  m_bShowHelpTutorial = true;
  CUserData::Instance().SetTutorialDone(kTutorialStep);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveTutorial();
}

void SancInfoPanel::OnActive() {
  // A chosen opponent and a start flag may remain from the last visit. A flag left set would make
  // OnClickStart turn down every tap.
  m_defenderInfoData.reset();
  m_bGameStart = false;
  BeginEntrance();
  if (!CUtils::IsDoneTutorial(kTutorialStep)) {
    engine::log::Info(kSancInfoPanelArea, "the first visit of the Sanc ladder");
    MarkTutorial();
  }
  ShowInfoView(true);
  m_editor->Open();
  GetServerData();
}

// Asks for the help even when the tutorial step is already done. The flag is set after OnActive
// has begun the entrance, so the help depends on the entrance finishing later than this call.
void SancInfoPanel::OnActiveWithHelp() {
  OnActive();
  MarkTutorial();
}

// The flag is cleared before the popup opens, so one request shows the help once.
void SancInfoPanel::OnEntranceFinished() {
  if (!m_bShowHelpTutorial) return;
  m_bShowHelpTutorial = false;
  PopupUI::Instance().ShowPicTutorialPopup(kHelpTutorial, &gameObject(), "");
}

// The countdown's callback writes to this panel's labels, so it is not left running after the
// panel closes.
void SancInfoPanel::OnClose() { m_seasonCountdown.Stop(*this); }

void SancInfoPanel::OnDisable() {
  LobbyPanel::OnDisable();
  // Leaving the panel, or the lobby unloading for a battle, sends the team save.
  if (m_editor) m_editor->Save();
}

void SancInfoPanel::GetServerData() {
  const UserInfo& u = Account();
  m_prevRankData = {u.nLevel, u.nExp,  u.nCost, u.nMaxStamina,     u.nFriendCount,
                    u.nCoins, u.nGems, u.nMana, u.nFriendshipPoint};
  CWWWConnect::Instance().Connect(net::sanc::MainText(), &gameObject(), "SetInfo", "ErrorSanc");
}

void SancInfoPanel::SetInfo(const std::string& answer) {
  const auto a = net::sanc::ReadMain(answer);
  if (!a) {
    engine::log::Warning(kSancInfoPanelArea, "the Sanc main answer cannot be read: " + a.error());
    SancInfoPanelToast("SERVERERROR_UNKNOWN");
    return;
  }
  AlertUI::Instance().Show(false);
  m_nStamina = a->nStamina;
  // Has to be stored before RefreshStamina, which reads the maximum from the member and takes only
  // the used count as its argument.
  m_nStaminaMax = a->nStaminaMax;
  RefreshStamina(m_nStamina);
  // Decides which request the next match tap sends.
  m_bSetMode = a->setMatch;
  m_strSeasonReward.clear();
  if (!a->rewards.empty()) {
    m_strSeasonReward = net::sanc::RewardText(a->rewards);
    i_sancPopup->ShowSeasonReward(m_strSeasonReward, a->nOldGrade);
  }
  // Without a user record everything is shown as zero: the rank line goes blank because the rank
  // is below 1, and 0 points are stored in the player data.
  if (a->hasUserInfo) SetGradeInfo(a->nGrade, a->nPoint, a->nRank);
  else SetGradeInfo(0, 0, 0);
  m_nRemainTime = a->nEndTime;
  LobbyHooks::Current().neighbours.ShopUI().SetSancShopList(a->shopList);
  // The teams as the player model holds them now; the current team is stored back.
  m_editor->LoadTeams();
  m_editor->SetTeamInfo();
  m_editor->SetTeam(m_editor->currentTeam());
  ShowInfoView(true);
  // An earlier countdown is stopped before either branch runs; otherwise its next tick would write
  // over the closed-season text.
  m_seasonCountdown.Stop(*this);
  i_objBuffInfo->SetActive(a->seasonOpen);
  auto* search = i_buttonSearch;
  if (a->seasonOpen) {
    // The text holds attribute, its amount, hero and its amount, joined by underscores:
    // "3_20_1001_50" gives attribute 3 with 20 and hero 1001 with 50. Pieces after the fourth are
    // ignored.
    const std::vector<std::string_view> ban = OpponentTeamText::Cut(a->strBan, '_');
    if (ban.size() >= 4) {
      m_nBuffAttr = CUtils::ParseInt(ban[0]);
      m_nBuffAttrAmount = CUtils::ParseInt(ban[1]);
      m_nBuffHero = CUtils::ParseInt(ban[2]);
      m_nBuffHeroAmount = CUtils::ParseInt(ban[3]);
      SetBuffInfo(m_nBuffAttr, m_nBuffAttrAmount, m_nBuffHero, m_nBuffHeroAmount);
    } else {
      // Too few pieces: no buff is shown from a missing one, and none is passed on.
      engine::log::Info(kSancInfoPanelArea, "the season's buff text \"" + a->strBan + "\" has fewer than four pieces");
      m_nBuffAttr = m_nBuffAttrAmount = m_nBuffHero = m_nBuffHeroAmount = 0;
      i_objBuffInfo->SetActive(false);
    }
    i_labelBuffDesc->SetText("");
    UpdateArenaEndRemainTime();
    search->SetEnabled(true);
  } else {
    i_labelBuffDesc->SetText(Localization::Get("SANC_SEASON_UNOPEN"));
    i_labelRemainTime->SetText(Localization::Get("SANC_SEASON_UNOPENED_TITLE"));
    search->SetEnabled(false);
  }
}

// Dims the used marks from the left. With 2 used of 5, marks 0 and 1 drop to alpha 0.2 and the
// other three stay full; with a maximum of 3, marks 3 and 4 are hidden. A maximum of 0 or less
// leaves all of them visible.
void SancInfoPanel::RefreshStamina(int used) {
  for (int i = 0; i < kMarks; ++i) {
    engine::ui::Sprite* mark = i_spriteStamina[static_cast<std::size_t>(i)];
    mark->gameObject().SetActive(m_nStaminaMax <= 0 || i < m_nStaminaMax);
    mark->SetAlpha(i < used ? 0.2f : 1.0f);
  }
}

void SancInfoPanel::SetGradeInfo(int grade, int point, int rank) {
  i_spriteGrade->SetSpriteName(Format("sanc_rankicon_{0}", grade));
  i_labelGrade->SetText(Localization::Get(Format("SANC_GRADE_TITLE_{0}", grade)));
  // Grades up to 2, including the 0 used when there is no user record, share the first colour; 3
  // has its own, and 4 and above take the last.
  const Color title = grade <= 2   ? Color{1.0f, 0.82f, 0.384f, 1}
                      : grade == 3 ? Color{0.431f, 0.459f, 0.471f, 1}
                                   : Color{0.776f, 0.349f, 0.0f, 1};
  i_labelGrade->SetColor(title);
  i_labelRank->SetText(rank < 1 ? "" : Format(Localization::Get("SANC_RANK_DESC"), rank));
  i_labelPoint->SetText(std::to_string(point));
  // Besides showing the points, this passes them on to the player data, so calling the method
  // changes more than labels.
  CUserData::Instance().SetSancInfo(point);
}

void SancInfoPanel::SetBuffInfo(int attr, int attrAmount, int hero, int heroAmount) {
  i_spriteBuffAttr->SetSpriteName(GetBuffSprite(attr));
  // Formatted twice: the inner call puts the attribute id into the key, and the outer one puts the
  // amount into the text found under that key.
  i_labelBuffAttr->SetText(Format(Localization::Get(Format("SANC_ATTR_BUFF_DESC_{0}", attr)), attrAmount));
  const HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(hero, 1, 0, 0, 1, 1, 1, true, 0, 0, 0, 0, 0, "",
                                                                        0);
  // A record with nHeroId 0 counts as no hero. The thumbnail is then blanked so that the previous
  // season's hero does not stay on it.
  if (i_spriteBuffHero && record.nHeroId != 0) i_spriteBuffHero->SetHeroThumb(record);
  else if (i_spriteBuffHero) i_spriteBuffHero->SetBlank();
  i_labelBuffHero->SetText(Format(Localization::Get("SANC_HERO_BUFF_DESC"),
                                  CUtils::GetBasicHeroName(record.nBaseHeroId), heroAmount));
}

void SancInfoPanel::ShowSeasonText(int t, bool shortText) {
  // Less than one second left counts as closed, which is also what the countdown's final 0 shows.
  if (t < 1) {
    i_labelRemainTime->SetText(Localization::Get("SANC_SEASON_CLOSE"));
    return;
  }
  std::string time = shortText ? CTimerManager::GetShortTimeString(t) : CTimerManager::GetVeryShortTimeString(t);
  // Trims spaces at both ends: for " 2h 5m " first is 1 and last is 5, so 5 characters are kept,
  // "2h 5m". Text of only spaces has no first position and must be caught before substr, which
  // would throw.
  const auto first = time.find_first_not_of(' ');
  const auto last = time.find_last_not_of(' ');
  time = first == std::string::npos ? "" : time.substr(first, last - first + 1);
  i_labelRemainTime->SetText(Format(Localization::Get("SANC_SEASON_REMAIN"), time));
}

void SancInfoPanel::UpdateArenaEndRemainTime() {
  ShowSeasonText(m_nRemainTime, false);
  // With no time left the closed text is already on the label and no countdown is started.
  if (m_nRemainTime < 1) return;
  m_seasonCountdown.Start(*this, m_nRemainTime, [this](int t) {
    // The member follows the clock, so remainTime() reports the current value. The clamp keeps it
    // from going below 0.
    m_nRemainTime = std::max(t, 0);
    ShowSeasonText(m_nRemainTime, true);
  });
}

void SancInfoPanel::RefreshInfo() {
  RefreshPlayerStatPanel();
  GetServerData();
}

void SancInfoPanel::RefreshPlayerStatPanel() {
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

// --- Failure ---

void SancInfoPanel::ErrorSanc(const std::string& answer) {
  // The main, list, refresh and start requests all fail into this method, so the flag is cleared
  // whichever one it was. After a refused start this lets the player tap again.
  m_bGameStart = false;
  const std::string reason = CWWWConnect::ReasonOf(answer);
  RefusedThenBack(reason, {"SERVERERROR_NOT_MATCH", "SERVERERROR_SANC_CNT", "SERVERERROR_SANC_UNOPENED"});
}

// --- Opponents ---

void SancInfoPanel::OnClickMatch() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Compares used entries with the maximum, so 5 of 5 is refused and 4 of 5 goes through. Before
  // the first main answer both are 0, and the tap is refused as well.
  if (m_nStamina >= m_nStaminaMax) {
    SancInfoPanelToast("SANC_STAMINA_END_DESC");
    return;
  }
  CWWWConnect::Instance().Connect(m_bSetMode ? net::sanc::SetBattleText(false) : net::sanc::GetBattleText(),
                                  &gameObject(), "SetBattleList", "ErrorSanc");
}

void SancInfoPanel::SetBattleList(const std::string& answer) {
  const auto list = net::sanc::ReadBattleList(answer);
  if (!list) {
    // The cards stay as they were; the player may ask again.
    engine::log::Warning(kSancInfoPanelArea, "the Sanc opponent list cannot be read: " + list.error());
    SancInfoPanelToast("SERVERERROR_UNKNOWN");
    return;
  }
  // A list that does not carry the flag turns the mode off, so the next match tap asks for the
  // existing list with GetBattleText.
  m_bSetMode = list->setBattle.value_or(false);
  m_nRefreshCount = list->nRefreshCount;
  m_nRefreshPrice = list->nRefreshPrice;
  i_objResetFree->SetActive(m_nRefreshPrice == 0);
  i_labelRefreshPrice->SetText(m_nRefreshPrice == 0
                                   ? Localization::Get("SANC_REFRESH")
                                   : Format("{0} ({1})", Localization::Get("SANC_REFRESH"), m_nRefreshPrice));
  // The answer may fill fewer cards than the last one did, so all are hidden first and no old
  // opponent remains.
  for (heroes::SancEnemyPlayerDetail* card : i_sancEnemyPlayerList) card->gameObject().SetActive(false);
  for (const net::sanc::BattleEntry& e : list->entries) {
    // nStatus is the card number counted from 1: 3 goes to index 2, while 0 or 6 is logged and
    // skipped, which keeps the index inside the array. If two entries name the same card, the
    // later one replaces the earlier.
    if (e.nStatus < 1 || e.nStatus > kCards) {
      engine::log::Info(kSancInfoPanelArea, "an opponent for card " + std::to_string(e.nStatus) + " is not shown");
      continue;
    }
    heroes::SancEnemyPlayerDetail* card = i_sancEnemyPlayerList[static_cast<std::size_t>(e.nStatus - 1)];
    card->gameObject().SetActive(true);
    card->SetSancData(ReadEnemy(e), this);
  }
  ShowInfoView(false);
}

void SancInfoPanel::OnClickRefresh() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The price goes in as text with a G in front, for example "G50" for 50. A false result ends the
  // refresh before any popup or request.
  if (!CUtils::CheckBeforeBuy(Format("G{0}", m_nRefreshPrice), true)) return;
  // A paid refresh waits for the price popup, which calls ProcessRefresh by name; a free one goes
  // there directly.
  if (m_nRefreshPrice > 0) {
    PopupUI::Instance().ShowPriceCheckPopup("", Format(Localization::Get("SANC_RESET_POPUP_DESC"), m_nRefreshPrice),
                                            m_nRefreshPrice, &gameObject(), "ProcessRefresh", "");
    return;
  }
  ProcessRefresh();
}

void SancInfoPanel::ProcessRefresh() {
  CWWWConnect::Instance().Connect(net::sanc::SetBattleText(true), &gameObject(), "RefreshServerList", "ErrorSanc");
}

void SancInfoPanel::RefreshServerList(const std::string& answer) {
  // The player's figures are refreshed first, and so even when the list that follows cannot be
  // read.
  RefreshPlayerStatPanel();
  SetBattleList(answer);
}

// Sends no request; the information view reappears as the last main answer left it.
void SancInfoPanel::OnClickBackToInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  ShowInfoView(true);
}

// --- Start ---

void SancInfoPanel::OnClickStart(const heroes::SancEnemyPlayer& o) {
  if (m_bGameStart) {
    engine::log::Info(kSancInfoPanelArea, "a start is under way; the tap waits for its answer");
    return;
  }
  m_nSelectedEnemyId = o.nId;
  const int team = m_editor->currentTeam();
  // The checks run from general to specific, and each one ends with its own message. The
  // empty-team test has to precede the leader test, because an empty team has no leader either and
  // would get the wrong message.
  if (!m_editor->isPossible(team)) return SancInfoPanelToast("ERROR_TEAM_EVOLUTION_HERO");
  bool any = false;
  for (int s = 0; s < kSlots; ++s) any = any || m_editor->record(team, s).nId != 0;
  if (!any) return SancInfoPanelToast("ERROR_ARENA_TEAM_EMPTY");
  if (m_editor->record(team, 0).nId == 0) return SancInfoPanelToast("ERROR_TEAM_LEADER_EMPTY");
  // Stored before the quiz, because the popup calls ProcessStart by name and that method takes no
  // opponent.
  SetDefender(o);
  if (CUtils::IsQuizActive(10, false)) {
    QuizPopupUI::Instance().ShowQuizPopup(&gameObject(), "ProcessStart", 1);
    return;
  }
  ProcessStart();
}

void SancInfoPanel::SetDefender(const heroes::SancEnemyPlayer& o) {
  DefenderInfo d;
  d.nUserId = o.nId;
  d.isNPC = false;
  d.strName = CUtils::GetColoredName(o.strUserName, o.nColor);
  d.nMana = o.nMana;
  d.nLevel = o.nLevel;
  d.nSancPoint = o.nPoint;
  // Every hero the card shows fights, in slot order; an empty slot is passed over.
  d.heroList = std::make_shared<std::vector<HeroInfo>>();
  // Skipping empty slots closes the gaps: heroes in slots 0, 2 and 4 end up at indexes 0, 1 and 2,
  // so an index in this list is not a card position.
  for (const HeroInfo& h : o.enemyList)
    if (h.nHeroId != 0) d.heroList->push_back(h);
  m_defenderInfoData = std::move(d);
}

void SancInfoPanel::ProcessStart() {
  // Checked again although OnClickStart did so, because the quiz popup can call this later, when
  // another start may already be under way.
  if (m_bGameStart) return;
  m_bGameStart = true;
  // The editor counts teams from 1 and the table from 0, so team 2 is sent as id 17.
  const int current = kTeamIds[m_editor->currentTeam() - 1];
  CWWWConnect::Instance().Connect(net::sanc::StartText(m_nSelectedEnemyId, current, m_editor->ChangedTeamsText()),
                                  &gameObject(), "GameStart", "ErrorSanc");
}

// The answer's content is not read; reaching this method is what counts. On success the flag stays
// set, so no second start can be sent until OnActive or an error clears it.
void SancInfoPanel::GameStart(const std::string&) {
  // OnActive clears the opponent, so an answer that arrives after the panel was opened again finds
  // none and only releases the flag.
  if (!m_defenderInfoData) {
    m_bGameStart = false;
    engine::log::Info(kSancInfoPanelArea, "no opponent to start against");
    return;
  }
  engine::log::Trace(kSancInfoPanelArea, "starts a Sanc battle against battle " + std::to_string(m_nSelectedEnemyId));
  CGameManager::Instance().SancGameStart(*m_defenderInfoData, m_nBuffAttr, static_cast<float>(m_nBuffAttrAmount),
                                         m_nBuffHero, static_cast<float>(m_nBuffHeroAmount));
}

// Reports the refusal and asks for the main answer again; once that is read, SetInfo brings back
// the information view.
void SancInfoPanel::ErrorGameStart(const std::string& answer) {
  m_bGameStart = false;
  CWWWConnect::ToastRefusal(answer);
  GetServerData();
}

// --- Buttons ---

void SancInfoPanel::OnClickRewardPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_sancPopup->ShowRewardPopup();
}

void SancInfoPanel::OnClickTopUser() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_sancPopup->ShowRank();
}

void SancInfoPanel::OnClickSancShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The shop gets the name of the method that refreshes the player's figures, so that name must
  // stay registered in Bind.
  LobbyHooks::Current().neighbours.ShopUI().ShowSancShop(&gameObject(), "RefreshPlayerStatPanel");
}

// Opens the help directly and leaves the tutorial flag and the stored step alone.
void SancInfoPanel::OnClickHelp() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowPicTutorialPopup(kHelpTutorial, &gameObject(), "");
}

}  // namespace modes
