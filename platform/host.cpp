// The active host. It starts as a host that shows nothing and never quits, so that the
// core can run inside tests before any real host is installed.
#include "platform/host.h"

namespace {
void NullPresent(const uint32_t*) {}
bool NullPollEvents() {
    return false;
}
void NullShutdown() {}
uint8_t NullReadKeys() {
    return 0;
}
} // namespace

Host ActiveHost = {NullPresent, NullPollEvents, NullShutdown, NullReadKeys, nullptr};
