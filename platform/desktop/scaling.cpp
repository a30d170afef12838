// Whole-number scaling keeps every picture pixel a square block of equal size; the
// margins split evenly, an odd pixel going to the right or bottom.
#include "platform/desktop/scaling.h"

#include <algorithm>

#include "vdp/vdp.h"

PictureRect Scale_Fit(int width, int height) {
    int factor = std::max(1, std::min(width / vdp::kScreenWidth, height / vdp::kScreenHeight));
    PictureRect rect{factor, 0, 0, vdp::kScreenWidth * factor, vdp::kScreenHeight * factor};
    rect.x = (width - rect.width) / 2;
    rect.y = (height - rect.height) / 2;
    return rect;
}
