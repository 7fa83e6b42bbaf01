#pragma once
// A shared stop flag: copies share one flag, so whoever holds a copy can stop the work.

#include <atomic>
#include <memory>

namespace engine {

class CancelToken {
public:
    CancelToken() : _flag(std::make_shared<std::atomic<bool>>(false)) {}
    void Cancel() const { _flag->store(true); }
    bool IsCanceled() const { return _flag->load(); }

private:
    std::shared_ptr<std::atomic<bool>> _flag;
};

}  // namespace engine
