/*
 * Decodes a Theora stream from Ogg bytes in memory. NextPacket feeds the bytes in chunks to
 * libogg, which yields pages and then packets; ReadHeaders consumes the header packets and creates
 * the decoder, and Next turns each later packet into a picture through Convert. All library state
 * lives in one State object, so starting over means replacing it. Open must succeed before Next
 * can deliver frames.
 */
#include "engine/video/OggVideoDecoder.h"

#include <algorithm>
#include <cstring>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

namespace engine {

// Owns the libogg and libtheora objects. The decoder, setup and stream are released only if they
// were created, so a State can be dropped at any stage of header reading.
struct OggVideoDecoder::State {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamOpen = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    ogg_packet packet{};
    bool packetHeld = false;  // the first data packet, read while looking for the last header
    size_t fed = 0;           // bytes handed to the sync layer

    State() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~State() {
        if (decoder) th_decode_free(decoder);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamOpen) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
};

// Defined here because unique_ptr needs the complete State type to destroy it.
OggVideoDecoder::OggVideoDecoder() = default;
OggVideoDecoder::~OggVideoDecoder() = default;

// Keeps only a view of the bytes. On failure the State is dropped, which makes Next report that
// the video is not open.
bool OggVideoDecoder::Open(std::span<const uint8_t> bytes, std::string& error) {
    _bytes = bytes;
    Reset();
    if (!ReadHeaders(error)) {
        _s.reset();
        return false;
    }
    return true;
}

void OggVideoDecoder::Reset() {
    _s = std::make_unique<State>();
    _havePicture = false;
}

// The next packet of the video stream; pages of other streams are passed over, and a gap the
// sync layer reports (a damaged page it dropped) is skipped.
OggVideoDecoder::PacketResult OggVideoDecoder::NextPacket() {
    State& s = *_s;
    for (;;) {
        if (s.streamOpen) {
            // Gives 1 for a packet, 0 when another page is needed and a negative value for a gap.
            // The packet points into the stream's own memory, so it must be used before the next
            // call to NextPacket.
            int got = ogg_stream_packetout(&s.stream, &s.packet);
            if (got == 1) return PacketResult::Packet;
            if (got < 0) continue;  // a hole: take the next one
        }
        ogg_page page;
        int paged = ogg_sync_pageout(&s.sync, &page);
        if (paged == 1) {
            if (!s.streamOpen) {
                // Until a stream is bound, only a page that begins one is accepted. Its serial
                // number then decides which later pages belong to the video.
                if (!ogg_page_bos(&page)) continue;
                ogg_stream_init(&s.stream, ogg_page_serialno(&page));
                s.streamOpen = true;
            }
            if (ogg_page_serialno(&page) == s.stream.serialno) ogg_stream_pagein(&s.stream, &page);
            continue;
        }
        if (paged < 0) continue;  // bytes skipped while looking for a page
        if (s.fed >= _bytes.size()) return PacketResult::End;
        // 10000 bytes go in as 4096, 4096 and 1808.
        size_t chunk = std::min<size_t>(4096, _bytes.size() - s.fed);
        char* buffer = ogg_sync_buffer(&s.sync, static_cast<long>(chunk));
        if (!buffer) return PacketResult::End;
        std::memcpy(buffer, _bytes.data() + s.fed, chunk);
        // The sync layer learns only here how many bytes of its buffer were filled.
        ogg_sync_wrote(&s.sync, static_cast<long>(chunk));
        s.fed += chunk;
    }
}

bool OggVideoDecoder::ReadHeaders(std::string& error) {
    State& s = *_s;
    int headers = 0;
    for (;;) {
        if (NextPacket() == PacketResult::End) {
            error = headers == 0 ? "the data holds no video stream" : "the video headers are incomplete";
            return false;
        }
        // Positive means a header was taken, 0 means the packet is already the first video data,
        // and negative means an error.
        int r = th_decode_headerin(&s.info, &s.comment, &s.setup, &s.packet);
        if (r > 0) {
            ++headers;
            continue;
        }
        if (r == 0) {
            // That packet has not been decoded yet. Without the flag, Next would fetch the one
            // after it and lose the first frame.
            s.packetHeld = true;
            break;
        }
        error = headers == 0 ? "the data holds no video stream" : "the video headers are damaged";
        return false;
    }
    const th_info& i = s.info;
    // Checked before the decoder is allocated, as its buffers grow with the coded frame. That
    // frame may be larger than the picture, hence the wider limit of 4 * 2048 = 8192.
    if (i.pic_width == 0 || i.pic_height == 0 || i.pic_width > MaxSide || i.pic_height > MaxSide ||
        i.frame_width > 4 * MaxSide || i.frame_height > 4 * MaxSide) {
        error = "the video picture size is out of range";
        return false;
    }
    // A zero denominator would otherwise reach the division below.
    if (i.fps_numerator == 0 || i.fps_denominator == 0) {
        error = "the video has no frame rate";
        return false;
    }
    s.decoder = th_decode_alloc(&s.info, s.setup);
    if (!s.decoder) {
        error = "the video stream cannot be decoded";
        return false;
    }
    _width = static_cast<int>(i.pic_width);
    _height = static_cast<int>(i.pic_height);
    // The rate is a fraction: 30000 / 1001 gives about 29.97.
    _fps = static_cast<double>(i.fps_numerator) / static_cast<double>(i.fps_denominator);
    return true;
}

OggVideoDecoder::Result OggVideoDecoder::Next(std::vector<Color32>& pixels, std::string& error) {
    if (!_s || !_s->decoder) {
        error = "the video is not open";
        return Result::Error;
    }
    State& s = *_s;
    for (;;) {
        if (!s.packetHeld && NextPacket() == PacketResult::End) return Result::End;
        s.packetHeld = false;
        ogg_int64_t granule = 0;
        int r = th_decode_packetin(s.decoder, &s.packet, &granule);
        // The packet repeats the previous picture. The decoder still holds it, so it is converted
        // again and counts as a frame of its own, which keeps the timing right.
        if (r == TH_DUPFRAME) {
            if (!_havePicture) continue;  // nothing to repeat yet
        } else if (r != 0) {
            // The State survives this error, so another call goes on with the following packet.
            error = "a video frame is damaged";
            return Result::Error;
        }
        _havePicture = true;
        Convert(pixels);
        return Result::Frame;
    }
}

// Does not seek: it builds a new State and reads the headers again from the first byte.
bool OggVideoDecoder::Rewind(std::string& error) {
    if (_bytes.empty()) {
        error = "the video is not open";
        return false;
    }
    Reset();
    if (!ReadHeaders(error)) {
        _s.reset();
        return false;
    }
    return true;
}

namespace {

uint8_t Clamp255(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

// BT.601 video range to RGB, the picture region only, flipped to bottom row first.
void OggVideoDecoder::Convert(std::vector<Color32>& pixels) const {
    const State& s = *_s;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(s.decoder, planes);
    // Chroma is halved across except in 4:4:4, and halved down only in 4:2:0. There, luma row 5
    // uses chroma row 5 >> 1 = 2.
    const int xShift = s.info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int yShift = s.info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const int picX = static_cast<int>(s.info.pic_x), picY = static_cast<int>(s.info.pic_y);
    pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    for (int row = 0; row < _height; ++row) {
        // The clamps here and below keep the reads inside the planes.
        const int fy = std::min(picY + row, planes[0].height - 1);
        const unsigned char* yRow = planes[0].data + static_cast<ptrdiff_t>(fy) * planes[0].stride;
        const int cy = std::min(fy >> yShift, planes[1].height - 1);
        const unsigned char* cbRow = planes[1].data + static_cast<ptrdiff_t>(cy) * planes[1].stride;
        const unsigned char* crRow = planes[2].data + static_cast<ptrdiff_t>(cy) * planes[2].stride;
        // With a height of 4, source row 0 lands in output row 3.
        Color32* out = pixels.data() + static_cast<size_t>(_height - 1 - row) * static_cast<size_t>(_width);
        for (int col = 0; col < _width; ++col) {
            const int fx = std::min(picX + col, planes[0].width - 1);
            const int cx = std::min(fx >> xShift, planes[1].width - 1);
            // Integer arithmetic scaled by 256, with 128 added for rounding. Luma 235 with neutral
            // chroma gives c = 219 and (298 * 219 + 128) >> 8 = 255, while luma 16 gives 0. Other
            // mixes can leave the byte range, so the results are clamped.
            const int c = yRow[fx] - 16, d = cbRow[cx] - 128, e = crRow[cx] - 128;
            out[col] = Color32{Clamp255((298 * c + 409 * e + 128) >> 8),
                               Clamp255((298 * c - 100 * d - 208 * e + 128) >> 8),
                               Clamp255((298 * c + 516 * d + 128) >> 8), 255};
        }
    }
}

}  // namespace engine
