#include "platform/DWordArray.h"

#include <gtest/gtest.h>

namespace {

TEST(DWordArray, AddAppendsInCallOrder)
{
    CDWordArray array;
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(array.Add(7), 0);
    EXPECT_EQ(array.Add(4294967295u), 1);
    EXPECT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array[0], 7u);
    EXPECT_EQ(array[1], 4294967295u);
    array[0] = 9;
    EXPECT_EQ(array[0], 9u);
}

TEST(DWordArray, IndexOutsideTheArrayThrows)
{
    CDWordArray array;
    EXPECT_THROW(array[0], CInvalidArgException);
    array.Add(1);
    const CDWordArray& view = array;
    EXPECT_THROW(view[1], CInvalidArgException);
    EXPECT_THROW(view[-1], CInvalidArgException);
    EXPECT_NO_THROW(view[0]);
}

} // namespace
