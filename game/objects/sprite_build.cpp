// The sprite builder: display lists to SpriteBuffer, one entry per mapping piece,
// every entry linked to the next, the chain ended by an empty entry or at 80 entries.
#include "game/objects/sprite_build.h"

#include "assets/format/bytes.h"
#include "assets/format/fixed.h"
#include "game/level/camera.h"
#include "game/objects/object.h"
#include "platform/frame_interrupt.h"

namespace {

// Camera pairs by render bits 2-3; pair 0 (screen space) has none.
struct SpriteCamera {
    const int32_t* x;
    const int32_t* y;
};
const SpriteCamera SpriteCameraTable[4] = {
    {nullptr, nullptr},
    {&CameraX, &CameraY},
    {&Bg1CameraX, &Bg1CameraY},
    {&Bg3CameraX, &Bg3CameraY},
};

constexpr int kCullLeftMargin = 0;               // sx + width_px must reach column 0
constexpr int kCullRight = 398;                  // sx - width_px must stay left of this
constexpr int kCullTop = -32, kCullBottom = 255; // sy range that is drawn, inclusive
constexpr int kSpriteOrigin = 128;               // sprite coordinate of the screen edge

// Appends the pieces of one mapping frame at entry `count`; stops at the 80th entry.
void Sprite_AddPieces(int& count, int16_t left, int16_t top, uint32_t flips, uint16_t art_tile,
                      const uint8_t* piece, int piece_count) {
    for (; piece_count > 0 && count < kSpriteBufferEntries;
         --piece_count, piece += kMappingPieceBytes) {
        const int dy = static_cast<int8_t>(piece[0]);
        const uint8_t size = piece[1];
        const uint16_t pattern = Bytes_ReadBE16(piece + 2);
        const int dx = static_cast<int8_t>(piece[4]);
        const int height_px = 8 * Mapping_HeightCells(size);
        const int width_px = 8 * Mapping_WidthCells(size);

        uint16_t tile = static_cast<uint16_t>(art_tile + pattern);
        // A flipped object flips each piece about the object's position and toggles
        // the piece's own flip bits.
        const uint16_t y =
            static_cast<uint16_t>((flips & kRenderYFlip) ? top - dy - height_px : top + dy);
        uint16_t x =
            static_cast<uint16_t>((flips & kRenderXFlip) ? left - dx - width_px : left + dx);
        if (flips & kRenderXFlip) tile ^= 0x0800;
        if (flips & kRenderYFlip) tile ^= 0x1000;
        // The table never holds a left of 0; such a piece lies 128 pixels off
        // screen, so moving it by one column shows nothing different.
        if (x == 0) x = 1;

        SpriteEntry& entry = SpriteBuffer[count];
        entry.top = y;
        entry.size_link = static_cast<uint16_t>(size << 8 | (count + 1));
        entry.tile = tile;
        entry.left = x;
        ++count;
    }
}

} // namespace

void Sprite_BuildTable() {
    int count = 0;
    for (DisplayLevel& level : DisplayQueue) {
        const uint32_t queued = level.count;
        for (uint32_t k = 0; k < queued; ++k, --level.count) {
            ObjectSlot* slot = level.objects[k];
            if (slot->mappings == nullptr || slot->id == 0) continue;
            slot->render &= ~kRenderOnScreen;

            int16_t left, top;
            const SpriteCamera& camera = SpriteCameraTable[(slot->render & kRenderCoordMask) >> 2];
            if (camera.x == nullptr) {
                left = slot->screen_x();
                top = slot->screen_y();
            } else {
                const int16_t sx = static_cast<int16_t>(slot->x_pos() - Fixed_Whole(*camera.x));
                const int16_t sy = static_cast<int16_t>(slot->y_pos() - Fixed_Whole(*camera.y));
                if (sx + slot->width_px < kCullLeftMargin || sx - slot->width_px >= kCullRight)
                    continue;
                if (sy < kCullTop || sy > kCullBottom) continue;
                left = static_cast<int16_t>(sx + kSpriteOrigin);
                top = static_cast<int16_t>(sy + kSpriteOrigin);
            }

            const uint8_t* frame = Mapping_Frame(slot->mappings, slot->frame);
            Sprite_AddPieces(count, left, top, slot->render & (kRenderXFlip | kRenderYFlip),
                             slot->art_tile, frame + 1, frame[0]);
            slot->render |= kRenderOnScreen;
        }
    }

    if (count < kSpriteBufferEntries) {
        SpriteBuffer[count].top = 0;
        SpriteBuffer[count].size_link = 0;
    } else {
        SpriteBuffer[kSpriteBufferEntries - 1].size_link &= 0xFF00;
    }
}
