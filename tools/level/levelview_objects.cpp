// Placed objects at rest: see levelview_objects.h. The rules below are the kinds' own
// set-up steps, reduced to what decides the picture before the first frame runs.
#include "levelview_objects.h"

#include "assets/format/mappings.h"

namespace {

// The offset from one ring of a row to the next, by bits 4..7 of the row's subtype (the
// ring kind's RingSpacingTable).
constexpr int8_t kRingSpacing[16][2] = {
    {16, 0},  {24, 0},   {32, 0},   {0, 16},   {0, 24}, {0, 32},  {16, 16}, {24, 24},
    {32, 32}, {-16, 16}, {-24, 24}, {-32, 32}, {16, 8}, {24, 16}, {-16, 8}, {-24, 16}};

constexpr int kLogSpacing = 16;
constexpr uint8_t kSpringWeaker = 0x02;    // palette line 1
constexpr uint8_t kSpringSideways = 0x10;  // a horizontal spring
constexpr uint8_t kSpringDownwards = 0x20; // drawn upside down
constexpr uint8_t kPillarScenery = 0x10;   // a wall that is only scenery
constexpr int kSpringSideFrame = 3;
constexpr int kBeetlePausedFrame = 2;
constexpr int kLizardHiddenFrame = 10;
constexpr uint16_t kArtTileLine1 = 0x2000;

ViewObject At(const ViewKind* kind, uint8_t id, int x, int y, bool x_flip, bool y_flip) {
    ViewObject o{};
    o.kind = kind, o.id = id, o.x = x, o.y = y;
    o.x_flip = x_flip, o.y_flip = y_flip;
    o.box_left = -8, o.box_top = -8, o.box_width = 16, o.box_height = 16;
    if (kind) {
        o.art_tile = kind->art_tile;
        o.box_left = kind->box_left, o.box_top = kind->box_top;
        o.box_width = kind->box_width, o.box_height = kind->box_height;
    }
    return o;
}

} // namespace

std::vector<ViewObject> ViewObjects_Expand(const uint8_t* placements) {
    std::vector<ViewObject> objects;
    for (const uint8_t* p = placements;; p += zones::kPlacementEntryBytes) {
        const PlacementEntry e = Placement_Read(p);
        if (e.x == zones::kPlacementEnd) break;
        const uint8_t id = e.id();
        const ViewKind* kind = ViewKind_Find(id);
        const bool fx = (e.y_word & kPlacementMirrorX) != 0,
                   fy = (e.y_word & kPlacementMirrorY) != 0;
        ViewObject o = At(kind, id, e.x, e.y(), fx, fy);
        switch (id) {
        case kObjIdRing: { // a row of rings: the first here, n more at the row's spacing
            int further = e.subtype & 7;
            if (further == 7) further = 6;
            const int8_t* step = kRingSpacing[e.subtype >> 4];
            for (int k = 0; k <= further; k++) {
                ViewObject ring = o;
                ring.x += k * step[0], ring.y += k * step[1];
                objects.push_back(ring);
            }
            continue;
        }
        case kObjIdBridge: { // a bridge: subtype logs 16 pixels apart, its own slot among them
            const int logs = e.subtype;
            const int first = e.x - (logs & ~1) * 8;
            if (logs == 0) objects.push_back(o);
            for (int i = 0; i < logs; i++) {
                ViewObject log = o;
                log.x = first + i * kLogSpacing;
                objects.push_back(log);
            }
            continue;
        }
        case kObjIdSpring: // springs: sideways, weaker, upside down
            if (e.subtype & kSpringSideways) {
                o.art_tile = VramMap_ArtTile(kVramSpringSideArt);
                o.frame = kSpringSideFrame;
                o.box_left = -8, o.box_top = -16, o.box_width = 16, o.box_height = 32;
            }
            if (e.subtype & kSpringDownwards) o.y_flip = true;
            if (e.subtype & kSpringWeaker) o.art_tile = uint16_t(o.art_tile + kArtTileLine1);
            break;
        case kObjIdWallPillar: // wall pillars: the subtype is the frame
            o.frame = e.subtype & ~kPillarScenery;
            break;
        case kObjIdBeetle: // a beetle rests in its paused pose
            o.frame = kBeetlePausedFrame;
            break;
        case kObjIdLizard: // a lizard waits hidden: its frame draws nothing
            o.frame = kLizardHiddenFrame;
            break;
        default: break;
        }
        objects.push_back(o);
    }
    return objects;
}

bool ViewObject_DrawFrame(const ViewObject& o, const uint8_t* vram,
                          const std::function<void(int x, int y, uint8_t colour)>& put) {
    const uint8_t* frame = Mapping_Frame(o.kind->mappings, o.frame);
    if (frame[0] == 0) return false;
    for (int p = frame[0] - 1; p >= 0; p--) {
        const MappingPiece piece = Mapping_ReadPiece(frame + 1 + p * kMappingPieceBytes);
        const int w = piece.width, h = piece.height;
        const int left = o.x_flip ? o.x - piece.x - 8 * w : o.x + piece.x;
        const int top = o.y_flip ? o.y - piece.y - 8 * h : o.y + piece.y;
        uint16_t tile = uint16_t(o.art_tile + piece.pattern);
        if (o.x_flip) tile ^= 0x0800;
        if (o.y_flip) tile ^= 0x1000;
        const bool mx = tile & 0x0800, my = tile & 0x1000;
        const int line = (tile >> 13) & 3;
        for (int col = 0; col < w; col++)
            for (int row = 0; row < h; row++) {
                // Cells run column by column; a mirrored piece shows them mirrored too.
                const int pattern = (tile + col * h + row) & 0x7FF;
                const int sx = left + (mx ? w - 1 - col : col) * 8;
                const int sy = top + (my ? h - 1 - row : row) * 8;
                for (int y = 0; y < 8; y++)
                    for (int x = 0; x < 8; x++) {
                        const int px = mx ? 7 - x : x, py = my ? 7 - y : y;
                        const uint8_t byte = vram[pattern * 32 + py * 4 + px / 2];
                        const uint8_t index = (px & 1) ? byte & 15 : byte >> 4;
                        if (index) put(sx + x, sy + y, uint8_t(line * 16 + index));
                    }
            }
    }
    return true;
}
