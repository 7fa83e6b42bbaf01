#pragma once
// CRC-32 (the zlib polynomial) of a byte range.

#include <cstdint>
#include <span>

namespace vg {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace vg
