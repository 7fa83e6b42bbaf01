/*
 * Encodes equally sized RGBA frames into an Ogg Theora clip in memory. Encode checks its input,
 * writes the stream headers, then converts each frame to YCbCr planes, hands them to libtheora and
 * appends the finished Ogg pages to the output. Rows are coded in the order given; OggVideoDecoder
 * returns them in reverse order.
 */
#include "engine/video/OggVideoWriter.h"

#include <algorithm>

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

namespace engine {

namespace {

// A page only points into the stream's buffers, so it is copied out before the stream is used
// again.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

uint8_t Clamp255(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Frees the encoder and the stream on every return path of Encode.
struct Encoder {
    th_enc_ctx* context = nullptr;
    ogg_stream_state stream{};
    ~Encoder() {
        if (context) th_encode_free(context);
        ogg_stream_clear(&stream);
    }
};

}  // namespace

// Returns false with the reason in error. After a failure out may already hold some pages, so its
// content counts only when the result is true.
bool OggVideoWriter::Encode(int width, int height, int framesPerSecond,
                            const std::vector<std::vector<uint8_t>>& frames, std::vector<uint8_t>& out,
                            std::string& error) {
    out.clear();
    if (width <= 0 || height <= 0 || framesPerSecond <= 0 || frames.empty()) {
        error = "a clip needs a size, a frame rate and at least one frame";
        return false;
    }
    // Four bytes per pixel; the fourth is never read, so alpha is lost.
    const size_t frameBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    for (const auto& f : frames)
        if (f.size() != frameBytes) {
            error = "a frame does not match the clip's size";
            return false;
        }
    // The coded frame is whole macroblocks; the picture sits in its top-left corner.
    const int codedW = (width + 15) & ~15, codedH = (height + 15) & ~15;
    th_info info;
    th_info_init(&info);
    // A width of 100 is coded as (100 + 15) & ~15 = 112.
    info.frame_width = static_cast<ogg_uint32_t>(codedW);
    info.frame_height = static_cast<ogg_uint32_t>(codedH);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = static_cast<ogg_uint32_t>(framesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    // Full-resolution chroma, which lets the three planes share one size and one index.
    info.pixel_fmt = TH_PF_444;
    info.target_bitrate = 0;
    // With no target bitrate, libtheora works to this quality, on its scale of 0 to 63.
    info.quality = 48;
    Encoder enc;
    ogg_stream_init(&enc.stream, 0x5647);
    enc.context = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!enc.context) {
        error = "the encoder refused the clip's settings";
        return false;
    }
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    ogg_page page;
    bool first = true;
    int flushed;
    // Positive while headers remain, 0 when done, negative on failure. Headers still buffered
    // afterwards are flushed before any frame, so video data starts on a fresh page.
    while ((flushed = th_encode_flushheader(enc.context, &comment, &packet)) > 0) {
        ogg_stream_packetin(&enc.stream, &packet);
        // The first header goes alone on the opening page.
        if (first && ogg_stream_flush(&enc.stream, &page)) Append(out, page);
        first = false;
    }
    th_comment_clear(&comment);
    if (flushed < 0) {
        error = "the encoder could not write its headers";
        return false;
    }
    while (ogg_stream_flush(&enc.stream, &page)) Append(out, page);

    std::vector<uint8_t> planes[3];
    for (auto& p : planes) p.assign(static_cast<size_t>(codedW) * static_cast<size_t>(codedH), 0);
    for (size_t n = 0; n < frames.size(); ++n) {
        const auto& rgba = frames[n];
        for (int y = 0; y < codedH; ++y)
            for (int x = 0; x < codedW; ++x) {
                // Pixels beyond the picture repeat its last column and row: at width 100, columns
                // 100 to 111 read column 99. This avoids a hard edge that would cost bits and
                // smear into the picture.
                const size_t src = (static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
                                    static_cast<size_t>(std::min(x, width - 1))) * 4;
                const int r = rgba[src], g = rgba[src + 1], b = rgba[src + 2];
                const size_t dst = static_cast<size_t>(y) * static_cast<size_t>(codedW) + static_cast<size_t>(x);
                // RGB to video-range YCbCr, the counterpart of the decoder's Convert. White gives
                // (220 * 255 + 128) >> 8 = 219, plus 16 = 235, with both chroma values at 128.
                planes[0][dst] = Clamp255(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
                planes[1][dst] = Clamp255(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
                planes[2][dst] = Clamp255(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
            }
        th_ycbcr_buffer buffer;
        for (int i = 0; i < 3; ++i) {
            buffer[i].width = codedW;
            buffer[i].height = codedH;
            buffer[i].stride = codedW;
            buffer[i].data = planes[i].data();
        }
        if (th_encode_ycbcr_in(enc.context, buffer) != 0) {
            error = "the encoder refused a frame";
            return false;
        }
        // Tells the encoder to mark the final packet as the end of the stream.
        const int last = n + 1 == frames.size() ? 1 : 0;
        // Drained after each frame, since the encoder takes no new frame while packets wait.
        while (th_encode_packetout(enc.context, last, &packet) > 0) {
            ogg_stream_packetin(&enc.stream, &packet);
            while (ogg_stream_pageout(&enc.stream, &page)) Append(out, page);
        }
    }
    while (ogg_stream_flush(&enc.stream, &page)) Append(out, page);
    return true;
}

}  // namespace engine
