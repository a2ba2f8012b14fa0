// Tells the player once a run when the preference store could not save a write (a full disk, a
// file that became read-only): the first failure is shown in the scene's system dialog as soon as
// a scene has one, and play goes on. The store itself logs every failure.
#pragma once

#include "engine/Component.h"
#include "engine/Runtime.h"

namespace game {

class SystemDialog;

class SaveFailureNotice : public engine::Component {
public:
    static constexpr const char* kTitle = "存檔失敗";
    static constexpr const char* kText = "無法寫入存檔，之後的進度可能不會保存。\n請確認磁碟空間與存檔資料夾的權限。";
    static constexpr const char* kBrowserText =
        "無法寫入存檔，之後的進度可能不會保存。\n請釋出儲存空間、離開無痕模式，或匯出存檔備份。";

    bool IsShown() const { return shown_; }

protected:
    void Update() override;

private:
    bool shown_ = false;
};

// The notice on an object of its own that lives for the whole run (the ending's fresh persistent
// root finds the same one), made on first use.
SaveFailureNotice& EnsureSaveFailureNotice(engine::Runtime& runtime);

}  // namespace game
