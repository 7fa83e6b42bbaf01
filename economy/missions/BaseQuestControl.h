#pragma once
// A counter for one quest: listens to the gameplay message of its action and adds to the
// quest's progress record. Stopping it (or destroying it) ends its listening.

#include <functional>
#include <string>

#include "economy/missions/DailyQuest.h"
#include "gameplay/skills/OnBlockCreatedMessage.h"
#include "gameplay/skills/OnBlockDestroyedMessage.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/NpcInteractionMessage.h"

namespace vg {

class BaseQuestControl {
public:
    using ProgressChanged = std::function<void(const QuestRecord&)>;

    virtual ~BaseQuestControl() = default;
    virtual void StopHandler() = 0;

    // The quest counts here: it has a target, is of this world (or of any) and, when it names
    // a character, that character is equipped (all compared in lower case).
    static bool IsQuestValid(const DailyQuest& quest);
    // The world being played; the world controller's unless a test sets its own.
    static std::function<std::string()>& CurrentWorldId();

protected:
    BaseQuestControl(QuestRecord data, ProgressChanged onProgressChanged)
        : _questData(std::move(data)), _onProgressChanged(std::move(onProgressChanged)) {}
    // Steps 1 and 2 of every message: false when the message is to be ignored or was answered.
    bool Accepts();
    void Add(int amount);

    QuestRecord _questData;
    ProgressChanged _onProgressChanged;
};

class DailyQuestInteractControl : public BaseQuestControl, public IMessageSubscriber<NpcInteractionMessage> {
public:
    DailyQuestInteractControl(QuestRecord data, ProgressChanged onProgressChanged);
    ~DailyQuestInteractControl() override { StopHandler(); }
    void StopHandler() override;
    void OnMessageReceived(const NpcInteractionMessage& message) override;
};

class DailyQuestAddItemControl : public BaseQuestControl, public IMessageSubscriber<OnBlockCreatedMessage> {
public:
    DailyQuestAddItemControl(QuestRecord data, ProgressChanged onProgressChanged);
    ~DailyQuestAddItemControl() override { StopHandler(); }
    void StopHandler() override;
    void OnMessageReceived(const OnBlockCreatedMessage& message) override;
};

class DailyQuestDestroyItemControl : public BaseQuestControl, public IMessageSubscriber<OnBlockDestroyedMessage> {
public:
    DailyQuestDestroyItemControl(QuestRecord data, ProgressChanged onProgressChanged);
    ~DailyQuestDestroyItemControl() override { StopHandler(); }
    void StopHandler() override;
    void OnMessageReceived(const OnBlockDestroyedMessage& message) override;
};

}  // namespace vg
