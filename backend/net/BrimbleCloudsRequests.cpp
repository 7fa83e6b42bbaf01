/*
 * Stamps a star hunt request with the local calendar day at construction, such as 2024-03-09.
 */
#include "backend/net/BrimbleCloudsRequests.h"

namespace vg {

GetStarHuntEventInfoRequest::GetStarHuntEventInfoRequest(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    _date = text;
}

}  // namespace vg
