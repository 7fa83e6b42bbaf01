// bundle_packer <source folder> <bundle name> <output file>
#include <cstdio>
#include <string>

#include "tools/bundle_packer/BundlePacker.h"

int main(int argc, char** argv) {
    // argc counts the program name too, so three arguments make 4. Exit code 2 means wrong usage,
    // 1 a failed pack, 0 success.
    if (argc != 4) {
        std::fprintf(stderr, "usage: bundle_packer <source folder> <bundle name> <output file>\n");
        return 2;
    }
    std::string error;
    if (!vg::BundlePacker::Pack(argv[1], argv[2], argv[3], error)) {
        std::fprintf(stderr, "bundle_packer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
