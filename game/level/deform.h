// Background deformation: after each camera update the zone's routine moves the
// background cameras and fills HScrollBuffer with one plane A and one plane B scroll
// value per screen line.
#pragma once
#include <cstdint>

// Free-running offsets of the first zone's top three bands (16.16).
extern int32_t DeformBandScroll1; // +1 pixel per frame
extern int32_t DeformBandScroll2; // +0.75 pixel per frame
extern int32_t DeformBandScroll3; // +0.5 pixel per frame
// Complement of bit 4 of Bg2CameraX / Bg3CameraX at their last block crossing.
extern uint8_t Bg2EdgeMarkX;
extern uint8_t Bg3EdgeMarkX;

using DeformRoutine = void (*)();
// One routine per zone 0..6.
extern const DeformRoutine DeformRoutineTable[7];

// The first zone's banded parallax with drifting cloud bands.
void Deform_FirstZone();
// Every line: plane A at -CameraX, plane B at -Bg1CameraX.
void Deform_Plain();
