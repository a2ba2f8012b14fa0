/*
 * Keeps the root object alive across scenes and activates the managers in list order. Start
 * activates the first, and LoadData waits for the current one to load before activating the next.
 */
#include "game/progress/SingletonObject.h"

#include "engine/Runtime.h"

namespace game {

void SingletonObject::Awake() {
    runtime().DontDestroyOnLoad(gameObject());
    runtime().screen().sleepTimeout = engine::Screen::NeverSleep;
    runtime().screen().targetFrameRate = 60;
}

void SingletonObject::Start() {
    All_Index = static_cast<int>(Singleton_arr.size());
    Current_Index = 0;
    if (Singleton_arr.empty()) return;
    Singleton_arr[0]->gameObject().SetActive(true);
    StartCoroutine(LoadData());
}

engine::Task SingletonObject::LoadData() {
    co_await engine::WaitUntil{[this] { return Singleton_arr[static_cast<size_t>(Current_Index)]->IsLoadOver; }};
    // Advances after the last manager too, which makes the two indexes equal and IsLoadOver true.
    Current_Index += 1;
    if (Current_Index < All_Index) {
        Singleton_arr[static_cast<size_t>(Current_Index)]->gameObject().SetActive(true);
        StartCoroutine(LoadData());
    }
}

}  // namespace game
