/*
 * Builds and runs the modal card that opens over the training tiles for one room, and sends the
 * requests that upgrade a room, finish its training early or cancel it. Make builds the widget
 * tree once and leaves it hidden; SetTrainingRoom then fills either the busy or the idle half, and
 * for a busy room starts UpdateTime, which shows the time left but does not count it down. A click
 * passes its checks, sometimes a question, then a request whose answer comes back by method name.
 * The result methods hand the answer or the slot number to the panel and hide the card. Handlers
 * fetch the room through Record(), because the record may be replaced while a question or request
 * is open.
 */
#include "teams/training/TrainingRoomInfo.h"

#include <algorithm>
#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "lobby/LobbyHooks.h"
#include "lobby/TutorialBackup.h"
#include "net/CWWWConnect.h"
#include "net/commands/TrainingCommands.h"
#include "net/services/CSDKManager.h"
#include "net/services/CVideoAdsManager.h"
#include "teams/training/TrainingLooks.h"
#include "teams/training/TrainingPanel.h"
#include "teams/training/TrainingQuestSave.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Fractions are cut toward zero: 59.9 s left becomes 59 both in the time label and in the gem
// price, so the two agree. With 0.4 s left the label already stands at zero while UpdateTime,
// which tests the float, is still running.
int WholeSeconds(float s) { return static_cast<int>(std::trunc(s)); }

// A kind button: its user-level gate and whether it asks for a room above level 5 (the
// special room is exempt).
struct KindButton {
  const char* name;
  // Localization key of the caption; name above is only the button's object name.
  const char* key;
  TrainingType kind;
  // 0 means no gate: OnClickKind then skips the user-level check.
  int userLevel;
  bool highRoom;
  bool special;  // on the special room's set
};
// A kind button's caption box (the button is 180 wide), and the box left of the padlock, which
// stands from 58 to 82 right of the button's centre.
constexpr int kKindCaptionWidth = 160;
// Centred at -14, a width of 132 spans -80 to 52, which leaves 6 before the padlock's left edge at
// 58. The unlocked 160 spans -80 to 80, so the left edge is the same in both states.
constexpr int kLockedKindCaptionWidth = 132;
constexpr float kLockedKindCaptionX = -14.0f;
// The row order matters: i_kindButtons and i_kindLocks are indexed by row, and SetTrainingRoom
// names rows 0 to 3 and row 5 by number. A row inserted before LimitBreak would move the locks to
// the wrong buttons unless those numbers change too.
constexpr KindButton kKindButtons[] = {
    {"Exp", "TRAINING_EXP", TrainingType::EXP, 3, false, false},
    {"Fusion", "TRAINING_FUSION", TrainingType::FUSION, 4, false, false},
    {"Evolution", "TRAINING_EVOLUTION", TrainingType::EVOLUTION, 14, false, false},
    {"Skill", "TRAINING_SKILL", TrainingType::SKILL, 11, false, false},
    {"Leader", "TRAINING_BUFF", TrainingType::LEADER, 13, false, true},
    {"LimitBreak", "TRAINING_LIMITBREAK", TrainingType::LIMIT_BREAK, 70, true, true},
    {"Prizm", "TRAINING_PRIZM", TrainingType::PRISM, 60, false, true},
    {"MaxExp", "TRAINING_MAX_EXP", TrainingType::MAX_EXP, 0, true, true},
    {"MaxFusion", "TRAINING_MAX_FUSION", TrainingType::MAX_FUSION, 0, true, true},
};
}  // namespace

// Popups, requests, the video ad and StartRoutine name their targets by these strings, so a
// renamed method needs the same change here and at every call that passes its name.
void TrainingRoomInfo::Bind(ClassBinder<TrainingRoomInfo>& b) {
  b.Method("ProcessUpgrade", &TrainingRoomInfo::ProcessUpgrade);
  b.Method("RoomUpgradeResult", &TrainingRoomInfo::RoomUpgradeResult);
  b.Method("ProcessQuickGem", &TrainingRoomInfo::ProcessQuickGem);
  b.Method("ProcessQuickAd", &TrainingRoomInfo::ProcessQuickAd);
  b.Method("SetResultOK", &TrainingRoomInfo::SetResultOK);
  b.Method("ProcessCancel", &TrainingRoomInfo::ProcessCancel);
  b.Method("SetResultCancel", &TrainingRoomInfo::SetResultCancel);
  b.Method("OnClickExpTraining", &TrainingRoomInfo::OnClickExpTraining);
  b.Method("OnClickFusionTraining", &TrainingRoomInfo::OnClickFusionTraining);
  b.Method("OnClickEvolutionTraining", &TrainingRoomInfo::OnClickEvolutionTraining);
  b.Method("OnClickSkillTraining", &TrainingRoomInfo::OnClickSkillTraining);
  b.Method("OnClickLeaderTraining", &TrainingRoomInfo::OnClickLeaderTraining);
  b.Method("OnClickLimitBreakTraining", &TrainingRoomInfo::OnClickLimitBreakTraining);
  b.Method("OnClickPrizmTraining", &TrainingRoomInfo::OnClickPrizmTraining);
  b.Method("OnClickMaxExpTraining", &TrainingRoomInfo::OnClickMaxExpTraining);
  b.Method("OnClickMaxFusionTraining", &TrainingRoomInfo::OnClickMaxFusionTraining);
  b.Method("OnClickRoomUpgradeTutorial", &TrainingRoomInfo::OnClickRoomUpgradeTutorial);
  b.Method("OnClickQuickItemTutorial", &TrainingRoomInfo::OnClickQuickItemTutorial);
  b.Method("OnClickRoomUpgrade2Tutorial", &TrainingRoomInfo::OnClickRoomUpgrade2Tutorial);
  b.Method("OnClickQuickItem2Tutorial", &TrainingRoomInfo::OnClickQuickItem2Tutorial);
  b.Method("CheckTutorial", &TrainingRoomInfo::CheckTutorial);
  b.Routine("UpdateTime", &TrainingRoomInfo::UpdateTime);
}

// Widgets of one state hang under Active or Blank, so a whole half is shown or hidden through one
// object. The veil, card, gate picture, close button and whistle count hang on the root and serve
// both halves.
TrainingRoomInfo* TrainingRoomInfo::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("TrainingRoomInfo", &parent);
  auto* t = root->AddComponent<TrainingRoomInfo>();
  // The click lambdas keep this Ref instead of the raw pointer and resolve it at each click, so a
  // click does nothing once the Ref no longer yields the card.
  Ref<TrainingRoomInfo> self(t);
  auto button = [&](const char* name, GameObject* under, Vec3 pos, int w, const std::string& caption,
                    std::function<void(TrainingRoomInfo&)> click) {
    return layerui::MakeButton(
        name, under, pos, w, 58, caption,
        [self, click] {
          if (TrainingRoomInfo* i = self.Get()) click(*i);
        },
        nullptr, 34);
  };
  // A modal card over the tiles: a dark veil takes the touches outside it.
  layerui::MakeButton(
      "Veil", root, {0, -100, 0}, 720, 1000, "", [] {}, nullptr, 30);
  layerui::MakeSprite("Card", root, {0, -100, 0}, 620, 640, "panel_card", Color::FromBytes(0x24, 0x2c, 0x3c), 31);
  t->i_spriteTrainingGate = layerui::MakeSprite("Gate", root, {0, 120, 0}, 200, 120, "training_gate_a",
                                                Color::FromBytes(0x5a, 0x4a, 0x3a), 32);
  button("Close", root, {260, 170, 0}, 70, "X", [](TrainingRoomInfo& i) { i.OnClickClose(); });
  t->i_labelWhistleCount = layerui::MakeLabel("Whistles", root, {0, -390, 0}, 560, 36, 22, 33);

  // Busy room.
  t->i_objActive = GameObject::Create("Active", root);
  t->i_spriteBG = layerui::MakeSprite("RoomBG", t->i_objActive, {0, 120, 0}, 560, 150, "training_room_a",
                                      Color::FromBytes(0x38, 0x30, 0x48), 31);
  t->i_spriteTrainingTitle = layerui::MakeSprite("TitlePlate", t->i_objActive, {0, -10, 0}, 420, 36, "training_title_a",
                                                 Color::FromBytes(0x20, 0x20, 0x28), 32);
  // Each glow is an object of its own that starts switched off; SetTrainingRoom clears them all
  // and lights at most one, chosen by the kind's look.
  auto effect = [&](const char* name, Color color) {
    GameObject* g = GameObject::Create(name, t->i_objActive);
    layerui::MakeSprite("Glow", g, {0, 120, 0}, 540, 140, "training_effect", color, 32);
    g->SetActive(false);
    return g;
  };
  t->i_objEffectUpgrade = effect("EffectUpgrade", Color{1.0f, 0.8f, 0.4f, 0.15f});
  t->i_objEffectEXP = effect("EffectEXP", Color{1.0f, 0.9f, 0.5f, 0.15f});
  t->i_objEffectFusion = effect("EffectFusion", Color{0.6f, 0.8f, 1.0f, 0.15f});
  t->i_objEffectEvolution = effect("EffectEvolution", Color{0.9f, 0.7f, 1.0f, 0.15f});
  t->i_objEffectSkill = effect("EffectSkill", Color{0.9f, 0.7f, 1.0f, 0.15f});
  t->i_objEffectPrizm = effect("EffectPrizm", Color{1.0f, 1.0f, 1.0f, 0.15f});
  GameObject* hero = GameObject::Create("Hero", t->i_objActive);
  hero->transform().SetLocalPosition({0, 125, 0});
  t->i_hero = hero->AddComponent<figure::Figure>();
  t->i_hero->radius = 44.0f;
  hero->SetActive(false);
  GameObject* stars = GameObject::Create("Rarity", t->i_objActive);
  stars->transform().SetLocalPosition({-60, 62, 0});
  t->i_gridRarity = stars->AddComponent<Grid>();
  t->i_gridRarity->cellWidth = 20.0f;
  t->i_gridRarity->cellHeight = 20.0f;
  t->i_gridRarity->repositionOnStart = false;
  // The star sprites are made once and reused for each hero drawn; the hero drawing gets the whole
  // list together with the grid.
  for (int i = 0; i < kStarSlots; ++i)
    t->i_spriteRarity.push_back(layerui::MakeSprite("Star", stars, {0, 0, 0}, 18, 18, "team_thumb_star_gold",
                                                    Color::FromBytes(0xe0, 0xc0, 0x40), 34));
  t->i_labelTrainingRoomTitle1 = layerui::MakeLabel("RoomTitle", t->i_objActive, {0, 30, 0}, 560, 40, 28, 33);
  t->i_labelTrainingTitle = layerui::MakeLabel("Kind", t->i_objActive, {0, -10, 0}, 560, 36, 24, 33);
  t->i_labelHeroInfo = layerui::MakeLabel("HeroInfo", t->i_objActive, {0, -50, 0}, 560, 36, 24, 33);
  t->i_labelTime = layerui::MakeLabel("Time", t->i_objActive, {0, -95, 0}, 300, 40, 30, 33);
  Sprite* bar = layerui::MakeSprite("Bar", t->i_objActive, {0, -130, 0}, 480, 18, "training_bar_bg",
                                    Color::FromBytes(0x10, 0x10, 0x10), 32);
  Sprite* front = layerui::MakeSprite("Front", &bar->gameObject(), {0, 0, 0}, 480, 18, "training_bar_a",
                                      Color::FromBytes(0x60, 0xd0, 0x60), 33);
  t->i_sliderTime = bar->gameObject().AddComponent<ProgressBar>();
  // The full width given here equals the background's 480, so a value of 1 covers the bar exactly.
  t->i_sliderTime->SetForeground(front, 480);
  button("QuickItem", t->i_objActive, {-200, -200, 0}, 180, Localization::Get("TRAINING_QUICK_ITEM"),
         [](TrainingRoomInfo& i) { i.OnClickQuickItem(); });
  t->i_labelQuickItems = layerui::MakeLabel("Items", t->i_objActive, {-200, -245, 0}, 180, 30, 22, 33);
  button("QuickGem", t->i_objActive, {0, -200, 0}, 180, Localization::Get("TRAINING_QUICK_GEM"),
         [](TrainingRoomInfo& i) { i.OnClickQuickGem(); });
  t->i_labelQuickGems = layerui::MakeLabel("Gems", t->i_objActive, {0, -245, 0}, 180, 30, 22, 33);
  // The ad button is kept as a game object because it is shown and hidden as a whole, while Cancel
  // below is kept as a Button because it stays visible and is only disabled.
  t->i_objButtonAd = &button("QuickAd", t->i_objActive, {200, -200, 0}, 180, Localization::Get("TRAINING_QUICK_AD"),
                             [](TrainingRoomInfo& i) { i.OnClickQuickAd(); })
                          ->gameObject();
  t->i_buttonCancel = button("Cancel", t->i_objActive, {0, -310, 0}, 220, Localization::Get("TRAINING_CANCEL"),
                             [](TrainingRoomInfo& i) { i.OnClickCancel(); });

  // Idle room.
  t->i_objBlank = GameObject::Create("Blank", root);
  t->i_labelTrainingRoomTitle2 = layerui::MakeLabel("RoomTitle", t->i_objBlank, {0, 30, 0}, 560, 40, 28, 33);
  t->i_labelTrainingRoomInfo1 = layerui::MakeLabel("Info1", t->i_objBlank, {0, -10, 0}, 560, 36, 22, 33);
  t->i_labelTrainingRoomInfo2 = layerui::MakeLabel("Info2", t->i_objBlank, {0, -45, 0}, 560, 36, 22, 33);
  // The caption is empty because the icon, price and time are separate children, filled in by
  // SetTrainingRoom from the price row.
  t->i_objUpgradeButton = &button("Upgrade", t->i_objBlank, {0, -100, 0}, 300, "", [](TrainingRoomInfo& i) {
                             i.OnClickRoomUpgrade();
                           })->gameObject();
  t->i_spriteUpgradeIcon = layerui::MakeSprite("Icon", t->i_objUpgradeButton, {-110, 0, 0}, 36, 36, "coin",
                                               Color::FromBytes(0xe0, 0xb0, 0x30), 36);
  t->i_labelUpgradeCoins = layerui::MakeLabel("Price", t->i_objUpgradeButton, {-20, 0, 0}, 120, 36, 24, 36);
  t->i_labelUpgradeTime = layerui::MakeLabel("Time", t->i_objUpgradeButton, {80, 0, 0}, 120, 36, 22, 36);
  // Stands in the same place as the upgrade button, so SetTrainingRoom must keep exactly one of
  // the two active for an idle room.
  t->i_objCompleteButton = GameObject::Create("Complete", t->i_objBlank);
  layerui::MakeLabel("Max", t->i_objCompleteButton, {0, -100, 0}, 300, 40, 26, 33)
      ->SetText(Localization::Get("TRAINING_ROOM_MAX"));
  t->i_objButtons = GameObject::Create("Buttons", t->i_objBlank);
  t->i_objSpecialButtons = GameObject::Create("SpecialButtons", t->i_objBlank);
  t->i_objTrainingEvent = GameObject::Create("TrainingEvent", t->i_objBlank);
  t->i_objTrainingEvent->transform().SetLocalPosition({220, 30, 0});
  layerui::MakeSprite("Mark", t->i_objTrainingEvent, {0, 0, 0}, 90, 34, "training_event",
                      Color::FromBytes(0xd0, 0x40, 0x40), 34);
  layerui::MakeLabel("Text", t->i_objTrainingEvent, {0, 0, 0}, 90, 30, 18, 35)->SetText("EVENT");
  t->i_objTrainingEvent->SetActive(false);
  // Each set has its own counter, so both start at the same first cell; only one set is shown at a
  // time.
  int normal = 0, special = 0;
  for (std::size_t row = 0; row < std::size(kKindButtons); ++row) {
    const KindButton& k = kKindButtons[row];
    int& n = k.special ? special : normal;
    // Three to a row at x -200, 0 and 200. Skill is the fourth of the normal set (n = 3) and lands
    // at x -200, y -250; MaxFusion is the fifth special one (n = 4) and lands at x 0, y -250.
    const float x = -200.0f + 200.0f * static_cast<float>(n % 3);
    const float y = -180.0f - 70.0f * static_cast<float>(n / 3);
    ++n;
    const TrainingType kind = k.kind;
    Button* b = button(k.name, k.special ? t->i_objSpecialButtons : t->i_objButtons, {x, y, 0}, 180,
                       Localization::Get(k.key), [kind](TrainingRoomInfo& i) { i.OnClickKind(kind); });
    // Stored by table row, not by the cell counter n, which restarts for the special set and would
    // make the two sets overwrite each other.
    t->i_kindButtons[row] = b;
    GameObject* lock = GameObject::Create("Lock", &b->gameObject());
    lock->transform().SetLocalPosition({70, 14, 0});
    layerui::MakeSprite("Padlock", lock, {0, 0, 0}, 24, 28, "icon_lock", Color::FromBytes(0xc0, 0xc0, 0xc0), 36);
    lock->SetActive(false);
    t->i_kindLocks[row] = lock;
  }
  // The panel grows out of the tapped tile (the menu sets where the move starts).
  auto* grow = root->AddComponent<TweenScale>();
  grow->from = {0.2f, 0.2f, 1.0f};
  grow->to = {1.0f, 1.0f, 1.0f};
  grow->duration = 0.2f;
  // Both tweens share this group and the same duration so that growing and moving can be played as
  // one motion. They are built disabled, so neither runs until someone starts it.
  grow->tweenGroup = 2;
  grow->SetEnabled(false);
  auto* move = root->AddComponent<TweenPosition>();
  move->from = move->to = {0, 0, 0};
  move->duration = 0.2f;
  move->tweenGroup = 2;
  move->SetEnabled(false);
  root->SetActive(false);
  return t;
}

// Redraws the card from scratch but does not switch the card's own object on; that is left to the
// caller. A null record leaves both halves off and Record() null, so the handlers that need a room
// return early.
void TrainingRoomInfo::SetTrainingRoom(TrainingRoom* record, TrainingPanel* panel, bool isSpecial) {
  // A loop left from the previous room must end first, or a card redrawn for a busy room would
  // have two loops writing the same labels.
  StopRoutine("UpdateTime");
  m_trainingRoom = record;
  // The slot number is kept only when there is a panel to ask for it; with -1, Record() falls back
  // to the stored pointer.
  m_slot = record && panel ? record->nIndex : -1;
  m_trainingPanel = panel;
  m_isSpecial = isSpecial;
  // SetAnimation waits a frame, so one still pending for the previous hero could otherwise put its
  // animation on the new one. The handle is then emptied so that it is not stopped twice.
  if (m_animation) StopRoutine(m_animation);
  m_animation = {};
  i_objBlank->SetActive(false);
  i_objActive->SetActive(false);
  i_objButtonAd->SetActive(false);
  for (GameObject* g : {i_objEffectUpgrade, i_objEffectEXP, i_objEffectFusion, i_objEffectEvolution, i_objEffectSkill,
                        i_objEffectPrizm, i_objTrainingEvent})
    g->SetActive(false);
  if (!record) return;
  i_labelWhistleCount->SetText(Format(Localization::Get("TRAINING_WHISTLE_COUNT"), CUtils::GetItemCount(kTicketItem)));
  const bool specialRoom = record->nRoomId == training::kSpecialRoomId;
  // An empty name means no picture for this room and level; the gate then keeps the sprite it
  // already has.
  if (const std::string gate = training::GatePicture(record->nRoomId, record->nRoomLv); !gate.empty())
    i_spriteTrainingGate->SetSpriteName(gate);

  // Any non-zero status takes the busy half and returns at its end, so the idle part below runs
  // only for status 0.
  if (record->nRoomStatus != 0) {
    i_objActive->SetActive(true);
    i_labelTrainingRoomTitle1->SetText(specialRoom ? Localization::Get("TRAINING_GUILD")
                                                   : Format(Localization::Get("TRAINING_ROOM_LV"), record->nRoomLv));
    i_labelTrainingTitle->SetText(training::KindTitle(record->nTrainingType));
    // A kind without a look keeps the sprites of the last drawing and lights no glow.
    if (const training::KindLook* look = training::LookOf(record->nTrainingType)) {
      if (panel) panel->SetTitle(Localization::Get(look->titleKey));
      i_spriteBG->SetSpriteName(look->background);
      i_spriteTrainingTitle->SetSpriteName(look->plate);
      // The bar's foreground comes back as a more general widget type, and only a Sprite has a
      // picture to change, hence the cast.
      if (auto* front = dynamic_cast<Sprite*>(i_sliderTime->foreground())) front->SetSpriteName(look->bar);
      switch (look->effect) {
        case training::KindEffect::Upgrade: i_objEffectUpgrade->SetActive(true); break;
        case training::KindEffect::Exp: i_objEffectEXP->SetActive(true); break;
        case training::KindEffect::Fusion: i_objEffectFusion->SetActive(true); break;
        case training::KindEffect::Evolution: i_objEffectEvolution->SetActive(true); break;
        case training::KindEffect::Skill: i_objEffectSkill->SetActive(true); break;
        case training::KindEffect::Prizm: i_objEffectPrizm->SetActive(true); break;
        case training::KindEffect::None: break;
      }
    }
    // Hidden first because the upgrade branch and the branch without a hero draw no figure and
    // would otherwise show the previous room's hero.
    i_hero->gameObject().SetActive(false);
    if (record->nTrainingType == TrainingType::UPGRADE) {
      training::HideRoomStars(i_spriteRarity);
      // Names the level being built: a room at level 4 under upgrade shows 5.
      i_labelHeroInfo->SetText(Format(Localization::Get("TRAINING_UPGRADE_NSTEP"), record->nRoomLv + 1));
    } else if (const MyHeroInfo* h = record->nHeroId != 0
                                         ? CUserData::Instance().userInfoData.heroList.Find(record->nHeroId)
                                         : nullptr) {
      // As on the tile, but the hero's training flag is the tile's to set.
      const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(*h);
      training::DrawRoomHero(*i_hero, i_spriteRarity, i_gridRarity, *i_labelHeroInfo, hero, kRenderQueue);
      if (const std::string anim = training::KindAnimation(record->nTrainingType, hero.nUnitType); !anim.empty())
        m_animation = StartRoutine(SetAnimation(anim));
    } else {
      // Reached when the record has no hero id and also when the id is not in the player's hero
      // list. Stars and text are cleared so that nothing of the previous hero remains.
      training::HideRoomStars(i_spriteRarity);
      i_labelHeroInfo->SetText("");
    }
    // The first text is written here, before the loop starts, which is why UpdateTime skips the
    // label on its first pass.
    i_labelTime->SetText(CTimerManager::GetTimeString(WholeSeconds(record->fRemindTime)));
    StartRoutine("UpdateTime");
    return;
  }

  if (isSpecial) {
    i_labelTrainingRoomTitle2->SetText(Localization::Get("TRAINING_ROOM_SPECIAL"));
    i_labelTrainingRoomInfo1->SetText(Localization::Get("TRAINING_ROOM_SPECIAL_INFO"));
  } else {
    // The title carries the present level and the line below it the next: a level 4 room gives 4
    // here and 5 there.
    i_labelTrainingRoomTitle2->SetText(Format(Localization::Get("TRAINING_ROOM_LV"), record->nRoomLv));
    i_labelTrainingRoomInfo1->SetText(Format(Localization::Get("TRAINING_ROOM_UPGRADE_INFO_1"), record->nRoomLv + 1));
  }
  i_objBlank->SetActive(true);
  // The lookup gives a pointer to a pointer, so both are tested before use. A level without a
  // price row is shown like a room at its top level: no upgrade button, and the Complete text
  // instead.
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(UpgradePriceId());
  if (isSpecial || record->nRoomLv >= m_nMaxRoomLv || !row || !*row) {
    i_labelTrainingRoomInfo2->SetText("");
    i_objUpgradeButton->SetActive(false);
    i_objCompleteButton->SetActive(true);
  } else {
    const ItemPriceInfo& price = **row;
    i_labelUpgradeCoins->SetText(std::to_string(CUtils::GetPriceBuyCode(UpgradePriceId())));
    // The first letter of the price code picks the currency: a code such as G30 gets the gem icon,
    // and one not starting with G gets the coin.
    i_spriteUpgradeIcon->SetSpriteName(price.strPrice.starts_with("G") ? "gem" : "coin");
    i_labelUpgradeTime->SetText(Format("({0})", CTimerManager::GetShortTimeString(price.nCount)));
    // The number filled in is one above the level being bought: a level 4 room gives 6. Level 5
    // gives 7 and uses a text of its own.
    i_labelTrainingRoomInfo2->SetText(Format(Localization::Get(record->nRoomLv == 5 ? "TRAINING_ROOM_UPGRADE_INFO_3"
                                                                                    : "TRAINING_ROOM_UPGRADE_INFO_2"),
                                             record->nRoomLv + 2));
    i_objUpgradeButton->SetActive(true);
    i_objCompleteButton->SetActive(false);
  }
  i_objTrainingEvent->SetActive(training::TrainingEventRuns());
  i_objButtons->SetActive(!isSpecial);
  i_objSpecialButtons->SetActive(isSpecial);
  if (isSpecial) {
    // This 70 repeats the user level in the LimitBreak row, and 5 in the next line is that row's
    // index, so all three change together. The other special buttons keep the face from Make;
    // where they have a user level, it is checked on the click.
    const bool open = CUtils::CheckUserLevel(70, false);
    SetKindButtonFace(5, open);  // limit break
    if (open) {
      lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
      // The flag is set as soon as the tutorial is shown, so it comes up once. If another tutorial
      // is on screen, the flag stays unset and a later opening of the card tries again.
      if (!CUtils::IsDoneTutorial(80) && !tutorial.IsShowing()) {
        tutorial.ShowTutorial(4910);
        CUserData::Instance().SetTutorialDone(80);
        lobby::SaveTutorialBackup();
      }
    }
  } else {
    // The levels come from the same table that OnClickKind checks, so the padlocks and the clicks
    // follow one rule.
    for (int row = 0; row < 4; ++row)  // exp, fusion, evolution, skill
      SetKindButtonFace(row, CUtils::CheckUserLevel(kKindButtons[row].userLevel, false));
  }
}

// Changes only the looks: a locked button still takes clicks, and OnClickKind is what refuses
// them. row must be an index into kKindButtons.
void TrainingRoomInfo::SetKindButtonFace(int row, bool open) {
  Button* b = i_kindButtons[static_cast<std::size_t>(row)];
  if (Sprite* face = b ? b->gameObject().GetComponent<Sprite>() : nullptr)
    face->SetSpriteName(open ? "00_button_gold_blue_s" : "00_button_silver_gray_s");
  if (GameObject* lock = i_kindLocks[static_cast<std::size_t>(row)]) lock->SetActive(!open);
  // A locked button's caption moves left of the padlock at its right end, shrinking to fit, so
  // the lock covers no letter of "Evolution" or "Skill Training".
  if (Transform* t = b ? b->gameObject().transform().Find("Caption") : nullptr)
    if (auto* caption = t->gameObject().GetComponent<Label>()) {
      // Width and position are set for both states, not just the locked one, so a button that
      // unlocks later gets its centred, full-width caption back.
      caption->SetWidth(open ? kKindCaptionWidth : kLockedKindCaptionWidth);
      t->SetLocalPosition({open ? 0.0f : kLockedKindCaptionX, 0, 0});
    }
}

// Searches the table and returns the button built from the matching row. A kind without a button,
// such as UPGRADE, gives null, so callers must test the result.
Button* TrainingRoomInfo::KindButtonOf(TrainingType kind) const {
  for (std::size_t row = 0; row < std::size(kKindButtons); ++row)
    if (kKindButtons[row].kind == kind) return i_kindButtons[row];
  return nullptr;
}

// Gives the lock object, not the button, for a kind; null for a kind outside the table, as with
// KindButtonOf.
GameObject* TrainingRoomInfo::KindLockOf(TrainingType kind) const {
  for (std::size_t row = 0; row < std::size(kKindButtons); ++row)
    if (kKindButtons[row].kind == kind) return i_kindLocks[row];
  return nullptr;
}

// name is taken by value because the coroutine resumes a frame later, when the caller's local
// string is gone.
Routine TrainingRoomInfo::SetAnimation(std::string name) {
  co_await NextFrame();
  i_hero->SetAnimation(0, name, true);
}

// The id is that of the next level, not the present one: a level 3 room gives TRAINING_UPGRADE_4.
// Without a room it gives TRAINING_UPGRADE_0.
std::string TrainingRoomInfo::UpgradePriceId() const {
  return Format("TRAINING_UPGRADE_{0}", Record() ? Record()->nRoomLv + 1 : 0);
}

void TrainingRoomInfo::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
  // SetTrainingRoom may have put the kind's name in the panel's title for a busy room; this puts
  // the menu's own title back.
  if (m_trainingPanel) m_trainingPanel->SetTitle(Localization::Get("TRAINING_TITLE"));
}

// Finds the kind's row and applies its gates before opening the set panel; a kind outside the
// table does nothing.
void TrainingRoomInfo::OnClickKind(TrainingType kind) {
  if (!Record() || !m_trainingPanel) return;
  for (const KindButton& k : kKindButtons) {
    if (k.kind != kind) continue;
    if (k.userLevel > 0 && !CUtils::CheckUserLevel(k.userLevel, true)) return;
    // Level 5 itself is still too low: MAX_EXP is refused with a toast in a normal room at level 5
    // and passes at level 6. The special room passes at any level.
    if (k.highRoom && Record()->nRoomId != training::kSpecialRoomId && Record()->nRoomLv <= 5) {
      ToastUI::Instance().Show(Localization::Get("TRANS_LOW_TRAINING_LEVEL"));
      return;
    }
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    m_trainingPanel->ShowTrainingSetPanel(Record()->nIndex, kind);
    gameObject().SetActive(false);
    return;
  }
}

void TrainingRoomInfo::OnClickRoomUpgrade() {
  if (!Record() || Record()->nRoomId == training::kSpecialRoomId) return;
  // Tested before the price, so a room at its top level gets its own message and no purchase check
  // is made.
  if (Record()->nRoomLv >= m_nMaxRoomLv) {
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    ToastUI::Instance().Show(Localization::Get("TRAINING_LV_ERROR"));
    return;
  }
  const std::string p = UpgradePriceId();
  if (!CUtils::CheckBeforeBuyCode(p)) {
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    return;
  }
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(p);
  // A gem price asks first and reaches ProcessUpgrade by name from the popup; a coin price goes
  // there directly. For G30 the question shows 30, as substr(1) drops the currency letter.
  if ((**row).strPrice.starts_with("G")) {
    PopupUI::Instance().Show("",
                             Format(Localization::Get("TRAINING_UPGRADE_GEM_CHECK"), (**row).strPrice.substr(1),
                                    Record()->nRoomLv + 1),
                             2, &gameObject(), "ProcessUpgrade", "");
  } else {
    ProcessUpgrade();
  }
}

// Looks up the room and price again because it may run long after the click, once the popup is
// answered.
void TrainingRoomInfo::ProcessUpgrade() {
  if (!Record()) return;
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(UpgradePriceId());
  // The empty code must be refused here: substr(1) on an empty string throws.
  if (!row || !*row || (**row).strPrice.empty()) return;
  const std::string& code = (**row).strPrice;
  // G30 sends 0 coins and 30 gems; a code with another first letter sends its number as coins and
  // 0 gems.
  const int amount = CUtils::ParseInt(code.substr(1));
  const bool gems = code.starts_with("G");
  CWWWConnect::Instance().Connect(net::training::UpgradeRoomText(Record()->nRoomId, gems ? 0 : amount,
                                                                 gems ? amount : 0),
                                  &gameObject(), "RoomUpgradeResult", "");
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_START);
}

// Receives the answer of both the normal and the tutorial upgrade, and passes it on unread for the
// panel to apply.
void TrainingRoomInfo::RoomUpgradeResult(const std::string& answer) {
  // The room upgrade reports the coin spend whatever it was paid with.
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_COIN, "TRAINING_ROOM_UPGRADE");
  if (m_trainingPanel) m_trainingPanel->SetTrainingRoom(answer);
  gameObject().SetActive(false);
}

// Worked out afresh from the time left at each call, so two calls some seconds apart may differ.
// Without a room the result is 0.
int TrainingRoomInfo::QuickGems() const {
  if (!Record()) return 0;
  return CUtils::GetTimerGems(WholeSeconds(Record()->fRemindTime), Record()->nMaxTime);
}
// The ticket count is derived from the gem price, not from the time directly, so a change to the
// gem pricing changes this too.
int TrainingRoomInfo::QuickItems() const { return CUtils::GetQuickItem(QuickGems()); }

// Common way to end training early by gems, tickets or an ad: each caller fills one of the three
// numbers and passes 0 for the others. A null tutorial code is sent as an empty string.
void TrainingRoomInfo::SendFinish(int gems, int tickets, int promotion, const char* tutorialCode) {
  if (!Record()) return;
  CWWWConnect::Instance().Connect(net::training::FinishRoomText(Record()->nRoomId, gems, tickets, promotion,
                                                                tutorialCode ? tutorialCode : ""),
                                  &gameObject(), "SetResultOK", "");
}

// Unlike OnClickRoomUpgrade, this asks no question and makes no purchase or top-level check. The
// currency follows the gems flag, not the first letter of the price code; only the amount comes
// from the price.
void TrainingRoomInfo::SendTutorialUpgrade(bool gems, const char* tutorialCode) {
  if (!Record()) return;
  const int amount = CUtils::GetPriceBuyCode(UpgradePriceId());
  CWWWConnect::Instance().Connect(net::training::TutorialUpgradeRoomText(Record()->nRoomId, gems, amount, tutorialCode),
                                  &gameObject(), "RoomUpgradeResult", "");
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_START);
}

void TrainingRoomInfo::OnClickRoomUpgradeTutorial() { SendTutorialUpgrade(false, "T2"); }
void TrainingRoomInfo::OnClickRoomUpgrade2Tutorial() { SendTutorialUpgrade(true, "T6"); }
// The tutorial steps send exactly one ticket, whatever QuickItems would ask for the time left, and
// make no purchase check.
void TrainingRoomInfo::OnClickQuickItemTutorial() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SendFinish(0, 1, 0, "T3");
}
void TrainingRoomInfo::OnClickQuickItem2Tutorial() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SendFinish(0, 1, 0, "T7");
}

void TrainingRoomInfo::OnClickQuickItem() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Computed once and used for both the check and the request, so the number checked is the number
  // spent. Three tickets are checked as P13_3. No question is asked, unlike with gems.
  const int tickets = QuickItems();
  if (!CUtils::CheckBeforeBuy(Format("P13_{0}", tickets), true)) return;
  SendFinish(0, tickets, 0);
}

void TrainingRoomInfo::OnClickQuickGem() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Used only for the check and the text of the question; the amount actually sent is worked out
  // again in ProcessQuickGem.
  const int gems = QuickGems();
  if (!CUtils::CheckBeforeBuy(Format("G{0}", gems), true)) return;
  PopupUI::Instance().Show("", Format(Localization::Get("CONFIRM_BUY_TRAINING_QUICK"), gems), 2, &gameObject(),
                           "ProcessQuickGem", "");
}

void TrainingRoomInfo::ProcessQuickGem() {
  // The price of the moment the player agreed, not the one shown in the question.
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, "TRAINING_QUICK");
  SendFinish(QuickGems(), 0, 0);
}

void TrainingRoomInfo::OnClickQuickAd() { CVideoAdsManager::Instance().ShowAd(&gameObject(), "ProcessQuickAd"); }
// Sends promotion 1 with no gems and no tickets, which is how this request differs from the paid
// ones.
void TrainingRoomInfo::ProcessQuickAd() { SendFinish(0, 0, 1); }

// The answer's text is not used. The panel is given the slot number and goes on to the training
// result from there.
void TrainingRoomInfo::SetResultOK(const std::string&) {
  if (m_trainingPanel && Record()) m_trainingPanel->OnClickTrainingResult(Record()->nIndex);
  gameObject().SetActive(false);
}

void TrainingRoomInfo::OnClickCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show("", Localization::Get("TRAINING_CANCEL_CONFIRM"), 2, &gameObject(), "ProcessCancel", "");
}

void TrainingRoomInfo::ProcessCancel() {
  if (!Record()) return;
  CWWWConnect::Instance().Connect(net::training::CancelRoomText(Record()->nRoomId), &gameObject(), "SetResultCancel",
                                  "");
}

void TrainingRoomInfo::SetResultCancel(const std::string& answer) {
  // The hero's flag must be cleared before the panel takes the answer: that replaces the room
  // records, and the hero id would then no longer be there to read.
  if (Record() && Record()->nHeroId != 0)
    if (MyHeroInfo* h = CUserData::Instance().userInfoData.heroList.Find(Record()->nHeroId)) h->isTraining = false;
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_CANCEL);
  if (m_trainingPanel) m_trainingPanel->SetTrainingRoom(answer);
  gameObject().SetActive(false);
}

// Polls the record that the tile counts down and redraws the bar, prices and ad button. It ends
// when the time runs out or Record() gives no room.
Routine TrainingRoomInfo::UpdateTime() {
  bool first = true;
  while (Record()) {
    // Fetched anew on each pass and not used after the wait, since the record may be replaced
    // while the routine sleeps.
    const TrainingRoom& r = *Record();
    if (!first) i_labelTime->SetText(CTimerManager::GetTimeString(WholeSeconds(r.fRemindTime)));
    // With 900 s left of 3600 the bar stands at 0.75. The clamp covers a time left above the
    // maximum or below zero, and a maximum of 0 shows a full bar instead of dividing by it.
    i_sliderTime->SetValue(r.nMaxTime > 0
                               ? std::clamp(1.0f - r.fRemindTime / static_cast<float>(r.nMaxTime), 0.0f, 1.0f)
                               : 1.0f);
    i_labelQuickGems->SetText(Format("x {0}", QuickGems()));
    i_labelQuickItems->SetText(Format("x {0}", QuickItems()));
    const bool video = r.fRemindTime <= kVideoSeconds && CVideoAdsManager::Instance().IsAdsReady();
    // The first pass sets the ad button either way; later passes only switch it on, so it does not
    // flicker off if the ad stops being ready for a moment. Cancel is enabled again because a
    // finished countdown leaves it disabled.
    if (first) {
      i_buttonCancel->SetEnabled(true);
      i_objButtonAd->SetActive(video);
    } else if (video) {
      i_objButtonAd->SetActive(true);
    }
    first = false;
    // Tested after the drawing, so the last pass still shows the full bar and final prices before
    // cancelling and the ad are taken away.
    if (r.fRemindTime <= 0.0f) {
      i_buttonCancel->SetEnabled(false);
      i_objButtonAd->SetActive(false);
      co_return;
    }
    // This wait sets only how often the card is redrawn; changing it does not alter how fast the
    // training runs.
    co_await WaitRealSeconds(0.2f);
  }
}

TrainingRoom* TrainingRoomInfo::Record() const {
  // With a panel and a slot, its reply is final: a null from Slot is returned as it is, without
  // falling back to the stored pointer, which may be out of date. Do not keep the result across a
  // wait or a request.
  if (m_trainingPanel && m_slot >= 0) return m_trainingPanel->Slot(m_slot);
  return m_trainingRoom;
}
