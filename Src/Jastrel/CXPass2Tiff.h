#pragma once
// Debug aid fed by hand: places rotated X-pass bands into one image. The k-th line of a band (from
// the last when it prints right to left) goes to image line XOffset + k × row step, its pixel j to
// bit j × column step + YOffset. Meant for 1-bit bands. A process-wide counter adds one for every
// position that is set after a band's pixel reached it.
#include <cstdint>
#include <memory>

class CBandData;

class CXPass2Tiff
{
public:
    CXPass2Tiff();
    CXPass2Tiff(const CXPass2Tiff&) = delete;
    CXPass2Tiff& operator=(const CXPass2Tiff&) = delete;
    ~CXPass2Tiff();

    // Steps of at least 1; the running image size and the process-wide counter go back to 0.
    bool Create(int rowStep, int columnStep);
    bool AddBandData(const CBandData& band);
    bool SetCompleteFlag();

    const CBandData* StackedImage() const { return m_image.get(); }
    static int PixelCounter_Get();

private:
    int m_rowStep = 1;
    int m_columnStep = 1;
    std::unique_ptr<CBandData> m_image;
    int64_t m_imageHeight = 0;
    int64_t m_imageWidth = 0;
};
