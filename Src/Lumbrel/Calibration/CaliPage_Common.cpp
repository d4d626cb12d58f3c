#include "CaliPage_Common.h"

#include <QGridLayout>
#include <QScrollArea>

#include "CCustomBoostLog.h"
#include "EPrintType.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

namespace CaliPage_Common
{
bool StoreThenReload(const std::function<bool()>& store, const std::function<bool()>& reload)
{
    KLOG_SCOPE();
    if (!store() || !reload())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Pattern_Print(EPrintType pattern)
{
    KLOG_SCOPE();
    if (!Osmiral::PrintQueueManager_get().PrintPattern(pattern))
    {
        KLOG(Error) << "failure: pattern refused";
        return false;
    }
    return true;
}

void Scroll_Place(QWidget* page, QWidget* content)
{
    auto* scroll = new QScrollArea(page);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    auto* layout = new QGridLayout(page);
    layout->addWidget(scroll, 0, 0);
}
} // namespace CaliPage_Common
