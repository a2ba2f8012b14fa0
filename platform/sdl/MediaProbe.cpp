/*
 * Tries a file with a real decoder and hands back the reason it failed, or an empty string. The
 * constructor opens SDL's dummy audio driver because sounds are decoded into a device's format; if
 * that does not open, sound checks answer with an error while picture checks still work.
 */
#include "platform/sdl/MediaProbe.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <memory>

#include "engine/ResourcePaths.h"
#include "platform/sdl/PictureHeader.h"

namespace platform::sdl {

MediaProbe::MediaProbe() {
    Mix_Init(MIX_INIT_OGG);
    // Must be set before the audio subsystem starts, which is when the driver is chosen; the
    // override priority beats an SDL_AUDIODRIVER variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audioOpen_ = true;
    // The device may not have opened exactly as requested, so its actual format is read back for
    // VorbisStream.
    Mix_QuerySpec(&device_.rate, &device_.format, &device_.channels);
}

MediaProbe::~MediaProbe() {
    if (audioOpen_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Outside the condition, as Mix_Init runs even when no device opens.
    Mix_Quit();
}

std::string MediaProbe::PictureFailure(const std::filesystem::path& file) const {
    const auto size = ReadPictureSize(file);
    if (!size) return "neither a PNG nor a JPEG picture";
    // The game refuses these before decoding them, as should this.
    if (size->width > engine::kMaxPictureSide || size->height > engine::kMaxPictureSide)
        return std::to_string(size->width) + "x" + std::to_string(size->height) + " px is above the game's limit of " +
               std::to_string(engine::kMaxPictureSide) + " px a side";
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    return decoded ? std::string() : SDL_GetError();
}

std::string MediaProbe::SoundFailure(const std::filesystem::path& file) const {
    if (!audioOpen_) return std::string("no audio device to decode for: ") + SDL_GetError();
    if (auto stream = VorbisStream::Open(file, device_)) {
        stream->ReadAll();
        return {};
    }
    // As the mixer does: what is not Ogg Vorbis goes to SDL_mixer, with the file closed here.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return SDL_GetError();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!chunk) return Mix_GetError();
    Mix_FreeChunk(chunk);
    return {};
}

}  // namespace platform::sdl
