// The hero forum on the hero card, its rows and the write and grade pages, against the sandbox
// as the mentoring sample 2002 (sample comments in the forum of hero 429, some its own): the
// first and later pages with pinned comments, the grade label, the like state machine and its
// flush, the paging guard, reports, one's own comment, and the pages' rules and commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/CoreHooks.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/render/Art.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "gameui/popups/PopupRules.h"
#include "heroes/card/HeroDetailUI.h"
#include "inventory/items/ItemDetailUI.h"
#include "lobby/LobbyFixture.h"
#include "net/commands/ForumCommands.h"
#include "social/SocialSetup.h"
#include "social/forum/ForumGradePopup.h"
#include "social/forum/ForumHero.h"
#include "social/forum/ForumItem.h"
#include "social/forum/ForumOption.h"
#include "social/forum/ForumWritePopup.h"
#include "stage/StageSetup.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using heroes::HeroDetailUI;
using social::ForumCommentInfo;
using social::ForumGradePopup;
using social::ForumHero;
using social::ForumItem;
using social::ForumWritePopup;

namespace {

constexpr long long kAccount = 2002;
constexpr int kHero = 429;

class ForumTest : public lobbytest::LobbyTest {
 protected:
  ForumTest()
      : LobbyTest(true, [] {
          stage::InstallMainScreen();
          social::InstallSocial();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = kAccount;
    u.strLoginToken = "sandbox-token-2002";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 85;
  }
  void Idle(double s = 0.3) {
    RunUntil([] { return false; }, s);
  }
  bool Await(const std::string& path, std::size_t before) {
    const bool ok = RunUntil([&] { return Count(path) > before; });
    Idle();
    return ok;
  }
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  bool Toasted(const std::string& key) {
    const std::string text = Localization::Get(key);
    return RunUntil([&] { return Toast() == text; });
  }
  // The hero card on hero 429 with its forum page open and the first page listed.
  ForumHero& OpenForum() {
    Enter();
    MyHeroInfo mine;
    mine.nId = 11001;
    mine.nHeroId = kHero;
    const std::size_t lists = Count("board.get.list.php");
    // The test's tables hold no design rows: hero 429 gets one.
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = kHero;
    row->nBaseHeroId = kHero;
    row->nDesignId = kHero;
    row->nRarity = 3;
    CGameManager::Instance().GameData().dicHeroDesc.Set(kHero, row);
    CUserData::Instance().userInfoData.heroList.Set(mine.nId, mine);
    HeroDetailUI::Instance().ShowMode(CGameManager::Instance().GenerateHeroInfoData(mine), nullptr, true);
    Idle(1.0);
    HeroDetailUI::Instance().OnClickForum();
    EXPECT_TRUE(Await("board.get.list.php", lists));
    ForumHero* f = HeroDetailUI::Instance().page(3)->GetComponentInChildren<ForumHero>();
    EXPECT_TRUE(f);
    EXPECT_TRUE(RunUntil([f] { return f && !f->comments().empty(); })) << LastQuery("board.get.list.php");
    return *f;
  }
  static ForumItem* Cell(ForumHero& f, int index) {
    engine::GameObject* o = f.grid()->ActiveCell(index);
    return o ? o->GetComponent<ForumItem>() : nullptr;
  }
  static int IndexOf(const ForumHero& f, int boardNo) {
    for (std::size_t i = 0; i < f.comments().size(); ++i)
      if (f.comments()[i].nBoardNo == boardNo) return static_cast<int>(i);
    return -1;
  }
};

// A page answer with its comments by board number and author.
std::string Answer(const std::vector<int>& best, const std::vector<int>& board, const std::vector<int>& likes,
                   const std::string& grade, int total) {
  const auto rows = [](const std::vector<int>& ids) {
    std::string out = "[";
    for (std::size_t i = 0; i < ids.size(); ++i)
      out += (i ? "," : "") + std::string("{\"BOARD_NO\":") + std::to_string(ids[i]) +
             ",\"LEVEL\":3,\"NAME\":\"N[ff0000]x\",\"COLOR\":1,\"RECOMM_COUNT\":2,\"MESSAGE\":\"m\",\"USER_ID\":7}";
    return out + "]";
  };
  std::string l = "[";
  for (std::size_t i = 0; i < likes.size(); ++i) l += (i ? "," : "") + std::to_string(likes[i]);
  return "{\"result\":1,\"recommTop_list\":" + rows(best) + ",\"board_list\":" + rows(board) +
         ",\"userRecomm_list\":" + l + "],\"grade\":" + grade +
         ",\"user_grade\":[{\"G_POINT\":3}],\"board_total\":" + std::to_string(total) + "}";
}

std::vector<int> Boards(const ForumHero& f) {
  std::vector<int> out;
  for (const ForumCommentInfo& c : f.comments()) out.push_back(c.nBoardNo);
  return out;
}

TEST_F(ForumTest, PagesPinOnceCountEveryEntryAndGradeTheHero) {
  ForumHero& f = OpenForum();
  f.ResetAndSetForumInfo(Answer({1, 2}, {2, 3, 4}, {3}, "0.5", 10));
  EXPECT_EQ(Boards(f), (std::vector<int>{1, 2, 3, 4}));  // 2 pinned and listed once
  EXPECT_TRUE(f.comments()[1].bIsBest);
  EXPECT_FALSE(f.comments()[2].bIsBest);
  EXPECT_TRUE(f.comments()[2].bIsLike);
  EXPECT_EQ(f.curComment(), 3);  // the pinned one still counts
  EXPECT_EQ(f.gpaLabel()->text(), "-");
  EXPECT_EQ(f.userGrade(), 3);
  // The name is inert inside its colour: drawn, its marks show as typed.
  EXPECT_EQ(engine::ui::ColorMarks::Strip(f.comments()[0].strUserName), engine::ui::ColorMarks::Escape("N[ff0000]x"));
  f.AddSetForumInfo(Answer({}, {5, 1}, {}, "0.5", 10));
  EXPECT_EQ(Boards(f), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(f.curComment(), 5);
  EXPECT_EQ(f.gpaLabel()->text(), "0.50");
  EXPECT_FLOAT_EQ(CUtils::GetGPAByHeroBaseId(kHero), 0.5f);
  // No comments: the empty mark, no rows, the grade still stored first.
  f.ResetAndSetForumInfo(Answer({}, {}, {}, "4.25", 0));
  EXPECT_TRUE(f.emptyMark()->activeSelf());
  EXPECT_TRUE(f.comments().empty());
  EXPECT_EQ(f.gpaLabel()->text(), "4.25");
  EXPECT_FLOAT_EQ(CUtils::GetGPAByHeroBaseId(kHero), 4.25f);
  // An answer that is no JSON keeps the last view.
  f.ResetAndSetForumInfo(Answer({}, {9}, {}, "1", 1));
  f.ResetAndSetForumInfo("not json");
  EXPECT_EQ(Boards(f), (std::vector<int>{9}));
}

TEST_F(ForumTest, LikesToggleAgainstTheServersLikes) {
  ForumHero& f = OpenForum();
  f.ResetAndSetForumInfo(Answer({}, {3, 4}, {3}, "3", 2));
  const struct {
    std::vector<int> taps;
    std::vector<int> likes, dislikes;
  } cases[] = {
      {{4}, {4}, {}},    // a new like
      {{4, 4}, {}, {}},  // liked and withdrawn: nothing to send
      {{3}, {}, {3}},    // the server's like withdrawn
      {{3, 3}, {}, {}},  // withdrawn and liked again: nothing
      {{3, 4}, {4}, {3}},
  };
  for (const auto& c : cases) {
    f.ResetAndSetForumInfo(Answer({}, {3, 4}, {3}, "3", 2));
    for (int n : c.taps) f.LikeComment(n);
    EXPECT_EQ(f.likeList(), c.likes);
    EXPECT_EQ(f.dislikeList(), c.dislikes);
  }
}

TEST_F(ForumTest, ATappedLikeIsFlushedOnHidingAndAgainOnShowing) {
  ForumHero& f = OpenForum();
  ASSERT_EQ(f.totalComment(), 25);
  ForumItem* row = Cell(f, 0);
  ASSERT_TRUE(row);
  const int board = row->boardNo();
  const int likes = f.comments()[0].nRecommCount;
  ASSERT_TRUE(client_.Tap(row->likeButton()->gameObject()));
  EXPECT_EQ(f.comments()[0].nRecommCount, likes + 1);
  EXPECT_EQ(row->likeButton()->spriteName(), "00_button_gold_gray_s");
  EXPECT_EQ(Count("board.set.recommend.php"), 0u);  // nothing before the flush
  const std::size_t flushes = Count("board.set.recommend.php");
  f.gameObject().SetActive(false);
  ASSERT_TRUE(Await("board.set.recommend.php", flushes));
  EXPECT_EQ(LastQuery("board.set.recommend.php").find("recomm_list=" + std::to_string(board)) != std::string::npos,
            true)
      << LastQuery("board.set.recommend.php");
  // Shown again before a new first page: the same like goes again (the sandbox counts it once).
  f.gameObject().SetActive(true);
  ASSERT_TRUE(Await("board.set.recommend.php", flushes + 1));
  EXPECT_NE(LastQuery("board.set.recommend.php").find("recomm_list=" + std::to_string(board)), std::string::npos);
}

TEST_F(ForumTest, PagingAsksOncePerPageUntilEveryCommentIsIn) {
  ForumHero& f = OpenForum();
  ASSERT_EQ(f.curComment(), 10);
  std::size_t asks = Count("board.get.list.php");
  f.OnScrollChange(0.99f);
  Idle(0.2);
  EXPECT_EQ(Count("board.get.list.php"), asks);
  f.OnScrollChange(1.0f);
  f.OnScrollChange(1.0f);  // a request is under way
  ASSERT_TRUE(Await("board.get.list.php", asks));
  EXPECT_EQ(Count("board.get.list.php"), asks + 1);
  EXPECT_NE(LastQuery("board.get.list.php").find("board_index=10"), std::string::npos);
  EXPECT_TRUE(RunUntil([&] { return !f.isAskList() && f.curComment() == 20; }));
  asks = Count("board.get.list.php");
  f.OnScrollChange(1.0f);
  ASSERT_TRUE(Await("board.get.list.php", asks));
  EXPECT_TRUE(RunUntil([&] { return !f.isAskList() && f.curComment() == 25; }));
  asks = Count("board.get.list.php");
  f.OnScrollChange(1.0f);
  Idle(0.3);
  EXPECT_EQ(Count("board.get.list.php"), asks);  // everything is in
  EXPECT_EQ(f.comments().size(), 25u);
}

TEST_F(ForumTest, ReportsOnceAndOwnCommentsOfferDeletion) {
  ForumHero& f = OpenForum();
  // The player's own comment: delete, no report; another's pinned one: best and report, bright.
  for (int i = 0; i < static_cast<int>(f.comments().size()); ++i) {
    ForumItem* row = Cell(f, i);
    if (!row) continue;
    const ForumCommentInfo& c = f.comments()[static_cast<std::size_t>(i)];
    const bool mine = c.nUserId == kAccount;
    EXPECT_EQ(row->deleteButton()->activeSelf(), mine) << c.nBoardNo;
    EXPECT_EQ(row->reportButton()->activeSelf(), !mine) << c.nBoardNo;
    EXPECT_EQ(row->bestMark()->activeSelf(), c.bIsBest) << c.nBoardNo;
    if (c.bIsBest || mine) EXPECT_FLOAT_EQ(row->commentLabel()->color().a, 1.0f);
    else EXPECT_FLOAT_EQ(row->commentLabel()->color().a, 0.7f);
  }
  ForumItem* other = nullptr;
  for (int i = 0; i < 4 && !other; ++i)
    if (ForumItem* r = Cell(f, i); r && r->info().nUserId != kAccount) other = r;
  ASSERT_TRUE(other);
  ASSERT_TRUE(client_.Tap(*other->reportButton()));
  ASSERT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().OnPressOk();
  EXPECT_TRUE(Toasted("FORUM_REPORT_SUCCESS"));
  EXPECT_EQ(f.reportList(), std::vector<int>{other->boardNo()});
  ToastUI::Instance().Hide();
  ASSERT_TRUE(client_.Tap(*other->reportButton()));
  EXPECT_TRUE(Toasted("FORUM_REPORT_ALREADY"));
  EXPECT_FALSE(PopupUI::IsVisible());
}

// A pinned comment's "BEST" stands on a badge: what is drawn under the word is a backing, not
// the medal icon that stood in the middle of the letters.
TEST_F(ForumTest, ThePinnedMarksWordStandsOnABadgeNotOnAnIcon) {
  struct ArtTable {
    ~ArtTable() { engine::render::Art::Reset(); }
  } art;
  ASSERT_TRUE(engine::render::Art::LoadDefault());
  ForumHero& f = OpenForum();
  ForumItem* pinned = nullptr;
  for (int i = 0; i < static_cast<int>(f.comments().size()) && !pinned; ++i)
    if (ForumItem* row = Cell(f, i); row && f.comments()[static_cast<std::size_t>(i)].bIsBest) pinned = row;
  ASSERT_NE(pinned, nullptr);
  engine::ui::Label* word = pinned->bestMark()->GetComponentInChildren<engine::ui::Label>(true);
  ASSERT_NE(word, nullptr);
  const engine::render::Rect text = word->TextRect();
  auto* badge = pinned->bestMark()->GetComponent<engine::ui::Sprite>();
  ASSERT_NE(badge, nullptr);
  const engine::render::Rect under = badge->WorldRect().Intersect(text);
  ASSERT_TRUE(under.w >= 1.0f && under.h >= 1.0f) << "the word stands on its badge";
  EXPECT_TRUE(engine::render::Art::IsFrame(badge->spriteName())) << badge->spriteName() << " is drawn as an icon";
}

TEST_F(ForumTest, ADeletedCommentReloadsTheFirstPage) {
  ForumHero& f = OpenForum();
  // Board 22 is one of the player's: the first shown cell takes its row.
  const int index = IndexOf(f, 22);
  ASSERT_GE(index, 0);
  ForumItem* row = Cell(f, 0);
  ASSERT_TRUE(row);
  row->SetInfo(engine::Value(index));
  ASSERT_TRUE(row->deleteButton()->activeSelf());
  const int board = row->boardNo();
  ASSERT_TRUE(client_.Tap(*row->deleteButton()));
  ASSERT_TRUE(PopupUI::IsVisible());
  const std::size_t lists = Count("board.get.list.php");
  PopupUI::Instance().OnPressOk();
  EXPECT_TRUE(Toasted("FORUM_DELETE_SUCCESS"));
  ASSERT_TRUE(Await("board.get.list.php", lists));
  EXPECT_TRUE(RunUntil([&] { return f.totalComment() == 24; }));
  EXPECT_EQ(IndexOf(f, board), -1);
}

TEST_F(ForumTest, AWrittenCommentHoldsOneToAHundredUnitsAfterCleaning) {
  const std::string def = "Tap here";
  const struct {
    std::string typed;
    std::string sent;
  } cases[] = {
      {std::string(100, 'a'), std::string(100, 'a')},
      {std::string(101, 'a'), ""},
      {"", ""},
      {"   \t ", ""},
      {def, ""},           // the label shows the default text
      {"  a&b&  ", "ab"},  // "&" removed, trimmed
      {"&&&", ""},
      {std::string(99, 'a') + "&&", std::string(99, 'a')},
  };
  for (const auto& c : cases) EXPECT_EQ(ForumWritePopup::CleanComment(c.typed, def), c.sent) << c.typed;
}

TEST_F(ForumTest, TheWritePageNamesItsForumAndSendsTheCleanText) {
  Enter();
  for (const auto& [id, key] :
       {std::pair{999999, "FORUM_WRITE_DESC"}, std::pair{1000000, "FORUM_WRITE_DESC_OPTIONCARD"}}) {
    PopupUI::Instance().ShowForumWritePopup(id, nullptr, "ShowForum");
    auto* page = engine::GameObject::FindObjectOfType<ForumWritePopup>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->infoLabel()->text(), Localization::Get(key)) << id;
    PopupUI::Instance().Hide();
    Idle(0.1);
  }
  PopupUI::Instance().ShowForumWritePopup(kHero, nullptr, "ShowForum");
  auto* page = engine::GameObject::FindObjectOfType<ForumWritePopup>();
  ASSERT_TRUE(page);
  std::size_t writes = Count("board.set.message.php");
  // Nothing typed: the length error, nothing sent.
  ASSERT_TRUE(client_.Tap("Send"));
  EXPECT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), Localization::Get("FORUM_WRITE_LENGTH_ERROR"));
  ErrorPopupUI::Instance().OnPressOk();
  Idle(0.1);
  page->input()->SetValue("  Great=hero&+%  ");
  ASSERT_TRUE(client_.Tap("Send"));
  ASSERT_TRUE(Await("board.set.message.php", writes));
  const std::string q = LastQuery("board.set.message.php");
  EXPECT_NE(q.find("forum_id=429"), std::string::npos) << q;
  EXPECT_NE(q.find("message=Great%3Dhero%2B%25"), std::string::npos) << q;  // escaped once, no "&"
  EXPECT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));
}

TEST_F(ForumTest, TheGradePageBrightensTheChosenGradeAndSendsIt) {
  ForumHero& f = OpenForum();
  (void)f;
  PopupUI::Instance().ShowForumGradePopup(kHero, 0, nullptr, "AskForum");
  auto* page = engine::GameObject::FindObjectOfType<ForumGradePopup>();
  ASSERT_TRUE(page);
  for (auto* b : page->buttons()) EXPECT_FLOAT_EQ(b->color().a, 0.2f);
  const std::size_t grades = Count("grade.set.php");
  ASSERT_TRUE(client_.Tap("Submit"));
  EXPECT_TRUE(Toasted("GPA_SELECT_POINT_ERROR"));
  EXPECT_EQ(Count("grade.set.php"), grades);
  ASSERT_TRUE(AwaitToastClosed());
  PopupUI::Instance().Hide();
  Idle(0.1);
  // Opened with 3 from the forum's grade button: the third is bright and goes without a tap.
  PopupUI::Instance().ShowForumGradePopup(kHero, 3, &f.gameObject(), "AskForum");
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(page->buttons()[i]->color().a, i == 2 ? 1.0f : 0.2f);
  const std::size_t lists = Count("board.get.list.php");
  ASSERT_TRUE(client_.Tap("Submit"));
  ASSERT_TRUE(Await("grade.set.php", grades));
  EXPECT_NE(LastQuery("grade.set.php").find("heroes_no=429&point=3"), std::string::npos);
  // The forum asks its next page for the new grade.
  ASSERT_TRUE(Await("board.get.list.php", lists));
  EXPECT_TRUE(RunUntil([&] { return f.userGrade() == 3; }));
}

TEST_F(ForumTest, TheGradeButtonOpensTheGradePageByTap) {
  ForumHero& f = OpenForum();
  engine::Transform* grade = f.gameObject().transform().Find("GradeButton");
  ASSERT_TRUE(grade);
  engine::GameObject* button = &grade->gameObject();
  ASSERT_TRUE(client_.Tap(*button));
  auto* page = engine::GameObject::FindObjectOfType<ForumGradePopup>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->heroBaseId(), kHero);
  // The sort choice is stored and asks the first page again.
  PopupUI::Instance().Hide();
  Idle(0.1);
  const std::size_t lists = Count("board.get.list.php");
  engine::GameObject* sort = &f.gameObject().transform().Find("Sort1")->gameObject();
  ASSERT_TRUE(client_.Tap(*sort));
  ASSERT_TRUE(Await("board.get.list.php", lists));
  EXPECT_NE(LastQuery("board.get.list.php").find("list_type=1"), std::string::npos);
  EXPECT_EQ(f.radioButtons()[1]->spriteName(), "00_select_point_on");
  EXPECT_EQ(f.radioButtons()[0]->spriteName(), "00_select_point_off");
}

// On the card's forum page the list takes the page's place: the page's own title gives way,
// and the header row (the grade and the sort choices) sits on the list's top edge, over it
// and not into it.
TEST_F(ForumTest, TheCardsForumPageShowsTheHeaderOnTheListAndNoTitleUnderIt) {
  ForumHero& f = OpenForum();
  engine::Transform* title = HeroDetailUI::Instance().page(3)->transform().Find("Label");
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->gameObject().activeInHierarchy());
  engine::Transform* list = f.gameObject().transform().Find("ForumScroll");
  ASSERT_TRUE(list);
  auto* clip = list->gameObject().GetComponent<engine::ui::Panel>();
  ASSERT_TRUE(clip);
  const float listTop = clip->WorldClipRect().top();
  for (const char* name : {"GradeButton", "Sort0", "Sort1"}) {
    engine::Transform* button = f.gameObject().transform().Find(name);
    ASSERT_TRUE(button) << name;
    auto* sprite = button->gameObject().GetComponent<engine::ui::Sprite>();
    ASSERT_TRUE(sprite) << name;
    const float bottom = button->position().y - sprite->height() / 2.0f * button->lossyScale().y;
    EXPECT_GE(bottom, listTop) << name;
    EXPECT_LE(bottom, listTop + 20) << name;
  }
}

TEST_F(ForumTest, ClosingTheForumShowsTheCardsPageAgain) {
  ForumHero& f = OpenForum();
  HeroDetailUI& card = HeroDetailUI::Instance();
  ASSERT_TRUE(card.page(3)->activeSelf());
  ASSERT_FALSE(card.page(1)->activeSelf());
  const std::size_t flushes = Count("board.set.recommend.php");
  f.LikeComment(f.comments()[0].nBoardNo);
  engine::Transform* close = card.page(3)->transform().Find("Button_14");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client_.Tap(close->gameObject()));
  EXPECT_FALSE(card.page(3)->activeSelf());
  EXPECT_TRUE(card.page(1)->activeSelf());                 // the page it was opened from
  EXPECT_TRUE(Await("board.set.recommend.php", flushes));  // hiding flushes the like
}

TEST_F(ForumTest, TheBackKeyClosesTheWritePageOutsideTheTutorial) {
  InstallPopupRules(CoreHooks::Current());  // the tutorial flag reaches the layers
  Enter();
  PopupUI::Instance().ShowForumWritePopup(kHero, nullptr, "ShowForum");
  ASSERT_TRUE(PopupUI::IsVisible());
  CUserData::Instance().userInfoData.isTutorial = true;
  client_.driver().BackKey();
  Idle(0.3);
  EXPECT_TRUE(PopupUI::IsVisible());
  CUserData::Instance().userInfoData.isTutorial = false;
  client_.driver().BackKey();
  EXPECT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));
}

TEST_F(ForumTest, TheItemCardShowsItsFamilysForumWithoutAGrade) {
  Enter();
  ItemDetailUI::Instance().ShowCardInfo("12320", false, 1, nullptr);
  Idle(0.5);
  const std::size_t lists = Count("board.get.list.php");
  ItemDetailUI::Instance().OnClickForum();
  ASSERT_TRUE(Await("board.get.list.php", lists));
  EXPECT_NE(LastQuery("board.get.list.php").find("forum_id=1000123&board_index=0"), std::string::npos)
      << LastQuery("board.get.list.php");
  auto* forum = engine::GameObject::FindObjectOfType<social::ForumOption>();
  ASSERT_TRUE(forum);
  EXPECT_FALSE(forum->IsHeroForum());
  EXPECT_EQ(forum->gpaLabel(), nullptr);
  EXPECT_TRUE(RunUntil([&] { return forum->emptyMark()->activeSelf(); }));  // nobody wrote yet
}

}  // namespace
