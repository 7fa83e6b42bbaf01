/*
 * Defines immutable value messages: each constructor with a payload takes it by value and stores
 * it in a const public field, so a subscriber reads the data directly and cannot alter it for the
 * next one. The message type itself is the routing key, since subscribers implement
 * IMessageSubscriber for one message class. The classes share no state and need no order among
 * themselves.
 */
#pragma once
// What the backend manager announces on the bus. The connection, offer and balance errors are
// in vocabulary/messages/BrimbleCloudsErrorMessages.h. Boards and configurations travel as the
// backend's own models; the economy and missions subsystems map them into theirs.

#include <string>
#include <utility>
#include <vector>

#include "backend/model/BrimbleCloudsEnums.h"
#include "backend/model/BrimbleCloudsModels.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

class BrimbleCloudsUpdatedCoinsBalanceMessage : public IMessage {
public:
    explicit BrimbleCloudsUpdatedCoinsBalanceMessage(int32_t coins) : CoinsBalance(coins) {}
    // The previous balance is not carried, so a subscriber that shows a difference must remember
    // the last value itself.
    const int32_t CoinsBalance;
};

// One message per inventory list, carrying the received (or cleared) list.
template <int Kind>
class BrimbleCloudsInventoryListUpdated : public IMessage {
public:
    // Kind is used nowhere in the body; it only makes each list a separate type. Two aliases with
    // the same number would be one type, and their subscribers could no longer be told apart.
    explicit BrimbleCloudsInventoryListUpdated(std::vector<std::string> ids) : Ids(std::move(ids)) {}
    // Being const, this vector is copied even when the message is moved.
    const std::vector<std::string> Ids;
};
using BrimbleCloudsInventoryCharactersUpdated = BrimbleCloudsInventoryListUpdated<0>;
using BrimbleCloudsInventoryCharacterSkinsUpdated = BrimbleCloudsInventoryListUpdated<1>;
using BrimbleCloudsInventoryToolsUpdated = BrimbleCloudsInventoryListUpdated<2>;
using BrimbleCloudsInventoryMapsUpdated = BrimbleCloudsInventoryListUpdated<3>;
using BrimbleCloudsInventoryBlocksUpdated = BrimbleCloudsInventoryListUpdated<4>;

class BrimbleCloudsInventoryUpdateError : public IMessage {
public:
    explicit BrimbleCloudsInventoryUpdateError(BrimbleCloudsStatus status) : Status(status) {}
    const BrimbleCloudsStatus Status;
};

class BrimbleCloudsItemBoardUpdated : public IMessage {
public:
    // Passing a cached board copies it, so later cache changes do not reach this message.
    explicit BrimbleCloudsItemBoardUpdated(GetItemBoardResponse board) : ItemBoard(std::move(board)) {}
    const GetItemBoardResponse ItemBoard;
};

class BrimbleCloudsMissionBoardReceived : public IMessage {
public:
    explicit BrimbleCloudsMissionBoardReceived(std::vector<BrimbleCloudsMissionStatus> missions)
        : Missions(std::move(missions)) {}
    const std::vector<BrimbleCloudsMissionStatus> Missions;
};

// Carries no status, so a subscriber cannot tell one cause from another.
class BrimbleCloudsMissionBoardError : public IMessage {};

class BrimbleCloudsLootBoxProfileUpdatedMessage : public IMessage {
public:
    explicit BrimbleCloudsLootBoxProfileUpdatedMessage(BrimbleCloudsLootBoxProfile profile) : NewProfile(std::move(profile)) {}
    const BrimbleCloudsLootBoxProfile NewProfile;
};

class EventsBoardReceivedMessage : public IMessage {
public:
    explicit EventsBoardReceivedMessage(GetEventsBoardResponse board) : EventsBoard(std::move(board)) {}
    const GetEventsBoardResponse EventsBoard;
};

class StarHuntEventInfoReceivedMessage : public IMessage {
public:
    explicit StarHuntEventInfoReceivedMessage(GetStarHuntEventInfoResponse info) : StarHuntEventInfo(std::move(info)) {}
    const GetStarHuntEventInfoResponse StarHuntEventInfo;
};

class BrimbleCloudsLootBoxSuccessOpenMessage : public IMessage {
public:
    // Takes an OpenedLootBox, not the BrimbleCloudsOpenLootBoxResult that OpenLootBox hands its
    // success callback.
    explicit BrimbleCloudsLootBoxSuccessOpenMessage(OpenedLootBox box) : Opened(std::move(box)) {}
    const OpenedLootBox Opened;
};

}  // namespace vg
