#pragma once
// The offscreen host's private parts, shared by its source files.
#include <atomic>
#include <memory>
#include <string>

#include "platform/offscreen/offscreen_host.h"
#include "platform/espeak/speaker.h"
#include "platform/offscreen/canvas.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/storage.h"

namespace offscreen {

struct OffscreenHost::Impl {
    Impl(const rt::AssetTable& assets, std::string dir, bool owned);
    ~Impl();
    // The canvas of the list's size, kept while the size stays; nullptr if none can be made.
    Canvas* canvas_for(const rt::DrawList& list);

    const rt::AssetTable& assets;
    sdl::Fonts fonts;
    sdl::Storage storage;
    bool owns_dir;
    // Made on the first render and kept, so its caches serve later frames.
    std::unique_ptr<Canvas> canvas;
    // With DeviceSpec::espeak: the desktop's synthesiser, its samples counted, not
    // heard (the count outlives the worker that adds to it).
    std::atomic<std::size_t> spoken_samples{0};
    std::unique_ptr<espeak::Speaker> speaker;
};

} // namespace offscreen
