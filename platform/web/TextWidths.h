// Widths of texts in the page's font, kept by size and text. The engine measures the same texts
// in every frame (its layout, and the painter to know where a text reaches), and each measure is
// a call into the page that makes a new string there, whose collection costs frames of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::web {

class TextWidths {
public:
    using Measure = std::function<float(std::string_view utf8, float fontSize)>;

    explicit TextWidths(Measure measure) : measure_(std::move(measure)) {}

    float Width(std::string_view utf8, float fontSize);

private:
    Measure measure_;
    std::unordered_map<float, std::unordered_map<std::string, float>> bySize_;
    size_t count_ = 0;
};

}  // namespace platform::web
