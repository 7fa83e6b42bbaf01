/*
 * Holds one process-wide provider that SetProvider replaces and Collect calls to fill the list;
 * with none set, the list stays as it was.
 */
#include "engine/render/UiDrawList.h"

namespace engine {
namespace {
UiDrawSource::Provider& CurrentProvider() {
    static UiDrawSource::Provider provider;
    return provider;
}
}  // namespace

void UiDrawSource::SetProvider(Provider provider) {
    CurrentProvider() = std::move(provider);
}

void UiDrawSource::Collect(UiDrawList& out, int screenWidth, int screenHeight) {
    if (CurrentProvider()) CurrentProvider()(out, screenWidth, screenHeight);
}

}  // namespace engine
