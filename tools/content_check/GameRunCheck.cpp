#include "tools/content_check/GameRunCheck.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/HeadlessTarget.h"
#include "app/script/ScriptRunner.h"
#include "game/GameApp.h"
#include "game/SceneNames.h"
#include "game/pet/AnimationNames.h"
#include "game/progress/StoreKeys.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/MemoryPrefs.h"

namespace content_check {

namespace {

constexpr int kFramesPerScene = 360;  // six seconds: past every scene's first fades and loads
constexpr int kUnlockedEntries = 100;  // more diary entries and pictures than any pack has

// A page or view of a scene with the presses that open it, look through it and close it.
struct PageTour {
    std::string page;
    std::string steps;
};

// The main scene's pages and detail views; the title's replay list and a replay played from it.
std::vector<PageTour> ToursOf(const std::string& scene) {
    if (scene == game::kMainScene)
        return {
            {"diary", "press DiaryBtn\nframes 40\npress Diary_Next\nframes 10\npress Diary_Previous\nframes 10\n"
                      "press DiaryPage_Close\nframes 40\n"},
            {"story album", "press AlbumBtn\nframes 40\npress StoryBook_Tab\nframes 10\npress Album_Next\nframes 10\n"
                            "press Album_Previous\nframes 10\n"},
            {"story picture view", "press StoryTile_0\nframes 40\npress PictureInfo_Close\nframes 40\n"},
            {"animation album", "press AnimBook_Tab\nframes 10\n"},
            {"animation view", "press AnimTile_0\nframes 40\npress AnimInfo_Close\nframes 40\npress PicturePage_Close\n"
                               "frames 40\n"},
            {"settings", "press SettingBtn\nframes 40\npress SettingPage_Close\nframes 40\n"},
        };
    if (scene == game::kTitleScene)
        return {
            {"replay list", "press Rabbit_Btn\nframes 40\npress ReplayList_Close\nframes 40\n"},
            {"replay", "press Rabbit_Btn\nframes 40\npress Replay_0\nwait-scene " + std::string(game::kStoryScene) +
                           "\nframes 240\npress Replay_Exit\nwait-scene " + game::kTitleScene + "\n"},
        };
    return {};
}

// A store in which every page has something to show: the story played, everything unlocked, the
// ending completed once (so the title offers its replays).
void UnlockEverything(platform::prefs::MemoryPrefs& prefs) {
    prefs.SetString(game::store_keys::kPlayerData,
                    R"({"PlayerName":"A","PetName":"B","Level":0,"FirstStatus":2,"Chapter":0,"StoryIndex":0,"XP":0,)"
                    R"("Item":0,"IsAllEnd":0,"IsRemoveAds":0,"IsUnLockAuto":0})");
    prefs.SetInt(game::store_keys::kAllEnd, 1);
    for (int i = 0; i < kUnlockedEntries; ++i) {
        prefs.SetInt(game::store_keys::DiaryStatusKey(i), 1);
        prefs.SetInt(game::store_keys::PictureStatusKey(i), 1);
    }
    for (const std::string& animation : game::kAnimationNames) prefs.SetInt(animation, 1);
}

// What a child tells its parent, one message after another: "page NAME" before each page,
// "error TEXT" for each error line, "tour TEXT" when a press cannot be done.
void Send(int pipe, const std::string& kind, const std::string& text) {
    const std::string message = kind + ' ' + text;
    const uint32_t size = static_cast<uint32_t>(message.size());
    if (write(pipe, &size, sizeof size) != sizeof size) return;
    for (size_t sent = 0; sent < message.size();) {
        const ssize_t written = write(pipe, message.data() + sent, message.size() - sent);
        if (written <= 0) return;
        sent += static_cast<size_t>(written);
    }
}

std::vector<std::string> Receive(int pipe) {
    std::vector<std::string> messages;
    for (;;) {
        uint32_t size = 0;
        if (read(pipe, &size, sizeof size) != sizeof size) return messages;
        std::string message(size, '\0');
        for (size_t got = 0; got < size;) {
            const ssize_t count = read(pipe, message.data() + got, size - got);
            if (count <= 0) return messages;
            got += static_cast<size_t>(count);
        }
        messages.push_back(std::move(message));
    }
}

// The child: plays the scene (and its pages and views, where it has any), sends its error lines and ends.
[[noreturn]] void PlayScene(const std::filesystem::path& dir, const char* scene, int pipe, const ChildProbe& probe) {
    platform::prefs::MemoryPrefs prefs;
    const std::vector<PageTour> tours = ToursOf(scene);
    if (!tours.empty()) UnlockEverything(prefs);
    platform::headless::HeadlessApp app(dir, prefs);
    size_t sentLines = 0;
    const auto sendErrors = [&] {
        for (; sentLines < app.logLines().size(); ++sentLines)
            if (app.logLines()[sentLines].level == engine::LogLevel::Error)
                Send(pipe, "error", app.logLines()[sentLines].text);
    };
    if (probe) probe(scene, "");
    game::StartGame(app.runtime(), scene);
    app.RunFrames(kFramesPerScene);
    sendErrors();
    if (!tours.empty()) {
        script::HeadlessTarget target(app);
        std::ostringstream ignored;
        for (const PageTour& tour : tours) {
            Send(pipe, "page", tour.page);
            if (probe) probe(scene, tour.page);
            script::ScriptRunner runner(target, [&prefs] { return prefs.Entries(); }, ignored, ignored);
            const script::RunOutcome outcome = runner.Run(script::ParseScript(tour.steps).steps);
            sendErrors();
            if (outcome.exitStatus != app::kExitOk) {
                Send(pipe, "tour", outcome.message);
                break;
            }
        }
    }
    _exit(0);
}

std::string CrashDescription(int status) {
    if (WIFSIGNALED(status))
        return std::string("the game crashed (") + strsignal(WTERMSIG(status)) + ")";
    return "the game ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

void CheckGameRun(const std::filesystem::path& dir, Problems& problems, const ChildProbe& probe) {
    std::set<std::string> reported;  // a settings line comes back with every scene: once is enough
    for (const char* scene : game::kAllScenes) {
        const std::string where = std::string("scene ") + scene;
        int ends[2];
        if (pipe(ends) != 0) {
            problems.push_back({"game", where, "cannot start the game: no pipe"});
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            PlayScene(dir, scene, ends[1], probe);
        }
        close(ends[1]);
        const std::vector<std::string> messages = child > 0 ? Receive(ends[0]) : std::vector<std::string>{};
        close(ends[0]);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) {
            problems.push_back({"game", where, "cannot start the game in a child process"});
            continue;
        }
        std::string page;
        for (const std::string& message : messages) {
            const size_t space = message.find(' ');
            const std::string kind = message.substr(0, space);
            const std::string text = message.substr(space + 1);
            const std::string at = page.empty() ? where : where + ", page " + page;
            if (kind == "page") page = text;
            else if (kind == "tour") problems.push_back({"game", at, "cannot look through the page: " + text});
            else if (reported.insert(text).second) problems.push_back({"game", at, text});
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            problems.push_back({"game", page.empty() ? where : where + ", page " + page, CrashDescription(status)});
    }
}

}  // namespace content_check
