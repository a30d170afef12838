// Where the four pieces of each title card slide in from and stop. Every start lies a
// multiple of 16 pixels from its target, so a piece moving 16 pixels a frame arrives
// exactly. Row 6 (the last zone's final act) keeps its act number off screen.
#include "assets/data/level_object_data.h"

const TitleCardSlide TitleCardTable[kTitleCardRows][kTitleCardPieces] = {
    {{-9, 327}, {-269, 355}, {1131, 379}, {619, 379}},
    {{-9, 327}, {-277, 347}, {1123, 371}, {611, 371}},
    {{-9, 327}, {-297, 327}, {1103, 351}, {591, 351}},
    {{-9, 327}, {-269, 355}, {1131, 379}, {619, 379}},
    {{-9, 327}, {-261, 363}, {1139, 387}, {627, 387}},
    {{-9, 327}, {-261, 363}, {1139, 387}, {627, 387}},
    {{-9, 327}, {-293, 331}, {1091, 1043}, {579, 339}},
};
