// The functions of the browser half of the backend (js/library_*.js). Only the web
// backend's sources call them; text crosses as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
void bt_js_init(void* app, void* input);
// The canvas's pixels per unit and its size in pixels (out: scale, width, height); 1 when it must
// be drawn whole (it was resized).
int bt_js_canvas_state(float* out);
// A frame drawn in the areas (x, y, w, h in whole canvas pixels, count of them; 0: everywhere),
// filled with the clear colour first unless `fill` is 0, until bt_js_end_frame.
void bt_js_begin_frame(float r, float g, float b, int fill, const int32_t* areas, int count);
void bt_js_end_frame();
void bt_js_draw_rect(float x, float y, float w, float h, float r, float g, float b, float a);
void bt_js_draw_sprite(uint32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                       float r, float g, float b, float a, float rotation, int flip);
void bt_js_draw_text(const char* text, float size, float x, float y, float w, float h, float r, float g, float b,
                     float a);
double bt_js_measure_width(const char* text, size_t length, float size);
double bt_js_line_height(float size);
uint32_t bt_js_texture_load(const char* path, int32_t* outSize);  // outSize: width, height
void bt_js_texture_ahead(uint32_t texture, float w, float h);  // to be drawn soon, w x h canvas units (0: own size)
int bt_js_texture_covers(uint32_t texture, float w, float h);  // 1: opaque, and shown now if drawn w x h units
void bt_js_picture_budget(double bytes);  // for the decoded pictures, full size and copies
// Starts a frame that shows these textures, drawn again or left as the canvas shows them.
void bt_js_pictures_shown(const uint32_t* textures, int count);
// The textures whose pictures arrived (decoded, or a copy at another size) since the last call,
// at most `most` of them into out; -1 when there were more.
int bt_js_arrived(uint32_t* out, int most);
uint32_t bt_js_clip_load(const char* path, float* outSeconds);
uint32_t bt_js_voice_play(uint32_t clip, float volume, int loop, int muted);
void bt_js_voice_set(uint32_t voice, float volume, int muted);
void bt_js_voice_stop(uint32_t voice);
int bt_js_voice_playing(uint32_t voice);
void bt_js_open_url(const char* url);
void bt_js_vibrate(int milliseconds);
void bt_js_text_input(int active, float x, float y, float w, float h);
void bt_js_text_input_text(const char* text);
char* bt_js_store_entries();  // JSON object of the stored values; the caller frees it
void bt_js_store_begin();
void bt_js_store_put_int(const char* key, int32_t value);
void bt_js_store_put_string(const char* key, const char* value);
void bt_js_store_move_other(const char* from, const char* to);
void bt_js_store_delete(const char* key);
void bt_js_store_clear();
void bt_js_store_commit();
char* bt_js_store_failure();  // the first failed write, or null; the caller frees it
int bt_js_started();  // the player has tapped the start screen
int bt_js_content_complete();  // the second part of the content has arrived
void bt_js_content_awaited(int waiting);  // a scene waits for it
void bt_js_frame_done(double milliseconds);
// js/library_away.js
int bt_js_away_init(void* app);  // watches the page's visibility and focus; 1 when hidden already
void bt_js_audio_pause(int paused);
void bt_js_keep_awake(int on);  // the screen wake lock, held while the tab shows
// js/library_saves.js
void bt_js_saves_init(void* files, double maxBytes);
int bt_js_storage_kept();  // persistent storage: 1 granted, 0 refused, -1 not answered yet
int bt_js_save_download(const char* name, const char* text, size_t length);  // 0 when it failed
void bt_js_save_choose();  // opens the file picker; the page answers through bt_web_save_chosen
// js/library_share.js
char* bt_js_own_address();  // the page's address, or null off the web; the caller frees it
void bt_js_share(const char* text, const char* address, const char* clipboardText);
int bt_js_share_outcome();  // -1 none yet, else an engine::ShareOutcome
}
