// Base of the main scene's full-screen pages: opening a page calls its Init, which refreshes what
// it shows and shows the page's object.
#pragma once

#include "engine/Component.h"

namespace game {

class LocalDataManager;

class PageClass : public engine::Component {
public:
    LocalDataManager* LocalData_Manager = nullptr;

    virtual void Init() {}
    // Asks for what the page shows first to be decoded ahead, before it first opens.
    virtual void DecodeAhead() {}
};

}  // namespace game
