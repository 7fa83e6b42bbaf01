/*
 * Checks the layering rules on small made-up repositories. The fixture writes a source tree to
 * disk before a test, and a manifest text says which library owns which folder and what it depends
 * on. LayerCheck combines the two: it finds the owner of a file and of the path it includes, then
 * asks whether the first library reaches the second. The cycle and documentation tests work from a
 * manifest alone and leave the tree unused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/layer_check/LayerCheck.h"

namespace fs = std::filesystem;
using vg::tools::LayerCheck;
using vg::tools::LayerManifest;

namespace {

// A tiny repository: base <- mid <- top, and a nested library inside top's folder.
class LayerTree : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("VG_TEST_TMP");
        root = fs::path(tmp ? tmp : "/tmp") / "layer_check" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Nothing deletes the tree after a test, so files of an earlier run are cleared here.
        fs::remove_all(root);
        Write("base/Value.h", "#pragma once\n#include <string>\n");
        Write("mid/Thing.h", "#pragma once\n#include \"base/Value.h\"\n");
        Write("top/Screen.cpp", "#include \"mid/Thing.h\"\n#include \"base/Value.h\"\n");
        // The included header is never written: a library is found from the path in the include,
        // not from a file on disk.
        Write("top/inner/Part.cpp", "#include \"top/Screen.h\"\n");
    }

    // Overwrites an existing file, which lets a test replace one that SetUp wrote.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    // A line holds the library, its folder and then its direct dependencies; the blank line checks
    // that such lines are skipped.
    static LayerManifest Manifest() {
        return LayerManifest::Parse(
            "lib_base base\n"
            "lib_mid mid lib_base\n"
            "\n"
            "lib_top top lib_mid\n"
            "lib_inner top/inner lib_top\n");
    }

    fs::path root;
};

}  // namespace

TEST_F(LayerTree, IncludesDownwardAndThroughDependenciesPass) {
    LayerCheck check(Manifest());
    EXPECT_TRUE(check.FindCycles().empty());
    EXPECT_TRUE(check.FindUpwardIncludes(root).empty());
    // The path lies under both top and top/inner, and the deeper folder wins.
    EXPECT_EQ(check.OwnerOf("top/inner/Part.cpp"), "lib_inner");
    EXPECT_EQ(check.OwnerOf("top/Screen.cpp"), "lib_top");
    // Starts with the letters of top but is another folder, so it has no owner.
    EXPECT_EQ(check.OwnerOf("topping/X.h"), "");
    // Dependencies are followed all the way down, which is why lib_top may include base while
    // listing just lib_mid.
    EXPECT_EQ(check.Reach("lib_inner"), (std::set<std::string>{"lib_top", "lib_mid", "lib_base"}));
}

TEST_F(LayerTree, AnUpwardIncludeIsReportedWithItsFileAndLine) {
    Write("base/Value.h", "#pragma once\n#include <string>\n  #  include \"mid/Thing.h\"\n");
    // The nested library's files belong to it, not to the folder around it.
    Write("mid/Other.cpp", "#include \"top/inner/Part.h\"\n");
    LayerCheck check(Manifest());
    auto problems = check.FindUpwardIncludes(root);
    ASSERT_EQ(problems.size(), 2u);
    // Sorted so that the checks by index do not rest on the order of the reports.
    std::sort(problems.begin(), problems.end());
    EXPECT_EQ(problems[0],
              "base/Value.h:3: lib_base includes \"mid/Thing.h\" of lib_mid, which it does not depend on");
    EXPECT_EQ(
        problems[1],
        "mid/Other.cpp:1: lib_mid includes \"top/inner/Part.h\" of lib_inner, which it does not depend on");
}

TEST_F(LayerTree, TwoLibrariesThatDependOnEachOtherAreACycle) {
    LayerCheck check(LayerManifest::Parse("lib_a a lib_b\nlib_b b lib_c\nlib_c c lib_a\nlib_d d lib_a\n"));
    auto cycles = check.FindCycles();
    EXPECT_EQ(cycles.size(), 3u);  // a, b and c each reach themselves; d only reaches the cycle
    for (const auto& line : cycles) EXPECT_EQ(line.find("lib_d"), std::string::npos) << line;
}

TEST_F(LayerTree, ThePageMustNameEveryLibraryAndNoOther) {
    LayerCheck real(LayerManifest::Parse("vg_world world\nengine_core engine/core\n"));
    auto problems = real.FindDocumentMismatches("| `vg_world` | the world |\n| `vg_gone` | removed |\n");
    std::sort(problems.begin(), problems.end());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "the architecture page does not describe engine_core");
    EXPECT_EQ(problems[1], "the architecture page names vg_gone, which is no library");
}
