/*
 * Copies, lends and moves the board data of a job step together with its fields. Lending swaps two
 * buffers, so the record carries the band's bytes while the band keeps the record's own buffer;
 * the return swaps them back and passes the band to its home. When one record takes over another,
 * the duty to return a lent band moves with the bytes.
 */
#include "BandInfo_Base.h"

#include "CBoardBandHome.h"
#include "CCustomBoostLog.h"

#include <new>
#include <utility>

BandInfo_Base::~BandInfo_Base()
{
    BandData_Return();
}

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
    // A failed byte copy does not stop the fields below, so after false the fields are new but the
    // bytes cannot be relied on. The lend is not copied: the source alone still returns its band.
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
    BandData_Return();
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

// The band must stay at its address until the return. Without a home it must come from new,
// because the return then deletes it.
void BandInfo_Base::BandData_Lend(CBandData& band, std::shared_ptr<CBoardBandHome> home)
{
    BandData_Return();
    m_bandData_Property = band.Property();
    m_bandData_Property_1 = band.Property_1();
    std::swap(m_expandBuffer, static_cast<ExpandBuffer&>(band));
    m_lentBand = &band;
    m_lentHome = std::move(home);
    if (m_lentHome)
        m_lentHome->Lent();
}

void BandInfo_Base::BandData_Return()
{
    if (m_lentBand == nullptr)
        return;
    CBandData* band = m_lentBand;
    std::swap(m_expandBuffer, static_cast<ExpandBuffer&>(*band));
    m_lentBand = nullptr;
    // The record forgets the band before handing it on, and the local pointer keeps the home alive
    // through Take_Back even if this record was its last owner.
    std::shared_ptr<CBoardBandHome> home = std::move(m_lentHome);
    m_lentHome.reset();
    if (home)
        home->Take_Back(band);
    else
        delete band;
}

void BandInfo_Base::Record_Take(BandInfo_Base& from)
{
    if (this == &from)
        return;
    BandData_Return();
    ExpandBuffer bytes = std::move(from.m_expandBuffer);
    // The return above makes sure this is the record's own buffer and not a lent one, so `from`
    // never receives bytes that belong to a band.
    ExpandBuffer spare = std::move(m_expandBuffer);
    clone_from(from); // the bytes are empty now: only the fields are copied
    m_expandBuffer = std::move(bytes);
    from.m_expandBuffer = std::move(spare);
    m_lentBand = std::exchange(from.m_lentBand, nullptr);
    m_lentHome = std::move(from.m_lentHome);
    from.m_lentHome.reset();
}

int64_t BandInfo_Base::OwnBytes_Capacity() const
{
    // The swap left the record's own buffer in the band: a record owning 4 MB that carries a 10 MB
    // band reports 4 MB.
    return m_lentBand != nullptr ? m_lentBand->buffer_capacity_get() : m_expandBuffer.buffer_capacity_get();
}
