#pragma once
// How the account client reports a refused or failed request: the service's `status` text as the
// message and its `description` as the text a player may be shown.

#include <stdexcept>
#include <string>

namespace vg {

class VelkoClientException : public std::runtime_error {
public:
    VelkoClientException(const std::string& status, std::string description, long httpStatus)
        : std::runtime_error(status), _description(std::move(description)), _httpStatus(httpStatus) {}
    const std::string& Description() const { return _description; }
    // The HTTP status; 408 for a request that got no answer in time or none at all.
    long HttpStatus() const { return _httpStatus; }

private:
    std::string _description;
    long _httpStatus;
};

class VelkoClientUnauthorizedException : public VelkoClientException {
public:
    VelkoClientUnauthorizedException(const std::string& status, std::string description)
        : VelkoClientException(status, std::move(description), 401) {}
};

}  // namespace vg
