/*
 * Decodes pictures on one worker thread, while the caller can take over a job the worker has not
 * begun. A key stays in requested_ from Request until Take or Cancel, while its job moves from the
 * queue to the worker and then to the finished pictures. One mutex guards these collections and is
 * released while a picture is decoded; one condition variable tells both sides of changes. The
 * worker begins nothing until Start, and Stop interrupts it and waits for it to end.
 */
#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/PixelBlocks.h"
#include "platform/sdl/PngReader.h"

namespace platform::sdl {

namespace {

// Errs towards transparency: a palette counts even if all its colours are opaque.
bool HasTransparency(const SDL_Surface& surface) {
    return surface.format->Amask != 0 || surface.format->palette != nullptr ||
           SDL_HasColorKey(const_cast<SDL_Surface*>(&surface));
}

// Through SDL_image, then converted to the layout textures are made from.
DecodedPicture DecodeAnyPicture(const std::filesystem::path& file) {
    DecodedPicture picture;
    SurfacePtr decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!decoded) {
        picture.error = SDL_GetError();
        return picture;
    }
    picture.opaque = !HasTransparency(*decoded);
    // A failed conversion leaves the surface null, which DecodePicture turns into SDL's error.
    picture.surface.reset(SDL_ConvertSurfaceFormat(decoded.get(), TextureLayoutOf(picture.opaque), 0));
    return picture;
}

}  // namespace

DecodedPicture DecodePicture(const std::filesystem::path& file, int width, int height, const std::atomic<bool>* stop) {
    DecodedPicture picture;
    PngRead png = ReadPng(file, stop);
    switch (png.outcome) {
        case PngRead::Outcome::NotHandled: picture = DecodeAnyPicture(file); break;
        case PngRead::Outcome::Decoded:
            picture.surface.reset(png.surface);
            picture.opaque = png.opaque;
            break;
        case PngRead::Outcome::Failed: picture.error = png.error; return picture;
        case PngRead::Outcome::Stopped: picture.stopped = true; return picture;
    }
    if (!picture.surface) {
        if (picture.error.empty()) picture.error = SDL_GetError();
        return picture;
    }
    // A width or height of 0 or less keeps the picture's own size.
    if (width > 0 && height > 0 && (width != picture.surface->w || height != picture.surface->h)) {
        // SDL_SoftStretchLinear works only between 32-bit surfaces of one format, so the target
        // takes the picture's texture layout. If either step fails, the surface ends up null and
        // the error is set below.
        SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TextureLayoutOf(picture.opaque)), SDL_FreeSurface);
        if (scaled && SDL_SoftStretchLinear(picture.surface.get(), nullptr, scaled.get(), nullptr) != 0) scaled.reset();
        picture.surface = std::move(scaled);
    }
    if (!picture.surface) picture.error = SDL_GetError();
    return picture;
}

PictureDecoder::PictureDecoder() : worker_([this] { Work(); }) {}

PictureDecoder::~PictureDecoder() { Stop(); }

void PictureDecoder::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Lets a decode in progress give up early; the worker looks at stopping_ only between jobs.
    interrupt_ = true;
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PictureDecoder::Request(uint32_t key, std::filesystem::path file, int width, int height) {
    {
        std::lock_guard lock(mutex_);
        // A key already requested keeps its first job, even if the file or size now differs.
        if (requested_.count(key)) return;
        requested_.insert(key);
        queue_.push_back({key, std::move(file), width, height});
    }
    changed_.notify_all();
}

void PictureDecoder::Start() {
    {
        std::lock_guard lock(mutex_);
        started_ = true;
    }
    changed_.notify_all();
}

DecodedPicture PictureDecoder::Take(uint32_t key) {
    std::unique_lock lock(mutex_);
    if (!requested_.count(key)) return {};
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
    if (queued != queue_.end()) {
        // Not begun yet, so it is decoded on the caller's thread; with the job out of the queue
        // and the lock released, the worker can go on with others.
        Job job = std::move(*queued);
        queue_.erase(queued);
        requested_.erase(key);
        lock.unlock();
        return DecodePicture(job.file, job.width, job.height);
    }
    // Here the worker has the job or has finished it; the wait lets go of the mutex so that the
    // result can be stored.
    changed_.wait(lock, [&] { return done_.count(key) != 0; });
    DecodedPicture picture = std::move(done_.at(key));
    done_.erase(key);
    requested_.erase(key);
    return picture;
}

std::vector<uint32_t> PictureDecoder::Finished() const {
    std::lock_guard lock(mutex_);
    std::vector<uint32_t> keys;
    for (const auto& [key, picture] : done_) keys.push_back(key);
    return keys;
}

void PictureDecoder::Cancel(uint32_t key) {
    std::unique_lock lock(mutex_);
    if (!requested_.erase(key)) return;
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
    if (queued != queue_.end()) {
        queue_.erase(queued);
        return;
    }
    auto done = done_.find(key);
    if (done == done_.end()) {
        cancelled_.insert(key);  // being decoded: freed when done
        return;
    }
    // Moved out so that the pixels are freed after the unlock, not while the worker may be waiting
    // for the mutex.
    DecodedPicture picture = std::move(done->second);
    done_.erase(done);
    lock.unlock();
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || (started_ && !queue_.empty()); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        DecodedPicture picture = DecodePicture(job.file, job.width, job.height, &interrupt_);
        // Its texture's pixels, ready here so that making the texture writes no fresh pages.
        if (picture.surface) pixel_blocks::Prepare(static_cast<size_t>(picture.surface->pitch) * static_cast<size_t>(picture.surface->h));
        lock.lock();
        if (picture.stopped) {
            queue_.push_front(std::move(job));  // left for Take
            return;
        }
        // Cancel came while this was being decoded: the picture is dropped, with the lock released
        // while its pixels are freed.
        if (cancelled_.erase(job.key)) {
            lock.unlock();
            picture = {};
            lock.lock();
            continue;
        }
        done_.emplace(job.key, std::move(picture));
        changed_.notify_all();
    }
}

}  // namespace platform::sdl
