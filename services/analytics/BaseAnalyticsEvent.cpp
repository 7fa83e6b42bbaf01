/*
 * Builds events and passes them to the analytics manager if there is one.
 */
#include "services/analytics/BaseAnalyticsEvent.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace vg {

// Copies use the defaulted copy constructor, so GetCopy does not write this line again.
BaseAnalyticsEvent::BaseAnalyticsEvent(std::string name, int32_t revision, int32_t flags)
    : _name(std::move(name)), _revision(revision), _flags(flags) {
    engine::Log::Debug("[AnalyticsEvent]: new " + _name + " event started");
}

void BaseAnalyticsEvent::Send() const {
    if (AnalyticsManager* manager = AnalyticsManager::Instance()) manager->LogEvent(*this);
}

}  // namespace vg
