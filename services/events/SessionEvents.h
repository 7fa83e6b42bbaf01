/*
 * Declares events that live for a while and change, unlike ones built in a single step. The owner
 * creates one, reports starts, stops and counts as they happen, and the totals become parameters
 * in Finish. Counters start at zero and are public, so an owner can also raise them directly.
 */
#pragma once
// The events of one stay in a world, aggregated by AnalyticsController.

#include <cstdint>
#include <string>

#include "services/analytics/BaseAnalyticsEvent.h"
#include "services/events/AnalyticsStopwatch.h"
#include "vocabulary/ToolKind.h"

namespace vg {

const char* ToolKindName(ToolKind tool);

class VoxelGameSessionEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "game_session";
    explicit VoxelGameSessionEvent(const std::string& levelName);
    void SetLoadingTime(int milliseconds);
    void SetFarClipPlane(float farClipPlane);
    void SetWorldId(const std::string& worldId);
    void Finish();

    // Runs from construction until Finish.
    AnalyticsStopwatch totalStopwatch;
    // Idle until the owner starts it, since a session may pass without any flying.
    AnalyticsStopwatch flightStopwatch;
    // Raised by the owner; this class only copies them in Finish.
    int32_t totalAdded = 0, totalRemoved = 0, totalNpcInteractions = 0;
};

// Belongs to one block type, so a session that touches several types needs one event for each.
// Counts add up over calls: BlocksAdded(3) and then BlocksAdded(2) give 5.
class BlockInteractionEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "block_interaction";
    BlockInteractionEvent(std::string blockType, const std::string& levelName);
    void BlocksAdded(int count) { blocksAdded += count; }
    void BlocksRemoved(int count) { blocksRemoved += count; }
    void Finish();

    std::string blockType;
    int32_t blocksAdded = 0, blocksRemoved = 0;
};

class NpcInteractionEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "npc_interaction";
    NpcInteractionEvent(std::string npcType, const std::string& levelName);
    void Finish();

    std::string npcType;
    // Has no helper method; the owner increments it directly.
    int32_t interactionCount = 0;
};

class ToolInteractionEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "tool_interaction";
    static constexpr int64_t MinimumUseMilliseconds = 1000;
    explicit ToolInteractionEvent(ToolKind tool);
    void ToolUseStarted() { useStopwatch.Start(); }
    void ToolUseStopped() { useStopwatch.Stop(); }
    // Adds one block per call, whereas BlockRemoved takes a count because one use may remove
    // several.
    void BlockAdded() { ++blocksAdded; }
    void BlockRemoved(int count) { blocksRemoved += count; }
    void Finish();
    // Sends only with more than a second of use; returns whether it sent.
    bool LogIfValid();

    ToolKind tool;
    AnalyticsStopwatch useStopwatch;
    int32_t blocksAdded = 0, blocksRemoved = 0;
};

// Times wearing and flying with separate stopwatches, so CharacterUnequipped does not stop the
// flight timer; Finish stops both.
class CharacterEquipEvent : public BaseAnalyticsEvent {
public:
    static constexpr const char* EventName = "character_equip";
    explicit CharacterEquipEvent(std::string characterId);
    void CharacterEquipped() { useStopwatch.Start(); }
    void CharacterUnequipped() { useStopwatch.Stop(); }
    void StartFlyTimer() { flightStopwatch.Start(); }
    void StopFlyTimer() { flightStopwatch.Stop(); }
    void SetLevelName(const std::string& levelName);
    void Finish();
    bool LogIfValid();

    std::string CharacterId;
    AnalyticsStopwatch useStopwatch;
    AnalyticsStopwatch flightStopwatch;
};

}  // namespace vg
