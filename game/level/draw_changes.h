// The per-frame edge drawing of the level planes: the rows and columns that the
// cameras asked for since the last frame.
#pragma once

// Draws the foreground and background strips requested for a level frame.
void Level_DrawChanges();
// Draws the background strips requested while a non-level screen scrolls the background.
void Level_DrawBgChanges();
