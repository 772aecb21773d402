/*
 * Draws one area card from a row of the shared area table and keeps its enter button in step with
 * the area's event. Make builds the child widgets once. The SetInfo overloads with arguments then
 * store the chapter, lobby and event, and the one without arguments redraws everything from those
 * stored members. That redraw may start UpdateTime, which rewrites the button text about once a
 * second and calls the redraw again when the time runs out, so the two form a loop joined by
 * m_nRemainTime and m_isCounting. The two kinds of card share this path and differ only by the
 * flags that ModeOf returns.
 */
#include "stage/areas/AreaCard.h"

#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/figures/HeroFigure.h"
#include "stage/lists/RewardCodeCell.h"

using namespace engine;
using namespace engine::ui;

namespace {

// What differs between the two kinds of card.
struct AreaMode {
  bool bannerPerChapter;  // "Forgotton_banner_{0}" per area, else one "Trial_banner"
  bool titleColour;       // the title's colour from columns 3 to 5
  bool rewardsInOneCell;  // column 2 split at "|", else one column per cell from column 1
  bool movesRewards;      // the rewards sit at (200, 0, 0) without a button
  bool countsDown;        // a waiting card counts down on its button
};
// The initialisers below follow the field order of AreaMode, so a new flag has to be added at the
// same place in both tables. A kind other than LOST gets the trial table.
const AreaMode& ModeOf(AreaKind kind) {
  static const AreaMode kLost{true, false, false, false, true};
  static const AreaMode kTrial{false, true, true, true, false};
  return kind == AreaKind::LOST ? kLost : kTrial;
}

}  // namespace

void AreaCard::Bind(ClassBinder<AreaCard>& b) { b.Method("OnClickEnter", &AreaCard::OnClickEnter); }

// The card comes out without content: the figure is inactive and the texts are empty until one of
// the SetInfo forms is called.
AreaCard* AreaCard::Make(GameObject& parent, AreaKind kind) {
  GameObject* card = GameObject::Create("Area", &parent);
  auto* a = card->AddComponent<AreaCard>();
  a->m_kind = kind;
  // The click handler captures this Ref instead of the raw pointer and asks it for the card at
  // each click, so a click that finds no card does nothing.
  Ref<AreaCard> self(a);
  a->i_textureBG = layerui::MakeSprite("Banner", card, {0, 0, 0}, 640, 220, "Trial_banner", Color::White(), 30);
  a->i_labelTitle = layerui::MakeLabel("Title", card, {-100, 70, 0}, 400, 36, 24, 32);
  a->i_labelDesc = layerui::MakeLabel("Desc", card, {-100, 30, 0}, 400, 40, 16, 32);
  GameObject* boss = GameObject::Create("Boss", card);
  boss->transform().SetLocalPosition({220, 30, 0});
  a->i_skeletonHero = boss->AddComponent<engine::figure::Figure>();
  a->i_skeletonHero->radius = 56.0f;
  boss->SetActive(false);
  a->i_objRewardList = GameObject::Create("Rewards", card);
  // Each reward cell carries its amount just under it.
  for (int i = 0; i < kRewardCells; ++i) {
    // The cells are centred at x = -260, -190, -120 and -50, which leaves a gap of 10 between
    // their 60-unit frames.
    Sprite* cell = layerui::MakeSprite("Reward", a->i_objRewardList, {-260.0f + 70.0f * static_cast<float>(i), -56, 0},
                                       60, 60, "item_frame", Color::White(), 32);
    // Cell and count label are pushed as a pair, because SetInfo addresses both lists with the
    // same index.
    a->i_rewardCells.push_back(cell);
    a->i_rewardCounts.push_back(layerui::MakeLabel("Count", &cell->gameObject(), {0, -42, 0}, 68, 22, 18, 33));
  }
  a->i_buttonEnter = layerui::MakeButton(
      "Enter", card, {220, -70, 0}, 160, 56, "",
      [self] {
        if (AreaCard* c = self.Get()) c->OnClickEnter();
      },
      &a->i_labelButton, 33);
  return a;
}

// A lost row always yields kRewardCells entries, while a trial row yields as many as its text
// holds. For example a trial column 2 of "A|B||C" gives "A", "B", an empty text and "C": the blank
// keeps its place, so the later codes stay in their own cells. A trial row with no column 2, or a
// blank one, gives an empty list.
std::vector<std::string> AreaCard::RewardCodes(AreaKind kind, const std::vector<std::string>& row) {
  std::vector<std::string> codes;
  if (ModeOf(kind).rewardsInOneCell) {
    if (row.size() > 2 && !row[2].empty()) {
      std::size_t start = 0;
      for (;;) {
        const std::size_t bar = row[2].find('|', start);
        codes.push_back(row[2].substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
      }
    }
  } else {
    // Cell j takes column j + 1; a short row leaves the later cells blank.
    for (int j = 0; j < kRewardCells; ++j)
      codes.push_back(static_cast<std::size_t>(j + 1) < row.size() ? row[j + 1] : std::string());
  }
  return codes;
}

void AreaCard::SetInfo(const AreaEntry& entry) { SetInfo(entry.chapterId, entry.lobby, true, entry.event); }

// All four members must be stored before the redraw, since SetInfo() takes no arguments and is
// also called later by the countdown.
void AreaCard::SetInfo(int chapterId, IAreaLobby* lobby, bool isBtnActive, std::optional<EventInfo> event) {
  m_nChapterId = chapterId;
  m_lobby = lobby;
  m_isBtnActive = isBtnActive;
  m_eventInfo = std::move(event);
  SetInfo();
}

// Works from stored members alone and can be repeated. Each pass sets the visibility of the
// figure, the cells and the button both ways, so nothing shown for an earlier chapter stays on by
// accident.
void AreaCard::SetInfo() {
  const AreaMode& mode = ModeOf(m_kind);
  gameObject().SetName(std::to_string(m_nChapterId));
  m_strBanner = mode.bannerPerChapter ? Format("Forgotton_banner_{0}", m_nChapterId) : std::string("Trial_banner");
  i_textureBG->SetSpriteName(m_strBanner);
  i_labelTitle->SetText(Localization::Get(Format("CHAPTER_NAME_{0}", m_nChapterId)));
  i_labelDesc->SetText(Localization::Get(Format("CHAPTER_DESC_{0}", m_nChapterId)));
  // A static empty row gives the reference below something lasting to bind to when the chapter has
  // no entry. The rest then runs unchanged: the boss is hidden and so are all reward cells.
  static const std::vector<std::string> kNoRow;
  const auto* found = CGameManager::Instance().GameData().dicLostInfoData.Find(m_nChapterId);
  const std::vector<std::string>& row = found ? *found : kNoRow;
  if (!found) log::Warning("stage", "no area row for chapter " + std::to_string(m_nChapterId));
  // Column 0 is the boss's hero id; an id the hero table lacks leaves the figure hidden.
  const HeroBaseInfo* boss = row.empty() ? nullptr : herofigure::FindHero(CUtils::ParseInt(row[0]));
  if (!row.empty() && !boss)
    log::Warning("stage", "area " + std::to_string(m_nChapterId) + " has no boss hero " + row[0]);
  i_skeletonHero->gameObject().SetActive(boss != nullptr);
  if (boss) {
    herofigure::Setup(*i_skeletonHero, *boss, {.skin = "normal", .renderQueue = 5110, .outlineWidth = 0.001f});
    i_skeletonHero->ClearTracks();  // back to its first pose
  }
  // The size test covers the highest column read, 5. The columns hold 0 to 255 and are scaled to 0
  // to 1, so "255", "128", "0" becomes about (1.0, 0.5, 0.0).
  if (mode.titleColour && row.size() > 5) {
    auto c = [&row](std::size_t i) { return static_cast<float>(CUtils::ParseInt(row[i])) / 255.0f; };
    i_labelTitle->SetColor(Color{c(3), c(4), c(5), 1.0f});
  }
  m_rewards = RewardCodes(m_kind, row);
  // The loop runs over the cells, not the codes: codes beyond the last cell stay in m_rewards but
  // are not drawn.
  for (std::size_t j = 0; j < i_rewardCells.size(); ++j) {
    Sprite* cell = i_rewardCells[j];
    const bool shown = j < m_rewards.size() && !m_rewards[j].empty();
    // A cell without a column (or a code) is hidden, not left as an empty frame.
    cell->gameObject().SetActive(shown);
    if (shown) stage::ShowRewardCode(cell, i_rewardCounts[j], m_rewards[j]);
  }
  // Both positions are written, so a card switched from the detail form back to the list form gets
  // its rewards back in place.
  if (mode.movesRewards) i_objRewardList->transform().SetLocalPosition(m_isBtnActive ? Vec3{0, 0, 0} : Vec3{200, 0, 0});
  i_buttonEnter->gameObject().SetActive(m_isBtnActive);
  // The detail form ends here, before the event is looked at, so it neither enables the button nor
  // starts a countdown.
  if (!m_isBtnActive) return;
  const bool live = m_eventInfo && CUtils::IsEventActiveByEventInfo(*m_eventInfo);
  i_buttonEnter->SetEnabled(live);
  if (live) {
    i_labelButton->SetText(Localization::Get("BUTTON_ENTER"));
    return;
  }
  // A trial card, or a card without an event, keeps a disabled button and whatever text its label
  // already has.
  if (!mode.countsDown || !m_eventInfo) return;
  m_nRemainTime = CUtils::GetStartEventRemindSecondByEventInfo(*m_eventInfo);
  // The flag keeps one countdown per card: a redraw while one is running does not start a second.
  if (!m_isCounting) StartRoutine(UpdateTime());
}

// The remaining time is recomputed from the starting value and the real time passed, not lowered
// by one per turn, so late wake-ups do not add up. With 90 seconds at the start and 30.6 passed,
// 90 - 30 = 60 is shown.
Routine AreaCard::UpdateTime() {
  m_isCounting = true;
  const int kept = m_nRemainTime;
  const float start = Time::realtimeSinceStartup();
  for (;;) {
    if (m_nRemainTime < 1) {
      // The flag must be cleared before SetInfo, or a card that is still waiting could not start a
      // new countdown. SetInfo then either turns the button on or reads the remaining time afresh.
      m_isCounting = false;
      SetInfo();
      co_return;
    }
    m_nRemainTime = kept - static_cast<int>(Time::realtimeSinceStartup() - start);
    i_labelButton->SetText(Format(Localization::Get("SPECIAL_CHAPTER_REMAIN_TIME"),
                                  CTimerManager::GetVeryShortTimeString(std::max(m_nRemainTime, 0))));
    co_await WaitRealSeconds(1.0f);
  }
}

// Both tests are needed, because the detail form hides the button without touching its enabled
// state, which may remain from the list form.
bool AreaCard::isButtonLive() const { return i_buttonEnter->gameObject().activeSelf() && i_buttonEnter->isEnabled(); }

// The click sound plays even when the card has no lobby to open the detail view.
void AreaCard::OnClickEnter() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_lobby) m_lobby->EnterDetailStage(m_nChapterId);
}
