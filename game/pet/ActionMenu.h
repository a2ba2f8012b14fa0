// The action buttons: when the scene starts, as many as the chapter reached allows are shown
// (button i plays action i + 1), pressable only while the pet is well.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
}

namespace game {

class LocalDataManager;

class ActionMenu : public engine::Component {
public:
    std::vector<engine::Button*> Btn_List;

protected:
    void Start() override;

private:
    LocalDataManager* LocalData_Manager = nullptr;
};

}  // namespace game
