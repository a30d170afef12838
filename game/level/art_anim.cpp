// Animated level art. No zone animates its patterns yet, so a frame changes nothing.
#include "game/level/art_anim.h"

void ArtAnim_Update() {}
