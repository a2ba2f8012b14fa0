// Sits on the pet's animated body; its clips' end events call ActionOver.
#pragma once

#include "engine/Component.h"

namespace game {

class RabbitManager;

class RabbitAnim : public engine::Component {
public:
    RabbitManager* Rabbit_Manager = nullptr;

    void ActionOver();
};

}  // namespace game
