// layer_check <manifest> <repository root> [<architecture page>]: prints every upward include,
// dependency cycle and page mismatch, and fails when there is any.

#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/layer_check/LayerCheck.h"

namespace {

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: layer_check <manifest> <repository root> [<architecture page>]\n";
        return 2;
    }
    vg::tools::LayerCheck check(vg::tools::LayerManifest::Parse(ReadAll(argv[1])));
    std::vector<std::string> problems = check.FindCycles();
    for (auto& line : check.FindUpwardIncludes(argv[2])) problems.push_back(std::move(line));
    if (argc > 3)
        for (auto& line : check.FindDocumentMismatches(ReadAll(argv[3]))) problems.push_back(std::move(line));
    for (const auto& line : problems) std::cerr << line << "\n";
    if (!problems.empty()) {
        std::cerr << problems.size() << " layer problem(s)\n";
        return 1;
    }
    std::cout << "layers hold\n";
    return 0;
}
