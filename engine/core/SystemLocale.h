#pragma once
// The locale the device reports, such as "pt_BR.UTF-8". Each platform installs how it is read at
// start; the readers of the language and the country parse the name themselves.

#include <functional>
#include <string>

namespace engine {

class SystemLocale {
public:
    using Source = std::function<std::string()>;

    // The device's locale name; empty when no source is installed or the device names none.
    static std::string Name();
    // Installs the source (empty: no locale); returns the one it replaces.
    static Source SetSource(Source source);
};

}  // namespace engine
