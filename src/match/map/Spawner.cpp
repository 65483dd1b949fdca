/*
 * Fills a spawner's type and ID from the fields of its scene element.
 */
#include "match/map/Spawner.h"

#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(Spawner);

void Spawner::Configure(Fields& fields)
{
    fields.Read("type", _spawnType);
    fields.Read("id", ID);
}

} // namespace Velk::Mobile
