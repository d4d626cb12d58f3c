#include <gtest/gtest.h>

#include "SrcBandReader.h"

TEST(SrcBandReaderTest, EmptyBuilderDestroys)
{
  SrcBandReader builder;
}
