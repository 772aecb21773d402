/*
 * Reveals the heroes and hero pieces of a draw cell by cell, then leaves the player with the
 * buttons that fit that draw. ShowResult trims the lists to the cells, takes a snapshot of the
 * summon screen, lets SetGachaButton pick one button group and starts the ShowInfo routine. Taps
 * and the back key meet that routine only through shared flags: m_isSkip speeds it up, m_skipLock
 * refuses the skip while a new hero is on show, m_isNext ends the wait for the hero card and
 * m_isEnd marks the reveal as finished. The button handlers don't draw anything themselves; they
 * send messages to the summon panel by method name or call a lobby hook.
 */
#include "gacha/results/GachaResultDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/RevealRules.h"
#include "gacha/summon/BonusTicketMark.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

using reveal::Group;
using reveal::ResetTween;

namespace {
constexpr const char* kGachaResultDetailArea = "gacha result";
// The skip's speed.
constexpr float kGachaResultDetailSkipScale = 10.0f;

// The alerts queued while the page ran, and the lobby header's counts.
void GachaResultDetailShowAlertsAndRefreshHeader() {
  AlertUI::Instance().Show(true);
  // Find gives null when there is no lobby UI, and then the header refresh is left out.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

// Drops the first character of the stored price and parses the rest, so "G2700" gives 2700. A
// missing row or a price shorter than two characters gives 0, which SetGachaButton must not divide
// by.
int TenDrawPrice() {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find("GACHA_P10");
  if (!row || !*row || (**row).strPrice.size() < 2) return 0;
  return CUtils::ParseInt((**row).strPrice.substr(1));
}
}  // namespace

// One reader shared by all result pages, returned by reference so that it can be assigned from
// outside. While it is empty ShowResult gets no snapshot, and the page then behaves as if no
// summon screen had opened it.
GachaResultDetail::SummonScreenReader& GachaResultDetail::SummonScreen() {
  static SummonScreenReader reader;
  return reader;
}

// The confirm popups and the hero card call back by these strings, for example "ProcessRetry" and
// "GachaNext", so renaming an entry here means changing the string at its caller too.
void GachaResultDetail::Bind(ClassBinder<GachaResultDetail>& b) {
  b.Method("GachaNext", &GachaResultDetail::GachaNext);
  b.Method("OnClickNext", &GachaResultDetail::OnClickNext);
  b.Method("OnClickExit", &GachaResultDetail::OnClickExit);
  b.Method("OnClickRetry", &GachaResultDetail::OnClickRetry);
  b.Method("ProcessRetry", &GachaResultDetail::ProcessRetry);
  b.Method("OnClickInfinityRetry", &GachaResultDetail::OnClickInfinityRetry);
  b.Method("OnClickInfinityGet", &GachaResultDetail::OnClickInfinityGet);
  b.Method("ProcessInfinityGet", &GachaResultDetail::ProcessInfinityGet);
  b.Method("OnClickBeginnerRegacha", &GachaResultDetail::OnClickBeginnerRegacha);
  b.Method("OnClickBeginnerClaim", &GachaResultDetail::OnClickBeginnerClaim);
}

GachaResultDetail* GachaResultDetail::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("Result", &parent);
  auto* p = o->AddComponent<GachaResultDetail>();
  Ref<GachaResultDetail> self(p);
  // Wraps a handler so that a click goes through the Ref and does nothing once the page is gone,
  // instead of using a stale pointer.
  auto call = [self](void (GachaResultDetail::*fn)()) {
    return [self, fn] {
      if (GachaResultDetail* page = self.Get()) (page->*fn)();
    };
  };

  layerui::MakeSprite("Backdrop", o, {0, 0, 0}, 760, 1320, "gacha_result_bg", Color::FromBytes(0x14, 0x12, 0x24), 1);
  layerui::MakeLabel("Title", o, {0, 470, 0}, 560, 56, 36, 4, Color::FromBytes(0xff, 0xe0, 0x70))
      ->SetText(Localization::Get("GACHA_RESULT_TITLE"));

  // The next panel takes a tap anywhere behind the cells: it asks for the skip.
  p->i_objNextPanel = Group("NextPanel", o, {0, 0, 0});
  Sprite* catcher = layerui::MakeSprite("Catcher", p->i_objNextPanel, {0, 0, 0}, 720, 1280, "gacha_result_catcher",
                                        Color{0, 0, 0, 0.02f}, 2);
  // The sprite is almost transparent, yet it must be touchable to receive the tap. Its depth of 2
  // keeps it under the buttons at 20.
  catcher->SetTouchable(true);
  catcher->gameObject().AddComponent<Button>()->AddOnClick(call(&GachaResultDetail::OnClickNext));

  // The cells, five to a row.
  const reveal::CellArea area = reveal::MakeCellArea(o, 90, 180.0f);
  p->i_objTessarInfo = area.info;
  p->i_tweenTessarInfo = area.appear;
  p->i_gridTessar = area.grid;
  for (int i = 0; i < kCells; ++i) p->i_tessar.push_back(GachaTessarResult::Create(*area.cells, i));
  p->i_gridTessar->Reposition();

  p->i_objSkipNotice = reveal::MakeSkipNotice(o);

  // Retry: the ten draw again with its price, the sale and the bonus-ticket marks, and exit.
  p->i_objRetry = Group("RetryGroup", o, {0, -470, 0});
  Label* retryCaption = nullptr;
  layerui::MakeButton("Retry", p->i_objRetry, {-150, 0, 0}, 260, 90, Localization::Get("GACHA_RETRY"),
                      call(&GachaResultDetail::OnClickRetry), &retryCaption, 20);
  // Lifts the caption and makes it lower, leaving room for the gem and the price on the row below.
  retryCaption->gameObject().transform().SetLocalPosition({0, 14, 0});
  retryCaption->SetHeight(40);
  layerui::MakeSprite("Gem", p->i_objRetry, {-190, -22, 0}, 28, 28, "icon_gem", Color::White(), 22);
  p->i_labelGachaPrice = layerui::MakeLabel("Price", p->i_objRetry, {-135, -22, 0}, 100, 30, 22, 22);
  p->i_objSale = Group("Sale", p->i_objRetry, {-40, 40, 0});
  layerui::MakeSprite("Mark", p->i_objSale, {0, 0, 0}, 80, 36, "gacha_sale_mark", Color::White(), 23);
  p->i_labelSale = layerui::MakeLabel("Text", p->i_objSale, {0, 0, 0}, 76, 32, 20, 24);
  p->i_objEventMark = Group("EventMark", p->i_objRetry, {-260, 40, 0});
  p->i_spriteEventMarkIcon = layerui::MakeSprite("Icon", p->i_objEventMark, {0, 0, 0}, 44, 44, "item_thumbnail_95",
                                                 Color::White(), 23);
  p->i_labelEventMarkLabel = layerui::MakeLabel("Label", p->i_objEventMark, {26, -14, 0}, 50, 26, 18, 24);
  layerui::MakeButton("RetryExit", p->i_objRetry, {150, 0, 0}, 260, 90, Localization::Get("GACHA_EXIT"),
                      call(&GachaResultDetail::OnClickExit), nullptr, 20);
  p->i_tweenRetry = reveal::AppearTween(p->i_objRetry);

  // All four button groups sit at the same spot, so no two may be active together; SetGachaButton
  // switches every group off before it picks one.
  p->i_objExit = Group("ExitGroup", o, {0, -470, 0});
  layerui::MakeButton("Exit", p->i_objExit, {0, 0, 0}, 300, 90, Localization::Get("GACHA_EXIT"),
                      call(&GachaResultDetail::OnClickExit), nullptr, 20);
  p->i_tweenExit = reveal::AppearTween(p->i_objExit);

  p->i_objInfinityButtons = Group("InfinityButtons", o, {0, -470, 0});
  layerui::MakeButton("InfinityRetry", p->i_objInfinityButtons, {-150, 0, 0}, 260, 90,
                      Localization::Get("INFINITE_GACHA_RETRY"), call(&GachaResultDetail::OnClickInfinityRetry),
                      nullptr, 20);
  layerui::MakeButton("InfinityGet", p->i_objInfinityButtons, {150, 0, 0}, 260, 90,
                      Localization::Get("INFINITE_GACHA_GET"), call(&GachaResultDetail::OnClickInfinityGet), nullptr,
                      20);
  p->i_tweenInfinityButtons = reveal::AppearTween(p->i_objInfinityButtons);

  p->i_objBeginnerButtons = Group("BeginnerButtons", o, {0, -470, 0});
  layerui::MakeButton("BeginnerRegacha", p->i_objBeginnerButtons, {-150, 0, 0}, 260, 90,
                      Localization::Get("BEGINNER_GACHA_REGACHA"), call(&GachaResultDetail::OnClickBeginnerRegacha),
                      nullptr, 20);
  layerui::MakeButton("BeginnerClaim", p->i_objBeginnerButtons, {150, 0, 0}, 260, 90,
                      Localization::Get("BEGINNER_GACHA_CLAIM"), call(&GachaResultDetail::OnClickBeginnerClaim),
                      nullptr, 20);
  p->i_tweenBeginnerButtons = reveal::AppearTween(p->i_objBeginnerButtons);

  o->SetActive(false);
  return p;
}

void GachaResultDetail::ShowResult(const std::vector<HeroInfo>& heroInfos, const std::vector<std::string>& strPieces,
                                   GameObject* objGachaPanel) {
  // The page object is reused, so flags left from the last show would start this one already
  // skipped or already ended.
  m_skipLock = m_isSkip = m_isEnd = false;
  // StopAllRoutines below can cut off a waiting DelayedNext, which would then never clear this
  // flag.
  m_backPending = false;
  m_objGachaPanel = objGachaPanel;
  // Without a panel or a reader the snapshot stays empty; one from an earlier draw must not decide
  // the buttons of this one.
  m_summon.reset();
  if (objGachaPanel && SummonScreen()) m_summon = SummonScreen()(objGachaPanel);
  m_heroInfos = heroInfos;
  m_strPieces = strPieces;
  // Ten cells: what does not fit is logged, never drawn over another cell.
  const std::size_t total = m_heroInfos.size() + m_strPieces.size();
  if (total > static_cast<std::size_t>(kCells)) {
    log::Info(kGachaResultDetailArea,
              Format("{0} heroes and {1} pieces drawn; the page shows the first {2}, the rest is in the box",
                     static_cast<int>(m_heroInfos.size()), static_cast<int>(m_strPieces.size()), kCells));
    // Heroes are cut first, because the next line subtracts their number from kCells in unsigned
    // arithmetic and would wrap with more than ten. With 7 heroes and 5 pieces, 3 pieces stay;
    // with 11 heroes, 10 heroes and no piece stay.
    if (m_heroInfos.size() > static_cast<std::size_t>(kCells)) m_heroInfos.resize(kCells);
    m_strPieces.resize(std::min(m_strPieces.size(), kCells - m_heroInfos.size()));
  }
  ResetTween(i_tweenTessarInfo);
  // Needs m_summon and m_objGachaPanel, so it runs after both are set.
  SetGachaButton();
  i_objNextPanel->SetActive(false);
  i_objTessarInfo->SetActive(false);
  i_objSkipNotice->SetActive(true);
  // Ends a reveal still running from an earlier show; two of them would write to the same cells
  // and flags. It also matters because ShowInfo holds a reference into m_heroInfos across its
  // waits, and that list has just been replaced.
  StopAllRoutines();
  StartRoutine(ShowInfo());
}

// Empty when there is no snapshot or the panel no longer exists. A value therefore also tells the
// caller that m_objGachaPanel can be used right now, which the handlers below rely on.
std::optional<GachaType> GachaResultDetail::SummonType() const {
  if (!m_summon || !m_objGachaPanel) return std::nullopt;
  return CUtils::GetGachaType(m_summon->gachaIndex);
}

// Retry and exit are only rewound here and slide in when ShowInfo ends, while the infinity and
// beginner groups start their tween at once.
void GachaResultDetail::SetGachaButton() {
  i_objBeginnerButtons->SetActive(false);
  i_objInfinityButtons->SetActive(false);
  i_objRetry->SetActive(false);
  i_objExit->SetActive(false);
  const std::optional<GachaType> type = SummonType();
  if (!type) {
    // Without a summon screen, the popup's message type tells a beginner draw (3) from a show that
    // can only be closed.
    if (GachaPopupUI::Instance().MessageType() == 3) {
      i_objSkipNotice->SetActive(false);
      ResetTween(i_tweenBeginnerButtons);
      i_tweenBeginnerButtons->PlayForward();
      i_objBeginnerButtons->SetActive(true);
    } else {
      i_objExit->SetActive(true);
    }
    ResetTween(i_tweenExit);
    return;
  }
  const int index = m_summon->gachaIndex;
  const bool premium = *type == GachaType::GACHA_PREMIUM || *type == GachaType::GACHA_EVENT ||
                       *type == GachaType::GACHA_PREMIUM_EVENT;
  // Index 116 is a premium-type draw without a retry: it fails this test and the infinity test,
  // and so ends with the plain exit button.
  if (premium && index != 116) {
    i_objRetry->SetActive(true);
    ResetTween(i_tweenRetry);
    const int price = TenDrawPrice();
    i_labelGachaPrice->SetText(Format("x{0}", price));
    // OnClickRetry checks and confirms this number, so it has to follow the label; a sale replaces
    // both.
    m_nRetryPrice = price;
    i_objSale->SetActive(false);
    // A sale price of 0 means no sale. The percentage is cut to a whole number: from 2700 down to
    // 1800 it is 900 * 100 / 2700 = 33. The wider type keeps the product from overflowing, and a
    // price of 0 shows 0%.
    if (const int sale = m_summon->salePrice; sale != 0) {
      i_objSale->SetActive(true);
      i_labelGachaPrice->SetText(Format("x{0}", sale));
      m_nRetryPrice = sale;
      const int off = price != 0 ? static_cast<int>((static_cast<long long>(price) - sale) * 100 / price) : 0;
      i_labelSale->SetText(Format("{0}%", off));
    }
    ShowBonusTicketMark(index, BonusTicketScreen::Result, i_objEventMark, i_spriteEventMarkIcon, i_labelEventMarkLabel);
    return;
  }
  if (*type == GachaType::GACHA_INFINITY) {
    i_objSkipNotice->SetActive(false);
    ResetTween(i_tweenInfinityButtons);
    i_tweenInfinityButtons->PlayForward();
    i_objInfinityButtons->SetActive(true);
    return;
  }
  i_objExit->SetActive(true);
  ResetTween(i_tweenExit);
}

// Runs the whole reveal as one routine: fill the cells, bring them in, turn the heroes over, then
// the pieces, then show the buttons. Its cell indexes stay in range only because ShowResult has
// trimmed the lists.
Routine GachaResultDetail::ShowInfo() {
  Time::SetTimeScale(1.0f);
  const int heroes = static_cast<int>(m_heroInfos.size());
  const int pieces = static_cast<int>(m_strPieces.size());
  // Heroes take the first cells and pieces follow. With 3 heroes and 2 pieces, cells 0 to 2 are
  // heroes, 3 and 4 are pieces and the rest are switched off.
  for (int i = 0; i < kCells; ++i) {
    GachaTessarResult* cell = i_tessar[i];
    if (i < heroes) {
      cell->gameObject().SetActive(true);
      cell->SetHeroTessar(m_heroInfos[i]);
    } else if (i < heroes + pieces) {
      cell->gameObject().SetActive(true);
      cell->SetPiece(m_strPieces[i - heroes]);
    } else {
      cell->gameObject().SetActive(false);
    }
  }
  co_await NextFrame();
  i_objTessarInfo->SetActive(true);
  i_gridTessar->Reposition();
  co_await WaitSeconds(0.5f);
  i_tweenTessarInfo->PlayForward();
  co_await WaitSeconds(1.0f);
  // The catcher comes on only after the cells have appeared, so a tap during the entrance doesn't
  // ask for the skip.
  i_objNextPanel->SetActive(true);

  for (int i = 0; i < heroes; ++i) {
    const HeroInfo& hero = m_heroInfos[i];
    // A new hero locks the skip for its own turn only. m_isSkip survives that turn, so the line
    // below brings the fast speed back for the next hero.
    m_skipLock = false;
    if (m_isSkip) Time::SetTimeScale(kGachaResultDetailSkipScale);
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
    const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(hero.nHeroId);
    // A hero without a table row counts as not new. The flag lives in the shared hero table and is
    // cleared once the card is asked for, so a second copy in the same draw turns over without a
    // card.
    if (row && *row && (**row).isNew) {
      // A new hero is never skipped past: it holds at normal speed for its hero card.
      m_skipLock = true;
      Time::SetTimeScale(1.0f);
      i_tessar[i]->Show(true);
      co_await WaitSeconds(0.5f);
      // Cleared before the card opens, so an answer that arrives during the call is not lost. The
      // loop below has no time limit: the reveal stands still until m_isNext is set.
      m_isNext = false;
      LobbyHooks::Current().neighbours.HeroCellScreens().ShowGachaResult(&hero, &gameObject(), "GachaNext");
      (**row).isNew = false;
      while (!m_isNext) co_await NextFrame();
      co_await WaitSeconds(0.5f);
    } else {
      i_tessar[i]->Show(false);
      // A hero with at least one skin holds for 2 seconds in all instead of 0.5.
      if (hero.nSkinCount >= 1) co_await WaitSeconds(1.5f);
      co_await WaitSeconds(0.5f);
    }
  }
  for (int j = 0; j < pieces; ++j) {
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
    i_tessar[heroes + j]->Show(false);
    co_await WaitSeconds(0.5f);
  }

  // Runs once every cell is turned over, in a pass of its own.
  for (int i = 0; i < heroes + pieces; ++i) i_tessar[i]->SetShowHeroActive();
  i_objSkipNotice->SetActive(false);
  // The infinity and beginner groups match neither test, as their tweens were started in
  // SetGachaButton.
  if (i_objRetry->activeSelf()) i_tweenRetry->PlayForward();
  else if (i_objExit->activeSelf()) i_tweenExit->PlayForward();
  Time::SetTimeScale(1.0f);
  GachaResultDetailShowAlertsAndRefreshHeader();
  // Set last, so the next and exit handlers see the show as running until the buttons and the
  // alerts are up.
  m_isEnd = true;
}

void GachaResultDetail::Update() {
  // m_backPending marks a back key already waiting for its DelayedNext, which clears it when it
  // acts.
  if (reveal::BackKeyAsksNext(m_backPending)) StartRoutine(DelayedNext());
}

Routine GachaResultDetail::DelayedNext() {
  co_await WaitSeconds(0.1f);
  m_backPending = false;
  OnClickNext();
}

void GachaResultDetail::OnDisable() {
  // Switched off from outside (the popup's Hide from the item detail or the hero card) while a
  // skip ran: the game must not stay at ten times its speed.
  Time::SetTimeScale(1.0f);
  // A delayed step that is cut off by the switch-off must not leave the flag set for the next
  // show.
  m_backPending = false;
}

void GachaResultDetail::OnClickNext() {
  reveal::Next(m_isEnd, m_skipLock, m_isSkip, kGachaResultDetailSkipScale, kGachaResultDetailArea,
               "skip refused: a new hero is on show");
}

void GachaResultDetail::OnClickExit() { reveal::Exit(m_isEnd, kGachaResultDetailArea); }

// First half of the retry: it checks the purchase and asks for confirmation. The draw itself
// starts in ProcessRetry, which the popup calls by name.
void GachaResultDetail::OnClickRetry() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!SummonType()) {
    log::Info(kGachaResultDetailArea, "retry without the summon screen does nothing");
    return;
  }
  if (!CUtils::CheckBeforeBuy(Format("G{0}", m_nRetryPrice), true)) return;
  PopupUI::Instance().Show("", Format(Localization::Get("CONFIRM_GEM_CONSUME"), m_nRetryPrice), 2, &gameObject(),
                           "ProcessRetry");
}

void GachaResultDetail::ProcessRetry() {
  // Asked again because the panel may have gone while the confirm popup was open; this also makes
  // the pointer below non-null.
  const std::optional<GachaType> type = SummonType();
  if (!type) return;
  GameObject* panel = m_objGachaPanel.Get();
  switch (*type) {
    case GachaType::GACHA_PREMIUM:
    case GachaType::GACHA_PREMIUM_EVENT: panel->SendMessage("DoProcessGacha", {}, true); break;
    case GachaType::GACHA_EVENT: panel->SendMessage("DoEventGacha", {}, true); break;
    default: log::Info(kGachaResultDetailArea, "this gacha has no retry"); break;
  }
}

// Sends the draw request straight to the panel, with no price check or confirmation on this page.
void GachaResultDetail::OnClickInfinityRetry() {
  if (GameObject* panel = SummonType() ? m_objGachaPanel.Get() : nullptr)
    panel->SendMessage("OnClickInfinityGacha", {}, true);
}

void GachaResultDetail::OnClickInfinityGet() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show("", Localization::Get("INFINITE_GACHA_CONFIRM"), 2, &gameObject(), "ProcessInfinityGet");
}

void GachaResultDetail::ProcessInfinityGet() {
  // The message goes out before the exit, while the page still holds its panel. If the panel is
  // gone, only the exit remains.
  if (GameObject* panel = SummonType() ? m_objGachaPanel.Get() : nullptr)
    panel->SendMessage("GetInfinityGacha", {}, true);
  OnClickExit();
}

void GachaResultDetail::OnClickBeginnerRegacha() {
  log::Info(kGachaResultDetailArea, "BeginnerEventPopupUI.RequestRegacha");
  // The hook is optional: when it is unset nothing is requested, but the exit is still called.
  if (const auto& regacha = LobbyHooks::Current().neighbours.beginnerDraw.regacha) regacha();
  OnClickExit();
}

void GachaResultDetail::OnClickBeginnerClaim() {
  log::Info(kGachaResultDetailArea, "BeginnerEventPopupUI.ClaimHeroes");
  // Claiming works like the redraw above, through its own hook and with the same exit afterwards.
  if (const auto& claim = LobbyHooks::Current().neighbours.beginnerDraw.claim) claim();
  OnClickExit();
}

}  // namespace gacha
