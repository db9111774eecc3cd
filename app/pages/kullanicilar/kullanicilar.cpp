/*
 * A searchable list of users whose mode decides what a tap means. In the picker a tap closes the
 * page with the user; in the other modes it opens the editor, and the list is loaded again
 * afterwards. Row taps outside the picker and the add button in every mode run through
 * kullaniciYonetim(), which tells the cases apart.
 */
#include "pages/kullanicilar/kullanicilar.h"

#include "library/kit/sag.alt.h"
#include "library/servisler/kullanici/servis.kullanici.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "pages/kullanicilar/kullanici.kurallari.h"
#include "pages/kullanicilar/kullanici.yonetim.h"

#include <QPushButton>

Kullanicilar::Kullanicilar(Mod mod, QWidget* parent)
    : ListeSayfasi<EntKullanici>(QStringLiteral("Kullanıcılar"), [](const EntKullanici& k) { return k.id.value_or(0); }, parent),
      mod_(mod)
{
    setObjectName(QStringLiteral("kullanicilar"));
    kartlar([](const EntKullanici& k) {
        // Made with the first card and shared by the later ones, instead of drawn anew for each
        // row.
        static const QIcon ikon = Ikon::icon(QStringLiteral("badge"), Tema::Palet::birincil, 20);
        return KartGorunumu{.ikon = ikon, .baslik = k.adiSoyadi.value_or(QString()), .altYazi = KullaniciKurallari::altYazi(k)};
    });
    // Both names go into one text, so a search can match either; a missing one counts as empty.
    setAramaMetni([](const EntKullanici& k) { return k.adiSoyadi.value_or(QString()) + QLatin1Char(' ') + k.kullaniciAdi.value_or(QString()); });
    setAramaBosMetni(QStringLiteral("Aramaya uyan kullanıcı yok"));
    setBosGorunum(QStringLiteral("Kullanıcı yok"), QStringLiteral("person_outline"));
    yukleyici([] { return KullaniciServis().kullaniciListesi(); });
    if (mod_ == Mod::Secici) secici();
    else acildi = [this](const EntKullanici& k) { kullaniciYonetim(k); };

    // Without this right ekle_ stays null, so users of ekleButonu() have to test it.
    if (KullaniciKurallari::ekleyebilir()) {
        ekle_ = new QPushButton(Ikon::icon(QStringLiteral("add"), Qt::white, 22), QString(), this);
        ekle_->setObjectName(QStringLiteral("yeniKullanici"));
        ekle_->setToolTip(QStringLiteral("Yeni Kullanıcı"));
        ekle_->setProperty("rol", QStringLiteral("fab"));
        ekle_->setIconSize(QSize(22, 22));
        ekle_->setFixedSize(56, 56);
        ekle_->setCursor(Qt::PointingHandCursor);
        Kit::sagAltta(ekle_, this);
        connect(ekle_, &QPushButton::clicked, this, [this] { kullaniciYonetim(std::nullopt); });
    }
}

// The user is taken by value because a coroutine may outlive a reference into the list.
Kit::Gorev Kullanicilar::kullaniciYonetim(std::optional<EntKullanici> kullanici)
{
    if (mod_ == Mod::Secici) {
        if (kullanici) kapat(*kullanici);
        else kapat();
        co_return;
    }
    co_await Kit::dialogAc<bool>(new KullaniciYonetim(std::move(kullanici)));
    // Reloads after the first keep the cards on screen, so the keyboard goes back to the card the
    // editor came from (the search is the list's own).
    setIcerikteYukle(true);
    verileriGetir();
}

QCoro::Task<std::optional<EntKullanici>> Kullanicilar::sec()
{
    co_return co_await Kit::dialogAc<EntKullanici>(new Kullanicilar(Mod::Secici));
}

QWidget* kullanicilarOlustur(Kullanicilar::Mod mod)
{
    return new Kullanicilar(mod);
}
