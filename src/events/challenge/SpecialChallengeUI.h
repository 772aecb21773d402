// The special challenge board ("UI/CommonSpecialChallengeUIPrefab"), an overlay of the popup
// frame opened from the benefits board: four grade tabs (the higher ones locked until levels
// 30, 60 and 80), the strip of the grade-wide challenge with its hero reward, and the contents
// of the grade shown (its package row and challenge rows). The client keeps no challenge
// state of its own: the whole list is asked for at every opening and after every claim. Every
// close (button or back key) opens the benefits board again; a shortcut's hide does not.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "events/challenge/SpecialChallengeExtension.h"
#include "net/commands/EventChallengeCommands.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace tavrik {

class SpecialChallengeContentsUI;
class SpecialChallengeSuperTessarUI;
class SpecialChallengeTabUI;

class SpecialChallengeUI : public OverlayPopupFrame<SpecialChallengeUI> {
  ENGINE_COMPONENT(SpecialChallengeUI, OverlayPopupFrame<SpecialChallengeUI>)
 public:
  static constexpr const char* kMember = "SpecialChallengeUI";
  static constexpr const char* kLayout = "UI/CommonSpecialChallengeUIPrefab";
  static constexpr float kDepth = 8.0f;
  static void Bind(engine::ClassBinder<SpecialChallengeUI>& b);

  // One challenge as the server lists it.
  struct QuestModel {
    SpecialChallengeGrades grade = SpecialChallengeGrades::NONE;
    int no = 0;           // the claim's key
    std::string questId;  // the description key's suffix
    SpecialChallengeQuestTypes questType = SpecialChallengeQuestTypes::UNKNOWN;
    int questProgressValue = 0;
    int questGoalValue = 0;  // a stage id or a grade number for some types
    SpecialChallengeQuestStatusTypes status = SpecialChallengeQuestStatusTypes::IN_PROGRESS;
    SpecialChallengeQuestPackageStates packageState = SpecialChallengeQuestPackageStates::NONE;
    std::string rewardKey;
    std::int64_t rewardNum = 0;
    // A reward waiting to be claimed on a row the player may claim.
    bool ShouldVisibleNotify() const {
      return packageState != SpecialChallengeQuestPackageStates::NOT_PURCHASED &&
             status == SpecialChallengeQuestStatusTypes::COMPLETE_WAIT_REWARD_RECEIVE;
    }
  };
  using ModelList = std::vector<std::shared_ptr<QuestModel>>;

  // The reward key and count of a reward text (the four rules: the listed draw texts as they
  // stand with 1, "STAMINA_n" and "INVEN_n", a C or G letter with its number, else the part
  // before "_" with the part after it); nothing for an empty text or one without "_" that no
  // earlier rule reads. A number that does not read counts as 0.
  static std::optional<std::pair<std::string, std::int64_t>> ReadReward(const std::string& text);
  // A model of one listed row; nothing when its reward text does not read.
  static std::optional<QuestModel> MakeModel(const net::challenge::ChallengeRow& row);
  // The text the grade lists sort by: "5" for a package not owned, the status mark ("!"
  // waiting, "2" in progress, "9" claimed), then the id, "_" and the number.
  static std::string SortKey(const QuestModel& model);

  // The models by grade (the four tab grades, each sorted) and the strip's challenge.
  static std::map<SpecialChallengeGrades, ModelList> dataModels;
  static std::shared_ptr<QuestModel> ChallengeQuestModel;
  static const ModelList& Models(SpecialChallengeGrades grade);

  // Clears the contents and asks the server for the list; its answer shows the board.
  void RequestInfoAndShow();
  void OnRecvList(const std::string& answer);
  void OnFailedRecvList(const std::string& answer);
  // The frame's show with the grade shown last; every show puts the camera on top.
  void Show();
  void Hide();
  void ShowContents(SpecialChallengeGrades grade);
  void OnClickGradeTab(SpecialChallengeGrades grade) { ShowContents(grade); }
  // The close button (and the back key, always): hides and opens the benefits board again.
  void OnClickBackButton();
  void OnClickClose() { OnClickBackButton(); }
  void OnPressCancel() { OnClickBackButton(); }

  SpecialChallengeGrades Grade = SpecialChallengeGrades::BEGINNER;

  // Read by tests and screenshots.
  SpecialChallengeTabUI* tab(SpecialChallengeGrades grade) const;
  SpecialChallengeSuperTessarUI* superTessarUi = nullptr;
  SpecialChallengeContentsUI* contentsUi = nullptr;
  std::vector<SpecialChallengeTabUI*> gradeTabs;
  engine::ui::Button* closeButton() const { return i_closeButton; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<SpecialChallengeUI>;

 private:
  // The steps after the model is rebuilt: tabs wired, locks, marks, strip, show.
  void ShowModel();
  // An answer that gave no model: the board, when open, shows the model it had.
  void KeepLastModel(const std::string& why);

  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::ui::Button* i_closeButton = nullptr;
};

}  // namespace tavrik
