/*
 * Fills the stage popup's titles, player line and amounts from the answer, the stage row and the
 * account snapshot, then hands over to the shared opening.
 */
#include "battle/hud/results/QuickResultPopupUI.h"

#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

// A name such as "Forest (Hard)" becomes "Forest " with its trailing space kept; a name without a
// bracket is returned whole.
std::string QuickResultPopupUI::ChapterLabel(int nChapterId) {
  const std::string name = Localization::Get(Format("CHAPTER_NAME_{0}", nChapterId));
  const auto cut = name.find('(');
  return cut == std::string::npos ? name : name.substr(0, cut);
}

std::string QuickResultPopupUI::StageLabel(const StageInfo& stage) {
  switch (stage.nStageType) {
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::TRIAL:
    case StageType::EVENT: return Localization::Get(Format("STAGE_NAME_{0}", stage.nId));
    // Stage id 10203 gives "3".
    default: return std::to_string(stage.nId % 10);
  }
}

void QuickResultPopupUI::ShowQuickResult(const QuickPassAnswer& answer, const StageInfo& stage,
                                         const UserRankUpInfo& prevRankData, QuickPassButton* stageButton,
                                         int nStamina) {
  if (!BeginOpen(answer.listRewardFactor)) return;
  m_nCurrentStageExp = answer.nStageExp;
  m_nCurrentStageCoins = answer.nStageCoin;
  m_prevRankData = prevRankData;
  m_stageButton = stageButton;
  i_labelChapterName->SetText(ChapterLabel(stage.nChapterId));
  i_labelStageName->SetText(StageLabel(stage));
  i_labelUserName->SetText(CUserData::Instance().userInfoData.strName);
  // Draws the line at its starting total, so that the count-up begins from the account as it was
  // before the pass.
  DrawUserLine(prevRankData.nExp);
  engine::log::Trace("results", Format("quick pass of stage {0}: {1} codes", stage.nId,
                                       static_cast<int>(answer.listRewardFactor.size())));
  // Lost and trial stages hide the quick retry only; the normal entry button is not touched.
  FinishOpen(nStamina, stage.nAutoTicket, stage.nStageType != StageType::LOST && stage.nStageType != StageType::TRIAL);
}
