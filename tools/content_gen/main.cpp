// content_gen <output folder>: draws and synthesises every generated asset, one sub-folder per
// bundle (the build packs each together with the bundle's source folder).
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/content_gen/BlockCatalog.h"
#include "tools/content_gen/GameModels.h"
#include "tools/content_gen/HudIcons.h"
#include "tools/content_gen/PanelIcons.h"
#include "tools/content_gen/SoundSynth.h"
#include "tools/content_gen/StoreClips.h"
#include "tools/content_gen/StorePictures.h"
#include "tools/content_gen/ThemePalette.h"
#include "tools/content_gen/UiSprites.h"

namespace {

// An empty sample list counts as a failure and is caught before the writer is called, so no silent
// file passes as a good one. The message goes out here, which lets callers simply return 1.
bool Sound(const std::string& path, const std::vector<float>& samples) {
    if (samples.empty() || !content::SoundSynth::WriteWav(path, samples)) {
        std::fprintf(stderr, "content_gen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Exits with 2 on wrong usage, 1 at the first asset that fails and 0 when everything is written.
// Output from earlier steps is left in place after a failure, so a non-zero exit can leave a
// partly filled folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: content_gen <output folder>\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const std::string out = argv[1];
    std::string error;
    // Each palette names its own bundle, which serves both as the sub-folder and as the prefix of
    // the error message.
    for (const auto& palette : {content::ThemePalette::GreenHills(), content::ThemePalette::FrostPeak()}) {
        content::BlockCatalog catalog(palette);
        if (!catalog.Write(out + "/" + palette.bundle, error)) {
            std::fprintf(stderr, "content_gen: %s: %s\n", palette.bundle.c_str(), error.c_str());
            return 1;
        }
    }
    if (!content::UiSprites::Write(out + "/windows/Sprites", error)) {
        std::fprintf(stderr, "content_gen: windows: %s\n", error.c_str());
        return 1;
    }
    // The store's pictures and clips: the game's own models, and blocks in the first theme's tiles.
    content::GameModels models;
    // The pictures and the clips below share this catalogue and the models, so a block or model
    // looks the same in both. The palette is the first one of the loop above.
    const content::BlockCatalog storeBlocks(content::ThemePalette::GreenHills());
    if (!content::StorePictures::Write(out + "/windows/Store", VG_BACKEND_CATALOGUE, models, storeBlocks, error)) {
        std::fprintf(stderr, "content_gen: windows store pictures: %s\n", error.c_str());
        return 1;
    }
    if (!content::StoreClips::Write(out + "/windows/Videos", models, storeBlocks, error)) {
        std::fprintf(stderr, "content_gen: windows videos: %s\n", error.c_str());
        return 1;
    }
    fs::create_directories(out + "/windows/Sounds");
    // The id is used twice, to choose the effect and to name the file: "Click" becomes Click.wav.
    // Changing an id therefore changes both.
    for (const char* id : {"Click", "Back", "DailyRewardOpening", "DailyRewardSuccess", "EarnedCoinsSound",
                           "PopupOpen", "ErrorPopupOpen"})
        if (!Sound(out + "/windows/Sounds/" + id + ".wav", content::SoundSynth::Effect(id))) return 1;
    // The arguments follow the same order as in the map table below: seed 11 comes first and tempo
    // 110 last. The seed differs from those of the maps.
    if (!Sound(out + "/windows/Sounds/Music_Menu.wav", content::SoundSynth::MusicLoop(11, 8, 110))) return 1;
    // Every world loads this bundle, so the in-world controls take their pictures from it.
    if (!content::HudIcons::Write(out + "/theme-0-common/Hud", error)) {
        std::fprintf(stderr, "content_gen: theme-0-common: %s\n", error.c_str());
        return 1;
    }
    // Shares the bundle, and so the message prefix, with the icons above; the error text has to
    // tell the two apart.
    if (!content::PanelIcons::Write(out + "/theme-0-common/Panels", error)) {
        std::fprintf(stderr, "content_gen: theme-0-common: %s\n", error.c_str());
        return 1;
    }
    fs::create_directories(out + "/theme-0-common/Sounds");
    // As with the window sounds, each id both selects the effect and names its file.
    for (const char* id : {"BlockPlace", "BlockBreak", "DrillStart", "DrillLoop"})
        if (!Sound(out + "/theme-0-common/Sounds/" + std::string(id) + ".wav",
                   content::SoundSynth::Effect(id)))
            return 1;
    // One row per map: the folder, the file name without extension, and the two values that vary
    // its music. The first row gives map-meadow/Music_Meadow.wav from seed 21 at tempo 100. A new
    // map needs only a new row.
    const struct {
        const char* bundle;
        const char* name;
        uint64_t seed;
        float tempo;
    } maps[] = {{"map-meadow", "Music_Meadow", 21, 100},
                {"map-flatland", "Music_Flatland", 22, 120},
                {"map-isles", "Music_Isles", 23, 90},
                {"map-highlands", "Music_Highlands", 24, 110}};
    for (const auto& m : maps) {
        fs::create_directories(out + "/" + m.bundle);
        // The middle argument is the same 8 for every map and for the menu, so the loops differ
        // only by seed and tempo.
        if (!Sound(out + "/" + m.bundle + "/" + m.name + ".wav",
                   content::SoundSynth::MusicLoop(m.seed, 8, m.tempo)))
            return 1;
    }
    return 0;
}
