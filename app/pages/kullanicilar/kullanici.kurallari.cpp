/*
 * Turns a user record into the checks, labels and messages of the list and the editor, and answers
 * from Yetkiler and the stored user name who may add or save. The functions keep no state, so
 * their order of calls does not matter. The check, the label and the save message share one split:
 * an id that is missing or below 1 is a new user, who must get a password, while an existing
 * user's empty password means no change.
 */
#include "pages/kullanicilar/kullanici.kurallari.h"

#include "library/bicim/islemler.h"
#include "library/depo/localstorage.h"
#include "library/istek/yetkiler.h"
#include "library/widgets/liste.kart.h"

namespace KullaniciKurallari {

std::optional<QString> kaydetHatasi(const EntKullanici& k)
{
    const QString sifre = k.kullaniciSifre.value_or(QString());
    if (k.kullaniciAdi.value_or(QString()).trimmed().isEmpty()) return QStringLiteral("Kullanıcı adı boş olamaz.");
    // Only a new user is stopped here; an existing one with an empty password passes this line and
    // the length check. Five characters, as in "abc12", fail the next line and six pass.
    if (yeni(k) && sifre.isEmpty()) return QStringLiteral("Yeni kullanıcı için şifre girin.");
    if (!sifre.isEmpty() && sifre.size() < 6) return QStringLiteral("Şifre en az 6 karakter olmalı.");
    return std::nullopt;
}

QString kayitMesaji(const EntKullanici& k)
{
    // The id test is the reverse of yeni(): a new user has no sessions to close, so a first
    // password gets the plain message.
    if (!k.kullaniciSifre.value_or(QString()).isEmpty() && k.id && *k.id >= 1)
        return QStringLiteral("Kaydedildi. Şifre değiştiği için kullanıcının açık oturumları kapatıldı.");
    return QStringLiteral("İşlem başarıyla tamamlandı!");
}

QString sifreEtiketi(const EntKullanici& k)
{
    return yeni(k) ? QStringLiteral("Şifre (en az 6 karakter)") : QStringLiteral("Yeni Şifre (boş bırakılırsa değişmez)");
}

QString altYazi(const EntKullanici& k)
{
    const QString ad = k.kullaniciAdi.value_or(QString());
    const QVariant tarih = k.eklemeTarihi ? QVariant(k.eklemeTarihi->yaz()) : QVariant();
    // An empty user name is passed as nullopt, not as a lone "@".
    return listeAltYazi({ad.isEmpty() ? std::nullopt : std::optional<QString>(QStringLiteral("@") + ad), Islemler::tarihFormat(tarih)});
}

QString editorBasligi(const std::optional<EntKullanici>& k)
{
    if (!k) return QStringLiteral("Yeni");
    return k->adiSoyadi.value_or(QString());
}

bool ekleyebilir()
{
    return Yetkiler::tam() && LocalStorage::instance().getString(QString::fromLatin1(Anahtar::kullaniciAdi)) != QStringLiteral("demo");
}

bool kaydedebilir()
{
    return Yetkiler::tam() || Yetkiler::yazar(u"ayarlar");
}

QString oturumKapatSorusu(const EntKullanici& k)
{
    // An empty full name counts as missing, so the question falls back to the user name.
    const QString ad = k.adiSoyadi && !k.adiSoyadi->isEmpty() ? *k.adiSoyadi : k.kullaniciAdi.value_or(QString());
    return ad + QStringLiteral(" kullanıcısı bütün cihazlardan çıkarılsın mı?\n\nEn geç 1 dakika içinde giriş ekranına döner; "
                               "tekrar girmek için şifresi gerekir.");
}

QString oturumKapatMesaji(qint64 adet)
{
    return adet != 0 ? QString::number(adet) + QStringLiteral(" oturum kapatıldı.") : QStringLiteral("Açık oturumu yoktu.");
}

}  // namespace KullaniciKurallari
