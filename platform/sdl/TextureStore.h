// Pictures known by id, decoded by SDL_image into textures of the renderer on first use. Loading
// reads only the picture's size from its header, so pictures that are never shown cost nothing.
// A picture known to come soon is decoded ahead on a worker thread and uploaded in the frame
// that first draws it; one still decoding then is waited for, never drawn missing.
// Each picture is converted once, on decoding, to the renderer's 32-bit layout: pictures without
// transparency keep no alpha channel (fading them blends by the texture's alpha alone, the fast
// path of the software renderer) and are drawn without blending while they are not faded.
// Decoded textures stay within a memory budget: past it, the ones drawn longest ago are
// dropped, before another is decoded and at the end of a frame, and decoded again when next
// drawn. What a frame draws stays while it is drawn, even over the budget. A picture drawn
// smaller than it is (an album tile) can be kept scaled down to the size it is drawn at, made
// once by the renderer's own scaling, so drawing it is a plain copy; those copies count
// toward the budget too, and the full-size picture, no longer drawn, ages out like any other.
// A picture with transparency drawn mirrored (the pet walking the other way) is kept mirrored as
// well, at the size it is drawn at, so drawing it is a plain copy and not the renderer's
// per-frame mirroring into a new surface.
// A picture known to come at such a size is decoded ahead straight to it, and its full size is
// never kept. A picture decoded ahead is uploaded at the end of the first frame after it is done
// (a full-canvas picture's worth a frame), so the frame that first draws it does not pay for
// making its texture; until drawn it ranks as a hint.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "platform/sdl/PictureDecoder.h"

namespace platform::sdl {

struct LoadedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// What a picture is drawn from: itself, or a copy kept at the size it covers.
enum class DrawnFrom { Picture, ScaledCopy, MirroredCopy };

class TextureStore final : public engine::ITextureLoader {
public:
    TextureStore(SDL_Renderer* renderer, engine::Log& log) : renderer_(renderer), log_(log) {}
    ~TextureStore() override;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    engine::TextureInfo LoadTexture(const std::filesystem::path& file) override;
    void SetMemoryBudget(size_t bytes) override { budget_ = bytes; }
    // Memory held beside the pictures that the budget covers too (the painter's kept backdrop),
    // told again each frame it serves: what was drawn longest ago makes room for it at once. It
    // ranks among the pictures as drawn when last told; when room is needed and it ranks lowest,
    // `release` is called, which gives the memory back (reserving 0 bytes).
    void ReserveBytes(size_t bytes, std::function<void()> release = {}) {
        reservedBytes_ = bytes;
        reservedFrame_ = frame_;
        release_ = bytes > 0 ? std::move(release) : nullptr;
        MakeRoom(0);
    }
    // Starts decoding the picture on the worker when it is not resident and fits in the budget
    // without dropping what the last frames drew; its memory counts from now on. With scaled
    // copies kept, one drawn at another size is decoded to that size.
    void DecodeAhead(engine::TextureId id, engine::Vec2 drawnSize) override;
    // Pictures drawn at another size are drawn from copies scaled to the pixels they cover (a
    // software target); `pixelsPerCanvasUnit` turns a size asked for ahead into those pixels.
    void KeepScaledCopies(float pixelsPerCanvasUnit) { copyScale_ = pixelsPerCanvasUnit; }
    // Whether a picture drawn at width x height pixels is drawn from a scaled copy.
    bool DrawsScaledCopy(engine::TextureId id, int width, int height) const;
    // Lets the worker start on what is asked for ahead (until then a picture drawn is decoded
    // when drawn, as without the hint).
    void StartDecodingAhead() { decoder_.Start(); }
    // Ends decoding ahead, a picture being decoded included (quitting); pictures asked for
    // ahead are decoded when drawn from then on.
    void StopDecodingAhead() { decoder_.Stop(); }

    // The texture to draw, decoded now when it is not resident; an empty entry for id 0, an
    // unknown id or a picture that cannot be decoded (logged once).
    LoadedTexture Get(engine::TextureId id);
    // The picture scaled by the renderer to width x height pixels, made on first use; an empty
    // entry when the picture cannot be drawn. A picture keeps a second size only while both are
    // drawn in one frame: a copy not drawn in this frame makes way for the new size.
    LoadedTexture GetScaled(engine::TextureId id, int width, int height);
    // With copies kept, a picture with transparency at width x height pixels, scaled as GetScaled
    // does, mirrored left to right: the pixels the renderer makes of it on every mirrored draw.
    // Made on first use (one a picture). An empty entry for an opaque picture (the renderer
    // mirrors those through another path), without copies, or when it cannot be drawn.
    LoadedTexture GetMirrored(engine::TextureId id, int width, int height);
    // Ranks a picture drawn from `from` at width x height pixels as drawn in the last frame where
    // that texture is resident, loading nothing: what a kept picture of the canvas shows (the
    // painter's backdrop) stays unless the budget needs its room. A picture with no mirrored copy
    // is drawn mirrored from itself.
    void KeepAsDrawn(engine::TextureId id, DrawnFrom from, int width, int height);
    // Ends a frame: uploads pictures decoded ahead, then drops the textures drawn longest ago
    // while over the budget.
    void EndFrame();

    // The picture's size in pixels, from its header; zero for an unknown id.
    engine::Vec2 SizeOf(engine::TextureId id) const {
        const Entry& entry = entries_[id < entries_.size() ? id : 0];
        return {static_cast<float>(entry.width), static_cast<float>(entry.height)};
    }
    // The picture's file; empty for an unknown id.
    const std::filesystem::path& FileOf(engine::TextureId id) const { return entries_[id < entries_.size() ? id : 0].file; }
    size_t residentBytes() const { return residentBytes_; }
    size_t decodeCount() const { return decodes_; }
    // Of the decodes, those done ahead on the worker.
    size_t decodedAheadCount() const { return decodedAhead_; }
    // Scaled copies made by the renderer.
    size_t scaleCount() const { return scalings_; }

private:
    // A texture kept for a picture: at its own size, or scaled down.
    struct Resident {
        LoadedTexture loaded;
        int width = 0;
        int height = 0;
        int64_t lastDrawnFrame = -1;
        int64_t askedFrame = -1;  // uploaded ahead and not drawn since: when it was last asked for
        bool uploadedAhead() const { return askedFrame >= 0; }
    };
    // A picture being decoded ahead, at its own size or scaled.
    struct Ahead {
        int64_t askedFrame = -1;  // -1: none
        int width = 0;
        int height = 0;
        bool pending() const { return askedFrame >= 0; }
    };
    struct Entry {
        std::filesystem::path file;
        int width = 0;
        int height = 0;
        Resident full;
        std::array<Resident, 2> copies;  // scaled: a second one for a picture drawn at two sizes in a frame
        Resident mirrored;
        bool failed = false;
        Ahead ahead;
        bool aheadAtFullSize() const { return ahead.pending() && ahead.width == width && ahead.height == height; }
    };

    static constexpr int64_t kAheadKeepsFrames = 2;  // decoding ahead never drops what these last frames drew
    // A picture asked for ahead ranks as if drawn this many frames after it was asked for: it comes,
    // so it outlasts pictures merely drawn once since.
    static constexpr int64_t kHintLeadFrames = 600;

    static constexpr int64_t kMostScaledPixels = 1280 * 1280;  // larger copies are not kept
    // Pictures decoded ahead are uploaded at the end of a frame until this much is uploaded in it.
    static constexpr size_t kUploadAheadBytesPerFrame = 720 * 1280 * 4;

    bool Decode(engine::TextureId id);
    // The decoded picture made into a texture (nullptr, logged, when it cannot be).
    SDL_Texture* Upload(Entry& entry, const DecodedPicture& picture);
    // Takes the picture decoded ahead; its memory, counted since the hint, is handed over.
    DecodedPicture TakeAhead(engine::TextureId id);
    // Makes the texture of the picture decoded ahead in `slot`, ranked as the hint was until it
    // is drawn; false (logged) when it cannot be.
    bool UploadAhead(engine::TextureId id, Resident& slot);
    // Forgets a picture decoded ahead and never drawn.
    void DropAhead(engine::TextureId id);
    // Makes textures of pictures the worker has finished until `mostBytes` are uploaded.
    void UploadFinishedAhead(size_t mostBytes);
    // The slot a picture decoded ahead is uploaded into: its full size or a free copy; nullptr
    // when no copy is free (it is uploaded when drawn).
    static Resident* SlotForAhead(Entry& entry);
    static void MarkDrawn(Resident& resident, int64_t frame);
    static Resident* CopyAt(Entry& entry, int width, int height);
    // Makes the copy at width x height in the copy that makes way for it; nullptr when it cannot.
    Resident* Scale(Entry& entry, int width, int height);
    bool Mirror(Entry& entry, int width, int height);
    // Drops the textures drawn longest ago and the pictures decoded ahead longest ago (unless
    // `aheadToo` is false), never one drawn or asked for since frame `keepSince` (this frame
    // unless told), until `bytes` more fit; false when they still do not.
    bool MakeRoom(size_t bytes, int64_t keepSince = -1, bool aheadToo = true);
    void Drop(Resident& resident);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    std::vector<Entry> entries_{Entry{}};
    size_t budget_ = static_cast<size_t>(engine::kDefaultPictureBudgetMegabytes) << 20;
    size_t residentBytes_ = 0;
    size_t reservedBytes_ = 0;
    int64_t reservedFrame_ = 0;       // when the reserved memory was last told of
    std::function<void()> release_;  // gives the reserved memory back
    size_t decodes_ = 0;
    size_t decodedAhead_ = 0;
    size_t scalings_ = 0;
    int64_t frame_ = 0;
    float copyScale_ = 0;  // 0: no scaled copies
    PictureDecoder decoder_;  // last: its worker stops before the entries go
};

}  // namespace platform::sdl
