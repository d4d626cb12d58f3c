/*
 * Builds a page of buttons and number boxes that drives a test print step by step through
 * DLL_Helper and DDL_Helper. The steps follow one another: job start, band data start, packets,
 * band command. ALL_Prepare_PrintBand runs these four in that order and stops at the first
 * failure, while the single buttons run one step each. The boxes are the shared state: several
 * steps read the band index and frame count, so these must not change between steps meant for the
 * same band. A separate group at the bottom sets and logs the print-data monitor of a chosen head
 * board.
 */
#include "TestControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <cctype>
#include <exception>
#include <string>

#include "CCustomBoostLog.h"
#include "DDL_Helper.h"
#include "DLL_Helper.h"
#include "Packet_Print_Request.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"

namespace
{
// Every test packet carries this many data bytes, whatever the packet-size box says.
constexpr int TestControl_PacketDataSize = 1000;

QSpinBox* TestControl_SpinBox(QWidget* parent, int minimum, int maximum, int value)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    // The range has to come before the value, because a spin box clamps to the range it has: 1000
    // given to a box still at 0 to 99 would end up as 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// A "0x" flag mask as its 32 bits; anything else refused.
bool TestControl_Flag(const std::string& text, int& value)
{
    // When the text is refused, value keeps what the caller put in it.
    const std::optional<uint32_t> read = TolvUIHelper::TypedNumber_Read(text, TolvUIHelper::ETypedNumber::Hex);
    if (!read)
        return false;
    // The cast keeps the bit pattern, so a mask with its top bit set turns negative: 0x80000000
    // becomes -2147483648.
    value = static_cast<int>(*read);
    return true;
}
} // namespace

TestControl::TestControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // The layout places the controls made here, so this call has to come first.
    Initialize_Control();
    Initialize_Layout();
}

void TestControl::Initialize_Control()
{
    // Makes a button and connects its click in one go, with the page as the button's parent and so
    // its owner.
    const auto button = [this](const char* text, void (TestControl::*slot)()) {
        auto* made = new QPushButton(QString::fromLatin1(text), this);
        connect(made, &QPushButton::clicked, this, slot);
        return made;
    };
    m_button_Print_Job_Start = button("Print_Job_Start", &TestControl::m_button_Print_Job_Start_clicked);
    m_bandIndex_Control = TestControl_SpinBox(this, 0, 99999, 0);
    m_frameCount_dst_Control = TestControl_SpinBox(this, 0, 99999, 100);
    m_button_Print_Band_Data_Start =
        button("Print_Band_Data_Start", &TestControl::m_button_Print_Band_Data_Start_clicked);
    m_printDateSizeOfPacket_Control = TestControl_SpinBox(this, 0, 99999, TestControl_PacketDataSize);
    m_button_SendPrintData = button("SendPrintData", &TestControl::m_button_SendPrintData_clicked);
    // The defaults agree with each other: 1 frame per fire times 100 fires gives the 100 frames
    // set above, which is the equality PrintBand insists on. A changed default here needs the
    // others changed with it.
    m_frameCountOfEachFire_Control = TestControl_SpinBox(this, 0, 100, 1);
    m_fireCount_Control = TestControl_SpinBox(this, 0, 999999, 100);
    m_xStartPos_Control = TestControl_SpinBox(this, 0, 999999, 1000);
    m_xSpeed_Control = TestControl_SpinBox(this, 0, 999999, 3000);
    m_xDir_Control = TestControl_SpinBox(this, 0, 1, 1);
    // The range starts at 1, so the band command never carries a frequency division of 0.
    m_xFrequencyDivision_Control = TestControl_SpinBox(this, 1, 1000, 1);
    m_button_PrintBand = button("PrintBand", &TestControl::m_button_PrintBand_clicked);
    m_button_ALL_Prepare_PrintBand =
        button("ALL_Prepare_PrintBand", &TestControl::m_button_ALL_Prepare_PrintBand_clicked);
    m_button_ClearPrintData = button("ClearPrintData", &TestControl::m_button_ClearPrintData_clicked);
    m_headBoardIndex_Control = TestControl_SpinBox(this, 0, 99, 0); // the spin box's own default range
    // The sample mask is a single bit, bit 6, or 64 in decimal. The "0x" is part of what has to be
    // typed.
    m_printDataFlag_Control = new QLineEdit(QStringLiteral("0x40"), this);
    m_printDataFlag_Control->setAlignment(Qt::AlignCenter);
    m_button_PrintData_Prepare =
        button("Monitor Print Data : Prepare", &TestControl::m_button_PrintData_Prepare_clicked);
    m_button_PrintData_Log = button("Print Data Log", &TestControl::m_button_PrintData_Log_clicked);
}

void TestControl::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    const auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    grid->addWidget(m_button_Print_Job_Start, 0, 0, 1, 10);
    grid->addWidget(label("BandIndex"), 1, 0);
    grid->addWidget(m_bandIndex_Control, 1, 1);
    grid->addWidget(label("frameCount_dst"), 1, 2);
    grid->addWidget(m_frameCount_dst_Control, 1, 3);
    grid->addWidget(m_button_Print_Band_Data_Start, 2, 0, 1, 10);
    grid->addWidget(label("printDateSizeOfPacket"), 3, 0);
    grid->addWidget(m_printDateSizeOfPacket_Control, 3, 1);
    grid->addWidget(m_button_SendPrintData, 4, 0, 1, 10);
    grid->addWidget(label("frameCountOfEachFire"), 5, 0);
    grid->addWidget(m_frameCountOfEachFire_Control, 5, 1);
    grid->addWidget(label("fireCount"), 5, 2);
    grid->addWidget(m_fireCount_Control, 5, 3);
    grid->addWidget(label("xStartPos"), 6, 0);
    grid->addWidget(m_xStartPos_Control, 6, 1);
    grid->addWidget(label("xSpeed"), 6, 2);
    grid->addWidget(m_xSpeed_Control, 6, 3);
    grid->addWidget(label("xDir"), 7, 0);
    grid->addWidget(m_xDir_Control, 7, 1);
    grid->addWidget(label("xFrequencyDivision"), 7, 2);
    grid->addWidget(m_xFrequencyDivision_Control, 7, 3);
    grid->addWidget(m_button_PrintBand, 8, 0, 1, 2);
    grid->addWidget(m_button_ALL_Prepare_PrintBand, 8, 2, 1, 2);
    grid->addWidget(m_button_ClearPrintData, 9, 0, 1, 10);

    // Made without a parent, since addLayout below hands it to the outer grid, which then owns it.
    // With a grid of its own, the monitor group keeps its column widths apart from those of the
    // fields above.
    auto* monitor = new QGridLayout();
    monitor->addWidget(label("Head Board Index"), 0, 0);
    monitor->addWidget(m_headBoardIndex_Control, 0, 1);
    monitor->addWidget(label("Monitor Print Data(Flag)"), 0, 2);
    monitor->addWidget(m_printDataFlag_Control, 0, 3);
    monitor->addWidget(m_button_PrintData_Prepare, 2, 0, 1, 2);
    monitor->addWidget(m_button_PrintData_Log, 2, 2, 1, 2);
    grid->addLayout(monitor, 10, 0, 1, 10);
}

void TestControl::m_button_Print_Job_Start_clicked()
{
    if (!DLL_Helper::Cmd_Print_Job_Start())
        TolvUIHelper::MsgBox_Failure(this);
}

void TestControl::m_button_Print_Band_Data_Start_clicked()
{
    // SendPrintData reads the same two boxes again for its packet headers and its loop, so the
    // band announced here matches the packets only while the boxes stay as they are.
    if (!DLL_Helper::Cmd_Print_Band_Data_Start(0, m_bandIndex_Control->value(), m_frameCount_dst_Control->value()))
        TolvUIHelper::MsgBox_Failure(this);
}

void TestControl::m_button_SendPrintData_clicked()
{
    if (!SendPrintData())
        TolvUIHelper::MsgBox_Failure(this);
}

void TestControl::m_button_PrintBand_clicked()
{
    if (!PrintBand())
        TolvUIHelper::MsgBox_Failure(this);
}

void TestControl::m_button_ALL_Prepare_PrintBand_clicked()
{
    // One box reports a failure of whichever step; the log entry written by ALL_Prepare_PrintBand
    // tells which one it was.
    if (!ALL_Prepare_PrintBand())
        TolvUIHelper::MsgBox_Failure(this);
}

void TestControl::m_button_ClearPrintData_clicked()
{
    if (!DLL_Helper::Cmd_Print_Data_Clear())
        TolvUIHelper::MsgBox_Failure(this);
}

void TestControl::m_button_PrintData_Prepare_clicked()
{
    KLOG_SCOPE();
    // GBK keeps ASCII characters as they are, so a mask such as 0x40 comes through the conversion
    // unchanged.
    const std::string text =
        StringUtils::wstring_2_string(m_printDataFlag_Control->text().toStdWString(), CCharSetName::GBK);
    int value = 0;
    // A refused mask ends the click before the head board is addressed.
    if (!TestControl_Flag(text, value))
        return;
    if (DLL_Helper::PrintData_Prepare(m_headBoardIndex_Control->value(), value))
        TolvUIHelper::MsgBox_Success(this);
    else
        KLOG(Error) << "failure: print-data monitor " << text;
}

void TestControl::m_button_PrintData_Log_clicked()
{
    KLOG_SCOPE();
    // Stays false when the call below throws, so an exception and a plain refusal end in the same
    // failure box.
    bool done = false;
    try
    {
        done = DLL_Helper::PrintData_Log(m_headBoardIndex_Control->value(), 0, 832);
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: " << error.what();
    }
    if (done)
        TolvUIHelper::MsgBox_Success(this);
    else
        TolvUIHelper::MsgBox_Failure(this);
}

bool TestControl::SendPrintData()
{
    Packet_Print_Request packet;
    // Read once before the loop, so the packets of one run share a band index.
    const int bandIndex = m_bandIndex_Control->value();
    std::array<unsigned char, TestControl_PacketDataSize> data{};
    // The test pattern is a ramp that wraps at 256: byte 255 holds 255, byte 256 starts again at
    // 0, and the last one, byte 999, holds 231.
    for (size_t k = 0; k < data.size(); ++k)
        data[k] = static_cast<unsigned char>(k % 256);
    // Frames are numbered from 0, so a count of 100 gives frames 0 to 99. A count of 0 sends
    // nothing and still counts as success.
    for (int i = 0; i < m_frameCount_dst_Control->value(); ++i)
    {
        SPacketHeader_Print header{};
        header.frameNumber = static_cast<uint32_t>(i);
        header.bandIndex = static_cast<uint32_t>(bandIndex);
        // The size passed is the constant that dimensions the array, so the packet cannot be told
        // of more bytes than data holds.
        if (packet.Create(header, data.data(), TestControl_PacketDataSize, TestControl_PacketDataSize))
            DDL_Helper::Packet_Add(0, packet);
    }
    return true;
}

bool TestControl::PrintBand()
{
    KLOG_SCOPE();
    // The background is reset first, so the red left by an earlier refusal goes away once the
    // numbers fit.
    m_fireCount_Control->setStyleSheet(QStringLiteral("QSpinBox{ background-color: white;}"));
    // Frames per fire times fires must give the announced frame count. 1 x 100 = 100 passes; 2 x
    // 100 = 200 against 100 is refused and turns the fire count red. The largest product the
    // ranges allow, 100 x 999999, still fits an int.
    if (m_frameCountOfEachFire_Control->value() * m_fireCount_Control->value() != m_frameCount_dst_Control->value())
    {
        m_fireCount_Control->setStyleSheet(QStringLiteral("QSpinBox{ background-color: red;}"));
        return false;
    }
    SBandInfo_Board band;
    band.xDir = m_xDir_Control->value();
    // The page has no boxes for the Y direction and Y step, so bands sent from here carry these
    // fixed values.
    band.yDir = 0;
    band.yStep = 3000;
    band.frameCountOfFire = m_frameCountOfEachFire_Control->value();
    band.fireCount = m_fireCount_Control->value();
    band.xStartPos = m_xStartPos_Control->value();
    band.speed = m_xSpeed_Control->value();
    band.freqDiv = m_xFrequencyDivision_Control->value();
    band.index = m_bandIndex_Control->value();
    if (!DLL_Helper::Cmd_Print_Band(0, band))
    {
        KLOG(Error) << "failure: band command";
        return false;
    }
    return true;
}

bool TestControl::ALL_Prepare_PrintBand()
{
    KLOG_SCOPE();
    // Steps already done are not undone when a later one fails. With 2 frames per fire, 100 fires
    // and 100 frames, the job, the band and the packets have been handled before PrintBand
    // refuses.
    if (!DLL_Helper::Cmd_Print_Job_Start())
    {
        KLOG(Error) << "failure: job start";
        return false;
    }
    if (!DLL_Helper::Cmd_Print_Band_Data_Start(0, m_bandIndex_Control->value(), m_frameCount_dst_Control->value()))
    {
        KLOG(Error) << "failure: band data start";
        return false;
    }
    if (!SendPrintData())
    {
        KLOG(Error) << "failure: print data";
        return false;
    }
    if (!PrintBand())
    {
        KLOG(Error) << "failure: band command";
        return false;
    }
    return true;
}
