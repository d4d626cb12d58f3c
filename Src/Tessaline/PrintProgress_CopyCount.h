#pragma once
// One cart height as a percentage of the job height, and the length progress of a job mapped onto a
// progress that starts once the carriage has passed one cart height.
class PrintProgress_CopyCount
{
public:
    struct SInParam
    {
        int cart_height = 0;
        int job_height = 0;
    };

    // Always true.
    bool Init(const SInParam& param);
    float print_progress_of_cart_height() const { return m_progress_of_cart_height; }
    // 0 up to the cart-height percentage, then rising linearly to 100.
    float print_progress_of_length(float percent) const;
    const SInParam& InParam() const { return m_inParam; }

private:
    SInParam m_inParam;
    float m_progress_of_cart_height = 0.0f;
};
