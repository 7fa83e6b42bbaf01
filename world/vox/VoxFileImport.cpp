/*
 * Parses a voxel model file held in memory into a VoxFileData, walking its chunks in one fixed
 * order: header, MAIN, an optional PACK, a SIZE and XYZI pair per model, then an optional RGBA
 * palette. LoadInto reads the whole file and passes it to LoadFromBytes, which takes everything
 * through a ChunkReader that checks the remaining length before it moves on. Voxel records go to
 * the VoxData constructor, which does its own coordinate checks. Palette words hold red in the
 * lowest byte, the layout that the default palette, the RGBA reader and the UintToColor helpers
 * share.
 */
#include "world/vox/VoxFileImport.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

namespace vg {

namespace {

// The format's default palette: the 6 x 6 x 6 colour cube without black (blue fastest, red
// slowest, each channel from 0xff down to 0 in steps of 0x33), then ramps of red, green, blue
// and grey over the levels the cube leaves out.
std::array<uint32_t, 256> MakeDefaultPalette() {
    std::array<uint32_t, 256> p{};
    // Entry 0 stays zero. The cube fills 1 to 215, the three colour ramps 216 to 245 and grey 246
    // to 255, so the array is filled exactly; one more level would write past its end.
    size_t i = 1;
    for (int r = 5; r >= 0; --r)
        for (int g = 5; g >= 0; --g)
            for (int b = 5; b >= 0; --b) {
                // Starting from white at entry 1, the next step lowers blue to 4 * 0x33 = 0xcc,
                // which gives 0xffccffff.
                if (r == 0 && g == 0 && b == 0) continue;
                p[i++] =
                    0xff000000u | uint32_t(b * 0x33) << 16 | uint32_t(g * 0x33) << 8 | uint32_t(r * 0x33);
            }
    const uint32_t levels[] = {0xee, 0xdd, 0xbb, 0xaa, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11};
    // Shifts 0, 8 and 16 select red, green and blue, so entry 216 is 0xff0000ee.
    for (int shift : {0, 8, 16})
        for (uint32_t l : levels) p[i++] = 0xff000000u | l << shift;
    for (uint32_t l : levels) p[i++] = 0xff000000u | l << 16 | l << 8 | l;
    return p;
}

// Little-endian reads that never pass the end of the bytes.
class ChunkReader {
public:
    // Keeps a view only; the caller's bytes must outlive the reader and the spans that Bytes
    // returns.
    explicit ChunkReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    // Cannot wrap below zero, because _at moves only after Need has confirmed the bytes are there.
    size_t Remaining() const { return _bytes.size() - _at; }
    bool AtEnd() const { return _at == _bytes.size(); }
    // Looks at the next byte without consuming it, so an optional chunk can be detected before Id
    // reads its name.
    uint8_t Peek() const {
        Need(1);
        return _bytes[_at];
    }
    std::string Id() {
        Need(4);
        std::string id(reinterpret_cast<const char*>(_bytes.data() + _at), 4);
        _at += 4;
        return id;
    }
    int32_t Int() {
        Need(4);
        // Each byte is widened to unsigned before shifting, since a top byte of 0x80 or more would
        // not fit a signed int after << 24. Bytes 96 00 00 00 in hex give 150.
        const uint32_t v = uint32_t(_bytes[_at]) | uint32_t(_bytes[_at + 1]) << 8 |
                           uint32_t(_bytes[_at + 2]) << 16 | uint32_t(_bytes[_at + 3]) << 24;
        _at += 4;
        return static_cast<int32_t>(v);
    }
    std::span<const uint8_t> Bytes(size_t n) {
        Need(n);
        auto s = _bytes.subspan(_at, n);
        _at += n;
        return s;
    }

private:
    void Need(size_t n) const {
        // Compares against what is left rather than testing _at + n, a sum that could overflow for
        // a huge n.
        if (n > Remaining())
            throw VoxFormatException(
                fmt::format("Failed to read: {} bytes needed at offset {}, the file ends after {}.", n, _at,
                            _bytes.size()));
    }
    std::span<const uint8_t> _bytes;
    size_t _at = 0;
};

// The expected size is 64-bit so that a caller can pass a sum beyond the int32 range and still get
// a true mismatch.
void CheckContent(int32_t content, int64_t expected) {
    if (int64_t(content) != expected)
        throw VoxFormatException(
            fmt::format("Bad Token: chunk content is {}, it should be {}.", content, expected));
}

// A SIZE chunk and an XYZI chunk without voxels: the least one model takes.
constexpr size_t kMinModelBytes = 24 + 16;
constexpr int32_t kPaletteBytes = 256 * 4;

}  // namespace

// Filled during static initialization, so static initializers in other source files must not rely
// on its contents.
const std::array<uint32_t, 256> VoxFileImport::_paletteDefault = MakeDefaultPalette();

VoxFileData& VoxFileImport::LoadInto(const std::string& path, VoxFileData& target) {
    // Binary mode keeps line-ending translation from altering the bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::system_error(errno, std::generic_category(), path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw std::system_error(errno, std::generic_category(), path);
    // The buffer dies with this call, which is fine because the result stores decoded copies and
    // no views into it.
    return LoadFromBytes(bytes, target);
}

VoxFileData& VoxFileImport::LoadFromBytes(std::span<const uint8_t> bytes, VoxFileData& target) {
    ChunkReader r(bytes);
    // Filled aside and moved in at the end, so a failure leaves nothing half read in target.
    VoxFileData out;

    out.hdr.header = r.Id();
    if (out.hdr.header != "VOX ") throw VoxFormatException("Bad Token: token is not VOX.");
    out.hdr.version = r.Int();
    if (out.hdr.version != kVersion)
        throw VoxFormatException(
            fmt::format("The version of file isn't 150 that version of vox, tihs version of file is {}.",
                        out.hdr.version));

    out.main.name = r.Id();
    if (out.main.name != "MAIN") throw VoxFormatException("Bad Token: token is not MAIN.");
    out.main.chunkContent = r.Int();
    if (out.main.chunkContent != 0)
        throw VoxFormatException(
            fmt::format("Bad Token: chunk content is {}, it should be 0.", out.main.chunkContent));
    out.main.chunkNums = r.Int();
    // The main chunk's children are the rest of the file; a size that says otherwise lies.
    if (out.main.chunkNums < 0 || size_t(out.main.chunkNums) != r.Remaining())
        throw VoxFormatException(
            fmt::format("Bad Token: main chunk children are {} bytes, but {} bytes follow.",
                        out.main.chunkNums, r.Remaining()));

    int32_t models = 1;
    // One byte is enough to decide, as the chunk otherwise expected here is SIZE. AtEnd is tested
    // first because Peek throws when nothing is left; without a PACK chunk the count stays at one
    // model.
    if (!r.AtEnd() && r.Peek() == 'P') {
        out.pack.name = r.Id();
        if (out.pack.name != "PACK") throw VoxFormatException("Bad Token: token is not PACK");
        out.pack.chunkContent = r.Int();
        out.pack.chunkNums = r.Int();
        CheckContent(out.pack.chunkContent, 4);
        out.pack.modelNums = r.Int();
        // Must precede the size_t cast below, which would turn -1 into a huge number. A model
        // takes at least 40 bytes, so 100 bytes left admit two at most.
        if (out.pack.modelNums <= 0)
            throw VoxFormatException("Bad Token: model nums must be greater than zero.");
        // Checked before anything is reserved for the models.
        if (size_t(out.pack.modelNums) > r.Remaining() / kMinModelBytes)
            throw VoxFormatException(
                fmt::format("Bad Token: model nums is {}, more than the {} bytes left hold.",
                            out.pack.modelNums, r.Remaining()));
        models = out.pack.modelNums;
    }

    out.chunkChild.reserve(size_t(models));
    int64_t cells = 0;
    for (int32_t m = 0; m < models; ++m) {
        VoxFileChunkChild child;
        VoxFileSize& size = child.size;
        size.name = r.Id();
        size.chunkContent = r.Int();
        size.chunkNums = r.Int();
        size.x = r.Int();
        size.y = r.Int();
        size.z = r.Int();
        if (size.name != "SIZE") throw VoxFormatException("Bad Token: token is not SIZE");
        CheckContent(size.chunkContent, 12);
        // Sizes are capped before any grid is allocated: each side alone, then all models together.
        if (size.x < 1 || size.y < 1 || size.z < 1 || size.x > VoxData::kMaxSide ||
            size.y > VoxData::kMaxSide || size.z > VoxData::kMaxSide)
            throw VoxFormatException(
                fmt::format("Bad Token: model size is {} x {} x {}, each side must be 1 to {}.", size.x,
                            size.y, size.z, VoxData::kMaxSide));
        // The running total is tested after each model, before its grid exists. One 256 x 256 x
        // 256 model uses up the whole allowance of 16777216 cells, so even a single-cell model
        // beside it is refused.
        cells += int64_t(size.x) * size.y * size.z;
        if (cells > kMaxCells)
            throw VoxFormatException(
                fmt::format("Bad Token: the models hold more than {} cells.", kMaxCells));

        VoxFileXYZI& xyzi = child.xyzi;
        xyzi.name = r.Id();
        if (xyzi.name != "XYZI") throw VoxFormatException("Bad Token: token is not XYZI");
        xyzi.chunkContent = r.Int();
        xyzi.chunkNums = r.Int();
        if (xyzi.chunkNums != 0)
            throw VoxFormatException(
                fmt::format("Bad Token: chunk nums is {},i t should be 0.", xyzi.chunkNums));
        const int32_t n = r.Int();
        // 4 * n in 64 bits: a count near 2^31 must not wrap into a small one.
        if (n < 0 || uint64_t(n) * 4 > r.Remaining()) throw VoxFormatException("Failed to read voxels");
        // The content is the count field plus the records: three voxels need 4 + 12 = 16 bytes.
        CheckContent(xyzi.chunkContent, 4 + int64_t(n) * 4);
        // Sizes and records are both passed in file axes; the constructor does the swap to height
        // on y.
        xyzi.voxels = VoxData(r.Bytes(size_t(n) * 4), size.x, size.y, size.z);
        out.chunkChild.push_back(std::move(child));
    }

    VoxFileRGBA& palette = out.palette;
    if (!r.AtEnd()) {
        palette.name = r.Id();
        if (palette.name != "RGBA") throw VoxFormatException("Bad Token: token is not RGBA");
        palette.chunkContent = r.Int();
        palette.chunkNums = r.Int();
        // A shorter palette would leave indices without a colour.
        CheckContent(palette.chunkContent, kPaletteBytes);
        auto colours = r.Bytes(kPaletteBytes);
        // Entry 0 keeps this zero, as the loop starts at 1.
        palette.values.assign(256, 0);
        // Index i takes the file's colour i - 1; the file's last colour has no index.
        for (size_t i = 1; i < 256; ++i) {
            // Index 1 reads bytes 0 to 3 and index 255 reads bytes 1016 to 1019.
            const size_t at = (i - 1) * 4;
            palette.values[i] = uint32_t(colours[at]) | uint32_t(colours[at + 1]) << 8 |
                                uint32_t(colours[at + 2]) << 16 | uint32_t(colours[at + 3]) << 24;
        }
    } else {
        // Copied without a shift, because the default table already leaves entry 0 unused.
        palette.values.assign(_paletteDefault.begin(), _paletteDefault.end());
    }
    palette.colors.reserve(palette.values.size());
    for (uint32_t v : palette.values) palette.colors.push_back(UintToColor(v));

    // Replaces everything target held, including models from an earlier load; nothing before this
    // line touches it.
    target = std::move(out);
    return target;
}

engine::Color VoxFileImport::UintToColor(uint32_t color) {
    return engine::Color::FromColor32(UintToColor32(color));
}

engine::Color32 VoxFileImport::UintToColor32(uint32_t color) {
    // The narrowing casts keep the low eight bits: 0xff0000ee becomes red 238, green 0, blue 0,
    // alpha 255.
    return {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16), uint8_t(color >> 24)};
}

// Keeps order and length, so palette index i still finds its colour at position i.
std::vector<engine::Color32> VoxFileImport::ToColor32(const std::vector<uint32_t>& values) {
    std::vector<engine::Color32> out;
    out.reserve(values.size());
    for (uint32_t v : values) out.push_back(UintToColor32(v));
    return out;
}

}  // namespace vg
