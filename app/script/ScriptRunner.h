// Plays a parsed script against a target. Dumps go to the given stream (or to the step's file);
// a step that cannot be done stops the run with its line number.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script/ExitStatus.h"
#include "app/script/Script.h"
#include "app/script/ScriptTarget.h"
#include "platform/prefs/PrefsEntries.h"

namespace script {

struct RunOutcome {
    int exitStatus = app::kExitOk;  // or kExitFailure: a step failed (a wait timed out, no such object...)
    int line = 0;        // of the failed step
    std::string message;
};

class ScriptRunner {
public:
    using StoreReader = std::function<platform::prefs::PrefsEntries()>;

    ScriptRunner(Target& target, StoreReader store, std::ostream& out, std::ostream& notes)
        : target_(target), store_(std::move(store)), out_(out), notes_(notes) {}

    RunOutcome Run(const std::vector<Step>& steps);

private:
    // Returns the problem, or "" when the step ran.
    std::string RunStep(const Step& step);
    std::string Tap(engine::Vec2 point);
    std::string Hold(engine::Vec2 point);
    std::string Release();
    std::string Fingers(int count, engine::Vec2 around);
    std::string PressObject(const std::string& name);
    std::string WaitScene(const Step& step);
    std::string DumpStore(const Step& step);
    std::string Write(const nlohmann::json& json, const std::string& file);

    Target& target_;
    StoreReader store_;
    std::ostream& out_;
    std::ostream& notes_;
    std::optional<engine::Vec2> held_;  // where `down` pressed, until `up`
};

}  // namespace script
