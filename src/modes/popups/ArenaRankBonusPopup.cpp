/*
 * Fills and closes a small dialog with a league name, a grade block and a line of text. Awake
 * builds the widgets once, SetBonusInfo fills them and remembers whom to call, and OnClickClose
 * hides the dialog and makes that call. SetBonusInfo does not turn the popup's own object on, so
 * after a close the caller has to activate it again.
 */
#include "modes/popups/ArenaRankBonusPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

std::string ArenaLeagueName(int league) {
  switch (league) {
    case 1: return Localization::Get("ARENA_LEVEL_GOLD");
    case 2: return Localization::Get("ARENA_LEVEL_SILVER");
    case 4: return Localization::Get("ARENA_LEVEL_NEWBIE");
    case 10: return Localization::Get("ARENA_LEVEL_EVENT");
    default: return "";
  }
}

void ArenaRankBonusPopup::Bind(ClassBinder<ArenaRankBonusPopup>& b) {
  b.Method("OnClickClose", &ArenaRankBonusPopup::OnClickClose);
}

ArenaRankBonusPopup* ArenaRankBonusPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("ArenaRankBonusPopup", &parent);
  return o->AddComponent<ArenaRankBonusPopup>();
}

void ArenaRankBonusPopup::Awake() {
  GameObject* root = &gameObject();
  // The shade is touchable and much larger than the board, so a tap beside the board lands on it
  // and not on a widget beneath.
  layerui::MakeSprite("Blocker", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, 20)
      ->SetTouchable(true);
  layerui::MakeSprite("Board", root, {0, 0, 0}, 600, 620, "popup_bg", Color::FromBytes(0x2a, 0x2e, 0x44), 21);
  i_labelArenaType = layerui::MakeLabel("ArenaType", root, {0, 250, 0}, 500, 44, 30, 27);
  i_objGradeBlock = GameObject::Create("Grade", root);
  i_objGradeBlock->transform().SetLocalPosition({0, 20, 0});
  m_grade = ArenaGradeBlock::Make(i_objGradeBlock, 150, 48, 25);
  i_labelDesc = layerui::MakeLabel("Desc", root, {0, -120, 0}, 520, 80, 24, 27);
  layerui::MakeButton(
      "Close", root, {0, -240, 0}, 200, 60, Localization::Get("BASIC_OK"), [this] { OnClickClose(); }, nullptr, 29);
  i_objGradeBlock->SetActive(false);
}

// Grade 3 with 2 stars in league 1 leads to ShowGrade(3, 2) and a text holding 3. Grade 0 at rank
// 7 in league 10 leads to ShowRank(0, 7) and a text holding 7, as only the event text takes the
// rank.
void ArenaRankBonusPopup::SetBonusInfo(int grade, int stars, int rank, int league, GameObject* receiver,
                                       const std::string& callback) {
  m_objReceiver = receiver;
  m_strCallbackFunc = callback;
  i_labelArenaType->SetText(ArenaLeagueName(league));
  i_objGradeBlock->SetActive(true);
  // A grade shows its number and stars; the master grade (0) its rank in bronze, no stars.
  if (grade != 0) {
    m_grade.ShowGrade(grade, stars);
  } else {
    m_grade.ShowRank(grade, rank);
    m_grade.DrawStars(grade, stars);
  }
  i_labelDesc->SetText(league == 10 ? Format(Localization::Get("EVENT_ARENA_RESULT_DESC"), rank)
                                    : Format(Localization::Get("ARENA_STARTGRADE_POPUP_DESC"), grade));
}

void ArenaRankBonusPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Hidden before the call, so that a receiver whose method shows this popup again does not have
  // it switched off afterwards.
  gameObject().SetActive(false);
  if (!m_strCallbackFunc.empty()) ModalLayerRules::CallByName(m_objReceiver, m_strCallbackFunc, Value());
}

}  // namespace modes
