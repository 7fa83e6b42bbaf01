#pragma once
// What the backend's confirmation of a coin purchase announces, by the kind of good bought. Each
// carries the product and the step to run once the player has closed the celebration.

#include <functional>
#include <utility>

#include "economy/products/SoftCurrencyProducts.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct CharacterEquipSuccessMessage : IMessage {
    CharacterEquipSuccessMessage(CharacterSoftCurrencyProduct product, std::function<void()> callback)
        : CharacterSoftCurrency(std::move(product)), CallbackAction(std::move(callback)) {}
    CharacterSoftCurrencyProduct CharacterSoftCurrency;
    std::function<void()> CallbackAction;
};

struct ToolPurchasedSuccessMessage : IMessage {
    ToolPurchasedSuccessMessage(ToolsSoftCurrencyProduct product, std::function<void()> callback)
        : ToolsSoftCurrency(std::move(product)), CallbackAction(std::move(callback)) {}
    ToolsSoftCurrencyProduct ToolsSoftCurrency;
    std::function<void()> CallbackAction;
};

struct BlocksPackPurchasedSuccessMessage : IMessage {
    BlocksPackPurchasedSuccessMessage(BlocksPackSoftCurrencyProduct product, std::function<void()> callback)
        : BlocksPackCurrencyProduct(std::move(product)), CallbackAction(std::move(callback)) {}
    BlocksPackSoftCurrencyProduct BlocksPackCurrencyProduct;
    std::function<void()> CallbackAction;
};

}  // namespace vg
