#include <gtest/gtest.h>

#include "registry/Registry.h"

namespace quantora {
namespace {

TEST(Registry, AddCategoryReturnsItsPosition) {
    TQXConfig config;
    TCategories categories(config);
    EXPECT_EQ(categories.AddCategory("Length"), 1);
    EXPECT_EQ(categories.AddCategory("Area"), 2);
    EXPECT_EQ(categories.FindCategory("AREA"), 2);
    EXPECT_EQ(categories.FindCategory("Volume"), -1);
}

}  // namespace
}  // namespace quantora
