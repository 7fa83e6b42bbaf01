#include "assets/media/ReferencedAsset.h"

namespace vg {

namespace {
// Records are read on the main thread only; the counter is per thread to stay honest anyway.
thread_local int t_depth = 0;
}  // namespace

ReferenceDepthGuard::ReferenceDepthGuard() {
    if (t_depth >= MaxDepth) throw std::runtime_error("references nest too deeply (a cycle?)");
    ++t_depth;
}

ReferenceDepthGuard::~ReferenceDepthGuard() {
    --t_depth;
}

}  // namespace vg
