// The modal message box: a full-screen mask, a panel with a title, a message and up to two of its
// three buttons, opened with a pop. Select_List holds [0] the action button of the two-button
// layout, [1] the single button of the one-button layout, [2] the close button.
//   _mode 0: [0] runs the action then the button sound; [2] closes.
//   _mode 1: [1] runs the action then the button sound; the action has to close the dialog.
//   other:   no button.
// Messages wait their turn (DialogQueue): one asked for while another shows appears when that one
// closes, with its own buttons and actions. SetNotice asks for a notice that lasts the run: it
// shows on the dialog of whichever scene is there when its turn comes.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class AudioControl;
class DialogQueue;
struct DialogMessage;
class PopupEffect;

class SystemDialog : public engine::Component {
public:
    static constexpr size_t kButtonCount = 3;

    engine::Text* Title_Txt = nullptr;
    engine::Text* Info_Txt = nullptr;
    std::vector<engine::Button*> Select_List;
    engine::GameObject* Mask = nullptr;
    PopupEffect* Popup_Effect = nullptr;
    engine::GameObject* Dialog = nullptr;
    AudioControl* SE_Control = nullptr;

    // An absent Action still shows the action button, with no listener at all.
    void SetMessage(const std::string& _title, const std::string& _info, int _mode, engine::Action Action);
    // As above; Action_B also runs when the close button is pressed, before Close.
    void SetMessage(const std::string& _title, const std::string& _info, int _mode, engine::Action Action,
                    engine::Action Action_B);
    // A one-button notice whose button closes it; it lasts the run, across scene changes.
    void SetNotice(const std::string& _title, const std::string& _info);
    // Shows the panel again with its current content and pops it.
    void SetMessage();
    // Closes the message that shows; the next one waiting shows at once.
    void Close();
    // Messages waiting behind the one that shows.
    size_t Waiting() const;
    void Btn_Audio();
    // Drops the listeners earlier messages attached to [0] and [1] and hides every button.
    void ResetDialog();

protected:
    void Awake() override;
    void Start() override;

private:
    // The panel and its buttons pop from the full size of their pictures in the frame a message
    // shows, which may come at any time: they are decoded while the scene starts.
    void DecodePicturesAhead();
    void Ask(DialogMessage message);
    void ShowCurrent();
    // The texts, mask, panel, popup effect and three buttons are all set.
    bool IsWired() const;
    void AttachAction(engine::Button& button, const engine::Action& Action);

    DialogQueue* queue_ = nullptr;
    uint64_t scene_ = 0;     // this scene's number in the queue
    bool showing_ = false;   // the queue's current message is on this dialog
};

}  // namespace game
