// Where the 398×224 picture goes in a window of any size: scaled by the largest whole
// factor that fits (never below 1) and centred, the rest of the window black.
#pragma once

struct PictureRect {
    int factor;
    int x, y; // top-left corner in the window's pixels; negative when even 1× does not fit
    int width, height;
};

// The picture's place in a drawable area of width × height pixels.
PictureRect Scale_Fit(int width, int height);
