#pragma once
// Plays skeletal animations on numbered tracks (higher tracks pose over lower ones): set one
// now, queue one after another, clear tracks, and hear starts, ends, completions and events.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton/Skeleton.h"
#include "engine/anim/skeleton/TrackEntry.h"

namespace engine::skeleton {

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    float timeScale = 1;

    // Replaces what the track plays; the old entry and any queued after it end. Null (and
    // an error logged) for an unknown animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animationName, bool loop);
    // Queues after the track's last entry. A delay above 0 counts from that entry's start;
    // 0 or less starts it when that entry completes (plus the delay).
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animationName, bool loop,
                                             float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(_tracks.size()); }

    // Moves the tracks on, switching to queued entries and calling listeners.
    void Update(float deltaSeconds);
    // Poses the skeleton from the setup pose with every track, lowest first.
    void Apply(Skeleton& skeleton) const;

    // Called for every entry, after the entry's own listeners.
    Signal<TrackEntry&> Start, Interrupt, End, Complete;
    Signal<TrackEntry&, const skeleton::Event&> Event;

private:
    enum class Kind { Start, Interrupt, End, Complete, Event, Dispose };
    struct Pending {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        skeleton::Event event;
    };
    std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view animationName, bool loop);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted);
    void DisposeQueue(const std::shared_ptr<TrackEntry>& first);
    void Advance(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    void Push(Kind kind, const std::shared_ptr<TrackEntry>& entry, skeleton::Event event = {});
    void Drain();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    std::vector<Pending> _pending;
    bool _draining = false;
};

}  // namespace engine::skeleton
