#pragma once
// The one-file bundle container. All integers are little-endian.
//
//   header   magic "VGBUNDLE" (8 bytes), u32 format version, u32 entry count,
//            u32 table size in bytes, u32 CRC-32 of the table, u64 payload size in bytes
//   table    per entry: u16 path length, path (UTF-8, '/' separated, relative),
//            u8 kind, u64 offset from the payload start, u64 size, u32 CRC-32 of the payload
//   payloads the entries' bytes in table order, none overlapping another
//
// The file must be exactly header + table + payload long, so a truncated or padded file is
// refused before anything is handed out.

#include <cstddef>
#include <cstdint>

namespace vg::bundle_format {

inline constexpr char kMagic[8] = {'V', 'G', 'B', 'U', 'N', 'D', 'L', 'E'};
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 4 + 4 + 8;
inline constexpr std::size_t kMaxPathLength = 1024;
// A bundle is read whole into memory before it is checked.
inline constexpr std::uint64_t kMaxFileSize = std::uint64_t(256) << 20;

}  // namespace vg::bundle_format
