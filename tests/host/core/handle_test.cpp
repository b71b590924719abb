/*
 * Checks that a reference goes false once its object is destroyed and does not come back to life
 * for a later object. The tests control each object's lifetime through unique_ptr.
 */
#include "host/core/handle.h"

#include <gtest/gtest.h>

#include <memory>

namespace host {
namespace {

struct Thing : Object {
  int value = 7;
};

TEST(Ref, DeadAfterDestroyEvenWhenTheSlotIsReused) {
  auto a = std::make_unique<Thing>();
  Ref<Thing> ra(a.get());
  EXPECT_TRUE(ra);
  EXPECT_EQ(ra->value, 7);
  a.reset();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(ra.empty());  // it was set; it is dead, not empty

  auto b = std::make_unique<Thing>();  // likely reuses the slot
  EXPECT_FALSE(ra) << "a reused slot must not revive an old ref";
  Ref<Thing> rb(b.get());
  EXPECT_TRUE(rb);
  // This must hold even when both objects used the same slot, so comparing slots alone would not
  // do.
  EXPECT_NE(ra, rb);
}

TEST(Ref, EmptyRefsReadFalse) {
  Ref<Thing> r;
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.empty());
  EXPECT_EQ(r.get(), nullptr);
  Ref<Thing> n(nullptr);
  EXPECT_TRUE(n.empty());
}

TEST(Ref, ConvertsToBase) {
  auto a = std::make_unique<Thing>();
  Ref<Thing> ra(a.get());
  Ref<Object> base(ra);
  EXPECT_EQ(base.get(), a.get());
}

}  // namespace
}  // namespace host
