/*
 * Checks that a function wrapper owns its capture correctly and can be called when it is empty.
 * Tracked counts its living instances, so one capture can be followed through construction, moves,
 * reset and a new assignment until the count is back at 0.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/tween/inplace_function.h"

namespace host {
namespace {

// Counts live copies of a capture, so a leak or a double destroy shows.
struct Tracked {
  static int live;
  int value;
  explicit Tracked(int v) : value(v) { ++live; }
  // A moved-from object still counts until it is destroyed. A count of 1 after a wrapper has moved
  // thus shows that the source destroyed its own capture too.
  Tracked(Tracked&& o) noexcept : value(o.value) { ++live; }
  ~Tracked() { --live; }
};
int Tracked::live = 0;

TEST(InplaceFunction, CallsMovesAndDestroysItsCaptureExactlyOnce) {
  Tracked::live = 0;
  {
    InplaceFunction<int(int), 32> f = [t = Tracked(40)](int x) { return t.value + x; };
    EXPECT_EQ(Tracked::live, 1);
    EXPECT_EQ(f(2), 42);

    InplaceFunction<int(int), 32> g = std::move(f);
    EXPECT_FALSE(f);
    EXPECT_EQ(Tracked::live, 1);
    EXPECT_EQ(g(1), 41);

    f = std::move(g);
    EXPECT_EQ(f(0), 40);
    EXPECT_EQ(Tracked::live, 1);
    f.reset();
    EXPECT_EQ(Tracked::live, 0);
    // A wrapper emptied by reset can be filled again; the end of the scope destroys this second
    // capture.
    f = [t = Tracked(1)](int) { return t.value; };
    EXPECT_EQ(Tracked::live, 1);
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST(InplaceFunction, MutableStateIsKeptAndAnEmptyCallIsHarmless) {
  InplaceFunction<int(), 16> counter = [n = 0]() mutable { return ++n; };
  counter();
  EXPECT_EQ(counter(), 2);
  InplaceFunction<int(), 16> empty;
  EXPECT_FALSE(empty);
  // An empty wrapper returns 0 here, where an empty std::function would throw.
  EXPECT_EQ(empty(), 0);
}

}  // namespace
}  // namespace host
