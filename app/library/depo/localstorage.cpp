/*
 * Keeps text settings in an INI file and mirrors them in a hash. Opening fills the hash from the
 * file; from then on reads look only at the hash, while writes and removals change the hash first
 * and then the QSettings object. Booleans and integers travel through the same text path, spelled
 * out on writing and parsed on reading. The store must be opened first: while it is closed, reads
 * give nothing and writes are dropped.
 */
#include "library/depo/localstorage.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// Held in a function-local static, so the step can be registered before the store object exists.
std::function<QCoro::Task<void>()>& acilisAdimi()
{
    static std::function<QCoro::Task<void>()> adim;
    return adim;
}

}  // namespace

LocalStorage& LocalStorage::instance()
{
    static auto* s = new LocalStorage;  // lives as long as the process; never destroyed under Qt's feet
    return *s;
}

LocalStorage::~LocalStorage() = default;

void LocalStorage::setAcilisAdimi(std::function<QCoro::Task<void>()> adim)
{
    acilisAdimi() = std::move(adim);
}

QCoro::Task<void> LocalStorage::ready()
{
    if (ready_) co_return;
    // A caller arriving while the opening step still runs waits for the signal, so the step is not
    // started twice.
    if (opening_) {
        co_await qCoro(this, &LocalStorage::acildi);
        co_return;
    }
    opening_ = true;
    if (!open_) {
        QString path = testPath_;
        if (path.isEmpty()) {
            // This temporary object only tells where Qt puts the per-user INI file; openFile()
            // then opens that path explicitly.
            QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VelorDervo"), QStringLiteral("VelorDervo"));
            path = probe.fileName();
        }
        openFile(path);
    }
    // The store is already open here, so the step can read and write it. The local copy keeps the
    // callable alive across the await even if another step is set meanwhile.
    if (auto adim = acilisAdimi()) co_await adim();
    // Both flags change before the signal, so whoever it wakes finds a ready store.
    opening_ = false;
    ready_ = true;
    Q_EMIT acildi();
}

void LocalStorage::openFile(const QString& path)
{
    // Destroying the old QSettings flushes its pending writes before another file is opened.
    settings_.reset();
    view_.clear();
    QFileInfo fi(path);
    QDir().mkpath(fi.absolutePath());
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (settings_->status() == QSettings::FormatError) {
        // A damaged file is kept aside for a look later; the app starts with an empty store.
        settings_.reset();
        const QString aside = path + QStringLiteral(".bozuk");
        // QFile::rename does not overwrite, so an earlier set-aside copy has to go first. If the
        // rename still fails, the damaged file is deleted so that the reopening below can start
        // empty.
        QFile::remove(aside);
        if (!QFile::rename(path, aside)) QFile::remove(path);
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    if (settings_->status() == QSettings::NoError) {
        const QStringList keys = settings_->allKeys();
        for (const QString& key : keys) {
            // Only texts are ours: values of another kind (lists, typed variants written by
            // hand or by other programs) read as absent.
            const QVariant v = settings_->value(key);
            if (v.typeId() == QMetaType::QString) view_.insert(key, v.toString());
        }
    }
    open_ = true;
}

std::optional<QString> LocalStorage::getString(const QString& key) const
{
    if (!open_) return std::nullopt;
    const auto it = view_.constFind(key);
    if (it == view_.constEnd()) return std::nullopt;
    return *it;
}

void LocalStorage::write(const QString& key, const QVariant& value)
{
    if (!open_) {
        qWarning("LocalStorage: write of %s before the store is open", qPrintable(key));
        return;
    }
    view_.insert(key, value.toString());
    // QSettings writes the file on its own on the next turn of the event loop.
    if (settings_) settings_->setValue(key, value.toString());
}

void LocalStorage::setString(const QString& key, const QString& value)
{
    write(key, value);
}

void LocalStorage::remove(const QString& key)
{
    if (!open_) return;
    view_.remove(key);
    if (settings_) settings_->remove(key);
}

std::optional<bool> LocalStorage::getBool(const QString& key) const
{
    const auto s = getString(key);
    if (!s) return std::nullopt;
    // The match is exact: "True" or "1" gives nothing, not false.
    if (*s == QLatin1String("true")) return true;
    if (*s == QLatin1String("false")) return false;
    return std::nullopt;
}

void LocalStorage::setBool(const QString& key, bool v)
{
    write(key, v ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<qint64> LocalStorage::getInt(const QString& key) const
{
    const auto s = getString(key);
    if (!s) return std::nullopt;
    bool ok = false;
    // " 42 " reads as 42; "4.5" and an empty text fail and give nothing.
    const qint64 v = s->trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

void LocalStorage::setInt(const QString& key, qint64 v)
{
    write(key, QString::number(v));
}

void LocalStorage::openAtForTests(const QString& iniPath)
{
    // Closing also clears testPath_, so the new path is stored only afterwards.
    closeForTests();
    testPath_ = iniPath;
    openFile(iniPath);
    // Makes a later ready() return at once, which is how the opening step is skipped.
    ready_ = true;
}

void LocalStorage::setPathForTests(const QString& iniPath)
{
    closeForTests();
    testPath_ = iniPath;
}

void LocalStorage::closeForTests()
{
    if (settings_) settings_->sync();
    settings_.reset();
    view_.clear();
    testPath_.clear();
    open_ = false;
    ready_ = false;
    opening_ = false;
}

void LocalStorage::sync()
{
    if (settings_) settings_->sync();
}

QString LocalStorage::fileName() const
{
    return settings_ ? settings_->fileName() : QString();
}
