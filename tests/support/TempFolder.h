#pragma once
// A scratch folder for the running test, named by its suite and test under VG_TEST_TMP (the
// system's temporary folder when unset), emptied when made and removed afterwards unless kept.

#include <filesystem>
#include <string>

namespace vgtest {

class TempFolder {
public:
    // `area` groups the folders of one test executable, so two executables never share one.
    // A kept folder (screenshots, files to look at after the run) has the test's name alone and
    // is emptied by the next run instead.
    explicit TempFolder(const std::string& area = "tests", bool keep = false);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return _path.string(); }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
    bool _keep = false;
};

// A named folder `area/name` under VG_TEST_TMP, emptied now and left after the test, for
// tests that pick their folders' names themselves.
std::string ScratchFolder(const std::string& area, const std::string& name);

}  // namespace vgtest
