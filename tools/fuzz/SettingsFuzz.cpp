// The stored settings file, read at start-up.
// Seeds: made/settings/*

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/SettingsStore.h"

namespace {

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    const char* tmp = std::getenv("TMPDIR");
    g_folder = std::string(tmp ? tmp : "/tmp") + "/vg-fuzz-settings-" + std::to_string(::getpid());
    engine::FileUtil::CreateDirectories(g_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = g_folder + "/settings.json";
    // A plain write: the atomic one syncs to disk, which would slow the run a hundredfold.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    {
        engine::SettingsStore store(path);
        store.GetInt("MusicOn");
        store.GetFloat("Volume");
        store.GetString("Language");
    }
    // An unreadable file is set aside beside it: clear the folder for the next input.
    for (const auto& name : engine::FileUtil::List(g_folder))
        engine::FileUtil::DeleteFile(g_folder + "/" + name);
    return 0;
}
