/*
 * Makes renderer textures from picture files when they are drawn and holds their memory near a
 * budget. The Get methods reuse a resident texture or make one, and stamp it with the current
 * frame; MakeRoom drops by those stamps, lowest first. A hint goes another way: DecodeAhead books
 * the bytes and asks the worker, and the result becomes a texture at the end of a frame or when
 * first drawn. Both ways share residentBytes_, which must rise and fall by the same BytesOf as
 * textures and pending pictures come and go.
 */
#include "platform/sdl/TextureStore.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sdl/PictureHeader.h"
#include "platform/sdl/PngReader.h"

namespace platform::sdl {

namespace {

// Widened before multiplying, so a large picture cannot overflow int. At 4 bytes a pixel, 720 x
// 1280 counts as 3,686,400 bytes.
size_t BytesOf(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

}  // namespace

// The renderer must still exist here, since the textures belong to it.
TextureStore::~TextureStore() {
    for (Entry& entry : entries_) {
        Drop(entry.full);
        for (Resident& copy : entry.copies) Drop(copy);
        Drop(entry.mirrored);
    }
}

engine::TextureInfo TextureStore::LoadTexture(const std::filesystem::path& file) {
    auto size = ReadPictureSize(file);
    if (!size) return {0, 0, 0, "neither a PNG nor a JPEG picture"};
    // The id is the index in entries_, where 0 is taken by an empty placeholder, so the first
    // picture gets 1. Growing the vector can move its elements: no Entry reference may be held
    // across a load.
    entries_.push_back({file, size->width, size->height, {}, {}, {}, false, {}});
    return {static_cast<engine::TextureId>(entries_.size() - 1), size->width, size->height, {}};
}

DecodedPicture TextureStore::TakeAhead(engine::TextureId id) {
    Entry& entry = entries_[id];
    DecodedPicture picture = decoder_.Take(id);
    // The hint's booking ends here. UploadAhead counts the same bytes again once the texture
    // exists, so a failed upload leaves nothing counted.
    residentBytes_ -= BytesOf(entry.ahead.width, entry.ahead.height);
    entry.ahead = {};
    return picture;
}

SDL_Texture* TextureStore::Upload(Entry& entry, const DecodedPicture& picture) {
    SDL_Surface* pixels = picture.surface.get();
    // The layout the decoder made, not read from SDL's format record (shared with the worker's surfaces).
    SDL_Texture* texture = pixels ? SDL_CreateTexture(renderer_, TextureLayoutOf(picture.opaque), SDL_TEXTUREACCESS_STATIC,
                                                      pixels->w, pixels->h)
                                  : nullptr;
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) {
        log_.Error("Cannot decode the picture \"" + entry.file.string() + "\": " + (pixels ? SDL_GetError() : picture.error));
        // Stops Get and GetScaled from decoding the file again, and logging the error again, on
        // every draw.
        entry.failed = true;
    }
    return texture;
}

bool TextureStore::UploadAhead(engine::TextureId id, Resident& slot) {
    Entry& entry = entries_[id];
    // Copied first, because TakeAhead clears entry.ahead while its size and asked frame are still
    // needed below.
    const Ahead ahead = entry.ahead;
    DecodedPicture picture = TakeAhead(id);
    ++decodedAhead_;
    SDL_Texture* texture = Upload(entry, picture);
    if (!texture) return false;
    slot = {{texture, picture.opaque}, ahead.width, ahead.height, -1, ahead.askedFrame};
    residentBytes_ += BytesOf(ahead.width, ahead.height);
    ++decodes_;
    return true;
}

TextureStore::Resident* TextureStore::SlotForAhead(Entry& entry) {
    if (entry.aheadAtFullSize()) return &entry.full;  // a full-size texture takes the hint's picture when made
    // Only an empty copy will do: nothing resident is thrown out for a picture that is not drawn
    // yet.
    for (Resident& copy : entry.copies)
        if (!copy.loaded.texture) return &copy;
    return nullptr;
}

void TextureStore::UploadFinishedAhead(size_t mostBytes) {
    size_t uploaded = 0;
    for (engine::TextureId id : decoder_.Finished()) {
        // Tested before each upload, so the last one may go past the limit: with a limit of
        // 3,686,400 and pictures of 2,000,000 bytes, two are uploaded and the third waits.
        if (uploaded >= mostBytes) break;
        Resident* slot = SlotForAhead(entries_[id]);
        if (slot && UploadAhead(id, *slot)) uploaded += BytesOf(slot->width, slot->height);
    }
}

void TextureStore::MarkDrawn(Resident& resident, int64_t frame) {
    resident.lastDrawnFrame = frame;
    // From here the texture ranks by when it was drawn and no longer as a hint.
    resident.askedFrame = -1;
}

bool TextureStore::Decode(engine::TextureId id) {
    Entry& entry = entries_[id];
    // The worker's picture is taken rather than decoded twice. It needs no MakeRoom, as its bytes
    // have counted since the hint.
    if (entry.aheadAtFullSize()) return UploadAhead(id, entry.full);
    // The answer is not looked at: a picture needed now is decoded even when no room could be
    // made.
    MakeRoom(BytesOf(entry.width, entry.height));
    DecodedPicture picture = DecodePicture(entry.file);
    SDL_Texture* texture = Upload(entry, picture);
    if (!texture) return false;
    entry.full = {{texture, picture.opaque}, entry.width, entry.height, frame_};
    residentBytes_ += BytesOf(entry.width, entry.height);
    ++decodes_;
    return true;
}

bool TextureStore::DrawsScaledCopy(engine::TextureId id, int width, int height) const {
    if (copyScale_ <= 0 || width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > kMostScaledPixels) return false;
    engine::Vec2 size = SizeOf(id);
    return size.x != static_cast<float>(width) || size.y != static_cast<float>(height);
}

void TextureStore::DecodeAhead(engine::TextureId id, engine::Vec2 drawnSize) {
    if (id == 0 || id >= entries_.size()) return;
    Entry& entry = entries_[id];
    int width = entry.width;
    int height = entry.height;
    if (drawnSize.x > 0 && drawnSize.y > 0) {
        // Fractions are cut off: 100.5 units at a scale of 1.5 give 150 pixels. GetScaled finds
        // the copy only when asked for exactly this size. With a scale of 0 both sides are 0 and
        // the picture is decoded at its own size.
        int drawnWidth = static_cast<int>(drawnSize.x * copyScale_);
        int drawnHeight = static_cast<int>(drawnSize.y * copyScale_);
        if (DrawsScaledCopy(id, drawnWidth, drawnHeight)) {
            width = drawnWidth;
            height = drawnHeight;
        }
    }
    bool scaled = width != entry.width || height != entry.height;
    Resident* kept = scaled ? CopyAt(entry, width, height) : entry.full.loaded.texture ? &entry.full : nullptr;
    if (kept) {
        // Resident already: it ranks as drawn now (or, not drawn since it was uploaded ahead, as
        // asked for now), so it is not the next to be dropped.
        if (kept->uploadedAhead())
            kept->askedFrame = frame_;
        else
            kept->lastDrawnFrame = std::max(kept->lastDrawnFrame, frame_);
        return;
    }
    if (entry.failed) return;
    if (entry.ahead.pending()) {
        if (entry.ahead.width == width && entry.ahead.height == height) {
            entry.ahead.askedFrame = frame_;  // on its way: ranks as asked for now
            return;
        }
        DropAhead(id);  // asked for at another size (an album tile): the latest hint says how it comes
    }
    // At frame 10 the call below may drop textures last drawn before frame 8. If that is not
    // enough the hint is given up, and the picture is decoded when drawn.
    size_t bytes = BytesOf(width, height);
    // What is already on its way stays: it was asked for because it comes.
    if (!MakeRoom(bytes, frame_ - kAheadKeepsFrames, false)) return;
    residentBytes_ += bytes;
    entry.ahead = {frame_, width, height};
    decoder_.Request(id, entry.file, scaled ? width : 0, scaled ? height : 0);
}

void TextureStore::DropAhead(engine::TextureId id) {
    Entry& entry = entries_[id];
    decoder_.Cancel(id);
    residentBytes_ -= BytesOf(entry.ahead.width, entry.ahead.height);
    entry.ahead = {};
}

TextureStore::Resident* TextureStore::CopyAt(Entry& entry, int width, int height) {
    for (Resident& copy : entry.copies)
        if (copy.loaded.texture && copy.width == width && copy.height == height) return &copy;
    return nullptr;
}

TextureStore::Resident* TextureStore::Scale(Entry& entry, int width, int height) {
    // An empty copy, else the one drawn longest ago, which is one not drawn in this frame if any.
    Resident& slot = *std::min_element(entry.copies.begin(), entry.copies.end(), [](const Resident& a, const Resident& b) {
        // An empty copy counts as -2, below the -1 of one uploaded ahead and not drawn yet, which
        // in turn goes before one that was drawn.
        return (a.loaded.texture ? a.lastDrawnFrame : -2) < (b.loaded.texture ? b.lastDrawnFrame : -2);
    });
    // Dropped before room is made, so its bytes are already free when MakeRoom looks for more.
    Drop(slot);
    // Works only for a reference into entries_ itself; a copied Entry would give a meaningless id.
    auto id = static_cast<engine::TextureId>(&entry - entries_.data());
    if (entry.ahead.pending() && entry.ahead.width == width && entry.ahead.height == height)
        return UploadAhead(id, slot) ? &slot : nullptr;
    MakeRoom(BytesOf(width, height));
    // Looked at after MakeRoom, which may just have dropped the full-size texture.
    if (!entry.full.loaded.texture && !Decode(id)) return nullptr;
    MarkDrawn(entry.full, frame_);  // kept while it is scaled
    SDL_Texture* full = entry.full.loaded.texture;
    Uint32 format = 0;
    SDL_QueryTexture(full, &format, nullptr, nullptr, nullptr);
    SDL_Texture* scaled = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scaled) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, scaled);
    // Copies the pixels as they are, alpha included. Blending would mix them with the new
    // texture's undefined contents, and a tint or fade left from an earlier draw would be baked
    // into the copy.
    SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(full, 255, 255, 255);
    SDL_SetTextureAlphaMod(full, 255);
    SDL_RenderCopy(renderer_, full, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    // The clip belongs to the current target, so it is put back only after the target is.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    slot = {{scaled, entry.full.loaded.opaque}, width, height, frame_};
    residentBytes_ += BytesOf(width, height);
    ++scalings_;
    return &slot;
}

bool TextureStore::Mirror(Entry& entry, int width, int height) {
    Drop(entry.mirrored);
    auto id = static_cast<engine::TextureId>(&entry - entries_.data());
    // Either call stamps the source with this frame, which keeps the MakeRoom below from
    // destroying it while it is still to be copied.
    LoadedTexture source = width == entry.width && height == entry.height ? Get(id) : GetScaled(id, width, height);
    if (!source.texture || source.opaque) return false;
    MakeRoom(BytesOf(width, height));
    Uint32 format = 0;
    SDL_QueryTexture(source.texture, &format, nullptr, nullptr, nullptr);
    // The renderer reads back only what it draws into: the source is copied into the new texture
    // as it is, read, turned round row by row and written back.
    SDL_Texture* mirrored = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!mirrored) return false;
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    const int pitch = width * 4;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, mirrored);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(source.texture, 255);
    SDL_RenderCopy(renderer_, source.texture, nullptr, nullptr);
    // Has to run while the new texture is still the render target. A failure is only remembered,
    // so the caller's target and clip are restored either way.
    bool read = SDL_RenderReadPixels(renderer_, nullptr, format, pixels.data(), pitch) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    // In a picture 100 pixels wide, row 2 covers indexes 200 to 299, and pixel 200 changes places
    // with 299.
    for (size_t row = 0; read && row < static_cast<size_t>(height); ++row) {
        auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(width));
        std::reverse(begin, begin + width);
    }
    if (!read || SDL_UpdateTexture(mirrored, nullptr, pixels.data(), pitch) != 0) {
        SDL_DestroyTexture(mirrored);
        return false;
    }
    entry.mirrored = {{mirrored, false}, width, height, frame_};
    residentBytes_ += BytesOf(width, height);
    return true;
}

void TextureStore::Drop(Resident& resident) {
    if (!resident.loaded.texture) return;
    SDL_DestroyTexture(resident.loaded.texture);
    residentBytes_ -= BytesOf(resident.width, resident.height);
    // Back to the empty state, so dropping it again does nothing and its bytes are not subtracted
    // twice.
    resident = {};
}

LoadedTexture TextureStore::Get(engine::TextureId id) {
    if (id == 0 || id >= entries_.size()) return {};
    Entry& entry = entries_[id];
    // A failure only stops new decoding; a full-size texture that is already resident is still
    // given out.
    if (!entry.full.loaded.texture && (entry.failed || !Decode(id))) return {};
    MarkDrawn(entry.full, frame_);
    return entry.full.loaded;
}

LoadedTexture TextureStore::GetScaled(engine::TextureId id, int width, int height) {
    if (id == 0 || id >= entries_.size() || entries_[id].failed) return {};
    Entry& entry = entries_[id];
    Resident* copy = CopyAt(entry, width, height);
    if (!copy) copy = Scale(entry, width, height);
    if (!copy) return {};
    MarkDrawn(*copy, frame_);
    return copy->loaded;
}

LoadedTexture TextureStore::GetMirrored(engine::TextureId id, int width, int height) {
    // Unlike DrawsScaledCopy, this accepts the picture's own size too.
    if (copyScale_ <= 0 || width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > kMostScaledPixels) return {};
    if (id == 0 || id >= entries_.size() || entries_[id].failed) return {};
    Entry& entry = entries_[id];
    bool made = entry.mirrored.loaded.texture && entry.mirrored.width == width && entry.mirrored.height == height;
    if (!made && !Mirror(entry, width, height)) return {};
    MarkDrawn(entry.mirrored, frame_);
    return entry.mirrored.loaded;
}

void TextureStore::KeepAsDrawn(engine::TextureId id, DrawnFrom from, int width, int height) {
    if (id == 0 || id >= entries_.size()) return;
    Entry& entry = entries_[id];
    Resident* drawn = &entry.full;
    if (from == DrawnFrom::ScaledCopy) drawn = CopyAt(entry, width, height);
    const Resident& mirrored = entry.mirrored;
    if (from == DrawnFrom::MirroredCopy && mirrored.loaded.texture && mirrored.width == width && mirrored.height == height)
        drawn = &entry.mirrored;
    // At frame 20, a texture last drawn at 12 moves up to 19 and one drawn at 20 keeps 20. Rank 19
    // is still below this frame, so MakeRoom may take it when it has to.
    if (drawn && drawn->loaded.texture) MarkDrawn(*drawn, std::max(drawn->lastDrawnFrame, frame_ - 1));
}

bool TextureStore::MakeRoom(size_t bytes, int64_t keepSince, bool aheadToo) {
    if (residentBytes_ + reservedBytes_ + bytes <= budget_) return true;
    if (keepSince < 0) keepSince = frame_;
    struct Candidate {
        int64_t frame;  // drawn, or ranked as drawn
        Resident* resident;   // a texture, or
        engine::TextureId ahead;  // a picture decoded ahead, or else the reserved memory
    };
    std::vector<Candidate> candidates;
    // Entry 0 never holds a texture or a hint, so a candidate with no resident and an `ahead` of 0
    // can stand for the reserved memory.
    for (size_t id = 0; id < entries_.size(); ++id) {
        Entry& entry = entries_[id];
        for (Resident* kept : {&entry.full, &entry.copies[0], &entry.copies[1], &entry.mirrored}) {
            if (!kept->loaded.texture) continue;
            // A hint asked for at frame 100 ranks as 700: it outlasts a picture last drawn at 650
            // but goes before one drawn at 710.
            if (!kept->uploadedAhead() && kept->lastDrawnFrame < keepSince)
                candidates.push_back({kept->lastDrawnFrame, kept, 0});
            else if (kept->uploadedAhead() && aheadToo && kept->askedFrame < keepSince)
                candidates.push_back({kept->askedFrame + kHintLeadFrames, kept, 0});
        }
        // One still decoding is waited for; hints are a few frames old by then, so done.
        if (aheadToo && entry.ahead.pending() && entry.ahead.askedFrame < keepSince)
            candidates.push_back({entry.ahead.askedFrame + kHintLeadFrames, nullptr, static_cast<engine::TextureId>(id)});
    }
    if (release_ && reservedFrame_ < keepSince) candidates.push_back({reservedFrame_, nullptr, 0});
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.frame < b.frame; });
    for (const Candidate& candidate : candidates) {
        if (residentBytes_ + reservedBytes_ + bytes <= budget_) break;
        if (candidate.resident) {
            Drop(*candidate.resident);
        } else if (candidate.ahead) {
            DropAhead(candidate.ahead);
        } else if (auto release = std::exchange(release_, nullptr)) {
            // release_ is emptied before the call, because giving the memory back runs
            // ReserveBytes, which replaces release_ and enters MakeRoom again. The local copy
            // keeps the function alive, and the inner call cannot run it twice.
            release();
        }
    }
    return residentBytes_ + reservedBytes_ + bytes <= budget_;
}

void TextureStore::EndFrame() {
    UploadFinishedAhead(kUploadAheadBytesPerFrame);
    // Runs before the counter moves on; after it, the textures this frame drew would be open to
    // dropping.
    MakeRoom(0);
    ++frame_;
}

}  // namespace platform::sdl
