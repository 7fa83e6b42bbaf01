/*
 * Reads the three stored strings afresh on each call, in the order of the struct's fields.
 */
#include "app/startup/AccountServiceSettings.h"

#include "engine/storage/Settings.h"

namespace vg {

AccountServiceSettings AccountServiceSettings::FromStoredSettings() {
    return {engine::Settings::GetString(BaseUrlKey), engine::Settings::GetString(ApplicationKeyKey),
            engine::Settings::GetString(ApplicationSecretKey)};
}

}  // namespace vg
