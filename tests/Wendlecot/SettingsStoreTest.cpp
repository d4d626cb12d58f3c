#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <boost/property_tree/ptree.hpp>

#include "GCSerialize_Base.h"
#include "GC_Helper.h"

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace
{
// A settings class shaped like the store's own ones.
class CSerialize_Sample : public GCSerialize_Base
{
public:
    struct SSample
    {
        int32_t speed = 300;
        double ratio = 1.5;
        std::string name = "sample";
    };

    const SSample& Sample() const { return m_sample; }
    bool Sample_Set(const SSample& value, bool save) { return Record_Set(m_sample, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"Sample.xml"; }
    bool Root_Write(pt::ptree& root) const override
    {
        pt::ptree node;
        node.put("speed", m_sample.speed);
        node.put("ratio", m_sample.ratio);
        node.put("name", m_sample.name);
        root.add_child("SSample", node);
        return true;
    }
    bool Root_Read(const pt::ptree& root) override
    {
        const auto node = root.get_child_optional("SSample");
        if (!node)
            return true;
        m_sample.speed = node->get<int32_t>("speed", m_sample.speed);
        m_sample.ratio = node->get<double>("ratio", m_sample.ratio);
        m_sample.name = node->get<std::string>("name", m_sample.name);
        return true;
    }

private:
    SSample m_sample;
};

class CSerialize_SubTyped : public CSerialize_Sample
{
protected:
    bool IsAddPrinterSubTypeToXmlPath() const override { return true; }
};

CSerialize_Sample& Sample() { return GC_Settings_Instance<CSerialize_Sample>(); }

class SettingsStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Sample(); // in use from here on, so reloads include it
        ASSERT_TRUE(GC_Helper::Store_Reload());
    }
    void File_Write(const std::string& text) const { std::ofstream(m_folder / "Sample.xml") << text; }

    fs::path m_folder;
};
} // namespace

TEST_F(SettingsStore, MissingFileKeepsDefaultsAndOnlyASaveWritesIt)
{
    EXPECT_EQ(300, Sample().Sample().speed);
    auto value = Sample().Sample();
    value.speed = 450;
    ASSERT_TRUE(Sample().Sample_Set(value, false));
    EXPECT_EQ(450, Sample().Sample().speed);
    EXPECT_FALSE(fs::exists(m_folder / "Sample.xml"));

    value.name = "saved";
    ASSERT_TRUE(Sample().Sample_Set(value, true));
    EXPECT_TRUE(fs::exists(m_folder / "Sample.xml"));

    // A fresh object reads back what was saved.
    CSerialize_Sample fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(450, fresh.Sample().speed);
    EXPECT_EQ("saved", fresh.Sample().name);
}

TEST_F(SettingsStore, ReloadFollowsTheFilesAndFallsBackToDefaults)
{
    File_Write("<CustomSerializeNode><SSample><speed>77</speed><name>from file</name></SSample></CustomSerializeNode>");
    CSerialize_Sample& sample = Sample(); // the reference stays valid across reloads
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(77, sample.Sample().speed);
    EXPECT_EQ("from file", sample.Sample().name);
    EXPECT_EQ(1.5, sample.Sample().ratio);

    fs::remove(m_folder / "Sample.xml");
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(300, sample.Sample().speed);
    EXPECT_EQ("sample", sample.Sample().name);
}

TEST_F(SettingsStore, BrokenFileKeepsDefaultsAndIsNotLostBySaving)
{
    File_Write("<CustomSerializeNode><SSample><speed>12");
    EXPECT_FALSE(GC_Helper::Store_Reload());
    EXPECT_EQ(300, Sample().Sample().speed);
    ASSERT_TRUE(Sample().Sample_Set(Sample().Sample(), true));
    std::ifstream kept(m_folder / "Sample.xml.unreadable");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ("<CustomSerializeNode><SSample><speed>12", text);
}

TEST_F(SettingsStore, SaveFailsWhenTheFolderIsMissing)
{
    fs::remove_all(m_folder);
    EXPECT_FALSE(Sample().Sample_Set(Sample().Sample(), true));
    EXPECT_FALSE(fs::exists(m_folder));
}

TEST_F(SettingsStore, PrinterSubTypeFolderOnlyForClassesThatAskForIt)
{
    GCSerialize_Base::PrinterSubType_Set(L"TypeA");
    EXPECT_EQ((m_folder / "TypeA" / "Sample.xml").wstring(), CSerialize_SubTyped().XmlFilePath_Get());
    EXPECT_EQ((m_folder / "Sample.xml").wstring(), CSerialize_Sample().XmlFilePath_Get());
    GCSerialize_Base::PrinterSubType_Set(L"");
    EXPECT_EQ((m_folder / "Sample.xml").wstring(), CSerialize_SubTyped().XmlFilePath_Get());
}

TEST_F(SettingsStore, CurrentConfigFolderIsTheStoreFolderWhenItIsThere)
{
    std::wstring folder = L"untouched";
    ASSERT_TRUE(GC_Helper::CurrentConfigFolderPath_Get(folder));
    EXPECT_EQ(folder, m_folder.wstring());
    // Missing, or a file in its place: false and the out value kept.
    fs::remove_all(m_folder);
    folder = L"untouched";
    EXPECT_FALSE(GC_Helper::CurrentConfigFolderPath_Get(folder));
    std::ofstream(m_folder) << "a file";
    EXPECT_FALSE(GC_Helper::CurrentConfigFolderPath_Get(folder));
    EXPECT_EQ(folder, L"untouched");
    fs::remove(m_folder);
    fs::create_directories(m_folder);
}
