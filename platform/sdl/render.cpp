// The window, its renderer and the streaming texture, and the per-frame presentation:
// pacing to 60 frames per second (by vertical retrace on a display at a multiple of
// 60 Hz, else by the millisecond schedule), the picture upload and the present.
#include <cstdio>
#include <cstring>

#include "assets/data/window_icon.h"
#include "platform/frame_pacing.h"
#include "platform/sdl/sdl_host.h"
#include "vdp/vdp.h"

HostState SdlHost;

// 796×448: each picture pixel becomes a 2×2 block.
const WindowShape GameWindowShape = {2 * vdp::kScreenWidth, 2 * vdp::kScreenHeight, 0};

namespace {
constexpr int kIconSize = 16;

void ReportRenderFailure() {
    std::printf("Render_Init: %s\n", SDL_GetError());
}

// The icon is a nicety: without it the platform's default icon stays.
void InstallWindowIcon() {
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(WindowIcon), kIconSize, kIconSize,
                                           24, kIconSize * 3, SDL_PIXELFORMAT_RGB24);
    if (icon == nullptr) {
        ReportRenderFailure();
        return;
    }
    SDL_SetWindowIcon(SdlHost.window, icon);
    SDL_FreeSurface(icon);
}
} // namespace

int Render_Init(const SystemConfigRecord& config) {
    return Render_Open(config.window_title, GameWindowShape);
}

int32_t Render_WindowVsyncMultiple() {
    SDL_DisplayMode mode;
    int refresh_rate = 0;
    if (SDL_GetWindowDisplayMode(SdlHost.window, &mode) == 0) refresh_rate = mode.refresh_rate;
    return FramePace_VsyncMultiple(refresh_rate);
}

int Render_Open(const char* title, const WindowShape& shape) {
    SdlHost.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      shape.width, shape.height, SDL_WINDOW_HIDDEN | shape.flags);
    if (SdlHost.window == nullptr) {
        ReportRenderFailure();
        return -1;
    }
    InstallWindowIcon();
    SDL_ShowWindow(SdlHost.window);
    SdlHost.vsync_multiple = Render_WindowVsyncMultiple();

    Uint32 flags = SdlHost.vsync_multiple > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
    SdlHost.renderer = SDL_CreateRenderer(SdlHost.window, -1, flags);
    if (SdlHost.renderer == nullptr) {
        ReportRenderFailure();
        return -1;
    }
    SdlHost.texture =
        SDL_CreateTexture(SdlHost.renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING,
                          vdp::kScreenWidth, vdp::kScreenHeight);
    if (SdlHost.texture == nullptr) {
        ReportRenderFailure();
        return -1;
    }
    return 0;
}

void Render_Shutdown() {
    if (SdlHost.texture != nullptr) SDL_DestroyTexture(SdlHost.texture);
    if (SdlHost.renderer != nullptr) SDL_DestroyRenderer(SdlHost.renderer);
    if (SdlHost.window != nullptr) SDL_DestroyWindow(SdlHost.window);
    SdlHost.texture = nullptr;
    SdlHost.renderer = nullptr;
    SdlHost.window = nullptr;
}

void Render_Pace() {
    if (SdlHost.vsync_multiple == 0) {
        FramePaceStep step =
            FramePace_Next({SdlHost.pace_index, SdlHost.last_tick}, SDL_GetTicks());
        if (step.delay != 0) SDL_Delay(step.delay);
        SdlHost.pace_index = step.next.pace_index;
        SdlHost.last_tick = step.next.last_tick;
    }
}

void Render_Upload(const uint32_t* picture) {
    // The frame buffer's words already have the texture's layout: rows copy unchanged.
    // If the lock fails the texture keeps the previous picture, which is shown again.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(SdlHost.texture, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < vdp::kScreenHeight; ++y) {
            std::memcpy(static_cast<uint8_t*>(pixels) + size_t(pitch) * y,
                        picture + size_t(vdp::kRowPixels) * y,
                        vdp::kScreenWidth * sizeof(uint32_t));
        }
        SDL_UnlockTexture(SdlHost.texture);
    }
}

int Render_PresentCount() {
    return SdlHost.vsync_multiple > 0 ? SdlHost.vsync_multiple : 1;
}

void Render_Present(const uint32_t* picture) {
    Render_Pace();
    Render_Upload(picture);
    for (int i = Render_PresentCount(); i > 0; --i) {
        SDL_RenderCopy(SdlHost.renderer, SdlHost.texture, nullptr, nullptr);
        SDL_RenderPresent(SdlHost.renderer);
    }
}
