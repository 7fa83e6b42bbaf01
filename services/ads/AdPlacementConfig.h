#pragma once
// One place in the game that shows an ad: its own id, the network's unit ids, its kind and,
// for a banner, where it stands. Made by the scene builders as configuration.

#include <memory>
#include <string>

#include "services/crash/AttributionEvents.h"

namespace vg {

// The same order as the network's banner positions.
enum class BannerAdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

enum class InterstitialAdState { Loading = 0, Loaded = 1, LoadingFailed = 2, Consumed = 3, Unknown = 4 };
enum class RewardedAdLoadState { Loaded = 0, Loading = 1, LoadingFailed = 2, ShowingFailed = 3, Consumed = 4, Unknown = 5 };

const char* RewardedAdLoadStateName(RewardedAdLoadState state);

struct AdPlacementConfig {
    std::string _id;
    std::string _placementIdIos;
    std::string _placementIdAndroid;
    AdPlacementType _placementType = AdPlacementType::Interstitial;
    BannerAdPosition _bannerAdPosition = BannerAdPosition::Bottom;

    const std::string& Id() const { return _id; }
    // Every ad object is made with the Android unit id.
    const std::string& PlacementId() const { return _placementIdAndroid; }
    AdPlacementType PlacementType() const { return _placementType; }
    BannerAdPosition AdPosition() const { return _bannerAdPosition; }
    std::string ToString() const;
};

using AdConfig = std::shared_ptr<const AdPlacementConfig>;

}  // namespace vg
