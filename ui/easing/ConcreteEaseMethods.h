/*
 * Offers easing curves as static functions without state. All but the Full variants share one
 * signature of four floats, so they can be stored in the same kind of callable and swapped freely.
 * Apart from the linear ones, in forms put the slow or swinging part at the start, out forms at
 * the end and in-out forms at both. A result is close to b at t = 0 and close to b + c at t = d,
 * but may leave that range in between.
 */
#pragma once
// The classic (t, b, c, d) easing curves: current time, initial value, total change, duration.

namespace vg {

struct ConcreteEaseMethods {
    // The four linear forms compute the same straight line.
    static float LinearEaseNone(float t, float b, float c, float d);
    static float LinearEaseIn(float t, float b, float c, float d);
    static float LinearEaseOut(float t, float b, float c, float d);
    static float LinearEaseInOut(float t, float b, float c, float d);

    static float BackEaseIn(float t, float b, float c, float d);
    static float BackEaseOut(float t, float b, float c, float d);
    static float BackEaseInOut(float t, float b, float c, float d);
    // s sets how far the curve overshoots; 0 leaves a plain cubic curve.
    static float BackEaseInFull(float t, float b, float c, float d, float s);
    static float BackEaseOutFull(float t, float b, float c, float d, float s);
    // s is raised by 1.525 inside, as the in-out curve needs a stronger overshoot.
    static float BackEaseInOutFull(float t, float b, float c, float d, float s);

    // The bounces stay between b and b + c for t in 0..d, unlike Back and Elastic.
    static float BounceEaseIn(float t, float b, float c, float d);
    static float BounceEaseOut(float t, float b, float c, float d);
    static float BounceEaseInOut(float t, float b, float c, float d);

    // Time outside 0..d can give NaN here, since a square root is taken.
    static float CircleEaseIn(float t, float b, float c, float d);
    static float CircleEaseOut(float t, float b, float c, float d);
    static float CircleEaseInOut(float t, float b, float c, float d);

    static float CubicEaseIn(float t, float b, float c, float d);
    static float CubicEaseOut(float t, float b, float c, float d);
    static float CubicEaseInOut(float t, float b, float c, float d);

    static float ElasticEaseIn(float t, float b, float c, float d);
    static float ElasticEaseOut(float t, float b, float c, float d);
    static float ElasticEaseInOut(float t, float b, float c, float d);
    // a: amplitude, p: period; 0 picks the defaults.
    static float ElasticEaseInFull(float t, float b, float c, float d, float a, float p);
    // An amplitude smaller than |c| is replaced by c, and p is in the same unit as t and d.
    static float ElasticEaseOutFull(float t, float b, float c, float d, float a, float p);
    static float ElasticEaseInOutFull(float t, float b, float c, float d, float a, float p);

    static float ExpoEaseIn(float t, float b, float c, float d);
    static float ExpoEaseOut(float t, float b, float c, float d);
    static float ExpoEaseInOut(float t, float b, float c, float d);

    static float QuadEaseIn(float t, float b, float c, float d);
    static float QuadEaseOut(float t, float b, float c, float d);
    static float QuadEaseInOut(float t, float b, float c, float d);

    static float QuartEaseIn(float t, float b, float c, float d);
    static float QuartEaseOut(float t, float b, float c, float d);
    static float QuartEaseInOut(float t, float b, float c, float d);

    static float QuintEaseIn(float t, float b, float c, float d);
    static float QuintEaseOut(float t, float b, float c, float d);
    static float QuintEaseInOut(float t, float b, float c, float d);

    static float SineEaseIn(float t, float b, float c, float d);
    static float SineEaseOut(float t, float b, float c, float d);
    static float SineEaseInOut(float t, float b, float c, float d);

    // The Strong forms forward to Quint, so t = 0.5d gives 1/32 of c on the way in.
    static float StrongEaseIn(float t, float b, float c, float d);
    static float StrongEaseOut(float t, float b, float c, float d);
    static float StrongEaseInOut(float t, float b, float c, float d);
};

}  // namespace vg
