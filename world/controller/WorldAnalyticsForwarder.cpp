/*
 * Turns the events of one world visit into calls on an AnalyticsController that Start creates
 * anew. Until then the events are dropped, so callers need no check of their own. The tool in hand
 * and the worn character are asked from the two callbacks when an event needs them, so a block is
 * credited to the tool held as the event arrives.
 */
#include "world/controller/WorldAnalyticsForwarder.h"

#include "world/data/BlockTypeNames.h"

namespace vg {

void WorldAnalyticsForwarder::Start(const std::string& worldId) {
    _analytics = std::make_unique<AnalyticsController>(worldId);
}

// The loading time is 0 because the world is already open; tool and character are reported again
// since the new record has seen neither.
void WorldAnalyticsForwarder::Restart(const std::string& worldId, bool withTool) {
    Start(worldId);
    _analytics->SetLoadingTime(0);
    if (withTool) _analytics->ToolSelected(CurrentTool());
    _analytics->CharacterEquipped(EquippedCharacter());
}

void WorldAnalyticsForwarder::LoadingTime(int milliseconds) {
    if (_analytics) _analytics->SetLoadingTime(milliseconds);
}

void WorldAnalyticsForwarder::ToolSelected(ToolKind tool) {
    if (_analytics) _analytics->ToolSelected(tool);
}

void WorldAnalyticsForwarder::ToolInHandSelected() {
    if (_analytics) _analytics->ToolSelected(CurrentTool());
}

void WorldAnalyticsForwarder::CharacterEquipped() {
    if (_analytics) _analytics->CharacterEquipped(EquippedCharacter());
}

// Uses the id the caller passes, not the _equippedCharacter callback, so the result does not
// depend on whether that source already names the new character.
void WorldAnalyticsForwarder::CharacterChanged(const std::string& characterId, bool flying) {
    if (!_analytics) return;
    _analytics->CharacterEquipped(characterId);
    // Starting the new character's flight stops the old one's.
    if (flying) _analytics->StartFlyTimer(characterId);
}

void WorldAnalyticsForwarder::FlightStarted() {
    if (_analytics) _analytics->StartFlyTimer(EquippedCharacter());
}

void WorldAnalyticsForwarder::FlightStopped() {
    if (_analytics) _analytics->StopFlyTimer(EquippedCharacter());
}

void WorldAnalyticsForwarder::BlockAdded(BlockType type) {
    if (_analytics) _analytics->BlockAdded(std::string(BlockTypeNames::Name(type)), CurrentTool());
}

void WorldAnalyticsForwarder::BlockRemoved(BlockType type) {
    if (_analytics) _analytics->BlockRemoved(std::string(BlockTypeNames::Name(type)), CurrentTool());
}

void WorldAnalyticsForwarder::MultipleBlocksRemoved(const std::map<BlockType, int>& destroyCount) {
    if (!_analytics) return;
    // Counts are summed under the name: two types sharing one name, with 3 and 2 removed, are
    // passed on as 5.
    std::map<std::string, int> byName;
    for (const auto& [type, count] : destroyCount) byName[std::string(BlockTypeNames::Name(type))] += count;
    _analytics->MultipleBlocksRemoved(byName, CurrentTool());
}

void WorldAnalyticsForwarder::NpcInteraction(const std::string& npc) {
    if (_analytics) _analytics->NpcInteractionMade(npc);
}

void WorldAnalyticsForwarder::SendEvents(const std::string& worldId, float farClipPlane) {
    if (_analytics) _analytics->SendAnalyticsEvents(worldId, farClipPlane);
}

}  // namespace vg
