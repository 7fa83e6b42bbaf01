#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vg {

struct UriExtensions {
    // The query's "key=value" pieces; pieces that are not exactly one key and one value are
    // skipped, a later key wins, and nothing is percent-decoded.
    static std::map<std::string, std::string> QueryParameters(std::string_view uri);
};

}  // namespace vg
