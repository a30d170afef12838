// Id 52: the title card. Four pieces (the zone's name, the word ZONE, the act number and
// the oval behind it) slide in from both sides while the level loads, hold for 60 frames
// once play starts, and slide back out to where they came from.
#include "assets/art_queue.h"
#include "assets/data/level_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/object_kind.h"
#include "game/objects/object_kinds.h"
#include "platform/game_main.h"
#include "platform/vram_map.h"

namespace {
enum TitleCardRoutine : uint8_t {
    kRoutineStart = 0,     // fills the four pieces' slots
    kRoutineSlideIn = 2,   // towards the target, while the level loads
    kRoutineLeaveName = 4, // the name piece: queues the explosion art as it goes
    kRoutineLeave = 6,     // the other pieces
};

// Screen coordinates, in front of everything (the priority bit), over the card's own
// patterns that the level start decodes.
constexpr ObjectKind kTitleCardPiece = {
    .mappings = TitleCardMappings,
    .art_tile = VramMap_ArtTile(kVramTitleCardArt, 0, true),
    .render = kRenderScreen,
    .priority = 0,
    .width_px = 0,
};
static_assert(kTitleCardPiece.art_tile == 0x8580);
constexpr int8_t kHoldFrames = 60;
constexpr int16_t kSlideStep = 16;
constexpr uint16_t kVisibleRight = 589; // beyond this a piece (unsigned) is not drawn
constexpr int32_t kExplosionArtList = 2;
constexpr int32_t kZoneEndArtList = 21; // + zone: empty lists in this game

constexpr int kPieces = kTitleCardPieces;
constexpr int16_t kPieceY[kPieces] = {208, 228, 234, 224};
constexpr uint8_t kFrameZoneWord = 6;
constexpr uint8_t kFrameAct1 = 7;
constexpr uint8_t kFrameAct3 = 9;
constexpr uint8_t kFrameOval = 10;

struct TitleCardVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 10> target_x{slot}; // where the piece slides to
    ScratchField<int16_t, 12> return_x{slot}; // where it came from and leaves to
};
// 16 pixels towards goal, or onto it.
void SlideTowards(ObjectSlot* slot, int16_t goal) {
    const int16_t x = slot->screen_x();
    if (x < goal)
        slot->set_screen_x(int16_t(x + kSlideStep));
    else if (x > goal)
        slot->set_screen_x(int16_t(x - kSlideStep));
}

void FillPieces(ObjectSlot* first) {
    const int zone = ZoneAct >> 8;
    const int act = ZoneAct & 0xFF;
    int row = zone;
    uint8_t name_frame = uint8_t(zone);
    if (ZoneAct == 0x0103) {
        row = 5;
        name_frame = 5;
    } else if (ZoneAct == 0x0502) {
        row = 6;
        name_frame = 11;
    }
    const uint8_t frames[kPieces] = {name_frame, kFrameZoneWord,
                                     uint8_t(act < 2 ? kFrameAct1 + act : kFrameAct3), kFrameOval};
    for (int i = 0; i < kPieces; ++i) {
        ObjectSlot* piece = first + i;
        piece->id = kObjIdTitleCard;
        piece->routine = kRoutineSlideIn;
        piece->render = 0;
        Obj_SetUpKind(piece, kTitleCardPiece);
        piece->frame_time = kHoldFrames;
        piece->frame = frames[i];
        piece->set_screen_x(TitleCardTable[row][i].start_x);
        piece->set_screen_y(kPieceY[i]);
        TitleCardVars vars(*piece);
        vars.return_x = TitleCardTable[row][i].start_x;
        vars.target_x = TitleCardTable[row][i].target_x;
    }
}

void SlideIn(ObjectSlot* slot) {
    SlideTowards(slot, TitleCardVars(*slot).target_x);
    if (uint16_t(slot->screen_x()) <= kVisibleRight) Obj_Display(slot);
}

void Leave(ObjectSlot* slot) {
    if (slot->frame_time != 0) {
        --slot->frame_time;
        Obj_Display(slot);
        return;
    }
    const int16_t return_x = TitleCardVars(*slot).return_x;
    // A piece that has left the screen keeps its mark and travels on unseen.
    if ((slot->render & kRenderOnScreen) != 0 && slot->screen_x() != return_x) {
        SlideTowards(slot, return_x);
        const int16_t x = slot->screen_x();
        if (x >= 0 && x <= int16_t(kVisibleRight)) Obj_Display(slot);
        return;
    }
    if (slot->routine == kRoutineLeaveName) {
        ArtQueue_Add(kExplosionArtList);
        ArtQueue_Add(kZoneEndArtList + (ZoneAct >> 8));
    }
    Obj_Delete(slot);
}
} // namespace

void TitleCard_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kRoutineStart: FillPieces(slot); [[fallthrough]];
    case kRoutineSlideIn: SlideIn(slot); break;
    case kRoutineLeaveName:
    case kRoutineLeave: Leave(slot); break;
    }
}
