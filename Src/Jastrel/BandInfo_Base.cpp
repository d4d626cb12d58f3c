#include "BandInfo_Base.h"

#include "CCustomBoostLog.h"

#include <new>

BandInfo_Base::~BandInfo_Base() = default;

BandInfo_Base* BandInfo_Base::clone()
{
    KLOG_SCOPE();
    BandInfo_Base* copy = new (std::nothrow) BandInfo_Base();
    if (copy == nullptr || !copy->clone_from(*this))
    {
        KLOG(Error) << "failure: copy of a band record";
        delete copy;
        return nullptr;
    }
    return copy;
}

bool BandInfo_Base::clone_from(const BandInfo_Base& other)
{
    if (this == &other)
        return true;
    m_type = other.m_type;
    m_motorId = other.m_motorId;
    m_axisPosition = other.m_axisPosition;
    m_distance = other.m_distance;
    m_targetPosition = other.m_targetPosition;
    m_bandData_Property = other.m_bandData_Property;
    m_bandData_Property_1 = other.m_bandData_Property_1;
    const bool bytesCopied = m_expandBuffer.clone_from(other.m_expandBuffer);
    m_frameCountOfEachFire = other.m_frameCountOfEachFire;
    m_fireCount = other.m_fireCount;
    m_xStartPrintPos = other.m_xStartPrintPos;
    m_speed_x = other.m_speed_x;
    m_x_increaseDistance = other.m_x_increaseDistance;
    m_byteCountOfEachFire = other.m_byteCountOfEachFire;
    m_buffer_Valid_Len = other.m_buffer_Valid_Len;
    if (!bytesCopied)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: copy " << other.m_expandBuffer.m_validLen << " bytes of board data";
    }
    return bytesCopied;
}

bool BandInfo_Base::BandData_Init(const CBandData& band)
{
    m_bandData_Property = band.Property();
    m_bandData_Property_1 = band.Property_1();
    if (!m_expandBuffer.clone_from(band))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: copy " << band.m_validLen << " bytes of the band";
        return false;
    }
    return true;
}

bool BandInfo_Base::expandBuffer(const ExpandBuffer& value)
{
    if (!m_expandBuffer.clone_from(value))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: copy " << value.m_validLen << " bytes of board data";
        return false;
    }
    return true;
}
