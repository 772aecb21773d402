// The shortcuts of undrawn frames give what the long way gives: a text that fits whole is laid
// out as the word-by-word walk lays it out, and a counting number that keeps its place in view
// is reported by the fit check exactly as it is without the frame caches.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "UiFixture.h"
#include "engine/application/Log.h"
#include "engine/objects/FrameCaches.h"
#include "engine/render/Canvas.h"
#include "engine/render/VirtualScreen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace engine::ui::testing {
namespace {

class LabelShortcutsTest : public UiTest {
 protected:
  ~LabelShortcutsTest() override { SetFrameCaches(true); }
  // Each step for six frames (its argument the frame's number, 0-5), one after the other; then
  // the camera goes. The warnings logged meanwhile.
  std::vector<std::string> PlaySteps(const std::vector<std::function<void(int)>>& steps, UICamera& cam, Warnings& w) {
    for (const auto& step : steps)
      for (int i = 0; i < 6; ++i) {
        step(i);
        Frames(1);
      }
    GameObject::Destroy(&cam.gameObject());
    Frames(1);
    return w.lines;
  }
};

struct Laid {
  std::vector<std::vector<TextRun>> runs;
  std::vector<float> widths;
  int printed = 0, width = 0, height = 0;
  bool overflows = false;
  bool operator==(const Laid&) const = default;
};

// What a label's layout gives: its lines, printed size, box and overflow.
Laid LaidOf(Label& l) {
  Laid out;
  for (const Label::Line& line : l.Layout()) {
    out.runs.push_back(line.runs);
    out.widths.push_back(line.width);
  }
  out.printed = l.printedFontSize();
  out.width = l.width();
  out.height = l.height();
  out.overflows = l.overflowsBox();
  return out;
}

// A label's settings, all of them, as a fresh label is given them.
struct Settings {
  std::string text = "[ff0000]Fire[-] and ice\nand more words";
  bool player = false;
  int size = 24, w = 120, h = 40, spacing = 0, maxLines = 0, growW = 0, growH = 0;
  Overflow overflow = Overflow::ShrinkContent;
  bool encoding = true;
  Color color = Color::FromBytes(0x20, 0x40, 0x60);
  float alpha = 1.0f;
};

// A new label given all the settings.
Label* Made(GameObject* parent, const Settings& k) {
  GameObject* o = GameObject::Create("Label", parent);
  auto* l = o->AddComponent<Label>();
  l->SetSize(k.w, k.h);
  l->SetFontSize(k.size);
  l->SetSpacingY(k.spacing);
  l->SetMaxLineCount(k.maxLines);
  l->SetGrowLimit(k.growW, k.growH);
  l->SetOverflow(k.overflow);
  l->SetColor(k.color);
  l->SetAlpha(k.alpha);
  if (k.player) l->SetPlayerText(k.text);
  else {
    l->SetSupportEncoding(k.encoding);
    l->SetText(k.text);
  }
  return l;
}

Laid LayOutFresh(GameObject* parent, const Settings& k) {
  Label* l = Made(parent, k);
  Laid out = LaidOf(*l);
  GameObject::Destroy(&l->gameObject());
  return out;
}

struct TextCase {
  const char* text;
  int w, h, size;
  Overflow overflow;
  bool encoding;
};

Laid LayOut(GameObject* parent, const TextCase& k) {
  Settings s;
  s.text = k.text;
  s.w = k.w;
  s.h = k.h;
  s.size = k.size;
  s.overflow = k.overflow;
  s.player = !k.encoding;
  return LayOutFresh(parent, s);
}

TEST_F(LabelShortcutsTest, ATextThatFitsWholeIsLaidOutAsTheWordWalkLaysItOut) {
  const std::vector<TextCase> cases = {
      {"HP  1094 / 1094", 160, 24, 18, Overflow::ShrinkContent, true},
      {"HP  1094 / 1094", 90, 24, 18, Overflow::ShrinkContent, true},  // shrinks, then wraps
      {"[5AAAFE]13[-] / 300", 120, 30, 20, Overflow::ShrinkContent, true},
      {"[ff0000]Fire[-][ff0000] and [-]ice", 300, 40, 24, Overflow::ShrinkContent, true},
      {"[ff0000]Fire[-] and [00ff00]ice[-]", 60, 80, 24, Overflow::ClampContent, true},
      {"  leading and trailing  ", 400, 40, 24, Overflow::ClampContent, true},
      {"Two  spaces   between", 400, 40, 24, Overflow::ResizeHeight, true},
      {"AVATAR Type To. W. LT P, fi fl ff", 520, 40, 24, Overflow::ShrinkContent, true},
      {"AVATAR Type To. W. LT P, fi fl ff", 200, 200, 24, Overflow::ResizeHeight, true},
      {"Line one\nline two", 400, 80, 24, Overflow::ShrinkContent, true},
      {"\xEB\xA0\x88\xEB\xB2\xA8 \xEC\x97\x85", 200, 40, 24, Overflow::ShrinkContent, true},  // Korean
      {"[b]typed [ff0000]marks[-]", 400, 40, 24, Overflow::ShrinkContent, false},
      {"", 100, 30, 20, Overflow::ShrinkContent, true},
      {"x", 1, 30, 20, Overflow::ClampContent, true},
      {"HP  1094 / 1094", 10, 24, 18, Overflow::ResizeFreely, true},  // takes its text's size
      {"[5AAAFE]13[-] / 300", 10, 24, 18, Overflow::ResizeFreely, true},
      {"Two words", 0, 30, 20, Overflow::ShrinkContent, true},  // no width: nothing wraps
  };
  GameObject* root = &Root("Root", 0)->gameObject();
  for (const TextCase& k : cases) {
    // Every box width from a little too narrow to a little too wide for the whole text.
    const float whole =
        render::Canvas::MeasureText(k.text, static_cast<float>(k.size), render::VirtualScreen::For(720, 1280)).x;
    for (int w : {k.w, static_cast<int>(whole) - 1, static_cast<int>(whole), static_cast<int>(whole) + 1}) {
      TextCase at = k;
      at.w = std::max(1, w);
      SetFrameCaches(true);
      const Laid fast = LayOut(root, at);
      SetFrameCaches(false);
      const Laid walked = LayOut(root, at);
      EXPECT_EQ(fast, walked) << k.text << " in " << at.w;
    }
  }
}

// A text that wraps breaks each line where the word-by-word walk breaks it, whatever the box's
// width: from narrower than one character to wider than the text, each line's runs and width.
TEST_F(LabelShortcutsTest, AWrappedTextBreaksWhereTheWordWalkBreaksIt) {
  const std::vector<const char*> texts = {
      // a skill's note
      "Deals 240% of attack as damage to the enemy with the least HP and stuns it for 2 turns; "
      "if it falls, the hero's next skill costs 1 mana less.",
      "Supercalifragilistic antidisestablishmentarianism pneumonoultramicroscopic",  // long words
      "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j",     // many short words
      "I am  in   the    box     with spaces",                                       // runs of spaces
      "trailing spaces   ", "   leading spaces and more words after them",
      "end of a line \nnext line  \n\n  indented after an empty line\n",
      "[ff0000]Fire[-] burns [00ff00]all[-] [5AAAFE]enemies[-][ff0000] for[-] three turns",  // colour marks
      "[ff0000]Firefirefire[-][00ff00]iceiceice[-]waterwaterwater earth",                    // marks mid-word
      // Korean with and without spaces, with the CJK brackets
      "\xEB\xA0\x88\xEB\xB2\xA8\xEC\x97\x85\xED\x95\x98\xEB\xA9\xB4 \xEA\xB3\xB5\xEA\xB2\xA9"
      "\xEB\xA0\xA5\xEC\x9D\xB4 \xEC\x98\xAC\xEB\x9D\xBC\xEA\xB0\x91\xEB\x8B\x88\xEB\x8B\xA4",
      "\xE3\x80\x90\xEB\xA0\x88\xEB\xB2\xA8\xE3\x80\x91\xEB\xA0\x88\xEB\xB2\xA8\xEC\x97\x85"
      "\xED\x95\x98\xEB\xA9\xB4\xEA\xB3\xB5\xEA\xB2\xA9\xEB\xA0\xA5 10% up",
      "HP 1094 / 1094 and 25 mana for 3 turns",  // digits
  };
  GameObject* root = &Root("Root", 0)->gameObject();
  for (const char* text : texts)
    for (bool encoding : {true, false})
      for (int size : {14, 24}) {
        const float whole =
            render::Canvas::MeasureText(text, static_cast<float>(size), render::VirtualScreen::For(720, 1280)).x;
        for (int w = 1; w <= static_cast<int>(whole) + 8; w += w < 40 ? 3 : 11) {
          Settings k;
          k.text = text;
          k.player = !encoding;
          k.size = size;
          k.w = w;
          k.overflow = Overflow::ResizeHeight;
          SetFrameCaches(true);
          const Laid fast = LayOutFresh(root, k);
          SetFrameCaches(false);
          const Laid walked = LayOutFresh(root, k);
          EXPECT_EQ(fast, walked) << text << " at " << size << " in " << w << (encoding ? "" : " (typed)");
        }
      }
}

// One label whose text changes again and again (a counting number, then other texts) is laid
// out as a new label with that text is laid out the long way: nothing of the last layout is left
// in its lines, runs or box.
TEST_F(LabelShortcutsTest, ALabelLaidOutAgainIsLaidOutAsANewOne) {
  const std::vector<TextCase> cases = {
      {"[5AAAFE]13[-] / 300", 120, 30, 20, Overflow::ShrinkContent, true},
      {"[5AAAFE]9[-] / 300", 120, 30, 20, Overflow::ShrinkContent, true},
      {"[ff0000]Fire[-] and [00ff00]ice[-] and more", 400, 30, 20, Overflow::ShrinkContent, true},
      {"[5AAAFE]21[-] / 300", 400, 30, 20, Overflow::ShrinkContent, true},  // fewer runs than before
      {"HP  998 / 1094", 120, 30, 20, Overflow::ShrinkContent, true},
      {"[5AAAFE]1300000000[-] / 300000000", 120, 30, 20, Overflow::ShrinkContent, true},  // too wide: wraps
      {"[ff0000][-]", 120, 30, 20, Overflow::ShrinkContent, true},                        // marks only
      {"[ff0000]Line[-] one\nline two", 120, 60, 20, Overflow::ShrinkContent, true},
      {"[ff0000]typed[-]", 120, 30, 20, Overflow::ShrinkContent, false},
      {"[5AAAFE]77[-] / 300", 10, 30, 20, Overflow::ResizeFreely, true},
      {"", 120, 30, 20, Overflow::ShrinkContent, true},
      {"[5AAAFE]5[-] / 300", 120, 30, 20, Overflow::ClampContent, true},
  };
  GameObject* root = &Root("Root", 0)->gameObject();
  GameObject* o = GameObject::Create("Counting", root);
  auto* l = o->AddComponent<Label>();
  l->SetColor(Color::FromBytes(0x20, 0x40, 0x60));
  for (int round = 0; round < 2; ++round)
    for (const TextCase& k : cases) {
      SetFrameCaches(true);
      l->SetSize(k.w, k.h);
      l->SetFontSize(k.size);
      l->SetOverflow(k.overflow);
      l->SetSupportEncoding(k.encoding);
      l->SetText(k.text);
      Laid again = LaidOf(*l);
      SetFrameCaches(false);
      EXPECT_EQ(again, LayOut(root, k)) << k.text;
    }
}

// Counting numbers whose digits change frame after frame (each of the same digit shape as the
// last, or not): laid out as a new label with that text is, the long way, in its lines, runs,
// box and overflow; a digit of a colour mark that changes changes the colour.
TEST_F(LabelShortcutsTest, ACountingNumberIsLaidOutAsANewOne) {
  struct Counting {
    const char* what;
    std::vector<const char*> texts;
    int w, h, size;
    Overflow overflow;
    bool encoding = true;
  };
  const std::vector<Counting> cases = {
      {"an HP text",
       {"HP  1076 / 1101", "HP  1077 / 1101", "HP  1079 / 1101", "HP  998 / 1101", "HP  999 / 1101"},
       160,
       24,
       16,
       Overflow::ShrinkContent},
      {"a mana text with its marks",
       {"[5AAAFE]95[-] / 300", "[5AAAFE]96[-] / 300", "[5AAAFE]99[-] / 300", "[5AAAFE]100[-] / 300",
        "[6AAAFE]100[-] / 300", "[6AAAFE]101[-] / 300"},
       120,
       30,
       20,
       Overflow::ShrinkContent},
      {"a number too wide for its box",
       {"1234567", "1234568", "9999999", "1000000"},
       40,
       24,
       24,
       Overflow::ShrinkContent},
      {"a number that sizes its box",
       {"1094 / 1094", "1095 / 1094", "1096 / 1094"},
       10,
       24,
       18,
       Overflow::ResizeFreely},
      {"a number in a clamped box", {"x100", "x101", "x199"}, 200, 30, 26, Overflow::ClampContent},
      {"digits that change alone at the head of a run of eight bytes",
       {"Gold of 1 and 22 of 3", "Gold of 2 and 22 of 3", "Gold of 2 and 22 of 4", "Gold of 7 and 22 of 9"},
       400,
       30,
       20,
       Overflow::ShrinkContent},
      {"a long text whose digits change at its start, its middle and its end",
       {"1 of 22 of 333 of 4444 of 55555", "2 of 22 of 333 of 4444 of 55555", "2 of 22 of 334 of 4444 of 55555",
        "2 of 22 of 334 of 4444 of 55556", "2 of 29 of 334 of 4449 of 55556", "9 of 99 of 999 of 9999 of 99999"},
       400,
       30,
       20,
       Overflow::ShrinkContent},
      {"a typed number", {"[11]22", "[12]22", "[12]23"}, 200, 30, 20, Overflow::ShrinkContent, false},
      {"a typed number after a mark",
       {"[5AAAFE]95", "[5AAAFE]96", "[5AAAFF]96"},
       200,
       30,
       20,
       Overflow::ShrinkContent,
       false},
      {"numbers in two marked runs",
       {"[ff0000]12[-] / [00ff00]34[-]", "[ff0000]13[-] / [00ff00]35[-]", "[ff0000]19[-] / [00ff00]35[-]"},
       200,
       30,
       20,
       Overflow::ShrinkContent},
      {"a number after a mark with its alpha",
       {"[5AAAFE80]95[-] / 300", "[5AAAFE80]96[-] / 300", "[5AAAFE90]96[-] / 300"},
       200,
       30,
       20,
       Overflow::ShrinkContent},
      {"a number whose mark moved, as long as before",
       {"[ff0000]12[-] / 34", "12 / [ff0000]34[-]", "12 / [ff0000]35[-]", "13 / [ff0000]35[-]"},
       200,
       30,
       20,
       Overflow::ShrinkContent},
      {"digits between brackets that are no mark",
       {"[12]3 4", "[13]3 4", "[13]3 5"},
       200,
       30,
       20,
       Overflow::ShrinkContent},
      {"a digit that becomes a letter",
       {"HP  98 / 100", "HP  99 / 100", "HP  9x / 100", "HP  97 / 100"},
       200,
       30,
       20,
       Overflow::ShrinkContent},
      {"a number whose last digit becomes a letter after one that changes",
       {"HP  12 / 34", "HP  13 / 3x", "HP  14 / 35"},
       200,
       30,
       20,
       Overflow::ShrinkContent},
  };
  GameObject* root = &Root("Root", 0)->gameObject();
  for (const Counting& k : cases) {
    GameObject* o = GameObject::Create("Counting", root);
    auto* l = o->AddComponent<Label>();
    l->SetColor(Color::FromBytes(0x20, 0x40, 0x60));
    l->SetSize(k.w, k.h);
    l->SetFontSize(k.size);
    l->SetOverflow(k.overflow);
    for (int round = 0; round < 3; ++round)
      for (const char* text : k.texts) {
        SetFrameCaches(true);
        // The second round writes the texts from a buffer, as a counting number does (a number
        // laid out in place at its writing counts its layout then); the third writes only the
        // bytes from the first to the last that changed, as an HP slot writes its digits.
        const unsigned layouts = l->layoutCount();
        const std::string_view now(text);
        if (!k.encoding) l->SetPlayerText(text);
        else if (round == 0) l->SetText(text);
        else if (round == 1 || now.size() != l->text().size()) l->AssignText(now);
        else {
          const std::string& was = l->text();
          std::size_t first = 0, last = now.size();
          while (first < last && now[first] == was[first]) ++first;
          while (last > first && now[last - 1] == was[last - 1]) --last;
          l->AssignDigits(now, first, last - first);
        }
        const Laid again = LaidOf(*l);
        EXPECT_EQ(l->text(), now) << k.what << ": " << text << " is the label's text";
        EXPECT_NE(l->layoutCount(), layouts) << k.what << ": " << text << " counts as a new layout";
        SetFrameCaches(false);
        Settings fresh;
        fresh.text = text;
        fresh.player = !k.encoding;
        fresh.size = k.size;
        fresh.w = k.w;
        fresh.h = k.h;
        fresh.overflow = k.overflow;
        EXPECT_EQ(again, LayOutFresh(root, fresh)) << k.what << ": " << text;
      }
    GameObject::Destroy(o);
  }
}

// A number's digits handed over while a text written the long way waits for its layout, and
// again once it is laid out, show what a fresh label given the whole text shows: the places of
// the digits belong to the laid-out text, and the waiting text is the one they are written over.
TEST_F(LabelShortcutsTest, DigitsHandedOverAroundAWaitingLayoutShowTheWholeText) {
  struct Digits {
    const char* text;
    std::size_t at, count;
  };
  struct Waiting {
    const char* what;
    const char* laidOut;                // laid out first, its digits' places found
    const char* slow;                   // written the long way: laid out by the next layout only
    std::vector<Digits> before, after;  // handed over before that layout, and after it
  };
  const std::vector<Waiting> cases = {
      {"a letter waiting, then the laid-out digit again",
       "HP  98 / 100",
       "HP  9x / 100",
       {{"HP  98 / 100", 5, 1}},
       {{"HP  97 / 100", 4, 2}, {"HP  87 / 100", 4, 2}}},
      {"a longer number waiting",
       "HP  98 / 100",
       "HP  100 / 100",
       {{"HP  101 / 100", 4, 3}},
       {{"HP  102 / 100", 4, 3}, {"HP  112 / 100", 4, 3}}},
      {"a longer maximum waiting, its last digit handed over",
       "HP  98 / 100",
       "HP  98 / 1000",
       {{"HP  98 / 1001", 12, 1}, {"HP  99 / 1001", 4, 2}},
       {{"HP  97 / 1001", 4, 2}}},
      {"a marked number waiting",
       "[5AAAFE]95[-] / 300",
       "[5AAAFE]100[-] / 300",
       {{"[5AAAFE]101[-] / 300", 8, 3}},
       {{"[5AAAFE]102[-] / 300", 8, 3}, {"[5AAAFE]199[-] / 300", 8, 3}}},
  };
  UICamera* cam = Root("Root", 0);
  GameObject* root = &cam->gameObject();
  auto fresh = [root](const char* text) {
    SetFrameCaches(false);
    Settings k;
    k.text = text;
    k.size = 16;
    k.w = 160;
    k.h = 24;
    const Laid laid = LayOutFresh(root, k);
    SetFrameCaches(true);
    return laid;
  };
  for (const Waiting& c : cases) {
    SetFrameCaches(true);
    auto* l = Add<Label>("Counting", root, {0, 0, 0}, 160, 24);
    l->SetColor(Color::FromBytes(0x20, 0x40, 0x60));
    l->SetFontSize(16);
    l->AssignText(c.laidOut);
    Frames(1);
    l->AssignText(c.laidOut);  // the same text: nothing changes
    const Laid first = LaidOf(*l);
    ASSERT_EQ(first, fresh(c.laidOut)) << c.what;
    // A few numbers written over the laid-out one (their font size then measures numbers by
    // their digits' pattern), and the first again: the places of its digits are found.
    for (const char* digit : {"1", "2", "3"}) {
      const std::string next = std::string(c.laidOut).replace(c.laidOut[0] == '[' ? 8 : 5, 1, digit);
      l->AssignText(next);
      EXPECT_EQ(LaidOf(*l), fresh(next.c_str())) << c.what << ": " << next;
    }
    l->AssignText(c.laidOut);
    l->AssignText(c.slow);
    for (const Digits& d : c.before) {
      l->AssignDigits(d.text, d.at, d.count);
      EXPECT_EQ(l->text(), d.text) << c.what << ": " << d.text << " before the layout";
    }
    Frames(1);
    EXPECT_EQ(LaidOf(*l), fresh(c.before.back().text)) << c.what << ": " << c.before.back().text;
    for (const Digits& d : c.after) {
      l->AssignDigits(d.text, d.at, d.count);
      EXPECT_EQ(l->text(), d.text) << c.what << ": " << d.text;
      EXPECT_EQ(LaidOf(*l), fresh(d.text)) << c.what << ": " << d.text << " after the layout";
    }
    // The first text again, written the long way, is shown as written (the kept layout is the
    // one the digits made, not the one laid out before them).
    l->SetText(c.laidOut);
    EXPECT_EQ(LaidOf(*l), fresh(c.laidOut)) << c.what << ": " << c.laidOut << " again";
    GameObject::Destroy(&l->gameObject());
  }
}

// A laid-out label given one new setting, by its own setter, is laid out again as a fresh label
// with all its settings is: no setter leaves the kept layout standing.
TEST_F(LabelShortcutsTest, ALabelGivenAnyOneNewSettingIsLaidOutAgain) {
  struct Case {
    const char* what;
    std::function<void(Settings&)> change;
    std::function<void(Label&, const Settings&)> set;
    bool roomy = false;  // from a box the text fits at its size, not the tight one
  };
  const std::vector<Case> cases = {
      {"text", [](Settings& k) { k.text = "Other words"; }, [](Label& l, const Settings& k) { l.SetText(k.text); }},
      {"text from a buffer", [](Settings& k) { k.text = "Other words"; },
       [](Label& l, const Settings& k) { l.AssignText(std::string_view(k.text)); }},
      {"player text",
       [](Settings& k) {
         k.player = true;
         k.text = "[ff0000]typed";
       },
       [](Label& l, const Settings& k) { l.SetPlayerText(k.text); }},
      {"font size", [](Settings& k) { k.size = 30; }, [](Label& l, const Settings& k) { l.SetFontSize(k.size); }, true},
      {"width", [](Settings& k) { k.w = 300; }, [](Label& l, const Settings& k) { l.SetWidth(k.w); }},
      {"height", [](Settings& k) { k.h = 80; }, [](Label& l, const Settings& k) { l.SetHeight(k.h); }},
      {"size", [](Settings& k) { k.w = 260, k.h = 70; }, [](Label& l, const Settings& k) { l.SetSize(k.w, k.h); }},
      {"width by anchors", [](Settings& k) { k.w = 300; },
       [](Label& l, const Settings& k) {
         // The screen's left edge to 420 units short of its right, 40 high at the bottom.
         l.SetAnchor(nullptr, 0, 0, static_cast<float>(k.w - 720), static_cast<float>(k.h - 1280));
         l.UpdateAnchors();
       }},
      {"line spacing", [](Settings& k) { k.spacing = 60; },
       [](Label& l, const Settings& k) { l.SetSpacingY(k.spacing); }, true},
      {"overflow", [](Settings& k) { k.overflow = Overflow::ClampContent; },
       [](Label& l, const Settings& k) { l.SetOverflow(k.overflow); }},
      {"marks not read", [](Settings& k) { k.encoding = false; },
       [](Label& l, const Settings& k) { l.SetSupportEncoding(k.encoding); }},
      {"line count", [](Settings& k) { k.maxLines = 1; },
       [](Label& l, const Settings& k) { l.SetMaxLineCount(k.maxLines); }},
      {"grow limit",
       [](Settings& k) {
         k.growW = 400;
         k.growH = 200;
       },
       [](Label& l, const Settings& k) { l.SetGrowLimit(k.growW, k.growH); }},
      {"colour", [](Settings& k) { k.color = Color::FromBytes(0xff, 0xd8, 0x60); },
       [](Label& l, const Settings& k) { l.SetColor(k.color); }},
      {"alpha", [](Settings& k) { k.alpha = 0.5f; }, [](Label& l, const Settings& k) { l.SetAlpha(k.alpha); }},
  };
  GameObject* root = &Root("Root", 0)->gameObject();
  for (const Case& c : cases) {
    Settings base;
    if (c.roomy) base.w = 400, base.h = 100;
    SetFrameCaches(false);
    const Laid before = LayOutFresh(root, base);
    Settings changed = base;
    c.change(changed);
    SetFrameCaches(false);
    const Laid expected = LayOutFresh(root, changed);
    EXPECT_NE(expected, before) << c.what << ": the case changes nothing";
    SetFrameCaches(true);
    Label* l = Made(root, base);
    EXPECT_EQ(LaidOf(*l), before) << c.what;
    Frames(2);  // laid out by the frames too, with nothing changed
    c.set(*l, changed);
    EXPECT_EQ(LaidOf(*l), expected) << c.what;
    GameObject::Destroy(&l->gameObject());
  }
}

// What the shortcut relies on: no prefix of a plain one-line text that the walk tries (up to a
// space) measures wider than the whole text, kerned pairs and ligatures included.
TEST_F(LabelShortcutsTest, NoPrefixOfAPlainTextMeasuresWiderThanTheWhole) {
  const render::VirtualScreen design = render::VirtualScreen::For(720, 1280);
  for (const char* text : {"AVATAR Type To. W. LT P, fi fl ff Vo Yo", "HP  1094 / 1094", "Lv.17 ATK +25%",
                           "r. y, f' T- L' AW WA", "Wave 3/3  00:27"}) {
    for (int size : {14, 18, 20, 24, 30, 36}) {
      const std::string t = text;
      const float whole = render::Canvas::MeasureText(t, static_cast<float>(size), design).x;
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != ' ') continue;
        const float prefix = render::Canvas::MeasureText(t.substr(0, i + 1), static_cast<float>(size), design).x;
        EXPECT_LE(prefix, whole) << '"' << t.substr(0, i + 1) << "\" of \"" << t << "\" at " << size;
      }
    }
  }
}

// A HUD's counting numbers beside each other, changed frame after frame: the reports are those
// of the long way, a number that grows into its neighbour or out of its box included.
TEST_F(LabelShortcutsTest, CountingNumbersInPlaceAreReportedAsWithoutTheCaches) {
  auto run = [this](bool caches) {
    SetFrameCaches(caches);
    Warnings w;
    UICamera* cam = Root("Hud", 0);
    GameObject* slot = GameObject::Create("Slot", &cam->gameObject());
    Label* hp = Add<Label>("HP", slot, {0, 0, 0}, 160, 24);
    hp->SetFontSize(18);
    hp->SetOverflow(Overflow::ResizeFreely);  // grows about its centre with its text
    Label* mana = Add<Label>("Mana", slot, {170, 0, 0}, 120, 24);
    mana->SetFontSize(18);
    mana->SetAlignment(TextAlign::Left);
    mana->SetOverflow(Overflow::ClampContent);
    mana->SetText("5 / 300");
    const std::vector<std::function<void(int)>> steps = {
        [&](int i) { hp->SetText("HP  " + std::to_string(1000 + i) + " / 1094"); },  // same place
        [&](int i) { mana->SetText(std::to_string(10 + i) + " / 300"); },
        // Grows to the right into the mana text, then back.
        [&](int i) { hp->SetText(i % 2 ? "HP  1094 / 1094 and a long tail" : "HP  1094 / 1094"); },
        // Out of its box (clamped, it keeps its lines but not its width).
        [&](int i) { mana->SetText(i % 2 ? "100000000 / 300000000" : "10 / 300"); },
        [&](int i) { hp->SetAlpha(i % 2 ? 0.0f : 1.0f); },
    };
    return PlaySteps(steps, *cam, w);
  };
  const std::vector<std::string> fast = run(true), walked = run(false);
  EXPECT_EQ(fast, walked);
  EXPECT_EQ(Holding(fast, "labels overlap: Hud/Slot/HP"), 1);
  EXPECT_EQ(Holding(fast, "label overflows its box: Hud/Slot/Mana"), 1);
}

// A notice bar's message sliding under its clip, alone in its group, with a clock elsewhere in
// the bar: it is reported as without the caches when it slides into view overflowing (or
// another bar's long text fades in), and when a label joins it where it overlaps (at once, or
// when the two come into view).
TEST_F(LabelShortcutsTest, ASlidingLabelAloneInItsGroupIsReportedAsWithoutTheCaches) {
  auto run = [this](bool caches) {
    SetFrameCaches(caches);
    Warnings w;
    UICamera* cam = Root("Bar", 0);
    GameObject* body = GameObject::Create("Body", &cam->gameObject());
    Label* clock = Add<Label>("Time", GameObject::Create("Clock", body), {300, 0, 0}, 60, 24);
    clock->SetFontSize(18);
    GameObject* message = GameObject::Create("Message", body);
    auto* clip = message->AddComponent<Panel>();
    clip->SetClipping(Clipping::SoftClip);
    clip->SetClipRegion(0, 0, 400, 30);
    GameObject* slide = GameObject::Create("Slide", message);
    Label* desc = Add<Label>("Desc", slide, {0, 0, 0}, 200, 24);
    desc->SetFontSize(20);
    desc->SetOverflow(Overflow::ClampContent);
    desc->SetMaxLineCount(1);
    GameObject* notice = GameObject::Create("Notice", body);
    auto* noticeFade = notice->AddComponent<Panel>();
    noticeFade->SetAlpha(0.0f);
    GameObject* noteSlide = GameObject::Create("Slide", notice);
    noteSlide->transform().SetLocalPosition({0, 200, 0});
    Label* note = Add<Label>("Note", noteSlide, {0, 0, 0}, 150, 24);
    note->SetFontSize(20);
    note->SetOverflow(Overflow::ClampContent);
    note->SetText("Kestrel drew the 5-star hero Fenn, the best of the year");
    // A ticker alone in its group, sliding while its bar is faded out; once it stops, a badge
    // joins it while it is hidden, and the bar fades in with the two drawn over each other.
    GameObject* ticker = GameObject::Create("Ticker", body);
    ticker->transform().SetLocalPosition({0, -200, 0});
    auto* tickerFade = ticker->AddComponent<Panel>();
    tickerFade->SetAlpha(0.0f);
    GameObject* tickerSlide = GameObject::Create("Slide", ticker);
    Add<Label>("Line", tickerSlide, {0, 0, 0}, 200, 24)->SetText("Arena opens soon");
    auto slideTo = [&](float x) { slide->transform().SetLocalPosition({x, 0, 0}); };
    const std::vector<std::function<void(int)>> steps = {
        // Fits, sliding from outside the clip across it.
        [&](int i) {
          desc->SetText("A new adventurer");
          slideTo(900.0f - 150.0f * static_cast<float>(i));
        },
        // Too long for its box while outside the clip: reported once it slides in.
        [&](int i) {
          desc->SetText("A new adventurer has arrived in the guild hall today");
          slideTo(1200.0f - 250.0f * static_cast<float>(i));
        },
        // Another bar's long text sliding while its bar is faded out, then faded in where it stopped.
        [&](int i) {
          noticeFade->SetAlpha(i < 4 ? 0.0f : 1.0f);
          if (i < 3) noteSlide->transform().SetLocalPosition({-10.0f * static_cast<float>(i), 0, 0});
        },
        [&](int i) {
          clock->SetText("12:0" + std::to_string(i));
          slideTo(-20.0f * static_cast<float>(i));
        },
        [&](int i) {
          if (i < 2) tickerSlide->transform().SetLocalPosition({-5.0f * static_cast<float>(i), 0, 0});
          if (i == 2) Add<Label>("Badge", tickerSlide, {0, 0, 0}, 200, 24)->SetText("NEW");
          if (i == 4) tickerFade->SetAlpha(1.0f);
        },
        // A tag joins the message where its text is drawn.
        [&](int i) {
          if (i == 2) {
            Label* tag = Add<Label>("Tag", slide, {10, 0, 0}, 100, 24);
            tag->SetFontSize(20);
            tag->SetText("NEW");
          }
          slideTo(-100.0f - 10.0f * static_cast<float>(i));
        },
    };
    return PlaySteps(steps, *cam, w);
  };
  const std::vector<std::string> fast = run(true), walked = run(false);
  EXPECT_EQ(fast, walked);
  EXPECT_EQ(Holding(fast, "label overflows its box: Bar/Body/Message/Slide/Desc"), 1);
  EXPECT_EQ(Holding(fast, "label overflows its box: Bar/Body/Notice/Slide/Note"), 1);
  EXPECT_EQ(Holding(fast, "labels overlap: Bar/Body/Message/Slide/Desc"), 1);
  EXPECT_EQ(Holding(fast, "labels overlap: Bar/Body/Ticker/Slide/Line"), 1);
  EXPECT_EQ(fast.size(), 4u);
}

// A lone label that slides while its panel is faded out, then rests: a caption that joins it
// where it rests, shown at once, is reported as overlapping it when the panel fades in (the
// label was still waiting to be seen).
TEST_F(LabelShortcutsTest, ALoneLabelThatSlidHiddenIsComparedWhenItShows) {
  auto run = [this](bool caches) {
    SetFrameCaches(caches);
    Warnings w;
    UICamera* cam = Root("Bar", 0);
    GameObject* slide = GameObject::Create("Slide", GameObject::Create("Body", &cam->gameObject()));
    GameObject* ticker = GameObject::Create("Ticker", slide);
    auto* fade = ticker->AddComponent<Panel>();
    fade->SetAlpha(0.0f);
    Add<Label>("Line", ticker, {0, 0, 0}, 200, 24)->SetText("Arena opens soon");
    const std::vector<std::function<void(int)>> steps = {
        [&](int i) {
          ticker->transform().SetLocalPosition({300.0f - 60.0f * static_cast<float>(i), 0, 0});
        },
        [&](int i) {
          if (i == 1) Add<Label>("Badge", slide, {0, 0, 0}, 200, 24)->SetText("NEW");
          if (i == 3) fade->SetAlpha(1.0f);
        },
    };
    return PlaySteps(steps, *cam, w);
  };
  const std::vector<std::string> fast = run(true), walked = run(false);
  EXPECT_EQ(fast, walked);
  EXPECT_EQ(Holding(fast, "labels overlap: Bar/Body/Slide/Ticker/Line"), 1);
}

}  // namespace
}  // namespace engine::ui::testing
