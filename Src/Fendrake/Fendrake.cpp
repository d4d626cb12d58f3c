#include "Fendrake.h"

#include <clocale>
#include <locale>

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CFendrake_Global.h"
#include "CTimeCounter.h"

CFendrake_Global* CFendrake_Global::s_instance = nullptr;

namespace
{
// Numbers in settings texts always use the classic punctuation, whatever the user's locale.
struct CLocale_Setup
{
    CLocale_Setup()
    {
        std::setlocale(LC_NUMERIC, "C");
        try
        {
            std::locale::global(std::locale(std::locale(""), std::locale::classic(), std::locale::numeric));
        }
        catch (const std::exception&)
        {
            std::locale::global(std::locale::classic());
        }
    }
} g_localeSetup;
} // namespace

CFendrake_Global::CFendrake_Global() : m_lock(std::make_unique<std::mutex>()) {}

CFendrake_Global::~CFendrake_Global()
{
    m_commonBasic.reset();
    m_uiConfig.reset();
    m_headBoardName.reset();
    m_caliDescription.reset();
    m_retired.clear();
    m_lock.reset();
}

CFendrake_Global* CFendrake_Global::Instance_Create()
{
    if (!s_instance)
        s_instance = new CFendrake_Global();
    return s_instance;
}

void CFendrake_Global::Instance_Release()
{
    delete s_instance;
    s_instance = nullptr;
}

template <class T>
T& CFendrake_Global::Locked_Get(std::unique_ptr<T>& object, const char* fileName)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(*m_lock);
    if (!object)
    {
        object = std::make_unique<T>();
        // A failed load keeps the unreadable file aside and writes nothing back: a rewrite from
        // defaults would replace settings that may still be recovered. Nothing half-read stays in use.
        if (!object->Deserialize())
        {
            KLOG(Error) << "failure: load " << fileName << "; the defaults are in use";
            object = std::make_unique<T>();
        }
    }
    return *object;
}

CSerialize_CommonBasic& CFendrake_Global::Serialize_CommonBasic_Get()
{
    return Locked_Get(m_commonBasic, "CommonBasic.xml");
}

Serialize_UIConfig& CFendrake_Global::Serialize_UIConfig_Get()
{
    return Locked_Get(m_uiConfig, "UIConfig.xml");
}

Serialize_CaliDescription& CFendrake_Global::Serialize_CaliDescription_Get()
{
    return Locked_Get(m_caliDescription, "CaliDescription.xml");
}

CSerialize_HeadBoardName& CFendrake_Global::Serialize_HeadBoardName_Get()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(*m_lock);
    if (!m_headBoardName)
    {
        m_headBoardName = std::make_unique<CSerialize_HeadBoardName>();
        if (!m_headBoardName->Deserialize())
            KLOG(Error) << "failure: load HeadBoardName.xml";
    }
    return *m_headBoardName;
}

void CFendrake_Global::Reload()
{
    std::lock_guard<std::mutex> lock(*m_lock);
    const auto retire = [this](auto& object) {
        if (object)
            m_retired.emplace_back(std::move(object));
    };
    retire(m_commonBasic);
    retire(m_uiConfig);
    retire(m_headBoardName);
    retire(m_caliDescription);
}

bool Fendrake::Initialize()
{
    CFendrake_Global::Instance_Create();
    return true;
}

bool Fendrake::Reload()
{
    if (CFendrake_Global* global = CFendrake_Global::Instance())
        global->Reload();
    return true;
}

bool Fendrake::UnInitialize()
{
    CBLogFuncStartEnd tracer("Fendrake::UnInitialize");
    CTimeCounter timer("Fendrake::UnInitialize", "ms", 1000.0);
    CFendrake_Global::Instance_Release();
    return true;
}

CSerialize_CommonBasic& Fendrake::CommonBasic()
{
    return CFendrake_Global::Instance_Create()->Serialize_CommonBasic_Get();
}

Serialize_UIConfig& Fendrake::UIConfig()
{
    return CFendrake_Global::Instance_Create()->Serialize_UIConfig_Get();
}

CSerialize_HeadBoardName& Fendrake::HeadBoardName()
{
    return CFendrake_Global::Instance_Create()->Serialize_HeadBoardName_Get();
}

Serialize_CaliDescription& Fendrake::CaliDescription()
{
    return CFendrake_Global::Instance_Create()->Serialize_CaliDescription_Get();
}
