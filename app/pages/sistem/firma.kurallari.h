#pragma once

#include "library/istek/httpislemler.h"
#include "library/json/json.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One subscribing company as the list gives it.
struct Firma {
    QString kod;
    QString ad;
    QString veritabani;
    bool aktif = false;    // a frozen company is not active
    bool buFirma = false;  // the company the administrator is signed in to
    std::optional<qint64> kullanici;  // none: its database could not be reached
    std::optional<qint64> cari;
    std::optional<qint64> fatura;
    std::optional<Tarih> sonGiris;

    // Never fails: a member of an unexpected kind reads as missing.
    [[nodiscard]] static Firma fromJson(const JsonEl& el);
};

// The list's answer: the companies, the service domain and whether new databases can be made.
struct FirmaListesi {
    QList<Firma> firmalar;
    std::optional<QString> alanAdi;
    bool kurulumHazir = false;

    // Nothing unless the payload is an object.
    [[nodiscard]] static std::optional<FirmaListesi> oku(const JsonEl& sonuc);
};

// The rules of the company-management page and its dialogs.
namespace FirmaKurallari {

// "dd.MM.yyyy HH:mm"
[[nodiscard]] QString _tarih(const Tarih& t);

// A company code from its name: lower case, Turkish letters folded, legal-form words dropped,
// only a–z and 0–9 kept, at most 20 characters.
[[nodiscard]] QString _kodOner(const QString& ad);
// Letters a–z, digits and hyphens, not beginning or ending with a hyphen.
[[nodiscard]] bool kodGecerli(const QString& kod);
// What typing may leave in the code field: a–z, 0–9 and "-" only, lower case, at most 30.
[[nodiscard]] QString kodSuz(const QString& metin);
inline constexpr int kodEnFazla = 30;

// The generator's 55 characters (no i, l, o, I, O, 0 or 1).
[[nodiscard]] const QString& sifreAlfabesi();
inline constexpr int sifreUzunlugu = 10;
// Ten characters, each drawn uniformly by rejection sampling from 32-bit values of `kaynak`.
[[nodiscard]] QString _sifreUret(const std::function<quint32()>& kaynak);
// The same from the system's cryptographically secure source.
[[nodiscard]] QString _sifreUret();

// The new-company dialog's fields as typed.
struct YeniFirma {
    QString ad;
    QString kod;
    QString email;
    QString telefon;
    QString yoneticiAdSoyad;
    QString kullaniciAdi;
    QString sifre;
    bool eFatura = false;

    // The first failed check's message, none when all pass.
    [[nodiscard]] std::optional<QString> denetle() const;
    // "/Sistem/FirmaOlustur"'s fields in their order.
    [[nodiscard]] FormAlanlari alanlar() const;
};

// The result dialog's title and text, and what "Bilgileri kopyala" copies (never the password).
[[nodiscard]] QString sonucBasligi(const JsonEl& cevap);
[[nodiscard]] QString sonucMetni(const JsonEl& cevap);
[[nodiscard]] QString kopyaMetni(const JsonEl& cevap);

// The search: trimmed and lower-cased, against the code as it is and the lower-cased name.
[[nodiscard]] bool aramayaUyar(const Firma& f, const QString& arama);
// The card's second and third lines.
[[nodiscard]] QString kartAdresi(const Firma& f, const QString& alanAdi);
[[nodiscard]] QString kartSayilari(const Firma& f);

}  // namespace FirmaKurallari
