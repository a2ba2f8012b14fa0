/*
 * Measures text with the headless platform; the note it sets makes main announce fixed advances on
 * stderr.
 */
#include "platform/headless/HeadlessPlatform.h"
#include "tools/content_check/GameTextMetrics.h"

namespace content_check {

std::unique_ptr<engine::ITextMetrics> OpenGameTextMetrics(std::string& note) {
    note = "built without the desktop backend";
    return std::make_unique<platform::headless::HeadlessPlatform>();
}

}  // namespace content_check
