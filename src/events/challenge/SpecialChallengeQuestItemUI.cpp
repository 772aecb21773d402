/*
 * Draws one challenge of the special challenge board and handles its two actions, claiming the
 * reward and jumping to the place where the challenge is played. Create builds the widgets for
 * every variant of the row; SetInfo then picks among them by package state and status, and keeps
 * the model that the later clicks read. A claim goes to the server, and its success makes the
 * board ask for its list again, so the row never marks itself as claimed. A shortcut hides the
 * board, checks the conditions of the target and then opens a lobby panel or hands over to
 * MainMissionDetail.
 */
#include "events/challenge/SpecialChallengeQuestItemUI.h"

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/CommonExtensionGame.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/main/MainMissionDetail.h"
#include "net/CWWWConnect.h"
#include "net/commands/EventChallengeCommands.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {

using Types = SpecialChallengeQuestTypes;
using Status = SpecialChallengeQuestStatusTypes;
using Package = SpecialChallengeQuestPackageStates;

const Color kFaded{1.0f, 1.0f, 1.0f, 0.5f};
const Color kRed = Color::FromBytes(240, 70, 60);

// Gives the sprite on the button's own object, or null when there is no button or it carries no
// sprite.
Sprite* SpriteOf(Button* b) { return b ? b->gameObject().GetComponent<Sprite>() : nullptr; }

void Fade(Label* l) {
  if (l) l->SetColor(kFaded);
}

// A button caption's text and size; a long text shrinks to fit the button.
void SetCaption(Label* caption, const std::string& text, int size) {
  caption->SetText(text);
  caption->SetFontSize(size);
  caption->SetOverflow(Overflow::ShrinkContent);
}

}  // namespace

// The claim request names its callbacks as strings, so the names bound here must stay equal to
// those passed in Claim.
void SpecialChallengeQuestItemUI::Bind(ClassBinder<SpecialChallengeQuestItemUI>& b) {
  b.Method("OnRewardClaimSucceeded", &SpecialChallengeQuestItemUI::OnRewardClaimSucceeded);
  b.Method("OnRewardClaimRefused", &SpecialChallengeQuestItemUI::OnRewardClaimRefused);
}

// Both description labels and both reward buttons are created here, the buttons at the same
// position. Until SetInfo has run, the variants lie on top of each other and the row has no model,
// so clicking the link button does nothing.
SpecialChallengeQuestItemUI* SpecialChallengeQuestItemUI::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("QuestItem", &parent);
  auto* r = o->AddComponent<SpecialChallengeQuestItemUI>();
  r->descOverframeSprite = layerui::MakeSprite("DescFrame", o, {-108, 0, 0}, 416, 124, "special_challenge_desc_bg",
                                               Color::FromBytes(0x2a, 0x26, 0x3e), 3);
  r->packageIconObject = GameObject::Create("PackageIcon", o);
  r->packageIconObject->transform().SetLocalPosition({-290, 36, 0});
  r->packageIconSprite = layerui::MakeSprite("Icon", r->packageIconObject, {0, 0, 0}, 40, 40, "packagequest_icon_",
                                             Color::FromBytes(230, 200, 120), 5);
  r->descLabel = layerui::MakeLabel("Desc", o, {-90, 22, 0}, 340, 56, 19, 6);
  r->descLabel->SetOverflow(Overflow::ShrinkContent);
  r->descMiddleLabel = layerui::MakeLabel("DescMiddle", o, {-108, 18, 0}, 380, 64, 20, 6);
  r->descMiddleLabel->SetOverflow(Overflow::ShrinkContent);
  r->linkButton = layerui::MakeButton(
      "LinkButton", o, {-108, -36, 0}, 170, 44, "", [r] { r->OnClickLink(); }, &r->linkButtonLabel, 7);
  SetCaption(r->linkButtonLabel, "", 20);
  r->rewardBgSprite = layerui::MakeSprite("RewardBG", o, {210, 0, 0}, 212, 124, "special_challenge_reward_bg",
                                          Color::FromBytes(0x34, 0x2e, 0x4a), 3);
  r->rewardOverframeSprite = layerui::MakeSprite("RewardFrame", o, {160, 10, 0}, 76, 76, "reward_frame",
                                                 Color::FromBytes(0x6a, 0x5a, 0x8a), 4);
  r->rewardIconSprite = layerui::MakeSprite("RewardIcon", o, {160, 10, 0}, 64, 64, "00_coin_icon",
                                            Color::FromBytes(220, 190, 90), 5);
  r->rewardStarObject = &layerui::MakeSprite("Star", o, {130, 40, 0}, 20, 20, "icon_star",
                                             Color::FromBytes(250, 220, 90), 6)
                             ->gameObject();
  r->rewardCountLabel = layerui::MakeLabel("RewardCount", o, {160, -40, 0}, 96, 24, 18, 6);
  r->rewardNormalButton = layerui::MakeButton(
      "RewardNormalButton", o, {262, 0, 0}, 100, 56, "", [r] { r->OnClickNormalReward(); }, &r->rewardNormalLabel, 7);
  SetCaption(r->rewardNormalLabel, Localization::Get("REWARD_BUTTON_READY"), 20);
  r->rewardPackageButton = layerui::MakeButton(
      "RewardPackageButton", o, {262, 0, 0}, 100, 56, "", [r] { r->OnClickPackageReward(); }, &r->rewardPackageLabel,
      7);
  SetCaption(r->rewardPackageLabel, "", 18);
  r->rewardNotifyObject = &layerui::MakeSprite("Notify", o, {306, 26, 0}, 20, 20, "00_new_icon",
                                               Color::FromBytes(230, 60, 60), 10)
                               ->gameObject();
  r->completeMarkObject = &layerui::MakeSprite("Complete", o, {160, 10, 0}, 92, 40, "complete_mark",
                                               Color::FromBytes(80, 200, 120), 9)
                               ->gameObject();
  layerui::MakeLabel("Text", r->completeMarkObject, {0, 0, 0}, 88, 28, 18, 10)
      ->SetText(Localization::Get("SP_CHALLENGE_DONE"));
  return r;
}

// The visible state of the mark objects is the only record of these two answers; hiding a mark for
// any other reason would change what they report.
bool SpecialChallengeQuestItemUI::VisibleNotify() const { return rewardNotifyObject->activeSelf(); }
bool SpecialChallengeQuestItemUI::IsComplete() const { return completeMarkObject->activeSelf(); }

// Passing false only hides the mark. The greying, fading and disabled buttons applied for true are
// not undone, so going back to an unfinished look takes a fresh row, which is what the board's
// refresh creates.
void SpecialChallengeQuestItemUI::SetComplete(bool on) {
  completeMarkObject->SetActive(on);
  if (!on) return;
  // The completed look.
  rewardNotifyObject->SetActive(false);
  CommonExtension::SetGrayAllChildren(descOverframeSprite, true);
  CommonExtension::SetGrayAllChildren(rewardOverframeSprite, true);
  linkButton->SetEnabled(false);
  CommonExtension::SetGrayAllChildren(SpriteOf(linkButton), true);
  for (Button* b : {rewardNormalButton, rewardPackageButton}) {
    b->SetEnabled(false);
    CommonExtension::SetGrayAllChildren(SpriteOf(b), true);
  }
  Fade(descLabel);
  Fade(descMiddleLabel);
  CommonExtension::SetAllChildrenSpriteColor(packageIconObject, kFaded);
}

// Produces the value that is inserted into the description text: a chapter name for stage goals, a
// grade name for rank goals, and otherwise the progress, so 3 of 10 becomes "3/10". Only a stage
// goal can come back empty.
std::optional<std::string> SpecialChallengeQuestItemUI::DescriptionArgument(const SpecialChallengeUI::QuestModel& m) {
  switch (m.questType) {
    case Types::STAGE_CLEAR_NORMAL:
    case Types::STAGE_CLEAR_HARD:
    case Types::STAGE_CLEAR_HELL: {
      const auto* stage = CGameManager::Instance().GameData().dicStageData.Find(m.questGoalValue);
      // Find returns a pointer to the table's entry, which is itself a pointer, so both levels are
      // tested before the chapter id is read.
      if (!stage || !*stage) return std::nullopt;
      return Localization::Get(Format("{0}_NAME", (*stage)->nChapterId));
    }
    case Types::ARENA_GRADE_REACH:
    case Types::SKY_ARENA_GRADE_REACH: return Localization::Get(Format("ARENA_GRADE_{0}", m.questGoalValue));
    case Types::ANNIHILATION_GRADE_REACH: return Localization::Get(Format("AWAR_GRADE_{0}", m.questGoalValue));
    case Types::BATTLE_SANCTUM_GRADE_REACH: return Localization::Get(Format("SANC_GRADE_TITLE_{0}", m.questGoalValue));
    default: return Format("{0}/{1}", m.questProgressValue, m.questGoalValue);
  }
}

// Returns false when the model is null, its stage is unknown or its status is not handled. By then
// the name, the captions and even m_model may already have been changed, so the caller should
// discard the row, as the contents list does.
bool SpecialChallengeQuestItemUI::SetInfo(const std::shared_ptr<SpecialChallengeUI::QuestModel>& model) {
  if (!model) return false;
  gameObject().SetName("QuestItem_" + std::to_string(model->no));
  // 1. Reset.
  linkButton->gameObject().SetActive(true);
  linkButtonLabel->SetText(Localization::Get("SHORT_CUT"));
  linkButtonLabel->SetColor(Color::White());
  rewardStarObject->SetActive(false);
  rewardNotifyObject->SetActive(false);
  completeMarkObject->SetActive(false);
  // The look functions below take no model argument and read m_model, so it must be stored before
  // they run.
  m_model = model;
  // 2. The description.
  const auto argument = DescriptionArgument(*model);
  if (!argument) return false;
  const std::string text = Format(Localization::Get("S_CHALLENGE_DESC_" + model->questId), *argument);
  descLabel->SetText(text);
  descMiddleLabel->SetText(text);
  // 3. The look by package state.
  bool shown = true;
  // An unowned package row skips SetStatusLook: its reward button stays disabled and its notify
  // mark hidden even when the challenge is finished. An owned package row and an ordinary row both
  // follow the status.
  switch (model->packageState) {
    case Package::NOT_PURCHASED:
      SetPackageLook(false);
      SetUnavailable();
      break;
    case Package::PURCHASED:
      SetPackageLook(true);
      shown = SetStatusLook();
      break;
    default:
      SetOrdinaryLook();
      shown = SetStatusLook();
      break;
  }
  if (!shown) return false;
  // IsPackageQuest is set by the look chosen above, so this has to follow the switch. Both labels
  // hold the same text; the package row uses the narrower one, which leaves room for the icon at
  // its left.
  descLabel->gameObject().SetActive(IsPackageQuest);
  descMiddleLabel->gameObject().SetActive(!IsPackageQuest);
  // 4. The reward.
  CommonExtensionGame::SetRewardThumbAndNum(model->rewardKey, model->rewardNum, rewardIconSprite, rewardCountLabel);
  // A tutorial challenge has nowhere to jump to, and OnClickLink ignores that type as well.
  if (model->questType == Types::TUTORIAL) linkButton->gameObject().SetActive(false);
  // 5. The finish by status.
  switch (model->status) {
    case Status::COMPLETE:
      // The icon is a sibling of the reward frame, not its child, so greying the frame in
      // SetComplete does not reach it. For an unowned package row SetComplete has not run at all,
      // and this case alone fades the descriptions.
      CommonExtension::SetGrayAllChildren(rewardIconSprite, true);
      Fade(rewardNormalLabel);
      Fade(rewardPackageLabel);
      Fade(descMiddleLabel);
      Fade(descLabel);
      break;
    case Status::IN_PROGRESS:
      // SetStatusLook has already disabled the buttons of an unfinished row; this adds the
      // matching grey. A row waiting for its claim falls to the default case and keeps its
      // colours.
      for (Button* b : {rewardNormalButton, rewardPackageButton})
        CommonExtension::SetGrayAllChildren(SpriteOf(b), true);
      Fade(rewardNormalLabel);
      Fade(rewardPackageLabel);
      break;
    default: break;
  }
  return true;
}

// Ownership changes only the caption of the reward button here. Whether that button can be pressed
// is decided afterwards by SetStatusLook or SetUnavailable.
void SpecialChallengeQuestItemUI::SetPackageLook(bool owned) {
  IsPackageQuest = true;
  packageIconObject->SetActive(true);
  packageIconSprite->SetSpriteName(SpecialChallengeExtension::IconSpriteName(m_model->grade));
  rewardBgSprite->SetSpriteName("special_challenge_bonus_reward_bg");
  rewardBgSprite->SetColor(Color::FromBytes(0x5a, 0x44, 0x22));
  rewardPackageButton->gameObject().SetActive(true);
  rewardNormalButton->gameObject().SetActive(false);
  rewardPackageLabel->SetText(Localization::Get(owned ? "BB_SP_CHALLENGE_REWARD_BUTTON_1"
                                                      : "BB_SP_CHALLENGE_REWARD_BUTTON_2"));
}

void SpecialChallengeQuestItemUI::SetOrdinaryLook() {
  IsPackageQuest = false;
  packageIconObject->SetActive(false);
  rewardBgSprite->SetSpriteName("special_challenge_reward_bg");
  rewardPackageButton->gameObject().SetActive(false);
  rewardNormalButton->gameObject().SetActive(true);
}

// Sets both reward buttons alike, although just one of them is active, so it need not know which
// look was chosen. A status outside the three known values returns false, and SetInfo passes that
// on.
bool SpecialChallengeQuestItemUI::SetStatusLook() {
  switch (m_model->status) {
    case Status::COMPLETE:
      rewardNormalButton->SetEnabled(false);
      rewardPackageButton->SetEnabled(false);
      SetComplete(true);
      break;
    case Status::COMPLETE_WAIT_REWARD_RECEIVE:
      rewardNormalButton->SetEnabled(true);
      rewardPackageButton->SetEnabled(true);
      rewardNotifyObject->SetActive(true);
      break;
    case Status::IN_PROGRESS:
      rewardNormalButton->SetEnabled(false);
      rewardPackageButton->SetEnabled(false);
      rewardNotifyObject->SetActive(false);
      break;
    default: return false;
  }
  if (m_model->packageState == Package::NOT_PURCHASED) rewardNotifyObject->SetActive(false);
  return true;
}

// Turns the shortcut into a notice: the button is disabled and shows, in red, the same caption as
// the reward button of an unowned package. It must run after SetInfo's reset, which would
// otherwise put the shortcut caption and white colour back.
void SpecialChallengeQuestItemUI::SetUnavailable() {
  linkButton->SetEnabled(false);
  CommonExtension::SetGrayAllChildren(SpriteOf(linkButton), true);
  linkButtonLabel->SetText(Localization::Get("BB_SP_CHALLENGE_REWARD_BUTTON_2"));
  linkButtonLabel->SetColor(kRed);
  for (Button* b : {rewardNormalButton, rewardPackageButton}) {
    b->SetEnabled(false);
    CommonExtension::SetGrayAllChildren(SpriteOf(b), true);
  }
  Fade(rewardNormalLabel);
  Fade(rewardPackageLabel);
  rewardNotifyObject->SetActive(false);
}

// --- Claiming ---

void SpecialChallengeQuestItemUI::Claim() {
  if (!m_model) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The answer comes back to this game object by method name. The row itself is not changed here;
  // it keeps its look until the success handler has the list requested again.
  CWWWConnect::Instance().Connect(net::challenge::SetStatusText(m_model->no), &gameObject(), "OnRewardClaimSucceeded",
                                  "OnRewardClaimRefused");
}

void SpecialChallengeQuestItemUI::OnRewardClaimSucceeded(const std::string&) {
  // The answer arrives later, when the board may no longer exist; the test keeps Instance from
  // being called in that case.
  if (SpecialChallengeUI::HasInstance()) SpecialChallengeUI::Instance().RequestInfoAndShow();
  AlertUI::Instance().Show(false);
  // The header shows the paid coins, gems and stamina at once.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

void SpecialChallengeQuestItemUI::OnRewardClaimRefused(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// --- The shortcut ---

void SpecialChallengeQuestItemUI::OnClickLink() {
  if (!m_model) return;
  const Types type = m_model->questType;
  // These types have no destination, so the click ends before the board is hidden and the player
  // stays on it.
  if (type == Types::UNKNOWN || type == Types::TUTORIAL || type == Types::CHALLENGE_COMPLETE) return;
  // The board goes away first; this hide does not open the benefits board.
  if (SpecialChallengeUI::HasInstance()) SpecialChallengeUI::Instance().Hide();
  // The lobby may be absent. The open helper tests for that itself, while the MainMissionDetail
  // calls receive the pointer as it is.
  CLobbyUIManager* lobby = CLobbyUIManager::Find();
  // A failed level check shows its toast here, so callers only have to stop when they get false.
  const auto levelGate = [](int level) {
    if (CUtils::CheckUserLevel(level, true)) return true;
    ToastUI::Instance().Show(Localization::Get("QUEST_IMPOSSIBLE"));
    return false;
  };
  const auto open = [lobby](LobbyMenu menu, const std::string& message = {}) {
    CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
    if (lobby) lobby->ShowPanel(menu, message);
  };
  // Runs the common checks in order and then opens the panel. A level of 0 or below skips the
  // level gate, and inventory = false skips the bag check: for example, menu(15, false, ...) asks
  // only for level 15, whereas menu(15, true, ...) also needs the inventory check to pass.
  const auto menu = [&](int level, bool inventory, LobbyMenu target) {
    if (level > 0 && !levelGate(level)) return;
    if (inventory && !CUtils::CheckInventory(0)) return;
    open(target);
  };
  const auto toast = [](const char* key) { ToastUI::Instance().Show(Localization::Get(key)); };
  CGameManager& gm = CGameManager::Instance();
  switch (type) {
    // The four hero types share one destination, the one MainMissionDetail uses for
    // TRAINING_SKILL.
    case Types::HERO_LEVELUP:
    case Types::HERO_AWAKEN:
    case Types::HERO_SKILLUP:
    case Types::HERO_EVOLUTION: MainMissionDetail::InternalMoveToQuest(QuestType::TRAINING_SKILL, lobby); break;
    case Types::BLITZ: MainMissionDetail::InternalMoveToQuest(QuestType::BLITZ_COUNT, lobby); break;
    // For a normal stage the goal value is the stage's key, the same one DescriptionArgument looks
    // up, so the move can aim at that very stage. The hard and hell cases below open the dungeon
    // panel without passing the stage.
    case Types::STAGE_CLEAR_NORMAL:
      MainMissionDetail::TryMoveToStageQuestAndFallbackOther(m_model->questGoalValue, QuestType::STAGE_CLEAR, lobby);
      break;
    case Types::LEVEL_REACH: MainMissionDetail::InternalMoveToQuest(QuestType::USER_LEVEL_UP, lobby); break;
    case Types::INFINITE_MODE_PLAY:
      if (levelGate(8)) MainMissionDetail::InternalMoveToQuest(QuestType::INFINITY_CLEAR, lobby);
      break;
    case Types::LOOT_MODE_PLAY:
    case Types::SOULSTONE_LOOT:
      if (levelGate(6)) MainMissionDetail::InternalMoveToQuest(QuestType::PVP_PLAY, lobby);
      break;
    case Types::ARENA_MODE_PLAY:
    case Types::ARENA_GRADE_REACH: MainMissionDetail::TryMoveToArena(lobby); break;
    case Types::ANNIHILATION_GRADE_REACH: menu(45, true, LobbyMenu::AWAR_INFO); break;
    case Types::SKY_ARENA_GRADE_REACH: menu(55, true, LobbyMenu::SKY_ARENA_INFO); break;
    case Types::BATTLE_SANCTUM_GRADE_REACH: menu(15, false, LobbyMenu::SANC_INFO); break;
    case Types::BATTLE_SANCTUM_MODE_PLAY: menu(15, true, LobbyMenu::SANC_INFO); break;
    case Types::SP_DUNGEON_MODE_PLAY: menu(12, false, LobbyMenu::SPECIAL_STAGE); break;
    case Types::STAGE_CLEAR_HARD:
      // The checks run from mode to inventory, and the first that fails decides the toast. A
      // current normal region of 1 refuses hard mode; from region 2 on, only the inventory check
      // remains.
      if (gm.CurrentNormalRegion() == 1) toast("NO_HARD_MODE");
      else if (!CUtils::CheckInventory(0)) toast("QUEST_IMPOSSIBLE");
      else open(LobbyMenu::DUNGEON, "GoHardMode");
      break;
    case Types::STAGE_CLEAR_HELL: {
      // A missing setting counts the same as 0, and either one keeps hell mode shut whatever the
      // player's progress.
      const auto* hell = gm.GameData().dicZLSetting.Find("HELL_OPEN");
      if (!hell || *hell == 0) toast("ERROR_NOT_READY");
      else if (gm.CurrentHardRegion() <= 5) toast("NO_HELL_MODE");
      else if (!CUtils::CheckInventory(0)) toast("QUEST_IMPOSSIBLE");
      else open(LobbyMenu::DUNGEON, "GoHellMode");
      break;
    }
    default: break;
  }
}

}  // namespace tavrik
