#pragma once
// Passes what happens in one visit of a world (blocks placed and removed, tools, characters,
// flight, NPC talks, loading time) to that world's analytics, naming blocks by their kind and
// adding the tool in hand. Nothing is passed before Start or after the events are sent.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/events/AnalyticsController.h"
#include "vocabulary/BlockType.h"
#include "vocabulary/ToolKind.h"

namespace vg {

class WorldAnalyticsForwarder {
public:
    // The tool in the character's hand and the id of the character the player wears.
    std::function<ToolKind()> _currentTool;
    std::function<std::string()> _equippedCharacter;

    // A fresh record for the world.
    void Start(const std::string& worldId);
    // A fresh record that starts from what the player has now (the session restarted).
    void Restart(const std::string& worldId, bool withTool);
    AnalyticsController* Get() const { return _analytics.get(); }

    void LoadingTime(int milliseconds);
    void ToolSelected(ToolKind tool);
    void ToolInHandSelected();
    void CharacterEquipped();
    // Another character put on; its flight timer takes over when flying.
    void CharacterChanged(const std::string& characterId, bool flying);
    void FlightStarted();
    void FlightStopped();
    void BlockAdded(BlockType type);
    void BlockRemoved(BlockType type);
    void MultipleBlocksRemoved(const std::map<BlockType, int>& destroyCount);
    void NpcInteraction(const std::string& npc);
    void SendEvents(const std::string& worldId, float farClipPlane);

private:
    ToolKind CurrentTool() const { return _currentTool ? _currentTool() : ToolKind::None; }
    std::string EquippedCharacter() const {
        return _equippedCharacter ? _equippedCharacter() : std::string();
    }

    std::unique_ptr<AnalyticsController> _analytics;
};

}  // namespace vg
