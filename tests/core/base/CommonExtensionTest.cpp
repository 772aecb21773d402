// The toolbox operations on lists, texts, numbers, vectors and scene objects.
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/base/CommonExtension.h"
#include "engine/application/Engine.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

using engine::GameObject;
using tavrik::CommonExtension;

// The tests call the static helpers of CommonExtension with small inputs and compare exact
// results, with the weight on edges: empty, null, out of range, overflowing and non-ASCII. Tint,
// Shape, Circle, Square and Marker exist only as material for the enumeration, cast, clone and
// component helpers. Most list and text tests need no set-up, while those on scene objects create
// a local engine first, because objects live in it. Localization entries and layouts are
// registered outside any one test object, so the tests that add them also remove them.
enum class Tint { RED, GREEN, BLUE, GOLD };

// A specialisation has to stand in a namespace enclosing the primary template, so Tint and its
// traits are outside the unnamed namespace below. The names follow the enumerators' order, which
// makes index 2 BLUE.
template <>
struct EnumTraits<Tint> {
  static constexpr std::array<std::string_view, 4> names{"RED", "GREEN", "BLUE", "GOLD"};
};

namespace {

// The virtual functions make the type polymorphic, which a checked cast down to Circle or Square
// needs. Clone returns the base type, so a caller who wants the exact type has to cast the copy.
struct Shape {
  virtual ~Shape() = default;
  virtual std::unique_ptr<Shape> Clone() const = 0;
};
struct Circle : Shape {
  std::unique_ptr<Shape> Clone() const override { return std::make_unique<Circle>(*this); }
};
struct Square : Shape {
  std::unique_ptr<Shape> Clone() const override { return std::make_unique<Square>(*this); }
};

// ===== Lists =====

TEST(CommonExtensionListTest, SafeAtGivesNothingOutsideTheList) {
  std::vector<int> list{10, 20, 30};
  EXPECT_EQ(CommonExtension::SafeAt(list, -1), nullptr);
  // Index 3 is one past the last of three elements and must be refused just like a negative one.
  EXPECT_EQ(CommonExtension::SafeAt(list, 3), nullptr);
  ASSERT_NE(CommonExtension::SafeAt(list, 2), nullptr);
  EXPECT_EQ(*CommonExtension::SafeAt(list, 2), 30);
  *CommonExtension::SafeAt(list, 0) = 11;  // points into the list
  EXPECT_EQ(list[0], 11);
}

TEST(CommonExtensionListTest, FindFirstGetContainsAndCountIf) {
  const std::vector<int> list{3, 8, 5, 8, 1};
  // The result is the address of the element itself, so it stays usable only as long as the list
  // keeps its storage. The first value above 4 is the 8 at index 1.
  EXPECT_EQ(CommonExtension::FindFirst(list, [](int v) { return v > 4; }), &list[1]);
  EXPECT_EQ(CommonExtension::FindFirst(list, [](int v) { return v > 9; }), nullptr);
  // Matches keep their order and duplicates are kept too.
  EXPECT_EQ(CommonExtension::Get(list, [](int v) { return v > 4; }), (std::vector<int>{8, 5, 8}));
  EXPECT_TRUE(CommonExtension::Get(list, [](int v) { return v > 9; }).empty());
  EXPECT_TRUE(CommonExtension::Contains(list, 5));
  EXPECT_FALSE(CommonExtension::Contains(list, 4));
  EXPECT_EQ(CommonExtension::CountIf(list, [](int v) { return v == 8; }), 2);
  const std::map<int, std::string> byId{{1, "a"}, {2, "bb"}, {3, "cc"}};
  // On a map the predicate receives the whole key and value pair; "bb" and "cc" match.
  EXPECT_EQ(CommonExtension::CountIf(byId, [](const auto& kv) { return kv.second.size() == 2; }), 2);
}

TEST(CommonExtensionListTest, SetCountOnlyGrowsAndGrowIfNeededOnlyRaisesCapacity) {
  std::vector<std::string> list(5, "x");
  // A smaller count is ignored, so five elements stay five. Asking for 7 appends two default-made
  // strings and leaves the old ones alone.
  CommonExtension::SetCount(list, 3);
  EXPECT_EQ(list.size(), 5u);
  CommonExtension::SetCount(list, 7);
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[4], "x");
  EXPECT_EQ(list[5], "");
  EXPECT_EQ(list[6], "");

  std::vector<int> grow;
  grow.reserve(32);
  CommonExtension::GrowIfNeeded(grow, 8);
  // Only a lower bound is checked, because a vector may reserve more than it was asked for.
  EXPECT_GE(grow.capacity(), 32u);
  CommonExtension::GrowIfNeeded(grow, 100);
  EXPECT_GE(grow.capacity(), 100u);
}

TEST(CommonExtensionListTest, ForEachWalksTheCountReadAtTheStart) {
  std::vector<int> list{1, 2, 3};
  std::vector<int> seen;
  // Each entry joins value and index: 1 at 0 gives 10, 2 at 1 gives 21, 3 at 2 gives 32. The value
  // is read before push_back, which may move the storage and invalidate the reference v.
  CommonExtension::ForEach(list, [&](int& v, int i) {
    seen.push_back(v * 10 + i);
    if (i == 0) list.push_back(9);  // not walked
  });
  EXPECT_EQ(seen, (std::vector<int>{10, 21, 32}));
  EXPECT_EQ(list.size(), 4u);

  // A list that shrinks under the walk ends it at the new end, never past it.
  std::vector<int> shrinking{1, 2, 3, 4};
  int calls = 0;
  // The size drops from 4 to 2 in the first call and from 2 to 0 in the second, so the walk must
  // compare with the current size as well as the starting count.
  CommonExtension::ForEach(shrinking, [&](int&, int) {
    ++calls;
    shrinking.pop_back();
    shrinking.pop_back();
  });
  EXPECT_EQ(calls, 2);  // indices 0 and 1; at index 2 the list is empty
  EXPECT_TRUE(shrinking.empty());
}

TEST(CommonExtensionListTest, HasAddCastConvertAndCopy) {
  Circle c;
  Square s;
  const std::vector<Shape*> shapes{&s, &c, nullptr};
  int index = 7;
  // The Circle stands at position 1, yet index becomes 0: the out value is a found flag, with -1
  // for not found, and must not be used as a position.
  EXPECT_TRUE(CommonExtension::Has<Circle>(shapes, index));
  EXPECT_EQ(index, 0);  // 0 for found, whatever its position
  const std::vector<Shape*> squares{&s};
  EXPECT_FALSE(CommonExtension::Has<Circle>(squares, index));
  EXPECT_EQ(index, -1);

  std::vector<Circle*> circles;
  // Each source element yields one entry, with nullptr where the cast fails or the source is null,
  // so positions still match the source. Callers have to expect null entries.
  CommonExtension::AddCast(circles, shapes);
  EXPECT_EQ(circles, (std::vector<Circle*>{nullptr, &c, nullptr}));
  std::list<Circle*> linked{&c};
  // New entries go behind the existing one, giving 1 + 3 = 4.
  CommonExtension::AddCast(linked, shapes);
  EXPECT_EQ(linked, (std::list<Circle*>{&c, nullptr, &c, nullptr}));

  std::vector<std::string> texts{"keep"};
  const std::vector<int> numbers{4, 5};
  // The converter form appends as well: "keep" stays, then 4 * 2 and 5 * 2 are added as texts.
  CommonExtension::AddCast(texts, numbers, [](int v) { return std::to_string(v * 2); });
  EXPECT_EQ(texts, (std::vector<std::string>{"keep", "8", "10"}));
  EXPECT_EQ(CommonExtension::ConvertToList(numbers, [](int v) { return v + 0.5f; }), (std::vector<float>{4.5f, 5.5f}));

  std::vector<int> target{1, 2, 3, 4};
  // Unlike AddCast, this replaces the target's content: four old elements give way to two.
  CommonExtension::CopyTo(numbers, target);
  EXPECT_EQ(target, numbers);
}

TEST(CommonExtensionListTest, StringJoinWritesEachElementAsTheFormatterDoes) {
  EXPECT_EQ(CommonExtension::StringJoin(std::vector<int>{1, -2, 300}, ","), "1,-2,300");
  EXPECT_EQ(CommonExtension::StringJoin(std::vector<float>{0.1f, 2.0f}, "|"), "0.1|2");
  EXPECT_EQ(CommonExtension::StringJoin(std::vector<std::string>{"a", "", "c"}, "_"), "a__c");
  const int five = 5;
  // A null pointer or an empty optional writes no text but keeps its separator, so the number of
  // fields still equals the number of elements.
  EXPECT_EQ(CommonExtension::StringJoin(std::vector<const int*>{&five, nullptr, &five}, ","), "5,,5");
  EXPECT_EQ(CommonExtension::StringJoin(std::vector<std::optional<long long>>{std::nullopt, 9}, ","), ",9");
  EXPECT_EQ(CommonExtension::StringJoin(std::vector<int>{}, ","), "");
}

TEST(CommonExtensionListTest, StringSortIsOrdinalByUtf16CodeUnits) {
  // Upper case comes first because B is 0x42, a is 0x61 and b is 0x62; no language rules or case
  // folding take part.
  std::vector<std::string> letters{"b", "B", "a"};
  CommonExtension::StringSort(letters, [](const std::string& s) { return s; });
  EXPECT_EQ(letters, (std::vector<std::string>{"B", "a", "b"}));

  // U+FF21 (one unit 0xFF21) sorts after U+1F600 (units 0xD83D 0xDE00), unlike their UTF-8 bytes.
  struct Row {
    int id;
    std::string key;
  };
  // By first unit the order is "0002" and "0010", then 0xAC00, 0xD83D and 0xFF21, hence ids 5, 4,
  // 3, 2, 1. Comparing UTF-8 bytes would put row 1 (0xEF) before row 2 (0xF0).
  std::vector<Row> rows{{1, "\xEF\xBC\xA1"}, {2, "\xF0\x9F\x98\x80"}, {3, "\xEA\xB0\x80"}, {4, "0010"}, {5, "0002"}};
  int keyCalls = 0;
  auto& sorted = CommonExtension::StringSort(rows, [&](const Row& r) {
    ++keyCalls;
    return r.key;
  });
  EXPECT_EQ(&sorted, &rows);
  // Five rows cause five key calls, so keys are taken once per element and not again for each
  // comparison.
  EXPECT_EQ(keyCalls, 5);
  std::vector<int> order;
  for (const Row& r : rows) order.push_back(r.id);
  EXPECT_EQ(order, (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST(CommonExtensionListTest, JsonArraysMapAndFind) {
  const nlohmann::json array = nlohmann::json::parse(R"([{"id":3},{"id":7},{"id":9}])");
  // The element type of the result follows what the callback returns: int here, string in the next
  // call.
  EXPECT_EQ(CommonExtension::Map(array, [](const nlohmann::json& n) { return n["id"].get<int>(); }),
            (std::vector<int>{3, 7, 9}));
  EXPECT_EQ(CommonExtension::Map(array, [](const nlohmann::json& n) { return std::to_string(n["id"].get<int>()); }),
            (std::vector<std::string>{"3", "7", "9"}));
  const nlohmann::json* found = CommonExtension::FindNode(array, [](const nlohmann::json& n) { return n["id"] == 7; });
  // The pointer leads into the array, so it must not be used after the array is changed or gone.
  EXPECT_EQ(found, &array[1]);
  EXPECT_EQ(CommonExtension::FindNode(array, [](const nlohmann::json& n) { return n["id"] == 8; }), nullptr);
  const nlohmann::json notArray = nlohmann::json::parse(R"({"id":1})");
  EXPECT_TRUE(CommonExtension::Map(notArray, [](const nlohmann::json&) { return 1; }).empty());
  // The callback accepts everything, so the null result shows that the members of a JSON object
  // are not searched.
  EXPECT_EQ(CommonExtension::FindNode(notArray, [](const nlohmann::json&) { return true; }), nullptr);
}

TEST(CommonExtensionListTest, EnumerationsCloneAndFlags) {
  EXPECT_EQ(CommonExtension::GetEnumAllToArray<Tint>(),
            (std::vector<Tint>{Tint::RED, Tint::GREEN, Tint::BLUE, Tint::GOLD}));
  EXPECT_EQ(CommonExtension::GetEnumExcludeToArray<Tint>({Tint::GREEN, Tint::GOLD}),
            (std::vector<Tint>{Tint::RED, Tint::BLUE}));
  EXPECT_EQ(CommonExtension::ToEnum<Tint>(2), Tint::BLUE);
  EXPECT_EQ(static_cast<int>(CommonExtension::ToEnum<Tint>(17)), 17);  // unnamed numbers pass through

  const Circle c;
  EXPECT_NE(CommonExtension::Clone<Circle>(c), nullptr);
  // The copy is really a Circle, so asking for a Square throws instead of returning null.
  EXPECT_THROW(CommonExtension::Clone<Square>(c), std::bad_cast);

  int runs = 0;
  // Both helpers return the condition unchanged and run the action only when it has the value in
  // their name. One run of 1 from True and one of 10 from False make 11.
  EXPECT_TRUE(CommonExtension::True(true, [&] { ++runs; }));
  EXPECT_FALSE(CommonExtension::True(false, [&] { ++runs; }));
  EXPECT_FALSE(CommonExtension::False(false, [&] { runs += 10; }));
  EXPECT_TRUE(CommonExtension::False(true, [&] { runs += 10; }));
  EXPECT_EQ(runs, 11);
}

// ===== Texts and numbers =====

TEST(CommonExtensionTextTest, NumbersReadStrictlyAndGiveZeroOtherwise) {
  struct Case {
    const char* text;
    long long asLong;
    int asInt;
  };
  // Blanks around the number are allowed, but a sign must touch its digits, and one stray
  // character makes the whole text 0 instead of a partial 12. A value too large for the type also
  // gives 0, neither wrapped nor clamped, so 2147483648 reads as a long but not as an int. A
  // caller cannot tell a failed read from a real zero.
  const Case cases[] = {
      {"12", 12, 12},
      {"12x", 0, 0},
      {"", 0, 0},
      {nullptr, 0, 0},
      {" 42\t", 42, 42},
      {"+7", 7, 7},
      {"-13", -13, -13},
      {"1.5", 0, 0},
      {"- 3", 0, 0},
      {"2147483647", 2147483647LL, 2147483647},
      {"2147483648", 2147483648LL, 0},  // beyond 32 bits
      {"-2147483648", -2147483648LL, -2147483647 - 1},
      {"9223372036854775807", 9223372036854775807LL, 0},
      {"-9223372036854775808", -9223372036854775807LL - 1, 0},
      {"9223372036854775808", 0, 0},
      {"99999999999999999999999", 0, 0},
      {"000000000000000000042", 42, 42},  // leading zeros make no number too long
  };
  for (const Case& c : cases) {
    // Building a std::string from a null pointer is undefined, so the null case needs a label of
    // its own.
    const std::string label = c.text ? c.text : "(null)";
    EXPECT_EQ(CommonExtension::ParseLong(c.text), c.asLong) << label;
    EXPECT_EQ(CommonExtension::ParseInt(c.text), c.asInt) << label;
  }
  // The char overload yields the digit's value, not its character code, which for '7' would be 55.
  EXPECT_EQ(CommonExtension::ParseInt('7'), 7);
  EXPECT_EQ(CommonExtension::ParseInt('x'), 0);
}

TEST(CommonExtensionTextTest, FloatsUseADotAndRejectWhatIsNotADecimalNumber) {
  struct Case {
    const char* text;
    float value;
  };
  // A comma spoils the whole text, so "1,5" is 0 and not 1. Words such as inf, hexadecimal forms
  // and values beyond the float range such as 1e99 also give 0, so no infinity or NaN comes out of
  // these inputs.
  const Case cases[] = {
      {"1.5", 1.5f},   {"-0.25", -0.25f}, {".5", 0.5f},    {"3", 3.0f},   {"1e3", 1000.0f},
      {" 2.5 ", 2.5f}, {"1,5", 0.0f},     {"inf", 0.0f},   {"nan", 0.0f}, {"1e99", 0.0f},
      {"0x10", 0.0f},  {"", 0.0f},        {nullptr, 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(CommonExtension::ParseFloat(c.text), c.value) << (c.text ? c.text : "(null)");
  EXPECT_EQ(CommonExtension::ParseFloat("0.1"), 0.1f);  // correctly rounded to single precision
}

TEST(CommonExtensionTextTest, CodeUnitOperations) {
  // The replacement's own length decides how much is cut: two units, "ef", make room for "XY". If
  // it is longer than the text, as on the next line, the replacement alone remains.
  EXPECT_EQ(CommonExtension::ReplaceLastSubstring("abcdef", "XY"), "abcdXY");
  EXPECT_EQ(CommonExtension::ReplaceLastSubstring("ab", "XYZ"), "XYZ");
  EXPECT_EQ(CommonExtension::ReplaceLastSubstring("\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4", "X"),
            "\xEA\xB0\x80\xEB\x82\x98X");  // one Hangul syllable is one unit
  EXPECT_FALSE(CommonExtension::StartWith("ab", "abc"));
  EXPECT_TRUE(CommonExtension::StartWith("abc", "ab"));
  EXPECT_TRUE(CommonExtension::StartWith("abc", ""));
  EXPECT_EQ(CommonExtension::LastStr("abcdef", 2), "ef");
  EXPECT_EQ(CommonExtension::LastStr("abc", 0), "");
  // Lengths count UTF-16 units, not bytes: 1 takes the whole last syllable, three bytes in UTF-8.
  EXPECT_EQ(CommonExtension::LastStr("\xEA\xB0\x80\xEB\x82\x98", 1), "\xEB\x82\x98");
  // A length outside 0 to the text's length throws, so callers must check short texts first.
  EXPECT_THROW(CommonExtension::LastStr("abc", 4), std::out_of_range);
  EXPECT_THROW(CommonExtension::LastStr("abc", -1), std::out_of_range);
  EXPECT_EQ(CommonExtension::Reverse("abc"), "cba");
  EXPECT_EQ(CommonExtension::Reverse("\xEA\xB0\x80\xEB\x82\x98"), "\xEB\x82\x98\xEA\xB0\x80");
  // The character outside the basic plane takes two UTF-16 units, which must stay in order or the
  // text would become invalid. The expected literal is split because a hex escape swallows
  // following hex digits, and "a" is one.
  EXPECT_EQ(CommonExtension::Reverse("a\xF0\x9F\x98\x80z"),
            "z\xF0\x9F\x98\x80"
            "a");
  // The cast picks the overload for C strings; a null pointer must not reach a std::string
  // parameter.
  EXPECT_TRUE(CommonExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(CommonExtension::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(CommonExtension::IsNullOrEmpty("a"));
  EXPECT_EQ(CommonExtension::UTF8Bytes("\xEA\xB0\x80"), (std::vector<std::uint8_t>{0xEA, 0xB0, 0x80}));
  EXPECT_EQ(CommonExtension::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(CommonExtensionTextTest, PathCombineFormAndStrBuild) {
  EXPECT_EQ(CommonExtension::PathCombine("a", "b", "c.txt"), "a/b/c.txt");
  // A separator already present is not doubled, and an empty part adds none.
  EXPECT_EQ(CommonExtension::PathCombine("a/", "b"), "a/b");
  EXPECT_EQ(CommonExtension::PathCombine("a", "", "b"), "a/b");
  EXPECT_EQ(CommonExtension::PathCombine("a", "/root", "b"), "/root/b");  // an absolute part restarts
  EXPECT_EQ(CommonExtension::PathCombine("", "b"), "b");
  // D2 pads the number to two digits, so 4 becomes "04".
  EXPECT_EQ(CommonExtension::Form("{0}-{1:D2}", 3, 4), "3-04");
  EXPECT_EQ(CommonExtension::StrBuild("a", "b", std::string("c")), "abc");
  // The text table is static, so it is cleared before loading and again at the end to keep the
  // entry out of other tests.
  engine::ui::Localization::Clear();
  engine::ui::Localization::LoadCsv("en", "HELLO,Hello there\n");
  engine::ui::Localization::SetLocale("en");
  EXPECT_EQ(CommonExtension::Localize("HELLO"), "Hello there");
  // An unknown key comes back as its own text.
  EXPECT_EQ(CommonExtension::Localize("MISSING"), "MISSING");
  engine::ui::Localization::Clear();
}

TEST(CommonExtensionTextTest, VectorsAndColours) {
  EXPECT_EQ(CommonExtension::ToVector2(2.5f), engine::Vec2(2.5f, 2.5f));
  EXPECT_EQ(CommonExtension::ToXyz({1, 2}, 3), engine::Vec3(1, 2, 3));
  EXPECT_EQ(CommonExtension::SetAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.5f), engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
  // Channels are divided by 255, so 51 becomes 0.2. The alpha is left out here and comes out as 1.
  EXPECT_EQ(CommonExtension::ColorFrom255(nullptr, 255, 0, 51), engine::Color(1.0f, 0.0f, 0.2f, 1.0f));
}

// ===== Scene objects =====

class Marker : public engine::Component {
  ENGINE_COMPONENT(Marker, engine::Component)
};

TEST(CommonExtensionSceneTest, LayersChildrenAndDestroys) {
  engine::Engine engine;
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", root);
  GameObject* deep = GameObject::Create("Deep", a);
  // An inactive object deeper in the tree checks that the layer change reaches below the direct
  // children and does not skip what is switched off.
  deep->SetActive(false);
  CommonExtension::SetLayerRecursively(root, 5);
  for (GameObject* o : {root, a, b, deep}) EXPECT_EQ(o->layer(), 5) << o->name();

  auto* host = root->AddComponent<Marker>();
  // Only direct children are returned, in the order they were created; Deep, a grandchild, and the
  // root itself are left out.
  const auto children = CommonExtension::GetAllChildren(host);
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(&children[0]->gameObject(), a);
  EXPECT_EQ(&children[1]->gameObject(), b);

  CommonExtension::SetLocalY(a->transform(), 7);
  EXPECT_EQ(a->transform().localPosition(), engine::Vec3(0, 7, 0));

  // A null entry in the list is passed over, and the objects after it are still switched.
  CommonExtension::SetActiveGameObjects(std::vector<Marker*>{a->AddComponent<Marker>(), nullptr,
                                                             b->AddComponent<Marker>()},
                                        false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // The pointer overload accepts a null list and does nothing.
  CommonExtension::SetActiveGameObjects(static_cast<const std::vector<Marker*>*>(nullptr), true);

  EXPECT_EQ(CommonExtension::GetOrAddComponent<Marker>(root), host);
  // Deep has no Marker yet, so one is added, although the object is inactive; root above already
  // had one and got it back.
  Marker* added = CommonExtension::GetOrAddComponent<Marker>(deep);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(deep->GetComponent<Marker>(), added);

  // Destroying A takes Deep with it, so the four objects shrink to the root alone.
  CommonExtension::SafeDestroyChildren(host);
  EXPECT_EQ(root->transform().childCount(), 0u);  // between frames destroys are at once
  EXPECT_EQ(engine.ObjectCount(), 1u);

  engine::Ref<Marker> ref = host;
  // The call destroys the object that owns the component and leaves the reference empty, which
  // makes the repeated call below harmless.
  CommonExtension::SafeDestroyGameObject(nullptr, ref);
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.ObjectCount(), 0u);
  CommonExtension::SafeDestroyGameObject(nullptr, ref);  // an empty reference: nothing
}

TEST(CommonExtensionSceneTest, LayoutsAreMadeByNameUnderTheParent) {
  engine::Engine engine;
  // The maker must cope with a null parent, because a layout may be requested without one, as
  // happens below. The registration stays until UnregisterLayout is called.
  CommonExtension::RegisterLayout("UI/TestCell", [](engine::Transform* parent) {
    GameObject* o = GameObject::Create("TestCell", parent ? &parent->gameObject() : nullptr);
    o->AddComponent<Marker>();
    return o;
  });
  GameObject* parent = GameObject::Create("Parent");
  GameObject* copy = CommonExtension::LoadNewGameObject("UI/TestCell", &parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_NE(CommonExtension::LoadNewGameObjectComponent<Marker>("UI/TestCell", &parent->transform()), nullptr);
  // The layout carries a Marker but no Sprite, so the result is null. With no parent given,
  // nothing is added under Parent, whose two children come from the earlier calls.
  EXPECT_EQ(CommonExtension::LoadNewGameObjectComponent<engine::ui::Sprite>("UI/TestCell", nullptr), nullptr);
  EXPECT_EQ(parent->transform().childCount(), 2u);
  EXPECT_EQ(CommonExtension::LoadNewGameObject("UI/Nothing", &parent->transform()), nullptr);
  CommonExtension::UnregisterLayout("UI/TestCell");
  EXPECT_FALSE(CommonExtension::HasLayout("UI/TestCell"));
}

TEST(CommonExtensionSceneTest, SpriteColoursGreyAndTweenFinish) {
  engine::Engine engine;
  GameObject* root = GameObject::Create("Root");
  auto* top = root->AddComponent<engine::ui::Sprite>();
  auto* shown = GameObject::Create("Shown", root)->AddComponent<engine::ui::Sprite>();
  GameObject* hiddenObject = GameObject::Create("Hidden", root);
  auto* hidden = hiddenObject->AddComponent<engine::ui::Sprite>();
  hiddenObject->SetActive(false);

  const engine::Color red{1, 0, 0, 1};
  // The colour reaches the root's own sprite and the one on the inactive child, unlike the grey
  // switch below.
  CommonExtension::SetAllChildrenSpriteColor(root, red);
  for (auto* s : {top, shown, hidden}) EXPECT_EQ(s->color(), red);

  CommonExtension::SetGrayAllChildren(top, true);
  EXPECT_TRUE(top->grey());
  EXPECT_TRUE(shown->grey());
  EXPECT_FALSE(hidden->grey());  // only active sprites

  GameObject* moving = GameObject::Create("Moving");
  auto* tween = moving->AddComponent<engine::ui::TweenPosition>();
  tween->from = {0, 0, 0};
  tween->to = {50, 10, 0};
  tween->duration = 2;
  // One step covers 0.1 of the 2 seconds, so the tween is still under way when Finish moves it
  // straight to its end.
  engine.Step(0.1);
  CommonExtension::Finish(tween);
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(moving->transform().localPosition(), engine::Vec3(50, 10, 0));
  // A further step shows that the disabled tween no longer changes the position.
  engine.Step(0.1);
  EXPECT_EQ(moving->transform().localPosition(), engine::Vec3(50, 10, 0));
}

}  // namespace
