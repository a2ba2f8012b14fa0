/*
 * Finds or builds the persistent audio hierarchy. A live root that already exists is returned
 * untouched; otherwise the root, the effect player and both music channels are created together in
 * one build scope. The second channel is made before the main one, because the main one takes a
 * pointer to it as _child.
 */
#include "game/audio/AudioRig.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/audio/BGMControl_Child.h"

namespace game {

namespace {

engine::AudioSource& AddOutput(engine::GameObject& object, bool loop) {
    auto& output = object.AddComponent<engine::AudioSource>();
    output.loop = loop;
    return output;
}

}  // namespace

engine::GameObject& EnsureAudio(engine::Runtime& runtime) {
    // A destroyed root or a namesake that is not persistent does not count, so a new hierarchy is
    // built in that case.
    for (const auto& object : runtime.objects())
        if (object->name == kAudioRootName && object->isPersistent() && !object->isDestroyed()) return *object;

    engine::Runtime::BuildScope scope(runtime);
    auto& root = runtime.CreateObject(kAudioRootName);
    runtime.DontDestroyOnLoad(root);

    auto& effects = runtime.CreateObject("AudioControl", &root);
    AddOutput(effects, false);
    effects.AddComponent<AudioControl>();

    auto& child = runtime.CreateObject("BGMControl_Child", &root);
    AddOutput(child, true);
    auto& second = child.AddComponent<BGMControl_Child>();

    auto& music = runtime.CreateObject("BGMControl", &root);
    AddOutput(music, true);
    music.AddComponent<BGMControl>()._child = &second;
    return root;
}

}  // namespace game
