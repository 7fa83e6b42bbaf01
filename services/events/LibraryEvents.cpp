/*
 * Turns typed arguments into named analytics parameters. Each event constructor here hands a name
 * and a revision number to BaseAnalyticsEvent, directly or through another constructor, and the
 * inherited Parameters are filled before construction ends. Enum values pass through the
 * conversion functions at the top and are stored as text, while flags, counts and amounts keep
 * their own types. Where events share a set of parameters, a constructor that takes the name does
 * the filling and the others delegate to it. The key strings and enum texts are what gets
 * recorded, so changing a spelling changes the data.
 */
#include "services/events/LibraryEvents.h"

#include "services/analytics/AnalyticsInfo.h"

namespace vg {

// Reason::Unknown has no case of its own: it reaches default and so shares "unknown" with a number
// that matches no enumerator. None gives "none" rather than an empty string, so failureReason has
// text on success too.
std::string AccountFailure::EnumToString(Reason reason) {
    switch (reason) {
        case Reason::None:
            return "none";
        case Reason::NoInternet:
            return "no internet";
        case Reason::EmailNotValid:
            return "email not valid";
        case Reason::IncorrectPassword:
            return "incorrect password";
        case Reason::AccountAlreadyExists:
            return "account already exists";
        default:
            return "unknown";
    }
}

// A value outside the enumerators gives an empty string, unlike AccountFailure, which gives
// "unknown". The events still set the credentialType key in that case.
std::string CredentialType::EnumToString(Type type) {
    switch (type) {
        case Type::Email:
            return "email";
        case Type::Apple:
            return "apple";
        case Type::Facebook:
            return "facebook";
        case Type::Msisdn:
            return "msisdn";
        case Type::Uol:
            return "uol";
        default:
            return "";
    }
}

std::string DeviceOrientation::EnumToString(Orientation orientation) {
    switch (orientation) {
        case Orientation::Horizontal:
            return "horizontal";
        case Orientation::Vertical:
            return "vertical";
        default:
            return "";
    }
}

// None is handled by default, so an AdParameters whose Type was left alone is recorded as "none".
// VideoReward becomes two words, "video reward", which differs from the enumerator's spelling.
std::string AdType::EnumToString(Type type) {
    switch (type) {
        case Type::Banner:
            return "banner";
        case Type::Native:
            return "native";
        case Type::VideoReward:
            return "video reward";
        case Type::Interstitial:
            return "interstitial";
        default:
            return "none";
    }
}

// The argument is ignored because CurrencyType has a single enumerator. A second one would need a
// switch here, or both would get the same text.
std::string CurrencyTypeText(CurrencyType) {
    return "blucks";
}

std::string TransactionSourceTypeText(TransactionSourceType type) {
    switch (type) {
        case TransactionSourceType::REWARD:
            return "reward";
        case TransactionSourceType::QUEST:
            return "quest";
        case TransactionSourceType::EVENT:
            return "event";
        case TransactionSourceType::OFFER:
            return "offer";
        case TransactionSourceType::LOOTBOX:
            return "lootbox";
    }
    // Reached by a number without an enumerator, such as 4, which lies in the gap between OFFER
    // (3) and LOOTBOX (5). With no default label above, compilers that check enum switches can
    // warn when a new enumerator lacks a case.
    return "";
}

// Nothing ties success to failureReason; both are stored as passed. A caller reporting success
// passes Reason::None to get "none".
AccountCreatedEvent::AccountCreatedEvent(const std::string& accountId, bool success,
                                         AccountFailure::Reason failureReason)
    : BaseAnalyticsEvent(EventName, 0) {
    Parameters.Set("accountId", accountId);
    Parameters.Set("success", success);
    Parameters.Set("failureReason", AccountFailure::EnumToString(failureReason));
}

LinkCredentialsEvent::LinkCredentialsEvent(CredentialType::Type credentialType, bool success,
                                           AccountFailure::Reason failureReason)
    : LinkCredentialsEvent(EventName, 0, credentialType, success, failureReason) {}

// Fills the parameters for both link_credentials and sign_in, so a key added or renamed here
// changes both events.
LinkCredentialsEvent::LinkCredentialsEvent(const char* name, int32_t revision,
                                           CredentialType::Type credentialType, bool success,
                                           AccountFailure::Reason failureReason)
    : BaseAnalyticsEvent(name, revision) {
    // The conversion texts are already lower case, so LowerInvariant matters only if an entry with
    // capitals is added.
    Parameters.Set("credentialType", LowerInvariant(CredentialType::EnumToString(credentialType)));
    Parameters.Set("success", success);
    Parameters.Set("failureReason", AccountFailure::EnumToString(failureReason));
}

// Sign-in carries revision 1 while link_credentials carries 0: the two share parameters but are
// versioned separately.
SignInEvent::SignInEvent(CredentialType::Type credentialType, bool success,
                         AccountFailure::Reason failureReason)
    : LinkCredentialsEvent(EventName, 1, credentialType, success, failureReason) {}

ScreenAppearedEvent::ScreenAppearedEvent(const std::string& screenName, int32_t sequence,
                                         DeviceOrientation::Orientation orientation)
    : BaseAnalyticsEvent(EventName, 0) {
    Parameters.Set("screenName", screenName);
    Parameters.Set("sequence", sequence);
    Parameters.Set("orientation", LowerInvariant(DeviceOrientation::EnumToString(orientation)));
}

VirtualTransactionEvent::VirtualTransactionEvent(const VirtualTransactionParameters& p)
    : BaseAnalyticsEvent(EventName, 0) {
    Parameters.Set("value", p.Value);
    Parameters.Set("currencyName", p.CurrencyName);
    Parameters.Set("transactionId", p.TransactionId);
    Parameters.Set("transactionSource", p.TransactionSource);
    // The struct member here is a string that happens to have the enum's name, and its key is
    // "transactionType", not the member's name.
    Parameters.Set("transactionType", p.TransactionSourceType);
}

OfferDisplayedEvent::OfferDisplayedEvent(const std::string& offerName) : BaseAnalyticsEvent(EventName, 0) {
    Parameters.Set("offerName", offerName);
}

// A plain request names no network, so nullptr is passed and the event has no adNetwork key.
AdRequestEvent::AdRequestEvent(const AdParameters& parameters)
    : AdRequestEvent(EventName, parameters, nullptr) {}

AdRequestEvent::AdRequestEvent(const char* name, const AdParameters& p, const std::string* adNetwork)
    : BaseAnalyticsEvent(name, 0) {
    Parameters.Set("opportunityId", p.OpportunityId);
    Parameters.Set("placementId", p.PlacementId);
    Parameters.Set("adType", AdType::EnumToString(p.Type));
    // Leaves the key out when there is no network, so an absent key differs from an empty network
    // name, which is still recorded.
    if (adNetwork) Parameters.Set("adNetwork", *adNetwork);
}

MediaAttributionEvent::MediaAttributionEvent(const MediaAttributionParameters& p)
    : BaseAnalyticsEvent(EventName, 0) {
    Parameters.Set("campaignName", p.CampaignName);
    Parameters.Set("campaignId", p.CampaignId);
    Parameters.Set("network", p.Network);
    Parameters.Set("partner", p.Partner);
    Parameters.Set("groupId", p.GroupId);
    Parameters.Set("ad", p.Ad);
    Parameters.Set("costModel", p.CostModel);
    Parameters.Set("costValue", p.CostValue);
    Parameters.Set("costCurrency", p.CostCurrency);
    // Recorded as the caller's text, not as a boolean; costValue is the one numeric parameter of
    // this event.
    Parameters.Set("isRetargeting", p.IsReTargeting);
    Parameters.Set("retargetingConversionType", p.ReTargetingConversionType);
    Parameters.Set("attributionType", p.AttributionType);
}

TutorialStartEvent::TutorialStartEvent(const std::string& tutorialId, const std::string& stepName)
    : BaseAnalyticsEvent(EventName, 0) {
    Parameters.Set("opportunityId", tutorialId);
    Parameters.Set("placementId", stepName);
}

TutorialStepEvent::TutorialStepEvent(const std::string& tutorialId, const std::string& stepName,
                                     int32_t stepOrder)
    : BaseAnalyticsEvent(EventName, 0) {
    Parameters.Set("opportunityId", tutorialId);
    Parameters.Set("placementId", stepName);
    Parameters.Set(StepOrderKey, stepOrder);
}

}  // namespace vg
