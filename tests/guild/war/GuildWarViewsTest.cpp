// The guild-war views on their own: the guild card's rank, members and unread mark, the history
// rows' order, end times in two zones and result marks, the contribution row's record and
// attack marks, the hero thumbnail's dead look and the team slot's lock and tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "guild/war/GuildWarContributionDetail.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarHistory.h"
#include "guild/war/GuildWarHistoryLog.h"
#include "guild/war/GuildWarInfoHeroButton.h"
#include "guild/war/GuildWarThumb.h"
#include "lobby/LobbyHooks.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"

namespace {

using namespace guild;
using engine::ui::Localization;

// The chat neighbour's unread check answered by hand.
struct ScriptedChat : lobby::IChatUI {
  // The answer handed to the next check; a test sets it before it triggers one.
  lobby::ChatUnreadResult next;
  int checks = 0;
  void Init() override {}
  // Runs the callback before returning, so a test can look at the mark straight after the call
  // that asked. The count of checks lets a test prove that a request was, or was not, made.
  void CheckUnread(const lobby::ChatUnreadRoom& room, engine::Component&,
                   std::function<void(const lobby::ChatUnreadResult&)> done) override {
    ++checks;
    EXPECT_EQ(room.kind, lobby::ChatUnreadRoom::Kind::Guild);
    done(next);
  }
};

// Receives the slot's tap. The slot is handed only a game object, so OnSelectHero is bound by name
// here. The positions are kept in order, so a test sees both how many taps arrived and what they
// carried.
class SlotTarget : public engine::Component {
  ENGINE_COMPONENT(SlotTarget, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SlotTarget>& b) { b.Method("OnSelectHero", &SlotTarget::OnSelectHero); }
  void OnSelectHero(int position) { positions.push_back(position); }
  std::vector<int> positions;
};

class GuildWarViewsTest : public ::testing::Test {
 protected:
  // The frame length and the seed are fixed so that runs repeat. client_ is declared before the
  // other members, so it is built first and destroyed last. The chat goes into the lobby hooks
  // here, before a test makes its first card.
  GuildWarViewsTest() : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    root_ = engine::GameObject::Create("root");
    layerui::MakeCamera(root_, 10.0f);
    chat_ = std::make_shared<ScriptedChat>();
    LobbyHooks::Current().neighbours.chat = chat_;
  }
  // The hooks and the wall clock outlive the fixture, so both are put back; otherwise the device
  // time and zone set by the end-time test would carry over into later tests.
  ~GuildWarViewsTest() override {
    LobbyHooks::Current().neighbours.chat.reset();
    engine::WallClock::Reset();
  }
  testsupport::HeadlessClient client_;
  engine::GameObject* root_ = nullptr;
  std::shared_ptr<ScriptedChat> chat_;
};

TEST_F(GuildWarViewsTest, TheCardShowsItsRankMembersAndTakesTheGuildIdAsItsName) {
  GuildWarGuildInfo* card = GuildWarGuildInfo::Make(*root_, "Card", true);
  // Rank 0 means no rank yet and shows as "--"; the second call below passes 11 and gets the
  // labelled form.
  card->SetInfo("230", 3, "Dawn", "12 wars", 3, 9, 0, true, 1);
  EXPECT_EQ(card->rankText(), "--");
  EXPECT_EQ(card->memberText(), "3/9");
  EXPECT_EQ(card->ribbon(), "guild_ribbon_3");
  EXPECT_EQ(card->gameObject().name(), "230");
  EXPECT_TRUE(card->basicShown());
  EXPECT_FALSE(card->editShown());
  // Filling the same card again must replace the object's name as well, because that name carries
  // the guild id.
  card->SetInfo("412", 9, "Ember", "", 6, 9, 11, false, 1);
  EXPECT_EQ(card->rankText(), Localization::Get("GUILD_WAR_GUILD_RANK") + " : 11");
  EXPECT_EQ(card->gameObject().name(), "412");
}

TEST_F(GuildWarViewsTest, TheUnreadMarkFollowsTheNewestLineAndAnEmptyRoomLeavesIt) {
  // The check depends on the player's own guild id, so it must be set before the card is asked to
  // refresh.
  CUserData::Instance().userInfoData.nGuildId = 230;
  GuildWarGuildInfo* card = GuildWarGuildInfo::Make(*root_, "Card", true);
  card->SetInfo("230", 3, "Dawn", "", 3, 9, 1, true, 1);
  // The rows run as one sequence on one card: each markBefore is the markAfter of the row above,
  // so they cannot be reordered on their own. The mark shows when newest is above kept, as 12 is
  // above 10, and hides when the two are equal.
  const struct {
    lobby::ChatUnreadResult result;
    bool markBefore, markAfter;
  } cases[] = {
      {{.reached = true, .answered = true, .newest = 12, .kept = 10}, false, true},
      // An empty room, or a failed request, changes nothing.
      {{.reached = true, .answered = false}, true, true},
      {{.reached = false, .answered = false}, true, true},
      // The newest line already seen hides it.
      {{.reached = true, .answered = true, .newest = 10, .kept = 10}, true, false},
  };
  for (const auto& c : cases) {
    chat_->next = c.result;
    EXPECT_EQ(card->chatAlertShown(), c.markBefore);
    card->RefreshGuildChatAlert();
    EXPECT_EQ(card->chatAlertShown(), c.markAfter) << c.result.newest;
  }
  // Showing the edit set hides the mark and checks again; the check then decides.
  chat_->next = {.reached = true, .answered = true, .newest = 20, .kept = 10};
  // Earlier calls have already raised the counter, so the test compares against its value at this
  // point.
  const int checks = chat_->checks;
  card->SetButtons(false);
  EXPECT_TRUE(card->editShown());
  EXPECT_FALSE(card->basicShown());
  EXPECT_EQ(chat_->checks, checks + 1);
  EXPECT_TRUE(card->chatAlertShown());
  // A player without a guild asks nothing.
  CUserData::Instance().userInfoData.nGuildId = 0;
  // The mark was showing before this call. SetButtons hides it, and with guild id 0 no check
  // follows to bring it back.
  card->SetButtons(false);
  EXPECT_EQ(chat_->checks, checks + 1);
  EXPECT_FALSE(card->chatAlertShown());
}

TEST_F(GuildWarViewsTest, HistoryRowsComeNewestFirstWithTheirResultMark) {
  GuildWarHistory* history = GuildWarHistory::Make(*root_);
  // The list arrives oldest first, and the newest row gives its ETIME as text instead of a number.
  // Both forms have to be read for the order below to hold.
  history->SetInfo(
      R"({"gbattle_data":{"NAME":"Dawn","COLOR":0,"SYMBOL":3,"BWIN":7,"BLOSE":4,"POINT":1820,"RANK":14,"WORLD":1},)"
      R"("gbattle_glog_list":[{"CROWN":1,"MCROWN":5,"MNAME":"Old","ETIME":100},)"
      R"({"CROWN":2,"MCROWN":2,"MNAME":"Tide","ETIME":200},{"CROWN":6,"MCROWN":3,"MNAME":"New","ETIME":"300"}]})");
  EXPECT_TRUE(history->gameObject().activeSelf());
  EXPECT_EQ(history->winText(), "7");
  EXPECT_EQ(history->rankText(), "14");
  const std::vector<GuildWarHistoryLog*> rows = history->rows();
  ASSERT_EQ(rows.size(), 3u);
  // Expected names go through ShownWarGuildName too, so this test covers the order of the rows and
  // not how a name is formatted.
  EXPECT_EQ(rows[0]->nameText(), ShownWarGuildName("New", 0));
  EXPECT_EQ(rows[1]->nameText(), ShownWarGuildName("Tide", 0));
  EXPECT_EQ(rows[2]->nameText(), ShownWarGuildName("Old", 0));
  // Mark 0 goes with CROWN above MCROWN (6 to 3), 1 with CROWN below it (1 to 5) and 2 with a tie
  // (2 to 2).
  EXPECT_EQ(rows[0]->shownMark(), 0);
  EXPECT_EQ(rows[1]->shownMark(), 2);
  EXPECT_EQ(rows[1]->recordText(), "2 : 2");
  EXPECT_EQ(rows[2]->shownMark(), 1);
  // The key is 9999999999 minus the time, so 200 gives 9999999799. A later time gives a smaller
  // text, and sorting the keys upwards puts the newest row first.
  EXPECT_EQ(GuildWarHistoryLog::SortKey(200), "9999999799");
  EXPECT_LT(GuildWarHistoryLog::SortKey(200), GuildWarHistoryLog::SortKey(100));
  // Times past the ten digits the key writes stay in order instead of wrapping.
  EXPECT_EQ(GuildWarHistoryLog::SortKey(INT64_MIN), "9999999999");
  // The time is clamped to the range 0 to 9999999999 before the subtraction. The result is padded
  // to ten digits because keys are compared as text, where a shorter number could sort wrongly.
  EXPECT_EQ(GuildWarHistoryLog::SortKey(INT64_MAX), "0000000000");

  // A second answer replaces the rows; one that cannot be read keeps them.
  history->SetInfo(R"({"gbattle_data":{"NAME":"Dawn"},"gbattle_glog_list":[]})");
  EXPECT_TRUE(history->rows().empty());
  // One row is put back first, so that the unreadable answer after it has something to lose.
  history->SetInfo(R"({"gbattle_data":{"NAME":"Dawn"},"gbattle_glog_list":[{"ETIME":5}]})");
  history->SetInfo("not json");
  EXPECT_EQ(history->rows().size(), 1u);
  history->OnClickClose();
  EXPECT_FALSE(history->gameObject().activeSelf());
}

TEST_F(GuildWarViewsTest, EndTimesShowTheDateUnlessTheyFellOnTodayInTheDevicesZone) {
  // The device clock: 2026-03-10 12:00 UTC.
  const std::int64_t now = engine::DateTime::FromCivil(2026, 3, 10, 12, 0).UnixSeconds();
  engine::WallClock::SetDeviceTime(static_cast<double>(now));
  const std::int64_t earlyToday = engine::DateTime::FromCivil(2026, 3, 10, 1, 0).UnixSeconds();
  const std::int64_t yesterday = engine::DateTime::FromCivil(2026, 3, 9, 13, 0).UnixSeconds();
  // Both the end time and the current time are moved into the device's zone before their days are
  // compared. One minute before noon UTC is 06:59 at five hours behind, on the same day, so no
  // date is shown. Hours and minutes keep two digits, while month and day are not padded.
  const struct {
    int zone;
    std::int64_t end;
    const char* shown;
  } cases[] = {
      {9 * 3600, earlyToday, "10:00"},       // 21:00 there; the war ended at 10:00 today
      {9 * 3600, yesterday, "3/9 22:00"},    // 22:00 the day before
      {-5 * 3600, earlyToday, "3/9 20:00"},  // 07:00 there: 01:00 UTC was yesterday evening
      {-5 * 3600, now - 60, "06:59"},
  };
  for (const auto& c : cases) {
    // The text is made with the zone in force at the time of the call, so the zone must be set
    // first.
    engine::WallClock::SetZoneOffset(c.zone);
    EXPECT_EQ(GuildWarHistoryLog::EndTimeText(c.end), c.shown) << c.zone << " " << c.end;
  }
}

TEST_F(GuildWarViewsTest, TheContributionRowCountsTheLargerAttackCountInItsMarks) {
  GuildWarContributionDetail* row = GuildWarContributionDetail::Make(*root_, "Row");
  GuildWarMemberLogInfo info;
  info.nLevel = 20;
  info.strName = "Kay";
  info.nRank = 2;
  // The two counts differ on purpose: 4 and 3 must give 4, in the record text as well as in the
  // marks. The row has no defence count of its own set here; the 3 shown is 2 wins plus 1 loss.
  info.nTempAttackCount = 4;
  info.nAttackCount = 3;
  info.nAttackWin = 3;
  info.nAttackLose = 1;
  info.nDefenseWin = 2;
  info.nDefenseLose = 1;
  info.nAttackCrown = 6;
  info.heroInfo.nHeroId = 429;
  info.heroInfo.nLevel = 10;
  row->SetInfo(info);
  EXPECT_EQ(row->nameText(), Localization::Get("BASIC_LV") + ".20 Kay");
  EXPECT_EQ(row->rankText(), Localization::Get("GUILD_MEMBER_RANK_2"));
  EXPECT_EQ(row->recordText(), "Attacks 4 (W 3 / L 1), defences 3 (W 2 / L 1), crowns 6");
  for (int i = 0; i < GuildWarContributionDetail::kMarks; ++i) EXPECT_EQ(row->markDark(i), i < 4) << i;
  // Fewer attacks later: the marks follow.
  info.nTempAttackCount = 0;
  // Wins and losses still add up to 4 here, yet one mark is dark, so the marks follow the larger
  // of the two counts, now 1, and not the results. The marks darkened by the first call must be
  // cleared again.
  info.nAttackCount = 1;
  row->SetInfo(info);
  for (int i = 0; i < GuildWarContributionDetail::kMarks; ++i) EXPECT_EQ(row->markDark(i), i < 1) << i;
}

TEST_F(GuildWarViewsTest, TheInstalledThumbnailDimsAndMarksTheDead) {
  // Installs a maker, so that Create on the general thumbnail class returns a GuildWarThumb, which
  // the cast below confirms. The maker is shared by later Create calls, so the test clears it at
  // its end.
  InstallGuildWarThumbs();
  ::GuildWarHeroThumbScript* made = ::GuildWarHeroThumbScript::Create(*root_, "Thumb");
  auto* thumb = dynamic_cast<GuildWarThumb*>(made);
  ASSERT_NE(thumb, nullptr);
  HeroInfo hero;
  hero.nHeroId = 429;
  hero.nLevel = 12;
  thumb->SetHeroThumb(hero);
  EXPECT_TRUE(thumb->i_spriteIcon->gameObject().activeSelf());
  thumb->SetStatus(false);
  EXPECT_FLOAT_EQ(thumb->backgroundAlpha(), 0.4f);
  EXPECT_TRUE(thumb->deadShown());
  thumb->SetStatus(true);
  EXPECT_FLOAT_EQ(thumb->backgroundAlpha(), 1.0f);
  EXPECT_FALSE(thumb->deadShown());
  // The hero is marked dead again first, so that SetBlank has a mark to remove; an emptied slot
  // must not keep the look of the hero it held.
  thumb->SetStatus(false);
  thumb->SetBlank();
  EXPECT_FALSE(thumb->i_spriteIcon->gameObject().activeSelf());
  EXPECT_FALSE(thumb->deadShown());
  EXPECT_EQ(thumb->i_spriteGuide->spriteName(), "team_thumb_none");
  EXPECT_EQ(thumb->i_labelDesc->text(), "");
  ::GuildWarHeroThumbScript::SetMaker({});
}

TEST_F(GuildWarViewsTest, TheTeamSlotKeepsItsLockAndSendsItsPositionToItsTarget) {
  GuildWarInfoHeroButton* slot = GuildWarInfoHeroButton::Make(*root_, "Slot", {0, 0, 0});
  // The arguments are whether the slot holds a hero, its position and its lock.
  slot->SetHeroStatus(true, 3, true);
  EXPECT_TRUE(slot->IsLock());
  EXPECT_TRUE(slot->activeShown());
  EXPECT_TRUE(slot->lockShown());
  EXPECT_FALSE(slot->emptyShown());
  EXPECT_FALSE(slot->selectShown());
  // The lock is kept while the slot is empty, but its picture is hidden: IsLock tells the state
  // and lockShown only what is drawn. The position also changes from 3 to 4, which the tap at the
  // end relies on.
  slot->SetHeroStatus(false, 4, true);
  EXPECT_TRUE(slot->IsLock());
  EXPECT_FALSE(slot->lockShown());
  EXPECT_TRUE(slot->emptyShown());
  // No target: a tap sends nothing; with one, the position goes whatever the lock.
  slot->OnClickHero();
  auto* target = engine::GameObject::Create("Room", root_)->AddComponent<SlotTarget>();
  slot->SetSelectStatus(true, &target->gameObject());
  EXPECT_TRUE(slot->selectShown());
  EXPECT_TRUE(slot->blockReason().empty());
  slot->OnClickHero();
  // Exactly one entry: the tap made before there was a target was dropped and not held back for
  // later. The slot is still locked, so the lock does not stop the tap.
  EXPECT_EQ(target->positions, std::vector<int>{4});
}

}  // namespace
