/*
 * Keeps the defaulted constructor and destructor out of the header.
 */
#include "host/engine/engine.h"

namespace host {

Engine::Engine() = default;

Engine::~Engine() = default;

}  // namespace host
