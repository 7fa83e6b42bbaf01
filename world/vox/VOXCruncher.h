#pragma once
// A box of voxel cells (inclusive begin and end) of one palette index, with the faces to draw.

#include <cstdint>

namespace vg {

// left -x, right +x, bottom -y, top +y, back +z, front -z.
struct VOXVisiableFaces {
    bool left = true, right = true, bottom = true, top = true, back = true, front = true;

    VOXVisiableFaces() = default;
    VOXVisiableFaces(bool l, bool r, bool b, bool t, bool bk, bool f)
        : left(l), right(r), bottom(b), top(t), back(bk), front(f) {}
    int Count() const { return left + right + bottom + top + back + front; }
    friend bool operator==(const VOXVisiableFaces&, const VOXVisiableFaces&) = default;
};

class VOXCruncher {
public:
    // Full ints: a face on the far side of a 256-cell grid lies at 256, which a byte would wrap to 0.
    struct Vector3 {
        int32_t x = 0, y = 0, z = 0;
        friend bool operator==(const Vector3&, const Vector3&) = default;
    };

    Vector3 begin, end;
    int32_t material = 0;
    VOXVisiableFaces faces;

    VOXCruncher() = default;
    VOXCruncher(Vector3 begin_, Vector3 end_, int32_t material_)
        : begin(begin_), end(end_), material(material_) {}
    VOXCruncher(int beginX, int endX, int beginY, int endY, int beginZ, int endZ, int32_t material_)
        : begin{beginX, beginY, beginZ}, end{endX, endY, endZ}, material(material_) {}
    VOXCruncher(int beginX, int endX, int beginY, int endY, int beginZ, int endZ, VOXVisiableFaces faces_,
                int32_t material_)
        : begin{beginX, beginY, beginZ}, end{endX, endY, endZ}, material(material_), faces(faces_) {}
};

}  // namespace vg
