/*
 * Shows the movements of one stock card under a card with its quantity on hand. The loader fills
 * both from one answer of the service and keeps the quantity in miktar_, which the correction
 * dialog later starts from. Users who may write stock can correct the quantity or delete a manual
 * movement, by a long press or through silinecek. Both changes end in yukle, so the figures are
 * read again from the server rather than adjusted on the page.
 */
#include "pages/stoklar/stok.ekstre.h"

#include "library/bicim/islemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/rapor/rapor.bicim.h"
#include "library/servisler/stok/servis.stok.hareket.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/dolu.kutu.h"
#include "pages/stoklar/stok.duzelt.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

// How long, in milliseconds, a press must last before it counts as a request to delete.
constexpr int kBasiliTutmaMs = 500;

// The price part of a row's second line. A foreign price above 0 comes first and brings the lira
// price and the rate with it: 10 at a rate of 40 reads as 10 $ → 400 ₺ (kur 40), the 400 being the
// row's own stored price, not a product made here. Without one, the lira price stands alone. A
// missing or zero price adds nothing.
QString fiyatEki(const EntStokEkstreSatir& s)
{
    if (s.dovizFiyat.value_or(0) > 0)
        return QStringLiteral(" • ") + Islemler::fiyatFormat(*s.dovizFiyat) + QStringLiteral(" $ → ") + Islemler::fiyatFormat(s.birimFiyat.value_or(0))
               + QStringLiteral(" ₺ (kur ") + Islemler::fiyatFormat(s.kur.value_or(0)) + u')';
    if (s.birimFiyat.value_or(0) > 0) return QStringLiteral(" • ") + Islemler::fiyatFormat(*s.birimFiyat) + QStringLiteral(" ₺");
    return {};
}

}  // namespace

// The row's own description wins over the name of its document type. A row with neither falls to
// the default, as a missing type is read as 0.
QString StokEkstreSayfasi::baslikMetni(const EntStokEkstreSatir& s)
{
    if (s.aciklama) return *s.aciklama;
    switch (s.belgeTur.value_or(0)) {
    case 1: return QStringLiteral("Satış Faturası");
    case 2: return QStringLiteral("Alış Faturası");
    case 3: return QStringLiteral("Sayım farkı");
    default: return QStringLiteral("Elle giriş/çıkış");
    }
}

QString StokEkstreSayfasi::altYaziMetni(const EntStokEkstreSatir& s)
{
    QString t = (s.tarih && s.tarih->isValid()) ? Islemler::tarihFormat(s.tarih->zaman) : Islemler::tarihFormat(QDateTime::currentDateTime());
    // The hint about holding is tied to the same elle test that guards deletion, so it shows on
    // the rows that a long press acts on.
    if (elle(s)) t += QStringLiteral(" • Elle (silmek için basılı tutun)");
    else if (s.belgeTur == 3) t += QStringLiteral(" • Sayım");
    return t + fiyatEki(s);
}

// The sign comes from which side is filled: giris 5 gives a plus and 5, while giris 0 with cikis 2
// gives a minus and 2. The card's icon and colour use the same test on giris, so the three agree.
QString StokEkstreSayfasi::miktarMetni(const EntStokEkstreSatir& s)
{
    return s.giris > 0 ? QStringLiteral("+") + duzMiktar(s.giris) : QStringLiteral("\u2212") + duzMiktar(s.cikis);
}

// The base class takes its title from stok before stok_ moves it away. A row's key is its position
// in the loaded list, so after a reload the same key may stand for another movement.
StokEkstreSayfasi::StokEkstreSayfasi(EntStok stok, QWidget* parent)
    : ListeSayfasi<StokEkstreSatiri>(stok.stokAdi ? *stok.stokAdi : QStringLiteral("Stok Ekstre"),
                                     [](const StokEkstreSatiri& s) { return qint64(s.sira); }, parent),
      stok_(std::move(stok))
{
    setObjectName(QStringLiteral("stokEkstre"));
    const QIcon girisIkonu = Ikon::icon(QStringLiteral("south_west"), Tema::Palet::basariZemin, 24);
    const QIcon cikisIkonu = Ikon::icon(QStringLiteral("north_east"), Tema::Palet::tehlikeZemin, 24);
    // The icons are made once and captured by value, because this function is called for rows long
    // after the constructor has returned.
    kartlar([girisIkonu, cikisIkonu](const StokEkstreSatiri& r) {
        const EntStokEkstreSatir& s = r.satir;
        const bool giris = s.giris > 0;
        const QColor renk = giris ? Tema::Palet::basariZemin : Tema::Palet::tehlikeZemin;
        return KartGorunumu{.ikon = giris ? girisIkonu : cikisIkonu,
                            .baslik = baslikMetni(s),
                            .altYazi = altYaziMetni(s),
                            // The quantity over what is left after it.
                            .sagOgeler = QList<ListeKartSagOge>{
                                {.ikon = {}, .metin = miktarMetni(s), .renk = renk, .ipucu = {}, .eylem = {},
                                 .altMetin = QStringLiteral("Kalan: ") + duzMiktar(s.kalan), .altRenk = Tema::Palet::soluk}},
                            .ikonRengi = renk};
    });
    aramasiz();

    // The on-hand figure as the server computed it; the list below shows how it came about.
    // The on-hand card: a brand gradient from corner to corner.
    auto* kart = new DoluKutu(Tema::Palet::birincil, Tema::Yaricap::kart, this);
    kart->setGecis(Tema::Palet::birincil, Tema::Palet::ikinci);
    kart->setObjectName(QStringLiteral("eldekiKart"));
    auto* kl = new QHBoxLayout(kart);
    kl->setContentsMargins(16, 14, 16, 14);
    auto* etiket = new QLabel(QStringLiteral("Eldeki Miktar"), kart);
    Tema::renkVer(etiket, Qt::white);
    eldeki_ = new QLabel(kart);
    eldeki_->setObjectName(QStringLiteral("eldekiMiktar"));
    eldeki_->setTextFormat(Qt::PlainText);
    eldeki_->setFont(Tema::yazi(eldeki_->font(), 22, QFont::Bold));
    Tema::renkVer(eldeki_, Qt::white);
    kl->addWidget(etiket);
    kl->addStretch(1);
    kl->addWidget(eldeki_);
    auto* kartKabi = new QWidget(this);
    auto* kk = new QHBoxLayout(kartKabi);
    kk->setContentsMargins(10, 8, 10, 4);
    kk->addWidget(kart);
    ustDuzen()->addWidget(kartKabi);
    // Fills the card until the first answer comes; the loader then replaces the zero with the real
    // figure.
    eldeki_->setText((QStringLiteral("0 ") + stok_.birimAdi.value_or(QString())));

    setBosGorunum(QStringLiteral("Hareket yok."), QStringLiteral("swap_vert"));
    const qint64 stokId = stok_.id.value_or(0);
    // The service call holds nothing of the page, so an answer after the page closed is dropped.
    SayfaTabani::yukleyici([stokId] { return StokHareketServis().ekstre(stokId); }, [this](StokEkstre e) {
        // Kept besides being shown, because _duzelt hands it to the dialog as the recorded
        // quantity.
        miktar_ = e.miktar;
        eldeki_->setText(duzMiktar(e.miktar) + u' ' + stok_.birimAdi.value_or(QString()));
        QList<StokEkstreSatiri> satirlar;
        satirlar.reserve(e.hareketler.size());
        // The index becomes sira, the row's key, so keys are unique within one load whatever the
        // movements hold.
        for (int i = 0; i < e.hareketler.size(); ++i) satirlar.append({i, e.hareketler.at(i)});
        model()->setKayitlar(std::move(satirlar));
        // The returned state picks between the empty view and the list, so it is read after the
        // new rows are in the model.
        return model()->rowCount() == 0 ? Durum::Bos : Durum::Icerik;
    });

    if (Yetkiler::yazar(u"stok")) {
        auto* duzelt = eylemEkle(QStringLiteral("tune"), QStringLiteral("Stok düzelt"), QStringLiteral("duzelt"));
        connect(duzelt, &QToolButton::clicked, this, [this] { _duzelt(); });
        // The keyboard's way to what a long press does.
        silinecek = [this](const StokEkstreSatiri& r) {
            if (elle(r.satir)) _sil(r.satir);
        };
    }

    // Single shot, so one long press asks once however long it is held.
    basiliTut_.setSingleShot(true);
    basiliTut_.setInterval(kBasiliTutmaMs);
    gorunum()->viewport()->installEventFilter(this);
    connect(&basiliTut_, &QTimer::timeout, this, [this] {
        // Runs when the press has lasted the full time with no release or leave seen. It looks up
        // the row at the point of the press; blank space gives an invalid index and ends it. The
        // right to write is checked here because the event filter is installed for readers too.
        const QModelIndex x = gorunum()->indexAt(basilanYer_);
        if (!x.isValid() || !Yetkiler::yazar(u"stok")) return;
        // The view's row counts filtered rows, so it is mapped back to the source model before the
        // record is fetched. The range check covers a row that maps to nothing, which comes back
        // as -1.
        const int satir = suzgec()->mapToSource(suzgec()->index(x.row(), 0)).row();
        if (satir < 0 || satir >= model()->rowCount()) return;
        // Copied, since a reload may replace the model's rows while the question is still open.
        const EntStokEkstreSatir s = model()->kayit(satir).satir;
        if (elle(s)) _sil(s);
    });
}

bool StokEkstreSayfasi::eventFilter(QObject* o, QEvent* e)
{
    if (o == gorunum()->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            // The position is in the viewport's coordinates, which are what indexAt expects.
            basilanYer_ = static_cast<QMouseEvent*>(e)->position().toPoint();
            basiliTut_.start();
        } else if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::Leave) {
            basiliTut_.stop();
        }
    }
    // The press is only observed, not consumed here: the event still goes on to the base class,
    // whose answer is returned.
    return ListeSayfasi<StokEkstreSatiri>::eventFilter(o, e);
}

// A cancelled dialog leaves the page as it is. After a save the whole statement is loaded again,
// since the correction changes both the quantity on hand and the list.
Kit::Gorev StokEkstreSayfasi::_duzelt()
{
    const bool kaydedildi = co_await StokDuzeltDialog::ac(stok_, miktar_);
    if (kaydedildi) co_await yukle();
}

// Takes the row by value because the coroutine outlives the call that started it. The question
// names the movement by its description, or "Elle hareket" without one, followed by the signed
// quantity and unit, so the user can tell which row is meant.
Kit::Gorev StokEkstreSayfasi::_sil(EntStokEkstreSatir satir)
{
    const QString metin = satir.aciklama.value_or(QStringLiteral("Elle hareket")) + u'\n' + miktarMetni(satir) + u' '
                          + stok_.birimAdi.value_or(QString());
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Hareket silinsin mi?"), metin, QStringLiteral("Sil"), true);
    if (!evet) co_return;
    const bool silindi = co_await StokHareketServis().elleHareketSil(satir.id.value_or(0));
    // Reloads only if the service reports the deletion as done; otherwise the row stays on screen.
    if (silindi) co_await yukle();
}
