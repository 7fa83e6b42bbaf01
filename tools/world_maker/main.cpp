// world_maker <output file>: writes the built-in meadow world in the world file format.
#include <cstdio>
#include <filesystem>

#include "tools/world_maker/MeadowMap.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: world_maker <output file>\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::error_code ec;
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    auto grid = worldmaker::MeadowMap::Build(20240601);
    if (!grid.Write(out.string())) {
        std::fprintf(stderr, "world_maker: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
