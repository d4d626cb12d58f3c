#include "UiTestKit.h"
#include <gtest/gtest.h>
