#pragma once
// A voxel model file that does not follow the format; the text names what was wrong.

#include <stdexcept>
#include <string>

namespace vg {

class VoxFormatException : public std::runtime_error {
public:
    explicit VoxFormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vg
