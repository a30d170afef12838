// Scoring: every point goes through Score_Add, which also hands out the extra lives.
#include "game/level_objects/score.h"

#include "game/level_objects/counters.h"

void Score_Add(uint16_t points) {
    Score += points;
    if (Score >= kScoreMax) Score = kScoreMax;
    if (Score >= NextLifeScore) {
        ++Lives;
        NextLifeScore += kExtraLifeStep;
    }
}
