/*
 * Turns exceptions into a message plus stack text for the log, whichever type was thrown.
 */
#include "engine/core/Exception.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

// The two skipped frames are CurrentStackText and this constructor, so the text begins at the code
// raising the exception.
Exception::Exception(const std::string& message) : std::runtime_error(message), _stack(CurrentStackText(2)) {}

ExceptionText DescribeException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return {e.what(), e.StackText()};
    } catch (const std::exception& e) {
        return {e.what(), {}};
    } catch (...) {
        return {"unknown exception", {}};
    }
}

std::string CurrentExceptionMessage() {
    return DescribeException(std::current_exception()).message;
}

void LogCurrentException(std::string_view where) {
    ExceptionText text = DescribeException(std::current_exception());
    // Without a stack of its own, the exception is logged with the given place and the stack of
    // the catching code.
    if (text.stack.empty())
        text.stack = std::string("  at ") + std::string(where) + "\n" + CurrentStackText(2);
    Log::Exception(text.message, text.stack);
}

}  // namespace engine
