#pragma once
// Seeded 3D simplex noise for the terrain generators: the 8-entry hash table is taken from the
// seed, the hash selects bits of the cell coordinates, so an evaluation allocates nothing.
// Evaluations keep no state, so one instance may be read from several threads.

#include <array>
#include <cstddef>
#include <cstdint>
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

    float Noise(float x, float y, float z) const;
    float CoherentNoise(float x, float y, float z, int octaves, int multiplier, float amplitude,
                        float lacunarity, float persistence) const;
    // CoherentNoise of `count` points into `out`, four at a time (the same values, faster).
    void CoherentNoises(const engine::Vector3* points, size_t count, float* out, int octaves, int multiplier,
                        float amplitude, float lacunarity, float persistence) const;
    // 0..255: the two-octave noise at the point, clamped to [0, 1] and scaled.
    int GetDensity(const engine::Vector3& loc) const;
    // GetDensity of `count` points into `out`, four at a time (the same values, faster).
    void GetDensities(const engine::Vector3* points, size_t count, int* out) const;
    // GetDensity of the points (x, fromY + n, z), n from 0 to count - 1, into `out`.
    void GetColumnDensities(float x, int fromY, float z, size_t count, int* out) const;

    // One below the mathematical floor at zero and at negative whole numbers (kept for the
    // worlds already generated with it).
    static int fastfloor(float n) { return n > 0 ? int(n) : int(n) - 1; }

private:
    // The corner hash is the sum of eight table entries, each chosen by one bit (0 to 7) of the
    // three coordinates. Its low six bits are all a corner reads, so the sum is kept modulo 64 in
    // two tables, one per group of four bits: bits 0-3 (and 4-7) of the coordinates, i | j << 4 |
    // k << 8, index them.
    void BuildHashTables();

    std::array<int, 8> T{};
    std::array<uint8_t, 4096> _hashLow{};
    std::array<uint8_t, 4096> _hashHigh{};
};

}  // namespace vg
