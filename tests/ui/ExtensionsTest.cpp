/*
 * Checks the small helpers for strings, dates, enums, links, collections, transforms and delayed
 * calls. The helpers that work on plain values are mostly tested with tables of inputs and
 * expected results, many of them edge cases such as empty, malformed or oversized input. Those
 * that work on entities use a fixture that owns a runtime, and the ones that depend on time
 * advance it by hand with Step, so no test waits for real time. The clock source and the time
 * scale are static state; the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "ui/extensions/ComponentExtensions.h"
#include "ui/extensions/DateTimeUtil.h"
#include "ui/extensions/DictionaryExtensions.h"
#include "ui/extensions/Extensions.h"
#include "ui/extensions/ListExtensions.h"
#include "ui/extensions/SceneObjectUtils.h"
#include "ui/extensions/StringExtension.h"
#include "ui/extensions/StringUtils.h"
#include "ui/extensions/TransformExtensions.h"
#include "ui/extensions/TransformUtils.h"
#include "ui/extensions/TypeSafeEnum.h"
#include "ui/extensions/UriExtensions.h"

namespace {
enum class Mood { Calm, Happy, Grumpy };
}  // namespace

// The specialisation cannot stand inside the unnamed namespace, because it has to be declared in a
// scope that encloses the primary template; that is why the namespace closes above and opens again
// below. It must also come before the first use of ToEnum with Mood.
template <>
struct vg::EnumNames<Mood> {
    static constexpr std::pair<std::string_view, Mood> entries[] = {
        {"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Grumpy", Mood::Grumpy}};
};

namespace {

using vg::StringExtension;
using vg::StringUtils;

TEST(StringExtension, EndingAndStartingCharacters) {
    struct Case {
        std::string source;
        size_t n;
        std::string ending;
        std::string starting;
    };
    // Asking for more characters than there are returns the whole string. The last row has four
    // characters in six bytes, so cutting by bytes would split a letter.
    const Case cases[] = {
        {"abc", 3, "abc", "abc"}, {"abc", 2, "bc", "ab"}, {"abc", 5, "abc", "abc"},
        {"abc", 0, "", ""},       {"", 2, "", ""},        {"añbé", 2, "bé", "añ"},  // characters, not bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtension::GetEndingCharacters(c.source, c.n), c.ending) << c.source << " " << c.n;
        EXPECT_EQ(StringExtension::GetStartingCharacters(c.source, c.n), c.starting)
            << c.source << " " << c.n;
    }
}

TEST(StringExtension, FirstLetterToUpper) {
    EXPECT_EQ(StringExtension::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(StringExtension::FirstLetterToUpper(""), "");
    EXPECT_EQ(StringExtension::FirstLetterToUpper("pickaxe tool"), "Pickaxe tool");
    // Only the first letter is touched: the capitals that follow stay as they are and are not
    // lowered.
    EXPECT_EQ(StringExtension::FirstLetterToUpper("mIXED"), "MIXED");
}

TEST(StringExtension, AppendTimeStampUsesTheLocalClock) {
    using namespace std::chrono;
    auto when = sys_days{year{2026} / 1 / 31} + hours{14} + minutes{25} + seconds{3} + milliseconds{42};
    // A fixed time makes the stamp predictable. It is written as year, month, day, hour, minute,
    // second and three digits of milliseconds, each padded with zeros: 2026 01 31 14 25 03 042.
    engine::Clock::SetLocalSource([when] { return time_point_cast<system_clock::duration>(when); });
    // The directory is dropped and the stamp goes between the name and its extension; without an
    // extension, as in the next case, it goes at the end.
    EXPECT_EQ(StringExtension::AppendTimeStamp("/tmp/shots/screen.png"), "screen20260131142503042.png");
    EXPECT_EQ(StringExtension::AppendTimeStamp("noext"), "noext20260131142503042");
    // The source is static, so the fixed time would otherwise stay in force after this test. A
    // failed EXPECT does not leave the function, so this line is reached even then.
    engine::Clock::Reset();
}

TEST(StringExtension, CypherXorsEverySixteenBitCharacter) {
    std::u16string text = u"Voxel \u00e9\u4e16";
    // The key is wider than one character, and only its low 16 bits count: 'V' is 0x56, and 0x56 ^
    // 0x2345 = 0x2313.
    std::u16string hidden = StringExtension::Cypher(text, 0x12345);
    EXPECT_NE(hidden, text);
    EXPECT_EQ(hidden[0], static_cast<char16_t>(u'V' ^ 0x2345));
    // Applying the same key twice cancels out, so a single function both hides and restores the
    // text.
    EXPECT_EQ(StringExtension::Cypher(hidden, 0x12345), text);
}

TEST(StringExtension, ToEnumMatchesNamesExactly) {
    EXPECT_EQ(StringExtension::ToEnum("Happy", Mood::Calm), Mood::Happy);
    EXPECT_EQ(StringExtension::ToEnum("Grumpy", Mood::Calm), Mood::Grumpy);
    // A name in the wrong case is not a match and returns the fallback. The fallback is Grumpy so
    // that a match that ignored case, which would give Happy, is noticed.
    EXPECT_EQ(StringExtension::ToEnum("happy", Mood::Grumpy), Mood::Grumpy);
    EXPECT_EQ(StringExtension::ToEnum("Sleepy", Mood::Grumpy), Mood::Grumpy);
    // Numbers are not read as enum values: 1 would be Happy, but the fallback comes back.
    EXPECT_EQ(StringExtension::ToEnum("1", Mood::Grumpy), Mood::Grumpy);
    // A default string_view has a null data pointer as well as length zero, so this covers more
    // than an empty literal would.
    EXPECT_EQ(StringExtension::ToEnum(std::string_view{}, Mood::Grumpy), Mood::Grumpy);
}

TEST(StringUtils, IsValidEmail) {
    struct Case {
        const char* email;
        bool valid;
    };
    // The rule is one @ with text before it, then a dot with at least one character on both sides,
    // and no white space anywhere. So "a@.b.c" passes by splitting at its second dot, while "a@.c"
    // has nothing before its only dot.
    const Case cases[] = {
        {"a@b.c", true},    {"kid.player+1@mail.example.org", true},
        {"a@b.c.d", true},  {"a@b..c", true},  // the pattern allows dots inside the parts
        {"a@b", false},     {"a@.c", false},
        {"a@.b.c", true},   {"a@b.", false},
        {"@b.c", false},    {"a@", false},
        {"a b@c.d", false}, {"ab@c.d ", false},
        {"a\t@c.d", false}, {"a@@b.c", false},
        {"a@b@c.d", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::IsValidEmail(c.email), c.valid) << c.email;
    // A very long text without an @ must be rejected normally; matchers that recurse per character
    // can exhaust the stack on input of this size.
    EXPECT_FALSE(StringUtils::IsValidEmail(std::string(100000, 'a')));
}

TEST(StringUtils, IsValidPassword) {
    EXPECT_FALSE(StringUtils::IsValidPassword("12345"));
    EXPECT_TRUE(StringUtils::IsValidPassword("123456"));
    // Seven characters would be long enough, so it is the space that fails here. The next case
    // shows that a tab is accepted.
    EXPECT_FALSE(StringUtils::IsValidPassword("123 456"));
    EXPECT_TRUE(StringUtils::IsValidPassword("123\t456"));
    // The minimum of six is counted in characters; a count of bytes would let this one through.
    EXPECT_FALSE(StringUtils::IsValidPassword("ééééé"));  // five characters, ten bytes
}

TEST(StringUtils, GetBytesIsUtf16LittleEndian) {
    // The euro sign is U+20AC and appears low byte first as AC 20. For the pair below, U+1F600
    // minus 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00, each again
    // stored low byte first.
    EXPECT_EQ(StringUtils::GetBytes("A\xE2\x82\xAC"), (std::vector<uint8_t>{0x41, 0x00, 0xAC, 0x20}));
    // A character outside the basic plane becomes a surrogate pair.
    EXPECT_EQ(StringUtils::GetBytes("\xF0\x9F\x98\x80"), (std::vector<uint8_t>{0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_TRUE(StringUtils::GetBytes("").empty());
    // Malformed UTF-8 becomes the replacement character.
    EXPECT_EQ(StringUtils::GetBytes("\xFF"), (std::vector<uint8_t>{0xFD, 0xFF}));
}

TEST(StringUtils, GetStringReversesGetBytes) {
    // The samples cover an empty text, plain ASCII, two-byte characters and one that needs a
    // surrogate pair, so each must survive both conversions.
    for (std::string text : {"", "Voxel", "\xC3\xA9t\xC3\xA9", "\xF0\x9F\x98\x80 x"}) {
        std::vector<uint8_t> bytes = StringUtils::GetBytes(text);
        EXPECT_EQ(StringUtils::GetString(bytes), text);
    }
}

TEST(StringUtils, GetStringOfAnOddByteCountStopsAtTheLastPair) {
    auto bytes = std::make_unique<uint8_t[]>(3);  // exactly three bytes, so a read past them shows
    bytes[0] = 0x41;
    bytes[1] = 0x00;
    bytes[2] = 0x42;
    // The third byte is half a character and is dropped; with a single byte, as in the next case,
    // nothing is left.
    EXPECT_EQ(StringUtils::GetString({bytes.get(), 3}), "A");
    EXPECT_EQ(StringUtils::GetString(std::vector<uint8_t>{0x42}), "");
    // A lone surrogate cannot be written as UTF-8.
    EXPECT_EQ(StringUtils::GetString(std::vector<uint8_t>{0x3D, 0xD8}), "\xEF\xBF\xBD");
}

TEST(DateTimeUtil, CountdownTexts) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Below one hour the text shows minutes and seconds, from 3600 seconds on hours and minutes.
    // Hours do not roll over into days, so 90061 seconds give 25 hours and 1 minute. Minutes are
    // cut off but seconds are rounded, which is why 59.6 reads 00 and 60. Negative times show as
    // zero.
    const Case cases[] = {
        {3599, "59<size=70%>MIN </size>59<size=70%>SEC</size>"},
        {59.6, "00<size=70%>MIN </size>60<size=70%>SEC</size>"},
        {0, "00<size=70%>MIN </size>00<size=70%>SEC</size>"},
        {3600, "01<size=70%>H </size>00<size=70%>MIN</size>"},
        {86400 + 3600 + 60 + 1, "25<size=70%>H </size>01<size=70%>MIN</size>"},
        {65.2, "01<size=70%>MIN </size>05<size=70%>SEC</size>"},
        {-5, "00<size=70%>MIN </size>00<size=70%>SEC</size>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vg::DateTimeUtil::GetFormattedRichText(c.seconds), c.text) << c.seconds;
    // These fixed texts have the space after the closing tag of H, whereas the countdown texts
    // have it inside the tag; the comparison is exact, so the difference matters.
    EXPECT_EQ(vg::DateTimeUtil::GetEmptyFormattedRichText(), "00<size=70%>H</size> 00<size=70%>MIN</size>");
    EXPECT_EQ(vg::DateTimeUtil::GetNotInitFormattedRichText(), "--<size=70%>H</size> --<size=70%>MIN</size>");
}

TEST(DateTimeUtil, BackendDate) {
    using namespace std::chrono;
    // One minute before midnight shows that the time of day is dropped and not rounded up to the
    // next day; month and day keep their leading zeros.
    auto date = sys_days{year{2026} / 3 / 5} + hours{23} + minutes{59};
    EXPECT_EQ(vg::DateTimeUtil::GetFormattedDateStringForBrimbleClouds(date), "2026-03-05");
}

struct Language : vg::TypeSafeEnum {
    static Language English() { return Language(0, "English"); }
    static Language German() { return Language(1, "German"); }

private:
    using TypeSafeEnum::TypeSafeEnum;
};
// Its value 1 is chosen to coincide with German, which gives the equality test two unrelated types
// with equal numbers.
struct Region : vg::TypeSafeEnum {
    static Region Europe() { return Region(1, "Europe"); }

private:
    using TypeSafeEnum::TypeSafeEnum;
};

TEST(TypeSafeEnum, EqualityIsByValueOnly) {
    // The comparison looks neither at the type nor at the name. Each call also builds a new
    // object, so equality cannot depend on identity. Code that mixes such enums gets no help from
    // the operator in telling them apart.
    EXPECT_TRUE(Language::German() == Region::Europe());
    EXPECT_TRUE(Language::English() != Language::German());
    EXPECT_EQ(Language::German().ToString(), "German");
    EXPECT_EQ(Region::Europe().Value(), 1);
    EXPECT_EQ(Region::Europe().ToInt(), 1);
}

TEST(UriExtensions, QueryParameters) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        const char* uri;
        Map expected;
    };
    // A part counts only if it splits into exactly one name and one value, so "b" and "c=2=3" are
    // dropped while "n=" keeps an empty value. A repeated name keeps the last value. Percent
    // escapes are left as they are, a stray question mark after a value is removed, and the
    // fragment is cut off.
    const Case cases[] = {
        {"voxel://open?a=1&b&c=2=3", {{"a", "1"}}},
        {"voxel://open?trigger=store&trigger=event", {{"trigger", "event"}}},
        {"voxel://open?urlToOpen=https%3A%2F%2Fx&n=", {{"urlToOpen", "https%3A%2F%2Fx"}, {"n", ""}}},
        {"voxel://open?a=1?&b=2", {{"a", "1"}, {"b", "2"}}},
        {"voxel://open?a=1#frag=2", {{"a", "1"}}},
        {"voxel://open", {}},
        {"voxel://open?&&", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(vg::UriExtensions::QueryParameters(c.uri), c.expected) << c.uri;
}

TEST(Collections, IsNullOrEmpty) {
    std::vector<int> none;
    std::vector<int> one{1};
    const std::vector<int>* missing = nullptr;
    // The pointer form has to accept null, which the reference form cannot be given; the pointer
    // to an empty vector below shows that it also looks at the size.
    EXPECT_TRUE(vg::Extensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(vg::Extensions::IsNullOrEmpty(none));
    EXPECT_TRUE(vg::Extensions::IsNullOrEmpty(&none));
    EXPECT_FALSE(vg::Extensions::IsNullOrEmpty(one));
}

TEST(Collections, ShufflesArePermutations) {
    std::vector<int> items(50);
    for (int i = 0; i < 50; ++i) items[static_cast<size_t>(i)] = i;
    std::vector<int> a = items;
    // This form is given no generator, so its order is not compared with anything; the test only
    // checks further down that it is a permutation.
    vg::Extensions::Shuffle(a);
    std::vector<int> b = items;
    std::mt19937 rnd(7);
    vg::ListExtensions::Shuffle(b, rnd);
    // With 50 items and a fixed seed the order has to change, which catches a shuffle that does
    // nothing.
    EXPECT_NE(b, items);
    // The same seed gives the same order.
    std::vector<int> c = items;
    // A second generator is needed because the first one has advanced during its shuffle and would
    // now give a different order.
    std::mt19937 again(7);
    vg::ListExtensions::Shuffle(c, again);
    EXPECT_EQ(b, c);
    for (auto* list : {&a, &b}) {
        // Sorting must bring back 0 to 49; a lost or doubled item would remain visible.
        std::sort(list->begin(), list->end());
        EXPECT_EQ(*list, items);
    }
    // One item is the smallest list that holds anything, and neither form may index outside it.
    std::vector<int> single{9};
    vg::Extensions::Shuffle(single);
    vg::ListExtensions::Shuffle(single, rnd);
    EXPECT_EQ(single, std::vector<int>{9});
}

TEST(Collections, SwapCloneAndMerge) {
    std::vector<std::shared_ptr<int>> list{std::make_shared<int>(1), std::make_shared<int>(2)};
    vg::ListExtensions::Swap(list, 0, 1);
    EXPECT_EQ(*list[0], 2);
    auto clone = vg::ListExtensions::Clone(list);
    // Removing from the clone must not shorten the original, so the two lists are separate
    // containers, although their pointers lead to the same objects.
    clone.pop_back();
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(clone[0], list[0]) << "items are shared";

    std::map<std::string, int> dest{{"a", 1}, {"b", 2}};
    // On a key present in both maps the source wins, so b changes from 2 to 20; keys found only in
    // the destination stay.
    vg::DictionaryExtensions::Merge(dest, std::map<std::string, int>{{"b", 20}, {"c", 30}});
    EXPECT_EQ(dest, (std::map<std::string, int>{{"a", 1}, {"b", 20}, {"c", 30}}));
}

// GoogleTest builds a new fixture for each test, so each one works with its own Runtime, and time
// passes only when the test steps it.
class SceneHelpersTest : public ::testing::Test {
protected:
    engine::Runtime rt;
};

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneHelpersTest, CreateParentAndCopyTransform) {
    engine::Entity* parent = engine::Entity::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    engine::Entity* object = engine::Entity::Create("Door", parent);
    object->GetTransform().SetLocalPosition({1, 2, 3});
    object->GetTransform().SetLocalScale({2, 2, 2});
    // Taken before the call because the hierarchy is about to change. With the parent at x = 10 it
    // is (11, 2, 3).
    engine::Vector3 world = object->GetTransform().Position();

    // The new root is inserted between the object and its old parent and takes over the object's
    // local placement. The object itself is reset to zero offset and unit scale, so its place in
    // the world does not move.
    engine::Transform& root = vg::TransformExtensions::CreateParentAndCopyTransform(object->GetTransform());
    EXPECT_EQ(root.GetEntity().GetName(), "RootDoor");
    EXPECT_EQ(root.GetEntity().Parent(), parent);
    EXPECT_EQ(object->Parent(), &root.GetEntity());
    ExpectNear(root.Position(), world);
    ExpectNear(root.LocalScale(), {2, 2, 2});
    ExpectNear(object->GetTransform().LocalPosition(), {0, 0, 0});
    ExpectNear(object->GetTransform().LocalScale(), {1, 1, 1});
    ExpectNear(object->GetTransform().Position(), world);
}

TEST_F(SceneHelpersTest, SetParentAndCopyTransformKeepsTheLocalPlacement) {
    engine::Entity* a = engine::Entity::Create("A");
    engine::Entity* b = engine::Entity::Create("B");
    b->GetTransform().SetPosition({10, 0, 0});
    b->GetTransform().SetLocalScale({3, 3, 3});
    engine::Entity* child = engine::Entity::Create("Child", a);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    child->GetTransform().SetLocalEulerAngles({0, 90, 0});
    engine::Quaternion rotation = child->GetTransform().LocalRotation();
    // Only the local values are kept, so the child moves in the world: its local x of 1 is scaled
    // by 3 and shifted by 10, which gives the 13 expected below.
    vg::TransformExtensions::SetParentAndCopyTransform(child->GetTransform(), &b->GetTransform());
    EXPECT_EQ(child->Parent(), b);
    ExpectNear(child->GetTransform().LocalPosition(), {1, 0, 0});
    ExpectNear(child->GetTransform().LocalScale(), {1, 1, 1});
    EXPECT_NEAR(std::fabs(glm::dot(child->GetTransform().LocalRotation(), rotation)), 1, 1e-5f);
    ExpectNear(child->GetTransform().Position(), {13, 0, 0});
}

TEST_F(SceneHelpersTest, SetParentAndKeepScale) {
    engine::Entity* parent = engine::Entity::Create("Parent");
    parent->GetTransform().SetPosition({0, 5, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    engine::Entity* e = engine::Entity::Create("E");
    e->GetTransform().SetPosition({4, 1, 0});
    e->GetTransform().SetLocalScale({3, 3, 3});
    // The world position is kept but the scale is kept as a local value. Under a parent scaled by
    // 2, the entity therefore ends up twice as large in the world while its local scale still
    // reads 3.
    vg::TransformUtils::SetParentAndKeepScale(e->GetTransform(), &parent->GetTransform());
    EXPECT_EQ(e->Parent(), parent);
    ExpectNear(e->GetTransform().LocalScale(), {3, 3, 3});
    ExpectNear(e->GetTransform().Position(), {4, 1, 0});
}

TEST_F(SceneHelpersTest, SetOneCoordinate) {
    engine::Entity* parent = engine::Entity::Create("Parent");
    parent->GetTransform().SetPosition({10, 20, 30});
    engine::Entity* e = engine::Entity::Create("E", parent);
    e->GetTransform().SetLocalPosition({1, 2, 3});
    engine::Transform& t = e->GetTransform();
    vg::TransformUtils::SetPositionX(t, 0);
    // The entity starts at (11, 22, 33) in the world, its parent's position plus its own offset.
    // Changing x must leave the other two at their world values.
    ExpectNear(t.Position(), {0, 22, 33});
    vg::TransformUtils::SetPositionY(t, 0);
    vg::TransformUtils::SetPositionZ(t, 1);
    ExpectNear(t.Position(), {0, 0, 1});
    vg::TransformUtils::SetLocalPositionX(t, 7);
    vg::TransformUtils::SetLocalPositionY(t, 8);
    vg::TransformUtils::SetLocalPositionZ(t, 9);
    ExpectNear(t.LocalPosition(), {7, 8, 9});
}

TEST_F(SceneHelpersTest, RemoveCloneFromName) {
    // Both markers have to go, not only the first, and the text after them has to stay.
    engine::Entity* e = engine::Entity::Create("Spark(Clone)(Clone) 0001");
    vg::SceneObjectUtils::RemoveCloneFromName(*e);
    EXPECT_EQ(e->GetName(), "Spark 0001");
}

TEST_F(SceneHelpersTest, ForceSetActiveReachesEveryDescendant) {
    engine::Entity* root = engine::Entity::Create("Root");
    engine::Entity* child = engine::Entity::Create("Child", root);
    engine::Entity* grandChild = engine::Entity::Create("GrandChild", child);
    // The child is switched off on its own, so switching on the root alone would leave it off.
    // That is the difference ForceSetActive makes.
    child->SetActive(false);
    vg::Extensions::ForceSetActive(*root, true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_TRUE(grandChild->ActiveInHierarchy());
    vg::Extensions::ForceSetActive(*root, false);
    // ActiveSelf is each entity's own flag, so these checks prove that the descendants were
    // switched off themselves and not merely hidden by the root.
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_FALSE(grandChild->ActiveSelf());
}

struct Host : engine::Component {};

TEST_F(SceneHelpersTest, DelayedRunFiresAfterScaledTime) {
    Host* host = engine::Entity::Create("Host")->AddComponent<Host>();
    int fired = 0;
    engine::Time::SetTimeScale(0.5f);
    // At half speed each step of 0.1 adds 0.05 of scaled time. Three steps reach 0.15, short of
    // 0.17, and the fourth reaches 0.20. Measured in real time it would fire on the second step.
    vg::ComponentExtensions::DelayedRun(*host, 0.17f, [&] { ++fired; });
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);  // 0.15 s of scaled time
    EXPECT_EQ(fired, 0);
    host->SetEnabled(false);  // a disabled component keeps its routines
    rt.Step(0.1f);
    EXPECT_EQ(fired, 1);
    // One more step shows that the call is made once and does not repeat.
    rt.Step(0.1f);
    EXPECT_EQ(fired, 1);
    // The scale is static and not a member of the fixture, so it is set back here.
    engine::Time::SetTimeScale(1);
}

TEST_F(SceneHelpersTest, DelayedRunIsLostWithItsObject) {
    engine::Entity* deactivated = engine::Entity::Create("A");
    engine::Entity* destroyed = engine::Entity::Create("B");
    int fired = 0;
    vg::ComponentExtensions::DelayedRun(*deactivated->AddComponent<Host>(), 0.1f, [&] { ++fired; });
    vg::ComponentExtensions::DelayedRun(*destroyed->AddComponent<Host>(), 0.1f, [&] { ++fired; });
    // Switching the entity off ends its pending call for good: it is switched on again below and
    // given twice the delay, and still nothing fires.
    deactivated->SetActive(false);
    rt.Destroy(destroyed);
    rt.Step(0.05f);  // the destruction happens at the end of this frame
    rt.Step(0.2f);
    deactivated->SetActive(true);
    rt.Step(0.2f);
    EXPECT_EQ(fired, 0);
}

// The pointers refer to locals of the test, so the routine must not run on after the test function
// returns. The flag is set only once the awaited delay has finished, which is how the test sees
// that the wait really held the routine back.
engine::Routine WaitsForDelayedRun(int* fired, bool* after) {
    co_await vg::ComponentExtensions::DelayedRunAsync(0.1f, [fired] { ++*fired; });
    *after = true;
}

TEST_F(SceneHelpersTest, DelayedRunAsyncCanBeAwaited) {
    Host* host = engine::Entity::Create("Host")->AddComponent<Host>();
    int fired = 0;
    bool after = false;
    host->StartRoutine(WaitsForDelayedRun(&fired, &after));
    rt.Step(0.05f);
    EXPECT_FALSE(after);
    // The total is now 0.11, just past the delay of 0.1. The method runs and the waiting routine
    // continues within the same step.
    rt.Step(0.06f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(after);
    // An unset method is not an error.
    vg::ComponentExtensions::DelayedRun(*host, 0, nullptr);
    // The delay of zero has passed by this step, so an unset method that was called without a
    // check would fail here.
    rt.Step(0.1f);
}

}  // namespace
