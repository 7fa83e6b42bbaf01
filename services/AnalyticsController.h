/*
 * Collects counters and per-name maps while a world session runs, then SendAnalyticsEvents turns
 * them into one session event and four group events. Added and removed blocks both raise the block
 * and tool groups, so these measure activity, not what is left in the world. Sending does not
 * reset the counts, so a second call reports the earlier totals again. The members take no lock,
 * so calls must not overlap across threads.
 */
#pragma once
// The per-world-session analytics: a session event plus block, NPC, tool and character-equip
// groups, sent together when the session ends. Until the analytics library arrives the events
// go through BaseAnalyticsEvent's replaceable sink.

#include <chrono>
#include <map>
#include <string>

#include "services/BaseAnalyticsEvent.h"
#include "vocabulary/ToolKind.h"

namespace vg {

class AnalyticsController {
public:
    explicit AnalyticsController(std::string levelName) : _levelName(std::move(levelName)) {}

    void SetLoadingTime(int milliseconds) { _loadingTimeMs = milliseconds; }
    int LoadingTime() const { return _loadingTimeMs; }

    void StartFlyTimer(const std::string& characterId) {
        _flying = true;
        _flyCharacter = characterId;
        // The steady clock keeps a change of the system time from distorting the measured flight.
        _flyStart = std::chrono::steady_clock::now();
    }
    void StopFlyTimer(const std::string& characterId) {
        // Stopping without a running timer adds nothing, so a repeated stop does not count the
        // same flight twice.
        if (!_flying) return;
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _flyStart).count();
        _flySeconds += seconds;
        // An empty id charges the flight to the character that started it: a start with "A" and a
        // stop with "" 3 seconds later adds 3 to "A".
        _characterFlySeconds[characterId.empty() ? _flyCharacter : characterId] += seconds;
        _flying = false;
    }
    bool Flying() const { return _flying; }

    void BlockAdded(const std::string& blockType, ToolKind tool) {
        ++_blocksAdded;
        ++_blockGroup[blockType];
        ++_toolGroup[ToolName(tool)];
    }
    void BlockRemoved(const std::string& blockType, ToolKind tool) {
        ++_blocksRemoved;
        ++_blockGroup[blockType];
        ++_toolGroup[ToolName(tool)];
    }
    // Equals one BlockRemoved call per destroyed block: {dirt: 3, stone: 2} with the Drill adds 5
    // to the removed blocks and to "Drill", 3 to dirt and 2 to stone.
    void MultipleBlocksRemoved(const std::map<std::string, int>& destroyCount, ToolKind tool) {
        int sum = 0;
        for (const auto& [kind, count] : destroyCount) {
            sum += count;
            _blockGroup[kind] += count;
        }
        _blocksRemoved += sum;
        _toolGroup[ToolName(tool)] += sum;
    }
    void NpcInteractionMade(const std::string& npc) {
        ++_npcInteractions;
        ++_npcGroup[npc];
    }
    // Counts selections, kept apart from _toolGroup, which counts the blocks each tool changed.
    void ToolSelected(ToolKind tool) { ++_toolUses[ToolName(tool)]; }
    void CharacterEquipped(const std::string& characterId) { ++_equipGroup[characterId]; }

    void SendAnalyticsEvents(const std::string& worldId, float farClipPlane) {
        // Parameters are strings, so numbers are converted first; std::to_string writes the float
        // with six decimals, so 300 becomes "300.000000".
        BaseAnalyticsEvent session("voxel_session");
        session.AddParameter("levelName", _levelName);
        session.AddParameter("worldId", worldId);
        session.AddParameter("farClipPlane", std::to_string(farClipPlane));
        session.AddParameter("loadingTime", std::to_string(_loadingTimeMs));
        session.AddParameter("blocksAdded", std::to_string(_blocksAdded));
        session.AddParameter("blocksRemoved", std::to_string(_blocksRemoved));
        session.AddParameter("npcInteractions", std::to_string(_npcInteractions));
        session.Send();
        SendGroup("voxel_blocks", _blockGroup);
        SendGroup("voxel_npcs", _npcGroup);
        SendGroup("voxel_tools", _toolGroup);
        SendGroup("voxel_characters", _equipGroup);
    }

    const std::map<std::string, int>& BlockGroup() const { return _blockGroup; }
    const std::map<std::string, int>& ToolUses() const { return _toolUses; }
    const std::map<std::string, int>& EquipGroup() const { return _equipGroup; }
    const std::map<std::string, int>& NpcGroup() const { return _npcGroup; }
    int BlocksAdded() const { return _blocksAdded; }
    int BlocksRemoved() const { return _blocksRemoved; }

    static std::string ToolName(ToolKind tool) {
        // The position in this list is the numeric value of the ToolKind, so the order must follow
        // the enum. A new kind needs a name here and a higher bound below; values outside 0 to 6
        // read as "None".
        static const char* names[] = {"None",       "Pickaxe",       "TNT",      "Drill",
                                      "MultiBlock", "TNTFuturistic", "RobotHand"};
        int i = static_cast<int>(tool);
        return i >= 0 && i < 7 ? names[i] : "None";
    }

private:
    static void SendGroup(const char* name, const std::map<std::string, int>& group) {
        BaseAnalyticsEvent e(name);
        // Each map key becomes a parameter name with its count as the value. An empty group still
        // sends its event, without parameters.
        for (const auto& [key, count] : group) e.AddParameter(key, std::to_string(count));
        e.Send();
    }

    std::string _levelName;
    int _loadingTimeMs = 0;
    int _blocksAdded = 0, _blocksRemoved = 0, _npcInteractions = 0;
    std::map<std::string, int> _blockGroup, _npcGroup, _toolGroup, _toolUses, _equipGroup;
    std::map<std::string, double> _characterFlySeconds;
    double _flySeconds = 0;
    bool _flying = false;
    std::string _flyCharacter;
    std::chrono::steady_clock::time_point _flyStart{};
};

}  // namespace vg
