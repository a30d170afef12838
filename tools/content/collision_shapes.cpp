// Measuring drawn collision shapes.
#include "content/collision_shapes.h"

#include <cmath>

#include "content/content_error.h"
#include "content/source_json.h"

namespace tools {
namespace {

// The run of solid cells along one line of a shape: first and last, or -1 when empty;
// `runs` counts separate runs.
struct Run {
    int first = -1, last = -1, runs = 0, longest_edge_run = 0, edge_first = -1, edge_last = -1;
};

template <typename Get> Run FindRun(Get solid) {
    Run r;
    for (int i = 0; i < 16; i++) {
        if (!solid(i)) continue;
        if (i == 0 || !solid(i - 1)) {
            r.runs++;
            int end = i;
            while (end + 1 < 16 && solid(end + 1))
                end++;
            bool touches = i == 0 || end == 15;
            int length = end - i + 1;
            if (touches && length >= r.longest_edge_run)
                r.longest_edge_run = length, r.edge_first = i, r.edge_last = end;
        }
        if (r.first < 0) r.first = i;
        r.last = i;
    }
    return r;
}

// Solid from the far edge (index 15) gives a positive extent, from the near edge a
// negative one.
int8_t Extent(int first, int last) {
    if (last == 15) return int8_t(16 - first);
    return int8_t(-(last + 1));
}

uint8_t SurfaceAngle(const ShapeMask& mask, const int8_t heights[16]) {
    bool any_floor = false, any_ceiling = false;
    int solid_count = 0;
    for (int c = 0; c < 16; c++) {
        any_floor |= heights[c] > 0 && heights[c] < 16; // a full column suits either side
        any_ceiling |= heights[c] < 0;
    }
    for (const auto& row : mask)
        for (bool s : row)
            solid_count += s;
    if (solid_count == 0 || solid_count == 256 || (any_floor && any_ceiling)) return 0xFF;

    // Boundary pixels: solid pixels with a free 4-neighbour inside the shape.
    double sx = 0, sy = 0, n = 0, cx = 0, cy = 0;
    std::vector<std::pair<double, double>> points;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            if (!mask[size_t(y)][size_t(x)]) continue;
            cx += x, cy += y;
            bool edge = (x > 0 && !mask[size_t(y)][size_t(x - 1)]) ||
                        (x < 15 && !mask[size_t(y)][size_t(x + 1)]) ||
                        (y > 0 && !mask[size_t(y - 1)][size_t(x)]) ||
                        (y < 15 && !mask[size_t(y + 1)][size_t(x)]);
            if (edge) points.push_back({x + 0.5, y + 0.5}), sx += x + 0.5, sy += y + 0.5, n++;
        }
    cx = cx / solid_count + 0.5, cy = cy / solid_count + 0.5;
    double mx = sx / n, my = sy / n, xx = 0, xy = 0, yy = 0;
    for (auto [x, y] : points)
        xx += (x - mx) * (x - mx), xy += (x - mx) * (y - my), yy += (y - my) * (y - my);
    // Direction of the boundary: the principal axis of its points.
    double theta = 0.5 * std::atan2(2 * xy, xx - yy);
    double tx = std::cos(theta), ty = std::sin(theta);
    // The normal (-ty, tx) must point into the solid: walking along the surface at angle
    // a, the solid lies a quarter turn clockwise (angle a + 64), as the floor lies below
    // a player running right at angle 0.
    if (-ty * (cx - mx) + tx * (cy - my) < 0) tx = -tx, ty = -ty;
    double angle = std::atan2(ty, tx) * 128.0 / M_PI;
    int even = int(std::lround(angle / 2.0)) * 2;
    return uint8_t(even & 0xFF);
}

} // namespace

void Collision_Measure(const ShapeMask& mask, const std::string& file, int shape,
                       int8_t heights[16], int8_t widths[16], uint8_t* angle) {
    for (int c = 0; c < 16; c++) {
        Run r = FindRun([&](int y) { return mask[size_t(y)][size_t(c)]; });
        if (r.runs == 0) {
            heights[c] = 0;
            continue;
        }
        if (r.runs > 1 || (r.first != 0 && r.last != 15))
            Content_Fail(
                file, "shape " + std::to_string(shape) + " column " + std::to_string(c),
                "solid pixels must form one run touching the top or the bottom of the shape");
        heights[c] = Extent(r.first, r.last);
    }
    for (int y = 0; y < 16; y++) {
        Run r = FindRun([&](int x) { return mask[size_t(y)][size_t(x)]; });
        if (r.runs == 0) {
            widths[y] = 0;
        } else if (r.edge_first >= 0) {
            // Rows may hold a run at each edge (a valley); the longer one stands for the row.
            widths[y] = Extent(r.edge_first, r.edge_last);
        } else {
            // A run touching neither edge (a crest): measured from the edge it lies nearer to.
            widths[y] = r.first + r.last >= 15 ? int8_t(16 - r.first) : int8_t(-(r.last + 1));
        }
    }
    *angle = SurfaceAngle(mask, heights);
}

CollisionShapes Collision_FromImage(const IndexedImage& image) {
    if (image.width != 256 || image.height != 256)
        Content_Fail(image.file, "", "must be 256x256 pixels: 16 rows of 16 shapes of 16x16");
    CollisionShapes shapes;
    for (int s = 0; s < 256; s++) {
        ShapeMask mask{};
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                mask[size_t(y)][size_t(x)] = image.At((s % 16) * 16 + x, (s / 16) * 16 + y) != 0;
        Collision_Measure(mask, image.file, s, shapes.heights[size_t(s)].data(),
                          shapes.widths[size_t(s)].data(), &shapes.angles[size_t(s)]);
    }
    return shapes;
}

void Collision_OverrideAngles(CollisionShapes& shapes, const std::string& json_text,
                              const std::string& file) {
    JsonSource source(file, json_text);
    const JsonAt j = source.Root();
    if (!j.IsObject()) Content_Fail(file, "", "must be an object of shape number: angle");
    for (const auto& [key, value] : j.Members()) {
        std::string place = "shape \"" + key + "\"";
        bool digits = !key.empty() && key.size() <= 3 &&
                      key.find_first_not_of("0123456789") == std::string::npos;
        int shape = digits ? std::stoi(key) : -1;
        if (shape < 0 || shape > 255) Content_Fail(file, place, "is not a shape number 0..255");
        long angle = -1;
        if (value.IsInteger()) {
            angle = long(value.Int(0, 255));
        } else if (value.IsString()) {
            std::string text = value.String();
            size_t used = 0;
            try {
                angle = std::stol(text, &used, 0);
                if (used != text.size()) angle = -1;
            } catch (const std::exception&) {
            }
        }
        if (angle < 0 || angle > 255) Content_Fail(file, place, "angle must be 0..255");
        shapes.angles[size_t(shape)] = uint8_t(angle);
    }
}

} // namespace tools
