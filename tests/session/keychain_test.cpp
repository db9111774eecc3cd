// The system keychain store against a real Secret Service started for this test program: a
// private session bus and a keyring daemon with a fresh login keyring, unlocked.
#include "library/istek/kimlik.deposu.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace {

template<class T>
T bekle(QCoro::Task<T> t)
{
    return QCoro::waitFor(std::move(t));
}

class GizliServis {
public:
    // The programs the test needs; the only reason to skip it.
    static bool kurulu(QString* neden)
    {
        for (const char* ad : {"dbus-daemon", "dbus-send", "gnome-keyring-daemon"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(ad)).isEmpty()) {
                *neden = QString::fromLatin1(ad) + QStringLiteral(" is not installed");
                return false;
            }
        }
        return true;
    }

    bool baslat(QString* neden)
    {
        if (!ev_.isValid()) {
            *neden = QStringLiteral("no temporary folder");
            return false;
        }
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
        QFile::setPermissions(ev_.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        keyring_.setProcessEnvironment(env);
        keyring_.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!keyring_.waitForStarted(10000)) {
            *neden = QStringLiteral("gnome-keyring-daemon did not start");
            return false;
        }
        // A throwaway password: with an empty one the daemon makes no login keyring, so there is
        // no default collection and every write asks a prompter that does not exist here.
        keyring_.write("velor-test");
        keyring_.waitForBytesWritten(5000);  // nothing else runs the pipe: no event loop here
        keyring_.closeWriteChannel();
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
        *neden = QStringLiteral("the keyring daemon did not come up on the bus: ")
            + QString::fromLocal8Bit(keyring_.readAllStandardError() + keyring_.readAllStandardOutput());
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

// One bus and keyring daemon for the whole process: the secret library keeps its first
// session-bus connection for the life of the process, so a repeated test must find the same bus.
bool servisDenendi = false;

GizliServis* ortakServis(QString* neden)
{
    static GizliServis* servis = nullptr;
    static QString hata;
    bool& denendi = servisDenendi;
    if (!denendi) {
        denendi = true;
        auto* s = new GizliServis;
        if (s->baslat(&hata)) {
            servis = s;
            qAddPostRoutine([] {
                delete servis;
                servis = nullptr;
            });
        } else {
            delete s;
        }
    }
    *neden = hata;
    return servis;
}

}  // namespace

TEST(KeychainKimlikDeposuTest, GercekGizliServisteYazOkuSil)
{
    QString neden;
    if (!GizliServis::kurulu(&neden)) GTEST_SKIP() << neden.toStdString();
    ASSERT_TRUE(ortakServis(&neden)) << neden.toStdString();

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
}

namespace {

// Runs a task with a deadline instead of waiting forever: a keychain job whose wake-up is lost
// would otherwise hang the test program.
template<class T>
std::optional<T> bekleEnFazla(QCoro::Task<T> t, int ms)
{
    std::optional<T> sonuc;
    auto bitti = std::make_shared<bool>(false);
    QEventLoop dongu;
    t.then([&sonuc, bitti, &dongu](T v) {
        sonuc = std::move(v);
        *bitti = true;
        dongu.quit();
    });
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    if (!*bitti) dongu.exec();
    return sonuc;
}

}  // namespace

// No secret service on the bus (a session without a keyring, a bare X server): every operation
// still ends, as a failure, so sign-in goes on without remembering the renewal token.
TEST(KeychainKimlikDeposuTest, GizliServisYokkenIslemlerHataylaBiter)
{
    // The secret library keeps the bus it met first, so this needs a process of its own (as ctest runs it).
    if (servisDenendi) GTEST_SKIP() << "a secret service was already started in this process";
    // No session bus address but a display: the bus library tries to launch a bus for the
    // display, which fails only after the job has started.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("DISPLAY", ":97");

    KeychainKimlikDeposu depo(QStringLiteral("VelorDervoTest"));
    const QString ad = QStringLiteral("yenileme");
    const auto yazildi = bekleEnFazla(depo.yaz(ad, QStringLiteral("x")), 30000);
    ASSERT_TRUE(yazildi.has_value()) << "write never ended";
    EXPECT_FALSE(*yazildi);
    const auto okundu = bekleEnFazla(depo.oku(ad), 30000);
    ASSERT_TRUE(okundu.has_value()) << "read never ended";
    EXPECT_TRUE(okundu->hata);
    const auto silindi = bekleEnFazla(depo.sil(ad), 30000);
    ASSERT_TRUE(silindi.has_value()) << "delete never ended";
    EXPECT_FALSE(*silindi);
}

// Without the keychain module nothing can be kept: every operation reports failure, none
// success, and the store works again once the module is found.
TEST(KeychainKimlikDeposuTest, ModulYokkenIslemlerHataylaBiter)
{
    KeychainKimlikDeposu depo(QStringLiteral("VelorDervoTest"));
    kimlikModulAyarla(QStringLiteral("/yok/velor_anahtarlik.so"));
    const KimlikDeposu::Okuma o = bekle(depo.oku(QStringLiteral("yenileme")));
    EXPECT_TRUE(o.hata);
    EXPECT_FALSE(o.deger.has_value());
    EXPECT_FALSE(bekle(depo.yaz(QStringLiteral("yenileme"), QStringLiteral("x"))));
    EXPECT_FALSE(bekle(depo.sil(QStringLiteral("yenileme"))));
    kimlikModulAyarla(QString());

    QString neden;
    if (!GizliServis::kurulu(&neden)) GTEST_SKIP() << neden.toStdString();
    ASSERT_TRUE(ortakServis(&neden)) << neden.toStdString();
    EXPECT_TRUE(bekle(depo.sil(QStringLiteral("yenileme"))));
    EXPECT_FALSE(bekle(depo.oku(QStringLiteral("yenileme"))).hata);
}
