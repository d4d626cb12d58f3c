#pragma once
// What the tests of the RIP service pages share: the stand-in service in this process on a port of
// its own (or a port nobody listens on), the bus texts recorded, the log channels read from a mark,
// the file dialogs' set-up recorded on their way to the kit's answerer, and the host window.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "FileDialog.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "IUiServices.h"
#include "ProcessCmd_zolv.h"
#include "RipServiceStandIn.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace ripservicetest
{
namespace fs = std::filesystem;

// The text written to a log channel ("Info", "Error") after construction.
class CLogMark
{
public:
    explicit CLogMark(const char* channel) : m_channel(channel), m_size(Read().size()) {}
    std::string Text() const
    {
        const std::string text = Read();
        return text.size() > m_size ? text.substr(m_size) : std::string();
    }
    bool Has(const std::string& needle) const { return Text().find(needle) != std::string::npos; }

private:
    std::string Read() const
    {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(settingstest::StartFolder() / "Log" / m_channel, error))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::string text;
        for (const fs::path& file : files)
            text += settingstest::File_Read(file);
        return text;
    }
    std::string m_channel;
    size_t m_size;
};

// One file dialog as a page set it up.
struct SDialogSeen
{
    bool save = false;
    std::wstring folder;
    std::wstring fileName;
    std::vector<FileDialogFilter::SFilter> filters;
};

// Records each file dialog's set-up, then lets the kit's services show it (and its answerer answer).
class CDialogRecorder : public IUiServices
{
public:
    CDialogRecorder() : m_inner(IUiServices::Installed()) { IUiServices::Install(this); }
    ~CDialogRecorder() override { IUiServices::Install(m_inner); }
    bool DesktopSize(int& width, int& height) override { return m_inner->DesktopSize(width, height); }
    bool FontNameList_get(std::vector<std::wstring>& names) override { return m_inner->FontNameList_get(names); }
    bool FileDialog_Show(const SFileDialogSetUp& request, std::wstring& path) override
    {
        m_seen.push_back(SDialogSeen{.save = request.save,
                                     .folder = request.folder,
                                     .fileName = request.fileName,
                                     .filters = request.filter ? request.filter->filter_list() : std::vector<FileDialogFilter::SFilter>{}});
        return m_inner->FileDialog_Show(request, path);
    }
    const std::vector<SDialogSeen>& seen() const { return m_seen; }

private:
    IUiServices* m_inner;
    std::vector<SDialogSeen> m_seen;
};

class CRipServicePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        GC_Helper::Is_Emulate_CertainPC_Set(false);
        Service_Start();
        m_host.show();
    }
    void TearDown() override
    {
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Is_Emulate_CertainPC_Set(false);
        CSerialize_LocalString::IdText_Set(false);
    }
    ~CRipServicePageTest() override
    {
        ProcessCmd_zolv::ServerPort_Set(0);
        if (m_unusedFd >= 0)
            ::close(m_unusedFd);
    }

    ripstandin::CRipServiceStandIn& Service_Start()
    {
        m_service.reset();
        m_service = std::make_unique<ripstandin::CRipServiceStandIn>(0);
        ProcessCmd_zolv::ServerPort_Set(m_service->Port());
        return *m_service;
    }
    // The service gone: the client is pointed at a port bound by the test without listening, which
    // nothing else can take meanwhile.
    void Service_Down()
    {
        m_service.reset();
        if (m_unusedFd < 0)
        {
            m_unusedFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ASSERT_EQ(::bind(m_unusedFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        }
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ASSERT_EQ(::getsockname(m_unusedFd, reinterpret_cast<sockaddr*>(&bound), &length), 0);
        ProcessCmd_zolv::ServerPort_Set(ntohs(bound.sin_port));
    }
    ripstandin::CRipServiceStandIn& Service() { return *m_service; }

    // The texts posted as message 6 since the test began.
    std::vector<std::wstring> BusTexts() const
    {
        std::vector<std::wstring> texts;
        for (const SBrannochMessage& message : m_bus.messages())
        {
            if (message.id == EBrannochId::Text_Message)
                texts.push_back(StringUtils::u16string_2_wstring(message.Text_Get()));
        }
        return texts;
    }
    // A page built as the container builds it, placed in the shown host window.
    template <class TPage>
    TPage* Open()
    {
        auto* page = new TPage(m_host.pmp());
        m_host.add(page);
        UiTestKit::pump();
        return page;
    }
    void Close(DuiLib::CControlUI* page)
    {
        m_host.root()->Remove(page);
        UiTestKit::pump();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::BusRecorder m_bus;
    UiTestKit::HostWindow m_host{1600, 1000};
    std::unique_ptr<ripstandin::CRipServiceStandIn> m_service;
    int m_unusedFd = -1;
};

// The texts of a combo's items, and their user data.
inline std::vector<std::wstring> Items_Of(DuiLib::CComboUI* combo)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetItemText(i).str());
    return items;
}
} // namespace ripservicetest
