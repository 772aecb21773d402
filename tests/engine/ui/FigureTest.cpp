// Figures: skeleton data, events on the physics step they fall on, queued animations, looping,
// time scales, skins and lengths.
#include "UiFixture.h"

#include "engine/figure/Figure.h"

namespace engine::figure {
namespace {

const char* kSkeleton = R"({
  "skins": ["default", "gold"],
  "animations": {
    "idle": {"duration": 1.0},
    "attack": {"duration": 0.8, "events": [{"name": "attack", "time": 0.5}, {"name": "sound", "time": 0.1, "string": "swing"}]},
    "jump": {"duration": 0.6},
    "skill": {"duration": 1.2, "events": [{"name": "skill", "time": 0.0}]}
  }})";

using ui::testing::UiTest;

class FigureTest : public UiTest {
 protected:
  void SetUp() override {
    std::string error;
    data = SkeletonData::Parse(kSkeleton, &error);
    ASSERT_TRUE(data) << error;
    GameObject* o = GameObject::Create("Hero");
    figure = o->AddComponent<Figure>();
    figure->SetSkeleton(data);
    figure->AddEventHandler([this](TrackEntry& e, int track, const EventData& ev) {
      events.push_back({ev.name, e.animation, engine().time().fixedStepCount, track});
    });
  }
  struct Seen {
    std::string name, animation;
    std::uint64_t step;
    int track;
  };
  std::vector<Seen> Named(const std::string& n) const {
    std::vector<Seen> out;
    for (auto& e : events)
      if (e.name == n) out.push_back(e);
    return out;
  }
  std::shared_ptr<const SkeletonData> data;
  Figure* figure = nullptr;
  std::vector<Seen> events;
};

struct StepCase {
  float engineTimeScale;
  float figureTimeScale;
  std::uint64_t expectedStep;  // physics steps after the animation starts
};

class FigureEventStepTest : public FigureTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FigureEventStepTest, AttackEventOnThePhysicsStepItFallsOn) {
  const StepCase c = GetParam();
  Time::SetTimeScale(c.engineTimeScale);
  figure->timeScale = c.figureTimeScale;
  Frames(1);  // the figure starts
  const std::uint64_t start = engine().time().fixedStepCount;
  figure->SetAnimation(0, "attack", false);
  std::uint64_t stepsBefore = 0;
  for (int i = 0; i < 2000 && Named("attack").empty(); ++i) {
    stepsBefore = engine().time().fixedStepCount;
    Frames(1, 0.01);
  }
  auto hits = Named("attack");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].step - start, c.expectedStep);
  EXPECT_EQ(hits[0].animation, "attack");
  EXPECT_LT(stepsBefore - start, c.expectedStep);  // not a step earlier
  // Game time at the hit: the step count times the step length.
  EXPECT_NEAR(engine().time().fixedTime - Time::fixedDeltaTime() * start, 0.02 * c.expectedStep, 1e-4);
  Time::SetTimeScale(1.0f);
}

// The event at 0.5 s falls on step 25 of 0.02 s; slowing the game keeps the step (it comes
// later in real time); slowing the figure to 0.2 needs 0.5 / (0.02 x 0.2) = 125 steps.
INSTANTIATE_TEST_SUITE_P(TimeScales, FigureEventStepTest,
                         ::testing::Values(StepCase{1.0f, 1.0f, 25}, StepCase{0.2f, 1.0f, 25},
                                           StepCase{1.0f, 0.2f, 125}, StepCase{0.2f, 0.2f, 125}));

TEST_F(FigureTest, EventArrivesLaterInRealTimeWhenTheGameIsSlowed) {
  Time::SetTimeScale(0.2f);
  Frames(1);
  const double realStart = engine().time().realtime;
  figure->SetAnimation(0, "attack", false);
  double realAt = -1;
  for (int i = 0; i < 400 && realAt < 0; ++i) {
    Frames(1, 0.01);
    if (!Named("attack").empty()) realAt = engine().time().realtime;
  }
  EXPECT_NEAR(realAt - realStart, 2.5, 0.02);
  Time::SetTimeScale(1.0f);
}

TEST_F(FigureTest, StillAtTimeScaleZero) {
  Frames(1);
  figure->timeScale = 0.0f;
  figure->SetAnimation(0, "attack", false);
  Frames(60, 0.02);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(figure->GetCurrent(0)->time, 0.0);
}

TEST_F(FigureTest, QueuedAnimationFollowsAndCompletes) {
  std::vector<std::string> completed;
  figure->AddCompleteHandler([&](TrackEntry& e, int) { completed.push_back(e.animation); });
  Frames(1);
  figure->SetAnimation(0, "attack", false);
  figure->AddAnimation(0, "idle", true);
  Frames(40, 0.02);  // 0.8 s: attack ends
  EXPECT_EQ(completed, std::vector<std::string>{"attack"});
  ASSERT_NE(figure->GetCurrent(0), nullptr);
  EXPECT_EQ(figure->GetCurrent(0)->animation, "idle");
  ASSERT_EQ(Named("attack").size(), 1u);
  ASSERT_EQ(Named("sound").size(), 1u);
  EXPECT_LT(Named("sound")[0].step, Named("attack")[0].step);
}

TEST_F(FigureTest, LoopingAnimationRepeatsItsEvents) {
  Frames(1);
  figure->SetAnimation(1, "skill", true);
  Frames(150, 0.02);  // 3 s: starts of cycles at 0, 1.2, 2.4
  auto skills = Named("skill");
  ASSERT_EQ(skills.size(), 3u);
  EXPECT_EQ(skills[0].track, 1);
  // An event at 0 comes with the first step; each later cycle's on the step reaching it.
  EXPECT_EQ(skills[1].step - skills[0].step, 59u);
  EXPECT_EQ(skills[2].step - skills[1].step, 60u);
}

TEST_F(FigureTest, LengthsSkinsAndUnknownNames) {
  EXPECT_FLOAT_EQ(figure->AnimationLength("jump"), 0.6f);
  EXPECT_FLOAT_EQ(figure->AnimationLength("fly"), 0.0f);
  EXPECT_TRUE(figure->HasAnimation("attack"));
  EXPECT_FALSE(figure->HasAnimation("fly"));
  EXPECT_EQ(figure->SetAnimation(0, "fly", true), nullptr);
  EXPECT_EQ(figure->skin(), "default");
  EXPECT_TRUE(figure->SetSkin("gold"));
  EXPECT_FALSE(figure->SetSkin("silver"));
  EXPECT_EQ(figure->skin(), "gold");
  figure->ResetSkin();
  EXPECT_EQ(figure->skin(), "default");
}

TEST_F(FigureTest, HandlerMaySetAnimationsWhileEventsArrive) {
  figure->AddEventHandler([this](TrackEntry&, int, const EventData& ev) {
    if (ev.name == "attack") figure->SetAnimation(0, "jump", false);
  });
  Frames(1);
  figure->SetAnimation(0, "attack", false);
  Frames(40, 0.02);
  EXPECT_EQ(figure->GetCurrent(0)->animation, "jump");
}

// One report holds the handlers it began with: a handler removed during it is still told the
// rest of that report's events, one added is told from the next report on; a track a handler
// starts during a report plays from the next step.
TEST_F(FigureTest, HandlersAddedOrRemovedDuringAReportCountFromTheNextReport) {
  std::vector<std::string> calls;
  int second = figure->AddEventHandler([&](TrackEntry&, int, const EventData& ev) {
    calls.push_back("second:" + ev.name);
  });
  figure->AddEventHandler([&](TrackEntry&, int, const EventData& ev) {
    calls.push_back("changer:" + ev.name);
    if (!second) return;
    figure->RemoveHandler(second);
    second = 0;
    figure->AddEventHandler([&](TrackEntry&, int, const EventData& e) { calls.push_back("added:" + e.name); });
    figure->SetAnimation(2, "skill", false);
  });
  figure->SetAnimation(0, "attack", false);
  figure->Advance(0.6f);  // both of the attack's events in one report
  EXPECT_EQ(calls, (std::vector<std::string>{"second:sound", "changer:sound", "second:attack", "changer:attack"}));
  calls.clear();
  figure->Advance(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"changer:skill", "added:skill"}));
  ASSERT_EQ(Named("skill").size(), 1u);
  EXPECT_EQ(Named("skill")[0].track, 2);
  figure->Advance(0.3f);  // the attack ends; nothing else to tell
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FigureTest, AnEntryRenamedAfterItStartedPlaysTheNamedAnimation) {
  // Entries keep the animation they were made with; one whose name is changed plays the
  // animation of its new name from then on.
  Frames(1);
  TrackEntry* e = figure->SetAnimation(0, "idle", false);
  ASSERT_NE(e, nullptr);
  e->animation = "skill";
  Frames(5, 0.02);
  EXPECT_EQ(Named("skill").size(), 1u);
}

TEST(SkeletonData, BadTextGivesAnError) {
  const char* bad[] = {"",
                       "not json",
                       "[]",
                       R"({"animations": 3})",
                       R"({"animations": {"a": {"duration": -1}}})",
                       R"({"animations": {"a": {"events": [{"time": 1}]}}})",
                       R"({"skins": 5})"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_EQ(SkeletonData::Parse(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  auto d = SkeletonData::Parse(R"({"skins": {"a": {}, "b": {}}})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->skins(), (std::vector<std::string>{"a", "b"}));
}

// A text read again gives the data read the first time; another text (one character apart) is
// read anew; bad texts are never kept and give their error each time; past the kept limit
// reads stay right.
TEST(SkeletonData, ATextReadAgainGivesTheKeptDataAndAnotherTextIsReadAnew) {
  SkeletonData::ForgetReadTexts();
  const std::string walk = R"({"animations": {"walk": {"duration": 0.8}}})";
  const std::string slower = R"({"animations": {"walk": {"duration": 0.9}}})";
  auto first = SkeletonData::Parse(walk);
  auto again = SkeletonData::Parse(std::string(walk));
  auto other = SkeletonData::Parse(slower);
  ASSERT_TRUE(first && other);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  EXPECT_FLOAT_EQ(other->FindAnimation("walk")->duration, 0.9f);
  EXPECT_FLOAT_EQ(first->FindAnimation("walk")->duration, 0.8f);

  const std::size_t kept = SkeletonData::ReadTextCount();
  for (int i = 0; i < 2; ++i) {
    std::string error;
    EXPECT_EQ(SkeletonData::Parse(R"({"skins": 5})", &error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(SkeletonData::ReadTextCount(), kept);

  for (int i = 0; i < 600; ++i) {
    const float duration = static_cast<float>(i) / 8.0f;
    auto d = SkeletonData::Parse(R"({"animations": {"a": {"duration": )" + std::to_string(duration) + "}}}");
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->FindAnimation("a")->duration, duration);
  }
  EXPECT_LE(SkeletonData::ReadTextCount(), 256u);
  EXPECT_FLOAT_EQ(SkeletonData::Parse(walk)->FindAnimation("walk")->duration, 0.8f);
}

}  // namespace
}  // namespace engine::figure
