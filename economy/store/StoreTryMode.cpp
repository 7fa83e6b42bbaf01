/*
 * Starts a trial of a character or tool by moving the player to the try world, or by keeping them
 * there if they are already in it. Both public methods go through Open and change the trial
 * character only if it reports that something opened. Open also marks the intent the player will
 * return to, so that the store reopens there.
 */
#include "economy/store/StoreTryMode.h"

#include <functional>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/WorldSelectorIntent.h"
#include "backend/manager/BrimbleCloudsMessages.h"
#include "economy/store/StoreServices.h"
#include "engine/core/Log.h"
#include "ui/animation/UiSound.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

constexpr const char* kTag = "[StoreTryMode] ";

// Takes the player to the try world, or keeps them in it when they already are there (after
// `stayInTryWorld` on its request); the store opens again where they came from.
StoreTryMode::Outcome Open(const std::shared_ptr<WorldSelectionConfig>& tryWorld, ToolKind tool,
                           StoreWindowIntent::TabType tab,
                           const std::function<void(BrimvalePlayerSceneIntent&)>& stayInTryWorld) {
    using Outcome = StoreTryMode::Outcome;
    UiSound::Play("Click", false, 1);
    NavigationManager* nav = NavigationManager::Instance();
    // Checked before any intent is changed, so a try world whose data has not been read yet leaves
    // navigation as it was.
    if (!nav || !tryWorld || !tryWorld->Data) {
        engine::Log::Warning(std::string(kTag) + "no navigation or the try world is not ready: the store stays open");
        return Outcome::NothingOpened;
    }
    auto request = std::make_shared<BrimvalePlayerSceneIntent>(tryWorld, nullptr, true, true, tool);
    // A world on the stack takes precedence over the world selector, which is looked up only when
    // there is no world intent.
    if (auto inWorld = nav->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>()) {
        if (inWorld->WorldSelectionConfig && inWorld->WorldSelectionConfig->IsDemoMap) {
            // The prepared request is dropped here: the running world's own intent is adjusted
            // instead, before the windows close.
            if (stayInTryWorld) stayInTryWorld(*inWorld);
            nav->CloseAllWindows();
            return Outcome::StayedInTryWorld;
        }
        inWorld->OpenStoreOnStart = true;
    } else if (auto selector = nav->GetSceneIntentFromStack<WorldSelectorIntent>()) {
        selector->OpenStoreOnStart = true;
        selector->StoreTabToOpenAutomatically = tab;
    } else {
        engine::Log::Warning(std::string(kTag) +
                             "neither a world nor the world selector to come back to: the store stays open");
        // With no place to return to, nothing is navigated and the callers skip their trial
        // updates.
        return Outcome::NothingOpened;
    }
    nav->NavigateToNextView(std::move(request), true, false);
    return Outcome::EnteredTryWorld;
}

}  // namespace

StoreTryMode::Outcome StoreTryMode::TryCharacter(const std::shared_ptr<WorldSelectionConfig>& tryWorld,
                                                 const std::string& characterId) {
    // The empty callback means that staying in the try world needs no change to its intent; the
    // character is switched by the trial hook below.
    const Outcome outcome = Open(tryWorld, ToolKind::None, StoreWindowIntent::TabType::Characters, {});
    if (outcome == Outcome::NothingOpened) return outcome;
    if (auto& trial = StoreServices::Installed().UpdateTrialEquippedCharacter) trial(characterId);
    return outcome;
}

StoreTryMode::Outcome StoreTryMode::TryTool(const std::shared_ptr<WorldSelectionConfig>& tryWorld, ToolKind tool) {
    StoreServices& services = StoreServices::Installed();
    // Capturing services by reference is sound because it is a static object, and Open calls the
    // lambda before returning, if at all.
    const Outcome outcome =
        Open(tryWorld, tool, StoreWindowIntent::TabType::Tools, [&services, tool](BrimvalePlayerSceneIntent& inWorld) {
            // Set before the broadcast, because the tool panel reacts to that message by switching
            // to this tool.
            inWorld.ToolToTry = tool;
            // The tool panel rebuilds from the owned tools and switches to the one to try.
            MessageBroadcaster::Instance().BroadcastMessage(BrimbleCloudsInventoryToolsUpdated(
                services.OwnedToolIds ? services.OwnedToolIds() : std::vector<std::string>{}));
        });
    if (outcome == Outcome::NothingOpened) return outcome;
    // Passes the worn character as the trial one, replacing a character set by an earlier
    // TryCharacter. Both hooks are needed, so if either is unset the trial character stays as it
    // was.
    if (services.UpdateTrialEquippedCharacter && services.EquippedCharacter)
        services.UpdateTrialEquippedCharacter(services.EquippedCharacter());
    return outcome;
}

}  // namespace vg
