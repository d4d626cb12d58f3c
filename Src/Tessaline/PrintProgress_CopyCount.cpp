/*
 * Rescales job progress so that it starts counting after one cart height.
 */
#include "PrintProgress_CopyCount.h"

bool PrintProgress_CopyCount::Init(const SInParam& param)
{
    m_inParam = param;
    m_progress_of_cart_height = static_cast<float>(param.cart_height) * 100.0f / static_cast<float>(param.job_height);
    return true;
}

float PrintProgress_CopyCount::print_progress_of_length(float percent) const
{
    const float cart = m_progress_of_cart_height;
    if (cart >= percent)
        return 0.0f;
    // Cart height 200 of 1000 gives 20, so 60 percent becomes 40 * 100 / 80 = 50.
    return (percent - cart) * 100.0f / (100.0f - cart);
}
