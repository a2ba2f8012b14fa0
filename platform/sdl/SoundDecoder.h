// Decodes sounds whole on a worker thread, one after another in the order asked, so loading a
// folder of effects costs the main thread nothing. The worker waits until it is started (after
// the game's first frame, so start-up does not pay for every effect); a sound played before its
// turn is decoded at once on the thread that plays it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/VorbisStream.h"

namespace platform::sdl {

class SoundDecoder {
public:
    using Sound = std::vector<uint8_t>;
    struct Ticket {
        uint64_t id = 0;
        std::shared_future<Sound> sound;
    };

    SoundDecoder();
    // Stops at once, in the middle of a sound if need be (it is cut short); the ones still
    // waiting are dropped.
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    Ticket Decode(std::unique_ptr<VorbisStream> stream);
    // The file is opened where it is decoded; a file that does not open decodes to no sound.
    Ticket Decode(const std::filesystem::path& file, const DeviceFormat& device);
    // Lets the worker decode what waits, in order.
    void Start();
    // The sound, decoded now on this thread when its turn has not come yet.
    Sound Take(const Ticket& ticket);

private:
    struct Job {
        uint64_t id;
        std::packaged_task<Sound()> task;
    };
    Ticket Queue(std::packaged_task<Sound()> task);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> waiting_;
    uint64_t nextId_ = 1;
    bool started_ = false;
    bool stopping_ = false;
    std::atomic<bool> interrupt_ = false;  // stopping_, for the sound being decoded
    std::thread worker_;
};

}  // namespace platform::sdl
