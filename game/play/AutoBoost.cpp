/*
 * Keeps the bought chapter as one integer preference, where -1 stands for a boost that is over.
 */
#include "game/play/AutoBoost.h"

#include "game/progress/StoreKeys.h"

namespace game::auto_boost {

namespace {
constexpr int kNone = -1;
}

bool BoughtFor(engine::IPrefs& prefs, int chapter) {
    // The kind is checked first, so a missing key cannot pass for chapter 0.
    return prefs.KindOf(store_keys::kAutoChapter) == engine::PrefsKind::Integer &&
           prefs.GetInt(store_keys::kAutoChapter) == chapter;
}

void Buy(engine::IPrefs& prefs, int chapter) { prefs.SetInt(store_keys::kAutoChapter, chapter); }

void End(engine::IPrefs& prefs) {
    // An absent key stays absent.
    if (prefs.KindOf(store_keys::kAutoChapter) != engine::PrefsKind::Absent) prefs.SetInt(store_keys::kAutoChapter, kNone);
}

}  // namespace game::auto_boost
