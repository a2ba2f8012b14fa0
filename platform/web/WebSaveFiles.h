// Save files in the browser: a kept file is offered as a download, a save to import comes from the
// browser's file picker, and the page asks the browser to keep its storage (persistent storage)
// at the first tap.
#pragma once

#include <optional>

#include "engine/SaveFiles.h"

namespace platform::web {

class WebSaveFiles final : public engine::ISaveFiles {
public:
    WebSaveFiles();

    std::string Keep(const std::string& fileName, const std::string& text, std::string& error) override;
    void Choose() override;
    std::optional<engine::ChosenSaveFile> TakeChosen() override;
    std::optional<bool> StorageKept() const override;

    // The page read the chosen file (or could not).
    void Chosen(engine::ChosenSaveFile chosen) { chosen_ = std::move(chosen); }

private:
    std::optional<engine::ChosenSaveFile> chosen_;
};

}  // namespace platform::web
