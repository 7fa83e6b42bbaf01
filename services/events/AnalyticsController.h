#pragma once
// The statistics of one stay in a world, fed by the world controller: a session event plus the
// block, NPC, tool and character-equip groups (each in first-counted order), sent together when
// the play is logged. A controller sends once: a pause followed by the scene's destruction
// without a resume between them does not send the stay twice.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/events/GameEvents.h"
#include "services/events/SessionEvents.h"
#include "vocabulary/ToolKind.h"

namespace vg {

class AnalyticsController {
public:
    explicit AnalyticsController(std::string levelName);

    void SetLoadingTime(int milliseconds) { voxelGameSessionEvent.SetLoadingTime(milliseconds); }
    void CharacterEquipped(const std::string& characterId);
    void ToolSelected(ToolKind toolSelected);
    void StartFlyTimer(const std::string& characterId);
    void StopFlyTimer(const std::string& characterId);
    void BlockAdded(const std::string& blockType, ToolKind currentTool);
    void BlockRemoved(const std::string& blockType, ToolKind currentTool);
    // Counts by block type name.
    void MultipleBlocksRemoved(const std::map<std::string, int>& removeCount, ToolKind currentTool);
    void NpcInteractionMade(const std::string& npc);
    // Returns false when this stay was already sent.
    bool SendAnalyticsEvents(const std::string& worldId, float farClipMode);

    bool Sent() const { return _sent; }
    const std::string& LevelName() const { return _levelName; }

    VoxelGameSessionEvent voxelGameSessionEvent;
    std::vector<std::unique_ptr<BlockInteractionEvent>> blockInteractionEventGroup;
    std::vector<std::unique_ptr<NpcInteractionEvent>> npcInteractionEventGroup;
    std::vector<std::unique_ptr<ToolInteractionEvent>> toolInteractionEventGroup;
    std::vector<std::unique_ptr<CharacterEquipEvent>> characterEquipEventGroup;

    BlockInteractionEvent& Block(const std::string& blockType);
    NpcInteractionEvent& Npc(const std::string& npc);
    ToolInteractionEvent& Tool(ToolKind tool);
    CharacterEquipEvent& Character(const std::string& characterId);
    const BlockInteractionEvent* FindBlock(const std::string& blockType) const;
    const ToolInteractionEvent* FindTool(ToolKind tool) const;
    const CharacterEquipEvent* FindCharacter(const std::string& characterId) const;
    const NpcInteractionEvent* FindNpc(const std::string& npc) const;

private:
    std::string _levelName;
    bool _sent = false;
};

// Times one play and sends "play_game" once.
class PlayGameEventController {
public:
    PlayGameEventController(std::string gameName, std::string gameLevel, std::string origin);
    // Returns false when the play was already sent.
    bool LogEvent();

private:
    PlayGameEvent _event;
    AnalyticsStopwatch _stopwatch;
    bool _sent = false;
};

}  // namespace vg
