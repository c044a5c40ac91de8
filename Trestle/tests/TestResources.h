#pragma once

#include "Trestle/AssetCatalog.h"
#include "Trestle/Bundle.h"
#include "Trestle/ColorManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace trestle {

// A resource root made of the test fixtures and the repository's Assets, set as the
// program's resource root for the lifetime of the object.
class TestResources {
public:
    TestResources()
    {
        copyTree(QStringLiteral(TRESTLE_FIXTURES "/resources"), m_root.path());
        copyTree(QStringLiteral(QUILLMARK_SOURCE_ROOT "/Assets"), m_root.filePath(QStringLiteral("Assets")));
        setResourceRoot(m_root.path());
        AssetCatalog::reload();
        ColorManager::setShared(nullptr);
    }
    ~TestResources()
    {
        setResourceRoot(QString());
        AssetCatalog::reload();
        ColorManager::setShared(nullptr);
    }

    QString path(const QString &relative) const { return m_root.filePath(relative); }

private:
    static void copyTree(const QString &from, const QString &to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
    }

    QTemporaryDir m_root;
};

} // namespace trestle
