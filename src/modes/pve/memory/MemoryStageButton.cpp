/*
 * Shows a stage as a list row and starts it as a normal entry or as a quick pass paid with
 * tickets. SetButton stores the stage, its stamina cost and the dim flag, and picks which of two
 * buttons on the same spot is shown; the tap handlers work from those stored values. A normal
 * entry puts the stage into the lobby manager and then messages the parent object. A quick pass
 * sends a request, and its answer comes back to SuccessQuickPass, which shows the result and then
 * tells the parent.
 */
#include "modes/pve/memory/MemoryStageButton.h"

#include "battle/hud/results/QuickPassAnswer.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/RewardHeroButton.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/pve/memory/MemoryRules.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"
#include "net/services/CSDKManager.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Value;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr int kCellPanelDepth = 6;  // above the lobby panel's own
}  // namespace
namespace {
constexpr const char* kArea = "memory";
}

void MemoryStageButton::Bind(engine::ClassBinder<MemoryStageButton>& b) {
  b.Method("OnButtonClick", &MemoryStageButton::OnButtonClick);
  b.Method("OnQuickButtonClick", &MemoryStageButton::OnQuickButtonClick);
  // OnQuickButtonClick gives the request this method's name as text, so the two strings have to
  // stay equal.
  b.Method("SuccessQuickPass", &MemoryStageButton::SuccessQuickPass);
}

MemoryStageButton* MemoryStageButton::Make(GameObject& parent, const std::string& name) {
  GameObject* row = GameObject::Create(name, &parent);
  auto* s = row->AddComponent<MemoryStageButton>();
  Ref<MemoryStageButton> self(s);
  s->i_spriteBG = layerui::MakeSprite("BG", row, {0, 0, 0}, 640, kRowHeight - 8, "stage_list_bg",
                                      Color::FromBytes(0x33, 0x2e, 0x46), 30);
  s->i_labelNumber = layerui::MakeLabel("Number", row, {-290, 0, 0}, 40, 40, 30, 32);
  s->i_labelName = layerui::MakeLabel("Name", row, {-185, 22, 0}, 170, 34, 22, 32);
  s->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  s->i_objNew = &layerui::MakeLabel("New", row, {-255, 40, 0}, 60, 22, 16, 33, Color::FromBytes(0xff, 0x60, 0x40))
                     ->gameObject();
  s->i_objNew->GetComponent<engine::ui::Label>()->SetText("NEW");
  s->i_objPerfect = &layerui::MakeSprite("Perfect", row, {-130, -24, 0}, 70, 24, "stage_icon_perfect",
                                         Color::FromBytes(0xff, 0xd0, 0x40), 32)
                         ->gameObject();
  for (int i = 0; i < 3; ++i)
    s->i_spriteStars[i] = layerui::MakeSprite("Star", row, {-240.0f + 30.0f * static_cast<float>(i), -24, 0}, 26, 26,
                                              "icon_star", Color::FromBytes(0xff, 0xd8, 0x6b), 33);
  for (int i = 0; i < kDropCells; ++i) {
    GameObject* holder = GameObject::Create("Drop" + std::to_string(i), row);
    holder->transform().SetLocalPosition({-10.0f + 72.0f * static_cast<float>(i), 0, 0});
    holder->transform().SetLocalScale({0.58f, 0.58f, 1});
    // The cell draws its own depths over the row: a panel of its own above the row\'s.
    holder->AddComponent<engine::ui::Panel>()->SetDepth(kCellPanelDepth);
    s->i_dropCells[i] = heroes::RewardHeroButton::MakeCell(*holder);
  }
  // Both buttons have the same position and size, so only one may be active at a time. Make hides
  // the quick button, and SetButton then sets the two to opposite states.
  engine::ui::Button* normal = layerui::MakeButton(
      "NormalButton", row, {235, 0, 0}, 150, 70, "",
      [self] {
        if (MemoryStageButton* r = self.Get()) r->OnButtonClick();
      },
      &s->i_labelNormalStamina, 33);
  s->i_objNormalButton = &normal->gameObject();
  s->i_buttonNormal = normal;
  s->i_objQuickButton = &layerui::MakeButton(
                             "QuickButton", row, {235, 0, 0}, 150, 70, "",
                             [self] {
                               if (MemoryStageButton* r = self.Get()) r->OnQuickButtonClick();
                             },
                             &s->i_labelTicket, 33)
                             ->gameObject();
  // The ticket count moves down and to the right to leave room for the stamina line above it and
  // the ticket icon on its left.
  s->i_labelTicket->transform().SetLocalPosition({20, -12, 0});
  s->i_spriteQuickStamina = layerui::MakeSprite("StaminaIcon", s->i_objQuickButton, {-40, 16, 0}, 22, 22,
                                                "stage_icon_stamina", Color::FromBytes(0x60, 0xff, 0x80), 36);
  s->i_labelQuickStamina = layerui::MakeLabel("Stamina", s->i_objQuickButton, {0, 16, 0}, 50, 22, 16, 36);
  layerui::MakeSprite("TicketIcon", s->i_objQuickButton, {-30, -12, 0}, 26, 26, "icon_quick_ticket", Color::White(),
                      36);
  s->i_objQuickButton->SetActive(false);
  return s;
}

// Keeps a pointer to the stage and also writes to it through ApplyStarMask, so the caller's stage
// must outlive the row's use of it. May be called again with another stage, since each mark,
// button and cell is set on every call.
void MemoryStageButton::SetButton(StageInfo& stage, GameObject* parent, bool isDim) {
  m_stageInfo = &stage;
  m_isDim = isDim;
  m_objParent = Ref<GameObject>(parent);
  i_labelName->SetText(Localization::Get(Format("STAGE_NAME_{0}", stage.nId)));
  // The last decimal digit of a stage id is its number within the chapter: 1,040,062 shows 2.
  i_labelNumber->SetText(std::to_string(stage.nId % 10));
  for (int i = 0; i < kDropCells; ++i) {
    const bool has = static_cast<std::size_t>(i) < stage.dropInfoList.size() && !stage.dropInfoList[i].empty();
    // A place without a drop is dimmed, not hidden, so the row keeps its full number of cells.
    if (has) i_dropCells[i]->SetDropInfo(stage.dropInfoList[i], true);
    else i_dropCells[i]->SetDim();
  }
  m_nStamina = stage.nStamina;
  // The quick pass needs all three quest bits and a ticket price of at least 1. A mask of 5, or a
  // price of 0, leaves the normal button.
  m_isTicket = stage.nStar == memory::kAllQuests && stage.nAutoTicket >= 1;
  i_objQuickButton->SetActive(m_isTicket);
  i_objNormalButton->SetActive(!m_isTicket);
  if (m_isTicket) {
    i_labelQuickStamina->SetText(std::to_string(m_nStamina));
    i_labelTicket->SetText(std::to_string(stage.nAutoTicket));
  } else {
    i_labelNormalStamina->SetText(Format(Localization::Get("STAGE_ENTER"), m_nStamina));
  }
  i_spriteQuickStamina->SetSpriteName("stage_icon_stamina");
  i_spriteQuickStamina->MakePixelPerfect();
  if (stage.isClear) {
    i_objNew->SetActive(false);
    i_objPerfect->SetActive(stage.nStar == memory::kAllQuests);
    i_buttonNormal->SetEnabled(true);
  } else {
    // A stage not yet cleared is marked new and can be entered only when the row is not dimmed; it
    // never shows the perfect mark.
    i_objNew->SetActive(!isDim);
    i_buttonNormal->SetEnabled(!isDim);
    i_objPerfect->SetActive(false);
  }
  // This also writes the quest statuses into the stage. The stars show how many quests are done,
  // not which ones: a mask of 5 lights the first two stars.
  const int done = memory::ApplyStarMask(stage);
  for (int j = 0; j < 3; ++j) i_spriteStars[j]->gameObject().SetActive(j < done);
  i_spriteBG->SetAlpha(isDim ? 0.2f : 1.0f);
}

void MemoryStageButton::OnButtonClick() {
  // A dimmed row, or one that SetButton has not filled, stops here before any sound or check.
  if (m_isDim || !m_stageInfo) {
    engine::log::Info(kArea, "a locked stage row takes no tap");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!CUtils::CheckInventory(0) || !CUtils::CheckStamina(m_nStamina)) return;
  // Stored before the message goes out, so that whoever handles EnterStageInfo finds this stage
  // already selected; the message itself carries only the id.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->m_selectStageInfo = m_stageInfo;
  // The parent is looked up through its Ref at the time of the tap, and no message is sent when it
  // is null.
  if (GameObject* p = m_objParent.Get()) p->SendMessage("EnterStageInfo", Value(m_stageInfo->nId));
}

void MemoryStageButton::OnQuickButtonClick() {
  if (m_isDim || !m_stageInfo) {
    engine::log::Info(kArea, "a locked stage row takes no tap");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // 24 is the item id that memory::kQuickPassTicket also holds; a price of 2 tickets gives
  // "P24_2". Tickets are checked before stamina, and either check failing ends the tap before a
  // request is sent.
  if (!CUtils::CheckBeforeBuy(Format("P24_{0}", m_stageInfo->nAutoTicket), true)) return;
  if (!CUtils::CheckStamina(m_nStamina)) return;
  // Taken before the request goes out, so it holds the rank values from before the pass.
  prevRankData = CUtils::SnapshotUserRankUpInfo();
  // A failed pass changes nothing in the row: the request layer shows its own message.
  CWWWConnect::Instance().Connect(net::stage::QuickPassText(m_stageInfo->nId, m_stageInfo->nAutoTicket, m_nStamina),
                                  &gameObject(), "SuccessQuickPass", "");
}

// Runs when the answer arrives, not during the tap. It reads the stage and stamina from the row at
// that moment, so the row has to keep the same stage while a request is under way.
void MemoryStageButton::SuccessQuickPass(const std::string& answer) {
  if (!m_stageInfo) return;
  CSDKManager::Instance().SetTJSenarioQuickDungeon(m_stageInfo->nId);
  LobbyHooks::Current().neighbours.QuickResults().ShowMemoryResult(
      {.answer = QuickPassAnswer::Parse(answer), .stage = m_stageInfo, .stageButton = this, .stamina = m_nStamina});
  // The parent's handler has the same name but gets no answer text. It is called after the result
  // has been handed over, and is left out when the parent is null.
  if (GameObject* p = m_objParent.Get()) p->SendMessage("SuccessQuickPass");
}

// Counts the star sprites that are switched on, so after SetButton it gives the number of done
// quests, from 0 to 3. Like the getters below, it reads the widgets and not the stage, and needs a
// row built by Make.
int MemoryStageButton::stars() const {
  int n = 0;
  for (auto* s : i_spriteStars) n += s->gameObject().activeSelf() ? 1 : 0;
  return n;
}
bool MemoryStageButton::perfectShown() const { return i_objPerfect->activeSelf(); }
bool MemoryStageButton::newShown() const { return i_objNew->activeSelf(); }
bool MemoryStageButton::normalEnabled() const { return i_buttonNormal->isEnabled(); }
float MemoryStageButton::backgroundAlpha() const { return i_spriteBG->alpha(); }

}  // namespace modes
