/*
 * Passes the call on to Rabbit_Manager when one is set.
 */
#include "game/pet/RabbitAnim.h"

#include "game/pet/RabbitManager.h"

namespace game {

void RabbitAnim::ActionOver() {
    if (Rabbit_Manager) Rabbit_Manager->ActionOver();
}

}  // namespace game
