/*
 * Solves a ray against a sphere, capsule or box in double precision, and moves hits on
 * axis-aligned faces onto the face's plane. ExactConvexHit takes shape and pose from the Bullet
 * object and passes one ExactHit to the matching solver; a solver replaces it only with a nearer
 * entry, so several surfaces can compete for the same record. SnapToFace works from the
 * ColliderBody and corrects a hit that is already filled in. Both need a unit direction, because
 * the ray parameter is stored as the distance.
 */
#include "engine/physics/RayShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/ColliderBody.h"

namespace engine::detail {
namespace {

// Index of the axis a unit vector runs along, in either sense, or -1. The limit still admits a
// tilt of about 0.8 degrees.
int AxisOf(const glm::dvec3& n) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(n[i]) > 0.9999) return i;
    return -1;
}

struct ExactHit {
    // Infinity stands for no hit yet, so any finite entry beats it.
    double t = std::numeric_limits<double>::infinity();
    glm::dvec3 normal{0};
};

// For unit d the sphere equation becomes t*t + 2*b*t + cc = 0, and the smaller root is the entry.
// From 5 units in front of a sphere of radius 1: b = -5, cc = 24, disc = 1, t = 4.
void RaySphere(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& c, double r, ExactHit& best) {
    glm::dvec3 oc = o - c;
    double b = glm::dot(oc, d), cc = glm::dot(oc, oc) - r * r, disc = b * b - cc;
    if (disc < 0 || r <= 0) return;
    double t = -b - std::sqrt(disc);
    // An origin inside the sphere has a negative near root and so gives no hit.
    if (t < 0 || t >= best.t) return;
    best.t = t;
    best.normal = (o + d * t - c) / r;
}

// Solves the side as an endless cylinder around p0-p1, scaled by baba so the axis needs no
// normalising, then lets the two end spheres compete.
void RayCapsule(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& p0, const glm::dvec3& p1,
                double r, ExactHit& best) {
    glm::dvec3 ba = p1 - p0, oa = o - p0;
    double baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
    double a = baba - bard * bard;
    double b = baba * glm::dot(d, oa) - baoa * bard;
    double c = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
    double h = b * b - a * c;
    // a approaches zero when the ray runs along the axis or p0 equals p1; dividing by it would
    // fail, and the end spheres cover both cases.
    if (h >= 0 && a > 1e-12) {
        double t = (-b - std::sqrt(h)) / a;
        // y / baba is the position along the axis, 0 at p0 and 1 at p1. Outside that range the
        // point lies beyond the side.
        double y = baoa + t * bard;
        if (t >= 0 && y > 0 && y < baba && t < best.t) {
            best.t = t;
            best.normal = (oa + d * t - ba * (y / baba)) / r;
        }
    }
    RaySphere(o, d, p0, r, best);
    RaySphere(o, d, p1, r, best);
}

// In the box's own frame each axis is a pair of planes; the ray is inside from its last entry
// (tMin) to its first exit (tMax). With half 1, origin (-5, 0, 0) and direction +x, that is 4 to
// 6, with normal -x.
void RayBox(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& center, const glm::dquat& rot,
            const glm::dvec3& half, ExactHit& best) {
    glm::dquat inv = glm::inverse(rot);
    glm::dvec3 lo = inv * (o - center), ld = inv * d;
    double tMin = -std::numeric_limits<double>::infinity(), tMax = std::numeric_limits<double>::infinity();
    glm::dvec3 n(0);
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes misses if it starts outside them; otherwise the
        // axis sets no limit.
        if (std::fabs(ld[i]) < 1e-15) {
            if (std::fabs(lo[i]) > half[i]) return;
            continue;
        }
        double t1 = (-half[i] - lo[i]) / ld[i], t2 = (half[i] - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            n = glm::dvec3(0);
            n[i] = ld[i] > 0 ? -1 : 1;
        }
        tMax = std::min(tMax, t2);
    }
    // tMin is negative both for a box behind the ray and for an origin inside it.
    if (tMin > tMax || tMin < 0 || tMin >= best.t) return;
    best.t = tMin;
    best.normal = rot * n;
}

}  // namespace

void ExactConvexHit(const btCollisionObject& object, const Vector3& origin, const Vector3& dir,
                    RaycastHit& hit) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    glm::dvec3 o(origin), d(dir), c(FromBt(pose.getOrigin()));
    glm::dquat rot(FromBt(pose.getRotation()));
    ExactHit best;
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            RaySphere(o, d, c, static_cast<const btSphereShape*>(shape)->getRadius(), best);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* capsule = static_cast<const btCapsuleShape*>(shape);
            glm::dvec3 axis(0);
            // The half height leaves out the caps, so c - axis and c + axis are the centres of the
            // end spheres.
            axis[capsule->getUpAxis()] = capsule->getHalfHeight();
            axis = rot * axis;
            RayCapsule(o, d, c - axis, c + axis, capsule->getRadius(), best);
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            RayBox(o, d, c, rot,
                   glm::dvec3(FromBt(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin())),
                   best);
            break;
        default:
            return;
    }
    if (!std::isfinite(best.t)) return;
    hit.distance = float(best.t);
    // Built from the rounded distance so that point and distance agree.
    hit.point = origin + dir * hit.distance;
    hit.normal = Vector3(glm::normalize(best.normal));
}

void SnapToFace(const ColliderBody& body, const Vector3& origin, const Vector3& dir, RaycastHit& hit) {
    if (body.desc.kind == ColliderShape::Kind::Mesh && hit.triangleIndex >= 0) {
        size_t t = size_t(hit.triangleIndex) * 3;
        if (!body.built.indices || !body.built.vertices) return;
        const auto& idx = *body.built.indices;
        const auto& vd = *body.built.vertices;
        // Triangle 7, for example, reads index entries 21 to 23.
        if (t + 2 >= idx.size()) return;
        Vector3 v[3];
        for (int k = 0; k < 3; ++k) {
            const Vector3 local = vd[size_t(idx[t + k])];
            v[k] = body.position + body.rotation * (local * body.scale);
        }
        glm::dvec3 a(v[0]), b(v[1]), c(v[2]);
        glm::dvec3 n = glm::cross(b - a, c - a);
        double len = glm::length(n);
        // A triangle without area has no normal to work with.
        if (len <= 0) return;
        n /= len;
        // The exact distance along the ray to the triangle's plane.
        double denom = glm::dot(n, glm::dvec3(dir));
        if (std::fabs(denom) > 1e-12) {
            double d = glm::dot(n, a - glm::dvec3(origin)) / denom;
            if (d >= 0) {
                hit.distance = float(d);
                hit.point = origin + dir * hit.distance;
            }
        }
        int axis = AxisOf(n);
        if (axis < 0) return;
        // AxisOf lets a slight tilt through, so the vertices must also share this coordinate
        // before v[0] can stand for the whole plane.
        if (std::fabs(v[1][axis] - v[0][axis]) > 1e-5f || std::fabs(v[2][axis] - v[0][axis]) > 1e-5f) return;
        hit.point[axis] = v[0][axis];
        Vector3 exact(0);
        // The sign follows the hit's normal, not n, whose direction depends on the vertex winding.
        exact[axis] = hit.normal[axis] < 0 ? -1.0f : 1.0f;
        hit.normal = exact;
    } else if (body.desc.kind == ColliderShape::Kind::Box && body.rotation.x == 0 && body.rotation.y == 0 &&
               body.rotation.z == 0) {
        int axis = AxisOf(glm::dvec3(hit.normal));
        if (axis < 0) return;
        float sign = hit.normal[axis] < 0 ? -1.0f : 1.0f;
        float half = std::fabs(body.desc.size[axis] * body.scale[axis]) * 0.5f;
        float center = body.position[axis] + body.built.offset[axis];
        // With center 2, size 1, scale 3 and a positive normal, the face lies at 2 + 1.5 = 3.5.
        hit.point[axis] = center + sign * half;
        Vector3 exact(0);
        exact[axis] = sign;
        hit.normal = exact;
    }
}

}  // namespace engine::detail
