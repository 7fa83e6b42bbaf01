/*
 * Helpers shared by the account windows, each usable without a loading window or localisation
 * provider present.
 */
#include "backend/windows/AccountFieldError.h"

#include <algorithm>
#include <cctype>

#include "app/windows/LoadingWindowController.h"
#include "assets/localization/LocationProvider.h"

namespace vg {

void ShowAccountLoading(bool shown) {
    if (LoadingWindowController* loading = LoadingWindowController::Instance())
        shown ? loading->Show() : loading->Hide();
}

// Converts byte by byte; the unsigned char parameter keeps bytes above 127 from reaching tolower
// as negative values, which is undefined behaviour.
std::string AccountLowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string AccountText(const std::string& key) {
    LocationProvider* location = LocationProvider::Instance();
    return location ? location->GetLocalizedString(key) : key;
}

}  // namespace vg
