// Base of the persistent managers: IsLoadOver turns true once the manager's data is ready.
#pragma once

#include "engine/Component.h"

namespace game {

class m_Singleton : public engine::Component {
public:
    bool IsLoadOver = false;
};

}  // namespace game
