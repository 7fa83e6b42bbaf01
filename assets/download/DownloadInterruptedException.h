#pragma once
// A transfer that ended before the whole body arrived.

#include <string>

#include "engine/core/Exception.h"

namespace vg {

class DownloadInterruptedException : public engine::Exception {
public:
    explicit DownloadInterruptedException(const std::string& path)
        : engine::Exception("Could Not finish downloading file: " + path) {}
};

}  // namespace vg
