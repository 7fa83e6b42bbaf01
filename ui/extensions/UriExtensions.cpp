#include "ui/extensions/UriExtensions.h"

#include <vector>

namespace vg {
namespace {
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}
}  // namespace

std::map<std::string, std::string> UriExtensions::QueryParameters(std::string_view uri) {
    std::map<std::string, std::string> result;
    size_t question = uri.find('?');
    if (question == std::string_view::npos) return result;
    std::string_view rest = uri.substr(question);
    rest = rest.substr(0, rest.find('#'));  // the fragment is not part of the query
    std::string query;
    for (char c : rest)
        if (c != '?') query += c;
    for (std::string_view piece : Split(query, '&')) {
        std::vector<std::string_view> kv = Split(piece, '=');
        if (kv.size() == 2) result[std::string(kv[0])] = std::string(kv[1]);
    }
    return result;
}

}  // namespace vg
