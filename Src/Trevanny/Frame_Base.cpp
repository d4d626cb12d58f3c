#include "Frame_Base.h"

Frame_Base::~Frame_Base() = default;

bool Frame_Base::Match(const unsigned char* /*data*/, int /*length*/)
{
    return false;
}
