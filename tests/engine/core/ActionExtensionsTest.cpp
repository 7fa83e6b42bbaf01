/*
 * Checks that Fire runs a std::function with the given arguments when it has a target and does
 * nothing when it is empty, for callbacks of up to four arguments. Callbacks that return a value
 * hand it back through Fire, and an empty one gives the default value of its return type.
 */
#include "engine/core/ActionExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace vg {
namespace {

TEST(ActionExtensions, UnsetCallbacksOfEveryShapeDoNothing) {
    // Calling an empty std::function directly throws std::bad_function_call, so this fails if Fire
    // leaves out its check for any of these shapes.
    EXPECT_NO_THROW({
        ActionExtensions::Fire(std::function<void()>{});
        ActionExtensions::Fire(std::function<void(int)>{}, 1);
        ActionExtensions::Fire(std::function<void(int, bool)>{}, 1, true);
        ActionExtensions::Fire(std::function<void(int, bool, float)>{}, 1, true, 2.5f);
        ActionExtensions::Fire(std::function<void(int, bool, float, engine::Vector3)>{}, 1, true, 2.5f,
                               engine::Vector3(1, 2, 3));
        ActionExtensions::Fire(std::function<void(const std::string&)>{}, "text");
    });
}

TEST(ActionExtensions, SetCallbacksRunOnceWithTheirArguments) {
    std::string seen;
    int calls = 0;
    ActionExtensions::Fire(std::function<void()>([&] { ++calls; }));
    // The bare std::nullopt has to convert to the callback's std::optional<int>, so the argument
    // types need not match the signature exactly.
    ActionExtensions::Fire(std::function<void(std::optional<int>)>([&](std::optional<int> v) {
                               ++calls;
                               seen += v ? std::to_string(*v) : "none";
                           }),
                           std::nullopt);
    ActionExtensions::Fire(std::function<void(int, bool)>([&](int a, bool b) {
                               ++calls;
                               seen += "," + std::to_string(a) + (b ? "t" : "f");
                           }),
                           3, false);
    ActionExtensions::Fire(std::function<void(std::string, engine::Vector2, float, int)>(
                               [&](std::string s, engine::Vector2 v, float f, int i) {
                                   ++calls;
                                   // 1 + 2 + 3 gives "6" and the int adds "9", hence "x69".
                                   seen += "," + s + std::to_string(int(v.x + v.y + f)) + std::to_string(i);
                               }),
                           "x", engine::Vector2(1, 2), 3.0f, 9);
    ActionExtensions::Fire(std::function<void(const std::string&)>([&](const std::string& s) {
                               ++calls;
                               seen += "," + s;
                           }),
                           "text");
    // Five calls but four entries, because the first callback only counts. The string also fixes
    // the order of the calls.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(seen, "none,3f,x69,text");
}

TEST(ActionExtensions, FunctionCallbackGivesItsResultOrTheDefault) {
    EXPECT_EQ(ActionExtensions::Fire(std::function<int()>{}), 0);
    EXPECT_EQ(ActionExtensions::Fire(std::function<std::shared_ptr<int>()>{}), nullptr);
    EXPECT_EQ(ActionExtensions::Fire(std::function<std::optional<int>()>{}), std::nullopt);
    // The defaults are 0, null, an empty optional and an empty string.
    EXPECT_EQ(ActionExtensions::Fire(std::function<std::string()>{}), "");
    EXPECT_EQ(ActionExtensions::Fire(std::function<int()>([] { return 5; })), 5);
    auto value = std::make_shared<int>(8);
    // Comparing shared pointers compares addresses, so the same object must come back, not an
    // equal copy.
    EXPECT_EQ(ActionExtensions::Fire(std::function<std::shared_ptr<int>()>([&] { return value; })), value);
}

}  // namespace
}  // namespace vg
