// The binding table's file: a key given twice, or a syntax fault, is refused
// with the place in the file, as scene files are.
#include <gtest/gtest.h>

#include "host/input/bindings.h"

namespace host {
namespace {

TEST(Bindings, AKeyGivenTwiceIsAFaultNamingBothPlaces) {
  // The JSON library would keep the second "keys" and drop the first.
  Bindings b;
  std::string error;
  EXPECT_FALSE(parseBindings("{\"buttons\": [{\"button\": \"b\", \"keys\": [\"A\"],\n \"keys\": []}]}",
                             "input_bindings.json", b, error));
  EXPECT_EQ(error, "input_bindings.json:2:10: buttons[0].keys: key \"keys\" given twice (first at line 1, column 38)");
}

TEST(Bindings, ASyntaxFaultSaysLineAndColumn) {
  Bindings b;
  std::string error;
  EXPECT_FALSE(parseBindings("{\"axes\": [\n  {\"axis\": ", "input_bindings.json", b, error));
  EXPECT_EQ(error, "input_bindings.json:2:12: not valid JSON: unexpected end of the document");
}

}  // namespace
}  // namespace host
