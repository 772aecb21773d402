/*
 * Builds and drives one result popup in three variants, chosen by m_kind. A derived popup calls
 * BeginOpen, fills in its titles and amounts, then calls FinishOpen, which starts a routine on the
 * Owner component: the count-up for the stage and infinity kinds, the player block for the memory
 * kind. Both lead to ShowTessarInfo, directly or, after a level rise, through StartReveal. The
 * engine's time scale is shared state: the routines, the skip and Hide all write it. FamilyUpdate
 * runs beside this and turns the back key into a delayed ClosePopup.
 */
#include "battle/hud/results/QuickPassPopupFamily.h"

#include <algorithm>

#include "battle/hud/results/QuickPassButton.h"
#include "battle/hud/results/ResultUserLevelExpDetail.h"
#include "battle/hud/results/VictoryDetail.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "gameui/popups/DropTessarScript.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

// The first token row holds 4 cells, so 4 codes give 890 and 5 give 1050, or 1067 for the memory
// kind.
int QuickPassPopupFamily::MainHeight(Kind kind, std::size_t nCodes) {
  const int extra = kind == Kind::MEMORY ? 17 : 0;
  return (nCodes > 4 ? 1050 : 890) + extra;
}

// Call this once per popup and before any opening, because the cells are appended to i_tessar and
// the other methods expect the widgets to exist. Pointers to widgets that m_kind does not use stay
// null.
void QuickPassPopupFamily::BuildFamily(GameObject& layer) {
  engine::ui::UICamera* cam = layerui::MakeCamera(&layer, kDepth);
  GameObject* root = &cam->gameObject();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  // The shade takes every touch that misses the popup, so nothing below reacts.
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 0.7f), 0)->SetTouchable(true);
  i_spriteMain = layerui::MakeSprite("Main", root, {0, 0, 0}, kWidth, MainHeight(m_kind, 0), "popup_bg",
                                     Color::FromBytes(0x14, 0x18, 0x26), 1);
  i_spriteMain->SetTouchable(true);
  i_labelChapterName = layerui::MakeLabel("Chapter", root, {0, 470, 0}, 600, 44, 28, 10, text);
  i_labelStageName = layerui::MakeLabel("Stage", root, {0, 425, 0}, 600, 48, 34, 10, gold);

  if (m_kind == Kind::STAGE) {
    i_labelUserName = layerui::MakeLabel("UserName", root, {60, 360, 0}, 400, 40, 28, 10, text);
    layerui::MakeLabel("LvTitle", root, {-250, 360, 0}, 60, 40, 24, 10, text)->SetText(Localization::Get("BASIC_LV"));
    i_labelUserLevel = layerui::MakeLabel("UserLevel", root, {-195, 360, 0}, 60, 40, 30, 10, gold);
    layerui::MakeSprite("ExpBack", root, {0, 315, 0}, 446, 22, "result_bar_bg", Color(0, 0, 0, 0.7f), 9);
    i_sliderUserExp = layerui::MakeSprite("Exp", root, {0, 315, 0}, 440, 16, "result_bar",
                                          Color::FromBytes(0x6f, 0xd0, 0x5a), 10);
    i_sliderUserExp->SetType(engine::ui::SpriteType::Filled);
    i_labelUserExp = layerui::MakeLabel("UserExp", root, {0, 315, 0}, 300, 30, 20, 11, Color::White());
  }
  // The memory kind gets no exp or coin label. UpdateUserUI writes both without a null test, so
  // FinishOpen must start ShowPopupInfo for this kind.
  if (m_kind == Kind::MEMORY) {
    GameObject* block = GameObject::Create("UserLevelInfo", root);
    block->transform().SetLocalPosition({0, 300, 0});
    userLevelInfo = block->AddComponent<tavrik::ResultUserLevelExpDetail>();
    userLevelInfo->showType = tavrik::ResultUserLevelExpDetail::ShowTypes::QPASS;
  } else {
    // The exp and the coins gained, each after its icon.
    i_labelExpData = layerui::MakeLabel("ExpData", root, {-150, 250, 0}, 160, 40, 28, 10, text);
    i_labelCoinData = layerui::MakeLabel("CoinData", root, {150, 250, 0}, 160, 40, 28, 10, gold);
    layerui::MakeSprite("ExpIcon", root, {-230, 250, 0}, 36, 36, "00_exp_icon", Color::White(), 10);
    layerui::MakeSprite("CoinIcon", root, {70, 250, 0}, 36, 36, "00_coin_icon", Color::White(), 10);
  }

  i_objTessarInfo = GameObject::Create("TessarInfo", root);
  i_objTessarInfo->transform().SetLocalPosition({0, 70, 0});
  const auto row = [&](const char* name, float y) {
    GameObject* o = GameObject::Create(name, i_objTessarInfo);
    o->transform().SetLocalPosition({0, y, 0});
    auto* grid = o->AddComponent<engine::ui::Grid>();
    grid->cellWidth = 140.0f;
    grid->cellHeight = 140.0f;
    return grid;
  };
  i_gridTessar1 = row("Row1", 0);
  i_gridTessar2 = row("Row2", -150);
  // The position in i_tessar is the cell number that LayCells hands back: 0 to 3 lie in the first
  // row, 4 to 7 in the second.
  for (int i = 0; i < kTokenCells; ++i) {
    GameObject* cell = GameObject::Create(Format("Tessar{0}", i),
                                          &(i < 4 ? i_gridTessar1 : i_gridTessar2)->gameObject());
    i_tessar.push_back(cell->AddComponent<DropTessarScript>());
  }

  // For the infinity kind i_tableQuick and i_objRetryButton stay null, which is why FinishOpen
  // tests them.
  if (m_kind != Kind::INFINITY_) {
    GameObject* cost = GameObject::Create("QuickTable", root);
    cost->transform().SetLocalPosition({-190, -250, 0});
    i_tableQuick = cost->AddComponent<engine::ui::Table>();
    i_tableQuick->padding = {20, 0};
    // The cost line: the stamina icon and the stamina spent, the ticket icon and the tickets.
    layerui::MakeSprite("StaminaIcon", cost, {0, 0, 0}, 34, 34, "icon_stamina", Color::White(), 10);
    i_labelQuickStamina = layerui::MakeLabel("Stamina", cost, {0, 0, 0}, 80, 36, 26, 10, gold);
    layerui::MakeSprite("PassIcon", cost, {0, 0, 0}, 34, 34, "icon_quick_ticket", Color::White(), 10);
    i_labelQuickPass = layerui::MakeLabel("Pass", cost, {0, 0, 0}, 80, 36, 26, 10, gold);
    i_objRetryButton = &layerui::MakeButton(
                            "QuickRetry", root, {-210, -330, 0}, 190, 76, Localization::Get("QUICK_PASS_RETRY"),
                            [this] { OnClickQuickRetry(); }, nullptr, 20)
                            ->gameObject();
    i_objStaminaRetryButton = &layerui::MakeButton(
                                   "StaminaRetry", root, {0, -330, 0}, 190, 76, Localization::Get("QUICK_PASS_ENTER"),
                                   [this] { OnClickStaminaRetry(); }, nullptr, 20)
                                   ->gameObject();
  }
  layerui::MakeButton(
      "Close", root, {210, -330, 0}, 190, 76, Localization::Get("BASIC_CLOSE"), [this] { ClosePopup(); }, nullptr, 20);
  if (m_kind == Kind::STAGE) {
    GameObject* levelUp = GameObject::Create("LevelUp", root);
    i_levelUpPopup = levelUp->AddComponent<VictoryLevelUpDetail>();
    levelUp->SetActive(false);
  }

  // The skip layer lies over everything while the tokens can still be sped up.
  engine::ui::Button* skip = layerui::MakeButton(
      "Skip", root, {0, 0, 0}, 720, 1280, "", [this] { OnClickSkip(); }, nullptr, 60);
  // Zero alpha hides the button's face while the object stays active to take the tap.
  if (auto* face = skip->gameObject().GetComponent<engine::ui::Sprite>()) face->SetColor(Color(0, 0, 0, 0));
  i_objSkipPanel = &skip->gameObject();
}

// The open test comes before any change, so a refused call leaves the running popup as it was.
// Callers must stop on false and set their own fields only after true.
bool QuickPassPopupFamily::BeginOpen(const std::vector<std::string>& codes) {
  if (IsOpen()) return false;
  m_bIsRetry = true;
  m_isClosePending = false;
  SetCollision(false);
  ShowRoot(true);
  m_listGetTessar = codes;
  i_spriteMain->SetHeight(MainHeight(m_kind, codes.size()));
  return true;
}

// Call this last: the routine started here reads the amounts, codes and snapshot that the derived
// popup has stored by then.
void QuickPassPopupFamily::FinishOpen(int nStamina, int nAutoTicket, bool showRetry) {
  i_objSkipPanel->SetActive(true);
  // The skip layer is already up, but OnClickSkip ignores taps until the status is 2, so the
  // count-up cannot be sped up.
  m_nStatus = 0;
  if (i_tableQuick) {
    i_labelQuickStamina->SetText(std::to_string(nStamina));
    i_labelQuickPass->SetText(std::to_string(nAutoTicket));
    i_tableQuick->Reposition();
  }
  i_objTessarInfo->SetActive(false);
  // Routines left from an earlier opening would otherwise write the same labels and status as the
  // new one.
  Owner().StopAllRoutines();
  if (m_kind == Kind::MEMORY) Owner().StartRoutine(ShowPopupInfo());
  else Owner().StartRoutine(UpdateUserUI());
  if (i_objRetryButton) i_objRetryButton->SetActive(showRetry);
}

void QuickPassPopupFamily::DrawUserLine(int nExp) {
  const UserLevelBar bar = VictoryDetail::LevelBar(nExp);
  i_labelUserLevel->SetText(std::to_string(bar.nLevel));
  i_labelUserExp->SetText(bar.strExp);
  i_sliderUserExp->SetFillAmount(bar.fFill);
}

// Counts in scaled time: t grows by 2 per second, so it passes 1 after half a second. The amounts
// are cut to whole numbers, so 301 coins at f = 0.5 show as 150.
engine::Routine QuickPassPopupFamily::UpdateUserUI() {
  const int nowExp = CUserData::Instance().userInfoData.nExp;
  for (float t = 0.0f;;) {
    // The test precedes the step, so the full value is drawn before the loop ends: from t = 0.9 a
    // step of 0.2 gives 1.1, f is capped at 1, and the next pass breaks.
    if (t > 1.0f) break;
    t += 2.0f * engine::Time::deltaTime();
    const float f = std::min(t, 1.0f);
    i_labelExpData->SetText(Format("{0:N0}", static_cast<int>(static_cast<float>(m_nCurrentStageExp) * f)));
    i_labelCoinData->SetText(Format("{0:N0}", static_cast<int>(static_cast<float>(m_nCurrentStageCoins) * f)));
    if (m_kind == Kind::STAGE) {
      const float from = static_cast<float>(m_prevRankData.nExp);
      // Runs from the total before the pass to the present one: 1000 to 1200 shows 1100 at f =
      // 0.5. The level is worked out anew from each total, so it can change during the count.
      DrawUserLine(static_cast<int>(from + (static_cast<float>(nowExp) - from) * f));
    }
    CSoundManager::Instance().PlayUISound(UISound::POINT);
    co_await engine::NextFrame();
  }
  const int level = CUserData::Instance().userInfoData.nLevel;
  // Kinds other than STAGE have no level-up screen and go straight to the reveal. After a level
  // rise this routine ends without revealing anything; the OnClickUserLevelUp message starts the
  // reveal later.
  if (m_kind != Kind::STAGE || m_prevRankData.nLevel == level) {
    co_await ShowTessarInfo();
    co_return;
  }
  // The level rose: the reveal waits for the level-up screen to close.
  CGameManager::Instance().m_isLevelUp = true;
  i_levelUpPopup->gameObject().SetActive(true);
  i_levelUpPopup->Show(m_prevRankData, &Owner().gameObject(), "OnClickUserLevelUp");
  if (CUtils::CheckQuest(static_cast<int>(QuestType::USER_LEVEL_UP), level, 0, 0)) {
    // The lobby manager saves the quests (it is the scene object "UIManager").
    if (GameObject* ui = GameObject::Find("UIManager")) ui->SendMessage("SaveQuest");
  }
}

void QuickPassPopupFamily::StartReveal() { Owner().StartRoutine(ShowTessarInfo()); }

engine::Routine QuickPassPopupFamily::ShowPopupInfo() {
  const float remembered = engine::Time::timeScale();
  engine::Time::SetTimeScale(10.0f);
  // Cleared before Show, since clearing it afterwards could wipe out a callback that had already
  // run and leave the wait below without an end.
  finUserLevelShow = false;
  userLevelInfo->Show(m_stageButton ? m_stageButton->PrevRankData() : m_prevRankData,
                      [this] { finUserLevelShow = true; });
  co_await engine::WaitUntil([this] { return finUserLevelShow; });
  engine::Time::SetTimeScale(remembered);
  co_await ShowTessarInfo();
}

// Only the memory kind multiplies rewards. With m_nBonus 2 and m_nBBonus 3, items count 3 times
// under the event mark while pieces and weapons count twice; with both at 0, everything counts
// once and items get no mark.
result_tokens::RevealRules QuickPassPopupFamily::Rules() const {
  result_tokens::RevealRules rules;
  rules.bOptionNotice = true;
  rules.strOptionSource = "DUNGEON";
  if (m_kind != Kind::MEMORY) return rules;
  // A multiplier below 1 (an answer without one) counts once.
  const int bonus = std::max(1, m_nBonus);
  // For items the event multiplier replaces the boost; the two are not multiplied together.
  if (m_nBBonus > 1) {
    rules.fItem = static_cast<float>(m_nBBonus);
    rules.nItemMarkKind = result_tokens::kEventMark;
    rules.nItemMark = m_nBBonus;
  } else {
    rules.fItem = static_cast<float>(bonus);
    if (bonus > 1) {
      rules.nItemMarkKind = result_tokens::kBoostMark;
      rules.nItemMark = bonus;
    }
  }
  rules.fPiece = rules.fWeapon = static_cast<float>(bonus);
  rules.nBoostMark = bonus;
  return rules;
}

// Status 2 is what lets OnClickSkip work. The time scale is reset first, so the reveal starts at
// normal speed whatever ran before it.
engine::Routine QuickPassPopupFamily::ShowTessarInfo() {
  m_nStatus = 2;
  engine::Time::SetTimeScale(1.0f);
  if (m_kind != Kind::MEMORY) co_await engine::WaitSeconds(0.5f);
  i_objTessarInfo->SetActive(true);
  const std::vector<int> cells = result_tokens::LayCells(i_tessar, m_listGetTessar, true);
  // Each row is centred on the popup by the cells it shows.
  for (engine::ui::Grid* grid : {i_gridTessar1, i_gridTessar2}) {
    const auto shown = static_cast<float>(grid->LaidOutChildren().size());
    // The offset is half the distance between the first and last cell: 4 cells of width 140 start
    // at -210, 3 at -140. The row's height is kept.
    grid->transform().SetLocalPosition({-(shown - 1.0f) * grid->cellWidth / 2.0f, grid->transform().localPosition().y,
                                        0});
    grid->Reposition();
  }
  co_await engine::WaitSeconds(1.0f);
  const result_tokens::RevealRules rules = Rules();
  // cells[i] is the cell for code i, and the two numbers can differ: with 5 codes cell 3 is left
  // out, so code 3 opens in cell 4.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
    result_tokens::Reveal(*i_tessar[static_cast<std::size_t>(cells[i])], m_listGetTessar[i], rules);
    co_await engine::WaitSeconds(0.5f);
  }
  co_await engine::WaitSeconds(0.5f);
  m_nStatus = 3;
  // Removing the layer uncovers the buttons, and the time scale goes back to 1 in case the reveal
  // was skipped.
  i_objSkipPanel->SetActive(false);
  engine::Time::SetTimeScale(1.0f);
}

// Skipping shortens the waits rather than jumping to the end, so each token is still revealed in
// order.
void QuickPassPopupFamily::OnClickSkip() {
  if (m_nStatus != 2) return;
  engine::Time::SetTimeScale(kSkipSpeed);
  i_objSkipPanel->SetActive(false);
}

void QuickPassPopupFamily::OnClickQuickRetry() {
  if (m_stageButton) m_stageButton->OnQuickButtonClick();
}

// The flag is cleared after the row's call, so GetRetryStatus still answers true while
// OnButtonClick runs.
void QuickPassPopupFamily::OnClickStaminaRetry() {
  if (m_stageButton) m_stageButton->OnButtonClick();
  m_bIsRetry = false;
  Hide();
}

// Clears the retry flag, which a direct call to Hide leaves set.
void QuickPassPopupFamily::ClosePopup() {
  m_bIsRetry = false;
  Hide();
}

// The work below the open test runs once per opening, so a repeated call neither clicks nor
// refreshes the panels again.
void QuickPassPopupFamily::Hide() {
  // Cleared even when the popup is already closed; otherwise FamilyUpdate would call ClosePopup
  // again every frame.
  m_isClosePending = false;
  if (!IsOpen()) return;
  // Closing can interrupt the memory count at scale 10 or a skipped reveal at 5, and the routines
  // stopped below would no longer reset it.
  engine::Time::SetTimeScale(1.0f);
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Owner().StopAllRoutines();
  if (i_levelUpPopup) i_levelUpPopup->gameObject().SetActive(false);
  if (GameObject* ui = GameObject::Find("UIManager")) {
    ui->SendMessage("RefreshPlayerStatPanel");
    ui->SendMessage("RefreshTargetPanel");
  }
  AlertUI::Instance().Show(true);
  SetCollision(true);
  ShowRoot(false);
}

// Only raises a flag, so that the close runs from FamilyUpdate and not inside a routine that Hide
// itself stops.
engine::Routine QuickPassPopupFamily::CloseLater() {
  co_await engine::WaitSeconds(0.1f);
  m_isClosePending = true;
}

void QuickPassPopupFamily::FamilyUpdate() {
  if (m_isClosePending) {
    ClosePopup();
    return;
  }
  if (BackKeyIsForMe()) Owner().StartRoutine(CloseLater());
}
