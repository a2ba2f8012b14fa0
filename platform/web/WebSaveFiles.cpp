/*
 * Carries saves between the engine and the page's JavaScript. Keep sends a download out in one
 * call, while an import takes two: Choose asks the page for a file, and the answer arrives later
 * through bt_web_save_chosen, waiting in chosen_ until TakeChosen collects it.
 */
#include "platform/web/WebSaveFiles.h"

#include <emscripten/emscripten.h>

#include "platform/web/JsBridge.h"

namespace platform::web {

WebSaveFiles::WebSaveFiles() { bt_js_saves_init(this, static_cast<double>(engine::kMaxSaveFileBytes)); }

std::string WebSaveFiles::Keep(const std::string& fileName, const std::string& text, std::string& error) {
    if (bt_js_save_download(fileName.c_str(), text.c_str(), text.size()) != 0) return "瀏覽器的下載項目（" + fileName + "）";
    error = "the browser did not take the download";
    return {};
}

void WebSaveFiles::Choose() { bt_js_save_choose(); }

// The exchange empties the slot, so one chosen file is handed over once.
std::optional<engine::ChosenSaveFile> WebSaveFiles::TakeChosen() { return std::exchange(chosen_, std::nullopt); }

std::optional<bool> WebSaveFiles::StorageKept() const {
    const int kept = bt_js_storage_kept();
    // A negative answer stays distinct from 0, which means false.
    if (kept < 0) return std::nullopt;
    return kept == 1;
}

}  // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void bt_web_save_chosen(void* files, const char* name, const char* text, size_t length,
                                                       const char* error, int problem) {
    // The explicit length keeps any zero bytes inside the text.
    static_cast<platform::web::WebSaveFiles*>(files)->Chosen(
        {name, std::string(text, length), error, static_cast<engine::SaveFileProblem>(problem)});
}
