// The hero quiz: the draw of a deck (the answer and the decoys from their filtered pools, a
// table with no second-decoy candidate, none without any candidate) and the overlay against the
// sandbox with scripted answers where a case needs its own: a quiz not issued runs the caller's
// continuation, a decoy tapped first makes the answer wrong, the wrong answers in a row (toast
// and "data=3", the ban warning on the fourth, "data=4" on the fifth), a correct answer by taps
// and the close button that drops the continuation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyFixture.h"
#include "modes/ModesSetup.h"
#include "modes/pve/QuizPopupUI.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::QuizPopupUI;

namespace {

class QuizReceiver : public engine::Component {
  ENGINE_COMPONENT(QuizReceiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<QuizReceiver>& b) { b.Method("ProcessStart", &QuizReceiver::ProcessStart); }
  void ProcessStart() { ++calls; }
  int calls = 0;
};

std::shared_ptr<HeroBaseInfo> Row(int id, int base, Properties element, bool collection = true) {
  auto r = std::make_shared<HeroBaseInfo>();
  r->nHeroId = id;
  r->nBaseHeroId = base;
  r->nProperty = element;
  r->isCollection = collection;
  return r;
}

std::vector<const HeroBaseInfo*> View(const std::vector<std::shared_ptr<HeroBaseInfo>>& rows) {
  std::vector<const HeroBaseInfo*> out;
  for (const auto& r : rows) out.push_back(r.get());
  return out;
}

// Whatever the draw, the answer is a candidate, its copies are all on the cards, and every
// other card is a candidate of another base hero.
TEST(QuizDeck, TheAnswerAndTheDecoysComeFromTheirPools) {
  const std::vector<std::shared_ptr<HeroBaseInfo>> rows = {
      Row(1, 1, Properties::F),        Row(2, 1, Properties::F),  // one base hero in two forms
      Row(3, 3, Properties::F),        Row(4, 4, Properties::W), Row(5, 5, Properties::Z),  // element Z is never asked
      Row(6, 6, Properties::F, false),                                                      // not in the collection
  };
  for (int seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    const auto deck = QuizPopupUI::DrawDeck(View(rows), QuizPopupUI::kCards);
    ASSERT_TRUE(deck);
    EXPECT_TRUE(deck->answerId >= 1 && deck->answerId <= 4) << seed;
    EXPECT_GE(deck->answerCount, 2);
    EXPECT_LE(deck->answerCount, 4);
    EXPECT_EQ(static_cast<int>(deck->cards.size()), QuizPopupUI::kCards);
    EXPECT_EQ(std::count(deck->cards.begin(), deck->cards.end(), deck->answerId), deck->answerCount) << seed;
    const int answerBase = deck->answerId == 2 ? 1 : deck->answerId;
    for (int id : deck->cards) {
      EXPECT_TRUE(id >= 1 && id <= 4) << seed << " card " << id;
      if (id != deck->answerId) {
        EXPECT_NE(id == 2 ? 1 : id, answerBase) << seed;
      }
    }
  }
}

TEST(QuizDeck, ATableWithoutASecondDecoyStillGivesAQuizAndNoCandidateGivesNone) {
  // No hero shares the answer's element: decoy two comes from decoy one's heroes.
  const std::vector<std::shared_ptr<HeroBaseInfo>> rows = {Row(1, 1, Properties::F), Row(2, 2, Properties::W)};
  engine::Random::Seed(3);
  const auto deck = QuizPopupUI::DrawDeck(View(rows), QuizPopupUI::kCards);
  ASSERT_TRUE(deck);
  EXPECT_EQ(static_cast<int>(deck->cards.size()), QuizPopupUI::kCards);
  const std::vector<std::shared_ptr<HeroBaseInfo>> none = {Row(5, 5, Properties::Z), Row(6, 6, Properties::F, false)};
  EXPECT_FALSE(QuizPopupUI::DrawDeck(View(none), QuizPopupUI::kCards));
}

class QuizPopupTest : public lobbytest::LobbyTest {
 protected:
  QuizPopupTest()
      : LobbyTest(true, [] {
          heroes::InstallStageHeroCells();
          modes::InstallModes();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
  }
  void SetUp() override {
    Enter();
    // Four collection heroes the quiz may ask about, two of each element.
    const Properties elements[] = {Properties::F, Properties::F, Properties::W, Properties::W};
    for (int i = 0; i < 4; ++i) {
      auto row = Row(9101 + i, 9101 + i, elements[i]);
      row->nDesignId = 9101 + i;
      row->nRarity = 3;
      row->nMaxLevel = 60;
      CGameManager::Instance().GameData().dicHeroDesc.Set(row->nHeroId, row);
    }
    receiver_ = engine::GameObject::Create("QuizCaller")->AddComponent<QuizReceiver>();
  }
  void Script(const std::string& path, const std::string& body) {
    world_->server().ScriptReply(path, {.body = body, .times = 0});
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query.substr(0, a.query.find("&memberno")));
    return out;
  }
  QuizPopupUI& Ask() {
    QuizPopupUI& q = QuizPopupUI::Instance();
    q.ShowQuizPopup(&receiver_->gameObject(), "ProcessStart", 1);
    RunUntil([] { return QuizPopupUI::IsVisible(); }, 3.0);
    return q;
  }
  // Picks cards of the answer's hero, or of another hero, as a player taps them.
  void Pick(QuizPopupUI& q, bool answer, int count) {
    const int cards = static_cast<int>(q.deck().cards.size());
    for (int i = 0; i < cards && count > 0; ++i) {
      if ((q.deck().cards[i] == q.deck().answerId) != answer) continue;
      ASSERT_TRUE(client_.Tap(*q.card(i)));
      --count;
    }
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  void WaitToastGone() {
    RunUntil([] { return !ToastUI::IsVisible(); }, 10.0);
  }

  QuizReceiver* receiver_ = nullptr;
};

TEST_F(QuizPopupTest, AQuizNotIssuedLetsTheActionGoOn) {
  Script("profile.get.quiz.php", R"({"result":1,"status":0})");
  QuizPopupUI::Instance().ShowQuizPopup(&receiver_->gameObject(), "ProcessStart", 1);
  ASSERT_TRUE(RunUntil([this] { return receiver_->calls == 1; }));
  EXPECT_FALSE(QuizPopupUI::IsVisible());
  EXPECT_EQ(Arrivals("profile.get.quiz.php"), (std::vector<std::string>{"type=1"}));
}

// A correct answer by taps: the server's reward, the toast, the continuation, the overlay gone.
TEST_F(QuizPopupTest, TappingEveryAnswerCardSolvesTheQuiz) {
  QuizPopupUI& q = Ask();
  ASSERT_TRUE(QuizPopupUI::IsVisible());
  EXPECT_EQ(q.descLabel()->text(), Localization::Get("QUIZ_POPUP_DESC2"));
  Pick(q, true, q.deck().answerCount);
  ASSERT_TRUE(RunUntil([this] { return receiver_->calls == 1; }));
  EXPECT_EQ(Arrivals("profile.set.quiz.php"), (std::vector<std::string>{"type=1"}));
  EXPECT_EQ(LastToast(), Localization::Get("QUIZ_POPUP_RESULT_O"));
  EXPECT_FALSE(QuizPopupUI::IsVisible());
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("quiz_cool_count", -1), 0);
}

// A decoy tapped first makes the answer wrong even when every answer card follows; unmarking a
// card before the count is reached takes it out of the choice.
TEST_F(QuizPopupTest, ADecoyPickedFirstIsWrongAndAnUnmarkedCardDoesNotCount) {
  QuizPopupUI& q = Ask();
  int decoy = -1;
  for (int i = 0; i < static_cast<int>(q.deck().cards.size()); ++i)
    if (q.deck().cards[i] != q.deck().answerId) decoy = i;
  ASSERT_GE(decoy, 0);
  ASSERT_TRUE(client_.Tap(*q.card(decoy)));
  ASSERT_TRUE(client_.Tap(*q.card(decoy)));  // unmarked again
  EXPECT_TRUE(q.selected().empty());
  ASSERT_TRUE(client_.Tap(*q.card(decoy)));
  // The decoy and all but one of the answer's cards make the count that is judged.
  const int answers = q.deck().answerCount;
  Pick(q, true, answers - 1);
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("sys.get.log.php").empty(); }));
  EXPECT_EQ(Arrivals("sys.get.log.php"), (std::vector<std::string>{"data=3"}));
  EXPECT_EQ(LastToast(), Localization::Get("QUIZ_POPUP_RESULT_X"));
  EXPECT_EQ(receiver_->calls, 0);
  EXPECT_TRUE(QuizPopupUI::IsVisible());
}

// Five wrong answers in a row: toasts and "data=3" three times, the ban warning and "data=3" on
// the fourth, a toast and "data=4" on the fifth; then the count starts again. The description
// names the wrong answers so far.
TEST_F(QuizPopupTest, WrongAnswersInARowWarnAndReportMoreStrongly) {
  QuizPopupUI& q = Ask();
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const std::size_t before = Arrivals("sys.get.log.php").size();
    std::vector<int> wrong(q.deck().answerCount, q.deck().answerId);
    wrong[0] = q.deck().answerId + 100000;  // not the answer
    for (int id : wrong) q.SelectAnswer(engine::Value(id));
    ASSERT_TRUE(RunUntil([&] { return Arrivals("sys.get.log.php").size() > before; }));
    EXPECT_EQ(Arrivals("sys.get.log.php").back(), n == 5 ? "data=4" : "data=3");
    if (n == 4) {
      EXPECT_TRUE(ErrorPopupUI::IsVisible());
      EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), Localization::Get("QUIZ_POPUP_BAN_ALERT"));
    } else {
      EXPECT_EQ(LastToast(), Localization::Get("QUIZ_POPUP_RESULT_X"));
    }
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("quiz_wrong_count", -1), n == 5 ? 0 : n);
    if (n < 5) {
      EXPECT_NE(q.descLabel()->text().find(std::to_string(n)), std::string::npos);
    }
  }
  EXPECT_EQ(receiver_->calls, 0);
}

TEST_F(QuizPopupTest, TheCloseButtonEndsTheQuizWithoutTheAction) {
  Ask();
  ASSERT_TRUE(client_.Tap("CloseButton"));
  EXPECT_FALSE(QuizPopupUI::IsVisible());
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(receiver_->calls, 0);
}

// A second reward of the same quiz is refused by the sandbox: a toast of its reason, the
// overlay as it was.
TEST_F(QuizPopupTest, ARefusedRewardToastsItsReason) {
  Script("profile.set.quiz.php", R"({"result":2,"reason":"QUIZ_NOT_ISSUED"})");
  QuizPopupUI& q = Ask();
  Pick(q, true, q.deck().answerCount);
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("profile.set.quiz.php").empty(); }));
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(LastToast(), Localization::Get("QUIZ_NOT_ISSUED"));
  EXPECT_EQ(receiver_->calls, 0);
  EXPECT_TRUE(QuizPopupUI::IsVisible());
}

}  // namespace
