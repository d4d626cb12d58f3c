#pragma once
// Debug aid fed by hand: places the pixels of the X-pass bands of one colour into one image (pixel j
// of band line i goes to bit j × column step + XOffset of image line YOffset + i × row step). Meant
// for 1-bit bands. SetCompleteFlag hands the image to the debug image hook and starts a new one.
#include <memory>

class CBandData;

class CXColorPass2Tiff
{
public:
    CXColorPass2Tiff();
    CXColorPass2Tiff(const CXColorPass2Tiff&) = delete;
    CXColorPass2Tiff& operator=(const CXColorPass2Tiff&) = delete;
    ~CXColorPass2Tiff();

    // Steps of at least 1; the running image size goes back to 0.
    bool Create(int columnStep, int rowStep);
    bool AddBandData(const CBandData& band);
    bool SetCompleteFlag();
    static bool Usage() { return true; }

    // The image built so far; null before the first band and after SetCompleteFlag.
    const CBandData* StackedImage() const { return m_image.get(); }

private:
    int m_columnStep = 1;
    int m_rowStep = 1;
    std::unique_ptr<CBandData> m_image;
    int64_t m_imageHeight = 0;
    int64_t m_imageWidth = 0;
};
