#pragma once
// A whole file as read-only bytes, without copying it into the program first: the operating
// system maps it into memory, and the view lasts as long as the object. A reader that takes a
// large file in one go (a saved world) copies straight from it to where the data belongs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class MappedFile {
public:
    // Opens and maps `path`; IsOpen() is false when it is missing or cannot be read. An empty
    // file is open, with no bytes.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool IsOpen() const { return _open; }
    std::span<const std::uint8_t> Bytes() const { return {static_cast<const std::uint8_t*>(_data), _size}; }

private:
    void* _data = nullptr;
    std::size_t _size = 0;
    bool _open = false;
};

}  // namespace engine
