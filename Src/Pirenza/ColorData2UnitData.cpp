#include "ColorData2UnitData.h"
