/*
 * Turns a JSON settings file into a GameSettings, then into entries of the engine's settings. One
 * Reader walks both sections and collects faults without stopping at the first. An empty string in
 * GameSettings links the two functions: it stands for a value that was not accepted, and
 * loadGameSettings skips it.
 */
#include "host/content/game_settings.h"

#include <fstream>
#include <sstream>

#include "host/content/json_reader.h"
#include "host/engine/engine.h"
#include "host/services/web_pages.h"

namespace host {
namespace {

// What the opener accepts, and no spaces or control characters either: an
// address in the settings file is typed by hand and should be exact.
bool isCleanWebAddress(std::string_view s) {
  // Unsigned, so the bytes of a UTF-8 character (0x80 and up) are not negative and do not fall
  // under the 0x20 test.
  for (unsigned char c : s)
    if (c <= 0x20 || c == 0x7F) return false;
  return isWebAddress(s);
}

bool isSceneName(std::string_view s) {
  return !s.empty() && s != "." && s != ".." && s.find('/') == std::string_view::npos &&
         s.find('\\') == std::string_view::npos;
}

// Holds references, so the document and the error list must outlive it. `ok` starts true and a
// single fault turns it false for good.
struct Reader {
  const json::Document& doc;
  std::string file;
  std::vector<ContentError>& errors;
  bool ok = true;

  void fault(const json::Value* at, std::string field, std::string message) {
    ContentError e;
    e.file = file;
    e.field = std::move(field);
    e.message = std::move(message);
    if (at) doc.position(at->offset, e.line, e.column);
    errors.push_back(std::move(e));
    ok = false;
  }

  // A wrong or missing section gives one fault and null, on which text() returns silently, so its
  // keys are not reported one by one as well.
  const json::Value* section(const char* name) {
    const json::Value* s = doc.member(doc.root(), name);
    if (!s || s->type != json::Type::Object) fault(s ? s : &doc.root(), name, "expected an object");
    return s && s->type == json::Type::Object ? s : nullptr;
  }

  // Writes `out` only after the checks have passed, so a faulty key leaves it as it was. A missing
  // key has no position of its own and is reported at its section.
  void text(const json::Value* sec, const char* secName, const char* key, bool address, std::string& out) {
    if (!sec) return;
    const std::string where = std::string(secName) + "." + key;
    const json::Value* v = doc.member(*sec, key);
    if (!v || v->type != json::Type::String) return fault(v ? v : sec, where, "expected a string");
    if (address && !isCleanWebAddress(v->text()))
      return fault(v, where, "expected an http:// or https:// address without spaces");
    if (!address && !isSceneName(v->text())) return fault(v, where, "expected a scene name without '/'");
    out = std::string(v->text());
  }
};

}  // namespace

bool readGameSettings(const std::filesystem::path& file, GameSettings& out,
                      std::vector<ContentError>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back({file.string(), {}, {}, {}, "cannot read the file", 0, 0});
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  json::Document doc;
  json::ParseError pe;
  if (!doc.parse(bytes.str(), pe)) {
    ContentError e{file.string(), {}, {}, {}, "JSON syntax: " + pe.message, 0, 0};
    doc.position(pe.offset, e.line, e.column);
    errors.push_back(std::move(e));
    return false;
  }
  Reader r{doc, file.string(), errors};
  // Repeats count in the whole document, under unknown keys too. One makes the result false, yet
  // member() finds the first occurrence, so that value is still used.
  for (const json::Value* m : doc.repeatedMembers()) r.fault(m, doc.pathOf(*m), json::repeatedKeyMessage(doc, *m));
  if (doc.root().type != json::Type::Object) {
    r.fault(&doc.root(), {}, "expected an object");
    return false;
  }
  GameSettings s;
  const json::Value* web = r.section("webPages");
  r.text(web, "webPages", "developerStore", true, s.developerStorePage);
  r.text(web, "webPages", "gameStore", true, s.gameStorePage);
  r.text(web, "webPages", "privacyPolicy", true, s.privacyPolicyPage);
  // Only an absent key falls back to the main page, which must be read by now; one that is present
  // but wrong is a fault and stays empty.
  if (web && doc.member(*web, "consentPrivacyPolicy"))
    r.text(web, "webPages", "consentPrivacyPolicy", true, s.consentPrivacyPolicyPage);
  else
    s.consentPrivacyPolicyPage = s.privacyPolicyPage;
  const json::Value* scenes = r.section("scenes");
  r.text(scenes, "scenes", "consent", false, s.consentScene);
  r.text(scenes, "scenes", "gameplay", false, s.gameplayScene);
  r.text(scenes, "scenes", "first", false, s.firstScene);
  // Every good key is kept: one mistyped address must not take the other
  // pages (or the scenes) with it.
  out = std::move(s);
  return r.ok;
}

bool loadGameSettings(Engine& engine, const std::filesystem::path& file) {
  GameSettings s;
  std::vector<ContentError> errors;
  // The result is only passed on: after a failure `s` still holds the good values, or just empty
  // strings when the file did not parse.
  const bool ok = readGameSettings(file, s, errors);
  for (const ContentError& e : errors) engine.log.warn("game settings: " + e.describe());
  auto& out = engine.settings;
  auto set = [&](const char* key, const std::string& value) {
    if (!value.empty()) out[key] = value;
  };
  set("webPages.developerStore", s.developerStorePage);
  set("webPages.gameStore", s.gameStorePage);
  set("webPages.privacyPolicy", s.privacyPolicyPage);
  set("webPages.consentPrivacyPolicy", s.consentPrivacyPolicyPage);
  set("scenes.consent", s.consentScene);
  set("scenes.gameplay", s.gameplayScene);
  set("scenes.first", s.firstScene);
  return ok;
}

}  // namespace host
