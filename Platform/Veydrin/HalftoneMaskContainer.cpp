#include "HalftoneMaskContainer.h"

#include <memory>

#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "SMaskParam.h"

struct SHalftoneMaskContainer
{
    std::unique_ptr<CMaskData_Base> mask;
};

bool halfton_mask_container_create(const SMaskParam* param, SHalftoneMaskContainer** container)
{
    KLOG_SCOPE();
    if (param == nullptr || container == nullptr)
    {
        KLOG(Error) << "failure: no request or no handle";
        return false;
    }
    *container = nullptr;
    std::unique_ptr<CMaskData_Base> mask = CMaskData_Base::Create(*param);
    if (!mask)
    {
        KLOG(Error) << "failure: the request makes no mask";
        return false;
    }
    *container = new SHalftoneMaskContainer{std::move(mask)};
    return true;
}

const uint8_t* halfton_mask_data(const SHalftoneMaskContainer* container, int* positionIndex)
{
    if (container == nullptr || positionIndex == nullptr)
        return nullptr;
    return container->mask->MaskData_pre_PositionIndex(*positionIndex);
}

int halfton_mask_width(const SHalftoneMaskContainer* container)
{
    if (container == nullptr || container->mask->MaskBitsPerPixel() < 1)
        return 0;
    return container->mask->MaskBytesPerLine() * 8 / container->mask->MaskBitsPerPixel();
}

int halfton_mask_height(const SHalftoneMaskContainer* container)
{
    return container != nullptr ? container->mask->WindowHeight() : 0;
}

int halfton_mask_line_bytes(const SHalftoneMaskContainer* container)
{
    return container != nullptr ? container->mask->MaskBytesPerLine() : 0;
}

bool halfton_mask_container_relase(SHalftoneMaskContainer* container)
{
    if (container == nullptr)
        return false;
    delete container;
    return true;
}
