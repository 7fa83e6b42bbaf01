#pragma once
// The coin movement of a store purchase, as analytics reports it: minus the price, in the
// store's currency, from an offer of the given source.

#include <string>

#include "services/events/LibraryEvents.h"

namespace vg {

inline void SendStorePurchaseTransaction(int price, const std::string& source) {
    VirtualTransactionParameters parameters;
    parameters.Value = -static_cast<float>(price);
    parameters.CurrencyName = CurrencyTypeText(CurrencyType::BLUCKS);
    parameters.TransactionSource = source;
    parameters.TransactionSourceType = TransactionSourceTypeText(TransactionSourceType::OFFER);
    VirtualTransactionEvent(parameters).Send();
}

}  // namespace vg
