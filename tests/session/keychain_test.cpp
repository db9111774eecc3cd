// The system keychain store against a real Secret Service started for this test alone: a
// private session bus and a keyring daemon unlocked with an empty password.
#include "library/classes/kimlik.deposu.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

template<class T>
T bekle(QCoro::Task<T> t)
{
    return QCoro::waitFor(std::move(t));
}

class GizliServis {
public:
    bool baslat(QString* neden)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty()) {
            *neden = QStringLiteral("dbus-daemon or gnome-keyring-daemon not installed");
            return false;
        }
        if (!ev_.isValid()) return false;
        QProcess dbus;
        dbus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--print-address=1"),
                                                   QStringLiteral("--print-pid=1"), QStringLiteral("--fork")});
        if (!dbus.waitForFinished(10000) || dbus.exitCode() != 0) {
            *neden = QStringLiteral("dbus-daemon did not start");
            return false;
        }
        const QStringList satirlar = QString::fromUtf8(dbus.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (satirlar.size() < 2) {
            *neden = QStringLiteral("dbus-daemon printed no address");
            return false;
        }
        adres_ = satirlar[0].trimmed();
        dbusPid_ = satirlar[1].trimmed().toLongLong();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), adres_);
        env.insert(QStringLiteral("HOME"), ev_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), ev_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ev_.filePath(QStringLiteral("run")));
        QDir().mkpath(ev_.filePath(QStringLiteral("run")));
        keyring_.setProcessEnvironment(env);
        keyring_.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!keyring_.waitForStarted(10000)) {
            *neden = QStringLiteral("gnome-keyring-daemon did not start");
            return false;
        }
        keyring_.closeWriteChannel();  // the empty password
        // The daemon is ready once it owns the secrets name on our bus.
        for (int i = 0; i < 100; ++i) {
            QProcess sor;
            sor.setProcessEnvironment(env);
            sor.start(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                                    QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.freedesktop.secrets")});
            sor.waitForFinished(5000);
            if (sor.readAllStandardOutput().contains("true")) {
                qputenv("DBUS_SESSION_BUS_ADDRESS", adres_.toUtf8());
                return true;
            }
            if (keyring_.state() == QProcess::NotRunning) break;
            QThread::msleep(100);
        }
        *neden = QStringLiteral("the keyring daemon did not come up on the bus");
        return false;
    }

    ~GizliServis()
    {
        if (keyring_.state() != QProcess::NotRunning) {
            keyring_.terminate();
            if (!keyring_.waitForFinished(3000)) keyring_.kill();
            keyring_.waitForFinished(3000);
        }
        if (dbusPid_ > 0) ::kill(static_cast<pid_t>(dbusPid_), SIGTERM);
    }

private:
    QTemporaryDir ev_;
    QString adres_;
    qint64 dbusPid_ = 0;
    QProcess keyring_;
};

}  // namespace

TEST(KeychainKimlikDeposuTest, DISABLED_GercekGizliServisteYazOkuSil)
{
    const QByteArray eskiAdres = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    GizliServis servis;
    QString neden;
    if (!servis.baslat(&neden)) GTEST_SKIP() << neden.toStdString();

    KeychainKimlikDeposu depo(QStringLiteral("VelorDervoTest"));
    const QString ad = QStringLiteral("yenileme");
    EXPECT_TRUE(bekle(depo.sil(ad)));  // nothing there yet: still fine
    KimlikDeposu::Okuma bos = bekle(depo.oku(ad));
    EXPECT_FALSE(bos.hata);
    EXPECT_FALSE(bos.deger.has_value());

    ASSERT_TRUE(bekle(depo.yaz(ad, QStringLiteral("gizli-Ç-değer"))));
    KimlikDeposu::Okuma dolu = bekle(depo.oku(ad));
    EXPECT_FALSE(dolu.hata);
    EXPECT_EQ(dolu.deger, QStringLiteral("gizli-Ç-değer"));

    ASSERT_TRUE(bekle(depo.yaz(ad, QStringLiteral("ikinci"))));
    EXPECT_EQ(bekle(depo.oku(ad)).deger, QStringLiteral("ikinci"));

    EXPECT_TRUE(bekle(depo.sil(ad)));
    EXPECT_FALSE(bekle(depo.oku(ad)).deger.has_value());

    if (eskiAdres.isNull()) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else qputenv("DBUS_SESSION_BUS_ADDRESS", eskiAdres);
}
