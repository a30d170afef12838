// A host for the platform tests: the keyboard is a variable, presenting keeps the picture.
#pragma once
#include <cstdint>

#include "platform/host.h"

namespace fake_host {
inline uint8_t Keys;
inline int KeyReads;
inline const uint32_t* Presented; // the last picture handed to the host
inline int Presents;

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
        Presented = nullptr;
        Presents = 0;
        ActiveHost = {[](const uint32_t* picture) {
                          Presented = picture;
                          ++Presents;
                      },
                      [] { return false; }, [] {}, ReadKeys, nullptr};
    }
    ~Installed() { ActiveHost = saved; }
};
} // namespace fake_host
