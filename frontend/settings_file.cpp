/*
 * Parses the whole file first and only then copies its entries into the engine's settings, so a
 * file that fails to parse changes nothing.
 */
#include "frontend/settings_file.h"

#include <fstream>
#include <sstream>
#include <string>

#include "host/content/json_reader.h"
#include "host/scene/engine.h"
#include "host/services/web_pages.h"

namespace groundworks {
namespace {

constexpr std::string_view kWebPages = "webPages";

void readSection(host::Engine& engine, const host::json::Document& doc, const host::json::Value& section) {
  for (std::uint32_t i = 0; i < section.count; ++i) {
    const host::json::Value& v = doc.child(section, i);
    // Numbers, lists and nested objects are skipped without a log line.
    if (v.type != host::json::Type::String) continue;
    const std::string key = std::string(section.key()) + "." + std::string(v.key());
    // Only this section is checked; text in other sections is stored as it stands.
    if (section.key() == kWebPages && !host::isWebAddress(v.text())) {
      engine.log.write("game settings: \"" + key + "\" is not an http or https address; left out");
      continue;
    }
    // Overwrites an existing entry, so if a key occurs twice the later one wins.
    engine.settings[key] = std::string(v.text());
  }
}

}  // namespace

bool loadGameSettings(host::Engine& engine, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine.log.write("game settings: cannot read " + file.string());
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  host::json::Document doc;
  host::json::ParseError error;
  if (!doc.parse(bytes.str(), error) || doc.root().type != host::json::Type::Object) {
    engine.log.write("game settings: " + file.string() + " is not a JSON object: " + error.message);
    return false;
  }
  const host::json::Value& root = doc.root();
  for (std::uint32_t i = 0; i < root.count; ++i) {
    const host::json::Value& section = doc.child(root, i);
    // Top-level members that are not objects have no section name to give and are passed over.
    if (section.type == host::json::Type::Object) readSection(engine, doc, section);
  }
  // True means the file was read and parsed, even if some entries were left out.
  return true;
}

}  // namespace groundworks
