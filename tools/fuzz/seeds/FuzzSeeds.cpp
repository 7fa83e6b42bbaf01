// Writes the seeds the built content does not hold as files: a settings file, skeletons, voxel models and
// Vorbis versions of the built clips (the game ships WAV).
//   fuzz_seeds <content staging folder> <output folder>

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/skeleton/SkeletonJson.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/SettingsStore.h"
#include "tests/world/vox/VoxTestWriter.h"

namespace fs = std::filesystem;
using namespace engine::skeleton;

namespace {

// Makes the parent folder first, so callers can name a path in a sub-folder that does not exist
// yet. The text may be binary: the Vorbis streams pass through here too.
bool WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    return engine::FileUtil::WriteTextAtomic(path.string(), text);
}

// Up to `seconds` of the clip, as a Vorbis stream.
std::string EncodeOgg(const engine::AudioClip& clip, float seconds) {
    const int channels = clip.Channels();
    // Takes the shorter of the clip and the limit. At 44100 Hz, 2 seconds allow 88200 frames,
    // while a clip of 30000 frames is encoded whole.
    const long frames = long(std::min<size_t>(clip.FrameCount(), size_t(seconds * float(clip.Frequency()))));
    std::string out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // A channel count or rate the encoder does not support ends here with an empty string.
    if (vorbis_encode_init_vbr(&vi, channels, clip.Frequency(), 0.1f) != 0) return out;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", clip.Name().c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page page;
    // Without flush only full pages come out; with it the partly filled one does too. The page
    // points into memory the stream owns, so header and body are copied before the next call can
    // reuse it.
    auto pages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
        }
    };
    ogg_packet h0, h1, h2, op;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    // The flush ends the page after the three headers, because Vorbis in Ogg requires audio to
    // begin on a fresh page.
    pages(true);
    // Takes out every block the encoder can form from the samples so far, and passes each through
    // analysis and bitrate management before its packets reach the stream. Samples short of a
    // block stay in the encoder for the next call.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                pages(false);
            }
        }
    };
    const auto& samples = clip.Samples();
    // Feeds at most 4096 frames at a time: 10000 frames go in as 4096, 4096 and 1808.
    for (long done = 0; done < frames;) {
        const long n = std::min(4096L, frames - done);
        float** buffer = vorbis_analysis_buffer(&vd, int(n));
        // The clip interleaves its channels while the encoder wants one array for each. In stereo,
        // frame 5 of channel 1 is sample 11.
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < n; ++i) buffer[c][i] = samples[size_t((done + i) * channels + c)];
        vorbis_analysis_wrote(&vd, int(n));
        drain();
        done += n;
    }
    // Zero samples tell the encoder that the input has ended. It then releases what it still
    // holds, so a last drain and a flush must follow or the tail of the clip is lost.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    pages(true);
    // The block is cleared before the encoder state, and that before the info, since each was set
    // up from the next.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// A small figure with every part the format has, one timeline left without keys.
SkeletonData Figure() {
    SkeletonData data;
    data.name = "figure";
    // Parents are positions in this list and each stands before its children: the arm's parent 1
    // is the body. Inserting a bone shifts the numbers used by the slots and the animation too.
    data.bones = {{.name = "root"},
                  {.name = "body", .parent = 0, .y = 10},
                  {.name = "arm", .parent = 1, .x = 4, .rotation = 30},
                  {.name = "leg", .parent = 0, .scaleY = 1.5f}};
    data.slots = {{.name = "body", .bone = 1, .attachment = "torso"},
                  {.name = "hand", .bone = 2, .attachment = "hand", .color = {1, 0.5f, 0.5f, 1}}};
    Skin skin("default");
    // The first argument is the slot's position, and the names match the attachments those slots
    // ask for.
    skin.SetAttachment(0, {.name = "torso", .image = "torso", .width = 8, .height = 12});
    skin.SetAttachment(1, {.name = "hand", .image = "hand", .x = 1, .width = 2, .height = 2});
    data.skins.push_back(skin);
    data.events = {{.name = "step", .intValue = 2, .stringValue = "left"}};
    Animation walk;
    walk.name = "walk";
    walk.duration = 1;
    walk.bones.push_back({.bone = 2,
                          .rotate = {{0, 0}, {0.5f, 45, CurveType::Stepped}, {1, 0}},
                          .translate = {{0, 0, 0}, {1, 2, 0}},
                          .scale = {}});
    // The leg has an entry but no keys, so the seed also covers a bone timeline with nothing in
    // it.
    walk.bones.push_back({.bone = 3});
    walk.slots.push_back(
        {.slot = 1, .color = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}}, .attachment = {{0.5f, ""}}});
    // Event 0 is "step" from the list above; its time lies inside the one second of the animation.
    walk.events.push_back({.time = 0.5f, .event = 0, .intValue = 2, .stringValue = "left"});
    data.animations.push_back(walk);
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <content staging folder> <output folder>\n", argv[0]);
        return 2;
    }
    const fs::path content = argv[1], out = argv[2];
    {
        // These three keys are the ones the settings fuzz target reads, each with the type it asks
        // for.
        engine::SettingsStore store((out / "settings" / "settings.json").string());
        store.SetInt("MusicOn", 1);
        store.SetFloat("Volume", 0.75f);
        store.SetString("Language", "en");
        if (!store.Save()) return 1;
    }
    if (!WriteFile(out / "skeletons" / "figure.json", SkeletonJson::Write(Figure()))) return 1;
    int clips = 0;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        // The comparison is exact, so an extension in capitals is passed over.
        if (entry.path().extension() != ".wav") continue;
        auto clip = engine::AudioClip::FromFile(entry.path().string());
        // A clip that cannot be read is skipped and not counted; only a failed write ends the run.
        if (!clip) continue;
        // Only the stem is kept, so a/Click.wav becomes ogg/Click.ogg. Clips in different folders
        // need different stems, or the later one replaces the earlier.
        if (!WriteFile(out / "ogg" / (entry.path().stem().string() + ".ogg"), EncodeOgg(*clip, 2.0f)))
            return 1;
        ++clips;
    }
    // Voxel models, made by the writer the model reader's tests use: one plain, one with several
    // models and a palette.
    fs::create_directories(out / "vox");
    voxtest::WriteFile((out / "vox" / "house.vox").string(), voxtest::Write({voxtest::House()}, false));
    // The second model's voxels sit at opposite corners of its 2 by 3 by 1 box, the largest valid
    // position being (1, 2, 0).
    voxtest::WriteFile((out / "vox" / "pack.vox").string(),
                       voxtest::Write({voxtest::House(), voxtest::Model{2, 3, 1, {{0, 0, 0, 5}, {1, 2, 0, 7}}}},
                                      true, voxtest::CountingPalette()));
    std::printf("seeds in %s (%d clips)\n", out.c_str(), clips);
    return 0;
}
