#pragma once
// `groundworks check [DIR or FILE]`: validates every scene and prefab found
// and prints each fault as the loader describes it.
#include <filesystem>
#include <iosfwd>

namespace app {

// Exit code: 0 no faults, 1 faults found, 2 nothing to check at `target`.
int runCheck(const std::filesystem::path& target, std::ostream& out, std::ostream& err);

}  // namespace app
