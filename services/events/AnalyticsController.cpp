/*
 * Counts what the player does during one stay in a world and sends the totals once. Each action
 * updates the session event and, where it concerns a block type, NPC, tool or character, that
 * item's own entry, which is created on first use. Selecting a tool, equipping a character or
 * starting to fly also goes over the whole group, so that the chosen entry is started and the
 * others are stopped. Sending finishes each event before handing it on, and a flag blocks a second
 * send. A separate small controller times one play in the same send-once manner.
 */
#include "services/events/AnalyticsController.h"

#include "engine/core/Log.h"

namespace vg {

// Members are initialised in declaration order, so the session event reads levelName before it is
// moved into _levelName. Declaring _levelName first would hand the event a moved-from string.
AnalyticsController::AnalyticsController(std::string levelName)
    : voxelGameSessionEvent(levelName), _levelName(std::move(levelName)) {}

// Finds the entry for a key by linear search, or appends a new one, which keeps the group in
// first-counted order with one entry per key. The reference points at the object owned by the
// unique_ptr, so it stays valid when the vector grows.
template <class Group, class Key, class Matches, class Make>
static auto& Entry(Group& group, const Key& key, Matches matches, Make make) {
    for (auto& entry : group)
        if (matches(*entry, key)) return *entry;
    group.push_back(make());
    return *group.back();
}

BlockInteractionEvent& AnalyticsController::Block(const std::string& blockType) {
    return Entry(
        blockInteractionEventGroup, blockType, [](const auto& e, const auto& k) { return e.blockType == k; },
        [&] { return std::make_unique<BlockInteractionEvent>(blockType, _levelName); });
}

NpcInteractionEvent& AnalyticsController::Npc(const std::string& npc) {
    return Entry(
        npcInteractionEventGroup, npc, [](const auto& e, const auto& k) { return e.npcType == k; },
        [&] { return std::make_unique<NpcInteractionEvent>(npc, _levelName); });
}

ToolInteractionEvent& AnalyticsController::Tool(ToolKind tool) {
    return Entry(
        toolInteractionEventGroup, tool, [](const auto& e, const auto& k) { return e.tool == k; },
        [&] { return std::make_unique<ToolInteractionEvent>(tool); });
}

CharacterEquipEvent& AnalyticsController::Character(const std::string& characterId) {
    return Entry(
        characterEquipEventGroup, characterId,
        [](const auto& e, const auto& k) { return e.CharacterId == k; },
        [&] { return std::make_unique<CharacterEquipEvent>(characterId); });
}

// Unlike Block, the Find methods never create an entry; a null result means that nothing has been
// counted under that key.
const BlockInteractionEvent* AnalyticsController::FindBlock(const std::string& blockType) const {
    for (const auto& e : blockInteractionEventGroup)
        if (e->blockType == blockType) return e.get();
    return nullptr;
}
const ToolInteractionEvent* AnalyticsController::FindTool(ToolKind tool) const {
    for (const auto& e : toolInteractionEventGroup)
        if (e->tool == tool) return e.get();
    return nullptr;
}
const CharacterEquipEvent* AnalyticsController::FindCharacter(const std::string& characterId) const {
    for (const auto& e : characterEquipEventGroup)
        if (e->CharacterId == characterId) return e.get();
    return nullptr;
}
const NpcInteractionEvent* AnalyticsController::FindNpc(const std::string& npc) const {
    for (const auto& e : npcInteractionEventGroup)
        if (e->npcType == npc) return e.get();
    return nullptr;
}

// One placed block is counted three times over: in the session total, under its type and under the
// tool in hand. The tool's entry is created if it is new, but its use is not started here;
// ToolSelected does that.
void AnalyticsController::BlockAdded(const std::string& blockType, ToolKind currentTool) {
    ++voxelGameSessionEvent.totalAdded;
    Block(blockType).BlocksAdded(1);
    Tool(currentTool).BlockAdded();
}

void AnalyticsController::BlockRemoved(const std::string& blockType, ToolKind currentTool) {
    ++voxelGameSessionEvent.totalRemoved;
    Block(blockType).BlocksRemoved(1);
    Tool(currentTool).BlockRemoved(1);
}

// With {"stone": 3, "dirt": 2} the session total and the tool each gain 5, while stone gains 3 and
// dirt 2. An empty map adds nothing to the totals but still creates the tool's entry.
void AnalyticsController::MultipleBlocksRemoved(const std::map<std::string, int>& removeCount,
                                                ToolKind currentTool) {
    int sum = 0;
    for (const auto& [type, count] : removeCount) sum += count;
    voxelGameSessionEvent.totalRemoved += sum;
    Tool(currentTool).BlockRemoved(sum);
    for (const auto& [type, count] : removeCount) Block(type).BlocksRemoved(count);
}

void AnalyticsController::NpcInteractionMade(const std::string& npc) {
    ++voxelGameSessionEvent.totalNpcInteractions;
    ++Npc(npc).interactionCount;
}

void AnalyticsController::ToolSelected(ToolKind toolSelected) {
    // Called for its side effect: the entry must exist before the loop, or a tool selected for the
    // first time would not be started.
    Tool(toolSelected);
    for (auto& entry : toolInteractionEventGroup) {
        if (entry->tool == toolSelected)
            entry->ToolUseStarted();
        else
            entry->ToolUseStopped();
    }
}

void AnalyticsController::CharacterEquipped(const std::string& characterId) {
    // Creates the entry if needed, so the loop below can find it and equip it while unequipping
    // the others.
    Character(characterId);
    for (auto& entry : characterEquipEventGroup) {
        if (entry->CharacterId == characterId)
            entry->CharacterEquipped();
        else
            entry->CharacterUnequipped();
    }
}

void AnalyticsController::StartFlyTimer(const std::string& characterId) {
    // Flight time is kept twice: for the whole session here and per character in the loop below.
    voxelGameSessionEvent.flightStopwatch.Start();
    // This tests for an entry, not for being equipped now: a character worn earlier and since
    // replaced is not equipped again here.
    if (!FindCharacter(characterId)) {
        engine::Log::Debug("[CharEquipEvent] start flying before equip");
        CharacterEquipped(characterId);
    }
    for (auto& entry : characterEquipEventGroup) {
        if (entry->CharacterId == characterId)
            entry->StartFlyTimer();
        else
            entry->StopFlyTimer();
    }
}

void AnalyticsController::StopFlyTimer(const std::string& characterId) {
    voxelGameSessionEvent.flightStopwatch.Stop();
    if (!FindCharacter(characterId)) {
        engine::Log::Debug("[CharEquipEvent] stop flying before equip");
        CharacterEquipped(characterId);
    }
    // The entry exists by now, so Character only looks it up. Other characters' fly timers are
    // left alone.
    Character(characterId).StopFlyTimer();
}

bool AnalyticsController::SendAnalyticsEvents(const std::string& worldId, float farClipMode) {
    if (_sent) return false;
    // Set before anything is sent, so an exception part-way through does not let a later call send
    // the first events again.
    _sent = true;
    // These values must be in place before Finish and Send; the same order of Finish first, then
    // sending, holds for the groups below.
    voxelGameSessionEvent.SetFarClipPlane(farClipMode);
    voxelGameSessionEvent.SetWorldId(worldId);
    voxelGameSessionEvent.Finish();
    voxelGameSessionEvent.Send();
    for (auto& entry : blockInteractionEventGroup) {
        entry->Finish();
        entry->Send();
    }
    for (auto& entry : npcInteractionEventGroup) {
        entry->Finish();
        entry->Send();
    }
    for (auto& entry : toolInteractionEventGroup) {
        entry->Finish();
        // Tool and character entries go through LogIfValid, whereas block and NPC entries are sent
        // unconditionally.
        entry->LogIfValid();
    }
    for (auto& entry : characterEquipEventGroup) {
        // Character entries are created without a level name, so they receive it here, before
        // Finish.
        entry->SetLevelName(_levelName);
        entry->Finish();
        entry->LogIfValid();
    }
    return true;
}

// The stopwatch runs from construction, so the controller should be created when the play begins.
PlayGameEventController::PlayGameEventController(std::string gameName, std::string gameLevel,
                                                 std::string origin)
    : _event(origin, gameName, gameLevel), _stopwatch(AnalyticsStopwatch::StartNew()) {}

bool PlayGameEventController::LogEvent() {
    if (_sent) return false;
    _sent = true;
    _stopwatch.Stop();
    // Whole milliseconds become fractional seconds: 90500 ms is sent as 90.5.
    _event.SetTimeUsage(static_cast<float>(_stopwatch.ElapsedMilliseconds()) / 1000.0f);
    _event.Send();
    return true;
}

}  // namespace vg
