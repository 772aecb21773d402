/*
 * Sets up a training run for one room: a base hero is picked from a sorted grid, the costs of the
 * chosen kind are shown, and the start goes to the server. The menu enters through a link object;
 * opening resets the panel, and an accepted hero passes through SelectBase, SetBaseHeroInfo and
 * SetFodderItem, which fills the area of that kind and notes whether the materials suffice. The
 * start handlers rely on that note and on the stored kind, which the answer handlers read again.
 * Answers return by method name, so those names must stay registered in Bind. Successful starts
 * end in CloseRoom, refused ones leave the panel open.
 */
#include "teams/training/TrainingRoomSetPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "gameui/figures/HeroFigure.h"
#include "heroes/cell/HeroButtonScript.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/TutorialBackup.h"
#include "net/CWWWConnect.h"
#include "net/commands/TrainingCommands.h"
#include "net/services/CSDKManager.h"
#include "teams/training/TrainingLooks.h"
#include "teams/training/TrainingNeighbours.h"
#include "teams/training/TrainingPanel.h"
#include "teams/training/TrainingQuestSave.h"

using namespace engine;
using namespace engine::ui;
using heroes::CellRow;
using heroes::HeroButtonScript;

namespace {
constexpr const char* kArea = "training";
constexpr float kCellWidth = 160.0f, kCellHeight = 155.0f;
constexpr float kListWidth = 660.0f, kListHeight = 470.0f;

// The kind presentation of the set-up panel: the shared look plus the description key.
const char* DescriptionKey(TrainingType kind) {
  // Several keys do not follow the kind's name: LEADER reads the BUFF text and PRISM the PRIZM
  // one. The four exp kinds share one text. A kind outside the list gives nullptr, and
  // SetTrainingRoomInfo then leaves the info label as it was.
  switch (kind) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3: return "TRAINING_EXP_DESC";
    case TrainingType::FUSION: return "TRAINING_FUSION_DESC";
    case TrainingType::EVOLUTION: return "TRAINING_EVOLUTION_DESC";
    case TrainingType::SKILL: return "TRAINING_SKILL_DESC";
    case TrainingType::LEADER: return "TRAINING_BUFF_DESC";
    case TrainingType::LIMIT_BREAK: return "TRAINING_LIMITBREAK_DESC";
    case TrainingType::PRISM: return "TRAINING_PRIZM_DESC";
    case TrainingType::MAX_EXP: return "TRAINING_MAX_EXP_DESC";
    case TrainingType::MAX_FUSION: return "TRAINING_MAX_FUSION_DESC";
    default: return nullptr;
  }
}

// EXP is the kind while the tiers are on offer; EXP_1 to EXP_3 replace it once a tier is started.
// MAX_EXP is left out on purpose of the callers: it uses the buff area and needs its materials
// complete, which the tiers do not.
bool IsExpKind(TrainingType k) {
  return k == TrainingType::EXP || k == TrainingType::EXP_1 || k == TrainingType::EXP_2 || k == TrainingType::EXP_3;
}

std::string Duration(int seconds) { return CTimerManager::GetShortTimeString(seconds); }

// Takes a localization key, not finished text.
void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

void Click() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

// Shows a tutorial step once (flag `done` not done yet, no tutorial overlay showing) and marks
// it done.
bool TutorialOnce(int done, int step) {
  // Returns true just when the step was shown. An overlay already on screen leaves the flag
  // untouched, so the step can still appear on a later call. The backup is saved after the flag is
  // set so that it includes the new state.
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  if (CUtils::IsDoneTutorial(done) || tutorial.IsShowing()) return false;
  tutorial.ShowTutorial(step);
  CUserData::Instance().SetTutorialDone(done);
  lobby::SaveTutorialBackup();
  return true;
}

// The set-up panel behind the menu's narrow interface: found (or made) on the menu's set-up
// object at each opening, so the menu and the panel never hold each other by pointer.
class SetPanelLink : public training::ITrainingSetPanel {
 public:
  // The menu's object must carry a TrainingPanel that has its set-up object; otherwise the request
  // is logged and dropped. The reference kept here is what the three forwarding calls below use,
  // so they do nothing until a first opening has succeeded.
  void SetTrainingRoomInfo(const TrainingRoom& room, TrainingType kind, GameObject* menu) override {
    TrainingPanel* owner = menu ? menu->GetComponent<TrainingPanel>() : nullptr;
    if (!owner || !owner->i_objTrainingSetPanel) {
      engine::log::Warning(kArea, "a set-up request without its training menu");
      return;
    }
    TrainingRoomSetPanel& panel = TrainingRoomSetPanel::On(*owner->i_objTrainingSetPanel);
    panel_ = Ref<TrainingRoomSetPanel>(&panel);
    panel.SetTrainingRoomInfo(room, kind, owner);
  }
  void SelectBase(const HeroInfo& hero) override {
    if (TrainingRoomSetPanel* p = panel_.Get()) p->SelectBase(hero);
  }
  void SelectBaseForce() override {
    if (TrainingRoomSetPanel* p = panel_.Get()) p->SelectBaseForce();
  }
  void OnClickExpTutorialStart() override {
    if (TrainingRoomSetPanel* p = panel_.Get()) p->OnClickExpTutorialStart();
  }

 private:
  Ref<TrainingRoomSetPanel> panel_;
};
}  // namespace

namespace training {
// Puts the link into the shared neighbours, where the menu can call it without knowing the panel's
// class.
void InstallSetPanel() { Neighbours().setPanel = std::make_shared<SetPanelLink>(); }
}  // namespace training

// Item 0 means an empty place: the icon is hidden, and its count label with it, since Awake makes
// the label a child of the icon. The shown id and piece flag are stored before the icon test, so
// they are kept even for a thumb without widgets.
void TrainingItemThumb::Set(int itemId, const std::string& text, bool isPiece) {
  shownId = itemId;
  shownPiece = isPiece;
  if (!icon) return;
  icon->gameObject().SetActive(itemId != 0);
  if (itemId == 0) return;
  CThumbnailManager::Instance().SetItemThumb(icon, itemId);
  // Must follow SetItemThumb, because it replaces the picture just set. A piece of item 1203, for
  // example, draws the sprite "piece_1203" instead of the item's own.
  if (isPiece) icon->SetSpriteName(Format("piece_{0}", itemId));
  if (count) count->SetText(text);
}

// These strings are looked up at run time: the server answers, the quest save, the grid cells and
// StartRoutine all name their target by text. Renaming one here without its users breaks the call
// with no compile error. Two names lead to differently named methods: "SelectBase" to
// SelectBaseValue and "CloseRoom" to CloseRoomByName.
void TrainingRoomSetPanel::Bind(ClassBinder<TrainingRoomSetPanel>& b) {
  b.Method("SelectBase", &TrainingRoomSetPanel::SelectBaseValue);
  b.Method("SelectBaseForce", &TrainingRoomSetPanel::SelectBaseForce);
  b.Method("OnClickExpStart", &TrainingRoomSetPanel::OnClickExpStart);
  b.Method("OnClickExpTutorialStart", &TrainingRoomSetPanel::OnClickExpTutorialStart);
  b.Method("OnClickFusionStart", &TrainingRoomSetPanel::OnClickFusionStart);
  b.Method("OnClickSkillStart", &TrainingRoomSetPanel::OnClickSkillStart);
  b.Method("OnClickBuffStart", &TrainingRoomSetPanel::OnClickBuffStart);
  b.Method("OnClickPrizmStart", &TrainingRoomSetPanel::OnClickPrizmStart);
  b.Method("OnRelease", &TrainingRoomSetPanel::OnRelease);
  b.Method("ExpTrainingStartResult", &TrainingRoomSetPanel::ExpTrainingStartResult);
  b.Method("FusionTrainingStartResult", &TrainingRoomSetPanel::FusionTrainingStartResult);
  b.Method("SkillTrainingStartResult", &TrainingRoomSetPanel::SkillTrainingStartResult);
  b.Method("BuffTrainingStartResult", &TrainingRoomSetPanel::BuffTrainingStartResult);
  b.Method("PrizmTrainingStartResult", &TrainingRoomSetPanel::PrizmTrainingStartResult);
  b.Method("ErrorTrainingRoom", &TrainingRoomSetPanel::ErrorTrainingRoom);
  b.Method("CloseRoom", &TrainingRoomSetPanel::CloseRoomByName);
  b.Routine("startPlus", &TrainingRoomSetPanel::startPlus);
  b.Routine("startMinus", &TrainingRoomSetPanel::startMinus);
}

namespace {
// Calls press on a press and release on the release of the widget it sits beside.
class PressRelay : public Component, public TouchReceiver {
  ENGINE_COMPONENT(PressRelay, Component)
 public:
  // Either callback may be left empty; an empty one is skipped.
  std::function<void()> press, release;
  void OnTouchPress(bool pressed) override {
    if (pressed && press) press();
    if (!pressed && release) release();
  }
};
}  // namespace

// Finds the panel before adding one, so repeated openings of the same object reuse one component
// with its widgets and state.
TrainingRoomSetPanel& TrainingRoomSetPanel::On(GameObject& object) {
  if (auto* p = object.GetComponent<TrainingRoomSetPanel>()) return *p;
  return *object.AddComponent<TrainingRoomSetPanel>();
}

// Builds every widget in code. The other methods use these pointers mostly without a null test, so
// Awake has to run before SetTrainingRoomInfo or any selection.
void TrainingRoomSetPanel::Awake() {
  auto& settings = StoredSettings::Current();
  // Defaults are written just when a key is missing, so the player's stored choice survives.
  // OnEnable and ShowInven read the same two settings.
  if (!settings.HasKey(kSortKey)) settings.SetString(kSortKey, "RARITY");
  if (!settings.HasKey(kSORTING_ORDER_KEY)) settings.SetInt(kSORTING_ORDER_KEY, 0);

  GameObject* root = &gameObject();
  // The click handlers capture this reference rather than the raw pointer, and look the panel up
  // at each tap; a handler that outlives the panel then does nothing.
  Ref<TrainingRoomSetPanel> self(this);
  auto button = [&](const char* name, GameObject* under, Vec3 pos, int w, int h, const std::string& caption,
                    std::function<void(TrainingRoomSetPanel&)> click) {
    return layerui::MakeButton(
        name, under, pos, w, h, caption,
        [self, click] {
          if (TrainingRoomSetPanel* p = self.Get()) click(*p);
        },
        nullptr, 56);
  };
  auto label = [&](const char* name, GameObject* under, Vec3 pos, int w, int size, Color c = Color::White()) {
    // The label's height follows from its text size: size 26 gets a box 36 high.
    return layerui::MakeLabel(name, under, pos, w, size + 10, size, 57, c);
  };
  auto thumb = [&](const char* name, GameObject* under, Vec3 pos) {
    TrainingItemThumb t;
    t.icon = layerui::MakeSprite(name, under, pos, 56, 56, "item_0", Color::FromBytes(0x90, 0x80, 0x60), 56);
    // The count hangs under the icon, which lets TrainingItemThumb::Set hide both by switching off
    // the icon alone.
    t.count = label("Count", &t.icon->gameObject(), {0, -42, 0}, 90, 18);
    return t;
  };

  // A card over the tiles; the veil takes the touches around it.
  layerui::MakeButton(
      "Veil", root, {0, -75, 0}, 720, 880, "", [] {}, nullptr, 50);
  i_spriteBG = layerui::MakeSprite("BG", root, {0, 190, 0}, 690, 340, "training_room_a",
                                   Color::FromBytes(0x30, 0x2a, 0x3c), 51);
  i_spriteTrainingGate = layerui::MakeSprite("Gate", root, {-270, 335, 0}, 110, 44, "training_gate_a",
                                             Color::FromBytes(0x5a, 0x4a, 0x3a), 52);
  i_spriteTrainingTitle = layerui::MakeSprite("TitlePlate", root, {60, 335, 0}, 360, 40, "training_title_a",
                                              Color::FromBytes(0x20, 0x20, 0x28), 52);
  i_labelTrainingTitle = label("Title", root, {60, 335, 0}, 360, 26);
  button("Close", root, {305, 335, 0}, 60, 44, "X", [](TrainingRoomSetPanel& p) { p.OnClickClose(); });

  // The base hero.
  i_objHero = GameObject::Create("BaseHero", root);
  GameObject* figure = GameObject::Create("Hero", i_objHero);
  figure->transform().SetLocalPosition({-230, 235, 0});
  i_hero = figure->AddComponent<figure::Figure>();
  i_hero->radius = 46.0f;
  layerui::MakeButton(
      "HeroTap", i_objHero, {-230, 235, 0}, 110, 110, "",
      [self] {
        if (TrainingRoomSetPanel* p = self.Get()) p->OnClickBaseHero();
      },
      nullptr, 52);
  GameObject* stars = GameObject::Create("Rarity", i_objHero);
  stars->transform().SetLocalPosition({-290, 172, 0});
  i_gridRarity = stars->AddComponent<Grid>();
  i_gridRarity->cellWidth = 20.0f;
  i_gridRarity->cellHeight = 20.0f;
  // The grid is not laid out on start; ShowStars calls Reposition itself after it has chosen which
  // stars a hero shows.
  i_gridRarity->repositionOnStart = false;
  for (int i = 0; i < kStarSlots; ++i)
    i_spriteRarity.push_back(layerui::MakeSprite("Star", stars, {0, 0, 0}, 18, 18, "team_thumb_star_gold",
                                                 Color::FromBytes(0xe0, 0xc0, 0x40), 57));
  i_labelHeroInfo = label("HeroInfo", i_objHero, {-220, 140, 0}, 260, 22);
  i_labelTime = label("Time", root, {-220, 95, 0}, 260, 26, Color::FromBytes(0xff, 0xf0, 0xa0));
  Sprite* bar = layerui::MakeSprite("TimeBar", root, {-220, 62, 0}, 240, 14, "training_bar_bg",
                                    Color::FromBytes(0x20, 0x20, 0x20), 53);
  i_sliderTimeFront = layerui::MakeSprite("Front", &bar->gameObject(), {0, 0, 0}, 240, 14, "training_bar_a",
                                          Color::FromBytes(0x60, 0xa0, 0xe0), 54);
  i_sliderTime = bar->gameObject().AddComponent<ProgressBar>();
  i_sliderTime->SetForeground(i_sliderTimeFront, 240);

  i_labelInfoTitle = label("InfoTitle", root, {130, 270, 0}, 400, 28);
  i_labelInfo = label("Info", root, {130, 190, 0}, 400, 20, Color::FromBytes(0xd0, 0xd0, 0xd0));

  // Fusion and evolution: the material slots, coins, time and start.
  i_objFusionMode = GameObject::Create("FusionMode", root);
  // Slots step 68 units to the right from -40, giving x = -40, 28, 96 and so on. SetFodderItem
  // fills them from the left and blanks the rest.
  for (int i = 0; i < kFusionSlots; ++i)
    i_itemThumbs[i] = thumb("Item", i_objFusionMode, {-40.0f + 68.0f * static_cast<float>(i), 250, 0});
  i_labelFusionCoins = label("Coins", i_objFusionMode, {130, 160, 0}, 300, 24, Color::FromBytes(0xff, 0xe0, 0x40));
  i_labelFusionTime = label("FusionTime", i_objFusionMode, {130, 120, 0}, 300, 22);
  button("Start", i_objFusionMode, {130, 62, 0}, 220, 52, Localization::Get("TRAINING_START"),
         [](TrainingRoomSetPanel& p) { p.OnClickFusionStart(); });

  // Exp tiers.
  i_objExpMode = GameObject::Create("ExpMode", root);
  for (int t = 0; t < 3; ++t) {
    // The three tiers stand at y = 270, 185 and 100. Each button passes its own text, "exp_1" to
    // "exp_3", which OnClickExpStart matches exactly and also sends to the server.
    const float y = 270.0f - 85.0f * static_cast<float>(t);
    const std::string tier = Format("exp_{0}", t + 1);
    Button* b = button("Tier", i_objExpMode, {130, y, 0}, 400, 74, "",
                       [tier](TrainingRoomSetPanel& p) { p.OnClickExpStart(tier); });
    i_spriteExpButtons[t] = b->gameObject().GetComponent<Sprite>();
    // The On and Off children are just faces that SetFodderItem switches between. The button stays
    // clickable under the padlock, and the level check in OnClickExpStart does the refusing.
    i_objExpButtonsOn[t] = GameObject::Create("On", &b->gameObject());
    i_objExpButtonsOff[t] = GameObject::Create("Off", &b->gameObject());
    layerui::MakeSprite("Padlock", i_objExpButtonsOff[t], {-170, 0, 0}, 24, 28, "icon_lock",
                        Color::FromBytes(0xc0, 0xc0, 0xc0), 58);
    i_labelExp[t] = label("Name", &b->gameObject(), {-80, 0, 0}, 180, 24);
    i_labelExpTime[t] = label("Time", &b->gameObject(), {60, 0, 0}, 110, 20);
    i_labelExpCoins[t] = label("Coins", &b->gameObject(), {150, 0, 0}, 90, 20, Color::FromBytes(0xff, 0xe0, 0x40));
  }

  // Skill.
  i_objSkillMode = GameObject::Create("SkillMode", root);
  i_itemSkillThumb = thumb("Pieces", i_objSkillMode, {-40, 250, 0});
  i_labelSkillName = label("Name", i_objSkillMode, {150, 285, 0}, 280, 22);
  i_labelSkillPrevLv = label("Prev", i_objSkillMode, {80, 245, 0}, 120, 22);
  label("Arrow", i_objSkillMode, {150, 245, 0}, 30, 22)->SetText(">");
  i_labelSkillNextLv = label("Next", i_objSkillMode, {220, 245, 0}, 120, 22, Color::FromBytes(0x80, 0xff, 0x80));
  i_labelSkillTime = label("SkillTime", i_objSkillMode, {130, 160, 0}, 300, 22);
  // This price is one constant for all heroes, so the label is written once here and needs no
  // refresh when a hero is chosen. OnClickSkillStart checks the same constant.
  label("Coins", i_objSkillMode, {130, 120, 0}, 300, 22, Color::FromBytes(0xff, 0xe0, 0x40))
      ->SetText(Format("x {0}", training::kSkillStartCoins));
  button("Info", i_objSkillMode, {300, 285, 0}, 44, 40, "?", [](TrainingRoomSetPanel& p) { p.ShowSkillInfo(); });
  button("Start", i_objSkillMode, {130, 62, 0}, 220, 52, Localization::Get("TRAINING_START"),
         [](TrainingRoomSetPanel& p) { p.OnClickSkillStart(); });

  // Leader, limit break and the two special kinds.
  i_objBuffMode = GameObject::Create("BuffMode", root);
  i_itemBuffThumb = thumb("Item", i_objBuffMode, {-40, 250, 0});
  // Groups the name, the levels and the info button so they can be hidden together for the kinds
  // without a leader skill. SetFodderItem finds this row as the parent of i_labelBuffName, so that
  // label must stay its direct child.
  GameObject* nameRow = GameObject::Create("NameRow", i_objBuffMode);
  i_labelBuffName = label("Name", nameRow, {150, 285, 0}, 280, 22);
  i_labelBuffPrevLv = label("Prev", nameRow, {80, 245, 0}, 120, 22);
  label("Arrow", nameRow, {150, 245, 0}, 30, 22)->SetText(">");
  i_labelBuffNextLv = label("Next", nameRow, {220, 245, 0}, 120, 22, Color::FromBytes(0x80, 0xff, 0x80));
  button("Info", nameRow, {300, 285, 0}, 44, 40, "?", [](TrainingRoomSetPanel& p) { p.ShowLeaderBuffInfo(); });
  i_labelBuffTime = label("BuffTime", i_objBuffMode, {130, 160, 0}, 300, 22);
  button("Start", i_objBuffMode, {130, 62, 0}, 220, 52, Localization::Get("TRAINING_START"),
         [](TrainingRoomSetPanel& p) { p.OnClickBuffStart(); });

  // Prism count picker.
  i_objPrizmMode = GameObject::Create("PrizmMode", root);
  i_itemPrizmThumb = thumb("Prizm", i_objPrizmMode, {-40, 250, 0});
  i_labelPrizmItemCount = label("Owned", i_objPrizmMode, {-40, 195, 0}, 100, 20);
  // Makes a button that counts for as long as it is held. Its ordinary click is empty because the
  // relay beside it does the work: the press starts a routine and the release stops it.
  auto holdButton = [&](const char* name, Vec3 pos, const char* caption, bool plus) {
    Button* b = layerui::MakeButton(
        name, i_objPrizmMode, pos, 60, 50, caption, [] {}, nullptr, 56);
    auto* relay = b->gameObject().AddComponent<PressRelay>();
    relay->press = [self, plus, b = Ref<Button>(b)] {
      TrainingRoomSetPanel* p = self.Get();
      Button* button = b.Get();
      // The relay gets touches on its own account, so the button's enabled state has to be tested
      // here; otherwise a greyed button would still start counting.
      if (!p || !button || !button->isEnabled()) return;
      plus ? p->OnClickPrizmNext() : p->OnClickPrizmPrev();
    };
    // Has no enabled test, unlike the press: SetPrizmInfo can disable the button in the middle of
    // a hold when a limit is reached, and letting go must still stop the routine.
    relay->release = [self] {
      if (TrainingRoomSetPanel* p = self.Get()) p->OnRelease();
    };
    return b;
  };
  i_buttonPrizmPrev = holdButton("Minus", {50, 250, 0}, "-", false);
  i_labelPrizmCount = label("Count", i_objPrizmMode, {120, 250, 0}, 70, 28);
  i_buttonPrizmNext = holdButton("Plus", {190, 250, 0}, "+", true);
  i_buttonPrizmMax = button("Max", i_objPrizmMode, {275, 250, 0}, 80, 50, "MAX",
                            [](TrainingRoomSetPanel& p) { p.OnClickPrizmMax(); });
  i_labelPrizmCoins = label("Coins", i_objPrizmMode, {130, 170, 0}, 300, 24, Color::FromBytes(0xff, 0xe0, 0x40));
  i_labelPrizmTime = label("PrizmTime", i_objPrizmMode, {130, 130, 0}, 300, 22);
  button("Start", i_objPrizmMode, {130, 62, 0}, 220, 52, Localization::Get("TRAINING_START"),
         [](TrainingRoomSetPanel& p) { p.OnClickPrizmStart(); });

  // The sort row and the base-hero grid.
  i_labelInvenCount = label("InvenCount", root, {-200, 0, 0}, 280, 22);
  i_labelSortValue = label("SortValue", root, {110, 0, 0}, 200, 22);
  button("Sort", root, {265, 0, 0}, 130, 44, Localization::Get("BASIC_SORT"),
         [](TrainingRoomSetPanel& p) { p.OnClickSortPopup(); });
  // Four columns of 160 take 640 of the 660 width. The first cell is centred at x = -1.5 * 160 =
  // -240, so the columns stand at -240, -80, 80 and 240; its y is 235 - 77.5 = 157.5, which puts
  // its top edge at the top of the list.
  i_objInvenGrid = UIReuseableGrid::MakeInScrollView(*root, "InvenScroll", "InvenGrid",
                                                     {{0, -265, 0},
                                                      kListWidth,
                                                      kListHeight,
                                                      55,
                                                      {-1.5f * kCellWidth, kListHeight / 2 - kCellHeight / 2, 0},
                                                      4,
                                                      kCellWidth,
                                                      kCellHeight},
                                                     &i_scroll);
  // The cell maker shares ownership of the row list that m_rows points to. ShowInven therefore
  // clears and refills that list in place; putting a new list into m_rows would leave the cells
  // reading the old one.
  m_objPrefabHeroButton = [rows = std::shared_ptr<const heroes::CellRowList>(m_rows)](GameObject& parent) {
    return HeroButtonScript::MakeListCell(parent, rows);
  };
}

void TrainingRoomSetPanel::OnEnable() {
  // Filters chosen in an earlier visit are dropped; the stored order stays.
  SharedSortFilter::ResetFilter(
      static_cast<tavrik::SortingOrderTypes>(StoredSettings::Current().GetInt(kSORTING_ORDER_KEY, 0)));
}

// Opens the panel for one room and kind and clears whatever the last visit left. No mode area is
// shown yet: it appears when a base hero has been accepted and SetFodderItem runs.
void TrainingRoomSetPanel::SetTrainingRoomInfo(const TrainingRoom& trainingRoom, TrainingType trainingType,
                                               TrainingPanel* trainingPanel) {
  // Ends a prism count still running from an earlier visit before the state under it changes.
  StopAllRoutines();
  i_labelTime->SetText("");
  m_baseHeroInfo.reset();
  // The room is kept as a copy, so its id and level stay usable here even after the player model
  // has replaced its own room records. They are those of the moment of opening.
  m_trainingRoom = trainingRoom;
  m_traningTypeInfo = trainingType;
  m_trainingPanel = trainingPanel ? Ref<GameObject>(&trainingPanel->gameObject()) : Ref<GameObject>();
  // Stays false until SetFodderItem has counted the materials for a chosen hero, so the starts
  // that need materials are refused before then.
  m_isItemComplete = false;
  i_objHero->SetActive(false);
  for (GameObject* area : {i_objFusionMode, i_objExpMode, i_objSkillMode, i_objBuffMode, i_objPrizmMode})
    area->SetActive(false);
  // An empty name means there is no picture for this room and level; the sprite then keeps the one
  // it has.
  if (const std::string gate = training::GatePicture(trainingRoom.nRoomId, trainingRoom.nRoomLv); !gate.empty())
    i_spriteTrainingGate->SetSpriteName(gate);

  i_labelInfo->gameObject().SetActive(true);
  i_labelInfoTitle->gameObject().SetActive(true);
  // A kind without a look, and UPGRADE, leave the title, background, plate and bar as they were.
  if (const training::KindLook* look = training::LookOf(trainingType); look && trainingType != TrainingType::UPGRADE) {
    const std::string title = training::KindTitle(trainingType);
    i_labelTrainingTitle->SetText(title);
    i_spriteBG->SetSpriteName(look->background);
    i_spriteTrainingTitle->SetSpriteName(look->plate);
    i_sliderTimeFront->SetSpriteName(look->bar);
    if (const char* desc = DescriptionKey(trainingType)) i_labelInfo->SetText(Localization::Get(desc));
    i_labelInfoTitle->SetText(title);
  }
  i_sliderTime->SetValue(0.0f);
  ShowInven(true);

  // The kind is tested before TutorialOnce so that each step opens with its own kind: 28 belongs
  // to evolution and 29 to skill.
  if (!LobbyHooks::Current().neighbours.TutorialUI().IsShowing()) {
    if (trainingType == TrainingType::EVOLUTION && !CUtils::IsDoneTutorial(28)) TutorialOnce(28, 3801);
    else if (trainingType == TrainingType::SKILL && !CUtils::IsDoneTutorial(29)) TutorialOnce(29, 4501);
  }
}

// Rebuilds the grid from the player's heroes: filter, rate each one for this kind and room level,
// sort, then hand over rows. It runs on opening, on a sort change and after each hero choice. All
// earlier HeroInfo pointers from m_invenList are dead afterwards, so a caller that needs a hero
// must hold a copy.
void TrainingRoomSetPanel::ShowInven(bool isResetPosition) {
  const SortingFilter& filter = SharedSortFilter::Filter();
  // The records are rebuilt here: no cell, shown or pooled, keeps pointing at an old one.
  for (HeroButtonScript* c : i_objInvenGrid->gameObject().GetComponentsInChildren<HeroButtonScript>(true))
    c->SetBlank();
  struct Candidate {
    std::unique_ptr<HeroInfo> hero;
    TRAINING_HERO_STATUS status;
  };
  std::vector<Candidate> list;
  for (const auto& [id, mine] : CUserData::Instance().userInfoData.heroList) {
    if (mine.nSubStat3 != 0) continue;  // rented heroes are never trained
    auto hero = std::make_unique<HeroInfo>(CGameManager::Instance().GenerateHeroInfoData(mine));
    // Tested before the status is worked out, so filtered heroes cost no further work.
    if (!SortingExtension::TestMatchSortFilter(&filter, *hero)) continue;
    const TRAINING_HERO_STATUS status = CUtils::GetTrainingStatus(*hero, m_traningTypeInfo, m_trainingRoom.nRoomLv);
    list.push_back({std::move(hero), status});
  }
  const std::string key = StoredSettings::Current().GetString(kSortKey, "RARITY");
  using Row = Candidate;
  // Status first as two digits, then the key's own text; nothing after it.
  tavrik::SortingUtils::SortHeroInfo<Row>(
      list, key, filter.orderType, [](const Row& r) { return r.hero.get(); },
      [&key, &filter](const HeroInfo* hero, const Row& r, tavrik::SortingDivisionType&, tavrik::SortText& text) {
        // Two digits keep the text order equal to the number order: status 2 becomes "02_" and
        // sorts before "10_", while a plain "2_" would come after it. The chosen key then decides
        // among heroes of the same status.
        text = Format("{0:D2}_", static_cast<int>(r.status));
        if (hero) tavrik::SortingUtils::MakeDefaultHeroInfoSortValue(*hero, key, filter.orderType, text);
        return false;
      });
  m_invenList.clear();
  m_statusList.clear();
  m_rows->rows.clear();
  std::vector<Value> numbers;
  // Moves the sorted candidates into three parallel lists. Index i must mean the same hero in
  // m_invenList, m_statusList and the rows, since the grid is given just these indexes as its
  // data.
  for (std::size_t i = 0; i < list.size(); ++i) {
    m_statusList.push_back(list[i].status);
    m_invenList.push_back(std::move(list[i].hero));
    // The row holds a plain pointer to the hero. It stays good while m_invenList grows because the
    // vector moves the owning pointers, not the heroes they own.
    m_rows->rows.emplace_back(m_invenList.back().get(), key, &gameObject(), 1, static_cast<int>(m_statusList.back()));
    numbers.emplace_back(static_cast<int>(i));
  }
  i_labelSortValue->SetText(Localization::Get(key));
  i_objInvenGrid->SetDataList(m_objPrefabHeroButton, numbers, "SetButtonTrainingMode", isResetPosition);
  const int n = static_cast<int>(m_invenList.size());
  const int c = CUserData::Instance().userInfoData.nMaxInven;
  // The count turns red once there are more listed heroes than places: 105 heroes with 100 places
  // draw a red 105, while 100 of 100 stays plain. The number counted is that of the filtered list.
  const char* form = c < n ? "{0} [FF0000]{1}[-] / {2}" : "{0} {1}/{2}";
  i_labelInvenCount->SetText(Format(form, Localization::Get("TRAINING_INVEN_COUNT"), n, c));
}

// Entry for a tap on a grid cell, called by name with the cell's object. An object without a cell
// script, or a blanked cell, is ignored.
void TrainingRoomSetPanel::SelectBaseValue(const Value& cell) {
  GameObject* o = cell.AsObject();
  HeroButtonScript* c = o ? o->GetComponent<HeroButtonScript>() : nullptr;
  if (!c || !c->hero()) return;
  const HeroInfo hero = *c->hero();  // the grid is rebuilt below; the cell's record goes
  SelectBase(hero);
}

// Accepts a hero as the base or shows why not. The first matching reason wins: special property,
// room level, already training, then the rule of the kind. A refusal leaves the earlier base hero
// and its costs in place.
void TrainingRoomSetPanel::SelectBase(const HeroInfo& heroInfo) {
  Click();
  const HeroInfo& h = heroInfo;
  const char* refusal = nullptr;
  // A room takes rarities up to one above its level: at level 3, rarity 4 passes because 3 + 1 < 4
  // is false, and rarity 5 is refused.
  if (h.nProperty == Properties::Z) refusal = "SPECIAL_HERO_USE_ERROR";
  else if (m_trainingRoom.nRoomLv + 1 < h.nRarity) refusal = "TRAINING_ROOM_LV_ERROR";
  else if (h.isTraining) refusal = "TRAINING_ALREADY_ERROR";
  else {
    CGameData& data = CGameManager::Instance().GameData();
    switch (m_traningTypeInfo) {
      case TrainingType::EXP:
      case TrainingType::EXP_1:
      case TrainingType::EXP_2:
      case TrainingType::EXP_3:
      case TrainingType::MAX_EXP:
        // The top level is recognised by its display text, so this test follows whatever
        // GetHeroLevelText calls the maximum for that hero.
        if (CUtils::GetHeroLevelText(h.nHeroId, h.nLevel) == Localization::Get("BASIC_SMALL_MAX"))
          refusal = "EXP_LEVEL_ERROR";
        break;
      case TrainingType::FUSION:
      case TrainingType::MAX_FUSION:
        // The fusion limit equals the rarity: a rarity 5 hero with 4 fusions may go on, with 5 it
        // is refused.
        if (h.nFusionCount >= h.nRarity) refusal = "TRAINING_FUSION_MAX_ERROR";
        break;
      case TrainingType::EVOLUTION: {
        // Just the existence of a target is tested here. Evolution also needs the fusions full,
        // but OnClickFusionStart checks that, so such a hero can be chosen and its materials
        // viewed first.
        const auto* row = data.dicHeroDesc.Find(h.nHeroId);
        if (!row || !*row || (*row)->nEvolutionTargetHero == 0) refusal = "TRAINING_EVOLUTION_TARGET_ERROR";
        break;
      }
      case TrainingType::SKILL:
        // Level 20 is the top: a hero at 19 is accepted for its last step. The leader rule below
        // has the same limit, written as >= 20.
        if (h.nActiveSkillLevel > 19) refusal = "TRAINING_SKILL_MAX_ERROR";
        break;
      case TrainingType::LEADER:
        if (!h.leaderSkillInfo || h.leaderSkillInfo->nSkillId == 0) refusal = "TRAINING_BUFF_NO_ERROR";
        else if (h.nLeaderSkillLevel >= 20) refusal = "TRAINING_BUFF_MAX_ERROR";
        break;
      case TrainingType::LIMIT_BREAK:
        // nSkinCount is the count this kind is measured by, again limited by the rarity.
        if (h.nSkinCount >= h.nRarity) refusal = "TRAINING_LIMITBREAK_MAX_ERROR";
        break;
      case TrainingType::PRISM:
        if (CUtils::GetHeroPrizmLeft(h) <= 0) refusal = "TRAINING_PRIZM_MAX_ERROR";
        break;
      default: break;
    }
  }
  if (refusal) {
    Toast(refusal);
    return;
  }
  // Copies the hero before SetBaseHeroInfo runs, because that call ends by rebuilding the grid and
  // its records.
  m_baseHeroInfo = heroInfo;
  SetBaseHeroInfo();
}

// Takes the first hero of the current sort order without any of SelectBase's checks. Does nothing
// more than the click sound when the filtered list is empty.
void TrainingRoomSetPanel::SelectBaseForce() {
  Click();
  if (m_invenList.empty()) return;
  m_baseHeroInfo = *m_invenList.front();
  SetBaseHeroInfo();
}

void TrainingRoomSetPanel::ShowStars(const HeroInfo& h) {
  // The hero star rule every hero list draws with: red and blue by fusion, gold by rarity,
  // the limit looks for the first limit counts, hidden from the highest evolution rarity on.
  CUtils::SetStar(h, i_spriteRarity, nullptr);
  if (i_gridRarity) i_gridRarity->Reposition();
}

// Draws the accepted hero and then its costs. Needs m_baseHeroInfo set and returns quietly without
// it.
void TrainingRoomSetPanel::SetBaseHeroInfo() {
  if (!m_baseHeroInfo) return;
  const HeroInfo& h = *m_baseHeroInfo;
  i_objHero->SetActive(true);
  herofigure::Setup(*i_hero, h, {.renderQueue = 4000, .outlineWidth = 0.0f});
  i_hero->ClearTracks();
  i_hero->gameObject().SetActive(true);
  ShowStars(h);
  i_labelHeroInfo->SetText(Format("[FFFF00]{0}.{1}[-] {2}", Localization::Get("BASIC_LV"),
                                  CUtils::GetHeroLevelText(h.nHeroId, h.nLevel), h.strName));
  SetFodderItem(false);
  // Step 12 waits for step 27, so it appears on a fusion choice made after that one is done.
  if (m_traningTypeInfo == TrainingType::FUSION && !CUtils::IsDoneTutorial(12) && CUtils::IsDoneTutorial(27))
    TutorialOnce(12, 3501);
}

void TrainingRoomSetPanel::OnClickSortPopup() {
  Click();
  static const std::vector<std::string> keys = {"RARITY", "POWER", "ATTACK",   "DEFENSE",  "HP",
                                                "COST",   "LEVEL", "PROPERTY", "UNITTYPE", "GET",
                                                "FUSION", "LOCK",  "USE",      "GENDER",   "GPA"};
  const std::string key = SortingExtension::GetSortValueDefaultRarity(kSortKey);
  const auto order = SortingExtension::GetSortOrderDefaultDescending(kSORTING_ORDER_KEY);
  // The popup can still be open when the panel is gone, so its callback looks the panel up again.
  // The chosen filter is read from the shared one at that moment.
  Ref<TrainingRoomSetPanel> self(this);
  PopupUI::Instance().ShowSortPopupWithFilter(&gameObject(), "", key, static_cast<int>(order), keys, GROUP_HERO_COMMON,
                                              [self] {
                                                if (TrainingRoomSetPanel* p = self.Get())
                                                  p->OnChangeSortValue(SharedSortFilter::Filter());
                                              });
}

void TrainingRoomSetPanel::OnChangeSortValue(const SortingFilter& filter) {
  // Stored first because ShowInven takes its sort key from the settings; in the other order the
  // grid would be rebuilt with the old key. A filter without a key counts as RARITY.
  SortingExtension::StoreSort(kSortKey, kSORTING_ORDER_KEY, filter.sortingKey.value_or("RARITY"), filter.orderType);
  ShowInven(true);
}

void TrainingRoomSetPanel::OnClickBaseHero() {
  Click();
  // Passes a pointer to the panel's own copy of the hero, which changes with the next choice and
  // is dropped at the next opening.
  if (m_baseHeroInfo) LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&*m_baseHeroInfo, nullptr, true);
}

void TrainingRoomSetPanel::ShowSkillInfo() {
  if (!m_baseHeroInfo || !m_baseHeroInfo->activeSkillInfo) return;
  const HeroInfo& h = *m_baseHeroInfo;
  // Sets the present level above the next one: a skill at level 7 shows the text for 7, the arrow,
  // then the text for 8.
  const std::string text = CUtils::GetHeroSkillDesc(*h.activeSkillInfo, h.nActiveSkillLevel) + "\n▼\n" +
                           CUtils::GetHeroSkillDesc(*h.activeSkillInfo, h.nActiveSkillLevel + 1);
  ToastUI::Instance().Show(text, 10.0f, 30, TextAlign::Center, -20, 30, -50, 50);
}

void TrainingRoomSetPanel::ShowLeaderBuffInfo() {
  if (!m_baseHeroInfo) return;
  const HeroInfo& h = *m_baseHeroInfo;
  const LeaderSkillInfo* skill = h.leaderSkillInfo.get();
  const std::string text = CUtils::GetHeroLBuffDesc(skill, h.nLeaderSkillLevel) + "\n▼\n" +
                           CUtils::GetHeroLBuffDesc(skill, h.nLeaderSkillLevel + 1);
  ToastUI::Instance().Show(text, 10.0f, 30, TextAlign::Center, -20, 30, -50, 50);
}

// Leaves without starting. Routines are stopped before the object is hidden so that no held count
// carries on, and the menu, if it still exists, gets its own title back.
void TrainingRoomSetPanel::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  StopAllRoutines();
  gameObject().SetActive(false);
  if (GameObject* o = m_trainingPanel.Get())
    if (auto* menu = o->GetComponent<TrainingPanel>()) menu->SetTitle(Localization::Get("TRAINING_TITLE"));
}

// --- Materials and costs ---

void TrainingRoomSetPanel::SetFodderItem(bool) {
  // With no base hero there is nothing to price, so just the grid is redrawn.
  if (!m_baseHeroInfo) {
    ShowInven(false);
    return;
  }
  const HeroInfo& h = *m_baseHeroInfo;
  i_labelInfo->gameObject().SetActive(false);
  i_labelInfoTitle->gameObject().SetActive(false);
  const TrainingType kind = m_traningTypeInfo;
  const training::Fodder f = training::FodderOf(h, kind);
  // The exp kinds cost no materials and leave the flag alone; OnClickExpStart does not read it.
  // For the other kinds it is the answer that the start buttons act on.
  if (!IsExpKind(kind) && kind != TrainingType::UPGRADE && kind != TrainingType::NONE) m_isItemComplete = f.complete;
  auto levelText = [](int lv) { return Format("{0}.{1}", Localization::Get("BASIC_LV"), lv); };
  switch (kind) {
    case TrainingType::FUSION:
    case TrainingType::EVOLUTION: {
      i_labelTime->SetText(f.rowFound ? Duration(f.seconds) : "");
      i_labelFusionTime->SetText(f.rowFound ? Duration(f.seconds) : "");
      std::size_t slot = 0;
      for (const training::FodderSlot& s : f.slots) {
        if (slot >= i_itemThumbs.size()) {
          // More materials than places: they still count above, so the start is refused.
          engine::log::Warning(kArea, Format("cost row {0} names more materials than the {1} slots", f.rowKey,
                                             static_cast<int>(i_itemThumbs.size())));
          break;
        }
        i_itemThumbs[slot++].Set(s.itemId, training::CountText(s, s.isPiece), s.isPiece);
      }
      // Clears the places this recipe does not use; with two materials, everything from the third
      // place on is hidden, or the previous hero's items would still show.
      for (; slot < i_itemThumbs.size(); ++slot) i_itemThumbs[slot].Set(0, "", false);
      i_labelFusionCoins->SetText(Format("x {0}", f.coins));
      i_objFusionMode->SetActive(true);
      break;
    }
    case TrainingType::SKILL:
      i_labelTime->SetText(Duration(f.seconds));
      i_labelSkillTime->SetText(Duration(f.seconds));
      i_labelSkillName->SetText(Localization::Get(Format("HERO_SKILL_NAME_{0}",
                                                         h.activeSkillInfo ? h.activeSkillInfo->nSkillId : 0)));
      i_labelSkillPrevLv->SetText(levelText(f.prevLevel));
      i_labelSkillNextLv->SetText(levelText(f.prevLevel + 1));
      if (!f.slots.empty()) i_itemSkillThumb.Set(f.slots[0].itemId, training::CountText(f.slots[0], true), true);
      i_objSkillMode->SetActive(true);
      break;
    case TrainingType::LEADER:
    case TrainingType::LIMIT_BREAK:
    case TrainingType::MAX_EXP:
    case TrainingType::MAX_FUSION: {
      const bool leader = kind == TrainingType::LEADER;
      i_labelTime->SetText(f.seconds > 0 ? Duration(f.seconds) : "");
      i_labelBuffTime->SetText(f.seconds > 0 ? Duration(f.seconds) : "");
      // Reaches NameRow through its label: the level pair and info button show for LEADER and are
      // hidden for the other three kinds sharing this area.
      i_labelBuffName->transform().parent()->gameObject().SetActive(leader);
      if (leader) {
        i_labelBuffName->SetText(Localization::Get(Format("HERO_LBUFF_NAME_{0}",
                                                          h.leaderSkillInfo ? h.leaderSkillInfo->nSkillId : 0)));
        i_labelBuffPrevLv->SetText(levelText(f.prevLevel));
        i_labelBuffNextLv->SetText(levelText(f.prevLevel + 1));
      }
      if (!f.slots.empty()) {
        const training::FodderSlot& s = f.slots[0];
        i_itemBuffThumb.Set(s.itemId, training::CountText(s, true), s.isPiece);
      } else {
        // Empties the thumb when the kind has no material row for this hero, so the last hero's
        // item does not remain.
        i_itemBuffThumb.Set(0, "", false);
      }
      i_objBuffMode->SetActive(true);
      break;
    }
    case TrainingType::PRISM:
      // Each hero choice starts the picker again at 1. SetPrizmInfo lowers it to 0 when the player
      // owns none.
      m_nCurPrizmCount = 1;
      i_itemPrizmThumb.Set(training::kPrizmItem, "", false);
      i_labelPrizmItemCount->SetText(Format("{0}", CUtils::GetItemCount(training::kPrizmItem)));
      SetPrizmInfo();
      i_objPrizmMode->SetActive(true);
      break;
    default: {
      i_labelTime->SetText("");
      const int roomLv = m_trainingRoom.nRoomLv;
      // Prices depend on both room level and tier, so all three rows are priced anew. Tiers count
      // from 1 in the ids and texts but from 0 in the widget arrays.
      for (int t = 1; t <= 3; ++t) {
        const std::string id = training::ExpPriceId(roomLv, t);
        const std::size_t i = static_cast<std::size_t>(t - 1);
        i_objExpButtonsOn[i]->SetActive(false);
        i_objExpButtonsOff[i]->SetActive(false);
        // Roman numerals are drawn for levels 1 to 3999, the range the usual letters can write; a
        // level 4 room adds "IV", and outside the range the numeral is left out.
        i_labelExp[i]->SetText(Format("{0} {1}", Localization::Get(Format("TRAINING_EXP_{0}", t)),
                                      roomLv >= 1 && roomLv < 4000 ? CUtils::ToRoman(roomLv) : std::string()));
        i_labelExpTime[i]->SetText(Duration(training::PriceSecondsOf(id)));
        i_labelExpCoins[i]->SetText(Format("x{0}", CUtils::GetPrice(training::PriceCodeOf(id))));
        const bool open = CUtils::CheckUserLevel(training::kExpTierLevels[i], false);
        if (i_spriteExpButtons[i])
          i_spriteExpButtons[i]->SetSpriteName(open ? "00_button_silver_brown_s" : "00_button_silver_gray_s");
        (open ? i_objExpButtonsOn : i_objExpButtonsOff)[i]->SetActive(true);
      }
      i_objExpMode->SetActive(true);
      break;
    }
  }
  // Redraws the grid without moving the scroll position, so the list does not jump under the
  // player's finger after a choice.
  ShowInven(false);
}

// Keeps the enabled state and the face together, so a button that looks grey also refuses clicks.
void TrainingRoomSetPanel::SetButtonFace(Button* button, bool on) {
  if (!button) return;
  button->SetEnabled(on);
  if (auto* face = button->gameObject().GetComponent<Sprite>())
    face->SetSpriteName(on ? "00_button_silver_brown_s" : "00_button_silver_gray_s");
}

// Redraws the picker from m_nCurPrizmCount: buttons, count, time and coins. Every change of the
// count ends here, since the three labels are derived from it.
void TrainingRoomSetPanel::SetPrizmInfo() {
  const int owned = CUtils::GetItemCount(training::kPrizmItem);
  const int cap = m_baseHeroInfo ? training::PrizmCap(*m_baseHeroInfo) : 0;
  // A reference, so the reset below changes the member itself and the start handler sees 0 too.
  int& c = m_nCurPrizmCount;
  if (owned < 1) {
    c = 0;
    for (Button* b : {i_buttonPrizmPrev, i_buttonPrizmNext, i_buttonPrizmMax}) SetButtonFace(b, false);
  } else {
    SetButtonFace(i_buttonPrizmPrev, c > 1);
    // More is possible while the count is below both the stock and the hero's cap. With 10 owned
    // and a cap of 6, a count of 5 keeps plus and max lit, and 6 turns both off.
    const bool more = c < owned && c < cap;
    SetButtonFace(i_buttonPrizmNext, more);
    SetButtonFace(i_buttonPrizmMax, more);
  }
  i_labelPrizmCount->SetText(Format("{0}", c));
  const std::string code = training::PriceCodeOf("TRAINING_PRIZM");
  // Time and coins grow in step with the count: at 60 seconds each, 3 prisms take 180.
  const std::string time = Duration(training::PriceSecondsOf("TRAINING_PRIZM") * c);
  i_labelTime->SetText(time);
  i_labelPrizmTime->SetText(time);
  i_labelPrizmCoins->SetText(Format("x {0}", c * training::PriceAmount(code)));
}

void TrainingRoomSetPanel::OnClickPrizmPrev() {
  Click();
  StartRoutine("startMinus");
}

void TrainingRoomSetPanel::OnClickPrizmNext() {
  Click();
  StartRoutine("startPlus");
}

// Stops whichever count is running. Both directions end this way, and it does no harm when nothing
// runs.
void TrainingRoomSetPanel::OnRelease() { StopAllRoutines(); }

void TrainingRoomSetPanel::OnClickPrizmMax() {
  Click();
  const int cap = m_baseHeroInfo ? training::PrizmCap(*m_baseHeroInfo) : 0;
  // Jumps to the smaller of stock and cap: 10 owned with a cap of 6 gives 6.
  m_nCurPrizmCount = std::min(CUtils::GetItemCount(training::kPrizmItem), cap);
  SetPrizmInfo();
}

Routine TrainingRoomSetPanel::startPlus() { return Hold(1); }
Routine TrainingRoomSetPanel::startMinus() { return Hold(-1); }

// Counts while a prism button is held, slowly at first and then faster, until the end of the range
// or until OnRelease stops it. Stock and cap are read once at the start of the hold.
Routine TrainingRoomSetPanel::Hold(int direction) {
  const int owned = CUtils::GetItemCount(training::kPrizmItem);
  const int most = std::min(owned, m_baseHeroInfo ? training::PrizmCap(*m_baseHeroInfo) : 0);
  // The wait halves after each step: 30, 15, 7, 3, 1 frames. That is five single steps over 56
  // frames, and from then on 4 per frame. Starting at 1, the count passes 2, 3, 4, 5, 6, then 10,
  // 14 and so on.
  int wait = 30, step = 1;
  for (;;) {
    int& c = m_nCurPrizmCount;
    if (direction > 0 ? c >= owned : c <= 1) {
      SetPrizmInfo();
      co_return;
    }
    // The clamp cuts a large step at the edge: going down from 3 by 4 gives 1, not -1. The inner
    // max keeps the upper bound at 1 or more, because std::clamp is undefined when the bounds are
    // crossed.
    c = std::clamp(c + direction * step, 1, std::max(1, most));
    SetPrizmInfo();
    for (int i = 0; i < wait; ++i) co_await NextFrame();
    if (wait <= 1) {
      wait = 1;
      step = 4;
    } else {
      wait /= 2;
    }
  }
}

// --- Starts ---

void TrainingRoomSetPanel::PlayStart() { CSoundManager::Instance().PlayUISound(UISound::TRAINING_START); }

// The answer arrives later and calls okMethod or ErrorTrainingRoom on this object by name. The
// handlers read the kind and the limit break flag then, so callers set both before sending.
void TrainingRoomSetPanel::SendStart(const std::string& command, const char* okMethod) {
  CWWWConnect::Instance().Connect(command, &gameObject(), okMethod, "ErrorTrainingRoom");
}

// Starts one exp tier. The checks run in order: a known tier text, a chosen hero, the player's
// level, then the price. An unknown text just clicks, which also means kind, level and tier are
// set whenever the code goes past this chain.
void TrainingRoomSetPanel::OnClickExpStart(const std::string& str) {
  TrainingType kind;
  int level, tier;
  if (str == "exp_1") kind = TrainingType::EXP_1, level = training::kExpTierLevels[0], tier = 1;
  else if (str == "exp_2") kind = TrainingType::EXP_2, level = training::kExpTierLevels[1], tier = 2;
  else if (str == "exp_3") kind = TrainingType::EXP_3, level = training::kExpTierLevels[2], tier = 3;
  else {
    Click();
    return;
  }
  if (!m_baseHeroInfo) return;
  if (!CUtils::CheckUserLevel(level, true)) return;
  // Narrows EXP to the tier because StartSucceeded picks the quests and the event label by it. If
  // the price check then fails, the tier stays stored; that changes nothing for the hero rules or
  // the area shown, which treat the four exp kinds alike.
  m_traningTypeInfo = kind;
  const std::string price = training::ExpPriceId(m_trainingRoom.nRoomLv, tier);
  if (!CUtils::CheckBeforeBuyCode(price)) {
    Click();
    return;
  }
  SendStart(net::training::StartText(m_trainingRoom.nRoomId, str, m_baseHeroInfo->nId, CUtils::GetPriceBuyCode(price)),
            "ExpTrainingStartResult");
  PlayStart();
}

// The tutorial's start: first tier, with no level or price check on this side. The answer goes to
// the same handler as an ordinary start.
void TrainingRoomSetPanel::OnClickExpTutorialStart() {
  if (!m_baseHeroInfo) return;
  m_traningTypeInfo = TrainingType::EXP_1;
  const std::string price = training::ExpPriceId(m_trainingRoom.nRoomLv, 1);
  SendStart(net::training::TutorialStartText(m_trainingRoom.nRoomId, m_baseHeroInfo->nId,
                                             CUtils::GetPriceBuyCode(price)),
            "ExpTrainingStartResult");
  PlayStart();
}

// Serves both fusion and evolution; the request says "enchant" for either one, and the hero and
// room tell them apart no further here. Materials are tested first, by the flag from the last
// SetFodderItem.
void TrainingRoomSetPanel::OnClickFusionStart() {
  if (!m_baseHeroInfo) return;
  if (!m_isItemComplete) {
    Toast("TRAINING_FUSION_ITEM_ERROR");
    return;
  }
  if (m_traningTypeInfo == TrainingType::LIMIT_BREAK) {
    OnClickLimitBreak();
    return;
  }
  const HeroInfo& h = *m_baseHeroInfo;
  // Evolution needs the fusions full: a rarity 4 hero with 3 fusions is refused, with 4 it goes
  // on.
  if (m_traningTypeInfo == TrainingType::EVOLUTION && h.nFusionCount < h.nRarity) {
    Click();
    Toast("TRAINING_EVOLUTION_LEVEL_ERROR");
    return;
  }
  // The cost is worked out again from the chosen hero, so the amount checked and the amount sent
  // are the same number. 500 coins are checked as the code "C500".
  const training::Fodder f = training::FodderOf(h, m_traningTypeInfo);
  if (!CUtils::CheckBeforeBuy(Format("C{0}", f.coins), true)) {
    Click();
    return;
  }
  // The flag outlives a start, so each path that is not the fusion area's limit break resets it; a
  // leftover true would change what StartSucceeded reports.
  m_limitBreakFromFusion = false;
  SendStart(net::training::StartText(m_trainingRoom.nRoomId, "enchant", h.nId, f.coins), "FusionTrainingStartResult");
  PlayStart();
}

void TrainingRoomSetPanel::OnClickLimitBreak() {
  if (!m_baseHeroInfo) return;
  PlayStart();
  m_limitBreakFromFusion = true;
  // The fusion area's limit break sends its coins piece with no value: the server prices it.
  SendStart(net::training::LimitBreakStartText(m_trainingRoom.nRoomId, m_baseHeroInfo->nId),
            "FusionTrainingStartResult");
}

// Checks coins before materials, so a player short of both hears about the coins first.
void TrainingRoomSetPanel::OnClickSkillStart() {
  if (!m_baseHeroInfo) return;
  if (!CUtils::CheckBeforeBuy(Format("C{0}", training::kSkillStartCoins), true)) {
    Click();
    return;
  }
  if (!m_isItemComplete) {
    Toast("TRAINING_FUSION_ITEM_ERROR");
    return;
  }
  // The coins argument is 0 here; the constant price serves the check above and the label on the
  // panel.
  SendStart(net::training::StartText(m_trainingRoom.nRoomId, "skill", m_baseHeroInfo->nId, 0),
            "SkillTrainingStartResult");
  PlayStart();
}

// One start for the four kinds that share the buff area. Just the materials are checked on this
// side, and the request carries no coin amount.
void TrainingRoomSetPanel::OnClickBuffStart() {
  if (!m_baseHeroInfo) return;
  if (!m_isItemComplete) {
    Toast("TRAINING_FUSION_ITEM_ERROR");
    return;
  }
  // LEADER has no branch of its own: it is what remains when none of the three tests below
  // matches.
  const char* type = "leader";
  if (m_traningTypeInfo == TrainingType::MAX_EXP) type = "max_level";
  else if (m_traningTypeInfo == TrainingType::LIMIT_BREAK) type = "limit_break";
  else if (m_traningTypeInfo == TrainingType::MAX_FUSION) type = "max_enchant";
  m_limitBreakFromFusion = false;
  SendStart(net::training::BuffStartText(m_trainingRoom.nRoomId, type, m_baseHeroInfo->nId), "BuffTrainingStartResult");
  PlayStart();
}

void TrainingRoomSetPanel::OnClickPrizmStart() {
  if (!m_baseHeroInfo) return;
  // The count is widened before the multiplication, so the product is computed in 64 bits. With 3
  // prisms at 100 coins the total is 300, checked as "C300" and sent along with the count.
  const std::int64_t total = static_cast<std::int64_t>(m_nCurPrizmCount) *
                             training::PriceAmount(training::PriceCodeOf("TRAINING_PRIZM"));
  if (!CUtils::CheckBeforeBuy(Format("C{0}", total), true)) {
    Click();
    return;
  }
  const int owned = CUtils::GetItemCount(training::kPrizmItem);
  // The stock is read again at the tap. The test for at least 1 matters because with nothing owned
  // the count is 0, and 0 >= 0 alone would let an empty start through.
  if (m_isItemComplete && owned >= 1 && owned >= m_nCurPrizmCount) {
    SendStart(net::training::PrismStartText(m_trainingRoom.nRoomId, m_baseHeroInfo->nId, m_nCurPrizmCount, total),
              "PrizmTrainingStartResult");
    PlayStart();
    return;
  }
  if (m_isItemComplete) Click();
  Toast("TRAINING_PRIZM_ITEM_ERROR");
}

// Common end of all successful starts: hand the answer to the menu, count quests, report the
// event, then close. The kind stored at the tap decides the quests and label, and MAX_EXP and
// MAX_FUSION have neither.
void TrainingRoomSetPanel::StartSucceeded(const std::string& answer, bool alwaysCloseNow, bool redrawRooms) {
  if (GameObject* o = m_trainingPanel.Get(); o && redrawRooms)
    if (auto* menu = o->GetComponent<TrainingPanel>()) menu->SetTrainingRoom(answer);
  const TrainingType kind = m_traningTypeInfo;
  std::vector<QuestType> quests;
  const char* label = nullptr;
  switch (kind) {
    case TrainingType::EXP_1:
      quests = {QuestType::TRAINING_EXP};
      label = "TRAINING_EXP_1";
      break;
    // Tiers 2 and 3 count twice, for the general exp quest and for their own; tier 1 counts for
    // the general one alone.
    case TrainingType::EXP_2:
      quests = {QuestType::TRAINING_EXP, QuestType::TRAINING_EXP_2};
      label = "TRAINING_EXP_2";
      break;
    case TrainingType::EXP_3:
      quests = {QuestType::TRAINING_EXP, QuestType::TRAINING_EXP_3};
      label = "TRAINING_EXP_3";
      break;
    case TrainingType::FUSION:
      quests = {QuestType::TRAINING_FUSION};
      label = "TRAINING_FUSION";
      break;
    case TrainingType::EVOLUTION:
      quests = {QuestType::TRAINING_EVOLUTION};
      label = "TRAINING_EVOLUTION";
      break;
    // The flag set at the start separates the two limit breaks: the one from the fusion area
    // reports a label and no quest, the one from the buff area a quest and no label.
    case TrainingType::LIMIT_BREAK:
      if (m_limitBreakFromFusion) label = "TRAINING_LIMITBREAK";
      else quests = {QuestType::TRAINING_LIMIT_BREAK};
      break;
    case TrainingType::SKILL:
      quests = {QuestType::TRAINING_SKILL};
      label = "TRAINING_SKILL";
      break;
    case TrainingType::LEADER: quests = {QuestType::TRAINING_BUFF}; break;
    case TrainingType::PRISM: label = "TRAINING_PRIZM"; break;
    default: break;
  }
  // Heroes of property F add one more quest on top of the tier's. The base hero is still the one
  // that was sent to train.
  if (IsExpKind(kind) && m_baseHeroInfo && m_baseHeroInfo->nProperty == Properties::F)
    quests.push_back(QuestType::PRO_F_HERO_TRAINING_EXP);
  bool progressed = false;
  // The |= form calls CheckQuest for every entry. Written with ||, the calls after the first
  // progress would be skipped and their quests would miss the count.
  for (QuestType q : quests) progressed |= CUtils::CheckQuest(static_cast<int>(q), 1, 0, 0);
  if (label) CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_COIN, label);
  // When a quest moved, the save goes first and the panel closes through the bound name
  // "CloseRoom"; otherwise, or when the caller asks for it, it closes at once.
  if (progressed && !alwaysCloseNow) training::SaveQuest(&gameObject(), "CloseRoom", "");
  else CloseRoom();
}

// Gives the menu the answer before the tutorial step can open, and so passes redrawRooms as false
// to keep StartSucceeded from applying the same answer twice.
void TrainingRoomSetPanel::ExpTrainingStartResult(const std::string& answer) {
  if (GameObject* o = m_trainingPanel.Get())
    if (auto* menu = o->GetComponent<TrainingPanel>()) menu->SetTrainingRoom(answer);
  if (!CUtils::IsDoneTutorial(3) && !CUtils::CheckQuestId("T2")) TutorialOnce(3, 2801);
  StartSucceeded(answer, false, false);
}

void TrainingRoomSetPanel::FusionTrainingStartResult(const std::string& answer) { StartSucceeded(answer, false); }
void TrainingRoomSetPanel::SkillTrainingStartResult(const std::string& answer) { StartSucceeded(answer, false); }
void TrainingRoomSetPanel::BuffTrainingStartResult(const std::string& answer) { StartSucceeded(answer, false); }
// Prism starts close at once. The kind has no quest in StartSucceeded, so there is no progress to
// save.
void TrainingRoomSetPanel::PrizmTrainingStartResult(const std::string& answer) { StartSucceeded(answer, true); }

// Closes after a start. Differs from OnClickClose in playing no sound and in refreshing the
// player's stat panel, if the lobby is present, since a start may have spent coins.
void TrainingRoomSetPanel::CloseRoom() {
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
  StopAllRoutines();
  gameObject().SetActive(false);
  if (GameObject* o = m_trainingPanel.Get())
    if (auto* menu = o->GetComponent<TrainingPanel>()) menu->SetTitle(Localization::Get("TRAINING_TITLE"));
}

// Shows the refusal and refreshes the player's stats, but leaves the panel open with its hero and
// count, so another start can be tried right away.
void TrainingRoomSetPanel::ErrorTrainingRoom(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}
