/*
 * Checks how the desktop platform picks a locale name and a data folder from environment
 * variables, and how it shortens a stack text. The environment belongs to the whole process, so
 * tests change it through a scoped helper whose destructor puts the old values back. The stack
 * test needs no such setup and compares line counts.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using engine::DesktopPlatform;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before the change, since setenv may invalidate the pointer from
        // getenv. An empty optional records "was not set", which differs from an empty text.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Undone newest first. If HOME is set twice, the real value was saved first and so is
        // restored last.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

long Lines(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

}  // namespace

TEST(DesktopPlatform, LocaleIsTheFirstSetOfLcAllLcMessagesAndLang) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        std::string expected;
    };
    // A null entry unsets the variable. The third row shows that an empty one is passed over in
    // the same way.
    const std::vector<Case> cases = {
        {"fr_FR.UTF-8", "de_DE", "pt_BR", "fr_FR.UTF-8"},
        {nullptr, "de_DE", "pt_BR", "de_DE"},
        {"", "", "pt_BR.UTF-8", "pt_BR.UTF-8"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        ScopedEnvironment env;
        env.Set("LC_ALL", c.all);
        env.Set("LC_MESSAGES", c.messages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(DesktopPlatform::LocaleName(), c.expected) << c.expected;
    }
}

// Neither variable set: the desktop has no answer, so the storage layer's own fallback is used.
TEST(DesktopPlatform, PersistentFolderIsEmptyWithoutXdgOrHome) {
    ScopedEnvironment env;
    // A relative path does not count as a data folder, so this must act as if the variable were
    // unset.
    env.Set("XDG_DATA_HOME", "not/absolute");
    env.Set("HOME", nullptr);
    EXPECT_EQ(DesktopPlatform::PersistentDataPath(), "");
    env.Set("HOME", "");
    EXPECT_EQ(DesktopPlatform::PersistentDataPath(), "");
}

// Each skipped frame is one line fewer, counted from the caller of StackText.
TEST(DesktopPlatform, StackTextSkipsTheAskedFrames) {
    const std::string all = DesktopPlatform::StackText(0);
    const std::string fewer = DesktopPlatform::StackText(2);
    // Without more than two lines, skipping two frames could not shorten the text by exactly two.
    ASSERT_GT(Lines(all), 2);
    EXPECT_EQ(Lines(all), Lines(fewer) + 2);
}
