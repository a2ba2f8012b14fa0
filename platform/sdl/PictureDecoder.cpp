#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/PngReader.h"

namespace platform::sdl {

namespace {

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
    picture.surface.reset(SDL_ConvertSurfaceFormat(decoded.get(), TextureLayoutOf(picture.opaque), 0));
    return picture;
}

}  // namespace

DecodedPicture DecodePicture(const std::filesystem::path& file, int width, int height, const std::atomic<bool>* stop,
                             const PixelTarget* into) {
    DecodedPicture picture;
    const bool scaled = width > 0 && height > 0;
    PngRead png = ReadPng(file, stop, scaled ? nullptr : into);
    switch (png.outcome) {
        case PngRead::Outcome::NotHandled: picture = DecodeAnyPicture(file); break;
        case PngRead::Outcome::Decoded:
            picture.surface.reset(png.surface);
            picture.intoTarget = png.intoTarget;
            picture.opaque = png.opaque;
            if (picture.intoTarget) return picture;
            break;
        case PngRead::Outcome::Failed: picture.error = png.error; return picture;
        case PngRead::Outcome::Stopped: picture.stopped = true; return picture;
    }
    if (!picture.surface) {
        if (picture.error.empty()) picture.error = SDL_GetError();
        return picture;
    }
    const int w = scaled ? width : picture.surface->w;
    const int h = scaled ? height : picture.surface->h;
    const Uint32 layout = TextureLayoutOf(picture.opaque);
    const bool same = w == picture.surface->w && h == picture.surface->h;
    const bool intoTarget = into && into->Fits(w, h, picture.opaque);
    if (same && !intoTarget) return picture;
    SurfacePtr out(intoTarget ? SDL_CreateRGBSurfaceWithFormatFrom(into->pixels, w, h, 32, into->pitch, layout)
                              : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, layout),
                   SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(picture.surface.get(), SDL_BLENDMODE_NONE);
    if (!out || (same ? SDL_BlitSurface(picture.surface.get(), nullptr, out.get(), nullptr)
                      : SDL_SoftStretchLinear(picture.surface.get(), nullptr, out.get(), nullptr)) != 0) {
        picture.error = SDL_GetError();
        picture.surface.reset();
        return picture;
    }
    picture.intoTarget = intoTarget;
    picture.surface = intoTarget ? SurfacePtr(nullptr, SDL_FreeSurface) : std::move(out);
    return picture;
}

PictureDecoder::PictureDecoder() : worker_([this] { Work(); }) {}

PictureDecoder::~PictureDecoder() { Stop(); }

void PictureDecoder::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    interrupt_ = true;
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PictureDecoder::Request(uint32_t key, std::filesystem::path file, int width, int height, std::optional<PixelTarget> into) {
    {
        std::lock_guard lock(mutex_);
        if (requested_.count(key)) return;
        requested_.insert(key);
        queue_.push_back({key, std::move(file), width, height, into});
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
        Job job = std::move(*queued);
        queue_.erase(queued);
        requested_.erase(key);
        lock.unlock();
        return DecodePicture(job.file, job.width, job.height, nullptr, job.into ? &*job.into : nullptr);
    }
    changed_.wait(lock, [&] { return done_.count(key) != 0; });
    DecodedPicture picture = std::move(done_.at(key));
    done_.erase(key);
    requested_.erase(key);
    return picture;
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
        if (!targeted_) return;
        interrupt_ = true;
        changed_.wait(lock, [&] { return decoding_ != key; });
        return;
    }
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
        decoding_ = job.key;
        targeted_ = job.into.has_value();
        lock.unlock();
        DecodedPicture picture = DecodePicture(job.file, job.width, job.height, &interrupt_, job.into ? &*job.into : nullptr);
        lock.lock();
        decoding_ = 0;
        targeted_ = false;
        if (cancelled_.erase(job.key)) {
            interrupt_ = stopping_;
            changed_.notify_all();
            lock.unlock();
            picture = {};
            lock.lock();
            continue;
        }
        if (picture.stopped) {
            queue_.push_front(std::move(job));  // stopping: left for Take
            changed_.notify_all();
            return;
        }
        done_.emplace(job.key, std::move(picture));
        changed_.notify_all();
    }
}

}  // namespace platform::sdl
