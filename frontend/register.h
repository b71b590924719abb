#pragma once
namespace host {
class Registry;
}

namespace groundworks {
// The front end's kinds: main menu, mode and level selection with the row's
// trigger areas, settings, the consent gate, splash and loading screens and
// the keep-alive.
void registerFrontendKinds(host::Registry& registry);
}  // namespace groundworks
