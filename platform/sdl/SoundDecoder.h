// Decodes sounds whole on a worker thread, one after another in the order asked, so loading a
// folder of effects costs the main thread nothing and each is ready before it is first played.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/VorbisStream.h"

namespace sdl {

class SoundDecoder {
public:
    using Sound = std::vector<uint8_t>;

    SoundDecoder();
    // Stops after the sound being decoded; the ones still waiting are dropped.
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    std::shared_future<Sound> Decode(std::unique_ptr<VorbisStream> stream);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Sound()>> waiting_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace sdl
