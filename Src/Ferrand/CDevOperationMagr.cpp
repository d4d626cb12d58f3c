// The operations manager: state, start-up and teardown, and every operation that goes to one object by
// the routing rule. The serial exchanges and the origin record are in CDevOperationMagr_Serial.cpp.
#include "CDevOperationMagr.h"

#include <cmath>

#include "CCustomBoostLog.h"
#include "CFailureRepeat.h"
#include "CHeadBoardDefault.h"
#include "CMainBoardDefault.h"
#include "CMainBoardDoubleFiber.h"
#include "CUSBDevice2.h"
#include "CUSBDevice3.h"
#include "HeadBoardFactory.h"

// The state is static, one set for the whole process. Initialize stores the settings, and later
// calls such as IsDeviceInitializeDone read them again.
ECommunicationType CDevOperationMagr::m_eCommunicationType = ECommunicationType::USB3;
EMainBoardType CDevOperationMagr::m_eMainBoardType = EMainBoardType::Default;
EHeadBoardType CDevOperationMagr::m_eHeadBoardType = static_cast<EHeadBoardType>(66);
// The manager owns the three device objects. Both boards are given the raw pointer of m_pUsb
// through SetUsbDriver, so a new USB object means that both have to be bound again.
std::unique_ptr<CUSBDeviceVirtual> CDevOperationMagr::m_pUsb;
std::unique_ptr<CMainBoardDefault> CDevOperationMagr::m_pMainBoard;
std::unique_ptr<CHeadBoardDefault> CDevOperationMagr::m_pHeadBoard;
bool CDevOperationMagr::m_bSimulate = false;
bool CDevOperationMagr::m_bNewWaveNameMode = false;
// Atomic, so a single load or store needs no lock; a load followed by a store is still two steps.
std::atomic<bool> CDevOperationMagr::m_bExistBoardPacket{false};
std::atomic<uint8_t> CDevOperationMagr::m_nMachReadyStatus{0};

namespace
{
// The answer of an operation in simulation mode; None: the operation has no shortcut.
enum class ESim : uint8_t
{
    True,
    False,
    // With None, Route goes on to the object in simulation too, so a missing object still fails
    // there.
    None,
};

// The selector call that puts a motor on its shared register set before a start or stop.
enum class ESelect : uint8_t
{
    None,
    XN0_Off,  // the X motor on the X/tray registers
    XN0_On,   // the tray
    ZN1_Off,  // the Z motor on the Z/wiper registers
    ZN1_On,   // the wiper
};

// The routing rule: simulation answer, missing object, the object's answer (logged when false and
// logOnFalse). The caller's named scope is open, so the records carry the operation's name. A missing
// object that a poll meets every cycle is logged as a repeat (CFailureRepeat), by operation.
template <class Object, class Call>
bool Route(bool simulate, ESim sim, Object* object, bool logOnFalse, Call&& call,
           const char* operation = __builtin_FUNCTION(), int line = __builtin_LINE())
{
    // Comes before the null test, so a simulated operation gets its fixed answer with no device
    // object present. The call is not run then, and variables it would have filled keep the values
    // the caller gave them.
    if (simulate && sim != ESim::None)
        return sim == ESim::True;
    if (object == nullptr)
    {
        // The operation and line are default arguments, so the builtins take the name and line of
        // the function that calls Route, not those of Route itself.
        CFailureRepeat::Failure_Log(operation, line, "the device object is missing");
        return false;
    }
    // Reported as soon as the object exists, whatever it answers next: for CFailureRepeat only a
    // missing object counts as the failure here.
    CFailureRepeat::Succeeded(operation, line);
    if (call(*object))
        return true;
    if (logOnFalse)
        KLOG(Error) << "failure";
    return false;
}

// Two enumerators share one board call, and the comparison turns them into its flag: XN0_On calls
// Moto_Olk_SetSelXN0(true), XN0_Off calls it with false. A new enumerator needs its own case,
// otherwise it leaves the switch and counts as success with no call made.
bool Selector_Apply(CMainBoardDefault& board, ESelect select)
{
    switch (select)
    {
    case ESelect::XN0_Off:
    case ESelect::XN0_On:
        return board.Moto_Olk_SetSelXN0(select == ESelect::XN0_On);
    case ESelect::ZN1_Off:
    case ESelect::ZN1_On:
        return board.Moto_Olk_SetSelZN1(select == ESelect::ZN1_On);
    case ESelect::None:
        break;
    }
    // Reached for None: there is no shared register set to choose, so the start or stop may go
    // ahead.
    return true;
}

// A start or stop after its selector call: a failing selector is logged and the call not made; the
// call's false is answered without a log of the manager's own.
template <class Call>
bool Selected_Route(bool simulate, CMainBoardDefault* board, ESelect select, Call&& call)
{
    // Selector and motor call run inside one Route call, so one simulation answer and one test for
    // a missing board cover both, and simulation touches neither.
    return Route(simulate, ESim::True, board, false, [&](CMainBoardDefault& b) {
        // The selector has to come first, because the register set is shared by two motors and
        // would otherwise still serve the one selected last.
        if (!Selector_Apply(b, select))
        {
            KLOG(Error) << "failure: motor selector";
            return false;
        }
        return call(b);
    });
}

// A double that is not finite or lies outside int64 has no integer value to keep the low bits of.
bool Whole_Get(double value, int64_t& whole)
{
    constexpr double Int64Limit = 9223372036854775808.0;  // 2^63
    // The limit itself is refused because the largest int64 is 2^63 - 1, while -2^63 is a valid
    // int64 and passes. Converting a double outside this range is undefined behaviour, so the test
    // must stay ahead of the cast.
    if (!std::isfinite(value) || !(value < Int64Limit) || value < -Int64Limit)
        return false;
    // The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2. The rate methods then narrow the
    // result further, so a speed of 4294967297.5 becomes 4294967297 here and 1 in 32 bits, and an
    // acceleration of 65537 becomes 1 in 16 bits.
    whole = static_cast<int64_t>(value);
    return true;
}
} // namespace

// ---- start-up and teardown ----------------------------------------------------------------------------------
bool CDevOperationMagr::Initialize(const std::string& headBoardName, ECommunicationType link,
                                   EMainBoardType mainBoard, EHeadBoardType headBoard, bool divideWave, bool simulate,
                                   bool newWaveNameMode)
{
    KLOG_SCOPE();
    // New device objects: what was missing before is told again when it is missing now.
    CFailureRepeat::Runs_Clear();
    // The settings are stored before the creation steps because those read most of them from the
    // static members and not from arguments. unInitialize leaves them alone.
    m_bSimulate = simulate;
    m_eCommunicationType = link;
    m_eMainBoardType = mainBoard;
    m_eHeadBoardType = headBoard;
    m_bNewWaveNameMode = newWaveNameMode;
    // Drops the objects of an earlier call. The USB and main board steps judge success by a
    // pointer that is no longer null, so a leftover object would pass for a new one.
    unInitialize();
    // The USB object must come first, since both boards are bound to it. The chain stops at the
    // first step that fails, and objects created up to then stay in place.
    if (!Initialize_Usb() || !Initialize_MainBoard() || !Initialize_HeadBoard(headBoardName, divideWave))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// May be called with nothing created, as resetting an empty pointer does nothing. The settings
// survive, but operations that need an object answer as missing until the next Initialize.
bool CDevOperationMagr::unInitialize()
{
    CFailureRepeat::Runs_Clear();
    m_pUsb.reset();
    m_pMainBoard.reset();
    m_pHeadBoard.reset();  // its waveform description goes with it
    return true;
}

// Only creates the object that fits the link kind; USB_OpenDevice is called separately, through
// OpenUsbDevice.
bool CDevOperationMagr::Initialize_Usb()
{
    KLOG_SCOPE();
    if (m_eCommunicationType == ECommunicationType::USB2)
        m_pUsb = std::make_unique<CUSBDevice2>();
    else if (m_eCommunicationType == ECommunicationType::USB3)
        m_pUsb = std::make_unique<CUSBDevice3>();
    // Relies on m_pUsb being empty on entry: a link kind other than the two above creates nothing,
    // and the null pointer is how that is noticed.
    if (m_pUsb)
        return true;
    KLOG(Error) << "failure: no USB device for link kind " << static_cast<int>(m_eCommunicationType);
    return false;
}

bool CDevOperationMagr::Initialize_MainBoard()
{
    KLOG_SCOPE();
    // Types 3, 4 and 5 share one class, and an unlisted number leaves the pointer null and fails
    // below. Both callers empty m_pMainBoard beforehand; otherwise an unknown type would report
    // the old board as the new one.
    switch (static_cast<int32_t>(m_eMainBoardType))
    {
    case 0:
        m_pMainBoard = std::make_unique<CMainBoardDefault>();
        break;
    case 3:
    case 4:
    case 5:
        m_pMainBoard = std::make_unique<CMainBoardDoubleFiber>();
        break;
    default:
        break;
    }
    if (!m_pMainBoard)
    {
        KLOG(Error) << "failure: no main board of type " << static_cast<int32_t>(m_eMainBoardType);
        return false;
    }
    // The board gets a raw pointer while m_pUsb keeps the ownership. If the binding answers false,
    // the board object still stays in m_pMainBoard.
    return m_pMainBoard->SetUsbDriver(m_pUsb.get());
}

bool CDevOperationMagr::Initialize_HeadBoard(const std::string& headBoardName, bool divideWave)
{
    KLOG_SCOPE();
    // The assignment replaces a former head board even with null, so this step, unlike the other
    // two, does not depend on an empty pointer at entry.
    m_pHeadBoard = HeadBoard_Create(m_eHeadBoardType, divideWave, m_bNewWaveNameMode);
    if (!m_pHeadBoard)
    {
        KLOG(Error) << "failure: no head board of type " << static_cast<int32_t>(m_eHeadBoardType);
        return false;
    }
    m_pHeadBoard->LoadWaveInfo(headBoardName);  // a board without waveform files still works
    // The result depends on the factory and this binding alone; LoadWaveInfo has no say in it.
    return m_pHeadBoard->SetUsbDriver(m_pUsb.get());
}

bool CDevOperationMagr::OpenUsbDevice(unsigned char index)
{
    KLOG_SCOPE();
    // Passes false and None in place of m_bSimulate, so the call goes to the USB object in
    // simulation as well and fails when there is none.
    return Route(false, ESim::None, m_pUsb.get(), false, [&](CUSBDeviceVirtual& usb) { return usb.USB_OpenDevice(index); });
}

// Readiness comes from the USB device's state on a USB2 link and from the main board on a USB3
// link. Another link kind answers false without a log.
bool CDevOperationMagr::IsDeviceInitializeDone()
{
    KLOG_SCOPE();
    if (m_bSimulate)
        return true;
    if (!m_pUsb)
    {
        KLOG(Error) << "failure: no USB device";
        return false;
    }
    if (m_eCommunicationType == ECommunicationType::USB2)
    {
        uint8_t state = 0;
        // The read has to succeed and the state has to be 0. As state starts at 0, it would look
        // ready after a failed read, so the result of the read must stay part of the condition.
        // The null arguments are outputs not needed here.
        return m_pUsb->USB_ReadState(&state, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) && state == 0;
    }
    if (m_eCommunicationType == ECommunicationType::USB3)
        return Route(false, ESim::None, m_pMainBoard.get(), false,
                     [](CMainBoardDefault& b) { return b.IsDeviceInitializeDone(); });
    return false;
}

// Replaces the main board only; the head board and the USB object stay, and the new board is bound
// to that same USB object. Any type other than 0 becomes DoubleFiber, so 1 and 7 have the same
// effect.
bool CDevOperationMagr::MainBoardType_Change(int type)
{
    KLOG_SCOPE();
    // Emptied first because Initialize_MainBoard judges by this pointer. The old board is
    // therefore gone even when the new one cannot be created.
    m_pMainBoard.reset();
    m_eMainBoardType = type != 0 ? EMainBoardType::DoubleFiber : EMainBoardType::Default;
    if (Initialize_MainBoard())
        return true;
    KLOG(Error) << "failure";
    return false;
}

// ---- operations routed to one object ------------------------------------------------------------------------
#define DEVOP_OBJECT_Main m_pMainBoard.get()
// The object argument of DEVOP_DEFINE_ROUTED is pasted onto DEVOP_OBJECT_ to reach the pointer, so
// a further object word needs a macro of its own here.
#define DEVOP_OBJECT_Head m_pHeadBoard.get()
#define DEVOP_OBJECT_Usb m_pUsb.get()
#define DEVOP_DEFINE_ROUTED(lock, object, sim, log, name, params, args, call)                     \
    bool CDevOperationMagr::name params                                                           \
    {                                                                                             \
        KLOG_SCOPE();                                                                             \
        return Route(m_bSimulate, ESim::sim, DEVOP_OBJECT_##object, log, [&](auto& o) { return o.call; }); \
    }
// Each row of the list becomes one method: it opens the log scope and gives the row's simulation
// answer, object and call to Route. The call text is placed after "o.", so it has to name a member
// of that object, and it can use the method's parameters because the lambda captures by reference.
DEVOP_ROUTED(DEVOP_DEFINE_ROUTED)
#undef DEVOP_DEFINE_ROUTED

bool CDevOperationMagr::IsMachOrigenAtRight()
{
    KLOG_SCOPE();
    bool atRight = false;
    // Route only tells whether the read worked, so atRight is tested as well. In simulation the
    // read is skipped and atRight stays false, which is why m_bSimulate has to bypass that test. A
    // machine away from the origin answers false without a log.
    return Route(m_bSimulate, ESim::True, m_pMainBoard.get(), true,
                 [&](CMainBoardDefault& b) { return b.GetOrgAtRight(&atRight); }) &&
           (m_bSimulate || atRight);
}

bool CDevOperationMagr::MotoYGetJetPosi(int32_t* first, int32_t* second)
{
    KLOG_SCOPE();
    // Both outputs get the same count, and only after a successful read. In simulation the answer
    // is true with both left unchanged, so a caller must give them values beforehand.
    return Route(m_bSimulate, ESim::True, m_pMainBoard.get(), true, [&](CMainBoardDefault& b) {
        // The count starts from the caller's value. The null test keeps *first from being read too
        // early; a null in either pointer is then refused before the board is asked.
        unsigned int count = first != nullptr ? static_cast<unsigned int>(*first) : 0;
        if (first == nullptr || second == nullptr || !b.MotoY0GetRunPluseCount(&count))
            return false;
        *first = static_cast<int32_t>(count);
        *second = *first;
        return true;
    });
}

bool CDevOperationMagr::DataTail_Send(unsigned char* data)
{
    KLOG_SCOPE();
    return Route(m_bSimulate, ESim::True, m_pUsb.get(), false, [&](CUSBDeviceVirtual& usb) {
        // The board wants three zero-length packets; only the last one's result counts.
        usb.USB_DataWriteEx(data, 0);
        usb.USB_DataWriteEx(data, 0);
        return usb.USB_DataWriteEx(data, 0);
    });
}

bool CDevOperationMagr::Cmd_Print_Data_Clear()
{
    KLOG_SCOPE();
    if (m_bSimulate)
        return true;
    // The three objects are tested together up front, so nothing is cleared at all when one of
    // them is missing.
    if (!m_pUsb || !m_pMainBoard || !m_pHeadBoard)
    {
        KLOG(Error) << "failure: a device object is missing";
        return false;
    }
    // Runs main board, head board, then FIFO, and stops at the first failure. If the head board
    // fails, the main board is already cleared and the FIFO has not been reset.
    if (!m_pMainBoard->DataClear() || !m_pHeadBoard->DataClear() || !m_pUsb->USB_ResetFIFO())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CDevOperationMagr::DeviceSetDpiEx(unsigned short a, unsigned short b, bool /*flag*/, bool apply)
{
    KLOG_SCOPE();
    // With apply false nothing is sent and the answer is true, even without a head board.
    // Simulation is settled here too, so Route below gets false and None.
    if (m_bSimulate || !apply)
        return true;
    return Route(false, ESim::None, m_pHeadBoard.get(), false,
                 [&](CHeadBoardDefault& h) { return h.DeviceSetDpiEx(a, b); });
}

bool CDevOperationMagr::DeviceFireOffset_Set()
{
    KLOG_SCOPE();
    // Channels count from 1 to 16 and each gets the offset 0. The loop ends at the first refusal:
    // if channel 5 fails, 1 to 4 have been set and 6 to 16 have not been tried.
    return Route(m_bSimulate, ESim::True, m_pHeadBoard.get(), true, [](CHeadBoardDefault& h) {
        for (int channel = 1; channel <= 16; ++channel)
            if (!h.DeviceSetChannelFireOffset(channel, 0, false))
                return false;
        return true;
    });
}

int CDevOperationMagr::GetBaseVolaget_WaveForm(int index)
{
    KLOG_SCOPE();
    // There is no simulation answer here, so a head board is needed in that mode too. The 0 for a
    // missing board is told from a board's own 0 by the log record.
    if (!m_pHeadBoard)
    {
        KLOG(Error) << "failure: no head board";
        return 0;
    }
    return m_pHeadBoard->GetBaseVolaget_WaveForm(index);
}

int CDevOperationMagr::GetHeadBoardWaveDDrNums()
{
    KLOG_SCOPE();
    // Simulation gives a fixed 4 without asking the head board, even when one exists; 0 is the
    // answer when there is none.
    if (m_bSimulate)
        return 4;
    if (!m_pHeadBoard)
    {
        KLOG(Error) << "failure: no head board";
        return 0;
    }
    return m_pHeadBoard->GetHeadBoardWaveDDrNums();
}

bool CDevOperationMagr::PrintHead_SetWave(unsigned short* waves)
{
    KLOG_SCOPE();
    // Only the pointer is handed on, without a length, so the caller must provide as many words as
    // the head board reads. A false answer is returned without a log here.
    return Route(m_bSimulate, ESim::True, m_pHeadBoard.get(), false,
                 [&](CHeadBoardDefault& h) { return h.DeviceSetWave(waves); });
}

bool CDevOperationMagr::SetMicroSpit(unsigned short frequency)
{
    KLOG_SCOPE();
    return Route(m_bSimulate, ESim::True, m_pHeadBoard.get(), false,
                 [&](CHeadBoardDefault& h) { return h.DeviceSetMicroSpit(frequency); });
}

bool CDevOperationMagr::ToshibaHeadSeleted(unsigned short word)
{
    KLOG_SCOPE();
    return Route(m_bSimulate, ESim::True, m_pHeadBoard.get(), false,
                 [&](CHeadBoardDefault& h) { return h.ToshibaHeadSeleted(word); });
}

// ---- motors ----------------------------------------------------------------------------------------------------
bool CDevOperationMagr::Tray_AtRest(CMainBoardDefault& board)
{
    // The call needs a place for the status byte, but the byte is dropped; only the returned bool
    // is the answer.
    unsigned char field = 0;
    return board.PB_Olk_Moto0GetRunStatus(field);
}

bool CDevOperationMagr::MotoSetRunRate_X(double speed, double acceleration)
{
    KLOG_SCOPE();
    // X hands its speed and acceleration on as doubles, while the axes made by DEVOP_DEFINE_RATE
    // are cut to whole numbers of 32 and 16 bits first.
    return Route(m_bSimulate, ESim::True, m_pMainBoard.get(), false,
                 [&](CMainBoardDefault& b) { return b.MotoXSetRunRate(speed, acceleration); });
}

// Makes two methods per axis, with the axis pasted onto their names. Direction and length go to
// the main board unchanged; in simulation nothing is sent and the answer is true.
#define DEVOP_DEFINE_SETTINGS(axis, dirOp, lengthOp)                                                               \
    bool CDevOperationMagr::MotoSetRunDir_##axis(int dir)                                                          \
    {                                                                                                              \
        KLOG_SCOPE();                                                                                              \
        return Route(m_bSimulate, ESim::True, m_pMainBoard.get(), false,                                          \
                     [&](CMainBoardDefault& b) { return b.dirOp(dir); });                                         \
    }                                                                                                              \
    bool CDevOperationMagr::MotoSetRunLength_##axis(unsigned int length)                                           \
    {                                                                                                              \
        KLOG_SCOPE();                                                                                              \
        return Route(m_bSimulate, ESim::True, m_pMainBoard.get(), false,                                          \
                     [&](CMainBoardDefault& b) { return b.lengthOp(length); });                                   \
    }
// The axes and their two board calls come from this list. A new axis is added there, and the class
// must declare both methods under the pasted names.
DEVOP_AXIS_SETTINGS(DEVOP_DEFINE_SETTINGS)
#undef DEVOP_DEFINE_SETTINGS

// The speed keeps the low 32 bits and the acceleration the low 16 bits of their whole parts.
#define DEVOP_DEFINE_RATE(axis, rateOp)                                                                            \
    bool CDevOperationMagr::MotoSetRunRate_##axis(double speed, double acceleration)                               \
    {                                                                                                              \
        KLOG_SCOPE();                                                                                              \
        return Route(m_bSimulate, ESim::True, m_pMainBoard.get(), false, [&](CMainBoardDefault& b) {             \
            int64_t wholeSpeed = 0;                                                                                \
            int64_t wholeAcceleration = 0;                                                                         \
            if (!Whole_Get(speed, wholeSpeed) || !Whole_Get(acceleration, wholeAcceleration))                     \
            {                                                                                                      \
                KLOG(Error) << "failure: motor rate " << speed << ", " << acceleration << " has no whole value"; \
                return false;                                                                                      \
            }                                                                                                      \
            return b.rateOp(static_cast<uint32_t>(wholeSpeed), static_cast<uint16_t>(wholeAcceleration));        \
        });                                                                                                        \
    }
DEVOP_AXIS_CONVERTED_RATES(DEVOP_DEFINE_RATE)
#undef DEVOP_DEFINE_RATE

// The board reports a motor at rest; the manager answers whether it moves. A failed read counts as moving.
#define DEVOP_DEFINE_BUSY(axis, atRest)                                                                            \
    bool CDevOperationMagr::IsMotorBusy_##axis()                                                                   \
    {                                                                                                              \
        KLOG_SCOPE();                                                                                              \
        bool atRestNow = true;                                                                                     \
        Route(m_bSimulate, ESim::False, m_pMainBoard.get(), false, [&](CMainBoardDefault& b) {                   \
            atRestNow = atRest;                                                                                    \
            return true;                                                                                           \
        });                                                                                                        \
        return !atRestNow;                                                                                         \
    }
DEVOP_AXIS_AT_REST(DEVOP_DEFINE_BUSY)
#undef DEVOP_DEFINE_BUSY

#define DEVOP_DEFINE_STOP_START(axis, selector, stopCall, startCall)                                               \
    bool CDevOperationMagr::Move_Stop_##axis()                                                                     \
    {                                                                                                              \
        KLOG_SCOPE();                                                                                              \
        return Selected_Route(m_bSimulate, m_pMainBoard.get(), ESelect::selector,                                 \
                              [](CMainBoardDefault& b) { return b.stopCall; });                                   \
    }                                                                                                              \
    bool CDevOperationMagr::MotoSetRunStart_##axis()                                                               \
    {                                                                                                              \
        KLOG_SCOPE();                                                                                              \
        return Selected_Route(m_bSimulate, m_pMainBoard.get(), ESelect::selector,                                 \
                              [](CMainBoardDefault& b) { return b.startCall; });                                  \
    }
DEVOP_AXIS_STOP_START(DEVOP_DEFINE_STOP_START)
#undef DEVOP_DEFINE_STOP_START

#define DEVOP_DEFINE_PARAM_START(axis, selector, params, args, call)                                               \
    bool CDevOperationMagr::MotoSetRunStart_##axis params                                                          \
    {                                                                                                              \
        KLOG_SCOPE();                                                                                              \
        return Selected_Route(m_bSimulate, m_pMainBoard.get(), ESelect::selector,                                 \
                              [&](CMainBoardDefault& b) { return b.call; });                                      \
    }
DEVOP_AXIS_PARAM_STARTS(DEVOP_DEFINE_PARAM_START)
#undef DEVOP_DEFINE_PARAM_START
