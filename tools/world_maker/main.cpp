// world_maker <meadow file> [<star hunt file>]: writes the built-in worlds in the world file
// format.
#include <cstdio>
#include <filesystem>

#include "tools/world_maker/MeadowMap.h"
#include "tools/world_maker/StarHuntMap.h"

namespace {

bool Write(const worldmaker::WorldGrid& grid, const char* path) {
    const std::filesystem::path out(path);
    std::error_code ec;
    // A bare file name has no parent to create. The error code keeps a failure here from throwing;
    // it is not examined, as the write that follows reports a path that cannot be used.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    if (grid.Write(out.string())) return true;
    std::fprintf(stderr, "world_maker: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: world_maker <meadow file> [<star hunt file>]\n");
        return 2;
    }
    // The fixed seed gives the same meadow on every run. If this write fails, the star hunt is not
    // attempted.
    if (!Write(worldmaker::MeadowMap::Build(20240601), argv[1])) return 1;
    if (argc == 3 && !Write(worldmaker::StarHuntMap::Build(), argv[2])) return 1;
    return 0;
}
