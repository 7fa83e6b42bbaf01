#pragma once
// The first character the player chose on the welcome screen, until it is worn. The choice is
// stored; it is equipped, and only then the welcome mission redeemed and the welcome flag
// stored. When the inventory has not arrived yet (a first start without a connection) the
// choice is kept and tried again when the backend's character list arrives and at every visit
// of the world selection. Once the inventory is known, a character it does not own can never be
// worn: the welcome is then completed with the equipped character left as it was. Lives for the
// whole run.

#include <functional>
#include <string>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "engine/core/SceneSingleton.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

// What the welcome reads and writes of the player's data; the builders install the player data
// manager's and the welcome mission's.
struct WelcomePlayerData {
    std::function<void(const std::string& characterId)> updateEquippedCharacter;
    std::function<std::string()> getEquippedCharacter;
    std::function<bool(const std::string& characterId)> ownsCharacter;
    std::function<bool()> hasPassedWelcomeScreen;
    std::function<void()> setPlayerHasPassedWelcomeScreen;
    std::function<void()> redeemWelcomeMission;
};

class WelcomeCharacterChoice : public SceneSingleton<WelcomeCharacterChoice>,
                               public IMessageSubscriber<BrimbleCloudsInventoryCharactersUpdated> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Gameplay.Welcome.WelcomeCharacterChoice";
    static constexpr const char* PendingChoiceKey = "WelcomePlayerSelection_PendingCharacter";
    static constexpr const char* Tag = "[WelcomeCharacterChoice]";

    WelcomePlayerData playerData;

    void OnCreate() override;
    void OnDestroy() override;

    // Keeps the choice and tries to complete the welcome with it; whether it did.
    bool Choose(const std::string& characterId);
    // Tries the kept choice again; whether the welcome is now complete.
    bool TryComplete();
    static bool HasPendingChoice();
    static std::string PendingChoice();
    bool InventoryKnown() const { return _inventoryKnown; }

    void OnMessageReceived(const BrimbleCloudsInventoryCharactersUpdated& message) override;

private:
    bool _inventoryKnown = false;
};

}  // namespace vg
