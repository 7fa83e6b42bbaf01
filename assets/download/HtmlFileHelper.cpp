/*
 * Turns a game name into the path of its archive and reads the checksum out of a download's file
 * name. Bad input gives a logged error and an empty result, so callers must test what they get.
 */
#include "assets/download/HtmlFileHelper.h"

#include <charconv>
#include <regex>

#include "assets/PathSafety.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"

namespace vg {

namespace {

// Names that differ only in spaces share one archive: "My Game" and "MyGame" both give "MyGame".
std::string ArchiveName(const std::string& name) {
    std::string out;
    for (char c : name)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

std::string HtmlFileHelper::LocalPath() {
    return engine::DataFolders::PersistentDataPath() + "/html5_games";
}

std::string HtmlFileHelper::GetZipLocalPath(const std::string& name) {
    const std::string file = ArchiveName(name) + ".zip";
    // The bare name is tested as well, because a name of spaces only would still give the file
    // name ".zip".
    if (ArchiveName(name).empty() || !PathSafety::IsSafeFileName(file) ||
        ArchiveName(name).find("..") != std::string::npos) {
        engine::Log::Error("[HtmlFileHelper] Refused game name: " + name);
        return {};
    }
    engine::FileUtil::CreateDirectories(LocalPath());
    return LocalPath() + "/" + file;
}

bool HtmlFileHelper::IsDownloaded(const std::string& name) {
    const std::string path = GetZipLocalPath(name);
    return !path.empty() && engine::FileUtil::IsFile(path);
}

std::optional<std::int64_t> HtmlFileHelper::GetCRCFromFileName(const std::string& fileName) {
    static const std::regex pattern("%5B([^)]*)%5D");
    std::smatch match;
    if (!std::regex_search(fileName, match, pattern)) return 0;
    const std::string digits = match[1].str();
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "game%5B4294967295%5D.zip" holds the largest value accepted; 4294967296, "12a" or nothing at
    // all between the brackets is an error, not a missing checksum.
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 0 || value > 0xFFFFFFFFll) {
        engine::Log::Error("[HtmlFileHelper] The checksum in the file name does not parse: " + fileName);
        return std::nullopt;
    }
    return value;
}

}  // namespace vg
