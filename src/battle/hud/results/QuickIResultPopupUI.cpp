/*
 * Shows the tower's quick pass by copying the answer's ranking points and coins into the fields
 * the shared count-up reads.
 */
#include "battle/hud/results/QuickIResultPopupUI.h"

#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

void QuickIResultPopupUI::ShowQuickResult(const QuickPassAnswer& answer) {
  if (!BeginOpen(answer.listRewardFactor)) return;
  m_nCurrentStageExp = answer.nRankingPoint;
  m_nCurrentStageCoins = answer.nRewardCoin;
  i_labelChapterName->SetText(Localization::Get("INFINITY_MODE"));
  i_labelStageName->SetText(Format("Lv.{0}", answer.nFloor));
  engine::log::Trace("results",
                     Format("quick pass of the tower: {0} codes", static_cast<int>(answer.listRewardFactor.size())));
  // This kind builds no cost line and no retry buttons, so these arguments have nothing to act on.
  FinishOpen(0, 0, false);
}
