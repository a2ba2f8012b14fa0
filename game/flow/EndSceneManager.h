// Leaves the ending: the record becomes a completed new game, every picture of the story picture
// list is unlocked, the persistent root goes with all its managers, and a fresh title loads.
#pragma once

#include <optional>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "game/album/PictureTitle.h"

namespace game {

class LocalDataManager;
class SingletonObject;

class EndSceneManager : public engine::Component {
public:

    std::optional<engine::TextAsset> Pic_Json;
    std::vector<PictureTitle> PicData_List;

    void Skip();

protected:
    void Start() override;

private:
    LocalDataManager* LocalData_Manager = nullptr;
    SingletonObject* Singleton_Object = nullptr;
};

}  // namespace game
