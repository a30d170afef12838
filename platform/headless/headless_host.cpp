// The windowless host's callbacks: presenting a frame writes its trace line and shots,
// the event poll delivers the scripted quit or ends the run after the last frame, and
// the keyboard is the input script.
#include "platform/headless/headless_host.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "content/output_file.h"
#include "game/objects/object.h"
#include "game/level_objects/counters.h"
#include "platform/game_main.h"
#include "platform/headless/png_writer.h"
#include "platform/host.h"
#include "platform/system_config.h"
#include "vdp/vdp.h"

namespace {
const HeadlessOptions* Options;
uint64_t FramesPresented; // frames shown so far; the frame being built is this + 1
HeadlessInputCursor Input;
size_t NextShot; // first shot not yet written
// The trace goes to a temporary file beside its target (or, for a device or a pipe, to
// the target itself) and is renamed into place only after a complete, checked write.
tools::OutputFile Trace;
bool Tracing;
std::FILE* Watch;
std::chrono::steady_clock::time_point StartTime;

// Ends the run with status 1 after an output failed; the trace's partial output is
// discarded, the target left as it was.
[[noreturn]] void FailRun(const std::string& what, const std::string& error) {
    std::fprintf(stderr, "zorvan-headless: %s: %s\n", what.c_str(), error.c_str());
    Trace.Discard();
    std::exit(1);
}

void FinishRun() {
    if (Tracing) {
        Tracing = false;
        std::string error;
        if (!Trace.Commit(error)) FailRun("--trace", error);
    }
    if (Watch != nullptr) {
        std::fclose(Watch);
        Watch = nullptr;
    }
    if (Options->stats) {
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - StartTime).count();
        std::fprintf(stderr, "zorvan-headless: %" PRIu64 " frames in %.3f s, %.0f frames/s\n",
                     FramesPresented, seconds,
                     seconds > 0 ? double(FramesPresented) / seconds : 0.0);
    }
}

constexpr char kWatchColumns[] =
    "# F MODE ZONEACT ROUTINE X Y XSUB YSUB XVEL YVEL GVEL ANGLE STATUS ANIM FRAME RINGS SCORE "
    "LIVES\n";

// Slot 0 and the counters as the game logic after frame `frame` left them; the slot's
// columns are zeros while it is free.
void WriteWatchLine(uint64_t frame) {
    ObjectSlot s = ObjectTable[0];
    if (s.id == 0) s = ObjectSlot{};
    std::fprintf(
        Watch, "%" PRIu64 " %u %u %u %d %d %u %u %d %d %d %u %" PRIu32 " %u %u %u %" PRIu32 " %u\n",
        frame, unsigned(GameMode), unsigned(ZoneAct), unsigned(s.routine), s.x_pos(), s.y_pos(),
        unsigned(s.x_sub()), unsigned(s.y_sub()), s.x_vel, s.y_vel, s.ground_vel, unsigned(s.angle),
        s.status, unsigned(s.anim), unsigned(s.frame), unsigned(Rings), Score, unsigned(Lives));
}

void HeadlessPresent(const uint32_t* picture) {
    uint64_t frame = ++FramesPresented;
    if (Watch != nullptr && frame > 1) WriteWatchLine(frame - 1);
    if (Tracing && std::fprintf(Trace.Stream(), "%" PRIu64 " %02x %016" PRIx64 "\n", frame,
                                unsigned(GameMode), Headless_HashPicture(picture)) < 0)
        FailRun("--trace", "cannot write '" + Options->trace_path + "'");
    for (; NextShot < Options->shots.size() && Options->shots[NextShot].frame == frame;
         ++NextShot) {
        const HeadlessShot& shot = Options->shots[NextShot];
        std::string error;
        if (!Png_WriteRgba8888(shot.path, picture, vdp::kScreenWidth, vdp::kScreenHeight,
                               vdp::kRowPixels, error))
            FailRun("--shot " + shot.path, error);
    }
}

bool HeadlessPollEvents() {
    if (FramesPresented == Options->quit_at) return true;
    if (FramesPresented == Options->frames) {
        FinishRun();
        std::exit(0);
    }
    return false;
}

void HeadlessShutdown() {
    FinishRun();
}

// Only the trace and the shots look at pictures: the other frames skip the pixel work.
bool HeadlessWantsPicture() {
    return Tracing || (NextShot < Options->shots.size() &&
                       Options->shots[NextShot].frame == FramesPresented + 1);
}

// Called by the pad read inside the frame routine of the frame being built.
uint8_t HeadlessReadKeys() {
    return Headless_KeysAt(Options->input, Input, FramesPresented + 1);
}
} // namespace

uint64_t Headless_HashPicture(const uint32_t* picture) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (int y = 0; y < vdp::kScreenHeight; ++y) {
        const uint8_t* bytes =
            reinterpret_cast<const uint8_t*>(picture + size_t(vdp::kRowPixels) * y);
        for (size_t i = 0; i < vdp::kScreenWidth * sizeof(uint32_t); ++i) {
            hash ^= bytes[i];
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

void Headless_Run(const HeadlessOptions& options) {
    Options = &options;
    FramesPresented = 0;
    Input = {};
    NextShot = 0;
    // Every output path is checked before the first frame: a bad one found after hours
    // of frames would leave partial output behind.
    std::string error;
    for (const HeadlessShot& shot : options.shots)
        if (!tools::Output_Check(shot.path, error)) {
            std::fprintf(stderr, "zorvan-headless: --shot: %s\n", error.c_str());
            std::exit(2);
        }
    Tracing = !options.trace_path.empty();
    if (Tracing && !Trace.Open(options.trace_path, error)) {
        std::fprintf(stderr, "zorvan-headless: --trace: %s\n", error.c_str());
        std::exit(2);
    }
    if (!options.watch_path.empty()) {
        Watch = std::fopen(options.watch_path.c_str(), "w");
        if (Watch == nullptr) {
            std::fprintf(stderr, "zorvan-headless: --watch: cannot write '%s'\n",
                         options.watch_path.c_str());
            std::exit(2);
        }
        std::fputs(kWatchColumns, Watch);
    }
    StartTime = std::chrono::steady_clock::now();
    ActiveHost = {HeadlessPresent, HeadlessPollEvents, HeadlessShutdown, HeadlessReadKeys,
                  HeadlessWantsPicture};
    VDP_ResetRegisters(SystemConfig.raster_callback, SystemConfig.frame_callback);
    SystemConfig.main_loop();
    std::exit(0); // the main loop never returns
}
