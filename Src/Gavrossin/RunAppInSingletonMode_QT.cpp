#include "RunAppInSingletonMode_QT.h"

#include <QSharedMemory>
#include <QString>

#include "CCustomBoostLog.h"

RunAppInSingletonMode_QT::~RunAppInSingletonMode_QT()
{
    delete m_sharedMemory;
}

bool RunAppInSingletonMode_QT::CanRunAppInSingletonMode(const std::wstring& key)
{
    KLOG_SCOPE();
    if (m_sharedMemory != nullptr)
        return m_sharedMemory->key().toStdWString() == key;

    const QString qKey = QString::fromStdWString(key);
    {
        // A holder that was killed leaves its block behind, and every later start would be refused.
        // Attaching and detaching removes a block that nobody else is attached to; a live holder
        // stays attached, so its block stays.
        QSharedMemory leftOver(qKey);
        if (leftOver.attach(QSharedMemory::ReadOnly))
            leftOver.detach();
    }
    m_sharedMemory = new QSharedMemory();
    m_sharedMemory->setKey(qKey);
    if (m_sharedMemory->create(1, QSharedMemory::ReadWrite))
        return true;
    KLOG(Info) << "create shared memory failure, errorCode = " << static_cast<int>(m_sharedMemory->error());
    delete m_sharedMemory;
    m_sharedMemory = nullptr;
    return false;
}
