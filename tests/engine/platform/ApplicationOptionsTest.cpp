/*
 * Feeds argument lists to the option parser and checks the struct it fills, its return value and
 * its error text. The cases go through one helper that puts a program name in front, so the lists
 * hold just the arguments under test. They cover both spellings of an option, a link full of
 * separators, and bad input, after which the struct has to show its defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ApplicationOptions.h"

namespace enginetest {
namespace {

using namespace engine;

bool ParseArgs(std::vector<const char*> args, ApplicationOptions& out, std::string& error) {
    // Slot 0 is the program name, which the parser must skip: a bare word such as "stray" in a
    // later slot is rejected.
    args.insert(args.begin(), "voxelgame");
    return ApplicationOptions::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(ApplicationOptions, ReadsEveryOptionInBothForms) {
    ApplicationOptions o;
    std::string error;
    ASSERT_TRUE(
        ParseArgs({"--frames", "60", "--screenshot=shot.png", "--screenshot-frame", "10", "--data-dir", "/d",
                   "--embedded-dir=/e", "--world", "w-7", "--width", "640", "--height=480"},
                  o, error))
        << error;
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_EQ(o.screenshotFrame, 10);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.embeddedDir, "/e");
    EXPECT_EQ(o.worldId, "w-7");
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 480);

    ApplicationOptions defaults;
    ASSERT_TRUE(ParseArgs({}, defaults, error));
    EXPECT_EQ(defaults.frames, -1) << "no frame limit by default";
    EXPECT_TRUE(defaults.screenshotPath.empty());
}

TEST(ApplicationOptions, ADeepLinkKeepsItsWholeQueryInBothForms) {
    const char* link = "brimvale://home?trigger=notification&notificationId=2002&notificationContentId=a%20b";
    // The link itself contains several "=" signs, so the joined form has to be cut at the first
    // one. The "%20" must also come through undecoded.
    for (const std::string& form : {std::string("--deep-link=") + link, std::string("--deep-link")}) {
        ApplicationOptions o;
        std::string error;
        std::vector<const char*> args = {form.c_str()};
        if (form == "--deep-link") args.push_back(link);
        ASSERT_TRUE(ParseArgs(args, o, error)) << error;
        EXPECT_EQ(o.deepLink, link) << form;
    }
    ApplicationOptions o;
    std::string error;
    EXPECT_FALSE(ParseArgs({"--deep-link"}, o, error));
    EXPECT_FALSE(ParseArgs({"--deep-link="}, o, error));
}

TEST(ApplicationOptions, RejectsBadValuesWithoutHalfApplying) {
    // The last row puts a good option before a bad one. "--frames 5" is valid alone, but "--width
    // -1" fails the whole parse, so frames must still read -1 and not 5.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},        {"--frames", "ten"}, {"--frames", "-3"},
        {"--frames", "12x"}, {"--width", "0"},    {"--height", "99999999"},
        {"--screenshot"},    {"--screenshot="},   {"--world"},
        {"--bogus"},         {"stray"},           {"--frames", "5", "--width", "-1"},
    };
    for (const auto& args : bad) {
        ApplicationOptions o;
        std::string error;
        EXPECT_FALSE(ParseArgs(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(o.frames, -1) << "earlier good options are not applied either";
        EXPECT_EQ(o.width, 1280);
    }
}

}  // namespace
}  // namespace enginetest
