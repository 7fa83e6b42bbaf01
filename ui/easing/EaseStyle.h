/*
 * Numbers the easing curves so that one can be picked by value, as EaseMethods::GetEase does.
 */
#pragma once

#include <cstdint>

namespace vg {

enum class EaseStyle : int32_t {
    // Values count up from 0, so BackEaseIn is 4; inserting or reordering entries renumbers those
    // after them.
    Linear,
    LinearEaseIn,
    LinearEaseOut,
    LinearEaseInOut,
    BackEaseIn,
    BackEaseOut,
    BackEaseInOut,
    BounceEaseIn,
    BounceEaseOut,
    BounceEaseInOut,
    CircleEaseIn,
    CircleEaseOut,
    CircleEaseInOut,
    CubicEaseIn,
    CubicEaseOut,
    CubicEaseInOut,
    ElasticEaseIn,
    ElasticEaseOut,
    ElasticEaseInOut,
    ExpoEaseIn,
    ExpoEaseOut,
    ExpoEaseInOut,
    QuadEaseIn,
    QuadEaseOut,
    QuadEaseInOut,
    QuartEaseIn,
    QuartEaseOut,
    QuartEaseInOut,
    QuintEaseIn,
    QuintEaseOut,
    QuintEaseInOut,
    SineEaseIn,
    SineEaseOut,
    SineEaseInOut,
    StrongEaseIn,
    StrongEaseOut,
    StrongEaseInOut,
};

}  // namespace vg
