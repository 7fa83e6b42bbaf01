#pragma once
// A refused argument, naming the parameter it came in.

#include <string>

#include "engine/core/Exception.h"

namespace vg {

class ArgumentException : public engine::Exception {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : engine::Exception(message + " (Parameter '" + paramName + "')"),
          _message(message),
          _paramName(std::move(paramName)) {}

    const std::string& Message() const { return _message; }
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _message;
    std::string _paramName;
};

}  // namespace vg
