/*
 * Opens the memory popup with the row's bonuses, which the shared reveal turns into reward
 * multipliers; the player block takes its starting account from the stage button.
 */
#include "battle/hud/results/QuickSResultPopupUI.h"

#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

void QuickSResultPopupUI::ShowQuickResult(const QuickPassAnswer& answer, const StageInfo& stage,
                                          QuickPassButton* stageButton, int nStamina, int nSBonus, int nBBonus) {
  if (!BeginOpen(answer.listRewardFactor)) return;
  m_stageButton = stageButton;
  m_nBonus = nSBonus;
  m_nBBonus = nBBonus;
  // Only the last five digits of the chapter id choose the name, so chapter 200003 reads
  // CHAPTER_NAME_3.
  i_labelChapterName->SetText(Localization::Get(Format("CHAPTER_NAME_{0}", stage.nChapterId % 100000)));
  i_labelStageName->SetText(Localization::Get(Format("STAGE_NAME_{0}", stage.nId)));
  engine::log::Trace("results", Format("quick pass of memory stage {0}: {1} codes", stage.nId,
                                       static_cast<int>(answer.listRewardFactor.size())));
  FinishOpen(nStamina, stage.nAutoTicket, true);
}
