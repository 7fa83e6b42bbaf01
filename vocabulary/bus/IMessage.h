#pragma once
// Marks a class as a bus message. The bus does not require it.

namespace vg {

struct IMessage {};

}  // namespace vg
