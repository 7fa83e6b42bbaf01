#include "world/terrain/SimplexNoise3D.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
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

// Four lanes of single floats and ints: four points side by side. Every lane runs the same IEEE
// steps as one point alone would, so the values are bit for bit those of a plain evaluation.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));
using UInt4 = unsigned __attribute__((vector_size(16)));

constexpr float kOneThird = 0.33333334f;
constexpr float kOneSixth = 0.16666667f;

// fastfloor of each lane: one below the truncation unless above zero.
[[gnu::always_inline]] inline Int4 FastFloor(Float4 n) {
    return __builtin_convertvector(n, Int4) - 1 + ((n > 0) & 1);
}

// The float steps below are kept in their exact order: generated worlds depend on every bit.
// A corner outside its reach is evaluated too and its value dropped, so nothing branches.
[[gnu::always_inline]] inline Float4 Corner(const uint8_t* hashLow, const uint8_t* hashHigh, Float4 u,
                                            Float4 v, Float4 w, Int4 i, Int4 j, Int4 k, Int4 a0, Int4 a1,
                                            Int4 a2) {
    const Float4 s = __builtin_convertvector(a0 + a1 + a2, Float4) * kOneSixth;
    const Float4 px = u - __builtin_convertvector(a0, Float4) + s;
    const Float4 py = v - __builtin_convertvector(a1, Float4) + s;
    const Float4 pz = w - __builtin_convertvector(a2, Float4) + s;
    Float4 t = 0.6f - px * px - py * py - pz * pz;
    // The corner hash: the two table keys of each lane, then one pair of look-ups per lane.
    const UInt4 ci = (UInt4)(i + a0), cj = (UInt4)(j + a1), ck = (UInt4)(k + a2);
    const UInt4 low = (ci & 15u) | (cj & 15u) << 4 | (ck & 15u) << 8;
    const UInt4 high = (ci >> 4 & 15u) | (cj >> 4 & 15u) << 4 | (ck >> 4 & 15u) << 8;
    const Int4 h = Int4{hashLow[low[0]] + hashHigh[high[0]], hashLow[low[1]] + hashHigh[high[1]],
                        hashLow[low[2]] + hashHigh[high[2]], hashLow[low[3]] + hashHigh[high[3]]} &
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
    return outside ? Float4{0, 0, 0, 0} : value;
}

[[gnu::always_inline]] inline Float4 NoiseFour(const uint8_t* hashLow, const uint8_t* hashHigh, Float4 x,
                                               Float4 y, Float4 z) {
    const Float4 s0 = (x + y + z) * kOneThird;
    const Int4 i = FastFloor(x + s0);
    const Int4 j = FastFloor(y + s0);
    const Int4 k = FastFloor(z + s0);
    const Float4 s = __builtin_convertvector(i + j + k, Float4) * kOneSixth;
    const Float4 u = x - __builtin_convertvector(i, Float4) + s;
    const Float4 v = y - __builtin_convertvector(j, Float4) + s;
    const Float4 w = z - __builtin_convertvector(k, Float4) + s;
    // The corners walk from the cell's origin along the largest offset, then the middle one, then
    // the smallest (three different axes); as lane masks rather than branches.
    const Int4 uw = u >= w, uv = u >= v, vw = v >= w;
    const Int4 hi0 = uw & uv, hi2 = ~uw & ~vw, hi1 = ~(hi0 | hi2);
    const Int4 lo0 = ~uw & ~uv, lo2 = uw & vw, lo1 = ~(lo0 | lo2);
    const Int4 zero = {0, 0, 0, 0}, ones = {1, 1, 1, 1};
    Float4 result = Corner(hashLow, hashHigh, u, v, w, i, j, k, zero, zero, zero);
    result += Corner(hashLow, hashHigh, u, v, w, i, j, k, hi0 & 1, hi1 & 1, hi2 & 1);
    result += Corner(hashLow, hashHigh, u, v, w, i, j, k, ~lo0 & 1, ~lo1 & 1, ~lo2 & 1);
    result += Corner(hashLow, hashHigh, u, v, w, i, j, k, ones, ones, ones);
    return result;
}

[[gnu::always_inline]] inline Float4 CoherentFour(const uint8_t* hashLow, const uint8_t* hashHigh, Float4 x,
                                                  Float4 y, Float4 z, int octaves, int multiplier,
                                                  float amplitude, float lacunarity, float persistence) {
    const float m = float(multiplier);
    Float4 px = x / m, py = y / m, pz = z / m;
    Float4 sum = {0, 0, 0, 0};
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * NoiseFour(hashLow, hashHigh, px, py, pz);
        px *= lacunarity;
        py *= lacunarity;
        pz *= lacunarity;
        amplitude *= persistence;
    }
    return sum;
}

// The batch evaluations are built twice on x86-64 with GCC, once for processors with AVX2 (picked
// when the game starts on one): the same IEEE steps lane for lane, no fused multiply-adds, so the
// same bits, in fewer instructions. Not under ThreadSanitizer: the pick runs while the program is
// loaded, before the checker's runtime is up, and its instrumented code crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__) && \
    !defined(__SANITIZE_THREAD__)
#define VG_BATCH_NOISE __attribute__((target_clones("avx2", "default")))
#else
#define VG_BATCH_NOISE
#endif

// The points four at a time as lanes (the last point repeated to fill the last four), each
// group handed to `fn` with the index of its first point.
template <class Fn>
[[gnu::always_inline]] inline void EachFour(const engine::Vector3* points, size_t count, Fn&& fn) {
    for (size_t at = 0; at < count; at += 4) {
        Float4 x, y, z;
        for (size_t lane = 0; lane < 4; ++lane) {
            const engine::Vector3& p = points[std::min(at + lane, count - 1)];
            x[lane] = p.x;
            y[lane] = p.y;
            z[lane] = p.z;
        }
        fn(at, x, y, z);
    }
}

int Density(float n) {
    return int(255 * std::clamp(n, 0.0f, 1.0f));
}

}  // namespace

float SimplexNoise3D::Noise(float x, float y, float z) const {
    return NoiseFour(_hashLow.data(), _hashHigh.data(), Float4{x, x, x, x}, Float4{y, y, y, y},
                     Float4{z, z, z, z})[0];
}

float SimplexNoise3D::CoherentNoise(float x, float y, float z, int octaves, int multiplier, float amplitude,
                                    float lacunarity, float persistence) const {
    return CoherentFour(_hashLow.data(), _hashHigh.data(), Float4{x, x, x, x}, Float4{y, y, y, y},
                        Float4{z, z, z, z}, octaves, multiplier, amplitude, lacunarity, persistence)[0];
}

int SimplexNoise3D::GetDensity(const engine::Vector3& loc) const {
    int out = 0;
    GetDensities(&loc, 1, &out);
    return out;
}

VG_BATCH_NOISE void SimplexNoise3D::CoherentNoises(const engine::Vector3* points, size_t count, float* out,
                                                   int octaves, int multiplier, float amplitude,
                                                   float lacunarity, float persistence) const {
    EachFour(points, count, [&](size_t at, Float4 x, Float4 y, Float4 z) {
        const Float4 n = CoherentFour(_hashLow.data(), _hashHigh.data(), x, y, z, octaves, multiplier,
                                      amplitude, lacunarity, persistence);
        for (size_t lane = 0; lane < 4 && at + lane < count; ++lane) out[at + lane] = n[lane];
    });
}

VG_BATCH_NOISE void SimplexNoise3D::GetDensities(const engine::Vector3* points, size_t count,
                                                 int* out) const {
    EachFour(points, count, [&](size_t at, Float4 x, Float4 y, Float4 z) {
        const Float4 n = CoherentFour(_hashLow.data(), _hashHigh.data(), x, y, z, 2, 25, 0.5f, 2, 0.9f);
        for (size_t lane = 0; lane < 4 && at + lane < count; ++lane) out[at + lane] = Density(n[lane]);
    });
}

VG_BATCH_NOISE void SimplexNoise3D::GetColumnDensities(float x, int fromY, float z, size_t count,
                                                       int* out) const {
    const Float4 px = {x, x, x, x}, pz = {z, z, z, z};
    for (size_t at = 0; at < count; at += 4) {
        Float4 py;
        for (size_t lane = 0; lane < 4; ++lane) py[lane] = float(fromY + int(std::min(at + lane, count - 1)));
        const Float4 n = CoherentFour(_hashLow.data(), _hashHigh.data(), px, py, pz, 2, 25, 0.5f, 2, 0.9f);
        for (size_t lane = 0; lane < 4 && at + lane < count; ++lane) out[at + lane] = Density(n[lane]);
    }
}

}  // namespace vg
