/*
 * Opens and closes pages by index and carries a share from the offer to its notice. Both page
 * calls find their page through one checked lookup, then flip the mask and the play area in
 * opposite directions. A share spans frames: ShareFB gives the browser a text and an address and
 * raises sharing_, and Update polls from then on until an outcome arrives, which becomes the
 * message shown.
 */
#include "game/album/PageControl.h"

#include "engine/Runtime.h"
#include "game/album/PageClass.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/PlayerData.h"
#include "game/ui/Toast.h"

namespace game {

std::string ShareLink::Address() const {
    if (StoreHost.empty() || PackageId.empty()) return "";
    return StoreHost + "/store/apps/details?id=" + PackageId;
}

std::string ShareText(const std::string& petName) {
    if (IsBlankName(petName)) return "我在 bunnytap 養了一隻兔子，每天陪牠玩、幫牠拍照。你也來養一隻吧！";
    return "我在 bunnytap 養了一隻兔子「" + petName + "」，每天陪牠玩、幫牠拍照。你也來養一隻吧！";
}

std::string ShareOutcomeMessage(engine::ShareOutcome outcome) {
    switch (outcome) {
        case engine::ShareOutcome::Shared: return "謝謝你的分享！";
        case engine::ShareOutcome::Copied: return "已複製分享文字和網址，貼給朋友吧！";
        case engine::ShareOutcome::Failed: return "無法分享：不能使用剪貼簿";
        case engine::ShareOutcome::Cancelled: break;
    }
    return "";
}

void PageControl::Start() {
    SE_Control = runtime().FindObjectOfType<AudioControl>();
    for (PageClass* page : Page_List)
        if (page) page->DecodeAhead();
}

// An index out of range and an empty slot count alike: logged, then null, which callers must test.
// The sign is checked before the cast, as -1 cast to size_t would be a huge position.
PageClass* PageControl::PageAt(int index) {
    if (index >= 0 && index < static_cast<int>(Page_List.size()) && Page_List[static_cast<size_t>(index)])
        return Page_List[static_cast<size_t>(index)];
    runtime().log().Error("PageControl: no page " + std::to_string(index));
    return nullptr;
}

void PageControl::OpentPage(int _index) {
    if (PageClass* page = PageAt(_index)) page->Init();
    if (PageMask) PageMask->SetActive(true);
    if (Player) Player->SetActive(false);
    if (SE_Control) SE_Control->PlayAudio(sounds::kButton);
}

void PageControl::ClosePage(int _index) {
    if (PageClass* page = PageAt(_index)) page->gameObject().SetActive(false);
    if (PageMask) PageMask->SetActive(false);
    if (SE_Control) SE_Control->PlayAudio(sounds::kClose);
    if (Player) Player->SetActive(true);
}

void PageControl::ShareFB() {
    engine::IBrowser& browser = runtime().browser();
    std::string address = browser.OwnAddress();
    // The store link stands in only when the browser has no address of its own, and may itself be
    // empty.
    if (address.empty()) address = Share_Link.Address();
    auto* record = runtime().FindObjectOfType<LocalDataManager>();
    const std::string petName = record ? DisplayedName(record->Player_Data.PetName) : "";
    browser.Share(ShareText(petName), address);
    sharing_ = true;
}

void PageControl::Update() {
    if (!sharing_) return;
    const std::optional<engine::ShareOutcome> outcome = runtime().browser().TakeShareOutcome();
    // While no outcome is there, sharing_ stays set and the next frame asks again.
    if (!outcome) return;
    sharing_ = false;
    const std::string message = ShareOutcomeMessage(*outcome);
    if (Share_Notice && !message.empty()) Share_Notice->Show(message);
}

}  // namespace game
