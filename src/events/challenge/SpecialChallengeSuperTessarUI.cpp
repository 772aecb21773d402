/*
 * Builds the strip once, fills it from the board's shared grade-wide challenge and sends the claim
 * for its reward. The board writes that challenge into a static pointer, shows or hides the strip
 * by whether it is set, then calls SetInfo, which reads progress, reward and status from it. A
 * claim changes nothing here by itself: when it succeeds the board asks for the whole list again,
 * and the new list leads back to SetInfo. Make has to run first, because SetInfo uses the widget
 * pointers without checking them.
 */
#include "events/challenge/SpecialChallengeSuperTessarUI.h"

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "events/challenge/SpecialChallengeUI.h"
#include "gameui/CommonExtensionGame.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/EventChallengeCommands.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {
// Shared by the bar's back, its fill and the ProgressBar, so a value of 1 covers the back exactly.
// Changing the width in one place only would break that match.
constexpr int kBarWidth = 300;
}

// These names must equal the strings passed to Connect in OnClickRewardClaim, since the answer
// handlers are named there by text.
void SpecialChallengeSuperTessarUI::Bind(ClassBinder<SpecialChallengeSuperTessarUI>& b) {
  b.Method("OnRewardClaimSucceeded", &SpecialChallengeSuperTessarUI::OnRewardClaimSucceeded);
  b.Method("OnRewardClaimRefused", &SpecialChallengeSuperTessarUI::OnRewardClaimRefused);
}

SpecialChallengeSuperTessarUI* SpecialChallengeSuperTessarUI::Make(GameObject& parent, SpecialChallengeUI* board,
                                                                   float y) {
  GameObject* o = GameObject::Create("SuperTessar", &parent);
  o->transform().SetLocalPosition({0, y, 0});
  auto* s = o->AddComponent<SpecialChallengeSuperTessarUI>();
  s->m_board = board;
  layerui::MakeSprite("BG", o, {0, 0, 0}, 640, 130, "special_challenge_super_bg", Color::FromBytes(0x3a, 0x2c, 0x52),
                      4);
  GameObject* hero = GameObject::Create("Hero", o);
  hero->transform().SetLocalPosition({-255, 0, 0});
  layerui::MakeSprite("Frame", hero, {0, 0, 0}, 104, 104, "hero_frame", Color::FromBytes(0x8a, 0x6c, 0x3a), 5);
  s->heroIconSprite = layerui::MakeSprite("Icon", hero, {0, 0, 0}, 92, 92, "00_hero_icon",
                                          Color::FromBytes(200, 170, 120), 6);
  s->titleLabel = layerui::MakeLabel("Title", o, {-10, 36, 0}, 320, 32, 22, 6);
  s->titleLabel->SetText(Localization::Get("SP_CHALLENGE_SUPER_TITLE"));
  s->titleLabel->SetOverflow(Overflow::ShrinkContent);
  layerui::MakeSprite("BarBack", o, {-10, -2, 0}, kBarWidth, 22, "progress_back", Color::FromBytes(30, 24, 40), 5);
  // The back is centred at x = -10, so its left edge is -10 - 300 / 2 = -160. The fill is placed
  // there and pivoted on its left side, so it grows to the right from the edge and ends at 140
  // when full.
  Sprite* fill = layerui::MakeSprite("BarFill", o, {-10 - kBarWidth / 2.0f, -2, 0}, kBarWidth, 18, "progress_fill",
                                     Color::FromBytes(240, 190, 70), 6);
  fill->SetPivot(Pivot::Left);
  s->questProgressSlider = o->AddComponent<ProgressBar>();
  s->questProgressSlider->SetForeground(fill, kBarWidth);
  s->questProgressLabel = layerui::MakeLabel("Progress", o, {-10, -36, 0}, 200, 28, 20, 6);
  s->heroShowButton = layerui::MakeButton(
      "HeroShowButton", o, {235, 30, 0}, 130, 48, Localization::Get("SP_CHALLENGE_HERO_PREVIEW"),
      [s] { s->OnClickHeroShow(); }, nullptr, 7);
  s->heroRewardClaimButton = layerui::MakeButton(
      "ClaimButton", o, {235, -30, 0}, 130, 48, Localization::Get("REWARD_BUTTON_READY"),
      [s] { s->OnClickRewardClaim(); }, nullptr, 7);
  // The complete mark hangs under the hero object as a sibling of the icon, so greying the icon's
  // children does not touch it. The notify mark hangs under the claim button and moves with it.
  s->completeMarkObject = &layerui::MakeSprite("Complete", hero, {0, 0, 0}, 100, 40, "complete_mark",
                                               Color::FromBytes(80, 200, 120), 8)
                               ->gameObject();
  layerui::MakeLabel("Text", s->completeMarkObject, {0, 0, 0}, 100, 30, 18, 9)
      ->SetText(Localization::Get("SP_CHALLENGE_DONE"));
  s->notifyObject = &layerui::MakeSprite("Notify", &s->heroRewardClaimButton->gameObject(), {58, 18, 0}, 22, 22,
                                         "00_new_icon", Color::FromBytes(230, 60, 60), 9)
                         ->gameObject();
  s->completeMarkObject->SetActive(false);
  s->notifyObject->SetActive(false);
  return s;
}

// Can be called after every list. With no challenge it returns early and leaves the old texts,
// which do not show because the board has already hidden the strip.
void SpecialChallengeSuperTessarUI::SetInfo() {
  const auto model = SpecialChallengeUI::ChallengeQuestModel;
  if (!model) return;
  const int goal = model->questGoalValue;
  const int progress = model->questProgressValue;
  // A goal of 0 or less shows a full bar once there is progress (no division by zero).
  const float fraction = goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal)
                                  : (progress > 0 ? 1.0f : 0.0f);
  // A progress of 30 with a goal of 40 sets 0.75 and the label reads "(30/40)".
  questProgressSlider->SetValue(fraction);
  questProgressLabel->SetText(Format("({0}/{1})", progress, goal));
  // The strip has no label for the reward count, so null goes in its place.
  CommonExtensionGame::SetRewardThumbAndNum(model->rewardKey, model->rewardNum, heroIconSprite, nullptr);
  // Each case sets all four: the icon's grey, the button and both marks. The same widgets are
  // reused for every list, so a property left out of one case would keep the look of the previous
  // status. A status outside these three leaves the widgets as they were.
  switch (model->status) {
    case SpecialChallengeQuestStatusTypes::IN_PROGRESS:
      CommonExtension::SetGrayAllChildren(heroIconSprite, true);
      heroRewardClaimButton->SetEnabled(false);
      completeMarkObject->SetActive(false);
      notifyObject->SetActive(false);
      break;
    case SpecialChallengeQuestStatusTypes::COMPLETE_WAIT_REWARD_RECEIVE:
      CommonExtension::SetGrayAllChildren(heroIconSprite, false);
      heroRewardClaimButton->SetEnabled(true);
      completeMarkObject->SetActive(false);
      notifyObject->SetActive(true);
      break;
    case SpecialChallengeQuestStatusTypes::COMPLETE:
      CommonExtension::SetGrayAllChildren(heroIconSprite, false);
      heroRewardClaimButton->SetEnabled(false);
      completeMarkObject->SetActive(true);
      notifyObject->SetActive(false);
      break;
  }
}

void SpecialChallengeSuperTessarUI::OnClickHeroShow() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.SuperChoiceShop().ShowSuperChoicePreview();
}

// The status is not checked here, because SetInfo enables the button only while a reward waits.
// The local shared pointer keeps the model alive through the call, even if a new list replaces the
// static one.
void SpecialChallengeSuperTessarUI::OnClickRewardClaim() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const auto model = SpecialChallengeUI::ChallengeQuestModel;
  if (!model) return;
  CWWWConnect::Instance().Connect(net::challenge::SetStatusText(model->no), &gameObject(), "OnRewardClaimSucceeded",
                                  "OnRewardClaimRefused");
}

// The status is not set to claimed locally; the strip changes once the new list arrives. The
// lobby's stat panel is refreshed separately, and only if the lobby exists.
void SpecialChallengeSuperTessarUI::OnRewardClaimSucceeded(const std::string&) {
  if (m_board) m_board->RequestInfoAndShow();
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

// A refusal only shows its toast. Model and strip stay as they are, so the claim button can be
// tapped again.
void SpecialChallengeSuperTessarUI::OnRewardClaimRefused(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
}

}  // namespace tavrik
