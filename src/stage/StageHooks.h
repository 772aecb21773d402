// The screens the stage road calls but does not build itself: the quick-pass result popup
// (battle's results), the drop popup of a chapter block and the stage information panel's
// later pieces. Each sits behind a small interface with a recording stand-in; the program
// installs the real screens at start (src/app/ClientSetup.cpp), tests read the stand-ins.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"

class StageInfo;

namespace stage {

// What the quick-pass result's retry buttons call back on the row that made the pass.
struct QuickPassRetry {
  std::function<void()> stamina;  // the row's enter (OnButtonClick)
  std::function<void()> quick;    // the row's quick pass (OnQuickButtonClick)
};

// The quick-pass result popup.
struct IQuickResultPopup {
  virtual ~IQuickResultPopup() = default;
  // True from the moment a result is shown until the popup closes.
  virtual bool IsRetry() const = 0;
  virtual void ClosePopup() = 0;
  // The pass's answer (its "stage_info" and "reward_factor"), the stage, the player's figures
  // before the pass, the row's retries (none for lost and trial stages) and the stamina paid.
  virtual void ShowQuickResult(const std::string& answer, const StageInfo& stage, const UserRankUpInfo& before,
                               const QuickPassRetry& retry, int stamina) = 0;
};

// The drop popup of a chapter block: one reward cell per drop entry of the pressed row.
struct IDropInfoPopup {
  virtual ~IDropInfoPopup() = default;
  virtual void SetInfo(const StageInfo& stage) = 0;
  virtual void Hide() = 0;
};

// Records every call; the quick result shows as retrying until closed.
struct RecordingQuickResult : IQuickResultPopup {
  bool IsRetry() const override { return retrying; }
  void ClosePopup() override {
    calls.push_back("ClosePopup");
    retrying = false;
  }
  void ShowQuickResult(const std::string& answer, const StageInfo& stage, const UserRankUpInfo& before,
                       const QuickPassRetry& retry, int stamina) override;
  bool retrying = false;
  std::vector<std::string> calls;  // "ClosePopup", "ShowQuickResult 1011 5"
  std::string lastAnswer;
  UserRankUpInfo lastBefore;
  QuickPassRetry lastRetry;
};

struct RecordingDropInfo : IDropInfoPopup {
  void SetInfo(const StageInfo& stage) override;
  void Hide() override { calls.push_back("Hide"); }
  std::vector<std::string> calls;  // "SetInfo 1011", "Hide"
};

struct StageHooks {
  std::shared_ptr<IQuickResultPopup> quickResult;
  std::shared_ptr<IDropInfoPopup> dropInfo;
  std::shared_ptr<RecordingQuickResult> quickResultStandIn = std::make_shared<RecordingQuickResult>();
  std::shared_ptr<RecordingDropInfo> dropInfoStandIn = std::make_shared<RecordingDropInfo>();

  IQuickResultPopup& QuickResultPopupUI() const { return quickResult ? *quickResult : *quickResultStandIn; }
  IDropInfoPopup& DropInfoPopup() const { return dropInfo ? *dropInfo : *dropInfoStandIn; }

  static StageHooks& Current();
  // Back to the stand-ins (tests).
  static void Reset();
};

}  // namespace stage
