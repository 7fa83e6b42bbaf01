/*
 * Encodes samples from a callback with libvorbis, packs the packets into Ogg pages with libogg and
 * collects the pages in a byte vector. The three header packets go first and pass through the edit
 * hook before paging, so even a crafted packet ends up in well-formed pages. The second helper
 * builds a comment header for use in that hook.
 */
#pragma once
// Encodes Vorbis clips in memory for the decoder tests, with a hook to swap any header packet
// (index 0 identification, 1 comments, 2 codebooks) for a crafted one.

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace oggtest {

using HeaderEdit = std::function<void(int index, std::vector<std::uint8_t>& packet)>;

// `frames` frames of `sample(frame, channel)` at `rate`.
inline std::vector<std::uint8_t> EncodeOgg(long frames, int channels, int rate,
                                           const std::function<float(long, int)>& sample,
                                           const HeaderEdit& edit = {}) {
    std::vector<std::uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.0f) != 0) throw std::runtime_error("encoder setup");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);
    // Flushing forces out a part-filled page; pageout gives a page only once enough data has
    // gathered.
    auto flushPages = [&](bool all) {
        ogg_page page;
        while (all ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
            out.insert(out.end(), page.header, page.header + page.header_len);
            out.insert(out.end(), page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&vd, &vc, &headers[0], &headers[1], &headers[2]);
    for (int i = 0; i < 3; ++i) {
        std::vector<std::uint8_t> bytes(headers[i].packet, headers[i].packet + headers[i].bytes);
        if (edit) edit(i, bytes);
        // The copy keeps the packet's flags and position, and only data and length are replaced.
        // libogg copies the bytes on packetin, so `bytes` may go out of scope after each round.
        ogg_packet p = headers[i];
        p.packet = bytes.data();
        p.bytes = long(bytes.size());
        ogg_stream_packetin(&os, &p);
    }
    // Vorbis audio must start on a fresh page, so the headers are forced out here.
    flushPages(true);
    const long chunk = 4096;
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flushPages(false);
            }
        }
    };
    for (long done = 0; done < frames;) {
        // 10000 frames would go in as 4096, 4096 and 1808.
        const long n = std::min(chunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&vd, int(n));
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < n; ++i) buffer[c][i] = sample(done + i, c);
        vorbis_analysis_wrote(&vd, int(n));
        drain();
        done += n;
    }
    // Writing zero frames marks the end of the stream. The second drain then fetches the blocks
    // still held back.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    flushPages(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// A comment header whose vendor is empty and which announces `count` comments that never come.
inline std::vector<std::uint8_t> CommentHeaderClaiming(std::uint32_t count) {
    // Type 3, the "vorbis" mark and a 4-byte vendor length of zero; the count follows low byte
    // first.
    std::vector<std::uint8_t> p = {3, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) p.push_back(std::uint8_t(count >> (8 * i)));
    p.push_back(1);  // framing bit
    return p;
}

}  // namespace oggtest
