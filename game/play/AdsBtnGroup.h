// The two boost buttons and the row of pips that shows the turbo level.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LocalDataManager;

class AdsBtnGroup : public engine::Component {
public:
    static constexpr int kTopTurboLevel = 5;

    engine::Button* Auto_btn = nullptr;
    engine::Button* Turbo_btn = nullptr;
    // The auto button's caption: 自動, and 自動中 while auto mode is on.
    engine::Text* Auto_Label = nullptr;
    static constexpr const char* kAutoOnCaption = "自動中";
    // Pip i shows while the turbo level is above i.
    std::vector<engine::GameObject*> Turbo_Level;

    // Pips for the record's turbo level; at the top level the turbo button becomes unpressable
    // (a lower level never makes it pressable again).
    void SetTurboDisplay();
    // The auto button unpressable, saying that auto mode is on.
    void SetAutoDisplay();

protected:
    void Start() override;

private:
    LocalDataManager* LocalData_Manager = nullptr;
};

}  // namespace game
