// Animated level art: the zone's patterns that change on their own timers.
#pragma once

// Advances the current zone's animated patterns by one frame.
void ArtAnim_Update();
