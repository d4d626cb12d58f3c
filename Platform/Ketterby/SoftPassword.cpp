#include "SoftPassword.h"

#include "CCustomBoostLog.h"
#include "Fendrake.h"
#include "Serialize_Installation.h"

SoftPassword::SoftPassword() : m_level(InstallationLevel_Read())
{
}

SoftPassword::ELevel SoftPassword::InstallationLevel_Read()
{
    KLOG_SCOPE();
    Serialize_Installation installation;
    if (!installation.Deserialize())
    {
        // The installer's file is unreadable: the machine is not known to be a factory one.
        KLOG(Error) << "failure: read the installation settings; the operator level applies";
        return ELevel::Operator;
    }
    if (installation.AccessLevel.empty() || installation.AccessLevel == L"Factory")
        return ELevel::Factory;
    if (installation.AccessLevel == L"Operator")
        return ELevel::Operator;
    KLOG(Error) << "failure: unknown access level in the installation settings; the operator level applies";
    return ELevel::Operator;
}

bool SoftPassword::permit_function(EFunctionId id) const
{
    const std::lock_guard<std::mutex> hold(m_mutex);
    if (m_testSet)
        return m_testIds.count(static_cast<int32_t>(id)) != 0;
    return m_level == ELevel::Factory;
}

bool SoftPassword::Validate_Password(const std::wstring& password)
{
    KLOG_SCOPE();
    bool valid = false;
    try
    {
        valid = Fendrake::CommonBasic().Password_Verify(password);
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: password check: " << error.what();
    }
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_validPassword = valid;
    if (valid)
        m_level = ELevel::Factory;
    else
        KLOG(Error) << "failure: the password was refused";
    return valid;
}

bool SoftPassword::is_valid_password() const
{
    const std::lock_guard<std::mutex> hold(m_mutex);
    return m_validPassword;
}

void SoftPassword::Permit_Test_Set(const std::set<int32_t>& ids)
{
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_testSet = true;
    m_testIds = ids;
}

void SoftPassword::Level_Test_Reset()
{
    const ELevel level = InstallationLevel_Read();
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_level = level;
    m_validPassword = false;
    m_testSet = false;
    m_testIds.clear();
}
