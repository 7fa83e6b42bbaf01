#include "world/terrain/SimplexNoise3D.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/math/SeededRandom.h"

namespace vg {

namespace {

// UTF-8 text to UTF-16 code units; a byte that starts no valid sequence counts as itself.
std::vector<int> CodeUnits(const std::string& text) {
    std::vector<int> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t at = 0; at < n;) {
        const unsigned c = p[at];
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && at + size_t(len) <= n;
        for (int q = 1; ok && q < len; ++q) ok = (p[at + q] & 0xC0) == 0x80;
        if (!ok) {
            out.push_back(int(c));
            ++at;
            continue;
        }
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int q = 1; q < len; ++q) cp = (cp << 6) | (p[at + q] & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(int(0xD800 + (cp >> 10)));
            out.push_back(int(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(int(cp));
        }
        at += size_t(len);
    }
    return out;
}

}  // namespace

SimplexNoise3D::SimplexNoise3D() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    engine::SeededRandom random(static_cast<uint64_t>(now));
    for (int& t : T) t = random.Next();
    BuildHashTables();
}

SimplexNoise3D::SimplexNoise3D(const std::string& seed) {
    std::vector<int> units = CodeUnits(seed);
    if (units.empty()) units.assign(8, '0');
    for (size_t n = 0; n < T.size(); ++n) T[n] = units[n % units.size()];
    BuildHashTables();
}

SimplexNoise3D::SimplexNoise3D(const std::array<int, 8>& seed) : T(seed) {
    BuildHashTables();
}

void SimplexNoise3D::BuildHashTables() {
    // Bit B of the coordinates, taken in the order (i, j, k) rotated by B, picks entry B's slot.
    auto term = [this](unsigned i, unsigned j, unsigned k, unsigned B) {
        const unsigned c[3] = {i, j, k};
        const unsigned r = B % 3;
        const unsigned slot =
            ((c[r] >> B) & 1u) << 2 | ((c[(r + 1) % 3] >> B) & 1u) << 1 | ((c[(r + 2) % 3] >> B) & 1u);
        return uint32_t(T[slot]);
    };
    for (unsigned key = 0; key < 4096; ++key) {
        const unsigned i = key & 15u, j = key >> 4 & 15u, k = key >> 8 & 15u;
        uint32_t low = 0, high = 0;
        for (unsigned B = 0; B < 4; ++B) low += term(i, j, k, B);
        for (unsigned B = 4; B < 8; ++B) high += term(i << 4, j << 4, k << 4, B);
        _hashLow[key] = uint8_t(low & 63u);
        _hashHigh[key] = uint8_t(high & 63u);
    }
}

std::string SimplexNoise3D::GetSeed() const {
    std::string out;
    for (size_t n = 0; n < T.size(); ++n) {
        if (n) out += ' ';
        out += std::to_string(T[n]);
    }
    return out;
}

namespace {

// Four lanes of single floats and ints: the four corners of a simplex side by side. Every lane
// runs the same IEEE steps as one corner alone would, so the values are bit for bit the same.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));
using UInt4 = unsigned __attribute__((vector_size(16)));

}  // namespace

// The float steps below are kept in their exact order: generated worlds depend on every bit.
// A corner outside its reach is evaluated too and its value dropped, so nothing branches.
[[gnu::always_inline]] inline float SimplexNoise3D::Evaluate(float x, float y, float z) const {
    const float s0 = (x + y + z) * onethird;
    const int i = fastfloor(x + s0);
    const int j = fastfloor(y + s0);
    const int k = fastfloor(z + s0);
    const float s = float(i + j + k) * onesixth;
    const float u = x - float(i) + s;
    const float v = y - float(j) + s;
    const float w = z - float(k) + s;
    // The corners walk from the cell's origin along the largest offset, then the middle one, then
    // the smallest (three different axes).
    // As comparisons rather than branches: the order of the offsets is random from call to call.
    const int uw = u >= w, uv = u >= v, vw = v >= w;
    const int hi0 = uw & uv, hi2 = (uw ^ 1) & (vw ^ 1), hi1 = (hi0 | hi2) ^ 1;
    const int lo0 = (uw ^ 1) & (uv ^ 1), lo2 = uw & vw, lo1 = (lo0 | lo2) ^ 1;
    const Int4 a0 = {0, hi0, lo0 ^ 1, 1};
    const Int4 a1 = {0, hi1, lo1 ^ 1, 1};
    const Int4 a2 = {0, hi2, lo2 ^ 1, 1};

    const Float4 sc = __builtin_convertvector(a0 + a1 + a2, Float4) * onesixth;
    const Float4 px = u - __builtin_convertvector(a0, Float4) + sc;
    const Float4 py = v - __builtin_convertvector(a1, Float4) + sc;
    const Float4 pz = w - __builtin_convertvector(a2, Float4) + sc;
    Float4 t = 0.6f - px * px - py * py - pz * pz;
    // The corner hashes: the table keys of the four corners side by side, then one pair of
    // look-ups per corner (see Hash).
    const UInt4 ci = unsigned(i) + (UInt4)a0, cj = unsigned(j) + (UInt4)a1, ck = unsigned(k) + (UInt4)a2;
    const UInt4 low = (ci & 15u) | (cj & 15u) << 4 | (ck & 15u) << 8;
    const UInt4 high = (ci >> 4 & 15u) | (cj >> 4 & 15u) << 4 | (ck >> 4 & 15u) << 8;
    const Int4 h = Int4{_hashLow[low[0]] + _hashHigh[high[0]], _hashLow[low[1]] + _hashHigh[high[1]],
                        _hashLow[low[2]] + _hashHigh[high[2]], _hashLow[low[3]] + _hashHigh[high[3]]} &
                   63;
    const Int4 b5 = (h >> 5) & 1, b4 = (h >> 4) & 1, b3 = (h >> 3) & 1, b2 = (h >> 2) & 1, bb = h & 3;
    const Int4 one = bb == 1, two = bb == 2;
    const Int4 ix = (Int4)px, iy = (Int4)py, iz = (Int4)pz;
    Int4 p = one ? ix : two ? iy : iz;
    Int4 q = one ? iy : two ? iz : ix;
    Int4 r = one ? iz : two ? ix : iy;
    // Negation flips the sign bit; a lane compare gives all ones, so its top bit is that flip.
    const Int4 sign = {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
    p ^= (b5 == b3) & sign;
    q ^= (b5 == b4) & sign;
    r ^= (b5 != (b4 ^ b3)) & sign;
    const Float4 fq = (Float4)q, fr = (Float4)r;
    const Float4 second = bb == 0 ? fq + fr : (b2 == 0 ? fq : fr);
    const Int4 outside = t < 0;
    t *= t;
    const Float4 value = 8 * t * t * ((Float4)p + second);
    const Float4 corner = outside ? Float4{0, 0, 0, 0} : value;
    float result = corner[0];
    result += corner[1];
    result += corner[2];
    result += corner[3];
    return result;
}

float SimplexNoise3D::Noise(float x, float y, float z) const {
    return Evaluate(x, y, z);
}

float SimplexNoise3D::CoherentNoise(float x, float y, float z, int octaves, int multiplier, float amplitude,
                                    float lacunarity, float persistence) const {
    const float m = float(multiplier);
    engine::Vector3 p(x / m, y / m, z / m);
    float sum = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * Evaluate(p.x, p.y, p.z);
        p *= lacunarity;
        amplitude *= persistence;
    }
    return sum;
}

int SimplexNoise3D::GetDensity(const engine::Vector3& loc) const {
    const float n = CoherentNoise(loc.x, loc.y, loc.z, 2, 25, 0.5f, 2, 0.9f);
    return int(255 * std::clamp(n, 0.0f, 1.0f));
}

}  // namespace vg
