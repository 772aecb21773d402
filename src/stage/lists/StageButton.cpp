/*
 * Builds one stage row out of widgets and fills it from a StageInfo. Make creates the widgets once
 * and wires the presses, then SetButton stores the stage, the dim flag and the owning block,
 * chooses which of the three buttons at the right end shows and has SetPieceInfo fill the drops.
 * The press handlers work only from that stored state, so they do nothing until SetButton has
 * given the row a stage. Quick pass is a round trip: OnQuickButtonClick checks and sends, and the
 * answer comes back by name to SuccessQuickPass, which shows the result.
 */
#include "stage/lists/StageButton.h"

#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "data/player/UserInfo.h"
#include "data/rules/CUtils.h"
#include "data/rules/CVIPManager.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"
#include "net/services/CSDKManager.h"
#include "stage/StageHooks.h"
#include "stage/StageRoad.h"
#include "stage/lists/RewardCodeCell.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Both helpers accept null, so a widget that is absent is simply skipped.
void StageButtonShow(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Show(Widget* w, bool on) {
  if (w) w->gameObject().SetActive(on);
}

// The drop cells and badges take presses on their own object.
class DropCellPress : public Component, public TouchReceiver {
  ENGINE_COMPONENT(DropCellPress, Component)
 public:
  static void Bind(ClassBinder<DropCellPress>&) {}
  // Held through a Ref and looked up on each press, so a press that no longer finds its row does
  // nothing.
  Ref<StageButton> row;
  void OnTouchPress(bool pressed) override {
    if (StageButton* r = row.Get()) pressed ? r->OnPressHeroButton() : r->OnReleaseHeroButton();
  }
};

// Gives nullptr for an element without a picture of its own; SetButton then leaves the icon as it
// is.
const char* PropertySprite(Properties p) {
  switch (p) {
    case Properties::F: return "stage_icon_red";
    case Properties::W: return "stage_icon_blue";
    case Properties::T: return "stage_icon_green";
    case Properties::K: return "stage_icon_dark";
    case Properties::L: return "stage_icon_light";
    case Properties::Z: return "stage_icon_add";
    default: return nullptr;
  }
}

}  // namespace

// The texts are the names by which messages and server answers find the methods.
// "SuccessQuickPass" must stay equal to the name OnQuickButtonClick passes to Connect.
void StageButton::Bind(ClassBinder<StageButton>& b) {
  b.Method("SetPieceInfo", &StageButton::SetPieceInfo);
  b.Method("OnButtonClick", &StageButton::OnButtonClick);
  b.Method("OnQuickButtonClick", &StageButton::OnQuickButtonClick);
  b.Method("OnPressHeroButton", &StageButton::OnPressHeroButton);
  b.Method("OnReleaseHeroButton", &StageButton::OnReleaseHeroButton);
  b.Method("SuccessQuickPass", &StageButton::SuccessQuickPass);
}

// Creates all widgets with fixed places, including the buttons that exclude each other; SetButton
// only switches them on and off. The click handlers capture a Ref instead of the raw pointer and
// look the row up when they run.
StageButton* StageButton::Make(GameObject& parent, const std::string& name) {
  GameObject* row = GameObject::Create(name, &parent);
  auto* s = row->AddComponent<StageButton>();
  Ref<StageButton> self(s);
  s->i_spriteBG = layerui::MakeSprite("BG", row, {0, 0, 0}, 640, kRowHeight - 6, "stage_list_bg",
                                      Color::FromBytes(0x3a, 0x33, 0x2a), 30);
  s->i_spriteProperty = layerui::MakeSprite("Property", row, {-285, 0, 0}, 44, 44, "stage_icon_red", Color::White(),
                                            32);
  s->i_labelName = layerui::MakeLabel("Name", row, {-180, 20, 0}, 160, 36, 24, 32);
  s->i_objNew = &layerui::MakeLabel("New", row, {-250, 30, 0}, 60, 24, 16, 33, Color::FromBytes(0xff, 0x60, 0x40))
                     ->gameObject();
  s->i_objNew->GetComponent<Label>()->SetText("NEW");
  s->i_spritePerfect = layerui::MakeSprite("Perfect", row, {-180, -22, 0}, 90, 26, "stage_icon_perfect",
                                           Color::FromBytes(0xff, 0xd0, 0x40), 32);
  s->i_objQuest = layerui::MakeSprite("Quest", row, {-250, -28, 0}, 30, 30, "stage_icon_quest",
                                      Color::FromBytes(0x60, 0xc0, 0xff), 33);
  // Each drop cell's amount stands in a strip under its icon, above the piece indicators.
  for (int i = 0; i < kDropCells; ++i) {
    // The cells stand 76 apart from x = -40, so at -40, 36 and 112; at 50 wide that leaves a gap
    // of 26 between them.
    Sprite* cell = layerui::MakeSprite("Drop", row, {-40.0f + 76.0f * static_cast<float>(i), 12, 0}, 50, 50,
                                       "item_frame", Color::White(), 32);
    cell->SetTouchable(true);
    cell->gameObject().AddComponent<DropCellPress>()->row = self;
    s->i_heroButton[i] = cell;
    s->i_heroButtonLabel[i] = layerui::MakeLabel("Count", &cell->gameObject(), {0, -35, 0}, 70, 18, 15, 34);
    // A long amount is shrunk into the 70 x 18 strip instead of running into the next cell.
    s->i_heroButtonLabel[i]->SetOverflow(engine::ui::Overflow::ShrinkContent);
  }
  // The badge and the piece counter below share x = -40 with the first drop cell, because both are
  // decided by the first entry of the drop list.
  s->i_objPieceBonus = layerui::MakeSprite("PieceBonus", row, {-40, 40, 0}, 60, 20, "img_dropratex2",
                                           Color::FromBytes(0xff, 0x80, 0xc0), 35);
  s->i_objPieceCount = GameObject::Create("PieceCount", row);
  s->i_objPieceCount->transform().SetLocalPosition({-40, -38, 0});
  for (int i = 0; i < 3; ++i)
    s->i_spritePieceCount[i] = layerui::MakeSprite("Indicator", s->i_objPieceCount,
                                                   {-14.0f + 14.0f * static_cast<float>(i), 0, 0}, 12, 8,
                                                   "indicator_black", Color::White(), 35);
  // Enter, quick pass and the special enter share the right end of the row.
  s->i_objNormalButton = GameObject::Create("Normal", row);
  s->i_objNormalButton->transform().SetLocalPosition({230, 0, 0});
  s->i_normalButton = layerui::MakeButton(
      "NormalButton", s->i_objNormalButton, {0, 0, 0}, 150, 64, "",
      [self] {
        if (StageButton* r = self.Get()) r->OnButtonClick();
      },
      &s->i_labelNormalStamina, 33);
  // Kept so that SetButton can swap the button's picture between brown and gray for the level
  // lock.
  s->i_spriteNormalButton = s->i_normalButton->gameObject().GetComponent<Sprite>();
  if (s->i_spriteNormalButton) s->i_spriteNormalButton->SetSpriteName("00_button_silver_brown_s");
  s->i_spriteNormalStaminaIcon = layerui::MakeSprite("StaminaIcon", s->i_objNormalButton, {-56, 0, 0}, 24, 24,
                                                     "stage_icon_stamina", Color::FromBytes(0x60, 0xff, 0x80), 36);
  s->i_objQuickButton = GameObject::Create("Quick", row);
  s->i_objQuickButton->transform().SetLocalPosition({230, 0, 0});
  layerui::MakeButton(
      "QuickButton", s->i_objQuickButton, {0, 0, 0}, 150, 64, "",
      [self] {
        if (StageButton* r = self.Get()) r->OnQuickButtonClick();
      },
      &s->i_labelQuickPass, 33);
  s->i_spriteQuickStaminaIcon = layerui::MakeSprite("StaminaIcon", s->i_objQuickButton, {-56, 18, 0}, 22, 22,
                                                    "stage_icon_stamina", Color::FromBytes(0x60, 0xff, 0x80), 36);
  s->i_labelQuickStamina = layerui::MakeLabel("Stamina", s->i_objQuickButton, {-30, 18, 0}, 50, 22, 16, 36);
  // The quick-pass tickets one pass costs: the ticket before the button's number.
  layerui::MakeSprite("TicketIcon", s->i_objQuickButton, {-30, -8, 0}, 28, 28, "icon_quick_ticket", Color::White(), 36);
  // This button runs the same OnButtonClick as the normal one; it differs in its caption, which is
  // fixed here and shows no stamina.
  s->i_objSpecialButton = &layerui::MakeButton(
                               "SpecialButton", row, {230, 0, 0}, 150, 64, Localization::Get("STAGE_GO"),
                               [self] {
                                 if (StageButton* r = self.Get()) r->OnButtonClick();
                               },
                               nullptr, 33)
                               ->gameObject();
  s->i_objPointIcon = &layerui::MakeSprite("Pointer", row, {290, -10, 0}, 36, 36, "stage_icon_point",
                                           Color::FromBytes(0xff, 0xff, 0x40), 40)
                           ->gameObject();
  // A new row starts with the normal enter button until SetButton decides.
  s->i_objQuickButton->SetActive(false);
  s->i_objSpecialButton->SetActive(false);
  s->i_objPointIcon->SetActive(false);
  return s;
}

// Rounding up keeps a cost of 1 at 1 and turns 5 into 3 (2.5 rounded up). The result is what
// SetButton stores for the label and for the stamina checks of both clicks.
int StageButton::StaminaOf(const StageInfo& st) {
  const StageType t = st.nStageType;
  const bool halfSpecial = (t == StageType::SPECIAL || t == StageType::DAILY || t == StageType::EVENT) &&
                           (st.nStageBonus == StageBunus::STAMINA || st.nStageBonus == StageBunus::DROP_STAMINA);
  const bool halfBonus = t == StageType::BONUS && st.nStageBonus == StageBunus::STAMINA;
  if (!halfSpecial && !halfBonus) return st.nStamina;
  return static_cast<int>(std::ceil(static_cast<float>(st.nStamina) * 0.5f));
}

// The last digit of the id is the stage number, and a higher VIP level opens higher numbers. For a
// trial stage, VIP 7 covers number 1, 10 covers up to 2, 13 up to 3 and 16 all of them, so number
// 4 at VIP 13 is refused. Lost stages use 9, 12 and 15 in the same way. Without three stars
// nothing else is looked at.
bool StageButton::QuickPassOffered(const StageInfo& st, int v) {
  if (st.nStar != 3) return false;
  const int n = st.nId % 10;
  switch (st.nStageType) {
    case StageType::TRIAL: return v >= 16 || (n <= 3 && v >= 13) || (n <= 2 && v >= 10) || (n <= 1 && v >= 7);
    case StageType::LOST: return v >= 15 || (n <= 2 && v >= 12) || (n <= 1 && v >= 9);
    default: return st.nAutoTicket > 0;
  }
}

// Keeps the pointer, not a copy, so the StageInfo must live as long as the row uses it. A null
// stage is stored too and ends the call: the widgets stay as they were, but the clicks and presses
// are then ignored. The same row can be filled again, which is why each mark is set both ways.
void StageButton::SetButton(StageInfo* stage, GameObject* parent, bool isDim, bool showPointer) {
  m_stageInfo = stage;
  m_isDim = isDim;
  m_objParent = Ref<GameObject>(parent);
  if (!stage) return;
  const StageInfo& st = *stage;
  const StageType kind = st.nStageType;
  // Special kinds have a name of their own in the texts; other stages show only their last digit,
  // so id 3045 reads "5".
  i_labelName->SetText(stage::IsSpecialKind(kind) ? Localization::Get(Format("STAGE_NAME_{0}", st.nId))
                                                  : std::to_string(st.nId % 10));
  m_nStamina = StaminaOf(st);

  // Trial and lost rows show the power icon with a fixed 1 when quick pass is offered, and the
  // special button without a number when it is not.
  const bool areaKind = kind == StageType::TRIAL || kind == StageType::LOST;
  m_isTicket = QuickPassOffered(st, CVIPManager::Instance().GetLevel());
  if (m_isTicket) {
    StageButtonShow(i_objQuickButton, true);
    StageButtonShow(i_objNormalButton, false);
    StageButtonShow(i_objSpecialButton, false);
    i_spriteQuickStaminaIcon->SetSpriteName(areaKind ? "team_icon_power" : "stage_icon_stamina");
    i_labelQuickStamina->SetText(areaKind ? "1" : std::to_string(m_nStamina));
    i_labelQuickPass->SetText(std::to_string(st.nAutoTicket));
  } else {
    StageButtonShow(i_objQuickButton, false);
    StageButtonShow(i_objNormalButton, !areaKind);
    StageButtonShow(i_objSpecialButton, areaKind);
    if (!areaKind) {
      i_labelNormalStamina->SetText(Format(Localization::Get("STAGE_ENTER"), m_nStamina));
      i_spriteNormalStaminaIcon->SetSpriteName("stage_icon_stamina");
    }
  }
  if (const char* sprite = PropertySprite(st.nProperty)) i_spriteProperty->SetSpriteName(sprite);

  // Only the normal button is disabled on a dim row that is not cleared. The quick and special
  // buttons, and a cleared row that is dim, rely on the m_isDim test in the click handlers.
  if (st.isClear) {
    StageButtonShow(i_objNew, false);
    Show(i_spritePerfect, st.nStar == 3);
    i_normalButton->SetEnabled(true);
  } else {
    StageButtonShow(i_objNew, !isDim);
    i_normalButton->SetEnabled(!isDim);
    Show(i_spritePerfect, false);
  }

  const auto& settings = CGameManager::Instance().GameData().dicZLSetting;
  // A stage without a lock entry counts as reached. The gray picture is only a look: the button
  // still takes the tap, and OnButtonClick answers it with the level check.
  const int* lock = settings.Find(Format("STAGE_LV_LOCK_{0}", st.nId));
  const bool reached = !lock || CUserData::Instance().userInfoData.nLevel >= *lock;
  if (i_spriteNormalButton)
    i_spriteNormalButton->SetSpriteName(reached ? "00_button_silver_brown_s" : "00_button_silver_gray_s");

  const UserQuest quest = CUtils::GetMainQuest();
  // questInfo is tested before it is read, since a quest state may come without its table entry.
  const bool questHere = quest.nStatus == QuestStatus::PROGRESS && quest.questInfo &&
                         quest.questInfo->nStageId == st.nId;
  Show(i_objQuest, questHere);
  if (questHere) i_objQuest->SetSpriteName("stage_icon_quest");

  // Hidden first because the loop below only ever switches it on; a refilled row would otherwise
  // keep the badge of its former stage.
  Show(i_objPieceBonus, false);
  if (kind == StageType::NORMAL || kind == StageType::BONUS) {
    // Takes the region number out of the id and removes the level offset, so that one event serves
    // all three levels: 3045 gives 3, and the hard stage 103045 gives 103 - 100 = 3. The event
    // holds this number as text in strValue2.
    int c = st.nId / 1000;
    if (st.nStageLevel == StageLevel::HARD) c -= 100;
    if (st.nStageLevel == StageLevel::HELL) c -= 200;
    // rfind with start 0 can match only at the first character, so this asks whether the code
    // begins with 'J', the mark of a hero piece.
    const bool piece = !st.dropInfoList.empty() && st.dropInfoList[0].rfind('J', 0) == 0;
    // The loop does not stop at a match, so with several fitting events the last one in the list
    // sets the picture. A strValue1 of "2" gives "img_dropratex2".
    for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
      if (piece && e.nEventType == GameEventType::NSTAGE_DROP_EVENT && CUtils::IsEventActiveByEventInfo(e) &&
          e.strValue2 == std::to_string(c)) {
        Show(i_objPieceBonus, true);
        i_objPieceBonus->SetSpriteName(Format("img_dropratex{0}", e.strValue1));
      }
  }
  SetPieceInfo();
  i_spriteBG->SetAlpha(isDim ? 0.2f : 1.0f);
  i_objPointIcon->transform().SetLocalPosition({290, questHere ? -36.0f : -10.0f, 0});
  StageButtonShow(i_objPointIcon, showPointer);
}

// Fills the drop cells and the counter from the stored stage alone, so it can also be called by
// name without a new SetButton. A missing entry and an empty code are treated alike.
void StageButton::SetPieceInfo() {
  if (!m_stageInfo) return;
  const StageInfo& st = *m_stageInfo;
  for (int i = 0; i < kDropCells; ++i) {
    const bool has = i < static_cast<int>(st.dropInfoList.size()) && !st.dropInfoList[i].empty();
    if (has) {
      stage::ShowRewardCode(i_heroButton[i], i_heroButtonLabel[i], st.dropInfoList[i]);
    } else {
      // An empty cell is dimmed, with no picture and no count.
      i_heroButton[i]->SetSpriteName("item_frame");
      i_heroButton[i]->SetColor(Color{0.3f, 0.3f, 0.3f, 1});
      i_heroButtonLabel[i]->SetText("");
    }
  }
  // A stage without drops shows no counter (its first entry is not a piece).
  const bool piece = !st.dropInfoList.empty() && st.dropInfoList[0].rfind('J', 0) == 0;
  // Chapter ids from 8000 to 10000, both included, show no counter even when the first drop is a
  // piece.
  const bool counter = piece && (st.nChapterId < 8000 || st.nChapterId > 10000);
  StageButtonShow(i_objPieceCount, counter);
  // With nPiece at 2 the first two marks are green and the last black; 3 or more turns all three
  // green.
  if (counter)
    for (int i = 0; i < 3; ++i)
      i_spritePieceCount[i]->SetSpriteName(i < st.nPiece ? "indicator_green" : "indicator_black");
}

// The checks run in order and the first failure ends the tap: level lock, inventory, then stamina,
// which is not asked when the inventory check fails.
void StageButton::OnButtonClick() {
  if (m_isDim || !m_stageInfo) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const auto& settings = CGameManager::Instance().GameData().dicZLSetting;
  if (const int* lock = settings.Find(Format("STAGE_LV_LOCK_{0}", m_stageInfo->nId));
      lock && CUserData::Instance().userInfoData.nLevel < *lock) {
    CUtils::CheckUserLevel(*lock, true);
    return;
  }
  if (!CUtils::CheckInventory(0) || !CUtils::CheckStamina(m_nStamina)) return;
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) {
    // Set before ShowPanel, so that the stage is already in place when STAGE_INFO opens.
    m->m_selectStageInfo = m_stageInfo;
    m->ShowPanel(LobbyMenu::STAGE_INFO);
  }
}

void StageButton::OnQuickButtonClick() {
  if (m_isDim || !m_stageInfo) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The price is written as a code: two tickets give "P24_2", where 24 is the item whose count the
  // world map shows as its auto tickets.
  if (!CUtils::CheckBeforeBuy(Format("P24_{0}", m_stageInfo->nAutoTicket), true)) return;
  if (!CUtils::CheckStamina(m_nStamina)) return;
  // Taken before the command goes out, so the result popup receives the player's rank data from
  // before the pass.
  m_prevRankData = CUtils::SnapshotUserRankUpInfo();
  CWWWConnect::Instance().Connect(net::stage::QuickPassText(m_stageInfo->nId, m_stageInfo->nAutoTicket, m_nStamina),
                                  &gameObject(), "SuccessQuickPass", "ErrorQuickPass");
}

// The press and the release carry the same stage id and pass the same tests, so the block can pair
// them. If the block is gone, nothing is sent.
void StageButton::OnPressHeroButton() {
  if (m_isDim || !m_stageInfo) return;
  if (GameObject* p = m_objParent.Get()) p->SendMessage("ShowDropInfo", Value(m_stageInfo->nId));
}

void StageButton::OnReleaseHeroButton() {
  if (m_isDim || !m_stageInfo) return;
  if (GameObject* p = m_objParent.Get()) p->SendMessage("HideDropInfo", Value(m_stageInfo->nId));
}

// An answer that arrives when the row has no stage is dropped. For trial and lost stages the retry
// functions stay empty and the block is told by message instead, after the popup has been filled.
void StageButton::SuccessQuickPass(const std::string& answer) {
  if (!m_stageInfo) return;
  CSDKManager::Instance().SetTJSenarioQuickDungeon(m_stageInfo->nId);
  const StageType kind = m_stageInfo->nStageType;
  const bool area = kind == StageType::LOST || kind == StageType::TRIAL;
  stage::QuickPassRetry retry;
  if (!area) {
    // The popup keeps these functions beyond this call, so they look the row up again instead of
    // holding a raw this.
    Ref<StageButton> self(this);
    retry.stamina = [self] {
      if (StageButton* r = self.Get()) r->OnButtonClick();
    };
    retry.quick = [self] {
      if (StageButton* r = self.Get()) r->OnQuickButtonClick();
    };
  }
  // The earlier result is closed before the new one is shown, as a retry from the popup leads back
  // here.
  stage::IQuickResultPopup& popup = stage::StageHooks::Current().QuickResultPopupUI();
  popup.ClosePopup();
  popup.ShowQuickResult(answer, *m_stageInfo, m_prevRankData, retry, m_nStamina);
  if (area)
    if (GameObject* p = m_objParent.Get()) p->SendMessage("SuccessQuickPass");
}
