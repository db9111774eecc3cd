/*
 * Shows sales or purchase invoices as cards and carries out what the user picks on them. A load
 * runs getir() apart from the page's state, and uygula() then puts the answer into the name table
 * and the model, from which kart() builds the cards. A tap or a card button arrives in eylem() as
 * a text name and is sent on to one of the coroutines below. Printing, sending and fetching the
 * official PDF share _islemdeId: islemde() sets it while one runs, which keeps a second from
 * starting and turns that card's buttons into a progress label.
 */
#include "pages/fatura/fatura.listesi.h"

#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/kit/sag.alt.h"
#include "library/servisler/ayar/servis.ayar.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fatura/servis.fatura.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "pages/fatura/fatura.liste.metin.h"
#include "pages/fatura/fatura.olustur.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a tone added
// later; the return after it covers a value outside the cases.
QColor cipRengi(FaturaListeMetni::Renk r)
{
    using R = FaturaListeMetni::Renk;
    switch (r) {
    case R::Notr: return Tema::Palet::soluk;
    case R::Uyari: return Tema::Palet::uyari;
    case R::Bilgi: return Tema::Palet::bilgiZemin;
    case R::Olumlu: return Tema::Palet::basari;
    case R::Olumsuz: return Tema::Palet::tehlike;
    }
    return Tema::Palet::soluk;
}

// The text given as eylem is what FaturaListesi::eylem() later compares against, so a name used
// here needs its branch there. Icon and action names are read as Latin-1 and must stay plain
// ASCII, while the tooltip is UTF-8 and may hold Turkish letters.
ListeKartSagOge dugme(const char* ikon, const char* ipucu, const char* eylem, const QColor& renk)
{
    return {.ikon = Ikon::icon(QString::fromLatin1(ikon), renk, 22), .metin = {}, .renk = renk,
            .ipucu = QString::fromUtf8(ipucu), .eylem = QString::fromLatin1(eylem)};
}

}  // namespace

FaturaListesi::FaturaListesi(bool alis, QWidget* parent)
    : ListeSayfasi<EntFis>(alis ? QStringLiteral("Alış Faturaları") : QStringLiteral("Fatura Listesi"),
                           [](const EntFis& f) { return f.id.value_or(0); }, parent),
      alis_(alis)
{
    setObjectName(QStringLiteral("faturaListesi"));
    // No search: the actions go to the bar of whoever shows the page.
    aramaSatirsiz();
    setBosGorunum(QStringLiteral("Henüz fatura yok."), QStringLiteral("receipt_long"));
    kartlar([this](const EntFis& f) { return kart(f); });
    eylemde = [this](const EntFis& f, const QString& ad) { eylem(f, ad); };
    acildi = [this](const EntFis& f) {
        // A tap opens a draft for those who may change it, and prints any other.
        eylem(f, !f.eFaturaDurum && Yetkiler::yazar(u"fatura") ? QStringLiteral("duzenle") : QStringLiteral("yazdir"));
    };
    // The loader reads _gun when it runs, not when it is set up here, so a later setGun() takes
    // effect on the next load. Purchases are asked for as kind 1 and sales as kind 3, the same
    // values doldur() writes into a new invoice.
    SayfaTabani::yukleyici([this] { return getir(_gun, alis_ ? 1 : 3); }, [this](Yukleme y) { return uygula(std::move(y)); });

    QToolButton* tarih = eylemEkle(QStringLiteral("date_range"), QStringLiteral("Tarih"), QStringLiteral("tarih"));
    tarihMenusu_ = new QMenu(this);
    tarihMenusu_->setObjectName(QStringLiteral("tarihMenusu"));
    auto* grup = new QActionGroup(tarihMenusu_);
    // The day count becomes part of the action's object name, such as gun7, and setGun() finds the
    // action to tick by that name.
    for (const auto& [g, metin] : {std::pair{1, "Bugün"}, std::pair{7, "Son 7 gün"}, std::pair{30, "Son 30 gün"}, std::pair{0, "Tümü"}}) {
        QAction* a = tarihMenusu_->addAction(QString::fromUtf8(metin));
        a->setObjectName(QStringLiteral("gun%1").arg(g));
        a->setCheckable(true);
        a->setChecked(g == _gun);
        grup->addAction(a);
        connect(a, &QAction::triggered, this, [this, g] { setGun(g); });
    }
    // popup, not exec: no nested event loop.
    connect(tarih, &QToolButton::clicked, this, [this, tarih] { tarihMenusu_->popup(tarih->mapToGlobal(QPoint(0, tarih->height()))); });

    if (Yetkiler::yazar(u"fatura")) {
        yeni_ = new QPushButton(Ikon::icon(QStringLiteral("add"), Tema::Palet::kart, 20),
                                alis_ ? QStringLiteral("Yeni Alış") : QStringLiteral("Yeni Fatura"), this);
        yeni_->setObjectName(QStringLiteral("yeniFatura"));
        yeni_->setCursor(Qt::PointingHandCursor);
        yeni_->setProperty("rol", QStringLiteral("fab"));
        Kit::sagAltta(yeni_, this);
        connect(yeni_, &QPushButton::clicked, this, [this] { _yeni(); });
    }
}

// Stores the range before reloading, because the loader takes it from _gun. The ticks are set here
// too, so a call from code leaves the menu showing the right choice just as a click does.
void FaturaListesi::setGun(int gun)
{
    _gun = gun;
    for (QAction* a : tarihMenusu_->actions()) a->setChecked(a->objectName() == QStringLiteral("gun%1").arg(gun));
    yukle();
}

// Static, so it works from its arguments and the services and leaves the page untouched until
// uygula() takes the result.
QCoro::Task<FaturaListesi::Yukleme> FaturaListesi::getir(qint64 gun, qint64 tur)
{
    Yukleme y;
    y.faturalar = co_await FaturaServis().listele(gun, tur);
    // One failure is one alert: the names are not asked for a list that could not be had.
    if (y.faturalar.basarisiz()) co_return y;
    // Names alone, read on a worker; none (a failure, an empty list) keeps the names there are.
    y.cariAdlari = co_await CariServis().adlar();
    co_return y;
}

SayfaTabani::Durum FaturaListesi::uygula(Yukleme y)
{
    // The names go in before the records, since kart() looks them up when the cards are built. The
    // table behind the shared pointer is overwritten rather than the pointer replaced, so another
    // holder of it would see the new names too.
    if (y.cariAdlari) *_cariAdlari = std::move(*y.cariAdlari);
    if (y.faturalar.basarisiz()) {
        setHataMetni(y.faturalar.hata());
        return Durum::Hata;
    }
    model()->setKayitlar(std::move(y.faturalar));
    return model()->rowCount() == 0 ? Durum::Bos : Durum::Icerik;
}

// Fills the right side in a fixed order: the status chip if there is one, the total, then either
// the progress label or the buttons. A missing total is shown as 0. The buttons depend on the
// rights and draft state that eylem() checks again, so the two have to be changed together.
KartGorunumu FaturaListesi::kart(const EntFis& f) const
{
    KartGorunumu g{.ikon = Ikon::icon(alis_ ? QStringLiteral("shopping_cart") : QStringLiteral("receipt_long"), Tema::Palet::birincil, 24),
                   .baslik = FaturaListeMetni::cariAdi(*_cariAdlari, f),
                   .altYazi = FaturaListeMetni::altSatir(f),
                   .sagOgeler = QList<ListeKartSagOge>{}};
    QList<ListeKartSagOge>& sag = *g.sagOgeler;
    if (const auto cip = FaturaListeMetni::durumCipi(f, alis_, AyarServis::eFaturaAcik()))
        sag.append({.ikon = {}, .metin = cip->metin, .renk = cipRengi(cip->renk)});
    sag.append({.ikon = {}, .metin = Islemler::fiyatFormat(f.toplamTutar.value_or(0)) + QStringLiteral(" ₺"),
                .renk = Tema::Palet::birincil});
    // _islemdeId is empty while the page is idle, so it is tested before it is read. With 42 in
    // it, the card of invoice 42 gets the label and no buttons, while the others keep theirs.
    if (_islemdeId && *_islemdeId == f.id.value_or(0)) {
        sag.append({.ikon = {}, .metin = QStringLiteral("İşleniyor…"), .renk = Tema::Palet::soluk});
        return g;
    }
    const bool yazar = Yetkiler::yazar(u"fatura");
    if (!f.eFaturaDurum) {
        if (yazar) sag.append(dugme("edit", "Düzenle", "duzenle", Tema::Palet::birincil));
        sag.append(dugme("print", "Yazdır / PDF", "yazdir", Tema::Palet::birincil));
        if (yazar && !alis_ && AyarServis::eFaturaAcik()) sag.append(dugme("send", "e-Fatura Gönder", "gonder", Tema::Palet::basari));
        if (yazar) sag.append(dugme("delete_outline", "Sil", "sil", Tema::Palet::tehlike));
    } else {
        sag.append(dugme("print", "Yazdır / PDF", "yazdir", Tema::Palet::birincil));
        sag.append(dugme("picture_as_pdf", "Resmi e-Fatura PDF (Bien)", "resmiPdf", Tema::Palet::birincil));
    }
    return g;
}

// Checks rights and draft state again, because names also come from a tap on the card and not just
// from the buttons kart() chose to show. A name that fits no branch, or one whose condition fails,
// does nothing.
void FaturaListesi::eylem(const EntFis& f, const QString& ad)
{
    const bool yazar = Yetkiler::yazar(u"fatura");
    if (ad == QLatin1String("duzenle") && yazar && !f.eFaturaDurum) _duzenle(f);
    else if (ad == QLatin1String("yazdir")) _yazdir(f);
    else if (ad == QLatin1String("gonder") && yazar && !alis_ && !f.eFaturaDurum) _gonder(f);
    else if (ad == QLatin1String("resmiPdf") && f.eFaturaDurum) _resmiPdf(f);
    else if (ad == QLatin1String("sil") && yazar && !f.eFaturaDurum) _sil(f);
}

// The records themselves have not changed, so the model has to be told to redraw; otherwise the
// cards would keep their old buttons.
void FaturaListesi::islemde(std::optional<qint64> id)
{
    _islemdeId = id;
    model()->gorunumYenile();
}

Kit::Gorev FaturaListesi::_yeni()
{
    SayfaBaglantilari::FaturaAcilisi a;
    a.alis = alis_;
    co_await Kit::sayfaAc<qint64>(new FaturaOlustur(a), Kit::Yenile::kapaninca(this));
}

Kit::Gorev FaturaListesi::_duzenle(EntFis f)
{
    SayfaBaglantilari::FaturaAcilisi a;
    a.alis = alis_;
    // The id makes the editor load this invoice; _yeni() leaves it unset to get an empty one.
    a.faturaId = f.id.value_or(0);
    co_await Kit::sayfaAc<qint64>(new FaturaOlustur(a), Kit::Yenile::kapaninca(this));
}

// The invoice is taken by value, as in the other card coroutines: a reload during a wait may
// replace the model's records, and a reference into them would dangle. The copy serves here for
// its id, and the invoice to print is fetched afresh.
Kit::Gorev FaturaListesi::_yazdir(EntFis f)
{
    if (_islemdeId) co_return;
    const qint64 id = f.id.value_or(0);
    islemde(id);
    const auto yuklenen = co_await FaturaServis().getirID(id);
    // A failed fetch reads as a blank invoice: printing it would pass a wrong document for this one.
    if (yuklenen.first.id.value_or(0) != id) {
        islemde(std::nullopt);
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Fatura yüklenemedi."));
        co_return;
    }
    EntCari cari;
    // Without a usable account id the invoice is still printed, with an empty account.
    if (yuklenen.first.cariId.value_or(0) >= 1) cari = co_await CariServis().cariGetirID(*yuklenen.first.cariId);
    co_await BelgePdf::faturaGoster(yuklenen.first, yuklenen.second, cari);
    islemde(std::nullopt);
}

Kit::Gorev FaturaListesi::_gonder(EntFis f)
{
    if (_islemdeId) co_return;
    const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(
        QStringLiteral("Bu fatura Bien üzerinden e-Fatura/e-Arşiv olarak gönderilecek. Onaylıyor musunuz?"),
        QStringLiteral("e-Fatura Gönder"), true);
    // _islemdeId is tested a second time because another card's job may have begun while the
    // question was open. An answer without a value differs from true and so counts as no.
    if (evet != std::optional<bool>(true) || _islemdeId) co_return;
    const qint64 id = f.id.value_or(0);
    islemde(id);
    bildir(Tema::Palet::bilgiZemin, QStringLiteral("e-Fatura gönderiliyor… (ekranı kullanmaya devam edebilirsiniz)"));
    const FaturaServis::GonderimSonucu s = co_await FaturaServis().eFaturaGonder(id);
    islemde(std::nullopt);
    const auto& [ok, uuid, numara, arsiv, mesaj] = s;
    if (ok) {
        bildir(Tema::Palet::basariZemin, FaturaListeMetni::gonderildiMesaji(arsiv, numara));
        // The reload fetches the invoice's new state, on which the card's chip and buttons depend.
        yukle();
    } else {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Gönderilemedi: ") + mesaj);
    }
}

Kit::Gorev FaturaListesi::_resmiPdf(EntFis f)
{
    if (_islemdeId) co_return;
    islemde(f.id.value_or(0));
    bildir(Tema::Palet::bilgiZemin, QStringLiteral("Resmi e-Fatura PDF'i alınıyor…"));
    const std::pair<bool, QString> pdf = co_await FaturaServis().gidenPdf(f.eFaturaUuid.value_or(QString()));
    // Cleared before the checks below, so that their early returns cannot leave the card marked as
    // busy.
    islemde(std::nullopt);
    if (!pdf.first || pdf.second.isEmpty()) {
        bildir(Tema::Palet::tehlikeZemin,
               QStringLiteral("Resmi PDF alınamadı (Bien bağlantısı). 'Yazdır' ile bilgi amaçlı çıktı alabilirsiniz."));
        co_return;
    }
    // Decoding gives up at a character that is not Base64 instead of skipping it, so a damaged
    // answer ends in the message below and not in a broken document at the printer.
    const auto cozulen = QByteArray::fromBase64Encoding(pdf.second.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen || cozulen.decoded.isEmpty()) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("PDF açılamadı."));
        co_return;
    }
    // The print service's default job name and page format.
    const bool basildi = co_await YazdirmaIslemleri::pdfYazdirSessiz(*cozulen, QStringLiteral("Document"));
    if (!basildi) bildir(Tema::Palet::tehlikeZemin, QStringLiteral("PDF açılamadı."));
}

Kit::Gorev FaturaListesi::_sil(EntFis f)
{
    const std::optional<bool> evet =
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Fatura silinsin mi?"), QStringLiteral("Sil"), true);
    if (evet != std::optional<bool>(true)) co_return;
    const bool silindi = co_await FaturaServis().sil(f);
    if (!silindi) co_return;
    bildir(Tema::Palet::basariZemin, QStringLiteral("Silindi."));
    yukle();
}
