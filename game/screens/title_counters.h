// The counters now live with the gameplay code; this name is kept so that code written
// against it still builds.
#pragma once
#include "game/level_objects/counters.h"
