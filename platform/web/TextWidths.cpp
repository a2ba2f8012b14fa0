#include "platform/web/TextWidths.h"

namespace platform::web {

namespace {

// More than a game's texts; typing makes a new one for every character.
constexpr size_t kMostWidths = 8192;

}  // namespace

float TextWidths::Width(std::string_view utf8, float fontSize) {
    auto& widths = bySize_[fontSize];
    std::string text(utf8);
    if (auto found = widths.find(text); found != widths.end()) return found->second;
    if (count_ >= kMostWidths) {
        bySize_.clear();
        count_ = 0;
    }
    float width = measure_(utf8, fontSize);
    bySize_[fontSize].emplace(std::move(text), width);
    ++count_;
    return width;
}

}  // namespace platform::web
