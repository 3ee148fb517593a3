#pragma once

#include "engine/scene/object.h"
#include "services/outside/mediation.h"

// The rows of the developer window that keep no state. Each is appended to `rows`, and its actions end with `owner`.
namespace Mirel::ControlRows {

// Returns the row.
Object& AddUtilities(Object& rows, Tracked& owner);
void AddGameplay(Object& rows, Tracked& owner);
void AddDebuggers(Object& rows, Tracked& owner);

// The mediation manager for the id at this index; empty, with a warning, if there can be none.
Handle<ADS::Mediator> StartManager(int idIndex);

}  // namespace Mirel::ControlRows
