/*
 * Each control subscribes to one gameplay message in its constructor and handles it in the same
 * order: Accepts checks world, character and completion, the target is compared, and Add updates
 * the shared record. The progress callback then hands that record to the owner. The three controls
 * differ in the message they hear and in how much one message adds.
 */
#include "economy/missions/BaseQuestControl.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "economy/player/PlayerDataManager.h"
#include "vocabulary/Logger.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/BlockBase.h"
#include "world/BlockTypes.h"
#include "world/controller/VoxelWorldController.h"

namespace vg {

namespace {

// An unknown block type gives an empty name, which matches no quest because IsQuestValid has
// already refused empty targets.
std::string BlockName(BlockType type) {
    const BlockBase* base = BlockTypes::Find(type);
    return base ? LowerCase(base->Name()) : std::string();
}

void Log(const std::string& line) { Logger::Log("DailyQuest", line); }

}  // namespace

// One source shared by all controls, returned by reference so that it can be replaced; while it is
// empty, IsQuestValid asks the world controller.
std::function<std::string()>& BaseQuestControl::CurrentWorldId() {
    static std::function<std::string()> source;
    return source;
}

bool BaseQuestControl::IsQuestValid(const DailyQuest& quest) {
    if (quest._target._id.empty()) return false;
    const std::string world = CurrentWorldId() ? CurrentWorldId()() : VoxelWorldController::WorldId();
    if (!quest._mapId.empty() && LowerCase(quest._mapId) != LowerCase(world)) return false;
    if (quest._characterId.empty()) return true;
    return LowerCase(quest._characterId) == LowerCase(PlayerDataManager::EquippedCharacterOfPlayer());
}

bool BaseQuestControl::Accepts() {
    if (!IsQuestValid(_questData->_questInfo)) return false;
    // A finished quest is reported again but not counted further, so the owner's callback must
    // cope with repeated completions.
    if (_questData->_isCompleted) {
        if (_onProgressChanged) _onProgressChanged(_questData);
        return false;
    }
    return true;
}

// Completion is set before the callback, so the owner sees the final state. Progress is not
// capped: at 4 of 5, an amount of 3 gives 7 and completes the quest.
void BaseQuestControl::Add(int amount) {
    _questData->_actionProgress += amount;
    if (_questData->_actionProgress >= _questData->_questInfo._actionQuantity) _questData->_isCompleted = true;
    if (_onProgressChanged) _onProgressChanged(_questData);
}

DailyQuestInteractControl::DailyQuestInteractControl(QuestRecord data, ProgressChanged onProgressChanged)
    : BaseQuestControl(std::move(data), std::move(onProgressChanged)) {
    MessageBroadcaster::Instance().Subscribe<NpcInteractionMessage>(this);
}

// Runs again from the destructor after an explicit stop, so the owner may stop a control early and
// destroy it later.
void DailyQuestInteractControl::StopHandler() { MessageBroadcaster::Instance().Unsubscribe<NpcInteractionMessage>(this); }

void DailyQuestInteractControl::OnMessageReceived(const NpcInteractionMessage& message) {
    if (!Accepts()) return;
    if (_questData->_questInfo._target._id != LowerCase(message.NpcId)) return;
    Log("[Daily Quest] - Interact -  NPC: " + _questData->_questInfo._target._id);
    Add(1);
}

DailyQuestAddItemControl::DailyQuestAddItemControl(QuestRecord data, ProgressChanged onProgressChanged)
    : BaseQuestControl(std::move(data), std::move(onProgressChanged)) {
    MessageBroadcaster::Instance().Subscribe<OnBlockCreatedMessage>(this);
}

void DailyQuestAddItemControl::StopHandler() { MessageBroadcaster::Instance().Unsubscribe<OnBlockCreatedMessage>(this); }

void DailyQuestAddItemControl::OnMessageReceived(const OnBlockCreatedMessage& message) {
    // An exception, even one thrown by the progress callback, ends here as a log line and does not
    // travel on into the message bus.
    try {
        if (!Accepts()) return;
        if (_questData->_questInfo._target._id != BlockName(message.BlockType)) return;
        Log("[Daily Quest]  - Add - BLOCK: " + _questData->_questInfo._target._id);
        Add(1);
    } catch (const std::exception& e) {
        Log(std::string("[Daily Quest]  - Add - error: ") + e.what());
    }
}

DailyQuestDestroyItemControl::DailyQuestDestroyItemControl(QuestRecord data, ProgressChanged onProgressChanged)
    : BaseQuestControl(std::move(data), std::move(onProgressChanged)) {
    MessageBroadcaster::Instance().Subscribe<OnBlockDestroyedMessage>(this);
}

void DailyQuestDestroyItemControl::StopHandler() {
    MessageBroadcaster::Instance().Unsubscribe<OnBlockDestroyedMessage>(this);
}

void DailyQuestDestroyItemControl::OnMessageReceived(const OnBlockDestroyedMessage& message) {
    try {
        if (!Accepts()) return;
        // One message can cover several block types. The loop goes on after a match, so types
        // whose names are equal in lower case all count, each with its full amount: a count of 4
        // adds 4.
        for (const auto& [type, count] : message.BlockDestroyCount) {
            if (_questData->_questInfo._target._id != BlockName(type)) continue;
            Log("[Daily Quest] - Destroy - BLOCK: " + _questData->_questInfo._target._id +
                " Count: " + std::to_string(count));
            Add(count);
        }
    } catch (const std::exception& e) {
        Log(std::string("[Daily Quest]  - Destroy - error: ") + e.what());
    }
}

}  // namespace vg
