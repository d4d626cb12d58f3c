// The 90-degree rotations of a band: bit-matrix transposes over tiles of 16 source lines.
#include <climits>
#include <memory>

#include "BandKernels.h"
#include "CBandData.h"
#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "Rotate_Thread_Base.h"

namespace
{
// Turns bands by 90 degrees, either in the calling thread or shared out among worker threads. Both
// ways size the output first, then describe the turn in a transpose job that the kernel runs over
// a range of source byte columns. In the threaded form a coordinator thread steps through a small
// state machine: it starts parts for the whole byte columns, turns a partial last column itself,
// then polls the parts and combines their results. Source and output are held by pointer, so both
// bands must outlive the threads. The coordinator is therefore destroyed before the output is
// handed over or freed.
enum class ERotation
{
    Clockwise_To_1Bit,
    Anticlockwise_To_1Bit,
    Clockwise_2Bit,
    Anticlockwise_2Bit,
    Anticlockwise_1Bit_To_2Bit,
};

// The job carries raw buffer pointers and copies no pixels, so it must be made after the output
// has been created and used while both bands keep their buffers.
BandKernels::STransposeJob TransposeJob_Make(const CBandData& source, CBandData& out, ERotation rotation)
{
    BandKernels::STransposeJob job;
    job.Source = source.m_buffer;
    job.SourceBytesPerLine = source.BytesPerLine();
    job.SourceHeight = source.Height();
    job.BitsPerLine = static_cast<int64_t>(source.Width()) * source.BitsPerPixel();
    job.RowCount = source.Height();
    job.Target = out.m_buffer;
    job.TargetBytesPerLine = out.BytesPerLine();
    job.Clockwise = rotation == ERotation::Clockwise_To_1Bit || rotation == ERotation::Clockwise_2Bit;
    job.PairMode = rotation == ERotation::Clockwise_2Bit || rotation == ERotation::Anticlockwise_2Bit;
    // Two source lines make one 2-bit output column: 5 lines give RowCount 4 and an output 2
    // pixels wide.
    if (rotation == ERotation::Anticlockwise_1Bit_To_2Bit)
        job.RowCount = 2 * (source.Height() / 2); // an odd last line has no pixel to go to
    return job;
}

// Whole and partial source byte columns of a band.
int64_t SourceColumns_Get(const CBandData& source)
{
    // Rounds up so that a partial last byte is included: 10 bits give 17 / 8 = 2 columns.
    return (static_cast<int64_t>(source.Width()) * source.BitsPerPixel() + 7) / 8;
}

// Recreates out with the geometry of the rotation (zero bytes, attributes copied).
bool RotationOutput_Create(const CBandData& source, CBandData& out, ERotation rotation)
{
    KLOG_SCOPE();
    const int64_t bits = static_cast<int64_t>(source.Width()) * source.BitsPerPixel();
    // Default geometry of the 1-bit turns, where each source bit gets its own output line: a 2-bit
    // band of 3 x 5 pixels becomes 5 wide and 6 high. The depth-keeping turn of the same band
    // gives 5 x 3 at 2 bits.
    int64_t width = source.Height(), height = bits, depth = 1;
    if (rotation == ERotation::Clockwise_2Bit || rotation == ERotation::Anticlockwise_2Bit)
    {
        height = source.Width();
        depth = source.BitsPerPixel();
    }
    else if (rotation == ERotation::Anticlockwise_1Bit_To_2Bit)
    {
        width = source.Height() / 2;
        height = source.Width();
        depth = 2;
    }
    // The bit count of a line can exceed int, so the height is checked before it is narrowed. The
    // width needs no such check, as it is at most the source height.
    if (height > INT_MAX || !out.Create(static_cast<int>(width), static_cast<int>(height), static_cast<int>(depth),
                                        source.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: rotated band of " << width << " x " << height;
        return false;
    }
    // Create leaves the attributes as they were, so they have to be copied separately.
    out.Property_1(source.Property_1());
    return true;
}

// Single-threaded turn over all columns, the partial last one included. Every refusal comes before
// the output is recreated, so a rejected source leaves out unchanged. The empty attribute is not
// consulted here: the pixels are turned either way.
bool Rotation_Run(const CBandData& source, CBandData& out, ERotation rotation)
{
    KLOG_SCOPE();
    // Creating the output would zero the very pixels that are still to be read.
    if (&source == &out)
    {
        KLOG(Error) << "failure: a band cannot be rotated into itself";
        return false;
    }
    if (!source.Geometry_Check())
        return false;
    // The depth-keeping turns read 2-bit pixels, the 1-bit-to-2-bit turn single bits; any other
    // source would not fit the output they make.
    const bool pairs = rotation == ERotation::Clockwise_2Bit || rotation == ERotation::Anticlockwise_2Bit;
    if ((pairs && source.BitsPerPixel() != 2) ||
        (rotation == ERotation::Anticlockwise_1Bit_To_2Bit && source.BitsPerPixel() != 1))
    {
        KLOG(Error) << "failure: this rotation does not take " << source.BitsPerPixel() << "-bit bands";
        return false;
    }
    if (!RotationOutput_Create(source, out, rotation))
        return false;
    // A band without bytes skips the kernel and still succeeds, with the output geometry set.
    if (out.m_validLen > 0)
        BandKernels::Transpose_Run(TransposeJob_Make(source, out, rotation), 0, SourceColumns_Get(source));
    return true;
}

// Hands the new band to the caller, who must delete it; null when the turn failed.
CBandData* Rotation_New(const CBandData& source, ERotation rotation)
{
    auto out = std::make_unique<CBandData>();
    if (!Rotation_Run(source, *out, rotation))
        return nullptr;
    return out.release();
}

// TCoordinator must turn in the direction that rotation names: rotation only sizes the output
// here, while the coordinator class picks the direction of the pixel work.
template <class TCoordinator>
CBandData* Rotation_Threaded(const CBandData& source, ERotation rotation)
{
    KLOG_SCOPE();
    if (!source.Geometry_Check())
        return nullptr;
    auto out = std::make_unique<CBandData>();
    if (!RotationOutput_Create(source, *out, rotation))
    {
        KLOG(Error) << "failure: threaded rotation output";
        return nullptr;
    }
    // Declared after out on purpose of lifetime: on an early return locals are destroyed in
    // reverse order, so the threads are joined before the band they write to is freed.
    auto coordinator = std::make_unique<TCoordinator>();
    // The 6 is an upper limit on the parts; a narrow band gets fewer.
    if (!coordinator->Create(source, *out, 6))
    {
        KLOG(Error) << "failure: start of the threaded rotation";
        return nullptr;
    }
    if (!coordinator->Wait_Exit(CTiberonClock::Infinite))
    {
        KLOG(Error) << "failure: wait for the threaded rotation";
        return nullptr;
    }
    // Read after the wait, when the coordinator has settled its result, and before reset destroys
    // the object that holds it.
    const bool result = coordinator->Result_Get();
    coordinator.reset(); // joins and deletes the parts
    if (!result)
    {
        // A half-written band is worse than none.
        KLOG(Error) << "failure: threaded rotation did not complete";
        return nullptr;
    }
    return out.release();
}

// Whole source bytes of a line: the byte columns the worker parts share out.
int WholeSourceBytes_Get(const CBandData* source)
{
    // Rounds down, unlike SourceColumns_Get: 10 bits give 1 whole byte, and the other 2 bits are
    // left to RestBits_Rotate. A null source gives 0.
    return source ? static_cast<int>(static_cast<int64_t>(source->Width()) * source->BitsPerPixel() / 8) : 0;
}

// The start of a rotation thread's loop, shared by the coordinator and the parts.
bool Loop_Prepare(CustomThreadBase& thread, int& processState)
{
    KLOG_SCOPE();
    // The qualified name turns off virtual dispatch; a virtual call would reach the override that
    // called this function and recurse.
    if (!thread.CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare of " << thread.ThreadName();
        return false;
    }
    // State 1 is the first step of both OneLoop machines, so it is set only once the base
    // preparation has succeeded.
    processState = 1;
    return true;
}

// A loop step that failed, or a state without a step, ends the thread.
bool Loop_StepCheck(CustomThreadBase& thread, int processState, bool ok)
{
    // Stopping here leaves the thread's m_result at false, which is how a failed step reaches
    // whoever reads Result_Get.
    if (!ok)
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << processState;
        thread.Stop();
    }
    return ok;
}

// Starts a rotation thread under its name, logging a failed start.
bool Thread_Start(CustomThreadBase& thread, const char* name)
{
    if (!thread.Start(name))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: start of " << name;
        return false;
    }
    return true;
}
} // namespace

bool CBandData::Rotate_Clockwise90_To_1Bit(CBandData& out) const
{
    return Rotation_Run(*this, out, ERotation::Clockwise_To_1Bit);
}

bool CBandData::Rotate_Anticlockwise90_To_1Bit(CBandData& out) const
{
    return Rotation_Run(*this, out, ERotation::Anticlockwise_To_1Bit);
}

CBandData* CBandData::Rotate_Clockwise90_To_1Bit() const
{
    return Rotation_New(*this, ERotation::Clockwise_To_1Bit);
}

CBandData* CBandData::Rotate_Anticlockwise90_To_1Bit() const
{
    return Rotation_New(*this, ERotation::Anticlockwise_To_1Bit);
}

bool CBandData::Rotate_Clockwise90_2Bit_To_2Bit(CBandData& out) const
{
    return Rotation_Run(*this, out, ERotation::Clockwise_2Bit);
}

bool CBandData::Rotate_Anticlockwise90_2Bit_To_2Bit(CBandData& out) const
{
    return Rotation_Run(*this, out, ERotation::Anticlockwise_2Bit);
}

CBandData* CBandData::Rotate_Clockwise90_2Bit_To_2Bit() const
{
    return Rotation_New(*this, ERotation::Clockwise_2Bit);
}

CBandData* CBandData::Rotate_Anticlockwise90_2Bit_To_2Bit() const
{
    return Rotation_New(*this, ERotation::Anticlockwise_2Bit);
}

bool CBandData::Rotate_Anticlockwise90_1Bit_To_2Bit(CBandData& out) const
{
    return Rotation_Run(*this, out, ERotation::Anticlockwise_1Bit_To_2Bit);
}

// Keeps the pixel depth. Any depth other than 1 or 2, such as the 0 of a new band, gives false
// without a log entry.
bool CBandData::Rotate_Clockwise90(CBandData& out) const
{
    if (BitsPerPixel() == 1)
        return Rotate_Clockwise90_To_1Bit(out);
    if (BitsPerPixel() == 2)
        return Rotate_Clockwise90_2Bit_To_2Bit(out);
    return false;
}

bool CBandData::Rotate_Anticlockwise90(CBandData& out) const
{
    if (BitsPerPixel() == 1)
        return Rotate_Anticlockwise90_To_1Bit(out);
    if (BitsPerPixel() == 2)
        return Rotate_Anticlockwise90_2Bit_To_2Bit(out);
    return false;
}

CBandData* CBandData::Rotate_Clockwise90() const
{
    if (BitsPerPixel() == 1)
        return Rotate_Clockwise90_To_1Bit();
    if (BitsPerPixel() == 2)
        return Rotate_Clockwise90_2Bit_To_2Bit();
    return nullptr;
}

CBandData* CBandData::Rotate_Anticlockwise90() const
{
    if (BitsPerPixel() == 1)
        return Rotate_Anticlockwise90_To_1Bit();
    if (BitsPerPixel() == 2)
        return Rotate_Anticlockwise90_2Bit_To_2Bit();
    return nullptr;
}

// Kind 2 needs a 1-bit source, which Rotation_Run enforces; kind 1 also takes a 2-bit band and
// gives each of its bits an output line.
bool CBandData::Rotate_Anticlockwise90(int kind, CBandData& out) const
{
    KLOG_SCOPE();
    if (kind == 1)
        return Rotate_Anticlockwise90_To_1Bit(out);
    if (kind == 2)
        return Rotate_Anticlockwise90_1Bit_To_2Bit(out);
    KLOG(Error) << "failure: rotation kind " << kind;
    return false;
}

CBandData* CBandData::Rotate_Clockwise90_To_1Bit_MultipleThread() const
{
    return Rotation_Threaded<CRotate_Clockwise90_To_1Bit>(*this, ERotation::Clockwise_To_1Bit);
}

CBandData* CBandData::Rotate_Anticlockwise90_To_1Bit_MultileThread() const
{
    return Rotation_Threaded<CRotate_Anticlockwise90_To_1Bit>(*this, ERotation::Anticlockwise_To_1Bit);
}

bool CBandData::Usage()
{
    KLOG_SCOPE();
    CBandData band;
    // Two 2-bit pixels make 4 bit positions per line, so the 1-bit turn below yields a band 2 wide
    // and 4 high.
    if (!band.Create(2, 2, 2, 16))
        return false;
    const uint8_t pattern = 0xC0;
    const bool copied = CBitOperator::BitCopy(&pattern, 0, band.m_buffer, 0, 2, band.BytesPerLine()) &&
                        CBitOperator::BitCopy(&pattern, 0, band.m_buffer, 2, 2, band.BytesPerLine()) &&
                        CBitOperator::BitCopy(&pattern, 0, band.m_buffer + band.BytesPerLine(), 2, 2,
                                              band.BytesPerLine());
    if (!copied)
    {
        KLOG(Error) << "failure: bit copy";
        return false;
    }
    // The rotation returns an owning raw pointer, and the unique_ptr frees it at the end of the
    // scope.
    std::unique_ptr<CBandData> rotated(band.Rotate_Clockwise90_To_1Bit());
    return true;
}

// ---- Worker parts ----

Rotate_Thread_Part_Base::~Rotate_Thread_Part_Base()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

// Takes the columns from firstColumn up to, but not including, endColumn. All fields are set
// before the thread starts, because the thread may read them at once.
bool Rotate_Thread_Part_Base::Create(const CBandData& source, CBandData& target, int firstColumn, int endColumn)
{
    KLOG_SCOPE();
    m_source = &source;
    m_target = &target;
    m_firstColumn = firstColumn;
    m_endColumn = endColumn;
    m_result = false;
    return Thread_Start(*this, "CRotate_Thread_Part_Base");
}

int Rotate_Thread_Part_Base::CompleteSrcLineByteCount_Get() const
{
    return WholeSourceBytes_Get(m_source);
}

bool Rotate_Thread_Part_Base::Prepare()
{
    return Loop_Prepare(*this, m_processState);
}

bool Rotate_Thread_Part_Base::Initialize()
{
    m_processState = 2;
    return true;
}

bool Rotate_Thread_Part_Base::Process()
{
    KLOG_SCOPE();
    if (!RunDataRotate())
    {
        KLOG(Error) << "failure: rotation of columns " << m_firstColumn << " to " << m_endColumn;
        return false;
    }
    // The result must be in place before the thread ends, since the coordinator reads it as soon
    // as Wait_Exit reports the end.
    m_result = true;
    Stop();
    return true;
}

// Runs one step per call: state 1 moves on to 2, and state 2 does the whole turn and stops the
// thread. Any other state leaves ok false, which ends the thread as a failure.
bool Rotate_Thread_Part_Base::OneLoop()
{
    bool ok = false;
    switch (m_processState)
    {
    case 1:
        ok = Initialize();
        break;
    case 2:
        ok = Process();
        break;
    default:
        break;
    }
    return Loop_StepCheck(*this, m_processState, ok);
}

bool Rotate_Thread_Part_Base::Columns_Rotate(bool clockwise)
{
    // Parts may touch whole byte columns only; a partial last column belongs to the coordinator,
    // so an end beyond the whole bytes is refused.
    if (!m_source || !m_target || m_firstColumn < 0 || m_endColumn > CompleteSrcLineByteCount_Get())
        return false;
    if (m_target->m_validLen > 0 && m_firstColumn < m_endColumn)
        BandKernels::Transpose_Run(
            TransposeJob_Make(*m_source, *m_target,
                              clockwise ? ERotation::Clockwise_To_1Bit : ERotation::Anticlockwise_To_1Bit),
            m_firstColumn, m_endColumn);
    return true;
}

bool Rotate_Clockwise90_To_1Bit_Part::RunDataRotate()
{
    return Columns_Rotate(true);
}

bool Rotate_Anticlockwise90_To_1Bit_Part::RunDataRotate()
{
    return Columns_Rotate(false);
}

// ---- Coordinator ----

Rotate_Thread_Base::Rotate_Thread_Base() : m_subThreadList(new std::list<Rotate_Thread_Part_Base*>()) {}

Rotate_Thread_Base::~Rotate_Thread_Base()
{
    // The coordinator thread uses the part list, so it must have ended before the list is
    // released.
    StopAndWaitExit(CTiberonClock::Infinite);
    Releaes_SubThreadList();
}

bool Rotate_Thread_Base::Create(const CBandData& source, CBandData& target, int workerCount)
{
    KLOG_SCOPE();
    m_source = &source;
    m_target = &target;
    m_workerCount = workerCount;
    m_result = false;
    // The count is a divisor in CreateSubThread, so zero must be refused before the thread starts.
    if (workerCount <= 0)
    {
        KLOG(Error) << "failure: worker count " << workerCount;
        return false;
    }
    return Thread_Start(*this, "CRotate_Thread_Base");
}

int Rotate_Thread_Base::CompleteSrcLineByteCount_Get() const
{
    return WholeSourceBytes_Get(m_source);
}

bool Rotate_Thread_Base::Prepare()
{
    return Loop_Prepare(*this, m_processState);
}

bool Rotate_Thread_Base::Initialize()
{
    m_processState = 2;
    return true;
}

// Gives each part its own run of byte columns. One source bit position becomes one output line, so
// a byte column fills 8 lines of its own and the parts need no lock between them.
bool Rotate_Thread_Base::CreateSubThread()
{
    KLOG_SCOPE();
    const int columns = CompleteSrcLineByteCount_Get();
    // Rounded up so that the limit covers all columns: 7 columns and 6 workers give a chunk of 2
    // and the ranges 0-2, 2-4, 4-6 and 6-7, thus 4 parts.
    const int chunk = (columns + m_workerCount - 1) / m_workerCount;
    for (int d = 0; d < columns;)
    {
        Rotate_Thread_Part_Base* part = NewSubThread();
        const int end = d + std::min(chunk, columns - d);
        if (!part || !part->Create(*m_source, *m_target, d, end))
        {
            KLOG(Error) << "failure: rotation part for columns " << d << " to " << end;
            // This part is not in the list yet, so it is deleted here; parts started earlier stay
            // listed and are released by the destructor.
            delete part;
            return false;
        }
        m_subThreadList->push_back(part);
        d = end;
    }
    m_processState = 3;
    return true;
}

// Default for a turn without leftover bits: it only moves on to the waiting state.
bool Rotate_Thread_Base::ProcessRestBits()
{
    m_processState = 4;
    return true;
}

bool Rotate_Thread_Base::RestBits_Rotate(bool clockwise)
{
    const int64_t bits = static_cast<int64_t>(m_source->Width()) * m_source->BitsPerPixel();
    if ((bits % 8) != 0 && m_target->m_validLen > 0)
    {
        // The column behind the last whole byte: a line of 13 bits has 5 bits left in column 1.
        // The parts stop before it, so this can run while they are still working.
        const int64_t column = bits / 8;
        BandKernels::Transpose_Run(
            TransposeJob_Make(*m_source, *m_target,
                              clockwise ? ERotation::Clockwise_To_1Bit : ERotation::Anticlockwise_To_1Bit),
            column, column + 1);
    }
    m_processState = 4;
    return true;
}

// Starts again from the first part on each loop. The bounded wait lets the coordinator return to
// its loop between tries, and m_partsFailed keeps a failure seen in an earlier round.
bool Rotate_Thread_Base::WaitSubThreadComplete()
{
    // A part that has ended is seen through Wait_Exit; joinable() stays true until someone joins.
    for (Rotate_Thread_Part_Base* part : *m_subThreadList)
    {
        if (!part->Wait_Exit(100))
            return true; // still running: look again on the next loop
        if (!part->Result_Get())
            m_partsFailed = true;
    }
    // Reached only when every part has ended. With no parts at all, as for a line shorter than one
    // byte, the result is true.
    m_result = !m_partsFailed;
    Stop();
    return true;
}

bool Rotate_Thread_Base::OneLoop()
{
    bool ok = false;
    switch (m_processState)
    {
    case 1:
        ok = Initialize();
        break;
    case 2:
        ok = CreateSubThread();
        break;
    case 3:
        ok = ProcessRestBits();
        break;
    case 4:
        ok = WaitSubThreadComplete();
        break;
    default:
        break;
    }
    return Loop_StepCheck(*this, m_processState, ok);
}

// Can be called again: the list pointer is null after the first release.
bool Rotate_Thread_Base::Releaes_SubThreadList()
{
    if (!m_subThreadList)
        return true;
    for (Rotate_Thread_Part_Base* part : *m_subThreadList)
    {
        // The thread must be gone before the delete, because it runs RunDataRotate of the derived
        // part, which is the first thing destroyed.
        part->Wait_Exit(CTiberonClock::Infinite);
        delete part;
    }
    delete m_subThreadList;
    m_subThreadList = nullptr;
    return true;
}

CRotate_Clockwise90_To_1Bit::~CRotate_Clockwise90_To_1Bit()
{
    // The wait is repeated at this level because the thread calls ProcessRestBits and NewSubThread
    // of this class; once this destructor is done, those overrides are no longer reachable.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CRotate_Clockwise90_To_1Bit::ProcessRestBits()
{
    return RestBits_Rotate(true);
}

// Ownership passes to CreateSubThread, which lists the part or deletes it.
Rotate_Thread_Part_Base* CRotate_Clockwise90_To_1Bit::NewSubThread()
{
    return new Rotate_Clockwise90_To_1Bit_Part();
}

CRotate_Anticlockwise90_To_1Bit::~CRotate_Anticlockwise90_To_1Bit()
{
    // Ends the thread while the overrides of this class still exist, as in the clockwise
    // coordinator.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CRotate_Anticlockwise90_To_1Bit::ProcessRestBits()
{
    return RestBits_Rotate(false);
}

Rotate_Thread_Part_Base* CRotate_Anticlockwise90_To_1Bit::NewSubThread()
{
    return new Rotate_Anticlockwise90_To_1Bit_Part();
}
