#include "game/album/PageControl.h"

#include "engine/Runtime.h"
#include "game/album/OpenAddress.h"
#include "game/album/PageClass.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"

namespace game {

std::string ShareLink::Address() const {
    if (ShareHost.empty() || StoreHost.empty() || PackageId.empty()) return "";
    return ShareHost + "/sharer/sharer.php?u=" + StoreHost + "/store/apps/details?id=" + PackageId;
}

void PageControl::Start() {
    SE_Control = runtime().FindObjectOfType<AudioControl>();
    for (PageClass* page : Page_List)
        if (page) page->DecodeAhead();
}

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
    OpenAddress(runtime(), Share_Link.Address(), "the share page");
}

}  // namespace game
