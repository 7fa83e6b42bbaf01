/*
 * Draws a sprite as a plain quad, a nine-part bordered box or a partly filled shape, and tests
 * pointer hits against its alpha. PopulateMesh picks the builder by type, and each builder cuts
 * positions and uvs together so the picture is not distorted by a partial fill. DrawingRect
 * supplies the rectangle for both drawing and hit testing, which keeps the two in agreement.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

Vector4 Image::DrawingRect() const {
    UiRect r = Rect().GetRect();
    Vector4 out{r.x, r.y, r.width, r.height};
    if (!preserveAspect || !sprite || type != Type::Simple) return out;
    Vector2 s = sprite->Size();
    if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return out;
    float spriteRatio = s.x / s.y, rectRatio = r.width / r.height;
    // The sprite is limited by width here, by height otherwise, and the pivot divides the spare
    // room. A 200 by 100 sprite in a 100 by 100 rectangle becomes 50 high, and pivot 0.5 raises it
    // by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        out.y += (r.height - h) * Rect().pivot.y;
        out.w = h;
    } else {
        float w = r.height * spriteRatio;
        out.x += (r.width - w) * Rect().pivot.x;
        out.z = w;
    }
    return out;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    Vector4 uv = sprite ? sprite->UvRect() : Vector4(0, 0, 1, 1);
    Vector4 r = DrawingRect();
    switch (type) {
        case Type::Sliced:
            // Without a sprite or a border there is nothing to slice, so the plain quad below is
            // used.
            if (sprite && sprite->border != Vector4(0)) {
                PopulateSliced(mesh, r, uv);
                return;
            }
            break;
        case Type::Filled:
            PopulateFilled(mesh, r, uv);
            return;
        case Type::Simple:
            break;
    }
    AddRectQuad(mesh, r, uv, color);
}

void Image::PopulateSliced(UiMesh& mesh, Vector4 r, Vector4 uv) const {
    Vector4 b = sprite->border;  // left, bottom, right, top in pixels
    Vector2 size = sprite->Size();
    // Borders wider than the rectangle shrink together so the corners still meet.
    float sx = b.x + b.z > r.z && b.x + b.z > 0 ? r.z / (b.x + b.z) : 1.0f;
    float sy = b.y + b.w > r.w && b.y + b.w > 0 ? r.w / (b.y + b.w) : 1.0f;
    // Four grid lines per axis bound the nine parts. Borders of 30 and 30 in a width of 40 scale
    // to 20 each, so the middle column is empty and gets skipped below.
    float xs[4] = {r.x, r.x + b.x * sx, r.x + r.z - b.z * sx, r.x + r.z};
    float ys[4] = {r.y, r.y + b.y * sy, r.y + r.w - b.w * sy, r.y + r.w};
    // The uvs use the unscaled border, so a shrunken corner still shows its whole artwork. A 10
    // pixel border of a 40 pixel sprite covers a quarter of its uv width.
    float us[4] = {uv.x, uv.x + (size.x > 0 ? b.x / size.x * uv.z : 0),
                   uv.x + uv.z - (size.x > 0 ? b.z / size.x * uv.z : 0), uv.x + uv.z};
    float vs[4] = {uv.y, uv.y + (size.y > 0 ? b.y / size.y * uv.w : 0),
                   uv.y + uv.w - (size.y > 0 ? b.w / size.y * uv.w : 0), uv.y + uv.w};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            AddRectQuad(mesh, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                        {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
        }
}

void Image::PopulateFilled(UiMesh& mesh, Vector4 r, Vector4 uv) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        PopulateRadial(mesh, r, uv, amount);
        return;
    }
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vector4 pr = r, pu = uv;
    // Pointers let one piece of code cut either axis.
    float* pos = axis == 0 ? &pr.x : &pr.y;
    float* len = axis == 0 ? &pr.z : &pr.w;
    float* upos = axis == 0 ? &pu.x : &pu.y;
    float* ulen = axis == 0 ? &pu.z : &pu.w;
    // The shift needs the full length, so it comes before the lengths are scaled. Width 200 filled
    // to 0.25 from the far edge starts 150 in and is 50 wide.
    if (fillOrigin == 1) {  // filling from the far edge
        *pos += *len * (1 - amount);
        *upos += *ulen * (1 - amount);
    }
    *len *= amount;
    *ulen *= amount;
    AddRectQuad(mesh, pr, pu, color);
}

void Image::PopulateRadial(UiMesh& mesh, Vector4 r, Vector4 uv, float amount) const {
    Vector2 c(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    float hw = r.z * 0.5f, hh = r.w * 0.5f;
    if (hw <= 0 || hh <= 0) return;
    // Start angles for origins 0 to 3: bottom, right, top, left.
    static constexpr float kOriginAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * 2 * kPi;
    // Sample the sweep evenly and add the rectangle's corners so its edges stay straight.
    std::vector<float> ts;
    int steps = std::max(1, static_cast<int>(std::ceil(64 * amount)));
    for (int i = 0; i <= steps; ++i) ts.push_back(sweep * static_cast<float>(i) / static_cast<float>(steps));
    for (float corner :
         {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)}) {
        // Distance from the start to the corner in the fill direction. Adding two full turns keeps
        // the fmod input positive. Clockwise from the bottom, the top right corner is at 1.25 pi.
        // Corners outside the sweep are dropped.
        float t = std::fmod((corner - start) * dir + 4 * kPi, 2 * kPi);
        if (t > 0 && t < sweep) ts.push_back(t);
    }
    // The fan joins neighbouring points, so the corners must be sorted in among the samples.
    std::sort(ts.begin(), ts.end());
    auto point = [&](float t) {
        float a = start + dir * t;
        Vector2 d(std::cos(a), std::sin(a));
        // The nearer edge along the ray wins. With half sizes 50 and 20 at 45 degrees, the top
        // edge is met first, at (20, 20). The huge value stands for an edge parallel to the ray.
        float k = std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f,
                           std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f);
        return c + d * k;
    };
    auto uvOf = [&](Vector2 p) {
        return Vector2(uv.x + (p.x - r.x) / r.z * uv.z, uv.y + (p.y - r.y) / r.w * uv.w);
    };
    // Indices count from the vertices already in the mesh, which need not be empty.
    auto centre = static_cast<uint32_t>(mesh.vertices.size());
    mesh.AddVert(Vector3(c, 0), color, uvOf(c));
    for (size_t i = 0; i < ts.size(); ++i) {
        Vector2 p = point(ts[i]);
        mesh.AddVert(Vector3(p, 0), color, uvOf(p));
        if (i > 0) {
            auto n = static_cast<uint32_t>(mesh.vertices.size());
            // The two orders give the triangles the same winding whichever way the fill runs.
            if (fillClockwise)
                mesh.AddTriangle(centre, n - 2, n - 1);
            else
                mesh.AddTriangle(centre, n - 1, n - 2);
        }
    }
}

// A threshold of 0 or less accepts the point without reading pixels, and one above 1 can never be
// met. An image without a usable texture counts as solid.
bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    if (!sprite || !sprite->texture || sprite->texture->Width() <= 0 || sprite->texture->Height() <= 0)
        return true;
    Vector2 local = Rect().WorldToLocal(screenPoint);
    Vector4 r = DrawingRect();
    if (r.z <= 0 || r.w <= 0) return false;
    float nx = (local.x - r.x) / r.z, ny = (local.y - r.y) / r.w;
    // Rejects points in the blank bands that preserveAspect leaves around the picture.
    if (nx < 0 || ny < 0 || nx > 1 || ny > 1) return false;
    Vector4 pr = sprite->PixelRect();
    const Texture2D& tex = *sprite->texture;
    // At nx = 1 the index would be one past the sprite's last column, so it is clamped to the
    // texture.
    int px = std::clamp(static_cast<int>(pr.x + nx * pr.z), 0, tex.Width() - 1);
    int py = std::clamp(static_cast<int>(pr.y + ny * pr.w), 0, tex.Height() - 1);
    return static_cast<float>(tex.GetPixel(px, py).a) / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
