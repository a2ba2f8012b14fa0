/*
 * Wraps each decode in a packaged task and queues it under an id, handing back a ticket with the
 * shared result. The worker runs tasks from the front of the queue, and Take pulls a waiting one
 * out to run it on the caller's thread. The mutex guards the queue and its flags but is released
 * before a task runs, so a long decode holds up neither queueing nor taking.
 */
#include "platform/sdl/SoundDecoder.h"

#include <algorithm>

namespace platform::sdl {

// The thread is the last member declared, so the mutex, queue and flags exist before Run touches
// them.
SoundDecoder::SoundDecoder() : worker_([this] { Run(); }) {}

SoundDecoder::~SoundDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The worker sees stopping_ only between sounds; this flag reaches into the ReadAll under way,
    // so the join need not wait for a whole sound.
    interrupt_ = true;
    wake_.notify_one();
    worker_.join();
}

SoundDecoder::Ticket SoundDecoder::Decode(std::unique_ptr<VorbisStream> stream) {
    return Queue(std::packaged_task<Sound()>([this, stream = std::move(stream)] { return stream->ReadAll(&interrupt_); }));
}

SoundDecoder::Ticket SoundDecoder::Decode(const std::filesystem::path& file, const DeviceFormat& device) {
    return Queue(std::packaged_task<Sound()>([this, file, device] {
        auto stream = VorbisStream::Open(file, device);
        return stream ? stream->ReadAll(&interrupt_) : Sound{};
    }));
}

SoundDecoder::Ticket SoundDecoder::Queue(std::packaged_task<Sound()> task) {
    Ticket ticket{0, task.get_future().share()};
    {
        std::lock_guard lock(mutex_);
        ticket.id = nextId_++;
        waiting_.push_back({ticket.id, std::move(task)});
    }
    wake_.notify_one();
    return ticket;
}

void SoundDecoder::Start() {
    {
        std::lock_guard lock(mutex_);
        started_ = true;
    }
    wake_.notify_one();
}

SoundDecoder::Sound SoundDecoder::Take(const Ticket& ticket) {
    std::packaged_task<Sound()> now;
    {
        std::lock_guard lock(mutex_);
        auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& job) { return job.id == ticket.id; });
        if (waiting != waiting_.end()) {
            now = std::move(waiting->task);
            waiting_.erase(waiting);
        }
    }
    // Without a task to run, the worker has already taken this sound, and get() waits for it or
    // returns the finished result.
    if (now.valid()) now();
    return ticket.sound.get();
}

void SoundDecoder::Run() {
    for (;;) {
        std::packaged_task<Sound()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || (started_ && !waiting_.empty()); });
            if (stopping_) return;
            task = std::move(waiting_.front().task);
            waiting_.pop_front();
        }
        task();
    }
}

}  // namespace platform::sdl
