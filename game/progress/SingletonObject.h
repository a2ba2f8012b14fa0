// The persistent root: survives every scene load, applies the run settings once, and activates
// its managers one after another, each when the previous one reports loaded.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/progress/m_Singleton.h"

namespace game {

class SingletonObject : public engine::Component {
public:
    int All_Index = 0;
    int Current_Index = 0;
    // The managers in activation order; each one's object lies below the root, inactive at first.
    std::vector<m_Singleton*> Singleton_arr;

    // True once every manager has reported loaded (at once for an empty list).
    bool IsLoadOver() const { return All_Index == Current_Index; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task LoadData();
};

}  // namespace game
