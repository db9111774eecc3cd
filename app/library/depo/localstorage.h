#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QSettings;
class JsonNesne;

// The app's one persistent key-value store (INI file in the per-user configuration folder).
// Reads come from an in-memory view that every write changes at once; the disk follows.
class LocalStorage : public QObject {
    Q_OBJECT
public:
    static LocalStorage& instance();

    // Opens the store; the first time it then runs the opening step before completing.
    // Later calls give the same open store (waiting for the first one when it is still running).
    QCoro::Task<void> ready();
    static void setAcilisAdimi(std::function<QCoro::Task<void>()> adim);

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] bool isReady() const { return ready_; }

    [[nodiscard]] std::optional<QString> getString(const QString& key) const;
    void setString(const QString& key, const QString& value);
    // The text under key read as a JSON object; nothing when absent, empty, not JSON or not an object.
    [[nodiscard]] std::optional<JsonNesne> getMap(const QString& key) const;
    void setMap(const QString& key, const JsonNesne& map);
    void remove(const QString& key);
    [[nodiscard]] std::optional<bool> getBool(const QString& key) const;
    void setBool(const QString& key, bool v);
    [[nodiscard]] std::optional<qint64> getInt(const QString& key) const;
    void setInt(const QString& key, qint64 v);

    // Tests: open the given file now (the opening step is not run), or make the next ready()
    // open it; closeForTests() forgets everything (the opening step runs again at the next ready()).
    void openAtForTests(const QString& iniPath);
    void setPathForTests(const QString& iniPath);
    void closeForTests();
    // Writes what is pending to disk.
    void sync();
    // The file the store uses (empty before opening).
    [[nodiscard]] QString fileName() const;

Q_SIGNALS:
    void acildi();

private:
    LocalStorage() = default;
    ~LocalStorage() override;
    void openFile(const QString& path);
    void write(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> settings_;
    QHash<QString, QString> view_;
    QString testPath_;
    bool open_ = false;
    bool ready_ = false;
    bool opening_ = false;
};

// Every key the app keeps in the store.
namespace Anahtar {
inline constexpr auto ayarlar = "ayarlar";
inline constexpr auto firmaKodu = "firmaKodu";
inline constexpr auto kullanici = "kullanici";
inline constexpr auto yetkiJson = "yetkiJson";
inline constexpr auto sistemYoneticisi = "sistemYoneticisi";
inline constexpr auto kullaniciAdi = "kullaniciAdi";
inline constexpr auto beniHatirla = "beniHatirla";
inline constexpr auto kullaniciSifre = "kullaniciSifre";
inline constexpr auto token = "token";
inline constexpr auto yenileme = "yenileme";
inline constexpr auto firmaUnvan = "firmaUnvan";
inline constexpr auto firmaVergiDairesi = "firmaVergiDairesi";
inline constexpr auto firmaVkn = "firmaVkn";
inline constexpr auto firmaIl = "firmaIl";
inline constexpr auto firmaIlce = "firmaIlce";
inline constexpr auto firmaAdres = "firmaAdres";
inline constexpr auto firmaTelefon = "firmaTelefon";
inline constexpr auto firmaEmail = "firmaEmail";
inline constexpr auto firmaWeb = "firmaWeb";
inline constexpr auto firmaLogo = "firmaLogo";
inline constexpr auto altGorsel = "altGorsel";
inline constexpr auto altYazi = "altYazi";
inline constexpr auto vurguRengi = "vurguRengi";
inline constexpr auto odemeBilgisi = "odemeBilgisi";
inline constexpr auto eFaturaKullanimi = "eFaturaKullanimi";
inline constexpr auto varsayilanSartlar = "varsayilanSartlar";
inline constexpr auto fisNoOnEk = "fisNoOnEk";
inline constexpr auto faturaTasarim = "faturaTasarim";
inline constexpr auto teklifTasarim = "teklifTasarim";
inline constexpr auto servisKayitGorunum = "servisKayitGorunum";
inline constexpr auto sonUsdKur = "sonUsdKur";
inline constexpr auto sonStokDoviz = "sonStokDoviz";
inline constexpr auto sonStokKdv = "sonStokKdv";
inline constexpr auto sonKlasor = "sonKlasor";  // folder of the file chosen last in a file dialog
}  // namespace Anahtar

// E-invoicing is used unless the company's setting is exactly "0": the menu, the invoice list
// and the documents ask.
[[nodiscard]] inline bool eFaturaAcikMi()
{
    return LocalStorage::instance().getString(QString::fromLatin1(Anahtar::eFaturaKullanimi)).value_or(QString()) != QLatin1String("0");
}
