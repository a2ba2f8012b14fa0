#include "platform/sdl/SoundDecoder.h"

namespace sdl {

SoundDecoder::SoundDecoder() : worker_([this] { Run(); }) {}

SoundDecoder::~SoundDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

std::shared_future<SoundDecoder::Sound> SoundDecoder::Decode(std::unique_ptr<VorbisStream> stream) {
    std::packaged_task<Sound()> task([stream = std::move(stream)] { return stream->ReadAll(); });
    std::shared_future<Sound> sound = task.get_future().share();
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(task));
    }
    wake_.notify_one();
    return sound;
}

void SoundDecoder::Run() {
    for (;;) {
        std::packaged_task<Sound()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            task = std::move(waiting_.front());
            waiting_.pop_front();
        }
        task();
    }
}

}  // namespace sdl
