// The current user's registry, kept in a per-user file in the registry export form.
#include "layer_window.h"

#include <win32_layer.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <cstring>

namespace {

std::wstring g_registryFile;

// An explicitly set path wins over the environment variable, which wins over the default place.
// The path is worked out again on each call, so a change applies from the next read.
QString registryFilePath()
{
    if (!g_registryFile.empty())
        return QString::fromStdWString(g_registryFile);
    const QByteArray fromEnvironment = qgetenv("VELOR_WIN32_REGISTRY");
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velor-win32/HKEY_CURRENT_USER.reg");
}

QString unquoted(const QString& text)
{
    // The size test keeps a lone quote from counting as both ends. "A" becomes A; text quoted at
    // one end only comes back unchanged.
    return text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))
               ? text.mid(1, text.size() - 2)
               : text;
}

} // namespace

void Win32LayerSetRegistryFile(const std::wstring& path)
{
    // An empty path brings back the environment variable or the default place.
    g_registryFile = path;
}

std::wstring Win32LayerRegistryFile()
{
    return registryFilePath().toStdWString();
}

// Reads the whole file again on each call, so edits on disk show at the next query. The first
// matching value in the key decides: if it isn't a DWORD, the search ends there with
// ERROR_UNSUPPORTED_TYPE.
LSTATUS RegGetValueW(HKEY key, LPCWSTR subKey, LPCWSTR value, DWORD flags, LPDWORD type, PVOID data,
                     LPDWORD dataSize)
{
    if (key != HKEY_CURRENT_USER || !value)
        return ERROR_INVALID_HANDLE;
    if ((flags & RRF_RT_REG_DWORD) == 0)
        return ERROR_UNSUPPORTED_TYPE;
    QFile file(registryFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ERROR_FILE_NOT_FOUND;
    const QString wantedKey = QString::fromWCharArray(subKey ? subKey : L"");
    const QString wantedValue = QString::fromWCharArray(value);
    bool inKey = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            QString name = line.mid(1, line.size() - 2);
            // Section names carry the root, while callers pass the key below it, so the root is
            // cut before comparing.
            name.remove(QRegularExpression(QStringLiteral("^HKEY_CURRENT_USER\\\\"), QRegularExpression::CaseInsensitiveOption));
            inKey = name.compare(wantedKey, Qt::CaseInsensitive) == 0;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!inKey || equals < 0 || unquoted(line.left(equals).trimmed()).compare(wantedValue, Qt::CaseInsensitive) != 0)
            continue;
        const QString stored = line.mid(equals + 1).trimmed();
        if (!stored.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive))
            return ERROR_UNSUPPORTED_TYPE;
        bool ok = false;
        // Skips the six characters of dword: and reads hex, so dword:0000000a gives 10.
        const DWORD number = stored.mid(6).toUInt(&ok, 16);
        if (!ok)
            return ERROR_UNSUPPORTED_TYPE;
        if (type)
            *type = REG_DWORD;
        // Without a data buffer the call still succeeds and reports type and size. With a buffer
        // that is too small it writes the needed size and copies nothing.
        if (data) {
            if (!dataSize || *dataSize < sizeof(DWORD)) {
                if (dataSize)
                    *dataSize = sizeof(DWORD);
                return ERROR_MORE_DATA;
            }
            std::memcpy(data, &number, sizeof(DWORD));
        }
        if (dataSize)
            *dataSize = sizeof(DWORD);
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}
