/*
 * Builds the start-grade popup once and leaves it inactive. SetBonusInfo fills the texts and the
 * icon and stores whom to call back, but does not activate the popup's own object; that is left to
 * the caller. OnClickClose hides the popup and then sends the stored method name to the receiver.
 */
#include "modes/arena/sky/SkyArenaRankBonusPopup.h"

#include "battle/hud/results/ArenaGradeBlock.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

void SkyArenaRankBonusPopup::Bind(engine::ClassBinder<SkyArenaRankBonusPopup>& b) {
  b.Method("OnClickClose", &SkyArenaRankBonusPopup::OnClickClose);
}

SkyArenaRankBonusPopup* SkyArenaRankBonusPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("SkyArenaRankBonusPopup", &parent);
  auto* p = o->AddComponent<SkyArenaRankBonusPopup>();
  constexpr int kDepth = 40;
  layerui::MakeSprite("Frame", o, {0, 0, 0}, 600, 560, "popup_frame", Color::FromBytes(0x1c, 0x22, 0x34), kDepth);
  p->i_labelArenaType = layerui::MakeLabel("ArenaType", o, {0, 220, 0}, 500, 40, 28, kDepth + 2);
  p->i_objGrade = GameObject::Create("Grade", o);
  p->i_objGrade->transform().SetLocalPosition({0, 20, 0});
  p->i_spriteGrade = layerui::MakeSprite("GradeIcon", p->i_objGrade, {0, 40, 0}, 140, 140, "", Color::White(),
                                         kDepth + 1);
  p->i_labelGrade = layerui::MakeLabel("GradeLabel", p->i_objGrade, {0, 98, 0}, 140, 40, 30, kDepth + 3);
  p->i_labelDesc = layerui::MakeLabel("Desc", o, {0, -100, 0}, 540, 60, 22, kDepth + 2);
  p->i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  engine::Ref<GameObject> me(o);
  layerui::MakeButton(
      "Close", o, {0, -210, 0}, 220, 70, Localization::Get("BASIC_CLOSE"),
      [me] {
        // The button reaches OnClickClose by the name registered in Bind, and only while the
        // object still exists.
        if (GameObject* g = me.Get()) g->SendMessage("OnClickClose");
      },
      nullptr, kDepth + 4);
  // The grade group starts hidden because it has no number or icon yet; SetBonusInfo switches it
  // on.
  p->i_objGrade->SetActive(false);
  o->SetActive(false);
  return p;
}

void SkyArenaRankBonusPopup::SetBonusInfo(int grade, int league, GameObject* receiver, const std::string& callback) {
  m_objReceiver = receiver;
  m_strCallbackFunc = callback;
  // A league other than 1 or 2 leaves this line empty.
  i_labelArenaType->SetText(league == 2   ? Localization::Get("ARENA_LEVEL_SILVER")
                            : league == 1 ? Localization::Get("ARENA_LEVEL_GOLD")
                                          : std::string());
  i_objGrade->SetActive(true);
  // Grade 0 takes the outline used for ranks. The colour is only stored here, for gradeOutline()
  // to hand out.
  m_gradeOutline = grade != 0 ? ArenaGradeBlock::GradeOutline() : ArenaGradeBlock::RankOutline();
  i_labelGrade->SetText(std::to_string(grade));
  // The localized text is itself the format pattern, with the grade as its one argument.
  i_labelDesc->SetText(Format(Localization::Get("ARENA_STARTGRADE_POPUP_DESC"), grade));
  i_spriteGrade->SetSpriteName(CUtils::GetSkyAreanaGradeIcon(grade));
}

void SkyArenaRankBonusPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  gameObject().SetActive(false);
  // The popup is already hidden when the receiver is called. A receiver that is gone or an empty
  // method name means that closing does nothing more.
  if (GameObject* r = m_objReceiver.Get(); r && !m_strCallbackFunc.empty()) r->SendMessage(m_strCallbackFunc);
}

}  // namespace modes
