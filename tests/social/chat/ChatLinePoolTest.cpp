// The chat view's lines: only the lines inside the scroll window make and fill widgets, a
// drag or a scroll to the end shows the lines that come into the window, the lines sit where the
// toolkit's table lays them out (newest first, by kind), and a line leaving the view takes the
// next new line (no line object made past the limit, a notice's object refilled as a line).
#include <gtest/gtest.h>

#include <set>

#include "ChatFixture.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace {

using namespace chattest;

class ChatLinePoolTest : public ChatTest {
 protected:
  ChatUI& OpenWorld() {
    Lobby();
    ChatUI& c = ChatUI::Instance();
    c.Show(1, "", "", false, nullptr, "");
    Frames(2);
    return c;
  }
  // An answer of `n` world lines from `first`, texts "t{index}".
  static std::string Lines(int first, int n) {
    std::vector<std::string> e;
    for (int i = first; i < first + n; ++i) e.push_back(Element(i, Line("t" + std::to_string(i))));
    return Answer(e);
  }
  static engine::GameObject& TableOf(engine::GameObject* line) { return line->transform().parent()->gameObject(); }
  static engine::ui::ScrollView* ScrollOf(engine::GameObject* line) {
    return TableOf(line).transform().parent()->gameObject().GetComponent<engine::ui::ScrollView>();
  }
  static bool Shows(const std::string& text) {
    for (const std::string& t : engine::ui::VisibleTexts())
      if (t == text) return true;
    return false;
  }
};

TEST_F(ChatLinePoolTest, OnlyLinesInTheWindowMakeWidgetsAndScrollingShowsTheRest) {
  ChatUI& c = OpenWorld();
  c.SetWorldMessage(Lines(1, 50));
  Frames(2);
  auto lines = c.Lines(Room::World);
  ASSERT_EQ(lines.size(), 50u);
  int built = 0;
  for (engine::GameObject* o : lines) built += Content(o)->built() ? 1 : 0;
  // The window holds a handful of lines; the rest wait without widgets.
  EXPECT_GT(built, 3);
  EXPECT_LT(built, 15);
  EXPECT_TRUE(Content(lines.front())->filled());
  EXPECT_TRUE(Shows("t50"));
  EXPECT_FALSE(Content(lines.back())->built());
  EXPECT_FALSE(lines.back()->activeSelf());
  const int firstHidden = built;  // the first line below the shown ones
  ASSERT_FALSE(Content(lines[firstHidden])->built());

  // A drag up through the input path brings the next lines into the window.
  client_.driver().Drag({0, -300}, {0, 200}, 6);
  Frames(3);
  EXPECT_TRUE(Content(lines[firstHidden])->filled());
  EXPECT_TRUE(lines[firstHidden]->activeSelf());

  // Scrolled to the end (the view keeps the content inside its window), the oldest line shows
  // and the newest has left the window.
  engine::ui::ScrollView* scroll = ScrollOf(lines.front());
  scroll->MoveRelative({0, 100000});
  scroll->RestrictWithinBounds(true);
  Frames(2);
  EXPECT_TRUE(lines.back()->activeSelf());
  EXPECT_TRUE(Content(lines.back())->filled());
  EXPECT_TRUE(Shows("t1"));
  EXPECT_FALSE(lines.front()->activeSelf());
  EXPECT_FALSE(Shows("t50"));
}

TEST_F(ChatLinePoolTest, LinesSitWhereTheToolkitTableLaysThemOut) {
  CUserData::Instance().userInfoData.nGuildId = 230;
  ChatUI& c = OpenWorld();
  c.ShowGuildContents(R"({"result":1,"guild_data":{"NOTICE":"","SYMBOL":2}})");
  // Notices and lines of both kinds, a line's index out of order among them.
  std::vector<std::string> e;
  for (int i = 1; i <= 12; ++i)
    e.push_back(Element(i == 7 ? 30 : i, i % 3 == 0
                                             ? "GUILD_CHAT_1@....@" + B64("Rook") + "@"
                                             : Line("g" + std::to_string(i), "Rook", 77, "GUILD_MEMBER_RANK_3")));
  c.SetGuildMessage(Answer(e));
  Frames(2);
  const auto lines = c.Lines(Room::Guild);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines.front()->name(), social::ChatLineObjectName(30));
  std::vector<engine::Vec3> placed;
  for (engine::GameObject* o : lines) placed.push_back(o->transform().localPosition());
  engine::render::Rect bounds;
  engine::ui::ScrollView* scroll = ScrollOf(lines.front());
  ASSERT_TRUE(scroll->ContentBounds(bounds));

  // Every line made, shown and laid out by the toolkit's table as a view of real widgets.
  for (engine::GameObject* o : lines) {
    Content(o)->Realize();
    o->SetActive(true);
  }
  auto* table = TableOf(lines.front()).AddComponent<engine::ui::Table>();
  table->columns = 1;
  table->padding = {0, 6};
  table->sorting = engine::ui::GridSorting::Alphabetic;
  table->Reposition();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FLOAT_EQ(lines[i]->transform().localPosition().x, placed[i].x) << i;
    EXPECT_FLOAT_EQ(lines[i]->transform().localPosition().y, placed[i].y) << i;
  }
  engine::ui::ScrollView::Extent walked;
  engine::ui::ScrollView::AddWidgetBounds(scroll->gameObject(), false, walked);
  EXPECT_FLOAT_EQ(bounds.x, walked.rect().x);
  EXPECT_FLOAT_EQ(bounds.y, walked.rect().y);
  EXPECT_FLOAT_EQ(bounds.w, walked.rect().w);
  EXPECT_FLOAT_EQ(bounds.h, walked.rect().h);
}

TEST_F(ChatLinePoolTest, ALineLeavingTheViewTakesTheNextLine) {
  CUserData::Instance().userInfoData.nGuildId = 230;
  ChatUI& c = OpenWorld();
  c.ShowGuildContents(R"({"result":1,"guild_data":{"NOTICE":"","SYMBOL":4}})");
  // 50 notices fill the guild view; 50 lines then take their objects.
  std::vector<std::string> notices;
  for (int i = 1; i <= 50; ++i) notices.push_back(Element(i, "GUILD_CHAT_2@....@" + B64("Vale") + "@"));
  c.SetGuildMessage(Answer(notices));
  Frames(2);
  std::set<engine::GameObject*> first;
  for (engine::GameObject* o : c.Lines(Room::Guild)) first.insert(o);
  ASSERT_EQ(first.size(), 50u);
  std::vector<std::string> lines;
  for (int i = 51; i <= 100; ++i)
    lines.push_back(Element(i, Line("w" + std::to_string(i), "Rook", 77, "GUILD_MEMBER_RANK_3")));
  c.SetGuildMessage(Answer(lines));
  Frames(2);
  const auto now = c.Lines(Room::Guild);
  ASSERT_EQ(now.size(), 50u);
  for (engine::GameObject* o : now) EXPECT_TRUE(first.count(o)) << o->name();
  EXPECT_EQ(TableOf(now.front()).transform().children().size(), 50u);
  // The newest line shows as a line, in the object that showed a notice.
  social::ChatContent* top = Content(now.front());
  EXPECT_TRUE(top->normal()->activeSelf());
  EXPECT_FALSE(top->notice()->activeSelf());
  EXPECT_EQ(top->contentLabel()->text(), "w100");
  EXPECT_EQ(top->MemberId(), 77);
  EXPECT_TRUE(Shows("w100"));
  EXPECT_TRUE(top->roleLabel()->gameObject().activeSelf());
  // Filled again with a text no reader takes, the line shows that text alone.
  top->SetContent("no fields here", 1767000000, false);
  top->Realize();
  EXPECT_EQ(top->contentLabel()->text(), "no fields here");
  EXPECT_EQ(top->nameLabel()->text(), "");
  EXPECT_EQ(top->timeLabel()->text(), "");
  EXPECT_FALSE(top->roleLabel()->gameObject().activeSelf());
  EXPECT_EQ(top->MemberId(), 0);
  // A guild change empties the view; its objects wait in the pool and take the next lines.
  c.SetGuildId(231);
  EXPECT_TRUE(c.Lines(Room::Guild).empty());
  EXPECT_EQ(c.pooledLines(Room::Guild), 50u);
  c.SetGuildMessage(Answer({Element(1, "GUILD_CHAT_1@....@" + B64("Rook") + "@")}));
  Frames(2);
  ASSERT_EQ(c.Lines(Room::Guild).size(), 1u);
  EXPECT_TRUE(first.count(c.Lines(Room::Guild)[0]));
  EXPECT_EQ(c.pooledLines(Room::Guild), 49u);
  social::ChatContent* notice = Content(c.Lines(Room::Guild)[0]);
  EXPECT_TRUE(notice->notice()->activeSelf());
  EXPECT_EQ(notice->ribbon()->spriteName(), "guild_ribbon_4");
  EXPECT_EQ(notice->MemberId(), 0);
  EXPECT_FALSE(Shows("w100"));
}

TEST_F(ChatLinePoolTest, AnswersMergedOneByOnePastTheLimitShowWhatOneAnswerOfTheSameLinesShows) {
  CUserData::Instance().userInfoData.nGuildId = 230;
  ChatUI& c = OpenWorld();
  c.ShowGuildContents(R"({"result":1,"guild_data":{"NOTICE":"","SYMBOL":3}})");
  // Lines of every kind: notices, skipped lines, guild-war lines with their guild, lines of
  // other looks and senders, and plain ones.
  auto message = [](int i) {
    if (i % 7 == 0) return "GUILD_CHAT_1@....@" + B64("Vale" + std::to_string(i)) + "@";
    if (i % 11 == 0) return B64("six") + "#A#5#0#0#1";
    if (i % 5 == 0) return B64("war " + std::to_string(i)) + "#Rook#" + std::to_string(i) + "#9#2_1_2_3#429#-1#2#Ashen";
    if (i % 3 == 0) return std::string("not base64 #Warden") + std::to_string(i) + "#1101#0#4#429#GUILD_MEMBER_RANK_2";
    return Line("g" + std::to_string(i), "Rook" + std::to_string(i % 4), 77);
  };
  auto answer = [&](int from, int to) {
    std::vector<std::string> e;
    for (int i = from; i <= to; ++i) e.push_back(Element(i, message(i), 1767000000 + 600LL * i));
    return Answer(e);
  };
  struct Shown {
    std::string name;
    float x, y;
    bool active;
    std::string texts;
  };
  // Every line's place, whether it shows, and (made and filled afterwards) what it shows; each
  // line's look and sender as a fresh read of its message gives them.
  auto look = [&] {
    std::vector<Shown> out;
    const auto lines = c.Lines(Room::Guild);
    for (engine::GameObject* o : lines)
      out.push_back({o->name(), o->transform().localPosition().x, o->transform().localPosition().y, o->activeSelf(),
                     ""});
    for (std::size_t i = 0; i < lines.size(); ++i) {
      social::ChatContent* l = Content(lines[i]);
      const int index = static_cast<int>(9999999999LL - std::stoll(lines[i]->name()));
      SCOPED_TRACE(index);
      if (l->isNotice()) {
        out[i].texts = l->noticeLabel()->text();
        continue;
      }
      out[i].texts = l->nameLabel()->text() + "|" + l->contentLabel()->text() + "|" + l->timeLabel()->text() + "|" +
                     l->levelLabel()->text() + "|" +
                     (l->roleLabel()->gameObject().activeSelf() ? l->roleLabel()->text() : std::string("no role"));
      const auto fresh = social::ReadChatLine(message(index));
      EXPECT_TRUE(fresh);
      if (!fresh) continue;
      EXPECT_EQ(l->MemberId(), fresh->userId);
      EXPECT_EQ(l->worldId(), fresh->worldId.value_or(CUserData::Instance().userInfoData.nWorldId));
      EXPECT_EQ(l->skinCount(), fresh->skinCount);
      EXPECT_EQ(l->heroType(), fresh->type);
      EXPECT_EQ(l->potential(), fresh->potential);
      EXPECT_EQ(l->contentLabel()->text(), fresh->text);
      EXPECT_EQ(l->nameLabel()->text().find(" (") != std::string::npos, fresh->fieldCount >= 9);
    }
    return out;
  };

  c.SetGuildMessage(answer(1, 30));
  Frames(2);
  c.SetGuildMessage(answer(31, 62));
  Frames(2);
  c.SetGuildMessage(answer(63, 70));
  Frames(2);
  const std::vector<Shown> merged = look();
  c.SetGuildId(230);  // the same room, emptied
  c.SetGuildMessage(answer(1, 70));
  Frames(2);
  const std::vector<Shown> whole = look();

  ASSERT_EQ(merged.size(), 50u);
  ASSERT_EQ(whole.size(), merged.size());
  EXPECT_EQ(merged.front().name, social::ChatLineObjectName(70));
  int active = 0;
  for (std::size_t i = 0; i < merged.size(); ++i) {
    SCOPED_TRACE(merged[i].name);
    EXPECT_EQ(whole[i].name, merged[i].name);
    EXPECT_FLOAT_EQ(whole[i].x, merged[i].x);
    EXPECT_FLOAT_EQ(whole[i].y, merged[i].y);
    EXPECT_EQ(whole[i].active, merged[i].active);
    EXPECT_EQ(whole[i].texts, merged[i].texts);
    active += merged[i].active ? 1 : 0;
  }
  EXPECT_GT(active, 3);
  EXPECT_EQ(c.lastIndex(Room::Guild), 70);
}

}  // namespace
