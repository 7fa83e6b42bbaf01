/*
 * Starts clips on a player and either waits for them or stops at a chosen moment. Clips are played
 * by name, so the methods that take a clip first register it through AddNewClip. The PlayAndWait
 * routines start playback and then hand over to WaitWhileIsplaying; the sampling methods play,
 * sample and stop. Overloads with neither name nor clip use the player's own clip.
 */
#include "ui/animation/AnimationUtil.h"

namespace vg {

void AnimationUtil::AddNewClip(engine::ClipPlayer& player, const Clip& clip) {
    if (!clip || player.GetClip(clip->name)) return;
    player.AddClip(clip, clip->name);
}

void AnimationUtil::SetLength(engine::ClipPlayer& player, const std::string& name, float newDuration) {
    engine::AnimationState* state = player.GetState(name);
    if (!state || newDuration <= 0) return;
    // A clip of 2 seconds that should last 0.5 gets speed 4. The check above keeps a zero duration
    // out of the division.
    state->speed = state->Length() / newDuration;
}

void AnimationUtil::SafePlay(engine::ClipPlayer& player, const Clip& clip) {
    if (!clip) return;
    // Registration has to come before Play, which goes by name. If the player already has another
    // clip of that name, that one plays.
    AddNewClip(player, clip);
    player.Play(clip->name);
}

void AnimationUtil::SafeCrossFade(engine::ClipPlayer& player, const Clip& clip, float fadeLength) {
    if (!clip) return;
    AddNewClip(player, clip);
    player.CrossFade(clip->name, fadeLength);
}

engine::Routine AnimationUtil::WaitWhileIsplaying(Player player) {
    // This frame is waited for before any test, so even a null player costs one frame.
    co_await engine::NextFrame{};
    while (player && player->Enabled() && player->IsPlaying()) co_await engine::NextFrame{};
}

engine::Routine AnimationUtil::PlayAndWait(Player player) {
    if (player) player->Play();
    engine::Routine wait = WaitWhileIsplaying(player);
    co_await std::move(wait);
}

engine::Routine AnimationUtil::PlayAndWait(Player player, std::string name) {
    if (player) player->Play(name);
    engine::Routine wait = WaitWhileIsplaying(player);
    co_await std::move(wait);
}

engine::Routine AnimationUtil::PlayAndWait(Player player, Clip clip) {
    // A null clip starts nothing, and the wait then covers whatever the player is already playing.
    if (player) SafePlay(*player, clip);
    engine::Routine wait = WaitWhileIsplaying(player);
    co_await std::move(wait);
}

engine::Routine AnimationUtil::PlayAndWait(Player player, std::string name, float fadeLength) {
    if (player) player->CrossFade(name, fadeLength);
    engine::Routine wait = WaitWhileIsplaying(player);
    co_await std::move(wait);
}

engine::Routine AnimationUtil::PlayAndWait(Player player, Clip clip, float fadeLength) {
    if (player) SafeCrossFade(*player, clip, fadeLength);
    engine::Routine wait = WaitWhileIsplaying(player);
    co_await std::move(wait);
}

// Same behaviour as PlayAndWait with a clip and a fade; the clip is moved because it is not needed
// here again.
engine::Routine AnimationUtil::CrossFadeAndWait(Player player, Clip clip, float fadeLength) {
    engine::Routine play = PlayAndWait(player, std::move(clip), fadeLength);
    co_await std::move(play);
}

// Gives an empty name when the player has no clip of its own.
std::string AnimationUtil::DefaultName(const engine::ClipPlayer& player) {
    return player.clip ? player.clip->name : std::string();
}

void AnimationUtil::PlayInNormalizedTime(engine::ClipPlayer& player, const std::string& name, float t) {
    // The stop comes before the name is tried, so a name that cannot be played still ends the
    // current playback.
    player.Stop();
    if (!player.Play(name)) return;
    // t is a fraction of the clip, 0 for the start and 1 for the end. Playback is left running
    // afterwards; the SampleInNormalizedTime methods are the ones that stop it.
    if (engine::AnimationState* state = player.GetState(name)) state->SetNormalizedTime(t);
    player.Sample();
}

void AnimationUtil::PlayInNormalizedTime(engine::ClipPlayer& player, float t) {
    // The player's own clip may not be registered under its name yet, and the call below finds it
    // by name.
    if (player.clip) AddNewClip(player, player.clip);
    PlayInNormalizedTime(player, DefaultName(player), t);
}

void AnimationUtil::SampleInNormalizedTime(engine::ClipPlayer& player, const std::string& name, float t) {
    PlayInNormalizedTime(player, name, t);
    // Must follow the sampling done inside the call above, which needs the clip playing.
    player.Stop();
}

void AnimationUtil::SampleInNormalizedTime(engine::ClipPlayer& player, float t) {
    PlayInNormalizedTime(player, t);
    player.Stop();
}

void AnimationUtil::SampleInAnimationStart(engine::ClipPlayer& player, const std::string& clipName) {
    player.Stop();
    // No time is set here: the method counts on Play after Stop beginning at the clip's start. The
    // last stop runs even if Play fails.
    if (player.Play(clipName)) player.Sample();
    player.Stop();
}

void AnimationUtil::SampleInAnimationStart(engine::ClipPlayer& player) {
    if (player.clip) AddNewClip(player, player.clip);
    SampleInAnimationStart(player, DefaultName(player));
}

void AnimationUtil::SampleInAnimationStart(engine::ClipPlayer& player, const Clip& clip) {
    if (!clip) return;
    AddNewClip(player, clip);
    SampleInAnimationStart(player, clip->name);
}

void AnimationUtil::SampleInAnimationEnd(engine::ClipPlayer& player) {
    SampleInNormalizedTime(player, 1);
}

void AnimationUtil::SampleInAnimationEnd(engine::ClipPlayer& player, const Clip& clip) {
    if (!clip) return;
    // Registered first because the sampling below looks the clip up by name.
    AddNewClip(player, clip);
    SampleInNormalizedTime(player, clip->name, 1);
}

void AnimationUtil::SampleInAnimationEnd(engine::ClipPlayer& player, const std::string& clipName) {
    SampleInNormalizedTime(player, clipName, 1);
}

void AnimationUtil::PlayFromTime(engine::ClipPlayer& player, const std::string& name, float time) {
    engine::AnimationState* state = player.GetState(name);
    // Leaves before anything is stopped, so an unknown name or an empty clip does not disturb the
    // current playback. It also keeps zero out of the division.
    if (!state || state->Length() <= 0) return;
    // Turns seconds into a fraction: 1.5 seconds into a clip of 3 gives 0.5.
    PlayInNormalizedTime(player, name, time / state->Length());
}

}  // namespace vg
