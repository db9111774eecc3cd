#pragma once

#include <QHash>
#include <QString>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The platform's protected per-user credential storage: one secret text per name.
// Implementations never log the values.
class KimlikDeposu {
public:
    struct Okuma {
        std::optional<QString> deger;  // nothing when there is no entry (or on failure)
        bool hata = false;             // the store could not be used (none running, refused, ...)
    };

    virtual ~KimlikDeposu() = default;
    virtual QCoro::Task<Okuma> oku(QString ad) = 0;
    // true when written.
    virtual QCoro::Task<bool> yaz(QString ad, QString deger) = 0;
    // true when the entry is gone (also when there was none).
    virtual QCoro::Task<bool> sil(QString ad) = 0;
};

// The program's store: the system keychain through QtKeychain (Secret Service, Credential
// Manager), never a plain-text fallback. When no keychain is available every operation fails
// and nothing is kept.
class KeychainKimlikDeposu : public KimlikDeposu {
public:
    explicit KeychainKimlikDeposu(QString servis = QStringLiteral("VelorDervo"));
    QCoro::Task<Okuma> oku(QString ad) override;
    QCoro::Task<bool> yaz(QString ad, QString deger) override;
    QCoro::Task<bool> sil(QString ad) override;

private:
    QString servis_;
};

// For tests: the keychain module (bin/data/velor_anahtarlik.so) is opened from this path at the
// next operation instead of from its usual places; empty: from those again.
void kimlikModulAyarla(const QString& yol);

// In memory, for tests. `kullanilamaz` makes it behave like a machine without a keychain.
class BellekKimlikDeposu : public KimlikDeposu {
public:
    QCoro::Task<Okuma> oku(QString ad) override;
    QCoro::Task<bool> yaz(QString ad, QString deger) override;
    QCoro::Task<bool> sil(QString ad) override;

    [[nodiscard]] std::optional<QString> deger(const QString& ad) const;
    void setKullanilamaz(bool v) { kullanilamaz_ = v; }
    void temizle() { kayitlar_.clear(); }
    [[nodiscard]] int islemSayisi() const { return islemSayisi_; }

private:
    QHash<QString, QString> kayitlar_;
    bool kullanilamaz_ = false;
    int islemSayisi_ = 0;
};
