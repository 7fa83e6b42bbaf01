#pragma once
// Exceptions that carry the stack text of the place that raised them, so that a failing
// routine or dispatched action can be logged with it.

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
    const std::string& StackText() const { return _stack; }

private:
    std::string _stack;
};

// What a failure says: its message and, for our own exceptions, the stack text of where it was
// raised (empty otherwise).
struct ExceptionText {
    std::string message;
    std::string stack;
};
ExceptionText DescribeException(std::exception_ptr error);

// Logs the exception being handled (call inside a catch block) as an exception line.
void LogCurrentException(std::string_view where);

// The message of the exception being handled (call inside a catch block).
std::string CurrentExceptionMessage();

}  // namespace engine
