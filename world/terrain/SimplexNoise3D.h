#pragma once
// Seeded 3D simplex noise for the terrain generators: the 8-entry hash table is taken from the
// seed, the hash selects bits of the cell coordinates, so an evaluation allocates nothing.
// Not re-entrant: the working values live in the instance.

#include <array>
#include <string>

#include "engine/math/Math.h"

namespace vg {

class SimplexNoise3D {
public:
    // A table from a new time-seeded random source.
    SimplexNoise3D();
    // T[n] is the code of the seed's n-th character (UTF-16 code units, as the seed text is
    // stored in world data). Only the first 8 count. A shorter seed is repeated until it fills
    // 8 places ("abc" reads as "abcabcab"); an empty seed reads as "00000000".
    explicit SimplexNoise3D(const std::string& seed);
    explicit SimplexNoise3D(const std::array<int, 8>& seed);

    // The 8 table entries as decimal numbers separated by single blanks.
    std::string GetSeed() const;
    const std::array<int, 8>& Table() const { return T; }

    float Noise(float x, float y, float z);
    float CoherentNoise(float x, float y, float z, int octaves, int multiplier, float amplitude,
                        float lacunarity, float persistence);
    // 0..255: the two-octave noise at the point, clamped to [0, 1] and scaled.
    int GetDensity(const engine::Vector3& loc);

    // One below the mathematical floor at zero and at negative whole numbers (kept for the
    // worlds already generated with it).
    static int fastfloor(float n) { return n > 0 ? int(n) : int(n) - 1; }

private:
    float kay(int a);
    int shuffle(int i, int j, int k) const;
    int b(int i, int j, int k, int B) const;
    static int b(int N, int B) { return int((unsigned(N) >> (unsigned(B) & 31u)) & 1u); }

    std::array<int, 3> A{};
    float s = 0, u = 0, v = 0, w = 0;
    int i = 0, j = 0, k = 0;
    float onethird = 0.33333334f;
    float onesixth = 0.16666667f;
    std::array<int, 8> T{};
};

}  // namespace vg
