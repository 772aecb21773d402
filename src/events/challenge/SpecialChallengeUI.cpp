/*
 * Asks the server for the challenge list, turns its rows into models sorted by grade, and shows
 * them through the tabs, the strip and the contents. RequestInfoAndShow starts the round,
 * OnRecvList builds the models, ShowModel updates tabs and strip, and ShowContents puts one grade
 * on screen. The models are static and are replaced only after a whole answer has been read, so a
 * failed request leaves the previous ones to show. Awake must have run before a request, since it
 * creates the contents that the request clears.
 */
#include "events/challenge/SpecialChallengeUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "events/challenge/SpecialChallengeContentsUI.h"
#include "events/challenge/SpecialChallengeSuperTessarUI.h"
#include "events/challenge/SpecialChallengeTabUI.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {

constexpr const char* kArea = "special challenge";

// Compares the text with the word after dropping spaces, tabs and line ends at both ends. The
// whole remainder has to match, so "GACHA_30" is not taken for "GACHA_3".
bool Trimmed(const std::string& text, std::string_view word) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return word.empty();
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string_view(text).substr(first, last - first + 1) == word;
}

}  // namespace

// Static, so the models do not belong to one board object; the strip reads its challenge from here
// too.
std::map<SpecialChallengeGrades, SpecialChallengeUI::ModelList> SpecialChallengeUI::dataModels;
std::shared_ptr<SpecialChallengeUI::QuestModel> SpecialChallengeUI::ChallengeQuestModel;

void SpecialChallengeUI::Bind(ClassBinder<SpecialChallengeUI>& b) {
  b.Method("OnRecvList", &SpecialChallengeUI::OnRecvList);
  b.Method("OnFailedRecvList", &SpecialChallengeUI::OnFailedRecvList);
  b.Method("OnClickBackButton", &SpecialChallengeUI::OnClickBackButton);
  b.Method("OnClickClose", &SpecialChallengeUI::OnClickClose);
  b.Method("Hide", &SpecialChallengeUI::Hide);
}

// --- The model ---

std::optional<std::pair<std::string, std::int64_t>> SpecialChallengeUI::ReadReward(const std::string& text) {
  // The order of the rules matters. "GACHA_3" starts with G and would be read as gems by rule c,
  // and "RGACHA_50" would become 50 of "RGACHA" by rule d, so the listed texts are tried first.
  if (text.empty()) return std::nullopt;
  // a. The listed draw texts, kept as they came, one of each.
  for (const char* word : {"RGACHA_50", "JGACHA_50", "RGACHA_10", "OP_102", "OP_103", "OP_101", "GACHA_28", "GACHA_3"})
    if (Trimmed(text, word)) return std::pair{text, std::int64_t{1}};
  // "STAMINA_20" gives "STAMINA" with 20, and "C500" gives "C" with 500. Rule c looks only at the
  // first letter, so a code meant for rule d cannot start with C or G.
  const std::vector<std::string> parts = CommonExtension::Split(text, '_');
  // b. Stamina and inventory slots with their count.
  if (parts.size() == 2 && (parts[0] == "STAMINA" || parts[0] == "INVEN"))
    return std::pair{parts[0], static_cast<std::int64_t>(CommonExtension::ParseInt(parts[1]))};
  // c. Coins or gems: the letter and the rest as a 64-bit count.
  if (text[0] == 'C' || text[0] == 'G')
    return std::pair{text.substr(0, 1), CommonExtension::ParseLong(std::string_view(text).substr(1))};
  // d. A code and its count ("P1001_3").
  if (parts.size() < 2) return std::nullopt;
  // Parts after the second are ignored.
  return std::pair{parts[0], static_cast<std::int64_t>(CommonExtension::ParseInt(parts[1]))};
}

// The group, type and status numbers are cast without a range check, so code that switches on them
// may meet a value outside the enum.
std::optional<SpecialChallengeUI::QuestModel> SpecialChallengeUI::MakeModel(const net::challenge::ChallengeRow& row) {
  const auto reward = ReadReward(row.reward);
  if (!reward) return std::nullopt;
  QuestModel m;
  m.grade = static_cast<SpecialChallengeGrades>(row.group);
  m.no = row.no;
  m.questId = row.id;
  m.questType = static_cast<SpecialChallengeQuestTypes>(row.type);
  m.questGoalValue = row.goal;
  m.questProgressValue = row.count;
  m.status = static_cast<SpecialChallengeQuestStatusTypes>(row.status);
  m.rewardKey = reward->first;
  m.rewardNum = reward->second;
  // An ordinary row keeps the package state NONE. For a package row, ownership is read now and
  // stored, so a later purchase shows only after the next list.
  if (row.isPurchase) {
    // Only the four tab grades have packages.
    if (!SpecialChallengeExtension::ToServerPurchaseKey(m.grade)) return std::nullopt;
    m.packageState = SpecialChallengeExtension::IsPurchased(m.grade)
                         ? SpecialChallengeQuestPackageStates::PURCHASED
                         : SpecialChallengeQuestPackageStates::NOT_PURCHASED;
  }
  return m;
}

// For id "q7" and number 12 the keys are "!q7_12" waiting, "2q7_12" in progress and "9q7_12"
// claimed; an unowned package in progress gives "52q7_12". By character code "!" < "2" < "5" <
// "9", so unowned packages come after the rows in progress and before the claimed ones. The number
// is compared as text, which puts "_10" before "_9".
std::string SpecialChallengeUI::SortKey(const QuestModel& m) {
  std::string key;
  if (m.packageState == SpecialChallengeQuestPackageStates::NOT_PURCHASED) key += "5";
  switch (m.status) {
    case SpecialChallengeQuestStatusTypes::COMPLETE_WAIT_REWARD_RECEIVE: key += "!"; break;
    case SpecialChallengeQuestStatusTypes::IN_PROGRESS: key += "2"; break;
    case SpecialChallengeQuestStatusTypes::COMPLETE: key += "9"; break;
  }
  return key + m.questId + "_" + std::to_string(m.no);
}

// An unknown grade gets a shared empty list instead of a new map entry, so reading never makes
// dataModels look filled. The reference to a real list is good only until the next list replaces
// the map.
const SpecialChallengeUI::ModelList& SpecialChallengeUI::Models(SpecialChallengeGrades grade) {
  static const ModelList none;
  const auto it = dataModels.find(grade);
  return it == dataModels.end() ? none : it->second;
}

// --- The layout ---

void SpecialChallengeUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.6f);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Frame", zoom, {0, 0, 0}, 690, 1200, "popup_bg", Color::FromBytes(0x1e, 0x1a, 0x2e), 2);
  layerui::MakeLabel("Title", zoom, {0, 560, 0}, 460, 44, 30, 4)->SetText(Localization::Get("SP_CHALLENGE_TITLE"));
  // Tabs stand 160 apart, at -240, -80, 80 and 240; each is 150 wide, which leaves a gap of 10.
  float x = -240.0f;
  for (SpecialChallengeGrades g : SpecialChallengeExtension::kTabGrades) {
    gradeTabs.push_back(SpecialChallengeTabUI::Make(*zoom, g, x, 488));
    x += 160.0f;
  }
  // The strip gets this board so that a successful claim can ask for the list again.
  superTessarUi = SpecialChallengeSuperTessarUI::Make(*zoom, this, 376);
  contentsUi = SpecialChallengeContentsUI::Make(*zoom, -82);
  i_closeButton = layerui::MakeButton(
      "CloseButton", zoom, {0, -545, 0}, 220, 64, Localization::Get("BUTTON_CLOSE"), [this] { OnClickBackButton(); },
      nullptr, 6);
  SetFrameParts(i_tweenCamera, {});
}

SpecialChallengeTabUI* SpecialChallengeUI::tab(SpecialChallengeGrades grade) const {
  for (SpecialChallengeTabUI* t : gradeTabs)
    if (t->grade == grade) return t;
  return nullptr;
}

// --- The list ---

void SpecialChallengeUI::RequestInfoAndShow() {
  // Only the rows on screen are cleared. The models stay, so KeepLastModel can bring them back if
  // the request fails.
  contentsUi->Clear();
  CWWWConnect::Instance().Connect(net::challenge::ListText(), &gameObject(), "OnRecvList", "OnFailedRecvList");
}

void SpecialChallengeUI::OnRecvList(const std::string& answer) {
  const auto list = net::challenge::ReadList(answer);
  if (!list) {
    KeepLastModel(list.error());
    return;
  }
  std::map<SpecialChallengeGrades, ModelList> models;
  // Gives every tab grade a list, even an empty one. After any readable answer the map is
  // therefore not empty, which KeepLastModel takes as a sign that there is a model to show.
  for (SpecialChallengeGrades g : SpecialChallengeExtension::kTabGrades) models[g];
  std::shared_ptr<QuestModel> strip;
  // Starts from the rows the reader already dropped, so the warning gives one total for both
  // steps.
  int skipped = list->skipped;
  for (const net::challenge::ChallengeRow& row : list->rows) {
    auto model = MakeModel(row);
    if (!model) {
      ++skipped;
      continue;
    }
    auto shared = std::make_shared<QuestModel>(std::move(*model));
    // The later of two grade-wide challenges fills the strip.
    if (shared->grade == SpecialChallengeGrades::CHALLENGE_PROGRESS) strip = std::move(shared);
    else models[shared->grade].push_back(std::move(shared));
  }
  if (skipped > 0) log::Warning(kArea, std::to_string(skipped) + " challenge rows that do not read were skipped");
  for (auto& [grade, rows] : models)
    CommonExtension::StringSort(rows, [](const std::shared_ptr<QuestModel>& m) { return SortKey(*m); });
  // Both are replaced together. If the answer has no grade-wide challenge the strip's pointer
  // becomes null, so an old challenge does not linger. Rows still holding an old model keep it
  // alive through their shared pointer.
  dataModels = std::move(models);
  ChallengeQuestModel = std::move(strip);
  ShowModel();
}

void SpecialChallengeUI::OnFailedRecvList(const std::string&) { KeepLastModel("the challenge list was refused"); }

// Handles both an answer that does not read and a refusal. A closed board is not opened by it, and
// before the first good list there is nothing to show.
void SpecialChallengeUI::KeepLastModel(const std::string& why) {
  log::Warning(kArea, why + "; the last challenge list stays");
  // After a claim the board is open with its contents cleared: it shows what it had.
  if (IsVisible() && !dataModels.empty()) ShowContents(Grade);
}

void SpecialChallengeUI::ShowModel() {
  for (SpecialChallengeTabUI* t : gradeTabs) {
    // AddDidClick appends, and this runs after every list. Without the removal, a tap after the
    // second list would call OnClickGradeTab twice.
    t->RemoveDidClick(this);
    t->AddDidClick(this, [this](SpecialChallengeGrades g) { OnClickGradeTab(g); });
  }
  const int level = CUserData::Instance().userInfoData.nLevel;
  // BEGINNER is open at any level. For a tab that opens at 30, level 29 is locked and level 30 is
  // open.
  for (SpecialChallengeTabUI* t : gradeTabs)
    t->SetLock(t->grade != SpecialChallengeGrades::BEGINNER &&
               level < SpecialChallengeExtension::UnlockLevel(t->grade));
  // Runs after the locks are set, because SetNotify hides the mark on a locked tab. Waiting
  // rewards of packages not owned do not count.
  for (SpecialChallengeTabUI* t : gradeTabs) {
    const ModelList& rows = Models(t->grade);
    t->SetNotify(std::any_of(rows.begin(), rows.end(), [](const auto& m) { return m->ShouldVisibleNotify(); }));
  }
  // Without a grade-wide challenge the strip is hidden.
  superTessarUi->gameObject().SetActive(ChallengeQuestModel != nullptr);
  // Harmless when the strip was just hidden, since SetInfo returns at once without a challenge.
  superTessarUi->SetInfo();
  Show();
}

// --- Showing and closing ---

void SpecialChallengeUI::Show() {
  // The frame opens before its camera is raised, and the contents follow with the grade last
  // shown, which Hide does not reset.
  OpenFrame();
  ModalLayerRules::SetCameraToTop(RootCamera());
  ShowContents(Grade);
}

// The one way a grade gets on screen: opening, tab taps, the reload after a claim and the fallback
// after a failure. Each of these adds 1 to the stored count for the grade, so the count covers
// more than openings of the board.
void SpecialChallengeUI::ShowContents(SpecialChallengeGrades grade) {
  Grade = grade;
  StoredSettings& settings = StoredSettings::Current();
  const std::string key = SpecialChallengeExtension::ShowCountKey(grade);
  settings.SetInt(key, settings.GetInt(key, 0) + 1);
  settings.Save();
  for (SpecialChallengeTabUI* t : gradeTabs) t->SetActiveTab(t->grade == grade);
  contentsUi->Show(grade);
}

// The early return makes a repeated call do nothing. The rows are cleared, while the models and
// the chosen grade stay for the next show.
void SpecialChallengeUI::Hide() {
  if (!IsVisible()) return;
  HideFrame();
  contentsUi->Clear();
}

void SpecialChallengeUI::OnClickBackButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The board is hidden before the benefits popup is opened.
  Hide();
  PopupUI::Instance().ShowBonusBenefitPopup();
}

}  // namespace tavrik
