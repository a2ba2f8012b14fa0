/*
 * Moves state between the store and the objects that outlive a scene change, in both directions
 * around an import. StoreRunLongState belongs before the store is copied and replaced,
 * ReloadRunLongState after. An object that does not exist is skipped.
 */
#include "game/saves/StoreReload.h"

#include "game/ads/AdManager.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/play/PlayStats.h"
#include "game/saves/PauseWhenAway.h"

namespace game {

void StoreRunLongState(engine::Runtime& runtime) {
    if (PlayStats* stats = FindPlayStats(runtime)) stats->Save();
}

void ReloadRunLongState(engine::Runtime& runtime) {
    ApplyPauseWhenAway(runtime);
    if (auto* effects = runtime.FindObjectOfType<AudioControl>()) effects->GetSEstuats();
    // The main channel's switch sets the second channel too.
    if (auto* music = runtime.FindObjectOfType<BGMControl>()) music->GetBGMstuats();
    if (auto* ads = runtime.FindInstance<AdManager>()) ads->LoadInterstitialNum();
    // Without this, a later Save would write the old game's statistics over the imported ones.
    if (PlayStats* stats = FindPlayStats(runtime)) stats->Reload();
}

}  // namespace game
