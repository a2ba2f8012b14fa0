// Decoding pictures into surfaces in the 32-bit layout textures are made from: now, on the
// caller's thread, or ahead, on a worker thread of its own, for pictures known to be drawn soon.
// A picture asked for ahead is taken back once decoded, waiting for it if it is still decoding,
// or decoded then on the taking thread when the worker has not come to it. The worker waits
// until it is started (after the game's first frame, so start-up does not pay for it).
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform::sdl {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct DecodedPicture {
    SurfacePtr surface{nullptr, SDL_FreeSurface};  // null when the picture could not be decoded
    bool opaque = false;                             // no transparency: kept without alpha
    std::string error;                               // why it could not be decoded
    bool stopped = false;                            // told to stop before it was done
};

// Decodes on the calling thread, scaled to width x height pixels unless they are zero (as the
// software renderer scales, so the pixels are those it would draw); safe on any thread. A PNG
// stops part way, decoding nothing, once `stop` is set.
DecodedPicture DecodePicture(const std::filesystem::path& file, int width = 0, int height = 0,
                             const std::atomic<bool>* stop = nullptr);

class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Starts decoding the file on the worker, scaled unless width and height are zero; `key`
    // names the request.
    void Request(uint32_t key, std::filesystem::path file, int width = 0, int height = 0);
    // Lets the worker decode what is asked for, in order.
    void Start();
    // The decoded picture of a request, waiting while it decodes; the request is then forgotten.
    DecodedPicture Take(uint32_t key);
    // The requests the worker has finished and that are not taken yet, decoded or not.
    std::vector<uint32_t> Finished() const;
    // Ends the worker at once, in the middle of a picture if need be (a program quitting waits
    // for nothing it will not draw); Take decodes what it left, on the taking thread.
    void Stop();
    // Forgets a request without waiting for it or decoding it; a picture being decoded is freed
    // once done.
    void Cancel(uint32_t key);

private:
    struct Job {
        uint32_t key;
        std::filesystem::path file;
        int width;
        int height;
    };

    void Work();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::map<uint32_t, DecodedPicture> done_;
    std::set<uint32_t> requested_;  // every request not yet taken
    std::set<uint32_t> cancelled_;  // requests forgotten while being decoded
    bool started_ = false;
    bool stopping_ = false;
    std::atomic<bool> interrupt_ = false;  // stopping_, for the picture being decoded
    std::thread worker_;
};

}  // namespace platform::sdl
