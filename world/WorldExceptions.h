#pragma once
// Failures of reading or writing a world file, carrying a message.

#include <stdexcept>
#include <string>

namespace vg {

class WorldLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WorldSaveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vg
