/*
 * Builds one cell of the mission list and refills it as the grid reuses it. The grid sends a place
 * by name; SetMissionInfoAt turns it into a mission through the panel and passes it to
 * SetMissionInfo, which redraws the cell and keeps a copy. A tap on the claim button works from
 * that copy, so it concerns the mission the cell last showed. The panel pointer set in Make is
 * what makes the first lookup possible.
 */
#include "events/quests/MissionButton.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "events/quests/MissionListPanel.h"
#include "net/services/CNativeManager.h"

using namespace engine;
using namespace engine::ui;

namespace events {

void MissionButton::Bind(ClassBinder<MissionButton>& b) {
  // The name "SetMissionInfo" leads to the version that takes a place, not to the method of the
  // same name that takes a mission.
  b.Method("SetMissionInfo", &MissionButton::SetMissionInfoAt);
  b.Method("OnClickOK", &MissionButton::OnClickOK);
}

GameObject* MissionButton::Make(GameObject& parent, MissionListPanel* panel) {
  GameObject* o = GameObject::Create("UI/LobbyMissionButtonPrefab", &parent);
  auto* c = o->AddComponent<MissionButton>();
  // Stored before any fill, because SetMissionInfoAt finds its mission through the panel and does
  // nothing without one.
  c->m_missionListPanel = panel;
  const Color dim = Color::FromBytes(190, 190, 200);
  layerui::MakeSprite("BG", o, {0, 0, 0}, kWidth, kHeight - 10, "mission_list_bg", Color::FromBytes(0x34, 0x3e, 0x56),
                      30);
  layerui::MakeSprite("CategoryBG", o, {-280, 32, 0}, 70, 64, "mission_category_bg", Color::FromBytes(0x50, 0x5c, 0x7a),
                      31);
  c->i_labelCategory = layerui::MakeLabel("Category", o, {-280, 32, 0}, 66, 40, 28, 33);
  c->i_labelTitle = layerui::MakeLabel("Title", o, {-20, 48, 0}, 400, 30, 22, 33);
  c->i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  c->i_labelDesc = layerui::MakeLabel("Desc", o, {-20, 12, 0}, 400, 28, 18, 33, dim);
  c->i_labelDesc->SetOverflow(Overflow::ShrinkContent);
  Sprite* plate = layerui::MakeSprite("GaugeBG", o, {-20, -30, 0}, kGaugeWidth, 18, "mission_bar_bg",
                                      Color::FromBytes(0x12, 0x14, 0x1c), 31);
  // The fill grows from the bar's left end.
  c->i_spriteFGGage = layerui::MakeSprite("GaugeFG", &plate->gameObject(), {-kGaugeWidth / 2.0f, 0, 0}, kGaugeWidth, 18,
                                          "mission_bar", Color::FromBytes(0x60, 0xb0, 0xff), 32);
  // With the left pivot at -199, half of the width 398, SetWidth moves only the fill's right end.
  c->i_spriteFGGage->SetPivot(Pivot::Left);
  c->i_labelProgress = layerui::MakeLabel("Progress", o, {-20, -58, 0}, 200, 24, 18, 34, dim);
  c->i_spriteReward = layerui::MakeSprite("RewardIcon", o, {-280, -22, 0}, 40, 40, "coin",
                                          Color::FromBytes(220, 190, 80), 32);
  c->i_labelReward = layerui::MakeLabel("Reward", o, {-280, -58, 0}, 100, 24, 18, 34);
  // The caption is set once here; later fills change only its colour and whether the button is
  // enabled.
  c->i_buttonStatus = layerui::MakeButton(
      "ClaimButton", o, {250, 0, 0}, 130, 64, Localization::Get("MISSION_CLAIM"), [c] { c->OnClickOK(); },
      &c->m_labelClaim, 34);
  return o;
}

// The fallback place is -1. When there is no panel, or the panel has no mission for the place, the
// cell keeps what it showed before.
void MissionButton::SetMissionInfoAt(const Value& place) {
  const MissionInfo* m = m_missionListPanel ? m_missionListPanel->MissionAt(static_cast<int>(place.AsInt(-1)))
                                            : nullptr;
  if (m) SetMissionInfo(*m, m_missionListPanel);
}

void MissionButton::SetMissionInfo(const MissionInfo& m, MissionListPanel* panel) {
  m_missionInfo = m;
  m_missionListPanel = panel;
  // The object is named by mission id, so id 12 gives "Mission12", and the name changes when the
  // cell is reused.
  gameObject().SetName("Mission" + std::to_string(m.nId));
  // The last two digits of the type are the tier within its series: type 203 gives 3, shown as a
  // Roman numeral.
  i_labelCategory->SetText(CUtils::ToRoman(m.nMissionType % 100));
  i_labelTitle->SetText(Localization::Get(Format("MISSION_TITLE_{0}", m.nMissionType)));
  // The tiers of a series share one description, stored under its first tier: 203 - 3 + 1 = 201,
  // so the key is "MISSION_DESC_201". The inner Format builds the key, the outer one puts the goal
  // into the text.
  i_labelDesc->SetText(Format(Localization::Get(Format("MISSION_DESC_{0}", m.nMissionType - m.nMissionType % 100 + 1)),
                              m.nGoalCount));
  if (m.nStatus == 2 || m.nStatus == 1) {
    i_buttonStatus->SetEnabled(m.nStatus == 2);
    // A mission still under way shows its claim greyed through, caption and all: nothing to
    // take yet, and a tap there does nothing.
    m_labelClaim->SetColor(m.nStatus == 2 ? Color::White() : kClaimGreyed);
    i_labelProgress->SetText(Format("{0} / {1}", m.ClampedCount(), m.nGoalCount));
  }
  // The cast drops the fraction: 1 of 3 gives 132 of the 398. At zero progress the fill is hidden
  // instead of being drawn without width.
  i_spriteFGGage->SetWidth(static_cast<int>(m.BarValue() * static_cast<float>(kGaugeWidth)));
  i_spriteFGGage->gameObject().SetActive(m.BarValue() > 0.0f);
  const missions::RewardIcon icon = missions::SubRewardIcon(m.strRewardType, m.nRewardData);
  i_spriteReward->gameObject().SetActive(true);
  // SubRewardIcon answers with a misc or an item picture only, and its label already holds the
  // count, so the amount isn't formatted here.
  if (icon.kind == missions::RewardIcon::Kind::Misc)
    CThumbnailManager::Instance().SetEtcThumb(i_spriteReward, icon.misc);
  else CThumbnailManager::Instance().SetItemThumb(i_spriteReward, icon.id);
  i_labelReward->SetText(icon.label);
  CUtils::ResizeSprite(*i_spriteReward, 40, false);
}

// The status is tested again although the button is enabled only for status 2, because the method
// is also bound by name. The mission type serves as the achievement's id, and the unlock is asked
// for before the panel is told to close the mission.
void MissionButton::OnClickOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_missionListPanel || m_missionInfo.nStatus != 2) return;
  CNativeManager::Instance().UnlockAchievement(m_missionInfo.nMissionType);
  m_missionListPanel->SetMissionClose(m_missionInfo);
}

}  // namespace events
