/*
 * Keeps the common settings in m_data and moves them to and from the SCB_CommonData node. The
 * password is held as a hash: the constructor puts in the installation's initial one, and a
 * password read from the file replaces it. A clear password in the file is hashed while reading
 * and marked by m_passwordUpgraded, and Read_After then writes the file again. Changes from
 * callers come in through CommonData, which hashes a new password before anything is saved.
 */
#include "CSerialize_CommonBasic.h"

#include <boost/property_tree/ptree.hpp>
#include <mutex>

#include "CPasswordHash.h"
#include "FendrakeEnumText.h"
#include "Serialize_Installation.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;
using fendrake_detail::EnumText_Get;
using fendrake_detail::EnumText_Parse;

// These specialisations must stand ahead of the first use of the table for their enums; a use
// before them would instantiate the general template.
template <>
struct EnumHelper::EnumNameTable<ECommunicationType>
{
    static constexpr const char* Names[] = {"NetWork", "USB2", "USB3", "USB_NetWork"};
};
template <>
struct EnumHelper::EnumNameTable<EUsbInitType>
{
    static constexpr const char* Names[] = {"Printer", "Tool"};
};

namespace
{
// The hash of the installation's initial password. Hashing is slow on purpose, so the hash is kept
// and made again only when the installation's value changes.
std::wstring InitialPassword_Stored()
{
    static std::mutex lock;
    static std::wstring clear;
    static std::wstring stored;
    const std::wstring current = CSerialize_CommonBasic::InitialPassword_Get();
    // Guards the two kept texts, which are shared by every object built. The installation value is
    // read before the lock is taken, so file access does not hold up others.
    std::lock_guard<std::mutex> guard(lock);
    if (stored.empty() || current != clear)
    {
        std::wstring text;
        // Both texts change together and only on success. After a failure the old pair stays, so
        // the next call sees the difference and tries again.
        if (CPasswordHash::Hash_Make(current, text))
        {
            clear = current;
            stored = text;
        }
    }
    return stored;
}
} // namespace

std::wstring CSerialize_CommonBasic::InitialPassword_Get()
{
    KLOG_SCOPE();
    // A new settings object is read on each call, which is how InitialPassword_Stored notices a
    // changed value.
    Serialize_Installation installation;
    if (!installation.Deserialize())
        KLOG(Error) << "failure: read the installation settings; the built-in initial password applies";
    return installation.InitialPassword;
}

CSerialize_CommonBasic::CSerialize_CommonBasic()
{
    // Set before any file is read, so a file without a Password entry leaves the initial password
    // in force.
    m_data.Password = InitialPassword_Stored();
}

bool CSerialize_CommonBasic::CommonData(const SCB_CommonData& data, bool save)
{
    KLOG_SCOPE();
    // Taken before m_data is overwritten: it is needed both to see whether the password changed
    // and to put the old one back.
    const std::wstring stored = m_data.Password;
    m_data = data;
    // A caller that changes other fields hands back the hash it was given, which equals the stored
    // one and is kept as it is. Any other text counts as a new clear password: "abc" differs from
    // the stored hash and is hashed.
    if (data.Password != stored && !CPasswordHash::Hash_Make(data.Password, m_data.Password))
    {
        // Never keep a clear password: the old one stays.
        m_data.Password = stored;
        KLOG(Error) << "failure: hash the new password";
        return false;
    }
    if (save && !Serialize())
    {
        KLOG(Error) << "failure: save CommonBasic";
        return false;
    }
    return true;
}

// Derives the hash anew on each call, so it is as slow as making one.
bool CSerialize_CommonBasic::Password_Verify(const std::wstring& clear) const
{
    return CPasswordHash::Hash_Verify(clear, m_data.Password);
}

bool CSerialize_CommonBasic::Read_After()
{
    KLOG_SCOPE();
    if (m_passwordUpgraded)
    {
        // Cleared first, so one upgrade leads to one rewrite. A failed rewrite is only logged, as
        // the hash in memory is already usable.
        m_passwordUpgraded = false;
        if (!Serialize())
            KLOG(Error) << "failure: rewrite CommonBasic with the hashed password";
    }
    return BoostXmlSerialize_Base::Read_After();
}

bool CSerialize_CommonBasic::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto node = root.get_child_optional("SCB_CommonData");
    // A file without the node is not an error: the values set at construction stay.
    if (!node)
        return true;
    if (!CommonData_Read(*node))
    {
        KLOG(Error) << "failure: read SCB_CommonData";
        return false;
    }
    return true;
}

// Text entries that are absent leave their present values alone, whereas the two flags at the end
// are always assigned.
bool CSerialize_CommonBasic::CommonData_Read(const pt::ptree& node)
{
    KLOG_SCOPE();
    if (const auto text = node.get_optional<std::string>("mac_first_channel"))
        m_data.mac_first_channel = EnumText_Parse<EMacAddress>("mac_first_channel", *text);
    if (const auto text = node.get_optional<std::string>("Password"))
    {
        const std::wstring password = StringUtils::string_2_wstring(*text, CCharSetName::GBK);
        // A well-formed hash is taken over as it is, since hashing it again would make the
        // password unverifiable. Other text is treated as clear and hashed; if that fails, the
        // previous hash stays and no rewrite is asked for.
        if (CPasswordHash::Stored_IsValid(password))
            m_data.Password = password;
        else if (CPasswordHash::Hash_Make(password, m_data.Password))
            m_passwordUpgraded = true;
        else
            KLOG(Error) << "failure: hash the clear password of an older file";
    }
    if (const auto text = node.get_optional<std::string>("CommunicationType"))
        m_data.CommunicationType = EnumText_Parse<ECommunicationType>("CommunicationType", *text);
    if (const auto text = node.get_optional<std::string>("UsbInitType"))
        m_data.UsbInitType = EnumText_Parse<EUsbInitType>("UsbInitType", *text);
    // Absent or unreadable flags read as false (an unreadable one keeps the file aside).
    m_data.IsDebugMode = BoostXmlValue::Get_Fallback(node, "IsDebugMode", false);
    m_data.IsemergencyTriggered = BoostXmlValue::Get_Fallback(node, "IsemergencyTriggered", false);
    return true;
}

bool CSerialize_CommonBasic::Root_Write(pt::ptree& root) const
{
    KLOG_SCOPE();
    if (!CommonData_Write(root))
    {
        KLOG(Error) << "failure: write SCB_CommonData";
        return false;
    }
    return true;
}

bool CSerialize_CommonBasic::CommonData_Write(pt::ptree& root) const
{
    pt::ptree node;
    node.add("mac_first_channel", EnumText_Get(m_data.mac_first_channel));
    // Uses the same character set as CommonData_Read; the two must change together.
    node.add("Password", StringUtils::wstring_2_string(m_data.Password, CCharSetName::GBK));
    node.add("CommunicationType", EnumText_Get(m_data.CommunicationType));
    node.add("UsbInitType", EnumText_Get(m_data.UsbInitType));
    node.add("IsDebugMode", m_data.IsDebugMode ? "true" : "false");
    node.add("IsemergencyTriggered", m_data.IsemergencyTriggered ? "true" : "false");
    // Adds a node and does not replace one, so root must not hold SCB_CommonData yet. The name has
    // to match the one Root_Read looks up.
    root.add_child("SCB_CommonData", node);
    return true;
}
