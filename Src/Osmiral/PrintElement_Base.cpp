#include "PrintElement_Base.h"

#include <cmath>

PrintElement_Base::~PrintElement_Base() = default;

void PrintElement_Base::PrintType_Set(EPrintType type)
{
    m_printType.store(type);
}

void PrintElement_Base::print_progress(float value, bool notify)
{
    // The difference is formed in single precision and judged in double, so a change that rounds to
    // just under 0.01 is dropped.
    const float difference = value - m_progress.load();
    if (std::fabs(static_cast<double>(difference)) < 0.01)
        return;
    m_progress.store(value);
    if (notify)
        invoke_DataChanged();
}

bool PrintElement_Base::IsPrintTimes_Completed() const
{
    return m_completedTimes.load() > 0;
}

boost::signals2::connection PrintElement_Base::connect_DataChanged(const DataChanged_t::slot_type& slot)
{
    return m_DataChanged.connect(slot);
}

void PrintElement_Base::invoke_DataChanged()
{
    m_DataChanged();
}

bool PrintElement_Base::disconnect_DataChanged()
{
    m_DataChanged.disconnect_all_slots();
    return true;
}
