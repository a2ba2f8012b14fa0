/*
 * Passes the engine's sound calls to the page, which keeps the clips and voices. This side holds
 * no state, so later calls must name the ids the page returned.
 */
#include "platform/web/WebAudio.h"

#include "platform/web/JsBridge.h"

namespace platform::web {

engine::ClipInfo WebAudio::LoadClip(const std::filesystem::path& file) {
    float seconds = 0;
    engine::ClipId id = bt_js_clip_load(file.string().c_str(), &seconds);
    // An id of 0 means the page has no such clip: the engine gets length 0 and a reason.
    if (id == 0) return {0, 0, "not in the content pack"};
    return {id, seconds, {}};
}

engine::VoiceId WebAudio::Play(engine::ClipId clip, const engine::VoiceParams& params) {
    return bt_js_voice_play(clip, params.volume, params.loop ? 1 : 0, params.muted ? 1 : 0);
}

void WebAudio::SetVoice(engine::VoiceId voice, float volume, bool muted) { bt_js_voice_set(voice, volume, muted ? 1 : 0); }

void WebAudio::Stop(engine::VoiceId voice) { bt_js_voice_stop(voice); }

bool WebAudio::IsPlaying(engine::VoiceId voice) { return bt_js_voice_playing(voice) != 0; }

void WebAudio::SetPaused(bool paused) { bt_js_audio_pause(paused ? 1 : 0); }

}  // namespace platform::web
