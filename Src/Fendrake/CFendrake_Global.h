#pragma once
// The library's holder of the first-level settings objects (private to the library).
#include <memory>
#include <mutex>
#include <vector>

class CSerialize_CommonBasic;
class Serialize_UIConfig;
class CSerialize_HeadBoardName;
class Serialize_CaliDescription;

class CFendrake_Global
{
public:
    static CFendrake_Global* Instance_Create();
    static void Instance_Release();
    static CFendrake_Global* Instance() { return s_instance; }

    CSerialize_CommonBasic& Serialize_CommonBasic_Get();
    Serialize_UIConfig& Serialize_UIConfig_Get();
    CSerialize_HeadBoardName& Serialize_HeadBoardName_Get();
    Serialize_CaliDescription& Serialize_CaliDescription_Get();
    // The next Get reads each file anew; objects handed out before stay valid until the release.
    void Reload();

private:
    CFendrake_Global();
    ~CFendrake_Global();

    template <class T>
    T& Locked_Get(std::unique_ptr<T>& object, const char* fileName);

    std::unique_ptr<CSerialize_CommonBasic> m_commonBasic;
    std::unique_ptr<Serialize_UIConfig> m_uiConfig;
    std::unique_ptr<CSerialize_HeadBoardName> m_headBoardName;
    std::unique_ptr<Serialize_CaliDescription> m_caliDescription;
    std::unique_ptr<std::mutex> m_lock;
    // Objects replaced by Reload, kept for the callers still holding them.
    std::vector<std::shared_ptr<void>> m_retired;

    static CFendrake_Global* s_instance;
};
