#include "engine/core/Exception.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

Exception::Exception(const std::string& message) : std::runtime_error(message), _stack(CurrentStackText(2)) {}

std::string CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogCurrentException(std::string_view where) {
    std::string stack;
    std::string message;
    try {
        throw;
    } catch (const Exception& e) {
        message = e.what();
        stack = e.StackText();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    if (stack.empty()) stack = std::string("  at ") + std::string(where) + "\n" + CurrentStackText(2);
    Log::Exception(message, stack);
}

}  // namespace engine
