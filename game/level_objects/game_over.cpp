// Id 57: the game-over text, two words that the player puts into slots 2 (frame 0, left
// of the centre) and 3 (frame 1, right of it) after the last life. They wait for their
// letters to be decoded, slide in from both sides, meet in the middle and hold there for
// 720 frames or until A, B or C is held; then the logo screen follows.
#include "assets/art_queue.h"
#include "assets/data/level_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/object_kind.h"
#include "platform/game_main.h"
#include "platform/input.h"
#include "platform/vram_map.h"

namespace {
enum GameOverRoutine : uint8_t {
    kRoutineWaitArt = 0, // until the letters are decoded
    kRoutineSlideIn = 2, // towards the middle
    kRoutineHold = 4,    // in the middle until the time runs out or a button is held
};

// Screen coordinates, in front of everything, over the letters of art list 3.
constexpr ObjectKind kGameOverWord = {
    .mappings = GameOverMappings,
    .art_tile = VramMap_ArtTile(kVramGameOverArt, 0, true),
    .render = kRenderScreen,
    .priority = 0,
};
static_assert(kGameOverWord.art_tile == 0x855E);
constexpr int16_t kLeftStartX = 71;
constexpr int16_t kRightStartX = 583;
constexpr int16_t kCentreX = 327;
constexpr int16_t kTextY = 240;
constexpr int16_t kSlideStep = 16;
constexpr uint16_t kHoldFrames = 720;
constexpr uint8_t kPadButtons = kPadA | kPadB | kPadC;

// The hold is longer than the slot's 8-bit frame_time, so it lives in the scratch bytes.
struct GameOverVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<uint16_t, 0> hold_time{slot};
};

bool IsRightWord(const ObjectSlot* slot) {
    return (slot->frame & 1) != 0;
}

void SlideIn(ObjectSlot* slot) {
    const int16_t x = slot->screen_x();
    if (x == kCentreX) {
        // Met in the middle: the words are missing from this one frame.
        slot->routine = kRoutineHold;
        GameOverVars(*slot).hold_time = kHoldFrames;
        return;
    }
    slot->set_screen_x(int16_t(x < kCentreX ? x + kSlideStep : x - kSlideStep));
    Obj_Display(slot);
}

void Hold(ObjectSlot* slot) {
    if ((PadHeld & kPadButtons) == 0) {
        if (IsRightWord(slot)) {
            Obj_Display(slot);
            return;
        }
        GameOverVars vars(*slot);
        if (vars.hold_time != 0) --vars.hold_time;
        if (vars.hold_time != 0) {
            Obj_Display(slot);
            return;
        }
    }
    GameMode = 0;
    Obj_Display(slot);
}
} // namespace

void GameOver_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kRoutineWaitArt:
        if (ArtQueue[0].source != nullptr) return; // the letters are still being decoded
        slot->set_screen_x(IsRightWord(slot) ? kRightStartX : kLeftStartX);
        slot->set_screen_y(kTextY);
        slot->routine = kRoutineSlideIn;
        slot->render = 0;
        Obj_SetUpKind(slot, kGameOverWord);
        [[fallthrough]];
    case kRoutineSlideIn: SlideIn(slot); break;
    case kRoutineHold: Hold(slot); break;
    }
}
