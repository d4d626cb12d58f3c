// The Qt 6 build of text-to-band and image output, headless.
#include "CNimbrelle.h"
#include "CBitOperator.h"
#include "StaticHelper.h"
#include "../Sorbanel/TextBandChecks.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
namespace fs = std::filesystem;

// Runs the shared text-band checks on CNimbrelle, then turns a small PNG into a raster file and
// compares its header words and packed pixels with values worked out in the test. Tests that touch
// the disk share one fixed scratch folder, emptied before and removed after each of them, so two
// runs at once need different working directories. The Qt application object is created in main
// before the first test and outlives the last.
class NimbrelleFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::absolute("nimbrelle_scratch");
        // Clears what a run that stopped before TearDown may have left; a folder that does not
        // exist is no error here.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

// A file that cannot be opened gives an empty vector, not an error, so callers check the size
// before they index.
std::vector<uint8_t> File_Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(NimbrelleTextTest, SizesFollowRotation)
{
    textband::Sizes_FollowRotation<CNimbrelle>();
}

TEST(NimbrelleTextTest, PolarityAndMirrors)
{
    textband::Polarity_Inverts<CNimbrelle>();
}

TEST(NimbrelleTextTest, BadRequestsFail)
{
    textband::BadRequests_Fail<CNimbrelle>();
}

TEST_F(NimbrelleFileTest, PngWrittenOrFailed)
{
    textband::Png_WrittenOrFailed<CNimbrelle>(m_folder);
}

TEST_F(NimbrelleFileTest, RgbToCmykWritesFourPlanesInFileOrder)
{
    // 3 × 2 pixels of distinct colours.
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colours[6] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 255, 255),
                             qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(40, 90, 200)};
    // Row by row: i = 4 is the pixel at x 1, y 1, which the check below finds again as colours[y *
    // 3 + x].
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, colours[i]);
    const fs::path imagePath = m_folder / "in.png";
    ASSERT_TRUE(image.save(QString::fromStdString(imagePath.string())));
    const fs::path rasterPath = m_folder / "out" / "job.prn";
    ASSERT_TRUE(CNimbrelle::RGB_2_CMYK(imagePath.wstring(), 2, rasterPath.wstring()));

    const std::vector<uint8_t> bytes = File_Read(rasterPath);
    constexpr int BytesPerLine = 2; // 6 bits, lines of 16 bits
    // 84 header bytes, then 2 lines of 4 planes of 2 bytes: 100 in all. It must stop the test,
    // because the reads below are not bounds-checked.
    ASSERT_EQ(bytes.size(), 84u + 2 * 4 * BytesPerLine);
    auto field = [&](size_t offset) {
        int32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    };
    EXPECT_EQ(field(0), 0x4557524B);
    EXPECT_EQ(field(4), 1);
    EXPECT_EQ(field(8), 3);
    EXPECT_EQ(field(12), 2);
    EXPECT_EQ(field(16), 4);
    EXPECT_EQ(field(20), 2);
    EXPECT_EQ(field(24), 720);
    EXPECT_EQ(field(28), 600);
    EXPECT_EQ(field(36), BytesPerLine);
    EXPECT_EQ(field(40), 0);
    EXPECT_EQ(field(44), 0);

    // The planes follow in the order Y, M, C, K, each pixel's level in its 2 bits.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            const QRgb c = colours[y * 3 + x];
            uint8_t levels[4] = {}; // C, M, Y, K
            StaticHelper::rgb_2_cmyk(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)), 2, levels[0], levels[1],
                                     levels[2], levels[3]);
            // Maps the plane's place in the file to its index in levels: plane 0 takes levels[2].
            const int order[4] = {2, 1, 0, 3};
            for (int plane = 0; plane < 4; ++plane)
            {
                const uint8_t byte = bytes[84 + size_t(y * 4 + plane) * BytesPerLine + size_t(x) / 4];
                // The leftmost pixel sits in the highest bits: x = 0 shifts by 6, x = 2 by 2.
                const int value = (byte >> (6 - 2 * (x % 4))) & 3;
                EXPECT_EQ(value, levels[order[plane]] & 3) << "line " << y << " pixel " << x << " plane " << plane;
            }
        }
}

TEST_F(NimbrelleFileTest, RgbToCmykFailures)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const fs::path imagePath = m_folder / "in.png";
    ASSERT_TRUE(image.save(QString::fromStdString(imagePath.string())));
    // A regular file where the last case needs a folder. The temporary stream closes at the end of
    // this statement, so the file exists before the cases run.
    std::ofstream(m_folder / "plain").put('x');
    struct Case
    {
        const char* what;
        fs::path image;
        int bits;
        fs::path raster;
    };
    for (const Case& c : {Case{"no image", m_folder / "missing.png", 2, m_folder / "a.prn"},
                          Case{"bits 0", imagePath, 0, m_folder / "b.prn"},
                          Case{"unwritable raster", imagePath, 2, m_folder / "plain" / "c.prn"}})
        EXPECT_FALSE(CNimbrelle::RGB_2_CMYK(c.image.wstring(), c.bits, c.raster.wstring())) << c.what;
}

int main(int argc, char** argv)
{
    // Headless: fonts and painting need the GUI application, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt reads the platform variable during this construction, so it has to be set first.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
