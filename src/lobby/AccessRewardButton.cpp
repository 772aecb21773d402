/*
 * Draws one reward cell and counts down to the moment it can be claimed. Make builds the widgets,
 * then SetInfo stores the cell's state, draws the reward and starts the count-down routine. The
 * routine works out the time left from the real-time clock about once a second, and
 * RefreshRemainTime turns it into the bar, the text and the button's brightness. OnClickButton
 * tests the same stored state before it messages the receiver.
 */
#include "lobby/AccessRewardButton.h"

#include <cmath>
#include <cstdlib>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

void AccessRewardButton::Bind(ClassBinder<AccessRewardButton>& b) {
  b.Method("OnClickButton", &AccessRewardButton::OnClickButton);
  // StartRoutine and StopRoutine find the count-down by this string, so the name must stay the
  // same in all of them.
  b.Routine("UpdateRemainTime", &AccessRewardButton::UpdateRemainTime);
}

AccessRewardButton* AccessRewardButton::Make(GameObject& parent, Vec3 position) {
  GameObject* cell = GameObject::Create("PopupAccessRewardButtonPrefab", &parent);
  cell->transform().SetLocalPosition(position);
  auto* self = cell->AddComponent<AccessRewardButton>();
  self->i_spriteRewardBG = layerui::MakeSprite("RewardBG", cell, {0, 0, 0}, 140, 220, "reward_bg",
                                               Color::FromBytes(0x30, 0x38, 0x50), 40);
  self->i_labelTitle = layerui::MakeLabel("Title", cell, {0, 80, 0}, 140, 50, 16, 42);
  self->i_objReward = GameObject::Create("Reward", cell);
  self->i_spriteReward = layerui::MakeSprite("Icon", self->i_objReward, {0, 15, 0}, 80, 80, "",
                                             Color::FromBytes(0xd8, 0xb0, 0x50), 41);
  self->i_labelReward = layerui::MakeLabel("Count", self->i_objReward, {0, -30, 0}, 140, 24, 18, 42);
  self->i_objComplete = GameObject::Create("Complete", cell);
  layerui::MakeSprite("Mark", self->i_objComplete, {0, 15, 0}, 90, 60, "gift_complete",
                      Color::FromBytes(0xd0, 0x30, 0x30), 43);
  self->i_objComplete->SetActive(false);
  // Under the count: the time bar, the time left and the claim button, stacked down to just
  // inside the cell's 220-unit frame.
  Sprite* track = layerui::MakeSprite("TimeBar", cell, {0, -52, 0}, 120, 12, "bar_track",
                                      Color::FromBytes(0x20, 0x24, 0x30), 41);
  self->i_sliderTime = track->gameObject().AddComponent<ProgressBar>();
  Sprite* fill = layerui::MakeSprite("Fill", &track->gameObject(), {-60, 0, 0}, 120, 12, "bar_fill",
                                     Color::FromBytes(0x4c, 0xc2, 0x5a), 42);
  // Pivoted left at x -60, the left end of the 120-unit track, so the fill grows rightwards from
  // there.
  fill->SetPivot(Pivot::Left);
  self->i_sliderTime->SetForeground(fill, 120);
  self->i_labelTime = layerui::MakeLabel("Time", cell, {0, -68, 0}, 140, 20, 16, 42);
  // The click holds a Ref and checks it, so a press does nothing once the cell is gone.
  Ref<AccessRewardButton> me(self);
  Button* button = layerui::MakeButton("Button", cell, {0, -93, 0}, 120, 30, "", [me] {
    if (AccessRewardButton* b = me.Get()) b->OnClickButton();
  });
  self->i_spriteButton = button->gameObject().GetComponent<Sprite>();
  self->i_vipInfo = layerui::MakeLabel("VIPInfo", cell, {0, 50, 0}, 140, 20, 14, 43,
                                       Color::FromBytes(0xff, 0xd0, 0x40));
  return self;
}

// Hours are not wrapped into days: 3725 gives 01:02:05 and 90000 gives 25:00:00. A negative time
// reads as zero.
std::string AccessRewardButton::TimeText(int seconds) {
  seconds = std::max(0, seconds);
  return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The order of the tests matters: a collected reward is full whatever its times, and a later one
// stays empty even with no waiting time. For the next reward, a wait of 600 with 150 left gives
// 450 / 600 = 0.75.
float AccessRewardButton::BarFill(bool isComplete, bool isNext, int remain, int wait) {
  if (isComplete) return 1.0f;
  if (!isNext) return 0.0f;
  // A reward with no waiting time is due at once: the bar is full.
  if (wait <= 0) return 1.0f;
  return static_cast<float>(wait - std::max(0, remain)) / static_cast<float>(wait);
}

void AccessRewardButton::SetInfo(const Info& info) {
  m_objReceiver = info.receiver;
  m_fStartUpTime = info.startUpTime;
  // m_nGivenRemain stays as handed over and is the base of each recount; m_nRemainTime is the
  // changing result.
  m_nRemainTime = m_nGivenRemain = info.remainSeconds;
  m_fMaxTime = static_cast<float>(info.waitSeconds);
  m_bComplete = info.isComplete;
  m_bNextReward = info.isNextReward;
  SetReward(info.rewardCode, info.rewardValue);
  SetTitle(info.title, info.rewardCode, info.rewardValue);
  // Rewards further down the row, neither collected nor next, have a dimmed frame.
  i_spriteRewardBG->SetAlpha(m_bComplete || m_bNextReward ? 1.0f : 0.4f);
  i_objComplete->SetActive(m_bComplete);
  i_objReward->SetActive(!m_bComplete);
  // The hero gift's VIP bonus.
  if (info.vipMultiplier > 1) {
    i_vipInfo->SetText(Format("{0} x{1}", Localization::Get("BASIC_VIP"), info.vipMultiplier));
    i_vipInfo->gameObject().SetActive(true);
  } else {
    i_vipInfo->gameObject().SetActive(false);
  }
  // Stopping first keeps a second SetInfo from leaving two count-downs running. The refresh draws
  // the new state at once, and a cell that is inactive now gets its routine from OnEnable.
  StopRoutine("UpdateRemainTime");
  RefreshRemainTime();
  if (gameObject().activeInHierarchy()) StartRoutine("UpdateRemainTime");
}

// The code's first letter picks the icon. An empty or unknown code leaves the previous icon and
// count in place.
void AccessRewardButton::SetReward(const std::string& code, int value) {
  if (code.empty()) return;
  switch (code[0]) {
    case 'C':
      i_spriteReward->SetSpriteName("00_coin_icon");
      i_labelReward->SetText(Format("x{0:N0}", value));
      break;
    case 'G':
      i_spriteReward->SetSpriteName("00_gem_icon");
      i_labelReward->SetText(Format("x{0}", value));
      break;
    // Here the value selects the kind of gift instead of an amount, so no count is shown. SetTitle
    // makes the same split on 28 and 2.
    case 'H':
      i_spriteReward->SetSpriteName(value == 28  ? "item_thumbnail_96"
                                    : value == 2 ? "00_hero_icon"
                                                 : "item_thumbnail_99");
      i_labelReward->SetText("");
      break;
    case 'J':
      i_spriteReward->SetSpriteName("item_piece");
      i_labelReward->SetText("");
      break;
    case 'R':
      i_spriteReward->SetSpriteName("item_piece_rare");
      i_labelReward->SetText("");
      break;
    case 'P':
      // The digits after the letter are the item's number: "P12" gives 12.
      CThumbnailManager::Instance().SetItemThumb(i_spriteReward, std::atoi(code.c_str() + 1));
      i_labelReward->SetText(Format("x{0}", value));
      break;
    case 'S':
      i_spriteReward->SetSpriteName("00_stam_icon");
      i_labelReward->SetText(Format("x{0}", value));
      break;
    default: break;
  }
}

// Writes the given title on the first line and the reward's name in yellow on the second. The
// kinds that show no count return early, before the line that appends the amount.
void AccessRewardButton::SetTitle(const std::string& title, const std::string& code, int value) {
  if (code.empty()) return;
  std::string name;
  switch (code[0]) {
    case 'C': name = Localization::Get("TEXT_COIN"); break;
    case 'G': name = Localization::Get("ARENA_REWARD_GEM"); break;
    case 'P': name = Localization::Get(Format("ITEM_TITLE_P{0}", std::atoi(code.c_str() + 1))); break;
    case 'S': name = Localization::Get("STAMINA"); break;
    case 'H':
      i_labelTitle->SetText(Format("{0}\n[ffff00]{1}[-]", title,
                                   Localization::Get(value == 28  ? "HERO_GIFT_PREMIUM_5STAR"
                                                     : value == 2 ? "HERO_GIFT_PREMIUM"
                                                                  : "HERO_GIFT_PREMIUM_4STAR")));
      return;
    case 'J':
    case 'R':
      i_labelTitle->SetText(Format("{0}\n[ffff00]{1}[-]", title,
                                   Localization::Get(code[0] == 'J' ? "GACHA_PIECE" : "GACHA_PIECE_RARE")));
      return;
    default: return;
  }
  i_labelTitle->SetText(Format("{0}\n[ffff00]{1} x {2:N0}[-]", title, name, value));
}

// Ends by itself on the first pass that finds less than one second left; SetInfo or OnEnable
// starts it again.
Routine AccessRewardButton::UpdateRemainTime() {
  while (true) {
    if (m_nRemainTime < 1) {
      RefreshRemainTime();
      co_return;
    }
    // Counted from the start time instead of taking one off per pass, so late wake-ups and time
    // spent hidden add no drift. With 90 given at 100.0, a clock of 130.7 leaves 90 - 30 = 60.
    m_nRemainTime = m_nGivenRemain - static_cast<int>(std::floor(Time::realtimeSinceStartup() - m_fStartUpTime));
    RefreshRemainTime();
    co_await WaitRealSeconds(1.0f);
  }
}

void AccessRewardButton::RefreshRemainTime() {
  if (!i_spriteButton) return;  // not built yet
  const bool due = m_nRemainTime < 1 && m_bNextReward;
  // The recount can overshoot below zero after a long pause; a due reward settles at exactly 0.
  if (due) m_nRemainTime = 0;
  i_spriteButton->SetAlpha(due ? 1.0f : 0.5f);
  const int wait = static_cast<int>(m_fMaxTime);
  i_sliderTime->SetValue(BarFill(m_bComplete, m_bNextReward, m_nRemainTime, wait));
  // A later reward shows its whole waiting time, since its own count has not begun.
  i_labelTime->SetText(TimeText(m_bComplete ? 0 : m_bNextReward ? m_nRemainTime : wait));
}

void AccessRewardButton::OnClickButton() {
  // The button is only dimmed while not due and still receives presses, so they are turned away
  // here.
  if (m_bComplete || !m_bNextReward || m_nRemainTime >= 1) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (GameObject* r = m_objReceiver.Get()) r->SendMessage("AchieveHeroGift");
}

// The routine runs only while the cell is enabled; on return, the first recount catches up with
// the clock.
void AccessRewardButton::OnEnable() { StartRoutine("UpdateRemainTime"); }
void AccessRewardButton::OnDisable() { StopRoutine("UpdateRemainTime"); }
