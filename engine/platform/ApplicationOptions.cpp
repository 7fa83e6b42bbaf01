/*
 * Turns the argument list into an options struct in one pass, working on a copy that replaces the
 * caller's struct once every argument has been accepted. Numbers are range-checked and text values
 * must not be empty. The first bad argument stops the parse with a message that names it.
 */
#include "engine/platform/ApplicationOptions.h"

#include <charconv>
#include <string_view>

namespace engine {
namespace {

// The whole text must be the number: "12x", " 12", "+12" and an empty text all fail, as does a
// value outside lo..hi. On failure out is not written.
bool ParseLong(std::string_view text, long lo, long hi, long& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

const char* ApplicationOptions::Usage() {
    return "usage: voxelgame [--frames N] [--screenshot PATH] [--screenshot-frame N] [--data-dir PATH]\n"
           "                 [--embedded-dir PATH] [--world ID] [--width W] [--height H]\n"
           "                 [--backend-url URL] [--account-url URL] [--deep-link URL]";
}

bool ApplicationOptions::Parse(int argc, const char* const* argv, ApplicationOptions& out,
                               std::string& error) {
    // Starts from the caller's values, so options that are not given keep whatever out already
    // held.
    ApplicationOptions o = out;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        std::string_view name = arg, value;
        bool inlineValue = false;
        // Splits at the first equals sign, so later ones stay in the value: "--world=a=b" gives
        // the name "--world" and the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        auto takeValue = [&](std::string_view& v) {
            if (inlineValue) {
                v = value;
                return true;
            }
            if (i + 1 >= argc || !argv[i + 1]) return false;
            // Advances the outer loop's index too, so the value is not then parsed as an option.
            v = argv[++i];
            return true;
        };
        std::string_view v;
        auto fail = [&](const char* why) {
            error = std::string(name) + ": " + why;
            return false;
        };
        if (name == "--frames" || name == "--screenshot-frame" || name == "--width" || name == "--height") {
            if (!takeValue(v)) return fail("needs a value");
            long n = 0;
            bool size = name == "--width" || name == "--height";
            if (!ParseLong(v, size ? 1 : 0, size ? 16384 : 1000000000L, n))
                return fail("is not a valid number");
            if (name == "--frames") o.frames = n;
            // Frames count from 1, so 0 is stored as -1 and means the last frame.
            if (name == "--screenshot-frame") o.screenshotFrame = n > 0 ? n : -1;
            if (name == "--width") o.width = static_cast<int>(n);
            if (name == "--height") o.height = static_cast<int>(n);
        } else if (name == "--screenshot" || name == "--data-dir" || name == "--embedded-dir" ||
                   name == "--world" || name == "--backend-url" || name == "--account-url" ||
                   name == "--deep-link") {
            // "--world=" does supply a value, but an empty one, hence the second test.
            if (!takeValue(v) || v.empty()) return fail("needs a value");
            std::string s(v);
            if (name == "--screenshot") o.screenshotPath = s;
            if (name == "--data-dir") o.dataDir = s;
            if (name == "--embedded-dir") o.embeddedDir = s;
            if (name == "--world") o.worldId = s;
            if (name == "--backend-url") o.backendUrl = s;
            if (name == "--account-url") o.accountUrl = s;
            if (name == "--deep-link") o.deepLink = s;
        } else {
            error = "unknown option " + std::string(arg);
            return false;
        }
    }
    out = o;
    return true;
}

}  // namespace engine
