#include "engine/storage/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (st.st_size == 0) {
            _open = true;
        } else {
            void* data = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                _data = data;
                _size = std::size_t(st.st_size);
                _open = true;
                // Read from start to end, once.
                ::madvise(_data, _size, MADV_SEQUENTIAL);
            }
        }
    }
    // The mapping stays valid without the descriptor.
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (_data) ::munmap(_data, _size);
}

}  // namespace engine
