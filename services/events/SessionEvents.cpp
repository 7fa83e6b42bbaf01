/*
 * Collects figures during a stay in a world and writes most of them to Parameters at the end.
 * Constructors record what is known at the start, other methods add values or raise counters, and
 * the Finish methods copy counters and stopwatch times into Parameters. Until Finish has run, the
 * public counter fields and the parameters therefore disagree. The tool and character events also
 * have a gate that refuses to send after too little use.
 */
#include "services/events/SessionEvents.h"

#include "engine/platform/DeviceInfo.h"
#include "services/events/GameEvents.h"

namespace vg {

// Returns string literals, so the pointer stays valid for the whole run and the caller must not
// free it. A kind without a case is named "None".
const char* ToolKindName(ToolKind tool) {
    switch (tool) {
        case ToolKind::Pickaxe:
            return "Pickaxe";
        case ToolKind::TNT:
            return "TNT";
        case ToolKind::Drill:
            return "Drill";
        case ToolKind::MultiBlock:
            return "MultiBlock";
        case ToolKind::TNTFuturistic:
            return "TNTFuturistic";
        case ToolKind::RobotHand:
            return "RobotHand";
        default:
            return "None";
    }
}

// The total stopwatch starts with construction, so elapsedTime covers loading done after that. The
// flight stopwatch is not started here.
VoxelGameSessionEvent::VoxelGameSessionEvent(const std::string& levelName)
    : BaseAnalyticsEvent(EventName, 3), totalStopwatch(AnalyticsStopwatch::StartNew()) {
    Parameters.Set("levelName", EncodedPrimitiveData::FromString(levelName));
}

// Stored in seconds: 2500 milliseconds become 2.5. If this is not called, the event has no
// loadTime key from here.
void VoxelGameSessionEvent::SetLoadingTime(int milliseconds) {
    Parameters.Set("loadTime", EncodedPrimitiveData::FromFloat(static_cast<float>(milliseconds) / 1000.0f));
}

void VoxelGameSessionEvent::SetFarClipPlane(float farClipPlane) {
    Parameters.Set("farClipPlane", EncodedPrimitiveData::FromFloat(farClipPlane));
}

void VoxelGameSessionEvent::SetWorldId(const std::string& worldId) {
    Parameters.Set("worldId", EncodedPrimitiveData::FromString(worldId));
}

// Both stopwatches stop first, so the time spent gathering device data below is not counted as
// play or flight.
void VoxelGameSessionEvent::Finish() {
    totalStopwatch.Stop();
    flightStopwatch.Stop();
    const DeviceInfoEvent device;
    Parameters.Set("ram", static_cast<int32_t>(engine::DeviceInfo::SystemMemoryMB()));
    // Copies the values from a temporary device event, so both events report them alike. A key the
    // device event lacks is skipped, not written empty.
    for (const char* key : {"gpu", "gpuArc"})
        if (const auto* value = device.Parameters.Find(key)) Parameters.Set(key, *value);
    Parameters.Set("processorCores", static_cast<int32_t>(engine::DeviceInfo::ProcessorCount()));
    if (const auto* model = device.Parameters.Find("deviceModel")) Parameters.Set("deviceModel", *model);
    Parameters.Set("elapsedTime", totalStopwatch.ElapsedSeconds());
    Parameters.Set("flyTime", flightStopwatch.ElapsedSeconds());
    Parameters.Set("blocksAdded", totalAdded);
    Parameters.Set("blocksRemoved", totalRemoved);
    Parameters.Set("npcInteractions", totalNpcInteractions);
}

BlockInteractionEvent::BlockInteractionEvent(std::string blockType_, const std::string& levelName)
    : BaseAnalyticsEvent(EventName, 1), blockType(std::move(blockType_)) {
    Parameters.Set("levelName", EncodedPrimitiveData::FromString(levelName));
}

void BlockInteractionEvent::Finish() {
    Parameters.Set("added", blocksAdded);
    Parameters.Set("removed", blocksRemoved);
    Parameters.Set("blockType", blockType);
}

NpcInteractionEvent::NpcInteractionEvent(std::string npcType_, const std::string& levelName)
    : BaseAnalyticsEvent(EventName, 1), npcType(std::move(npcType_)) {
    Parameters.Set("levelName", levelName);
}

void NpcInteractionEvent::Finish() {
    Parameters.Set("npcType", EncodedPrimitiveData::FromString(npcType));
    Parameters.Set("interactionCount", EncodedPrimitiveData::FromInt(interactionCount));
}

ToolInteractionEvent::ToolInteractionEvent(ToolKind tool_) : BaseAnalyticsEvent(EventName, 2), tool(tool_) {}

void ToolInteractionEvent::Finish() {
    Parameters.Set("toolType", ToolKindName(tool));
    useStopwatch.Stop();
    Parameters.Set("timeUsed", useStopwatch.ElapsedSeconds());
    Parameters.Set("blocksAdded", blocksAdded);
    Parameters.Set("blocksRemoved", blocksRemoved);
}

// The limit is exclusive: 1000 ms of use returns false and sends nothing, 1001 ms sends.
bool ToolInteractionEvent::LogIfValid() {
    if (useStopwatch.ElapsedMilliseconds() <= MinimumUseMilliseconds) return false;
    Send();
    return true;
}

CharacterEquipEvent::CharacterEquipEvent(std::string characterId)
    : BaseAnalyticsEvent(EventName, 2), CharacterId(std::move(characterId)) {}

void CharacterEquipEvent::SetLevelName(const std::string& levelName) {
    Parameters.Set("levelName", EncodedPrimitiveData::FromString(levelName));
}

void CharacterEquipEvent::Finish() {
    Parameters.Set("characterId", CharacterId);
    flightStopwatch.Stop();
    Parameters.Set("flyTime", flightStopwatch.ElapsedSeconds());
    useStopwatch.Stop();
    Parameters.Set("timeUsed", useStopwatch.ElapsedSeconds());
}

bool CharacterEquipEvent::LogIfValid() {
    // Uses the tool event's limit, so changing that constant changes both events. Only equipped
    // time counts; flight time has no influence.
    if (useStopwatch.ElapsedMilliseconds() <= ToolInteractionEvent::MinimumUseMilliseconds) return false;
    Send();
    return true;
}

}  // namespace vg
