/*
 * Shows one service record with its detail lines, and leads from there to the line editor and the
 * record's pictures. A load reads the record and then its lines into one Veri, which the second
 * loader function puts into kayit_, the header and the list model. The editor dialogs are built
 * from copies of kayit_, so what they show depends on the last load. After such a dialog closes,
 * the page reloads in place to pick up what was saved.
 */
#include "pages/servis.kayitlari/servis.kayit.detaylari.h"

#include "library/bicim/islemler.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/servis/servis.kayit.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.renk.h"
#include "pages/servis.kayitlari/resim.list.widget.h"
#include "pages/servis.kayitlari/servis.kayit.kurallari.h"
#include "pages/servis.kayitlari/servis.kayit.yonetim.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

ServisKayitDetaylari::ServisKayitDetaylari(qint64 kayitId, bool ekleyebilir, QWidget* parent)
    : ListeSayfasi<EntServisDetay>(QStringLiteral("Servis Kaydı"), [](const EntServisDetay& d) { return d.id.value_or(0); }, parent),
      kayitId_(kayitId)
{
    setObjectName(QStringLiteral("servisKayitDetaylari"));
    const QIcon ikon = Ikon::icon(QStringLiteral("history"), Tema::Palet::birincil, 22);
    kartlar([ikon](const EntServisDetay& d) {
        // A line without text or without a date still gets its card, with that part left empty.
        return KartGorunumu{.ikon = ikon, .baslik = d.detayIcerik.value_or(QString()),
                            .altYazi = d.eklemeTarihi ? Islemler::tarihFormat(QVariant(d.eklemeTarihi->zaman), {}, true) : QString(),
                            .sagOgeler = std::nullopt, .ikonRengi = {}};
    });
    setAramaMetni([](const EntServisDetay& d) { return d.detayIcerik.value_or(QString()); });
    setBosGorunum(QStringLiteral("Kayıt yok"), QStringLiteral("history"));
    QToolButton* gorsel = eylemEkle(QStringLiteral("image"), QStringLiteral("Görseller"), QStringLiteral("gorseller"));
    connect(gorsel, &QToolButton::clicked, this, [this] { resimListMetod(); });

    // Both conditions must hold, otherwise yeni_ stays null and the page offers no way to add a
    // line.
    if (ekleyebilir && Yetkiler::yazar(u"servis")) {
        yeni_ = new QPushButton(Ikon::icon(QStringLiteral("add"), Qt::white, 24), QString(), this);
        yeni_->setObjectName(QStringLiteral("yeniDetay"));
        yeni_->setToolTip(QStringLiteral("Yeni Detay"));
        yeni_->setAccessibleName(QStringLiteral("Yeni Detay"));
        Tema::rolVer(yeni_, QStringLiteral("fab"));
        yeni_->setIconSize(QSize(24, 24));
        yeni_->setCursor(Qt::PointingHandCursor);
        Kit::sagAltta(yeni_, this);
        connect(yeni_, &QPushButton::clicked, this, [this] { detayEkle(); });
    }
    acildi = [this](const EntServisDetay& d) { detayGuncelle(d); };
    SayfaTabani::yukleyici([this] { return veriGetir(kayitId_); }, [this](Veri v) {
        // Kept even when the lines fail to load, because detayEkle and detayGuncelle fill their
        // editors from kayit_.
        kayit_ = std::move(v.kayit);
        // The dialog's header carries the record's title once it is known.
        setBaslik(kayit_.kayitBaslik.value_or(QString()));
        if (v.hata) {
            setHataMetni(*v.hata);
            return Durum::Hata;
        }
        // The model gets its rows before the state is chosen, since the row count decides between
        // the empty view and the list.
        model()->setKayitlar(v.satirlar);
        return model()->rowCount() == 0 ? Durum::Bos : Durum::Icerik;
    });
}

QCoro::Task<ServisKayitDetaylari::Veri> ServisKayitDetaylari::veriGetir(qint64 kayitId)
{
    Veri v;
    v.kayit = co_await KayitServis().servisKayitGetirID(kayitId);
    ListeYaniti<EntServisDetay> satirlar = co_await KayitServis().detaylarGetirKayitID(kayitId);
    // Only one of the two is filled: an error text, or the lines already turned round for display.
    if (satirlar.basarisiz()) v.hata = satirlar.hata();
    else v.satirlar = ServisKurallari::tersSirada(std::move(satirlar));
    co_return v;
}

Kit::Gorev ServisKayitDetaylari::detayEkle()
{
    // Callable from outside the page, so the missing button also stops a call that did not come
    // from a click.
    if (!yeni_) co_return;
    auto* editor = new ServisKayitYonetim(ServisKurallari::yeniSatirKaydi(kayit_), ServisKayitYonetim::Mod::DetaySatiri);
    // The dialog's answer is not looked at; the reload follows a cancelled edit as well as a saved
    // one.
    co_await Kit::dialogAc<bool>(editor);
    yerindeYukle();
}

Kit::Gorev ServisKayitDetaylari::detayGuncelle(EntServisDetay satir)
{
    // satirKaydi copies the line's id into detayId, and that makes the editor read-only: a line
    // with id 57 is not below 1, so duzenlenebilir refuses it.
    auto* editor = new ServisKayitYonetim(ServisKurallari::satirKaydi(kayit_, satir), ServisKayitYonetim::Mod::DetaySatiri);
    co_await Kit::dialogAc<bool>(editor);
    yerindeYukle();
}

Kit::Gorev ServisKayitDetaylari::yerindeYukle()
{
    // The reload after a dialog keeps the rows on screen, so the keyboard goes back to the row it
    // came from; other loads still show the progress.
    setIcerikteYukle(true);
    // The flag has to stay set until the load has finished, hence the wait before it is cleared.
    co_await yukle();
    setIcerikteYukle(false);
}

Kit::Gorev ServisKayitDetaylari::resimListMetod()
{
    co_await Kit::dialogAc<bool>(new ResimListWidget(kayitId_), {.full = true});
}
