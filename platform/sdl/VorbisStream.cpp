/*
 * Decodes a Vorbis file to 16-bit samples and passes them through an SDL audio stream, which
 * converts them to the device's format. Read pulls converted bytes and calls DecodeMore when the
 * converter has none to give. At the end of the file the converter is flushed once, and only when
 * that is used up does the stream rewind or end.
 */
#include "platform/sdl/VorbisStream.h"

#include <cstring>

namespace platform::sdl {

namespace {

constexpr int kPacketBytes = 4096;
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

}  // namespace

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::filesystem::path& file, const DeviceFormat& device) {
    std::unique_ptr<VorbisStream> stream(new VorbisStream);
    if (ov_fopen(file.c_str(), &stream->file_) != 0) return nullptr;
    // Set only after a successful open, so on the early returns below the destructor clears just
    // what was opened.
    stream->opened_ = true;
    const vorbis_info* info = ov_info(&stream->file_, -1);
    if (!info || info->channels < 1) return nullptr;
    stream->converter_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                            device.format, static_cast<Uint8>(device.channels), device.rate);
    if (!stream->converter_) return nullptr;
    // Unsigned 8-bit sound rests at its middle value, the signed and float formats at zero.
    stream->silence_ = device.format == AUDIO_U8 ? 0x80 : 0;
    double seconds = ov_time_total(&stream->file_, -1);
    stream->seconds_ = seconds > 0 ? static_cast<float>(seconds) : 0;
    return stream;
}

VorbisStream::~VorbisStream() {
    if (converter_) SDL_FreeAudioStream(converter_);
    if (opened_) ov_clear(&file_);
}

bool VorbisStream::DecodeMore() {
    char packet[kPacketBytes];
    int section = 0;
    // A hole is a gap in the data and not the end, so reading goes on past it.
    long decoded = OV_HOLE;
    while (decoded == OV_HOLE) decoded = ov_read(&file_, packet, sizeof packet, kBigEndian, 2, 1, &section);
    if (decoded <= 0) return false;
    decodedSinceStart_ = true;
    return SDL_AudioStreamPut(converter_, packet, static_cast<int>(decoded)) == 0;
}

int VorbisStream::Read(uint8_t* out, int bytes, bool loop) {
    int written = 0;
    while (written < bytes && !ended_) {
        int got = SDL_AudioStreamGet(converter_, out + written, bytes - written);
        if (got > 0) {
            written += got;
            continue;
        }
        if (DecodeMore()) continue;
        if (!drained_) {
            // The end of the file: what the resampler still holds comes out first.
            drained_ = true;
            SDL_AudioStreamFlush(converter_);
            continue;
        }
        // Without decodedSinceStart_, a looping file that yields no sound would rewind forever
        // inside this call.
        if (loop && decodedSinceStart_ && ov_pcm_seek(&file_, 0) == 0) {
            drained_ = false;
            decodedSinceStart_ = false;
            continue;
        }
        ended_ = true;
    }
    std::memset(out + written, silence_, static_cast<size_t>(bytes - written));
    return written;
}

std::vector<uint8_t> VorbisStream::ReadAll(const std::atomic<bool>* stop) {
    std::vector<uint8_t> sound;
    uint8_t block[kPacketBytes];
    while (!ended_ && !(stop && stop->load(std::memory_order_relaxed))) {
        int got = Read(block, sizeof block, false);
        // Only the sound is appended; the silence that fills up the last block is left out.
        sound.insert(sound.end(), block, block + got);
    }
    return sound;
}

}  // namespace platform::sdl
