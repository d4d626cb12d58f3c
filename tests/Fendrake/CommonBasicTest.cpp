/*
 * Exercises the basic machine settings: how they are loaded from and saved to CommonBasic.xml, and
 * how the password in them is kept. CommonData without arguments reads the record; with a record
 * and a flag it replaces the one in memory, and the flag decides whether the file is written as
 * well. Tests either write XML by hand and load it, or change the record and inspect the file and
 * a second, freshly loaded object. Passwords are checked through Password_Verify, since the stored
 * form is salted and differs from one hashing to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CSerialize_CommonBasic.h"
#include "SettingsTestSupport.h"

using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
class CommonBasic : public ::testing::Test
{
protected:
    void SetUp() override { SettingsFolder_Reset(); }
    // Only the path is built here; several tests rely on the file not existing until something
    // saves it.
    fs::path FilePath() const { return SettingsFolder() / "CommonBasic.xml"; }

    // A loaded object from a file with the given SCB_CommonData children.
    void Load(CSerialize_CommonBasic& basic, const std::string& children)
    {
        File_Write(FilePath(), SettingsXml("<SCB_CommonData>" + children + "</SCB_CommonData>"));
        // A failing ASSERT leaves only this helper, not the calling test, which goes on with its
        // own checks on an object that did not load.
        ASSERT_TRUE(basic.Deserialize());
    }
};

// The stored form is a salted hash, and no field of it is the clear password. (The hex salt and hash
// may contain the password's digits by chance, so a plain substring search would fail at random.)
::testing::AssertionResult HashedWithout(const std::wstring& stored, const std::wstring& clear)
{
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    if (stored.rfind(L"pbkdf2-sha256$", 0) != 0)
        return ::testing::AssertionFailure() << "not a stored hash form";
    // Walks the fields between the dollar signs and compares each as a whole. For "a$b", of length
    // 3, begin is 0, then 2, then 4, which ends the loop. The condition includes begin equal to
    // the size, so an empty field after a trailing dollar sign is visited too.
    for (size_t begin = 0; begin <= stored.size();)
    {
        // In the last field find returns npos; the minimum turns that into the end of the string.
        const size_t end = std::min(stored.find(L'$', begin), stored.size());
        if (stored.compare(begin, end - begin, clear) == 0)
            return ::testing::AssertionFailure() << "a field holds the clear password";
        begin = end + 1;
    }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST_F(CommonBasic, DefaultsAndAbsentFile)
{
    CSerialize_CommonBasic basic;
    EXPECT_TRUE(basic.Deserialize());
    EXPECT_FALSE(fs::exists(FilePath()));
    const SCB_CommonData& data = basic.CommonData();
    EXPECT_EQ(data.mac_first_channel, EMacAddress::Mac_1);
    EXPECT_EQ(data.CommunicationType, ECommunicationType::NetWork);
    EXPECT_EQ(data.UsbInitType, EUsbInitType::Printer);
    EXPECT_FALSE(data.IsDebugMode);
    EXPECT_FALSE(data.IsemergencyTriggered);
    // The machine index has its own getter and setter because it is not part of the record.
    EXPECT_EQ(basic.MachineIndex_Get(), 0u);
    // The installation's initial password is in force, held only as its hash.
    EXPECT_EQ(CSerialize_CommonBasic::InitialPassword_Get(), L"586");
    EXPECT_TRUE(HashedWithout(data.Password, L"586"));
    EXPECT_TRUE(basic.Password_Verify(L"586"));
    EXPECT_FALSE(basic.Password_Verify(L"587"));
}

TEST_F(CommonBasic, RoundTripOfEveryField)
{
    CSerialize_CommonBasic basic;
    // Changes start from a copy of the current record, so the copy carries the stored password
    // hash along and the write can take it back unchanged.
    SCB_CommonData data = basic.CommonData();
    data.mac_first_channel = EMacAddress::Mac_9;
    data.CommunicationType = ECommunicationType::USB_NetWork;
    data.UsbInitType = EUsbInitType::Tool;
    data.IsDebugMode = true;
    data.IsemergencyTriggered = true;
    // Set before the save, so the checks below prove that it stays out of the file and that a new
    // object starts at 0 again.
    basic.MachineIndex_Set(7);
    ASSERT_TRUE(basic.CommonData(data, true));
    EXPECT_EQ(basic.CommonData(), data);

    const std::string text = File_Read(FilePath());
    for (const char* element : {"<mac_first_channel>Mac_9</mac_first_channel>", "<CommunicationType>USB_NetWork",
                                "<UsbInitType>Tool</UsbInitType>", "<IsDebugMode>true</IsDebugMode>",
                                "<IsemergencyTriggered>true</IsemergencyTriggered>"})
        EXPECT_NE(text.find(element), std::string::npos) << element;
    EXPECT_EQ(text.find("MachineIndex"), std::string::npos);

    CSerialize_CommonBasic loaded;
    ASSERT_TRUE(loaded.Deserialize());
    EXPECT_EQ(loaded.CommonData(), data);
    EXPECT_EQ(loaded.MachineIndex_Get(), 0u);
    EXPECT_TRUE(loaded.Password_Verify(L"586"));
}

TEST_F(CommonBasic, EnumTextTable)
{
    struct SCase
    {
        const char* text;
        EMacAddress expect;
        bool logged;
    };
    // Names must match exactly: lower case, an unknown number and a leading blank all give None.
    // None is also a valid name, so only the log entry tells a real None from a bad text.
    const SCase cases[] = {
        {"Mac_1", EMacAddress::Mac_1, false}, {"Mac_9", EMacAddress::Mac_9, false}, {"None", EMacAddress::None, false},
        {"mac_1", EMacAddress::None, true},   {"Mac_10", EMacAddress::None, true}, {" Mac_2", EMacAddress::None, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        CErrorLogMark log;
        CSerialize_CommonBasic basic;
        Load(basic, std::string("<mac_first_channel>") + c.text + "</mac_first_channel>");
        // A new object starts with Mac_1, so None for a bad text shows that the value was replaced
        // and not merely left alone. The load itself still succeeds, as Load asserts.
        EXPECT_EQ(basic.CommonData().mac_first_channel, c.expect);
        EXPECT_EQ(log.Has(std::string("can not match the enum string : ") + c.text), c.logged);
    }
    CSerialize_CommonBasic basic;
    Load(basic, "<CommunicationType>USB3</CommunicationType><UsbInitType>Tool</UsbInitType>");
    EXPECT_EQ(basic.CommonData().CommunicationType, ECommunicationType::USB3);
    EXPECT_EQ(basic.CommonData().UsbInitType, EUsbInitType::Tool);
}

TEST_F(CommonBasic, BoolTextTable)
{
    struct SCase
    {
        const char* text;
        bool expect;
    };
    // Blanks around the text are ignored, unlike for the enum names, but case counts. Whatever is
    // not "1" or "true" reads as false without failing the load.
    const SCase cases[] = {{"1", true},     {"true", true},   {"  true ", true}, {"0", false},
                           {"false", false}, {"TRUE", false}, {"yes", false},    {"truex", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        CSerialize_CommonBasic basic;
        Load(basic, std::string("<IsDebugMode>") + c.text + "</IsDebugMode><IsemergencyTriggered>" + c.text +
                        "</IsemergencyTriggered>");
        EXPECT_EQ(basic.CommonData().IsDebugMode, c.expect);
        EXPECT_EQ(basic.CommonData().IsemergencyTriggered, c.expect);
    }
}

TEST_F(CommonBasic, MissingElementsKeepValuesButFlagsBecomeFalse)
{
    CSerialize_CommonBasic basic;
    SCB_CommonData data = basic.CommonData();
    data.mac_first_channel = EMacAddress::Mac_3;
    data.IsDebugMode = true;
    // False as the second argument changes memory only, which the missing file confirms. Values
    // other than the defaults are needed here, or a kept value could not be told from a reset one.
    ASSERT_TRUE(basic.CommonData(data, false));
    EXPECT_FALSE(fs::exists(FilePath()));

    // No SCB_CommonData at all: nothing changes, the flags included.
    File_Write(FilePath(), SettingsXml("<Other/>"));
    ASSERT_TRUE(basic.Deserialize());
    EXPECT_EQ(basic.CommonData(), data);

    // Now the record element is present but lacks both fields: the enum keeps Mac_3, while the
    // flag falls from true to false. A hand-edited file that drops a flag therefore switches it
    // off.
    Load(basic, "<UsbInitType>Tool</UsbInitType>");
    EXPECT_EQ(basic.CommonData().mac_first_channel, EMacAddress::Mac_3);
    EXPECT_FALSE(basic.CommonData().IsDebugMode);
}

TEST_F(CommonBasic, ValueOutsideTheTableIsWrittenAsTheFirstName)
{
    CSerialize_CommonBasic basic;
    SCB_CommonData data = basic.CommonData();
    // Neither number has a name in its table. The save still returns true and writes the first
    // names, NetWork and Printer, so the log is the only sign that a value was lost.
    data.CommunicationType = static_cast<ECommunicationType>(4);
    data.UsbInitType = static_cast<EUsbInitType>(9);
    CErrorLogMark log;
    ASSERT_TRUE(basic.CommonData(data, true));
    EXPECT_TRUE(log.Has("failure"));
    const std::string text = File_Read(FilePath());
    EXPECT_NE(text.find("<CommunicationType>NetWork</CommunicationType>"), std::string::npos);
    EXPECT_NE(text.find("<UsbInitType>Printer</UsbInitType>"), std::string::npos);
}

TEST_F(CommonBasic, FailedSaveKeepsTheNewValuesInMemory)
{
    // Without its folder the file cannot be written, which forces the save to fail.
    fs::remove_all(SettingsFolder());
    CSerialize_CommonBasic basic;
    SCB_CommonData data = basic.CommonData();
    data.IsemergencyTriggered = true;
    CErrorLogMark log;
    EXPECT_FALSE(basic.CommonData(data, true));
    EXPECT_TRUE(log.Has("failure"));
    // The record is replaced even though the call returned false, so false means "not saved" and
    // not "not changed".
    EXPECT_TRUE(basic.CommonData().IsemergencyTriggered);
}

TEST_F(CommonBasic, BrokenFilesFailAndAreKeptAside)
{
    for (const auto& broken : BrokenFiles("<SCB_CommonData><UsbInitType>Tool</UsbInitType></SCB_CommonData>"))
    {
        SCOPED_TRACE(broken.name);
        File_Write(FilePath(), broken.bytes);
        CSerialize_CommonBasic basic;
        EXPECT_FALSE(basic.Deserialize());
        // The broken file is copied, not moved: the original must still be in place with the same
        // bytes.
        EXPECT_EQ(File_Read(FilePath()), broken.bytes);
        EXPECT_EQ(File_Read(SettingsFolder() / "CommonBasic.xml.unreadable"), broken.bytes);
    }
}

// The password is a secret: only a salted hash reaches the file, and a clear value of an older file is
// hashed and rewritten at load.
TEST_F(CommonBasic, PasswordIsStoredAsSaltedHash)
{
    CSerialize_CommonBasic basic;
    SCB_CommonData data = basic.CommonData();
    data.Password = L"s3cret-密码";
    ASSERT_TRUE(basic.CommonData(data, true));
    const std::wstring stored = basic.CommonData().Password;
    EXPECT_EQ(stored.rfind(L"pbkdf2-sha256$", 0), 0u);
    // The password mixes ASCII and Chinese characters, so hashing and checking have to treat the
    // wide text alike; the ASCII part alone must not pass.
    EXPECT_TRUE(basic.Password_Verify(L"s3cret-密码"));
    EXPECT_FALSE(basic.Password_Verify(L"s3cret"));
    EXPECT_FALSE(basic.Password_Verify(L"586"));

    const std::string text = File_Read(FilePath());
    // A plain search is reliable here because the word has letters that are not hex digits, so
    // salt and hash cannot contain it by chance.
    EXPECT_EQ(text.find("s3cret"), std::string::npos);

    // A page writing back the whole record it read does not hash the stored form again.
    SCB_CommonData copy = basic.CommonData();
    copy.IsDebugMode = true;
    ASSERT_TRUE(basic.CommonData(copy, true));
    // Hashing the stored form once more would make that long string the password and lock the user
    // out after any settings change.
    EXPECT_EQ(basic.CommonData().Password, stored);

    CSerialize_CommonBasic loaded;
    ASSERT_TRUE(loaded.Deserialize());
    EXPECT_EQ(loaded.CommonData().Password, stored);
    EXPECT_TRUE(loaded.Password_Verify(L"s3cret-密码"));

    // The same password again gets a new salt.
    CSerialize_CommonBasic other;
    SCB_CommonData otherData = other.CommonData();
    otherData.Password = L"s3cret-密码";
    // Kept in memory only, so the file saved above is not touched.
    ASSERT_TRUE(other.CommonData(otherData, false));
    EXPECT_NE(other.CommonData().Password, stored);
}

TEST_F(CommonBasic, ClearPasswordOfAnOlderFileIsHashedAtLoad)
{
    // A second field is set beside the clear password, because the rewrite at load saves the whole
    // record and must not lose the rest.
    File_Write(FilePath(), SettingsXml("<SCB_CommonData><Password>1234</Password><UsbInitType>Tool</UsbInitType>"
                                       "</SCB_CommonData>"));
    CSerialize_CommonBasic basic;
    ASSERT_TRUE(basic.Deserialize());
    EXPECT_TRUE(basic.Password_Verify(L"1234"));
    EXPECT_EQ(basic.CommonData().UsbInitType, EUsbInitType::Tool);
    const std::string text = File_Read(FilePath());
    // The search includes the tags, as the bare digits could turn up in the hex salt or hash.
    EXPECT_EQ(text.find("<Password>1234<"), std::string::npos);
    EXPECT_NE(text.find("<Password>pbkdf2-sha256$"), std::string::npos);
    EXPECT_NE(text.find("<UsbInitType>Tool</UsbInitType>"), std::string::npos);
}

TEST_F(CommonBasic, MalformedStoredFormIsTakenAsClearText)
{
    // The right prefix alone does not make a stored form. The loop variable is a std::string so
    // that it can be joined with the tags and widened below; plain widening is enough because the
    // texts are ASCII.
    for (const std::string stored : {"pbkdf2-sha256$1$00$00", "pbkdf2-sha256$999999999$zz$zz", "md5$1$2$3"})
    {
        SCOPED_TRACE(stored);
        CSerialize_CommonBasic basic;
        Load(basic, "<Password>" + stored + "</Password>");
        // Not a stored form: it was taken as a clear value and hashed.
        EXPECT_TRUE(basic.Password_Verify(std::wstring(stored.begin(), stored.end())));
        // A malformed value must not end up as an empty password that lets anyone in.
        EXPECT_FALSE(basic.Password_Verify(L""));
    }
}

TEST_F(CommonBasic, InitialPasswordComesFromTheInstallationSettings)
{
    // Written before the object is made, so the setting is there whenever the initial password is
    // looked up. CommonBasic.xml stays absent, which leaves the initial password in force.
    File_Write(SettingsFolder() / "Installation.xml",
               SettingsXml("<SInstallation><InitialPassword>731</InitialPassword></SInstallation>"));
    EXPECT_EQ(CSerialize_CommonBasic::InitialPassword_Get(), L"731");
    CSerialize_CommonBasic basic;
    EXPECT_TRUE(basic.Deserialize());
    EXPECT_TRUE(basic.Password_Verify(L"731"));
    // The installation's value replaces the built-in one; the two are not both accepted.
    EXPECT_FALSE(basic.Password_Verify(L"586"));
    EXPECT_TRUE(HashedWithout(basic.CommonData().Password, L"731"));
}
