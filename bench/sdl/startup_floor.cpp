// The floor for start-up: what any SDL program that shows this game's first frame must do.
// It starts the same libraries with the same settings as the game (dummy video and audio, the
// software renderer on a 720 x 1280 surface, the sound mixer, fontconfig's Traditional Chinese
// face), opens a SQLite store in write-ahead mode in the data folder and reads a value, draws
// one picture and one line of text, presents, and ends.
// Usage: bunnytap_startup_floor PICTURE DATA_FOLDER
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sdl/FontLocator.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PICTURE DATA_FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::create_directories(argv[2]);
    sqlite3* store = nullptr;
    if (sqlite3_open((std::filesystem::path(argv[2]) / "prefs.sqlite3").c_str(), &store) != SQLITE_OK ||
        sqlite3_exec(store,
                     "PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
                     " SELECT value FROM prefs WHERE key = 'PlayerData';",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) return 1;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) return 1;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::string searched;
    auto face = platform::sdl::FindTraditionalChineseFont(searched);
    if (!renderer || !face) return 1;
    TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), 34, face->index);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    if (!font || !picture) return 1;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "那是一個櫻花開得正好的星期六。", SDL_Color{60, 40, 40, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
    SDL_Rect where{50, 1000, line->w, line->h};
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderCopy(renderer, text, nullptr, &where);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    SDL_DestroyTexture(picture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    sqlite3_close(store);
    return 0;
}
