#pragma once
// Runs a routine on a worker component and keeps the exception it ends with, so the waiting
// routine can decide when to raise it again (CheckError).

#include <exception>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace vg {

class SafeRoutine : public std::enable_shared_from_this<SafeRoutine> {
public:
    static std::shared_ptr<SafeRoutine> Create(engine::Routine enumerator);

    // Starts the wrapped routine on the worker and ends when it ends.
    engine::Routine Start(engine::Component& worker);
    bool HasError() const { return static_cast<bool>(_exception); }
    void CheckError() const;

private:
    explicit SafeRoutine(engine::Routine enumerator) : _enumerator(std::move(enumerator)) {}
    static engine::Routine Inner(std::shared_ptr<SafeRoutine> self);

    engine::Routine _enumerator;
    std::exception_ptr _exception;
};

}  // namespace vg
