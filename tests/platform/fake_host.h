// A host for the platform tests: the keyboard is a variable, presenting does nothing.
#pragma once
#include <cstdint>

#include "platform/host.h"

namespace fake_host {
inline uint8_t Keys;
inline int KeyReads;

inline uint8_t ReadKeys() {
    ++KeyReads;
    return Keys;
}

// Installs the fake host for the lifetime of the object.
struct Installed {
    Host saved = ActiveHost;
    Installed() {
        Keys = 0;
        KeyReads = 0;
        ActiveHost = {[](const uint32_t*) {}, [] { return false; }, [] {}, ReadKeys};
    }
    ~Installed() { ActiveHost = saved; }
};
} // namespace fake_host
