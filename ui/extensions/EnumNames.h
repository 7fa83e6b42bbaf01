#pragma once
// The member names of an enumeration, for reading enumerations from text. Specialise it:
//   template <> struct EnumNames<Mood> {
//       static constexpr std::pair<std::string_view, Mood> entries[] = {{"Happy", Mood::Happy}};
//   };

#include <string_view>
#include <utility>

namespace vg {

template <class TEnum>
struct EnumNames;

}  // namespace vg
