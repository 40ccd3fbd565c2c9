#include "favourites_location.h"

#include <QStandardPaths>
#include <QTemporaryFile>

namespace telvaro {

namespace {

const QString FileName = QStringLiteral("MostUse.Tlv");

// Whether a file can be created in the folder. Asked of the folder itself, since
// the permission bits alone do not tell (a read-only mount, an administrator).
bool canCreateFilesIn(const QString& dir) {
    QTemporaryFile probe(dir + QStringLiteral("/.telvaro-XXXXXX"));
    return probe.open();
}

} // namespace

QString favouritesFilePath(const QString& programDir) {
    if (canCreateFilesIn(programDir))
        return programDir + QLatin1Char('/') + FileName;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
           FileName;
}

} // namespace telvaro
