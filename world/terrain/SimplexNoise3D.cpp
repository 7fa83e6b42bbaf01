#include "world/terrain/SimplexNoise3D.h"

#include <algorithm>
#include <chrono>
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
}

SimplexNoise3D::SimplexNoise3D(const std::string& seed) {
    std::vector<int> units = CodeUnits(seed);
    if (units.empty()) units.assign(8, '0');
    for (size_t n = 0; n < T.size(); ++n) T[n] = units[n % units.size()];
}

SimplexNoise3D::SimplexNoise3D(const std::array<int, 8>& seed) : T(seed) {}

std::string SimplexNoise3D::GetSeed() const {
    std::string out;
    for (size_t n = 0; n < T.size(); ++n) {
        if (n) out += ' ';
        out += std::to_string(T[n]);
    }
    return out;
}

float SimplexNoise3D::Noise(float x, float y, float z) {
    s = (x + y + z) * onethird;
    i = fastfloor(x + s);
    j = fastfloor(y + s);
    k = fastfloor(z + s);
    s = float(i + j + k) * onesixth;
    u = x - float(i) + s;
    v = y - float(j) + s;
    w = z - float(k) + s;
    A = {0, 0, 0};
    const int hi = u >= w ? (u >= v ? 0 : 1) : (v >= w ? 1 : 2);
    const int lo = u < w ? (u < v ? 0 : 1) : (v < w ? 1 : 2);
    // Each corner advances A: the four calls must run in this order.
    float result = kay(hi);
    result += kay(3 - hi - lo);
    result += kay(lo);
    result += kay(0);
    return result;
}

float SimplexNoise3D::kay(int a) {
    s = float(A[0] + A[1] + A[2]) * onesixth;
    const float px = u - float(A[0]) + s;
    const float py = v - float(A[1]) + s;
    const float pz = w - float(A[2]) + s;
    float t = 0.6f - px * px - py * py - pz * pz;
    const int h = shuffle(i + A[0], j + A[1], k + A[2]);
    A[size_t(a)]++;
    if (t < 0) return 0;
    const int b5 = (h >> 5) & 1, b4 = (h >> 4) & 1, b3 = (h >> 3) & 1, b2 = (h >> 2) & 1, bb = h & 3;
    float p = bb == 1 ? px : bb == 2 ? py : pz;
    float q = bb == 1 ? py : bb == 2 ? pz : px;
    float r = bb == 1 ? pz : bb == 2 ? px : py;
    p = b5 == b3 ? -p : p;
    q = b5 == b4 ? -q : q;
    r = b5 != (b4 ^ b3) ? -r : r;
    t *= t;
    return 8 * t * t * (p + (bb == 0 ? q + r : (b2 == 0 ? q : r)));
}

int SimplexNoise3D::b(int ii, int jj, int kk, int B) const {
    return T[size_t(b(ii, B) << 2 | b(jj, B) << 1 | b(kk, B))];
}

int SimplexNoise3D::shuffle(int ii, int jj, int kk) const {
    // Wrapping sum: a random table holds values up to 2^31 - 1.
    uint32_t sum = 0;
    sum += uint32_t(b(ii, jj, kk, 0));
    sum += uint32_t(b(jj, kk, ii, 1));
    sum += uint32_t(b(kk, ii, jj, 2));
    sum += uint32_t(b(ii, jj, kk, 3));
    sum += uint32_t(b(jj, kk, ii, 4));
    sum += uint32_t(b(kk, ii, jj, 5));
    sum += uint32_t(b(ii, jj, kk, 6));
    sum += uint32_t(b(jj, kk, ii, 7));
    return static_cast<int>(sum);
}

float SimplexNoise3D::CoherentNoise(float x, float y, float z, int octaves, int multiplier, float amplitude,
                                    float lacunarity, float persistence) {
    const float m = float(multiplier);
    engine::Vector3 p(x / m, y / m, z / m);
    float sum = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * Noise(p.x, p.y, p.z);
        p *= lacunarity;
        amplitude *= persistence;
    }
    return sum;
}

int SimplexNoise3D::GetDensity(const engine::Vector3& loc) {
    const float n = CoherentNoise(loc.x, loc.y, loc.z, 2, 25, 0.5f, 2, 0.9f);
    return int(255 * std::clamp(n, 0.0f, 1.0f));
}

}  // namespace vg
